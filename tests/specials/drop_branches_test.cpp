// The special pieces dropped on text-built skies: heart, balloon, rotator,
// droplets, the Kumo star and the star's effects.
#include "sky/generator.h"
#include "specials/specials_fixture.h"

namespace {

// Drops one special piece at a time on a small text sky and reads the cells, score and effect
// pools afterwards. The drop functions answer 1 when the piece was used and 0 when it was refused,
// and a refusal must leave the sky as it was. The star works in two stages: PrepareStar picks a
// phase from the cell under it, then StarEffectApply carries that phase out. The state is global,
// so looping tests mostly call SpecialsReset before they build the next sky.
class Drops : public Specials {};

// Puts segment id with its box centre on field cell (cx, cy).
void CentreOn(int id, int cx, int cy) { SegmentPlace(id, cx - 1, cy - 1); }

// ---- heart ---------------------------------------------------------------------------------

TEST_F(Drops, HeartFillsTheLives) {
  LivesSet(2);
  CentreOn(kSegHeart, 5, 5);
  EXPECT_EQ(SegmentDropHeart(), 1);
  EXPECT_EQ(gScore.lives, 7);
  // Only the icons of the lives just gained grow: 0 and 1 were already held, the later ones are
  // new.
  for (int i = 0; i < kLemonCount; i++) EXPECT_EQ(gLemonIcons[i].grow, i >= 2 ? 1 : 0) << i;
  EXPECT_EQ(gScore.heartBurst, 1);
  EXPECT_EQ(PoolActiveCount(gHeartSparks), 1 + 4 * 11);
  EXPECT_EQ(gGameStats.nonSegmentPieces, 1);
  EXPECT_EQ(gScore.placedFlag, 1);
  EXPECT_EQ(gSegment.phase, kPhaseAppearing) << "the next segment came";
}

// ---- balloon ---------------------------------------------------------------------------------

TEST_F(Drops, BalloonLiftsOnlyPlainPieces) {
  struct {
    // The overlay adds state to the same cell. Ice ('2') and steel ('s') make the balloon refuse a
    // piece it would lift when plain; empty cells, clouds and gold are refused without any
    // overlay.
    const char *kinds, *overlay;
    uint8_t used;
  } cases[] = {
      {"3", ".", 1}, {"+", "f", 1}, {"-", "c", 1}, {".", ".", 0},
      {"#", ".", 0}, {"$", ".", 0}, {"3", "2", 0}, {"|", "s", 0},
  };
  for (auto t : cases) {
    SpecialsReset();
    SkyFromText(t.kinds, t.overlay);
    // Copied first, because the drop empties the cell and the lift must carry the old kind, fixed
    // mark and multiplier.
    tSkyCell before = gSky[1][1];
    CentreOn(kSegBalloon, 1, 1);
    ASSERT_EQ(SegmentDropBalloon(), t.used) << t.kinds << t.overlay;
    if (!t.used) {
      EXPECT_EQ(gSky[1][1].kind, before.kind);
      continue;
    }
    EXPECT_EQ(gSky[1][1].kind, kKindEmpty);
    EXPECT_EQ(gSky[1][1].multiplier, 0);
    EXPECT_EQ(gSky[1][1].fixed, 0);
    EXPECT_EQ(gScore.debrisState, before.fixed);
    const tBalloonLift &lift = gBalloonLifts[0];
    EXPECT_TRUE(lift.active);
    EXPECT_EQ(lift.kind, before.kind);
    EXPECT_EQ(lift.fixed, before.fixed);
    EXPECT_EQ(lift.multiplier, before.multiplier);
    EXPECT_EQ(lift.x, 50);
    EXPECT_EQ(lift.y, 50);
  }
}

TEST_F(Drops, BalloonCountsLiftsByKind) {
  // A vertical straight counts toward the curves, a horizontal one toward
  // the straights; the option unlocks once all three tasks are done.
  gUnlockCountdowns[kCountdownLiftStraights] = 1;
  // Two are needed because both '|' and '5' count here: 2 goes to 1, then to 0. The '-' between
  // them uses up the single straight, so the last piece completes the set and unlocks the option.
  gUnlockCountdowns[kCountdownLiftCurves] = 2;
  gUnlockCountdowns[kCountdownLiftCrossings] = 0;
  const char *pieces[] = {"|", "-", "5"};
  for (const char *p : pieces) {
    SkyFromText(p);
    CentreOn(kSegBalloon, 1, 1);
    ASSERT_EQ(SegmentDropBalloon(), 1);
  }
  EXPECT_EQ(gUnlockCountdowns[kCountdownLiftStraights], 0);
  EXPECT_EQ(gUnlockCountdowns[kCountdownLiftCurves], 0);
  EXPECT_EQ(gUnlock.unlockMarks[kUnlockBalloons], kUnlockUnlockedValue[kUnlockBalloons]);
}

// ---- rotator ---------------------------------------------------------------------------------

TEST_F(Drops, RotatorTurnsHoldsThenResolves) {
  SkyFromText(R"(
    ....
    .3..
  )");
  CentreOn(kSegRotator, 2, 2);
  ASSERT_EQ(SegmentDropRotator(), 1);
  EXPECT_EQ(gSky[2][2].kind, kKindTurnCw[3]);
  EXPECT_EQ(gSegment.spin, 1);
  EXPECT_EQ(gSegment.phase, kPhaseRotatorHold);
  // The hold lasts 10 units of step: nine updates of 1 must leave it running, and the tenth ends
  // it.
  for (int tick = 1; tick < 10; tick++) {
    SkyUpdateCells(1);
    ASSERT_EQ(gSegment.phase, kPhaseRotatorHold) << "tick " << tick;
  }
  SkyUpdateCells(1);
  EXPECT_EQ(gSegment.phase, kPhaseAppearing) << "resolved and the next segment came";
}

TEST_F(Drops, RotatorTurnsTheOtherWayWhenItsTemplateTurned) {
  SkyFromText("4");
  // Turning the template reverses the rotator: the kind comes from the counter-clockwise table and
  // the spin is -1, where an unturned one gives 1.
  SegmentTemplateRotate(kSegRotator);
  CentreOn(kSegRotator, 1, 1);
  ASSERT_EQ(SegmentDropRotator(), 1);
  EXPECT_EQ(gSky[1][1].kind, kKindTurnCcw[4]);
  EXPECT_EQ(gSegment.spin, -1);
}

TEST_F(Drops, RotatorRefusals) {
  const char *kinds[] = {".", "+", "#", "$", "2"};
  for (const char *k : kinds) {
    SpecialsReset();
    // The '2' is a vertical straight put under ice, so the list includes a frozen piece. The other
    // kinds are refused without an overlay.
    SkyFromText(k, k[0] == '2' ? "1" : ".");
    CentreOn(kSegRotator, 1, 1);
    EXPECT_EQ(SegmentDropRotator(), 0) << k;
    // A refused rotator stays in the steering phase, so it can still be moved.
    EXPECT_EQ(gSegment.phase, kPhaseSteering);
  }
}

TEST_F(Drops, HoldOfAnEmptiedCentreEndsAtOnce) {
  SkyFromText("5");
  CentreOn(kSegRotator, 1, 1);
  ASSERT_EQ(SegmentDropRotator(), 1);
  gSky[1][1].kind = kKindEmpty;  // slid away
  // Only one of the hold's ten units has passed, so leaving the phase now shows that an empty
  // centre cuts the wait short.
  SkyUpdateCells(1);
  EXPECT_NE(gSegment.phase, kPhaseRotatorHold);
}

// ---- droplets --------------------------------------------------------------------------------

TEST_F(Drops, DropletsMakeCloudsOverPieces) {
  SkyFromText(R"(
    .-..
    ....
  )", ".a");
  // Set by hand on the cell that also has the multiplier, so that the drop has both to move out of
  // the way.
  gSky[2][1].fixed = 1;
  SegmentPlace(kSegDroplets2x2, 1, 1);  // cells (2,1) (3,1) (2,2) (3,2)
  ASSERT_EQ(SegmentDropDroplets(), 1);
  const int cells[4][2] = {{2, 1}, {3, 1}, {2, 2}, {3, 2}};
  for (auto c : cells) {
    EXPECT_EQ(gSky[c[0]][c[1]].kind, kKindCloud);
    EXPECT_EQ(gSky[c[0]][c[1]].cloudBuilt, 1);
  }
  const tSkyCell &over = gSky[2][1];
  // The covered piece goes into the fading record with its kind and multiplier, while the live
  // cell gives up its multiplier and fixed mark. Otherwise the new cloud would keep them.
  EXPECT_EQ(over.removedKind, kKindHorizontal);
  EXPECT_EQ(over.savedMultiplier, 1);
  EXPECT_EQ(over.RCOL, 1);
  EXPECT_EQ(over.fadeTimer, 100);
  EXPECT_EQ(over.multiplier, 0);
  EXPECT_EQ(over.fixed, 0);
  EXPECT_EQ(gScore.debrisState, 1);
  // Four new clouds must bring more than 20 puffs, over five each on average.
  EXPECT_GT(PoolActiveCount(gSkyPuffs), 4 * 5);
}

TEST_F(Drops, DropletsRefusedOverCloudsAndGold) {
  const char *skies[] = {".#", "..\n.$"};
  for (const char *s : skies) {
    SpecialsReset();
    SkyFromText(s);
    SegmentPlace(kSegDroplets2x2, 0, 1);
    EXPECT_EQ(SegmentDropDroplets(), 0) << s;
    // The droplets would cover (1,1), (2,1), (1,2) and (2,2). One blocked cell refuses the whole
    // drop, so the free ones must not have been turned into clouds first.
    EXPECT_EQ(gSky[1][1].kind, kKindEmpty);
  }
}

TEST_F(Drops, DropletsWinPracticeRoundFourWhenNoPathPieceIsLeft) {
  gTutorialRound = kRoundClouds;
  gTutorialSegmentList[0] = 26;
  gScore.lives = 2;
  // This is the only path piece, and the droplet's cloud replaces it, so the drop itself wins the
  // round and the 2 lives are saved.
  SkyFromText("-");
  CentreOn(kSegDroplet, 1, 1);
  ASSERT_EQ(SegmentDropDroplets(), 1);
  EXPECT_EQ(gScore.segments, 1);
  EXPECT_EQ(gScore.roundWon, 1);
  EXPECT_EQ(gScore.savedLives, 2);
}

// ---- the Kumo star ---------------------------------------------------------------------------

TEST_F(Drops, KumoStarScore) {
  // The lone cloud has no cloud on its four sides and loses 4 * 250: 3000 - 1000 = 2000, and a
  // fifth of that, 400, when very easy. The plus shape loses nothing and clears the sky: 3000 + 2
  // * 1500 = 6000. The failed last star takes away the 3000 already scored and shows a red popup.
  struct {
    const char *name;
    const char *sky;
    int difficulty, lives, stars, droplets, score;
    double kumo;
    int expectScore;
    uint8_t red;
  } cases[] = {
      // An isolated cloud while others remain: (KumoScore - 4 * 250) * factor.
      {"isolated", "...\n.#.\n...\n....#", 4, 3, 5, 5, 0, 3000, 2000, 0},
      {"isolated, very easy", "...\n.#.\n...\n....#", 0, 3, 5, 5, 0, 3000, 400, 0},
      // The last clouds: the lives pay 1500 each.
      {"last group", ".#.\n###\n.#.", 4, 2, 5, 5, 0, 3000, 6000, 0},
      // Nothing left to deal and clouds stay: a loss, never more than the score.
      {"last star fails", "...\n.#.\n...\n#...#", 4, 1, 1, 0, 3000, 0, 0, 1},
  };
  for (auto &t : cases) {
    SpecialsReset();
    gSettings.gameType = 3;
    gSettings.difficulty = t.difficulty;
    gScore.kumoStarted = 1;
    gScore.lives = t.lives;
    gScore.kumoStars = t.stars;
    gScore.kumoDroplets = t.droplets;
    gScore.score = t.score;
    gScore.KumoScore = t.kumo;
    SkyFromText(t.sky);
    CentreOn(kSegStar, 2, 2);
    ASSERT_EQ(SegmentDropStar(), 1) << t.name;
    EXPECT_EQ(gScore.score, t.expectScore) << t.name;
    EXPECT_EQ(gScore.kumoStars, t.stars - 1);
    // The drop sets this back to 3000 for the next star. The last case shows it, as it starts from
    // 0.
    EXPECT_EQ(gScore.KumoScore, 3000);
    EXPECT_EQ(gScorePopups[0].red, t.red) << t.name;
    EXPECT_EQ(gSegment.phase, kPhaseStarNova);
  }
}

TEST_F(Drops, KumoStarNeedsACloud) {
  gSettings.gameType = 3;
  gScore.kumoStars = 3;
  SkyFromText("-");
  CentreOn(kSegStar, 1, 1);
  EXPECT_EQ(SegmentDropStar(), 0);
  // A refused star must not be used up.
  EXPECT_EQ(gScore.kumoStars, 3);
}

TEST_F(Drops, StarRefusedOnGoldOrWhileSpinning) {
  SkyFromText("$");
  CentreOn(kSegStar, 1, 1);
  EXPECT_EQ(SegmentDropStar(), 0);
  SkyFromText("-");
  // A star may land on this straight when it is at rest, so the refusal comes from the spin alone.
  gSegment.spin = 1;
  EXPECT_EQ(SegmentDropStar(), 0);
}

// ---- the star's effects ------------------------------------------------------------------------

TEST_F(Drops, StarEffectByItsCell) {
  struct {
    const char *kinds, *overlay;
    int round, lives;
    int phase;
  } cases[] = {
      {"#", ".", 0, 3, kPhaseStarNova},
      {"+", "s", 0, 3, kPhaseStarMultiplier},
      {"3", "2", 0, 3, kPhaseStarChain},
      {"-", ".", 0, 3, kPhaseStarChain},
      {".", ".", 0, 7, kPhaseStarFlip},
      {".", ".", 12, 1, kPhaseStarLemon},
  };
  for (auto t : cases) {
    SpecialsReset();
    SkyFromText(t.kinds, t.overlay);
    gTutorialRound = t.round;
    gScore.lives = t.lives;
    CentreOn(kSegStar, 1, 1);
    // The cell decides first: a cloud gives the nova, a steel crossing the multiplier, other
    // pieces the chain, even when frozen. On an empty cell the full 7 lives give the flip here,
    // and practice round 12 with one life gives the lemon.
    PrepareStar();
    EXPECT_EQ(gSegment.phase, t.phase) << t.kinds << t.overlay;
    EXPECT_EQ(gSegment.spin, 1);
  }
}

// Drops a star on cell (cx, cy) and plays its effect out.
void StarPlay(int cx, int cy) {
  CentreOn(kSegStar, cx, cy);
  // This only chooses the phase; the apply call acts on it, so the two can't be swapped.
  PrepareStar();
  StarEffectApply();
}

TEST_F(Drops, StarRemovesTheChainThroughIt) {
  struct {
    const char *name, *kinds, *overlay;
    int cx, cy;
    // Points count passes, not cells. The loop case has seven pieces, but its crossing is passed
    // twice, which makes 8. A crossing passed once keeps its other half, so '+' becomes a vertical
    // '2'.
    int points;
    const char *after;
  } cases[] = {
      {"lone piece", "...\n.|.\n...", nullptr, 2, 2, 1, "...\n...\n..."},
      {"straight of three", "---.|", nullptr, 2, 1, 3, "....2"},
      {"frozen neighbour thaws only", "--", ".2", 1, 1, 2, ".1"},
      {"crossing passed once", "-+-", nullptr, 1, 1, 3, ".2."},
      {"crossing passed twice", "..43\n--+6\n..|.", nullptr, 1, 2, 8, "....\n....\n...."},
  };
  for (auto &t : cases) {
    SpecialsReset();
    gScore.level = 3;
    SkyFromText(t.kinds, t.overlay);
    StarPlay(t.cx, t.cy);
    // The level multiplies the points, so the loop's 8 points pay 24 at level 3.
    EXPECT_EQ(gScore.score, t.points * 3) << t.name;
    EXPECT_EQ(gScorePopups[0].value, t.points * 3) << t.name;
    std::string want = SkyTextNormalize(t.after);
    // Every row of the normalized text ends in a line break, so counting them gives the rows, and
    // the place of the first one gives the width.
    int rows = 0;
    for (char ch : want) rows += ch == '\n';
    int cols = (int)want.find('\n');
    EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, cols, rows), want) << t.name;
  }
  // Reads what the last case left in the sky, so the case with the double crossing has to stay
  // last. 7 is the whole crossing, not one of its halves.
  EXPECT_EQ(gSky[3][2].removedHalf, 7) << "the crossing went in two passes";
}

TEST_F(Drops, StarOnAFrozenRingEnds) {
  SkyFromText("43\n56", "11\n11");
  // The pass takes off the ice but leaves the four pieces, so the ring is still closed afterwards
  // and the walk must know when to stop.
  StarPlay(1, 1);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 2, 2), "43\n56\n");
  EXPECT_EQ(SkyToText(kSkyTextIce, 1, 1, 2, 2), "..\n..\n");
  EXPECT_EQ(gScore.score, 9);
}

TEST_F(Drops, StarMakesSteelAMultiplier) {
  SkyFromText("+", "s");
  StarPlay(1, 1);
  const tSkyCell &c = gSky[1][1];
  EXPECT_EQ(c.kind, kKindCrossing);
  EXPECT_EQ(c.ice, 0);
  // The steel moves into the thaw record and fades there, while the live cell is already a plain
  // crossing with a multiplier of 1 to 3.
  EXPECT_EQ(c.thawIce, kIceSteel);
  EXPECT_EQ(c.thawTimer, 100);
  EXPECT_GE(c.multiplier, 1);
  EXPECT_LE(c.multiplier, 3);
}

TEST_F(Drops, NovaClearsTheCloudAndItsFieldNeighbours) {
  // A star on (1,1) reaches three clouds: its own, (2,1) and (1,2). The two in the third row are
  // out of reach and stay, as the two 8s below show.
  SkyFromText("##.\n#..\n.##");
  for (int x = 1; x <= 3; x++)
    for (int y = 1; y <= 3; y++)
      if (gSky[x][y].kind == kKindCloud) SkyCloudCreate(x, y);
  gSky[0][1].cloudBuilt = 1;  // the border is never touched
  int puffs = PoolActiveCount(gSkyPuffs);
  StarPlay(1, 1);
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 3, 3), "...\n...\n.88\n");
  EXPECT_EQ(gSky[1][1].cloudBuilt, 0);
  EXPECT_EQ(gSky[2][1].cloudBuilt, 0);
  EXPECT_EQ(gSky[0][1].cloudBuilt, 1);
  int leaving = 0;
  for (const tCloudPuff &p : gSkyPuffs) leaving += p.active && p.leaving;
  // The puffs of the three cleared clouds, at least five each, are still active but marked as
  // leaving: they drift off instead of vanishing at once.
  EXPECT_GE(leaving, 3 * 5);
  EXPECT_LE(PoolActiveCount(gSkyPuffs), puffs);
  // The countdown falls once for each cleared cloud, from 1000 to 997.
  EXPECT_EQ(gUnlockCountdowns[kCountdownClouds], 1000 - 3);
}

TEST_F(Drops, FlipAndLemon) {
  struct {
    int type, round, lives, minPoints, maxPoints;
  } cases[] = {
      {0, 0, 7, 0, 100 * 5 - 1},  // effective level 5 at medium, level 1
      {5, 0, 7, 0, 25 * 5},
      {0, 12, 3, 500, 999},
  };
  for (auto t : cases) {
    // Twenty seeds are tried because the points are drawn at random; each result has to stay
    // within the limits of its case.
    for (uint32_t seed = 1; seed <= 20; seed++) {
      SpecialsReset();
      gSettings.gameType = t.type;
      gTutorialRound = t.round;
      gScore.lives = t.lives;
      SeedRand(seed);
      CentreOn(kSegStar, 4, 4);
      PrepareStar();
      // In round 12 with lives to spare the star may choose the lemon instead. Such draws are
      // skipped, and the lemon is tested on its own after the loop.
      if (gSegment.phase != kPhaseStarFlip) continue;
      StarEffectApply();
      EXPECT_GE(gScore.score, t.minPoints);
      EXPECT_LE(gScore.score, t.maxPoints);
      EXPECT_EQ(PoolActiveCount(gStars), 15);
    }
  }
  gScore.lives = 3;
  // The phase is set by hand, without PrepareStar, so the lemon doesn't depend on a draw. The
  // fourth life is icon 3.
  gSegment.phase = kPhaseStarLemon;
  StarEffectApply();
  EXPECT_EQ(gScore.lives, 4);
  EXPECT_EQ(gLemonIcons[3].grow, 1);
}

// ---- practice templates -----------------------------------------------------------------------

TEST_F(Drops, TemplateMismatchRemovesStrayPieces) {
  SkyFromText("-|3#");
  SkyLayerFromText(kSkyTextTemplateKind, "130.");
  // This cell's template kind is 0, yet its piece must stay, because the cell is marked as fixed
  // in the template.
  gSky[3][1].templateFixed = 1;
  gSky[3][1].templateKind = 0;
  TemplateMismatchRemove();
  // Only the '|' goes: the template wants a 3 there. The '-' matches its template, the fixed cell
  // keeps its 3, and the cloud is not counted as a stray piece.
  EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 4, 1), "1.38\n");
  EXPECT_EQ(gSky[2][1].RCOL, 2);
  EXPECT_EQ(gSky[2][1].removedKind, kKindVertical);
}

}  // namespace
