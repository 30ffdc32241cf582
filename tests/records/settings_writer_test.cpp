// The window tests' settings writer (tools/settings-writer): what it writes
// reads back through the game's own loader as a fresh start's defaults with
// the named settings changed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "records_fixture.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"

namespace {

// The alertNeverAgain value expected when neither --first-run nor an explicit value is given;
// --first-run leaves the field 0.
constexpr uint8_t kTutorialShown = 0x40;

// Runs the real tool as a separate process on the fixture's directory, then checks its files
// through the game's loader.
class SettingsWriter : public RecordsDir {
 protected:
  // Returns the tool's exit code, or -1 if it did not exit normally. The shell splits args at
  // spaces, so one string can carry several settings, but a value must not contain spaces or shell
  // characters.
  int Run(const std::string &args) {
    // Each run starts without saved files, so a file found afterwards was written by that run.
    std::filesystem::remove_all(dir / "Settings");
    std::string command = std::string(VELMORA_BINARY_DIR) + "/tools/settings-writer " + dir.string() + " " +
                          args + " 2>/dev/null";
    // std::system gives a wait status, not an exit code; WEXITSTATUS is meaningful only when
    // WIFEXITED holds.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The last four fields have defaults, so rows that don't touch the online settings can stop after
// unlockAll.
struct tWriterCase {
  const char *args;
  int32_t windowMode;
  uint8_t alertNeverAgain;
  const char *playerName;
  int32_t unlockAll;
  int32_t modeOnline = 0;
  int32_t autoUpdateScores = 0;
  int32_t connection = 0;
  const char *proxy = "";
};

TEST_F(SettingsWriter, WritesFreshStartDefaultsWithNamedSettings) {
  const tWriterCase cases[] = {
      {"", 1, kTutorialShown, "Anonymous", 0},
      {"--first-run", 1, 0, "Anonymous", 0},
      {"windowMode=0", 0, kTutorialShown, "Anonymous", 0},
      {"windowMode=0 --first-run playerName=Tester unlockAll=1", 0, 0, "Tester", 1},
      {"alertNeverAgain=0x1f", 1, 0x1f, "Anonymous", 0},
      {"modeOnline=1 autoUpdateScores=1 connection=2 proxy=127.0.0.1:8080", 1, kTutorialShown, "Anonymous", 0, 1,
       1, 2, "127.0.0.1:8080"},
  };
  for (const tWriterCase &c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_EQ(Run(c.args), 0);
    ASSERT_TRUE(FileExists("Settings/S000") && FileExists("Settings/S002"));
    // A recognisable fill makes any checked field the loader fails to set show up, instead of
    // passing on the previous case's value.
    std::memset(&gSettings, 0xAB, sizeof gSettings);
    std::memset(&gUnlock, 0xAB, sizeof gUnlock);
    SettingsLoad();  // S000, then S002
    EXPECT_EQ(gSettings.windowMode, c.windowMode);
    EXPECT_EQ(gSettings.alertNeverAgain, c.alertNeverAgain);
    EXPECT_STREQ(gSettings.playerName, c.playerName);
    EXPECT_EQ(gUnlock.unlockAll, c.unlockAll);
    EXPECT_EQ(gSettings.modes[kModeOnline], c.modeOnline);
    EXPECT_EQ(gSettings.autoUpdateScores, c.autoUpdateScores);
    EXPECT_EQ(gSettings.connection, c.connection);
    EXPECT_STREQ(gSettings.proxy, c.proxy);
    // everything else as a start with no saved files leaves it
    tGlobalSettings loaded = gSettings;
    // Overwrites gSettings in place, which is why the loaded record was copied aside first.
    SettingsDefaultsSet(kSettingsDefaultsPreferences);
    EXPECT_EQ(loaded.sfxLevel, gSettings.sfxLevel);
    EXPECT_EQ(loaded.difficulty, gSettings.difficulty);
    EXPECT_EQ(0, std::memcmp(loaded.keys, gSettings.keys, sizeof loaded.keys));
    EXPECT_EQ(loaded.windowLeft, gSettings.windowLeft);
    EXPECT_EQ(loaded.windowTop, gSettings.windowTop);
  }
}

TEST_F(SettingsWriter, EmptyScoresLeaveEveryListAndRecordBlank) {
  ASSERT_EQ(Run(""), 0);
  // A plain run writes no score file; only --empty-scores creates S001.
  EXPECT_FALSE(FileExists("Settings/S001"));
  ASSERT_EQ(Run("--empty-scores"), 0);
  ASSERT_TRUE(FileExists("Settings/S001"));
  std::memset(gTopScores, 0xAB, sizeof gTopScores);
  ScoresLoad();
  for (const tTopScore &t : gTopScores) {
    EXPECT_EQ(t.score[0], 0);
    EXPECT_EQ(t.name[0][0], 0);
    EXPECT_EQ(t.segmentRecord, 0);
    EXPECT_EQ(t.holders[1][0], 0);
  }
  // --print-names reads back what the files hold.
  ASSERT_EQ(Run("--empty-scores playerName=Tester"), 0);
  // Built here and not through Run, which would delete the files to be read and does not capture
  // the output.
  const std::string command =
      std::string(VELMORA_BINARY_DIR) + "/tools/settings-writer " + dir.string() + " --print-names";
  FILE *out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[128] = {};
  ASSERT_NE(fgets(line, sizeof line, out), nullptr);
  EXPECT_STREQ(line, "player Tester\n");
  bool names = false, difficulty = false;
  while (fgets(line, sizeof line, out)) {
    // The player line has already been read, so any later line without the "setting " prefix
    // counts as a name from the score lists.
    if (std::strncmp(line, "setting ", 8) != 0) names = true;
    if (std::strcmp(line, "setting difficulty=2\n") == 0) difficulty = true;
  }
  EXPECT_FALSE(names);  // the lists are empty
  EXPECT_TRUE(difficulty);
  pclose(out);
}

TEST_F(SettingsWriter, RefusesWhatItCannotWrite) {
  // In order: an unknown setting, a missing equals sign, a missing value, trailing text after a
  // number, a number one above what a byte holds, and a 40-character name.
  const char *bad[] = {"bogus=1", "windowMode", "windowMode=", "windowMode=1x", "alertNeverAgain=256",
                       "playerName=" "0123456789012345678901234567890123456789"};
  for (const char *args : bad) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Run(args), 2);
    // Run emptied the directory first, so this shows that a refused command leaves no settings
    // file behind.
    EXPECT_FALSE(FileExists("Settings/S000"));
  }
}

}  // namespace
