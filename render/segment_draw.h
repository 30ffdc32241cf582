// The steered segment, its mouse ghost, the helpful-mode suggestion and the
// blocked Fall segment.
#pragma once

// pass 0 the segment itself; pass 1 the mouse ghost and the suggestion.
void SegmentDraw(int pass);
void FallBlockedSegmentDraw();
void SuggestionDraw();
