// Cost of one audio callback's mixing: a device buffer of 1024 frames with
// a number of playing voices, added and passed through the soft knee.
#include <benchmark/benchmark.h>

#include <cstring>

#include "resources/sound_mix.h"

static void BM_MixCallback(benchmark::State& state) {
  static constexpr int kFrames = 1024;
  static int16_t pcm[kFrames * 2];
  static float acc[kFrames * 2];
  static int16_t out[kFrames * 2];
  for (int i = 0; i < kFrames * 2; i++) pcm[i] = (int16_t)((i * 7919) % 20000 - 10000);
  int voices = (int)state.range(0);
  for (auto _ : state) {
    memset(acc, 0, sizeof(acc));
    for (int v = 0; v < voices; v++) {
      float left, right;
      MixGainsGet(100 - v, v * 7 - 50, &left, &right);
      MixAdd(acc, pcm, kFrames, left, right);
    }
    MixLimit(acc, out, kFrames);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MixCallback)->Arg(1)->Arg(8)->Arg(32);

static void BM_ChannelPick(benchmark::State& state) {
  tMixChannel channels[9] = {};
  for (int i = 0; i < 9; i++) {
    channels[i].state = kMixPlaying;
    channels[i].started = (uint32_t)(100 - i);
  }
  for (auto _ : state) benchmark::DoNotOptimize(MixChannelPick(channels, 9, false));
}
BENCHMARK(BM_ChannelPick);
