// Drawing of the about box on the quad recorder: the box's pieces, the
// message line, digits, shape pictures, statistics, the well with its fades,
// slides, strips and ghost, and the clipping rectangles.
#include <cmath>
#include <string>
#include <vector>

#include "blocks_fixture.h"

namespace {

using BlocksDraw = BlocksTest;

struct tRect {
  double x0, y0, x1, y1;
};

tRect ScreenRect(const tQuad& q) { return {q.x + q.left, q.y + q.top, q.x + q.right, q.y + q.bottom}; }

// A piece of the box drawn unturned from the top left of its screen rectangle.
tQuadWant At(int slot, const tRect& r) { return QuadFromCorner(slot, r.x0, r.y0, r.x1, r.y1); }

// The box's pictures by their names in the art.
tQuadRegion Frame(const char* label) { return ArtQuadRegion("aboutram.tga", label, 128, 128); }
tQuadRegion Texts(const char* label) { return ArtQuadRegion("abouttexter.tga", label, 256, 256); }
tQuadRegion Button(const char* label) { return ArtQuadRegion("checkbox_mm.tga", label, 64, 64); }
tQuadRegion Block(const char* label) { return ArtQuadRegion("blokka.tga", label, 64, 64); }
tQuadRegion Glyph(const char* label) { return ArtFrameRegion("loopar.tga", label, 128); }
tQuadRegion Digit(int d) { return Texts(("digit " + std::to_string(d)).c_str()); }

void ExpectRect(const tRect& got, const tRect& want, const char* what) {
  EXPECT_NEAR(got.x0, want.x0, 1e-6) << what;
  EXPECT_NEAR(got.y0, want.y0, 1e-6) << what;
  EXPECT_NEAR(got.x1, want.x1, 1e-6) << what;
  EXPECT_NEAR(got.y1, want.y1, 1e-6) << what;
}

std::vector<tQuad> QuadsOf(int slot) {
  std::vector<tQuad> out;
  for (int i = 0; i < gQuadRecorder.count; i++) {
    if (QuadSlot(gQuadRecorder.quads[i]) == slot) out.push_back(gQuadRecorder.quads[i]);
  }
  return out;
}

// The scissor rectangles set, in drawing space (y upward).
std::vector<tRect> Scissors() {
  std::vector<tRect> out;
  for (int i = 0; i < gGfxFake.callCount; i++) {
    const tGfxCall& c = gGfxFake.calls[i];
    if (c.op == kGfxOpScissor) out.push_back({(double)c.i[0], (double)c.i[1], (double)c.i[2], (double)c.i[3]});
  }
  return out;
}

TEST_F(BlocksDraw, TheBoxPiecesLieAtTheirPlacesAndTexels) {
  gBlocksGame.showNext = 0;
  gBlocksGame.score = 0;
  ShapeAt(0, 4, -5);  // nothing of the shape shows
  AboutBoxDraw();
  struct tPiece {
    tRect screen;
    const char* region;
  };
  const tPiece frame[] = {
      // the well's backdrop: the three rows, then the centre last
      {{300, 110, 315, 125}, "well top left"},     {{315, 110, 485, 125}, "well top"},
      {{485, 110, 500, 125}, "well top right"},    {{300, 125, 315, 395}, "well left"},
      {{485, 125, 500, 395}, "well right"},        {{300, 395, 315, 410}, "well bottom left"},
      {{315, 395, 485, 410}, "well bottom"},       {{485, 395, 500, 410}, "well bottom right"},
      {{315, 125, 485, 395}, "well centre"},
      // the frame over everything
      {{290, 100, 307, 115}, "frame top left"},    {{307, 100, 492, 115}, "frame top"},
      {{492, 100, 517, 115}, "frame top right"},   {{290, 115, 307, 400}, "frame left"},
      {{492, 115, 517, 400}, "frame right"},       {{290, 400, 307, 459}, "band left"},
      {{307, 400, 382, 459}, "band"},              {{382, 400, 402, 459}, "band middle"},
      {{402, 400, 492, 459}, "band 2"},            {{492, 400, 517, 459}, "band right"},
  };
  std::vector<tQuad> got = QuadsOf(kTexAboutFrame);
  ASSERT_EQ(got.size(), std::size(frame));
  for (size_t i = 0; i < got.size(); i++) {
    SCOPED_TRACE(frame[i].region);
    ExpectQuadRegion(got[i], At(kTexAboutFrame, frame[i].screen), Frame(frame[i].region));
  }
  const tPiece button[] = {
      {{311, 420, 327, 442}, "button left"},
      {{327, 420, 357, 442}, "button middle"},
      {{357, 420, 374, 442}, "button right"},
  };
  got = QuadsOf(kTexCheckbox);
  ASSERT_EQ(got.size(), 3u);
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(button[i].region);
    ExpectQuadRegion(got[i], At(kTexCheckbox, button[i].screen), Button(button[i].region));
    EXPECT_EQ(got[i].r, 1.0);
  }
  // the level label, seven score digits and the level digit
  got = QuadsOf(kTexAboutTexts);
  ASSERT_EQ(got.size(), 9u);
  ExpectQuadRegion(got[0], At(kTexAboutTexts, {304, 394, 334, 408}), Texts("level label"));
  EXPECT_EQ(got[1].x, 433.0);
  EXPECT_EQ(got[7].x, 433.0 + 6 * 9);
  EXPECT_EQ(got[8].x, 335.0);
  ExpectQuadShows(got[8], kTexAboutTexts, Digit(1));  // level 0 shows as 1

  // pressed: tinted grey; the next shape in the corner
  QuadRecorderClear();
  gAboutClosePressed = 1;
  gBlocksGame.showNext = 1;
  gBlocksGame.nextShape = 0;
  AboutBoxDraw();
  got = QuadsOf(kTexCheckbox);
  EXPECT_NEAR(got[0].r, 0.9, 1e-6);
  got = QuadsOf(kTexAboutTexts);
  ASSERT_EQ(got.size(), 13u);
  // the square's picture centred on (486, 125)
  EXPECT_EQ(got[9].x, 480.0);
  EXPECT_EQ(got[9].y, 95 + 6 + 18 + 0.0);
}

TEST_F(BlocksDraw, EveryMessageAtItsPlace) {
  struct tWordAt {
    int slot;
    int x0, x1;  // on screen
    const char* word;
  };
  struct tCase {
    int message;
    std::vector<tWordAt> words;
  };
  const int T = kTexAboutTexts, F = kTexAboutFrame;
  const tCase cases[] = {
      {0, {{T, 376, 425, "m0 level up"}}},
      {1, {{T, 360, 389, "m1"}, {T, 391, 443, "mode"}}},
      {2, {{T, 359, 442, "m2"}}},
      {3, {{T, 365, 404, "m3"}, {T, 404, 434, "m3 over"}}},
      {4, {{T, 365, 435, "m4"}}},
      {5, {{T, 378, 423, "m5"}}},
      {6, {{T, 367, 434, "m6"}}},
      {7, {{T, 358, 442, "m7"}}},
      {8, {{T, 333, 389, "m8"}}},
      {9, {{F, 349, 397, "ghost"}, {T, 399, 451, "mode"}}},
      {10, {{F, 349, 397, "ghost"}, {F, 399, 451, "off"}}},
      {11, {{F, 370, 431, "four cells"}}},
      {12, {{T, 362, 439, "m12"}}},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    BlocksMessageDraw(c.message, 400, 135);
    ASSERT_GE(gQuadRecorder.count, (int)c.words.size()) << c.message;
    for (size_t i = 0; i < c.words.size(); i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      const tWordAt& w = c.words[i];
      SCOPED_TRACE(std::to_string(c.message) + " " + w.word);
      ExpectQuadRegion(q, At(w.slot, {(double)w.x0, 117, (double)w.x1, 135}),
                       w.slot == F ? Frame(w.word) : Texts(w.word));
    }
    if (c.message != kAboutMessageBest) {
      EXPECT_EQ(gQuadRecorder.count, (int)c.words.size()) << c.message;
    }
  }
  // message 8: the colon and the best score in seven digits
  gBlocksGame.best = 4321;
  QuadRecorderClear();
  BlocksMessageDraw(kAboutMessageBest, 400, 135);
  ASSERT_EQ(gQuadRecorder.count, 1 + 1 + 7);
  ExpectQuadRegion(gQuadRecorder.quads[1], At(T, {389, 121, 393, 132}), Texts("colon"));
  const int digits[7] = {0, 0, 0, 4, 3, 2, 1};
  for (int i = 0; i < 7; i++) {
    SCOPED_TRACE(i);
    ExpectQuadRegion(gQuadRecorder.quads[2 + i], At(T, {397.0 + 9 * i, 117, 407.0 + 9 * i, 131}), Digit(digits[i]));
  }
  QuadRecorderClear();
  BlocksMessageDraw(13, 400, 135);
  BlocksMessageDraw(-1, 400, 135);
  EXPECT_EQ(gQuadRecorder.count, 0);
}

TEST_F(BlocksDraw, DigitsAndShapePictures) {
  SmallDigitsDraw(10, 20, "0129");
  ASSERT_EQ(gQuadRecorder.count, 4);
  const int digits[4] = {0, 1, 2, 9};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    ExpectQuadRegion(gQuadRecorder.quads[i], At(kTexAboutTexts, {10.0 + 9 * i, 20, 20.0 + 9 * i, 34}),
                     Digit(digits[i]));
  }
  // every shape's picture centred on (x + 30, y + 30): half a cell's overlap off
  for (int shape = 0; shape < kBlocksShapeCount; shape++) {
    for (uint8_t alt : {0, 1}) {
      QuadRecorderClear();
      BlockShapeDraw(100, 200, shape, alt);
      ASSERT_EQ(gQuadRecorder.count, shape < 7 ? 4 : 5) << shape;
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (int i = 0; i < gQuadRecorder.count; i++) {
        const tQuad& q = gQuadRecorder.quads[i];
        const tRect r = ScreenRect(q);
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
        EXPECT_EQ(r.x1 - r.x0, 7.0);
        EXPECT_NEAR(q.a, 0.7, 1e-6);
        ExpectQuadShows(q, kTexAboutTexts, Texts(alt ? "stats cell" : "next cell"));
      }
      EXPECT_EQ((x0 + x1) / 2, 130.5) << shape;
      EXPECT_EQ((y0 + y1) / 2, 230.5) << shape;
    }
  }
}

TEST_F(BlocksDraw, StatisticsInOneColumnOrThree) {
  gBlocksGame.shapeCounts[0] = 12;
  gBlocksGame.shapeCounts[6] = 1234;  // four digits run on
  gBlocksGame.pieces = 7;
  gBlocksGame.lines = 3;
  struct tCase {
    uint8_t five;
    int shapes;
    double piecesGlyphX, linesGlyphX, piecesCountX;
  };
  const tCase cases[] = {{0, 7, 379, 380, 398}, {1, 22, 444, 445, 463}};
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gBlocksGame.fiveCellShapes = c.five;
    BlocksStatsDraw();
    // shapes fill columns of eight; each count under its shape's row
    std::vector<tQuad> texts = QuadsOf(kTexAboutTexts);
    int pictures = 0;
    for (const tQuad& q : texts) pictures += QuadShows(q, kTexAboutTexts, Texts("stats cell")) ? 1 : 0;
    int cells = 0;
    for (int i = 0; i < c.shapes; i++) cells += i < 7 ? 4 : 5;
    EXPECT_EQ(pictures, cells) << (int)c.five;
    int digits = (int)texts.size() - pictures;
    EXPECT_EQ(digits, 3 * c.shapes + 1 + 3 + 3) << (int)c.five;
    // shape 6's count "1234" at (333, 151 + 6 * 30), running on to the right
    bool found = false;
    for (const tQuad& q : texts) {
      if (q.y == 331 && q.x == 333 + 27) found = QuadShows(q, kTexAboutTexts, Digit(4));
    }
    EXPECT_TRUE(found) << (int)c.five;
    std::vector<tQuad> glyphs = QuadsOf(kTexLoopSigns);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(ScreenRect(glyphs[0]).x0, c.piecesGlyphX);
    ExpectQuadShows(glyphs[0], kTexLoopSigns, Glyph("pieces"));
    EXPECT_EQ(ScreenRect(glyphs[1]).x0, c.linesGlyphX);
    ExpectQuadShows(glyphs[1], kTexLoopSigns, Glyph("lines"));
    EXPECT_EQ(ScreenRect(glyphs[0]).x1 - ScreenRect(glyphs[0]).x0, 8.0);
  }
  // the third column holds shapes 16..21 at x 417
  QuadRecorderClear();
  BlockShapeDraw(2 * 65 + 287, 128, 16, 1);
  const double x16 = gQuadRecorder.quads[0].x;
  QuadRecorderClear();
  BlocksStatsDraw();
  bool third = false;
  for (int i = 0; i < gQuadRecorder.count; i++) third |= gQuadRecorder.quads[i].x == x16;
  EXPECT_TRUE(third);
}

TEST_F(BlocksDraw, TheWellFadesSlidesAndShowsItsGhost) {
  tBlocksGame& b = gBlocksGame;
  WellRows({"3.........", "1........."});
  b.slide[1][15] = -20;   // the cell came down a row and is drawn a row higher
  b.vanish[2][15] = 12.6; // a cleared cell closing downward
  b.vanishColour[2][15] = 5;
  b.showGhost = 1;
  ShapeAt(0, 4, 3);
  struct tCase {
    double countdown;
    double grey, alpha;
    bool ghost;
  };
  const tCase cases[] = {{0, 1, 0.7, true}, {100, 0.7, 0.7, false}, {35, 0.7, 0.7, false}, {20, 0.7, 0.4, false}};
  for (const tCase& c : cases) {
    QuadRecorderClear();
    b.gameOverCountdown = c.countdown;
    BlocksWellDraw();
    std::vector<tQuad> cells = QuadsOf(kTexBlocks);
    ASSERT_EQ(cells.size(), 3u + 4u + (c.ghost ? 4u : 0u)) << c.countdown;
    for (size_t i = 0; i < 7; i++) {
      EXPECT_NEAR(cells[i].r, c.grey, 1e-6) << c.countdown;
      EXPECT_NEAR(cells[i].a, c.alpha, 1e-6) << c.countdown;
    }
    if (c.ghost) {
      // the square lands on the floor: rows 14 and 15, grey 0.7 at alpha 0.2
      EXPECT_NEAR(cells[7].r, 0.7, 1e-6);
      EXPECT_NEAR(cells[7].a, 0.2, 1e-6);
      ExpectRect(ScreenRect(cells[7]), {400, 370, 420, 390}, "ghost");
    }
  }
  QuadRecorderClear();
  b.gameOverCountdown = 0;
  BlocksWellDraw();
  std::vector<tQuad> cells = QuadsOf(kTexBlocks);
  // row by row: (1, 14) colour 3, then (1, 15) slid up a row, then the strip at (2, 15)
  ExpectRect(ScreenRect(cells[0]), {300, 370, 320, 390}, "settled");
  ExpectQuadShows(cells[0], kTexBlocks, Block("colour 3"));
  ExpectRect(ScreenRect(cells[1]), {300, 370, 320, 390}, "slid");
  ExpectQuadShows(cells[1], kTexBlocks, Block("colour 1"));
  ExpectRect(ScreenRect(cells[2]), {320, 398, 340, 410}, "vanishing strip");
  ExpectQuadShows(cells[2], kTexBlocks, Block("colour 5"));
  // the falling square turned and slid: corners about the box's centre
  b.turnAngle = 30;
  b.slideX = -7.5;
  QuadRecorderClear();
  BlocksWellDraw();
  cells = QuadsOf(kTexBlocks);
  const tQuad& q = cells[3];
  EXPECT_EQ(q.angle, 30.0);
  EXPECT_EQ(q.x, 280 + 80 - 7.5 + 50);
  EXPECT_EQ(q.y, 90 + 60 + 50.0);
  EXPECT_EQ(q.x + q.left, 280 + 20 * 6 - 7.5);
  EXPECT_EQ(q.y + q.top, 90 + 20 * 4.0);
}

TEST_F(BlocksDraw, ClippingAndHiddenRows) {
  ShapeAt(6);  // rows -3..0: nothing shows yet
  gBlocksGame.showGhost = 1;
  gBlocksGame.showNext = 0;
  CreditsStart();
  gCreditsClock = 100;  // three lines on stage
  AboutBoxDraw();
  std::vector<tRect> clips = Scissors();
  // the ghost's four cells, then three credit lines
  ASSERT_EQ(clips.size(), 4u + 3u);
  ExpectRect(clips[0], {300, 110, 200, 380}, "shape clip");
  ExpectRect(clips[6], {300, 190, 200, 300}, "credits clip");
  EXPECT_EQ(gGfxFake.caps[kGfxScissor], 0);
  std::vector<tQuad> lines = QuadsOf(kTexAboutTexts);
  const double creditX = std::trunc(gCredits[0].x), creditY = std::trunc(gCredits[0].y);
  ExpectQuadRegion(lines[0], At(kTexAboutTexts, {creditX, creditY, creditX + 113, creditY + 18}), Texts("credit 0"));
  // under the statistics no line is drawn
  QuadRecorderClear();
  GfxFakeReset();
  gBlocksGame.showStats = 1;
  gBlocksGame.showGhost = 0;
  AboutBoxDraw();
  EXPECT_EQ(Scissors().size(), 0u);
  EXPECT_EQ(QuadsOf(kTexLoopSigns).size(), 2u);
  // a damaged shape beside the well: the ghost's search ends at the floor
  QuadRecorderClear();
  gBlocksGame.showGhost = 1;
  ShapeAt(6, 10, 2);
  BlocksWellDraw();
  EXPECT_EQ(QuadsOf(kTexBlocks).size(), 8u);
}

}  // namespace
