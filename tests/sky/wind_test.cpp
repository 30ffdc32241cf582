/*
 * Places clouds by hand, runs the wind calls directly and checks which cell each cloud ends in. A
 * cloud lives in two places, its sky cell and the puffs that cell refers to by id, so the tests
 * check that both move together. A move hands the puff ids to the new cell and marks it drifting,
 * and a later settle call clears that mark once the puffs are near their targets. Tests that
 * repeat moves clear the mark and bring the puffs to rest by hand between calls.
 */
#include <gtest/gtest.h>

#include "render/effect_pools.h"
#include "sky/wind.h"
#include "sky_rules_fixture.h"

class Wind : public SkyRules {
 protected:
  void SetUp() override {
    SkyRules::SetUp();
    memset(gSkyPuffs, 0, sizeof(gSkyPuffs));
  }
  // A settled cloud at (x, y) with one puff of the given id.
  static void CloudPut(int x, int y, int puffId) {
    tSkyCell &c = gSky[x][y];
    c.kind = kKindCloud;
    c.cloudBuilt = 1;
    // Unused slots must hold -1, because 0 would be read as a puff id.
    for (int &p : c.puffs) p = -1;
    c.puffs[0] = puffId;
    tCloudPuff &p = gSkyPuffs[puffId];
    p.active = 1;
    // Starting on its target at full scale makes the puff count as settled, so the cloud may move
    // at once.
    p.x = p.targetX = p.homeX = 50.0 * x;
    p.y = p.targetY = p.homeY = 50.0 * y;
    p.scale = 1;
  }
};

struct tBlowCase {
  const char *name;
  uint32_t seed;  // its first draw % 4 picks the first direction
  int x, y;
  const char *blocked;  // neighbours taken: l, r, u, d
  int toX, toY;
};

// The directions cycle left, right, up, down and wrap around. Seed 4 starts at down; with down and
// left taken the cloud goes right, to (6, 5).
static const tBlowCase kBlowCases[] = {
    {"r 0 tries left first", 3, 5, 5, "", 4, 5},
    {"r 1 tries right first", 1, 5, 5, "", 6, 5},
    {"r 2 tries up first", 5, 5, 5, "", 5, 4},
    {"r 3 tries down first", 4, 5, 5, "", 5, 6},
    {"right taken, up next", 1, 5, 5, "r", 5, 4},
    {"down and left taken, right next", 4, 5, 5, "dl", 6, 5},
    {"left edge", 3, 1, 5, "", 2, 5},
    {"top edge", 5, 5, 1, "", 5, 2},
    {"right edge", 1, 15, 5, "", 15, 4},
    {"bottom edge", 4, 5, 8, "", 4, 8},
};

TEST_F(Wind, BlowsToTheFirstFreeNeighbourOfTheCycle) {
  for (const tBlowCase &c : kBlowCases) {
    SCOPED_TRACE(c.name);
    SkyClear();
    memset(gSkyPuffs, 0, sizeof(gSkyPuffs));
    CloudPut(c.x, c.y, 3);
    for (const char *b = c.blocked; *b; b++) {
      const int dir = *b == 'l' ? kDirLeft : *b == 'r' ? kDirRight : *b == 'u' ? kDirUp : kDirDown;
      gSky[c.x + kDirDx[dir]][c.y + kDirDy[dir]].kind = 1;
    }
    // Seeded just before the move, so that the move's first draw picks the direction.
    SeedRand(c.seed);
    WindCloudsMove();
    const tSkyCell &from = gSky[c.x][c.y];
    const tSkyCell &to = gSky[c.toX][c.toY];
    EXPECT_EQ(from.kind, 0);
    EXPECT_EQ(from.cloudBuilt, 0);
    EXPECT_EQ(from.puffs[0], -1);
    EXPECT_EQ(to.kind, kKindCloud);
    EXPECT_EQ(to.cloudBuilt, 1);
    EXPECT_EQ(to.drifting, 1);
    EXPECT_EQ(to.puffs[0], 3);
    EXPECT_EQ(to.puffs[1], -1);
    EXPECT_EQ(gSkyPuffs[3].targetX, 50.0 * c.toX);
    EXPECT_EQ(gSkyPuffs[3].targetY, 50.0 * c.toY);
  }
}

TEST_F(Wind, BoxedInCloudsNeverMove) {
  // A cloud walled in by pieces, and one in the corner whose two field
  // neighbours are taken.
  SkyFromText(R"(
    #-.............
    -.....-........
    .....-#-.......
    ......-........
  )");
  // The picture sets only the kind, so the built flag and the puff are added here.
  CloudPut(1, 1, 5);
  CloudPut(7, 3, 6);
  for (int i = 0; i < 50; i++) {
    WindCloudsMove();
    gSky[1][1].drifting = 0;
    gSky[7][3].drifting = 0;
  }
  EXPECT_EQ(gSky[1][1].kind, kKindCloud);
  EXPECT_EQ(gSky[7][3].kind, kKindCloud);
  EXPECT_EQ(SkyCloudsCount(), 2);
}

TEST_F(Wind, CloudsStayInTheField) {
  CloudPut(1, 1, 4);
  for (int i = 0; i < 200; i++) {
    WindCloudsMove();
    for (int x = 1; x <= 15; x++)
      for (int y = 1; y <= 8; y++) gSky[x][y].drifting = 0;
    // A puff still on its way would hold the cloud, and the later rounds would test nothing.
    for (int n = 1; n < 20; n++) {  // let every puff arrive
      gSkyPuffs[n].x = gSkyPuffs[n].targetX;
      gSkyPuffs[n].y = gSkyPuffs[n].targetY;
    }
    ASSERT_EQ(SkyCloudsCount(), 1);
  }
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++)
      if (!SkyCellInField(x, y)) { EXPECT_EQ(gSky[x][y].cloudBuilt, 0); }
}

TEST_F(Wind, UnsettledPuffsHoldTheCloud) {
  // An offset of 1 on both axes still counts as settled, while 1.5 on one axis does not.
  const struct { double offX, offY, scale; bool moves; } cases[] = {
      {1, -1, 1, true}, {1.5, 0, 1, false}, {0, -2, 1, false}, {0, 0, 0.9, false}};
  for (const auto &c : cases) {
    SkyClear();
    CloudPut(5, 5, 2);
    gSkyPuffs[2].x += c.offX;
    gSkyPuffs[2].y += c.offY;
    gSkyPuffs[2].scale = c.scale;
    WindCloudsMove();
    EXPECT_EQ(gSky[5][5].kind == kKindCloud, !c.moves) << c.offX << "," << c.offY << "," << c.scale;
  }
}

TEST_F(Wind, DriftingCloudsSettleNearTheirTargets) {
  CloudPut(5, 5, 2);
  gSky[5][5].drifting = 1;
  gSkyPuffs[2].x += 11;
  EXPECT_EQ(WindCloudsSettle(), 0);
  EXPECT_EQ(gSky[5][5].drifting, 1);
  // The puff is now 9 from its target instead of 11, which is near enough to settle.
  gSkyPuffs[2].x -= 2;
  EXPECT_EQ(WindCloudsSettle(), 1);
  EXPECT_EQ(gSky[5][5].drifting, 0);
  EXPECT_EQ(WindCloudsSettle(), 0);
}

TEST_F(Wind, BridgesOfTheOldCellAreReleased) {
  CloudPut(5, 5, 2);
  // With one way out the result does not depend on the random draw.
  gSky[4][5].kind = gSky[6][5].kind = gSky[5][4].kind = 1;  // only down is free
  gSky[5][5].bridges[1] = 9;
  gSkyPuffs[9].active = 1;
  gSkyPuffs[9].scale = 1;
  WindCloudsMove();
  EXPECT_EQ(gSky[5][6].kind, kKindCloud);
  EXPECT_EQ(gSkyPuffs[9].leaving, 1);
}

TEST_F(Wind, WindTimerRunsOnlyInWindMode) {
  gSettings.difficulty = 0;
  CloudPut(5, 5, 2);
  gScore.windTimer = 3;
  WindUpdate(5);
  EXPECT_EQ(gScore.windTimer, 3);  // wind mode off
  gSettings.gameModes[kModeWind] = 1;
  WindUpdate(1);
  WindUpdate(1);
  EXPECT_EQ(gSky[5][5].kind, kKindCloud);
  // The third step takes the timer from 3 to 0, which moves the cloud and restarts the timer.
  WindUpdate(1);
  EXPECT_EQ(gScore.windTimer, kWindInterval[0]);
  EXPECT_EQ(gSky[5][5].kind, 0);
  EXPECT_EQ(SkyCloudsCount(), 1);
}
