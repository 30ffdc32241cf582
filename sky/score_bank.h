// Loop score and banking: the second half of a resolution call. It pays
// golden-mode gold, decides whether the call's loops fail, keeps the loop
// counters and records, collects multiplier pieces, computes the loop score
// into gScore.pending and, in the call that finds no loop, banks it.
#pragma once
#include <cstdint>

// Score factor by difficulty.
extern const double kDifficultyFactor[6];
// Value of a multiplier piece by its kind 0..3.
extern const int kMultiplierValues[4];

// Option tasks and the counts toward them run only in a regular game with
// the timeless and helpful modes off, outside practice rounds.
uint8_t UnlockTasksCount();

// Runs the second half of the current SkyResolveLoops call on its results.
void LoopCallScore();
