// A quiet running game for the animation tests: the ready sign gone and
// rested, a steering segment, empty pools, the quad recorder, and a sound
// listener that tells how often each sound number played.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/fake/audio_fake.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "sky/bonus.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "support/sound_listen.h"
#include "support/quads.h"
#include "title/title.h"

// Every texture slot s is named 1000 + s, so a recorded quad tells its slot.
constexpr uint32_t kAnimSlotName0 = kQuadSlotName0;
inline int AnimSlotOf(uint32_t name) { return (int)name - (int)kAnimSlotName0; }

// Sets the generator so that its next RandMod(mod) answers want (the draw
// itself is not taken).
inline void RandNextSet(int mod, int want) {
  for (uint32_t state = 1;; state++) {
    RandStateSet(state);
    if (RandMod(mod) == want) {
      RandStateSet(state);
      return;
    }
  }
}

// A steering segment of id at box (x, y).
inline void SegmentSteering(int id, int x = 6, int y = 3) {
  gSegment = tSegment{};
  gSegment.id = id;
  gSegment.x = x;
  gSegment.y = y;
  gSegment.phase = kPhaseSteering;
  gSegment.drawX = gSegment.targetX = 50 * x + 50;
  gSegment.drawY = gSegment.targetY = 50 * y + 50;
}

inline void AnimStateReset() {
  SkyClear();
  SegmentShapesReset();
  memset(&gScore, 0, sizeof gScore);
  memset(&gSettings, 0, sizeof gSettings);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  memset(&gTitleState, 0, sizeof gTitleState);
  memset(&gTitleBalloon, 0, sizeof gTitleBalloon);
  EffectPoolsClear();
  gScore.level = 1;
  gScore.lives = 3;
  gScore.introAge = 25;
  gScore.readySignY = -100;
  gRoundIntro = 0;
  gTutorialRound = kRoundNone;
  gMouseSteering = 0;
  gComboMultiplier = 0;
  gAlert = 0;
  gAboutOpen = 0;
  gDialog = nullptr;
  gSoundDisabled = 1;
  SegmentSteering(kSegStraight);
  SeedRand(1);
  for (int s = 0; s < kTextureSlots; s++) gTextures[s] = kAnimSlotName0 + s;
  QuadBackendSelect(kQuadBackendRecorder);
}

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override { AnimStateReset(); }
  void TearDown() override {
    EXPECT_EQ(gQuadRecorder.dropped, 0);
    QuadBackendSelect(kQuadBackendNull);
    gSoundDisabled = 1;
  }
};
