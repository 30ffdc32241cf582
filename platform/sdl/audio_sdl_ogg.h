// Ogg Vorbis decoding of the real audio layer: a region of a file read as a
// whole file, and decoding into 16-bit stereo at the device rate.
#pragma once
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

constexpr int kDecodeFrames = 2048;  // one decoder step

// Error codes answered by the error query.
enum {
  kAudioOk = 0,
  kAudioErrorDevice = 1,
  kAudioErrorNotReady = 2,
  kAudioErrorFile = 3,
  kAudioErrorFormat = 4,
  kAudioErrorDecode = 5,
  kAudioErrorMemory = 6,
  kAudioErrorHandle = 7,
  kAudioErrorPoolFull = 8,
  kAudioErrorAlready = 9,
  kAudioErrorNotPlaying = 10,
};

// A region [start, start + length) of a file, read as if it were the whole file.
struct tAudioRegion {
  FILE* file;
  long start;
  long length;
  long pos;
};

// Opens the region and its Ogg Vorbis headers. Length 0: to the end of the
// file. Answers kAudioOk or an error code.
uint32_t AudioRegionOpen(tAudioRegion* r, OggVorbis_File* vorbis, const char* path, uint32_t offset, uint32_t length);
void AudioRegionClose(tAudioRegion* r, OggVorbis_File* vorbis);

// A converter from the first link's format to 16-bit stereo at rate; null
// for a format the layer does not play.
SDL_AudioStream* AudioConverterCreate(OggVorbis_File* vorbis, int rate);

// Decodes up to maxFrames converted frames into out. Returns the frames
// produced, 0 at the end of the data, -1 on a damaged stream. Looping
// streams rewind at the end and go on.
int AudioDecodeSome(OggVorbis_File* vorbis, SDL_AudioStream* convert, bool loop, int16_t* out, int maxFrames);
