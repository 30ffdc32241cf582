// The piece generator: bringing the next segment into the sky (its start
// cell, the choice of its id, its ice, steel and multiplier pieces) and the
// choice itself by difficulty, level, frequency settings, modes, minigames
// and practice rounds.
#pragma once
#include <cstdint>

// Resets gSegment and brings the next segment in. Never loops for ever: a
// choice that keeps failing falls back to a single straight, or to the
// sky-full game over when no cell is empty.
void SegmentSpawn();

// The id of the next segment. May end the game (a full sky: gScore.gameOver
// 2) or the round; the id is then still used for one segment.
int SegmentChoose();

// 1 when segment id may come now and fits somewhere; may leave the
// template of id turned. Only the chooser asks it.
uint8_t SegmentAdmitCheck(int id);

// Upper bounds of the choice loops (a generous number of tries each).
constexpr int kSpawnChoiceTries = 10000;  // spawner: chooser + filters + search
constexpr int kChooseTries = 10000;       // chooser: the regular try loop
constexpr int kChooseRedraws = 1000;      // chooser: a redraw of one id
