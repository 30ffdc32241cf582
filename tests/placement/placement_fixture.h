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

// The number of draws fn makes from the game's generator.
template <typename Fn>
inline int DrawsOf(Fn fn) {
  const uint32_t before = RandStateGet();
  fn();
  const uint32_t after = RandStateGet();
  RandStateSet(before);
  int n = 0;
  while (RandStateGet() != after && n < 1000) {
    Rand();
    n++;
  }
  RandStateSet(after);
  return n;
}

inline void TemplateSet(int id, std::initializer_list<int> codes) {
  int i = 0;
  for (int c : codes) {
    gSegmentShapes[id][i / 3][i % 3] = c;
    i++;
  }
}

inline bool TemplateEquals(int id, const int piece[9]) {
  return memcmp(gSegmentShapes[id], piece, 9 * sizeof(int)) == 0;
}
