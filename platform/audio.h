// Our audio layer: a sample/stream mixer with eleven entry points. The sound
// code never calls these directly; SoundLibraryLoad takes them as a table
// from AudioLibraryOpen, so the real layer (SDL2 device + libvorbisfile) and
// the fake one used by tests are interchangeable.
//
// Every entry point takes and returns 32-bit values. Handles are never 0;
// 0 is the failure answer. Volumes run 0..100, pans -100..100; a pan of
// kAudioPanKeep or a frequency of kAudioFreqKeep leaves that attribute as is.
#pragma once
#include <cstdint>

constexpr int kAudioPanKeep = -101;
constexpr int kAudioFreqKeep = -1;
constexpr int kAudioDefaultDevice = -1;
constexpr uint32_t kAudioFrequency = 44100;  // the mixing rate the game asks for
constexpr uint32_t kAudioFlagLoop = 4;  // sample or stream loops

struct tAudioLibrary {
  uint32_t (*errorGetCode)();
  // Opens the output device (device -1: the default) at the given rate.
  uint32_t (*init)(int device, uint32_t frequency, uint32_t flags, void* window, void* classId);
  uint32_t (*free)();
  // A stream decodes the Ogg Vorbis region [offset, offset+length) of the
  // file at path while it plays; length 0 means up to the end of the file.
  uint32_t (*streamCreateFile)(uint32_t fromMemory, const char* path, uint32_t offset, uint32_t length,
                               uint32_t flags);
  uint32_t (*channelPlay)(uint32_t channel, uint32_t restart);
  // A sample decodes the region once, at load; up to max (at least 1)
  // channels play it at once.
  uint32_t (*sampleLoad)(uint32_t fromMemory, const char* path, uint32_t offset, uint32_t length, uint32_t max,
                         uint32_t flags);
  // A free channel of the sample, or (when all are busy and onlyNew is 0)
  // the one that started longest ago, rewound and stopped (what it was
  // playing fades out over a few milliseconds instead of clicking).
  uint32_t (*sampleGetChannel)(uint32_t sample, uint32_t onlyNew);
  uint32_t (*channelSetAttributes)(uint32_t channel, int frequency, int volume, int pan);
  uint32_t (*sampleStop)(uint32_t sample);  // stops every channel of the sample
  uint32_t (*channelPause)(uint32_t channel);
  uint32_t (*channelStop)(uint32_t channel);
};

// Fills the table with the layer's entry points. Returns 0 on success or a
// system error number when the layer cannot be made ready.
int AudioLibraryOpen(tAudioLibrary* library);
void AudioLibraryClose();
