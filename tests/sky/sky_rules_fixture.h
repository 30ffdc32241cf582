// A fresh game state for the sky rules: empty sky, pristine catalog, a
// steering segment and a running regular game at medium settings.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/sky_text.h"
#include "sky/steer.h"

inline void SkyRulesReset() {
  SkyTestStateReset();
  memset(&gScore, 0, sizeof(gScore));
  memset(&gSettings, 0, sizeof(gSettings));
  SteerGameClear();
  gSettings.movementSpeed = 1;
  gSettings.rotationSpeed = 1;
  gSettings.difficulty = 2;
  gScore.level = 1;
  gScore.lives = 3;
  gScore.introAge = 25;
  gTutorialRound = kRoundNone;
  gAutoPlay = 0;
  gMouseSteering = 0;
  gSoundDisabled = 1;
  SeedRand(1);
}

// Puts segment id with its box at (x, y), resting on its cell.
inline void SegmentPlace(int id, int x, int y) {
  gSegment.id = id;
  gSegment.x = x;
  gSegment.y = y;
  gSegment.targetX = gSegment.drawX = 50.0 * x + 50;
  gSegment.targetY = gSegment.drawY = 50.0 * y + 50;
}

class SkyRules : public ::testing::Test {
 protected:
  void SetUp() override { SkyRulesReset(); }
};
