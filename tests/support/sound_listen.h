// A sound listener for headless tests: every sound number n plays through
// its own sample handle, so the fake audio layer's log tells how often each
// sound played.
#pragma once
#include <cstdint>

#include "platform/fake/audio_fake.h"
#include "resources/sound.h"

// Sound number n is played through sample handle kSoundHandle0 + n.
constexpr uint32_t kSoundHandle0 = 0x7000;

inline void SoundListen() {
  AudioFakeReset();
  gSoundDisabled = 0;
  SoundLibraryLoad();
  SoundInit();
  for (int n = 0; n < kSampleSlots; n++) gSamples[n] = kSoundHandle0 + n;
}

inline int SoundPlays(int n) {
  const int kept = gAudioFake.callCount < kAudioFakeCalls ? gAudioFake.callCount : kAudioFakeCalls;
  int plays = 0;
  for (int i = 0; i < kept; i++) {
    const tAudioFakeCall& call = gAudioFake.calls[i];
    if (call.op == kFakeAudioSampleGetChannel && call.handle == kSoundHandle0 + (uint32_t)n) plays++;
  }
  return plays;
}
