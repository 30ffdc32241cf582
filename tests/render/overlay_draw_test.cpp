// The practice-round template overlay and the tutorial's piece pictures.
#include <cmath>

#include "render/overlay_draw.h"
#include "render_fixture.h"
#include "support/quads.h"

namespace {

// The same template kind sits in column 15 and column 0, so the single expected quad also proves
// that column 0 is skipped. Round 0 must draw nothing at all; round 4 stands for a practice round.
TEST_F(RenderTest, TemplateOverlayOnlyInPracticeRounds) {
  struct tCase {
    int kind, slot;
    double angle;
  };
  // One texture slot serves several kinds by turning: slot 6 covers kinds 1 and 2 at 0 and 90
  // degrees, and slot 7 covers the four kinds 3 to 6 at 270, 0, 90 and 180.
  const tCase cases[] = {{1, 6, 0}, {2, 6, 90}, {3, 7, 270}, {4, 7, 0}, {5, 7, 90}, {6, 7, 180}, {7, 8, 0}};
  for (const tCase& c : cases) {
    SkyClear();
    gSky[15][10].templateKind = (uint8_t)c.kind;
    gSky[0][3].templateKind = (uint8_t)c.kind;  // outside the overlay's columns
    for (int round : {0, 4}) {
      QuadRecorderClear();
      gTutorialRound = round;
      TemplateOverlayDraw();
      if (round == 0) {
        EXPECT_EQ(gQuadRecorder.count, 0);
        continue;
      }
      ASSERT_EQ(gQuadRecorder.count, 1);
      const tQuad& q = gQuadRecorder.quads[0];
      EXPECT_EQ(SlotOf(q.texture), c.slot) << "kind " << c.kind;
      EXPECT_EQ(q.angle, c.angle);
      // Cells lie 50 pixels apart, column index first: 15 * 50 = 750 and 10 * 50 = 500.
      EXPECT_EQ(q.x, 750);
      EXPECT_EQ(q.y, 500);
      EXPECT_EQ(q.g, 0.75);
      EXPECT_EQ(q.a, 0.12);
    }
  }
}

class PictureTest : public RenderTest {
 protected:
  tSegment picture = {};
  tWidget widget = {};
  void SetUp() override {
    // The base reset has to come first because it also resets the shape table. Slot 40 is emptied
    // after it, so each test sees only the cells it sets itself.
    RenderTest::SetUp();
    widget.x = 200;
    widget.y = 300;
    widget.type = kWidgetPiece;
    widget.data = &picture;
    picture.id = 40;
    memset(gSegmentShapes[40], 0, sizeof(gSegmentShapes[40]));
  }
};

TEST_F(PictureTest, CellsSitFortyPixelsApartUntruncated) {
  // Shapes are indexed row first, and multipliers run through the same grid as row * 3 + column,
  // so entry 4 belongs to cell [1][1].
  gSegmentShapes[40][0][0] = 3;
  gSegmentShapes[40][1][1] = 1;
  picture.ice = 2;
  picture.multipliers[4] = 3;
  DemoSegmentDraw(&widget);
  ASSERT_EQ(gQuadRecorder.count, 3);
  const tQuad& corner = gQuadRecorder.quads[0];
  EXPECT_EQ(SlotOf(corner.texture), 130);
  EXPECT_EQ(corner.x, 160);
  EXPECT_EQ(corner.y, 260);
  EXPECT_EQ(corner.angle, 270);
  // A picture is a segment at 0.8 scale: the half size 32 becomes 25.6 and the 50 pixel spacing
  // becomes 40, which puts the corner at 200 - 40 and 300 - 40. The exact comparison fails if the
  // drawing rounds to whole pixels.
  EXPECT_EQ(corner.left, -25.6);
  EXPECT_EQ(corner.bottom, 25.6);
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[1].texture), 132);
  const tQuad& marker = gQuadRecorder.quads[2];
  // Multiplier 3 shows the x2 marker, on the middle of its cell's piece.
  const tQuad& piece = gQuadRecorder.quads[1];
  ExpectQuadRegion(marker, {kTexReadyPaused, piece.x, piece.y, -16, -17, 16, 15},
                   ArtQuadRegion("ready_paused_droppe_256.tga", "x2", 256, 256));
  EXPECT_EQ(marker.a, 0.7);
}

TEST_F(PictureTest, TurnedPictureDrawsCellsCloserAndMarkersUpright) {
  gSegmentShapes[40][1][0] = 1;
  picture.angle = 90;
  picture.multipliers[3] = 1;
  DemoSegmentDraw(&widget);
  ASSERT_EQ(gQuadRecorder.count, 2);
  // A quarter turn carries the left cell to below the centre, 39 pixels away instead of 40.
  EXPECT_NEAR(gQuadRecorder.quads[0].x, 200, 1e-3);
  EXPECT_NEAR(gQuadRecorder.quads[0].y, 339, 1e-3);
  EXPECT_EQ(gQuadRecorder.quads[0].angle, 90);
  EXPECT_NEAR(gQuadRecorder.quads[1].y, 339, 1e-3);
  EXPECT_EQ(gQuadRecorder.quads[1].angle, 0);
}

TEST_F(PictureTest, SpecialPiecesSqueeze) {
  struct tCase {
    int code;
    double spin, angle, frame0, frame2;
    int phase;
    double left, top;
  };
  // Each amount comes off the half size 25.6. Star spin 3 takes 3 from the side and 1.5 from the
  // top, but nothing once abandoned. The morph row fits 2 * 2.5 + 1 = 6 and 2.5, and the rotator,
  // 5 degrees short of a full turn, loses 3.5 from the side only.
  const tCase cases[] = {
      {kCodeStar, 3, 0, 0, 0, 0, -22.6, -24.1},
      {kCodeStar, 3, 0, 0, 0, kPhaseAbandoned, -25.6, -25.6},
      {kCodeMorph, 0, 0, -2.5, 1, 0, -19.6, -23.1},
      {kCodeRotatorCw, 0, 355, 0, 0, 0, -22.1, -25.6},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gSegmentShapes[40][1][1] = c.code;
    picture.spin = c.spin;
    picture.angle = c.angle;
    picture.phase = c.phase;
    picture.cellFrame[0] = c.frame0;
    picture.cellFrame[2] = c.frame2;
    DemoSegmentDraw(&widget);
    ASSERT_EQ(gQuadRecorder.count, 1);
    EXPECT_NEAR(gQuadRecorder.quads[0].left, c.left, 1e-9) << "code " << c.code;
    EXPECT_NEAR(gQuadRecorder.quads[0].top, c.top, 1e-9) << "code " << c.code;
  }
}

TEST_F(PictureTest, OnlyPiecePicturesAreDrawn) {
  // The shape holds a drawable cell, so an empty recording can only come from the checks on widget
  // type, data and null widget.
  gSegmentShapes[40][1][1] = 1;
  widget.type = 3;
  DemoSegmentDraw(&widget);
  widget.type = kWidgetPiece;
  widget.data = nullptr;
  DemoSegmentDraw(&widget);
  DemoSegmentDraw(nullptr);
  EXPECT_EQ(gQuadRecorder.count, 0);
}

}  // namespace
