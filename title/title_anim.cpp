// The title screen's animations. Each mascot channel (hand tap, foot tap,
// face, second face) waits on its timer, then plays runs of frame steps,
// one step whenever its clock exceeds the channel's frame length.
#include "title/title_anim.h"

#include <cmath>

#include "platform/input.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "title/title.h"

constexpr double kFlameCycle = 20;

// Where the eyes sit, as the pointer's x and its height above the bottom edge.
constexpr double kLeftEyeX = 655;
constexpr double kLeftEyeH = 285;
constexpr double kRightEyeX = 701;
constexpr double kRightEyeH = 316;
constexpr double kEyeSpinRate = 15;
constexpr double kEyeTurnRate = 2;
constexpr double kEyeStopWindow = 8;

void TitleBalloonFlameUpdate(double dt) {
  if (gTitleBalloon.pressed != 0 || gTitleBalloon.burner == 0) return;
  gTitleBalloon.flameTimer += dt;
  if (gTitleBalloon.flameTimer > kFlameCycle) gTitleBalloon.flameTimer = 0;
}

// A channel's timer: true when it has run out, drawn anew as base plus
// rand() mod spread.
static bool ChannelTimerRun(double* timer, int base, int spread, double dt) {
  *timer -= dt;
  if (*timer > 0) return false;
  *timer = base + RandMod(spread);
  return true;
}

// One frame step of a channel with runs to play, once its clock has run past
// frameTicks. Returns true when a step was taken.
static bool ChannelStep(const int* runs, double* clock, int* frame, int frames, double frameTicks, double dt) {
  if (*runs == 0) return false;
  *clock += dt;
  if (*clock <= frameTicks) return false;
  *frame = (*frame + 1) % frames;
  *clock = 0;
  return true;
}

// A hand-tap run is a whole cycle; none starts while a foot tap is pending.
static void HandTapUpdate(double dt) {
  tTitleState& t = gTitleState;
  if (ChannelTimerRun(&t.handTapTimer, 20, 200, dt) && t.footTapRuns == 0) t.handTapRuns = 1 + RandMod(6);
  if (ChannelStep(&t.handTapRuns, &t.handTapClock, &t.handTapFrame, 6, 5, dt) && t.handTapFrame == 0)
    t.handTapRuns--;
  if (gSettings.musicLevel == 0) t.handTapFrame = 0;
}

// A foot-tap run is half a cycle.
static void FootTapUpdate(double dt) {
  tTitleState& t = gTitleState;
  if (ChannelTimerRun(&t.footTapTimer, 200, 400, dt)) t.footTapRuns = 1;
  if (ChannelStep(&t.footTapRuns, &t.footTapClock, &t.footTapFrame, 6, 3, dt) &&
      (t.footTapFrame == 0 || t.footTapFrame == 3))
    t.footTapRuns--;
  if (gSettings.musicLevel == 0) t.footTapFrame = 0;
}

static void FaceUpdate(double dt) {
  tTitleState& t = gTitleState;
  if (ChannelTimerRun(&t.faceTimer, 150, 300, dt)) t.faceRuns = 1;
  if (ChannelStep(&t.faceRuns, &t.faceClock, &t.faceFrame, 11, 1, dt) && t.faceFrame == 0) t.faceRuns--;
}

// A click on the face: frame 6, then 5, then the face plays on to the end
// of its cycle; the second face holds its pose meanwhile.
static void ClickReactionUpdate(double dt) {
  tTitleState& t = gTitleState;
  if (t.clickReaction == 0) return;
  t.clickReaction -= dt;
  if (t.clickReaction > 50) {
    t.faceFrame = 6;
  } else if (t.clickReaction > 0) {
    t.faceFrame = 5;
  } else {
    t.faceRuns = 1;
    t.clickReaction = 0;
  }
  t.face2Frame = 3;
  t.face2Runs = 0;
  t.face2Timer = 300 + RandMod(400);
}

// The second face moves to its pose (frame 3), holds it 50..149 ticks, and
// moves back to frame 0.
static void Face2Update(double dt) {
  tTitleState& t = gTitleState;
  if (ChannelTimerRun(&t.face2Timer, 300, 400, dt)) t.face2Runs = 1;
  if (!ChannelStep(&t.face2Runs, &t.face2Clock, &t.face2Frame, 6, 3, dt)) return;
  if (t.face2Frame == 0 || t.face2Frame == 3) t.face2Runs--;
  if (t.face2Frame == 3) t.face2Timer = 50 + RandMod(100);
}

// One eye: a spinning eye turns fast until its countdown has run out and
// it passes its target; otherwise it turns toward the target within its
// limits.
static void EyeUpdate(double* angle, double* spin, double target, double low, double high, double dt) {
  if (*spin != 0) {
    *angle += kEyeSpinRate * dt;
    if (*angle >= 360) *angle -= 360;
    *spin -= dt;
    if (*spin <= 1)
      *spin = (*angle >= target - kEyeStopWindow && *angle <= target + kEyeStopWindow) ? 0 : 1;
    return;
  }
  *angle += target > *angle ? kEyeTurnRate * dt : -kEyeTurnRate * dt;
  if (*angle < low) *angle = low;
  if (*angle > high) *angle = high;
}

static void EyesFollow(double dt) {
  if (gInputEvent.x == 0) return;
  const double x = gInputEvent.x;
  const double h = 600 - gInputEvent.y;
  double d = kLeftEyeH - h;
  if (d == 0) d = 0.0001;
  double left = std::atan((x - kLeftEyeX) / d) * 180 / kDrawPi + 180;
  if (h > kLeftEyeH) left -= 180;
  double right;
  if (h > kRightEyeH)
    right = std::atan((x - kRightEyeX) / (kRightEyeH - h)) * 180 / kDrawPi;
  else
    right = x < kRightEyeX ? 75 : -80;
  EyeUpdate(&gTitleState.eyeAngleLeft, &gTitleState.eyeSpinLeft, left, -20, 170, dt);
  EyeUpdate(&gTitleState.eyeAngleRight, &gTitleState.eyeSpinRight, right, -85, 80, dt);
}

void TitleMascotUpdate(double dt) {
  HandTapUpdate(dt);
  FootTapUpdate(dt);
  FaceUpdate(dt);
  ClickReactionUpdate(dt);
  Face2Update(dt);
  EyesFollow(dt);
}

void TitleUpdateAnimations(double dt) {
  TitleBalloonFlameUpdate(dt);
  TitleMascotUpdate(dt);
  if (gAlert != 0) PuffPoolUpdate(gDialogPuffs, kDialogPuffCount, dt);
}

void BlocksCellsAnimate(double dt) {
  for (int row = 1; row <= 15; row++) {
    for (int column = 1; column <= 10; column++) {
      double& offset = gBlocksGame.dropOffset[column][row];
      if (offset < 0) {
        offset += 4 * dt;
        if (offset >= 0) offset = 0;
      }
      double& fade = gBlocksGame.clearFade[column][row];
      if (fade > 0) {
        fade -= 4 * dt;
        if (fade <= 0) fade = 0;
      }
    }
  }
}
