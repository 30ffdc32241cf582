// The real audio layer: one SDL2 output device, samples decoded once with
// libvorbisfile from their region of the data file, songs streamed from their
// region by a decoder thread into ring buffers, everything mixed in the SDL
// callback. The callback only reads decoded PCM: it never decodes, waits on
// the file or allocates.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/sdl/audio_sdl_ogg.h"
#include "resources/sound_mix.h"

constexpr int kAudioSamples = 64;
constexpr int kAudioChannels = 192;       // shared by all samples
constexpr int kAudioStreams = 8;
constexpr uint32_t kRingFrames = 32768;   // per stream, about 0.7 s; a power of two
constexpr int kMixFrames = 1024;          // the callback mixes in pieces of this
constexpr uint32_t kSampleMaxFrames = 60 * 44100;  // longest decoded sample, about a minute
constexpr int kDeviceBufferFrames = 1024;
constexpr int kDecoderWaitMs = 10;

// Handles: the kind in the top byte, the pool index below, never 0.
constexpr uint32_t kHandleSample = 0x01000000;
constexpr uint32_t kHandleChannel = 0x02000000;
constexpr uint32_t kHandleStream = 0x04000000;
constexpr uint32_t kHandleKindMask = 0xff000000;

struct tAudioSample {
  int16_t* pcm;  // interleaved stereo at the device rate
  uint32_t frames;
  int firstChannel;
  int channelCount;
  uint8_t loop;
};

struct tAudioStream {
  uint8_t used;
  uint8_t loop;
  // Decoder thread only (after creation).
  tAudioRegion region;
  OggVorbis_File vorbis;
  SDL_AudioStream* convert;
  // Shared with the callback and the main thread under gAudio.lock.
  tMixChannel channel;  // its fade plays the tail below
  int riseLeft;         // frames of the fade-in still to come, 0 none
  // What a stop, pause or restart took from the ring to fade out.
  uint32_t tailFrames;
  int16_t tail[kMixFadeFrames * 2];
  uint32_t ringRead, ringWrite;  // free-running frame counters
  uint32_t generation;           // bumped by every rewind
  uint8_t seekPending;
  uint8_t ended;                 // the decoder reached the end (no loop)
  int16_t ring[kRingFrames * 2];
};

// Lifetime: from a successful init to free.
struct tAudioState {
  bool open;
  SDL_AudioDeviceID device;
  int rate;
  SDL_mutex* lock;
  SDL_cond* wake;
  SDL_Thread* decoder;
  SDL_atomic_t quit;
  uint32_t stamp;  // start order of sample channels
  int channelsUsed;
  tAudioSample samples[kAudioSamples];
  tMixChannel channels[kAudioChannels];
  tAudioStream streams[kAudioStreams];
  float mix[kMixFrames * 2];  // callback only
};

static tAudioState gAudio;
static uint32_t gAudioError;  // lifetime: the whole run

static uint32_t Fail(uint32_t error) {
  gAudioError = error;
  return 0;
}

// --- the callback -------------------------------------------------------------------

// The tail of a playback that was cut short, fading out: pcm holds frames
// frames, the fade reads on from the channel's fade position.
static void MixFade(const int16_t* pcm, uint32_t total, tMixChannel* ch, int frames) {
  int n = (int)(total - ch->fadePosition);
  if (n > frames) n = frames;
  if (n > ch->fadeLeft) n = ch->fadeLeft;
  MixAddFading(gAudio.mix, pcm + 2 * ch->fadePosition, n, ch->fadeGainLeft, ch->fadeGainRight, ch->fadeLeft);
  ch->fadePosition += n;
  ch->fadeLeft -= n;
  if (ch->fadePosition >= total) ch->fadeLeft = 0;
}

static void MixSamples(int frames) {
  for (int s = 0; s < kAudioSamples; s++) {
    tAudioSample* sample = &gAudio.samples[s];
    if (!sample->pcm) continue;
    for (int c = 0; c < sample->channelCount; c++) {
      tMixChannel* ch = &gAudio.channels[sample->firstChannel + c];
      if (ch->fadeLeft > 0) MixFade(sample->pcm, sample->frames, ch, frames);
      if (ch->state != kMixPlaying) continue;
      float left, right;
      MixGainsGet(ch->volume, ch->pan, &left, &right);
      int done = 0;
      while (done < frames && ch->state == kMixPlaying) {
        int n = (int)(sample->frames - ch->position);
        if (n > frames - done) n = frames - done;
        MixAdd(gAudio.mix + 2 * done, sample->pcm + 2 * ch->position, n, left, right);
        done += n;
        ch->position += n;
        if (ch->position >= sample->frames) {
          ch->position = 0;
          if (!sample->loop) ch->state = kMixStopped;
        }
      }
    }
  }
}

static void MixStreams(int frames) {
  for (int i = 0; i < kAudioStreams; i++) {
    tAudioStream* s = &gAudio.streams[i];
    if (!s->used) continue;
    if (s->channel.fadeLeft > 0) MixFade(s->tail, s->tailFrames, &s->channel, frames);
    if (s->channel.state != kMixPlaying || s->seekPending) continue;
    float left, right;
    MixGainsGet(s->channel.volume, s->channel.pan, &left, &right);
    int done = 0;
    while (done < frames && s->ringWrite != s->ringRead) {
      uint32_t at = s->ringRead & (kRingFrames - 1);
      int n = (int)(s->ringWrite - s->ringRead);
      if (n > (int)(kRingFrames - at)) n = (int)(kRingFrames - at);
      if (n > frames - done) n = frames - done;
      if (s->riseLeft > 0) {
        MixAddRising(gAudio.mix + 2 * done, s->ring + 2 * at, n, left, right, s->riseLeft);
        s->riseLeft = n < s->riseLeft ? s->riseLeft - n : 0;
      } else {
        MixAdd(gAudio.mix + 2 * done, s->ring + 2 * at, n, left, right);
      }
      done += n;
      s->ringRead += n;
    }
    if (s->ended && s->ringRead == s->ringWrite) s->channel.state = kMixStopped;
  }
}

static void AudioCallback(void*, Uint8* stream, int len) {
  int16_t* out = (int16_t*)stream;
  int frames = len / 4;
  SDL_LockMutex(gAudio.lock);
  while (frames > 0) {
    int n = frames < kMixFrames ? frames : kMixFrames;
    memset(gAudio.mix, 0, sizeof(float) * 2 * n);
    MixSamples(n);
    MixStreams(n);
    MixLimit(gAudio.mix, out, n);
    out += 2 * n;
    frames -= n;
  }
  SDL_UnlockMutex(gAudio.lock);
  SDL_CondSignal(gAudio.wake);
}

// --- the decoder thread ---------------------------------------------------------------

// Tops one stream's ring up. Runs on the decoder thread only; the decoding
// itself happens outside the lock.
static void StreamFill(tAudioStream* s) {
  static int16_t chunk[kDecodeFrames * 2];
  for (;;) {
    SDL_LockMutex(gAudio.lock);
    uint32_t generation = s->generation;
    bool seek = s->seekPending;
    bool ended = s->ended;
    uint32_t space = kRingFrames - (s->ringWrite - s->ringRead);
    SDL_UnlockMutex(gAudio.lock);
    if (seek) {
      bool ok = ov_pcm_seek(&s->vorbis, 0) == 0;
      SDL_AudioStreamClear(s->convert);
      SDL_LockMutex(gAudio.lock);
      if (s->generation == generation) {
        s->seekPending = 0;
        s->ended = ok ? 0 : 1;
      }
      SDL_UnlockMutex(gAudio.lock);
      continue;
    }
    if (ended || space < (uint32_t)kDecodeFrames) return;
    int n = AudioDecodeSome(&s->vorbis, s->convert, s->loop, chunk, kDecodeFrames);
    SDL_LockMutex(gAudio.lock);
    if (s->generation == generation && !s->seekPending) {
      if (n <= 0) s->ended = 1;
      for (int i = 0; i < n; i++) {
        uint32_t at = (s->ringWrite + i) & (kRingFrames - 1);
        s->ring[2 * at] = chunk[2 * i];
        s->ring[2 * at + 1] = chunk[2 * i + 1];
      }
      if (n > 0) s->ringWrite += n;
    }
    SDL_UnlockMutex(gAudio.lock);
  }
}

static int DecoderThread(void*) {
  while (!SDL_AtomicGet(&gAudio.quit)) {
    bool used[kAudioStreams];
    SDL_LockMutex(gAudio.lock);
    SDL_CondWaitTimeout(gAudio.wake, gAudio.lock, kDecoderWaitMs);
    for (int i = 0; i < kAudioStreams; i++) used[i] = gAudio.streams[i].used;
    SDL_UnlockMutex(gAudio.lock);
    for (int i = 0; i < kAudioStreams; i++) {
      if (used[i]) StreamFill(&gAudio.streams[i]);
    }
  }
  return 0;
}

// --- handles ----------------------------------------------------------------------------

static tAudioSample* SampleFromHandle(uint32_t handle) {
  uint32_t index = (handle & ~kHandleKindMask) - 1;
  if ((handle & kHandleKindMask) != kHandleSample || index >= (uint32_t)kAudioSamples) return nullptr;
  return gAudio.samples[index].pcm ? &gAudio.samples[index] : nullptr;
}

static tAudioStream* StreamFromHandle(uint32_t handle) {
  uint32_t index = (handle & ~kHandleKindMask) - 1;
  if ((handle & kHandleKindMask) != kHandleStream || index >= (uint32_t)kAudioStreams) return nullptr;
  return gAudio.streams[index].used ? &gAudio.streams[index] : nullptr;
}

// The mixing state behind a sample channel or a stream handle.
static tMixChannel* ChannelFromHandle(uint32_t handle, tAudioStream** stream) {
  *stream = StreamFromHandle(handle);
  if (*stream) return &(*stream)->channel;
  uint32_t index = handle & ~kHandleKindMask;
  if ((handle & kHandleKindMask) != kHandleChannel || index >= (uint32_t)gAudio.channelsUsed) return nullptr;
  return &gAudio.channels[index];
}

// Stops a sample channel; what it was playing fades out instead of clicking.
static void ChannelCut(tMixChannel* ch) {
  if (ch->state == kMixPlaying) {
    ch->fadePosition = ch->position;
    ch->fadeLeft = kMixFadeFrames;
    MixGainsGet(ch->volume, ch->pan, &ch->fadeGainLeft, &ch->fadeGainRight);
  }
  ch->state = kMixStopped;
}

// A playing song stops sounding without a click: the next frames of its ring
// move to the tail and fade out from the level it plays at (lower while it is
// still fading in). Under gAudio.lock.
static void StreamCut(tAudioStream* s) {
  tMixChannel* ch = &s->channel;
  if (ch->state != kMixPlaying || s->seekPending) return;
  uint32_t n = s->ringWrite - s->ringRead;
  if (n > (uint32_t)kMixFadeFrames) n = kMixFadeFrames;
  for (uint32_t i = 0; i < n; i++) {
    uint32_t at = (s->ringRead + i) & (kRingFrames - 1);
    s->tail[2 * i] = s->ring[2 * at];
    s->tail[2 * i + 1] = s->ring[2 * at + 1];
  }
  s->ringRead += n;
  s->tailFrames = n;
  float rise = (float)(kMixFadeFrames - s->riseLeft) / kMixFadeFrames;
  MixGainsGet(ch->volume, ch->pan, &ch->fadeGainLeft, &ch->fadeGainRight);
  ch->fadeGainLeft *= rise;
  ch->fadeGainRight *= rise;
  ch->fadePosition = 0;
  ch->fadeLeft = n > 0 ? kMixFadeFrames : 0;
  s->riseLeft = 0;
}

// --- the eleven entry points -----------------------------------------------------------

static uint32_t SdlErrorGetCode() { return gAudioError; }

static uint32_t SdlFree();

static uint32_t SdlInit(int device, uint32_t frequency, uint32_t, void*, void*) {
  if (gAudio.open) return Fail(kAudioErrorAlready);
  if (device != kAudioDefaultDevice || frequency == 0) return Fail(kAudioErrorDevice);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(kAudioErrorDevice);
  memset(&gAudio, 0, sizeof(gAudio));
  SDL_AudioSpec want = {};
  SDL_AudioSpec have = {};
  want.freq = (int)frequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kDeviceBufferFrames;
  want.callback = AudioCallback;
  gAudio.rate = (int)frequency;
  gAudio.lock = SDL_CreateMutex();
  gAudio.wake = SDL_CreateCond();
  if (gAudio.lock && gAudio.wake) gAudio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gAudio.device == 0) {
    if (gAudio.wake) SDL_DestroyCond(gAudio.wake);
    if (gAudio.lock) SDL_DestroyMutex(gAudio.lock);
    memset(&gAudio, 0, sizeof(gAudio));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Fail(kAudioErrorDevice);
  }
  gAudio.open = true;
  gAudio.decoder = SDL_CreateThread(DecoderThread, "audio decoder", nullptr);
  if (!gAudio.decoder) {
    SdlFree();
    return Fail(kAudioErrorDevice);
  }
  SDL_PauseAudioDevice(gAudio.device, 0);
  return 1;
}

static uint32_t SdlFree() {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_AtomicSet(&gAudio.quit, 1);
  SDL_CondSignal(gAudio.wake);
  if (gAudio.decoder) SDL_WaitThread(gAudio.decoder, nullptr);
  SDL_CloseAudioDevice(gAudio.device);
  for (int i = 0; i < kAudioSamples; i++) free(gAudio.samples[i].pcm);
  for (int i = 0; i < kAudioStreams; i++) {
    tAudioStream* s = &gAudio.streams[i];
    if (!s->used) continue;
    SDL_FreeAudioStream(s->convert);
    AudioRegionClose(&s->region, &s->vorbis);
  }
  SDL_DestroyCond(gAudio.wake);
  SDL_DestroyMutex(gAudio.lock);
  memset(&gAudio, 0, sizeof(gAudio));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 1;
}

static uint32_t SdlSampleLoad(uint32_t fromMemory, const char* path, uint32_t offset, uint32_t length, uint32_t max,
                              uint32_t flags) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  if (fromMemory || !path || max < 1) return Fail(kAudioErrorHandle);
  int slot = 0;
  while (slot < kAudioSamples && gAudio.samples[slot].pcm) slot++;
  if (slot == kAudioSamples || gAudio.channelsUsed + (int)max > kAudioChannels) {
    fprintf(stderr, "audio: sample pool full loading %s at %u\n", path, offset);
    return Fail(kAudioErrorPoolFull);
  }
  tAudioRegion region;
  OggVorbis_File vorbis;
  uint32_t error = AudioRegionOpen(&region, &vorbis, path, offset, length);
  if (error != kAudioOk) return Fail(error);
  SDL_AudioStream* convert = AudioConverterCreate(&vorbis, gAudio.rate);
  int16_t* pcm = nullptr;
  uint32_t frames = 0;
  uint32_t capacity = 0;
  error = convert ? kAudioOk : kAudioErrorFormat;
  while (error == kAudioOk) {
    if (capacity - frames < (uint32_t)kDecodeFrames) {
      capacity = capacity ? capacity * 2 : 16384;
      int16_t* grown = capacity <= kSampleMaxFrames ? (int16_t*)realloc(pcm, (size_t)capacity * 4) : nullptr;
      if (!grown) {
        error = kAudioErrorMemory;
        break;
      }
      pcm = grown;
    }
    int n = AudioDecodeSome(&vorbis, convert, false, pcm + 2 * frames, kDecodeFrames);
    if (n < 0) error = kAudioErrorDecode;
    if (n <= 0) break;
    frames += (uint32_t)n;
  }
  if (convert) SDL_FreeAudioStream(convert);
  AudioRegionClose(&region, &vorbis);
  if (error == kAudioOk && frames == 0) error = kAudioErrorDecode;
  if (error != kAudioOk) {
    free(pcm);
    return Fail(error);
  }
  SDL_LockMutex(gAudio.lock);
  tAudioSample* sample = &gAudio.samples[slot];
  sample->pcm = pcm;
  sample->frames = frames;
  sample->firstChannel = gAudio.channelsUsed;
  sample->channelCount = (int)max;
  sample->loop = (flags & kAudioFlagLoop) != 0;
  memset(&gAudio.channels[gAudio.channelsUsed], 0, sizeof(tMixChannel) * max);
  gAudio.channelsUsed += (int)max;
  SDL_UnlockMutex(gAudio.lock);
  return kHandleSample | (uint32_t)(slot + 1);
}

static uint32_t SdlSampleGetChannel(uint32_t handle, uint32_t onlyNew) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioSample* sample = SampleFromHandle(handle);
  uint32_t answer = 0;
  if (!sample) {
    gAudioError = kAudioErrorHandle;
  } else {
    int pick = MixChannelPick(&gAudio.channels[sample->firstChannel], sample->channelCount, onlyNew != 0);
    if (pick < 0) {
      gAudioError = kAudioErrorPoolFull;
    } else {
      tMixChannel* ch = &gAudio.channels[sample->firstChannel + pick];
      ChannelCut(ch);  // the oldest restarts: what it played fades out
      ch->position = 0;
      ch->state = kMixReady;
      ch->started = ++gAudio.stamp;
      ch->volume = 100;
      ch->pan = 0;
      answer = kHandleChannel | (uint32_t)(sample->firstChannel + pick);
    }
  }
  SDL_UnlockMutex(gAudio.lock);
  return answer;
}

static uint32_t SdlStreamCreateFile(uint32_t fromMemory, const char* path, uint32_t offset, uint32_t length,
                                    uint32_t flags) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  if (fromMemory || !path) return Fail(kAudioErrorHandle);
  int slot = 0;
  while (slot < kAudioStreams && gAudio.streams[slot].used) slot++;
  if (slot == kAudioStreams) {
    fprintf(stderr, "audio: stream pool full opening %s at %u\n", path, offset);
    return Fail(kAudioErrorPoolFull);
  }
  tAudioStream* s = &gAudio.streams[slot];
  // The slot is unused, so neither the callback nor the decoder reads it
  // until it is marked used below.
  uint32_t error = AudioRegionOpen(&s->region, &s->vorbis, path, offset, length);
  if (error != kAudioOk) return Fail(error);
  s->convert = AudioConverterCreate(&s->vorbis, gAudio.rate);
  if (!s->convert) {
    AudioRegionClose(&s->region, &s->vorbis);
    return Fail(kAudioErrorFormat);
  }
  SDL_LockMutex(gAudio.lock);
  s->loop = (flags & kAudioFlagLoop) != 0;
  s->channel = {};
  s->channel.volume = 100;
  s->ringRead = s->ringWrite = 0;
  s->seekPending = 0;
  s->ended = 0;
  s->riseLeft = 0;
  s->tailFrames = 0;
  s->used = 1;
  SDL_UnlockMutex(gAudio.lock);
  SDL_CondSignal(gAudio.wake);  // start decoding ahead of the first play
  return kHandleStream | (uint32_t)(slot + 1);
}

static uint32_t SdlChannelPlay(uint32_t handle, uint32_t restart) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioStream* stream;
  tMixChannel* ch = ChannelFromHandle(handle, &stream);
  if (ch) {
    // A song fades in whenever it starts to sound, and what a restart cuts
    // short fades out.
    if (stream && (restart || ch->state != kMixPlaying)) {
      if (restart) StreamCut(stream);
      stream->riseLeft = kMixFadeFrames;
    }
    if (stream && restart && stream->ringRead != 0) {
      // (A stream that has not played a frame since its last rewind already
      // holds its beginning: it starts at once.)
      stream->ringRead = stream->ringWrite = 0;
      stream->generation++;
      stream->seekPending = 1;
      stream->ended = 0;
    } else if (!stream && (restart || ch->state == kMixStopped)) {
      ch->position = 0;
    }
    ch->state = kMixPlaying;
  }
  SDL_UnlockMutex(gAudio.lock);
  if (!ch) return Fail(kAudioErrorHandle);
  if (stream) SDL_CondSignal(gAudio.wake);
  return 1;
}

static uint32_t SdlChannelSetAttributes(uint32_t handle, int, int volume, int pan) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioStream* stream;
  tMixChannel* ch = ChannelFromHandle(handle, &stream);
  // The playback rate stays the sample's own; the game never changes it.
  if (ch && volume >= 0) ch->volume = volume > 100 ? 100 : volume;
  if (ch && pan != kAudioPanKeep) ch->pan = pan < -100 ? -100 : pan > 100 ? 100 : pan;
  SDL_UnlockMutex(gAudio.lock);
  return ch ? 1 : Fail(kAudioErrorHandle);
}

static uint32_t SdlSampleStop(uint32_t handle) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioSample* sample = SampleFromHandle(handle);
  for (int c = 0; sample && c < sample->channelCount; c++) ChannelCut(&gAudio.channels[sample->firstChannel + c]);
  SDL_UnlockMutex(gAudio.lock);
  return sample ? 1 : Fail(kAudioErrorHandle);
}

static uint32_t SdlChannelPause(uint32_t handle) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioStream* stream;
  tMixChannel* ch = ChannelFromHandle(handle, &stream);
  uint32_t answer = ch && ch->state == kMixPlaying;
  if (answer && stream) StreamCut(stream);
  if (answer) ch->state = kMixPaused;
  SDL_UnlockMutex(gAudio.lock);
  return answer ? 1 : Fail(ch ? kAudioErrorNotPlaying : kAudioErrorHandle);
}

static uint32_t SdlChannelStop(uint32_t handle) {
  if (!gAudio.open) return Fail(kAudioErrorNotReady);
  SDL_LockMutex(gAudio.lock);
  tAudioStream* stream;
  tMixChannel* ch = ChannelFromHandle(handle, &stream);
  if (ch && stream) {
    StreamCut(stream);
    ch->state = kMixStopped;
  }
  if (ch && !stream) ChannelCut(ch);
  SDL_UnlockMutex(gAudio.lock);
  return ch ? 1 : Fail(kAudioErrorHandle);
}

int AudioLibraryOpen(tAudioLibrary* library) {
  library->errorGetCode = SdlErrorGetCode;
  library->init = SdlInit;
  library->free = SdlFree;
  library->streamCreateFile = SdlStreamCreateFile;
  library->channelPlay = SdlChannelPlay;
  library->sampleLoad = SdlSampleLoad;
  library->sampleGetChannel = SdlSampleGetChannel;
  library->channelSetAttributes = SdlChannelSetAttributes;
  library->sampleStop = SdlSampleStop;
  library->channelPause = SdlChannelPause;
  library->channelStop = SdlChannelStop;
  return 0;
}

void AudioLibraryClose() {}
