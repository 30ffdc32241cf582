// The minigames' rules on small boards: Quiva's refill, the Tesa heap and
// the Kumo board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/minigames.h"
#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"
#include "sky/sky_text.h"

namespace {

// Runs the minigames' board rules directly on the shared sky grid and checks the cells they leave
// behind. SetUp clears the grid and the effect pools, resets score and settings and seeds the
// random generator, so a case does not depend on the one before it. Board then lays out a picture
// from text, and At edits or reads single cells around a step. The Tesa cases advance the heap
// with repeated TesaGravityStep calls, while the two parameterised suites run one body over a
// table of boards or difficulties.
class Minigames : public ::testing::Test {
 protected:
  void SetUp() override {
    SkyClear();
    EffectPoolsClear();
    gScore = tScore{};
    memset(&gSettings, 0, sizeof gSettings);
    gSoundDisabled = 1;
    SeedRand(7);
  }
  // Writes a picture whose first line is row y0 (rows below 8 stay empty).
  static void Board(const char* picture, int y0) {
    // Clearing first lets one test lay out several boards in turn without pieces of the previous
    // picture staying on.
    SkyClear();
    SkyLayerFromText(kSkyTextKind, picture, 1, y0);
  }
  static tSkyCell& At(int x, int y) { return gSky[x][y]; }
  // The range test needs the curve kinds to be numbered without a gap.
  static bool IsCurve(int kind) { return kind >= kKindCurveBottomLeft && kind <= kKindCurveTopLeft; }
};

// ---- Quiva ----------------------------------------------------------------------------------------

TEST_F(Minigames, QuivaFillsEveryFreeCellButNotAVanishingOne) {
  Board("7.3\n..|", 1);
  // Cell (2, 2) has no piece but its fade timer still runs, so the refill has to look at the timer
  // as well as the kind.
  At(2, 2).fadeTimer = 40;
  EXPECT_TRUE(QuivaRefill());
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell& c = At(x, y);
      if (x == 2 && y == 2) {
        EXPECT_EQ(c.kind, kKindEmpty);
        EXPECT_EQ(c.appearTimer, 0);
        continue;
      }
      const bool given = (x == 1 && y == 1) || (x == 3 && y == 1) || (x == 3 && y == 2);
      if (given) {
        EXPECT_EQ(c.appearTimer, 0) << x << "," << y;
        continue;
      }
      // Kinds 1 to 6 are the straights and curves; the refill deals no crossing (7).
      EXPECT_GE(c.kind, 1) << x << "," << y;
      EXPECT_LE(c.kind, 6) << x << "," << y;
      // A timer of 100 marks a piece as newly dealt, which is how the test tells it from the given
      // ones, whose timer stays 0.
      EXPECT_EQ(c.appearTimer, 100);
    }
  EXPECT_EQ(At(1, 1).kind, kKindCrossing);
  EXPECT_EQ(At(3, 2).kind, kKindVertical);
  EXPECT_FALSE(QuivaRefill());  // only the vanishing cell is left
}

// ---- Tesa: falling and sliding ---------------------------------------------------------------------

TEST_F(Minigames, TesaPieceFallsFiftyPixelsIntoTheCellBelow) {
  Board("5", 7);
  At(1, 7).fixed = 1;
  // A step of 1.0 moves the piece 10 pixels: 10, 20, 30 and 40 after four calls. The fifth reaches
  // 50, so the piece changes cell and the call returns true.
  for (int step = 1; step < 5; step++) {
    EXPECT_FALSE(TesaGravityStep(1.0));
    EXPECT_DOUBLE_EQ(At(1, 7).offsetY, 10.0 * step);
  }
  EXPECT_TRUE(TesaGravityStep(1.0));
  EXPECT_EQ(At(1, 8).kind, 5);
  EXPECT_EQ(At(1, 7).kind, kKindEmpty);
  // The cell left behind must lose the flag and the offset too, or the next piece to enter it
  // would inherit them.
  EXPECT_EQ(At(1, 7).fixed, 0);
  EXPECT_EQ(At(1, 7).offsetY, 0);
  EXPECT_EQ(At(1, 8).offsetY, 0);
  EXPECT_FALSE(TesaAnimating());
}

TEST_F(Minigames, TesaPieceWaitsAboveAVanishingPieceButFollowsAFasterOne) {
  Board("4\n.", 7);
  At(1, 8).fadeTimer = 30;
  EXPECT_FALSE(TesaGravityStep(1.0));
  EXPECT_EQ(At(1, 7).offsetY, 0);
  EXPECT_TRUE(TesaAnimating());

  Board("4\n4\n.", 6);  // the lower piece is already on its way
  // Offsets 0 and 20 become 10 and 30 in one step: the upper piece may start although the cell
  // below is still occupied, because that piece is ahead of it.
  At(1, 7).offsetY = 20;
  EXPECT_FALSE(TesaGravityStep(1.0));
  EXPECT_DOUBLE_EQ(At(1, 7).offsetY, 30);
  EXPECT_DOUBLE_EQ(At(1, 6).offsetY, 10);

  // The pieces are curves, so no corner change can make the step return true here.
  Board("4\n4\n4", 6);  // resting on the floor: nothing moves
  EXPECT_FALSE(TesaGravityStep(1.0));
  EXPECT_EQ(At(1, 6).offsetY, 0);
  EXPECT_EQ(At(1, 7).offsetY, 0);
}

TEST_F(Minigames, TesaFallsAndSlidesNeverStartTogether) {
  // a piece sliding left: the piece over the gap must wait
  Board("....3\n..3..", 7);
  // The piece at (5, 7) has an empty cell below it and would fall if the slide at (3, 8) were not
  // under way.
  At(3, 8).slideX = 20;
  TesaGravityStep(1.0);
  EXPECT_EQ(At(5, 7).offsetY, 0);
  EXPECT_DOUBLE_EQ(At(3, 8).slideX, 30);

  // a piece falling: the piece with room to its left must wait
  Board("3\n...3", 7);
  // Both moves are possible at the start of this step, and the fall at (1, 7) wins over the slide
  // at (4, 8).
  TesaGravityStep(1.0);
  EXPECT_DOUBLE_EQ(At(1, 7).offsetY, 10);
  EXPECT_EQ(At(4, 8).slideX, 0);
}

TEST_F(Minigames, TesaSettledPieceSlidesLeftUntilItMeetsTheHeap) {
  Board("3..6", 8);
  int arrivals = 0;
  // The 6 slides from column 4 to column 2. Each cell takes five steps of 10 pixels, so ten steps
  // give exactly two arrivals.
  for (int step = 0; step < 10; step++)
    if (TesaGravityStep(1.0)) arrivals++;
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 8, 4, 8), "36..\n");
  EXPECT_FALSE(TesaAnimating());
}

// ---- Tesa: corner curves on the settled heap -----------------------------------------------------------

struct tCornerCase {
  const char* what;
  const char* rows78;  // rows 7 and 8
  int x, y;            // the straight that turns into a curve; 0 none
};

class TesaCorners : public Minigames, public ::testing::WithParamInterface<tCornerCase> {};

TEST_P(TesaCorners, StraightsAtTheHeapsCornersBecomeCurves) {
  const tCornerCase& c = GetParam();
  Board(c.rows78, 7);
  const std::string before = SkyToText();
  // Starting from 4 makes both outcomes visible: a step that turns a corner keeps the count, and
  // one that changes nothing sets it to 0.
  gScore.scoreCount = 4;
  const bool changed = TesaGravityStep(1.0);
  EXPECT_EQ(changed, c.x != 0);
  EXPECT_EQ(gScore.scoreCount, changed ? 4 : 0);
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      // A text row is 15 cells and a line break, so cell (2, 8) is at 7 * 16 + 1 = 113. A dot
      // means empty, a digit is the kind.
      const int was = before[(y - 1) * 16 + (x - 1)] == '.' ? 0 : before[(y - 1) * 16 + (x - 1)] - '0';
      if (x == c.x && y == c.y)
        EXPECT_TRUE(IsCurve(At(x, y).kind)) << x << "," << y;
      else
        EXPECT_EQ(At(x, y).kind, was) << x << "," << y;
    }
}

// Digits 1 and 2 are straights, 3 to 6 curves. In "3\n13" the straight at (1, 8) is covered above
// and on the right but still turns, as it sits in the heap's bottom left corner.
INSTANTIATE_TEST_SUITE_P(
    Tesa, TesaCorners,
    ::testing::Values(tCornerCase{"lone_straight", ".\n1", 1, 8},
                      tCornerCase{"bottom_left_under_the_heap", "3\n13", 1, 8},
                      tCornerCase{"open_right_and_above", ".\n31", 2, 8},
                      tCornerCase{"top_of_column_one", "13\n33", 1, 7},
                      tCornerCase{"rightmost_of_row_eight", "3333\n3332", 4, 8},
                      tCornerCase{"covered_straight_stays", "33.\n313", 0, 0},
                      tCornerCase{"only_curves", "56\n34", 0, 0}),
    [](const ::testing::TestParamInfo<tCornerCase>& info) { return std::string(info.param.what); });

// ---- Kumo ----------------------------------------------------------------------------------------------

struct tKumoCase {
  int difficulty;
  int clouds;  // 15 pluses of 5, less 15 carvings of the difficulty's shape
};

class KumoBoard : public Minigames, public ::testing::WithParamInterface<tKumoCase> {};

TEST_P(KumoBoard, FifteenPlusesLessFifteenCarvings) {
  const tKumoCase& c = GetParam();
  gSettings.difficulty = c.difficulty;
  // The places are random but the number of clouds must not be, so the same total is expected for
  // every seed.
  for (uint32_t seed = 1; seed <= 25; seed++) {
    SCOPED_TRACE(seed);
    SeedRand(seed);
    EffectPoolsClear();
    Board("1234567", 4);  // whatever was there goes
    gScore = tScore{};
    KumoBoardBuild();
    EXPECT_EQ(gScore.kumoStarted, 1);
    EXPECT_EQ(gScore.KumoScore, 3000);
    int clouds = 0;
    // The loops cover the whole grid and not just the field, so a cloud set outside the field is
    // noticed.
    for (int x = 0; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) {
        const tSkyCell& cell = At(x, y);
        if (cell.kind == kKindCloud) {
          clouds++;
          EXPECT_TRUE(SkyCellInField(x, y));
          EXPECT_EQ(cell.cloudBuilt, 1);
        } else {
          EXPECT_EQ(cell.kind, kKindEmpty);
        }
      }
    EXPECT_EQ(clouds, c.clouds);
  }
}

// The pluses give 75 clouds. Difficulty 0 loses 4 per carving (75 - 60 = 15), 1 loses one (60), 2
// and 3 lose two (45), 4 and 5 lose three (30).
INSTANTIATE_TEST_SUITE_P(Kumo, KumoBoard,
                         ::testing::Values(tKumoCase{0, 15}, tKumoCase{1, 60}, tKumoCase{2, 45},
                                           tKumoCase{3, 45}, tKumoCase{4, 30}, tKumoCase{5, 30}));

}  // namespace
