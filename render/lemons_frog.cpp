// The lemons of the lives, the frog with the combo multiplier, and the
// multiplier tokens: their spawner, per-step updates and drawing.
#include "render/lemons_frog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "render/draw_internal.h"
#include "render/effect_pools.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "sky/bonus.h"
#include "sky/lives.h"
#include "sky/score_bank.h"
#include "sky/sky.h"

// The index ties a lemon to a life: lemon i hangs while lives is greater than i. The order here
// must match kLemonFrames and decides which lemon falls next.
const tLemonSpot kLemonSpots[kLemonCount] = {
    {70, 501}, {100, 509}, {135, 505}, {216, 505}, {248, 503}, {143, 464}, {232, 457},
};
const int kLemonFrames[kLemonCount] = {162, 161, 160, 159, 158, 156, 157};

tLemonShake gLemonShake;

// Where the tokens fly to: the frog's sign.
static const double kSignX = 90;
static const double kSignY = 553;


// ---- lemons ------------------------------------------------------------------------

// The last life's lemon trembles once the dial has passed its danger angle.
static bool LemonTrembles(int i) {
  // A danger angle of 0 means there is none. Lemon lives - 1 is the last one still hanging.
  return gScore.clockDangerAngle != 0 && !(gScore.clockDangerAngle > gScore.clock) &&
         i == gScore.lives - 1 && !gScore.paused;
}

// A shake offset: back to rest, or one pixel either way.
static double ShakeToggle(double offset) {
  // An offset that is not 0 always goes back to 0 first, so repeated calls never carry the lemon
  // more than one pixel from its spot.
  if (offset != 0) return 0;
  const int r = RandMod(2);
  return r == 0 ? 1 : -1;
}

// New offsets are chosen only when the timer is 0 and then held until it reaches 3, so with dt = 1
// the lemon jumps every third update. The angle is changed in only half of those jumps.
static void LemonShakeStep(double dt) {
  if (gLemonShake.timer == 0) {
    gLemonShake.x = ShakeToggle(gLemonShake.x);
    gLemonShake.y = ShakeToggle(gLemonShake.y);
    const int turn = RandMod(2);
    if (turn == 0) {
      if (gLemonShake.angle != 0) {
        gLemonShake.angle = 0;
      } else {
        const int side = RandMod(2);
        gLemonShake.angle = side != 0 ? -5 : 5;
      }
    }
  }
  gLemonShake.timer += dt;
  if (gLemonShake.timer >= 3) gLemonShake.timer = 0;
}

void LemonsUpdate(double dt) {
  // Values of gazeTarget: 1 is a lemon, 2 the frog, 0 nobody. A lemon's claim is dropped here and
  // must be renewed below in the same update, while the frog's claim is left alone.
  if (gScore.gazeTarget != 2) gScore.gazeTarget = 0;
  for (int i = 0; i < kLemonCount; i++) {
    tLemonIcon& lemon = gLemonIcons[i];
    if (!lemon.active) continue;
    double px = kLemonSpots[i].x, py = kLemonSpots[i].y;
    if (LemonTrembles(i)) {
      gScore.gazeTarget = 1;
      px += gLemonShake.x;
      py += gLemonShake.y;
      LemonShakeStep(dt);
    }
    // Lemons beyond the current lives fall: with 3 lives left these are indexes 3 and up. Each
    // gains speed until it passes y = 630 and goes inactive.
    if (i > gScore.lives - 1) {
      lemon.fallOffset += lemon.fallSpeed * dt;
      lemon.fallSpeed += 0.15 * dt;
      lemon.angle += lemon.spin * dt;
      py = kLemonSpots[i].y + lemon.fallOffset;
      if (py > 630) lemon.active = 0;
      gScore.gazeTarget = 1;
    }
    // Indexes rise through the loop, so when several lemons tremble or fall the eyes follow the
    // active one with the highest index.
    if (gScore.gazeTarget == 1) {
      gScore.gazeX = px;
      gScore.gazeY = py;
    }
    if (lemon.grow > 0)
      lemon.grow -= 0.07 * dt;
    else
      lemon.grow = 0;
  }
}

static void LemonDraw(int i) {
  double px = kLemonSpots[i].x, py = kLemonSpots[i].y, angle = 0;
  if (LemonTrembles(i) && gSettings.gameType != kGameTypePipe) {
    px += gLemonShake.x;
    py += gLemonShake.y;
    angle = gLemonShake.angle;
  }
  if (i > gScore.lives - 1 && !gScore.roundWon) {
    py += gLemonIcons[i].fallOffset;
    angle = gLemonIcons[i].angle;
  }
  const double g = gLemonIcons[i].grow;
  // As grow runs from 1 to 0 the lemon swells from 32 x 32 to 64 x 64 pixels. Its top edge stays
  // 32 above the spot, so it seems to grow downwards from its stalk.
  QuadDraw(SlotTexture(kLemonFrames[i]), px, py, angle, Trunc(-32 * (1 - g / 2)), -32,
           Trunc(32 * (1 - g / 2)), Trunc(32 * (1 - g)));
}

void LemonsDraw() {
  for (int i = 0; i < kLemonCount; i++) {
    // After a won round the saved lives hang on the tree and nothing falls.
    const bool shown = gScore.roundWon ? i < gScore.savedLives : gLemonIcons[i].active != 0;
    if (shown) LemonDraw(i);
  }
  // Three tiles of 128 pixels join into one picture from x = -12 to 372. They are drawn after the
  // lemons and so lie over them.
  for (int part = 0; part < 3; part++) {
    QuadDraw(SlotTexture(kTexBetrad + part), 52 + 128 * part, 472, 0, -64, -64, 64, 64);
  }
}

// ---- frog --------------------------------------------------------------------------

// The frog has hopped away: it waits off the screen for the next combo.
static void FrogLeave() {
  gFrog.frame = 0;
  gFrog.x = -65;
  gFrog.state = kFrogAbsent;
  gFrog.timeline = 0;
  gScore.gazeTarget = 0;
  // With no gaze target left, this timer makes EyesUpdate keep its faster turn while the eyes
  // return to the segment.
  gScore.gazeTimer = 50;
}

// The hop frame at clock t of a hop cycle, counting the returns to frame 0.
static void FrogFrameStep(double t) {
  // A frame lasts 5 time units and a hop 40. At t = 37 the frame is 7 and at t = 40 it is 0 again,
  // which counts one wrap. The remainder of a negative t is negative, hence the correction below.
  int frame = (int)(t / 5) % 8;
  if (frame < 0) frame += 8;
  gFrog.frame = frame;
  if (frame != gFrog.prevFrame && frame == 0) gFrog.wraps++;
  gFrog.prevFrame = frame;
}

// The frog moves only in these frames, 25 of the 40 units of a hop, which makes 50 pixels a hop at
// 2 pixels a unit.
static bool FrogHopFrame() { return gFrog.frame >= 2 && gFrog.frame <= 6; }

static void FrogHopIn(double dt) {
  gFrog.state = kFrogHoppingIn;
  FrogFrameStep(gFrog.timeline);
  // Two full hops end the entrance wherever the frog has got to: it is put at 50 and the timeline
  // jumps to 102. FrogSignUp handles that stretch and does not advance the timeline, so the frog
  // stays there until its state changes.
  if (gFrog.wraps >= 2) {
    gFrog.frame = 0;
    gFrog.x = 50;
    gFrog.timeline = 102;
  }
  if (FrogHopFrame()) {
    gFrog.x += 2 * dt;
    if (gFrog.x > 50) gFrog.x = 50;
  }
  gFrog.timeline += dt;
  if (gFrog.timeline >= 100) gFrog.timeline = 102;
}

// Raises the sign and then fades in its text. If the state has been set to kFrogSignLowering, the
// timeline moves to 110, so that the next FrogUpdate calls FrogSignDown.
static void FrogSignUp(double dt) {
  if (gFrog.state == kFrogSignLowering)
    gFrog.timeline = 110;
  else
    gFrog.state = kFrogSignUp;
  gFrog.signAngle += 5 * dt;
  if (gFrog.signAngle > 100) gFrog.signAngle = 100;
  gFrog.signScale += 0.1 * dt;
  if (gFrog.signScale > 1) gFrog.signScale = 1;
  if (gFrog.signAngle >= 100) {
    gFrog.textAlpha += 0.05 * dt;
    if (gFrog.textAlpha > 1) gFrog.textAlpha = 1;
  }
}

// Undoes FrogSignUp in reverse: the text fades out first, and only then does the sign turn down
// and shrink.
static void FrogSignDown(double dt) {
  gFrog.state = kFrogSignLowering;
  if (gFrog.textAlpha > 0) {
    gFrog.textAlpha -= 0.05 * dt;
    if (gFrog.textAlpha < 0) gFrog.textAlpha = 0;
  } else {
    gFrog.signAngle -= 5 * dt;
    if (gFrog.signAngle < 0) gFrog.signAngle = 0;
    gFrog.signScale -= 0.1 * dt;
    if (gFrog.signScale < 0) gFrog.signScale = 0;
  }
  if (gFrog.signAngle > 0) return;
  // Decided only when the sign is fully down. With no combo the hop counters are cleared, so that
  // FrogHopOut counts two fresh hops from timeline 200.
  if (gComboMultiplier == 0) {
    gFrog.wraps = 0;
    gFrog.state = kFrogHoppingOut;
    gFrog.frame = 0;
    gFrog.prevFrame = 0;
    gFrog.timeline = 200;
  } else {
    // A new combo began while the sign went down: up it goes again.
    gFrog.timeline = 102;
    gFrog.state = kFrogSignUp;
  }
}

static void FrogHopOut(double dt) {
  gFrog.state = kFrogHoppingOut;
  FrogFrameStep(gFrog.timeline - 200);
  // With dt = 1 two hops carry the frog from 50 to -50, so this exit comes before the limits at
  // -64 and 300 below. It is also the only one that ends the combo round.
  if (gFrog.wraps >= 2) {
    FrogLeave();
    if (gTutorialRound == kRoundCombos) RoundEndWon();
    return;
  }
  if (FrogHopFrame()) {
    gFrog.x -= 2 * dt;
    if (gFrog.x <= -64) {
      FrogLeave();
      return;
    }
  }
  gFrog.timeline += dt;
  if (gFrog.timeline >= 300) FrogLeave();
}

void FrogUpdate(double dt) {
  if (gTutorialRound != kRoundNone && gTutorialNoBonuses) return;
  // A trembling or falling lemon keeps the eyes; otherwise they watch the frog.
  if (gScore.gazeTarget != 1) {
    gScore.gazeTarget = 2;
    gScore.gazeX = gFrog.x;
    gScore.gazeY = 581;
  }
  // The timeline picks the phase: below 100 hopping in, below 105 sign up, below 120 sign down,
  // below 300 hopping out. It is read once, so a jump made by a phase takes effect at the next
  // update.
  const double t = gFrog.timeline;
  if (t < 100)
    FrogHopIn(dt);
  else if (t < 105)
    FrogSignUp(dt);
  else if (t < 120)
    FrogSignDown(dt);
  else if (t < 300)
    FrogHopOut(dt);
}

void FrogSignTextDraw(double x, double y, const char* text, double alpha) {
  const int n = (int)strlen(text);
  // Centres short texts on the sign: "2.5" starts 8 pixels in and "12.5" starts 4 in, while other
  // lengths start at x.
  const double e = n == 4 ? 4 : (n == 3 ? 8 : 0);
  double pen = 0;
  for (int i = 0; i < n; i++) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    const double u = digit ? (14.0 * (c - '0') + 56) / 256 : 224.0 / 256;
    double dx = pen, dy = 0;
    // The pen offset is turned by the same 4 degrees as each glyph, so the characters follow one
    // slanted line.
    ScreenVectorTurn(4, &dx, &dy);
    QuadDraw(SlotTexture(kTexFont), x + e + dx, y + dy, 4, -7, -9, 7, 8, u, 51.0 / 256, u + 14.0 / 256,
             68.0 / 256, 1, 1, 0.5, alpha);
    pen += digit ? 7 : 3;
  }
}

void FrogDraw() {
  if (gFrog.state == kFrogSignUp || gFrog.state == kFrogSignLowering) {
    const double k = gFrog.signScale;
    QuadDraw(SlotTexture(kTexFrogSign), gFrog.x + 41, 581, -100 + gFrog.signAngle, Trunc(-32 * k),
             Trunc(-49 * k), Trunc(32 * k), Trunc(15 * k));
    const bool valueShown =
        gFrog.state == kFrogSignUp ? gFrog.signAngle >= 100 : gFrog.textAlpha > 0;
    if (valueShown) {
      char text[32];
      // gComboMultiplier holds only the bonus on top of 1: a value of 1.5 is shown as 2.5.
      snprintf(text, sizeof(text), "%.1f", gComboMultiplier + 1);
      FrogSignTextDraw(82, 557, text, gFrog.textAlpha);
    }
  }
  int frame = gFrog.frame;
  if (frame < 0 || frame > 7) frame = 0;
  const bool mirrored = gFrog.state == kFrogHoppingOut;
  QuadDraw(SlotTexture(kTexFrogs + frame), gFrog.x, 610, 0, 0, -64, 64, 0, mirrored ? 1 : 0, 0,
           mirrored ? 0 : 1, 1);
}

// ---- multiplier tokens ---------------------------------------------------------------

void MultiplierTokenSpawn(double column, double row, int kind) {
  for (int i = 0; i < kMultiplierTokenCount; i++) {
    tMultiplierToken* t = &gMultiplierTokens[i];
    if (t->active) continue;
    memset(t, 0, sizeof(*t));
    t->x = 50 * column;
    t->y = 50 * row;
    // The angle is measured from straight down, so sine and cosine give a unit direction for a
    // start above the sign. From (250, 250) the ratio is 160 / -303, giving about (-0.47, 0.88):
    // left and down. With every slot taken, no token is made.
    const double a = std::atan((t->x - kSignX) / (t->y - kSignY));
    t->dirX = std::sin(a);
    t->dirY = std::cos(a);
    t->speedX = 15;
    t->speedY = 15;
    t->alpha = 0.9;
    t->fadeRate = 0;
    t->delay = 10;
    t->kind = kind;
    t->age = 0;
    t->active = 1;
    return;
  }
}

static void TokenUpdate(tMultiplierToken* t, double dt) {
  if (t->delay != 0) {
    t->delay -= dt;
    if (t->delay <= 0) {
      t->delay = 0;
      if (gFrog.state == kFrogSignUp) {
        SamplePlay(kSoundMultiplier, 8, 0);
      } else {
        // No sign to fly to: the token fades where it is.
        t->dirX = 0;
        t->dirY = 0;
        t->fadeRate = 0.05;
      }
    }
    return;
  }
  // A fadeRate of 0 marks a token still in flight. Setting it here ends the flight, so the token's
  // value is added to gComboMultiplier once only, and only if the sign is up.
  if (t->fadeRate == 0 && (gFrog.state != kFrogSignUp || t->y >= kSignY)) {
    t->fadeRate = 0.05;
    if (gFrog.state == kFrogSignUp) {
      t->x = kSignX;
      t->y = kSignY;
      if (t->kind >= 0 && t->kind <= 3) gComboMultiplier += kMultiplierValues[t->kind];
    }
  }
  t->age += dt;
  if (t->y < kSignY) {
    t->x += t->dirX * t->speedX * dt;
    t->y += t->dirY * t->speedY * dt;
    // A step past the sign is pulled back onto it; the next update then finds y at kSignY and
    // counts the token.
    if (t->y > kSignY) {
      t->x = kSignX;
      t->y = kSignY;
    }
  }
  t->alpha -= t->fadeRate * dt;
  if (t->alpha <= 0) t->active = 0;
}

void MultiplierTokensUpdate(double dt) {
  for (int i = 0; i < kMultiplierTokenCount; i++) {
    if (gMultiplierTokens[i].active) TokenUpdate(&gMultiplierTokens[i], dt);
  }
}

void MultiplierTokensDraw() {
  for (int i = 0; i < kMultiplierTokenCount; i++) {
    const tMultiplierToken& t = gMultiplierTokens[i];
    if (!t.active) continue;
    MultiplierMarkerDraw(t.x, t.y, t.age, t.kind, t.alpha);
  }
}
