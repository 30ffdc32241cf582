// Loop templates: every caller's arguments over many seeds, traced with the
// loop resolution itself.
#include "practice_fixture.h"

namespace {

// A maxRows or maxColumns of 0 sets no limit of its own, and the checks then fall back to 8 rows
// and 15 columns. A gapMode of -1 asks for an open chain instead of a closed loop, and the test
// takes a separate branch for it.
struct tTemplateCall {
  const char *caller;
  int length, minRowSpread, minColumnSpread, maxRows, maxColumns;
  bool centre;
  int gapMode, crossings;
};

const tTemplateCall kCalls[] = {
    {"round 1, first loop", 18, 3, 3, 6, 10, true, 0, 0},
    {"round 1, second loop", 20, 3, 3, 6, 10, true, 0, 0},
    {"round 1, fourth loop", 20, 3, 3, 6, 10, true, 0, 1},
    {"round 2 start", 15, 2, 2, 6, 8, true, 0, 1},
    {"round 2 next, shortest", 15, 0, 0, 0, 0, true, 0, 0},
    {"round 2 next, longest", 29, 0, 0, 0, 0, true, 0, 1},
    {"round 5", 60, 0, 0, 0, 0, true, 0, 0},
    {"round 6 group", 8, 0, 0, 6, 6, false, 0, 0},
    {"round 8", 50, 0, 0, 0, 0, false, 0, 0},
    {"round 9", 20, 3, 3, 6, 8, true, 0, 0},
    {"round 10", 25, 0, 0, 6, 8, true, 0, 0},
    {"round 12", 30, 0, 0, 6, 8, true, -1, 0},
    {"round 13", 30, 0, 0, 0, 0, true, -1, 0},
    {"round 14", 55, 0, 0, 0, 0, true, 0, 0},
};

class TemplateCalls : public Practice, public ::testing::WithParamInterface<tTemplateCall> {};

TEST_P(TemplateCalls, MeetEveryConstraint) {
  const tTemplateCall &c = GetParam();
  for (uint32_t seed = 1; seed <= 100; seed++) {
    SCOPED_TRACE(seed);
    SkyClear();
    // Stale kinds everywhere make the generator prove that it clears old templates itself. If the
    // grid started at zero, the check outside the field below would pass even when nothing was
    // cleared.
    for (int x = 0; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) gSky[x][y].templateKind = 5;  // left by an earlier call
    SeedRand(seed);
    LoopTemplateGenerate(c.length, c.minRowSpread, c.minColumnSpread, c.maxRows, c.maxColumns,
                         c.centre, c.gapMode, c.crossings);
    for (int x = 1; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) {
        if (SkyCellInField(x, y)) continue;
        ASSERT_EQ(gSky[x][y].templateKind, 0) << x << "," << y;
      }

    const tFieldBox box = TemplateBox();
    ASSERT_GT(box.cells, 0);
    EXPECT_EQ(TemplateCellsOfKind(kKindCrossing), c.crossings);
    // Spreads: 0 asks for nothing.
    EXPECT_GE(box.maxY - box.minY, c.minRowSpread);
    EXPECT_GE(box.maxX - box.minX, c.minColumnSpread);
    // The generator may go one past the requested limit, so maxRows 6 accepts up to 7 rows.
    EXPECT_LE(box.maxY - box.minY + 1, c.maxRows ? c.maxRows + 1 : 8);
    EXPECT_LE(box.maxX - box.minX + 1, c.maxColumns ? c.maxColumns + 1 : 15);

    TemplatesAsPieces();
    if (c.gapMode == -1) {
      // An open chain whose two ends point into the missing stretch, which
      // joins them through empty cells.
      EXPECT_EQ(ResolveField(), 0);
      int ends = 0, endX = 0, endY = 0;
      for (int x = kFieldMinX; x <= kFieldMaxX; x++)
        for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
          const int kind = gSky[x][y].templateKind;
          // The loop condition also tests kind, so an empty cell runs no sides at all. An exit
          // that leads to a cell without a template is an open end, and its neighbour must still
          // lie inside the field.
          for (int side = kDirUp; side <= kDirRight && kind; side++) {
            if (kPieceExits[kind][kDirOpposite[side]] == 0) continue;
            const int nx = x + kDirDx[side], ny = y + kDirDy[side];
            if (gSky[nx][ny].templateKind) continue;
            EXPECT_TRUE(SkyCellInField(nx, ny));
            ends++;
            endX = x;
            endY = y;
          }
        }
      EXPECT_EQ(ends, 2);
      // Measured as the practice checks do: the end piece placed singly.
      const int endKind = gSky[endX][endY].kind;
      // The end cell is emptied so the piece can be tried there as a lone placement. Its kind goes
      // back before the gap is measured, because the chain has to be complete for its length to
      // equal the cell count.
      gSky[endX][endY].kind = kKindEmpty;
      ASSERT_EQ(SkySegmentTryPlace(endKind, endX, endY, 1, nullptr, 0, nullptr, nullptr, nullptr), 1);
      gSky[endX][endY].kind = endKind;
      int length = 0, gap = 0;
      SkyChainGap(endX, endY, endKind, &length, &gap, 1);
      EXPECT_EQ(length, box.cells);
      EXPECT_GE(gap, 1);
      continue;
    }
    // Closed loops: centred when asked, about the asked length, and one loop
    // that the resolution takes away whole.
    if (c.centre) {
      // The halves round down: columns spanning 6 cells have a difference of 5, so minX must be 8
      // - 2 = 6 and the loop reaches column 11.
      EXPECT_EQ(box.minX, 8 - (box.maxX - box.minX) / 2);
      EXPECT_EQ(box.minY, 4 - (box.maxY - box.minY) / 2);
    }
    // A loop passes through a crossing cell twice, so each crossing adds one visit. For length 20
    // with one crossing, 18 to 23 occupied cells are accepted, which is 19 to 24 visits.
    const int visits = box.cells + c.crossings;
    EXPECT_GE(visits, c.length - 1);
    EXPECT_LE(visits, c.length + 4);
    EXPECT_EQ(SkyResolveLoops(0, 0), 1);
    EXPECT_EQ(gLoopCall.loops, 1);
    EXPECT_FALSE(SkyHasPiece());
  }
}

INSTANTIATE_TEST_SUITE_P(Callers, TemplateCalls, ::testing::ValuesIn(kCalls),
                         [](const auto &info) {
                           // Test name suffixes may not hold spaces or punctuation, so only
                           // letters and digits are kept: "round 1, first loop" becomes
                           // "round1firstloop". Callers must still differ after this, since the
                           // names have to be unique.
                           std::string name;
                           for (const char *p = info.param.caller; *p; p++)
                             if (isalnum((unsigned char)*p)) name += *p;
                           return name;
                         });

}  // namespace
