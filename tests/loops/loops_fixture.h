// A fresh running game for the loop rules: the sky-rules reset plus the
// combo, history, records, unlocks, effect pools and drop state.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/score.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "sky/bonus.h"
#include "sky/drop.h"
#include "sky/loops.h"
#include "sky/loops_call.h"
#include "sky/sky_rules_fixture.h"
#include "sky/specials.h"
#include "support/pools.h"  // PoolActiveCount

inline void LoopsReset() {
  SkyRulesReset();
  for (int d = 0; d < kDifficultyCount; d++) TopScoreDefaultsSet(d);
  UnlockDefaultsSet(1, 0);
  memset(&gGameStats, 0, sizeof(gGameStats));
  BonusGameClear();
  DropGameClear();
  SpecialsGameClear();
  EffectPoolsClear();
  memset(gLemonIcons, 0, sizeof(gLemonIcons));
  PlacementGameClear();
  gTutorialTemplates = 0;
  gTutorialNoBonuses = 0;
  gTutorialSteelTurn = 0;
  gDropLatch = 0;
  gDropRefusedLatch = 0;
  SeedRand(1);
}

class Loops : public ::testing::Test {
 protected:
  void SetUp() override { LoopsReset(); }
};

// Writes a w x h ring of path pieces with its top-left at (x0, y0).
inline void RingPlace(int x0, int y0, int w, int h) {
  for (int x = x0; x < x0 + w; x++) {
    gSky[x][y0].kind = kKindHorizontal;
    gSky[x][y0 + h - 1].kind = kKindHorizontal;
  }
  for (int y = y0; y < y0 + h; y++) {
    gSky[x0][y].kind = kKindVertical;
    gSky[x0 + w - 1][y].kind = kKindVertical;
  }
  gSky[x0][y0].kind = kKindCurveBottomRight;
  gSky[x0 + w - 1][y0].kind = kKindCurveBottomLeft;
  gSky[x0][y0 + h - 1].kind = kKindCurveTopRight;
  gSky[x0 + w - 1][y0 + h - 1].kind = kKindCurveTopLeft;
}

// A resolution as the rules run it: pending cleared, whole-field calls
// until none finds a loop.
inline uint8_t ResolveAll() {
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  return SkyResolveUntilDone(0, 0);
}

// A placement's loops without any bonus: placed, clocks apart.
inline void PlacedWithoutSync() {
  gScore.placedFlag = 1;
  gLastLoopClock = 100;
  gScore.clock = 0;
}

// Width and height of a picture as SkyLayerFromText reads it.
inline void PictureSize(const char *text, int &w, int &h) {
  w = 0;
  h = 0;
  SkyTextPictureWalk(text, 0, 0, [&](int x, int y, char) {
    if (x + 1 > w) w = x + 1;
    if (y + 1 > h) h = y + 1;
  });
}

// The kinds of the picture's own area of the field.
inline std::string SkyAreaText(const char *like, tSkyTextLayer layer = kSkyTextKind) {
  int w, h;
  PictureSize(like, w, h);
  return SkyToText(layer, 1, 1, w, h);
}
