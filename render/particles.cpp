// Particles: the spawners the sky rules start them with, their per-step
// motion and their drawing.
#include "render/particles.h"

#include <cmath>

#include "game/score.h"
#include "platform/rand.h"
#include "render/draw_internal.h"
#include "render/effect_pools.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "sky/segment.h"

// ---- spawning ----------------------------------------------------------------------

void LevelChangeBurstStart(uint8_t down) {
  // There is no early exit, so every free slot gets a sign, each with its own random drift.
  for (int i = 0; i < kLevelBurstCount; i++) {
    tLevelBurst* b = &gLevelBurst[i];
    if (b->active) continue;
    b->active = 1;
    b->kind = down ? 2 : 1;
    b->x = 620;
    b->y = 480;
    const int rx = RandMod(13);
    // Sideways drift runs from -0.6 to 0.6 and the climb from 1.0 to 2.9. LevelBurstUpdate
    // subtracts vy, so positive values go up.
    b->vx = (6 - rx) / 10.0;
    const int ry = RandMod(20);
    b->vy = (10 + ry) / 10.0;
    const int rf = RandMod(10);
    b->fade = 1 + rf / 10.0;
  }
  if (!down) SamplePlay(kSoundLevelUp, 8, 0.5);
}

void StarParticleSpawn(double x, double y) {
  for (int i = 0; i < kStarCount; i++) {
    tStar* s = &gStars[i];
    if (s->active) continue;
    s->x = x;
    s->y = y;
    s->scale = 0.2;
    const int rvx = RandMod(60);
    s->vx = (rvx - 30) / 10.0;
    const int rvy = RandMod(45);
    // From 0.5 down to -3.9: most stars start upwards, and StarsUpdate then pulls them down.
    s->vy = 0.5 - rvy / 10.0;
    const int rg = RandMod(5);
    s->scaleRate = rg / 1000.0;
    s->angle = RandMod(360);
    s->spin = 0;
    // One star in three spins, with the sign opposite to its sideways speed.
    const int spins = RandMod(3);
    if (spins == 0) {
      const int rs = RandMod(50);
      s->spin = rs / 10.0;
      if (s->vx > 0) s->spin = -s->spin;
    }
    s->active = 1;
    return;
  }
}

void HeartSparkSpawn(double x, double y, int delay) {
  for (int i = 0; i < kHeartSparkCount; i++) {
    tHeartSpark* h = &gHeartSparks[i];
    if (h->active) continue;
    h->active = 1;
    h->shrinking = 0;
    h->x = x;
    h->y = y;
    h->size = 0;
    h->delay = delay;
    return;
  }
}

// Slot 0 is taken over for the centre heart even if it was in use. That heart starts at the size
// given by the phase timer (1 at 0, 0.5 at 16) and only shrinks. Around it lie rings of radius 40,
// 80, 120 and 160, each turned 18 degrees further and starting 5 units later, so the burst spreads
// outwards.
void HeartBurstSpawn(double x, double y) {
  gScore.heartBurst = 1;
  tHeartSpark* centre = &gHeartSparks[0];
  centre->active = 1;
  centre->shrinking = 1;
  centre->x = x;
  centre->y = y;
  centre->size = (32 - gSegment.phaseTimer) / 32;
  centre->delay = 0;
  for (int i = 0; i < 4; i++) {
    const double r = 40.0 * (i + 1);
    for (int k = 0; k <= 10; k++) {
      const double a = (k * 36 + 18 * i) * kDrawPi / 180.0;
      HeartSparkSpawn(x + std::sin(a) * r, y + std::cos(a) * r, 5 * i);
    }
  }
}

// next only moves forward, so the pool is scanned once however large n is, and a full pool ends
// the loop early. Positions scatter from -24 to +25 pixels around the cell's centre. The sound
// plays once in any case.
void SparklesSpawn(double column, double row, int n) {
  int next = 0;
  for (int made = 0; made < n; made++) {
    while (next < kSparkleCount && gSparkles[next].active) next++;
    if (next >= kSparkleCount) break;
    tSparkle* s = &gSparkles[next];
    const int rx = RandMod(50);
    s->x = 50 * column - rx + 25;
    const int ry = RandMod(50);
    s->y = 50 * row - ry + 25;
    s->scale = 0.1;
    s->growth = 0.1;
    s->delay = RandMod(25);
    s->angle = RandMod(360);
    s->active = 1;
  }
  SamplePlay(kSoundMagic, 8, 0.4);
}

void BalloonLiftSpawn(int column, int row, int kind, int fixed, int multiplier) {
  for (int i = 0; i < kBalloonLiftCount; i++) {
    tBalloonLift* b = &gBalloonLifts[i];
    if (b->active) continue;
    b->x = 50.0 * column;
    b->y = 50.0 * row;
    b->speed = 0;
    b->kind = kind;
    b->fixed = fixed;
    b->multiplier = multiplier;
    b->active = 1;
    return;
  }
}

// ---- update ------------------------------------------------------------------------

// A delay counted down by dt; true while the effect is still waiting (the
// update in which it reaches 0 included).
static bool DelayRun(double* delay, double dt) {
  if (*delay == 0) return false;
  *delay -= dt;
  if (*delay <= 0) *delay = 0;
  return true;
}

void LevelBurstUpdate(double dt) {
  // The signs move and fade at half speed unless accelerateScore is set.
  const double d = gSettings.accelerateScore ? dt : dt / 2;
  for (int i = 0; i < kLevelBurstCount; i++) {
    tLevelBurst* b = &gLevelBurst[i];
    if (!b->active) continue;
    b->y -= b->vy * d;
    b->x += b->vx * d;
    if (b->fade > 0) b->fade -= 0.05 * d;
    if (b->fade <= 0) b->active = 0;
  }
}

void StarsUpdate(double dt) {
  for (int i = 0; i < kStarCount; i++) {
    tStar* s = &gStars[i];
    if (!s->active) continue;
    s->x += s->vx * dt;
    s->y += s->vy * dt;
    s->vy += 0.05 * dt;
    s->scale += s->scaleRate * dt;
    s->angle += s->spin * dt;
    // There is no limit at the top, since the growing vy brings a star that leaves there back
    // down.
    if (s->x < 0 || s->x > 800 || s->y > 450) s->active = 0;
  }
}

void HeartSparksUpdate(double dt) {
  if (!gScore.heartBurst) return;
  int running = 0;
  for (int i = 0; i < kHeartSparkCount; i++) {
    tHeartSpark* h = &gHeartSparks[i];
    if (!h->active) continue;
    // Counts waiting sparks too, so the burst is not ended while outer rings are still delayed.
    // The flag is cleared in the update after the last spark has gone.
    running++;
    if (DelayRun(&h->delay, dt)) continue;
    if (!h->shrinking) {
      h->size += 0.03 * dt;
      if (h->size > 0.6) h->shrinking = 1;
    } else {
      h->size -= 0.03 * dt;
      if (h->size <= 0) h->active = 0;
    }
  }
  if (running == 0) gScore.heartBurst = 0;
}

void SparklesUpdate(double dt) {
  for (int i = 0; i < kSparkleCount; i++) {
    tSparkle* s = &gSparkles[i];
    if (!s->active) continue;
    if (s->delay > 0) {
      s->delay -= dt;
      if (s->delay <= 0) s->delay = 0;
      continue;
    }
    // The growth itself falls, so a sparkle swells and then shrinks. With dt = 1 the scale goes
    // from 0.1 to a peak of 0.32 after four updates and drops below 0 at the ninth.
    s->scale += s->growth * dt;
    s->growth -= 0.03 * dt;
    if (s->scale < 0) s->active = 0;
  }
}

void BalloonLiftsUpdate(double dt) {
  for (int i = 0; i < kBalloonLiftCount; i++) {
    tBalloonLift* b = &gBalloonLifts[i];
    if (!b->active) continue;
    if (b->y > -30) {
      // Negative speed is upwards; the balloon keeps accelerating until it is above y = -30 and is
      // removed one update later.
      b->speed -= 0.1 * dt;
      b->y += b->speed * dt;
    } else {
      b->active = 0;
    }
  }
}

// ---- drawing -----------------------------------------------------------------------

// A square image of half size `half` turned by angle about (x, y).
static void SpriteDraw(int slot, double x, double y, double angle, double half, double r = 1,
                       double g = 1, double b = 1, double a = 1) {
  QuadDraw(SlotTexture(slot), x, y, angle, Trunc(-half), Trunc(-half), Trunc(half), Trunc(half), 0,
           0, 1, 1, r, g, b, a);
}

void StarsDraw() {
  for (int i = 0; i < kStarCount; i++) {
    const tStar& s = gStars[i];
    if (s.active) SpriteDraw(kTexStar, s.x, s.y, s.angle, 32 * s.scale);
  }
}

void HeartSparksDraw() {
  for (int i = 0; i < kHeartSparkCount; i++) {
    const tHeartSpark& h = gHeartSparks[i];
    // Testing for exactly 0 works because DelayRun sets a spent delay to 0 rather than leaving it
    // negative.
    if (h.active && h.delay == 0) SpriteDraw(kTexHeart, h.x, h.y, 0, 32 * h.size);
  }
}

// One channel of a sparkle's twinkle: half bright one time in three.
static double TwinkleChannel() {
  const int r = RandMod(3);
  return r == 2 ? 0.5 : 1;
}

void SparklesDraw() {
  for (int i = 0; i < kSparkleCount; i++) {
    const tSparkle& s = gSparkles[i];
    if (!s.active || s.delay > 0) continue;
    // Drawn afresh at each call, so the colour and alpha flicker. Separate statements fix the
    // order of the random draws, which C++ leaves open for function arguments.
    const double r = TwinkleChannel();
    const double g = TwinkleChannel();
    const double b = TwinkleChannel();
    const double a = TwinkleChannel();
    SpriteDraw(kTexStar, s.x, s.y, s.angle, 32 * s.scale, r, g, b, a);
  }
}

// The image of a lifted piece by its kind (debris when fixed); -1 for none.
static int LiftedPieceSlot(int kind, int fixed) {
  // Kinds 1 and 2 are straight, 3 to 6 curved and 7 the cross. The debris images have their own
  // order: curve, cross, straight.
  if (kind == 1 || kind == 2) return fixed ? kTexDebris + 2 : kTexPipeStraight;
  if (kind >= 3 && kind <= 6) return fixed ? kTexDebris : kTexPipeCurve;
  if (kind == 7) return fixed ? kTexDebris + 1 : kTexPipeCross;
  return -1;
}

void BalloonLiftsDraw() {
  for (int i = 0; i < kBalloonLiftCount; i++) {
    const tBalloonLift& b = gBalloonLifts[i];
    if (!b.active) continue;
    const int slot = LiftedPieceSlot(b.kind, b.fixed);
    // A kind without an image leaves out only the piece; the balloon and string are still drawn,
    // over the piece and its marker.
    if (slot >= 0) SpriteDraw(slot, b.x, b.y, KindTurn(b.kind), 32);
    if (b.multiplier > 0) MultiplierMarkerDraw(b.x, b.y, 0, b.multiplier, 0.9);
    SpriteDraw(kTexBalloon, b.x, b.y - 10, 0, 32);
    SpriteDraw(kTexBalloonString, b.x, b.y - 1, 0, 32);
  }
}
