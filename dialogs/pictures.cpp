// The piece pictures of the tutorial pages.
#include <cstdlib>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "sky/segment.h"

// Makes a zeroed segment in heap memory whose target starts at its draw position, so there is no
// distance left between the two. The nine cell clocks are drawn separately. An id outside the
// listed cases gets just this common setup, and a failed allocation returns null.
tSegment* SegmentObjectCreate(double x, double y, int id) {
  tSegment* segment = (tSegment*)calloc(1, sizeof(tSegment));
  if (segment == nullptr) return nullptr;
  segment->drawX = x;
  segment->drawY = y;
  segment->targetX = x;
  segment->targetY = y;
  segment->id = id;
  for (int i = 0; i < 9; i++) {
    int clock = RandMod(8);
    segment->cellClock[i] = clock;
  }
  switch (id) {
    case kSegStraight:
      segment->multipliers[4] = 2;
      gSegmentShapes[0][1][1] = 1;
      break;
    case kSegCurve:
      segment->ice = 2;
      gSegmentShapes[1][1][1] = 6;
      break;
    case kSegCrossing:
      segment->ice = 4;
      break;
    case kSegStar:
      segment->targetAngle = 1;
      break;
    default:
      break;
  }
  return segment;
}
