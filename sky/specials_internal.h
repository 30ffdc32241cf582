// Shared pieces of the segment generator and the special pieces.
#pragma once
#include <cstdint>

#include "sky/lives.h"  // RoundEndWon, RoundEndLost
#include "sky/sky.h"    // tSkyCell

// The full sky ends the game.
void SkyFullGameOver();  // gScore.gameOver 2

// The fallback of a choice that keeps failing: the single straight, or the
// sky-full game over when no field cell is empty.
int PlainestSegment();

// Size class 0..4 of a draw c (0..99) at effective level e (666: practice
// templates).
int SizeClassOf(int e, int c);

// The settings in force for the running game.
bool ModeOn(int mode);
int FrequencyGet(int n);
// Regular game (type 0) outside practice rounds with the helpful and
// timeless modes off: the unlock tasks count only then.
bool UnlockCountingOn();

// The piece of cell (x, y) crumbles away (sound 45) and leaves the cell
// empty, without ice, multiplier or fixing.
void PieceCrumble(int x, int y);

// A fixed piece taken from its cell leaves debris behind; the cell is no
// longer fixed.
void FixedPieceBreak(tSkyCell &cell);

// The puffs and bridges of a cloud cell fly off by (dx, dy) cells; the cell
// keeps none.
void CloudPuffsLetGo(tSkyCell &cell, int dx, int dy);

// Counts n off an unlock countdown; at 0 or below it stays 0 and the mark
// is unlocked.
void UnlockCountdownTake(int countdown, int n, int mark);
