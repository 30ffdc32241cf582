// The effect pools' spawners: first free record, full pools dropping the
// effect, and what each spawner writes.
#include <cmath>

#include "specials/specials_fixture.h"

namespace {

class Pools : public Specials {};

// The allowed x range narrows as the value grows: in these cases 5 keeps x within 90 to 720,
// 200000 within 115 to 705 and 2000000 within 125 to 695. The height is held within 140 to 400.
// With gTutorialRound at 11 the widest value keeps its x of 60.
TEST_F(Pools, ScorePopupPlacement) {
  struct {
    double x, y;
    int value, round;
    double wantX, wantY;
  } cases[] = {
      {60, 100, 5, 0, 90, 140},         {800, 500, 5, 0, 720, 400},
      {60, 200, 2000000, 0, 125, 200},  {760, 200, 2000000, 0, 695, 200},
      {100, 200, 200000, 0, 115, 200},  {710, 200, 200000, 0, 705, 200},
      {60, 200, 2000000, 11, 60, 200},
  };
  for (auto t : cases) {
    // Spawners take the first free record, so without the reset the second case would land in
    // record 1 and record 0 would still hold the first.
    SpecialsReset();
    gTutorialRound = t.round;
    ScorePopupSpawn(t.x, t.y, t.value, 0, 0);
    EXPECT_EQ(gScorePopups[0].x, t.wantX) << t.x << " " << t.value;
    EXPECT_EQ(gScorePopups[0].y, t.wantY);
  }
}

TEST_F(Pools, ScorePopupRecord) {
  struct {
    int value;
    uint8_t accelerate;
    int big, count;
    double life;
  } cases[] = {{1234, 0, 1, 4, 140}, {999, 1, 0, 3, 70}};
  for (auto t : cases) {
    SpecialsReset();
    gSettings.accelerateScore = t.accelerate;
    ScorePopupSpawn(300, 300, t.value, 1, 1);
    const tScorePopup &p = gScorePopups[0];
    EXPECT_EQ(p.big, t.big);
    EXPECT_EQ(p.count, t.count);
    EXPECT_EQ(p.life, t.life);
    // Digits are stored from the highest place down: 1234 / 1000 gives 1 for the four-digit case,
    // 999 / 100 gives 9 for the three-digit one.
    EXPECT_EQ(p.digits[0].digit, t.value / (t.count == 4 ? 1000 : 100));
    EXPECT_EQ(p.red, 1);
    EXPECT_EQ(p.tilt, 0) << "a red popup never tilts";
    EXPECT_EQ(p.spin, 0);
  }
}

TEST_F(Pools, FullPoolsDropTheNewEffect) {
  // The loop index doubles as a marker. Spawn 10 finds no free record, and value 9 in the last one
  // shows that it was dropped and did not overwrite anything.
  for (int i = 0; i < 11; i++) ScorePopupSpawn(300, 300, i, 0, 0);
  EXPECT_EQ(PoolActiveCount(gScorePopups), 10);
  EXPECT_EQ(gScorePopups[9].value, 9);

  for (int i = 0; i < 4; i++) BonusPopupSpawn(300, 300, i, 0, 1.5);
  EXPECT_EQ(PoolActiveCount(gBonusPopups), 3);
  EXPECT_EQ(gBonusPopups[2].kind, 2);
  EXPECT_EQ(gBonusPopups[0].x, 310);
  EXPECT_EQ(gBonusPopups[0].y, 380);
  EXPECT_EQ(gBonusPopups[0].variant, 51);

  for (int i = 0; i < 5; i++) BalloonLiftSpawn(i, 2, 1, 0, 0);
  EXPECT_EQ(PoolActiveCount(gBalloonLifts), 4);

  LevelChangeBurstStart(0);
  EXPECT_EQ(PoolActiveCount(gLevelBurst), 10);
  // Freeing one record in the middle leaves the second start a single slot, so just that one
  // changes kind. Argument 0 gives kind 1, argument 1 gives kind 2.
  gLevelBurst[4].active = 0;
  LevelChangeBurstStart(1);
  EXPECT_EQ(gLevelBurst[4].kind, 2);
  EXPECT_EQ(gLevelBurst[3].kind, 1) << "running signs are left alone";

  SparklesSpawn(3, 3, 0);
  EXPECT_EQ(PoolActiveCount(gSparkles), 0);
  SparklesSpawn(3, 3, 400);
  EXPECT_EQ(PoolActiveCount(gSparkles), 300);
}

TEST_F(Pools, SparklesAroundTheirCell) {
  SparklesSpawn(4, 2, 50);
  for (int i = 0; i < 50; i++) {
    const tSparkle &s = gSparkles[i];
    // Cells are 50 units apart, so cell 4, 2 is centred on 200, 100 and a sparkle lies within half
    // a cell of it. The low edge is excluded, the high edge allowed.
    EXPECT_GT(s.x, 200 - 25);
    EXPECT_LE(s.x, 200 + 25);
    EXPECT_GT(s.y, 100 - 25);
    EXPECT_LE(s.y, 100 + 25);
    EXPECT_LT(s.delay, 25);
    EXPECT_EQ(s.scale, 0.1);
  }
}

TEST_F(Pools, StarParticles) {
  for (int i = 0; i < 60; i++) StarParticleSpawn(100, 200);
  for (const tStar &s : gStars) {
    EXPECT_GE(s.vx, -3);
    EXPECT_LT(s.vx, 3);
    EXPECT_LE(s.vy, 0.5);
    EXPECT_GT(s.vy, -4);
    // Spin runs against the sideways motion: a star moving right must have a negative spin. Zero
    // spin has no sign to compare and is skipped.
    if (s.spin != 0) {
      EXPECT_TRUE((s.spin < 0) == (s.vx > 0));
    }
    EXPECT_EQ(s.scale, 0.2);
  }
}

TEST_F(Pools, HeartBurstTakesRecordZero) {
  // Record 0 is live before the burst, to show that the burst only sets it shrinking and keeps its
  // size.
  gHeartSparks[0].active = 1;
  gHeartSparks[0].size = 0.5;
  gSegment.phaseTimer = 16;
  HeartBurstSpawn(400, 300);
  EXPECT_EQ(gHeartSparks[0].size, 0.5);
  EXPECT_EQ(gHeartSparks[0].shrinking, 1);
  EXPECT_EQ(PoolActiveCount(gHeartSparks), 45);
  // Ring 0 at radius 40, ring 3 at 160 with a delay of 15.
  EXPECT_NEAR(gHeartSparks[1].y, 340, 1e-4);
  // Each ring has 11 sparks and starts after record 0, so ring 3 begins at 1 + 3 * 11 = 34. Four
  // rings and record 0 make the 45 active records.
  EXPECT_EQ(gHeartSparks[1 + 33].delay, 15);
  EXPECT_NEAR(std::hypot(gHeartSparks[34].x - 400, gHeartSparks[34].y - 300), 160, 1e-3);
}

TEST_F(Pools, MultiplierTokenHeadsForTheFrog) {
  MultiplierTokenSpawn(5, 4, 2);
  const tMultiplierToken &t = gMultiplierTokens[0];
  EXPECT_NEAR(t.dirX * t.dirX + t.dirY * t.dirY, 1, 1e-9);
  double toX = 90 - 250, toY = 553 - 200;
  // A zero cross product means the direction is parallel to the line from cell 5, 4 at 250, 200 to
  // the target at 90, 553. It would also pass for the opposite direction, which the positive dirY
  // below rules out.
  EXPECT_NEAR(t.dirX * toY - t.dirY * toX, 0, 1e-6);
  EXPECT_GT(t.dirY, 0);
  EXPECT_EQ(t.delay, 10);
  EXPECT_EQ(t.kind, 2);
}

// ---- clouds ---------------------------------------------------------------------------------

TEST_F(Pools, NewCloudShape) {
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SpecialsReset();
    SeedRand(seed);
    gSky[6][4].kind = kKindCloud;
    SkyCloudCreate(6, 4);
    const tSkyCell &c = gSky[6][4];
    int n = 0, minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    // The puff list ends at the first entry that is not above zero, since index 0 is no usable
    // puff and -1 marks an empty slot.
    for (int i = 0; i < 15 && c.puffs[i] > 0; i++) {
      const tCloudPuff &p = gSkyPuffs[c.puffs[i]];
      n++;
      EXPECT_LT(p.sprite, 58) << "never a large puff";
      int e = p.sprite >= 55 ? 11 : 19;
      minX = std::min(minX, (int)(p.targetX - e));
      maxX = std::max(maxX, (int)(p.targetX + e));
      minY = std::min(minY, (int)(p.targetY - e));
      maxY = std::max(maxY, (int)(p.targetY + e));
    }
    EXPECT_TRUE(n == 5 || n == 6) << n;
    EXPECT_EQ(PoolActiveCount(gSkyPuffs), n);
    // The box around the puffs must be at least 1.3 times as wide as high: a height of 40 needs a
    // width of 52.
    EXPECT_LE(1.3 * (maxY - minY), maxX - minX);
  }
  int before = PoolActiveCount(gSkyPuffs);
  SkyCloudCreate(6, 4);
  EXPECT_EQ(PoolActiveCount(gSkyPuffs), before) << "a cloud is built once";
}

TEST_F(Pools, BridgesJoinNeighbouringClouds) {
  gSky[3][3].kind = gSky[4][3].kind = kKindCloud;
  SkyCloudCreate(3, 3);
  SkyCloudCreate(4, 3);
  // Slot 4 of a cell faces its right neighbour and slot 3 the left one, so the shared puff's index
  // sits in slot 4 here and slot 3 there.
  int id = gSky[3][3].bridges[4];
  ASSERT_NE(id, 0);
  EXPECT_EQ(gSky[4][3].bridges[3], id);
  int bridges = 0;
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 8; y++)
      for (int b : gSky[x][y].bridges) bridges += b != 0;
  EXPECT_EQ(bridges, 2) << "one puff, stored in both cells";
  EXPECT_EQ(gSkyPuffs[id].targetX, gSkyPuffs[id].x + 25);

  gSky[4][3].kind = kKindEmpty;
  gSky[4][3].cloudBuilt = 0;
  SkyCloudLinksUpdate();
  EXPECT_EQ(gSky[3][3].bridges[4], 0);
  EXPECT_EQ(gSkyPuffs[id].leaving, 1);
}

TEST_F(Pools, CloudBuilderCopesWithAFullPool) {
  // This leaves the last two records and record 0 inactive. The cloud takes the two and ends its
  // list with -1, yet still counts as built. Record 0 stays unused, hence the expected count of
  // one below the pool size.
  for (int i = 1; i < kSkyPuffCount - 2; i++) gSkyPuffs[i].active = 1;
  gSky[2][2].kind = kKindCloud;
  SkyCloudCreate(2, 2);
  EXPECT_EQ(gSky[2][2].cloudBuilt, 1);
  EXPECT_EQ(PoolActiveCount(gSkyPuffs), kSkyPuffCount - 1);
  EXPECT_EQ(gSky[2][2].puffs[2], -1);
}

}  // namespace
