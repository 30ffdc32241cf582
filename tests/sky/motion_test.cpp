/*
 * Checks how a segment gets from its present place and angle to the requested one. Moves, turns
 * and fall steps set targets, and repeated SegmentUpdate calls bring drawX, drawY and angle to
 * them. The star and the balloon turn by rules of their own, and the timed star effects run
 * through the same update with spin as their counter. SegmentPlace sets only id and position and
 * leaves angle, spin and phase as they were, so tests that depend on those set them or reset the
 * state.
 */
#include <gtest/gtest.h>

#include "sky/motion.h"
#include "sky/specials.h"
#include "sky_rules_fixture.h"

// Ticks until a requested turn completes (angle and target back at 0).
static int TicksToTurn(bool clockwise) {
  SegmentPlace(6, 5, 3);
  // SegmentPlace leaves both angles alone, so each measurement has to start them at 0 itself.
  gSegment.angle = gSegment.targetAngle = 0;
  if (clockwise) SegmentRotateLeft();
  else SegmentRotateRight();
  int ticks = 0;
  // If the target were still 0 after the request, the loop would not run and the result of 0 would
  // fail the caller's comparison. The cap of 100 ends a turn that never completes.
  while (gSegment.targetAngle != 0 && ticks < 100) {
    SegmentUpdate(1);
    ticks++;
  }
  return ticks;
}

TEST_F(SkyRules, TurnDurationsBySpeed) {
  // Speed 0 turns 6 degrees per tick, so a quarter turn takes 90 / 6 = 15 ticks. Both directions
  // must take equally long.
  const struct { int speed, ticks; } cases[] = {{0, 15}, {1, 11}, {2, 9}};
  for (const auto &c : cases) {
    gSettings.rotationSpeed = c.speed;
    EXPECT_EQ(TicksToTurn(true), c.ticks) << c.speed;
    EXPECT_EQ(gSegment.angle, 0);
    EXPECT_EQ(TicksToTurn(false), c.ticks) << c.speed;
  }
}

TEST_F(SkyRules, TurnAnimatesThenTurnsTheTemplate) {
  gSettings.rotationSpeed = 0;
  SegmentPlace(6, 5, 3);
  SegmentRotateLeft();
  // A left turn counts down from 360 towards 270: 14 ticks of 6 degrees reach 276.
  for (int i = 0; i < 14; i++) SegmentUpdate(1);
  EXPECT_DOUBLE_EQ(gSegment.angle, 276);  // 6 short: outside the window
  // The template keeps its old shape while the turn is being drawn. Only the tick that completes
  // the turn rewrites it: the vertical piece 2 at the top becomes the horizontal 1 on the right,
  // and the angle returns to 0 because the shape itself is now turned.
  EXPECT_EQ(gSegmentShapes[6][0][1], 2);
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.angle, 0);
  EXPECT_EQ(gSegmentShapes[6][1][2], 1);
}

TEST_F(SkyRules, MysteryAndMorphNeverTurn) {
  for (int id : {kSegMystery, kSegMorph}) {
    SegmentPlace(id, 5, 3);
    gSegment.angle = gSegment.targetAngle = 0;
    SegmentRotateLeft();
    EXPECT_EQ(gSegment.targetAngle, 270) << id;  // the request is taken
    for (int i = 0; i < 30; i++) SegmentUpdate(1);
    // The angle has not moved in 30 updates, so the turn never completes and the target stays at
    // 270.
    EXPECT_EQ(gSegment.angle, 0) << id;
    SegmentRotateLeft();  // and every later one refused
    EXPECT_EQ(gSegment.targetAngle, 270) << id;
  }
}

struct tGlideCase {
  int mouse, accelerate, steering, movementSpeed;
  int ticks;  // for 50 pixels
};

// Without the mouse, the speed setting gives 9, 7 or 5 ticks. At speed 1 the mouse cuts 7 to 5
// when one of accelerate and steering is set, and to 2 when both are.
static const tGlideCase kGlideCases[] = {
    {0, 0, 0, 0, 9}, {0, 0, 0, 1, 7}, {0, 0, 0, 2, 5},
    {1, 0, 1, 1, 5}, {1, 1, 0, 1, 5}, {1, 1, 1, 1, 2},
};

TEST_F(SkyRules, GlideSpeeds) {
  for (const tGlideCase &c : kGlideCases) {
    SCOPED_TRACE(testing::Message() << "mouse " << c.mouse << " speed " << c.movementSpeed);
    gSettings.mouseControl = c.mouse;
    gSettings.mouseAccelerate = c.accelerate;
    gMouseSteering = c.steering;
    gSettings.movementSpeed = c.movementSpeed;
    SegmentPlace(0, 5, 3);
    // Moves one row down, from drawY 200 to targetY 250. If the target did not change, the loop
    // below would count 0 ticks, so a refused move ends the test here.
    ASSERT_EQ(SegmentMove(0, 1, 1), 1);
    int ticks = 0;
    // The exact comparison relies on the glide landing on the target itself and not stepping past
    // it.
    while (gSegment.drawY != gSegment.targetY && ticks < 100) {
      SegmentUpdate(1);
      ticks++;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(gSegment.drawY, 250);
  }
}

TEST_F(SkyRules, NoGlideInHoldAndMysteryPhases) {
  for (int phase : {kPhaseRotatorHold, kPhaseMysteryBad, kPhaseMysteryGood}) {
    SegmentPlace(0, 5, 3);
    // Leaves a glide from 300 to 350 pending, which the phase set next must hold back. Placing the
    // segment again in each pass undoes this offset.
    gSegment.targetX += 50;
    gSegment.phase = phase;
    SegmentUpdate(1);
    EXPECT_EQ(gSegment.drawX, 300) << phase;
  }
}

TEST_F(SkyRules, SteeredStarSpinsAtItsSpeed) {
  SegmentPlace(kSegStar, 5, 3);
  // For the star, targetAngle is a speed in degrees per tick and not an angle to reach, so -1
  // takes it from 0 to 359.
  gSegment.targetAngle = -1;
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.angle, 359);
  // The step is taken before the cap, so this tick still adds 7 (359 wraps to 6) and the next one
  // adds 3 (6 to 9).
  gSegment.targetAngle = 7;  // never beyond 3
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.targetAngle, 3);
  EXPECT_EQ(gSegment.angle, 359 + 7 - 360);
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.angle, 9);
  gSegment.spin = 40;  // effect running, at the effect's rate in the sign of its speed
  gSegment.phase = kPhaseSteering;
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.angle, 14);
}

// The chain-removal star: its counter rises 2 per tick from 1, snaps to 25
// when it first lies in 22.9..25, and the next segment is due at 34.
TEST_F(SkyRules, StarChainEffectTiming) {
  // Whole ticks count 1, 3, up to 21, and then 23 snaps to 25. With 0.7 the counter goes from 22
  // to 23.4 and snaps too. The window is 2.1 wide, more than the largest step of 2, so it cannot
  // be jumped over.
  for (double dt : {1.0, 0.7}) {
    SCOPED_TRACE(dt);
    SegmentPlace(kSegStar, 5, 3);
    gSegment.phase = kPhaseStarChain;
    gSegment.spin = 1;
    double time = 0;
    int snaps = 0;
    while (gSegment.spin < 34 && time < 100) {
      const double before = gSegment.spin;
      SegmentUpdate(dt);
      time += dt;
      if (gSegment.spin == 25 && before != 25) snaps++;
      EXPECT_FALSE(gSegment.spin > 22.9 && gSegment.spin < 25) << gSegment.spin;
    }
    EXPECT_EQ(snaps, 1);
    // The snap comes on tick 11, and five more steps of 2 take 25 past 34. With 0.7 the loop ends
    // after 23 ticks, at about 16.1, so the exact time is checked for whole ticks only.
    if (dt == 1.0) { EXPECT_EQ(time, 16); }  // the update after that brings the next one
  }
}

TEST_F(SkyRules, StarStepEffectTiming) {
  const struct { int phase; double step, hold; } cases[] = {
      {kPhaseStarMultiplier, 1, 10}, {kPhaseStarNova, 1, 10}, {kPhaseStarLemon, 4, 50}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.phase);
    // SegmentPlace does not touch the phase timer, so the reset keeps one case's remainder out of
    // the next.
    SkyRulesReset();
    SegmentPlace(kSegStar, 5, 3);
    gSegment.phase = c.phase;
    gSegment.spin = 1;
    int ticks = 0;
    while (gSegment.spin < 6 && ticks < 1000) {
      SegmentUpdate(1);
      ticks++;
    }
    // Each step needs the timer strictly past its length.
    EXPECT_EQ(ticks, 5 * ((int)c.step + 1));
    while (gSegment.spin < 7 && ticks < 1000) {
      SegmentUpdate(1);
      ticks++;
    }
    // A length of 1 takes 2 ticks and a hold of 10 takes 11, so the first two phases end at 5 * 2
    // + 11 = 21 and the lemon at 5 * 5 + 51 = 76.
    EXPECT_EQ(ticks, 5 * ((int)c.step + 1) + (int)c.hold + 1);
  }
}

TEST_F(SkyRules, BalloonSwaysAboutUpright) {
  SegmentPlace(kSegBalloon, 5, 3);
  double lowest = 0, highest = 0;
  int directionChanges = 0;
  double lastSpin = gSegment.spin;
  for (int i = 0; i < 2000; i++) {
    SegmentUpdate(1);
    // Folds the angle to a signed one, so 350 counts as -10 and both sides of the sway can be
    // compared.
    const double a = gSegment.angle > 180 ? gSegment.angle - 360 : gSegment.angle;
    if (a < lowest) lowest = a;
    if (a > highest) highest = a;
    if (gSegment.spin != lastSpin) directionChanges++;
    lastSpin = gSegment.spin;
  }
  EXPECT_LT(lowest, -15);
  EXPECT_GT(lowest, -16);
  EXPECT_GT(highest, 15);
  EXPECT_LT(highest, 16);
  EXPECT_GT(directionChanges, 10);
  // Fastest through upright, 16/15 degrees per tick.
  gSegment.angle = 0;
  // With spin 0 the balloon turns towards smaller angles, so the step below 0 wraps to about
  // 358.93.
  gSegment.spin = 0;
  SegmentUpdate(1);
  EXPECT_NEAR(gSegment.angle, 360 - 16.0 / 15, 1e-9);
}

class FallMotion : public SkyRules {
 protected:
  void SetUp() override {
    // The base reset zeroes gSettings and gScore, so the Fall values must be set after it.
    SkyRules::SetUp();
    gSettings.gameType = kGameTypeFall;
    gScore.fallInterval = 5;
  }
};

TEST_F(FallMotion, NothingMovesDuringTheIntro) {
  SegmentPlace(0, 10, 3);
  // Pushes drawX to 600 while targetX stays at 550, so a glide would show up as well as a fall
  // step. The 20 ticks would cover the interval of 5 four times.
  gSegment.drawX += 50;
  gScore.introAge = 24;
  for (int i = 0; i < 20; i++) SegmentUpdate(1);
  EXPECT_EQ(gSegment.drawX, 600);
  EXPECT_EQ(gScore.fallInterval, 5);
}

TEST_F(FallMotion, StepsLeftEachInterval) {
  SegmentPlace(0, 10, 3);
  for (int i = 0; i < 4; i++) SegmentUpdate(1);
  EXPECT_EQ(gSegment.x, 10);
  // The fifth tick uses up the interval: the box steps to column 9, the interval starts again, and
  // the glide covers its first 10 pixels from 550 in the same update.
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.x, 9);
  EXPECT_EQ(gSegment.targetX, 500);
  EXPECT_EQ(gScore.fallInterval, FallIntervalGet());
  // The glide runs at 10 pixels per tick; the interval waits for it.
  EXPECT_EQ(gSegment.drawX, 540);
  const double interval = gScore.fallInterval;
  SegmentUpdate(1);
  EXPECT_EQ(gSegment.drawX, 530);
  EXPECT_EQ(gScore.fallInterval, interval);
}

TEST_F(FallMotion, BlockedAgainstAPieceOrTheWall) {
  SegmentPlace(0, 10, 3);
  // The middle cell of the box lies one right and one down of (x, y), here at (11, 4), so this
  // piece is its left neighbour.
  gSky[10][4].kind = 5;
  gScore.fallInterval = 1;
  SegmentFallStep(1);
  EXPECT_EQ(gScore.fallBlocked, 1);
  EXPECT_EQ(gSegment.x, 10);

  SkyRulesReset();
  // The reset has wiped the game type and the interval as well, so both are set again.
  gSettings.gameType = kGameTypeFall;
  SegmentPlace(5, 0, 3);  // a column of three at the wall
  gScore.fallInterval = 1;
  SegmentFallStep(1);
  EXPECT_EQ(gScore.fallBlocked, 1);
}

TEST_F(FallMotion, StarStopsOnThePieceItHits) {
  // The star's centre is at (7, 4). The piece at (6, 4) does not hold it back as it would segment
  // 0: x still drops to 5, while targetX keeps 50 * 6 + 50.
  SegmentPlace(kSegStar, 6, 3);
  gSky[6][4].kind = 2;
  gScore.fallInterval = 1;
  SegmentFallStep(1);
  EXPECT_EQ(gSegment.x, 5);  // its centre stands on the piece
  EXPECT_EQ(gSegment.targetX, 350);  // but it does not move on the screen
  EXPECT_EQ(gScore.fallBlocked, 1);
}
