// The audio layer's mixing core: channel choice, gains and the adding of
// 16-bit stereo PCM into a float accumulator. Free of any device code so the
// real layer, the tests and the benchmarks share it. Nothing here allocates.
#pragma once
#include <cstdint>

enum {
  kMixStopped = 0,  // finished or stopped; free for a new playback
  kMixReady = 1,    // handed out by the channel choice, rewound, not started
  kMixPlaying = 2,
  kMixPaused = 3,
};

constexpr int kMixFadeFrames = 256;  // a playback cut short fades out over this, a song fades in over it

struct tMixChannel {
  uint8_t state;
  uint32_t started;  // start stamp: larger is more recent
  uint32_t position; // frames played so far
  int volume;        // 0..100
  int pan;           // -100..100
  // The playback this channel cut short when it restarted, fading out.
  uint32_t fadePosition;
  int fadeLeft;      // frames of the fade still to come, 0 none
  float fadeGainLeft, fadeGainRight;
};

// The channel a new playback takes: the first that is stopped, otherwise,
// unless onlyNew is set, the one that started longest ago. -1 for none.
int MixChannelPick(const tMixChannel* channels, int count, bool onlyNew);

// Left and right gains of a volume 0..100 and a pan -100..100: the far side
// fades linearly, the near side stays at full volume.
void MixGainsGet(int volume, int pan, float* left, float* right);

// Adds frames of interleaved stereo PCM scaled by the gains into acc.
void MixAdd(float* acc, const int16_t* pcm, int frames, float left, float right);

// Adds frames like MixAdd with gains falling linearly from full at fadeLeft
// frames before the end of the fade to nothing at its end.
void MixAddFading(float* acc, const int16_t* pcm, int frames, float left, float right, int fadeLeft);

// The output's one limiter. Below the knee (a level relative to full scale)
// samples pass unchanged; above it they bend smoothly towards full scale,
// which they approach but never reach, so a loud sum neither clips hard nor
// wraps.
constexpr float kMixKnee = 0.8f;
constexpr float kMixFullScale = 32767.0f;

// Adds frames like MixAdd with gains rising linearly from nothing at riseLeft
// frames before the end of the rise to full at its end, and full after it.
void MixAddRising(float* acc, const int16_t* pcm, int frames, float left, float right, int riseLeft);

// Turns the accumulator into interleaved 16-bit stereo output through the
// soft knee.
void MixLimit(const float* acc, int16_t* out, int frames);
