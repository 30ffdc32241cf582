// Whole games played through the real frame and update from a fixed seed
// (the player of scripted_game.h). The same seed plays the same game, and a
// game started right after another one plays exactly as the same game started
// first after start-up.
#include <cmath>

#include "scripted_game.h"

namespace {

tScriptedGame ScriptedGamePlay(uint32_t seed) {
  GameFlowReset();
  double now = 0;
  return ScriptedGameRun(kGameTypeRegular, seed, kPlainHands, &now);
}

void ExpectSameGame(const tScriptedGame& a, const tScriptedGame& b) {
  EXPECT_EQ(a.leftForTitle, b.leftForTitle);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.segments, b.segments);
  EXPECT_EQ(a.loops, b.loops);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.lives, b.lives);
  EXPECT_EQ(a.randState, b.randState);
  EXPECT_EQ(memcmp(a.kinds, b.kinds, sizeof a.kinds), 0);
  EXPECT_EQ(memcmp(&a.stats, &b.stats, sizeof a.stats), 0);
}

TEST(ScriptedGame, ReachesGameOverAndTheTitle) {
  const tScriptedGame game = ScriptedGamePlay(20240601);
  EXPECT_TRUE(game.leftForTitle);
  EXPECT_NE(game.gameOver, 0);
  EXPECT_EQ(game.lives, 0);
  EXPECT_GT(game.segments, 0);
  EXPECT_EQ(gDialog, nullptr);
}

TEST(ScriptedGame, TheSameSeedPlaysTheSameGame) {
  const tScriptedGame first = ScriptedGamePlay(77);
  const tScriptedGame second = ScriptedGamePlay(77);
  EXPECT_TRUE(first.leftForTitle);
  ExpectSameGame(first, second);
}

// Crafted records as loading cleans them, each counter at an end of int and
// each countdown and total at an extreme: a game that scores, levels up and
// ends adds to every counter, and one at the largest int stays there.
TEST(ScriptedGame, CountersAtTheLargestIntStayThereThroughAGame) {
  struct tCrafted {
    int32_t counter;
    double total;
  };
  const tCrafted crafted[] = {{INT32_MAX, 1e300}, {0, 0}, {INT32_MIN, NAN}, {-1, -INFINITY}, {INT32_MAX, INFINITY}};
  for (const tCrafted& c : crafted) {
    SCOPED_TRACE(c.counter);
    GameFlowReset();
    const int32_t v = c.counter;
    for (int32_t& u : gUsageCounters) u = v;
    for (int32_t& u : gUnlockCountdowns) u = v;
    gUnlock.cumulativeScore = gUnlock.cumulativeLoops = gUnlock.quivaWon = gUnlock.tesaWon = v;
    gUnlock.bonusKindsLeft = v;
    for (tStatistics& t : gStatistics) {
      t.games = t.levels = t.segments = t.placedPieces = t.loopPieces = t.loops = t.starts = v;
      t.scoreUnits = t.scoreBillions = t.loopScoreUnits = t.loopScoreBillions = t.otherPieces = v;
      t.maxLevel = t.fullSkies = v;
      for (int32_t& b : t.bonusCounts) b = v;
      t.totalTime = t.longestGame = c.total;
    }
    for (tTopScore& table : gTopScores) {
      for (int i = 0; i < kTopRows; i++) {
        table.segments[i] = table.loops[i] = table.biggest[i] = table.level[i] = v;
        table.average[i] = c.total;
      }
      table.loopSizeRecord = table.segmentRecord = table.loopRecord = table.bestLoopRecord = v;
      table.comboRecord = c.total;
      TopScoreClean(&table);
    }
    UnlockClean();
    const tStatistics& s = gStatistics[2];  // the fixture's difficulty
    EXPECT_TRUE(std::isfinite(s.totalTime));
    EXPECT_GE(gUnlock.bonusKindsLeft, 0);
    double now = 0;
    const tScriptedGame game = ScriptedGameRun(kGameTypeRegular, 5, kPlacingHands, &now);
    ASSERT_TRUE(game.leftForTitle);
    ASSERT_GT(game.loops, 0);
    if (v == INT32_MAX) {
      EXPECT_EQ(s.games, INT32_MAX);
      EXPECT_EQ(s.levels, INT32_MAX);
      EXPECT_EQ(s.segments, INT32_MAX);
      EXPECT_EQ(s.loops, INT32_MAX);
      EXPECT_EQ(s.loopPieces, INT32_MAX);
      EXPECT_EQ(gUnlock.cumulativeScore, INT32_MAX);
      EXPECT_EQ(gUnlock.cumulativeLoops, INT32_MAX);
      EXPECT_EQ(gUsageCounters[kUsageGames], INT32_MAX);
    } else {
      EXPECT_EQ(s.games, 1);
      EXPECT_EQ(s.loops, game.loops);
      EXPECT_GT(s.segments, 0);
      EXPECT_GT(gUnlock.cumulativeLoops, 0);
      EXPECT_EQ(gUsageCounters[kUsageGames], 1);
    }
    EXPECT_TRUE(std::isfinite(s.totalTime));
    EXPECT_GE(s.totalTime, 0);
  }
}

// What belongs to the run rather than to a game: the saved records, the
// orientation each segment was last left in and the last lemon's trembling.
struct tRunRecords {
  tGlobalSettings settings;
  tUnlock unlock;
  tTopScore topScores[kDifficultyCount];
  int shapes[kSegmentCount][3][3];
  tLemonShake lemonShake;
};

tRunRecords RunRecordsTake() {
  tRunRecords r;
  r.settings = gSettings;
  r.unlock = gUnlock;
  memcpy(r.topScores, gTopScores, sizeof r.topScores);
  memcpy(r.shapes, gSegmentShapes, sizeof r.shapes);
  r.lemonShake = gLemonShake;
  return r;
}

void RunRecordsPut(const tRunRecords& r) {
  gSettings = r.settings;
  gUnlock = r.unlock;
  memcpy(gTopScores, r.topScores, sizeof r.topScores);
  memcpy(gSegmentShapes, r.shapes, sizeof r.shapes);
  gLemonShake = r.lemonShake;
}

constexpr uint32_t kSeed = 5;
constexpr uint32_t kEarlierSeed = 11;

TEST(ScriptedGame, AGameAfterAGamePlaysAsTheFirstAfterStartUp) {
  tHands earlierHands = kPlacingHands;
  earlierHands.loopsToPlay = 1;  // gives up right after its first loop
  for (int type = 0; type < kGameTypeCount; type++) {
    SCOPED_TRACE(type);
    GameFlowReset();
    for (int i = 0; i < kUnlockMarkCount; i++) gUnlock.unlockMarks[i] = kUnlockUnlockedValue[i];
    const tRunRecords start = RunRecordsTake();
    double now = 0;
    const tScriptedGame earlier = ScriptedGameRun(kGameTypeRegular, kEarlierSeed, earlierHands, &now);
    const double base = now;
    RunRecordsPut(start);
    const tScriptedGame after = ScriptedGameRun(type, kSeed, kPlacingHands, &now);

    // The same game first after start-up, on the clock where the other began.
    GameFlowReset();
    RunRecordsPut(start);
    now = base;
    ClockSet(now);
    gFrameClock.thisFrame = gFrameClock.lastFrame = now;
    const tScriptedGame first = ScriptedGameRun(type, kSeed, kPlacingHands, &now);

    EXPECT_TRUE(earlier.leftForTitle);
    EXPECT_GT(earlier.loops, 0);
    EXPECT_TRUE(first.leftForTitle);
    if (type == kGameTypeRegular) {
      EXPECT_GT(first.score, 0);
      EXPECT_GT(first.level, 1);
    }
    ExpectSameGame(after, first);
  }
}

}  // namespace
