// Shared by the about box's rules and drawing.
#pragma once
#include <cstdint>

// Sounds of the about box, all played at the centre column.
constexpr int kBlocksSoundColumn = 8;
constexpr int kSampleBlocksMove = 2;       // "flytta.ogg"
constexpr int kSampleBlocksTurn = 4;       // "rotera1.ogg"
constexpr int kSampleAboutButton = 8;      // "titel-knapp.ogg"
constexpr int kSampleBlocksToggle = 9;     // "titel-kryss.ogg"
constexpr int kSampleBlocksLine = 13;      // "loop.ogg"
constexpr int kSampleBlocksLevelUp = 15;   // "nivaupp.ogg"
constexpr int kSampleBlocksNewBest = 16;   // "toppoang.ogg"
constexpr int kSampleBlocksLanding = 34;   // "svamp.ogg"
constexpr int kSampleBlocksGameOver = 35;  // "gameover.ogg"

// Whether the falling shape, its box at (column, row), is blocked from
// falling one row. Next rows below the floor are always blocked.
bool BlocksFallBlockedAt(int column, int row);

// Clips the drawing to a rectangle of the screen (y downward), or ends the clip.
void ScreenClipSet(int left, int top, int right, int bottom);
void ScreenClipEnd();
