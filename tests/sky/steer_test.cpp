#include <gtest/gtest.h>

#include "sky/specials.h"
#include "sky_rules_fixture.h"

// Moves the box by (dx, dy) as far as it goes, finishing each glide at once.
static int MoveAllTheWay(int dx, int dy) {
  int moves = 0;
  while (SegmentMove(dx, dy, 1) && moves < 40) {
    gSegment.drawX = gSegment.targetX;
    gSegment.drawY = gSegment.targetY;
    moves++;
  }
  return moves;
}

struct tBoundsCase {
  int id;
  int minX, maxX, minY, maxY;
};

// Box bounds by template: a box hangs into the border only with an empty
// column or row there.
static const tBoundsCase kBoundsCases[] = {
    {5, 0, 14, 1, 6},   // a column of three in the middle column
    {0, 0, 14, 0, 7},   // a single
    {17, 1, 14, 1, 6},  // left column and rows 0..2 filled
    {21, 0, 13, 1, 6},  // right column filled
    {27, 0, 13, 1, 7},  // 2x2 droplets top right
};

TEST_F(SkyRules, MoveBoundsByTemplate) {
  for (const tBoundsCase &c : kBoundsCases) {
    SCOPED_TRACE(c.id);
    SegmentPlace(c.id, 7, 3);
    MoveAllTheWay(-1, 0);
    EXPECT_EQ(gSegment.x, c.minX);
    MoveAllTheWay(1, 0);
    EXPECT_EQ(gSegment.x, c.maxX);
    MoveAllTheWay(0, -1);
    EXPECT_EQ(gSegment.y, c.minY);
    MoveAllTheWay(0, 1);
    EXPECT_EQ(gSegment.y, c.maxY);
    EXPECT_EQ(gSegment.targetX, 50.0 * gSegment.x + 50);
    EXPECT_EQ(gSegment.targetY, 50.0 * gSegment.y + 50);
  }
}

TEST_F(SkyRules, MoveRefusals) {
  SegmentPlace(0, 5, 3);
  gSegment.drawX += 10;  // horizontal glide unfinished
  EXPECT_EQ(SegmentMove(1, 0, 1), 0);
  EXPECT_EQ(SegmentMove(0, 1, 1), 1);  // the other axis is free
  gSegment.drawY = gSegment.targetY;
  gSegment.drawX = gSegment.targetX;
  for (int phase : {kPhaseRotatorHold, kPhaseMysteryBad, kPhaseMysteryGood}) {
    gSegment.phase = phase;
    EXPECT_EQ(SegmentMove(1, 0, 1), 0) << phase;
  }
  gSegment.phase = kPhaseAbandoned;
  EXPECT_EQ(SegmentMove(1, 0, 1), 1);
  gSegment.id = kSegMystery;
  gSegment.drawX = gSegment.targetX;
  EXPECT_EQ(SegmentMove(1, 0, 1), 0);
  gSegment.phase = kPhaseSteering;
  gScore.gameOver = 1;
  EXPECT_EQ(SegmentMove(1, 1, 1), 0);  // diagonals stop at game over
  EXPECT_EQ(SegmentMove(1, 0, 1), 1);  // straight moves do not
}

TEST_F(SkyRules, StarSpinFollowsTheMoves) {
  SegmentPlace(kSegStar, 5, 3);
  gSegment.targetAngle = 1;
  EXPECT_EQ(SegmentMove(1, 0, 1), 1);
  EXPECT_DOUBLE_EQ(gSegment.targetAngle, 0.6);
  gSegment.drawX = gSegment.targetX;
  EXPECT_EQ(SegmentMove(0, 1, 1), 1);  // down spins faster in its direction
  EXPECT_DOUBLE_EQ(gSegment.targetAngle, 1.0);
  gSegment.targetAngle = -1;
  gSegment.drawY = gSegment.targetY;
  EXPECT_EQ(SegmentMove(0, 1, 1), 1);
  EXPECT_DOUBLE_EQ(gSegment.targetAngle, -1.4);
  gSegment.spin = 1;  // its effect runs: no more moves
  gSegment.drawY = gSegment.targetY;
  EXPECT_EQ(SegmentMove(0, -1, 1), 0);
}

TEST_F(SkyRules, TurnRequestsSetTheTargetAngle) {
  SegmentPlace(6, 5, 3);
  SegmentRotateLeft();
  EXPECT_EQ(gSegment.targetAngle, 270);
  EXPECT_EQ(gSegment.turnDir, kTurnClockwise);
  SegmentRotateLeft();  // still animating: refused
  SegmentRotateRight();
  EXPECT_EQ(gSegment.targetAngle, 270);
  gSegment.angle = gSegment.targetAngle = 0;
  SegmentRotateRight();
  EXPECT_EQ(gSegment.targetAngle, 90);
  EXPECT_EQ(gSegment.turnDir, kTurnCounterClockwise);
  gSegment.angle = gSegment.targetAngle = 270;
  SegmentRotateRight();
  EXPECT_EQ(gSegment.targetAngle, 360);  // exactly 360 stays
  // The rotator turns clockwise for both requests.
  SegmentPlace(kSegRotator, 5, 3);
  gSegment.angle = gSegment.targetAngle = 0;
  SegmentRotateRight();
  EXPECT_EQ(gSegment.targetAngle, 270);
  EXPECT_EQ(gSegment.turnDir, kTurnClockwise);
  // Nothing turns after the game ends.
  SegmentPlace(6, 5, 3);
  gSegment.angle = gSegment.targetAngle = 0;
  gScore.gameOver = 1;
  SegmentRotateLeft();
  EXPECT_EQ(gSegment.targetAngle, 0);
}

TEST_F(SkyRules, UnturnableIdsRefuseTurns) {
  for (int id = 0; id < kSegmentCount; id++) {
    const bool unturnable = id == 2 || id == 24 || id == 26 || id == 27 || id == 28 ||
                            id == 31 || id == 49 || id == 76;
    SegmentPlace(id, 5, 3);
    gSegment.angle = gSegment.targetAngle = 0;
    SegmentRotateLeft();
    EXPECT_EQ(gSegment.targetAngle != 0, !unturnable) << id;
    gSegment.angle = gSegment.targetAngle = 0;
    SegmentRotateRight();
    EXPECT_EQ(gSegment.targetAngle != 0, !unturnable) << id;
  }
}

TEST_F(SkyRules, TurnCompletionTurnsTemplateAndMultipliers) {
  SegmentPlace(6, 5, 3);
  gSegment.multipliers[1] = 2;  // the top cell
  SegmentTurnClockwise();
  EXPECT_EQ(gSegmentShapes[6][1][2], 1);
  EXPECT_EQ(gSegment.multipliers[5], 2);  // now the right cell
  EXPECT_EQ(gSegment.multipliers[1], 0);
  SegmentTurnCounterClockwise();
  EXPECT_EQ(memcmp(gSegmentShapes[6], kSegmentShapesInitial[6], sizeof(int) * 9), 0);
  EXPECT_EQ(gSegment.multipliers[1], 2);
}

struct tPushCase {
  int id, x, y, clockwise;
  int newX, newY;
};

// An L at box column 14 whose right column fills moves in; likewise at the
// other borders.
static const tPushCase kPushCases[] = {
    {4, 14, 3, 1, 13, 3},  // 0 2 0 / 0 2 0: clockwise fills the right column
    {4, 14, 3, 0, 14, 3},  // counter-clockwise fills the left column only
    {4, 0, 3, 0, 1, 3},
    {8, 5, 0, 0, 5, 1},    // 0 1 6 in the middle row: counter-clockwise fills row 0
    {8, 5, 7, 1, 5, 6},
    {0, 14, 7, 1, 14, 7},  // a single never needs a push
};

TEST_F(SkyRules, TurnCompletionPushesOffTheBorder) {
  for (const tPushCase &c : kPushCases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " at " << c.x << "," << c.y);
    SegmentShapesReset();
    SegmentPlace(c.id, c.x, c.y);
    if (c.clockwise) SegmentTurnClockwise();
    else SegmentTurnCounterClockwise();
    EXPECT_EQ(gSegment.x, c.newX);
    EXPECT_EQ(gSegment.y, c.newY);
    EXPECT_EQ(gSegment.targetX, 50.0 * c.newX + 50);
    EXPECT_EQ(gSegment.targetY, 50.0 * c.newY + 50);
    EXPECT_EQ(gSegment.drawX, 50.0 * c.x + 50);  // the drawn box glides there later
  }
}

class FallSteer : public SkyRules {
 protected:
  void SetUp() override {
    SkyRules::SetUp();
    gSettings.gameType = kGameTypeFall;
  }
};

TEST_F(FallSteer, EntryFromTheRight) {
  gSegment.id = 9;  // 0 1 3 in the middle row: right column filled
  EXPECT_EQ(SegmentMove(0, 0, 1), 1);
  EXPECT_EQ(gSegment.x, 13);
  EXPECT_EQ(gSegment.y, 3);
  EXPECT_EQ(gSegment.targetX, 700);
  EXPECT_EQ(gSegment.drawX, 750);
  EXPECT_EQ(gSegment.targetY, 200);
  EXPECT_EQ(gScore.gameOver, 0);

  gSegment.id = 36;  // 4 1 3: the left column too
  EXPECT_EQ(SegmentMove(0, 0, 1), 1);
  EXPECT_EQ(gSegment.drawX, gSegment.targetX + 100);

  gSky[15][4].kind = 1;  // the entry is taken: the game ends
  gSegment.id = 0;
  EXPECT_EQ(SegmentMove(0, 0, 1), 1);
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gScore.lives, 0);
}

TEST_F(FallSteer, StarEntersOverPieces) {
  gSky[15][4].kind = 1;
  gSegment.id = kSegStar;
  EXPECT_EQ(SegmentMove(0, 0, 1), 1);
  EXPECT_EQ(gScore.gameOver, 0);
}

TEST_F(FallSteer, MovesAndBlocks) {
  SegmentPlace(0, 8, 3);
  EXPECT_EQ(SegmentMove(1, 0, 1), 0);  // never right
  EXPECT_EQ(SegmentMove(0, 1, 1), 1);
  gSegment.drawY = gSegment.targetY;
  gScore.fallInterval = 3;
  gSky[8][5].kind = 2;  // left of the centre
  EXPECT_EQ(SegmentMove(-1, 0, 1), 0);
  EXPECT_EQ(gScore.fallBlocked, 1);
  EXPECT_EQ(gScore.fallInterval, FallIntervalGet());
  EXPECT_EQ(gSegment.x, 8);
  EXPECT_EQ(SegmentMove(0, 1, 1), 0);  // blocked: nothing moves any more
}

TEST_F(FallSteer, LeftWallBlocks) {
  SegmentPlace(0, 0, 3);
  EXPECT_EQ(SegmentMove(-1, 0, 1), 0);
  EXPECT_EQ(gScore.fallBlocked, 1);
}

TEST_F(FallSteer, StarMovesOntoThePieceItHits) {
  SegmentPlace(kSegStar, 8, 3);
  gSky[8][4].kind = 3;
  EXPECT_EQ(SegmentMove(-1, 0, 1), 0);
  EXPECT_EQ(gSegment.x, 7);
  EXPECT_EQ(gSegment.targetX, 400);
  EXPECT_EQ(gScore.fallBlocked, 1);
}

TEST_F(FallSteer, TurnsTestTheTurnedShape) {
  SegmentPlace(4, 5, 3);  // 0 2 0 / 0 2 0: clockwise takes (7, 4)
  gSky[7][4].kind = 1;
  SegmentRotateLeft();
  EXPECT_EQ(gSegment.targetAngle, 0);
  SegmentRotateRight();  // counter-clockwise takes (5, 4)
  EXPECT_EQ(gSegment.targetAngle, 90);
  // While it turns, moves test the turned shape: down into (5, 5) is free,
  // a piece there refuses without blocking.
  gSky[5][5].kind = 1;
  EXPECT_EQ(SegmentMove(0, 1, 1), 0);
  EXPECT_EQ(gScore.fallBlocked, 0);
  EXPECT_EQ(gSegment.y, 3);
}
