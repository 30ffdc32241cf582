// The animation dispatcher: what runs while the game is paused or an intro
// panel is up, the frog's start and its lowered sign, the mouse pass, the
// mushroom icon, and the vanish result.
#include "animate_fixture.h"
#include "render/animate.h"

namespace {

using Dispatcher = AnimTest;

TEST_F(Dispatcher, PauseAndIntroPanelFreezeThePlayLayersButNotTheRest) {
  struct tCase {
    int paused;
    int intro;
    bool puffs, play;
  };
  const tCase cases[] = {
      {0, 0, true, true}, {1, 0, false, false}, {0, 16, true, false}, {1, 3, false, false}};
  for (const tCase& c : cases) {
    AnimStateReset();
    gScore.paused = c.paused;
    gRoundIntro = c.intro;
    gScore.readySignY = 100;
    gScore.readySignSpeed = 1;
    gSegment.phase = kPhaseAbandoned;
    gSegment.phaseTimer = 31;
    gSparkles[0].active = 1;
    gSparkles[0].delay = 5;
    gScore.bellTimer = 10;
    gComboMultiplier = 1;
    gScore.skyTick = gScore.puffTick = gScore.segmentAnimTick = 5;  // tick clocks tell who ran

    const bool vanished = GameUpdateAnimations(1);
    SCOPED_TRACE(testing::Message() << "paused " << c.paused << " intro " << c.intro);
    // the sky cells always run (the pause scroll while paused)
    if (c.paused)
      EXPECT_EQ(gScore.pauseAngle, 1);
    else
      EXPECT_EQ(gScore.skyTick, 4);
    EXPECT_EQ(gScore.puffTick == 4, c.puffs);
    EXPECT_EQ(gSparkles[0].delay != 5, c.play);
    EXPECT_EQ(gScore.segmentAnimTick == 4, c.play);
    EXPECT_EQ(gScore.readySignY != 100, c.play);
    EXPECT_EQ(vanished, c.play);
    // always on
    EXPECT_EQ(gScore.bellTimer, 9);
    EXPECT_EQ(gFrog.state, 1);
  }
}

TEST_F(Dispatcher, TheFrogStartsWithACombo) {
  gFrog.frame = 5;
  gFrog.timeline = 70;
  gFrog.x = 300;
  GameUpdateAnimations(1);
  EXPECT_EQ(gFrog.state, 0);  // no combo, no frog
  EXPECT_EQ(gFrog.x, 300);
  gComboMultiplier = 0.5;
  GameUpdateAnimations(1);
  EXPECT_EQ(gFrog.state, 1);
  EXPECT_EQ(gFrog.x, -50);
  EXPECT_EQ(gFrog.frame, 0);
  EXPECT_EQ(gFrog.timeline, 0);
}

// Whole-tick updates until the frog's state is want; the number of updates
// or -1.
int UpdatesUntilFrog(int want, int limit = 1000) {
  for (int n = 1; n <= limit; n++) {
    GameUpdateAnimations(1);
    if (gFrog.state == want) return n;
  }
  return -1;
}

TEST_F(Dispatcher, TheFrogHoldsItsSignWhileTheComboLastsAndLeavesAfter) {
  gComboMultiplier = 1;
  EXPECT_GT(UpdatesUntilFrog(2), 0);
  for (int i = 0; i < 100; i++) GameUpdateAnimations(1);
  EXPECT_EQ(gFrog.state, 2);
  gComboMultiplier = 0;
  GameUpdateAnimations(1);
  EXPECT_EQ(gFrog.state, 3);
  EXPECT_GT(UpdatesUntilFrog(0), 0);
}

TEST_F(Dispatcher, AComboEndingWhileTheFrogHopsInLowersTheSignBeforeItRises) {
  gComboMultiplier = 1;
  GameUpdateAnimations(1);
  ASSERT_EQ(gFrog.state, 1);
  gComboMultiplier = 0;
  int updates = 0;
  while (gFrog.state == 1 && updates < 1000) {
    GameUpdateAnimations(1);
    updates++;
    ASSERT_NE(gFrog.state, 2);  // never seen with its sign up
  }
  EXPECT_EQ(gFrog.state, 3);
  EXPECT_LE(gFrog.signAngle, 5);
  EXPECT_GT(UpdatesUntilFrog(0), 0);
}

TEST_F(Dispatcher, UnderMouseControlTheMouseStepsRunTheMorphTwice) {
  struct tCase {
    int mouseControl;
    uint8_t mouseSteering;
    double spin;
  };
  const tCase cases[] = {{1, 1, 10}, {1, 0, 5}, {0, 1, 5}};
  for (const tCase& c : cases) {
    AnimStateReset();
    SegmentSteering(kSegMorph);
    gScore.segmentAnimTick = 100;  // no tick: the resting arms stay at rest
    gSettings.mouseControl = c.mouseControl;
    gMouseSteering = c.mouseSteering;
    GameUpdateAnimations(1);
    EXPECT_DOUBLE_EQ(gSegment.angle, c.spin) << c.mouseControl << " " << (int)c.mouseSteering;
  }
}

TEST_F(Dispatcher, TheMushroomIconFollowsTheTimerOfItsEffect) {
  struct tCase {
    int icon;
    double smallTimer, reverseTimer;
    int sizeAfter;
  };
  const tCase cases[] = {
      {1, 5.5, 0, 4}, {1, 0.5, 5, 2},  // a timer under one tick counts as run out
      {2, 5, 0, 2},   {2, 0, 5, 4},   {0, 5, 5, 3},
  };
  for (const tCase& c : cases) {
    AnimStateReset();
    gScore.effectIcon = c.icon;
    gScore.effectIconSize = 3;
    gScore.smallTimer = c.smallTimer;
    gScore.reverseTimer = c.reverseTimer;
    GameUpdateAnimations(1);
    GameUpdateAnimations(1);
    EXPECT_EQ(gScore.effectIconSize, c.sizeAfter) << c.icon << " " << c.smallTimer;
  }
}

TEST_F(Dispatcher, OnlyTheNormalPassReportsTheVanishedSegment) {
  gSettings.mouseControl = 1;
  gMouseSteering = 1;
  gSegment.phase = kPhaseAbandoned;
  gSegment.phaseTimer = 0;
  int reports = 0;
  int updates = 0;
  for (; updates < 40 && reports == 0; updates++)
    if (GameUpdateAnimations(1)) reports++;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(updates, 16);  // the phases run once per update
}

}  // namespace
