// The helpful-mode search: one HelpfulOverrideFind for every segment id on
// many settled random skies, 20 to 80 % full. The counters give the median,
// the 99th percentile and the worst search in microseconds, and the
// allocations made while searching (operator new and malloc are counted
// here), which must be 0. Each search is run three times from the same
// template turn and random state and timed by its fastest run, so that a
// busy machine's preemptions do not pose as slow searches; worst_single_us
// is the worst of the first runs. The empty sky is measured on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include "game/score.h"
#include "placement/placement.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "tests/support/random_sky.h"

extern "C" void *__libc_malloc(size_t size);
extern "C" void *__libc_calloc(size_t n, size_t size);
extern "C" void *__libc_realloc(void *p, size_t size);

namespace {

// Lifetime: the benchmark run; allocations counted while gCounting is set.
bool gCounting;
long gAllocations;

constexpr int kSkies = 1000;
constexpr int kSearches = kSkies * kSegmentCount;

// Lifetime: one run of BM_HelpfulSearchRandomSkies; one time per search.
double gSearchMicros[kSearches];
double gWorstSingle;
constexpr int kRuns = 3;

void SearchSetUp() {
  memset(&gSettings, 0, sizeof gSettings);
  memset(&gScore, 0, sizeof gScore);
  gScore.lives = 3;
  gSettings.gameModes[kModeHelpful] = 1;
  gSoundDisabled = 1;
  SeedRand(4242);
  SegmentShapesReset();
}

double SearchTimed(int id) {
  int shape[3][3];
  memcpy(shape, gSegmentShapes[id], sizeof shape);
  const uint32_t rand = RandStateGet();
  double fastest = 0;
  for (int run = 0; run < kRuns; run++) {
    memcpy(gSegmentShapes[id], shape, sizeof shape);
    RandStateSet(rand);
    gCounting = true;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HelpfulOverrideFind(id));
    const auto end = std::chrono::steady_clock::now();
    gCounting = false;
    const double us = std::chrono::duration<double, std::micro>(end - start).count();
    if (run == 0) gWorstSingle = std::max(gWorstSingle, us);
    if (run == 0 || us < fastest) fastest = us;
  }
  return fastest;
}

void BM_HelpfulSearchRandomSkies(benchmark::State &state) {
  SearchSetUp();
  for (auto _ : state) {
    gAllocations = 0;
    gWorstSingle = 0;
    int n = 0;
    for (int sky = 0; sky < kSkies; sky++) {
      RandomSkyBuild(1000 + sky, 20 + 60 * sky / (kSkies - 1));
      for (int id = 0; id < kSegmentCount; id++) gSearchMicros[n++] = SearchTimed(id);
    }
    std::sort(gSearchMicros, gSearchMicros + n);
    state.counters["median_us"] = gSearchMicros[n / 2];
    state.counters["p99_us"] = gSearchMicros[n * 99 / 100];
    state.counters["worst_us"] = gSearchMicros[n - 1];
    state.counters["worst_single_us"] = gWorstSingle;
    state.counters["allocations"] = (double)gAllocations;
  }
}
BENCHMARK(BM_HelpfulSearchRandomSkies)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HelpfulSearchEmptySky(benchmark::State &state) {
  SearchSetUp();
  SkyClear();
  double worst = 0;
  gAllocations = 0;
  for (auto _ : state)
    for (int id = 0; id < kSegmentCount; id++) worst = std::max(worst, SearchTimed(id));
  state.counters["worst_us"] = worst;
  state.counters["allocations"] = (double)gAllocations;
}
BENCHMARK(BM_HelpfulSearchEmptySky)->Unit(benchmark::kMillisecond);

}  // namespace

// Counting replacements of the allocation entry points.
extern "C" void *malloc(size_t size) {
  if (gCounting) gAllocations++;
  return __libc_malloc(size);
}
extern "C" void *calloc(size_t n, size_t size) {
  if (gCounting) gAllocations++;
  return __libc_calloc(n, size);
}
extern "C" void *realloc(void *p, size_t size) {
  if (gCounting) gAllocations++;
  return __libc_realloc(p, size);
}
void *operator new(size_t size) {
  if (gCounting) gAllocations++;
  void *p = __libc_malloc(size ? size : 1);
  if (!p) abort();
  return p;
}
void *operator new[](size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
