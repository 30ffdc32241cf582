/*
 * Drives the game clock against a fake system layer whose counter, periodic timer and tick count
 * the tests move by hand. InitStuff prefers the counter, then the periodic timer, then the tick
 * count, and its call becomes time zero; TimeRead reports the milliseconds since. TimerSelect
 * changes the source later, and SleepUntil and FramePaceWait wait on the same clock. A test
 * therefore sets the starting values before InitStuff and moves time on only afterwards.
 */
#include "platform_fixture.h"

using TimingTest = PlatformTest;

TEST_F(TimingTest, PerformanceCounterStartsNearZeroAndCountsMilliseconds) {
  gFakeOs.counter = 5000000;  // 1 MHz
  ASSERT_TRUE(InitStuff());
  EXPECT_EQ(gTimerKind, kTimerPerformance);
  EXPECT_DOUBLE_EQ(TimeRead(), 0.0);
  // At one million counts a second, 16,500 counts are 16.5 ms, so the conversion must keep
  // fractions of a millisecond.
  gFakeOs.counter += 16500;
  EXPECT_DOUBLE_EQ(TimeRead(), 16.5);
  EXPECT_EQ(gFakeOs.boxCount, 0);
}

// The wanted period is 1 ms, raised to the device's minimum and then cut to its maximum. A range
// of 5 to 1000 gives 5; in the contradictory range 5 to 3 the maximum wins and gives 3.
TEST_F(TimingTest, WithoutCounterThePeriodicTimerRunsAtItsFinestPeriod) {
  struct Case {
    uint32_t minPeriod, maxPeriod, expected;
  } cases[] = {{0, 1000, 1}, {1, 1000, 1}, {5, 1000, 5}, {5, 3, 3}};
  for (const Case& c : cases) {
    PlatformStateReset();
    gFakeOs.haveCounter = 0;
    gFakeOs.timerMin = c.minPeriod;
    gFakeOs.timerMax = c.maxPeriod;
    ASSERT_TRUE(InitStuff());
    EXPECT_EQ(gTimerKind, kTimerMultimedia);
    EXPECT_EQ(gTimerPeriod, c.expected) << c.minPeriod << ".." << c.maxPeriod;
    EXPECT_EQ(gFakeOs.timerPeriodStarted, c.expected);
    EXPECT_EQ(gFakeOs.boxCount, 0);
  }
  // The last case left a period of 3 ms, so two ticks add up to 6 ms.
  TimerTick();
  TimerTick();
  EXPECT_DOUBLE_EQ(TimeRead(), 6.0);
}

TEST_F(TimingTest, NeitherSourceAsksWhetherToRunOnTheTickCount) {
  gFakeOs.haveCounter = 0;
  gFakeOs.haveTimer = 0;
  // The answer must be queued before InitStuff, which raises the box during its own call.
  FakeAnswerPush(kAnswerNo);
  EXPECT_FALSE(InitStuff());
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Warning");
  EXPECT_STREQ(gFakeOs.boxes[0].text,
               "Failed to create a high resolution timer.\n     Game speed will be "
               "approximated.\n\nRun anyway?");
  EXPECT_EQ(gFakeOs.boxes[0].buttons, kMsgBoxYesNo);
  EXPECT_EQ(gFakeOs.boxes[0].icon, kMsgBoxWarning);

  PlatformStateReset();
  gFakeOs.haveCounter = 0;
  gFakeOs.haveTimer = 0;
  gFakeOs.tickCount = 1000;
  FakeAnswerPush(kAnswerYes);
  EXPECT_TRUE(InitStuff());
  EXPECT_EQ(gTimerKind, kTimerTickCount);
  gFakeOs.tickCount = 1250;
  EXPECT_DOUBLE_EQ(TimeRead(), 250.0);
}

TEST_F(TimingTest, TickCountWrapIsCorrectedOnceWith2To32Minus1) {
  gFakeOs.haveCounter = 0;
  gFakeOs.haveTimer = 0;
  // This start is 2,147,483,632, only 16 ms before the count turns negative when read as signed.
  gFakeOs.tickCount = 0x7FFFFFF0u;
  ASSERT_TRUE(InitStuff());
  gFakeOs.tickCount = 0x7FFFFFFFu;
  EXPECT_DOUBLE_EQ(TimeRead(), 15.0);
  EXPECT_EQ(gTickWrapped, 0);
  // The signed count turns negative: the readings go on, one ms short.
  gFakeOs.tickCount = 0x80000000u;
  // The signed count is -2,147,483,648 and the corrected offset 2,147,483,663, which add up to 15
  // once more; a correction by the full 2^32 would give 16.
  EXPECT_DOUBLE_EQ(TimeRead(), 15.0);
  EXPECT_EQ(gTickWrapped, 1);
  EXPECT_DOUBLE_EQ(gTimeOffset, -2147483632.0 + 4294967295.0);
  gFakeOs.tickCount = 0x80000010u;
  EXPECT_DOUBLE_EQ(TimeRead(), 31.0);
  // A second fall below the offset adds nothing.
  double offset = gTimeOffset;
  gFakeOs.tickCount = 5;
  EXPECT_DOUBLE_EQ(TimeRead(), 5.0 + offset);
  EXPECT_DOUBLE_EQ(gTimeOffset, offset);
}

TEST_F(TimingTest, TimerSelectSwitchesOnlyToAvailableSources) {
  ASSERT_TRUE(InitStuff());
  // Taken after start-up, so that only the starts TimerSelect causes are counted.
  int starts = gFakeOs.timerStarts;
  EXPECT_FALSE(TimerSelect(0));
  EXPECT_FALSE(TimerSelect(4));
  EXPECT_EQ(gTimerKind, kTimerPerformance);

  EXPECT_TRUE(TimerSelect(kTimerMultimedia));
  EXPECT_EQ(gTimerKind, kTimerMultimedia);
  EXPECT_EQ(gFakeOs.timerStarts, starts + 1);
  TimerTick();
  TimerTick();
  // The running timer is not started again and keeps its sum.
  EXPECT_TRUE(TimerSelect(kTimerMultimedia));
  EXPECT_EQ(gFakeOs.timerStarts, starts + 1);
  EXPECT_DOUBLE_EQ(TimeRead(), 2.0);

  EXPECT_TRUE(TimerSelect(kTimerTickCount));
  EXPECT_EQ(gTimerKind, kTimerTickCount);
  // A source that has gone is refused, and the clock stays on the one it was using.
  gFakeOs.haveCounter = 0;
  EXPECT_FALSE(TimerSelect(kTimerPerformance));
  EXPECT_EQ(gTimerKind, kTimerTickCount);
  gFakeOs.haveCounter = 1;
  EXPECT_TRUE(TimerSelect(kTimerPerformance));
  EXPECT_EQ(gTimerKind, kTimerPerformance);
}

TEST_F(TimingTest, TimerSelectRefusesAMissingPeriodicTimer) {
  gFakeOs.haveTimer = 0;
  ASSERT_TRUE(InitStuff());
  EXPECT_FALSE(TimerSelect(kTimerMultimedia));
  EXPECT_EQ(gTimerKind, kTimerPerformance);
}

TEST_F(TimingTest, SleepUntilSleepsToTheDeadlineWithoutSpinning) {
  ASSERT_TRUE(InitStuff());
  // One sleep of 8 ms has to cover the whole wait; a deadline already past must not sleep at all.
  SleepUntil(TimeRead() + 8.0);
  EXPECT_GE(TimeRead(), 8.0);
  EXPECT_EQ(gFakeOs.sleeps, 1);
  EXPECT_EQ(gFakeOs.sleptMs, 8);
  SleepUntil(TimeRead() - 1.0);
  EXPECT_EQ(gFakeOs.sleeps, 1);
}

TEST_F(TimingTest, FramesKeepTheDisplaysPaceAndNeverTheMinimumLess) {
  struct tCase {
    uint8_t vsync;
    int refreshHz;
    double periodMs;
    int sleptMs;  // a frame that cost nothing, slept whole milliseconds at a time
  };
  // Without vsync the period is 1000 / Hz but at least 8 ms, and whole-millisecond sleeps round it
  // up. 75 Hz gives 13.33 ms and 14 slept; 144 Hz would give 6.94 ms and is held at 8.
  const tCase cases[] = {
      {0, 0, 1000.0 / 60, 17},   // unknown refresh: 60 Hz
      {0, -5, 1000.0 / 60, 17},
      {0, 60, 1000.0 / 60, 17},
      {0, 75, 1000.0 / 75, 14},
      {0, 144, 8.0, 8},          // faster displays still get the minimum
      {0, 240, 8.0, 8},
      {1, 60, 8.0, 8},           // the swap waits for the display itself
      {1, 0, 8.0, 8},
  };
  ASSERT_TRUE(InitStuff());
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.refreshHz);
    FramePaceSet(c.vsync, c.refreshHz);
    EXPECT_DOUBLE_EQ(gFramePace.periodMs, c.periodMs);
    // The fake adds up slept time, so each case starts its own sum.
    gFakeOs.sleptMs = 0;
    double start = TimeRead();
    FramePaceWait(start);
    EXPECT_GE(TimeRead(), start + c.periodMs);
    EXPECT_EQ(gFakeOs.sleptMs, c.sleptMs);
  }
}
