// The title frame on the fake time source: the fixed steps, the early end
// of a frame, the least frame length and the restart after a source switch.
#include <vector>

#include "title_fixture.h"

static std::vector<double> gSteps;
static int gStepResultAt;  // the step (1-based) that answers gStepResult; 0 none
static int gStepResult;

static int StepRecord(double dt) {
  gSteps.push_back(dt);
  return (int)gSteps.size() == gStepResultAt ? gStepResult : kTitleStay;
}

class TitleFrameTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    gSteps.clear();
    gStepResultAt = 0;
    gTitleUpdateStep = StepRecord;
    gWindowInited = 1;  // so a drawn frame is seen as a swap
  }
  void TearDown() override {
    gWindowInited = 0;
    TitleTest::TearDown();
  }
  // A frame that starts elapsed ms after the last one.
  static int FrameAfter(double elapsed) {
    gFrameClock.lastFrame = TimeRead();
    gFakeOs.counter += (uint64_t)(elapsed * 1000);
    return TitleFrame();
  }
};

TEST_F(TitleFrameTest, ElapsedTimeBecomesWholeStepsAndOneRest) {
  const struct {
    double elapsed;
    std::vector<double> steps;
  } cases[] = {
      {40, {1, 1, 0.5}},
      {16, {1}},
      {200, {1, 1, 1, 1, 1, 1}},  // held to 96 ms: five whole steps and a last one of 1.0
      {8, {0.5}},
      {0, {}},
  };
  for (const auto& c : cases) {
    gSteps.clear();
    const int swaps = gFakeOs.swaps;
    EXPECT_EQ(FrameAfter(c.elapsed), kTitleStay);
    EXPECT_EQ(gSteps, c.steps) << c.elapsed << " ms";
    EXPECT_EQ(gFakeOs.swaps, swaps + 1) << c.elapsed << " ms";
  }
}

TEST_F(TitleFrameTest, AStepThatQuitsOrStartsAGameEndsTheFrameUndrawn) {
  for (int result : {kTitleQuit, kTitleNewGame}) {
    gSteps.clear();
    gStepResultAt = 2;
    gStepResult = result;
    const int swaps = gFakeOs.swaps;
    EXPECT_EQ(FrameAfter(80), result);
    EXPECT_EQ(gSteps.size(), 2u) << "the steps after it do not run";
    EXPECT_EQ(gFakeOs.swaps, swaps);
  }
}

TEST_F(TitleFrameTest, AMinimisedFrameRunsTheLogicUndrawnAndSleepsItsLeastLength) {
  gWindowDeactivated = 1;
  gFakeOs.sleepAdvancesTime = 1;
  const int swaps = gFakeOs.swaps;
  const double start = TimeRead();
  gFrameClock.lastFrame = start - 20;
  EXPECT_EQ(TitleFrame(), kTitleStay);
  EXPECT_EQ(gSteps.size(), 2u);
  EXPECT_EQ(gFakeOs.swaps, swaps);
  EXPECT_GE(TimeRead() - start, 8.0);
  EXPECT_GT(gFakeOs.sleeps, 0) << "the wait sleeps";
}

TEST_F(TitleFrameTest, ASwitchedTimeSourceRestartsTheClockInsteadOfWaiting) {
  gFrameClockReset = 1;
  EXPECT_EQ(FrameAfter(16), kTitleStay);
  EXPECT_EQ(gFrameClockReset, 0);
  EXPECT_EQ(gFakeOs.sleeps, 0);
  EXPECT_EQ(gFrameClock.thisFrame, TimeRead());
  EXPECT_EQ(gFrameClock.lastFrame, TimeRead());
}

TEST_F(TitleFrameTest, AQuitRequestEndsFrameAndStepAtOnce) {
  gQuitRequested = 1;
  EXPECT_EQ(TitleFrame(), kTitleQuit);
  EXPECT_TRUE(gSteps.empty());
  EXPECT_EQ(TitleUpdate(1.0), kTitleQuit);
}
