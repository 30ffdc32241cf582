/*
 * Lets vorbisfile decode a stream lying inside a larger file and turns it into 16-bit stereo at a
 * chosen rate. AudioRegionOpen must succeed first; AudioConverterCreate then takes the stream's
 * format, and AudioDecodeSome pulls samples through that converter. The tAudioRegion is the
 * callbacks' data source, so it must stay at one address until AudioRegionClose.
 */
#include "platform/sdl/audio_sdl_ogg.h"

// The region callbacks: vorbisfile sees the region as the whole file.
static size_t RegionRead(void* ptr, size_t size, size_t count, void* source) {
  tAudioRegion* r = (tAudioRegion*)source;
  if (size == 0) return 0;
  long left = r->length - r->pos;
  size_t want = size * count;
  if ((long)want > left) want = left > 0 ? (size_t)left : 0;
  size_t got = fread(ptr, 1, want, r->file);
  r->pos += (long)got;
  return got / size;
}

static int RegionSeek(void* source, ogg_int64_t offset, int whence) {
  tAudioRegion* r = (tAudioRegion*)source;
  // SEEK_END counts from the region's end, not the file's; a target equal to the length is
  // accepted.
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->pos : r->length;
  ogg_int64_t target = base + offset;
  if (target < 0 || target > r->length) return -1;
  if (fseek(r->file, r->start + (long)target, SEEK_SET) != 0) return -1;
  r->pos = (long)target;
  return 0;
}

static long RegionTell(void* source) { return ((tAudioRegion*)source)->pos; }

// With no close callback, ov_clear leaves the file open and AudioRegionClose closes it afterwards.
static const ov_callbacks kRegionCallbacks = {RegionRead, RegionSeek, nullptr, RegionTell};

uint32_t AudioRegionOpen(tAudioRegion* r, OggVorbis_File* vorbis, const char* path, uint32_t offset,
                           uint32_t length) {
  *r = {};
  r->file = fopen(path, "rb");
  if (!r->file) return kAudioErrorFile;
  if (fseek(r->file, 0, SEEK_END) != 0) {
    fclose(r->file);
    return kAudioErrorFile;
  }
  long fileSize = ftell(r->file);
  // Subtracting avoids an overflowing sum: in a 1000-byte file, offset 100 allows a length up to
  // 900.
  if (fileSize < 0 || (long)offset > fileSize || (length && (long)length > fileSize - (long)offset)) {
    fclose(r->file);
    return kAudioErrorFile;
  }
  r->start = (long)offset;
  r->length = length ? (long)length : fileSize - (long)offset;
  if (fseek(r->file, r->start, SEEK_SET) != 0 || ov_open_callbacks(r, vorbis, nullptr, 0, kRegionCallbacks) != 0) {
    fclose(r->file);
    return kAudioErrorFormat;
  }
  return kAudioOk;
}

void AudioRegionClose(tAudioRegion* r, OggVorbis_File* vorbis) {
  ov_clear(vorbis);
  if (r->file) fclose(r->file);
  *r = {};
}

SDL_AudioStream* AudioConverterCreate(OggVorbis_File* vorbis, int rate) {
  vorbis_info* info = ov_info(vorbis, -1);
  if (!info || info->channels < 1 || info->channels > 2) return nullptr;
  return SDL_NewAudioStream(AUDIO_S16SYS, (Uint8)info->channels, (int)info->rate, AUDIO_S16SYS, 2, rate);
}

int AudioDecodeSome(OggVorbis_File* vorbis, SDL_AudioStream* convert, bool loop, int16_t* out, int maxFrames) {
  static constexpr int kReadBytes = 4096;
  char raw[kReadBytes];
  bool flushed = false;
  int rewinds = 0;
  for (;;) {
    // A stereo 16-bit frame is 4 bytes. Converted data left from earlier calls goes out before
    // more is decoded.
    int got = SDL_AudioStreamGet(convert, out, maxFrames * 4);
    if (got < 0) return -1;
    if (got > 0) return got / 4;
    if (flushed) return 0;
    int section = 0;
    long n = ov_read(vorbis, raw, kReadBytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (n == OV_HOLE) continue;
    if (n < 0) return -1;
    if (n == 0) {
      // A looping stream that yields nothing twice in a row holds no audio.
      if (loop && rewinds++ == 0 && ov_pcm_seek(vorbis, 0) == 0) continue;
      // The converter may hold back its last samples until flushed; the next pass fetches them. A
      // rewind skips this, so the loop's seam is converted as continuous sound.
      SDL_AudioStreamFlush(convert);
      flushed = true;
      continue;
    }
    rewinds = 0;
    if (SDL_AudioStreamPut(convert, raw, (int)n) != 0) return -1;
  }
}
