// The effect pools and the spawners the game rules start effects with.
#include "render/effect_pools.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"

// Lifetime: see the header; every pool is a fixed array for the whole run.
tCloudPuff gSkyPuffs[kSkyPuffCount];
tCloudPuff gDialogPuffs[kDialogPuffCount];
tScorePopup gScorePopups[kScorePopupCount];
tBonusPopup gBonusPopups[kBonusPopupCount];
tLevelBurst gLevelBurst[kLevelBurstCount];
tStar gStars[kStarCount];
tHeartSpark gHeartSparks[kHeartSparkCount];
tSparkle gSparkles[kSparkleCount];
tBalloonLift gBalloonLifts[kBalloonLiftCount];
tLemonIcon gLemonIcons[kLemonCount];
tFrog gFrog;
tMultiplierToken gMultiplierTokens[kMultiplierTokenCount];

static const double kPi = 3.141592;

void EffectPoolsClear() {
  memset(gSkyPuffs, 0, sizeof(gSkyPuffs));
  memset(gDialogPuffs, 0, sizeof(gDialogPuffs));
  memset(gScorePopups, 0, sizeof(gScorePopups));
  memset(gBonusPopups, 0, sizeof(gBonusPopups));
  memset(gLevelBurst, 0, sizeof(gLevelBurst));
  memset(gStars, 0, sizeof(gStars));
  memset(gSparkles, 0, sizeof(gSparkles));
  memset(gBalloonLifts, 0, sizeof(gBalloonLifts));
  memset(&gFrog, 0, sizeof(gFrog));
  memset(gMultiplierTokens, 0, sizeof(gMultiplierTokens));
}

// ---- popups -------------------------------------------------------------------------

static double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

void ScorePopupSpawn(double x, double y, int value, uint8_t wobble, uint8_t red) {
  tScorePopup *p = nullptr;
  for (int i = 0; i < kScorePopupCount; i++) {
    if (!gScorePopups[i].active) {
      p = &gScorePopups[i];
      break;
    }
  }
  if (!p) return;
  memset(p, 0, sizeof(*p));

  if (gTutorialRound == 11) {
    p->x = x;
  } else {
    p->x = Clamp(x, 90, 720);
    if (p->x < 125 && value > 999999) p->x = 125;
    else if (p->x < 115 && value > 99999) p->x = 115;
    else if (p->x > 695 && value > 999999) p->x = 695;
    else if (p->x > 705 && value > 99999) p->x = 705;
  }
  p->y = Clamp(y, 140, 400);

  p->active = 1;
  p->value = value;
  snprintf(p->text, sizeof(p->text), "%d", value);
  p->count = (int)strlen(p->text);
  if (p->count > 15) p->count = 15;
  for (int i = 0; i < p->count; i++) p->digits[i].digit = p->text[i] - '0';
  p->big = value > 999 ? 1 : 0;
  p->life = gSettings.accelerateScore ? 70 : 140;
  p->red = red;

  int style = RandMod(5);
  static const double kScaleStyles[5][2] = {{0.1, 0.1}, {1, 0.1}, {0.1, 1}, {0.1, 2}, {2, 0.1}};
  p->scaleX = kScaleStyles[style][0];
  p->scaleY = kScaleStyles[style][1];

  if (!wobble) return;
  if (RandMod(10) != 0) return;
  if (red) return;
  static const double kTilts[8] = {1, -1, 5, -5, 10, -10, 20, -20};
  int tilt = RandMod(9);
  if (tilt < 8) {
    p->tilt = kTilts[tilt];
    p->tiltSpeed = kTilts[tilt];
  } else {
    int t = RandMod(5);
    p->tilt = (t - 2) * 10;
    p->tiltSpeed = 0;
  }
  if (RandMod(3) == 0) p->spin = 10;
}

void BonusPopupSpawn(double x, double y, int kind, uint8_t alt, double value) {
  for (int i = 0; i < kBonusPopupCount; i++) {
    tBonusPopup *p = &gBonusPopups[i];
    if (p->active) continue;
    memset(p, 0, sizeof(*p));
    p->x = Clamp(x + 10, 100, 620);
    p->y = Clamp(y + 80, 220, 480);
    p->speed = 0;
    p->active = 1;
    p->variant = alt ? 50 : 51;
    p->kind = kind;
    p->value = value;
    p->life = gSettings.accelerateScore ? 80 : 160;
    return;
  }
}

// ---- particles ------------------------------------------------------------------------

void LevelChangeBurstStart(uint8_t down) {
  for (int i = 0; i < kLevelBurstCount; i++) {
    tLevelBurst *b = &gLevelBurst[i];
    if (b->active) continue;
    b->active = 1;
    b->kind = down ? 2 : 1;
    b->x = 620;
    b->y = 480;
    int rx = RandMod(13);
    b->vx = (6 - rx) / 10.0;
    int ry = RandMod(20);
    b->vy = (10 + ry) / 10.0;
    int rf = RandMod(10);
    b->fade = 1 + rf / 10.0;
  }
  if (!down) SamplePlay(15, 8, 0.5);
}

void StarParticleSpawn(double x, double y) {
  for (int i = 0; i < kStarCount; i++) {
    tStar *s = &gStars[i];
    if (s->active) continue;
    s->x = x;
    s->y = y;
    s->scale = 0.2;
    int rvx = RandMod(60);
    s->vx = (rvx - 30) / 10.0;
    int rvy = RandMod(45);
    s->vy = 0.5 - rvy / 10.0;
    int rg = RandMod(5);
    s->scaleRate = rg / 1000.0;
    s->angle = RandMod(360);
    s->spin = 0;
    if (RandMod(3) == 0) {
      int rs = RandMod(50);
      s->spin = rs / 10.0;
      if (s->vx > 0) s->spin = -s->spin;
    }
    s->active = 1;
    return;
  }
}

void HeartSparkSpawn(double x, double y, int delay) {
  for (int i = 0; i < kHeartSparkCount; i++) {
    tHeartSpark *h = &gHeartSparks[i];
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

void HeartBurstSpawn(double x, double y) {
  gScore.heartBurst = 1;
  tHeartSpark *centre = &gHeartSparks[0];
  centre->active = 1;
  centre->shrinking = 1;
  centre->x = x;
  centre->y = y;
  centre->size = (32 - gSegment.phaseTimer) / 32;
  centre->delay = 0;
  for (int i = 0; i < 4; i++) {
    double r = 40.0 * (i + 1);
    for (int k = 0; k <= 10; k++) {
      double a = (k * 36 + 18 * i) * kPi / 180.0;
      HeartSparkSpawn(x + sin(a) * r, y + cos(a) * r, 5 * i);
    }
  }
}

void SparklesSpawn(double column, double row, int n) {
  int next = 0;
  for (int made = 0; made < n; made++) {
    while (next < kSparkleCount && gSparkles[next].active) next++;
    if (next >= kSparkleCount) break;
    tSparkle *s = &gSparkles[next];
    int rx = RandMod(50);
    s->x = 50 * column - rx + 25;
    int ry = RandMod(50);
    s->y = 50 * row - ry + 25;
    s->scale = 0.1;
    s->growth = 0.1;
    s->delay = RandMod(25);
    s->angle = RandMod(360);
    s->active = 1;
  }
  SamplePlay(24, 8, 0.4);
}

void BalloonLiftSpawn(int column, int row, int kind, int fixed, int multiplier) {
  for (int i = 0; i < kBalloonLiftCount; i++) {
    tBalloonLift *b = &gBalloonLifts[i];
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

void MultiplierTokenSpawn(double column, double row, int kind) {
  for (int i = 0; i < kMultiplierTokenCount; i++) {
    tMultiplierToken *t = &gMultiplierTokens[i];
    if (t->active) continue;
    memset(t, 0, sizeof(*t));
    t->x = 50 * column;
    t->y = 50 * row;
    double a = atan((t->x - 90) / (t->y - 553));
    t->dirX = sin(a);
    t->dirY = cos(a);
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
