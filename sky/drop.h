// Dropping the current segment onto the sky: readiness, the path pieces
// (expanders and the morph included), the loop resolution they start, the
// level rule, the records and the decay mode. Special pieces branch off to
// their own handlers.
#pragma once
#include <cstdint>

// Lifetime: one game; cleared by DropGameClear.
extern int gLevelUps;              // level-ups since a segment was last lost
extern uint8_t gPlacedClosedLoop;  // the last placement closed a loop
extern uint8_t gExpanderGrew;      // an expander grew pieces with this placement
void DropGameClear();

// 1 when the segment was used (placed, or its effect started), 0 when the
// drop was not allowed (silently when merely not ready; a refusal sounds
// once per key press).
uint8_t SegmentDrop();

// The refusal of a drop: sound 39 once per press of the drop key. Always 0.
uint8_t SegmentDropRefuse();
