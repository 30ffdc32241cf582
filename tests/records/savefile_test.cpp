/*
 * Writes the settings, unlock and score records to disk, damages or forges the files, and checks
 * what loading makes of them. SettingsSave and SettingsLoad handle S000 and the unlock file S002
 * together, while the score tables in S001 have their own pair of calls. A record is stored as a
 * two-byte masked length followed by a compressed stream XORed with a running key. The global
 * records are both source and target, so the tests copy, blank or change them between saving and
 * loading. A failed save sets gSettingsReadOnly, which stops later saves until it is cleared.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/fake/os_fake.h"
#include "platform/main/main_loop.h"
#include "platform/rand.h"
#include "records_fixture.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"

namespace {

// The scrambler of one file, learnt from a file the game wrote: the stream
// is what compress2 makes of the record, so the bytes around it give the
// header masks and the running key.
struct tLearntKey {
  // The masks cover the two length bytes. The key starts at keyStart and grows by keyStep after
  // each stream byte, wrapping at 256.
  uint8_t maskHigh, maskLow, keyStart, keyStep;
};

// Compresses at level 1, which has to match the game's own setting because the tests compare and
// measure streams byte for byte. The buffer begins at zlib's worst-case size and is then cut to
// the length really used.
std::vector<uint8_t> Packed(const void *record, size_t size) {
  uLongf n = compressBound(size);
  std::vector<uint8_t> out(n);
  EXPECT_EQ(compress2(out.data(), &n, (const Bytef *)record, size, 1), Z_OK);
  out.resize(n);
  return out;
}

// XOR undoes itself, so a file byte XORed with its known plain byte gives the mask or key. The
// record must hold exactly what was saved, or the streams differ and the result is meaningless. A
// stream of 300 bytes has the length bytes 0x01 and 0x2C, high byte first.
tLearntKey KeyLearn(const std::vector<uint8_t> &file, const void *record, size_t size) {
  std::vector<uint8_t> stream = Packed(record, size);
  tLearntKey k;
  k.maskHigh = (uint8_t)(file[0] ^ (stream.size() >> 8));
  k.maskLow = (uint8_t)(file[1] ^ (stream.size() & 255));
  k.keyStart = (uint8_t)(file[2] ^ stream[0]);
  // The second stream byte was XORed with keyStart + keyStep, so subtracting the start leaves the
  // step. Keys 0xF0 and 0x10 give 0x20, because the cast wraps the difference.
  k.keyStep = (uint8_t)((file[3] ^ stream[1]) - k.keyStart);
  return k;
}

// One record as the game stores it, for any payload.
std::vector<uint8_t> RecordEncode(const tLearntKey &k, const void *payload, size_t size) {
  std::vector<uint8_t> stream = Packed(payload, size);
  std::vector<uint8_t> out = {(uint8_t)((stream.size() >> 8) ^ k.maskHigh),
                              (uint8_t)((stream.size() & 255) ^ k.maskLow)};
  uint8_t key = k.keyStart;
  // The key advances after each byte is written, so the first stream byte uses keyStart itself,
  // just as KeyLearn assumes.
  for (uint8_t b : stream) {
    out.push_back(b ^ key);
    key = (uint8_t)(key + k.keyStep);
  }
  return out;
}

class SaveFiles : public RecordsDir {
 protected:
  void SetUp() override {
    // The base class has to run first: it changes into the scratch folder and clears the read-only
    // flag that would block saving.
    RecordsDir::SetUp();
    gSoundDisabled = 1;
    SettingsDefaultsSet(kSettingsDefaultsAll);
    UnlockDefaultsSet(1, 1);
    for (int d = 0; d < kDifficultyCount; d++) TopScoreDefaultsSet(d);
  }

  // Distinct, non-default contents of all three records.
  static void RecordsFill() {
    std::strcpy(gSettings.playerName, "Round trip");
    gSettings.difficulty = 4;
    gSettings.keys[kKeySlotDrop] = 'Q';
    gBlocksGame.best = 31337;
    gUnlock.cumulativeScore = 123456;
    gStatistics[5].totalTime = 98.5;
    OptionMarkQuiet(kUnlockTesa);
    for (int d = 0; d < kDifficultyCount; d++) {
      std::snprintf(gTopScores[d].name[0], kNameLength, "Table %d", d);
      gTopScores[d].score[0] = 1000000 + d;
    }
  }
  // Writes the unlocked value straight into the mark, without the sound that OptionMark sets off.
  static void OptionMarkQuiet(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }

  // Blanks the globals so that values found after a load must come from the file or the defaults,
  // not from what was left in memory.
  static void RecordsForget() {
    std::memset(&gSettings, 0, sizeof gSettings);
    std::memset(&gUnlock, 0, sizeof gUnlock);
    std::memset(gTopScores, 0, sizeof gTopScores);
  }

  // A stored table is recognised by the score from RecordsFill and a replaced one by its default:
  // table 3 holds 1000003 if it was loaded and 40000 if it was not.
  static void ScoresExpect(const bool stored[kDifficultyCount]) {
    for (int d = 0; d < kDifficultyCount; d++) {
      if (stored[d]) {
        EXPECT_EQ(gTopScores[d].score[0], 1000000 + d) << "table " << d;
      } else {
        EXPECT_STREQ(gTopScores[d].name[0], "Anonymous") << "table " << d;
        EXPECT_EQ(gTopScores[d].score[0], 10000 * (d + 1)) << "table " << d;
      }
    }
  }

  static bool SettingsAreDefault() { return std::strcmp(gSettings.playerName, "Anonymous") == 0; }
  static bool UnlockIsDefault() { return gUnlock.cumulativeScore == 0 && !OptionUnlocked(kUnlockTesa); }
};

TEST_F(SaveFiles, RoundTripOfEveryFile) {
  RecordsFill();
  // These copies are taken before saving and compared as raw bytes, so a difference in any field
  // fails the test.
  tGlobalSettings settings = gSettings;
  tUnlock unlock = gUnlock;
  std::vector<tTopScore> tables(gTopScores, gTopScores + kDifficultyCount);
  SettingsSave();
  ScoresSave();
  EXPECT_EQ(gSettingsReadOnly, 0);
  EXPECT_FALSE(FileExists("Settings/S000.tmp"));

  RecordsForget();
  SettingsLoad();  // loads the unlock file too
  ScoresLoad();
  EXPECT_EQ(std::memcmp(&settings, &gSettings, sizeof settings), 0);
  EXPECT_EQ(std::memcmp(&unlock, &gUnlock, sizeof unlock), 0);
  EXPECT_EQ(std::memcmp(tables.data(), gTopScores, sizeof gTopScores), 0);
  EXPECT_TRUE(OptionUnlocked(kUnlockTesa));
}

// The a-z-k-l preset leaves four movement keys unbound (code 0); a restart
// must keep them unbound, or the preset would no longer be recognised.
TEST_F(SaveFiles, UnboundKeysOfAPresetSurviveASaveAndALoad) {
  gSettings.controlPreset = 2;
  ControlPresetApply();
  // The preset's keys are copied into the custom controls as well, so the unbound code 0 is
  // checked in both places where keys are stored.
  std::memcpy(gSettings.customControls.keys, gSettings.keys, sizeof gSettings.keys);
  gSettings.customControls.mouseControl = 0;
  ASSERT_EQ(gSettings.keys[kKeySlotUpLeft], 0);
  ASSERT_EQ(ControlPresetDetect(), 2);
  tGlobalSettings saved = gSettings;
  SettingsSave();

  RecordsForget();
  SettingsLoad();
  for (int slot = 0; slot < kKeySlotCount; slot++) {
    EXPECT_EQ(gSettings.keys[slot], saved.keys[slot]) << "slot " << slot;
    EXPECT_EQ(gSettings.customControls.keys[slot], saved.customControls.keys[slot]) << "slot " << slot;
  }
  EXPECT_EQ(ControlPresetDetect(), 2);
}

TEST_F(SaveFiles, SavingTheSameRecordsTwiceWritesTheSameBytes) {
  RecordsFill();
  SettingsSave();
  ScoresSave();
  const char *paths[] = {"Settings/S000", "Settings/S001", "Settings/S002"};
  std::vector<uint8_t> first[3];
  // Identical output matters to the tests below, which find record positions and learn keys by
  // compressing the same data again.
  for (int i = 0; i < 3; i++) first[i] = BytesRead(paths[i]);
  SettingsSave();
  ScoresSave();
  for (int i = 0; i < 3; i++) EXPECT_EQ(BytesRead(paths[i]), first[i]) << paths[i];
}

TEST_F(SaveFiles, MissingFilesGiveDefaults) {
  RecordsForget();
  // A value outside the drawn range, so a result from 0 to 32767 shows that loading replaced it.
  gInstallNumber = -1;
  SettingsLoad();
  ScoresLoad();
  EXPECT_TRUE(SettingsAreDefault());
  EXPECT_EQ(gSettings.difficulty, 2);
  EXPECT_EQ(gUnlockCountdowns[kCountdownTemperature], 273);
  EXPECT_GE(gInstallNumber, 0);  // a new installation number was drawn
  EXPECT_LE(gInstallNumber, 32767);
  const bool none[kDifficultyCount] = {};
  ScoresExpect(none);
}

TEST_F(SaveFiles, FirstRunWritesSettingsAndUnlockButNoScores) {
  SettingsLoad();
  ScoresLoad();
  // Only SettingsSave is called, and it writes the unlock file too. The score file appears only
  // after a ScoresSave.
  SettingsSave();
  EXPECT_TRUE(FileExists("Settings/S000"));
  EXPECT_TRUE(FileExists("Settings/S002"));
  EXPECT_FALSE(FileExists("Settings/S001"));
}

// One damaged single-record file: that record takes its defaults.
struct tDamageCase {
  const char *what;
  // Changes the file's bytes in place and may shorten them. The files given to it are complete
  // saved records, so the fixed indexes exist.
  void (*damage)(std::vector<uint8_t> &file);
};

// The header is masked by XOR, so flipping a bit in the file flips the same bit of the decoded
// length. Bit 0x80 of the first byte is the sign bit of a 16-bit length. The noise case leaves
// both header bytes alone, so the length still fits and only the stream is bad.
const tDamageCase kDamages[] = {
    {"one byte cut off", [](std::vector<uint8_t> &f) { f.pop_back(); }},
    {"cut after the header", [](std::vector<uint8_t> &f) { f.resize(2); }},
    {"only one header byte", [](std::vector<uint8_t> &f) { f.resize(1); }},
    {"empty file", [](std::vector<uint8_t> &f) { f.clear(); }},
    {"one stream byte flipped", [](std::vector<uint8_t> &f) { f[f.size() / 2] ^= 0x10; }},
    {"first stream byte flipped", [](std::vector<uint8_t> &f) { f[2] ^= 0x01; }},
    {"length one off", [](std::vector<uint8_t> &f) { f[1] ^= 0x01; }},
    {"negative length", [](std::vector<uint8_t> &f) { f[0] ^= 0x80; }},
    {"stream replaced by noise", [](std::vector<uint8_t> &f) {
       for (size_t i = 2; i < f.size(); i++) f[i] = (uint8_t)(i * 37 + 11);
     }},
};

TEST_F(SaveFiles, DamagedSettingsOrUnlockFileFallsBackToDefaults) {
  for (const tDamageCase &c : kDamages) {
    for (const char *path : {"Settings/S000", "Settings/S002"}) {
      // Everything is rebuilt for each case, because the previous load left one record at its
      // defaults.
      SeedRand(1);
      SettingsDefaultsSet(kSettingsDefaultsAll);
      UnlockDefaultsSet(1, 1);
      RecordsFill();
      gInstallNumber = 5;
      SettingsSave();
      std::vector<uint8_t> file = BytesRead(path);
      c.damage(file);
      BytesWrite(path, file);

      SeedRand(2);
      SettingsLoad();
      // SettingsLoad reads both files, so each case also checks that damage in one does not reset
      // the record in the other.
      bool settingsFile = std::strcmp(path, "Settings/S000") == 0;
      EXPECT_EQ(SettingsAreDefault(), settingsFile) << c.what << " in " << path;
      EXPECT_EQ(UnlockIsDefault(), !settingsFile) << c.what << " in " << path;
      // a replaced unlock record starts a new installation
      if (!settingsFile) {
        EXPECT_NE(gInstallNumber, 5) << c.what;
      }
    }
  }
}

TEST_F(SaveFiles, RecordOfAnotherScramblerOrSizeIsRefused) {
  RecordsFill();
  SettingsSave();
  tLearntKey key = KeyLearn(BytesRead("Settings/S000"), &gSettings, sizeof gSettings);
  // what we learnt reproduces the game's own file
  EXPECT_EQ(RecordEncode(key, &gSettings, sizeof gSettings), BytesRead("Settings/S000"));

  struct tForgery {
    const char *what;
    std::vector<uint8_t> file;
  };
  // Both make valid compressed streams, so only the unpacked size can give them away.
  std::vector<uint8_t> shorter(sizeof gSettings - 1, 0), longer(sizeof gSettings + 1, 0);
  std::memcpy(shorter.data(), &gSettings, shorter.size());
  std::memcpy(longer.data(), &gSettings, sizeof gSettings);
  tLearntKey otherKey = key;
  // The first stream byte still decodes correctly, but from the second on the key drifts by one
  // more each time.
  otherKey.keyStep = (uint8_t)(otherKey.keyStep + 1);
  tLearntKey otherMask = key;
  // Flipping the lowest bit of the high byte makes the decoded length wrong by 256.
  otherMask.maskHigh ^= 0x01;
  const tForgery forgeries[] = {
      {"one byte short", RecordEncode(key, shorter.data(), shorter.size())},
      {"one byte long", RecordEncode(key, longer.data(), longer.size())},
      {"other key", RecordEncode(otherKey, &gSettings, sizeof gSettings)},
      {"other mask", RecordEncode(otherMask, &gSettings, sizeof gSettings)},
      {"zero length", {key.maskHigh, key.maskLow}},
  };
  for (const tForgery &f : forgeries) {
    BytesWrite("Settings/S000", f.file);
    SettingsLoad();
    EXPECT_TRUE(SettingsAreDefault()) << f.what;
  }
}

TEST_F(SaveFiles, DamageInOneScoreTableCostsOnlyThatTable) {
  RecordsFill();
  ScoresSave();
  std::vector<uint8_t> file = BytesRead("Settings/S001");
  // find where each table's record starts: two header bytes and its stream
  size_t start[kDifficultyCount];
  // The file has no table of offsets, so the positions come from compressing each table again and
  // adding its two header bytes. This works only while the tables in memory are still the ones
  // that were saved.
  size_t at = 0;
  for (int d = 0; d < kDifficultyCount; d++) {
    start[d] = at;
    at += 2 + Packed(&gTopScores[d], sizeof(tTopScore)).size();
  }
  // If the recomputed sizes did not add up to the file, the offset used below would hit the wrong
  // table.
  ASSERT_EQ(at, file.size());

  std::vector<uint8_t> damaged = file;
  damaged[start[3] + 40] ^= 0x44;  // inside table 3's data bytes
  BytesWrite("Settings/S001", damaged);
  ScoresLoad();
  // Table 3's length header is intact, so the loader can still step over its bad stream and reach
  // tables 4 and 5.
  const bool onlyThree[kDifficultyCount] = {true, true, true, false, true, true};
  ScoresExpect(onlyThree);
}

TEST_F(SaveFiles, BadLengthHeaderCostsTheTablesAfterItToo) {
  RecordsFill();
  ScoresSave();
  std::vector<uint8_t> file = BytesRead("Settings/S001");
  size_t at = 0;
  // Ends at the first header byte of table 3, after three complete records.
  for (int d = 0; d < 3; d++) at += 2 + Packed(&gTopScores[d], sizeof(tTopScore)).size();
  const bool firstThree[kDifficultyCount] = {true, true, true, false, false, false};

  for (uint8_t flip : {(uint8_t)0x01, (uint8_t)0x80}) {  // one off; negative
    std::vector<uint8_t> damaged = file;
    // The sign bit sits in the high byte, which comes first, and the one-off flip goes into the
    // low byte after it. With a wrong length the start of the next record is lost, so tables 4 and
    // 5 fall back to their defaults too.
    damaged[at + (flip == 0x80 ? 0 : 1)] ^= flip;
    BytesWrite("Settings/S001", damaged);
    ScoresLoad();
    ScoresExpect(firstThree);
  }
}

TEST_F(SaveFiles, LoadedTextsAreTerminatedWithinTheirFields) {
  // Fills the fields to their last byte with no terminator, so the saved texts would run on into
  // the neighbouring data. Loading must put a terminator in the last byte, which leaves
  // kNameLength - 1 characters.
  std::memset(gSettings.playerName, 'N', sizeof gSettings.playerName);
  std::memset(gTopScores[2].holders[4], 'H', kNameLength);
  std::memset(gStatistics[1].miniTopNames[5][2], 'M', kNameLength);
  SettingsSave();
  ScoresSave();
  SettingsLoad();
  ScoresLoad();
  EXPECT_EQ(std::strlen(gSettings.playerName), (size_t)kNameLength - 1);
  EXPECT_EQ(std::strlen(gTopScores[2].holders[4]), (size_t)kNameLength - 1);
  EXPECT_EQ(std::strlen(gStatistics[1].miniTopNames[5][2]), (size_t)kNameLength - 1);
}

TEST_F(SaveFiles, MissingFolderSwitchesSavingOffForTheRun) {
  std::filesystem::remove_all("Settings");
  SettingsSave();
  EXPECT_EQ(gSettingsReadOnly, 1);
  // The folder is back, but the flag set by the first failure still holds, so none of the three
  // saves may create a file.
  std::filesystem::create_directories("Settings");
  SettingsSave();
  UnlockSave();
  ScoresSave();
  EXPECT_FALSE(FileExists("Settings/S000"));
  EXPECT_FALSE(FileExists("Settings/S001"));
  EXPECT_FALSE(FileExists("Settings/S002"));
}

TEST_F(SaveFiles, FailedSaveLeavesThePreviousFileWhole) {
  RecordsFill();
  SettingsSave();
  ScoresSave();
  std::vector<uint8_t> settingsBefore = BytesRead("Settings/S000");
  std::vector<uint8_t> scoresBefore = BytesRead("Settings/S001");
  // the temporary files cannot be created: a folder is in their way
  std::filesystem::create_directories("Settings/S000.tmp");
  std::filesystem::create_directories("Settings/S001.tmp");
  // Differs from the saved 4, so the last check can tell the old file from a new one.
  gSettings.difficulty = 0;
  SettingsSave();
  EXPECT_EQ(gSettingsReadOnly, 1);
  // The failed settings save has switched saving off. Without this reset ScoresSave would not try
  // at all, and its own failure would go untested.
  gSettingsReadOnly = 0;
  ScoresSave();
  EXPECT_EQ(gSettingsReadOnly, 1);
  EXPECT_EQ(BytesRead("Settings/S000"), settingsBefore);
  EXPECT_EQ(BytesRead("Settings/S001"), scoresBefore);
  SettingsLoad();
  EXPECT_EQ(gSettings.difficulty, 4);
}

}  // namespace

// Start-up has to delete the leftover temporary files and load the complete ones beside them.
// ShutDown ends the run that StartUp began.
TEST_F(SaveFiles, StartUpRemovesWhatAnInterruptedSaveLeftAndLoadsTheGoodFiles) {
  RecordsFill();
  SettingsSave();
  ScoresSave();
  const uint8_t half[] = {0x12, 0x34, 0x56};
  for (const char *tmp : {"Settings/S000.tmp", "Settings/S001.tmp", "Settings/S002.tmp"})
    ASSERT_TRUE(BytesWrite(tmp, half, sizeof half));
  RecordsForget();
  FakeOsReset();
  ASSERT_TRUE(StartUp());
  for (const char *tmp : {"Settings/S000.tmp", "Settings/S001.tmp", "Settings/S002.tmp"})
    EXPECT_FALSE(FileExists(tmp)) << tmp;
  EXPECT_STREQ(gSettings.playerName, "Round trip");
  EXPECT_TRUE(OptionUnlocked(kUnlockTesa));
  const bool all[kDifficultyCount] = {true, true, true, true, true, true};
  ScoresExpect(all);
  ShutDown();
}

// Counters of crafted unlock, scores and settings files at the ends of int,
// and time totals that are no numbers: each is held to its range on load,
// and the start counted by start-up stops at the largest int instead of
// wrapping.
TEST_F(SaveFiles, LoadedCountersAreHeldToTheirRangeAndStartUpCannotOverflowThem) {
  // The value written to the file, the value expected after loading, and the start counter after
  // one start-up. INT32_MIN loads as 0 and then counts to 1, while INT32_MAX stays where it is.
  struct tCase {
    int32_t stored, loaded, afterStart;
  };
  const tCase cases[] = {{0, 0, 1}, {INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MIN, 0, 1}, {-1, 0, 1}};
  // Pairs of stored and expected totals. A huge finite time is kept, while negative, infinite and
  // NaN times become 0.
  const double totals[][2] = {{1e300, 1e300}, {-5, 0}, {NAN, 0}, {INFINITY, 0}, {-INFINITY, 0}};
  for (const tCase &c : cases) {
    SCOPED_TRACE(c.stored);
    UnlockDefaultsSet(1, 1);
    for (tStatistics &s : gStatistics) {
      s.starts = s.games = s.loops = s.quivaWon = s.fallBestLevel = c.stored;
      s.bonusCounts[3] = c.stored;
    }
    gUnlock.cumulativeScore = gUnlock.cumulativeLoops = c.stored;
    // Read before it is overwritten, because a loaded countdown may not exceed its armed value: a
    // stored INT32_MAX comes back as this number, not as INT32_MAX.
    const int32_t armedTemperature = gUnlock.countdowns[kCountdownTemperature];
    gUnlock.countdowns[kCountdownTemperature] = c.stored;
    gUsageCounters[kUsageGames] = c.stored;
    gTopScores[1].loops[0] = gTopScores[1].loopRecord = c.stored;
    gBlocksGame.best = gBlocksGame.score = c.stored;
    SettingsSave();  // the unlock file with it
    ScoresSave();
    RecordsForget();
    SettingsLoad();
    ScoresLoad();
    EXPECT_EQ(gTopScores[1].loops[0], c.loaded);
    EXPECT_EQ(gTopScores[1].loopRecord, c.loaded);
    EXPECT_EQ(gBlocksGame.best, c.loaded);
    EXPECT_EQ(gBlocksGame.score, c.loaded);
    for (const tStatistics &s : gStatistics) {
      EXPECT_EQ(s.starts, c.loaded);
      EXPECT_EQ(s.games, c.loaded);
      EXPECT_EQ(s.loops, c.loaded);
      EXPECT_EQ(s.quivaWon, c.loaded);
      EXPECT_EQ(s.fallBestLevel, c.loaded);
      EXPECT_EQ(s.bonusCounts[3], c.loaded);
    }
    EXPECT_EQ(gUnlock.cumulativeScore, c.loaded);
    EXPECT_EQ(gUnlock.cumulativeLoops, c.loaded);
    EXPECT_EQ(gUnlock.countdowns[kCountdownTemperature], std::min(c.loaded, armedTemperature));
    EXPECT_EQ(gUsageCounters[kUsageGames], c.loaded);
    FakeOsReset();
    // Start-up loads the same files again, so the counter begins from the loaded value and not
    // from the one written.
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(gStatistics[0].starts, c.afterStart);
    ShutDown();
  }
  for (const auto &t : totals) {
    SCOPED_TRACE(t[0]);
    UnlockDefaultsSet(1, 1);
    gStatistics[2].totalTime = gStatistics[2].longestGame = t[0];
    UnlockSave();
    UnlockLoad();
    EXPECT_EQ(gStatistics[2].totalTime, t[1]);
    EXPECT_EQ(gStatistics[2].longestGame, t[1]);
  }
  // Countdowns run down from the value they are armed with: a loaded one
  // is held between 0 and that value.
  UnlockDefaultsSet(1, 1);
  int32_t armed[kUnlockCountdownCount];
  // Copied before the loop, which overwrites the live countdowns and needs the armed values as
  // upper limits. For a countdown armed at 273, INT32_MAX loads as 273, INT32_MIN as 0, and 1
  // stays 1.
  std::memcpy(armed, gUnlockCountdowns, sizeof armed);
  const int32_t armedKinds = gUnlock.bonusKindsLeft;
  ASSERT_GT(armedKinds, 0);
  for (const int32_t stored : {INT32_MAX, INT32_MIN, 0, 1}) {
    SCOPED_TRACE(stored);
    for (int32_t &c : gUnlockCountdowns) c = stored;
    gUnlock.bonusKindsLeft = stored;
    UnlockSave();
    UnlockLoad();
    for (int i = 0; i < kUnlockCountdownCount; i++)
      EXPECT_EQ(gUnlockCountdowns[i], std::clamp(stored, 0, armed[i])) << "countdown " << i;
    EXPECT_EQ(gUnlock.bonusKindsLeft, std::clamp(stored, 0, armedKinds));
  }
  // The falling-blocks game's timers and the offsets its drawing eases back
  // to rest, at the extremes of a double and not numbers at all.
  struct tTimerCase {
    // One stored value goes into all six fields, and the other members give what each should hold
    // after loading. The ranges differ: gameOver, fallClock and fade stop at 0 below, drop and
    // slideY stop at 0 above, and turn may go either way.
    double stored, gameOver, fallClock, fade, drop, turn, slideY;
  };
  // The lowest drop offset allowed is the height of all rows in pixels, taken as negative.
  const double wellDrop = -kBlocksCellPixels * kBlocksRows;
  // Infinities and NaN are not clamped to the nearest end: they give 0, except for the game-over
  // countdown, which gets 1. Finite values are clamped, so -3 survives only in the fields that
  // allow negatives and 3 only in those that allow positives.
  const tTimerCase timers[] = {
      {1e300, kBlocksGameOverTicks, (double)kBlocksSlowestFallTicks, kBlocksCellPixels, 0, kBlocksTurnDegrees, 0},
      {-1e300, 0, 0, 0, wellDrop, -kBlocksTurnDegrees, -kBlocksCellPixels},
      {INFINITY, 1, 0, 0, 0, 0, 0},
      {-INFINITY, 1, 0, 0, 0, 0, 0},
      {NAN, 1, 0, 0, 0, 0, 0},
      {-3, 0, 0, 0, -3, -3, -3},
      {3, 3, 3, 3, 0, 3, 0},
  };
  for (const tTimerCase &t : timers) {
    SCOPED_TRACE(t.stored);
    // Resets the game's state so that nothing held over from the previous case can affect this
    // one.
    SettingsDefaultsSet(kSettingsDefaultsAll);
    gBlocksGame.gameOverCountdown = gBlocksGame.fallClock = gBlocksGame.turnAngle = t.stored;
    gBlocksGame.slideY = t.stored;
    gBlocksGame.clearFade[3][4] = gBlocksGame.dropOffset[3][4] = t.stored;
    SettingsSave();
    SettingsLoad();
    EXPECT_EQ(gBlocksGame.gameOverCountdown, t.gameOver);
    EXPECT_EQ(gBlocksGame.fallClock, t.fallClock);
    EXPECT_EQ(gBlocksGame.clearFade[3][4], t.fade);
    EXPECT_EQ(gBlocksGame.dropOffset[3][4], t.drop);
    EXPECT_EQ(gBlocksGame.turnAngle, t.turn);
    EXPECT_EQ(gBlocksGame.slideY, t.slideY);
  }
}
