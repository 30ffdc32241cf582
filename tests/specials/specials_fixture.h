// A running regular game on an empty sky for the special pieces, the
// generator and the per-cell update: the sky rules' fresh state plus the
// default frequencies, empty effect pools and fresh unlock countdowns.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "placement/placement.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "sky/bonus.h"
#include "sky/lives.h"
#include "sky/sky_rules_fixture.h"
#include "sky/specials.h"
#include "support/pools.h"  // PoolActiveCount

inline void SpecialsReset() {
  SkyRulesReset();
  for (int i = 0; i < kFreqCount; i++) gSettings.gameFrequencies[i] = kFreqDefault;
  memset(gSettings.gameModes, 0, sizeof(gSettings.gameModes));
  EffectPoolsClear();
  memset(gHeartSparks, 0, sizeof(gHeartSparks));
  memset(gLemonIcons, 0, sizeof(gLemonIcons));
  memset(&gOverride, 0, sizeof(gOverride));
  memset(&OverrideCopy, 0, sizeof(OverrideCopy));
  memset(&gGameStats, 0, sizeof(gGameStats));
  memset(&gUnlock, 0, sizeof(gUnlock));
  for (int i = 0; i < kUnlockCountdownCount; i++) gUnlockCountdowns[i] = 1000;
  memset(gTutorialSegmentList, 0, sizeof(gTutorialSegmentList));
  gTutorialTemplates = 0;
  gTutorialFrostReady = 0;
  gTutorialSteelTurn = 0;
  gTutorialClockRate = 0;
  SpecialsGameClear();
  BonusGameClear();
  gDropLatch = 0;
  gDropRefusedLatch = 0;
  gScore.skyTick = 1;
}

class Specials : public ::testing::Test {
 protected:
  void SetUp() override { SpecialsReset(); }
};

// A field full of clouds but for the given empty cells.
inline void SkyFillClouds(std::initializer_list<std::pair<int, int>> holes = {}) {
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 8; y++) gSky[x][y].kind = kKindCloud;
  for (auto [x, y] : holes) gSky[x][y].kind = kKindEmpty;
}

// A few path pieces, so the special segments may come.
inline void SkyScatterFew() {
  SkyFromText(R"(
    -..............
    ...............
    ....|..........
    ...............
    ...............
    ...........3...
  )");
}
