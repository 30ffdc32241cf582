// The living pieces of a segment: droplets pull faces and turn, the heart
// beats, the mystery piece sways and, once dropped, shows its faces before
// it leaves, the morph wobbles its four arms and spins, the star pops. The
// current segment also arrives (phase 1) and vanishes (phase 2) here.
//
// The animation fields of tSegment by template code:
//   droplet  cellAngle[i] turn, cellFrame[i] face 0..4, cellClock[i] face clock
//   heart    cellAngle[0] beat state (2 rest, 1 swell, 0 shrink),
//            cellAngle[1] rest clock, phaseTimer the swell
//   mystery  cellAngle[0] sway speed, [1] sway target, [2] reveal clock,
//            [3] the phase it was placed in
//   morph    cellAngle[0..3] arm speeds, cellFrame[0..3] arm offsets,
//            cellClock[0..3] arm states -1, 0, 1
#include "render/piece_anim.h"

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/rand.h"
#include "sky/segment.h"

constexpr double kDropletFaceTicks = 7;   // a droplet changes its face this often
constexpr int kDropletFaces = 5;
constexpr double kHeartRestTicks = 20;
constexpr double kHeartSwell = 10;
constexpr double kStarPopSize = 32;
constexpr double kMysteryFaces = 7;       // faces shown before the reveal may end
constexpr double kMysteryRevealRest = 10; // ticks the last face holds at least
constexpr double kMysterySettle = 5;      // degrees per tick back to upright
constexpr double kMysterySwayLimit = 30;
constexpr double kSwayAccel = 0.02;
constexpr double kArmAccel = 0.01;
constexpr double kArmSpeedMax = 0.3;
constexpr double kArmRestBand = 0.3;
constexpr double kMorphSpin = 5;
constexpr double kIntroRested = 25;

enum { kHeartShrink = 0, kHeartSwelling = 1, kHeartRest = 2 };

// Runs the one-tick clock shared by the piece animations: true when this
// call counts as a tick for the random events.
static bool AnimTickRun(double dt) {
  gScore.segmentAnimTick -= dt;
  if (gScore.segmentAnimTick <= 0) {
    gScore.segmentAnimTick += 1;
    return true;
  }
  return false;
}

static void DropletAnimate(tSegment* s, int i, double dt) {
  s->cellClock[i] += dt;
  if (s->cellClock[i] < kDropletFaceTicks) return;
  s->cellClock[i] = 0;
  const int current = (int)s->cellFrame[i];
  int face;
  do {
    face = RandMod(kDropletFaces);
  } while (face == current);
  s->cellFrame[i] = face;
  const int turn = RandMod(5);
  s->cellAngle[i] += 5 + turn;
  if (s->cellAngle[i] > 360) s->cellAngle[i] -= 360;
}

static void StarPopAnimate(tSegment* s, double dt) {
  if (s->phase != kPhaseStarNova || s->spin == 0) return;
  if (s->popFade == 0 && s->popSize < kStarPopSize) {
    s->popSize += 4 * dt;
  } else if (s->popFade < 1) {
    s->popFade += 0.1 * dt;
    s->popSize -= 4 * dt;
  }
}

static void HeartBeat(tSegment* s, double dt) {
  const int state = (int)s->cellAngle[0];
  if (state == kHeartRest) {
    if (s->cellAngle[1] < kHeartRestTicks) {
      s->cellAngle[1] += dt;
    } else {
      s->cellAngle[0] = kHeartSwelling;
      s->cellAngle[1] = 0;
    }
  } else if (state == kHeartShrink) {
    if (s->phaseTimer > 0)
      s->phaseTimer -= dt;
    else
      s->cellAngle[0] = kHeartRest;
  } else {
    if (s->phaseTimer < kHeartSwell)
      s->phaseTimer += dt;
    else
      s->cellAngle[0] = kHeartShrink;
  }
}

// A dropped mystery piece: its faces one per tick, then, once upright, it
// leaves like an abandoned segment.
static void MysteryRevealAnimate(tSegment* s, double dt) {
  s->cellAngle[2] += dt;
  if (s->phaseTimer < kMysteryFaces) {
    if (s->cellAngle[2] > 1) {
      s->cellAngle[2] = 0;
      s->phaseTimer += 1;
    }
  } else if (s->cellAngle[2] > kMysteryRevealRest && s->angle == 0) {
    s->cellAngle[3] = s->phase;
    s->phase = kPhaseAbandoned;
    s->phaseTimer = 0;
  }
  if (s->angle > -kMysterySettle * dt && s->angle < kMysterySettle * dt) s->angle = 0;
  if (s->angle > 0) s->angle -= kMysterySettle * dt;
  if (s->angle < 0) s->angle += kMysterySettle * dt;
}

// The steering mystery piece sways toward a randomly chosen speed; the
// speed is added to the angle once per call, unscaled.
static void MysterySway(tSegment* s, double dt) {
  double v = s->cellAngle[0];
  double u = s->cellAngle[1];
  if (u == 0) {
    const int pick = RandMod(7);
    u = pick - 3;
  }
  if (u != 0 && u > v) {
    v += kSwayAccel * dt;
    if (u <= v) u = 0;
  } else if (u != 0 && u < v) {
    v -= kSwayAccel * dt;
    if (u >= v) u = 0;
  }
  if (s->angle > kMysterySwayLimit && v > 0) {
    const int pick = RandMod(2);
    u = -(1 + pick);
  }
  if (s->angle < -kMysterySwayLimit && v < 0) {
    const int pick = RandMod(2);
    u = 1 + pick;
  }
  s->cellAngle[0] = v;
  s->cellAngle[1] = u;
  s->angle += v;
}

// On a tick, a wobbling arm near its rest may stop.
static void ArmMayStop(tSegment* s, int j, bool tick) {
  if (!tick) return;
  const double offset = s->cellFrame[j];
  if (offset > -kArmRestBand && offset < kArmRestBand && RandMod(8) == 0) {
    s->cellAngle[j] = 0;
    s->cellFrame[j] = 0;
    s->cellClock[j] = 0;
  }
}

static void MorphArms(tSegment* s, double dt, bool tick) {
  for (int j = 0; j < 4; j++) {
    s->cellFrame[j] += s->cellAngle[j] * dt;
    const int state = (int)s->cellClock[j];
    if (state == 0) {
      if (tick && RandMod(10) == 0) {
        const int up = RandMod(2);
        s->cellClock[j] = up != 0 ? 1 : -1;
      }
    } else if (state == 1) {
      s->cellAngle[j] += kArmAccel * dt;
      if (s->cellAngle[j] >= kArmSpeedMax)
        s->cellClock[j] = -1;
      else
        ArmMayStop(s, j, tick);
    } else if (state == -1) {
      s->cellAngle[j] -= kArmAccel * dt;
      if (s->cellAngle[j] <= -kArmSpeedMax)
        s->cellClock[j] = 1;
      else
        ArmMayStop(s, j, tick);
    } else {
      s->cellClock[j] = 0;
    }
  }
  const double p = s->cellAngle[1] == 0 ? 1 : s->cellAngle[1];
  const double q = s->cellAngle[3] == 0 ? 1 : s->cellAngle[3];
  s->angle += p * kMorphSpin * q * dt;
}

static bool SegmentIdValid(int id) { return id >= 0 && id < kSegmentCount; }

bool SegmentCellsAnimate(uint8_t mousePass, double dt) {
  tSegment* s = &gSegment;
  if (gScore.gameOver && s->phase != kPhaseAbandoned) return false;
  if (mousePass && !gMouseSteering) return false;
  const bool tick = AnimTickRun(dt);
  if (SegmentIdValid(s->id)) {
    const int(*shape)[3] = gSegmentShapes[s->id];
    for (int i = 0; i < 9; i++) {
      const int code = shape[i / 3][i % 3];
      if (code == kCodeNone) continue;
      if (code == kCodeDroplet) {
        if (!mousePass) DropletAnimate(s, i, dt);
      } else if (code == kCodeStar) {
        StarPopAnimate(s, dt);
      } else if (code == kCodeHeart) {
        if (s->phase == kPhaseSteering) HeartBeat(s, dt);
      } else if (code == kCodeMystery) {
        if (!mousePass) {
          if (s->phase == kPhaseMysteryBad || s->phase == kPhaseMysteryGood)
            MysteryRevealAnimate(s, dt);
          else if (s->phase == kPhaseSteering)
            MysterySway(s, dt);
        }
      }
      if (code == kCodeMorph) {
        const bool resting = s->phase == kPhaseAppearing || s->phase == kPhaseAbandoned ||
                             s->phase == kPhaseStarMultiplier || s->id == kSegHeart;
        if (mousePass || !resting) MorphArms(s, dt, tick);
      }
    }
  }
  if (mousePass || gScore.introAge < kIntroRested) return false;
  return SegmentPhaseAdvance(dt);  // the play rule, at this point of the step
}

// The tutorial's star spins slowly in place.
static void PictureStarSpin(tSegment* s, double dt) {
  s->angle += 0.5 * dt;
  if (s->angle >= 360) s->angle -= 360;
  if (s->angle < 0) s->angle += 360;
}

// The tutorial's balloon swings between 345 and 15 degrees, fastest at 0;
// spin holds the direction (0 falling angle, 1 rising angle).
static double BalloonRate(double angle) {
  const double r = angle > 180 ? (angle - 344) / 15 : (16 - angle) / 15;
  return r > 0.3 ? r : 0.3;
}

static void PictureBalloonSwing(tSegment* s, double dt) {
  if (s->spin == 0) {
    s->angle -= BalloonRate(s->angle) * dt;
    if (s->angle < 0) s->angle += 360;
    if (s->angle > 180 && s->angle < 345) s->spin = 1;
  } else {
    s->angle += BalloonRate(s->angle) * dt;
    if (s->angle >= 360) s->angle -= 360;
    if (s->angle > 15 && s->angle < 180) s->spin = 0;
  }
}

void PictureSegmentAnimate(tWidget* control, double dt) {
  if (!control || control->type != kWidgetPiece || !control->data) return;
  tSegment* s = (tSegment*)control->data;
  const bool tick = AnimTickRun(dt);
  if (s->id == kSegStar) PictureStarSpin(s, dt);
  if (s->id == kSegBalloon) PictureBalloonSwing(s, dt);
  if (!SegmentIdValid(s->id)) return;
  const int(*shape)[3] = gSegmentShapes[s->id];
  for (int i = 0; i < 9; i++) {
    const int code = shape[i / 3][i % 3];
    if (code == kCodeDroplet) DropletAnimate(s, i, dt);
    if (code == kCodeHeart) HeartBeat(s, dt);
    if (code == kCodeMystery) MysterySway(s, dt);
    if (code == kCodeMorph) MorphArms(s, dt, tick);
  }
}
