// The steered segment, its mouse ghost, the suggestion and the blocked Fall
// segment.
#include <cmath>

#include "render/segment_draw.h"
#include "render_fixture.h"

namespace {

// A test template in slot id, rows top to bottom.
void ShapeSet(int id, std::initializer_list<int> codes) {
  // Codes fill the 3 by 3 template row by row, so the fifth one is the centre cell. Pass nine:
  // fewer leave the old cells in place, and more would run past the template.
  int i = 0;
  for (int c : codes) {
    gSegmentShapes[id][i / 3][i % 3] = c;
    i++;
  }
}

// Draw and target positions are made equal; tests that need them apart change the target
// afterwards. Phase, angle, ice and the other fields keep their values, so a loop must set
// whichever of them its cases vary.
void SegmentAt(int id, double x, double y) {
  gSegment.id = id;
  gSegment.drawX = gSegment.targetX = x;
  gSegment.drawY = gSegment.targetY = y;
}

TEST_F(RenderTest, SegmentImagesFollowCodeAndIce) {
  struct tCase {
    int code, ice, slot;
    double angle;
  };
  // The code picks the picture and its turn, and ice swaps the picture while keeping the turn:
  // code 7 is slot 128 with ice 1 and slot 149 with ice 4, both at 0 degrees. Codes 66 to 69 are
  // one picture in four directions.
  const tCase cases[] = {
      {1, 0, 0, 0},     {2, 2, 132, 90},  {3, 0, 1, 270},   {5, 4, 148, 90},  {6, 3, 133, 180},
      {7, 1, 128, 0},   {7, 4, 149, 0},   {32, 0, 69, 0},   {33, 0, 69, 90},  {34, 0, 65, 0},
      {35, 0, 66, 0},   {49, 0, 233, 0},  {60, 0, 70, 0},   {65, 0, 212, 0},  {66, 0, 167, 270},
      {67, 0, 167, 0},  {68, 0, 167, 90}, {69, 0, 167, 180}, {14, 0, 9, 0},   {50, 0, 168, 0},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    // A lone centre cell has no offset, so its quad must lie exactly at the segment's position.
    ShapeSet(40, {0, 0, 0, 0, c.code, 0, 0, 0, 0});
    SegmentAt(40, 300, 200);
    gSegment.ice = c.ice;
    SegmentDraw(0);
    ASSERT_EQ(gQuadRecorder.count, 1) << "code " << c.code;
    const tQuad& q = gQuadRecorder.quads[0];
    EXPECT_EQ(SlotOf(q.texture), c.slot) << "code " << c.code << " ice " << c.ice;
    EXPECT_EQ(q.angle, c.angle) << "code " << c.code;
    EXPECT_EQ(q.x, 300);
    EXPECT_EQ(q.y, 200);
  }
}

TEST_F(RenderTest, TurningSegmentDrawsItsCellsCloser) {
  struct tCase {
    int id;
    double spacing;
  };
  // An ordinary segment that is turned pulls its cells in from 50 to 49 pixels, while the rotator
  // keeps the full 50.
  for (tCase c : {tCase{40, 49}, tCase{kSegRotator, 50}}) {
    QuadRecorderClear();
    ShapeSet(c.id, {0, 0, 0, 1, 1, 1, 0, 0, 0});
    SegmentAt(c.id, 300, 200);
    gSegment.angle = 90;
    SegmentDraw(0);
    ASSERT_EQ(gQuadRecorder.count, 3);
    // Cells are recorded in template order whatever the angle, so the first quad is still the
    // template's left cell.
    const tQuad& left = gQuadRecorder.quads[0];
    const tQuad& right = gQuadRecorder.quads[2];
    // turned a quarter counter-clockwise: the left cell now lies below the centre
    EXPECT_NEAR(left.x, 300, 1e-3);
    EXPECT_NEAR(left.y, 200 + c.spacing, 1e-3) << "segment " << c.id;
    EXPECT_NEAR(right.y, 200 - c.spacing, 1e-3);
    EXPECT_EQ(left.angle, 90);
  }
}

TEST_F(RenderTest, GhostPassIsFaintAtTheTargetWithoutMarkers) {
  ShapeSet(40, {0, 0, 0, 0, 1, 0, 0, 0, 0});
  SegmentAt(40, 300.7, 200.2);
  // Target and draw positions differ here, which shows which of them each pass uses. The ghost
  // cuts the target to whole pixels: 410.9 becomes 410 and 120.5 becomes 120.
  gSegment.targetX = 410.9;
  gSegment.targetY = 120.5;
  // The marker and the appearing phase are set up so that the ghost pass has something to leave
  // out. The normal pass below, on the same state, must show both.
  gSegment.multipliers[4] = 2;
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = 10;
  gMouseSteering = 1;
  SegmentDraw(1);
  ASSERT_EQ(gQuadRecorder.count, 1);
  const tQuad& q = gQuadRecorder.quads[0];
  EXPECT_EQ(q.x, 410);
  EXPECT_EQ(q.y, 120);
  EXPECT_EQ(q.a, 0.4);
  EXPECT_EQ(q.right, 32) << "no phase contraction in the ghost";

  QuadRecorderClear();
  SegmentDraw(0);
  ASSERT_EQ(gQuadRecorder.count, 2);
  // The phase timer of 10 comes off the half size: 32 - 10 = 22.
  EXPECT_EQ(gQuadRecorder.quads[0].right, 22);
  EXPECT_EQ(gQuadRecorder.quads[0].a, 1);
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[1].texture), kTexReadyPaused);
  // The marker shrinks with its piece: half of 22 is 11, and its top lies one pixel higher, at
  // -12.
  EXPECT_EQ(gQuadRecorder.quads[1].right, 11);
  EXPECT_EQ(gQuadRecorder.quads[1].top, -12);
  EXPECT_EQ(gQuadRecorder.quads[1].a, 0.7);
}

TEST_F(RenderTest, GhostAndSuggestionConditions) {
  struct tCase {
    int mouseSteering, autoPlay, helpful, found, gameType;
    int ghosts, suggestions;
  };
  // The ghost needs mouse steering without autoplay. The suggestion needs all of that plus the
  // helpful mode, a found placement and a game type other than 3, so no row has a suggestion
  // without a ghost.
  const tCase cases[] = {
      {1, 0, 0, 1, 0, 1, 0}, {1, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 0, 0, 1, 0},
      {1, 0, 1, 1, 3, 1, 0}, {1, 1, 1, 1, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0},
  };
  ShapeSet(40, {0, 0, 0, 0, 1, 0, 0, 0, 0});
  SegmentAt(40, 300, 200);
  // The suggestion is placed in cells of 50 pixels, so (3, 2) becomes (150, 100). Piece 5 is the
  // curve turned by 90 degrees.
  OverrideCopy.x = 3;
  OverrideCopy.y = 2;
  OverrideCopy.piece[0] = 5;
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gMouseSteering = c.mouseSteering;
    gAutoPlay = c.autoPlay;
    gSettings.gameModes[kModeHelpful] = c.helpful;
    gSettings.gameType = c.gameType;
    OverrideCopy.found = c.found;
    SegmentDraw(1);
    int ghosts = 0, suggestions = 0;
    for (const tQuad& q : Recorded()) {
      // Red 0.75 tells the suggestion from the ghost; both have alpha 0.4. Any other quad counts
      // as a ghost, so an unexpected extra one fails the count.
      if (q.r == 0.75) {
        suggestions++;
        EXPECT_EQ(SlotOf(q.texture), kTexPipeCurveGreen);
        EXPECT_EQ(q.x, 150);
        EXPECT_EQ(q.y, 100);
        EXPECT_EQ(q.angle, 90);
        EXPECT_EQ(q.a, 0.4);
      } else {
        ghosts++;
      }
    }
    EXPECT_EQ(ghosts, c.ghosts);
    EXPECT_EQ(suggestions, c.suggestions);
  }
}

TEST_F(RenderTest, GameOverHidesTheSegmentUnlessItVanishes) {
  struct tCase {
    int gameType, phase;
    int slot;  // of the one quad drawn, -3 none
  };
  // After game over, a steered segment vanishes in game type 0, and in type 5 slot 95 takes its
  // place. An abandoned segment keeps its normal picture in both.
  const tCase cases[] = {{0, kPhaseSteering, -3}, {0, kPhaseAbandoned, 0}, {5, kPhaseSteering, 95},
                         {5, kPhaseAbandoned, 0}};
  ShapeSet(40, {0, 0, 0, 0, 1, 0, 0, 0, 0});
  for (const tCase& c : cases) {
    QuadRecorderClear();
    SegmentAt(40, 300, 200);
    // Moved away from the draw position of 200, so the check on y below proves that the type 5
    // picture is drawn at the target.
    gSegment.targetY = 250;
    gSegment.phase = c.phase;
    gScore.gameOver = 1;
    gSettings.gameType = c.gameType;
    SegmentDraw(0);
    if (c.slot == -3) {
      EXPECT_EQ(gQuadRecorder.count, 0);
      continue;
    }
    ASSERT_EQ(gQuadRecorder.count, 1);
    EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), c.slot);
    if (c.slot == kTexRedStraight) {
      EXPECT_EQ(gQuadRecorder.quads[0].y, 250);
    }
  }
}

TEST_F(RenderTest, SpecialCellsShapeTheirQuads) {
  struct tCase {
    int code, phase;
    double spin, angle, popSize, popFade, frame0, frame2;
    int slot;
    double left, top, alpha;
  };
  // Amounts are cut to whole pixels before they change the half size 32. Nova spin 3 gives 32 - 3
  // = 29 at the side and 32 - 1 = 31 at the top. A popSize of 20.5 enlarges it to 32 + 20 = 52,
  // and popFade 0.25 leaves alpha 0.75. The morph row fits 2 * 2.5 + 3 = 8 off the side and 2 off
  // the top, and the rotator, 10 degrees short of a full turn, loses 7 from the side.
  const tCase cases[] = {
      {kCodeStar, kPhaseStarMultiplier, 3.5, 0, 0, 0, 0, 0, 218, -32, -32, 1},  // contracted phase
      {kCodeStar, kPhaseStarNova, 3, 0, 0, 0, 0, 0, 227, -29, -31, 1},
      {kCodeStar, kPhaseStarNova, 5, 0, 20.5, 0.25, 0, 0, 230, -52, -52, 0.75},
      {kCodeStar, kPhaseStarLemon, 2, 0, 0, 0, 0, 0, 221, -30, -31, 1},
      {kCodeStar, kPhaseSteering, 7, 0, 0, 0, 0, 0, 9, -25, -29, 1},
      {kCodeMorph, kPhaseSteering, 0, 0, 0, 0, -2.5, 3, 212, -24, -30, 1},
      {kCodeRotatorCw, kPhaseSteering, 0, 350, 0, 0, 0, 0, 65, -25, -32, 1},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    ShapeSet(40, {0, 0, 0, 0, c.code, 0, 0, 0, 0});
    SegmentAt(40, 300, 200);
    // The cases share one segment, so every shaping field is written on each pass; a leftover spin
    // or popSize would distort the next row.
    gSegment.phase = c.phase;
    gSegment.spin = c.spin;
    gSegment.angle = c.angle;
    gSegment.popSize = c.popSize;
    gSegment.popFade = c.popFade;
    gSegment.cellFrame[0] = c.frame0;
    gSegment.cellFrame[2] = c.frame2;
    gSegment.phaseTimer = 0;
    SegmentDraw(0);
    ASSERT_EQ(gQuadRecorder.count, 1);
    const tQuad& q = gQuadRecorder.quads[0];
    EXPECT_EQ(SlotOf(q.texture), c.slot) << "code " << c.code << " phase " << c.phase;
    EXPECT_EQ(q.left, c.left) << "code " << c.code << " phase " << c.phase;
    EXPECT_EQ(q.top, c.top) << "code " << c.code << " phase " << c.phase;
    EXPECT_DOUBLE_EQ(q.a, c.alpha);
  }
}

TEST_F(RenderTest, MysteryFaceFollowsThePhase) {
  struct tCase {
    int phase;
    double timer, placedPhase;
    int frame;
  };
  // The timer's whole part picks the frame: 3.7 gives 3 in the good phase. The bad phase adds 7,
  // so 2.2 gives 9, but a whole part of 0 shows frame 0. Steering ignores the timer.
  const tCase cases[] = {{kPhaseMysteryGood, 3.7, 0, 3}, {kPhaseMysteryBad, 0.5, 0, 0},
                         {kPhaseMysteryBad, 2.2, 0, 9},  {kPhaseAbandoned, 0, 5, 7},
                         {kPhaseAbandoned, 0, 4, 14},    {kPhaseSteering, 6, 0, 0}};
  ShapeSet(kSegMystery, {0, 0, 0, 0, kCodeMystery, 0, 0, 0, 0});
  for (const tCase& c : cases) {
    QuadRecorderClear();
    SegmentAt(kSegMystery, 300, 200);
    gSegment.phase = c.phase;
    gSegment.phaseTimer = c.timer;
    // For an abandoned mystery segment the face comes from this entry instead of the timer: 5
    // gives frame 7 and 4 gives frame 14.
    gSegment.cellAngle[3] = c.placedPhase;
    SegmentDraw(0);
    ASSERT_EQ(gQuadRecorder.count, 1);
    EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), kTexHappyFace + c.frame) << "phase " << c.phase;
  }
}

TEST_F(RenderTest, RotatorHoldTurnsTheSegmentCells) {
  ShapeSet(kSegRotator, {0, 0, 0, 0, kCodeRotatorCcw, 0, 0, 0, 0});
  SegmentAt(kSegRotator, 300, 200);
  // The segment's own angle stays 0, so the -36 degrees come from the hold phase alone.
  gSegment.phase = kPhaseRotatorHold;
  gSegment.phaseTimer = 2;
  SegmentDraw(0);
  ASSERT_EQ(gQuadRecorder.count, 1);
  EXPECT_EQ(gQuadRecorder.quads[0].angle, -36);
}

TEST_F(RenderTest, BalloonHangsAboveItsStringAndSways) {
  ShapeSet(kSegBalloon, {0, 0, 0, 0, kCodeBalloon, 0, 0, 0, 0});
  SegmentAt(kSegBalloon, 300, 200);
  // No motion is set up, so these are the resting positions. The balloon is recorded first, 10
  // pixels above the segment, and then its string, one pixel right of and one above the segment's
  // position.
  SegmentDraw(0);
  ASSERT_EQ(gQuadRecorder.count, 2);
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), kTexBalloon);
  EXPECT_NEAR(gQuadRecorder.quads[0].y, 190, 1e-9) << "a resting balloon sits 10 pixels high";
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[1].texture), kTexBalloonString);
  EXPECT_NEAR(gQuadRecorder.quads[1].x, 301, 1e-9);
  EXPECT_NEAR(gQuadRecorder.quads[1].y, 199, 1e-9);
}

}  // namespace
