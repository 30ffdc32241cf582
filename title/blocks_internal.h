// Shared by the about box's rules and drawing.
#pragma once
#include <cstdint>

// Every sound of the about box plays at the centre column.
constexpr int kBlocksSoundColumn = 8;

// Whether the falling shape, its box at (column, row), is blocked from
// falling one row. Next rows below the floor are always blocked.
bool BlocksFallBlockedAt(int column, int row);

// Clips the drawing to a rectangle of the screen (y downward), or ends the clip.
void ScreenClipSet(int left, int top, int right, int bottom);
void ScreenClipEnd();
