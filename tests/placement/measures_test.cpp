// The connection test, the conflict counts, the loop and chain measures and
// the cloud cluster score on text-built skies.
#include "placement_fixture.h"
#include "placement/search.h"

namespace {

// Each test lays out a small sky as text, calls one measure directly and compares the result with
// a number worked out by hand. The table tests name the running case with SCOPED_TRACE, so a
// failure says which sky it came from. The fixture resets the state once per test, so a table loop
// lays out a new sky on every pass. A measure that follows a trial placement also needs the mask
// filled first, which MaskFromKinds does from the sky.
TEST_F(Placement, CellsConnect) {
  const struct {
    const char *name;
    const char *row;  // row 4 from column 1; cell 1 is (2, 4)
    int dx, dy;       // cell 2 = cell 1 + (dx, dy)
    // Mask value of cell 2 before the call. 0 and 1 still let the path in, while 2 and -1 shut it
    // out even though the cell is empty.
    int mask2;
    uint8_t connects;
  } cases[] = {
      {"two empty cells", "", 1, 0, 0, 1},
      {"two empty cells, second mask 1", "", 1, 0, 1, 1},
      {"into a cell reached or masked", "", 1, 0, 2, 0},
      {"into the chain", "", 1, 0, -1, 0},
      {"straight out of its open side into an empty cell", ".-", 1, 0, 0, 1},
      {"straight out of its closed side", ".-", 0, -1, 0, 0},
      {"empty cell into a straight's open side", "..-", 1, 0, 0, 1},
      {"empty cell into a straight's closed side", "..|", 1, 0, 0, 0},
      {"two straights facing each other", ".--", 1, 0, 0, 1},
      {"into a cloud", "..#", 1, 0, 0, 0},
      {"into gold", "..$", 1, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText("");
    SkyLayerFromText(kSkyTextKind, c.row, 1, 4);
    gSky[2 + c.dx][4 + c.dy].inLoop = c.mask2;
    EXPECT_EQ(SkyCellsConnect(2, 4, 2 + c.dx, 4 + c.dy), c.connects);
  }
}

TEST_F(Placement, ConflictsCountClosedSidesFacingOpenings) {
  const struct {
    const char *name;
    const char *sky;
    // The box corner, so the middle of the 3 by 3 template lands on (bx + 1, by + 1). Box (1, 1)
    // puts the straight on (2, 2), right below the vertical straight that row 1 holds in column 2.
    int id, bx, by;
    int conflicts;
  } cases[] = {
      {"a straight below a vertical straight", ".|.\n...", 0, 1, 1, 1},
      {"a straight beside a straight", "...\n...\n-..", 0, 1, 1, 0},
      {"a crossing never conflicts", ".|.\n...\n.|.", kSegCrossing, 1, 1, 0},
      {"the segment's own cells do not count", "", kSegCrossingBar, 3, 3, 0},
      {"closed on both sides between two vertical straights", ".|.\n...\n.|.", 0, 1, 1, 2},
      {"a neighbour outside the field never counts", "", 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyTestStateReset();
    SkyFromText(c.sky);
    EXPECT_EQ(HelpfulConflictsCount(c.id, c.bx, c.by), c.conflicts);
  }
  // The ghost layer's pieces count the same way.
  SkyFromText("..\n.|\n..\n.|");
  // The vertical straights at (2, 2) and (2, 4) open into this straight's closed top and bottom,
  // which makes the 2. The crossing has no closed side and adds nothing.
  gSky[2][3].ghost = kKindHorizontal;
  gSky[5][5].ghost = kKindCrossing;
  EXPECT_EQ(HelpfulGhostConflictsCount(), 2);
}

TEST_F(Placement, ExpanderCentreOnTheLastRowIsTried) {
  SkyFromText("");
  for (int y : {7, 8}) {
    SCOPED_TRACE(y);
    // Starts at -1 so that the 0 expected for y = 8 proves the refused call wrote the count. With
    // y = 7 the centre is on row 8 and the beam fills all 15 columns.
    int count = -1;
    EXPECT_EQ(SkySegmentTryPlace(kSegStraightExpander, 4, y, 0, &count, 0, nullptr, nullptr, nullptr),
              y == 7);
    EXPECT_EQ(count, y == 7 ? 15 : 0);
  }
}

TEST_F(Placement, LoopLength) {
  const struct {
    const char *name;
    const char *sky;
    int kind, x, y;  // measured single at (x, y)
    int steps;
  } cases[] = {
      {"a closed square", "43\n56", 4, 1, 1, 4},
      {"an open chain", "43\n5.", 4, 1, 1, 0},
      {"no piece", "", 1, 3, 3, 0},
      // The vertical pass walks one step up and the count runs on into the
      // horizontal pass, which closes six.
      {"crossing: open pass then a closed one", ".|.\n4+3\n516", 7, 2, 2, 7},
      {"crossing: the loop on the first pass", "4.3\n+.|\n5-6", 7, 1, 2, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    MaskFromKinds();
    // The last argument 1 says that the first is the kind of one piece, not a template id.
    EXPECT_EQ(SkyLoopLength(c.kind, c.x, c.y, 1), c.steps);
  }
}

TEST_F(Placement, ChainGapLinked) {
  const struct {
    const char *name;
    const char *sky;  // rows from row 1; the piece goes into (x, y)
    int kind, x, y;
    // gap counts the cells still to fill, both end cells included. With straights on (5, 4) and
    // (6, 4) the route is (4, 4), (4, 3), (5, 3), (6, 3), (7, 3), (7, 4), so 6; vertical straights
    // in row 3 push it up to row 2 and give 8.
    int count, gap;
  } cases[] = {
      {"a lone straight is too short", "", kKindHorizontal, 5, 4, 0, 0},
      {"a crossing is never measured", ".\n.\n.\n.....-", kKindCrossing, 5, 4, 0, 0},
      {"two straights: round through empty cells", ".\n.\n.\n.....-", kKindHorizontal, 5, 4, 2, 6},
      {"both ends face one cell", "43\n..\n56", kKindVertical, 1, 2, 5, 1},
      {"the route runs along straights that open toward it",
       ".\n.\n###.--.########\n.....-.........\n###############", kKindHorizontal, 5, 4, 2, 6},
      {"vertical straights send the route round", ".\n.\n###.||.########\n.....-.........\n###############",
       kKindHorizontal, 5, 4, 2, 8},
      {"an end facing a piece", ".\n.\n.\n....|-", kKindHorizontal, 6, 4, 0, 0},
      {"a closed loop", "43\n5.", kKindCurveTopLeft, 2, 2, 0, 0},
      {"an end outside the field", "-", kKindHorizontal, 2, 1, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    int count = -1, gap = -1;
    SkyChainGapLinked(c.x, c.y, c.kind, &count, &gap);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(gap, c.gap);
  }
}

TEST_F(Placement, ChainMeasureOnTheSky) {
  const struct {
    const char *name;
    const char *sky;
    int x, y;
    int count, gap;
    // Only this window is compared. The chain in columns 1 to 3 therefore shows just its last
    // straight, as the 1 in column 3.
    const char *ghost;  // rows 3..5, columns 3..7 afterwards
  } cases[] = {
      {"a lone straight", ".\n.\n.\n....-", 5, 4, 1, 5, ".....\n..1..\n....."},
      // The horizontal chain ends beyond other columns: its new pieces count.
      {"a lone crossing", ".\n.\n.\n....+", 5, 4, 2, 10, ".....\n..7..\n....."},
      // Both chains end beyond columns 4 and 6: the second is not added.
      {"a crossing whose chains end beyond the same columns", ".\n.\n....3\n....+\n....5", 5, 4, 3, 7,
       "..3..\n..7..\n..5.."},
      {"a chain with an end outside the field", ".\n.\n.\n---", 2, 4, 3, 0, ".....\n1....\n....."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    gSky[9][2].ghost = 5;  // a stale mark goes
    int gap = -1;
    EXPECT_EQ(SkyChainMeasure(c.x, c.y, &gap), c.count);
    EXPECT_EQ(gap, c.gap);
    EXPECT_EQ(SkyToText(kSkyTextGhost, 3, 3, 7, 5), SkyTextNormalize(c.ghost));
    EXPECT_EQ(gSky[9][2].ghost, 0);
  }
}

TEST_F(Placement, ChainMeasureEndsOnAClosedLoop) {
  SkyFromText("43\n56");
  int gap = -1;
  EXPECT_GT(SkyChainMeasure(1, 1, &gap), 4);
  EXPECT_EQ(gap, 0);
}

TEST_F(Placement, CloudClusterScore) {
  const struct {
    const char *name;
    const char *sky;
    int score;
  } cases[] = {
      {"two side by side", ".\n.\n.\n....##", 0},
      {"a block of four inside", ".\n....##\n....##", 4},
      {"a block of four in the corner: one inner cell", "##\n##", 1},
      {"a plus of five", ".\n.....#\n....###\n.....#", 4},
      {"three in an L", ".\n....##\n....#.", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky);
    EXPECT_EQ(SkyCloudClusterScore(0), c.score);
    // The mask is read the same way.
    MaskFromKinds();
    // The kinds are wiped after the mask has copied them, so a score under argument 1 can only
    // come from the mask, and the 0 under argument 0 shows that the two sources stay apart.
    for (int x = 0; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) gSky[x][y].kind = kKindEmpty;
    EXPECT_EQ(SkyCloudClusterScore(0), 0);
    EXPECT_EQ(SkyCloudClusterScore(1), c.score);
  }
}

}  // namespace
