/*
 * Checks the default score tables, the default unlock record and the marking of unlocked options,
 * all in memory without touching a file. The tests work on the global records directly: they fill
 * them with junk or chosen values, call one of the default setters, and read the globals back. The
 * two flags of UnlockDefaultsSet decide how much is reset, and three tests tell their combinations
 * apart. Sound stays disabled except in the last test, which swaps in the fake audio layer and
 * counts its recorded calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/fake/audio_fake.h"
#include "platform/rand.h"
#include "resources/records.h"
#include "resources/sound.h"

namespace {

struct tTopDefaultsCase {
  int d;
  int32_t firstScore, lastScore;
  int32_t loopSize, segments, loops, bestLoop;
  double combo;
};

TEST(TopScoreDefaults, TablesByDifficulty) {
  const tTopDefaultsCase cases[] = {
      {0, 10000, 1000, 25, 200, 10, 2500, 5.0},
      {1, 20000, 2000, 25, 200, 10, 5000, 5.0},
      {3, 40000, 4000, 30, 225, 10, 10000, 6.0},
      {5, 60000, 6000, 50, 300, 10, 15000, 10.0},
  };
  for (const tTopDefaultsCase &c : cases) {
    // The junk pattern exposes any checked field that the defaults fail to write, since zeroed
    // memory could hide a missing zero.
    std::memset(&gTopScores[c.d], 0x5A, sizeof gTopScores[c.d]);
    TopScoreDefaultsSet(c.d);
    const tTopScore &t = gTopScores[c.d];
    EXPECT_EQ(t.score[0], c.firstScore) << "difficulty " << c.d;
    EXPECT_EQ(t.score[9], c.lastScore) << "difficulty " << c.d;
    // The gap between neighbouring rows equals the lowest score: for difficulty 3 the table runs
    // from 40000 down to 4000 in steps of 4000.
    EXPECT_EQ(t.score[1] - t.score[2], 1000 * (c.d + 1));
    EXPECT_EQ(t.loopSizeRecord, c.loopSize) << "difficulty " << c.d;
    EXPECT_EQ(t.segmentRecord, c.segments) << "difficulty " << c.d;
    EXPECT_EQ(t.loopRecord, c.loops);
    EXPECT_EQ(t.bestLoopRecord, c.bestLoop) << "difficulty " << c.d;
    EXPECT_EQ(t.comboRecord, c.combo) << "difficulty " << c.d;
    for (int i = 0; i < kTopRows; i++) {
      EXPECT_STREQ(t.name[i], "Anonymous");
      EXPECT_EQ(t.segments[i], 100);
      EXPECT_EQ(t.loops[i], 10);
      EXPECT_EQ(t.biggest[i], 30);
      EXPECT_EQ(t.level[i], 10 - i);
      EXPECT_EQ(t.average[i], 5.0);
      EXPECT_EQ(t.reserved800[i], 0);
    }
    for (int h = 0; h < kRecordHolders; h++) EXPECT_STREQ(t.holders[h], "Anonymous");
    // An OR of integers is zero only when each of them is zero, so one comparison covers all four.
    EXPECT_EQ(t.allScores[0] | t.allScores[kTopMoreScores - 1] | t.minScore | t.received, 0);
  }
}

TEST(TopScoreDefaults, OutsideTheSixTablesDoesNothing) {
  // Table 0 is put into a known state and copied first. The indexes just below and just above the
  // valid range must then leave it byte for byte the same.
  TopScoreDefaultsSet(0);
  tTopScore before = gTopScores[0];
  TopScoreDefaultsSet(-1);
  TopScoreDefaultsSet(kDifficultyCount);
  EXPECT_EQ(std::memcmp(&before, &gTopScores[0], sizeof before), 0);
}

class Unlock : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(&gUnlock, 0, sizeof gUnlock);
    SeedRand(1);
    gSoundDisabled = 1;  // marking plays a sound; only the sound test opens the audio layer
  }
};

TEST_F(Unlock, NewInstallationDefaults) {
  // Overwrites the zeros from SetUp, so the zero checks below show that the defaults really clear
  // those fields.
  std::memset(&gUnlock, 0x33, sizeof gUnlock);
  UnlockDefaultsSet(1, 1);
  const int32_t starts[kUnlockCountdownCount] = {273, 10, 200, 50000, 250, 25, 25, 25, 15, 5};
  for (int i = 0; i < kUnlockCountdownCount; i++) EXPECT_EQ(gUnlockCountdowns[i], starts[i]);
  EXPECT_EQ(gUnlock.bonusKindsLeft, 15);
  EXPECT_EQ(gInstallNumber, 41);  // the first draw after seed 1
  EXPECT_EQ(gUsageCounters[kUsageGames], 0);
  EXPECT_EQ(gUnlock.unlockAll, 0);
  EXPECT_EQ(gUnlock.reserved72[0] | gUnlock.reserved72[1159], 0);
  EXPECT_EQ(gStatistics[3].games, 0);
  const int32_t top[kDifficultyCount][3] = {{1500, 1000, 500},   {3000, 2000, 1000},
                                            {6000, 4000, 2000},  {12000, 8000, 4000},
                                            {15000, 10000, 5000}, {20000, 15000, 10000}};
  for (int d = 0; d < kDifficultyCount; d++) {
    for (int slot = 0; slot < kMinigameSlots; slot++) {
      for (int p = 0; p < kMinigamePlaces; p++) {
        EXPECT_EQ(gStatistics[d].miniTopScores[slot][p], top[d][p]);
        EXPECT_STREQ(gStatistics[d].miniTopNames[slot][p], "Anonymous");
      }
    }
  }
  for (int m = 0; m < kUnlockMarkCount; m++) EXPECT_FALSE(OptionUnlocked(m)) << "mark " << m;
}

TEST_F(Unlock, ResetWithoutNewIdKeepsTheCountersAndStatistics) {
  UnlockDefaultsSet(1, 1);
  gUsageCounters[kUsageGames] = 12;
  gInstallNumber = 4242;
  // With the second flag at 0 the usage counters and the installation number survive, although the
  // first flag is still 1.
  UnlockDefaultsSet(1, 0);
  EXPECT_EQ(gUsageCounters[kUsageGames], 12);
  EXPECT_EQ(gInstallNumber, 4242);
}

TEST_F(Unlock, TakingBackTheUnlocksKeepsStatisticsAndHistory) {
  UnlockDefaultsSet(1, 1);
  gInstallNumber = 777;
  gStatistics[2].games = 5;
  gStatistics[2].miniTopScores[0][0] = 99999;
  gUnlock.unlockAll = 1;
  gUnlockCountdowns[kCountdownClouds] = 3;
  gUnlock.cumulativeScore = 1000;
  gBonusesSeen[1] = 7;
  gUnlock.bonusKindsLeft = 2;
  OptionMark(kUnlockKumo);

  // With both flags at 0 only the unlock progress starts over: the clouds countdown goes from 3
  // back to 200 and the seen bonuses return to 0. The statistics, the installation number and even
  // unlockAll stay as they were.
  UnlockDefaultsSet(0, 0);
  EXPECT_EQ(gInstallNumber, 777);
  EXPECT_EQ(gStatistics[2].games, 5);
  EXPECT_EQ(gStatistics[2].miniTopScores[0][0], 99999);
  EXPECT_EQ(gUnlock.unlockAll, 1);
  EXPECT_EQ(gUnlockCountdowns[kCountdownClouds], 200);
  EXPECT_EQ(gUnlock.cumulativeScore, 0);
  EXPECT_EQ(gBonusesSeen[1], 0);
  EXPECT_EQ(gUnlock.bonusKindsLeft, 15);
  EXPECT_EQ(gUnlock.unlockMarks[kUnlockKumo], kUnlockLockedValue[kUnlockKumo]);
}

TEST_F(Unlock, LockTestAnswersFromTheMarkOrUnlockAll) {
  UnlockDefaultsSet(1, 1);
  // If a mark's two values were equal, locked and unlocked could not be told apart, so this has to
  // hold for the checks that follow.
  for (int m = 0; m < kUnlockMarkCount; m++)
    EXPECT_NE(kUnlockLockedValue[m], kUnlockUnlockedValue[m]) << "mark " << m;

  gUnlock.unlockMarks[kUnlockWind] = kUnlockUnlockedValue[kUnlockWind];
  EXPECT_TRUE(OptionUnlocked(kUnlockWind));
  EXPECT_FALSE(OptionUnlocked(kUnlockSteel));
  // a mark holding neither of its values, or another option's unlocked value
  gUnlock.unlockMarks[kUnlockSteel] = (uint8_t)(kUnlockUnlockedValue[kUnlockSteel] + 1);
  EXPECT_FALSE(OptionUnlocked(kUnlockSteel));
  gUnlock.unlockMarks[kUnlockSteel] = kUnlockUnlockedValue[kUnlockWind];
  EXPECT_FALSE(OptionUnlocked(kUnlockSteel));
  // Indexes outside the marks answer locked instead of reading past the array.
  EXPECT_FALSE(OptionUnlocked(-1));
  EXPECT_FALSE(OptionUnlocked(kUnlockMarkCount));

  // unlockAll overrides the marks without changing them, so even the steel mark, still holding a
  // wrong value, now counts as unlocked.
  gUnlock.unlockAll = 1;
  for (int m = 0; m < kUnlockMarkCount; m++) EXPECT_TRUE(OptionUnlocked(m)) << "mark " << m;
}

int UnlockSoundsPlayed(uint32_t sample) {
  int n = 0;
  // callCount can exceed the number of calls the fake keeps, so the scan stops at the array's
  // capacity.
  int kept = gAudioFake.callCount < kAudioFakeCalls ? gAudioFake.callCount : kAudioFakeCalls;
  for (int i = 0; i < kept; i++) {
    const tAudioFakeCall &call = gAudioFake.calls[i];
    if (call.op == kFakeAudioSampleGetChannel && call.handle == sample) n++;
  }
  return n;
}

TEST_F(Unlock, MarkingPlaysTheUnlockSoundOncePerOption) {
  AudioFakeReset();
  gSoundDisabled = 0;
  ASSERT_TRUE(SoundLibraryLoad());
  ASSERT_TRUE(SoundInit());
  // A distinctive handle in slot 41 lets the counter pick the unlock sound out of the other
  // recorded calls.
  const uint32_t sample = 0x4100;
  gSamples[41] = sample;

  UnlockDefaultsSet(1, 1);
  OptionMark(kUnlockBalloons);
  EXPECT_TRUE(OptionUnlocked(kUnlockBalloons));
  EXPECT_EQ(UnlockSoundsPlayed(sample), 1);
  // The option is already unlocked, so marking it again must leave the count at 1.
  OptionMark(kUnlockBalloons);
  EXPECT_EQ(UnlockSoundsPlayed(sample), 1);
  // a mark holding some other value is locked: marking it plays the sound
  gUnlock.unlockMarks[kUnlockGolden] = 0xEE;
  OptionMark(kUnlockGolden);
  EXPECT_EQ(UnlockSoundsPlayed(sample), 2);
  EXPECT_FALSE(OptionUnlocked(kUnlockWinter));
  SoundShutdown();
}

}  // namespace
