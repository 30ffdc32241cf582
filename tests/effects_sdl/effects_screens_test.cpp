// Screenshots of the effects on a real OpenGL context with our generated
// art: a sky of clouds, a loop scoring with its popups, and the frog with
// its sign. PNG files go to the build's screens/ folder (or
// $VELMORA_SCREENS_DIR). Every test skips without a display or data.

#include "platform/rand.h"
#include "render/animate.h"
#include "render/lemons_frog.h"
#include "render/puffs.h"
#include "render_sdl/screens_support.h"
#include "resources/sound.h"
#include "sky/bonus.h"
#include "sky/lives.h"
#include "sky/loops.h"

namespace {

void Animate(int ticks) {
  for (int t = 0; t < ticks; t++) GameUpdateAnimations(1);
}

void CloudMake(int x, int y) {
  gSky[x][y].kind = kKindCloud;
  SkyCloudCreate(x, y);
}

// A game under way with no segment on the sky, the ready sign rested and
// no combo yet.
class EffectsScreens : public ScreenShotTest {
 protected:
  void SceneSet() override {
    memset(gHeartSparks, 0, sizeof(gHeartSparks));
    gSoundDisabled = 1;
    gSettings.accelerateScore = 0;
    gComboMultiplier = 0;
    gSegment.phase = kPhaseAbandoned;  // no segment on the sky
    gSegment.phaseTimer = 32;
    gScore.introAge = 25;
    gScore.level = 4;
    gScore.score = 12840;
    gScore.loops = 9;
    gScore.segments = 31;
    SeedRand(7);
    LivesSet(4);
  }
};

TEST_F(EffectsScreens, SkyOfClouds) {
  const int cells[][2] = {{2, 2}, {3, 2}, {2, 3}, {3, 3}, {7, 5}, {8, 5}, {9, 5},
                          {8, 6}, {12, 2}, {13, 3}, {5, 7}, {14, 7}};
  for (const auto& c : cells) CloudMake(c[0], c[1]);
  Animate(120);
  SceneShotWrite("effects_clouds.png");
}

TEST_F(EffectsScreens, LoopScoringWithPopups) {
  // a ring of eight pieces closes; its score rises and the combo names show
  const int ring[8][3] = {{5, 3, kKindCurveBottomRight}, {6, 3, kKindHorizontal},
                          {7, 3, kKindCurveBottomLeft},  {5, 4, kKindVertical},
                          {7, 4, kKindVertical},         {5, 5, kKindCurveTopRight},
                          {6, 5, kKindHorizontal},       {7, 5, kKindCurveTopLeft}};
  for (const auto& p : ring) gSky[p[0]][p[1]].kind = p[2];
  CloudMake(11, 3);
  CloudMake(12, 3);
  Animate(80);
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  gScore.placedFlag = 1;
  while (SkyResolveLoops(7, 4)) {
  }
  ScorePopupSpawn(560, 330, 750, 0, 1);  // and a loss elsewhere
  Animate(30);
  SceneShotWrite("effects_popups.png");
}

TEST_F(EffectsScreens, FrogWithItsSign) {
  gComboMultiplier = 3.5;
  Animate(125);  // hopped in, the sign up
  MultiplierTokenSpawn(3, 4, 3);  // arrives first and adds its 2
  MultiplierTokenSpawn(9, 2, 1);
  MultiplierTokenSpawn(13, 3, 2);
  Animate(50);
  MultiplierTokenSpawn(6, 3, 1);  // still in flight
  MultiplierTokenSpawn(11, 2, 2);
  Animate(16);
  LevelChangeBurstStart(0);
  Animate(4);
  SceneShotWrite("effects_frog.png");
}

}  // namespace
