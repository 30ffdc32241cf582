// Loop shapes, the bonuses one at a time and the combo multiplier.
#include "loops/loops_fixture.h"

namespace {

// A loop with four crossings each taken on both arms.
const char *kSerpentine =
    "43.4-3.43\n"
    "||.|.|.||\n"
    "5+-+-+-+6\n"
    ".|.|.|.|.\n"
    ".5-6.5-6.\n";

// A loop touching column 1, row 1 and row 8 but no corner.
const char *kThreeSides =
    ".4-----3\n"
    ".|.....|\n"
    "46.....|\n"
    "|......|\n"
    "|......|\n"
    "53.....|\n"
    ".|.....|\n"
    ".5-----6\n";

// The field's border with a deep notch: 52 pieces.
const char *kNotchedBorder =
    "4--34---------3\n"
    "|..||.........|\n"
    "|..||.........|\n"
    "|..||.........|\n"
    "|..||.........|\n"
    "|..56.........|\n"
    "|.............|\n"
    "5-------------6\n";

struct BonusCase {
  const char *name;
  const char *sky;
  int ringX, ringY, ringW, ringH;  // an extra ring, w 0 for none
  // Copied into gScore.placedFlag; with 0 the loop counts as closed without a placement, which by
  // these cases rules out duplicity but not clarity or style.
  uint8_t placed;
  int level;
  int bonus;
  double value;
};

// Several values are left as sums or products to show their parts. A shape comes from text, from
// the extra ring, or from neither text nor a second shape; the 15 by 8 ring runs along the whole
// border, so it holds all four corners and must earn no edge bonus.
const BonusCase kBonusCases[] = {
    {"clarity needs no placement", "43\n56", 0, 0, 0, 0, 0, 3, kBonusClarity, 1.5},
    {"duplicity", "43.43\n56.56", 0, 0, 0, 0, 1, 1, kBonusDuplicity, 2.2},
    {"duplicity needs a placement", "43.43\n56.56", 0, 0, 0, 0, 0, 1, kBonusDuplicity, 0},
    {"symmetry of a large ring", "", 3, 2, 5, 5, 1, 1, kBonusSymmetry, 4.0},
    {"symmetry of a small ring", "", 3, 2, 4, 3, 1, 1, kBonusSymmetry, 0.5},
    {"complexity", kSerpentine, 0, 0, 0, 0, 1, 1, kBonusComplexity, 3 * 0.2 + 0.1},
    {"size", kNotchedBorder, 0, 0, 0, 0, 1, 1, kBonusSize, 2 * 0.1},
    {"corner capped", "", 1, 1, 15, 8, 1, 1, kBonusCorner, 1.3},
    {"no edge with corners", "", 1, 1, 15, 8, 1, 1, kBonusEdge, 0},
    {"edge of three sides", kThreeSides, 0, 0, 0, 0, 1, 1, kBonusEdge, 0.4},
    {"style of an unplaced loop", "43\n56", 0, 0, 0, 0, 0, 1, kBonusStyle, 0.1},
};

class BonusCases : public Loops, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusCases, EarnsItsValue) {
  const BonusCase &c = GetParam();
  SkyFromText(c.sky);
  if (c.ringW) RingPlace(c.ringX, c.ringY, c.ringW, c.ringH);
  // One loose piece remains after the loop is gone, so the sky does not become empty. The cell
  // lies off all the shapes in the table.
  SkyLayerFromText(kSkyTextKind, "-", 12, 5);  // keeps clarity away
  if (c.bonus == kBonusClarity) gSky[12][5].kind = kKindEmpty;
  gScore.level = c.level;
  PlacedWithoutSync();
  // Set after the helper, so the case's own value is the one in force when the loop is resolved.
  gScore.placedFlag = c.placed;
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  // Exactly one loop must be found; with none or several, the bonus value below would say nothing
  // about the case.
  ASSERT_EQ(SkyResolveLoops(0, 0), 1);
  EXPECT_NEAR(gBonusValues[c.bonus], c.value, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sky, BonusCases, ::testing::ValuesIn(kBonusCases),
                         [](const auto &info) {
                           // The case names contain spaces, which GoogleTest does not accept in a
                           // test name.
                           std::string s = info.param.name;
                           for (char &ch : s)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return s;
                         });

TEST_F(Loops, ChillOfAFrozenLoop) {
  SkyFromText("43\n56", "11\n11");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  SkyResolveLoops(0, 0);
  // Found four times; the last find walks from (2, 2) to the reference
  // cell over three pieces, and the last loop's value stands.
  EXPECT_NEAR(gBonusValues[kBonusChill], 3 * 0.3 - 0.7, 1e-9);
}

TEST_F(Loops, SurvivalOnAFullSky) {
  // Horizontal pieces alone close no loop, so the small ring laid over them is the one that gets
  // resolved while every cell is occupied.
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gSky[x][y].kind = kKindHorizontal;
  RingPlace(1, 1, 2, 2);
  PlacedWithoutSync();
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  SkyResolveLoops(0, 0);
  EXPECT_DOUBLE_EQ(gBonusValues[kBonusSurvival], 0.5);
}

TEST_F(Loops, ShapeOfTheSerpentine) {
  SkyFromText(kSerpentine);
  SkyResolveLoops(0, 0);
  const tLoopShape s = LoopShapeAnalyse(1);
  // The drawing has 32 occupied cells. The four crossings are walked twice but counted once here;
  // twiceCount holds them separately.
  EXPECT_EQ(s.pieces, 32);
  EXPECT_EQ(s.twiceCount, 4);
  // The first cell lies at (1, 1), which gives one field corner and two sides, left and top; the
  // shape ends at column 9 and row 5, short of the others.
  EXPECT_EQ(s.corners, 1);
  EXPECT_EQ(s.sides, 2);
  EXPECT_EQ(s.minX, 1);
  EXPECT_EQ(s.maxX, 9);
  EXPECT_EQ(s.maxY, 5);
}

struct UniformCase {
  int secondW, secondH;
  double value;
};

TEST_F(Loops, UniformityMovedAndTurned) {
  // The first loop is 3 by 4. The same size elsewhere pays 2.0, the turned 4 by 3 pays 1.0, and a
  // 2 by 2 matches neither way.
  const UniformCase cases[] = {{3, 4, 2.0}, {4, 3, 1.0}, {2, 2, 0}};
  for (const UniformCase &c : cases) {
    // Without the reset, loops from the previous case would still be there to compare with.
    LoopsReset();
    RingPlace(1, 1, 3, 4);
    SkyLayerFromText(kSkyTextKind, "-", 15, 8);
    PlacedWithoutSync();
    // The first loop has to be resolved before the second is laid, because the bonus compares a
    // new loop with the earlier one.
    ResolveAll();
    RingPlace(8, 2, c.secondW, c.secondH);
    PlacedWithoutSync();
    ResolveAll();
    EXPECT_NEAR(gBonusValues[kBonusUniformity], c.value, 1e-9) << c.secondW << "x" << c.secondH;
  }
}

TEST_F(Loops, SynchronicityByClockDistance) {
  // Pairs of clock distance and bonus: the closer the two loops, the higher the pay. The -0.05
  // pays as a distance of 0.05, so the sign must not matter.
  const double cases[][2] = {{0.01, 8.0}, {-0.05, 4.0}, {0.3, 2.0}, {0.7, 1.0}, {1.5, 0}};
  for (const auto &c : cases) {
    LoopsReset();
    SkyFromText("43\n56");
    SkyLayerFromText(kSkyTextKind, "-", 15, 8);
    gScore.placedFlag = 1;
    gLastLoopClock = 100;
    gScore.clock = 100 + c[0];
    ResolveAll();
    EXPECT_DOUBLE_EQ(gBonusValues[kBonusSynchronicity], c[1]) << c[0];
    // The clock of this loop becomes the reference for the next one, even when the distance was
    // too large to pay.
    EXPECT_EQ(gLastLoopClock, gScore.clock);
  }
}

TEST_F(Loops, ComboCarriesOnAndAFailedCallDropsIt) {
  // Stands for a combo built up by earlier loops, to which this loop's bonus is added.
  gComboMultiplier = 2.0;
  gPlacedClosedLoop = 1;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();
  EXPECT_EQ(gBonusCount, 1);
  EXPECT_EQ(gComboType, kBonusSpeed);
  EXPECT_DOUBLE_EQ(gComboPrevious, 2.0);
  // The speed bonus adds 0.5 to the carried 2.0. The score factor is one more than the multiplier,
  // so 3.5 * 29 is 101.5, cut to 101, and the best combo is recorded as 3.5.
  EXPECT_DOUBLE_EQ(gComboMultiplier, 2.5);
  EXPECT_EQ(gScore.score, (int)(3.5 * 29));
  EXPECT_DOUBLE_EQ(gScore.bestCombo, 3.5);

  gSettings.gameModes[kModeGolden] = 1;  // a loop without gold fails
  RingPlace(1, 1, 2, 2);
  ResolveAll();
  EXPECT_EQ(gComboMultiplier, 0);
  EXPECT_EQ(gBonusCount, 0);
}

TEST_F(Loops, NoBonusDropsTheCombo) {
  // A running combo survives a loop only if that loop earns a bonus; here none applies, so even
  // 4.0 falls to 0 and the notice is cleared with it.
  gComboMultiplier = 4.0;
  gScore.comboNoticed = 1;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();
  EXPECT_EQ(gComboMultiplier, 0);
  EXPECT_EQ(gScore.comboNoticed, 0);
}

TEST_F(Loops, HalfSteelCancelsEveryBonus) {
  // Two of the four pieces are steel, which is exactly half and already enough to cancel the
  // bonuses.
  SkyFromText("43\n56", "ss\n..");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  gScore.placedFlag = 1;  // clocks equal: synchronicity would pay 8
  gPlacedClosedLoop = 1;
  ResolveAll();
  for (int i = 0; i < kBonusKinds; i++) EXPECT_EQ(gBonusValues[i], 0) << i;
  EXPECT_EQ(gComboMultiplier, 0);
}

TEST_F(Loops, AllSteelLoopPaysStyleDespiteHalfSteel) {
  // All four pieces are steel, so the half is reached here too, but style still has to pay and
  // keep the combo above zero.
  SkyFromText("43\n56", "ss\nss");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();
  EXPECT_GT(gBonusValues[kBonusStyle], 0);
  EXPECT_GT(gComboMultiplier, 0);
}

TEST_F(Loops, MinigamesEarnNoBonus) {
  for (int type = kGameTypeQuiva; type <= kGameTypeFall; type++) {
    LoopsReset();
    gSettings.gameType = type;
    gSettings.difficulty = 0;
    SkyFromText("43\n56");
    // Both flags would earn bonuses in a regular game, so the zeros come from the game type.
    gScore.placedFlag = 1;
    gPlacedClosedLoop = 1;
    ResolveAll();
    EXPECT_EQ(gComboMultiplier, 0) << type;
    EXPECT_EQ(gBonusCount, 0) << type;
  }
}

TEST_F(Loops, LaterBonusesNeedTheirFlags) {
  // Debris mode, the scramble flag and the level count each enable one of the three bonuses
  // checked below.
  gSettings.gameModes[kModeDebris] = 1;
  gScrambleBonus = 1;
  gLevelUps = 5;
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();
  EXPECT_DOUBLE_EQ(gBonusValues[kBonusCleanse], 5.0);
  EXPECT_DOUBLE_EQ(gBonusValues[kBonusPeripety], 1.0);
  EXPECT_DOUBLE_EQ(gBonusValues[kBonusPersist], 1.5);
  EXPECT_EQ(gScore.debrisState, 2);
  // The flag and the level count are used up by the loop that was paid for them, so a later loop
  // cannot collect them again.
  EXPECT_EQ(gScrambleBonus, 0);
  EXPECT_EQ(gLevelUps, 0);
  EXPECT_EQ(gGameStats.bonusCounts[kBonusCleanse], 1);
}

TEST_F(Loops, SerendipityFromCellsUsedAgain) {
  // The loop is laid again on the same four cells each round, because resolving removes it; the
  // streak at a cell grows by one per round and reaches 4.
  for (int k = 0; k < 4; k++) {
    SkyFromText("43\n56");
    SkyLayerFromText(kSkyTextKind, "-", 15, 8);
    PlacedWithoutSync();
    ResolveAll();
  }
  EXPECT_EQ(gLoopStreak[1][1], 4);
  EXPECT_NEAR(gBonusValues[kBonusSerendipity], 0.2, 1e-9);
}

TEST_F(Loops, HistoryKeepsTwoLoopsByTheirMarks) {
  SkyFromText("43.43.43\n56.56.56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();
  // The count gives the loops found, three, although they are kept in two records.
  EXPECT_EQ(gLoopHistoryCount, 3);
  // Loop 3 carries the mark 3, which matches both masks 1 and 2.
  EXPECT_EQ(gLoopHistory[0].minX, 1);
  // Record 0 merges loops 1 and 3, in columns 1 to 2 and 7 to 8, so its bounds span 1 to 8. Record
  // 1 merges loops 2 and 3 and starts at column 4.
  EXPECT_EQ(gLoopHistory[0].maxX, 8);
  EXPECT_EQ(gLoopHistory[1].minX, 4);
  EXPECT_EQ(gLoopHistory[1].maxX, 8);
  EXPECT_EQ(gLoopHistory[0].map[1][1], kKindCurveBottomRight);
  // Column 4 belongs to loop 2, whose mark does not match record 0's mask.
  EXPECT_EQ(gLoopHistory[0].map[4][1], kKindEmpty);
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  ResolveAll();  // compares with the two records only
  // The single ring has the same size as each earlier loop, but the merged records are wider than
  // two columns, so none of them matches.
  EXPECT_EQ(gBonusValues[kBonusUniformity], 0);
}

}  // namespace
