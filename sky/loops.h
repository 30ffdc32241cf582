// Loop resolution: finding closed loops on the sky, taking their pieces
// away (or thawing them), scoring them and banking the score.
//
// A resolution settles the sky after one event: the caller clears
// gScore.pending and calls SkyResolveLoops again and again until it returns
// 0. Every call that finds loops adds to the pending amounts; the first call
// that finds none banks them into gScore.score with their popups.
#pragma once
#include <cstdint>

// One-cell call with x and y both non-zero (traces only from field cell
// (x, y)); whole-field call with both 0. 1 when at least one closed loop was
// found.
uint8_t SkyResolveLoops(int x, int y);

// Marks into tSkyCell.inside the cells enclosed by loop w of the current
// call (even-odd rule along each row).
void LoopInsideMark(int w);

// Calls SkyResolveLoops(x, y) until it returns 0; 1 when any call found a
// loop. The caller clears gScore.pending first where its rule says so.
uint8_t SkyResolveUntilDone(int x, int y);
