// The fake audio layer for headless tests: records every call and can be
// told to fail, so the sound code's answers and error codes can be checked.
#pragma once
#include <cstdint>

enum tAudioFakeOp {
  kFakeAudioInit = 1,
  kFakeAudioFree,
  kFakeAudioStreamCreate,
  kFakeAudioChannelPlay,
  kFakeAudioSampleLoad,
  kFakeAudioSampleGetChannel,
  kFakeAudioChannelSetAttributes,
  kFakeAudioSampleStop,
  kFakeAudioChannelPause,
  kFakeAudioChannelStop,
};

struct tAudioFakeCall {
  int op;
  uint32_t handle;    // channel, sample or stream handed in (0 for loads/init)
  uint32_t answer;    // what the call returned
  const char* path;   // loads only
  uint32_t offset, length, max, flags;  // loads; restart is kept in flags for play
  int frequency, volume, pan;           // attributes
  double at;                            // TimeRead() when called
};

constexpr int kAudioFakeCalls = 512;

// Lifetime: per test; AudioFakeReset clears it.
struct tAudioFake {
  int libraryError;     // AudioLibraryOpen answers this
  bool failInit;        // no device
  int failSampleLoadAt; // the n-th sample load (1-based) answers 0; 0 never
  int failStreamAt;     // the n-th stream creation answers 0; 0 never
  bool failPlay, failPause;
  int sampleLoads, streamCreates, libraryCloses;
  int callCount;  // may exceed kAudioFakeCalls; only the first ones are kept
  tAudioFakeCall calls[kAudioFakeCalls];
};
extern tAudioFake gAudioFake;

void AudioFakeReset();
// The last recorded call of the given kind, or null.
const tAudioFakeCall* AudioFakeLastCall(int op);
int AudioFakeCallsOf(int op);
