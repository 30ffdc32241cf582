// The intro panel's input over the game screen, and the piece pictures of
// the tutorial pages.
#include <cstdlib>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "sky/segment.h"

// Countdowns of a keyboard and a mouse close.
constexpr int kCloseByKey = 5;
constexpr int kCloseByMouse = 1;
constexpr double kKumoPointsValue = 3000;

static bool CloseKey(const tInputEvent* event) {
  if (event->type == kEventKey) return event->key == kKeyEnter || event->key == kKeyEscape;
  return event->type == kEventChar && event->character == ' ';
}

void IntroAlertInput(tInputEvent* event) {
  if (event == nullptr || gRoundIntroClose != 0) return;
  bool byKey = CloseKey(event);
  bool byClick = event->type == kEventLeftDown;
  if (!byKey && !byClick) return;
  gRoundIntroClose = byKey ? kCloseByKey : kCloseByMouse;
  gScore.KumoScore = kKumoPointsValue;
}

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
