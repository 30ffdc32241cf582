// A full dialog page (every widget kind) drawn once and handed one input
// event, on the null drawing backend.
#include <benchmark/benchmark.h>

#include "bench/dialog_page.h"
#include "dialogs/dialogs.h"
#include "platform/fake/gfx_fake.h"
#include "platform/input.h"
#include "render/quad_backend.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"

namespace {

void FullPageOpen() {
  gSoundDisabled = 1;
  DialogClose(&gDialog);
  SettingsDialogToggle();
  DialogControlsFree(gDialog);
  SamplePageBuild(gDialog);
  QuadBackendSelect(kQuadBackendNull);
}

void FullPageClose() {
  DialogClose(&gDialog);
  QuadBackendSelect(kQuadBackendGl);
}

void BM_DialogDrawFullPage(benchmark::State& state) {
  FullPageOpen();
  for (auto _ : state) {
    GfxFakeLogClear();
    DialogDraw(gDialog);
  }
  FullPageClose();
}
BENCHMARK(BM_DialogDrawFullPage);

// A mouse move passes every widget of the page; the two positions alternate
// so that the hover states change.
void BM_DialogInputFullPage(benchmark::State& state) {
  FullPageOpen();
  int i = 0;
  for (auto _ : state) {
    tInputEvent e = {};
    e.type = kEventMouseMove;
    e.x = (i & 1) ? 130 : 300;
    e.y = (i & 1) ? 530 : 200;
    i++;
    benchmark::DoNotOptimize(DialogInput(gDialog, &e));
  }
  FullPageClose();
}
BENCHMARK(BM_DialogInputFullPage);

}  // namespace

namespace {

// The settings dialog on its gameplay page with every option locked, so
// that the refresh greys and hints the most.
void GameplayPageOpen() {
  gSoundDisabled = 1;
  DialogClose(&gDialog);
  SettingsDefaultsSet(kSettingsDefaultsPreferences);
  UnlockDefaultsSet(0, 0);
  gSettings.settingsTab = 1;
  SettingsDialogToggle();
  QuadBackendSelect(kQuadBackendNull);
}

void BM_SettingsRefreshGameplay(benchmark::State& state) {
  GameplayPageOpen();
  for (auto _ : state) SettingsDialogRefresh(gDialog);
  FullPageClose();
}
BENCHMARK(BM_SettingsRefreshGameplay);

void BM_SettingsDrawGameplay(benchmark::State& state) {
  GameplayPageOpen();
  for (auto _ : state) {
    GfxFakeLogClear();
    DialogDraw(gDialog);
  }
  FullPageClose();
}
BENCHMARK(BM_SettingsDrawGameplay);

}  // namespace
