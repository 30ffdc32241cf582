#include <gtest/gtest.h>

#include "resources/sound_mix.h"

namespace {

TEST(MixTest, ChannelPickTakesAFreeChannelElseTheOldest) {
  struct tCase {
    const char* what;
    uint8_t states[3];
    uint32_t started[3];
    bool onlyNew;
    int pick;
  };
  const tCase cases[] = {
      {"all free", {kMixStopped, kMixStopped, kMixStopped}, {0, 0, 0}, false, 0},
      {"first free one", {kMixPlaying, kMixStopped, kMixStopped}, {5, 1, 2}, false, 1},
      {"all busy: oldest", {kMixPlaying, kMixPaused, kMixReady}, {7, 3, 9}, false, 1},
      {"all busy, only new", {kMixPlaying, kMixPlaying, kMixPlaying}, {7, 3, 9}, true, -1},
      {"free one, only new", {kMixPlaying, kMixPlaying, kMixStopped}, {7, 3, 9}, true, 2},
  };
  for (const tCase& c : cases) {
    tMixChannel channels[3] = {};
    for (int i = 0; i < 3; i++) {
      channels[i].state = c.states[i];
      channels[i].started = c.started[i];
    }
    EXPECT_EQ(MixChannelPick(channels, 3, c.onlyNew), c.pick) << c.what;
  }
  tMixChannel one = {};
  one.state = kMixPlaying;
  one.started = 4;
  EXPECT_EQ(MixChannelPick(&one, 1, false), 0) << "a single busy channel restarts";
}

TEST(MixTest, GainsFollowVolumeAndPan) {
  struct tCase {
    int volume, pan;
    float left, right;
  };
  const tCase cases[] = {
      {100, 0, 1.0f, 1.0f},   {50, 0, 0.5f, 0.5f},    {100, -100, 1.0f, 0.0f}, {100, 100, 0.0f, 1.0f},
      {100, -70, 1.0f, 0.3f}, {40, 98, 0.008f, 0.4f}, {0, 50, 0.0f, 0.0f},     {150, -200, 1.0f, 0.0f},
  };
  for (const tCase& c : cases) {
    float left, right;
    MixGainsGet(c.volume, c.pan, &left, &right);
    EXPECT_NEAR(left, c.left, 1e-4) << "volume " << c.volume << " pan " << c.pan;
    EXPECT_NEAR(right, c.right, 1e-4) << "volume " << c.volume << " pan " << c.pan;
  }
}

TEST(MixTest, AddsScaledFramesAndClips) {
  const int16_t pcm[4] = {20000, -20000, 1000, 1000};
  float acc[4] = {};
  MixAdd(acc, pcm, 2, 1.0f, 0.5f);
  MixAdd(acc, pcm, 2, 1.0f, 0.5f);
  int16_t out[4];
  MixClip(acc, out, 2);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -20000);
  EXPECT_EQ(out[2], 2000);
  EXPECT_EQ(out[3], 1000);
  float low[2] = {-40000.0f, 0.0f};
  MixClip(low, out, 1);
  EXPECT_EQ(out[0], -32768);
}

TEST(MixTest, ACutPlaybackFadesToSilence) {
  static int16_t pcm[2 * 300];
  for (int16_t& v : pcm) v = 10000;
  static float acc[2 * 300];
  MixAddFading(acc, pcm, 300, 1.0f, 0.5f, kMixFadeFrames);
  EXPECT_FLOAT_EQ(acc[0], 10000.0f);
  EXPECT_FLOAT_EQ(acc[1], 5000.0f);
  EXPECT_FLOAT_EQ(acc[2 * 128], 5000.0f);
  EXPECT_FLOAT_EQ(acc[2 * kMixFadeFrames], 0.0f);
  EXPECT_FLOAT_EQ(acc[2 * 299 + 1], 0.0f);
  float rest[2] = {};
  MixAddFading(rest, pcm, 1, 1.0f, 1.0f, 64);  // a fade that began in an earlier buffer
  EXPECT_FLOAT_EQ(rest[0], 10000.0f * 64 / kMixFadeFrames);
}

}  // namespace
