// The about box with a running falling-blocks game: an empty well, the
// latches released, keys bound to the arrows, Space (drop), Z and X (turns),
// a sound listener and the quad recorder. Wells are built from text rows.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "game/score.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/gfx_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "render/quad_backend.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "title/blocks.h"
#include "title/title.h"
#include "support/quads.h"
#include "support/sound_listen.h"

// Every texture slot s is named kQuadSlotName0 + s, so a recorded quad tells its slot.

// The well from text rows ending at the bottom row 15: '.' empty, '1'..'7'
// a colour, any other character colour 1. Columns 1..10; the walls stay.
inline void WellRows(std::initializer_list<const char*> rows) {
  int row = kBlocksLastRow - (int)rows.size() + 1;
  for (const char* text : rows) {
    for (int c = 0; c < 10 && text[c] != 0; c++) {
      char ch = text[c];
      uint8_t v = ch == '.' ? 0 : (ch >= '1' && ch <= '7') ? (uint8_t)(ch - '0') : 1;
      gBlocksGame.well[c + 1][row] = v;
    }
    row++;
  }
}

inline void WellEmpty() {
  tBlocksGame& b = gBlocksGame;
  memset(b.well, 0, sizeof b.well);
  for (int x = 0; x < kBlocksColumns; x++) {
    for (int y = 0; y < kBlocksRows; y++) {
      if (x == 0 || x == kBlocksColumns - 1 || y == kBlocksFloorRow) b.well[x][y] = 1;
    }
  }
}

// The falling shape at its entry, or at (column, row).
inline void ShapeAt(int shape, int column = 4, int row = -100) {
  gBlocksGame.nextShape = shape;
  BlocksShapeNext();
  if (row != -100) gBlocksGame.row = row;
  gBlocksGame.column = column;
}

inline void KeyHold(int vk, bool down = true) { gFakeOs.keys[vk] = down ? 1 : 0; }

// One step; the event (if any) is seen by this step only.
inline void Step(double dt = 1) {
  BlocksUpdate(dt);
  gInputEvent.type = kEventNone;
}

inline void Steps(int n, double dt = 1) {
  for (int i = 0; i < n; i++) Step(dt);
}

inline void StepEvent(int type, int x = 0, int y = 0, int key = 0, int left = 0, int right = 0) {
  gInputEvent.type = type;
  gInputEvent.x = x;
  gInputEvent.y = y;
  gInputEvent.key = key;
  gInputEvent.leftButton = left;
  gInputEvent.rightButton = right;
  Step();
}

inline void BlocksStateReset() {
  FakeOsReset();
  memset(&gSettings, 0, sizeof gSettings);
  memset(&gScore, 0, sizeof gScore);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  memset(gUsageCounters, 0, sizeof gUsageCounters);
  gSettings.keys[kKeySlotDrop] = kKeySpace;
  gSettings.keys[kKeySlotTurnLeft] = 'Z';
  gSettings.keys[kKeySlotTurnRight] = 'X';
  gBlocksShapeNextHook = BlocksShapeNext;  // as start-up sets it
  SeedRand(1);
  BlocksRunStateClear();
  for (double& latch : gBlocksLatches) latch = 0;
  tBlocksGame& b = gBlocksGame;
  WellEmpty();
  b.best = 1000;
  b.showNext = 1;
  ShapeAt(0);
  gAboutOpen = 1;
  gEscapeLatch = 0;
  gEnterLatch = 0;
  SoundListen();
  AudioFakeReset();  // the log starts empty
  for (int s = 0; s < kTextureSlots; s++) gTextures[s] = kQuadSlotName0 + s;
  QuadBackendSelect(kQuadBackendRecorder);
  QuadRecorderClear();
  GfxFakeReset();
}

class BlocksTest : public ::testing::Test {
 protected:
  void SetUp() override { BlocksStateReset(); }
  void TearDown() override {
    EXPECT_EQ(gQuadRecorder.dropped, 0);
    QuadBackendSelect(kQuadBackendNull);
    gSoundDisabled = 1;
  }
};
