// The finders of the segments that join paths: loop, chain and tidy fit.
#include "placement_fixture.h"
#include "placement/search.h"

namespace {

struct tFoundCase {
  const char *name;
  const char *sky;
  int id;
  uint8_t found;
  int x, y;
  int centre;  // piece[4] of the suggestion
};

// Six-piece loops that one straight closes: at box (1, 1) (horizontal),
// at box (9, 4) (eight pieces) and, turned, at box (1, 1) (vertical).
const char *const kTwoSixes = "4-3\n5.6\n.\n.\n.........4-3\n.........5.6";
const char *const kSixThenEight = "4-3\n5.6\n.\n.\n.........4--3\n.........5.-6";
const char *const kUpright = "43\n|.\n56";

// Runs one finder on the case's sky and checks what it stored.
void FoundCaseCheck(const tFoundCase &c, uint8_t (*finder)(int)) {
  PlacementReset();
  SkyFromText(c.sky);
  EXPECT_EQ(finder(c.id), c.found);
  EXPECT_EQ(gOverride.found, c.found);
  EXPECT_EQ(gOverride.x, c.x);
  EXPECT_EQ(gOverride.y, c.y);
  EXPECT_EQ(gOverride.piece[4], c.centre);
}

TEST_F(Placement, LoopFinderKeepsTheFirstLongestLoop) {
  const tFoundCase cases[] = {
      {"equal loops: the first in scan order", kTwoSixes, kSegStraight, 1, 1, 1, kKindHorizontal},
      {"a longer loop later wins", kSixThenEight, kSegStraight, 1, 10, 5, kKindHorizontal},
      {"the loop needs a turn: the template arrives turned", kUpright, kSegStraight, 1, 1, 1,
       kKindVertical},
      {"nothing to close", "4-3", kSegStraight, 0, 0, 0, 0},
  };
  for (const tFoundCase &c : cases) {
    SCOPED_TRACE(c.name);
    FoundCaseCheck(c, HelpfulLoopFind);
    EXPECT_EQ(gSegmentShapes[c.id][1][1], c.found ? c.centre : kKindHorizontal);
  }
}

TEST_F(Placement, SegmentFinderPrefersLongChainsAndNearEnds) {
  const tFoundCase cases[] = {
      // A chain as long as the segment itself is never taken.
      {"empty sky", "", kSegStraight, 0, 0, 0, 0},
      // Both sides of a lone straight give two pieces six apart: the first.
      {"equal chains: the first", ".\n.\n.\n....-", kSegStraight, 1, 3, 3, kKindHorizontal},
      // Clouds above and below the left end send its route far round.
      {"equal chains: the nearer ends", ".\n.\n..#\n....-\n..#", kSegStraight, 1, 5, 3,
       kKindHorizontal},
  };
  for (const tFoundCase &c : cases) {
    SCOPED_TRACE(c.name);
    FoundCaseCheck(c, HelpfulSegmentFind);
  }
}

// Two curves in column 8 turn a short upright beam into a chain of five,
// longer than its three pieces; but the last box the scan accepts (upright,
// from the bottom cell of the empty column 15) fills eight, so the segment
// finder gives up with the upright suggestion still stored and the template
// turned back to lying flat. The tidy fit then chooses afresh, and the
// search hands out a template that matches its suggestion.
TEST_F(Placement, ExpanderSuggestionKeepsItsTurn) {
  const char *const kCurvesInColumn8 = ".\n.......3\n.\n.\n.\n.......6";
  SkyFromText(kCurvesInColumn8);
  EXPECT_EQ(HelpfulSegmentFind(kSegStraightExpander), 0);
  EXPECT_EQ(gOverride.found, 1);
  EXPECT_EQ(gOverride.x, 7);
  EXPECT_EQ(gOverride.y, 2);
  EXPECT_EQ(gOverride.piece[4], kCodeExpanderVertical);
  EXPECT_EQ(gSegmentShapes[kSegStraightExpander][1][1], kCodeExpanderHorizontal);

  PlacementReset();
  SkyFromText(kCurvesInColumn8);
  EXPECT_EQ(HelpfulOverrideFind(kSegStraightExpander), 1);
  EXPECT_EQ(gOverride.found, 1);
  EXPECT_TRUE(TemplateEquals(kSegStraightExpander, gOverride.piece));
}

TEST_F(Placement, ChainPenalties) {
  const struct {
    const char *name;
    int id, x, y, length, walls, clouds, blocks;
    int penalised;
  } cases[] = {
      {"crossing centred in column 1: 6 becomes 1", kSegCrossing, 0, 3, 6, 0, 0, 0, 1},
      {"crossing centred in column 1: 7 becomes 2", kSegCrossing, 0, 3, 7, 0, 0, 0, 2},
      {"crossing centred inside keeps its length", kSegCrossing, 4, 3, 7, 0, 0, 0, 7},
      {"a crossing chain of 1 stays", 24, 0, 3, 1, 0, 0, 0, 1},
      {"expander: two walls and a cloud keep 35 %", kSegStraightExpander, 4, 3, 100, 2, 1, 0, 35},
      {"expander: four walls keep the floor of 10 %", kSegStraightExpander, 4, 3, 100, 4, 0, 0, 10},
      // 1 - 0.15 - 0.2 in floating point is 0.6499... and would give 12.
      {"expander: a cloud and two blocks keep exactly 65 %", kSegCurveExpander, 4, 3, 20, 0, 1, 2, 13},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText("");
    EXPECT_EQ(HelpfulChainPenalised(c.id, c.x, c.y, c.length, c.walls, c.clouds, c.blocks), c.penalised);
  }
  // Other segments: a conflict halves, two keep 30 %.
  SkyFromText(".|.\n...\n.|.");
  EXPECT_EQ(HelpfulChainPenalised(kSegStraight, 1, 1, 9, 0, 0, 0), 2);
  SkyFromText(".|.");
  EXPECT_EQ(HelpfulChainPenalised(kSegStraight, 1, 1, 9, 0, 0, 0), 4);
}

TEST_F(Placement, PlaceScores) {
  const struct {
    const char *name;
    const char *sky;
    int id, x, y;
    int score;
  } cases[] = {
      {"open space, no conflicts", "", kSegStraight, 4, 3, 1 + 4 + 8},
      {"on the ring along the edge", "", kSegStraight, 4, 0, 1 + 2 + 4 + 8},
      {"on the ring, open toward the edge", "", kSegStraight, 0, 3, 1 + 2 + 4},
      {"open into a piece that does not open back", ".\n.\n.\n.....|", kSegStraight, 4, 3, 1},
      {"one conflict halves", ".\n.\n....|", kSegStraight, 4, 3, 13 / 2},
      {"base 1 and a conflict: nothing", ".\n.\n....|\n.....|", kSegStraight, 4, 3, 0},
      {"refused", ".\n.\n.\n....-", kSegStraight, 4, 3, 0},
      {"a template without pieces", "", kSegEmpty, 16, 9, 1 + 4 + 8},
      // 20 + 2 (ring) + 4, no 8 (it opens toward the left edge); two walls
      // (the centre in column 1, the beam filling column 15) cost 20; then
      // 12 - 15 / 2 = 5 for its fifteen pieces.
      {"expander across row 4 from column 1", "", kSegStraightExpander, 0, 3, 26 - 20 + 5},
      // One wall alone costs 20 as well (the straight in column 3 stops the
      // left beam without a count); then 12 - 12 / 2.
      {"expander from column 8, one wall", ".\n.\n.\n..-", kSegStraightExpander, 7, 3,
       20 + 2 + 4 - 10 - 10 + 6},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyTestStateReset();
    SkyFromText(c.sky);
    EXPECT_EQ(HelpfulPlaceScore(c.id, c.x, c.y), c.score);
  }
}

// The best tidy fits of a straight on an empty sky lie along the edges;
// one of the 76 is taken by one draw, in the order turn, row, column.
TEST_F(Placement, ScoredFinderTakesATieByOneDraw) {
  struct tBox {
    int x, y, centre;
  };
  tBox ties[76];
  int n = 0;
  for (int turn = 0; turn < 4; turn++) {
    const int centre = turn % 2 ? kKindVertical : kKindHorizontal;
    for (int y = 0; y < 10; y++)
      for (int x = 0; x < 17; x++) {
        const bool alongRow = !(turn % 2) && (y == 0 || y == 7) && x >= 1 && x <= 13;
        const bool alongColumn = turn % 2 && (x == 0 || x == 14) && y >= 1 && y <= 6;
        if (alongRow || alongColumn) ties[n++] = {x, y, centre};
      }
  }
  ASSERT_EQ(n, 76);
  for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
    SCOPED_TRACE(seed);
    PlacementReset();
    SeedRand(seed);
    const tBox expected = ties[RandMod(76)];
    SeedRand(seed);
    EXPECT_EQ(DrawsOf([] { EXPECT_EQ(HelpfulOverrideFind(kSegStraight), 1); }), 1);
    EXPECT_EQ(gOverride.found, 1);
    EXPECT_EQ(gOverride.x, expected.x);
    EXPECT_EQ(gOverride.y, expected.y);
    EXPECT_EQ(gOverride.piece[4], expected.centre);
    EXPECT_EQ(gSegmentShapes[kSegStraight][1][1], expected.centre);
  }
}

TEST_F(Placement, DriverRunsTheFindersInTurn) {
  // A loop to close: found by the first finder, no draw.
  SkyFromText(kTwoSixes);
  EXPECT_EQ(DrawsOf([] { EXPECT_EQ(HelpfulOverrideFind(kSegStraight), 1); }), 0);
  EXPECT_EQ(gOverride.x, 1);
  EXPECT_EQ(gOverride.type, kSegStraight);
  // A full sky: nothing fits anywhere.
  PlacementReset();
  FieldFill(kKindCloud);
  gOverride.found = 1;
  gSky[0][0].inLoop = 9;
  EXPECT_EQ(HelpfulOverrideFind(kSegCrossing), 0);
  EXPECT_EQ(gOverride.found, 0);
  EXPECT_EQ(gSky[0][0].inLoop, 0);
  int initial[9];
  memcpy(initial, kSegmentShapesInitial[kSegCrossing], sizeof initial);
  EXPECT_TRUE(TemplateEquals(kSegCrossing, initial));
}

}  // namespace
