/*
 * Checks the sky's lookup tables, its counting queries, the removal record and the text pictures
 * that set up a field. The direction, mirror and turn tables are compared with values written out
 * here, while the exit table is derived again from each kind's openings. The queries read the
 * global gSky, in which the playing field of 15 columns and 8 rows lies inside a border. Tests
 * declared with TEST get no fixture reset, so those that use the sky clear or fill it first.
 */
#include <gtest/gtest.h>

#include "sky/sky.h"
#include "sky/sky_text.h"
#include "sky_rules_fixture.h"

// Openings of each kind as a set of directions (bit d), from the kind table.
static int Openings(int kind) {
  const int up = 1 << kDirUp, down = 1 << kDirDown, left = 1 << kDirLeft, right = 1 << kDirRight;
  // Indexed by kind. Entry 0 and the last two have no openings, so nothing can travel through an
  // empty cell, a cloud or gold.
  const int table[kKindCount] = {0, left | right, up | down, down | left, down | right,
                                 up | right, up | left, up | down | left | right, 0, 0};
  return table[kind];
}

TEST(SkyTables, DirectionTables) {
  const int dx[5] = {0, 0, 0, -1, 1}, dy[5] = {0, -1, 1, 0, 0};
  // Up pairs with down and left with right. Both ends of the table, 0 and 5, map to 0.
  const int opposite[6] = {0, 2, 1, 4, 3, 0};
  for (int d = 0; d < 5; d++) {
    EXPECT_EQ(kDirDx[d], dx[d]);
    EXPECT_EQ(kDirDy[d], dy[d]);
  }
  for (int d = 0; d < 6; d++) EXPECT_EQ(kDirOpposite[d], opposite[d]);
}

// Travelling in d enters through the side opposite d; the piece must open
// there, and it leaves through its other opening (straight on for a crossing).
TEST(SkyTables, PieceExitsFollowTheOpenings) {
  for (int kind = 0; kind < kKindCount; kind++) {
    EXPECT_EQ(kPieceExits[kind][0], 0);
    for (int d = 1; d <= 4; d++) {
      const int entry = kDirOpposite[d];
      const int open = Openings(kind);
      int expected = 0;
      // Kind 3 opens down and left. Travelling up enters through its lower side and leaves to the
      // left; travelling down meets its closed upper side, so the exit stays 0.
      if (open & (1 << entry)) {
        // A crossing has three openings besides the entry, so the search below could not tell
        // which one to take.
        if (kind == kKindCrossing) expected = d;
        else
          for (int e = 1; e <= 4; e++)
            if (e != entry && (open & (1 << e))) expected = e;
      }
      EXPECT_EQ(kPieceExits[kind][d], expected) << "kind " << kind << " dir " << d;
    }
  }
}

TEST(SkyTables, KindMirrorsAndTurns) {
  // Mirroring in x swaps left and right, so kind 3 (down and left) becomes 4 (down and right).
  // Mirroring in y swaps up and down, so 3 becomes 6.
  const int mirrorX[10] = {0, 1, 2, 4, 3, 6, 5, 7, 0, 0};
  const int mirrorY[10] = {0, 1, 2, 6, 5, 4, 3, 7, 0, 0};
  const int cw[10] = {0, 2, 1, 6, 3, 4, 5, 7, 0, 0};
  const int ccw[10] = {0, 2, 1, 4, 5, 6, 3, 7, 0, 0};
  for (int k = 0; k < kKindCount; k++) {
    EXPECT_EQ(kKindMirrorX[k], mirrorX[k]);
    EXPECT_EQ(kKindMirrorY[k], mirrorY[k]);
    EXPECT_EQ(kKindTurnCw[k], cw[k]);
    EXPECT_EQ(kKindTurnCcw[k], ccw[k]);
    // Kinds 8 and 9 turn into 0 and cannot be turned back, so only 0 to 7 must survive a turn each
    // way.
    if (k <= 7) {
      EXPECT_EQ(kKindTurnCcw[kKindTurnCw[k]], k);
    }
  }
}

TEST(SkyQueries, AllEmptyField) {
  SkyClear();
  // 15 columns by 8 rows. The border cells are left out.
  EXPECT_EQ(SkyEmptyCellsCount(), 120);
  EXPECT_EQ(SkyHasEmptyCell(), 1);
  EXPECT_EQ(SkyHasEmptyPair(), 1);
  EXPECT_EQ(SkyHasPiece(), 0);
  EXPECT_EQ(SkyHasCloud(), 0);
  EXPECT_EQ(SkyHasLoopPiece(), 0);
  EXPECT_EQ(SkyHasRotatablePiece(), 0);
  EXPECT_EQ(SkyHasUnfrozenPiece(), 0);
  EXPECT_EQ(SkyLoopPiecesCount(), 0);
  EXPECT_EQ(SkyFixedCellsCount(), 0);
}

struct tQueryCase {
  const char *name;
  const char *kinds;
  // Drawn over the same cells as kinds to add states such as ice or fixed; nullptr adds none.
  const char *overlay;
  // empty, clouds and loopPieces add up to 120 except in the last case, where the gold piece
  // belongs to none of them and the sum is 119.
  int empty, clouds, loopPieces, unfixed, fixedCells;
  // The checkerboard has 60 holes but no two side by side, so hasPair is 0. In the third case the
  // crossing is unfrozen but turns into itself, so rotatable stays 0.
  int hasPair, rotatable, unfrozen, hasPiece;
};

// Every field row written out; '.' empty.
static const tQueryCase kQueryCases[] = {
    {"isolated holes",
     "-.-.-.-.-.-.-.-\n.-.-.-.-.-.-.-.\n-.-.-.-.-.-.-.-\n.-.-.-.-.-.-.-.\n"
     "-.-.-.-.-.-.-.-\n.-.-.-.-.-.-.-.\n-.-.-.-.-.-.-.-\n.-.-.-.-.-.-.-.\n",
     nullptr, 60, 0, 60, 60, 0, 0, 1, 1, 1},
    {"hole pair down the last column",
     "--------------.\n--------------.\n---------------\n---------------\n"
     "---------------\n---------------\n---------------\n---------------\n",
     nullptr, 2, 0, 118, 118, 0, 1, 1, 1, 1},
    {"frozen, steel and a crossing",
     "13+\n", "1s.\n", 117, 0, 3, 3, 0, 1, 0, 1, 1},
    {"cloud and gold, one fixed",
     "#$\n", "f.\n", 118, 1, 0, 0, 1, 1, 0, 0, 1},
};

TEST(SkyQueries, CountsAndPredicates) {
  for (const tQueryCase &c : kQueryCases) {
    SCOPED_TRACE(c.name);
    // Each picture replaces the whole sky: the third names 3 cells and expects 117 empty, although
    // the one before it filled 118.
    SkyFromText(c.kinds, c.overlay);
    EXPECT_EQ(SkyEmptyCellsCount(), c.empty);
    EXPECT_EQ(SkyCloudsCount(), c.clouds);
    EXPECT_EQ(SkyHasCloud(), c.clouds > 0);
    EXPECT_EQ(SkyLoopPiecesCount(), c.loopPieces);
    EXPECT_EQ(SkyHasLoopPiece(), c.loopPieces > 0);
    EXPECT_EQ(SkyUnfixedPiecesCount(), c.unfixed);
    EXPECT_EQ(SkyFixedCellsCount(), c.fixedCells);
    EXPECT_EQ(SkyHasEmptyPair(), c.hasPair);
    EXPECT_EQ(SkyHasRotatablePiece(), c.rotatable);
    EXPECT_EQ(SkyHasUnfrozenPiece(), c.unfrozen);
    EXPECT_EQ(SkyHasPiece(), c.hasPiece);
    EXPECT_EQ(SkyHasEmptyCell(), c.empty > 0);
  }
}

TEST(SkyQueries, BorderPiecesNeverCount) {
  SkyClear();
  // Fills rows 0 and 9 here and columns 0 and 16 below, the ring around the field. Some of these
  // pieces are fixed, so the fixed count is put to the test too.
  for (int x = 0; x < kSkyColumns; x++) {
    gSky[x][0].kind = 1;
    gSky[x][9].kind = 8;
    gSky[x][9].fixed = 1;
  }
  for (int y = 0; y < kSkyRows; y++) {
    gSky[0][y].kind = 2;
    gSky[16][y].kind = 3;
  }
  EXPECT_EQ(SkyEmptyCellsCount(), 120);
  EXPECT_EQ(SkyHasPiece(), 0);
  EXPECT_EQ(SkyFixedCellsCount(), 0);
}

TEST(SkyQueries, DistanceApproxExamples) {
  // The result is a whole number that can miss either way: (3, 4) gives 6 for a true 5, and (-8,
  // 8) gives 10 for about 11.3. Signs and the order of the two make no difference.
  const struct { int dx, dy, expected; } cases[] = {
      {3, 4, 6}, {10, 0, 10}, {-8, 8, 10}, {20, 5, 22}, {0, 0, 0}, {-4, -3, 6}};
  for (const auto &c : cases) EXPECT_EQ(DistanceApprox(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
}

TEST_F(SkyRules, EffectiveLevelByDifficulty) {
  // Levels added to the real one at each difficulty: level 1 counts as 5 at difficulty 2 and as 16
  // at difficulty 5.
  const int headStart[6] = {0, 0, 4, 9, 9, 15};
  gScore.level = 1;
  for (int d = 0; d < 6; d++) {
    gSettings.difficulty = d;
    EXPECT_EQ(LevelEffectiveGet(), 1 + headStart[d]);
  }
  gSettings.difficulty = 5;
  EXPECT_EQ(LevelEffectiveGet(), 16);
}

TEST_F(SkyRules, RemovalRecordKeepsTheVanishingPiece) {
  tSkyCell &c = gSky[4][5];
  c.kind = 7;
  c.multiplier = 2;
  c.ice = 1;
  c.fixed = 1;
  uint8_t done = 0;
  // Takes the vertical half out of a crossing, so removedKind becomes 2 and not the 7 still in the
  // cell. Multiplier, ice and fixed are copied to saved fields and so outlast the emptying.
  SkyCellRemovalRecord(4, 5, 2, &done);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(c.removedKind, 2);
  EXPECT_EQ(c.removedHalf, 2);
  EXPECT_EQ(c.savedMultiplier, 2);
  EXPECT_EQ(c.savedIce, 1);
  EXPECT_EQ(c.savedFixed, 1);
  EXPECT_EQ(c.kind, 7);  // the caller empties the cell
  // The done flag is optional; nullptr is accepted.
  SkyCellRemovalRecord(4, 5, 7, nullptr);
  EXPECT_EQ(c.removedHalf, 7);
}

TEST(SkyGrid, ClearZeroesEveryByteAndColumnsLieTogether) {
  // Starts from nonzero bytes so that any byte SkyClear leaves out, padding included, shows up.
  memset(gSky, 0xAB, sizeof(gSky));
  SkyClear();
  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(gSky);
  for (size_t i = 0; i < sizeof(gSky); i++) ASSERT_EQ(bytes[i], 0) << i;
  // Cells of one column are neighbours in memory, and the next column starts kSkyRows cells later.
  EXPECT_EQ(&gSky[1][0] - &gSky[0][0], kSkyRows);
}

TEST(SkyText, PictureRoundTrip) {
  // The blank first line and the indentation do not count as cells: the first character drawn
  // lands at (1, 1). Both '7' and '+' stand for kind 7, so the text that comes back shows 7 twice.
  const char *picture = R"(
    1234567+.......
    .#$............
  )";
  SkyFromText(picture);
  EXPECT_EQ(gSky[8][1].kind, 7);
  EXPECT_EQ(gSky[2][2].kind, 8);
  EXPECT_EQ(gSky[3][2].kind, 9);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 15, 2), "12345677.......\n.89............\n");
  // The overlay's 's' is stored as ice and reads back as 4.
  SkyFromText("..\n", ".s\n");
  EXPECT_EQ(SkyToText(kSkyTextIce, 1, 1, 2, 1), SkyTextNormalize(".4"));
}
