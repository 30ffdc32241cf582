// GameOver on prepared records: the top ten and the further scores, the
// records, the minigame top three, the statistics and the unlock totals.
#include <cctype>

#include "gameover_fixture.h"

namespace {

// ---- top ten and further scores ----------------------------------------------------------------

struct tListCase {
  const char* what;
  int score;
  // Places 1 to 10 are rows of the main table and 11 onward the further scores, so allScores[k] is
  // place 11 + k; 0 stands for no place.
  int slot;        // entrySlot
  // 2 for a top ten row, 1 for a further score, 0 when the score is entered nowhere.
  int flags;       // recordFlags
  bool dialog;     // a name entry opens
};

class TopLists : public GameOverTest, public ::testing::WithParamInterface<tListCase> {};

TEST_P(TopLists, ScoreTakesTheFirstRowItStrictlyBeats) {
  const tListCase& c = GetParam();
  // Distinct falling values make each place recognisable: place 11 holds 2000, place 12 holds
  // 1999, and index 989 holds the 1011 that the place 1000 case ties with.
  for (int k = 0; k < kTopMoreScores; k++) Table().allScores[k] = 2000 - k;
  gScore.score = c.score;
  tDialog* dialog = GameOver();
  EXPECT_EQ(gGameOverResult.entrySlot, c.slot);
  EXPECT_EQ(gGameOverResult.recordFlags, c.flags);
  // A regular game stores the difficulty plus one here, 3 in this fixture, while the minigame test
  // below expects the plain difficulty.
  EXPECT_EQ(gGameOverResult.entryList, kTestDifficulty + 1);
  EXPECT_EQ(dialog != nullptr, c.dialog);
  if (dialog) {
    EXPECT_EQ(dialog->kind, kDialogNameEntry);
  }
  // A further score is entered without asking for a name: the file is saved and the page switched,
  // yet LocalScore stays 0 and no dialog opens.
  EXPECT_EQ(gGameOverResult.LocalScore != 0, c.flags == 2);
  EXPECT_EQ(ScoresSaved(), c.flags != 0);
  EXPECT_EQ(gSettings.scoresPage, c.flags ? 1 : 0);
  // Slot 0 stays null even when a row is taken; the row's name goes into slot 1 and the record
  // holders into slots 2 to 6.
  EXPECT_EQ(gGameOverResult.pendingNames[0], nullptr);
}

// A tie ranks below the older score. 3000 equals row 10 and misses the table, but beats the 2000
// at the head of the further scores and lands in place 11; 2000 ties there and goes to 12, because
// the next value is 1999.
INSTANTIATE_TEST_SUITE_P(
    GameOver, TopLists,
    ::testing::Values(tListCase{"beats row 1", 30001, 1, 2, true},
                      tListCase{"equal to row 1 goes below", 30000, 2, 2, true},
                      tListCase{"equal to row 10 goes to the further scores", 3000, 11, 1, false},
                      tListCase{"equal to place 11 goes below", 2000, 12, 1, false},
                      tListCase{"equal to place 1000 enters nowhere", 1011, 0, 0, false},
                      tListCase{"beats no place", 1000, 0, 0, false}),
    [](const ::testing::TestParamInfo<tListCase>& info) {
      std::string name = info.param.what;
      // GoogleTest parameter names may hold just letters, digits and underscores. The cast matters
      // because isalnum is undefined for a negative char.
      for (char& ch : name)
        if (!isalnum((unsigned char)ch)) ch = '_';
      return name;
    });

TEST_F(GameOverTest, BeatingRowOnePushesRowTenToPlaceElevenAndDropsPlaceThousand) {
  // Steps of 3 starting below row 10's 3000 keep the values distinct, so a shift by one place
  // shows at both ends of the list.
  for (int k = 0; k < kTopMoreScores; k++) Table().allScores[k] = 2990 - 3 * k;
  // Copied before the call, because GameOver moves the rows down within the same table.
  const int oldRowNine = Table().score[8];
  gScore.score = 40000;
  gScore.segments = 77;
  gScore.loops = 8;
  gScore.piecesInLoops = 50;
  gScore.largestLoop = 12;
  gScore.level = 6;
  GameOver();
  tTopScore& t = Table();
  EXPECT_STREQ(t.name[0], "Player");
  // This compares addresses, not text: the pending entry must point into the table row itself, not
  // at a copy of the name.
  EXPECT_EQ(gGameOverResult.pendingNames[1], t.name[0]);
  EXPECT_EQ(t.score[0], 40000);
  EXPECT_EQ(t.segments[0], 77);
  EXPECT_EQ(t.loops[0], 8);
  EXPECT_EQ(t.biggest[0], 12);
  EXPECT_EQ(t.level[0], 6);
  // Pieces in loops divided by loops, here 6.25; the division has to be done in floating point.
  EXPECT_DOUBLE_EQ(t.average[0], 50.0 / 8);
  EXPECT_EQ(t.score[1], 30000);
  // The default first row's level has to travel down with its score, so the parallel arrays stay
  // aligned.
  EXPECT_EQ(t.level[1], 10);
  EXPECT_EQ(t.score[9], oldRowNine);
  EXPECT_EQ(t.allScores[0], 3000);  // the old row 10
  EXPECT_EQ(t.allScores[1], 2990);
  // The last place now holds what stood one place before it; its own former value has fallen off
  // the end.
  EXPECT_EQ(t.allScores[kTopMoreScores - 1], 2990 - 3 * (kTopMoreScores - 2));
}

// The game has no loops, so the average would divide by zero; a NaN stored in the row would fail
// this comparison.
TEST_F(GameOverTest, ARowWithoutLoopsHasAverageZero) {
  gScore.score = 31000;
  GameOver();
  EXPECT_EQ(Table().average[0], 0.0);
}

// ---- records ----------------------------------------------------------------------------------------

struct tRecordCase {
  const char* what;
  // Writes the one gScore field that the case is about; the other fields keep the fixture's
  // values, so no second record interferes.
  void (*set)(double value);
  double value;       // the game's value against the default record
  int flag;
  int pending;        // pendingNames entry
  int holder;         // tTopScore.holders index
  // Read through a function returning double, so that whole-number records and the fractional
  // combo record fit one case type.
  double (*stored)(); // the table's record value afterwards
};

class Records : public GameOverTest, public ::testing::WithParamInterface<tRecordCase> {};

TEST_P(Records, OnlyAStrictlyGreaterValueTakesTheRecord) {
  const tRecordCase& c = GetParam();
  // Taken before the game ends, since GameOver overwrites the record in place.
  const double before = c.stored();
  c.set(c.value);
  tDialog* dialog = GameOver();
  // The expectation follows from the comparison, so a case that equals the record needs no field
  // of its own: 25 against 25 gives false.
  const bool beaten = c.value > before;
  EXPECT_EQ((gGameOverResult.recordFlags & c.flag) != 0, beaten);
  EXPECT_EQ(gGameOverResult.recordHolder != 0, beaten);
  EXPECT_EQ(gGameOverResult.LocalScore != 0, beaten);
  EXPECT_EQ(dialog != nullptr, beaten);
  // Again an address comparison: the pending entry has to be the holder's own buffer in the table.
  EXPECT_EQ(gGameOverResult.pendingNames[c.pending], beaten ? Table().holders[c.holder] : nullptr);
  EXPECT_DOUBLE_EQ(c.stored(), beaten ? c.value : before);
  EXPECT_STREQ(Table().holders[c.holder], "Anonymous");  // written when the name entry closes
}

// The setters cut to int where the field is whole; the case values for those fields are whole
// numbers, so nothing is lost.
void LargestLoopSet(double v) { gScore.largestLoop = (int)v; }
void SegmentsSet(double v) { gScore.segments = (int)v; }
void LoopsSet(double v) { gScore.loops = (int)v; }
void ComboSet(double v) { gScore.bestCombo = v; }
void BestLoopSet(double v) { gScore.bestLoopScore = (int)v; }
double LargestLoopRecord() { return gTopScores[kTestDifficulty].loopSizeRecord; }
double SegmentRecord() { return gTopScores[kTestDifficulty].segmentRecord; }
double LoopRecord() { return gTopScores[kTestDifficulty].loopRecord; }
double ComboRecord() { return gTopScores[kTestDifficulty].comboRecord; }
double BestLoopRecord() { return gTopScores[kTestDifficulty].bestLoopRecord; }

// Each flag is 1 shifted by its pendingNames index: 64 goes with entry 6, 32 with 5, down to 4
// with 2. The top ten row fits the same scheme with flag 2 and entry 1.
INSTANTIATE_TEST_SUITE_P(
    GameOver, Records,
    ::testing::Values(tRecordCase{"largest", LargestLoopSet, 26, 64, 6, kHolderLoopSize, LargestLoopRecord},
                      tRecordCase{"largest_equal", LargestLoopSet, 25, 64, 6, kHolderLoopSize, LargestLoopRecord},
                      tRecordCase{"segments", SegmentsSet, 201, 32, 5, kHolderSegments, SegmentRecord},
                      tRecordCase{"loops", LoopsSet, 11, 16, 4, kHolderLoops, LoopRecord},
                      tRecordCase{"combo", ComboSet, 5.7, 8, 3, kHolderCombo, ComboRecord},
                      tRecordCase{"combo_below", ComboSet, 4.9, 8, 3, kHolderCombo, ComboRecord},
                      tRecordCase{"best_loop", BestLoopSet, 7501, 4, 2, kHolderBestLoop, BestLoopRecord},
                      tRecordCase{"best_loop_equal", BestLoopSet, 7500, 4, 2, kHolderBestLoop, BestLoopRecord}),
    [](const ::testing::TestParamInfo<tRecordCase>& info) { return std::string(info.param.what); });

// Both values have the whole part 5. If the record were cut to an integer before the comparison,
// 5.2 would beat 5 and take it.
TEST_F(GameOverTest, ComboOfFivePointTwoDoesNotBeatFivePointSeven) {
  Table().comboRecord = 5.7;
  gScore.bestCombo = 5.2;
  EXPECT_EQ(GameOver(), nullptr);
  EXPECT_EQ(gGameOverResult.recordFlags, 0);
  EXPECT_DOUBLE_EQ(Table().comboRecord, 5.7);
}

// ---- helpful mode --------------------------------------------------------------------------------

struct tHelpfulCase {
  int segments;
  int suggestedDrops;
  bool duded;
};

class Helpful : public GameOverTest, public ::testing::WithParamInterface<tHelpfulCase> {};

// The cases agree with a limit of half the segments, rounded down: 11 / 2 gives 5, so 5 suggested
// drops are enough, while 12 / 2 gives 6 and 5 are not.
TEST_P(Helpful, MostlySuggestedDropsEnterAsDudedWithoutNameEntry) {
  const tHelpfulCase& c = GetParam();
  gSettings.gameModes[kModeHelpful] = 1;
  gScore.score = 31000;
  gScore.segments = c.segments;
  gScore.suggestedDrops = c.suggestedDrops;
  gScore.loops = 11;  // a loops record too
  tDialog* dialog = GameOver();
  EXPECT_EQ(dialog == nullptr, c.duded);
  EXPECT_STREQ(Table().name[0], c.duded ? "Duded" : "Player");
  // A duded game opens no dialog that could fill in the holder later, so the name has to be in the
  // table at once; otherwise the old holder stays until the name entry closes.
  EXPECT_STREQ(Table().holders[kHolderLoops], c.duded ? "Duded" : "Anonymous");
  EXPECT_STREQ(Table().holders[kHolderCombo], "Anonymous");  // not beaten
  EXPECT_TRUE(ScoresSaved());
  EXPECT_EQ(gSettings.scoresPage, 1);
}

INSTANTIATE_TEST_SUITE_P(GameOver, Helpful,
                         ::testing::Values(tHelpfulCase{10, 5, true}, tHelpfulCase{11, 5, true},
                                           tHelpfulCase{10, 4, false}, tHelpfulCase{12, 5, false}));

// ---- minigames ------------------------------------------------------------------------------------

struct tMiniCase {
  int type;
  int score;
  int slot;  // 0: no place
};

class Minigame : public GameOverTest, public ::testing::WithParamInterface<tMiniCase> {};

// Medium difficulty's top three: 6,000, 4,000, 2,000.
TEST_P(Minigame, TopThreeTakesAStrictlyGreaterScoreUnderItsOwnNames) {
  const tMiniCase& c = GetParam();
  gSettings.gameType = c.type;
  tStatistics& s = Stats();
  // Names are reached through kMiniNameBlock but scores by type - 1, so an index for one array
  // must not be reused for the other.
  char(*names)[kNameLength] = s.miniTopNames[kMiniNameBlock[c.type]];
  // Numbered names show whether a name moves down together with its score.
  for (int p = 0; p < kMinigamePlaces; p++) snprintf(names[p], kNameLength, "Old %d", p);
  // A waiting click that GameOver has to clear when a place is taken, as checked below.
  gInputEvent.type = kEventLeftDown;
  gScore.score = c.score;
  // It would beat the default loop record of 10 in a regular game.
  gScore.loops = 9999;  // no regular record applies to a minigame
  tDialog* dialog = GameOver();

  EXPECT_EQ(gGameOverResult.entrySlot, c.slot);
  EXPECT_EQ(dialog != nullptr, c.slot != 0);
  EXPECT_EQ(Table().loopRecord, 10);
  EXPECT_FALSE(ScoresSaved());  // saved when the name entry closes
  if (c.slot == 0) {
    EXPECT_EQ(gGameOverResult.recordFlags, 0);
    EXPECT_EQ(s.miniTopScores[c.type - 1][2], 2000);
    return;
  }
  const int p = c.slot - 1;
  // Each minigame has its own bit above the regular and global flags: type 1 gives 0x2000, type 2
  // gives 0x4000.
  EXPECT_EQ(gGameOverResult.recordFlags, 0x2000 << (c.type - 1));
  EXPECT_EQ(gGameOverResult.entryList, kTestDifficulty);
  EXPECT_EQ(gGameOverResult.LocalScore, 1);
  EXPECT_EQ(gInputEvent.type, 0);
  EXPECT_EQ(s.miniTopScores[c.type - 1][p], c.score);
  EXPECT_STREQ(names[p], "Player");
  EXPECT_EQ(gGameOverResult.pendingNames[1], names[p]);
  const int oldScores[kMinigamePlaces] = {6000, 4000, 2000};
  // Rows below the new one take their former upper neighbour. A score of 5000 gives 6000, 5000,
  // 4000 with the names Old 0, Player, Old 1; the 2000 drops out.
  for (int k = p + 1; k < kMinigamePlaces; k++) {
    EXPECT_EQ(s.miniTopScores[c.type - 1][k], oldScores[k - 1]);
    char expected[kNameLength];
    snprintf(expected, kNameLength, "Old %d", k - 1);
    EXPECT_STREQ(names[k], expected);
  }
  // the other minigames' tables stay as they were
  for (int other = 1; other <= kMinigameSlots; other++) {
    // Defaults in the other tables prove that neither the score index nor the name block hit a
    // neighbour.
    if (other == c.type) continue;
    EXPECT_EQ(s.miniTopScores[other - 1][0], 6000);
    EXPECT_STREQ(s.miniTopNames[kMiniNameBlock[other]][0], "Anonymous");
  }
}

// The cases cover each of the three places, a tie with third place at 2000, and a score of zero,
// which enters nowhere.
INSTANTIATE_TEST_SUITE_P(GameOver, Minigame,
                         ::testing::Values(tMiniCase{kGameTypeQuiva, 6001, 1}, tMiniCase{kGameTypeTesa, 5000, 2},
                                           tMiniCase{kGameTypeKumo, 2001, 3}, tMiniCase{kGameTypePipe, 4001, 2},
                                           tMiniCase{kGameTypeFall, 7000, 1}, tMiniCase{kGameTypePipe, 2000, 0},
                                           tMiniCase{kGameTypeFall, 0, 0}));

// ---- caps, statistics and totals ------------------------------------------------------------------

TEST_F(GameOverTest, CountersAreCappedAndThePausePatternMoves) {
  // The limits are written back into gScore itself, so code that reads it after GameOver sees the
  // capped numbers.
  gScore.score = 123456789;
  gScore.level = 1500;
  gScore.loops = 10000;
  gScore.segments = 100000;
  gScore.pauseTimer = 3;
  GameOver();
  EXPECT_EQ(gScore.score, 99999999);
  EXPECT_EQ(gScore.level, 999);
  EXPECT_EQ(gScore.loops, 9999);
  EXPECT_EQ(gScore.segments, 99999);
  EXPECT_EQ(gScore.pauseTimer, 4);
}

TEST_F(GameOverTest, StatisticsAddTheGame) {
  gFakeOs.counter = 95000 * 1000ull;  // 95 s on the fake clock
  // Played time is clock minus start minus pauses in milliseconds: 95000 - 20000 - 15000 is 60000,
  // or 60 s. The total thus goes from 100 to 160 and the longest game from 50 to 60.
  gGameStartTime = 20000;
  gPausedTimeTotal = 15000;
  Stats().longestGame = 50;
  Stats().totalTime = 100;
  // Higher than this game's level 4, so the maximum must stay at 9 while the sum of levels still
  // grows by 4.
  Stats().maxLevel = 9;
  gScore.score = 500;
  gScore.level = 4;
  gScore.segments = 30;
  gScore.loops = 3;
  gScore.piecesInLoops = 21;
  gGameStats.placedPieces = 80;
  gGameStats.otherPieces = 5;
  gGameStats.loopScoreUnits = 400;
  gGameStats.bonusCounts[0] = 2;
  gGameStats.bonusCounts[17] = 1;
  GameOver();
  const tStatistics& s = Stats();
  EXPECT_EQ(s.games, 1);
  EXPECT_EQ(s.fullSkies, 0);
  EXPECT_DOUBLE_EQ(s.totalTime, 160);
  EXPECT_DOUBLE_EQ(s.longestGame, 60);
  EXPECT_EQ(s.levels, 4);
  EXPECT_EQ(s.maxLevel, 9);
  EXPECT_EQ(s.scoreUnits, 500);
  EXPECT_EQ(s.segments, 30);
  EXPECT_EQ(s.placedPieces, 80);
  EXPECT_EQ(s.otherPieces, 5);
  EXPECT_EQ(s.loopPieces, 21);
  EXPECT_EQ(s.loops, 3);
  EXPECT_EQ(s.loopScoreUnits, 400);
  EXPECT_EQ(s.bonusCounts[0], 2);
  EXPECT_EQ(s.bonusCounts[17], 1);
  EXPECT_EQ(gStatistics[kTestDifficulty + 1].games, 0);
}

TEST_F(GameOverTest, AGameOfLevelOneWithoutPointsCountsAndAFullSkyCountsToo) {
  // With no empty cell left in the field, the game also counts as a full sky.
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gSky[x][y].kind = kKindCurveTopLeft;
  GameOver();
  EXPECT_EQ(Stats().games, 1);
  EXPECT_EQ(Stats().fullSkies, 1);
  // The sky is still full here, so the unchanged count shows that a blank score is left out
  // whatever the sky holds.
  gScore = tScore{};
  GameOver();
  EXPECT_EQ(Stats().games, 1);  // neither points nor a level
}

struct tCarryCase {
  int32_t unitsBefore;
  int amount;
  int32_t units;
  int32_t billions;
};

class BillionsCarry : public GameOverTest, public ::testing::WithParamInterface<tCarryCase> {};

TEST_P(BillionsCarry, ScoreAndLoopScoreSumsCarryPastOneBillion) {
  const tCarryCase& c = GetParam();
  // Starting the billions at 7 tells a carry, which gives 8, from a counter that was left alone or
  // overwritten.
  Stats().scoreUnits = c.unitsBefore;
  Stats().scoreBillions = 7;
  Stats().loopScoreUnits = c.unitsBefore;
  Stats().loopScoreBillions = 7;
  gScore.score = c.amount;
  gGameStats.loopScoreUnits = c.amount;
  GameOver();
  EXPECT_EQ(Stats().scoreUnits, c.units);
  EXPECT_EQ(Stats().scoreBillions, c.billions);
  EXPECT_EQ(Stats().loopScoreUnits, c.units);
  EXPECT_EQ(Stats().loopScoreBillions, c.billions);
}

// The carry happens above one billion, not at it: 999,990,000 + 10,000 stays in the units as
// 1,000,000,000, and one point more leaves 1 and raises the billions. The third case adds the
// largest score the cap allows, which still needs a single carry.
INSTANTIATE_TEST_SUITE_P(GameOver, BillionsCarry,
                         ::testing::Values(tCarryCase{999990000, 10000, 1000000000, 7},
                                           tCarryCase{999990000, 10001, 1, 8},
                                           tCarryCase{950000000, 99999999, 49999999, 8},
                                           tCarryCase{0, 1234, 1234, 7}));

struct tUnlockCase {
  const char* what;
  int32_t scoreBefore;
  int32_t loopsBefore;
  int score;
  int loops;
  bool quivaBefore;
  bool quiva;
  bool tesa;
  // One unlock sound for each option newly unlocked by this game, so an option unlocked before
  // adds none.
  int sounds;
  int mode;        // a mode that stops the totals, or -1
  int tutorial;    // practice round
  int32_t scoreAfter;
};

class UnlockTotals : public GameOverTest, public ::testing::WithParamInterface<tUnlockCase> {};

TEST_P(UnlockTotals, PlainRegularGamesCountTowardQuivaAndTesa) {
  const tUnlockCase& c = GetParam();
  UnlockSoundListen();
  gUnlock.cumulativeScore = c.scoreBefore;
  gUnlock.cumulativeLoops = c.loopsBefore;
  // Set directly in the record, so the option counts as unlocked before the game and must stay
  // silent.
  if (c.quivaBefore) gUnlock.unlockMarks[kUnlockQuiva] = kUnlockUnlockedValue[kUnlockQuiva];
  if (c.mode >= 0) gSettings.gameModes[c.mode] = 1;
  gTutorialRound = c.tutorial;
  gScore.score = c.score;
  gScore.loops = c.loops;
  GameOver();
  EXPECT_EQ(gUnlock.cumulativeScore, c.scoreAfter);
  EXPECT_EQ(OptionUnlocked(kUnlockQuiva), c.quiva);
  EXPECT_EQ(OptionUnlocked(kUnlockTesa), c.tesa);
  EXPECT_EQ(UnlockSoundsPlayed(), c.sounds);
}

// Reaching a total is enough, unlike beating a score: 3,000,000 points open Quiva and 500 loops
// open Tesa. In both_reach the sums are 2,999,000 + 1,000 and 499 + 1. The timeless, helpful and
// practice cases would pass both totals if they counted, and the last case stops at INT32_MAX
// where a plain sum would overflow.
INSTANTIATE_TEST_SUITE_P(
    GameOver, UnlockTotals,
    ::testing::Values(
        tUnlockCase{"below", 2000000, 400, 999999, 99, false, false, false, 0, -1, 0, 2999999},
        tUnlockCase{"score_reaches", 2000000, 400, 1000000, 99, false, true, false, 1, -1, 0, 3000000},
        tUnlockCase{"both_reach", 2999000, 499, 1000, 1, false, true, true, 2, -1, 0, 3000000},
        tUnlockCase{"already_unlocked", 5000000, 0, 10, 0, true, true, false, 0, -1, 0, 5000010},
        tUnlockCase{"timeless", 2999999, 499, 100, 5, false, false, false, 0, kModeTimeless, 0, 2999999},
        tUnlockCase{"helpful", 2999999, 499, 100, 5, false, false, false, 0, kModeHelpful, 0, 2999999},
        tUnlockCase{"practice", 2999999, 499, 100, 5, false, false, false, 0, -1, 3, 2999999},
        tUnlockCase{"stops_at_the_largest_int", INT32_MAX - 5, 0, 100, 0, true, true, false, 0, -1, 0,
                    INT32_MAX}),
    [](const ::testing::TestParamInfo<tUnlockCase>& info) { return std::string(info.param.what); });

TEST_F(GameOverTest, AMinigameAddsNoStatisticsNorTotals) {
  gSettings.gameType = kGameTypeTesa;
  gScore.score = 100;
  // Enough loops to open Tesa on their own if a minigame counted.
  gScore.loops = 600;
  GameOver();
  EXPECT_EQ(Stats().games, 0);
  EXPECT_EQ(gUnlock.cumulativeLoops, 0);
  EXPECT_FALSE(OptionUnlocked(kUnlockTesa));
}

// ---- record notices during play --------------------------------------------------------------------

TEST_F(GameOverTest, RecordNoticesRiseOnlyInTheRegularGame) {
  // The range runs one step past each end on purpose: -1 and 6 lie outside the six notices and
  // must be ignored.
  for (int i = -1; i <= 6; i++) RecordBeatenMark(i);
  for (int i = 0; i < 6; i++) EXPECT_EQ(gScore.recordNotice[i], 1) << i;
  // Clears the notices just raised, so that a 1 seen afterwards could come from the minigame call
  // alone.
  gScore = tScore{};
  gSettings.gameType = kGameTypeFall;
  RecordBeatenMark(2);
  EXPECT_EQ(gScore.recordNotice[2], 0);
}

}  // namespace
