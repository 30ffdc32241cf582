// Loop tracing and removal on text-built skies.
#include "loops/loops_fixture.h"

namespace {

// One call of SkyResolveLoops on a small picture. The sky picture also sets the area read back
// afterwards, and steps of 0 means the step count is not checked.
struct TraceCase {
  const char *name;
  const char *sky;
  const char *overlay;
  int x, y;          // call cell; 0, 0 for a whole-field call
  uint8_t found;
  int loops;         // t
  int steps;         // n
  const char *after; // kinds of the same area afterwards
  const char *ice;   // ice of the same area afterwards, or null
};

// Two rings of four share the crossing at (2, 2). A walk passes it twice, so there are 7 cells but
// 8 steps.
const char *kFigureEight =
    "43.\n"
    "5+3\n"
    ".56\n";

// A crossing loses just the arm the loop used: with the vertical arm gone, a horizontal 1 stays.
// Ice protects a piece for one removal and drops by one. An all-frozen or all-steel ring is
// counted 4 times because it is still whole when the search starts from its next cell. Steel goes
// only if the whole ring is steel; in a mixed ring it stays with its ice unchanged.
const TraceCase kTraceCases[] = {
    {"ring from one cell", "43\n56", nullptr, 1, 1, 1, 1, 4, "..\n..", nullptr},
    {"two rings in one call", "43.4-3\n56.|.|\n...5-6", nullptr, 0, 0, 1, 2, 4 + 8 - 1,
     "......\n......\n......", nullptr},
    {"loop through one arm of a crossing", ".4-3\n-+.|\n.5-6", nullptr, 0, 0, 1, 1, 8,
     "....\n11..\n....", nullptr},
    {"figure-of-eight removed whole", kFigureEight, nullptr, 2, 2, 1, 1, 8, "...\n...\n...",
     nullptr},
    {"frozen crossing in both lobes thaws once", kFigureEight, "...\n.2.\n...", 2, 2, 1, 1, 9,
     "...\n.7.\n...", "...\n.1.\n..."},
    {"empty cell finds nothing", "43\n56", nullptr, 5, 5, 0, 0, 1, "43\n56", nullptr},
    {"cloud finds nothing", "#", nullptr, 1, 1, 0, 0, 1, "8", nullptr},
    {"gold finds nothing", "$", nullptr, 1, 1, 0, 0, 1, "9", nullptr},
    {"open path finds nothing", "4-3\n|..\n5-6", nullptr, 0, 0, 0, 0, 1, "413\n2..\n516",
     nullptr},
    {"frozen first piece thaws and stays", "43\n56", "2.\n..", 0, 0, 1, 1, 5, "4.\n..",
     "1.\n.."},
    {"all frozen ring is found from each cell", "43\n56", "11\n11", 0, 0, 1, 4, 0, "43\n56",
     "..\n.."},
    {"all-steel ring is removed", "43\n56", "ss\nss", 0, 0, 1, 4, 0, "..\n..", "..\n.."},
    {"steel pieces of a mixed ring stay", "43\n56", "s.\n.s", 0, 0, 1, 1, 0, "4.\n.6",
     "4.\n.4"},
};

class TraceCases : public Loops, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TraceCases, FindsAndRemoves) {
  const TraceCase &c = GetParam();
  SkyFromText(c.sky, c.overlay);
  // Lies outside the pictures, so it does not enter the comparisons below.
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);  // a path piece elsewhere
  EXPECT_EQ(SkyResolveLoops(c.x, c.y), c.found);
  EXPECT_EQ(gLoopCall.loops, c.loops);
  if (c.steps) {
    EXPECT_EQ(gLoopCall.steps, c.steps);
  }
  // Normalizing turns drawn symbols into kind digits, such as # into 8, so both sides use the same
  // form.
  EXPECT_EQ(SkyAreaText(c.sky), SkyTextNormalize(c.after));
  if (c.ice) {
    EXPECT_EQ(SkyAreaText(c.sky, kSkyTextIce), SkyTextNormalize(c.ice));
  }
}

INSTANTIATE_TEST_SUITE_P(Sky, TraceCases, ::testing::ValuesIn(kTraceCases),
                         [](const auto &info) {
                           std::string s = info.param.name;
                           for (char &ch : s)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return s;
                         });

// For a plain piece removedHalf is its own kind. For a crossing it tells which arm went, which the
// inside marking later relies on.
TEST_F(Loops, RemovalRecordsKindsAndCrossingArms) {
  SkyFromText(".4-3\n-+.|\n.5-6");
  SkyResolveLoops(0, 0);
  EXPECT_EQ(gSky[2][1].removedHalf, kKindCurveBottomRight);
  EXPECT_EQ(gSky[4][3].removedHalf, kKindCurveTopLeft);
  EXPECT_EQ(gSky[2][2].removedHalf, 2);  // the vertical arm was taken
  SkyFromText(kFigureEight);
  SkyResolveLoops(2, 2);
  // Both arms were used, so the record is the full crossing, 7, and not one arm.
  EXPECT_EQ(gSky[2][2].removedHalf, 7);
  EXPECT_EQ(gSky[2][2].removedKind, 7);
}

TEST_F(Loops, FrozenRingThawsThenGoesInTheNextCall) {
  SkyFromText("43\n56", "11\n11");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  // The first call just takes the ice off. Nothing is removed, so each of the four cells finds the
  // ring again and the count is 4.
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  EXPECT_EQ(gLoopCall.loops, 4);
  EXPECT_EQ(gLoopCall.flags & 1, 1);  // loop 0 is all frozen
  // The thaw record keeps the ice as it was before the call, not the 0 left after it.
  EXPECT_EQ(gSky[1][1].thawIce, 1);
  EXPECT_EQ(gSky[1][1].thawTimer, 100);
  // Free of ice, the ring is removed at the first find, so it counts once; a third call then finds
  // nothing.
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  EXPECT_EQ(gLoopCall.loops, 1);
  EXPECT_EQ(SkyAreaText("..\n.."), "..\n..\n");
  EXPECT_EQ(SkyResolveLoops(0, 0), 0);
}

TEST_F(Loops, AllSteelRingLeavesItsThawRecord) {
  SkyFromText("43\n56", "ss\nss");
  SkyResolveLoops(0, 0);
  // Loop 0 being all steel has its own flag bit, apart from bit 0 for all frozen.
  EXPECT_EQ(gLoopCall.flags & 4, 4);
  for (int x = 1; x <= 2; x++)
    for (int y = 1; y <= 2; y++) {
      // The cells are empty by now, so these records are what still tells that steel with ice
      // value 4 stood there.
      EXPECT_EQ(gSky[x][y].thawIce, 4);
      EXPECT_EQ(gSky[x][y].savedIce, 4);
      EXPECT_EQ(gSky[x][y].fixed, 0);
    }
  EXPECT_EQ(gSky[1][1].thawKind, kKindCurveBottomRight);
}

TEST_F(Loops, LoopMarksAndWalkedCells) {
  SkyFromText("43.4-3\n56.|.|\n...5-6");
  SkyResolveLoops(0, 0);
  // Each loop of a call has its own bit: the first ring is marked 1, the second 2. The gap at (3,
  // 1) was never walked.
  EXPECT_EQ(gSky[1][1].loopBits, 1);
  EXPECT_EQ(gSky[6][3].loopBits, 2);
  EXPECT_EQ(gSky[6][3].inLoop, 1);
  EXPECT_EQ(gSky[3][1].inLoop, 0);
  EXPECT_EQ(gLoopCall.refX, 1);
  EXPECT_EQ(gLoopCall.refY, 1);
}

// One row of the field as it looks after a removal, with the inside marks expected for it, one
// digit per cell.
struct InsideCase {
  const char *halves;  // removedHalf of loop cells along row 1; '.' no loop cell
  const char *inside;
};

// Reading from the left, each full crossing of the loop flips between outside and inside. In the
// first row the 2 switches inside on for two cells and the 7 switches it off. Two bends cross when
// they leave to opposite sides, as 4 and 6 do. Loop cells themselves stay 0.
const InsideCase kInsideCases[] = {
    {"2..7..", "011000"},  // a vertical piece, then a crossing taken on both arms
    {"413..", "00000"},    // bends down and down: no crossing
    {"416..", "00011"},    // bends down then up: one crossing
    {"513..", "00011"},
    {"516..", "00000"},
    {"2.1.2.", "010100"},  // a horizontal arm does not cross
};

TEST_F(Loops, InsideMarkByEvenOddRule) {
  for (const InsideCase &c : kInsideCases) {
    SkyClear();
    for (int i = 0; c.halves[i]; i++) {
      if (c.halves[i] == '.') continue;
      // Bit 0 marks the cell as part of loop 0, the loop that LoopInsideMark(0) is asked about.
      gSky[1 + i][1].loopBits = 1;
      gSky[1 + i][1].removedHalf = c.halves[i] - '0';
    }
    LoopInsideMark(0);
    std::string got;
    for (int i = 0; c.inside[i]; i++) got += (char)('0' + gSky[1 + i][1].inside);
    EXPECT_EQ(got, c.inside) << c.halves;
  }
}

}  // namespace
