// A helpful-mode game through the real frame and update: F1 lets the game
// drop every segment at its suggestion, which scores loops; every segment
// that spawns has a suggestion for its id.
#include "game_fixture.h"
#include "placement/placement.h"

namespace {

TEST(HelpfulGame, AutomaticPlayDropsAtTheSuggestionsAndScores) {
  GameFlowReset();
  gSettings.modes[kModeHelpful] = 1;
  for (int i = 0; i < kFreqCount; i++) gSettings.frequencies[i] = 0;
  SeedRand(20251219);
  GameStartStatsCount();
  NewGame();
  ASSERT_EQ(gSettings.gameModes[kModeHelpful], 1);
  double now = 0;
  int spawns = 0, lastSegments = -1;
  for (int frame = 0; frame < 4000 && !gScore.gameOver; frame++) {
    now += 16;
    ClockSet(now);
    KeysRelease();
    if (frame == 30) KeyHold(kVkF1);
    ASSERT_TRUE(GameFrame());
    if (gScore.segments != lastSegments && !gScore.gameOver) {
      lastSegments = gScore.segments;
      spawns++;
      ASSERT_EQ(OverrideCopy.found, 1) << "segment " << gScore.segments;
      ASSERT_EQ(OverrideCopy.type, gSegment.id) << "segment " << gScore.segments;
    }
  }
  EXPECT_EQ(gAutoPlay, 1);
  EXPECT_GT(spawns, 20);
  EXPECT_GT(gScore.loops, 0);
  EXPECT_GT(gScore.score, 0);
  // Every drop was on the suggested spot.
  EXPECT_EQ(gScore.suggestedDrops, gScore.segments);
}

}  // namespace
