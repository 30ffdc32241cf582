// The title balloon's forces and burner, and the logo's swings and turns.
#include <cmath>

#include "platform/rand.h"
#include "title_fixture.h"

class Balloon : public TitleTest {
 protected:
  // A balloon at (x, y) at rest, the burner off and no burn running.
  static void Place(double x, double y, double vx = 0, double vy = 0) {
    BalloonReset();
    gTitleBalloon.x = x;
    gTitleBalloon.y = y;
    gTitleBalloon.vx = vx;
    gTitleBalloon.vy = vy;
    gTitleBalloon.burnTimer = 0;
  }
};

TEST_F(Balloon, ForcesFollowItsPlace) {
  const struct {
    double x, y;
    double vx, vy;  // after one tick from rest, before the move
    uint8_t leftPuff, rightPuff;  // the puff timers ran
  } cases[] = {
      {200, 250, 0.0006, 0.0025, 0, 0},              // free flight low: right drift, sinking
      {94.9, 250, 0.0006 + 0.0016, 0.0025, 1, 0},    // the left push
      {95, 250, 0.0006, 0.0025, 0, 0},
      {96, 250, 0.0006, 0.0025, 0, 0},
      {49, 250, 0.0006 + 0.0024, 0.0025, 1, 0},
      {200, 19, 0.0006, 0.01, 0, 0},                 // pushed down near the top edge
      {200, 20, 0.0006, 0.005, 0, 0},
      {200, 39, 0.0006, 0.005, 0, 0},
      {200, 40, 0.0006, 0.0025, 0, 0},               // y 40: the side push still points right
      {200, 41, -0.00063, 0.0025, 0, 0},             // 40 < y <= 120 drifts left
      {200, 120, -0.00063, 0.0025, 0, 0},
      {200, 121, 0.0006, 0.0025, 0, 0},
      {320, 280, 0.0006, 0.0025, 0, 0},              // x > 310 pushes left only below y 280
      {320, 281, 0.0006 - 0.0008, 0.0025, 0, 1},
      {341, 100, -0.00063 - 0.0008, 0.0025, 0, 1},
      {421, 200, 0.0006 - 0.0016, 0.0025, 0, 1},
  };
  for (const auto& c : cases) {
    Place(c.x, c.y);
    SeedRand(1);
    gTitleBalloon.vy = -0.9;  // rising: no burner start
    BalloonUpdate(1);
    EXPECT_NEAR(gTitleBalloon.vx, c.vx, 1e-12) << c.x << "," << c.y;
    EXPECT_NEAR(gTitleBalloon.vy, -0.9 + c.vy, 1e-12) << c.x << "," << c.y;
    EXPECT_EQ(gTitleBalloon.leftPuffTimer != 0, c.leftPuff != 0) << c.x << "," << c.y;
    EXPECT_EQ(gTitleBalloon.rightPuffTimer != 0, c.rightPuff != 0) << c.x << "," << c.y;
    EXPECT_NEAR(gTitleBalloon.x, c.x + gTitleBalloon.vx, 1e-12);
  }
}

TEST_F(Balloon, AFreshBalloonRisesAndDriftsLeft) {
  BalloonReset();
  EXPECT_EQ(gTitleBalloon.vy, -1);
  gTitleBalloon.burnTimer = 0;
  BalloonUpdate(1);
  EXPECT_NEAR(gTitleBalloon.vx, -0.0002, 1e-12);
  EXPECT_NEAR(gTitleBalloon.vy, -0.9975, 1e-12);
}

TEST_F(Balloon, SpeedsAreLimitedAndAHeldBalloonHangsStill) {
  Place(200, 250, 0.9, 0.9);
  gTitleBalloon.vy = 0.9;
  gTitleBalloon.burner = 0.005;
  gTitleBalloon.burnTimer = 50;
  BalloonUpdate(1);
  EXPECT_EQ(gTitleBalloon.vx, 0.5);
  EXPECT_EQ(gTitleBalloon.vy, 0.35);
  EXPECT_EQ(gTitleBalloon.vertAccel, -0.005) << "the burner's lift at any height";
  Place(200, 250, -0.9, -1.5);
  gTitleBalloon.vx = -0.9;
  BalloonUpdate(1);
  EXPECT_EQ(gTitleBalloon.vx, -0.5);
  EXPECT_EQ(gTitleBalloon.vy, -1);
  Place(200, 250, 0.1, 0.1);
  gTitleBalloon.pressed = 1;
  gTitleBalloon.flameTimer = 4;
  const tTitleBalloon before = gTitleBalloon;
  BalloonUpdate(1);
  EXPECT_EQ(memcmp(&before, &gTitleBalloon, sizeof before), 0);
}

TEST_F(Balloon, TheBurnerStartsByItsRulesWithTheDrawsTheyMake) {
  const struct {
    double x, y, vx, vy;
    int base, spread;   // the burn's ticks base + rand % spread; base 0: no start
    int chances;        // chance draws before the burn's own: 0 none, 1 the 1 in 200 hits,
                        // 2 the 1 in 100 hits alone, 3 the 1 in 200 misses and the 1 in 100 hits
  } cases[] = {
      {200, 301, 0, -0.29, 100, 80, 0},  // low and not rising fast
      {200, 300, 0, -0.25, 0, 0, 0},     // y 300 is not low enough, and too fast for the chances
      {200, 95, 0, -0.1, 70, 70, 1},
      {200, 95, 0, -0.1, 40, 20, 3},
      {200, 85, 0, -0.1, 40, 20, 2},     // below 90 only the 1 in 100 line
      {140, 76, -0.1, 0, 75, 50, 0},     // drifting left near the left edge
  };
  for (const auto& c : cases) {
    // Find a seed whose draws take the case's road.
    uint32_t seed = 0;
    for (uint32_t s = 1; s < 200000 && seed == 0; s++) {
      SeedRand(s);
      const int first = RandMod(200);
      SeedRand(s);
      const int hundred = RandMod(100);
      const int second = RandMod(100);
      if (c.chances == 0 || (c.chances == 1 && first == 0) || (c.chances == 2 && hundred == 0) ||
          (c.chances == 3 && first != 0 && second == 0))
        seed = s;
    }
    ASSERT_NE(seed, 0u);
    SeedRand(seed);
    for (int i = 0; i < (c.chances == 3 ? 2 : c.chances != 0 ? 1 : 0); i++) Rand();
    const int expected = c.base == 0 ? 0 : c.base + RandMod(c.spread);
    Place(c.x, c.y, c.vx, c.vy);
    gTitleSounds.clear();
    SeedRand(seed);
    BalloonUpdate(1);
    if (c.base == 0) {
      EXPECT_EQ(gTitleBalloon.burner, 0) << c.y;
      continue;
    }
    EXPECT_EQ(gTitleBalloon.burner, 0.005) << c.y;
    EXPECT_EQ(gTitleBalloon.burnTimer, expected - 1) << c.y;
    ASSERT_EQ(SoundsOf(kSoundBalloonSqueak), 1);
    EXPECT_EQ(gTitleSounds[0].column, (int)(c.x / 50));
    EXPECT_EQ(gTitleSounds[0].factor, 0.095);
  }
}

TEST_F(Balloon, NoDrawWhileTheBurnerBurnsAndItStopsNearTheTop) {
  Place(200, 95, 0, -0.1);
  gTitleBalloon.burner = 0.005;
  gTitleBalloon.burnTimer = 30;
  SeedRand(9);
  BalloonUpdate(1);
  const int next = Rand();
  SeedRand(9);
  EXPECT_EQ(next, Rand()) << "a burning balloon draws nothing";
  Place(200, 70, 0, -0.6);
  gTitleBalloon.burner = 0.005;
  gTitleBalloon.burnTimer = 30;
  BalloonUpdate(1);
  EXPECT_EQ(gTitleBalloon.burner, 0);
  EXPECT_EQ(gTitleBalloon.burnTimer, 0);
  // A burn runs out by its timer.
  Place(200, 200, 0, -0.9);
  gTitleBalloon.burner = 0.005;
  gTitleBalloon.burnTimer = 1;
  BalloonUpdate(1);
  EXPECT_EQ(gTitleBalloon.burner, 0);
}

TEST(Logo, SwingsAndTurnsStayInTheirLimits) {
  memset(&gTitleLogoSwing, 0, sizeof gTitleLogoSwing);
  SeedRand(77);
  int lastState = 0;
  int smallRun = 0;
  int turns = 0;
  bool first = true;
  for (int step = 0; step < 200000; step++) {
    LogoSwingUpdate(1);
    const tTitleLogoSwing& l = gTitleLogoSwing;
    switch (l.state) {
      case 0:
      case 1: EXPECT_LE(l.angle, 19.9); break;
      case 4: EXPECT_GE(l.angle, -20.5); break;
      case 2: EXPECT_LE(l.angle, 379.9); break;
      case 5: EXPECT_GE(l.angle, -380.5); break;
      default: ADD_FAILURE() << "state " << l.state;
    }
    if (l.state == lastState) continue;
    // The ways on: 0 to 4; 4 to 1 or 2; 1 to 4 or 5; 2 to 4; 5 to 1.
    const bool allowed = (lastState == 0 && l.state == 4 && first) || (lastState == 4 && (l.state == 1 || l.state == 2)) ||
                         (lastState == 1 && (l.state == 4 || l.state == 5)) || (lastState == 2 && l.state == 4) ||
                         (lastState == 5 && l.state == 1);
    EXPECT_TRUE(allowed) << lastState << " to " << l.state;
    first = false;
    if (l.state == 2 || l.state == 5) {
      EXPECT_GE(smallRun, 4) << "small swings before a full turn";
      smallRun = 0;
    } else {
      smallRun++;
    }
    if (lastState == 2 || lastState == 5) {
      turns++;
      EXPECT_GE(l.angle, -20.5);
      EXPECT_LE(l.angle, 19.9);
      EXPECT_EQ(l.leftWordOffset, 0);
      EXPECT_EQ(l.rightWordOffset, 0);
    }
    lastState = l.state;
  }
  EXPECT_GT(turns, 20);
}
