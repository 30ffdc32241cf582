// Loop score, the pending score and its banking.
#include "loops/loops_fixture.h"

#include "sky/score_bank.h"

namespace {

// One ring with its top-left at (1, 1), resolved once. A w x h ring has 2 * (w + h) - 4 pieces, so
// 3 x 4 gives ten.
struct ScoreCase {
  const char *name;
  int gameType;
  int difficulty;
  int loopsBefore;
  int ringW, ringH;
  const char *multipliers;  // overlay over the ring's area
  double score;             // S before the combo factor
};

// The rows fit one sum: pieces, plus 25 times the loop's number, plus half the square of the
// pieces above eight. This is then scaled by difficulty, game type and collected multipliers.
// Second row: 12 + 25 * 10 + 4 * 4 / 2 = 270, doubled at difficulty 5 and times 5 for the overlay,
// gives 2700.
const ScoreCase kScoreCases[] = {
    {"first loop of four", 0, 2, 0, 2, 2, nullptr, 29},
    {"twelve pieces tenth loop one multiplier", 0, 5, 9, 4, 4, "a", 2700},
    {"two multipliers add up", 0, 0, 0, 2, 2, "bc", 5 * 0.5 * 29},
    {"eight pieces have no square term", 0, 2, 0, 3, 3, nullptr, 33},
    {"ten pieces have a square term", 4, 4, 3, 3, 4, nullptr, 1.5 * (2 + 10 + 100)},
    {"kumo", 3, 1, 0, 2, 2, nullptr, 0.75 * 29},
    {"fall doubles", 5, 2, 0, 2, 2, nullptr, 58},
};

class ScoreCases : public Loops, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreCases, PendsTheLoopScore) {
  const ScoreCase &c = GetParam();
  gSettings.gameType = c.gameType;
  gSettings.difficulty = c.difficulty;
  gScore.loops = c.loopsBefore;
  SkyClear();
  RingPlace(1, 1, c.ringW, c.ringH);
  SkyOverlayFromText(c.multipliers);
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  EXPECT_EQ(gScore.loops, c.loopsBefore + 1);
  // The combo factor is applied before the cut to an integer, so half points survive until then.
  EXPECT_EQ(gScore.pending.score, (int)(c.score * (gComboMultiplier + 1)));
  // The popup place does not depend on the ring's size, as the rings share their top-left cell.
  EXPECT_EQ(gScore.pending.scoreX, 50);
  EXPECT_EQ(gScore.pending.scoreY, 50);
  EXPECT_EQ(gScore.placedFlag, 0);
  // Banking is left to the call that finds no loop. Until then the score is just pending, so a
  // resolution has to be repeated until it returns 0.
  EXPECT_EQ(SkyResolveLoops(0, 0), 0);
  EXPECT_EQ(gScore.score, gScore.pending.score);
}

INSTANTIATE_TEST_SUITE_P(Sky, ScoreCases, ::testing::ValuesIn(kScoreCases),
                         [](const auto &info) {
                           std::string s = info.param.name;
                           for (char &ch : s)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return s;
                         });

// With the stray piece there is no clarity bonus, so the 4 + 25 points come with a score popup and
// no bonus popup.
TEST_F(Loops, FirstLoopBanksTwentyNineWithOnePopup) {
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  EXPECT_EQ(ResolveAll(), 1);
  EXPECT_EQ(gScore.score, 29);
  EXPECT_EQ(gBonusCount, 0);
  EXPECT_EQ(PoolActiveCount(gScorePopups), 1);
  EXPECT_EQ(PoolActiveCount(gBonusPopups), 0);
  EXPECT_EQ(gScore.largestLoop, 4);
  EXPECT_EQ(gScore.piecesInLoops, 4);
  EXPECT_EQ(gGameStats.loopScoreUnits, 29);
}

TEST_F(Loops, EmptySkyPaysClarityWithItsPopup) {
  SkyFromText("43\n56");
  PlacedWithoutSync();
  ResolveAll();
  EXPECT_DOUBLE_EQ(gBonusValues[kBonusClarity], 0.5);
  // No stray piece is placed here, so removing the ring empties the sky. The bonus of 0.5 turns 29
  // into 43.5, cut to 43.
  EXPECT_EQ(gScore.score, (int)(29 * 1.5));
  EXPECT_EQ(PoolActiveCount(gScorePopups), 1);
  EXPECT_EQ(PoolActiveCount(gBonusPopups), 1);
  EXPECT_EQ(gBonusPopups[0].kind, kBonusClarity);
}

TEST_F(Loops, TwoLoopsInOneCallScoreOnce) {
  SkyFromText("43.43\n56.56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  ResolveAll();
  EXPECT_EQ(gScore.loops, 2);
  // Loops found in one call are measured together, and the joint length counts one less than the
  // sum of the pieces.
  EXPECT_EQ(gScore.largestLoop, 7);  // n = 4 + 4 - 1
}

TEST_F(Loops, TesaChainsSuccessiveCalls) {
  gSettings.gameType = 2;
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  // The base rises by 25 with each loop and the factor is the square of the chain length: 29, then
  // 54 * 4, then 79 * 9.
  const int expected[] = {29 * 1, 54 * 4, 79 * 9};
  int pending = 0;
  for (int k = 0; k < 3; k++) {
    // Clears the sky but not the score or the chain, so the next ring continues it. Pending grows
    // through 29 and 245 to 956.
    SkyClear();
    RingPlace(1, 1, 2, 2);
    SkyLayerFromText(kSkyTextKind, "-", 15, 8);
    ASSERT_EQ(SkyResolveLoops(0, 0), 1);
    pending += expected[k];
    EXPECT_EQ(gScore.pending.score, pending);
  }
  EXPECT_EQ(SkyResolveLoops(0, 0), 0);
  EXPECT_EQ(gScore.score, pending);
  // The call without a loop banks the sum and also ends the chain.
  EXPECT_EQ(gComboMultiplier, 0);
  ASSERT_EQ(PoolActiveCount(gBonusPopups), 1);
  EXPECT_EQ(gBonusPopups[0].kind, -1);
  // The shown value is the last factor 9 plus no bonuses, less one: 8.
  EXPECT_EQ(gBonusPopups[0].value, 9 + 0 - 1);
}

TEST_F(Loops, QuivaShortLoopFailsWithFourfoldPenalty) {
  gSettings.gameType = 1;
  gScore.score = 1000;
  gScore.level = 20;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  EXPECT_EQ(gSky[1][1].RCOL, 2);
  // The base of 4 is doubled when it goes pending and doubled again when banked, so the score
  // finally loses 16. A failed loop counts neither as a loop nor as moves.
  EXPECT_EQ(gScore.pending.penalty, 2 * 4);  // L stays 0: base 4
  EXPECT_EQ(gScore.loops, 0);
  EXPECT_EQ(gScore.level, 20);
  EXPECT_EQ(SkyResolveLoops(0, 0), 0);
  EXPECT_EQ(gScore.score, 1000 - 4 * 4);
  ASSERT_EQ(PoolActiveCount(gScorePopups), 1);
  EXPECT_EQ(gScorePopups[0].red, 1);
}

TEST_F(Loops, PenaltyNeverTakesTheScoreBelowZero) {
  gSettings.gameType = 1;
  // The ring costs 16 as in the test above, more than the 10 points there are.
  gScore.score = 10;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  ResolveAll();
  EXPECT_EQ(gScore.score, 0);
}

TEST_F(Loops, QuivaLongLoopEarnsMoves) {
  gSettings.gameType = 1;
  gSettings.difficulty = 0;
  gScore.level = 10;
  gScore.quivaLoopsLeft = 5;
  SkyClear();
  RingPlace(1, 1, 2, 3);  // 6 pieces, more than 4
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  ResolveAll();
  // The loop adds its 6 pieces to the 10 moves and takes one off the loops still owed.
  EXPECT_EQ(gScore.level, 16);
  EXPECT_EQ(gScore.quivaLoopsLeft, 4);
  // The cut to an integer comes before the fourfold factor: 0.5 * 31 = 15.5 becomes 15 and pays
  // 60, not 62.
  EXPECT_EQ(gScore.score, 4 * (int)(0.5 * (6 + 25)));
}

TEST_F(Loops, GoldenModePaysEnclosedGoldAtOnce) {
  gSettings.gameModes[kModeGolden] = 1;
  SkyClear();
  // The 5 x 4 ring encloses the three gold pieces in row 2, and the 3 x 3 ring encloses the single
  // one at (8, 2).
  RingPlace(1, 1, 5, 4);
  SkyLayerFromText(kSkyTextKind, "$$$", 2, 2);
  RingPlace(7, 1, 3, 3);
  SkyLayerFromText(kSkyTextKind, "$", 8, 2);
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  // Gold skips the pending score: 1300 is banked by the very call that finds the loops, while the
  // points of the loops themselves are still waiting.
  EXPECT_EQ(gScore.score, 3 * 300 + 400);
  EXPECT_EQ(PoolActiveCount(gScorePopups), 4);  // one per gold piece
  EXPECT_EQ(gSky[1][1].RCOL, 0);
  EXPECT_EQ(gScore.pending.penalty, 0);
  EXPECT_GT(gScore.pending.score, 0);
}

TEST_F(Loops, GoldenModeLoopWithoutGoldFails) {
  gSettings.gameModes[kModeGolden] = 1;
  // A non-zero combo is set first to show that a failed loop resets it.
  gComboMultiplier = 3;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  SkyResolveLoops(0, 0);
  EXPECT_EQ(gSky[1][1].RCOL, 2);
  EXPECT_EQ(gScore.pending.score, 0);
  EXPECT_EQ(gScore.pending.penalty, 4);
  EXPECT_EQ(gComboMultiplier, 0);
}

TEST_F(Loops, PenaltyPopupMovesBelowTheScorePopup) {
  // Pending is filled by hand and the sky is empty, so this call finds nothing and goes straight
  // to banking: 100 + 10 - 5.
  gScore.pending.score = 10;
  gScore.pending.penalty = 5;
  gScore.pending.scoreX = 101;
  gScore.pending.penaltyX = 100;
  gScore.pending.scoreY = gScore.pending.penaltyY = 200;
  gScore.score = 100;
  SkyResolveLoops(0, 0);
  EXPECT_EQ(gScore.score, 105);
  // The two popups would nearly coincide, one unit apart in x and level in y, so the penalty is
  // moved down by 40.
  EXPECT_EQ(gScore.pending.penaltyY, 240);
}

TEST_F(Loops, PracticeWithoutBonusesNeverBanks) {
  gTutorialRound = kRoundLastStand;
  gTutorialNoBonuses = 1;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  ResolveAll();
  EXPECT_EQ(gScore.score, 0);
  // The loop is still found and counted; just the points are withheld.
  EXPECT_EQ(gScore.loops, 1);
}

TEST_F(Loops, MultiplierPiecesAreCollected) {
  SkyFromText("43\n56", "ab\n..");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  SkyResolveLoops(0, 0);
  // Values of collected multipliers add up. Each one leaves its cell, starts a fade there and
  // sends off one token.
  EXPECT_EQ(gScore.loopMultiplier, 5 + 3);
  EXPECT_EQ(gSky[1][1].multiplier, 0);
  EXPECT_EQ(gSky[1][1].fadeTimer, 100);
  int tokens = 0;
  for (const tMultiplierToken &t : gMultiplierTokens) tokens += t.active;
  EXPECT_EQ(tokens, 2);
}

TEST_F(Loops, RecordNoticesWhenRecordsFall) {
  // Both values start equal to the records, so a single loop is enough to pass them.
  gScore.loops = gTopScores[2].loopRecord;
  gScore.score = gTopScores[2].score[0];
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  ResolveAll();
  EXPECT_EQ(gScore.recordNotice[2], 1);
  EXPECT_EQ(gScore.recordNotice[5], 1);
  EXPECT_EQ(gScore.recordNotice[0], 0);  // 4 pieces is no loop-size record
}

}  // namespace
