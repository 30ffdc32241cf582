// Lives and the game-type rules after a held segment's resolution.
#include "loops/loops_fixture.h"

#include "sky/lives.h"

namespace {

TEST_F(Loops, LivesSetShowsTheLemons) {
  for (int count : {0, 3, 7}) {
    LivesSet(count);
    EXPECT_EQ(gScore.lives, count);
    for (int i = 0; i < kLemonCount; i++) {
      // The counts run without a reset between them, so each call has to bring the icons in line
      // with the new count by itself. The first count icons are on and the rest off.
      EXPECT_EQ(gLemonIcons[i].active, i < count ? 1 : 0);
      if (i < count) {
        // The spin is drawn from -2 to 2 without 0, so a shown lemon is never still.
        EXPECT_NE(gLemonIcons[i].spin, 0);
        EXPECT_GE(gLemonIcons[i].spin, -2);
        EXPECT_LE(gLemonIcons[i].spin, 2);
      }
    }
  }
}

// No drop happens here: the ring already lies in the sky, as after a hold, and
// SegmentPlacedResolve must resolve it and then start the next segment.
TEST_F(Loops, RegularHoldResolvesAndSpawns) {
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  gSegment.phase = kPhaseSteering;
  SegmentPlacedResolve();
  EXPECT_EQ(gPlacedClosedLoop, 1);
  // The amount is left open because the clocks are not set apart here, as PlacedWithoutSync would
  // do.
  EXPECT_GT(gScore.score, 0);
  EXPECT_EQ(gSegment.phase, kPhaseAppearing);  // a new segment is on its way
}

struct QuivaCase {
  int level;
  int levelAfter;
  int gameOver;
};

TEST_F(Loops, QuivaCountsMovesDown) {
  // In this game type the level is the number of moves left. 120 comes down to the cap of 99
  // rather than 119, 5 becomes 4, and 1 becomes 0, which ends the game.
  const QuivaCase cases[] = {{120, 99, 0}, {5, 4, 0}, {1, 0, 1}};
  for (const QuivaCase &c : cases) {
    LoopsReset();
    gSettings.gameType = 1;
    // Loops are still owed, so the round cannot be won and just the move count can end the game.
    gScore.quivaLoopsLeft = 3;
    gScore.level = c.level;
    gSky[1][8].kind = kKindHorizontal;
    SegmentPlacedResolve();
    EXPECT_EQ(gScore.level, c.levelAfter) << c.level;
    EXPECT_EQ(gScore.gameOver, c.gameOver) << c.level;
  }
}

// The first win of either kind leaves the Kumo mark locked and the second unlocks it. Both orders
// are run because each win has to look for the other one.
TEST_F(Loops, QuivaAndTesaWinsUnlockKumoInEitherOrder) {
  for (int order = 0; order < 2; order++) {
    LoopsReset();
    gScore.level = 4;
    gScore.lives = 3;
    if (order == 0) {
      QuivaRoundWon();
      // Each of the 4 moves left pays 25 * 2 + 100 = 150, so the win is worth 600.
      EXPECT_EQ(gScore.score, (25 * 2 + 100) * 4);
      EXPECT_EQ(gUnlock.unlockMarks[kUnlockKumo], kUnlockLockedValue[kUnlockKumo]);
      // Puts the game back in play with three lives before the second win.
      gScore.gameOver = 0;
      gScore.lives = 3;
      EXPECT_EQ(TesaRoundWon(), 1);
    } else {
      EXPECT_EQ(TesaRoundWon(), 1);
      // Each of the 3 lives left pays 1500, and the win refills the rotations.
      EXPECT_EQ(gScore.score, 3 * 1500);
      EXPECT_EQ(gScore.level, kTesaRotations[2]);
      EXPECT_EQ(gUnlock.unlockMarks[kUnlockKumo], kUnlockLockedValue[kUnlockKumo]);
      QuivaRoundWon();
    }
    EXPECT_EQ(gUnlock.unlockMarks[kUnlockKumo], kUnlockUnlockedValue[kUnlockKumo]);
    EXPECT_EQ(gScore.roundWon, 1);
    EXPECT_EQ(gStatistics[2].quivaWon, 1);
    EXPECT_EQ(gStatistics[2].tesaWon, 1);
  }
}

// Each win has its own condition: the Quiva round needs no loops left to close, the Tesa round
// needs a sky without path pieces. Unmet, the calls change nothing or return 0.
TEST_F(Loops, QuivaWinWaitsForItsLoops) {
  gScore.quivaLoopsLeft = 1;
  QuivaRoundWon();
  EXPECT_EQ(gScore.gameOver, 0);
  gSky[1][1].kind = kKindHorizontal;
  EXPECT_EQ(TesaRoundWon(), 0);
}

TEST_F(Loops, TesaFullSkyCostsNoRotation) {
  gSettings.gameType = 2;
  gScore.level = 5;
  gScore.lives = 4;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) gSky[x][y].kind = kKindHorizontal;
  SegmentPlacedResolve();
  // A spent rotation would have left 4.
  EXPECT_EQ(gScore.level, 5);
}

TEST_F(Loops, TesaLoopRestartsTheRotations) {
  gSettings.gameType = 2;
  // Closing a loop sets the rotations back to the full number for the difficulty instead of taking
  // one from the 2 left.
  gScore.level = 2;
  gScore.lives = 4;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  SegmentPlacedResolve();
  EXPECT_EQ(gScore.level, kTesaRotations[2]);
}

struct TesaRoundCase {
  int rounds;
  int piecesAfter;  // path pieces after the round ends; -1 more than before
  int roundsAfter;
  int gameOver;
};

TEST_F(Loops, TesaRoundEnds) {
  const TesaRoundCase cases[] = {
      {7, -1, 6, 0},  // the board grows
      {6, 2, 5, 0},   // scrambled: same cells
      {1, 2, 0, 1},   // the last round: no change
  };
  for (const TesaRoundCase &c : cases) {
    LoopsReset();
    gSettings.gameType = 2;
    // One rotation is left, so this single resolution uses it up and ends the round.
    gScore.level = 1;
    gScore.lives = c.rounds;
    // The two straights stand apart and cannot form a loop, which would refill the rotations. They
    // give the starting count of 2.
    gSky[5][5].kind = kKindHorizontal;
    gSky[9][5].kind = kKindHorizontal;
    SegmentPlacedResolve();
    if (c.piecesAfter < 0)
      EXPECT_GT(SkyLoopPiecesCount(), 2) << c.rounds;
    else
      EXPECT_EQ(SkyLoopPiecesCount(), c.piecesAfter) << c.rounds;
    EXPECT_EQ(gScore.lives, c.roundsAfter) << c.rounds;
    EXPECT_EQ(gScore.gameOver, c.gameOver) << c.rounds;
  }
}

TEST_F(Loops, TesaBoardGrowMarksBeforeFilling) {
  gSky[5][5].kind = kKindCrossing;
  TesaBoardGrow();
  // A piece grows up, right and diagonally up-right. Cells are chosen from the old board first: if
  // the new piece at (6, 5) could grow in turn, (7, 5) would fill too and the count would pass 4.
  const int grown[][2] = {{5, 4}, {6, 5}, {6, 4}};
  for (const auto &g : grown) {
    EXPECT_GE(gSky[g[0]][g[1]].kind, 1);
    EXPECT_LE(gSky[g[0]][g[1]].kind, 6);
  }
  EXPECT_EQ(SkyLoopPiecesCount(), 4);  // cells next to grown ones stay empty
  EXPECT_EQ(gSky[5][5].kind, kKindCrossing);
  EXPECT_EQ(gSky[4][5].kind, kKindEmpty);
}

// A scramble redraws kinds in place. The crossings, kind 7, must all become kinds 1 to 6, while
// the 15 occupied cells of the row stay occupied.
TEST_F(Loops, TesaBoardScrambleNeverMakesCrossings) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) gSky[x][3].kind = kKindCrossing;
  TesaBoardScramble();
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    EXPECT_GE(gSky[x][3].kind, 1);
    EXPECT_LE(gSky[x][3].kind, 6);
  }
  EXPECT_EQ(SkyLoopPiecesCount(), 15);
}

TEST_F(Loops, PipeChargesForTheRotation) {
  gSettings.gameType = 4;
  // A rotation costs 45: 100 leaves 55, while 10 would leave -35 and stops at 0.
  const double cases[][2] = {{100, 55}, {10, 0}};
  for (const auto &c : cases) {
    gScore.pipeScore = c[0];
    SegmentPlacedResolve();
    EXPECT_EQ(gScore.score, (int)c[1]);
  }
  // There is no reset between the two cases, so the counter holds both rotations.
  EXPECT_EQ(gScore.pipeRotations, 2);
}

}  // namespace
