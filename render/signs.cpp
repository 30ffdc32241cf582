// The ready sign, the record banner and the end sign: their motion and
// their drawing. A sliding sign comes down while it slows to a stop,
// rests, then accelerates upward and away; it grows from nothing while it
// slows and keeps its full size while it leaves.
#include "render/signs.h"

#include <cmath>

#include "game/score.h"
#include "render/draw_internal.h"
#include "render/quad.h"
#include "resources/sound.h"
#include "resources/textures.h"

constexpr double kReadyRestTicks = 25;
constexpr double kBannerRestTicks = 70;
constexpr double kBannerGoneY = -100;
constexpr double kSlowDown = 0.1;   // speed lost per tick while coming down
constexpr double kSpeedUp = 1.0;    // speed gained upward per tick while leaving
constexpr int kSuccessFrontSlot = kTexSuccess + 1;
constexpr double kEndSignX = 400;
constexpr double kEndSignY = 220;
constexpr double kSignX = 400;
constexpr double kReadyBand = 0.328125;  // the ready sign is the image's top band
constexpr int kRecordBands = 8;

void ReadySignUpdate(double dt) {
  if (gScore.readySignSpeed <= 0 && gScore.introAge < kReadyRestTicks) {
    gScore.introAge += dt;
    return;
  }
  gScore.readySignY += gScore.readySignSpeed * dt;
  if (gScore.readySignSpeed > 0) {
    gScore.readySignSpeed -= kSlowDown * dt;
    if (gScore.readySignSpeed <= 0) SamplePlay(kSoundReadyStab, 8, 0.4);
  } else {
    gScore.readySignSpeed -= kSpeedUp * dt;
  }
}

void RecordBannerUpdate(double dt) {
  if (gScore.noticeBannerSpeed <= 0 && gScore.noticeWait < kBannerRestTicks) {
    gScore.noticeWait += dt;
    return;
  }
  gScore.noticeBannerY += gScore.noticeBannerSpeed * dt;
  if (gScore.noticeBannerSpeed > 0)
    gScore.noticeBannerSpeed -= kSlowDown * dt;
  else
    gScore.noticeBannerSpeed -= kSpeedUp * dt;
  if (gScore.noticeBannerY < kBannerGoneY) gScore.noticeShowing = 0;
}

void EndSignSpinUpdate(double dt) {
  if (!gScore.roundWon) return;
  gScore.endSignPhase += 4 * dt;
  if (gScore.endSignPhase > 360) gScore.endSignPhase -= 360;
  gScore.endSignAngle -= 0.5 * dt;
  if (gScore.endSignAngle < 0) gScore.endSignAngle += 360;
}

// The size of a sliding sign from its speed.
static double SignScale(double speed) { return speed >= 0 ? 1 - speed / 2 : 1; }

void ReadySignDraw() {
  const double s = SignScale(gScore.readySignSpeed);
  QuadDraw(SlotTexture(kTexReadyPaused), kSignX, gScore.readySignY, 0,
           Trunc(-64 * s), Trunc(22 * s), Trunc(64 * s), Trunc(64 * s),
           0, 0, 1, kReadyBand);
}

void RecordBannerDraw() {
  const double wait = gScore.noticeWait;
  if ((wait >= 10 && wait <= 20) || (wait >= 40 && wait <= 50)) return;  // the resting banner blinks
  const double s = SignScale(gScore.noticeBannerSpeed);
  const double t0 = (double)gScore.noticeIndex / kRecordBands;
  QuadDraw(SlotTexture(kTexRecordTexts), kSignX, gScore.noticeBannerY, 0,
           Trunc(-128 * s), Trunc(96 * s), Trunc(128 * s), Trunc(128 * s),
           0, t0, 1, t0 + 1.0 / kRecordBands);
}

void EndSignDraw() {
  if (!gScore.roundWon) {
    QuadDraw(SlotTexture(kTexGameOverCloud), kEndSignX, kEndSignY, 0, -128, -128, 128, 128);
    return;
  }
  const double phase = gScore.endSignPhase;
  const double k = std::fabs(std::sin(std::cos(phase / 2 * kDrawPi / 180))) + 0.3;
  const double h = Trunc(128 * k);
  QuadDraw(SlotTexture(kTexSuccess), kEndSignX, kEndSignY, gScore.endSignAngle, -h, -h, h, h);
  QuadDraw(SlotTexture(kSuccessFrontSlot), kEndSignX, kEndSignY, 10 * std::cos(phase * kDrawPi / 180),
           -128, -128, 128, 128);
}
