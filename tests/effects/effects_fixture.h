// The effects on the quad recorder: the render tests' quiet game state (slot
// s recorded as texture name 1000 + s) with every effect pool, the lemons,
// the combo and the random generator reset too.
#pragma once
#include <cstring>
#include <vector>

#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/lemons_frog.h"
#include "render/particles.h"
#include "render/popups.h"
#include "render/puffs.h"
#include "render/render_fixture.h"
#include "resources/sound.h"
#include "sky/bonus.h"

inline void EffectsStateReset() {
  RenderStateReset();
  memset(gHeartSparks, 0, sizeof(gHeartSparks));
  memset(gLemonIcons, 0, sizeof(gLemonIcons));
  memset(&gLemonShake, 0, sizeof(gLemonShake));
  gComboMultiplier = 0;
  gTutorialNoBonuses = 0;
  gSoundDisabled = 1;  // no audio library in these tests
  SeedRand(1);
}

class EffectsTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    EffectsStateReset();
  }
};

// Active records of a pool.
template <typename T, int N>
int ActiveCount(const T (&pool)[N]) {
  int n = 0;
  for (const T& r : pool) n += r.active ? 1 : 0;
  return n;
}

// The recorded quads of one image slot.
inline std::vector<tQuad> QuadsOfSlot(int slot) {
  std::vector<tQuad> out;
  for (int i = 0; i < gQuadRecorder.count; i++)
    if (SlotOf(gQuadRecorder.quads[i].texture) == slot) out.push_back(gQuadRecorder.quads[i]);
  return out;
}
