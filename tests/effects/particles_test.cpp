// Particles: how long level signs, sparkles and lifts live, the stars' fall,
// the heart burst's rings, what each draws, and full pools.
#include <cmath>

#include "effects_fixture.h"
#include "support/quads.h"

namespace {

// The cases below write records straight into the global pools and then step them by hand, so the
// brace lists depend on the field order of each record type.
class Particles : public EffectsTest {};

TEST_F(Particles, LevelSignsLiveTwiceAsLongWithoutAcceleration) {
  struct {
    uint8_t accelerate;
    int ticks;
  } cases[] = {{0, 76}, {1, 38}};
  for (auto c : cases) {
    EffectsStateReset();
    gSettings.accelerateScore = c.accelerate;
    gLevelBurst[0] = {620, 480, 0.5, 2, 1.9, 1, 1};
    int ticks = 0;
    // The cap of 500 ticks turns a sign that stays active into a failed expectation instead of an
    // endless loop.
    while (gLevelBurst[0].active && ticks < 500) {
      LevelBurstUpdate(1);
      ticks++;
    }
    EXPECT_NEAR(ticks, c.ticks, 1);
    EXPECT_LT(gLevelBurst[0].y, 480) << "it floats up";
    EXPECT_GT(gLevelBurst[0].x, 620);
  }
}

TEST_F(Particles, FullBurstStartsNoSign) {
  LevelChangeBurstStart(0);
  // The generator state is saved between two identical calls. Any random number drawn for a sign
  // that found no slot would change it and shift every later random result.
  const uint32_t state = RandStateGet();
  LevelChangeBurstStart(0);
  EXPECT_EQ(ActiveCount(gLevelBurst), kLevelBurstCount);
  EXPECT_EQ(RandStateGet(), state) << "no sign started, nothing drawn";
}

TEST_F(Particles, StarsFallAndLeave) {
  gStars[0] = {400, 300, 0, -2, 0, 3, 0.2, 0.004, 1};
  double top = 300;
  int ticks = 0;
  while (gStars[0].active && ticks < 500) {
    StarsUpdate(1);
    // Screen y grows downward and the star ends far below its start, so the highest point has to
    // be caught as a running minimum during the flight.
    top = std::fmin(top, gStars[0].y);
    ticks++;
  }
  EXPECT_LT(top, 300 - 30) << "a star thrown upward rises first";
  EXPECT_GT(gStars[0].y, 450);
  EXPECT_GT(gStars[0].scale, 0.2);
  EXPECT_NE(gStars[0].angle, 0);

  struct {
    double vx;
    bool gone;
  } sides[] = {{-5, true}, {5, true}, {0, false}};
  for (auto s : sides) {
    gStars[1] = {10, 300, s.vx, 0, 0, 0, 0.2, 0, 1};
    // One step of 5 takes 796 to 801 and one of -5 takes 4 to -1, both off an 800 pixel wide
    // screen. The motionless star also sits at 4, which shows that being near the edge is not
    // enough to end it.
    gStars[1].x = s.vx > 0 ? 796 : 4;
    StarsUpdate(1);
    EXPECT_EQ(gStars[1].active == 0, s.gone);
  }

  gStars[2] = {100, 200, 0, 0, 45, 0, 0.5, 0, 1};
  gStars[0].active = 0;
  // The last side case leaves star 1 alive, so it must be switched off for star 2 to give the
  // single quad expected below.
  gStars[1].active = 0;
  StarsDraw();
  const std::vector<tQuad> q = Recorded();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(SlotOf(q[0].texture), kTexStar);
  EXPECT_EQ(q[0].angle, 45);
  EXPECT_EQ(q[0].left, -16);
  EXPECT_EQ(q[0].bottom, 16);
}

TEST_F(Particles, HeartBurstRingsOutAndEnds) {
  gSegment.phaseTimer = 0;
  HeartBurstSpawn(300, 250);
  EXPECT_EQ(gScore.heartBurst, 1);
  HeartSparksDraw();
  EXPECT_EQ(gQuadRecorder.count, 1 + 11) << "the centre flash and the first ring, no delay";
  EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), kTexHeart);
  EXPECT_EQ(gQuadRecorder.quads[0].right, 32);

  double biggest = 0;
  int ticks = 0;
  while (gScore.heartBurst && ticks < 500) {
    HeartSparksUpdate(1);
    // The size falls back after its peak, so the largest value is kept while the burst runs.
    biggest = std::fmax(biggest, gHeartSparks[1].size);
    ticks++;
  }
  EXPECT_NEAR(biggest, 0.6, 0.031) << "grows to 0.6, then shrinks";
  EXPECT_EQ(ActiveCount(gHeartSparks), 0);
  // the last ring waits 15 ticks, grows for 21 and shrinks for 21
  EXPECT_NEAR(ticks, 15 + 42 + 1, 2);

  // The loop above ended with the burst flag at 0. A spark activated by hand now must keep its
  // size, because the update depends on that flag and not on the spark's own active field.
  gHeartSparks[5].active = 1;
  gHeartSparks[5].size = 0.3;
  HeartSparksUpdate(1);
  EXPECT_EQ(gHeartSparks[5].size, 0.3) << "sparks stand still without a burst";
}

TEST_F(Particles, SparklesWaitTwinkleAndFade) {
  gSparkles[0] = {200, 100, 30, 24, 0.1, 0.1, 1};
  for (int t = 0; t < 24; t++) {
    // Drawing comes before updating in each pass, so the 24 passes see the delays 24 down to 1.
    // The last update brings the delay to 0 without growing the sparkle yet.
    QuadRecorderClear();
    SparklesDraw();
    EXPECT_EQ(gQuadRecorder.count, 0) << "invisible while it waits, tick " << t;
    SparklesUpdate(1);
  }
  EXPECT_EQ(gSparkles[0].delay, 0);
  EXPECT_EQ(gSparkles[0].scale, 0.1);
  int updates = 0;
  double biggest = 0;
  bool halfTone = false;
  while (gSparkles[0].active && updates < 50) {
    QuadRecorderClear();
    SparklesDraw();
    ASSERT_EQ(gQuadRecorder.count, 1);
    const tQuad& q = gQuadRecorder.quads[0];
    EXPECT_EQ(SlotOf(q.texture), kTexStar);
    EXPECT_EQ(q.angle, 30);
    for (double ch : {q.r, q.g, q.b, q.a}) {
      EXPECT_TRUE(ch == 0.5 || ch == 1);
      // Either brightness is accepted for each channel, so this flag is needed to show that the
      // dimmer one really occurs.
      halfTone |= ch == 0.5;
    }
    SparklesUpdate(1);
    biggest = std::fmax(biggest, gSparkles[0].scale);
    updates++;
  }
  EXPECT_EQ(updates, 9);
  EXPECT_NEAR(biggest, 0.32, 0.005);
  EXPECT_TRUE(halfTone);
}

TEST_F(Particles, BalloonLifts) {
  gBalloonLifts[0] = {300, 150, 0, 2, 0, 1, 0};
  int ticks = 0;
  double lastSpeed = 0;
  while (gBalloonLifts[0].active && ticks < 200) {
    BalloonLiftsUpdate(1);
    // Upward speed is negative, so "faster" means a smaller number. The tick that ends the lift is
    // left out of the comparison.
    if (gBalloonLifts[0].active) {
      EXPECT_LT(gBalloonLifts[0].speed, lastSpeed) << "faster and faster";
      lastSpeed = gBalloonLifts[0].speed;
    }
    ticks++;
  }
  EXPECT_LE(gBalloonLifts[0].y, -30);

  struct {
    int kind, fixed, multiplier;
    int pieceSlot;
    double angle;
  } cases[] = {{1, 0, 0, 3, 0},   {2, 1, 0, 147, 90}, {3, 0, 2, 4, 270},
               {6, 1, 0, 145, 180}, {7, 0, 3, 5, 0},   {7, 1, 0, 146, 0}};
  for (auto c : cases) {
    EffectsStateReset();
    gBalloonLifts[2] = {120, 240, 0, c.kind, c.fixed, 1, c.multiplier};
    BalloonLiftsDraw();
    // The expected order is also the drawing order: piece, optional multiplier marker, balloon,
    // string.
    std::vector<int> want = {c.pieceSlot};
    if (c.multiplier) want.push_back(kTexReadyPaused);
    want.push_back(kTexBalloon);
    want.push_back(kTexBalloonString);
    EXPECT_EQ(RecordedSlots(), want) << c.kind;
    const std::vector<tQuad> q = Recorded();
    EXPECT_EQ(q[0].angle, c.angle);
    EXPECT_EQ(q[0].x, 120);
    EXPECT_EQ(q[0].y, 240);
    if (c.multiplier) {
      // Multiplier 2 shows the x3 marker, 3 the x2 one.
      ExpectQuadRegion(q[1], {kTexReadyPaused, 120, 240, -16, -17, 16, 15},
                       ArtQuadRegion("ready_paused_droppe_256.tga", c.multiplier == 2 ? "x3" : "x2",
                                     256, 256));
      EXPECT_EQ(q[1].a, 0.9);
    }
    // Counting from the end finds the balloon and string whether or not a marker was drawn:
    // indices 2 and 3 with it, 1 and 2 without.
    EXPECT_EQ(q[q.size() - 2].y, 230) << "the balloon above the piece";
    EXPECT_EQ(q[q.size() - 1].y, 239);
  }
}

TEST_F(Particles, FullPoolsDropTheNewEffect) {
  for (int i = 0; i < kStarCount + 5; i++) StarParticleSpawn(100, 100);
  EXPECT_EQ(ActiveCount(gStars), kStarCount);
  for (int i = 0; i < kHeartSparkCount + 5; i++) HeartSparkSpawn(100, 100, 0);
  EXPECT_EQ(ActiveCount(gHeartSparks), kHeartSparkCount);
  // The third argument is the number of sparkles, so one call asks for enough to fill the pool and
  // the next five have no room.
  SparklesSpawn(3, 3, kSparkleCount);
  const uint32_t state = RandStateGet();
  SparklesSpawn(3, 3, 5);
  EXPECT_EQ(RandStateGet(), state) << "a full pool draws no numbers";
}

}  // namespace
