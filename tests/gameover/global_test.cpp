// The check against the global lists, the online part of GameOver and the
// best online place per difficulty.
#include "gameover_fixture.h"

namespace {

class GlobalCheck : public GameOverTest {
 protected:
  // The base set-up has to run first: it zeroes the settings and the global lists that OnlineGame
  // then fills.
  void SetUp() override {
    GameOverTest::SetUp();
    OnlineGame();
    // Raised beforehand so that the tests can see the check clear it, whether or not a place is
    // found.
    gGameOverResult.netQuery = 1;
  }
};

struct tCachedCase {
  int score;
  // 1 to 10 for a row of the cached list, 6666 for a score that enters the list below those rows,
  // 0 for no place.
  int positionNet;
  bool result;
};

class CachedLists : public GlobalCheck, public ::testing::WithParamInterface<tCachedCase> {};

// Rows 2,000,000 down to 1,100,000; 500,000 enters the list.
TEST_P(CachedLists, ScoreFindsItsPlaceInTheCachedList) {
  const tCachedCase& c = GetParam();
  gScore.score = c.score;
  // With true the place is worked out from the cached list; with false the place already in
  // positionNet is used.
  EXPECT_EQ(GameOverVerifyGlobal(true), c.result);
  EXPECT_EQ(gGameOverResult.positionNet, c.positionNet);
  EXPECT_EQ((gGameOverResult.recordFlags & 128) != 0, c.result);
  EXPECT_EQ(gGameOverResult.netQuery, 0);
}

// Ties rank below here too. 2,000,000 equals row 1 but beats row 2's 1,900,000, giving place 2;
// 1,100,000 equals row 10 and yields 6666. The minimum must be exceeded, so 500,000 gets nothing
// and 500,001 enters.
INSTANTIATE_TEST_SUITE_P(GameOverVerifyGlobal, CachedLists,
                         ::testing::Values(tCachedCase{2000001, 1, true}, tCachedCase{2000000, 2, true},
                                           tCachedCase{1100001, 10, true}, tCachedCase{1100000, 6666, true},
                                           tCachedCase{500001, 6666, true}, tCachedCase{500000, 0, false}));

struct tServerCase {
  int positionNet;
  int suppressedBefore;
  bool result;
  int positionAfter;
  int suppressedAfter;
};

class ServerPlace : public GlobalCheck, public ::testing::WithParamInterface<tServerCase> {};

TEST_P(ServerPlace, ServerPlaceAndItsSuppressionBit) {
  const tServerCase& c = GetParam();
  gGameOverResult.positionNet = c.positionNet;
  gGameOverResult.suppressed = c.suppressedBefore;
  // In the cached list this score would be place 1, so a result drawn from it instead of the
  // server's place would show.
  gScore.score = 3000000;  // ignored by the server form
  EXPECT_EQ(GameOverVerifyGlobal(false), c.result);
  EXPECT_EQ(gGameOverResult.positionNet, c.positionAfter);
  EXPECT_EQ(gGameOverResult.suppressed, c.suppressedAfter);
  EXPECT_EQ((gGameOverResult.recordFlags & 128) != 0, c.result);
  EXPECT_EQ(gGameOverResult.netQuery, 0);
}

// 1024 acts as a marker. A place of 1030 is no place: it becomes 0 and leaves 6 in suppressed. A
// marker already in suppressed cancels the next place: with 1027, place 5 becomes 0 and 3 remains.
// Without the marker, as with 17, the place stands and suppressed is cleared.
INSTANTIATE_TEST_SUITE_P(GameOverVerifyGlobal, ServerPlace,
                         ::testing::Values(tServerCase{5, 0, true, 5, 0}, tServerCase{0, 0, false, 0, 0},
                                           tServerCase{1030, 0, false, 0, 6}, tServerCase{5, 17, true, 5, 0},
                                           tServerCase{5, 1024 + 3, false, 0, 3}));

TEST_F(GlobalCheck, EachBeatenGlobalRecordMakesItsBitWithoutAPlace) {
  // Far below the list's minimum, so the records alone have to make the result true.
  gScore.score = 1;
  gScore.largestLoop = 91;
  gScore.segments = 900;  // equal: not beaten
  gScore.loops = 301;
  gScore.bestCombo = 20.5;
  gScore.bestLoopScore = 90001;
  EXPECT_TRUE(GameOverVerifyGlobal(true));
  // These are the local record flags shifted up by six bits: 64 becomes 4096, 16 becomes 1024, 8
  // becomes 512 and 4 becomes 256. The 2048 for segments is absent because 900 only ties.
  EXPECT_EQ(gGameOverResult.recordFlags, 4096 | 1024 | 512 | 256);
  EXPECT_EQ(gGameOverResult.positionNet, 0);
}

TEST_F(GlobalCheck, NothingWithoutTheOnlineModeEligibilityOrTheList) {
  gScore.score = 3000000;
  for (int which = 0; which < 3; which++) {
    // Restores all three conditions, so each pass removes exactly one of them.
    OnlineGame();
    if (which == 0) gSettings.gameModes[kModeOnline] = 0;
    if (which == 1) gScore.onlineEligible = 0;
    if (which == 2) gGlobalTopScores[kTestDifficulty].received = 0;
    gGameOverResult = tGameOverResult{};
    EXPECT_FALSE(GameOverVerifyGlobal(true)) << which;
    EXPECT_EQ(gGameOverResult.recordFlags, 0) << which;
  }
}

// ---- the online part of GameOver ---------------------------------------------------------------------

TEST_F(GameOverTest, AGlobalPlaceAloneOpensTheNameEntryOnTheGlobalPage) {
  OnlineGame();
  // Both local lists are filled with higher scores, so 600,000 finds no local place and the dialog
  // can come from the global list alone.
  for (int k = 0; k < kTopMoreScores; k++) Table().allScores[k] = 900000;
  for (int r = 0; r < kTopRows; r++) Table().score[r] = 3000000;
  gScore.score = 600000;
  tDialog* dialog = GameOver();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->kind, kDialogNameEntry);
  EXPECT_EQ(gGameOverResult.netScore, 1);
  EXPECT_EQ(gGameOverResult.LocalScore, 0);
  EXPECT_EQ(gGameOverResult.positionNet, 6666);
  EXPECT_EQ(gSettings.scoresPage, 2);
  EXPECT_TRUE(ScoresSaved());
}

TEST_F(GameOverTest, NoOnlineCheckForAnIneligibleGameOrNoPoints) {
  OnlineGame();
  gScore.onlineEligible = 0;
  gScore.score = 600000;
  for (int r = 0; r < kTopRows; r++) Table().score[r] = 3000000;
  for (int k = 0; k < kTopMoreScores; k++) Table().allScores[k] = 900000;
  EXPECT_EQ(GameOver(), nullptr);
  EXPECT_EQ(gGameOverResult.netScore, 0);
  EXPECT_EQ(gGameOverResult.positionNet, 0);

  // Makes the game eligible again, leaving the missing points as the reason for skipping the
  // check.
  OnlineGame();
  gScore.score = 0;
  gScore.level = 1;
  gScore.largestLoop = 99;  // a global record, but no points
  // Lifts the local record above 99; otherwise a local record would open the name entry and hide
  // the result.
  Table().loopSizeRecord = 100;
  EXPECT_EQ(GameOver(), nullptr);
  EXPECT_EQ(gGameOverResult.netScore, 0);
}

// ---- best online place ----------------------------------------------------------------------------------

struct tRankCase {
  int bestBefore;
  int place;
  int bestAfter;
  bool fall;
};

class BestRank : public GameOverTest, public ::testing::WithParamInterface<tRankCase> {};

TEST_P(BestRank, KeepsTheBestPlaceAndTheTopTenUnlocksFall) {
  const tRankCase& c = GetParam();
  UnlockSoundListen();
  // 0 means that no place has been recorded yet, so a first place of 12 replaces it although 12 is
  // the larger number.
  Stats().bestOnlineRank = c.bestBefore;
  GlobalRankBestSet(kTestDifficulty, c.place);
  EXPECT_EQ(Stats().bestOnlineRank, c.bestAfter);
  EXPECT_EQ(OptionUnlocked(kUnlockFall), c.fall);
  EXPECT_EQ(UnlockSoundsPlayed(), c.fall ? 1 : 0);
  GlobalRankBestSet(kTestDifficulty, c.place);  // the mark is set once
  EXPECT_EQ(UnlockSoundsPlayed(), c.fall ? 1 : 0);
}

// Fall opens when an improved place is within the top ten: 12 to 10 does it. Place 8 after 5 is no
// improvement, so it neither replaces the 5 nor unlocks anything; 0 and -3 are no places at all.
INSTANTIATE_TEST_SUITE_P(GlobalRankBestSet, BestRank,
                         ::testing::Values(tRankCase{0, 12, 12, false}, tRankCase{12, 10, 10, true},
                                           tRankCase{0, 1, 1, true}, tRankCase{5, 8, 5, false},
                                           tRankCase{12, 0, 12, false}, tRankCase{12, -3, 12, false}));

TEST_F(GameOverTest, BestPlaceOfAnUnknownDifficultyIsIgnored) {
  GlobalRankBestSet(-1, 3);
  GlobalRankBestSet(kDifficultyCount, 3);
  // Each difficulty is checked, since an unchecked index would land beside the first or last
  // entry.
  for (int d = 0; d < kDifficultyCount; d++) EXPECT_EQ(gStatistics[d].bestOnlineRank, 0);
  EXPECT_FALSE(OptionUnlocked(kUnlockFall));
}

}  // namespace
