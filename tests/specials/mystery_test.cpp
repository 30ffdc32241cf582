// The mystery effects, each applied alone, their fallbacks and the
// counting of the effects seen.
#include <functional>

#include "specials/specials_fixture.h"

namespace {

class Mystery : public Specials {
 protected:
  // The base set-up has to run first. The mystery segment is then placed at cell 6, 3, so that
  // every test starts with one ready to drop.
  void SetUp() override {
    Specials::SetUp();
    SegmentPlace(kSegMystery, 6, 3);
  }
};

// A field with n unfixed path pieces in its first rows.
void SkyPiecesPut(int n) {
  // Rows are 15 cells wide, so piece 15 wraps to column 1 of row 2. The kinds run through 1 to 6
  // and start over.
  for (int i = 0; i < n; i++) gSky[1 + i % 15][1 + i / 15].kind = 1 + i % 6;
}

void SkyCloudsPut(int n) {
  for (int i = 0; i < n; i++) {
    // Clouds stand two cells apart in both directions, so no two are neighbours and no bridge
    // puffs join them.
    int x = 1 + 2 * (i % 7), y = 2 + 2 * (i / 7);
    gSky[x][y].kind = kKindCloud;
    SkyCloudCreate(x, y);
  }
}

struct tEffectCase {
  const char *name;
  int n;
  std::function<void()> setup;
  uint8_t applies;
  // Compared only if the effect applies. A refused effect must leave the steering phase, so those
  // cases carry 0 here. Their check still runs.
  int phase;
  std::function<void()> check;
};

TEST_F(Mystery, EachEffectAlone) {
  const tEffectCase cases[] = {
      {"one life left", 1, [] { gScore.lives = 4; }, 1, kPhaseMysteryBad,
       [] { EXPECT_EQ(gScore.lives, 1); }},
      {"one life: no effect 1", 1, [] { gScore.lives = 1; }, 0, 0, [] {}},
      {"timeless: no effect 1", 1, [] { gSettings.gameModes[kModeTimeless] = 1; }, 0, 0, [] {}},
      {"a life less", 2, [] { gScore.lives = 3; }, 1, kPhaseMysteryBad,
       [] { EXPECT_EQ(gScore.lives, 2); }},
      {"one life: no effect 2", 2, [] { gScore.lives = 1; }, 0, 0, [] {}},
      {"a life more", 3, [] { LivesSet(3); }, 1, kPhaseMysteryGood,
       [] {
         EXPECT_EQ(gScore.lives, 4);
         // Icons count from 0, so the fourth life grows icon 3. In the case of all lives, going
         // from 2 to 7 starts at icon 2 and leaves icon 1 alone.
         EXPECT_EQ(gLemonIcons[3].grow, 1);
       }},
      {"seven lives: no effect 3", 3, [] { gScore.lives = 7; }, 0, 0, [] {}},
      {"timeless: no effect 4", 4, [] { gSettings.gameModes[kModeTimeless] = 1; }, 0, 0, [] {}},
      {"all lives", 4, [] { LivesSet(2); }, 1, kPhaseMysteryGood,
       [] {
         EXPECT_EQ(gScore.lives, 7);
         EXPECT_EQ(gLemonIcons[1].grow, 0);
         EXPECT_EQ(gLemonIcons[2].grow, 1);
       }},
      {"scramble", 5, [] { SkyPiecesPut(5); gSky[1][1].fixed = 1; }, 1, kPhaseMysteryBad,
       [] {
         // The scramble needs five pieces and counts fixed ones too, as one of these five is
         // fixed. Clearing, below, counts only unfixed pieces: six with one fixed are enough, six
         // with two fixed are not.
         EXPECT_EQ(gScrambleBonus, 1);
         for (int i = 0; i < 5; i++) {
           int k = gSky[1 + i][1].kind;
           EXPECT_TRUE(k == 0 || (k >= 1 && k <= 6)) << k;
         }
         EXPECT_EQ(PoolActiveCount(gSparkles), 15);
       }},
      {"four pieces: no scramble", 5, [] { SkyPiecesPut(4); }, 0, 0, [] {}},
      {"clear unfixed", 6, [] { SkyPiecesPut(6); gSky[2][1].fixed = 1; gScrambleBonus = 1; },
       1, kPhaseMysteryGood,
       [] {
         // Only the fixed piece of kind 2 in column 2 survives. A cleared cell remembers its old
         // kind next to a fade timer of 100, and the scramble bonus is taken back.
         EXPECT_EQ(SkyToText(kSkyTextKind, 1, 1, 6, 1), ".2....\n");
         EXPECT_EQ(gSky[1][1].RCOL, 2);
         EXPECT_EQ(gSky[1][1].fadeTimer, 100);
         EXPECT_EQ(gSky[1][1].removedKind, 1);
         EXPECT_EQ(gScrambleBonus, 0);
       }},
      {"four unfixed: nothing to clear", 6,
       [] {
         SkyPiecesPut(6);
         for (int x = 1; x <= 2; x++) gSky[x][1].fixed = 1;
       },
       0, 0, [] {}},
      {"clouds dissolve", 7, [] { SkyCloudsPut(5); }, 1, kPhaseMysteryGood,
       [] {
         EXPECT_EQ(SkyCloudsCount(), 0);
         EXPECT_EQ(gSky[1][2].cloudBuilt, 0);
         EXPECT_EQ(gSky[1][2].puffs[0], -1);
         // The unlock countdown drops by one for each dissolved cloud, from 1000 to 995 here.
         EXPECT_EQ(gUnlockCountdowns[kCountdownClouds], 1000 - 5);
       }},
      {"timeless from level 20: no dissolving", 7,
       [] {
         SkyCloudsPut(6);
         gSettings.gameModes[kModeTimeless] = 1;
         gScore.level = 20;
       },
       0, 0, [] {}},
      {"clouds sprinkle", 8, [] {}, 1, kPhaseMysteryBad,
       [] {
         EXPECT_GT(SkyCloudsCount(), 0);
         EXPECT_EQ(gScrambleBonus, 1);
       }},
      {"fixed pieces never turn", 8,
       [] {
         // With every piece fixed no cell can change and the effect reports 0, yet the scramble
         // bonus is set. The bonus therefore does not depend on a cell having turned.
         for (int x = 1; x <= 15; x++)
           for (int y = 1; y <= 8; y++) gSky[x][y].kind = 1, gSky[x][y].fixed = 1;
       },
       0, 0, [] { EXPECT_EQ(gScrambleBonus, 1); }},
      {"freeze", 9, [] { SkyPiecesPut(16); gSky[1][1].ice = 4; gSky[2][1].fixed = 1; },
       1, kPhaseMysteryBad,
       [] {
         // The piece with ice 4 keeps it and the fixed one stays free of ice. The other 14 get 1
         // to 3 each, and the countdown falls by their sum, somewhere from 14 to 42.
         EXPECT_EQ(gSky[1][1].ice, 4);
         EXPECT_EQ(gSky[2][1].ice, 0);
         int taken = 0;
         for (int i = 2; i < 16; i++) {
           int ice = gSky[1 + i % 15][1 + i / 15].ice;
           EXPECT_TRUE(ice >= 1 && ice <= 3);
           taken += ice;
         }
         EXPECT_EQ(gUnlockCountdowns[kCountdownTemperature], 1000 - taken);
       }},
      {"winter: no freeze", 9, [] { SkyPiecesPut(20); gSettings.gameModes[kModeWinter] = 1; },
       0, 0, [] {}},
      {"reversed controls", 10, [] {}, 1, kPhaseMysteryBad,
       [] {
         EXPECT_EQ(gScore.reverseTimer, 1875);
         EXPECT_EQ(gScore.effectIcon, 2);
       }},
      {"one timed effect at a time", 10, [] { gScore.smallTimer = 5; }, 0, 0, [] {}},
      {"singles only", 11, [] {}, 1, kPhaseMysteryGood,
       [] {
         // The timer runs twice as long as the 1875 of the reversed controls. The two exclude each
         // other: a running smallTimer makes effect 10 refuse.
         EXPECT_EQ(gScore.smallTimer, 3750);
         EXPECT_EQ(gScore.effectIcon, 1);
       }},
      {"points", 12, [] { gScore.score = 10; }, 1, kPhaseMysteryGood,
       [] {
         // The gain lies between 1 and 10000, so a score of 10 ends between 11 and 10010, and the
         // popup shows exactly the gain.
         EXPECT_GE(gScore.score, 11);
         EXPECT_LE(gScore.score, 10010);
         EXPECT_EQ(gScorePopups[0].value, gScore.score - 10);
         EXPECT_EQ(gScorePopups[0].red, 0);
       }},
      {"levels down", 13, [] { gScore.level = 5; }, 1, kPhaseMysteryGood,
       [] {
         EXPECT_GE(gScore.level, 1);
         EXPECT_LE(gScore.level, 3);
         // The shift is signed: falling from level 5 to between 1 and 3 stores -4 to -2, while the
         // case of levels up stores 2 to 5.
         EXPECT_EQ(gScore.levelShift, gScore.level - 5);
         EXPECT_EQ(gLevelBurst[0].kind, 2);
       }},
      {"points lost, never more than the score", 14, [] { gScore.score = 30; }, 1,
       kPhaseMysteryBad,
       [] {
         EXPECT_GE(gScore.score, 0);
         // The popup shows what was really lost. A loss above the score of 30 is cut to 30, so the
         // score stops at 0.
         EXPECT_EQ(gScorePopups[0].value, 30 - gScore.score);
         EXPECT_EQ(gScorePopups[0].red, 1);
       }},
      {"levels up", 15, [] { gScore.level = 3; }, 1, kPhaseMysteryBad,
       [] {
         EXPECT_GE(gScore.level, 5);
         EXPECT_LE(gScore.level, 8);
         EXPECT_EQ(gScore.levelShift, gScore.level - 3);
         EXPECT_EQ(gLevelBurst[0].kind, 1);
       }},
  };
  for (const tEffectCase &t : cases) {
    SpecialsReset();
    SegmentPlace(kSegMystery, 6, 3);
    t.setup();
    EXPECT_EQ(MysteryEffectApply(t.n), t.applies) << t.name;
    EXPECT_EQ(gSegment.phase, t.applies ? t.phase : kPhaseSteering) << t.name;
    t.check();
  }
}

// A seed whose first two Rand() % 2 draws are c1 and c2.
uint32_t SeedFor(int c1, int c2) {
  for (uint32_t seed = 1;; seed++) {
    SeedRand(seed);
    // The draws are kept in separate statements so that their order is certain. Finding the seed
    // uses up both, so the caller has to seed again with the result.
    int a = RandMod(2);
    int b = RandMod(2);
    if (a == c1 && b == c2) return seed;
  }
}

// The first draw picks the side: 1 is bad, 0 is good. On the bad side a second draw of 0 takes
// points, but only above a score of 5000; otherwise levels go up. On the good side a second draw
// of 1 lowers the level from level 5 on; otherwise points are given.
TEST_F(Mystery, FallbackByScoreAndLevel) {
  struct {
    int c1, c2, score, level, effect;
  } cases[] = {
      {1, 0, 5000, 1, 15}, {1, 0, 5001, 1, 14}, {1, 1, 9000, 1, 15},
      {0, 1, 0, 4, 12},    {0, 1, 0, 5, 13},    {0, 0, 0, 9, 12},
  };
  for (auto t : cases) {
    SpecialsReset();
    gScore.score = t.score;
    gScore.level = t.level;
    SeedRand(SeedFor(t.c1, t.c2));
    EXPECT_EQ(MysteryFallbackApply(), t.effect) << t.c1 << t.c2 << " " << t.score;
  }
}

TEST_F(Mystery, DropFallsBackAndCountsWhatItSaw) {
  // With one life the life effects fall back; every drop does something.
  for (uint32_t seed = 1; seed <= 40; seed++) {
    SeedRand(seed);
    gScore.lives = 1;
    // The phase is put back before each drop, or the check below could pass on the result of the
    // previous one. Other state, such as running timers, builds up over the 40 drops.
    gSegment.phase = kPhaseSteering;
    MysteryDropRun();
    EXPECT_TRUE(gSegment.phase == kPhaseMysteryBad || gSegment.phase == kPhaseMysteryGood);
    EXPECT_GE(gScore.lives, 1);
  }
  EXPECT_NE(gMysteryEffectsSeen, 0);
  // Effect n is recorded in bit n - 1, so bit 0 stands for effect 1.
  EXPECT_EQ(gMysteryEffectsSeen & 1, 0) << "effect 1 never applied";
}

TEST_F(Mystery, SprinkleWithoutCloudsStillCountsAsSeen) {
  SkyFillClouds();
  gUnlockCountdowns[kCountdownMysteries] = 2;
  // Find a drop that chose effect 8: none of its cells can turn.
  for (uint32_t seed = 1;; seed++) {
    SeedRand(seed);
    // A drop's first draw picks one of effects 1 to 11; 12 to 15 come from the fallback. Seeding
    // again below hands the same draw to the drop itself.
    if (RandMod(11) + 1 == 8) {
      SeedRand(seed);
      break;
    }
  }
  MysteryDropRun();
  EXPECT_TRUE(gMysteryEffectsSeen & (1 << 7));
  EXPECT_EQ(__builtin_popcount(gMysteryEffectsSeen), 2) << "and its fallback";
  // Effect 8 and its fallback are both new, so each takes one off the countdown of 2. Reaching 0
  // unlocks the mystery.
  EXPECT_EQ(gUnlockCountdowns[kCountdownMysteries], 0);
  EXPECT_EQ(gUnlock.unlockMarks[kUnlockMystery], kUnlockUnlockedValue[kUnlockMystery]);
}

TEST_F(Mystery, PracticeRoundThirteenFixesTheEffects) {
  gTutorialRound = kRoundMystery;
  gTutorialClockRate = 1;
  const int want[4] = {5, 10, 6, 6};
  // The practice round replaces the random choice with a set order, and the clearing effect
  // repeats on the fourth call.
  for (int w : want) EXPECT_EQ(MysteryEffectChoose(), w);
  EXPECT_EQ(gTutorialClockRate, 5);

  // Its scramble, reversal and clearing never count toward the unlock.
  gTutorialClockRate = 1;
  SkyPiecesPut(8);
  MysteryDropRun();
  EXPECT_EQ(gMysteryEffectsSeen & (1 << 4), 0);
}

TEST_F(Mystery, HelpfulModeCountsNothing) {
  gSettings.gameModes[kModeHelpful] = 1;
  // The drops still run in helpful mode; only the record of effects seen stays empty.
  for (int i = 0; i < 20; i++) MysteryDropRun();
  EXPECT_EQ(gMysteryEffectsSeen, 0);
}

}  // namespace
