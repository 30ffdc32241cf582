// The special segments' finders: droplets, star, rotator, balloon, morph and
// the random place of the heart and the mystery.
#include "placement_fixture.h"
#include "placement/search.h"

namespace {

struct tScoreCase {
  const char *name;
  const char *sky;
  const char *overlay;  // ice and multipliers, as SkyFromText reads them
  int x, y;
  int score;
};

TEST_F(Placement, DropletScores) {
  const tScoreCase cases[] = {
      // 1 + 2 (inner ring) + 4 (cloud near) + 8 (nothing opens toward it).
      {"an empty cell in column 2 next to a cloud", ".\n.\n.\n.\n#", nullptr, 1, 4, 15},
      // The same next to a second cloud above makes an L of three: +2.
      {"joining two clouds into a cluster", ".\n.\n.\n.#\n#", nullptr, 1, 4, 15 + 2 * 1},
      {"covering a lone straight open on both sides", ".\n.\n.\n....-", nullptr, 4, 3, 1 + 3 + 8},
      {"covering a straight in column 1", ".\n.\n.\n-", nullptr, 0, 3, 1 + 4 + 8},
      // Linked on one side: -4 (never below 1), and no +8.
      {"covering a linked straight", ".\n.\n.\n....--", nullptr, 4, 3, 1},
      {"never on a cloud", ".\n.\n.\n....#", nullptr, 4, 3, 0},
      {"never on gold", ".\n.\n.\n....$", nullptr, 4, 3, 0},
  };
  for (const tScoreCase &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky, c.overlay);
    EXPECT_EQ(HelpfulDropletScore(kSegDroplet, c.x, c.y), c.score);
  }
}

TEST_F(Placement, StarScores) {
  const tScoreCase cases[] = {
      {"an empty cell with 3 lives", "", nullptr, 5, 4, 7},
      {"a cloud between two clouds", ".\n.\n.\n...###", nullptr, 5, 4, 18},
      // +7 once however many neighbours open toward it.
      {"a cloud between two straights", ".\n.\n.\n...-#-", nullptr, 5, 4, 13},
      // The left cloud's own neighbour opens toward it: +7 more.
      {"a cloud whose cloud neighbour is joined", ".\n.\n.\n..-##", nullptr, 5, 4, 6 + 6 + 7},
      {"gold", ".\n.\n.\n....$", nullptr, 5, 4, 0},
      {"a short chain", ".\n.\n.\n....-", nullptr, 5, 4, 1},
      // Three along the top edge: 3, +5 for the end opening toward the left
      // edge, the ends apart (gap 0 keeps it whole).
      {"a chain along the edge", "---", nullptr, 2, 1, 8},
      // Four pieces whose ends face cells two apart: spared.
      {"a chain close to closing", "43\n|.\n5.", nullptr, 1, 2, 1},
      {"steel", ".\n.\n.\n....-", ".\n.\n.\n....s", 5, 4, 1 + 4 + 21},
      // Frozen: its ice level, and 1 for the closed side a vertical opens to.
      {"frozen under a vertical straight", ".\n.\n....|\n....-", ".\n.\n.\n....2", 5, 4, 1 + 2 + 1},
  };
  for (const tScoreCase &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky, c.overlay);
    EXPECT_EQ(HelpfulStarScore(c.x, c.y), c.score);
  }
  // Lives running out make empty cells better, unless the game is timeless.
  SkyFromText("");
  const struct {
    int lives;
    uint8_t timeless;
    int score;
  } lives[] = {{1, 0, 11}, {0, 0, 13}, {2, 0, 9}, {4, 0, 7}, {1, 1, 7}};
  for (const auto &l : lives) {
    gScore.lives = l.lives;
    gSettings.gameModes[kModeTimeless] = l.timeless;
    EXPECT_EQ(HelpfulStarScore(5, 4), l.score) << l.lives << " lives, timeless " << (int)l.timeless;
  }
}

TEST_F(Placement, StarFinderPicksTheBestCell) {
  SkyFromText(".\n.\n.\n.....-", ".\n.\n.\n.....s");
  EXPECT_EQ(DrawsOf([] { EXPECT_EQ(HelpfulOverrideFind(kSegStar), 1); }), 1);
  EXPECT_EQ(gOverride.found, 1);
  EXPECT_EQ(gOverride.x, 5);
  EXPECT_EQ(gOverride.y, 3);
  EXPECT_EQ(gOverride.piece[4], kCodeStar);
  // A sky of gold alone scores nothing: no suggestion, still an answer of 1.
  PlacementReset();
  FieldFill(kKindGold);
  EXPECT_EQ(DrawsOf([] { EXPECT_EQ(HelpfulOverrideFind(kSegStar), 1); }), 0);
  EXPECT_EQ(gOverride.found, 0);
}

TEST_F(Placement, RotatorScores) {
  const struct {
    const char *name;
    const char *sky;
    const char *overlay;
    int x, y, centre;
    int score;
  } cases[] = {
      {"a turn that changes nothing", ".\n.\n.\n....-", nullptr, 5, 4, kCodeRotatorCw, 25},
      {"a corner straight keeps three quarters", "-", nullptr, 1, 1, kCodeRotatorCw, 25 * 3 / 4},
      {"a crossing is never turned", ".\n.\n.\n....+", nullptr, 5, 4, kCodeRotatorCw, 0},
      {"a frozen piece is never turned", ".\n.\n.\n....-", ".\n.\n.\n....1", 5, 4, kCodeRotatorCw, 0},
      // Clockwise the top-left curve becomes top-right and closes the square:
      // 75 + 10 - (50 + 0 - (4 + 10)).
      {"a turn that closes a loop", "43\n66", nullptr, 1, 2, kCodeRotatorCw, 49},
      // Counter-clockwise it becomes bottom-left: 85 - (50 + 14).
      {"the other way round", "43\n66", nullptr, 1, 2, kCodeRotatorCcw, 21},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky, c.overlay);
    gSegmentShapes[kSegRotator][1][1] = c.centre;
    EXPECT_EQ(HelpfulRotatorScore(kSegRotator, c.x, c.y), c.score);
  }
}

TEST_F(Placement, RotatorFinderTurnsTheWayThatScores) {
  for (int first : {kCodeRotatorCw, kCodeRotatorCcw}) {
    SCOPED_TRACE(first);
    PlacementReset();
    SkyFromText("43\n66");
    gSegmentShapes[kSegRotator][1][1] = first;
    EXPECT_EQ(HelpfulOverrideFind(kSegRotator), 1);
    EXPECT_EQ(gOverride.found, 1);
    EXPECT_EQ(gOverride.x, 0);
    EXPECT_EQ(gOverride.y, 1);
    EXPECT_EQ(gOverride.piece[4], kCodeRotatorCw);
    EXPECT_EQ(gSegmentShapes[kSegRotator][1][1], kCodeRotatorCw);
  }
  // Nothing to turn: no suggestion, the template as it was.
  PlacementReset();
  SkyFromText(".\n.\n+", ".\n.\n2");
  EXPECT_EQ(HelpfulOverrideFind(kSegRotator), 1);
  EXPECT_EQ(gOverride.found, 0);
  EXPECT_EQ(gSegmentShapes[kSegRotator][1][1], kCodeRotatorCw);
}

TEST_F(Placement, BalloonScores) {
  const tScoreCase cases[] = {
      {"a loose straight", ".\n.\n.\n....-", nullptr, 5, 4, 20},
      {"a multiplier of kind 1", ".\n.\n.\n....-", ".\n.\n.\n....a", 5, 4, 10},
      {"a multiplier of kind 3", ".\n.\n.\n....-", ".\n.\n.\n....c", 5, 4, 1},
      {"frozen: never", ".\n.\n.\n....-", ".\n.\n.\n....3", 5, 4, 0},
      {"a cloud: never", ".\n.\n.\n....#", nullptr, 5, 4, 0},
      {"in column 1 facing an empty cell", ".\n.\n.\n-", nullptr, 1, 4, 24},
      // Linked on one side at the edge: 24 x 1.5.
      {"in column 1 joined to the right", ".\n.\n.\n--", nullptr, 1, 4, 36},
      {"joined on both sides", ".\n.\n.\n...---", nullptr, 5, 4, 10},
      // Blocked on the left, the other side empty: +1; linked nowhere.
      {"against a vertical straight", ".\n.\n.\n...|-", nullptr, 5, 4, 21},
      // Blocked on the left, a cloud on the right: +2, linked nowhere.
      {"between a blocker and a cloud", ".\n.\n.\n...|-#", nullptr, 5, 4, 22},
      // 20 - 2 on each of four sides, then x 0.5 for both axes.
      {"a crossing joined all round", ".\n.\n....|\n...-+-\n....|", nullptr, 5, 4, 6},
  };
  for (const tScoreCase &c : cases) {
    SCOPED_TRACE(c.name);
    SkyFromText(c.sky, c.overlay);
    EXPECT_EQ(HelpfulBalloonScore(c.x, c.y), c.score);
  }
}

TEST_F(Placement, MorphBestShape) {
  // A vertical straight closes the six-piece loop: 600, the crossing 590;
  // two neighbours open into the cell: +40.
  SkyFromText("43\n|.\n56");
  int out = -1;
  EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(SkyMorphBestShape(2, 2, &out), kKindVertical); }), 1);
  EXPECT_EQ(out, 600 + 40);
  // An occupied cell: nothing, no draw.
  EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(SkyMorphBestShape(1, 1, &out), 0); }), 0);
  EXPECT_EQ(out, 0);
  // Alone in an empty sky the straights and curves tie at 2 and the
  // crossing falls to 0: one of kinds 1..6 by one draw, out-score 2 + 1.
  for (uint32_t seed : {1u, 2u, 3u, 40u}) {
    PlacementReset();
    SeedRand(seed);
    const int expected = 1 + RandMod(6);
    SeedRand(seed);
    EXPECT_EQ(SkyMorphBestShape(8, 4, &out), expected) << seed;
    EXPECT_EQ(out, 3);
  }
  // In column 15 with three neighbours opening in (the clouds beyond them
  // keep any chain out of it): the upright straight and the two left-opening
  // curves score 5 + 5 + 1; the crossing's 15 loses a quarter to the edge
  // and, with fewer than four openings, another quarter to the edge: 8, out
  // of the tie. One of the three by one draw, out-score 11 + 30.
  const char *const kThreeOpenings = ".\n.\n..............#\n..............|\n............#-.\n"
                                     "..............|\n..............#";
  const int kTied[3] = {kKindVertical, kKindCurveBottomLeft, kKindCurveTopLeft};
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    PlacementReset();
    SkyFromText(kThreeOpenings);
    SeedRand(seed);
    const int expected = kTied[RandMod(3)];
    SeedRand(seed);
    EXPECT_EQ(SkyMorphBestShape(15, 5, &out), expected) << seed;
    EXPECT_EQ(out, 11 + 30);
  }
}

TEST_F(Placement, MorphFinderSuggestsTheBestCell) {
  SkyFromText("43\n|.\n56");
  EXPECT_EQ(HelpfulOverrideFind(kSegMorph), 1);
  EXPECT_EQ(gOverride.found, 1);
  EXPECT_EQ(gOverride.x, 1);
  EXPECT_EQ(gOverride.y, 1);
  // One draw per empty cell, and one for the pick.
  PlacementReset();
  SkyFromText("43\n|.\n56");
  const int empty = SkyEmptyCellsCount();
  EXPECT_EQ(DrawsOf([] { HelpfulOverrideFind(kSegMorph); }), empty + 1);
  // No empty cell: nothing.
  PlacementReset();
  FieldFill(kKindCloud);
  EXPECT_EQ(DrawsOf([] { EXPECT_EQ(HelpfulOverrideFind(kSegMorph), 1); }), 0);
  EXPECT_EQ(gOverride.found, 0);
}

TEST_F(Placement, HeartAndMysteryGoToARandomPlace) {
  for (int id : {kSegHeart, kSegMystery})
    for (uint32_t seed : {1u, 5u, 77u}) {
      SCOPED_TRACE(seed);
      PlacementReset();
      FieldFill(kKindGold);
      SeedRand(seed);
      const int r1 = Rand() % 6;
      const int r2 = Rand() % 13;
      SeedRand(seed);
      EXPECT_EQ(DrawsOf([id] { EXPECT_EQ(HelpfulOverrideFind(id), 1); }), 2);
      EXPECT_EQ(gOverride.found, 1);
      EXPECT_EQ(gOverride.x, 2 + r2);
      EXPECT_EQ(gOverride.y, 2 + r1);
      EXPECT_EQ(gOverride.type, id);
    }
}

TEST_F(Placement, SpecialDispatch) {
  EXPECT_EQ(HelpfulSpecialFind(kSegStraight), 0);
  EXPECT_EQ(HelpfulSpecialFind(kSegStraightExpander), 0);
  // A balloon with nothing to lift: 1, and nothing found.
  EXPECT_EQ(HelpfulOverrideFind(kSegBalloon), 1);
  EXPECT_EQ(gOverride.found, 0);
  // The droplets go where they score best, turned as found.
  SkyFromText(".\n.\n.\n.\n#");
  EXPECT_EQ(HelpfulOverrideFind(kSegDroplet), 1);
  EXPECT_EQ(gOverride.found, 1);
  EXPECT_EQ(gOverride.piece[4], kCodeDroplet);
}

}  // namespace
