/*
 * Turns and moves the current segment on the grid, while its drawn position and angle catch up
 * separately. A turn request only sets a target angle; the template itself is rewritten when the
 * turn completes, and the box is then pushed off the border if needed. A move shifts the box and
 * its pixel target together, after checking phase, glide and bounds. In Fall the pieces are tested
 * as well, against gTurnedShape while a turn is under way, and a leftward step that cannot be made
 * sets gScore.fallBlocked.
 */
#include "sky/steer.h"

#include <cstring>

#include "game/score.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"

const double kMoveSpeed[3] = {6, 8, 10};
const double kRotateSpeed[3] = {6, 8, 10};

// Lifetime: one game; see the header.
int gTurnedShape[3][3];

void SteerGameClear() { memset(gTurnedShape, 0, sizeof(gTurnedShape)); }

// A star is listed although its angle does change: SegmentMove tilts it without touching the
// template.
uint8_t SegmentIsUnturnable(int id) {
  return id == kSegCrossing || id == kSegCrossedStraights || id == kSegDroplet ||
         id == kSegDroplets2x2 || id == kSegStar || id == kSegBalloon || id == kSegHeart ||
         id == kSegCrossingExpander;
}

static bool GameIsFall() { return gSettings.gameType == kGameTypeFall; }

// The checks a turn request shares in both directions. In Fall it also
// fills gTurnedShape and tests it against the pieces.
static bool TurnRequestAllowed(int clockwise) {
  // One turn at a time: a new request waits until the angle equals its target exactly.
  if (gSegment.angle != gSegment.targetAngle) return false;
  if (GameIsFall()) {
    // This is written before the tests, so a refused request overwrites it too. That does no harm
    // to SegmentMove, which reads it only while a turn is under way.
    ShapeCellsTurn(SegmentShapeGet(), gTurnedShape, clockwise);
    if (ShapeCollides(gTurnedShape, gSegment.x, gSegment.y)) return false;
    if (gScore.fallBlocked) return false;
  }
  return true;
}

void SegmentRotateLeft() {
  if (gScore.gameOver) return;
  if (SegmentIsUnturnable(gSegment.id)) return;
  if (!TurnRequestAllowed(1)) return;
  gSegment.targetAngle -= 90;
  // From 0 the target becomes 270, so the angles alone do not show which way to turn; turnDir
  // carries that.
  if (gSegment.targetAngle < 0) gSegment.targetAngle += 360;
  gSegment.turnDir = kTurnClockwise;
  SamplePlay(kSoundTurn, gSegment.x, 0.1);
}

void SegmentRotateRight() {
  if (gScore.gameOver) return;
  if (SegmentIsUnturnable(gSegment.id)) return;
  // A rotator turns the same way for both requests.
  if (gSegment.id == kSegRotator) {
    SegmentRotateLeft();
    return;
  }
  if (!TurnRequestAllowed(0)) return;
  gSegment.targetAngle += 90;
  // 360 itself is kept: from 270 the target is 360, and the next turn from there wraps 450 to 90.
  if (gSegment.targetAngle > 360) gSegment.targetAngle -= 360;
  gSegment.turnDir = kTurnCounterClockwise;
  SamplePlay(kSoundTurn, gSegment.x, 0.1);
}

// A turned template may stick out of the field at the box's border
// positions; push the box back in.
static void SegmentPushFromBorder() {
  int (*shape)[3] = SegmentShapeGet();
  if (gSegment.x == 0 && ShapeColumnHasCell(shape, 0)) {
    gSegment.x += 1;
    gSegment.targetX += 50;
  }
  if (gSegment.x == 14 && ShapeColumnHasCell(shape, 2)) {
    gSegment.x -= 1;
    gSegment.targetX -= 50;
  }
  if (gSegment.y == 0 && ShapeRowHasCell(shape, 0)) {
    gSegment.y += 1;
    gSegment.targetY += 50;
  }
  if (gSegment.y == 7 && ShapeRowHasCell(shape, 2)) {
    gSegment.y -= 1;
    gSegment.targetY -= 50;
  }
}

// The push comes last because it tests the turned template. An upright straight in the middle
// column may stand at x 0; once level it fills column 0, so the box moves to x 1 and its target 50
// pixels right.
static void SegmentTurnComplete(int clockwise) {
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return;
  ShapeTurn(SegmentShapeGet(), clockwise);
  SlotsTurn(gSegment.multipliers, clockwise);
  SegmentPushFromBorder();
}

void SegmentTurnClockwise() { SegmentTurnComplete(1); }
void SegmentTurnCounterClockwise() { SegmentTurnComplete(0); }

// Fall: a new segment enters at the right of row 3 and glides in.
static uint8_t SegmentFallEnter() {
  int (*shape)[3] = SegmentShapeGet();
  // A template with a cell in its right column enters at x 13, since at x 14 that column would be
  // grid column 16, outside the field.
  int r = ShapeColumnHasCell(shape, 2) ? 1 : 0;
  gSegment.x = 14 - r;
  gSegment.y = 3;
  gSegment.targetX = gSegment.drawX = 50.0 * gSegment.x + 50;
  gSegment.targetY = gSegment.drawY = 50.0 * gSegment.y + 50;
  gSegment.drawX += 50;
  if (ShapeColumnHasCell(shape, 0)) gSegment.drawX += 50;
  if (gSegment.id == kSegStar || gSegment.id == kSegRotator) return 1;
  if (ShapeCollides(shape, gSegment.x, gSegment.y)) {
    gScore.gameOver = 1;
    gScore.pauseTimer = 0;
    gScore.lives = 0;
  }
  return 1;
}

// Whether the box at (nx, ny) breaks the bounds of the field.
static bool BoxOutOfBounds(const int shape[3][3], int nx, int ny) {
  if (nx < 0 || nx > 14 || ny < 0 || ny > 7) return true;
  if (nx == 0 && ShapeColumnHasCell(shape, 0)) return true;
  if (nx == 14 && ShapeColumnHasCell(shape, 2)) return true;
  if (ny == 0 && ShapeRowHasCell(shape, 0)) return true;
  if (ny == 7 && ShapeRowHasCell(shape, 2)) return true;
  return false;
}

static void SegmentMoveApply(int dx, int dy) {
  gSegment.x += dx;
  gSegment.y += dy;
  gSegment.targetX += 50.0 * dx;
  gSegment.targetY += 50.0 * dy;
}

uint8_t SegmentMove(int dx, int dy, double dt) {
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return 0;
  if (dx != 0 && dy != 0 && gScore.gameOver) return 0;
  const bool starOrRotator = gSegment.id == kSegStar || gSegment.id == kSegRotator;
  if (gSegment.id == kSegStar && gSegment.spin != 0) return 0;
  const bool fall = GameIsFall();
  if (fall) {
    if (gScore.fallBlocked || gScore.gameOver) return 0;
    if (dx == 0 && dy == 0) return SegmentFallEnter();
    if (dx > 0) return 0;
    // The interval restarts on the request, even if the step is refused further down.
    if (dx < 0) gScore.fallInterval = FallIntervalGet();
  }
  // Each axis waits for its own glide to finish, so a sideways step is possible during a vertical
  // glide.
  if (dx != 0 && gSegment.targetX != gSegment.drawX) return 0;
  if (dy != 0 && gSegment.targetY != gSegment.drawY) return 0;
  const int phase = gSegment.phase;
  if (phase == kPhaseRotatorHold || phase == kPhaseMysteryBad || phase == kPhaseMysteryGood)
    return 0;
  if (phase == kPhaseAbandoned && gSegment.id == kSegMystery) return 0;

  int (*shape)[3] = SegmentShapeGet();
  const int nx = gSegment.x + dx;
  const int ny = gSegment.y + dy;
  if (BoxOutOfBounds(shape, nx, ny)) {
    // Reaching the left border counts as landing; a refused step up or down does not.
    if (fall && dx < 0) gScore.fallBlocked = 1;
    return 0;
  }

  if (fall) {
    const bool turning = gSegment.angle != gSegment.targetAngle;
    if (!turning || starOrRotator) {
      if (ShapeCollides(shape, nx, ny)) {
        // These two step onto the piece that stops them; the star's effect is then chosen from
        // that occupied cell. The result is still 0.
        if (starOrRotator) {
          SegmentMoveApply(dx, dy);
          gScore.fallBlocked = 1;
        } else if (dx < 0) {
          gScore.fallBlocked = 1;
        }
        return 0;
      }
    } else {
      // During a turn the shape it will end in must fit. The bounds above still used the old
      // template, which the push corrects on completion.
      if (dx < 0 && ShapeCollides(gTurnedShape, gSegment.x - 1, gSegment.y)) {
        gScore.fallBlocked = 1;
        return 0;
      }
      const int sx = dx < 0 ? -1 : 0;
      const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
      if (ShapeCollides(gTurnedShape, gSegment.x + sx, gSegment.y + sy)) return 0;
    }
  }

  SegmentMoveApply(dx, dy);
  if (gSegment.id == kSegStar) {
    gSegment.targetAngle -= 0.4 * dx * dt;
    // A step down tilts the star further from 0, a step up back toward it.
    if (gSegment.targetAngle < 0) gSegment.targetAngle -= 0.4 * dy * dt;
    else gSegment.targetAngle += 0.4 * dy * dt;
  }
  return 1;
}
