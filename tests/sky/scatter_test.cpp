#include <gtest/gtest.h>

#include "sky/scatter.h"
#include "sky_rules_fixture.h"

static bool InInnerArea(int x, int y) { return x >= 2 && x <= 14 && y >= 2 && y <= 7; }

TEST_F(SkyRules, ScatterPlacesFixedPiecesInTheInnerArea) {
  for (uint32_t seed : {1u, 2u, 77u}) {
    SkyClear();
    SeedRand(seed);
    SkyScatterPieces(45);
    int placed = 0;
    for (int x = 0; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) {
        const tSkyCell &c = gSky[x][y];
        if (c.kind == 0) continue;
        placed++;
        EXPECT_TRUE(InInnerArea(x, y)) << x << "," << y;
        EXPECT_TRUE(KindIsPath(c.kind));
        EXPECT_EQ(c.fixed, 1);
      }
    EXPECT_EQ(placed, 45);
  }
}

TEST_F(SkyRules, ScatterKindsComeFromTwoDraws) {
  // Kind = draw % 6 + 1, one more when the second draw % 7 is 0: over many
  // pieces every kind 1..7 shows up, the crossing rarely.
  int counts[8] = {};
  for (uint32_t seed = 1; seed <= 60; seed++) {
    SkyClear();
    SeedRand(seed);
    SkyScatterPieces(78);
    for (int x = 2; x <= 14; x++)
      for (int y = 2; y <= 7; y++) counts[gSky[x][y].kind]++;
  }
  EXPECT_EQ(counts[0], 0);  // 78 fill the inner area exactly
  for (int k = 1; k <= 7; k++) EXPECT_GT(counts[k], 0) << k;
  EXPECT_LT(counts[7], counts[1]);
  EXPECT_LT(counts[1], counts[2]);
}

TEST_F(SkyRules, ScatterStopsWhenTheInnerAreaIsFull) {
  SkyScatterPieces(78);
  SkyScatterPieces(5);  // returns instead of searching for ever
  EXPECT_EQ(SkyLoopPiecesCount(), 78);
}

TEST_F(SkyRules, GoldFillsOnlyFreeInnerCells) {
  // Fill the inner area but for three cells.
  for (int x = 2; x <= 14; x++)
    for (int y = 2; y <= 7; y++) gSky[x][y].kind = 1;
  gSky[2][2].kind = 0;
  gSky[9][5].kind = 0;
  gSky[14][7].kind = 0;
  GoldSpawn(5);
  for (const auto &p : {std::pair{2, 2}, std::pair{9, 5}, std::pair{14, 7}}) {
    const tSkyCell &c = gSky[p.first][p.second];
    EXPECT_EQ(c.kind, kKindGold);
    EXPECT_GE(c.goldFrame, 0);
    EXPECT_LE(c.goldFrame, 8);
    EXPECT_GE(c.goldAngle, 0);
    EXPECT_LT(c.goldAngle, 360);
    EXPECT_EQ(c.goldFrameTime, 0);
    EXPECT_EQ(c.offsetY, -(50.0 * p.second + 100));
  }
  const uint32_t state = RandStateGet();
  GoldSpawn(2);  // nothing free: no draw either
  EXPECT_EQ(RandStateGet(), state);
}

TEST_F(SkyRules, GoldDrawOrder) {
  // One free cell: the pick, the frame and the angle, in that order.
  for (int x = 2; x <= 14; x++)
    for (int y = 2; y <= 7; y++) gSky[x][y].kind = 1;
  gSky[5][5].kind = 0;
  SeedRand(1);
  GoldSpawn(1);
  // Seed 1 draws 41, 18467, 6334.
  EXPECT_EQ(gSky[5][5].goldFrame, 18467 % 9);
  EXPECT_EQ(gSky[5][5].goldAngle, 6334 % 360);
}

static bool OpensUp(int k) { return k == 2 || k == 5 || k == 6 || k == 7; }
static bool OpensDown(int k) { return k == 2 || k == 3 || k == 4 || k == 7; }
static bool OpensLeft(int k) { return k == 1 || k == 3 || k == 6 || k == 7; }
static bool OpensRight(int k) { return k == 1 || k == 4 || k == 5 || k == 7; }

// Every piece joins the pieces left of it and above it; the first row and
// column run on past the field's edges.
static void ExpectPatternJoins() {
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 10; y++) {
      const int k = gSky[x][y].ghost;
      ASSERT_TRUE(KindIsPath(k)) << x << "," << y;
      const bool left = x == 1 || OpensRight(gSky[x - 1][y].ghost);
      const bool above = y == 1 || OpensDown(gSky[x][y - 1].ghost);
      EXPECT_EQ(OpensLeft(k), left) << x << "," << y;
      if (y > 1) { EXPECT_EQ(OpensUp(k), above) << x << "," << y; }
    }
}

TEST_F(SkyRules, PausePatternJoinsUp) {
  for (uint32_t seed : {1u, 5u, 99u}) {
    SeedRand(seed);
    PausePatternGenerate(0);
    ExpectPatternJoins();
    for (int x = 1; x <= 15; x++) EXPECT_TRUE(OpensUp(gSky[x][1].ghost));
    for (int y = 1; y <= 10; y++) EXPECT_TRUE(OpensLeft(gSky[1][y].ghost));
  }
}

TEST_F(SkyRules, PausePatternScroll) {
  PausePatternGenerate(0);
  int before[16][11];
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 10; y++) before[x][y] = gSky[x][y].ghost;
  PausePatternGenerate(1);
  for (int x = 1; x <= 15; x++)
    for (int y = 0; y <= 9; y++) EXPECT_EQ(gSky[x][y].ghost, before[x][y + 1]) << x << "," << y;
  // Row 10 is built against the old row 10, now in row 9.
  for (int x = 1; x <= 15; x++) {
    const int k = gSky[x][10].ghost;
    EXPECT_EQ(OpensUp(k), OpensDown(gSky[x][9].ghost)) << x;
    EXPECT_EQ(OpensLeft(k), x == 1 || OpensRight(gSky[x - 1][10].ghost)) << x;
  }
}
