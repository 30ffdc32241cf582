// A quiet game state with the quad recorder: every texture slot s gets the
// name 1000 + s so that a recorded quad tells its slot, and each backdrop
// tile its own name from 5000 on.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "support/quads.h"

constexpr uint32_t kSlotName0 = kQuadSlotName0;
constexpr uint32_t kBgTile = 5000;
constexpr uint32_t kFgTile = 6000;
constexpr uint32_t kFgFgTile = 7000;

// The slot a recorded texture name stands for; -1 a plain fill, -2 a tile.
inline int SlotOf(uint32_t name) {
  if (name == 0) return -1;
  if (name >= kSlotName0 && name < kSlotName0 + kTextureSlots) return (int)(name - kSlotName0);
  return -2;
}

// One tile per backdrop unless a test asks for more.
inline uint8_t gTestBgMask[kTileCount];
inline uint8_t gTestFgMask[kTileCount];
inline uint8_t gTestFgFgMask[kTileCount];

inline void RenderStateReset() {
  for (int s = 0; s < kTextureSlots; s++) gTextures[s] = kSlotName0 + s;
  tTileLayer* layers[3] = {&gBgLayer, &gFgLayer, &gFgFgLayer};
  uint8_t* masks[3] = {gTestBgMask, gTestFgMask, gTestFgFgMask};
  const uint32_t base[3] = {kBgTile, kFgTile, kFgFgTile};
  for (int k = 0; k < 3; k++) {
    memset(masks[k], 0, kTileCount);
    for (int t = 0; t < kTileCount; t++) layers[k]->tiles[t] = base[k] + t;
    layers[k]->mask = masks[k];
    layers[k]->columns = kTileColumns;
    layers[k]->rows = kTileRows;
  }
  SkyClear();
  SegmentShapesReset();
  memset(&gScore, 0, sizeof(gScore));
  memset(&gSettings, 0, sizeof(gSettings));
  memset(&gSegment, 0, sizeof(gSegment));
  memset(&OverrideCopy, 0, sizeof(OverrideCopy));
  EffectPoolsClear();
  memset(gLemonIcons, 0, sizeof(gLemonIcons));
  gScore.readySignY = -100;
  gDialog = nullptr;
  gRoundIntro = 0;
  gTutorialRound = kRoundNone;
  gMouseSteering = 0;
  gAutoPlay = 0;
  gLagLevel = 0;
  QuadBackendSelect(kQuadBackendRecorder);
}

// The recorded quads from index `from` on.
inline std::vector<tQuad> Recorded(int from = 0) {
  return std::vector<tQuad>(gQuadRecorder.quads + from, gQuadRecorder.quads + gQuadRecorder.count);
}

inline std::vector<int> RecordedSlots() {
  std::vector<int> slots;
  for (int i = 0; i < gQuadRecorder.count; i++) slots.push_back(SlotOf(gQuadRecorder.quads[i].texture));
  return slots;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { RenderStateReset(); }
  void TearDown() override {
    EXPECT_EQ(gQuadRecorder.dropped, 0);
    QuadBackendSelect(kQuadBackendGl);
  }
};
