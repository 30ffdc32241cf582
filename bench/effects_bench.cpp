// The cloud puffs of a full sky (every field cell a cloud, with its bridges)
// through one update step and one drawing pass, on the null drawing backend.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "render/quad_backend.h"
#include "sky/sky.h"

namespace {

void FullCloudSkyBuild() {
  SkyClear();
  EffectPoolsClear();
  memset(&gScore, 0, sizeof gScore);
  SeedRand(4242);
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      gSky[x][y].kind = kKindCloud;
      SkyCloudCreate(x, y);
    }
  for (int t = 0; t < 100; t++) PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, 1);
}

void BM_SkyPuffsUpdate(benchmark::State& state) {
  FullCloudSkyBuild();
  for (auto _ : state) PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, 1);
}
BENCHMARK(BM_SkyPuffsUpdate);

void BM_SkyCloudsDraw(benchmark::State& state) {
  FullCloudSkyBuild();
  QuadBackendSelect(kQuadBackendNull);
  for (auto _ : state) CloudsDraw(0, 0, 0, 0, gSkyPuffs, kSkyPuffCount);
  QuadBackendSelect(kQuadBackendGl);
}
BENCHMARK(BM_SkyCloudsDraw);

}  // namespace
