// The game frame: fixed 16 ms steps with the remainder as a fraction, the
// 96 ms clamp, the lag count and the sleep to the 8 ms deadline.
#include <vector>

#include "game/frame.h"
#include "game_fixture.h"

namespace {

std::vector<double> gSteps;
double gStepCostMs;      // fake time each recorded step takes
bool gStepAnswer = true;

bool StepRecord(double dt) {
  gSteps.push_back(dt);
  ClockSet(TimeRead() + gStepCostMs);
  return gStepAnswer;
}

class Frame : public GameFlow {
 protected:
  void SetUp() override {
    GameFlow::SetUp();
    gSteps.clear();
    gStepCostMs = 0;
    gStepAnswer = true;
    gFrameUpdateStep = StepRecord;
    FramePaceSet(1, 0);  // the 8 ms minimum of a display with vertical sync
    ClockSet(1000);
    gFrameClock.lastFrame = 1000;
  }
  void TearDown() override { gFrameUpdateStep = GameUpdate; }
  // Runs one frame that starts elapsedMs after the last one.
  bool FrameAfter(double elapsedMs) {
    gSteps.clear();
    gFakeOs.sleptMs = 0;
    gFakeOs.sleeps = 0;
    ClockSet(gFrameClock.lastFrame + elapsedMs);
    return GameFrame();
  }
};

struct tPacingCase {
  double elapsedMs;
  std::vector<double> steps;
};

TEST_F(Frame, ElapsedTimeBecomesWholeStepsAndARemainder) {
  const tPacingCase cases[] = {
      {8, {0.5}},
      {16, {1.0}},
      {17, {1.0, 1.0 / 16}},
      {32, {1.0, 1.0}},
      {96, {1, 1, 1, 1, 1, 1}},
      {200, {1, 1, 1, 1, 1, 1}},  // clamped to 96
      {0, {}},
  };
  for (const tPacingCase& c : cases) {
    SCOPED_TRACE(c.elapsedMs);
    EXPECT_TRUE(FrameAfter(c.elapsedMs));
    EXPECT_EQ(gSteps, c.steps);
    // The steps cost no time here, so the frame sleeps its whole 8 ms, once.
    EXPECT_EQ(gFakeOs.sleptMs, 8);
    EXPECT_EQ(gFakeOs.sleeps, 1);
  }
}

TEST_F(Frame, SleepsOnlyWhatTheDeadlineLeaves) {
  gStepCostMs = 5;
  FrameAfter(8);  // one step of 5 ms: 3 ms left to sleep
  EXPECT_EQ(gFakeOs.sleptMs, 3);
  FrameAfter(32);  // two steps of 5 ms: the deadline has passed
  EXPECT_EQ(gFakeOs.sleeps, 0);
}

TEST_F(Frame, WithoutVerticalSyncAFrameLastsTheRefreshPeriod) {
  FramePaceSet(0, 50);
  FrameAfter(16);
  EXPECT_EQ(gFakeOs.sleptMs, 20);
  EXPECT_EQ(gSteps, std::vector<double>{1.0});  // the 16 ms steps are unchanged
}

TEST_F(Frame, AFalseStepEndsTheFrameAtOnceWithoutDrawingOrSleeping) {
  gStepAnswer = false;
  EXPECT_FALSE(FrameAfter(50));
  EXPECT_EQ(gSteps.size(), 1u);
  EXPECT_EQ(gScore.firstFrameDrawn, 0);
  EXPECT_EQ(gFakeOs.sleeps, 0);
}

TEST_F(Frame, DrawsUnlessTheWindowIsMinimised) {
  gWindowDeactivated = 1;
  FrameAfter(16);
  EXPECT_EQ(gScore.firstFrameDrawn, 0);
  gWindowDeactivated = 0;
  FrameAfter(16);
  EXPECT_EQ(gScore.firstFrameDrawn, 1);
}

TEST_F(Frame, SlowFramesCountUnlessTheSegmentAppearsOrVanishes) {
  const struct {
    int phase;
    double elapsedMs;
    int lagCounter;
  } cases[] = {
      {kPhaseSteering, 200, 1}, {kPhaseSteering, 96, 0}, {kPhaseSteering, 97, 1},
      {kPhaseAppearing, 200, 0}, {kPhaseAbandoned, 200, 0}, {kPhaseRotatorHold, 200, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase * 1000 + c.elapsedMs);
    gLagCounter = 0;
    gSegment.phase = c.phase;
    FrameAfter(c.elapsedMs);
    EXPECT_EQ(gLagCounter, c.lagCounter);
  }
}

TEST_F(Frame, EightSlowFramesEndOnlineEligibilityForGood) {
  gScore.onlineEligible = 1;
  for (int i = 0; i < 8; i++) FrameAfter(150);
  EXPECT_EQ(gLagLevel, 2);
  EXPECT_EQ(gLagCounter, 20);
  EXPECT_EQ(gScore.onlineEligible, 0);
  for (int i = 0; i < 1001; i++) FrameAfter(16);
  EXPECT_EQ(gLagCounter, 20);
  EXPECT_EQ(gLagLevel, 2);
}

TEST_F(Frame, ALongRunOfGoodFramesForgivesOneSlowFrame) {
  for (int i = 0; i < 3; i++) FrameAfter(150);
  EXPECT_EQ(gLagLevel, 1);
  for (int i = 0; i < 1000; i++) FrameAfter(16);
  EXPECT_EQ(gLagCounter, 3);  // not yet above 1000
  FrameAfter(16);
  EXPECT_EQ(gLagCounter, 2);
  EXPECT_EQ(gLagGoodFrames, 0);
  EXPECT_EQ(gLagLevel, 1);
}

TEST(LagLevel, FollowsTheSlowFrameCount) {
  const struct {
    int counter, level, counterAfter;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {7, 1, 7}, {8, 2, 20}, {12, 2, 20}};
  for (const auto& c : cases) {
    gLagCounter = c.counter;
    gScore.onlineEligible = 1;
    LagLevelUpdate();
    EXPECT_EQ(gLagLevel, c.level) << c.counter;
    EXPECT_EQ(gLagCounter, c.counterAfter) << c.counter;
    EXPECT_EQ(gScore.onlineEligible, c.level == 2 ? 0 : 1) << c.counter;
  }
}

}  // namespace
