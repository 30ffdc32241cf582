// Drawing the top-scores dialog's Local table and Stats page and the
// tutorial's ninth page once, on the null drawing backend.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "dialogs/dialogs.h"
#include "platform/fake/gfx_fake.h"
#include "platform/input.h"
#include "render/quad_backend.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"

namespace {

// Ten full rows with records, and a difficulty with statistics.
void ListsFill() {
  // Only element 0 of the tables and of the statistics is filled. ScoresOpen sets difficulty and
  // game type to 0 to go with it.
  tTopScore& t = gTopScores[0];
  for (int i = 0; i < kTopRows; i++) {
    snprintf(t.name[i], kNameLength, "Player number %d", i + 1);
    // Scores fall by 1000 a row, so row 3 holds 1997000, and the rows are already in descending
    // order.
    t.score[i] = 2000000 - 1000 * i;
    t.segments[i] = 1500 - i;
    t.loops[i] = 150 - i;
    t.biggest[i] = 40 + i;
    t.level[i] = 30 - i;
    t.average[i] = 12.5;
  }
  for (int h = 0; h < kRecordHolders; h++) snprintf(t.holders[h], kNameLength, "Holder %d", h);
  t.bestLoopRecord = 123456;
  tStatistics& s = gStatistics[0];
  s.games = 120;
  s.levels = 2400;
  s.scoreUnits = 450000000;
  s.scoreBillions = 3;
  s.totalTime = 360000;
  s.segments = 90000;
  s.placedPieces = 300000;
  s.loops = 9000;
  s.loopPieces = 200000;
  s.bonusCounts[3] = 77;
}

// Data and settings are in place before the dialog opens, and the null backend is selected last.
// The tab number is page + 6: page 1 selects 7 and page 4 selects 10.
void ScoresOpen(int page) {
  gSoundDisabled = 1;
  DialogClose(&gDialog);
  ListsFill();
  gSettings.difficulty = 0;
  gSettings.gameType = 0;
  ScoresDialogToggle();
  DialogTabSelect(&gDialog, page + 6, 1, 1);
  QuadBackendSelect(kQuadBackendNull);
}

// Puts the GL backend back, so that a benchmark run afterwards does not inherit the null one.
void Done() {
  DialogClose(&gDialog);
  QuadBackendSelect(kQuadBackendGl);
}

void BM_DialogDrawLocalTable(benchmark::State& state) {
  ScoresOpen(1);
  for (auto _ : state) {
    // Clearing inside the loop keeps the log at one drawing's size however many iterations run;
    // its cost is part of the measured time.
    GfxFakeLogClear();
    DialogDraw(gDialog);
  }
  Done();
}
BENCHMARK(BM_DialogDrawLocalTable);

void BM_DialogDrawStatsPage(benchmark::State& state) {
  ScoresOpen(4);
  for (auto _ : state) {
    GfxFakeLogClear();
    DialogDraw(gDialog);
  }
  Done();
}
BENCHMARK(BM_DialogDrawStatsPage);

void BM_DialogDrawTutorialKeys(benchmark::State& state) {
  gSoundDisabled = 1;
  DialogClose(&gDialog);
  // The page is chosen before the toggle, so the dialog opens with it already set.
  gSettings.tutorialPage = 9;
  TutorialDialogToggle();
  QuadBackendSelect(kQuadBackendNull);
  for (auto _ : state) {
    GfxFakeLogClear();
    DialogDraw(gDialog);
  }
  Done();
}
BENCHMARK(BM_DialogDrawTutorialKeys);

}  // namespace
