// The per-cell sky update, the Pipe liquid and the Fall minigame's drop,
// landing and gravity.
#include "sky/generator.h"
#include "specials/specials_fixture.h"

namespace {

// Writes a few cells or a small text sky straight into the globals, runs one game function on them
// and reads the globals back. Most cases go through SkyUpdateCells, whose argument scales how far
// timers and liquid move. The Fall cases call the gravity, drop and landing functions directly.
// Cells, score and the active segment are shared by the whole program, so several looping tests
// call SetUp again before a case, and what a case places must come after that call.
class Cells : public Specials {};

// ---- timers, gold, pause -------------------------------------------------------------------

TEST_F(Cells, TimersRunDownAndClearTheirRecords) {
  tSkyCell &c = gSky[4][4];
  c.fadeTimer = 10;
  c.removedKind = 3;
  c.thawTimer = 100;
  c.thawIce = 2;
  c.thawKind = 5;
  c.kind = 5;
  c.appearTimer = 7;
  // A step of 1 takes 5 off the three timers: 10, 100 and 7 become 5, 95 and 2. The removed kind
  // must last as long as its fade is still running.
  SkyUpdateCells(1);
  EXPECT_EQ(c.fadeTimer, 5);
  EXPECT_EQ(c.removedKind, 3);
  EXPECT_EQ(c.thawTimer, 95);
  EXPECT_EQ(c.appearTimer, 2);
  // The appear timer has only 2 left, so it must stop at 0 instead of going to -3. The removed
  // kind is cleared in the same update that ends the fade.
  SkyUpdateCells(1);
  EXPECT_EQ(c.fadeTimer, 0);
  EXPECT_EQ(c.removedKind, 0);
  EXPECT_EQ(c.appearTimer, 0);
  // The thaw stands at 90 and needs 18 more updates; the two extra ones show that it stays at 0.
  for (int i = 0; i < 20; i++) SkyUpdateCells(1);
  EXPECT_EQ(c.thawTimer, 0);
  EXPECT_EQ(c.thawIce, 0);
  EXPECT_EQ(c.thawKind, 0);
}

TEST_F(Cells, PauseRunsOnlyTheScroll) {
  gScore.paused = 1;
  gScore.pauseTimer = 45;
  gSky[4][4].fadeTimer = 50;
  // The pause timer loses 4 per unit of step, 45 - 40 = 5, while the cell's own fade timer must
  // not move.
  SkyUpdateCells(10);
  EXPECT_EQ(gScore.pauseAngle, 10);
  EXPECT_EQ(gScore.pauseTimer, 5);
  EXPECT_EQ(gSky[4][4].fadeTimer, 50);
}

TEST_F(Cells, GoldFallsInThenGlints) {
  tSkyCell &g = gSky[3][3];
  g.kind = kKindGold;
  g.offsetY = -10;
  SkyUpdateCells(1);
  EXPECT_EQ(g.offsetY, -5);
  EXPECT_EQ(g.goldAngle, 1);
  SkyUpdateCells(1);
  SkyUpdateCells(1);
  EXPECT_EQ(g.offsetY, 0);
  g.goldAngle = 358;
  SkyUpdateCells(1);
  // The angle stops at exactly 360 and does not wrap to 0.
  EXPECT_EQ(g.goldAngle, 360);
  // A glint runs frames 1..8, three ticks each, and ends back at 0.
  int glints = 0, prev = 0, longest = 0, run = 0;
  for (int i = 0; i < 4000; i++) {
    SkyUpdateCells(1);
    // Only the change from 0 to 1 counts, so a glint resting on frame 1 for several ticks is
    // counted once.
    glints += prev == 0 && g.goldFrame == 1;
    run = g.goldFrame ? run + 1 : 0;
    longest = run > longest ? run : longest;
    prev = g.goldFrame;
  }
  EXPECT_GT(glints, 0);
  // Eight frames of three ticks are 24, with one tick allowed on top. A glint that never went back
  // to 0 would push the run past this.
  EXPECT_LE(longest, 8 * 3 + 1);
}

// ---- Pipe --------------------------------------------------------------------------------------

class Pipe : public Specials {
 protected:
  void SetUp() override {
    Specials::SetUp();
    gSettings.gameType = 4;
    gSettings.difficulty = 0;
    gScore.pipeRunning = 1;
    gScore.pipeSpeed = 1;
  }
};

// A drain (kind 7 with its subtype) at (x, y).
void Put(int x, int y, int kind, int subtype = 0) {
  gSky[x][y].kind = kind;
  // On a crossing the ice field holds the subtype: 2 and 3 are drains here, 10, 12 and 15 pumps.
  // Plain pipes leave it at 0.
  gSky[x][y].ice = subtype;
}
// The entry is a set of bits for the sides the liquid came from: 1 is the left and 8 the top,
// while 1 | 2 stands for both ends of a horizontal pipe. A pump, being a source, has 0.
void Flow(int x, int y, double flow, int entry) {
  gSky[x][y].flowActive = 1;
  gSky[x][y].flow = flow;
  gSky[x][y].flowEntry = (uint8_t)entry;
}

// A filled drain adds 500, taking the score from 1000 to 1500. If no other drain is left, half of
// that 1500 comes on top: 750 more, so the popup shows 1250 and the score ends at 2250.
TEST_F(Pipe, TheLastDrainPaysHalfTheScore) {
  struct {
    bool anotherDrain;
    int score, popup;
    uint8_t won;
  } cases[] = {{false, 2250, 1250, 1}, {true, 1500, 500, 0}};
  for (auto t : cases) {
    SetUp();
    gScore.score = 1000;
    gScore.pipeScore = 1000;
    Put(5, 5, kKindCrossing, 2);
    Flow(5, 5, 16, 1);
    if (t.anotherDrain) Put(9, 2, kKindCrossing, 3);
    SkyUpdateCells(0.01);
    // Filling moves the drain from subtype 2 to 6.
    EXPECT_EQ(gSky[5][5].ice, 6);
    EXPECT_EQ(gScore.score, t.score);
    EXPECT_EQ(gScorePopups[0].value, t.popup);
    EXPECT_EQ(gScore.roundWon, t.won);
  }
}

TEST_F(Pipe, DrainFillsOnlyAboveFifteen) {
  Put(5, 5, kKindCrossing, 2);
  Put(9, 2, kKindCrossing, 3);
  // The bound is strict: a drain that enters the update at exactly 15 stays unfilled, while 16
  // fills it in the test above.
  Flow(5, 5, 15, 1);
  SkyUpdateCells(0.01);
  EXPECT_EQ(gSky[5][5].ice, 2);
}

// Both conditions are needed: liquid from both ends and a flow above 26. One stream may pass 26
// freely, since it has nothing to meet.
TEST_F(Pipe, TwoStreamsInOnePipeEndTheGame) {
  struct {
    double flow;
    int entry;
    int over;
  } cases[] = {{27, 1 | 2, 1}, {26, 1 | 2, 0}, {27, 1, 0}};
  for (auto t : cases) {
    SetUp();
    Put(9, 2, kKindCrossing, 3);  // a drain stays unfilled
    Put(5, 5, kKindHorizontal);
    Flow(5, 5, t.flow, t.entry);
    SkyUpdateCells(0.01);
    EXPECT_EQ(gScore.gameOver, t.over) << t.flow << " " << t.entry;
    EXPECT_EQ(gScore.roundWon, 0);
  }
}

TEST_F(Pipe, ASecondStreamIntoAFullPipeLeaks) {
  Put(9, 2, kKindCrossing, 3);
  Put(4, 4, kKindHorizontal);
  // The next step takes this pipe past its end at 50, into a neighbour already at 46 from its
  // right side. The game must end without the left bit being added there, so the entry stays 2 and
  // not 3.
  Flow(4, 4, 49.99, 1);
  Put(5, 4, kKindHorizontal);
  Flow(5, 4, 46, 2);
  SkyUpdateCells(1);
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gSky[5][4].flowEntry, 2);
}

TEST_F(Pipe, PumpPassesOnRightAndDownInTheSameStep) {
  Put(9, 2, kKindCrossing, 3);
  Put(3, 3, kKindCrossing, 15);  // pump: right and down
  Flow(3, 3, 49.9, 0);
  Put(4, 3, kKindHorizontal);
  Put(3, 4, kKindVertical);
  SkyUpdateCells(1);
  EXPECT_EQ(gScore.gameOver, 0);
  // 49.9 plus an advance of 0.2 is 50.1. The pump is held at 50 and both neighbours get the full
  // excess of 0.1, not a share of it.
  EXPECT_EQ(gSky[3][3].flow, 50);
  EXPECT_EQ(gSky[4][3].flowEntry, 1);
  EXPECT_EQ(gSky[3][4].flowEntry, 8);
  // Passed on with the excess, then advanced again in this same step.
  EXPECT_NEAR(gSky[4][3].flow, 0.1 + 0.2, 1e-9);
  EXPECT_NEAR(gSky[3][4].flow, 0.1 + 0.2, 1e-9);
}

TEST_F(Pipe, Leaks) {
  struct {
    const char *name;
    int subtype, x, y;
    // The neighbour is placed through a function because it must be written after the SetUp of its
    // case. A lambda without captures converts to this plain pointer.
    void (*around)();
  } cases[] = {
      {"pump at the edge", 10, 1, 4, [] {}},
      {"pump into a drain", 12, 4, 4, [] { Put(5, 4, kKindCrossing, 2); }},
      {"pump into a closed pipe", 12, 4, 4, [] { Put(5, 4, kKindVertical); }},
  };
  for (auto &t : cases) {
    SetUp();
    Put(9, 2, kKindCrossing, 3);
    Put(t.x, t.y, kKindCrossing, t.subtype);
    Flow(t.x, t.y, 49.9, 0);
    t.around();
    SkyUpdateCells(1);
    EXPECT_EQ(gScore.gameOver, 1) << t.name;
  }
}

TEST_F(Pipe, AllConnected) {
  Put(3, 3, kKindCrossing, 12);  // pump, right
  Flow(3, 3, 10, 0);
  Put(4, 3, kKindHorizontal);
  Put(5, 3, kKindCurveBottomLeft);
  Put(5, 4, kKindCrossing, 3);  // drain whose pipe leaves at its top
  // The path runs right from the pump, through the straight, down at the curve and into the top of
  // the drain.
  EXPECT_EQ(PipeAllConnected(), 1);
  gScore.pipeRunning = 0;
  EXPECT_EQ(PipeAllConnected(), 0);
  gScore.pipeRunning = 1;
  Put(5, 4, kKindEmpty);
  EXPECT_EQ(PipeAllConnected(), 0);
  // A front in a ring of pipes never reaches a drain.
  Put(5, 4, kKindCrossing, 3);
  Put(8, 5, kKindCurveBottomRight);
  Put(9, 5, kKindCurveBottomLeft);
  Put(8, 6, kKindCurveTopRight);
  Put(9, 6, kKindCurveTopLeft);
  // The first path is whole again, so the 0 comes from this second front alone. The search must
  // also end by itself, though the ring has no last pipe.
  Flow(8, 5, 10, 0);
  EXPECT_EQ(PipeAllConnected(), 0);
}

// ---- Fall --------------------------------------------------------------------------------------

class Fall : public Specials {
 protected:
  void SetUp() override {
    Specials::SetUp();
    gSettings.gameType = 5;
  }
};

TEST_F(Fall, RowSlidesAsOneBlock) {
  SkyFromText("..-3+");
  // A step slides 10 of a cell's 50, so five steps move the whole row one column to the left.
  for (int i = 0; i < 5; i++) EXPECT_EQ(FallGravityStep(1), 1);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 5, 1), ".137.\n");
  for (int i = 0; i < 5; i++) FallGravityStep(1);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 5, 1), "137..\n");
  gScore.scoreCount = 4;
  // Nothing can slide any more: the step answers 0 and resets the score count.
  EXPECT_EQ(FallGravityStep(1), 0);
  EXPECT_EQ(gScore.scoreCount, 0);
}

TEST_F(Fall, PieceWaitsForAVanishingNeighbour) {
  SkyFromText(".|");
  gSky[1][1].fadeTimer = 20;
  // The answer is 1 although nothing moved, because a cell still fading counts as unfinished
  // gravity.
  EXPECT_EQ(FallGravityStep(1), 1);
  EXPECT_EQ(gSky[2][1].slideX, 0);
  gSky[1][1].fadeTimer = 0;
  EXPECT_EQ(FallGravityStep(1), 1);
  EXPECT_EQ(gSky[2][1].slideX, 10);
}

TEST_F(Fall, StarAndRotatorDropOntoTheFirstPieceToTheLeft) {
  SkyFromText(R"(
    ...............
    ...............
    ...............
    .-.......-.....
  )");
  // The box centre is one column right of x. From 12 it stops over the piece in column 10, so x is
  // 9; from 7 it passes on to column 2, so x is 1. With no piece to the left it stays at 0.
  struct {
    int x, to;
  } cases[] = {{12, 9}, {7, 1}, {0, 0}};
  for (auto t : cases) {
    SegmentPlace(kSegStar, t.x, 3);
    gScore.fallBlocked = 0;
    EXPECT_EQ(SegmentDropFall(), 1);
    EXPECT_EQ(gSegment.x, t.to);
    EXPECT_EQ(gSegment.targetX, 50.0 * t.to + 50);
    EXPECT_EQ(gScore.fallBlocked, 1);
  }
  // With the latch set, the drop is refused.
  gDropLatch = 1;
  EXPECT_EQ(SegmentDropFall(), 0);
}

TEST_F(Fall, LandingWritesPiecesSpawnsAndRaisesTheLevel) {
  // The landing deals the tenth segment, and that count lifts the level from 1 to 2.
  gScore.segments = 9;
  SegmentPlace(4, 0, 3);  // vertical pair in the box's middle column
  // Index 1 is the middle of the box's top row. With the box at 0, 3 that is field cell (1, 3).
  gSegment.multipliers[1] = 2;
  gScore.fallBlocked = 1;
  gStatistics[gSettings.difficulty].fallBestLevel = 1;
  FallSegmentLand(1);
  EXPECT_EQ(gSky[1][3].kind, kKindVertical);
  EXPECT_EQ(gSky[1][3].multiplier, 2);
  EXPECT_EQ(gSky[1][4].kind, kKindVertical);
  EXPECT_EQ(gScore.segments, 10) << "the next segment came";
  EXPECT_EQ(gScore.level, 2);
  EXPECT_EQ(gStatistics[gSettings.difficulty].fallBestLevel, 2);
  EXPECT_EQ(gScore.fallInterval, 100 - 20 - 4);
  EXPECT_EQ(gLevelBurst[0].active, 1);
}

TEST_F(Fall, LandingBeyondTheFieldEndsTheGame) {
  SegmentPlace(9, 14, 3);  // "1 3" in the middle row: the 3 lands on column 16
  gScore.fallBlocked = 1;
  FallSegmentLand(1);
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gScore.lives, 0);
}

TEST_F(Fall, RotatorLanding) {
  struct {
    const char *under;
    // A curve is turned and held for 10. Over an empty cell or a crossing the rotator bursts into
    // stars instead, scores, and makes way for the next segment at once.
    bool holds;
  } cases[] = {{"3", true}, {".", false}, {"+", false}};
  for (auto t : cases) {
    SetUp();
    SkyFromText(t.under);
    SegmentPlace(kSegRotator, 0, 0);
    gScore.fallBlocked = 1;
    FallSegmentLand(1);
    EXPECT_EQ(gScore.placedFlag, 1);
    if (t.holds) {
      EXPECT_EQ(gSky[1][1].kind, kKindTurnCw[3]);
      EXPECT_EQ(gSegment.phase, kPhaseRotatorHold);
      EXPECT_EQ(gSegment.phaseTimer, 10);
    } else {
      EXPECT_GE(gScore.score, 10);
      EXPECT_EQ(PoolActiveCount(gStars), 15);
      EXPECT_EQ(gScore.segments, 1) << "the next segment came";
    }
  }
}

TEST_F(Fall, StarLandingChoosesItsEffect) {
  SkyFromText("#");
  SegmentPlace(kSegStar, 0, 0);
  gScore.fallBlocked = 1;
  FallSegmentLand(1);
  EXPECT_EQ(gSegment.phase, kPhaseStarNova);
  EXPECT_EQ(gSegment.spin, 1);
  // Only the phase is put back. The rest of what the first landing left, such as the spin, stays
  // and must keep the second call from choosing an effect.
  gSegment.phase = 0;
  FallSegmentLand(1);
  EXPECT_EQ(gSegment.phase, 0) << "a landed star is not landed again";
}

}  // namespace
