// The two big movers of the title: the hot-air balloon, which drifts under
// simple forces with a burner that fires by itself, and the logo, which
// swings to and fro and now and then turns a full circle while its side
// words bounce.
#include <cstring>

#include "platform/rand.h"
#include "resources/sound.h"
#include "title/title.h"
#include "title/title_internal.h"

// Advances two independent animations by dt ticks, each kept in one global struct. BalloonUpdate
// picks accelerations from the balloon's position, limits the speeds, lets BurnerUpdate start or
// cut a burn, and only then moves the balloon; y grows downwards, so a negative vy rises.
// LogoSwingUpdate runs a clock through timed states: LogoAccel gives the push for the current
// moment, LogoStateEnd the length of the state, and LogoStateLeave picks the next one.
tTitleLogoSwing gTitleLogoSwing;

constexpr double kBurnerLift = 0.005;
constexpr double kBurnerFactor = 0.095;
constexpr int kBurnerColumnWidth = 50;
constexpr double kPuffFlipTicks = 3;

void BalloonReset() {
  tTitleBalloon& b = gTitleBalloon;
  // The remaining burn time outlives the clear while burner drops to 0. Unless a new burn replaces
  // it, BalloonUpdate counts it down as usual and ends it with BurnerStop, which also stops the
  // sound.
  const double burnTimer = b.burnTimer;
  memset(&b, 0, sizeof b);
  b.x = 320;
  b.y = 460;
  b.vy = -1;  // rises into view
  b.vertAccel = 0.01;
  b.leftPuffFrame = 1;
  b.rightPuffFrame = 1;
  b.burnTimer = burnTimer;
}

static void PuffFlicker(double* timer, uint8_t* frame, double dt) {
  *timer += dt;
  // The limit must be exceeded, so with dt 1 the frame flips on every fourth call: 1, 2 and 3
  // return, 4 flips.
  if (*timer <= kPuffFlipTicks) return;
  *timer = 0;
  *frame = *frame ? 0 : 1;
}

static void BurnerStart(double ticks) {
  gTitleBalloon.burnTimer = ticks;
  gTitleBalloon.burner = kBurnerLift;
  gTitleSamplePlay(kSoundBalloonSqueak, (int)(gTitleBalloon.x / kBurnerColumnWidth), kBurnerFactor);
}

static void BurnerStop() {
  gTitleBalloon.burnTimer = 0;
  gTitleBalloon.burner = 0;
  SampleStop(kSoundBalloonSqueak);
}

// The burner: each start needs it off, and a line draws only when its
// other conditions hold.
static void BurnerUpdate() {
  tTitleBalloon& b = gTitleBalloon;
  // A start makes burner nonzero, which shuts out the starts below it, so one step begins at most
  // one burn.
  if (b.burner == 0 && b.vy > -0.3 && b.y > 300) {
    const int extra = RandMod(80);
    BurnerStart(100 + extra);
  }
  // This cut needs vy below -0.5 while the starts below need more than -0.2, so a burn ended here
  // cannot restart in the same step.
  if (b.burnTimer > 0 && b.y < 75 && b.vy < -0.5) BurnerStop();
  if (b.burner == 0 && b.vy > -0.2 && b.y > 90 && RandMod(200) == 0) {
    const int extra = RandMod(70);
    BurnerStart(70 + extra);
  }
  if (b.burner == 0 && b.vy > -0.2 && b.y > 80 && RandMod(100) == 0) {
    const int extra = RandMod(20);
    BurnerStart(40 + extra);
  }
  if (b.burner == 0 && b.y > 75 && b.x < 150 && b.vx < 0 && b.vy >= 0) {
    const int extra = RandMod(50);
    BurnerStart(75 + extra);
  }
}

void BalloonUpdate(double dt) {
  tTitleBalloon& b = gTitleBalloon;
  if (b.pressed) return;  // a held balloon hangs still
  // The burner replaces gravity instead of adding to it: 0.005 upwards per tick, against 0.0025
  // downwards over most of the height.
  if (b.burner != 0) b.vertAccel = -b.burner;
  else if (b.y < 20) b.vertAccel = 0.01;
  else if (b.y < 40) b.vertAccel = 0.005;
  else b.vertAccel = 0.0025;
  if (b.y > 120) b.sideAccel = 0.0002;
  else if (b.y > 40) b.sideAccel = -0.00021;
  else b.sideAccel = 0.0002;
  b.vx += 3 * b.sideAccel * dt;
  b.vy += b.vertAccel * dt;
  // The edge push must beat the side drift. The strongest drift to the left is 3 * 0.00021 =
  // 0.00063 per tick, so 0.0016 still turns the balloon back.
  if (b.x < 95) {
    b.vx += (b.x < 50 ? 0.0024 : 0.0016) * dt;
    PuffFlicker(&b.leftPuffTimer, &b.leftPuffFrame, dt);
  }
  // The push begins at x 340, or already at 310 when the balloon is below y 280, and doubles past
  // 420.
  if (b.x > 420 || (b.x > 310 && b.y > 280) || b.x > 340) {
    b.vx -= (b.x > 420 ? 0.0016 : 0.0008) * dt;
    PuffFlicker(&b.rightPuffTimer, &b.rightPuffFrame, dt);
  }
  if (b.vy > 0.35) b.vy = 0.35;
  if (b.vy < -1) b.vy = -1;
  if (b.vx < -0.5) b.vx = -0.5;
  if (b.vx > 0.5) b.vx = 0.5;
  BurnerUpdate();
  // A burn started in this step already pays for it, though its lift acts from the next one: 100
  // ticks at dt 1 give 99 steps of lift.
  if (b.burnTimer > 0) {
    b.burnTimer -= dt;
    if (b.burnTimer <= 0) BurnerStop();
  }
  b.x += b.vx * dt;
  b.y += b.vy * dt;
}

// ---- the logo ------------------------------------------------------------------------------
enum {
  kLogoFirst = 0,
  kLogoUp = 1,
  kLogoTurnLeft = 2,
  kLogoDown = 4,
  kLogoTurnRight = 5,
};

// Push and brake nearly cancel over a state, so the logo ends almost at rest. For kLogoTurnLeft at
// dt 1, 200 ticks of 0.01 give speed 2, and 65 of 0.015 plus 102 of 0.01 take 1.995 away.
static double LogoAccel(int state, double c) {
  switch (state) {
    case kLogoFirst:
      if (c < 101) return 0.0025;
      if (c > 102 && c < 159) return -0.0045;
      return 0;
    case kLogoUp:
      if (c < 95) return 0.0045;
      if (c > 95 && c < 190) return -0.0045;
      return 0;
    case kLogoDown:
      if (c < 95) return -0.0045;
      if (c > 95 && c < 190) return 0.0045;
      return 0;
    case kLogoTurnLeft:
      if (c < 201) return 0.01;
      if (c > 225 && c < 291) return -0.015;
      if (c >= 292 && c < 394) return -0.01;
      return 0;
    default:  // kLogoTurnRight
      if (c < 200) return -0.01;
      if (c > 225 && c < 290) return 0.015;
      if (c >= 291 && c < 397) return 0.01;
      return 0;
  }
}

static double LogoStateEnd(int state) {
  switch (state) {
    case kLogoFirst: return 159;
    case kLogoUp:
    case kLogoDown: return 190;
    case kLogoTurnLeft: return 394;
    default: return 397;
  }
}

// At least four small swings come between two full turns.
static bool SmallSwingNext() {
  tTitleLogoSwing& l = gTitleLogoSwing;
  // Three returns are forced before chance decides. The swing right after a full turn is set
  // without asking here, which makes the fourth.
  if (l.smallSwings <= 2 || RandMod(2) == 1) {
    l.smallSwings++;
    return true;
  }
  l.smallSwings = 0;
  return false;
}

static void RaiseBelow(double limit, int times) {
  for (int i = 0; i < times; i++)
    if (gTitleLogoSwing.angle < limit) gTitleLogoSwing.angle += 360;
}

static void LogoStateLeave() {
  tTitleLogoSwing& l = gTitleLogoSwing;
  switch (l.state) {
    case kLogoFirst:
      RaiseBelow(-360, 2);
      l.state = kLogoDown;
      break;
    case kLogoUp:
      RaiseBelow(-360, 2);
      RaiseBelow(-300, 1);
      l.state = SmallSwingNext() ? kLogoDown : kLogoTurnRight;
      break;
    case kLogoDown:
      l.state = SmallSwingNext() ? kLogoUp : kLogoTurnLeft;
      break;
    case kLogoTurnLeft:
      // A full turn stops near 379.9, which becomes 19.9, the end from which kLogoDown swings
      // back.
      if (l.angle >= 360) l.angle -= 360;
      l.leftWordOffset = 0;
      l.rightWordOffset = 0;
      l.state = kLogoDown;
      break;
    default:
      if (l.angle >= 360) l.angle -= 360;
      RaiseBelow(-360, 2);
      l.leftWordOffset = 0;
      l.rightWordOffset = 0;
      l.state = kLogoUp;
      break;
  }
  l.speed = 0;
  l.accel = 0;
  l.clock = 0;
}

// The side words during a full turn: one dips and comes back, then the other.
static void LogoWordsUpdate(double dt) {
  tTitleLogoSwing& l = gTitleLogoSwing;
  const double c = l.clock;
  // The left word moves only to negative offsets and the right word only to positive ones, so the
  // sign flips with the turn's direction.
  double* first = l.state == kLogoTurnLeft ? &l.leftWordSpeed : &l.rightWordSpeed;
  double* second = l.state == kLogoTurnLeft ? &l.rightWordSpeed : &l.leftWordSpeed;
  const double sign = l.state == kLogoTurnLeft ? -1 : 1;  // the first word's way out
  if (c > 70 && c < 95) *first += sign * 0.035 * dt;
  if (c >= 100 && c < 140) *first -= sign * 0.027 * dt;
  if (c > 180 && c < 205) *second -= sign * 0.027 * dt;
  if (c >= 230 && c < 270) *second += sign * 0.025 * dt;
  l.leftWordOffset += l.leftWordSpeed * dt;
  // Coming back to 0 ends the bounce; clearing the speed keeps the word there until its next push.
  if (l.leftWordOffset >= 0) {
    l.leftWordOffset = 0;
    l.leftWordSpeed = 0;
  }
  l.rightWordOffset += l.rightWordSpeed * dt;
  if (l.rightWordOffset <= 0) {
    l.rightWordOffset = 0;
    l.rightWordSpeed = 0;
  }
}

void LogoSwingUpdate(double dt) {
  tTitleLogoSwing& l = gTitleLogoSwing;
  l.clock += dt;
  l.accel = LogoAccel(l.state, l.clock);
  if (l.state == kLogoTurnLeft || l.state == kLogoTurnRight) LogoWordsUpdate(dt);
  // The words run before this because they need the old state. Leaving zeroes speed and
  // acceleration, so the angle gets no further motion in this step, and clock time past the end is
  // dropped.
  if (l.clock >= LogoStateEnd(l.state)) LogoStateLeave();
  l.speed += l.accel * dt;
  l.angle += l.speed * dt;
  switch (l.state) {
    case kLogoFirst:
    case kLogoUp:
      if (l.angle > 19.9) l.angle = 19.9;
      break;
    case kLogoDown:
      if (l.angle < -20.5) l.angle = -20.5;
      break;
    case kLogoTurnLeft:
      if (l.angle > 379.9) l.angle = 379.9;
      break;
    default:
      if (l.angle < -380.5) l.angle = -380.5;
      break;
  }
}
