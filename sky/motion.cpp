/*
 * Moves the current segment once per tick. SegmentUpdate first advances the animation that suits
 * the id (star spin, balloon sway or turn), then in Fall the column step and landing, and last
 * glides the drawn position towards the target. All of it works on the shared gSegment, whose
 * spin, angle and targetAngle mean different things for a star, a balloon and other pieces. A
 * finished star effect spawns the next segment from inside the animation step, so the phase is
 * read only after that.
 */
#include "sky/motion.h"

#include "game/score.h"
#include "resources/settings.h"
#include "sky/generator.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/steer.h"

// A turn completes once the drawn angle is this close to its target.
static constexpr double kTurnWindow = 5.5;
static constexpr double kStarSpinLimit = 3;
static constexpr double kStarEffectSpin = 5;
static constexpr double kFallGlideSpeed = 10;

// Clamps a setting into 0..2 before it indexes a speed table.
static int SpeedIndex(int setting) { return setting < 0 ? 0 : (setting > 2 ? 2 : setting); }

// The star's effect counter for the effects that tick in steps (multiplier,
// nova, lemon): one step each time the timer passes stepTicks, the effect
// at step 6, then a hold of holdTicks, then the next segment.
static void StarStepEffectAdvance(double dt, double stepTicks, double holdTicks) {
  if (gSegment.spin < 6) {
    gSegment.phaseTimer += dt;
    if (gSegment.phaseTimer > stepTicks) {
      // Reset before the effect, so the hold after step 6 also counts from 0.
      gSegment.phaseTimer = 0;
      gSegment.spin += 1;
      if (gSegment.spin >= 6) StarEffectApply();
    }
  } else if (gSegment.spin < 7) {
    gSegment.phaseTimer += dt;
    // Spin 7 only marks the hold as over; the spawn follows on the next update.
    if (gSegment.phaseTimer > holdTicks) gSegment.spin = 7;
  } else {
    gSegment.phaseTimer = 0;
    SegmentSpawn();
  }
}

// For a star targetAngle is a turning speed, not an angle to reach. A spin of 0 means no effect is
// running; otherwise spin is the effect's progress and the speed is fixed, with only the direction
// taken from targetAngle.
static void StarSpinUpdate(double dt) {
  if (gSegment.spin == 0) gSegment.angle += gSegment.targetAngle * dt;
  else gSegment.angle += (gSegment.targetAngle >= 0 ? kStarEffectSpin : -kStarEffectSpin) * dt;
  if (gSegment.targetAngle > kStarSpinLimit) gSegment.targetAngle = kStarSpinLimit;
  if (gSegment.targetAngle < -kStarSpinLimit) gSegment.targetAngle = -kStarSpinLimit;
  if (gSegment.angle >= 360) gSegment.angle -= 360;
  else if (gSegment.angle < 0) gSegment.angle += 360;
  if (gSegment.spin == 0) return;

  switch (gSegment.phase) {
    case kPhaseStarChain:
    case kPhaseStarFlip:
      if (gSegment.spin < 34) {
        gSegment.spin += 2 * dt;
        // Jumping to 25 leaves the window at once, so the effect applies a single time. The window
        // is 2.1 wide, so a step of 2 (dt = 1) cannot pass over it.
        if (gSegment.spin >= 22.9 && gSegment.spin < 25) {
          gSegment.spin = 25;
          StarEffectApply();
        }
      } else {
        SegmentSpawn();
      }
      break;
    case kPhaseStarMultiplier:
    case kPhaseStarNova:
      StarStepEffectAdvance(dt, 1, 10);
      break;
    case kPhaseStarLemon:
      StarStepEffectAdvance(dt, 4, 50);
      break;
    default:
      break;
  }
}

// The balloon sways to about 15 degrees either side of upright; angles above
// 180 stand for negative ones.
static void BalloonSwayUpdate(double dt) {
  double a = gSegment.angle;
  if (gSegment.spin == 0) {
    // The sway slows towards its end: about 1.07 per tick at angle 0, but 1/15 at angle 15. The
    // floor of 0.3 keeps it moving until it passes the limit and spin flips the direction.
    double rate = a > 180 ? (a - 344) / 15 : (16 - a) / 15;
    if (rate < 0.3) rate = 0.3;
    a -= rate * dt;
    if (a < 0) a += 360;
    if (a > 180 && a < 345) gSegment.spin = 1;
  } else {
    double rate = a < 180 ? (16 - a) / 15 : (a - 344) / 15;
    if (rate < 0.3) rate = 0.3;
    a += rate * dt;
    if (a >= 360) a -= 360;
    if (a > 15 && a < 180) gSegment.spin = 0;
  }
  gSegment.angle = a;
}

static void TurnAnimationUpdate(double dt) {
  if (gSegment.angle == gSegment.targetAngle) return;
  if (gSegment.id == kSegMystery || gSegment.id == kSegMorph) return;
  const double s = kRotateSpeed[SpeedIndex(gSettings.rotationSpeed)];
  bool done = false;
  if (gSegment.turnDir == kTurnClockwise) {
    gSegment.angle -= s * dt;
    if (gSegment.angle < 0) gSegment.angle += 360;
    // The angle moves in steps of s * dt and may never equal the target, so coming within the
    // window on either side completes the turn.
    if (gSegment.angle - gSegment.targetAngle <= kTurnWindow &&
        gSegment.targetAngle - gSegment.angle <= kTurnWindow) {
      SegmentTurnClockwise();
      done = true;
    }
  } else {
    gSegment.angle += s * dt;
    if (gSegment.angle >= 360) gSegment.angle -= 360;
    if (gSegment.angle - gSegment.targetAngle <= kTurnWindow &&
        gSegment.targetAngle - gSegment.angle <= kTurnWindow) {
      SegmentTurnCounterClockwise();
      done = true;
    }
  }
  if (done) {
    // Equal angles mean no turn is running, which stops this animation until a new target is set.
    gSegment.angle = 0;
    gSegment.targetAngle = 0;
  }
}

static double GlideSpeedGet() {
  if (gSettings.mouseControl) return gSettings.mouseAccelerate && gMouseSteering ? 25 : 10;
  return kMoveSpeed[SpeedIndex(gSettings.movementSpeed)];
}

void SegmentFallStep(double dt) {
  // The next step waits until the drawn piece has arrived. The exact comparison works because
  // GlideAxis ends on the target itself.
  if (gScore.fallBlocked || gSegment.targetX != gSegment.drawX) return;
  gScore.fallInterval -= dt;
  if (gScore.fallInterval > 0) return;
  gScore.fallInterval = FallIntervalGet();

  // The centre lies one column right of and one row below (x, y), so column x is the cell to its
  // left, and x = 0 means the centre is already in the first field column.
  const bool starOrRotator = gSegment.id == kSegStar || gSegment.id == kSegRotator;
  if (starOrRotator && (gSegment.x == 0 || SkyKindAt(gSegment.x, gSegment.y + 1) != kKindEmpty)) {
    // Its centre now stands on what it hit; the target stays put.
    gSegment.x -= 1;
    gScore.fallBlocked = 1;
    return;
  }

  int (*shape)[3] = SegmentShapeGet();
  const int nx = gSegment.x - 1;
  const int y = gSegment.y;
  bool blocked = false;
  // The 3x3 shape may hang one column or row over the edge as long as that part is empty; nx = 0
  // is allowed when shape column 0 has no cell. In mid-turn the collision test uses gTurnedShape,
  // except for the star, whose angles never describe a turn.
  if (nx < 0 || nx > 14 || y < 0 || y > 7) blocked = true;
  else if (nx == 0 && ShapeColumnHasCell(shape, 0)) blocked = true;
  else if (nx == 14 && ShapeColumnHasCell(shape, 2)) blocked = true;
  else if (y == 7 && ShapeRowHasCell(shape, 2)) blocked = true;
  else if (y == 0 && ShapeRowHasCell(shape, 0)) blocked = true;
  else if (gSegment.angle == gSegment.targetAngle || gSegment.id == kSegStar)
    blocked = ShapeCollides(shape, nx, y);
  else
    blocked = ShapeCollides(gTurnedShape, nx, y);

  if (blocked) {
    gScore.fallBlocked = 1;
  } else {
    // One column is 50 drawing units, so targetX and x must change together.
    gSegment.targetX -= 50;
    gSegment.x -= 1;
  }
}

static void GlideAxis(double &drawn, double target, double step) {
  if (target < drawn) {
    drawn -= step;
    // Stopping on the target prevents the piece from swinging around it when a step is larger than
    // the distance left.
    if (drawn < target) drawn = target;
  } else if (target > drawn) {
    drawn += step;
    if (drawn > target) drawn = target;
  }
}

void SegmentUpdate(double dt) {
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return;

  if (gSegment.id == kSegStar) StarSpinUpdate(dt);
  else if (gSegment.id == kSegBalloon) BalloonSwayUpdate(dt);
  else TurnAnimationUpdate(dt);

  const double v = GlideSpeedGet();
  const bool fall = gSettings.gameType == kGameTypeFall;

  if (fall && !gScore.gameOver && !gScore.paused) {
    // Until introAge reaches 25 this return holds back the glide as well as the fall step.
    if (gScore.introAge < 25) return;
    SegmentFallStep(dt);
    if (gScore.fallBlocked) FallSegmentLand(dt);
  }

  const int phase = gSegment.phase;
  if (phase == kPhaseMysteryBad || phase == kPhaseMysteryGood) return;
  if (phase == kPhaseRotatorHold && !fall) return;
  GlideAxis(gSegment.drawY, gSegment.targetY, v * dt);
  // Fall glides sideways at a fixed speed, while the vertical glide still follows the movement
  // setting.
  GlideAxis(gSegment.drawX, gSegment.targetX, (fall ? kFallGlideSpeed : v) * dt);
}
