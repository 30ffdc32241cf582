// A whole regular game played through the real frame and update from a
// fixed seed: a few segments dropped, the rest abandoned, to the game over,
// the scores and back to the title. The same seed plays the same game.
#include "game_fixture.h"

namespace {

struct tScriptedGame {
  bool leftForTitle;
  int frames;
  int score, segments, loops, lives, level, gameOver;
  uint32_t randState;
  int kinds[kSkyColumns][kSkyRows];
};

tScriptedGame ScriptedGamePlay(uint32_t seed) {
  GameFlowReset();
  SeedRand(seed);
  GameStartStatsCount();
  NewGame();
  tScriptedGame result = {};
  double now = 0;
  int holding = 0;  // frames the drop key has been held for this segment
  for (result.frames = 0; result.frames < 20000; result.frames++) {
    now += 16;
    ClockSet(now);
    KeysRelease();
    const bool steering = !gScore.gameOver && gSegment.phase == kPhaseSteering && gScore.introAge >= 25;
    if (gScore.gameOver) {
      KeyHold(kVkEscape, result.frames % 2 == 0);  // cut the delay, then close the scores
    } else if (steering && gScore.segments < 6) {
      if (result.frames % 5 == 0) KeyHold(kVkRight);  // wander a little
      KeyHold(kTestKeyDrop, holding < 3);
      KeyHold(kTestKeyAbandon, holding >= 3);  // the drop was refused: give this one up
      holding++;
    } else if (steering) {
      KeyHold(kTestKeyAbandon);
    } else {
      holding = 0;
    }
    if (!GameFrame()) {
      result.leftForTitle = true;
      break;
    }
  }
  result.score = gScore.score;
  result.segments = gScore.segments;
  result.loops = gScore.loops;
  result.lives = gScore.lives;
  result.level = gScore.level;
  result.gameOver = gScore.gameOver;
  result.randState = RandStateGet();
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) result.kinds[x][y] = gSky[x][y].kind;
  return result;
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
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.segments, second.segments);
  EXPECT_EQ(first.loops, second.loops);
  EXPECT_EQ(first.level, second.level);
  EXPECT_EQ(first.randState, second.randState);
  EXPECT_EQ(memcmp(first.kinds, second.kinds, sizeof first.kinds), 0);
}

}  // namespace
