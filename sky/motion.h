// The per-tick motion of the current segment: glide, turn animation, the
// star's spin and effect, the balloon's sway, and the Fall minigame's steps
// and landing.
#pragma once

// Advances gSegment by dt ticks.
void SegmentUpdate(double dt);

// Fall: the automatic step one column left once the step interval has run
// out (part of SegmentUpdate); sets gScore.fallBlocked when it cannot go on.
void SegmentFallStep(double dt);
