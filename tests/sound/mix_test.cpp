/*
 * These tests pin down the arithmetic of the software mixer: which channel a new sound takes, how
 * volume and pan become two gains, how frames are summed, and how the sum is brought back to 16
 * bits. Sound goes through it in a fixed order. MixGainsGet gives the left and right gain, MixAdd
 * adds each voice into a float buffer that must start at zero, and MixLimit turns the finished sum
 * into samples. The tests call these functions directly on local buffers, so no audio device or
 * archive is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
  // Only kMixStopped counts as free; paused and ready channels are as busy as playing ones. In the
  // third row all are busy and the start values are 7, 3 and 9, so the lowest, index 1, is taken
  // over. With onlyNew set nothing may be taken over, and the answer is -1.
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
  // Pan lowers only the side it moves away from: volume 40 at pan 98 gives right 0.4 and left 0.4
  // * 0.02 = 0.008. The last row shows both inputs being limited, 150 to 100 and -200 to -100.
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

TEST(MixTest, AddsScaledFramesAndBendsOnlyWhatPassesTheKnee) {
  const int16_t pcm[4] = {20000, -20000, 1000, 1000};
  float acc[4] = {};
  // Adding the same two frames twice shows that MixAdd accumulates. The first frame becomes 2 *
  // 20000 = 40000 on the left and 2 * 0.5 * -20000 = -20000 on the right, so just one of the four
  // sums needs bending.
  MixAdd(acc, pcm, 2, 1.0f, 0.5f);
  MixAdd(acc, pcm, 2, 1.0f, 0.5f);
  int16_t out[4];
  MixLimit(acc, out, 2);
  EXPECT_GT(out[0], kMixKnee * kMixFullScale) << "40000 bends below full scale";
  EXPECT_LT(out[0], 32767);
  EXPECT_EQ(out[1], -20000);
  EXPECT_EQ(out[2], 2000);
  EXPECT_EQ(out[3], 1000);
}

// 32 voices of loud full-volume sound, panned across the field: the sum
// reaches many times full scale, the output never passes it and never wraps.
TEST(MixTest, ThirtyTwoLoudVoicesNeitherClipNorWrap) {
  constexpr int kFrames = 2048;
  constexpr int kVoices = 32;
  static int16_t pcm[kVoices][2 * kFrames];
  for (int v = 0; v < kVoices; v++) {
    for (int i = 0; i < kFrames; i++) {
      // Square waves of different periods, each at full scale, all in step
      // at the start: the worst sum there is.
      int16_t value = (i / (8 + v)) % 2 ? -32768 : 32767;
      pcm[v][2 * i] = value;
      // Even voices get the opposite sign on the right. Subtracting 1 keeps the result in range,
      // since -(-32768) does not fit int16_t: -32768 becomes 32767 and 32767 becomes -32768.
      pcm[v][2 * i + 1] = (int16_t)(v % 2 ? value : -value - 1);
    }
  }
  static float acc[2 * kFrames];
  for (int v = 0; v < kVoices; v++) {
    float left, right;
    // The pans run from -93 for voice 0 to 31 * 6 - 93 = 93 for voice 31, in steps of 6.
    MixGainsGet(100, v * 6 - 93, &left, &right);
    MixAdd(acc, pcm[v], kFrames, left, right);
  }
  static int16_t out[2 * kFrames];
  MixLimit(acc, out, kFrames);
  float loudest = 0;
  for (int i = 0; i < 2 * kFrames; i++) {
    loudest = std::max(loudest, std::fabs(acc[i]));
    ASSERT_GE(out[i], -32767) << i;
    ASSERT_LE(out[i], 32767) << i;
    // A sum past the knee must come out at or beyond the knee on the same side. A wrapped value
    // would have jumped to the other sign and fail here.
    if (acc[i] > kMixKnee * kMixFullScale) {
      ASSERT_GE(out[i], (int)(kMixKnee * kMixFullScale)) << "wrapped at " << i;
    }
    if (acc[i] < -kMixKnee * kMixFullScale) {
      ASSERT_LE(out[i], -(int)(kMixKnee * kMixFullScale)) << "wrapped at " << i;
    }
  }
  EXPECT_GT(loudest, 10 * kMixFullScale) << "the voices did not add up to a loud sum";

  // The bend itself: rising, without a corner at the knee, below full scale
  // however far the sum goes.
  const float knee = kMixKnee * kMixFullScale;
  const float sums[] = {knee - 2, knee - 1, knee, knee + 1, knee + 2, 30000, 40000, 65536, 1e6f, 3e7f};
  int16_t previous = (int16_t)(knee - 3);
  for (float sum : sums) {
    float pair[2] = {sum, -sum};
    int16_t bent[2];
    MixLimit(pair, bent, 1);
    EXPECT_GE(bent[0], previous) << sum;
    // The one-step limit holds only for the sums around the knee, which lie 1 apart. For the
    // widely spaced sums after them the bound of 32767 leaves just the rising check above.
    EXPECT_LE(bent[0] - previous, sum <= knee + 2 ? 1 : 32767) << "slope 1 across the knee at " << sum;
    EXPECT_LE(bent[0], 32767) << sum;
    EXPECT_EQ(bent[1], -bent[0]) << "the bend is the same both ways at " << sum;
    previous = bent[0];
  }
}

// A mix that stays below the knee comes out exactly as summed.
TEST(MixTest, AMixBelowTheKneeIsUnchanged) {
  constexpr int kFrames = 4096;
  static int16_t a[2 * kFrames], b[2 * kFrames];
  for (int i = 0; i < 2 * kFrames; i++) {
    // The peaks of the two waves add up to at most 12000 + 13000 = 25000 on the left, where both
    // gains are 1.
    a[i] = (int16_t)(12000 * std::sin(i * 0.013));
    b[i] = (int16_t)(13000 * std::sin(i * 0.071 + 1));
  }
  static float acc[2 * kFrames];
  MixAdd(acc, a, kFrames, 1.0f, 0.8f);
  MixAdd(acc, b, kFrames, 1.0f, 1.0f);
  static int16_t out[2 * kFrames];
  MixLimit(acc, out, kFrames);
  int nearKnee = 0;
  for (int i = 0; i < 2 * kFrames; i++) {
    ASSERT_LE(std::fabs(acc[i]), kMixKnee * kMixFullScale);
    // The cast drops the fraction towards zero, so MixLimit has to round the same way to match.
    ASSERT_EQ(out[i], (int16_t)acc[i]) << i;
    if (std::fabs(acc[i]) > 0.7f * kMixFullScale) nearKnee++;
  }
  EXPECT_GT(nearKnee, 0) << "the mix should come close to the knee";
}

TEST(MixTest, ACutPlaybackFadesToSilence) {
  static int16_t pcm[2 * 300];
  for (int16_t& v : pcm) v = 10000;
  static float acc[2 * 300];
  // The last argument is the number of fade frames still to go. Frame 128 is expected at half its
  // gain, which a linear fade gives when kMixFadeFrames is 256, and frames after the end of the
  // fade add nothing.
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
