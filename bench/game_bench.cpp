// The cost of the game's per-step logic on a busy sky, and what an idle
// game frame spends: its update and drawing work, and one sleep to the
// frame's deadline instead of a spin.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/game.h"
#include "game/score.h"
#include "platform/fake/os_fake.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"

namespace {

// A regular timeless game (the clock never takes the segment) at medium
// settings, with the wind blowing.
void BenchGameStart() {
  FakeOsReset();
  InitStuff();
  memset(&gSettings, 0, sizeof gSettings);
  gSettings.difficulty = 2;
  gSettings.movementSpeed = 1;
  gSettings.rotationSpeed = 1;
  gSettings.gameModes[kModeTimeless] = 1;
  gSettings.gameModes[kModeWind] = 1;
  gSoundDisabled = 1;
  SeedRand(12345);
  SegmentShapesReset();
  NewGame();
}

// Fills most of the field: path pieces with some ice and multipliers, and
// a few clouds, leaving the segment's box free.
void BusySkyFill() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (x >= 6 && x <= 9 && y >= 3 && y <= 6) continue;
      tSkyCell& cell = gSky[x][y];
      const int r = RandMod(20);
      if (r == 0) {
        cell.kind = kKindCloud;
        continue;
      }
      cell.kind = 1 + RandMod(7);
      if (r == 1) cell.ice = 1 + RandMod(3);
      if (r == 2) cell.multiplier = 1 + RandMod(3);
    }
}

// Steps the game 16 ms at a time, the clock moving with it.
void GameStepsRun(benchmark::State& state) {
  double now = 0;
  for (auto _ : state) {
    now += 16;
    gFakeOs.counter = (uint64_t)(now * 1000);
    benchmark::DoNotOptimize(GameUpdate(1.0));
  }
}

void BM_GameUpdateBusySky(benchmark::State& state) {
  BenchGameStart();
  BusySkyFill();
  GameStepsRun(state);
  state.counters["gameOver"] = gScore.gameOver;
}
BENCHMARK(BM_GameUpdateBusySky);

// The same step on a fresh game's empty sky.
void BM_GameUpdateEmptySky(benchmark::State& state) {
  BenchGameStart();
  GameStepsRun(state);
}
BENCHMARK(BM_GameUpdateEmptySky);

// One frame of an idle game every 16 ms: the counters show that the wait
// for the frame's deadline is one sleep, not a spin.
void BM_GameFrameIdle(benchmark::State& state) {
  BenchGameStart();
  double now = 0;
  gFrameClock.lastFrame = 0;
  gFakeOs.sleeps = 0;
  gFakeOs.sleptMs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    now += 16;
    gFakeOs.counter = (uint64_t)(now * 1000);
    benchmark::DoNotOptimize(GameFrame());
    now = TimeRead();  // the fake clock moved on by the sleep
    frames++;
  }
  state.counters["sleepsPerFrame"] = benchmark::Counter((double)gFakeOs.sleeps / (double)frames);
  state.counters["msSleptPerFrame"] = benchmark::Counter((double)gFakeOs.sleptMs / (double)frames);
}
BENCHMARK(BM_GameFrameIdle);

}  // namespace
