// Each round's set-up: the table's flags and what every prepared sky must
// hold, over several seeds.
#include "practice_fixture.h"

#include "sky/segment.h"

namespace {

// Builds a practice round from a given seed, so that its prepared sky can be compared cell by cell
// with the rules of that round. The reset comes first because it clears the group layers and
// tutorial flags that the set-up fills in. Seed and round number must both be in place before
// NewGame, which leaves the finished sky in gSky and the round's extra data in gTutorialGroups.
// The tests then read those two directly, mostly over a run of seeds.
void RoundStart(int round, uint32_t seed) {
  PracticeReset();
  SeedRand(seed);
  gTutorialRound = round;
  GameStartStatsCount();
  NewGame();
}

constexpr uint32_t kSeeds = 12;

// Clouds and gold count as pieces here, since only kKindEmpty is ruled out; use KindIsPath where
// path pieces alone are meant.
bool HasPiece(const tSkyCell &c) { return c.kind != kKindEmpty; }
bool IsFixedPiece(const tSkyCell &c) { return c.kind != kKindEmpty && c.fixed; }
bool IsTemplateFixed(const tSkyCell &c) { return c.templateFixed != 0; }
bool IsCloud(const tSkyCell &c) { return c.kind == kKindCloud; }
bool HasTemplate(const tSkyCell &c) { return c.templateKind != 0; }

// The exceptions are listed by round number: only 2 and 3 run without the timeless mode, and only
// 12 and 14 leave bonuses on. A new round with other rules has to be added to these conditions.
TEST_F(Practice, EveryRoundStartsWithOneLifeAndItsRules) {
  for (int round = 1; round <= kPracticeRoundCount; round++) {
    SCOPED_TRACE(kPracticeRounds[round].title);
    RoundStart(round, 3);
    EXPECT_EQ(gScore.lives, 1);
    EXPECT_EQ(gSettings.gameModes[kModeTimeless], round == 2 || round == 3 ? 0 : 1);
    EXPECT_EQ(gTutorialTemplates, kPracticeRounds[round].templates);
    EXPECT_EQ(gTutorialNoBonuses, round == 12 || round == 14 ? 0 : 1);
    EXPECT_EQ(gScore.gameOver, 0);
  }
}

TEST_F(Practice, RoundOneCrossesItsTwoLoopsAtTwoChosenCells) {
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(1, seed);
    // Layers 2 and 3 hold no map in this round: their entries [0][0] and [0][1] are the column and
    // row of one chosen cell each. Layers 0 and 1 hold the two loops, one piece kind per cell.
    const int ax = gTutorialGroups[2][0][0], ay = gTutorialGroups[2][0][1];
    const int bx = gTutorialGroups[3][0][0], by = gTutorialGroups[3][0][1];
    EXPECT_TRUE(ax != bx || ay != by);
    for (const auto &cell : {std::pair{ax, ay}, std::pair{bx, by}}) {
      ASSERT_TRUE(SkyCellInField(cell.first, cell.second));
      const int k0 = gTutorialGroups[0][cell.first][cell.second];
      const int k1 = gTutorialGroups[1][cell.first][cell.second];
      // One loop must run across and the other up and down, in either order, so that they cross at
      // the cell instead of sharing a stretch or a curve.
      EXPECT_TRUE((k0 == kKindHorizontal && k1 == kKindVertical) ||
                  (k0 == kKindVertical && k1 == kKindHorizontal));
    }
    // The sky shows the second loop, and holds no pieces.
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++)
        EXPECT_EQ(gSky[x][y].templateKind, gTutorialGroups[1][x][y]);
    EXPECT_FALSE(SkyHasPiece());
  }
}

TEST_F(Practice, RoundTenHasSevenHolesInItsSteelLoop) {
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(10, seed);
    // A template cell is either a hole, empty and without ice, or a steel piece of the right kind.
    // With 7 holes and at least 24 cells in the loop, at least 17 steel pieces are left.
    int holes = 0, steel = 0;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        const tSkyCell &c = gSky[x][y];
        if (c.templateKind == 0) {
          EXPECT_EQ(c.kind, kKindEmpty);
        } else if (c.kind == kKindEmpty) {
          EXPECT_EQ(c.ice, 0);
          holes++;
        } else {
          EXPECT_EQ(c.kind, c.templateKind);
          EXPECT_EQ(c.ice, kIceSteel);
          steel++;
        }
      }
    EXPECT_EQ(holes, 7);
    EXPECT_GE(steel + holes, 24);
    EXPECT_EQ(gTutorialSteelTurn, 0);
  }
}

TEST_F(Practice, RoundTwelveHasOneOfEachIceAndNineClouds) {
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(12, seed);
    int ice[5] = {};
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        const tSkyCell &c = gSky[x][y];
        // The ice value is the index, so path pieces must stay within 0 to 4. Pieces without ice
        // land in ice[0], which is not checked.
        if (KindIsPath(c.kind)) ice[c.ice]++;
        if (c.kind == kKindCloud) {
          EXPECT_EQ(c.cloudBuilt, 1);
        }
      }
    EXPECT_EQ(ice[1], 1);
    EXPECT_EQ(ice[2], 1);
    EXPECT_EQ(ice[3], 1);
    EXPECT_EQ(ice[4], 1);
    EXPECT_EQ(FieldCellsWhere(IsCloud), 9);
    EXPECT_EQ(FieldCellsWhere(HasTemplate), 0);
    EXPECT_EQ(ResolveField(), 0);  // an open chain
  }
}

// A gap check of 1 means that more than five cells lie between the ends. The resolution runs last,
// so the checks before it see the sky just as the set-up left it.
TEST_F(Practice, RoundThirteenStartsOnAChainWithFarApartEnds) {
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(13, seed);
    EXPECT_EQ(TutorialGapCheck(), 1);
    EXPECT_EQ(FieldCellsWhere(HasTemplate), 0);
    EXPECT_EQ(ResolveField(), 0);
  }
}

// ---- the other prepared skies --------------------------------------------------------------

void RoundThreeSky() {
  EXPECT_EQ(gTutorialClockRate, 1.0);
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &c = gSky[x][y];
      // The hole is 5 columns by 4 rows, 20 cells. Comparing the two conditions for equality tests
      // both directions: empty inside, filled everywhere outside.
      const bool middle = x >= 6 && x <= 10 && y >= 3 && y <= 6;
      EXPECT_EQ(c.kind == kKindEmpty, middle) << x << "," << y;
      EXPECT_TRUE(c.kind != kKindCloud || c.cloudBuilt);
    }
}

void RoundFourSky() {
  const int pieces = FieldCellsWhere(HasPiece);
  EXPECT_GT(pieces, 0);
  EXPECT_LE(pieces, 25);
  // When the loop count equals the piece count, no piece stands outside a loop.
  EXPECT_EQ(SkyLoopPiecesCount(), pieces);
  static const int kList[14] = {26, 27, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88};
  // A refused entry becomes 0 in its own slot and the others do not move up, so slot k holds
  // either 0 or kList[k].
  for (int k = 0; k < 14; k++)  // refused entries are dropped for good
    EXPECT_TRUE(gTutorialSegmentList[k] == 0 || gTutorialSegmentList[k] == kList[k]);
}

// Pieces only on the template: the loose ones right, at least one fixed
// one wrong.
void RoundFiveSky() {
  int wrong = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &c = gSky[x][y];
      if (c.templateKind == 0) {
        EXPECT_EQ(c.kind, kKindEmpty);
        EXPECT_EQ(c.templateFixed, 0);
      } else if (c.templateFixed) {
        EXPECT_TRUE(KindIsPath(c.kind));
        // Only a fixed piece may differ from its template. The sum has to end above zero, or the
        // round would start with nothing to put right.
        wrong += c.kind != c.templateKind;
      } else if (c.kind != kKindEmpty) {
        EXPECT_EQ(c.kind, c.templateKind);
      }
    }
  EXPECT_GT(wrong, 0);
  EXPECT_GE(TemplateBox().cells, 59);
}

// Nine groups, each a ring of cells with its size in layer 1.
void RoundSixSky() {
  int sizes[10] = {};
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const int g = gTutorialGroups[0][x][y];
      EXPECT_EQ(g != 0, gSky[x][y].kind != kKindEmpty);
      if (g == 0) continue;
      // This bounds the index into sizes, which has room for groups 1 to 9. A failed ASSERT leaves
      // only this function, so the caller goes on with the next seed.
      ASSERT_LE(g, 9);
      sizes[g]++;
      EXPECT_TRUE(KindIsPath(gSky[x][y].kind) && gSky[x][y].kind != kKindCrossing);
      int sameGroup = 0;
      for (int d = kDirUp; d <= kDirRight; d++) {
        const int nx = x + kDirDx[d], ny = y + kDirDy[d];
        sameGroup += SkyCellInField(nx, ny) && gTutorialGroups[0][nx][ny] == g;
      }
      // A cell of a ring has a neighbour on either side of it, so fewer than two of the same group
      // would mean an open end.
      EXPECT_GE(sameGroup, 2);
    }
  for (int g = 1; g <= 9; g++) {
    // Sizes are stored from index 0 while groups count from 1: the size of group 9 is at
    // [1][8][0].
    EXPECT_EQ(gTutorialGroups[1][g - 1][0], sizes[g]) << g;
    EXPECT_GE(sizes[g], 7);
    EXPECT_LE(sizes[g], 14);
  }
}

void RoundEightSky() {
  const int pieces = FieldCellsWhere(HasPiece);
  EXPECT_GT(pieces, 0);
  // Every piece has to be fixed, and the resolution below must find nothing to close, or part of
  // the round's task would be done at the start.
  EXPECT_EQ(FieldCellsWhere(IsFixedPiece), pieces);
  EXPECT_EQ(FieldCellsWhere(HasTemplate), 0);
  EXPECT_EQ(ResolveField(), 0);
}

// The long loop with one gap and a multiplier, two small loops of fixed
// pieces off the template, and the three layers for later.
void RoundFourteenSky() {
  EXPECT_EQ(gTutorialClockRate, 0);
  int gaps = 0, doubles = 0, fives = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &c = gSky[x][y];
      if (c.templateKind && c.kind == kKindEmpty) {
        gaps++;
        // Kinds from the bottom-left curve upwards shut out the two straights, so the gap never
        // falls on a straight stretch.
        EXPECT_GE(c.templateKind, kKindCurveBottomLeft);
        EXPECT_TRUE(x >= 5 && x <= 14 && y >= 5);
      }
      EXPECT_TRUE(!c.templateKind || !c.kind || c.kind == c.templateKind);
      // Fixed cells and template cells must not overlap: the small loops lie beside the long one,
      // not on it.
      EXPECT_TRUE(!c.templateFixed || !c.templateKind);
      if (c.multiplier == 2) {
        doubles++;
        EXPECT_TRUE(c.kind != kKindEmpty && x >= 5 && x <= 14 && y >= 5);
      }
      if (c.multiplier == 1) {
        fives++;
        EXPECT_EQ(c.kind, kKindCurveBottomLeft);
        EXPECT_EQ(c.templateFixed, 1);
      }
    }
  EXPECT_EQ(gaps, 1);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(fives, 1);
  EXPECT_EQ(FieldCellsWhere(IsTemplateFixed), 5);
  int layerCells[3] = {};
  // These bounds take in column 0 and row 0, so an entry written outside the field would raise the
  // count and fail the test.
  for (int layer = 0; layer < 3; layer++)
    for (int x = 0; x < 16; x++)
      for (int y = 0; y < 9; y++) layerCells[layer] += gTutorialGroups[layer][x][y] != 0;
  EXPECT_EQ(layerCells[0], 4);
  EXPECT_EQ(layerCells[1], 4);
  EXPECT_EQ(layerCells[2], 8);
}

TEST_F(Practice, PreparedSkiesHoldTheirShape) {
  const struct {
    int round;
    void (*check)();
  } cases[] = {
      {3, RoundThreeSky}, {4, RoundFourSky},  {5, RoundFiveSky},
      {6, RoundSixSky},   {8, RoundEightSky}, {14, RoundFourteenSky},
  };
  for (const auto &c : cases) {
    for (uint32_t seed = 1; seed <= kSeeds; seed++) {
      // The shape checks are plain functions shared by all seeds, so a failure inside one points
      // at the same line each time; this trace tells which round and seed it was.
      SCOPED_TRACE(std::string(kPracticeRounds[c.round].title) + " seed " + std::to_string(seed));
      RoundStart(c.round, seed);
      c.check();
    }
  }
}

// The 4-connected groups of template cells and their sizes.
int TemplateGroups(int sizes[], int most) {
  bool seen[kSkyColumns][kSkyRows] = {};
  int groups = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      // Counting stops at most, which keeps sizes within bounds. A result equal to most therefore
      // means that many groups or more.
      if (!gSky[x][y].templateKind || seen[x][y] || groups == most) continue;
      // A cell is marked as seen when it is pushed, not when it is popped, so it enters the stack
      // once at most and 120 entries cover the field of 15 by 8.
      int stackX[120], stackY[120], n = 0, size = 0;
      stackX[n] = x;
      stackY[n++] = y;
      seen[x][y] = true;
      while (n > 0) {
        n--;
        const int cx = stackX[n], cy = stackY[n];
        size++;
        for (int d = kDirUp; d <= kDirRight; d++) {
          const int nx = cx + kDirDx[d], ny = cy + kDirDy[d];
          // The field test has to come first, since seen and gSky are indexed with the same
          // coordinates right after it.
          if (!SkyCellInField(nx, ny) || seen[nx][ny] || !gSky[nx][ny].templateKind) continue;
          seen[nx][ny] = true;
          stackX[n] = nx;
          stackY[n++] = ny;
        }
      }
      sizes[groups++] = size;
    }
  return groups;
}

TEST_F(Practice, RoundFifteenTemplatesNeverTouchAtASide) {
  // Every segment of the round is one 4-connected shape, so ten separate
  // groups mean that no two segments touch.
  static const int kIds[10] = {13, 17, 24, 18, 35, 22, 48, 45, 37, 34};
  // The expected total is the sum of filled cells over the ten 3 by 3 shapes. A segment lost, cut
  // off or laid over another would leave fewer template cells than that.
  int cells = 0;
  for (int id : kIds)
    for (int i = 0; i < 9; i++) cells += kSegmentShapesInitial[id][i / 3][i % 3] != 0;
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(15, seed);
    // Room for eleven groups lets a surplus one show up as 11; with a limit of 10 it would go
    // unnoticed.
    int sizes[11];
    EXPECT_EQ(TemplateGroups(sizes, 11), 10);
    EXPECT_EQ(FieldCellsWhere(HasTemplate), cells);
    EXPECT_FALSE(SkyHasPiece());
  }
}

// Round 9's frozen sky: layers agreeing with layer 3 give the ice.
void FrostExpect() {
  int ice[4] = {};
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &c = gSky[x][y];
      const int l3 = gTutorialGroups[3][x][y];
      // Agreement is counted from layer 3 downwards and ends at the first layer that differs.
      // Layers 0 to 3 holding 1, 4, 1, 1 give ice 1: layer 2 matches, layer 1 does not, and the
      // match in layer 0 no longer counts. With no agreement the cell stays empty but keeps its
      // template.
      int agree = 0;
      if (l3 && gTutorialGroups[2][x][y] == l3) {
        agree = 1;
        if (gTutorialGroups[1][x][y] == l3) agree = gTutorialGroups[0][x][y] == l3 ? 3 : 2;
      }
      EXPECT_EQ(c.ice, agree);
      EXPECT_EQ(c.kind, agree ? l3 : kKindEmpty);
      EXPECT_EQ(c.templateKind, l3);
      ice[agree]++;
    }
  EXPECT_GT(ice[0], 0);
  EXPECT_GT(ice[1], 0);
  EXPECT_GT(ice[2], 0);
  EXPECT_GT(ice[3], 0);
  // Every thickness must occur, and at least six cells must be frozen in all.
  EXPECT_GE(ice[1] + ice[2] + ice[3], 6);
  EXPECT_EQ(gTutorialFrostReady, 1);
}

// The freeze waits for the second frame: the flag is still 0 after the first, whose picture shows
// the sky without pieces.
TEST_F(Practice, RoundNineFreezesItsSkyAfterTheFirstFrame) {
  RoundStart(9, 5);
  EXPECT_FALSE(SkyHasPiece());
  EXPECT_EQ(gTutorialFrostReady, 0);
  EXPECT_EQ(gSegment.id, kSegCurve);
  ClockSet(16);
  EXPECT_TRUE(GameFrame());  // draws the first frame
  EXPECT_EQ(gTutorialFrostReady, 0);
  ClockSet(32);
  EXPECT_TRUE(GameFrame());
  FrostExpect();
}

// Calls the freeze directly, without frames, so that the layer rule can be checked over all seeds.
TEST_F(Practice, RoundNineFrostConditionsHold) {
  for (uint32_t seed = 1; seed <= kSeeds; seed++) {
    SCOPED_TRACE(seed);
    RoundStart(9, seed);
    TutorialSkyFrost();
    FrostExpect();
  }
}

}  // namespace
