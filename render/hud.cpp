// The head-up display: counters and labels by game type, the clock hand and
// eyes, the bell or snail shell, the mushroom and lag icons, and the small
// animations of the eyes, the bell and the mushroom.
#include "render/hud.h"

#include <cmath>
#include <cstdio>

#include "game/score.h"
#include "render/draw_internal.h"
#include "render/effect_pools.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "sky/segment.h"
#include "sky/sky.h"

namespace {

// A word label of the stone atlas: texture rectangle and drawn width.
struct tStoneLabel {
  double s0, t0, s1, t1;
  int width;
};

const tStoneLabel kLabelLevel = {0.296875, 0.25, 0.703125, 0.375, 53};
const tStoneLabel kLabelSegments = {0.75, 0.25, 1, 0.375, 33};
const tStoneLabel kLabelLoops = {0.015625, 0.375, 0.4296875, 0.5, 54};
const tStoneLabel kLabelScore = {0.484375, 0.375, 0.8984375, 0.5, 54};
const tStoneLabel kLabelRotations = {0.015625, 0.5, 0.75, 0.625, 95};
const tStoneLabel kLabelFullSky = {0.765625, 0.5, 1, 0.625, 31};
const tStoneLabel kLabelThen = {0.0078125, 0.625, 0.3828125, 0.75, 49};
const tStoneLabel kLabelScramble = {0.421875, 0.625, 0.98675, 0.75, 71};
const tStoneLabel kLabelGrow = {0.0078125, 0.75, 0.3984375, 0.875, 51};
const tStoneLabel kLabelLastRound = {0, 0.875, 0.75, 1, 97};

// The eyes' places beside the clock.
constexpr double kLeftEyeX = 268, kLeftEyeY = 459;
constexpr double kRightEyeX = 284, kRightEyeY = 451;

// The label stands on (x, y): the quad runs from 17 pixels above y down to y, and from x to x +
// width.
void LabelDraw(int x, int y, const tStoneLabel& label) {
  QuadDraw(SlotTexture(kTexStoneDigits), x, y, 0, 0, -17, label.width, 0,
           label.s0, label.t0, label.s1, label.t1);
}

void KumoLabelDraw(int slot, int x, int y, double s1, int width) {
  QuadDraw(SlotTexture(slot), x, y, 0, 0, -16, width, 0, 0, 0.828125, s1, 0.953125);
}

void LevelSignsDraw() {
  for (int i = 0; i < kLevelBurstCount; i++) {
    const tLevelBurst& sign = gLevelBurst[i];
    if (!sign.active) continue;
    const double o = sign.kind == 2 ? 0.5 : 0;
    // LevelChangeBurstStart gives fade a start value of 1 or more, up to 1.9. Capping the alpha at
    // 1 keeps the sign opaque until fade has dropped below 1; only then does it turn transparent.
    QuadDraw(SlotTexture(kTexPlusMinus), sign.x, sign.y, 0, 0, -32, 32, 0, o, 0, o + 0.5, 1,
             1, 1, 1, std::fmin(sign.fade, 1));
  }
}

// A counter in stone digits, formatted as given.
void NumberDraw(int x, int y, const char* format, int value) {
  char text[16];
  snprintf(text, sizeof(text), format, value);
  StoneDigitsDraw(x, y, text);
}

// The lower line is made of two labels, and m is the x of the first. It stays 57 pixels left of
// the second in each case (616 - 559, 607 - 550, 598 - 541), so moving one label means moving the
// other.
void TesaCountersDraw(uint8_t tesaGap, const char* level) {
  int m;
  const int lives = gScore.lives;
  // Lives 7, 5 and 3 select the first label, the other counts above 1 the second, and 1 or less
  // the last. The order of the tests matters, because 7, 5 and 3 also satisfy lives > 1.
  if (lives == 7 || lives == 5 || lives == 3) {
    LabelDraw(616, 511, kLabelGrow);
    m = 559;
  } else if (lives > 1) {
    LabelDraw(607, 511, kLabelScramble);
    m = 550;
  } else {
    LabelDraw(598, 511, kLabelLastRound);
    m = 541;
  }
  if (tesaGap) {
    StoneDigitsDraw(648, 476, level);
  } else {
    LabelDraw(648, 474, kLabelFullSky);
  }
  LabelDraw(546, 474, kLabelRotations);
  LabelDraw(m, 511, kLabelThen);
}

// Brings an angle to whole degrees 0..359 the way the eyes store them.
double WholeDegrees(double a) { return (double)((int)(a + 360) % 360); }

double Degrees(double radians) { return radians * 180 / kDrawPi; }

// Moves *a by r towards target, both in 0..359. When they lie on opposite sides of 180 the turn
// goes through 0: from 350 to 10 the angle grows past 360, and EyesUpdate wraps it at its next
// call. Nothing snaps to the target, so the angle may overshoot by less than r and then turn back.
void EyeTurn(double* a, double target, double r) {
  if (*a > 180 && target < 180) *a += r;
  else if (*a < 180 && target > 180) *a -= r;
  else if (target < *a) *a -= r;
  else if (target > *a) *a += r;
}

}  // namespace

void StoneDigitsDraw(int x, int y, const char* text) {
  for (int k = 0; text[k] != 0; k++) {
    const int d = text[k] - '0';
    if (d < 0 || d > 9) continue;  // a sign or blank keeps its place, drawn empty
    // The atlas holds eight digits in a row, each 0.125 wide and 0.1875 high. Digit 9 is therefore
    // the second of the second row: s0 = 0.125, t0 = 0.1875.
    const double s0 = (d % 8) / 8.0;
    const double t0 = (d / 8) * 0.1875;
    QuadDraw(SlotTexture(kTexStoneDigits), x + 16 * k, y, 0, 0, -25, 17, 0,
             s0, t0, s0 + 0.125, t0 + 0.1875);
  }
}

void HudDraw(uint8_t tesaGap) {
  LevelSignsDraw();

  char score[16], level[16], loops[16], segments[16];
  // The remainder keeps the counter at seven digits, so a score of 10000005 shows as 0000005. The
  // other counters are bounded in the same way, which also keeps the texts within their buffers.
  snprintf(score, sizeof(score), "%07d", gScore.score % 10000000);
  snprintf(level, sizeof(level), "%02d", gScore.level % 1000);
  snprintf(loops, sizeof(loops), "%03d", gScore.loops % 1000);
  if (gTutorialRound == kRoundBlanks) {
    // This round counts down from 7 instead of up: with 3 segments done the counter reads 0004.
    // The remainder is taken before the subtraction.
    snprintf(segments, sizeof(segments), "%04d", 7 - gScore.segments % 10000);
  } else {
    snprintf(segments, sizeof(segments), "%04d", gScore.segments % 10000);
  }

  const int type = gSettings.gameType;
  const bool pipe = type == kGameTypePipe;
  StoneDigitsDraw(594, pipe ? 531 : 551, score);

  switch (type) {
    case kGameTypeKumo:
      KumoLabelDraw(kTexHighlightStone, 573, 472, 0.5, 64);
      KumoLabelDraw(kTexHighlightStone + 1, 542, 510, 0.703125, 90);
      NumberDraw(634, 476, "%d", gScore.kumoStars);
      NumberDraw(634, 514, "%d", gScore.kumoDroplets);
      break;
    case kGameTypeQuiva:
      NumberDraw(634, 514, "%d", gScore.quivaLoopsLeft);
      LabelDraw(572, 511, kLabelLoops);
      StoneDigitsDraw(648, 476, level);
      LabelDraw(546, 474, kLabelRotations);
      break;
    case kGameTypePipe:
      NumberDraw(653, 491, "%02d", gScore.pipeRotations);
      LabelDraw(551, 489, kLabelRotations);
      break;
    case kGameTypeTesa:
      TesaCountersDraw(tesaGap, level);
      break;
    default:  // the regular game and Fall
      StoneDigitsDraw(620, 476, level);
      LabelDraw(560, 474, kLabelLevel);
      StoneDigitsDraw(540, 514, segments);
      LabelDraw(500, 511, kLabelSegments);
      StoneDigitsDraw(683, 514, loops);
      LabelDraw(622, 511, kLabelLoops);
      break;
  }
  LabelDraw(534, pipe ? 528 : 548, kLabelScore);
}

void ClockHandEyesDraw() {
  QuadDraw(SlotTexture(kTexClockHand), 401, 507, -gScore.clock, -64, -64, 64, 64);
  QuadDraw(SlotTexture(kTexEyeball), kLeftEyeX, kLeftEyeY, gScore.eyeAngleLeft,
           -16, -16, 16, 16, 0, 0, 0.5, 0.5);
  QuadDraw(SlotTexture(kTexEyeball), kRightEyeX, kRightEyeY, gScore.eyeAngleRight,
           -16, -16, 16, 16, 0, 0, 0.5, 0.5);
}

void ClockBellDraw() {
  const int type = gSettings.gameType;
  // The bell is drawn only for the regular and pipe games, and not in timeless mode; otherwise the
  // shell takes its place and the function ends here.
  if (gSettings.gameModes[kModeTimeless] || (type != kGameTypeRegular && type != kGameTypePipe)) {
    QuadDraw(SlotTexture(kTexSnailShell), 394, 500, 0, -64, -64, 64, 64);
    return;
  }
  const double bell = gScore.bellTimer;
  // Bit 1 of the whole part of the timer flips the side every two ticks, and the swing shrinks as
  // the timer runs out: 30 gives 45 degrees, 28 gives -42. At 0 the part is at rest.
  const double w = ((int)bell & 2) ? bell * 1.5 : bell * -1.5;
  const uint32_t tex = SlotTexture(kTexClockChime);
  QuadDraw(tex, 400, 455, w, -17, -22, 15, 10, 0, 0, 0.5, 0.5);
  QuadDraw(tex, 420, 461, gScore.clockShake, -21, -26, 11, 6, 0.5, 0, 1, 0.5);
  // While the bell rings, two mirrored marks are added and then repeated 3 pixels further out and
  // 3 higher, all turned by the same swing.
  if (bell > 0) {
    QuadDraw(tex, 385, 443, w, -17, -15, 15, 17, 0, 0.5, 0.5, 1);
    QuadDraw(tex, 417, 443, w, -17, -15, 15, 17, 0.5, 0.5, 1, 1);
    QuadDraw(tex, 382, 440, w, -17, -15, 15, 17, 0, 0.5, 0.5, 1);
    QuadDraw(tex, 420, 440, w, -17, -15, 15, 17, 0.5, 0.5, 1, 1);
  }
}

void EffectIconDraw(int ticksLeft, uint8_t kind) {
  // The icon blinks as its time runs out: hidden from 120 to 100, from 80 to 60 and from 40 to 20.
  // Below 20 it stays visible, 0 included, so that the shrinking done by MushroomGrowUpdate after
  // the end can be seen.
  const bool shown = ticksLeft > 120 || (ticksLeft > 80 && ticksLeft < 100) ||
                     (ticksLeft > 40 && ticksLeft < 60) || ticksLeft < 20;
  if (!shown) return;
  const double s = gScore.effectIconSize;
  const uint32_t tex = SlotTexture(kTexMushrooms);
  // Both images stand on y = 590 and grow upwards. At size 16 the first spans 0 to 32 and the
  // second 0 to 38, because its texture area is 1.1875 times as wide as it is high.
  if (kind == 1) {
    QuadDraw(tex, 700, 590, 0, Trunc(16 - s), Trunc(-2 * s), Trunc(16 + s), 0, 0, 0, 0.5, 0.5);
  } else {
    QuadDraw(tex, 700, 590, 0, Trunc(19 - 1.1875 * s), Trunc(-2 * s), Trunc(19 + 1.1875 * s), 0,
             0.40625, 0.5, 1, 1);
  }
}

void LagIconDraw() {
  double s0 = 0, t0 = 0;  // any other level: the top-left quarter
  if (gLagLevel == 0) {
    t0 = 0.5;
  } else if (gLagLevel == 1) {
    s0 = 0.5;
  }
  // Level 0 takes the bottom-left quarter of the image and level 1 the top-right one.
  QuadDraw(SlotTexture(kTexFrameRate), 770, -2, 0, 0, 0, 32, 32, s0, t0, s0 + 0.5, t0 + 0.5);
}

// Turns both eyes towards a point. A gaze set by LemonsUpdate or FrogUpdate comes before the
// falling segment's target. Angle 0 looks straight up and positive angles look left.
void EyesUpdate(double dt) {
  const bool gazing = gScore.gazeTarget != 0;
  const double tx = gazing ? gScore.gazeX : gSegment.targetX;
  const double ty = gazing ? gScore.gazeY : gSegment.targetY;
  double d1 = kLeftEyeY - ty;
  double d2 = kRightEyeY - ty;
  double a1, a2;
  if (gazing) {
    // Keeps the division below defined when the point is level with an eye; the quotient becomes
    // huge and the angle close to 90 degrees either way.
    if (d1 == 0) d1 = 0.0001;
    if (d2 == 0) d2 = 0.0001;
    a1 = Degrees(std::atan((kLeftEyeX - tx) / d1));
    a2 = Degrees(std::atan((kRightEyeX - tx) / d2));
    // atan covers only the upper half circle, so a point below the eyes needs half a turn more.
    // For the lemon at (70, 501) the left eye gets about -78, then -258, which WholeDegrees stores
    // as 101: left and slightly down.
    if (ty > kLeftEyeY) {
      a1 -= 180;
      a2 -= 180;
    }
  } else {
    // For a segment the height is held at 1 or more, so the eyes never look down at it. The limits
    // below stop the left eye at 45 degrees to the right and the right eye at 45 degrees to the
    // left.
    if (d1 < 1) d1 = 1;
    if (d2 < 1) d2 = 1;
    a1 = std::fmax(Degrees(std::atan((kLeftEyeX - tx) / d1)), -45);
    a2 = std::fmin(Degrees(std::atan((kRightEyeX - tx) / d2)), 45);
  }
  gScore.eyeAngleLeft = WholeDegrees(gScore.eyeAngleLeft);
  gScore.eyeAngleRight = WholeDegrees(gScore.eyeAngleRight);
  // The targets need the same 0..359 form as the stored angles, or the comparisons in EyeTurn
  // would fail: -45 has to become 315.
  a1 = WholeDegrees(a1);
  a2 = WholeDegrees(a2);
  // The eyes turn faster while gazing and for 50 time units afterwards, so they also come back
  // quickly from a lemon or the frog.
  const double r = (gazing || gScore.gazeTimer != 0) ? 5 * dt : 2 * dt;
  EyeTurn(&gScore.eyeAngleLeft, a1, r);
  EyeTurn(&gScore.eyeAngleRight, a2, r);
  if (gazing) {
    gScore.gazeTimer = 50;
  } else if (gScore.gazeTimer != 0) {
    gScore.gazeTimer -= dt;
    if (gScore.gazeTimer <= 0) gScore.gazeTimer = 0;
  }
}

void BellTimerUpdate(double dt) {
  if (gScore.bellTimer > 0) {
    gScore.bellTimer -= dt;
    if (gScore.bellTimer <= 0) gScore.bellTimer = 0;
  }
}

// The size changes by one whole step each time effectIconGrow passes 1, which with dt = 1 is every
// second update, so full size 16 takes 32. Whole steps are what lets the test for exactly 0 below
// work; effectIcon is cleared there and not earlier, after the icon has shrunk away.
void MushroomGrowUpdate(int ticksLeft, double dt) {
  if (ticksLeft != 0 && gScore.effectIconSize < 16) {
    gScore.effectIconGrow += dt;
    if (gScore.effectIconGrow > 1) {
      gScore.effectIconGrow = 0;
      gScore.effectIconSize += 1;
    }
  }
  if (ticksLeft == 0 && gScore.effectIconSize > 0) {
    gScore.effectIconGrow += dt;
    if (gScore.effectIconGrow > 1) {
      gScore.effectIconGrow = 0;
      gScore.effectIconSize -= 1;
      if (gScore.effectIconSize == 0) gScore.effectIcon = 0;
    }
  }
}
