/*
 * Drives GameClockUpdate tick by tick and checks the dial, an angle in gScore.clock that grows
 * towards 360 degrees and then returns to 0. The tests cover its rate, what a full dial costs, the
 * states in which it stands still, and the mystery timers that the same call counts down. Input
 * and result both live in the globals gScore, gSettings and gSegment, so a test sets fields, calls
 * the update and reads fields back. The fixture resets those globals first, or one test's state
 * would leak into the next. The last test leaves the dial and checks how waiting record notices
 * are started.
 */
#include <gtest/gtest.h>

#include "sky/clock.h"
#include "sky/drop.h"
#include "sky_rules_fixture.h"

// Tests on this fixture start from the base reset (difficulty 2, level 1, three lives, introAge
// 25) with segment 5 in play.
class Clock : public SkyRules {
 protected:
  void SetUp() override {
    SkyRules::SetUp();
    SegmentPlace(5, 5, 3);
  }
  // Ticks until the dial fills (it then returns to 0).
  static int TicksToFill() {
    int ticks = 0;
    do {
      GameClockUpdate(1);
      ticks++;
    } while (gScore.clock != 0 && ticks < 100000);
    return ticks;
  }
};

struct tRateCase {
  int difficulty, level, gameType;
  // Degrees the dial gains in one tick of length 1.
  double rate;
};

static const tRateCase kRateCases[] = {
    {0, 1, 0, 0.25}, {0, 100, 0, 2.2}, {1, 1, 0, 0.45}, {2, 1, 0, 0.6},
    {3, 1, 0, 0.9},  {4, 2, 0, 1.6},   {5, 1, 0, 2.3},  {5, 20, 0, 5.0},
    {0, 1, 4, 0.75}, {2, 1, 4, 1.2},   {5, 1, 4, 0.69},
};

TEST_F(Clock, RateByDifficultyLevelAndPipe) {
  for (const tRateCase &c : kRateCases) {
    SCOPED_TRACE(testing::Message() << "d " << c.difficulty << " L " << c.level << " type " << c.gameType);
    gSettings.difficulty = c.difficulty;
    gSettings.gameType = c.gameType;
    gScore.level = c.level;
    gScore.clock = 0;
    // Running liquid would stop the dial in a Pipe game, so it is held off for every row.
    gScore.pipeRunning = 0;
    GameClockUpdate(1);
    EXPECT_NEAR(gScore.clock, c.rate, 1e-9);
    // The danger angle lies 30 ticks before the dial is full: rate 0.25 gives 352.5, rate 5.0
    // gives 210.
    EXPECT_NEAR(gScore.clockDangerAngle, 360 - 30 * c.rate, 1e-9);
  }
}

TEST_F(Clock, FillsWarnsAndCostsALife) {
  gSettings.difficulty = 0;
  int warnedAt = 0;
  int ticks = 0;
  // The dial is back at 0 once it has filled, so the shake of 10 set at that moment serves as the
  // end mark. The limit of 2000 keeps a stopped clock from looping for ever.
  while (gScore.clockShake != 10 && ticks < 2000) {
    GameClockUpdate(1);
    ticks++;
    if (gScore.clockWarned && !warnedAt) warnedAt = ticks;
  }
  // 360 / 0.25 is 1440 ticks, and 0.25 is exact in binary, so no rounding shifts the count. The
  // warning comes 50 ticks earlier, ahead of the danger angle of 352.5.
  EXPECT_EQ(ticks, 1440);
  EXPECT_EQ(warnedAt, 1390);  // 347.5 degrees
  EXPECT_EQ(gScore.clock, 0);
  EXPECT_EQ(gScore.clockWarned, 0);
  EXPECT_EQ(gScore.bellTimer, 15);
  EXPECT_EQ(gSegment.phase, kPhaseAbandoned);
  EXPECT_EQ(gSegment.phaseTimer, 0);
  EXPECT_EQ(gScore.lives, 2);
  EXPECT_EQ(gScore.gameOver, 0);
  // A lost segment stops the dial until the next one comes.
  GameClockUpdate(1);
  EXPECT_EQ(gScore.clock, 0);
  EXPECT_LT(gScore.clockShake, 10);
}

TEST_F(Clock, LastLifeEndsTheGame) {
  gScore.lives = 1;
  gLevelUps = 4;
  // At rate 0.6 one tick takes the dial to 360.5, past full.
  gScore.clock = 359.9;
  GameClockUpdate(1);
  EXPECT_EQ(gScore.lives, 0);
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gLevelUps, 0);
}

TEST_F(Clock, ShakesInTheLastStretch) {
  gSettings.difficulty = 2;  // rate 0.6, danger from 342
  gScore.clock = 342;
  GameClockUpdate(1);
  GameClockUpdate(1);
  EXPECT_EQ(gScore.clockShake, -2);
  // Outside the danger zone the shake dies down by the tick length: -2 becomes -1.5 after 0.5, and
  // the step of 5 stops at 0 instead of running on to 3.5.
  gScore.clock = 0;  // a new segment
  GameClockUpdate(0.5);
  EXPECT_EQ(gScore.clockShake, -1.5);
  GameClockUpdate(5);
  EXPECT_EQ(gScore.clockShake, 0);
}

struct tStillCase {
  const char *name;
  // A lambda without captures converts to this plain function pointer, so the cases reach the game
  // state through globals alone.
  void (*setup)();
};

static const tStillCase kStillCases[] = {
    {"timeless", [] { gSettings.gameModes[kModeTimeless] = 1; }},
    {"Quiva", [] { gSettings.gameType = kGameTypeQuiva; }},
    {"Fall", [] { gSettings.gameType = kGameTypeFall; }},
    {"abandoned", [] { gSegment.phase = kPhaseAbandoned; }},
    {"mystery showing", [] { gSegment.phase = kPhaseMysteryGood; }},
    {"rotator hold", [] { gSegment.phase = kPhaseRotatorHold; }},
    {"star effect", [] { gSegment.id = kSegStar; gSegment.spin = 1; }},
    {"Pipe liquid running", [] { gSettings.gameType = kGameTypePipe; gScore.pipeRunning = 1; }},
    {"helpful autoplay", [] { gSettings.gameModes[kModeHelpful] = 1; gAutoPlay = 1; }},
    {"intro", [] { gScore.introAge = 24.9; }},
    {"game over", [] { gScore.gameOver = 1; }},
};

TEST_F(Clock, DialStandsStill) {
  for (const tStillCase &c : kStillCases) {
    SCOPED_TRACE(c.name);
    // A setup changes only its own fields, so without the reset an earlier case could be what
    // holds the dial for a later one.
    SkyRulesReset();
    SegmentPlace(5, 5, 3);
    c.setup();
    // At rate 0.6 a running dial would show 6 degrees after this call.
    GameClockUpdate(10);
    EXPECT_EQ(gScore.clock, 0);
  }
  // Pipe's rotator hold keeps the dial running.
  SkyRulesReset();
  gSettings.gameType = kGameTypePipe;
  gSegment.phase = kPhaseRotatorHold;
  GameClockUpdate(1);
  EXPECT_GT(gScore.clock, 0);
}

TEST_F(Clock, MysteryTimersRunWhileTheDialStandsStill) {
  gSettings.gameModes[kModeTimeless] = 1;
  gScore.reverseTimer = 3;
  gScore.smallTimer = 0.5;
  GameClockUpdate(1);
  EXPECT_EQ(gScore.reverseTimer, 2);
  EXPECT_EQ(gScore.smallTimer, 0);
  gScore.introAge = 0;  // not during the start intro
  GameClockUpdate(1);
  EXPECT_EQ(gScore.reverseTimer, 2);
  gScore.introAge = 25;
  gScore.gameOver = 1;  // nor after the end
  GameClockUpdate(1);
  EXPECT_EQ(gScore.reverseTimer, 2);
}

TEST_F(Clock, PipeStartsTheLiquid) {
  gSettings.gameType = kGameTypePipe;
  // Half a degree short of full, so one tick fills the dial. In a Pipe game that starts the liquid
  // and costs neither a life nor the segment.
  gScore.clock = 359.5;
  GameClockUpdate(1);
  EXPECT_EQ(gScore.pipeRunning, 1);
  EXPECT_TRUE(gScore.pipeSpeed == 1 || gScore.pipeSpeed == 10);
  EXPECT_EQ(gScore.lives, 3);
  EXPECT_EQ(gSegment.phase, kPhaseSteering);
}

TEST_F(Clock, PracticeRoundsUseTheirOwnRate) {
  gTutorialRound = kRoundClouds;
  gTutorialClockRate = 1.75;
  GameClockUpdate(2);
  // 1.75 degrees times a tick of 2 gives 3.5, and the rate for difficulty 2 plays no part. Both
  // numbers are exact in binary, so plain equality holds.
  EXPECT_EQ(gScore.clock, 3.5);
}

TEST_F(SkyRules, RecordNoticesStartOneAtATime) {
  // Two notices wait at once. Index 2 goes first and its flag is cleared, while 5 has to wait
  // until noticeShowing is back at 0.
  gScore.recordNotice[2] = 1;
  gScore.recordNotice[5] = 1;
  RecordNoticeStart();
  EXPECT_EQ(gScore.noticeIndex, 2);
  EXPECT_EQ(gScore.noticeShowing, 1);
  EXPECT_EQ(gScore.noticeBannerY, 85);
  EXPECT_EQ(gScore.noticeBannerSpeed, 2);
  EXPECT_EQ(gScore.recordNotice[2], 0);
  RecordNoticeStart();  // one is showing
  EXPECT_EQ(gScore.noticeIndex, 2);
  gScore.noticeShowing = 0;
  gScore.noticeWait = 7;
  RecordNoticeStart();
  EXPECT_EQ(gScore.noticeIndex, 5);
  EXPECT_EQ(gScore.noticeWait, 0);
  gScore.noticeShowing = 0;
  RecordNoticeStart();  // none waiting
  EXPECT_EQ(gScore.noticeShowing, 0);
}
