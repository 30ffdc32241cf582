// The game's mixer with the game's own sounds: the sounds decoded from the
// built archive exactly as the audio layer decodes them, mixed as its
// callback mixes them, at the default levels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/audio_sdl_ogg.h"
#include "resources/archive.h"
#include "resources/sound.h"
#include "resources/sound_mix.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartPositions = 100;

struct tDecoded {
  std::vector<int16_t> pcm;  // interleaved stereo at the device rate
  long frames = 0;
};

// One archive entry through the audio layer's region reader and converter.
static tDecoded Decode(const char* name) {
  tDecoded d;
  tAudioRegion region;
  OggVorbis_File vorbis;
  if (AudioRegionOpen(&region, &vorbis, kArchivePath, ArchiveEntryOffset(name), ArchiveEntrySize(name)) != kAudioOk)
    return d;
  SDL_AudioStream* convert = AudioConverterCreate(&vorbis, kAudioFrequency);
  int16_t chunk[kDecodeFrames * 2];
  int n;
  while (convert && (n = AudioDecodeSome(&vorbis, convert, false, chunk, kDecodeFrames)) > 0) {
    d.pcm.insert(d.pcm.end(), chunk, chunk + 2 * n);
    d.frames += n;
  }
  if (convert) SDL_FreeAudioStream(convert);
  AudioRegionClose(&region, &vorbis);
  return d;
}

// The volume SamplePlay gives an effect at the full effects level.
static int EffectVolume(double factor) { return factor != 0 ? (int)(factor * 100) : 100; }

class MixHeadroomTest : public testing::Test {
 protected:
  fs::path home;
  tDecoded song;

  void SetUp() override {
    home = fs::current_path();
    fs::current_path(VELMORA_RUN_DIR);
    ASSERT_EQ(ArchiveOpen(kArchivePath), 1) << "the build made no archive";
    song = Decode(kSongNames[kSongGame]);
    ASSERT_GT(song.frames, kAudioFrequency) << "the game song does not decode";
  }

  void TearDown() override {
    ArchiveClose();
    fs::current_path(home);
  }

  // The game song from frame start on (it loops), at the full music level,
  // into acc.
  void SongAdd(std::vector<float>* acc, long start, long frames) {
    float left, right;
    MixGainsGet(100, 0, &left, &right);
    for (long done = 0; done < frames;) {
      long at = (start + done) % song.frames;
      long n = std::min(frames - done, song.frames - at);
      MixAdd(acc->data() + 2 * done, song.pcm.data() + 2 * at, (int)n, left, right);
      done += n;
    }
  }
};

// Every effect the game plays over its busiest moments, as many copies as one
// step starts, in step with each other, over the song at 100 places: the sum
// goes past the knee, the output never reaches full scale and never wraps.
TEST_F(MixHeadroomTest, LoudMomentsOverTheGameSongNeverReachFullScale) {
  struct tVoice {
    int sound;
    int copies;
    double factor;  // the largest the game plays it with
  };
  struct tCase {
    const char* what;
    tVoice voices[2];
  };
  const tCase cases[] = {
      {"a loop closes", {{kSoundLoop, 1, 0.6}}},
      {"two loops from one drop", {{kSoundLoop, 2, 0.6}}},
      {"a loop with the bonus", {{kSoundLoop, 1, 0.6}, {kSoundBonus, 1, 0.8}}},
      {"the record", {{kSoundRecord, 1, 0}}},
      {"a lemon", {{kSoundLemon, 1, 0}}},
      {"a scramble: magic once per piece", {{kSoundMagic, 4, 0.4}}},
      {"a heart", {{kSoundHeart, 1, 0}}},
      {"an option unlocked", {{kSoundUnlock, 1, 1.0}}},
      {"five pieces crumble", {{kSoundDecay, 5, 0.5}}},
      {"two drains fill", {{kSoundDrainFill, 2, 0.6}}},
  };
  tDecoded effects[kSampleSlots];
  for (const tSoundRow& row : kSoundTable) {
    effects[row.id] = Decode(row.name);
    ASSERT_GT(effects[row.id].frames, 0) << row.name;
  }
  std::vector<float> acc;
  std::vector<int16_t> out;
  float loudestSum = 0;
  for (const tCase& c : cases) {
    long frames = 0;
    for (const tVoice& v : c.voices) frames = std::max(frames, v.copies ? effects[v.sound].frames : 0);
    acc.resize(2 * frames);
    out.resize(2 * frames);
    for (int p = 0; p < kStartPositions; p++) {
      std::fill(acc.begin(), acc.end(), 0.0f);
      SongAdd(&acc, song.frames * p / kStartPositions, frames);
      for (const tVoice& v : c.voices) {
        float left, right;
        MixGainsGet(EffectVolume(v.factor), 0, &left, &right);
        for (int k = 0; k < v.copies; k++)
          MixAdd(acc.data(), effects[v.sound].pcm.data(), (int)effects[v.sound].frames, left, right);
      }
      MixLimit(acc.data(), out.data(), (int)frames);
      for (long i = 0; i < 2 * frames; i++) {
        loudestSum = std::max(loudestSum, std::abs(acc[i]));
        ASSERT_LT(std::abs((int)out[i]), 32767) << c.what << ", start " << p << ", sample " << i;
        ASSERT_FALSE((acc[i] >= 1 && out[i] < 0) || (acc[i] <= -1 && out[i] > 0))
            << c.what << " wrapped, start " << p << ", sample " << i;
      }
    }
  }
  EXPECT_GT(loudestSum, kMixKnee * kMixFullScale) << "the loudest moments should pass the knee";
}

// The song has its headroom: alone, and with the quiet steering tick over
// it, it stays below the knee and comes out sample for sample as summed.
TEST_F(MixHeadroomTest, TheSongAndQuietCuesPassUnchanged) {
  std::vector<float> acc(2 * song.frames, 0.0f);
  std::vector<int16_t> out(2 * song.frames);
  SongAdd(&acc, 0, song.frames);
  float peak = 0;
  for (float v : acc) peak = std::max(peak, std::abs(v));
  EXPECT_LT(peak, 0.5f * kMixFullScale) << "the song leaves room for the effects";
  MixLimit(acc.data(), out.data(), (int)song.frames);
  for (long i = 0; i < 2 * song.frames; i++) ASSERT_EQ(out[i], (int16_t)acc[i]) << i;

  tDecoded tick = Decode("flytta.ogg");
  ASSERT_GT(tick.frames, 0);
  float left, right;
  MixGainsGet(EffectVolume(0.2), 0, &left, &right);
  acc.resize(2 * tick.frames);
  for (int p = 0; p < kStartPositions; p++) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    SongAdd(&acc, song.frames * p / kStartPositions, tick.frames);
    MixAdd(acc.data(), tick.pcm.data(), (int)tick.frames, left, right);
    MixLimit(acc.data(), out.data(), (int)tick.frames);
    for (long i = 0; i < 2 * tick.frames; i++) ASSERT_EQ(out[i], (int16_t)acc[i]) << "start " << p << ", sample " << i;
  }
}

// The generator makes the same sounds on every run: a fresh run matches the
// files the build staged, byte for byte.
TEST(SoundGeneratorTest, TwoRunsWriteIdenticalSounds) {
  fs::path dir = fs::path(testing::TempDir()) / TestScratchName("velmora_mksounds_");
  fs::create_directories(dir);
  std::string command = std::string(VELMORA_BINARY_DIR) + "/tools/mksounds " + dir.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  fs::path staged = fs::path(VELMORA_BINARY_DIR) / "stage";
  for (int i = 0; i < kSoundRows + 2; i++) {
    const char* name = i < kSoundRows ? kSoundTable[i].name : kSongNames[i - kSoundRows + 1];
    std::vector<uint8_t> fresh = BytesRead(dir / name);
    ASSERT_FALSE(fresh.empty()) << name;
    EXPECT_TRUE(fresh == BytesRead(staged / name)) << name << " differs from the staged copy";
  }
  fs::remove_all(dir);
}

}  // namespace
