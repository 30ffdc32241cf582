// The working state of one SkyResolveLoops call, shared by its two halves:
// the tracing and removal (loops.cpp) and the score and banking
// (score_bank.cpp). Private to the loop resolution.
#pragma once
#include <cstdint>

// Handled-ice and removal tables cover columns 0..16 and rows 0..9.
constexpr int kCallColumns = 17;
constexpr int kCallRows = 10;

struct tLoopCall {
  int refX, refY;  // reference cell: the one-cell call's cell, or the first loop's start
  int loops;       // loops found so far, the index of the next loop
  int steps;       // 1 at the start, one more per removal step
  int handledIce[kCallColumns][kCallRows];  // kind of an iced piece once handled
  uint8_t removed[kCallColumns][kCallRows]; // the cell's removal was recorded
  int flags;       // w + 1 per all-frozen loop w, (w + 1) * 4 per all-steel loop
  int steelCount;  // steel cells summed over the loops of the call
  int cellCount;   // cells summed over the loops of the call
};

// Lifetime: one call; cleared at its start, read by its second half.
extern tLoopCall gLoopCall;

// Whether field cell (x, y) belongs to loop w of this call.
uint8_t LoopCellOf(int x, int y, int w);

// Practice rounds: the round's own step after a call that found loops.
void PracticeLoopProgress();
