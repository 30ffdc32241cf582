#include <gtest/gtest.h>

#include <cstring>

#include "sky_rules_fixture.h"

static bool ShapeEquals(int id, const int expected[3][3]) {
  return memcmp(gSegmentShapes[id], expected, sizeof(int) * 9) == 0;
}

TEST_F(SkyRules, CatalogStartsAsItsTable) {
  const struct { int id; int shape[3][3]; } samples[] = {
      {0, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
      {25, {{4, 1, 3}, {2, 0, 2}, {2, 0, 2}}},
      {63, {{4, 3, 0}, {6, 5, 3}, {0, 4, 6}}},
      {87, {{9, 0, 9}, {0, 9, 0}, {9, 0, 9}}},
      {91, {{0, 0, 0}, {0, 65, 0}, {0, 0, 0}}},
  };
  for (const auto &s : samples) EXPECT_TRUE(ShapeEquals(s.id, s.shape)) << s.id;
  EXPECT_TRUE(ShapeEquals(90, (const int[3][3]){{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  SegmentTemplateRotate(25);
  SegmentShapesReset();
  EXPECT_EQ(memcmp(gSegmentShapes, kSegmentShapesInitial, sizeof(gSegmentShapes)), 0);
}

TEST(SegmentGroups, IdGroups) {
  int singles = 0, droplets = 0, specials = 0, paths = 0;
  for (int id = 0; id < kSegmentCount; id++) {
    singles += SegmentIsSingle(id);
    droplets += SegmentIsDroplet(id);
    specials += SegmentIsSpecial(id);
    paths += SegmentIsPath(id);
    EXPECT_NE(SegmentIsSpecial(id), SegmentIsPath(id)) << id;
    if (SegmentIsDroplet(id)) { EXPECT_TRUE(SegmentIsSpecial(id)) << id; }
    EXPECT_EQ(kSegmentSizeClass[id] >= 0, SegmentIsPath(id) && id != kSegEmpty) << id;
  }
  EXPECT_EQ(singles, 3);
  EXPECT_EQ(droplets, 14);
  EXPECT_EQ(specials, 6 + 2 + 14 + 1);
  EXPECT_EQ(paths, 92 - 23);
  EXPECT_EQ(SegmentIsPath(-1), 0);
  EXPECT_EQ(SegmentIsPath(92), 0);
}

TEST_F(SkyRules, FourClockwiseTurnsRestoreEveryTemplate) {
  for (int id = 0; id < kSegmentCount; id++) {
    for (int k = 0; k < 4; k++) SegmentTemplateRotate(id);
    EXPECT_TRUE(ShapeEquals(id, kSegmentShapesInitial[id])) << id;
  }
  for (int id = 0; id < kSegmentCount; id++) {
    for (int k = 0; k < 4; k++) ShapeTurn(gSegmentShapes[id], 0);
    EXPECT_TRUE(ShapeEquals(id, kSegmentShapesInitial[id])) << id;
    ShapeTurn(gSegmentShapes[id], 1);
    ShapeTurn(gSegmentShapes[id], 0);
    EXPECT_TRUE(ShapeEquals(id, kSegmentShapesInitial[id])) << id;
  }
}

TEST_F(SkyRules, TurnExamples) {
  const struct { int id, centreAfter; } cases[] = {{30, 35}, {89, 69}, {29, 33}, {1, 6}, {0, 2}};
  for (const auto &c : cases) {
    SegmentTemplateRotate(c.id);
    EXPECT_EQ(gSegmentShapes[c.id][1][1], c.centreAfter) << c.id;
  }
  for (int id : {28, 31, 49, 50}) {
    SegmentTemplateRotate(id);
    EXPECT_TRUE(ShapeEquals(id, kSegmentShapesInitial[id])) << id;
  }
  // The cells move clockwise on the screen: id 6's top piece goes right.
  SegmentTemplateRotate(6);
  EXPECT_TRUE(ShapeEquals(6, (const int[3][3]){{0, 0, 0}, {0, 4, 1}, {0, 2, 0}}));
}

TEST(SegmentTurn, CodeRewritesBothWays) {
  const struct { int code, cw, ccw; } cases[] = {
      {1, 2, 2}, {2, 1, 1}, {3, 6, 4}, {4, 3, 5}, {5, 4, 6}, {6, 5, 3},
      {32, 33, 33}, {33, 32, 32}, {34, 35, 35}, {35, 34, 34},
      {66, 69, 67}, {67, 66, 68}, {68, 67, 69}, {69, 68, 66},
      {0, 0, 0}, {7, 7, 7}, {9, 9, 9}, {14, 14, 14}, {36, 36, 36}, {60, 60, 60}, {65, 65, 65}};
  for (const auto &c : cases) {
    EXPECT_EQ(TemplateCodeTurn(c.code, 1), c.cw) << c.code;
    EXPECT_EQ(TemplateCodeTurn(c.code, 0), c.ccw) << c.code;
  }
  // Path codes turn like the sky's kind tables.
  for (int k = 1; k <= 7; k++) {
    EXPECT_EQ(TemplateCodeTurn(k, 1), kKindTurnCw[k]);
    EXPECT_EQ(TemplateCodeTurn(k, 0), kKindTurnCcw[k]);
  }
}

// A practice template: a row of three horizontal straights at row 1.
static void TemplateRowAtTop() {
  for (int x = 5; x <= 7; x++) gSky[x][1].templateKind = 1;
}

TEST_F(SkyRules, TemplateFitNeedsEmptyCellsOfTheRightKind) {
  gTutorialRound = kRoundLastStand;
  TemplateRowAtTop();
  // id 11 (1 7 1 in its middle row) needs a crossing: no fit in any turn.
  EXPECT_EQ(TemplateSegmentFits(11), 0);
  EXPECT_TRUE(ShapeEquals(11, kSegmentShapesInitial[11]));
  // id 0, a single straight, fits once its box hangs into row 0.
  EXPECT_EQ(TemplateSegmentFits(0), 1);
  // id 4 (two vertical straights) fits once turned, however it ends.
  EXPECT_EQ(TemplateSegmentFits(4), 1);
  // A filled cell is no longer free.
  gSky[5][1].kind = 1;
  gSky[6][1].kind = 1;
  gSky[7][1].kind = 1;
  EXPECT_EQ(TemplateSegmentFits(0), 0);
  // Specials never fit.
  EXPECT_EQ(TemplateSegmentFits(29), 0);
}

TEST_F(SkyRules, TemplateFitAtTheFieldBorders) {
  gTutorialRound = kRoundLastStand;
  // Template cells in the field's corners only.
  gSky[1][1].templateKind = 2;
  gSky[15][8].templateKind = 2;
  // id 5 (a column of three) fits in neither turn; id 0, turned upright,
  // fits the top-left corner with its box in the border.
  EXPECT_EQ(TemplateSegmentFits(5), 0);
  EXPECT_EQ(TemplateSegmentFits(0), 1);
  // A template cell outside the field is never used.
  SkyClear();
  gSky[0][4].templateKind = 1;
  gSky[16][4].templateKind = 1;
  EXPECT_EQ(TemplateSegmentFits(0), 0);
}

TEST_F(SkyRules, TemplateFitBalloonInRoundFive) {
  gTutorialRound = kRoundBalloons;
  gSky[3][3].templateKind = 1;
  EXPECT_EQ(TemplateSegmentFits(kSegBalloon), 0);
  gSky[3][3].kind = 1;  // right kind
  EXPECT_EQ(TemplateSegmentFits(kSegBalloon), 0);
  gSky[3][3].kind = 2;  // wrong kind, kept by the template: the balloon has work
  gSky[3][3].templateFixed = 1;
  EXPECT_EQ(TemplateSegmentFits(kSegBalloon), 1);
  gTutorialRound = kRoundLastStand;
  EXPECT_EQ(TemplateSegmentFits(kSegBalloon), 0);
}

// Extra turns: a fresh draw before each turn, stopping when k >= draw.
TEST_F(SkyRules, RandomExtraTurnsDrawBeforeEveryTurn) {
  for (uint32_t seed = 1; seed < 40; seed++) {
    SeedRand(seed);
    int expectedTurns = 0;
    for (int k = 0;; k++) {
      int r = Rand() % 4;
      if (k >= r) break;
      expectedTurns++;
    }
    const uint32_t after = RandStateGet();
    SegmentShapesReset();
    SeedRand(seed);
    TemplateRandomTurns(6);
    EXPECT_EQ(RandStateGet(), after) << seed;
    int reference[3][3];
    memcpy(reference, kSegmentShapesInitial[6], sizeof(reference));
    for (int i = 0; i < expectedTurns; i++) ShapeTurn(reference, 1);
    EXPECT_TRUE(ShapeEquals(6, reference)) << seed;
  }
}
