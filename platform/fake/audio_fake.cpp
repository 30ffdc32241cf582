/*
 * Stands in for the audio layer without making a sound: calls made through the function table are
 * written to the shared gAudioFake log and answered by simple rules. AudioLibraryOpen hands out
 * the functions, which take an entry from Record and fill in their arguments and answer. A test
 * calls AudioFakeReset, sets the failure switches, runs the sound code, then reads the log back
 * through AudioFakeLastCall and AudioFakeCallsOf.
 */
#include "platform/fake/audio_fake.h"

#include "platform/timing.h"

#include <cstring>

#include "platform/audio.h"

tAudioFake gAudioFake;

// Handles the fake hands out: kinds apart, never 0.
static constexpr uint32_t kFakeSampleBase = 0x1000;
// Or-ed onto a sample handle to name its channel: sample 0x1003 always answers channel 0x11003, so
// repeated requests share one handle.
static constexpr uint32_t kFakeChannelBit = 0x10000;
static constexpr uint32_t kFakeStreamBase = 0x2000;

// Clears the failure switches as well as the log, so set them after this call.
void AudioFakeReset() { memset(&gAudioFake, 0, sizeof(gAudioFake)); }

// Searches backwards through the kept entries. Once the log has overflowed, this is the latest
// match among the first kAudioFakeCalls calls, not the latest one made.
const tAudioFakeCall* AudioFakeLastCall(int op) {
  int kept = gAudioFake.callCount < kAudioFakeCalls ? gAudioFake.callCount : kAudioFakeCalls;
  for (int i = kept - 1; i >= 0; i--)
    if (gAudioFake.calls[i].op == op) return &gAudioFake.calls[i];
  return nullptr;
}

int AudioFakeCallsOf(int op) {
  int kept = gAudioFake.callCount < kAudioFakeCalls ? gAudioFake.callCount : kAudioFakeCalls;
  int n = 0;
  for (int i = 0; i < kept; i++) n += gAudioFake.calls[i].op == op;
  return n;
}

// Past the end of the log the caller gets a shared spare entry, so it can fill in fields without a
// check. The count still rises, which lets a test notice the overflow.
static tAudioFakeCall* Record(int op, uint32_t handle) {
  static tAudioFakeCall spare;
  tAudioFakeCall* call = gAudioFake.callCount < kAudioFakeCalls ? &gAudioFake.calls[gAudioFake.callCount] : &spare;
  gAudioFake.callCount++;
  *call = {};
  call->op = op;
  call->handle = handle;
  call->at = TimeRead();
  return call;
}

static uint32_t FakeErrorGetCode() { return 0; }

static uint32_t FakeInit(int, uint32_t frequency, uint32_t flags, void*, void*) {
  tAudioFakeCall* call = Record(kFakeAudioInit, 0);
  call->frequency = (int)frequency;
  call->flags = flags;
  call->answer = gAudioFake.failInit ? 0 : 1;
  return call->answer;
}

static uint32_t FakeFree() { return Record(kFakeAudioFree, 0)->answer = 1; }

static uint32_t FakeStreamCreateFile(uint32_t, const char* path, uint32_t offset, uint32_t length, uint32_t flags) {
  tAudioFakeCall* call = Record(kFakeAudioStreamCreate, 0);
  // Only the pointer is kept, so the path text must outlive any reading of the log.
  call->path = path;
  call->offset = offset;
  call->length = length;
  call->flags = flags;
  gAudioFake.streamCreates++;
  // The counter has already been raised, so the first creation compares as 1 and a setting of 0
  // never matches. Failures use up a number too: with failStreamAt 2 the answers run 0x2001, 0,
  // 0x2003.
  bool fail = gAudioFake.streamCreates == gAudioFake.failStreamAt;
  call->answer = fail ? 0 : kFakeStreamBase + gAudioFake.streamCreates;
  return call->answer;
}

static uint32_t FakeChannelPlay(uint32_t channel, uint32_t restart) {
  tAudioFakeCall* call = Record(kFakeAudioChannelPlay, channel);
  call->flags = restart;
  call->answer = channel != 0 && !gAudioFake.failPlay;
  return call->answer;
}

static uint32_t FakeSampleLoad(uint32_t, const char* path, uint32_t offset, uint32_t length, uint32_t max,
                               uint32_t flags) {
  tAudioFakeCall* call = Record(kFakeAudioSampleLoad, 0);
  call->path = path;
  call->offset = offset;
  call->length = length;
  call->max = max;
  call->flags = flags;
  gAudioFake.sampleLoads++;
  bool fail = gAudioFake.sampleLoads == gAudioFake.failSampleLoadAt;
  call->answer = fail ? 0 : kFakeSampleBase + gAudioFake.sampleLoads;
  return call->answer;
}

static uint32_t FakeSampleGetChannel(uint32_t sample, uint32_t) {
  tAudioFakeCall* call = Record(kFakeAudioSampleGetChannel, sample);
  call->answer = sample ? (sample | kFakeChannelBit) : 0;
  return call->answer;
}

static uint32_t FakeChannelSetAttributes(uint32_t channel, int frequency, int volume, int pan) {
  tAudioFakeCall* call = Record(kFakeAudioChannelSetAttributes, channel);
  call->frequency = frequency;
  call->volume = volume;
  call->pan = pan;
  call->answer = channel != 0;
  return call->answer;
}

static uint32_t FakeSampleStop(uint32_t sample) { return Record(kFakeAudioSampleStop, sample)->answer = sample != 0; }

static uint32_t FakeChannelPause(uint32_t channel) {
  return Record(kFakeAudioChannelPause, channel)->answer = channel != 0 && !gAudioFake.failPause;
}

static uint32_t FakeChannelStop(uint32_t channel) {
  return Record(kFakeAudioChannelStop, channel)->answer = channel != 0;
}

int AudioLibraryOpen(tAudioLibrary* library) {
  // A failed open leaves the caller's table untouched.
  if (gAudioFake.libraryError) return gAudioFake.libraryError;
  library->errorGetCode = FakeErrorGetCode;
  library->init = FakeInit;
  library->free = FakeFree;
  library->streamCreateFile = FakeStreamCreateFile;
  library->channelPlay = FakeChannelPlay;
  library->sampleLoad = FakeSampleLoad;
  library->sampleGetChannel = FakeSampleGetChannel;
  library->channelSetAttributes = FakeChannelSetAttributes;
  library->sampleStop = FakeSampleStop;
  library->channelPause = FakeChannelPause;
  library->channelStop = FakeChannelStop;
  return 0;
}

void AudioLibraryClose() { gAudioFake.libraryCloses++; }
