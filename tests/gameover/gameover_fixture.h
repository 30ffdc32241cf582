// A finished game on prepared records: default score tables and unlock
// record, a regular game at medium difficulty, the fake clock, no dialog,
// and a scratch working directory so the scores file lands somewhere to look.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "dialogs/dialogs.h"
#include "game/gameover.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"
#include "support/files.h"

constexpr int kTestDifficulty = 2;  // default rows 30,000 down to 3,000

class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / TestScratchName("velmora_gameover_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Settings");
    std::filesystem::current_path(dir);

    FakeOsReset();
    InitStuff();
    gSoundDisabled = 1;
    gSettingsReadOnly = 0;
    memset(&gSettings, 0, sizeof gSettings);
    gSettings.difficulty = kTestDifficulty;
    strcpy(gSettings.playerName, "Player");
    for (int d = 0; d < kDifficultyCount; d++) TopScoreDefaultsSet(d);
    UnlockDefaultsSet(1, 1);
    memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
    gScore = tScore{};
    gScore.level = 1;
    gGameOverResult = tGameOverResult{};
    gGameStats = tStatistics{};
    gGameStartTime = 0;
    gPausedTimeTotal = 0;
    gTutorialRound = kRoundNone;
    SkyClear();
    DialogClose(&gDialog);
    SeedRand(1);
  }

  void TearDown() override {
    DialogClose(&gDialog);
    if (gSoundDisabled == 0) SoundShutdown();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
  }

  static bool ScoresSaved() { return std::filesystem::exists("Settings/S001"); }
  static tTopScore& Table() { return gTopScores[kTestDifficulty]; }
  static tStatistics& Stats() { return gStatistics[kTestDifficulty]; }

  // Real sound through the fake audio layer, counting sound 41.
  static void UnlockSoundListen() {
    AudioFakeReset();
    gSoundDisabled = 0;
    ASSERT_TRUE(SoundLibraryLoad());
    ASSERT_TRUE(SoundInit());
    gSamples[41] = kUnlockSample;
  }
  static int UnlockSoundsPlayed() {
    int n = 0;
    const int kept = gAudioFake.callCount < kAudioFakeCalls ? gAudioFake.callCount : kAudioFakeCalls;
    for (int i = 0; i < kept; i++)
      if (gAudioFake.calls[i].op == kFakeAudioSampleGetChannel && gAudioFake.calls[i].handle == kUnlockSample) n++;
    return n;
  }

  // A regular game in the online mode whose global list has arrived.
  static void OnlineGame() {
    gSettings.gameModes[kModeOnline] = 1;
    gScore.onlineEligible = 1;
    tTopScore& list = gGlobalTopScores[kTestDifficulty];
    list.received = 1;
    list.minScore = 500000;
    for (int i = 0; i < kTopRows; i++) list.score[i] = 2000000 - 100000 * i;
    list.loopSizeRecord = 90;
    list.segmentRecord = 900;
    list.loopRecord = 300;
    list.comboRecord = 20.0;
    list.bestLoopRecord = 90000;
  }

  static constexpr uint32_t kUnlockSample = 0x4100;
  std::filesystem::path home;
  std::filesystem::path dir;
};
