// A fresh sky, catalog and suggestion for the placement search, with a few
// helpers for reading what a search left.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/score.h"
#include "placement/placement.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky_text.h"
#include "support/placement_checks.h"

inline void PlacementReset() {
  SkyTestStateReset();
  memset(&gOverride, 0, sizeof gOverride);
  memset(&OverrideCopy, 0, sizeof OverrideCopy);
  memset(&gSettings, 0, sizeof gSettings);
  memset(&gScore, 0, sizeof gScore);
  gScore.lives = 3;
  gSoundDisabled = 1;
  SeedRand(1);
}

class Placement : public ::testing::Test {
 protected:
  void SetUp() override { PlacementReset(); }
};

// The mask of the field as a copy of its kinds, as a placement test leaves it.
inline void MaskFromKinds() {
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) gSky[x][y].inLoop = SkyCellInField(x, y) ? gSky[x][y].kind : 0;
}

// Every field cell holds kind.
inline void FieldFill(int kind) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gSky[x][y].kind = kind;
}

inline void TemplateSet(int id, std::initializer_list<int> codes) {
  int i = 0;
  for (int c : codes) {
    gSegmentShapes[id][i / 3][i % 3] = c;
    i++;
  }
}

