// The CPU cost of our own drawing code: the busiest game screen through the
// null backend, and through the recorder that tests use.
#include <benchmark/benchmark.h>

#include "render/quad_backend.h"
#include "render/scene.h"
#include "scene_busy.h"

static void BM_GameSceneDrawNull(benchmark::State& state) {
  BusiestSceneSet();
  QuadBackendSelect(kQuadBackendNull);
  for (auto _ : state) GameSceneDraw(0);
  QuadBackendSelect(kQuadBackendGl);
}
BENCHMARK(BM_GameSceneDrawNull);

static void BM_GameSceneDrawRecorded(benchmark::State& state) {
  BusiestSceneSet();
  QuadBackendSelect(kQuadBackendRecorder);
  for (auto _ : state) {
    QuadRecorderClear();
    GameSceneDraw(0);
  }
  state.counters["quads"] = gQuadRecorder.count;
  QuadBackendSelect(kQuadBackendGl);
}
BENCHMARK(BM_GameSceneDrawRecorded);
