/*
 * Picks channels, turns volume and pan into gains, sums PCM into a float accumulator and bends
 * that sum into 16-bit output. The adding functions accumulate, so the buffer must be cleared
 * before the first of them, and MixLimit comes last.
 */
#include "resources/sound_mix.h"

int MixChannelPick(const tMixChannel* channels, int count, bool onlyNew) {
  int oldest = -1;
  for (int i = 0; i < count; i++) {
    if (channels[i].state == kMixStopped) return i;
    // The strict comparison lets the lower index win a tie.
    if (oldest < 0 || channels[i].started < channels[oldest].started) oldest = i;
  }
  return onlyNew ? -1 : oldest;
}

void MixGainsGet(int volume, int pan, float* left, float* right) {
  if (volume < 0) volume = 0;
  if (volume > 100) volume = 100;
  if (pan < -100) pan = -100;
  if (pan > 100) pan = 100;
  // Volume 50 with pan 40 gives left 0.3 and right 0.5.
  float v = volume / 100.0f;
  *left = pan > 0 ? v * (100 - pan) / 100.0f : v;
  *right = pan < 0 ? v * (100 + pan) / 100.0f : v;
}

void MixAdd(float* acc, const int16_t* pcm, int frames, float left, float right) {
  for (int i = 0; i < frames; i++) {
    acc[2 * i] += pcm[2 * i] * left;
    acc[2 * i + 1] += pcm[2 * i + 1] * right;
  }
}

void MixAddFading(float* acc, const int16_t* pcm, int frames, float left, float right, int fadeLeft) {
  for (int i = 0; i < frames; i++) {
    float g = (float)(fadeLeft - i) / kMixFadeFrames;
    // Past the fade's end the gain would turn negative and add the sound back inverted. With
    // fadeLeft 64 it starts at 0.25 and is 0 from frame 64.
    if (g < 0) g = 0;
    acc[2 * i] += pcm[2 * i] * left * g;
    acc[2 * i + 1] += pcm[2 * i + 1] * right * g;
  }
}

void MixAddRising(float* acc, const int16_t* pcm, int frames, float left, float right, int riseLeft) {
  for (int i = 0; i < frames; i++) {
    // With riseLeft 64 the gain starts at 0.75 and reaches 1 at frame 64.
    float g = (float)(kMixFadeFrames - riseLeft + i) / kMixFadeFrames;
    if (g > 1) g = 1;
    acc[2 * i] += pcm[2 * i] * left * g;
    acc[2 * i + 1] += pcm[2 * i + 1] * right * g;
  }
}

void MixLimit(const float* acc, int16_t* out, int frames) {
  const float knee = kMixKnee * kMixFullScale;
  const float room = kMixFullScale - knee;
  for (int i = 0; i < 2 * frames; i++) {
    float v = acc[i];
    float size = v < 0 ? -v : v;
    if (size > knee) {
      // Past the knee the excess d (in units of the room left) maps to
      // d / (1 + d): slope 1 at the knee, so the bend has no corner, and
      // less than the whole room however loud the sum.
      float d = (size - knee) / room;
      // An input of 32767 has d = 1 and comes out as 29490.
      size = knee + room * (d / (1.0f + d));
      v = v < 0 ? -size : size;
    }
    out[i] = (int16_t)v;
  }
}
