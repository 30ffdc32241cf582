// Score and bonus popups: value formats, digit layout and images, lives and
// fading, the wobble styles, the bonus text spans, the penalty popup moved
// clear of the score popup, and full pools.
#include <cmath>

#include "effects_fixture.h"
#include "support/quads.h"
#include "render/draw_internal.h"
#include "sky/loops.h"

namespace {

class Popups : public EffectsTest {};

// Returns the first record, so the pool must be empty when this is called. Setting both scales to
// 1 skips the opening stretch, which lets callers check digit sizes and positions without easing
// mixed in.
tScorePopup& PopupAt(double x, double y, int value) {
  ScorePopupSpawn(x, y, value, 0, 0);
  tScorePopup& p = gScorePopups[0];
  p.scaleX = 1;
  p.scaleY = 1;
  return p;
}

TEST_F(Popups, ValueFormatsAndDigitLayout) {
  struct {
    int value;
    int big, pitch;
    const char* text;
  } cases[] = {{1234, 1, 21, "1234"}, {999, 0, 16, "999"}, {2000000, 1, 21, "2000000"}, {0, 0, 16, "0"}};
  for (auto c : cases) {
    EffectsStateReset();
    tScorePopup& p = PopupAt(300, 300, c.value);
    // The update is what writes the text, the digit count and the offsets, so it has to run before
    // the popup is checked or drawn.
    ScorePopupUpdate(&p, 1);
    EXPECT_STREQ(p.text, c.text);
    EXPECT_EQ(p.big, c.big);
    const int n = (int)strlen(c.text);
    EXPECT_EQ(p.count, n);
    for (int i = 0; i < n; i++) {
      // The row is centred on the popup: 999 with pitch 16 gives -24, -8 and 8. Dividing by 2.0
      // keeps the half pixel of seven big digits, where 21 * 7 / 2 is 73.5.
      EXPECT_DOUBLE_EQ(p.digits[i].xOffset, c.pitch * i - c.pitch * n / 2.0);
      EXPECT_EQ(p.digits[i].width, 64);
    }
    QuadRecorderClear();
    ScorePopupsDraw();
    const std::vector<tQuad> q = Recorded();
    ASSERT_EQ((int)q.size(), n);
    for (int i = 0; i < n; i++) {
      // Each digit set occupies ten consecutive slots starting with zero, so a big 3 is slot 14
      // and a small 9 is slot 30.
      EXPECT_EQ(SlotOf(q[i].texture), (c.big ? 11 : 21) + (c.text[i] - '0'));
      EXPECT_EQ(q[i].x, 300 + p.digits[i].xOffset);
      EXPECT_EQ(q[i].left, -32);
      EXPECT_EQ(q[i].right, 32);
      EXPECT_EQ(q[i].top, -32);
      EXPECT_EQ(q[i].bottom, 32);
    }
  }
}

TEST_F(Popups, OddSizedDigitsKeepTheirCornersWhole) {
  tScorePopup& p = PopupAt(300, 300, 7);
  p.scaleX = 0.55;
  p.scaleY = 0.3;
  ScorePopupUpdate(&p, 0);  // lays out without easing the scale
  ScorePopupsDraw();
  const tQuad& q = gQuadRecorder.quads[0];
  // width 35.2 and height 19.2
  EXPECT_EQ(q.left, -17);
  // The edges are 35 and 19 pixels apart, the fractional sizes cut to whole pixels. An odd size
  // cannot be split evenly, so one side reaches a pixel further than the other.
  EXPECT_EQ(q.right, 18);
  EXPECT_EQ(q.top, -10);
  EXPECT_EQ(q.bottom, 9);
}

TEST_F(Popups, LivesAndFading) {
  struct {
    uint8_t accelerate;
    int life;
  } cases[] = {{0, 140}, {1, 70}};
  for (auto c : cases) {
    EffectsStateReset();
    gSettings.accelerateScore = c.accelerate;
    ScorePopupSpawn(300, 300, 50, 0, 1);
    tScorePopup& p = gScorePopups[0];
    int ticks = 0;
    while (p.active && ticks < 500) {
      const double y = p.y;
      ScorePopupsUpdate(1);
      ticks++;
      // The update that ends the popup is left out, so the height is compared just for a popup
      // that is still running.
      if (p.active) {
        EXPECT_LE(p.y, y) << "it rises";
      }
      // Ten ticks remain here, and 10 / 20 gives the alpha of 0.5. The same figure holds for both
      // lives, so acceleration halves the life but not the length of the fade.
      if (ticks == c.life - 10) {
        QuadRecorderClear();
        ScorePopupsDraw();
        EXPECT_DOUBLE_EQ(gQuadRecorder.quads[0].a, 0.5) << "fades over its last 20 ticks";
        EXPECT_EQ(gQuadRecorder.quads[0].g, 0.5) << "a loss is red";
      }
      // With 25 ticks left the fade has not begun, so the popup must still be fully opaque.
      if (ticks == c.life - 25) {
        QuadRecorderClear();
        ScorePopupsDraw();
        EXPECT_EQ(gQuadRecorder.quads[0].a, 1);
      }
    }
    EXPECT_EQ(ticks, c.life);
  }
}

TEST_F(Popups, RiseAndScaleEasing) {
  tScorePopup& p = PopupAt(300, 300, 5);
  p.scaleX = 0.1;
  p.scaleY = 2;
  for (int t = 0; t < 40; t++) ScorePopupUpdate(&p, 1);
  // One scale grows from 0.1 and the other shrinks from 2. Exact equality requires both to stop on
  // 1 instead of swinging around it.
  EXPECT_EQ(p.scaleX, 1);
  EXPECT_EQ(p.scaleY, 1);
  // A positive speed lifts the popup, since y is expected to fall. The tolerance covers 0.05
  // either side of the top speed, plus rounding.
  EXPECT_NEAR(p.speed, 1.5, 0.05 + 1e-9);
  EXPECT_LT(p.y, 300);
}

TEST_F(Popups, SpinAndTiltTurnOnceAndStop) {
  struct {
    double tilt, tiltSpeed, spin;
    uint8_t accelerate;
    int ticks;  // until both are 0 again
  } cases[] = {{0, 0, 10, 0, 70}, {0, 0, 10, 1, 35}, {20, 20, 0, 0, 34}, {-5, -5, 0, 1, 71}};
  // Without acceleration a turn runs at half its speed. A spin of 10 has 350 degrees left and
  // moves 5 a tick, so 70 ticks, or 35 at full speed. A tilt of 20 has 340 left at 10 a tick, so
  // 34. A tilt of -5 goes the other way, 355 degrees at 5 a tick, so 71.
  for (auto c : cases) {
    EffectsStateReset();
    gSettings.accelerateScore = c.accelerate;
    tScorePopup& p = PopupAt(300, 300, 5);
    // The usual life of 140 ticks, or 70 when accelerated, could run out during the turn; the last
    // case alone takes 71 ticks.
    p.life = 1000;
    p.tilt = c.tilt;
    p.tiltSpeed = c.tiltSpeed;
    p.spin = c.spin;
    int ticks = 0;
    while ((p.tilt != 0 || p.spin != 0) && ticks < 1000) {
      ScorePopupUpdate(&p, 1);
      ticks++;
    }
    EXPECT_EQ(ticks, c.ticks) << c.tilt << " " << c.spin;
  }
}

TEST_F(Popups, TiltTurnsTheWholeNumberAboutItsAnchor) {
  tScorePopup& p = PopupAt(300, 300, 12);
  ScorePopupUpdate(&p, 1);
  // The angles are set after the update, so the layout is ready and the update cannot turn them
  // any further before drawing.
  p.tilt = 90;
  p.spin = 10;
  ScorePopupsDraw();
  const std::vector<tQuad> q = Recorded();
  ASSERT_EQ(q.size(), 2u);
  for (int i = 0; i < 2; i++) {
    EXPECT_NEAR(q[i].x, 300, 1e-4);
    // For "12" the offsets are -16 and 0, so the quarter turn puts the digits at y 316 and 300,
    // both at x 300. The small tolerance absorbs the rounding of the sine and cosine.
    EXPECT_NEAR(q[i].y, 300 - p.digits[i].xOffset, 1e-4) << "a quarter turn stands the row upright";
    // Tilt and spin add up in the angle of each digit, 90 + 10, but the positions follow the tilt
    // alone.
    EXPECT_EQ(q[i].angle, 100);
  }
}

TEST_F(Popups, WobbleStyles) {
  // Over many deals: a red popup never tilts; a digit spin comes only with a
  // still tilt; tilts and speeds come from the table.
  int tilted = 0, spun = 0;
  for (uint32_t seed = 1; seed <= 3000; seed++) {
    for (uint8_t red : {0, 1}) {
      // Clearing the pool makes every spawn land in record 0, which is the one examined.
      memset(gScorePopups, 0, sizeof(gScorePopups));
      // Seeding again for each colour gives the plain and the red popup the same random sequence,
      // so a difference in wobble comes from the colour.
      SeedRand(seed);
      ScorePopupSpawn(300, 300, 40, 1, red);
      const tScorePopup& p = gScorePopups[0];
      if (red) {
        EXPECT_EQ(p.tilt, 0);
        EXPECT_EQ(p.spin, 0);
        continue;
      }
      if (p.tiltSpeed != 0) {
        tilted++;
        EXPECT_EQ(p.tilt, p.tiltSpeed);
        EXPECT_EQ(p.spin, 0);
      } else {
        // A tilt that does not move must be one of -20, -10, 0, 10 or 20.
        EXPECT_EQ(std::fmod(p.tilt, 10), 0);
        EXPECT_LE(std::fabs(p.tilt), 20);
      }
      if (p.spin != 0) {
        spun++;
        EXPECT_EQ(p.spin, 10);
      }
      const double s[5][2] = {{0.1, 0.1}, {1, 0.1}, {0.1, 1}, {0.1, 2}, {2, 0.1}};
      bool style = false;
      // Both scales must match the same row. Checking each axis separately would accept pairs that
      // are not in the table, such as 2 by 2.
      for (auto& st : s) style |= p.scaleX == st[0] && p.scaleY == st[1];
      EXPECT_TRUE(style);
    }
  }
  // The checks above sit in branches, so these counts make sure that the random deals reached them
  // often enough to mean something.
  EXPECT_GT(tilted, 100);
  EXPECT_GT(spun, 3);
}

// ---- bonus popups -------------------------------------------------------------------------

TEST_F(Popups, BonusPopupsStayOnTheScreen) {
  // The popup is placed 10 right of and 80 below the given point, then held within 100 to 620
  // across and 220 to 480 down. So (300, 250) becomes (310, 330), while (89, 139) gives (99, 219),
  // one short on both axes, and is pulled to (100, 220).
  struct {
    double x, y, wantX, wantY;
  } cases[] = {{0, 0, 100, 220}, {700, 500, 620, 480}, {300, 250, 310, 330}, {89, 139, 100, 220}};
  for (auto c : cases) {
    EffectsStateReset();
    BonusPopupSpawn(c.x, c.y, 0, 0, 1);
    EXPECT_EQ(gBonusPopups[0].x, c.wantX);
    EXPECT_EQ(gBonusPopups[0].y, c.wantY);
  }
}

// The bonus text images are 128 pixels square, laid in rows of 25.
constexpr int kTextImageSize = 128;
// The four text images, smatexter1.tga .. smatexter4.tga.
constexpr int kTexts1 = kTexSmallTexts1, kTexts2 = kTexSmallTexts1 + 1, kTexts3 = kTexSmallTexts1 + 2,
              kTexts4 = kTexSmallTexts1 + 3;

// The order must follow the texture slots, because TextRegion uses the distance from
// kTexSmallTexts1 as the index here.
static const char* const kTextImages[4] = {"smatexter1.tga", "smatexter2.tga", "smatexter3.tga",
                                           "smatexter4.tga"};

// Looks a label up in the art of the image that belongs to the slot. The slot must be one of the
// four text slots, or the index leaves the table.
static tQuadRegion TextRegion(int slot, const char* label) {
  return ArtQuadRegion(kTextImages[slot - kTexSmallTexts1], label, kTextImageSize, kTextImageSize);
}

// The new-combo line's name reaches past its art rectangle into the gap
// ("new combo line"), and the point is drawn with the gap and the rest of its
// row around it ("point span").

struct tNameCase {
  // A variant of 50 asks for the new look and anything else for the old one. For kind -1 that
  // choice decides between the new combo line and the combo total.
  int kind, variant;
  int slot;
  const char* label;  // the art's rectangle
  // Added to the common left edge at 66 pixels left of the popup, so "speed" with -71 is drawn
  // from 137 pixels left of it.
  int xOffset;
};

TEST_F(Popups, BonusNameSpans) {
  const tNameCase cases[] = {
      {-1, 50, kTexts3, "new combo line", 2}, {-1, 51, kTexts3, "combo total", 2}, {0, 51, kTexts1, "clarity", 1},
      {4, 51, kTexts3, "speed", -71},         {5, 50, kTexts1, "size", -82},       {7, 51, kTexts2, "style", -75},
      {11, 51, kTexts1, "corner", -62},       {13, 51, kTexts2, "cleanse", -51},   {17, 50, kTexts3, "survival", 1},
  };
  for (const tNameCase& c : cases) {
    SCOPED_TRACE(c.kind);
    EffectsStateReset();
    BonusPopupSpawn(290, 300, c.kind, c.variant == 50, 1.5);
    const tBonusPopup& p = gBonusPopups[0];
    BonusPopupsDraw();
    const tQuadRegion region = TextRegion(c.slot, c.label);
    // The corners reuse the region's own x range, so the quad is placed as if the whole image row
    // were laid down and just the name's part of it shown.
    ExpectQuadRegion(gQuadRecorder.quads[0],
                     {c.slot, p.x - 66 + c.xOffset, p.y - 38, (double)region.x0, -25,
                      (double)region.x1, 0},
                     region);
  }
}

TEST_F(Popups, BonusValueRow) {
  // 1.5 shows "2.5": a digit, the point, a digit.
  BonusPopupSpawn(290, 300, 3, 0, 1.5);
  const tBonusPopup& p = gBonusPopups[0];
  BonusPopupsDraw();
  const std::vector<tQuad> q = Recorded();
  ASSERT_EQ(q.size(), 5u);
  ExpectQuadRegion(q[1], {kTexts4, p.x - 66, p.y - 20, 0, -25, 128, 0},
                   TextRegion(kTexts4, "value row"));
  // All parts are placed from this base: first digit at 0, point at 10, tenths at 16. The point's
  // quad is 64 pixels wide and overlaps the digits beside it.
  const double base = p.x + 20;
  ExpectQuadRegion(q[2], {kTexts4, base, p.y - 21, -12, -25, 0, 0}, TextRegion(kTexts4, "2"));
  ExpectQuadRegion(q[3], {kTexts3, base + 10, p.y - 21, -30, -25, 34, 0}, TextRegion(kTexts3, "point span"));
  ExpectQuadRegion(q[4], {kTexts4, base + 16, p.y - 21, -12, -25, 0, 0}, TextRegion(kTexts4, "5"));

  // The new look's value row comes from the third image.
  EffectsStateReset();
  BonusPopupSpawn(290, 300, 3, 1, 1.5);
  BonusPopupsDraw();
  ExpectQuadRegion(Recorded()[1],
                   {kTexts3, gBonusPopups[0].x - 66, gBonusPopups[0].y - 20, 0, -25, 128, 0},
                   TextRegion(kTexts3, "value row (new)"));

  // A zero digit is the tenth strip; a combo total has no row and sits higher.
  EffectsStateReset();
  BonusPopupSpawn(290, 300, -1, 0, 9);
  BonusPopupsDraw();
  const std::vector<tQuad> t = Recorded();
  // The value 9 is shown as 10.0, one more than stored, as with 1.5 above. The count of 5 also
  // relies on EffectsStateReset having emptied the quad recorder.
  ASSERT_EQ(t.size(), 5u) << "name, '1', '0', '.', '0'";
  const double totalBase = gBonusPopups[0].x + 20 + 9, totalLine = gBonusPopups[0].y - 38;
  // A second whole digit takes 8 more pixels, so the point moves from 10 to 18 and the tenths from
  // 16 to 24 after this base.
  ExpectQuadRegion(t[1], {kTexts4, totalBase, totalLine, -12, -25, 0, 0}, TextRegion(kTexts4, "1"));
  ExpectQuadRegion(t[2], {kTexts4, totalBase + 8, totalLine, -12, -25, 0, 0}, TextRegion(kTexts4, "0"));
  ExpectQuadRegion(t[3], {kTexts3, totalBase + 18, totalLine, -30, -25, 34, 0}, TextRegion(kTexts3, "point span"));
  ExpectQuadRegion(t[4], {kTexts4, totalBase + 24, totalLine, -12, -25, 0, 0}, TextRegion(kTexts4, "0"));
}

TEST_F(Popups, BonusFadesInRisesAndEnds) {
  struct {
    uint8_t accelerate;
    int life;
    // The name fades in over 80 ticks and the value row over 60, so 20 ticks give 20/80 and 20/60.
    // Acceleration halves both times, to 20/40 and 20/30.
    double nameAlphaAfter20, rowAlphaAfter20;
  } cases[] = {{0, 160, 0.25, 1.0 / 3}, {1, 80, 0.5, 2.0 / 3}};
  for (auto c : cases) {
    EffectsStateReset();
    gSettings.accelerateScore = c.accelerate;
    BonusPopupSpawn(290, 300, 2, 1, 1);
    tBonusPopup& p = gBonusPopups[0];
    EXPECT_EQ(p.life, c.life);
    for (int t = 0; t < 20; t++) BonusPopupsUpdate(1);
    BonusPopupsDraw();
    EXPECT_DOUBLE_EQ(gQuadRecorder.quads[0].a, c.nameAlphaAfter20);
    EXPECT_DOUBLE_EQ(gQuadRecorder.quads[1].a, c.rowAlphaAfter20);
    // The popup started at 380, which is the given 300 plus the usual shift of 80.
    EXPECT_LT(p.y, 380);
    // The updates already made above count toward the life.
    int ticks = 20;
    while (p.active) {
      BonusPopupsUpdate(1);
      ticks++;
    }
    EXPECT_EQ(ticks, c.life);
    EXPECT_LE(p.speed, 3 + 0.1);
  }
}

// ---- popups of a banked resolution ---------------------------------------------------------

TEST_F(Popups, PenaltyPopupStepsAsideBelowTheScore) {
  // A penalty that would cover the score moves down 40 pixels, but not below 400: from 380 it
  // would reach 420 and stops at 400. The second and third cases show that the positions need not
  // match exactly, and the last two that enough distance on one axis leaves the penalty where it
  // is.
  struct {
    double scoreX, scoreY, penaltyX, penaltyY;
    double wantPenaltyY;
  } cases[] = {{200, 200, 200, 200, 240}, {201, 200, 200, 200, 240}, {200, 380, 199, 380, 400},
               {200, 200, 230, 200, 200}, {200, 200, 200, 250, 250}};
  for (auto c : cases) {
    EffectsStateReset();
    gScore.score = 1000;
    gScore.pending.score = 300;
    gScore.pending.penalty = 50;
    gScore.pending.scoreX = c.scoreX;
    gScore.pending.scoreY = c.scoreY;
    gScore.pending.penaltyX = c.penaltyX;
    gScore.pending.penaltyY = c.penaltyY;
    SkyResolveLoops(0, 0);  // an empty sky: the call that banks
    ASSERT_TRUE(gScorePopups[0].active);
    ASSERT_TRUE(gScorePopups[1].active);
    // The score popup takes the first free record and the penalty the next, so the score is
    // spawned first.
    EXPECT_EQ(gScorePopups[0].value, 300);
    EXPECT_EQ(gScorePopups[0].red, 0);
    EXPECT_EQ(gScorePopups[1].value, 50);
    EXPECT_EQ(gScorePopups[1].red, 1);
    EXPECT_EQ(gScorePopups[1].y, c.wantPenaltyY);
  }
}

}  // namespace
