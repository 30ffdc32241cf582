// The sky's pieces: image choice, fade-in, markers, vanishing and thawing
// pieces, the rotator's turn and the paused view.
#include <cmath>

#include "render/sky_draw.h"
#include "render_fixture.h"
#include "support/quads.h"

// The sign and marker image is 256 pixels square.
static tQuadRegion SignRegion(const char* label) {
  return ArtQuadRegion("ready_paused_droppe_256.tga", label, 256, 256);
}

namespace {

// One row of input and expected result. For kind 7 in game type 4, ice acts as a subtype that
// picks both slot and turn: values 1 and 2 share slot 48 but turn by 0 and 270.
struct tImageCase {
  int kind, ice, fixed, gameType;
  double goldAngle;
  // A slot of -1 means the cell has no image. The angle beside it is then a filler that the test
  // doesn't compare.
  int slot;
  double angle;
};

class SkyImageTest : public RenderTest, public testing::WithParamInterface<tImageCase> {};

TEST_P(SkyImageTest, ChoosesSlotAndTurn) {
  const tImageCase& c = GetParam();
  gSettings.gameType = c.gameType;
  tSkyCell& cell = gSky[3][4];
  cell.kind = c.kind;
  cell.ice = c.ice;
  cell.fixed = c.fixed;
  cell.goldAngle = c.goldAngle;
  // The same frame is set for all rows; the gold rows expect slot 102 with it, so changing it
  // means checking their slot too.
  cell.goldFrame = 4;
  const tSkyPieceImage image = SkyPieceImageChoose(3, 4);
  EXPECT_EQ(image.slot, c.slot);
  if (c.slot >= 0) {
    EXPECT_EQ(image.angle, c.angle);
  }
}

// Values follow the field order of tImageCase: kind, ice, fixed, gameType, goldAngle, slot, angle.
// So {3, 2, 0, 0, 0, 139, 270} is kind 3 with ice 2, expected in slot 139 turned by 270 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkyImageTest,
    testing::Values(
        // plain pieces and their turns
        tImageCase{1, 0, 0, 0, 0, 3, 0}, tImageCase{2, 0, 0, 0, 0, 3, 90},
        tImageCase{3, 0, 0, 0, 0, 4, 270}, tImageCase{4, 0, 0, 0, 0, 4, 0},
        tImageCase{5, 0, 0, 0, 0, 4, 90}, tImageCase{6, 0, 0, 0, 0, 4, 180},
        tImageCase{7, 0, 0, 0, 30, 5, 30},
        // frozen levels, steel, debris over ice
        tImageCase{1, 1, 0, 0, 0, 138, 0}, tImageCase{3, 2, 0, 0, 0, 139, 270},
        tImageCase{7, 3, 0, 0, 0, 143, 0}, tImageCase{2, 4, 0, 0, 0, 153, 90},
        tImageCase{5, 4, 0, 0, 0, 151, 90}, tImageCase{7, 4, 0, 0, 0, 152, 0},
        tImageCase{1, 2, 1, 0, 0, 147, 0}, tImageCase{4, 0, 1, 0, 0, 145, 0},
        tImageCase{7, 4, 1, 0, 0, 146, 0},
        // the other minigames use the regular images
        tImageCase{3, 1, 0, 5, 0, 136, 270},
        // Pipe: pipes over ice and debris, drains and pumps by subtype
        tImageCase{1, 0, 0, 4, 0, 40, 0}, tImageCase{6, 2, 1, 4, 0, 41, 180},
        tImageCase{2, 4, 0, 4, 0, 40, 90}, tImageCase{7, 0, 0, 4, 15, 5, 15},
        tImageCase{7, 1, 0, 4, 0, 48, 0}, tImageCase{7, 2, 0, 4, 0, 48, 270},
        tImageCase{7, 6, 0, 4, 0, 47, 270}, tImageCase{7, 9, 0, 4, 0, 42, 0},
        tImageCase{7, 12, 0, 4, 0, 42, 90}, tImageCase{7, 14, 0, 4, 0, 43, 90},
        tImageCase{7, 17, 0, 4, 0, 44, 180}, tImageCase{7, 22, 0, 4, 0, 45, 90},
        tImageCase{7, 23, 0, 4, 10, 46, 10}, tImageCase{7, 30, 0, 4, 0, 5, 0},
        tImageCase{7, 2, 1, 4, 0, 146, 0},
        // gold, clouds and empty cells
        tImageCase{9, 0, 0, 0, 45, 102, 45}, tImageCase{9, 0, 0, 4, 45, 102, 45},
        tImageCase{8, 0, 0, 0, 0, -1, 0}, tImageCase{0, 0, 0, 0, 0, -1, 0}));

// The timer is the part of the fade still to come, in hundredths: alpha is 1 - appear / 100, so 40
// gives 0.6 and 0 gives 1. Kind 2 with its timer at 0 already has its ordinary slot 3, while gold
// uses slot 102 even halfway through.
TEST_F(RenderTest, NewPieceFadesInBlueAndGoldKeepsItsImage) {
  struct tCase {
    int kind;
    double appear;
    int slot;
    double alpha;
  };
  const tCase cases[] = {{1, 100, 0, 0}, {4, 40, 1, 0.6}, {7, 1, 2, 0.99}, {9, 50, 102, 0.5}, {2, 0, 3, 1}};
  for (const tCase& c : cases) {
    SkyClear();
    // The checks read the count and quad 0, so quads left from the case before would spoil them.
    QuadRecorderClear();
    gSky[2][3].kind = c.kind;
    gSky[2][3].goldFrame = 4;
    gSky[2][3].appearTimer = c.appear;
    SkyDraw();
    ASSERT_EQ(gQuadRecorder.count, 1);
    EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), c.slot) << "kind " << c.kind;
    // The alpha is computed, and values such as 0.99 have no exact binary form, hence the
    // comparison with a small rounding tolerance.
    EXPECT_DOUBLE_EQ(gQuadRecorder.quads[0].a, c.alpha);
  }
}

// Cells are 50 pixels apart, so column 4, row 2 lies at (200, 100). The slide is subtracted and
// the offset added: 200 - 10.5 = 189.5 and 100 - 3 = 97. The quads are expected in the order
// piece, marker, vanishing image.
TEST_F(RenderTest, SlideShiftsPieceAndMarkerButNotTheVanishingImage) {
  tSkyCell& cell = gSky[4][2];
  cell.kind = kKindVertical;
  cell.slideX = 10.5;
  cell.offsetY = -3;
  cell.multiplier = 2;
  cell.fadeTimer = 50;
  cell.removedKind = 1;
  cell.RCOL = 2;
  SkyDraw();
  const auto q = Recorded();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].x, 189.5);
  EXPECT_EQ(q[0].y, 97);
  // Multiplier 2 shows the x3 marker.
  ExpectQuadRegion(q[1], {kTexReadyPaused, 189.5, 97, -16, -17, 16, 15},
                   SignRegion("x3"));
  EXPECT_EQ(q[1].a, 0.9);
  EXPECT_EQ(SlotOf(q[2].texture), kTexRedStraight);
  EXPECT_EQ(q[2].x, 200);
  EXPECT_EQ(q[2].y, 100);
  // A fadeTimer of 50 gives half opacity, on the same scale of 100 as the other timers.
  EXPECT_EQ(q[2].a, 0.5);
}

// The images must be listed in drawing order, because quad i is compared with entry i. Crossings
// in colours 3 to 5 need two entries, one for each crossing pipe.
struct tVanishCase {
  int rcol, removedKind, savedIce, savedFixed, gameType;
  std::vector<std::pair<int, double>> images;  // slot and turn, in order
};

TEST_F(RenderTest, VanishingPieceShowsItsRemovalColour) {
  const tVanishCase cases[] = {
      {0, 3, 0, 0, 0, {{7, 270}}},
      {1, 2, 2, 0, 0, {{141, 90}}},
      {1, 4, 0, 1, 0, {{145, 0}}},
      {1, 1, 0, 0, 4, {{3, 0}}},  // no Pipe images for a vanishing piece
      {2, 7, 0, 0, 0, {{97, 0}}},
      {3, 7, 0, 0, 0, {{95, 0}, {6, 90}}},
      {4, 7, 0, 0, 0, {{6, 0}, {95, 90}}},
      {5, 7, 0, 0, 0, {{6, 0}, {95, 90}}},
      {3, 7, 1, 0, 0, {{8, 0}}},  // a frozen crossing fades whole, green
      {-1, 5, 0, 0, 0, {{7, 90}}},
  };
  for (const tVanishCase& c : cases) {
    SkyClear();
    QuadRecorderClear();
    gSettings.gameType = c.gameType;
    tSkyCell& cell = gSky[6][6];  // an empty cell still shows its record
    cell.fadeTimer = 25;
    cell.RCOL = c.rcol;
    cell.removedKind = c.removedKind;
    cell.savedIce = c.savedIce;
    cell.savedFixed = c.savedFixed;
    SkyDraw();
    // This stops the test on a wrong count, so the loop below never reads a quad that wasn't
    // recorded.
    ASSERT_EQ((size_t)gQuadRecorder.count, c.images.size()) << "colour " << c.rcol;
    for (size_t i = 0; i < c.images.size(); i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      EXPECT_EQ(SlotOf(q.texture), c.images[i].first) << "colour " << c.rcol;
      EXPECT_EQ(q.angle, c.images[i].second);
      // 25 / 100 is exactly representable, so plain equality is enough here.
      EXPECT_EQ(q.a, 0.25);
      EXPECT_EQ(q.x, 300);
    }
  }
}

// The cell's kind stays empty, so the one quad comes from the thaw record alone. Its slot and turn
// match those of a piece still frozen: ice 4 with kind 2 gives slot 153 at 90 degrees, as in the
// image cases above.
TEST_F(RenderTest, ThawingPieceFadesItsOldIce) {
  struct tCase {
    int thawIce, thawKind, slot;
    double angle;
  };
  const tCase cases[] = {{4, 2, 153, 90}, {2, 5, 139, 90}, {1, 7, 137, 0}, {3, 6, 142, 180}};
  for (const tCase& c : cases) {
    SkyClear();
    QuadRecorderClear();
    gSky[1][1].thawTimer = 80;
    gSky[1][1].thawIce = c.thawIce;
    gSky[1][1].thawKind = c.thawKind;
    SkyDraw();
    ASSERT_EQ(gQuadRecorder.count, 1);
    EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), c.slot);
    EXPECT_EQ(gQuadRecorder.quads[0].angle, c.angle);
    EXPECT_DOUBLE_EQ(gQuadRecorder.quads[0].a, 0.8);
  }
}

TEST_F(RenderTest, HoldingRotatorTurnsThePieceUnderIt) {
  struct tCase {
    int id, centre, phase;
    double angle;
  };
  // A vertical piece starts at 90 degrees, and a phaseTimer of 4 turns it by 36, clockwise added
  // and counter-clockwise subtracted. The last two rows show that neither the steering phase nor
  // the star segment turns it.
  const tCase cases[] = {
      {30, kCodeRotatorCw, kPhaseRotatorHold, 90 + 36},
      {30, kCodeRotatorCcw, kPhaseRotatorHold, 90 - 36},
      {30, kCodeRotatorCw, kPhaseSteering, 90},
      {kSegStar, kCodeRotatorCw, kPhaseRotatorHold, 90},
  };
  for (const tCase& c : cases) {
    SkyClear();
    QuadRecorderClear();
    gSegmentShapes[c.id][1][1] = c.centre;
    gSegment.id = c.id;
    gSegment.phase = c.phase;
    gSegment.phaseTimer = 4;
    // The shape's centre [1][1] is counted from the segment's position, so it falls on column 4 +
    // 1 = 5, row 2 + 1 = 3.
    gSegment.x = 4;
    gSegment.y = 2;
    gSky[5][3].kind = kKindVertical;
    gSky[6][3].kind = kKindVertical;  // not the centre: never turned
    SkyDraw();
    // Column 5 is drawn before column 6, so quad 0 is the piece under the centre and quad 1 its
    // neighbour.
    ASSERT_EQ(gQuadRecorder.count, 2);
    EXPECT_EQ(gQuadRecorder.quads[0].angle, c.angle) << "segment " << c.id;
    EXPECT_EQ(gQuadRecorder.quads[1].angle, 90);
  }
}

TEST_F(RenderTest, NormalViewSkipsTheEleventhRow) {
  for (int i = 0; i < kSkyColumns; i++)
    for (int j = 0; j < kSkyRows; j++) gSky[i][j].kind = kKindHorizontal;
  SkyDraw();
  EXPECT_EQ(gQuadRecorder.count, kSkyColumns * (kSkyRows - 1));
  // Row 10 would start at y = 500, so this proves that the missing row is the last one and not
  // some other.
  for (const tQuad& q : Recorded()) EXPECT_LT(q.y, 500);
}

TEST_F(RenderTest, PausedViewShowsOnlyThePatternAndTheSign) {
  gScore.paused = 1;
  gScore.pauseTimer = 12.2;
  gScore.pauseAngle = 30;
  // Every cell gets a piece and a fading record besides its pattern, so if either were drawn, the
  // exact count below would fail.
  for (int i = 0; i < kSkyColumns; i++)
    for (int j = 0; j < kSkyRows; j++) {
      gSky[i][j].ghost = kKindCurveTopLeft;
      gSky[i][j].kind = kKindHorizontal;  // hidden while paused
      gSky[i][j].fadeTimer = 50;
    }
  SkyDraw();
  const auto q = Recorded();
  // Unlike the normal view, the pattern covers all 11 rows: 15 * 11 = 165 quads, plus the sign
  // drawn last.
  ASSERT_EQ(q.size(), 15u * 11u + 1u);
  const tQuad& first = q[0];
  EXPECT_EQ(SlotOf(first.texture), kTexPipeCurveGreen);
  // The pattern is shifted 50 pixels right and 13 up from the normal cell positions, so column 0,
  // row 0 lands at (50, -13).
  EXPECT_EQ(first.x, 50);
  EXPECT_EQ(first.y, -13);
  EXPECT_EQ(first.angle, 180);
  EXPECT_EQ(first.r, 0.6);
  EXPECT_EQ(first.g, 1);
  EXPECT_EQ(first.a, 0.3);
  // The quad before the sign is the last pattern cell, column 14, row 10: x = 14 * 50 + 50 = 750
  // and y = 10 * 50 - 13.
  EXPECT_EQ(q[q.size() - 2].x, 750);
  EXPECT_EQ(q[q.size() - 2].y, 500 - 13);
  const tQuad& sign = q.back();
  ExpectQuadRegion(sign, {kTexReadyPaused, 400, 205, -64, 0, 64, 42}, SignRegion("paused"));
  EXPECT_NEAR(sign.a, 0.5, 1e-6);
}

// A nonzero gRoundIntro overrides the pause here: the piece itself is drawn, and the single quad
// shows that the sign is left out.
TEST_F(RenderTest, PausedWithAnIntroPanelDrawsTheNormalView) {
  gScore.paused = 1;
  gRoundIntro = 19;
  gSky[3][3].kind = kKindCrossing;
  SkyDraw();
  ASSERT_EQ(gQuadRecorder.count, 1);
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), kTexPipeCross);
}

}  // namespace
