// The Pipe board builders in their two halves, for the tests: one attempt
// lays the pumps, drains and connected pipes (false when it failed), and the
// scramble turns every pipe piece and fills the rest of the field.
#pragma once

bool PipeBoardAttemptSinglePump(int drains, int distance);
bool PipeBoardAttemptPairs(int pairs, int distance);
void PipeBoardScramble();

// Pairs (or drains of the single pump) and the least pump-drain distance,
// by difficulty.
extern const int kPipeDrains[6];
extern const int kPipeDistance[6];
