// The title picture with the about box open and its statistics shown, and
// the busiest round intro panel, on the null drawing backend.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/score.h"
#include "platform/fake/gfx_fake.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/blocks.h"
#include "title/title.h"

namespace {

void BM_TitleScreenDrawAboutBox(benchmark::State& state) {
  gSoundDisabled = 1;
  SettingsDefaultsSet(kSettingsDefaultsAll);
  gAboutOpen = 1;
  gBlocksGame.showStats = 1;
  CreditsStart();
  AboutOpenReset();
  QuadBackendSelect(kQuadBackendNull);
  for (auto _ : state) {
    GfxFakeLogClear();
    TitleScreenDraw();
  }
  gAboutOpen = 0;
  QuadBackendSelect(kQuadBackendGl);
}
BENCHMARK(BM_TitleScreenDrawAboutBox);

// Panel 14: the most lines and the highlighted bonus names.
void BM_RoundIntroDrawCombos(benchmark::State& state) {
  gSoundDisabled = 1;
  SettingsDefaultsSet(kSettingsDefaultsAll);
  memset(gDialogPuffs, 0, sizeof gDialogPuffs);
  gRoundIntro = 14;
  QuadBackendSelect(kQuadBackendNull);
  for (auto _ : state) {
    GfxFakeLogClear();
    RoundIntroDraw();
  }
  gRoundIntro = 0;
  QuadBackendSelect(kQuadBackendGl);
}
BENCHMARK(BM_RoundIntroDrawCombos);

}  // namespace
