// The segment chooser and the admit check.
#include <vector>

#include "specials/specials_fixture.h"
#include "sky/generator.h"
#include "sky/specials_internal.h"

namespace {

class Generator : public Specials {};

// Nothing is placed between the calls, but cooldowns and the random state carry over from one deal
// to the next, so the position of an id in the list matters to the tests.
std::vector<int> Deal(int n) {
  std::vector<int> ids;
  for (int i = 0; i < n; i++) ids.push_back(SegmentChoose());
  return ids;
}

// Most cases sit on either side of a bound. With e at 5, a draw of 69 gives class 0, 70 gives 1,
// 89 still gives 1 and 90 gives 2. A large e moves the bounds down: at 666 a draw of 10 already
// leaves class 0 and 70 reaches class 4.
TEST_F(Generator, SizeClassBounds) {
  struct {
    int e, c, cls;
  } cases[] = {
      {5, 69, 0},  {5, 70, 1},   {5, 89, 1},  {5, 90, 2},   {1, 79, 0},  {1, 80, 1},
      {1, 99, 1},  {8, 98, 4},   {14, 92, 4}, {15, 49, 0},  {15, 90, 4}, {0, 50, 1},
      {666, 9, 0}, {666, 10, 1}, {666, 69, 3}, {666, 70, 4}, {40, 63, 2},
  };
  for (auto t : cases) EXPECT_EQ(SizeClassOf(t.e, t.c), t.cls) << "E " << t.e << " c " << t.c;
}

// Fresh games on an empty sky at level 1: the deal follows the seeded draws
// (class draw, crossing draw, class entry, the template's extra turns, the
// heart draw), with the crossing cooldown refusing a second crossing.
TEST_F(Generator, SeededDealsAtLevelOne) {
  struct {
    uint32_t seed;
    int difficulty;
    std::vector<int> ids;
  } cases[] = {
      {1, 2, {0, 0, 1, 0, 7, 0, 1, 0}},
      {7, 1, {1, 0, 1, 2, 8, 0, 1, 1}},
      {12345, 5, {46, 35, 0, 1, 71, 74, 0, 1}},
      {2024, 2, {1, 1, 1, 1, 1, 1, 1, 15}},
  };
  for (auto &t : cases) {
    SpecialsReset();
    gSettings.difficulty = t.difficulty;
    SeedRand(t.seed);
    // The exact ids pin the number and order of random draws. One draw more or less in the chooser
    // shifts all later ones and breaks these lists, even if the odds stay the same.
    EXPECT_EQ(Deal(8), t.ids) << "seed " << t.seed;
    EXPECT_EQ(gSegment.phase, kPhaseAppearing);
    EXPECT_EQ(gSegment.phaseTimer, 32);
  }
}

TEST_F(Generator, FullSkyEndsTheGame) {
  SkyFillClouds({});
  // Id 0 is also an ordinary single, so the return value alone does not tell a caller that the
  // game has ended; gameOver does.
  EXPECT_EQ(SegmentChoose(), 0);
  EXPECT_EQ(gScore.gameOver, 2);
  EXPECT_EQ(gScore.lives, 0);
}

TEST_F(Generator, OneEmptyCellDealsSingles) {
  // With one hole left, no segment of two or more cells fits, so the admit check has to turn down
  // the larger classes that level 8 would otherwise deal.
  SkyFillClouds({{7, 4}});
  gScore.level = 8;
  for (int id : Deal(200)) EXPECT_TRUE(SegmentIsSingle(id) || id == kSegMystery || id == kSegStar) << id;
  EXPECT_EQ(gScore.gameOver, 0);
}

TEST_F(Generator, ClassMembershipByEffectiveLevel) {
  struct {
    int difficulty, maxClass;
  } cases[] = {{1, 1}, {2, 2}};
  for (auto t : cases) {
    SpecialsReset();
    gSettings.difficulty = t.difficulty;
    bool seen[5] = {};
    for (int id : Deal(3000)) {
      ASSERT_TRUE(SegmentIsPath(id)) << id;
      // The crossing is counted as class 1 here and not looked up in the size table.
      int cls = id == kSegCrossing ? 1 : kSegmentSizeClass[id];
      EXPECT_LE(cls, t.maxClass) << id;
      seen[cls] = true;
    }
    // The upper bound alone would also hold if only singles came, so every class up to the maximum
    // has to turn up within the 3000 deals.
    for (int k = 0; k <= t.maxClass; k++) EXPECT_TRUE(seen[k]) << "class " << k;
  }
}

TEST_F(Generator, DropletsKeepTheirDistance) {
  SkyScatterFew();
  gScore.level = 20;
  std::vector<int> ids = Deal(3000);
  // The far negative start lets the first droplet pass the distance check, wherever it comes.
  // After a droplet at deal 12 the next may come at 17 at the earliest.
  int last = -100, count = 0;
  for (int i = 0; i < (int)ids.size(); i++) {
    if (!SegmentIsDroplet(ids[i])) continue;
    EXPECT_GE(i - last, 5) << "at " << i;
    last = i;
    count++;
  }
  // Without a minimum count the distance check would pass on a deal with no droplets at all.
  EXPECT_GT(count, 20);
}

TEST_F(Generator, HeartComesOnceAndNotWithFourLives) {
  SkyScatterFew();
  gScore.level = 15;
  gSettings.difficulty = 1;
  struct {
    int lives, most, least;
  } cases[] = {{3, 1, 1}, {4, 0, 0}};
  for (auto t : cases) {
    // The first case gives the heart away. Clearing the mark makes sure that the second case gets
    // none because of its four lives and not because one was already given.
    gScore.rareGiven = 0;
    gScore.lives = t.lives;
    SeedRand(99);
    int hearts = 0;
    for (int id : Deal(20000)) hearts += id == kSegHeart;
    EXPECT_LE(hearts, t.most);
    EXPECT_GE(hearts, t.least);
  }
}

TEST_F(Generator, MysteryCooldownBySetting) {
  SkyScatterFew();
  gScore.level = 5;
  struct {
    // The gap is the smallest distance between two mysteries: 6 means at least five other deals in
    // between, 51 at least fifty. Setting 0, checked at the end, deals none.
    int setting, gap;
  } cases[] = {{4, 6}, {2, 51}};
  for (auto t : cases) {
    gSettings.gameFrequencies[kFreqMystery] = t.setting;
    // A cooldown left over from the previous setting would delay the first mystery of this one.
    gScore.mysteryCooldown = 0;
    std::vector<int> ids = Deal(20000);
    int last = -1000, count = 0;
    for (int i = 0; i < (int)ids.size(); i++) {
      if (ids[i] != kSegMystery) continue;
      EXPECT_GE(i - last, t.gap);
      last = i;
      count++;
    }
    EXPECT_GT(count, 2) << "setting " << t.setting;
  }
  gSettings.gameFrequencies[kFreqMystery] = 0;
  for (int id : Deal(5000)) EXPECT_NE(id, kSegMystery);
}

TEST_F(Generator, SmallTimerDealsSinglesOnly) {
  SkyScatterFew();
  gScore.level = 30;
  gScore.smallTimer = 100;
  gSettings.gameFrequencies[kFreqMystery] = 0;
  // The 500 deals outnumber the timer's 100, so the restriction also shows that dealing does not
  // run the timer down.
  for (int id : Deal(500)) EXPECT_TRUE(SegmentIsSingle(id) || id == kSegStar || id == kSegHeart) << id;
}

TEST_F(Generator, ViciousTurnsSpecialsIntoPathSegments) {
  SkyScatterFew();
  gScore.level = 30;
  gSettings.gameModes[kModeVicious] = 1;
  int specials = 0, total = 3000;
  for (int id : Deal(total)) {
    EXPECT_FALSE(SegmentIsSingle(id)) << "a single while empty pairs exist";
    // The three expanders named here are left out of the count of specials. The others must
    // appear, but in fewer than 600 of the 3000 deals.
    specials += SegmentIsSpecial(id) && id != kSegStraightExpander && id != kSegCrossingExpander &&
                id != kSegCurveExpander;
  }
  EXPECT_GT(specials, 0);
  EXPECT_LT(specials, total / 5);
}

TEST_F(Generator, MinigameDeals) {
  gSettings.gameType = 1;
  for (int id : Deal(20)) EXPECT_EQ(id, kSegRotator);

  // Fall: singles, the star and the rotator, ids 3..10 and at c >= 4 any
  // path segment of 1..75.
  gSettings.gameType = 5;
  struct {
    int difficulty, level;
    bool anyPath;
  } cases[] = {{0, 1, false}, {1, 1, false}, {2, 5, false}, {4, 10, true}};
  for (auto t : cases) {
    gSettings.difficulty = t.difficulty;
    gScore.level = t.level;
    gSegment.phase = kPhaseSteering;
    for (int id : Deal(2000)) {
      bool small = SegmentIsSingle(id) || id == kSegStar || id == kSegRotator ||
                   (id >= 3 && id <= 10);
      bool path = id >= 1 && id <= 75 && SegmentIsPath(id);
      EXPECT_TRUE(small || (t.anyPath && path)) << id;
    }
    // The Fall deals leave the phase as it was, unlike the normal deals above, which switch it to
    // appearing.
    EXPECT_EQ(gSegment.phase, kPhaseSteering);
  }
}

TEST_F(Generator, KumoAlternatesAndEnds) {
  gSettings.gameType = 3;
  gSettings.difficulty = 1;
  gScore.kumoStars = 2;
  gScore.kumoDroplets = 1;
  gScore.kumoStarted = 1;
  // This cloud makes the end below a loss. After the reset further down the sky has none, and
  // running out of stars and droplets then wins the round.
  gSky[5][5].kind = kKindCloud;
  // Turns flip first: droplet turn, star turn, ...; an exhausted kind gives
  // the other one.
  EXPECT_EQ(SegmentChoose(), 26);
  EXPECT_EQ(SegmentChoose(), kSegStar);
  // The chooser does not use up the counters itself, so the test lowers them by hand. The third
  // call would be a droplet turn and has to fall back to the star.
  gScore.kumoDroplets = 0;
  EXPECT_EQ(SegmentChoose(), kSegStar);
  gScore.kumoStars = 0;
  EXPECT_EQ(SegmentChoose(), 0);
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gScore.roundWon, 0);

  SpecialsReset();
  gSettings.gameType = 3;
  gScore.kumoStarted = 1;
  gScore.lives = 2;
  // The win is counted under the current difficulty. Comparing with the earlier value avoids
  // relying on a count of zero.
  int won = gStatistics[gSettings.difficulty].kumoWon;
  EXPECT_EQ(SegmentChoose(), 0);
  EXPECT_EQ(gScore.roundWon, 1);
  EXPECT_EQ(gScore.savedLives, 2);
  EXPECT_EQ(gStatistics[gSettings.difficulty].kumoWon, won + 1);
}

TEST_F(Generator, PracticeRoundFifteenDealsItsList) {
  gTutorialRound = kRoundScatter;
  const int list[10] = {13, 17, 24, 18, 35, 22, 48, 45, 37, 34};
  for (int i = 0; i < 10; i++) {
    // The list position comes from the number of segments played, which the chooser does not
    // advance. Position 10 is past the end: it wins the round and still returns a curve.
    gScore.segments = i;
    EXPECT_EQ(SegmentChoose(), list[i]);
  }
  gScore.segments = 10;
  EXPECT_EQ(SegmentChoose(), kSegCurve);
  EXPECT_EQ(gScore.roundWon, 1);
}

TEST_F(Generator, PracticeRoundFourDropsRefusedEntries) {
  gTutorialRound = kRoundClouds;
  gTutorialSegmentList[3] = kSegRotator;  // nothing to turn: refused for good
  gTutorialSegmentList[9] = 26;
  for (int i = 0; i < 20; i++) EXPECT_EQ(SegmentChoose(), 26);
  // A refused entry is overwritten with 0 and is not offered again. Twenty deals are enough for
  // slot 3 to have been tried.
  EXPECT_EQ(gTutorialSegmentList[3], 0);
  gTutorialSegmentList[9] = 0;
  EXPECT_EQ(SegmentChoose(), kSegStraight);  // nothing left to deal
}

// ---- the admit check ---------------------------------------------------------------------

TEST_F(Generator, AdmitCheck) {
  struct {
    const char *name;
    int id;
    const char *sky;
    // A plain function pointer is enough because the setups capture nothing and write only to
    // globals.
    void (*setup)();
    int answer;
  } cases[] = {
      {"crossing in cooldown", 2, "", [] { gScore.crossingCooldown = 1; }, 0},
      {"crossing", 2, "", [] {}, 1},
      {"star in cooldown", 28, "", [] { gScore.starCooldown = 2; }, 0},
      {"star before the forced one", 28, "", [] { gScore.starCountdown = 2; }, 0},
      {"star", 28, "", [] { gScore.starCountdown = 3; }, 1},
      {"timeless star with too few droplets", 28, "#",
       [] {
         gSettings.gameModes[kModeTimeless] = 1;
         gScore.starsOnClouds = 1;
         gScore.dropletCells = 5;
       },
       0},
      {"rotator with nothing to turn", 30, "+", [] {}, 0},
      {"rotator", 30, "3", [] {}, 1},
      {"balloon with only frozen pieces", 31, "3", [] { gSky[1][1].ice = 2; }, 0},
      {"balloon", 31, "+", [] {}, 1},
      {"expander on a full sky", 29, "", [] { SkyFillClouds({}); }, 0},
      {"vicious single beside an empty pair", 0, "", [] { gSettings.gameModes[kModeVicious] = 1; }, 0},
      {"vicious single in a lone hole", 0, "",
       [] {
         // Vicious mode refuses a single only while two empty cells lie side by side. With one
         // lone hole it is admitted, or nothing could fill that hole.
         gSettings.gameModes[kModeVicious] = 1;
         SkyFillClouds({{4, 4}});
       },
       1},
      {"droplets over path pieces", 27, "", [] {
         // Rows 3 and 4 hold path pieces and the rest is cloud, so no cell is empty. Droplets are
         // admitted all the same, as they can land on path pieces.
         SkyFillClouds({});
         for (int x = 1; x <= 15; x++) gSky[x][3].kind = gSky[x][4].kind = 1;
       }, 1},
      {"path segment without room", 5, "", [] { SkyFillClouds({{2, 2}, {2, 3}}); }, 0},
      {"practice round without templates refuses specials", 31, "+", [] { gTutorialRound = kRoundLastStand; }, 0},
  };
  for (auto &t : cases) {
    SpecialsReset();
    SkyFromText(t.sky);
    // The setup runs after the sky is drawn, so that it can change pieces the text has placed,
    // such as freezing the one at 1, 1 for the balloon.
    t.setup();
    EXPECT_EQ(SegmentAdmitCheck(t.id), t.answer) << t.name;
  }
}

TEST_F(Generator, AdmitCheckLeavesRefusedTemplateAsItWas) {
  SkyFillClouds({{2, 2}, {2, 3}});
  int before[3][3];
  // The check turns the shared template in place while looking for a fit. A refusal must undo
  // those turns, or a later deal would start from a different orientation.
  memcpy(before, gSegmentShapes[17], sizeof(before));
  EXPECT_EQ(SegmentAdmitCheck(17), 0);
  EXPECT_EQ(memcmp(before, gSegmentShapes[17], sizeof(before)), 0);
}

TEST_F(Generator, AdmitCheckTurnsToFit) {
  // Only a vertical room of three: the straight of three (id 5), turned
  // flat, must turn back to fit.
  SkyFillClouds({{9, 2}, {9, 3}, {9, 4}});
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 8; y++)
      if (gSky[x][y].kind == kKindCloud) gSky[x][y].kind = kKindGold;
  gSettings.gameModes[kModeHelpful] = 1;  // no extra turns after the fit
  EXPECT_EQ(SegmentAdmitCheck(5), 1);
  // The value 2 in the middle cell marks the upright position. A successful check keeps the turn
  // it found, so the template has to be turned away by hand before the second try.
  EXPECT_EQ(gSegmentShapes[5][1][1], 2);
  SegmentTemplateRotate(5);
  EXPECT_EQ(SegmentAdmitCheck(5), 1);
  EXPECT_EQ(gSegmentShapes[5][1][1], 2) << "turned back to a fitting orientation";
}

}  // namespace
