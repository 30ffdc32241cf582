/*
 * The sound code is driven here against a fake audio layer that records each call, so the tests
 * can compare handles, flags, volumes and call counts without a device. The fixture resets the
 * shared globals, and Boot writes a small archive, plants the wanted faults and runs the loading
 * functions. After that a test calls the play, pause, volume or shutdown functions and reads both
 * the recorded calls and the globals such as gSoundDisabled, gSoundError, gSamples and gSong.
 * Those globals outlive a test, which is why each one starts from a reset and ends with a
 * shutdown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/audio.h"
#include "platform/fake/audio_fake.h"
#include "resources/archive.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sound/sound_fixture.h"

namespace {

// The default values mean a start-up without faults, so a test names only what should go wrong.
// failSampleAt and failStreamAt count load calls from 1, and 0 means that none fails.
struct tBootFaults {
  const char* missing = nullptr;  // entry left out of the archive
  bool noArchive = false;
  int libraryError = 0;
  bool failInit = false;
  int failSampleAt = 0;
  int failStreamAt = 0;
};

class SoundTest : public testing::Test {
 protected:
  std::string path;

  void SetUp() override {
    // An archive of its own per test: tests may run side by side.
    path = testing::TempDir() + TestScratchName("sound_archive_");
    AudioFakeReset();
    SoundTestStateReset();
    // SoundTestStateReset sets the levels but not the volumes derived from them, so a test that
    // never boots would otherwise see those of the test before it.
    gSampleVolume = 100;
    gMusicVolume = 100;
  }

  void TearDown() override {
    // This clears gSoundDisabled before shutting down, because SoundShutdown returns at once while
    // sound is disabled. The archive is closed before the file is removed, as some platforms
    // refuse to delete an open file.
    SoundTestShutdown();
    remove(path.c_str());
  }

  // Writes an archive of every sound (tiny fake data), then runs the
  // start-up road of the sound code.
  void Boot(const tBootFaults& faults = {}) {
    // The three extra places are for loading.tga and the two songs.
    tTestEntry entries[kSoundRows + 3];
    int n = 0;
    entries[n++] = {"loading.tga", nullptr, 40};  // sounds do not start the data area
    // The id is part of the size, so loading a row with the length of a row of another id shows up
    // in the comparison.
    for (const tSoundRow& row : kSoundTable) entries[n++] = {row.name, nullptr, (uint32_t)(100 + row.id)};
    entries[n++] = {kSongNames[kSongTitle], nullptr, 900};
    entries[n++] = {kSongNames[kSongGame], nullptr, 800};
    int kept = 0;
    for (int i = 0; i < n; i++) {
      // The entries are compacted in place. kept never gets ahead of i, so no entry is overwritten
      // before it has been read.
      if (!faults.missing || strcmp(entries[i].name, faults.missing) != 0) entries[kept++] = entries[i];
    }
    ASSERT_TRUE(TestArchiveWrite(path.c_str(), entries, kept));
    if (!faults.noArchive) {
      ASSERT_EQ(ArchiveOpen(path.c_str()), 1);
    }
    // The faults have to be in place before SoundLibraryLoad, since the library error is already
    // met there.
    gAudioFake.libraryError = faults.libraryError;
    gAudioFake.failInit = faults.failInit;
    gAudioFake.failSampleLoadAt = faults.failSampleAt;
    gAudioFake.failStreamAt = faults.failStreamAt;
    SoundLibraryLoad();
    // SoundsLoadAll returns true even when a load fails; the failure shows only in gSoundDisabled
    // and gSoundError.
    EXPECT_TRUE(SoundsLoadAll());
  }
};

TEST_F(SoundTest, LoadsEverySampleInTableOrderThenBothSongs) {
  gSettings.sfxLevel = 2;
  gSettings.musicLevel = 1;
  Boot();
  EXPECT_EQ(gSoundDisabled, 0);
  EXPECT_EQ(gSampleVolume, 50);
  EXPECT_EQ(gMusicVolume, 20);
  EXPECT_EQ(gMusicLevelApplied, 1);
  ASSERT_EQ(AudioFakeCallsOf(kFakeAudioInit), 1);
  EXPECT_EQ(AudioFakeLastCall(kFakeAudioInit)->frequency, 44100);

  // row and songs are cursors through the expected order while the loop walks the recorded calls.
  // Calls of other kinds are passed over.
  int row = 0;
  int songs = 0;
  for (int i = 0; i < gAudioFake.callCount; i++) {
    const tAudioFakeCall& call = gAudioFake.calls[i];
    if (call.op == kFakeAudioSampleLoad) {
      ASSERT_LT(row, kSoundRows);
      const tSoundRow& r = kSoundTable[row++];
      SCOPED_TRACE(r.name);
      EXPECT_STREQ(call.path, "Data/D001");
      EXPECT_EQ(call.offset, ArchiveEntryOffset(r.name));
      EXPECT_EQ(call.length, ArchiveEntrySize(r.name));
      EXPECT_EQ(call.max, (uint32_t)r.max);
      EXPECT_EQ(call.flags, r.id == 44 ? kAudioFlagLoop : 0u);
      EXPECT_EQ(gSamples[r.id], call.answer);
    } else if (call.op == kFakeAudioStreamCreate) {
      EXPECT_EQ(row, kSoundRows) << "songs load after the samples";
      // Song numbers start at 1, so the count goes up before it is used as an index.
      songs++;
      const char* name = kSongNames[songs];
      EXPECT_EQ(call.offset, ArchiveEntryOffset(name));
      EXPECT_EQ(call.length, ArchiveEntrySize(name));
      EXPECT_EQ(call.flags, kAudioFlagLoop);
      EXPECT_EQ(gSong[songs].stream, call.answer);
      EXPECT_EQ(gSong[songs].loaded, 1);
    }
  }
  EXPECT_EQ(row, kSoundRows);
  EXPECT_EQ(songs, 2);
  EXPECT_EQ(gSamples[19], 0u);
}

struct tFailureCase {
  const char* what;
  tBootFaults faults;
  int code;
  // An entry missing from the archive is noticed before the audio layer is asked, so it adds no
  // load. A damaged one is counted, because the layer itself refuses it.
  int sampleLoads;  // -1: the rows before the missing one
  int streamCreates;
};

class SoundFailureTest : public SoundTest, public testing::WithParamInterface<tFailureCase> {};

TEST_P(SoundFailureTest, FirstFailureDisablesSoundWithItsCode) {
  const tFailureCase& c = GetParam();
  Boot(c.faults);
  EXPECT_EQ(gSoundDisabled, 1);
  EXPECT_EQ(gSoundError, c.code);
  int loads = c.sampleLoads;
  // The search has no end check, so -1 may be used only together with a missing name that is in
  // kSoundTable.
  if (loads < 0) {
    loads = 0;
    while (strcmp(kSoundTable[loads].name, c.faults.missing) != 0) loads++;
  }
  EXPECT_EQ(gAudioFake.sampleLoads, loads);
  EXPECT_EQ(gAudioFake.streamCreates, c.streamCreates);
}

// The hundreds of a code tell the cause and the rest tells which sound or song: 4 for a missing
// sample, 1 for a refused one, 3 for a missing song, 2 for a refused one. The last row thus gives
// 446 when missing and 146 when damaged. Without an archive the first lookup already fails, hence
// 402 again. A library error is passed on as it is, and a refused device gives 1.
INSTANTIATE_TEST_SUITE_P(
    Causes, SoundFailureTest,
    testing::Values(tFailureCase{"missing heart", {.missing = "hjarta.ogg"}, 431, -1, 0},
                    tFailureCase{"missing first sample", {.missing = "flytta.ogg"}, 402, 0, 0},
                    tFailureCase{"missing last sample", {.missing = "klonk.ogg"}, 446, -1, 0},
                    tFailureCase{"missing title song", {.missing = "titel.ogg"}, 301, kSoundRows, 0},
                    tFailureCase{"missing game song", {.missing = "spel.ogg"}, 302, kSoundRows, 1},
                    tFailureCase{"no archive", {.noArchive = true}, 402, 0, 0},
                    tFailureCase{"library", {.libraryError = 126}, 126, 0, 0},
                    tFailureCase{"no device", {.failInit = true}, 1, 0, 0},
                    tFailureCase{"first sample damaged", {.failSampleAt = 1}, 102, 1, 0},
                    tFailureCase{"last sample damaged", {.failSampleAt = kSoundRows}, 146, kSoundRows, 0},
                    tFailureCase{"title song damaged", {.failStreamAt = 1}, 201, kSoundRows, 1},
                    tFailureCase{"game song damaged", {.failStreamAt = 2}, 202, kSoundRows, 2}),
    [](const testing::TestParamInfo<tFailureCase>& info) {
      // GoogleTest does not accept spaces in the name of a parameterized test, and the names must
      // differ from each other.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(SoundTest, FailedLibraryNeverOpensTheDevice) {
  Boot({.libraryError = 126});
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioInit), 0);
  EXPECT_FALSE(SoundInit());
}

// Code that plays a sound before start-up took up the audio layer (tests of
// other parts, or an early failure) must not reach the layer at all.
TEST_F(SoundTest, CallsBeforeTheLibraryIsLoadedDoNothing) {
  // There is no Boot here and gSoundDisabled is 0, so it is not the disabled flag that holds these
  // calls back.
  SamplePlay(kSoundUnlock, 8, 1);
  SampleStop(kSoundUnlock);
  SongPlay(kSongTitle, 0);
  SongStopAll();
  MusicPause();
  MusicContinue();
  MusicVolumeApply();
  EXPECT_EQ(gAudioFake.callCount, 0);
}

TEST_F(SoundTest, SamplePlayVolumeAndPan) {
  struct tCase {
    int id, column;
    double factor;
    int level, flip;
    int volume, pan;
  };
  // Pan is 14 per column away from column 8: column 3 gives -5 * 14 = -70, and column 0 gives
  // -112, limited to -100. Flipped speakers change the sign. A factor of 0 stands for full volume,
  // not silence; any other factor scales the volume of the level, as 0.2 * 50 = 10.
  const tCase cases[] = {
      {4, 8, 0, 3, 0, 100, 0},       // effects volume in the centre
      {41, 8, 1, 3, 0, 100, 0},      // factor 1 is the same
      {24, 3, 0.4, 3, 0, 40, -70},   // 0.4 of high, five columns left
      {15, 15, 0, 3, 1, 100, -98},   // flipped speakers: right column plays left
      {15, 1, 0, 3, 0, 100, -98},    // leftmost column
      {28, 15, 0, 3, 0, 100, 98},    // rightmost column
      {47, 0, 0.6, 3, 0, 60, -100},  // pans are limited
      {2, 16, 0.2, 2, 0, 10, 100},   // 0.2 of medium
      {13, 8, 0, 0, 0, 0, 0},        // effects off still plays, at volume 0
      {20, 8, 0.8, 1, 0, 16, 0},     // 0.8 of low
      {22, 5, 0.7, 3, 0, 70, -42},   // factor times volume truncated
  };
  Boot();
  for (const tCase& c : cases) {
    char trace[80];
    snprintf(trace, sizeof(trace), "sound %d column %d factor %g", c.id, c.column, c.factor);
    SCOPED_TRACE(trace);
    SoundVolumeSet(c.level);
    gSettings.flipSpeakers = c.flip;
    SamplePlay(c.id, c.column, c.factor);
    // The calls of earlier cases stay recorded, so the last of each kind belongs to this case. The
    // channel handle answered by the first call must be the one passed to the other two.
    const tAudioFakeCall* get = AudioFakeLastCall(kFakeAudioSampleGetChannel);
    const tAudioFakeCall* attributes = AudioFakeLastCall(kFakeAudioChannelSetAttributes);
    const tAudioFakeCall* play = AudioFakeLastCall(kFakeAudioChannelPlay);
    ASSERT_TRUE(get && attributes && play);
    EXPECT_EQ(get->handle, gSamples[c.id]);
    EXPECT_EQ(attributes->handle, get->answer);
    EXPECT_EQ(attributes->frequency, kAudioFreqKeep);
    EXPECT_EQ(attributes->volume, c.volume);
    EXPECT_EQ(attributes->pan, c.pan);
    EXPECT_EQ(play->handle, get->answer);
    EXPECT_EQ(play->flags, 0u) << "played without restart";
  }
}

TEST_F(SoundTest, SampleStopStopsTheSample) {
  Boot();
  SampleStop(kSoundWater);
  const tAudioFakeCall* stop = AudioFakeLastCall(kFakeAudioSampleStop);
  ASSERT_TRUE(stop);
  // Slot 44 holds the sample that is loaded with kAudioFlagLoop.
  EXPECT_EQ(stop->handle, gSamples[44]);
}

TEST_F(SoundTest, OutOfTableSoundNumbersAreIgnored) {
  Boot();
  int calls = gAudioFake.callCount;
  SamplePlay(-1, 8, 0);
  // kSampleSlots is the first number past the end, so this and -1 test both borders.
  SamplePlay(kSampleSlots, 8, 0);
  SampleStop(kSampleSlots);
  EXPECT_EQ(gAudioFake.callCount, calls);
}

TEST_F(SoundTest, DisabledSoundReturnsAtOnce) {
  Boot();
  // The song starts while sound is still on, so that a SongStopAll which ignored the flag would be
  // seen to clear playing.
  SongPlay(kSongTitle, 0);
  gSoundDisabled = 1;
  int calls = gAudioFake.callCount;
  SamplePlay(kSoundTurn, 8, 0);
  SampleStop(kSoundWater);
  SongStopAll();
  SongPlay(kSongGame, 0);
  MusicPause();
  MusicContinue();
  MusicVolumeApply();
  SoundVolumeSet(0);
  MusicVolumeSet(0);
  EXPECT_FALSE(SampleLoad(4, "rotera1.ogg", 4));
  EXPECT_FALSE(SongLoad(1, "titel.ogg", 1));
  EXPECT_FALSE(SoundInit());
  SoundShutdown();
  EXPECT_EQ(gAudioFake.callCount, calls);
  // Both volumes keep the value for level 3 from Boot, although level 0 was asked for while sound
  // was disabled.
  EXPECT_EQ(gSampleVolume, 100);
  EXPECT_EQ(gMusicVolume, 100);
  EXPECT_EQ(gSong[kSongTitle].playing, 1);
}

TEST_F(SoundTest, SongPauseContinueAndStop) {
  Boot();
  MusicVolumeSet(2);
  uint32_t title = gSong[kSongTitle].stream;
  SongPlay(kSongTitle, 0);
  const tAudioFakeCall* attributes = AudioFakeLastCall(kFakeAudioChannelSetAttributes);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->handle, title);
  EXPECT_EQ(attributes->volume, 50);
  EXPECT_EQ(attributes->pan, kAudioPanKeep);
  EXPECT_EQ(AudioFakeLastCall(kFakeAudioChannelPlay)->flags, 1u) << "a song starts from the beginning";
  EXPECT_EQ(gSong[kSongTitle].playing, 1);

  int plays = AudioFakeCallsOf(kFakeAudioChannelPlay);
  SongPlay(kSongTitle, 0);
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioChannelPlay), plays) << "a playing song is not restarted";

  MusicPause();
  // The second pause finds the song already paused and must not reach the audio layer, so one
  // pause call is counted for the two.
  MusicPause();
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioChannelPause), 1);
  EXPECT_EQ(gSong[kSongTitle].paused, 1);
  MusicContinue();
  EXPECT_EQ(AudioFakeLastCall(kFakeAudioChannelPlay)->flags, 0u) << "resumed where it stopped";
  EXPECT_EQ(gSong[kSongTitle].paused, 0);

  MusicPause();
  // Stopping a paused song has to clear both flags. The play and pause that follow show that the
  // song can then be started and paused afresh.
  SongStopAll();
  EXPECT_EQ(AudioFakeLastCall(kFakeAudioChannelStop)->handle, title);
  EXPECT_EQ(gSong[kSongTitle].playing, 0);
  EXPECT_EQ(gSong[kSongTitle].paused, 0);
  SongPlay(kSongTitle, 0);
  MusicPause();
  // A paused song still counts as playing; paused is a second flag beside it, not a state in its
  // place.
  EXPECT_EQ(gSong[kSongTitle].playing, 1);
  EXPECT_EQ(gSong[kSongTitle].paused, 1);
}

TEST_F(SoundTest, RefusedPlayOrPauseLeavesTheSongState) {
  Boot();
  gAudioFake.failPlay = true;
  SongPlay(kSongGame, 0);
  // The flags follow what the audio layer accepted, not what was asked for. A refused start leaves
  // playing at 0, so the next SongPlay tries again instead of taking the song for a running one.
  EXPECT_EQ(gSong[kSongGame].playing, 0);
  gAudioFake.failPlay = false;
  SongPlay(kSongGame, 0);
  gAudioFake.failPause = true;
  MusicPause();
  EXPECT_EQ(gSong[kSongGame].paused, 0);
}

TEST_F(SoundTest, MusicVolumeApplyUsesTheSongsFactor) {
  Boot();
  SongPlay(kSongGame, 0.5);
  MusicVolumeSet(3);
  // Counting after MusicVolumeSet leaves only the calls of MusicVolumeApply in the difference.
  int before = AudioFakeCallsOf(kFakeAudioChannelSetAttributes);
  MusicVolumeApply();
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioChannelSetAttributes), before + 1) << "only the playing song";
  const tAudioFakeCall* attributes = AudioFakeLastCall(kFakeAudioChannelSetAttributes);
  EXPECT_EQ(attributes->handle, gSong[kSongGame].stream);
  // MusicVolumeApply takes no factor, so the 0.5 given to SongPlay must have been kept with the
  // song: 0.5 * 100 = 50.
  EXPECT_EQ(attributes->volume, 50);
  EXPECT_EQ(attributes->pan, kAudioPanKeep);
}

TEST_F(SoundTest, VolumeLevels) {
  Boot();
  const int volumes[] = {0, 20, 50, 100};
  for (int level = 0; level <= 3; level++) {
    SoundVolumeSet(level);
    // The two levels run in opposite directions, so a setter that changed the wrong volume would
    // be noticed.
    MusicVolumeSet(3 - level);
    EXPECT_EQ(gSampleVolume, volumes[level]);
    EXPECT_EQ(gMusicVolume, volumes[3 - level]);
  }
  // Levels outside 0 to 3 change nothing. The loop above ended with effects at level 3 and music
  // at level 0, which leaves 100 and 0.
  for (int level : {-1, 4}) {
    SoundVolumeSet(level);
    MusicVolumeSet(level);
    EXPECT_EQ(gSampleVolume, 100);
    EXPECT_EQ(gMusicVolume, 0);
  }
}

TEST_F(SoundTest, ShutdownFreesTheDeviceOnce) {
  Boot();
  SongPlay(kSongTitle, 0);
  SoundShutdown();
  // The second call finds the sound already shut down, so the device and the library are each
  // released once.
  SoundShutdown();
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioFree), 1);
  EXPECT_EQ(gAudioFake.libraryCloses, 1);
  EXPECT_EQ(gSamples[2], 0u);
  EXPECT_EQ(gSong[kSongTitle].playing, 0);
  EXPECT_EQ(gSong[kSongTitle].stream, 0u);
}

TEST_F(SoundTest, ShutdownAfterAFailureDoesNothing) {
  // The failed game song sets gSoundDisabled, and SoundShutdown then returns before it frees the
  // device. The error code stays readable afterwards.
  Boot({.missing = "spel.ogg"});
  SoundShutdown();
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioFree), 0);
  EXPECT_EQ(gSoundError, 302);
}

}  // namespace
