// The real audio layer on SDL's dummy and disk drivers, with the sounds our
// generator made, packed into a test archive behind a leading entry.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio.h"
#include "resources/archive.h"
#include "resources/sound_mix.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sound/sound_fixture.h"
#include "tools/mksounds/encode.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

// A loud, smooth looping song of its own for the tests that look at single
// samples: a cosine of a whole number of periods, starting at its peak, so any
// cut without a fade shows as a step far larger than the tone's own.
constexpr double kToneLevel = 0.8;
constexpr double kToneSeconds = 2.0;

static std::vector<uint8_t> ToneSongMake(const fs::path& dir, double freq) {
  tWave wave = WaveCreate(kToneSeconds, 2, true);
  for (int i = 0; i < wave.frames; i++) {
    float v = (float)(kToneLevel * std::cos(2 * M_PI * freq * i / kRate));
    wave.left[i] = v;
    wave.right[i] = v;
  }
  fs::path path = dir / "tone.ogg";
  bool ok = OggWrite(path.c_str(), &wave, 0.4f);
  WaveFree(&wave);
  return ok ? BytesRead(path) : std::vector<uint8_t>();
}

class SoundSdlTest : public testing::Test {
 protected:
  fs::path home;
  fs::path dir;
  std::vector<uint8_t> files[kSoundRows + 2];
  bool toneSongs = false;  // the songs replaced by the loud tones above

  void SetUp() override {
    home = fs::current_path();
    // A folder of its own per test: tests may run side by side.
    dir = fs::path(testing::TempDir()) / TestScratchName("velmora_sound_sdl_");
    fs::create_directories(dir / "Data");
    tTestEntry entries[kSoundRows + 4];
    int n = 0;
    entries[n++] = {"loading.tga", nullptr, 1000};
    int f = 0;
    for (int i = 0; i < kSoundRows + 2; i++) {
      const char* name = i < kSoundRows ? kSoundTable[i].name : kSongNames[i - kSoundRows + 1];
      if (toneSongs && i >= kSoundRows)
        files[f] = ToneSongMake(dir, i == kSoundRows ? 220 : 262);
      else
        files[f] = BytesRead(std::string(VELMORA_BINARY_DIR) + "/stage/" + name);
      ASSERT_FALSE(files[f].empty()) << "the generator did not stage " << name;
      entries[n++] = {name, files[f].data(), (uint32_t)files[f].size()};
      f++;
    }
    // A damaged copy of a sound: its headers cut short and overwritten.
    static uint8_t damaged[600];
    memcpy(damaged, files[0].data(), sizeof(damaged));
    for (int i = 40; i < (int)sizeof(damaged); i++) damaged[i] = (uint8_t)(i * 37);
    entries[n++] = {"damaged.ogg", damaged, sizeof(damaged)};
    entries[n++] = {"tail.tga", nullptr, 1000};
    ASSERT_TRUE(TestArchiveWrite((dir / "Data/D001").c_str(), entries, n));
    fs::current_path(dir);
    ASSERT_EQ(ArchiveOpen(kArchivePath), 1);
    SoundTestStateReset();
  }

  void TearDown() override {
    SoundTestShutdown();
    fs::current_path(home);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  void Boot(const char* driver) {
    SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    SoundLibraryLoad();
    EXPECT_TRUE(SoundsLoadAll());
  }
};

TEST_F(SoundSdlTest, EverySoundDecodesFromItsRegion) {
  Boot("dummy");
  ASSERT_EQ(gSoundDisabled, 0) << "error " << gSoundError;
  for (const tSoundRow& row : kSoundTable) EXPECT_NE(gSamples[row.id], 0u) << row.name;
  EXPECT_EQ(gSong[kSongTitle].loaded, 1);
  EXPECT_EQ(gSong[kSongGame].loaded, 1);
  SongPlay(kSongTitle, 0);
  SamplePlay(kSoundSlide, 8, 1);
  EXPECT_EQ(gSong[kSongTitle].playing, 1);
}

TEST_F(SoundSdlTest, NoDeviceRunsSilent) {
  Boot("no-such-driver");
  EXPECT_EQ(gSoundDisabled, 1);
  EXPECT_EQ(gSoundError, 1);
  SamplePlay(kSoundTurn, 8, 0);
  SongPlay(kSongTitle, 0);
  EXPECT_EQ(gSong[kSongTitle].playing, 0);
}

TEST_F(SoundSdlTest, DamagedEntriesGiveTheirCodes) {
  Boot("dummy");
  ASSERT_EQ(gSoundDisabled, 0);
  EXPECT_TRUE(SampleLoad(19, "damaged.ogg", 1));
  EXPECT_EQ(gSoundDisabled, 1);
  EXPECT_EQ(gSoundError, 119);
  gSoundDisabled = 0;
  EXPECT_TRUE(SongLoad(3, "damaged.ogg", 1));
  EXPECT_EQ(gSoundDisabled, 1);
  EXPECT_EQ(gSoundError, 203);
}

TEST_F(SoundSdlTest, ChannelsOfASampleAreLimitedAndTheOldestRestarts) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  tAudioLibrary audio;
  ASSERT_EQ(AudioLibraryOpen(&audio), 0);
  ASSERT_EQ(audio.init(kAudioDefaultDevice, kAudioFrequency, 0, nullptr, nullptr), 1u);
  const char* name = "hasande.ogg";
  uint32_t sample = audio.sampleLoad(0, kArchivePath, ArchiveEntryOffset(name), ArchiveEntrySize(name), 2, 0);
  ASSERT_NE(sample, 0u);
  uint32_t first = audio.sampleGetChannel(sample, 0);
  EXPECT_EQ(audio.channelPlay(first, 0), 1u);
  uint32_t second = audio.sampleGetChannel(sample, 0);
  EXPECT_EQ(audio.channelPlay(second, 0), 1u);
  EXPECT_NE(first, second);
  EXPECT_EQ(audio.sampleGetChannel(sample, 1), 0u) << "no new channel is free";
  EXPECT_EQ(audio.sampleGetChannel(sample, 0), first) << "the oldest restarts";
  EXPECT_EQ(audio.sampleGetChannel(sample, 0), second);
  EXPECT_EQ(audio.sampleStop(sample), 1u);
  EXPECT_EQ(audio.sampleGetChannel(sample, 1), first) << "stopped channels are free again";
  EXPECT_EQ(audio.sampleGetChannel(0, 0), 0u);
  EXPECT_EQ(audio.channelPlay(0, 0), 0u);
  EXPECT_EQ(audio.sampleLoad(0, kArchivePath, gArchive.fileSize - 10, 100, 1, 0), 0u) << "region past the end";
  EXPECT_EQ(audio.free(), 1u);
}

// The game's own archive, as the build packs it.
TEST(SoundArchiveTest, EverySoundOfTheGameIsStoredAndDecodes) {
  fs::path home = fs::current_path();
  fs::current_path(VELMORA_RUN_DIR);
  ASSERT_EQ(ArchiveOpen(kArchivePath), 1) << "the build made no archive";
  for (int i = 0; i < kSoundRows + 2; i++) {
    const char* name = i < kSoundRows ? kSoundTable[i].name : kSongNames[i - kSoundRows + 1];
    int found = -1;
    for (int e = 0; e < gArchive.count && found < 0; e++)
      if (strcmp(gArchive.entries[e].name, name) == 0) found = e;
    ASSERT_GE(found, 0) << name;
    EXPECT_EQ(gArchive.entries[found].compressed, 0) << name << " must be stored for in-place decoding";
  }
  SoundTestStateReset();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SoundLibraryLoad();
  SoundsLoadAll();
  EXPECT_EQ(gSoundDisabled, 0) << "error " << gSoundError;
  for (const tSoundRow& row : kSoundTable) EXPECT_NE(gSamples[row.id], 0u) << row.name;
  EXPECT_EQ(gSong[kSongTitle].loaded + gSong[kSongGame].loaded, 2);
  SoundTestShutdown();
  fs::current_path(home);
}

// --- the disk driver: what reaches the speakers ---------------------------------------

struct tPcm {
  std::vector<int16_t> data;  // interleaved stereo
  long frames = 0;
};

// The disk driver writes a device buffer, then waits this long before the
// next: half the real rate, so that a starved decoder thread on a loaded
// machine still keeps the song's ring ahead of the output. Everything below
// counts frames written, never wall time, so the slower pace changes nothing
// but the length of a run.
constexpr const char* kDiskBufferDelayMs = "46";

class SoundDiskTest : public SoundSdlTest {
 protected:
  std::string output;

  // Points the disk driver at out.raw in the scratch folder and starts the
  // sound on it.
  void DiskBoot() {
    output = (dir / "out.raw").string();
    remove(output.c_str());
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", kDiskBufferDelayMs, 1);
    Boot("disk");
  }

  long FramesWritten() {
    FILE* file = fopen(output.c_str(), "rb");
    if (!file) return 0;
    fseek(file, 0, SEEK_END);
    long n = ftell(file) / 4;
    fclose(file);
    return n;
  }

  static constexpr int kPhaseWaitMostMs = 60000;  // a stalled driver, not a slow one

  // Lets the output run for about ms of sound (counted in frames written, so
  // a busy machine only makes it take longer), and answers the frames that
  // surely belong to what played in between: from a little after the start
  // to the last frame written.
  void Phase(int ms, long* from, long* to) {
    long start = FramesWritten();
    long target = start + kRate / 10 + (long)ms * kRate / 1000;
    for (int waited = 0; FramesWritten() < target && waited < kPhaseWaitMostMs; waited += 5) SDL_Delay(5);
    *from = start + kRate / 10;
    *to = FramesWritten();
    ASSERT_GE(*to, target) << "the disk driver is not writing";
  }

  tPcm Load() {
    tPcm pcm;
    std::vector<uint8_t> bytes = BytesRead(output);
    pcm.frames = (long)bytes.size() / 4;
    pcm.data.resize(2 * pcm.frames);
    memcpy(pcm.data.data(), bytes.data(), pcm.data.size() * sizeof(int16_t));
    return pcm;
  }
};

static double Rms(const tPcm& pcm, long from, long to, int channel) {
  double sum = 0;
  for (long i = from; i < to; i++) sum += (double)pcm.data[2 * i + channel] * pcm.data[2 * i + channel];
  return to > from ? std::sqrt(sum / (to - from)) : 0;
}

static bool Silent(const tPcm& pcm, long from, long to) {
  for (long i = 2 * from; i < 2 * to; i++)
    if (pcm.data[i] != 0) return false;
  return true;
}

// A song as the decoder sees it, whole: its region copied out and decoded.
static tPcm SongDecode(const char* name) {
  tPcm pcm;
  uint32_t size = 0;
  uint8_t* bytes = nullptr;
  if (!ArchiveRead(name, &bytes, &size)) return pcm;
  bool ok = BytesWrite("song.ogg", bytes, size);
  free(bytes);
  OggVorbis_File vorbis;
  if (!ok || ov_fopen("song.ogg", &vorbis) != 0) return pcm;
  long total = (long)ov_pcm_total(&vorbis, -1);
  if (total > 0) {
    pcm.data.resize(total * 2 + 4096);
    int section = 0;
    long n;
    while (pcm.frames < total &&
           (n = ov_read(&vorbis, (char*)(pcm.data.data() + 2 * pcm.frames), 4096, 0, 2, 1, &section)) > 0)
      pcm.frames += n / 4;
  }
  ov_clear(&vorbis);
  return pcm;
}

// Where a window of output frames lies in the song, or -1.
static long SongFind(const tPcm& song, const int16_t* window, int frames) {
  for (long at = 0; at + frames <= song.frames; at++) {
    if (song.data[2 * at] == window[0] && song.data[2 * at + 1] == window[1] &&
        memcmp(song.data.data() + 2 * at, window, (size_t)frames * 4) == 0)
      return at;
  }
  return -1;
}

// The first frame at or after from that starts a run of silent frames of at
// least run frames (or that ends such a run, when after is set); -1 for none.
static long SilenceFind(const tPcm& pcm, long from, long run, bool after) {
  long start = -1;
  for (long i = from; i < pcm.frames; i++) {
    bool quiet = pcm.data[2 * i] == 0 && pcm.data[2 * i + 1] == 0;
    if (quiet && start < 0) start = i;
    if (!quiet && start >= 0) {
      if (i - start >= run) return after ? i : start;
      start = -1;
    }
    if (quiet && !after && i - start + 1 >= run) return start;
  }
  return -1;
}

TEST_F(SoundDiskTest, SamplesAndSongReachTheOutput) {
  DiskBoot();
  ASSERT_EQ(gSoundDisabled, 0) << "error " << gSoundError;
  long from[9], to[9];

  Phase(200, &from[0], &to[0]);  // nothing plays
  SamplePlay(kSoundWater, 1, 0);          // the looping water, far left
  Phase(400, &from[1], &to[1]);
  SampleStop(kSoundWater);
  SamplePlay(kSoundWater, 15, 0);  // far right
  Phase(400, &from[2], &to[2]);
  SampleStop(kSoundWater);
  SoundVolumeSet(0);
  SamplePlay(kSoundWater, 8, 0);  // effects off
  Phase(300, &from[3], &to[3]);
  SampleStop(kSoundWater);
  SoundVolumeSet(3);

  long songStart = FramesWritten();
  SongPlay(kSongTitle, 0);
  Phase(600, &from[4], &to[4]);
  MusicPause();
  Phase(300, &from[5], &to[5]);  // paused: silence
  SamplePlay(kSoundWater, 8, 0);          // samples still play while the music waits
  Phase(300, &from[6], &to[6]);
  SampleStop(kSoundWater);
  Phase(300, &from[7], &to[7]);
  MusicContinue();
  Phase(500, &from[8], &to[8]);
  SongStopAll();
  SoundShutdown();

  tPcm out = Load();
  ASSERT_GE(out.frames, to[8]);
  EXPECT_TRUE(Silent(out, from[0], to[0]));
  EXPECT_GT(Rms(out, from[1], to[1], 0), 1000);
  EXPECT_GT(Rms(out, from[1], to[1], 0), 10 * Rms(out, from[1], to[1], 1)) << "column 1 plays left";
  EXPECT_GT(Rms(out, from[2], to[2], 1), 10 * Rms(out, from[2], to[2], 0)) << "column 15 plays right";
  EXPECT_TRUE(Silent(out, from[3], to[3])) << "volume 0 is silent";
  EXPECT_GT(Rms(out, from[4], to[4], 0), 500) << "the song plays";
  EXPECT_GT(Rms(out, from[4], to[4], 1), 500);
  EXPECT_TRUE(Silent(out, from[5], to[5])) << "the paused song is silent";
  EXPECT_GT(Rms(out, from[6], to[6], 0), 1000) << "a sample plays during the pause";
  EXPECT_TRUE(Silent(out, from[7], to[7]));
  EXPECT_GT(Rms(out, from[8], to[8], 0), 500) << "the song plays again";

  // The song fades out over its next frames at the pause and in again over
  // the frames after those at the resume: between the last unfaded frames
  // before the pause and the first unfaded ones after it lie just the two
  // fades (and a few of their faintest frames, which round to silence).
  tPcm song = SongDecode(kSongNames[kSongTitle]);
  ASSERT_GT(song.frames, kRate);
  const int kWindow = 512;
  const int kMargin = 8;
  // The song sounds once its decoder has filled the first of the ring,
  // which a loaded machine may delay: the pause is the first silence after that.
  long onset = songStart;
  while (onset < out.frames && out.data[2 * onset] == 0 && out.data[2 * onset + 1] == 0) onset++;
  long pauseAt = SilenceFind(out, onset, kRate / 20, false);
  long resumeAt = SilenceFind(out, from[7], kRate / 20, true);
  ASSERT_GT(pauseAt, onset + kWindow + kMixFadeFrames + kMargin);
  ASSERT_GT(resumeAt, 0);
  long before = SongFind(song, out.data.data() + 2 * (pauseAt - kMixFadeFrames - kMargin - kWindow), kWindow);
  long after = SongFind(song, out.data.data() + 2 * (resumeAt + kMixFadeFrames + kMargin), kWindow);
  ASSERT_GE(before, 0) << "the song reaches the output unchanged";
  ASSERT_GE(after, 0);
  long between = after - (before + kWindow) - 2 * (kMixFadeFrames + kMargin);
  EXPECT_GE(between, 0) << "the song resumed where it paused";
  EXPECT_LE(between, kMargin);
}

// Every way the music starts or stops sounding ramps: no step between
// neighbouring output samples anywhere, though the tone would step by its
// whole level at a hard cut.
class SoundToneTest : public SoundDiskTest {
 protected:
  void SetUp() override {
    toneSongs = true;
    SoundDiskTest::SetUp();
  }
};

TEST_F(SoundToneTest, SongsFadeAtPauseResumeStopAndChange) {
  DiskBoot();
  ASSERT_EQ(gSoundDisabled, 0) << "error " << gSoundError;
  struct tStep {
    const char* event;
    bool sounding;  // the music plays after it
  };
  const tStep steps[] = {
      {"title song starts", true}, {"pause", false},          {"resume", true},
      {"stop", false},             {"title song again", true}, {"change to the game song", true},
      {"game over: stop", false},
  };
  long from[7], to[7];
  for (int i = 0; i < 7; i++) {
    switch (i) {
      case 0: case 4: SongPlay(kSongTitle, 0); break;
      case 1: MusicPause(); break;
      case 2: MusicContinue(); break;
      case 5: SongStopAll(); SongPlay(kSongGame, 0); break;
      default: SongStopAll(); break;
    }
    Phase(300, &from[i], &to[i]);
  }
  SoundShutdown();

  tPcm out = Load();
  ASSERT_GE(out.frames, to[6]);
  const int kStepMost = (int)(0.05 * 32768);
  int largest = 0;
  long largestAt = 0;
  for (long i = 1; i < out.frames; i++) {
    for (int c = 0; c < 2; c++) {
      int step = std::abs(out.data[2 * i + c] - out.data[2 * (i - 1) + c]);
      if (step > largest) {
        largest = step;
        largestAt = i;
      }
    }
  }
  EXPECT_LE(largest, kStepMost) << "a step of " << largest << " at frame " << largestAt;
  for (int i = 0; i < 7; i++) {
    if (steps[i].sounding)
      EXPECT_GT(Rms(out, from[i], to[i], 0), 0.5 * kToneLevel * 32767) << "after " << steps[i].event;
    else
      EXPECT_TRUE(Silent(out, from[i], to[i])) << "after " << steps[i].event;
  }
}

}  // namespace
