// A save killed half way (SIGKILL) never costs the previous good file: a
// child process saves in a tight loop and is killed at different moments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "records_fixture.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"

namespace {

const char kMarker[] = "Saved whole";

void MarkedRecordsSet(int round) {
  SettingsDefaultsSet(kSettingsDefaultsAll);
  UnlockDefaultsSet(1, 1);
  std::strcpy(gSettings.playerName, kMarker);
  gSettings.practiceBest = round;
  gUnlock.cumulativeScore = round + 1;  // never the default 0
  for (int d = 0; d < kDifficultyCount; d++) {
    TopScoreDefaultsSet(d);
    std::strcpy(gTopScores[d].name[0], kMarker);
    gTopScores[d].allScores[d] = round;
  }
}

// The child: the test below starts this binary again with VL_SAVE_LOOP set,
// inside its folder; it then saves in a loop until it is killed, before any
// test runs.
const bool kSaveLoopChild = [] {
  if (!std::getenv("VL_SAVE_LOOP")) return false;
  gSoundDisabled = 1;
  for (int round = 1; !gSettingsReadOnly; round++) {
    MarkedRecordsSet(round);
    SettingsSave();
    ScoresSave();
  }
  std::exit(2);  // saving failed
}();

class SaveKilled : public RecordsDir {};

TEST_F(SaveKilled, PreviousFileStaysLoadable) {
  gSoundDisabled = 1;
  MarkedRecordsSet(0);
  SettingsSave();
  ScoresSave();
  ASSERT_EQ(gSettingsReadOnly, 0);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

  for (const char *after : {"0.15", "0.3", "0.45", "0.6"}) {
    std::string command = "cd '" + dir.string() + "' && VL_SAVE_LOOP=1 timeout -s KILL " + after + " '" +
                          self + "' >/dev/null 2>&1; test $? -eq 137";  // timeout had to kill it
    EXPECT_EQ(std::system(command.c_str()), 0) << "the child was not killed mid-loop, after " << after;

    std::memset(&gSettings, 0, sizeof gSettings);
    std::memset(&gUnlock, 0, sizeof gUnlock);
    std::memset(gTopScores, 0, sizeof gTopScores);
    SettingsLoad();
    ScoresLoad();
    EXPECT_STREQ(gSettings.playerName, kMarker) << "killed after " << after;
    // the unlock file is written right after the settings file
    int unlockRound = gUnlock.cumulativeScore - 1;
    EXPECT_GE(unlockRound, 0) << "killed after " << after;
    EXPECT_LE(gSettings.practiceBest - unlockRound, 1) << "killed after " << after;
    EXPECT_GE(gSettings.practiceBest - unlockRound, 0) << "killed after " << after;
    for (int d = 0; d < kDifficultyCount; d++)
      EXPECT_STREQ(gTopScores[d].name[0], kMarker) << "table " << d << ", killed after " << after;
  }
}

}  // namespace
