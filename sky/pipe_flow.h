// The Pipe minigame's liquid, one cell at a time, for the per-cell update.
#pragma once

// Once per update step, before the cells are visited.
void PipeStepBegin();
// The win check and the flow of cell (x, y).
void PipeCellStep(int x, int y, double dt);

// Entry bits of liquid moving in a direction (tSkyCell.flowEntry).
constexpr int kFlowRight = 1;
constexpr int kFlowLeft = 2;
constexpr int kFlowUp = 4;
constexpr int kFlowDown = 8;

// Whether the piece in cell (x, y) takes liquid moving in direction bit.
bool PipeTakes(int x, int y, int bit);
