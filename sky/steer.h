// Steering the current segment: turn requests, turn completion with the push
// off the border, and the one-cell move with its bounds (and, in Fall, its
// collisions).
#pragma once
#include <cstdint>

// Glide speed in pixels per tick and turn speed in degrees per tick, by
// gSettings.movementSpeed / gSettings.rotationSpeed (0 low, 1 medium, 2 high).
extern const double kMoveSpeed[3];
extern const double kRotateSpeed[3];

// The current template as it will stand after the turn being animated (codes
// not rewritten). Written by Fall turn requests, read by Fall collisions.
// Lifetime: one game; cleared by SteerGameClear.
extern int gTurnedShape[3][3];
void SteerGameClear();

// Ids that never turn.
uint8_t SegmentIsUnturnable(int id);

// Start a clockwise (Left) or counter-clockwise (Right) quarter turn.
void SegmentRotateLeft();
void SegmentRotateRight();
// Complete a turn once its animation has reached the target.
void SegmentTurnClockwise();
void SegmentTurnCounterClockwise();

// Moves the box by (dx, dy), each -1..1; 1 when it moved. (0, 0) in Fall
// brings a new segment in from the right.
uint8_t SegmentMove(int dx, int dy, double dt);
