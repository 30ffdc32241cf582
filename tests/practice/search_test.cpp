// The placement test and the chain measure on text-built skies.
#include "practice_fixture.h"

namespace {

// The scratch layer of the field as text.
std::string ScratchText(int x0 = 1, int y0 = 1, int x1 = 15, int y1 = 8) {
  // Rows are the outer loop, so the result reads like the sky texts. Values above 9 turn into a
  // star to keep one character per cell.
  std::string out;
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      const int v = gSky[x][y].inLoop;
      out += v == 0 ? '.' : (v <= 9 ? (char)('0' + v) : '*');
    }
    out += '\n';
  }
  return out;
}

// ---- placement test --------------------------------------------------------------------

TEST_F(Practice, SinglePieceGoesOnAnEmptyCellOfAFreshCopy) {
  // The four sky pieces copy as 1, 2, 8 and 9, and the new kind 6 joins them at (3, 1). The stale
  // 7 at (5, 5) must vanish, because each test copies the field afresh, while the 3 on the border
  // stays.
  SkyFromText("-|\n#$");
  gSky[5][5].inLoop = 7;  // left by an earlier test
  gSky[0][0].inLoop = 3;  // border cells are not copied
  EXPECT_EQ(SkySegmentTryPlace(6, 3, 1, 1, nullptr, 0, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ScratchText(1, 1, 5, 5), SkyTextNormalize("126..\n89...\n.....\n.....\n....."));
  EXPECT_EQ(gSky[0][0].inLoop, 3);
  int count = 9;
  // Cell (2, 1) is taken. A refusal sets the count to 0 rather than leaving the old 9, and the
  // scratch layer keeps the sky's own piece there.
  EXPECT_EQ(SkySegmentTryPlace(6, 2, 1, 1, &count, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(gSky[2][1].inLoop, 2);
  EXPECT_EQ(count, 0);
}

struct tPlaceCase {
  const char *name;
  const char *sky;
  // The position is that of the segment's box, not of a piece: the box's middle cell lands one
  // column and one row further on, so box (0, 0) puts it at (1, 1).
  int id, x, y;
  uint8_t placed;
  // A refusal does not undo what was already written. In the cloud case the first droplet is in
  // the layer as 8 when the second meets the cloud, also an 8, which gives 88 above the untouched
  // 24.
  const char *scratch;  // rows 1 and 2 afterwards
};

// Segment 9 is a straight and a curve side by side, 27 a 2 x 2 of droplets.
const tPlaceCase kPlaceCases[] = {
    {"path segment on empty cells", "", 9, 0, 0, 1, "13.............\n..............."},
    {"path segment over a piece", ".-", 9, 0, 0, 0, "11.............\n..............."},
    {"path segment hanging out of the field keeps what it wrote", "", 9, 14, 0, 0,
     "..............1\n..............."},
    {"droplets cover path pieces", "-+\n|4", 27, 0, 1, 1, "88.............\n88............."},
    {"droplets never cover a cloud", "-#\n|4", 27, 0, 1, 0, "88.............\n24............."},
    {"droplets never cover gold", "-$\n|4", 27, 0, 1, 0, "89.............\n24............."},
};

TEST_F(Practice, SegmentPlacementCases) {
  for (const tPlaceCase &c : kPlaceCases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    EXPECT_EQ(SkySegmentTryPlace(c.id, c.x, c.y, 0, nullptr, 1, nullptr, nullptr, nullptr), c.placed);
    EXPECT_EQ(ScratchText(1, 1, 15, 2), SkyTextNormalize(c.scratch));
  }
}

TEST_F(Practice, TheGhostLayerTakesThePiecesOnlyWhenAsked) {
  SkyFromText(".....");
  gSky[4][4].ghost = 5;
  // With the ghost argument at 0 the ghost layer is left alone, old entries included. With 1 it is
  // rewritten as a whole, so the 5 at (4, 4) goes as well.
  SkySegmentTryPlace(9, 0, 0, 0, nullptr, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(gSky[1][1].ghost, 0);
  EXPECT_EQ(gSky[4][4].ghost, 5);
  SkySegmentTryPlace(9, 0, 0, 0, nullptr, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(gSky[1][1].ghost, 1);
  EXPECT_EQ(gSky[2][1].ghost, 3);
  EXPECT_EQ(gSky[4][4].ghost, 0);
}

struct tExpanderCase {
  const char *name;
  int id, centreCode;
  const char *row;  // row 4 of the field, columns 1..15
  int x;            // box column; the centre is at x + 1, row 4
  uint8_t placed;
  // The count is the centre plus the cells its beams fill. The crossing expander at (5, 4) fills 2
  // to the left, 4 down and 3 up, which makes 10. Its right beam is stopped at once by a vertical
  // straight, a block; the horizontal straight on the left opens towards the beam and is not
  // counted.
  int count, walls, clouds, blocks;
  const char *scratch;  // row 4 of the scratch layer afterwards
};

const tExpanderCase kExpanderCases[] = {
    {"centre in column 15 is tried", 29, 32, "#..............", 14, 1, 14, 1, 1, 0,
     "#11111111111111"},
    {"box column 15 is refused", 29, 32, "...............", 15, 0, 0, 0, 0, 0, "..............."},
    {"column 14 with column 15 empty counts two walls", 29, 32, "#..............", 13, 1, 14, 2, 1,
     0, "#11111111111111"},
    {"occupied centre is refused", 29, 32, "......-........", 6, 0, 0, 0, 0, 0, "......1........"},
    {"a crossing and a horizontal straight stop the beams", 29, 32, "..+.....-......", 4, 1, 5, 0, 0,
     0, "..7111111......"},
    {"a vertical straight and a cloud are counted", 29, 32, ".|...#.........", 3, 1, 3, 0, 1, 1,
     ".2111#........."},
    {"curve expander shoots right and up to the edges", 89, 68, "...............", 6, 1, 12, 2, 0, 0,
     "......511111111"},
    {"crossing expander shoots all four ways", 76, 60, ".-...|.........", 4, 1, 1 + 2 + 4 + 3, 2, 0, 1,
     ".11172........."},
};

TEST_F(Practice, ExpanderBeams) {
  for (const tExpanderCase &c : kExpanderCases) {
    SCOPED_TRACE(c.name);
    SkyTestStateReset();
    SkyLayerFromText(kSkyTextKind, c.row, 1, 4);
    gSegmentShapes[c.id][1][1] = c.centreCode;
    int count = -1, walls = -1, clouds = -1, blocks = -1;
    EXPECT_EQ(SkySegmentTryPlace(c.id, c.x, 3, 0, &count, 0, &walls, &clouds, &blocks), c.placed);
    EXPECT_EQ(count, c.count);
    // A refused expander is held to its count of 0 only; the other three results are not compared.
    if (c.placed) {
      EXPECT_EQ(walls, c.walls);
      EXPECT_EQ(clouds, c.clouds);
      EXPECT_EQ(blocks, c.blocks);
    }
    std::string row = ScratchText(1, 4, 15, 4);
    for (char &ch : row)
      if (ch == '8') ch = '#';
    EXPECT_EQ(row, std::string(c.scratch) + "\n");
  }
}

// ---- chain measure -------------------------------------------------------------------------

struct tChainCase {
  const char *name;
  const char *sky;
  int x, y;  // the measured piece, taken from the sky and placed singly
  // The gap counts the empty cells on the way between the ends, with the cells they face included.
  // A closed loop and a chain that cannot be closed both give 0 and 0. For the crossing with a
  // straight, the passes have gaps of 6 and 5, and half of 11 is taken as 5.
  int length, gap;
};

const tChainCase kChainCases[] = {
    {"lone straight", "...............\n...............\n...............\n....-..........", 5, 4, 1, 5},
    {"closed loop", "43\n56", 1, 1, 0, 0},
    {"both ends face one cell", "43\n|.\n56", 1, 2, 5, 1},
    {"end against the field's edge", "-", 1, 1, 0, 0},
    {"end facing a cloud", ".-#", 2, 1, 0, 0},
    {"end facing a piece that does not open back", ".-|", 2, 1, 0, 0},
    {"ends walled apart", ".-.\n#..", 2, 1, 0, 0},
    {"two straights: six cells round", "...............\n...............\n...............\n....--", 5, 4,
     2, 6},
    // A crossing measures both passes and halves the sums.
    {"crossing and a straight", "...............\n...............\n...............\n....+-", 5, 4,
     2, 5},
    {"crossing at the edge keeps a length of 1", "...\n...\n...\n+", 1, 4, 1, 2},
};

TEST_F(Practice, ChainGapCases) {
  for (const tChainCase &c : kChainCases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    const int kind = gSky[c.x][c.y].kind;
    // The piece has to be lifted first, because the placement test refuses an occupied cell.
    // Placing it again fills the scratch layer with the whole sky, the piece included, ready for
    // the measure.
    gSky[c.x][c.y].kind = kKindEmpty;
    ASSERT_EQ(SkySegmentTryPlace(kind, c.x, c.y, 1, nullptr, 0, nullptr, nullptr, nullptr), 1);
    gSky[c.x][c.y].kind = kind;
    int length = -1, gap = -1;
    SkyChainGap(c.x, c.y, kind, &length, &gap, 1);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(gap, c.gap);
  }
}

// The crossing-centred segments measure from their centre over both passes.
TEST_F(Practice, CrossingSegmentsMeasureBothPasses) {
  const struct {
    int id;
    const char *row4;  // the sky's row 4 before the segment goes in at box (4, 3)
    int length, gap;
  } cases[] = {
      {kSegCrossing, ".....-", 2, 5},
      {11, "", 2, 7},
      {kSegCrossedStraights, "", 4, 9},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.id);
    SkyTestStateReset();
    SkyLayerFromText(kSkyTextKind, c.row4, 1, 4);
    ASSERT_EQ(SkySegmentTryPlace(c.id, 4, 3, 0, nullptr, 0, nullptr, nullptr, nullptr), 1);
    int length = -1, gap = -1;
    // The centre (5, 4) is box (4, 3) plus one each way. The last argument is 0 because c.id names
    // a segment; the single pieces above pass their kind with 1. The first case matches the
    // crossing and straight of the table above, 2 and 5.
    SkyChainGap(5, 4, c.id, &length, &gap, 0);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(gap, c.gap);
  }
}

}  // namespace
