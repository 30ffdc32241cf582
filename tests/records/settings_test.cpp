/*
 * Exercises how the global settings record gets its defaults and how out-of-range stored values
 * are repaired. The fixture zeroes gSettings, fixes the random seed and applies every default, so
 * each test starts from a fresh start's state. Tests then write straight into gSettings and
 * gBlocksGame, call SettingsDefaultsSet or SettingsClean, and read the same globals back. Because
 * that state is shared, a test needing a clean slate midway must apply the defaults again itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/rand.h"
#include "resources/settings.h"

namespace {

// Views the record as raw bytes, so a test can pin the stored layout by offset as well as by field
// name.
const uint8_t *SettingsBytes() { return reinterpret_cast<const uint8_t *>(&gSettings); }

class Settings : public testing::Test {
 protected:
  void SetUp() override {
    // The defaults leave bytes past offset 4,135 alone, so without this a value such as
    // reserved4306[0] = 7 would leak from one test into the next.
    std::memset(&gSettings, 0, sizeof gSettings);
    // A fixed seed makes any random draw during the default fill repeat from run to run.
    SeedRand(1);
    SettingsDefaultsSet(kSettingsDefaultsAll);
  }
};

TEST_F(Settings, FreshRecordTakesEveryDefault) {
  EXPECT_EQ(gSettings.difficulty, 2);
  EXPECT_EQ(gSettings.gameType, 0);
  EXPECT_EQ(gSettings.windowMode, 1);
  EXPECT_EQ(gSettings.windowLeft, 100);
  EXPECT_EQ(gSettings.windowTop, 100);
  EXPECT_EQ(gSettings.sfxLevel, 3);
  EXPECT_EQ(gSettings.musicLevel, 3);
  EXPECT_EQ(gSettings.movementSpeed, 1);
  EXPECT_EQ(gSettings.hideCursor, 1);
  EXPECT_EQ(gSettings.middleClickNext, 1);
  EXPECT_EQ(gSettings.controlPreset, 4);
  EXPECT_EQ(gSettings.tutorialPage, 1);
  EXPECT_STREQ(gSettings.playerName, "Anonymous");
  EXPECT_STREQ(gSettings.proxy, "");  // no proxy is named until the player names one
  EXPECT_EQ(gSettings.introNeverAgainCopy, 0xFF);
  EXPECT_EQ(gSettings.alertNeverAgain, 0);
  for (int i = 0; i < kFreqCount; i++) {
    EXPECT_EQ(gSettings.frequencies[i], 2);
    EXPECT_EQ(gSettings.gameFrequencies[i], 2);
    EXPECT_EQ(gSettings.frequencyLocked[i], 2);
  }
  // The OR is 0 only when all three values are 0, so one check covers the three arrays.
  for (int i = 0; i < kModeCount; i++) EXPECT_EQ(gSettings.modes[i] | gSettings.gameModes[i] | gSettings.modeLocked[i], 0);

  // One table serves both the active keys and the copy in the custom controls, since a fresh
  // record must hold the same bindings in each.
  const int32_t keys[kKeySlotCount] = {'8', '2', '4', '6', '7', '9', '1', '3', 4, '5', 'P', 6, 20};
  const tCustomControls &custom = gSettings.customControls;
  for (int i = 0; i < kKeySlotCount; i++) {
    EXPECT_EQ(gSettings.keys[i], keys[i]) << "slot " << i;
    EXPECT_EQ(custom.keys[i], keys[i]) << "slot " << i;
  }
  EXPECT_EQ(custom.mouseControl, 0);
  EXPECT_EQ(custom.swapButtons, 0);
  EXPECT_EQ(custom.middleClickNext, 1);
  EXPECT_EQ(custom.wheelRotate, 1);
  EXPECT_EQ(custom.stored, 1);
}

TEST_F(Settings, FreshBlocksGameHasItsWallsAndDefaults) {
  const uint8_t *bytes = SettingsBytes();
  // The well is expected at byte 64, stored column by column with 17 cells each: column 11, row 5
  // is 64 + 187 + 5 = 256.
  EXPECT_EQ(bytes[64 + 11 * 17 + 5], 1);  // right wall
  EXPECT_EQ(bytes[64 + 5 * 17 + 16], 1);  // floor
  EXPECT_EQ(bytes[64 + 5 * 17 + 15], 0);
  EXPECT_EQ(bytes[64 + 0 * 17 + 3], 1);   // left wall
  EXPECT_EQ(bytes[3910], 1);              // the third switch: show the next shape
  EXPECT_EQ(gBlocksGame.best, 1000);
  EXPECT_EQ(gBlocksGame.gameOverCountdown, 1.0);
  // Only the range is checked, as the shape may depend on the draw. A fresh game stays within 0 to
  // 6, although cleaning accepts stored shapes up to 21.
  EXPECT_GE(gBlocksGame.nextShape, 0);
  EXPECT_LT(gBlocksGame.nextShape, 7);
}

TEST_F(Settings, BlocksDefaultsKeepThePreferences) {
  gSettings.keys[kKeySlotDrop] = 'X';
  gSettings.difficulty = 4;
  // Neither a wall (1) nor an open cell (0), so every cell has to be rewritten for the loop below
  // to pass.
  std::memset(gBlocksGame.well, 5, sizeof gBlocksGame.well);
  gBlocksGame.score = 777;
  SettingsDefaultsSet(kSettingsDefaultsBlocks);
  EXPECT_EQ(gSettings.keys[kKeySlotDrop], 'X');
  EXPECT_EQ(gSettings.difficulty, 4);
  EXPECT_EQ(gBlocksGame.score, 0);
  for (int c = 0; c < kBlocksColumns; c++) {
    for (int r = 0; r < kBlocksRows; r++) {
      // Columns 0 and 11 and row 16 are solid, which leaves columns 1 to 10 and rows 0 to 15 open.
      bool wall = c == 0 || c == 11 || r == 16;
      EXPECT_EQ(gBlocksGame.well[c][r], wall ? 1 : 0) << c << "," << r;
    }
  }
}

TEST_F(Settings, PreferenceDefaultsAfterAGameKeepTheBlocksGameAndReserved) {
  gSettings.gameFrequencies[kFreqStars] = 4;
  gSettings.gameModes[kModeWind] = 1;
  gSettings.practiceBest = 9;
  gSettings.reserved60 = 1234;
  gSettings.reserved4306[0] = 7;
  gBlocksGame.score = 555;
  SettingsDefaultsSet(kSettingsDefaultsPreferences);
  EXPECT_EQ(gSettings.gameFrequencies[kFreqStars], 2);
  EXPECT_EQ(gSettings.gameModes[kModeWind], 0);
  EXPECT_EQ(gSettings.practiceBest, 0);
  EXPECT_EQ(gSettings.reserved60, 1234);
  EXPECT_EQ(gSettings.reserved4306[0], 7);
  EXPECT_EQ(gBlocksGame.score, 555);

  // everything clears offsets 8 to 4,135 first, but nothing outside them
  SettingsDefaultsSet(kSettingsDefaultsAll);
  EXPECT_EQ(gSettings.reserved60, 0);
  EXPECT_EQ(gSettings.reserved4306[0], 7);
}

// One value to plant and the value expected after cleaning. The pointer aims directly at the
// global, so the field must be an int32_t.
struct tCleanCase {
  const char *what;
  int32_t *field;
  int32_t stored;
  int32_t cleaned;
};

TEST_F(Settings, CleaningPutsEveryIndexBackInRange) {
  // A bad value goes to the field's default and not to the nearest limit: difficulty -1 becomes 2,
  // not 0, and a frequency of 5 becomes 2, not 4. The "kept" rows plant legal values, often the
  // highest one, to show that cleaning leaves them alone.
  const tCleanCase cases[] = {
      {"game type", &gSettings.gameType, 6, 0},
      {"game type kept", &gSettings.gameType, 5, 5},
      {"difficulty", &gSettings.difficulty, -1, 2},
      {"difficulty kept", &gSettings.difficulty, 5, 5},
      {"movement speed", &gSettings.movementSpeed, 3, 1},
      {"rotation speed", &gSettings.rotationSpeed, -2, 1},
      {"frequency", &gSettings.frequencies[kFreqSteel], 5, 2},
      {"frequency kept", &gSettings.frequencies[kFreqSteel], 4, 4},
      {"game frequency", &gSettings.gameFrequencies[0], -1, 2},
      {"frequency lock", &gSettings.frequencyLocked[8], 99, 2},
      {"mode", &gSettings.modes[kModeOnline], 2, 0},
      {"game mode", &gSettings.gameModes[kModeHelpful], -1, 0},
      {"mode kept", &gSettings.gameModes[kModeHelpful], 1, 1},
      {"mode lock", &gSettings.modeLocked[3], 7, 0},
      {"window mode", &gSettings.windowMode, 2, 1},
      {"effects level", &gSettings.sfxLevel, 4, 3},
      {"music level", &gSettings.musicLevel, -1, 3},
      {"settings tab", &gSettings.settingsTab, 0, 1},
      {"scores page", &gSettings.scoresPage, 5, 1},
      {"tutorial page", &gSettings.tutorialPage, 10, 1},
      {"tutorial page kept", &gSettings.tutorialPage, 9, 9},
      {"connection", &gSettings.connection, 3, 0},
      {"preset", &gSettings.controlPreset, 5, 4},
      {"preset applied", &gSettings.controlPresetApplied, -1, 0},
      {"key", &gSettings.keys[kKeySlotDrop], 256, 20},
      {"key zero", &gSettings.keys[kKeySlotUp], 0, 0},  // no key: a preset leaves some unbound
      {"key negative", &gSettings.keys[kKeySlotUp], -1, '8'},
      {"key kept", &gSettings.keys[kKeySlotUp], 'W', 'W'},
      {"custom key", &gSettings.customControls.keys[kKeySlotPause], -5, 'P'},
      {"blocks shape", &gBlocksGame.shape, 22, 0},
      {"blocks next shape", &gBlocksGame.nextShape, -1, 0},
      {"blocks next shape kept", &gBlocksGame.nextShape, 21, 21},
      {"blocks level", &gBlocksGame.level, 9, 0},
      {"blocks level lines", &gBlocksGame.levelLines, 10, 0},
  };
  for (const tCleanCase &c : cases) {
    // Restores the whole record before each case, so the value planted by the previous one cannot
    // affect this one.
    SettingsDefaultsSet(kSettingsDefaultsAll);
    *c.field = c.stored;
    SettingsClean();
    EXPECT_EQ(*c.field, c.cleaned) << c.what;
  }
}

TEST_F(Settings, CleaningTerminatesTextsAndMendsTheWell) {
  // Fills the whole buffer and leaves no terminating zero. The strlen calls below are only valid
  // once SettingsClean has put one in the last byte, hence the expected length of size - 1.
  std::memset(gSettings.playerName, 'A', sizeof gSettings.playerName);
  std::memset(gSettings.proxy, 'p', sizeof gSettings.proxy);
  gBlocksGame.well[0][4] = 0;     // a hole in the left wall
  gBlocksGame.well[5][16] = 0;    // and in the floor
  gBlocksGame.well[3][3] = 200;   // no such colour
  gBlocksGame.vanishColour[2][2] = 99;
  // NaN compares false with every number, so a plain "too low or too high" test would let it
  // through; infinity covers the other non-finite value.
  gBlocksGame.dropOffset[4][4] = NAN;
  gBlocksGame.turnAngle = INFINITY;
  gBlocksGame.column = 5000;
  // Starts at zero so that the positive countdown expected below can only come from the cleaning.
  gBlocksGame.gameOverCountdown = 0.0;
  SettingsClean();
  EXPECT_EQ(std::strlen(gSettings.playerName), sizeof gSettings.playerName - 1);
  EXPECT_EQ(std::strlen(gSettings.proxy), sizeof gSettings.proxy - 1);
  EXPECT_EQ(gBlocksGame.well[0][4], 1);
  EXPECT_EQ(gBlocksGame.well[5][16], 1);
  // An unknown colour becomes 1 and not 0, so the cell stays filled.
  EXPECT_EQ(gBlocksGame.well[3][3], 1);
  EXPECT_EQ(gBlocksGame.vanishColour[2][2], 0);
  EXPECT_EQ(gBlocksGame.dropOffset[4][4], 0.0);
  EXPECT_EQ(gBlocksGame.turnAngle, 0.0);
  // a shape outside the well ends that game; the next step starts a new one
  EXPECT_EQ(gBlocksGame.column, 4);
  EXPECT_GT(gBlocksGame.gameOverCountdown, 0.0);
}

}  // namespace
