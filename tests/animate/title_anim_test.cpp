// The title screen's animations: the flame, the mascot's channels, its
// click reaction and eyes, the status highlight, and the about box's well.
#include <cmath>

#include "animate_fixture.h"
#include "title/title_anim.h"

namespace {

using TitleAnim = AnimTest;

// Whole ticks between the first two frame changes of a channel that keeps
// playing.
template <typename Frame>
int FrameLength(Frame frame) {
  int last = frame();
  int changes = 0;
  int start = 0;
  for (int n = 1; n <= 100; n++) {
    TitleMascotUpdate(1);
    if (frame() == last) continue;
    last = frame();
    if (++changes == 1) start = n;
    if (changes == 2) return n - start;
  }
  return -1;
}

void MascotQuiet() {
  gSettings.musicLevel = 2;
  tTitleState& t = gTitleState;
  t.handTapTimer = t.footTapTimer = t.faceTimer = t.face2Timer = 10000;
}

TEST_F(TitleAnim, EachChannelStepsItsFramesAtItsOwnPace) {
  struct tCase {
    const char* name;
    int* runs;
    int* frame;
    int ticks;
  };
  tTitleState& t = gTitleState;
  const tCase cases[] = {
      {"hand", &t.handTapRuns, &t.handTapFrame, 6},
      {"foot", &t.footTapRuns, &t.footTapFrame, 4},
      {"face", &t.faceRuns, &t.faceFrame, 2},
      {"second face", &t.face2Runs, &t.face2Frame, 4},
  };
  for (const tCase& c : cases) {
    AnimStateReset();
    MascotQuiet();
    *c.runs = 100;
    EXPECT_EQ(FrameLength([&] { return *c.frame; }), c.ticks) << c.name;
  }
}

TEST_F(TitleAnim, ARunEndsWhereItsChannelRests) {
  // a hand-tap run is a whole cycle, a foot-tap run half of one
  MascotQuiet();
  gTitleState.handTapRuns = 1;
  gTitleState.footTapRuns = 1;
  gTitleState.faceRuns = 1;
  for (int i = 0; i < 40; i++) TitleMascotUpdate(1);
  EXPECT_EQ(gTitleState.handTapRuns, 0);
  EXPECT_EQ(gTitleState.handTapFrame, 0);
  EXPECT_EQ(gTitleState.footTapRuns, 0);
  EXPECT_EQ(gTitleState.footTapFrame, 3);
  EXPECT_EQ(gTitleState.faceRuns, 0);
  EXPECT_EQ(gTitleState.faceFrame, 0);
}

TEST_F(TitleAnim, ExpiredTimersAreDrawnAgainAndStartTheirChannels) {
  struct tCase {
    double* timer;
    int* runs;
    int low, high;  // the new timer
    int runsLow, runsHigh;
  };
  tTitleState& t = gTitleState;
  const tCase cases[] = {
      {&t.handTapTimer, &t.handTapRuns, 20, 219, 1, 6},
      {&t.footTapTimer, &t.footTapRuns, 200, 599, 1, 1},
      {&t.faceTimer, &t.faceRuns, 150, 449, 1, 1},
      {&t.face2Timer, &t.face2Runs, 300, 699, 1, 1},
  };
  for (const tCase& c : cases) {
    AnimStateReset();
    MascotQuiet();
    *c.timer = 0.5;
    TitleMascotUpdate(1);
    // the run has begun: its clock stands at one tick
    EXPECT_GE(*c.timer, c.low);
    EXPECT_LE(*c.timer, c.high);
    EXPECT_GE(*c.runs, c.runsLow);
    EXPECT_LE(*c.runs, c.runsHigh);
  }
}

TEST_F(TitleAnim, AHandTapTimerExpiringDuringAFootTapStartsNoHandTapping) {
  MascotQuiet();
  gTitleState.footTapRuns = 1;
  gTitleState.handTapTimer = 1;
  TitleMascotUpdate(1);
  EXPECT_EQ(gTitleState.handTapRuns, 0);
  EXPECT_GE(gTitleState.handTapTimer, 20);
}

TEST_F(TitleAnim, WithTheMusicOffBothTappingChannelsRestAndKeepTheirRuns) {
  MascotQuiet();
  gSettings.musicLevel = 0;
  gTitleState.footTapRuns = 1;
  gTitleState.handTapTimer = 1;
  for (int i = 0; i < 300; i++) {
    TitleMascotUpdate(1);
    ASSERT_EQ(gTitleState.handTapFrame, 0);
    ASSERT_EQ(gTitleState.footTapFrame, 0);
  }
  EXPECT_EQ(gTitleState.footTapRuns, 1);  // never used up
  EXPECT_EQ(gTitleState.handTapRuns, 0);  // kept from being drawn
  gSettings.musicLevel = 1;
  for (int i = 0; i < 20; i++) TitleMascotUpdate(1);
  EXPECT_EQ(gTitleState.footTapRuns, 0);
}

TEST_F(TitleAnim, AClickOnTheFaceShowsSixThenFiveThenPlaysOnToRest) {
  MascotQuiet();
  gTitleState.clickReaction = 100;
  gTitleState.face2Frame = 1;
  gTitleState.face2Runs = 1;
  int sixes = 0, fives = 0;
  while (gTitleState.clickReaction != 0) {
    TitleMascotUpdate(1);
    if (gTitleState.clickReaction != 0) {
      if (gTitleState.faceFrame == 6) sixes++;
      if (gTitleState.faceFrame == 5) fives++;
    }
    ASSERT_EQ(gTitleState.face2Frame, 3);
    ASSERT_EQ(gTitleState.face2Runs, 0);
    ASSERT_GE(gTitleState.face2Timer, 300);
  }
  EXPECT_EQ(sixes, 49);  // 99 .. 51 left
  EXPECT_EQ(fives, 50);  // 50 .. 1 left
  EXPECT_EQ(gTitleState.faceFrame, 5);
  EXPECT_EQ(gTitleState.faceRuns, 1);
  // frames 6 to 10, then rest at 0
  int seen[11] = {};
  for (int i = 0; i < 30; i++) {
    TitleMascotUpdate(1);
    seen[gTitleState.faceFrame]++;
  }
  for (int f = 6; f <= 10; f++) EXPECT_GT(seen[f], 0) << f;
  EXPECT_EQ(seen[1] + seen[2] + seen[3] + seen[4], 0);
  EXPECT_EQ(gTitleState.faceFrame, 0);
  EXPECT_EQ(gTitleState.faceRuns, 0);
  EXPECT_EQ(gTitleState.face2Frame, 3);  // holds until its timer runs out
}

// The pointer at window pixel (x, y).
void PointerAt(int x, int y) {
  gInputEvent.x = x;
  gInputEvent.y = y;
}

TEST_F(TitleAnim, TheEyesTurnTowardThePointerWithinTheirLimits) {
  struct tCase {
    int x, y;
    double left, right;  // where each eye comes to rest
  };
  const tCase cases[] = {
      {655, 200, 0, 28.7},     // straight above the left eye
      {655, 500, 170, 75},     // below: the left eye stops at its limit
      {720, 500, 170, -80},    // low and to the right of the right eye
      {100, 100, 68.8, 73.0},  // far up left
      {800, 0, -20, -19.2},    // far up right: the left eye at its limit
  };
  for (const tCase& c : cases) {
    AnimStateReset();
    MascotQuiet();
    PointerAt(c.x, c.y);
    for (int i = 0; i < 300; i++) TitleMascotUpdate(1);
    EXPECT_NEAR(gTitleState.eyeAngleLeft, c.left, 2) << c.x << "," << c.y;
    EXPECT_NEAR(gTitleState.eyeAngleRight, c.right, 2) << c.x << "," << c.y;
  }
}

TEST_F(TitleAnim, WithoutAPointerXTheEyesStandStillEvenWhileSpinning) {
  MascotQuiet();
  gTitleState.eyeAngleLeft = 33;
  gTitleState.eyeSpinLeft = 50;
  gInputEvent.y = 300;
  for (int i = 0; i < 20; i++) TitleMascotUpdate(1);
  EXPECT_EQ(gTitleState.eyeAngleLeft, 33);
  EXPECT_EQ(gTitleState.eyeSpinLeft, 50);
}

TEST_F(TitleAnim, AClickedEyeSpinsAtLeast49TicksAndStopsNearItsTarget) {
  MascotQuiet();
  PointerAt(655, 200);  // the left eye's target is 0
  gTitleState.eyeSpinLeft = 50;
  int ticks = 0;
  while (gTitleState.eyeSpinLeft != 0 && ticks < 1000) {
    TitleMascotUpdate(1);
    ticks++;
  }
  EXPECT_GE(ticks, 49);
  EXPECT_NEAR(gTitleState.eyeAngleLeft, 0, 8);
}

TEST_F(TitleAnim, AnEyeWhoseTargetItCannotReachSpinsUntilThePointerMoves) {
  MascotQuiet();
  PointerAt(705, 290);  // the lower right part of the right eye: target -80
  gTitleState.eyeSpinRight = 50;
  for (int i = 0; i < 500; i++) TitleMascotUpdate(1);
  EXPECT_EQ(gTitleState.eyeSpinRight, 1);
  PointerAt(701, 100);  // straight above: target 0
  int ticks = 0;
  while (gTitleState.eyeSpinRight != 0 && ticks < 100) {
    TitleMascotUpdate(1);
    ticks++;
  }
  EXPECT_EQ(gTitleState.eyeSpinRight, 0);
  EXPECT_LE(ticks, 25);  // at most one turn
}

TEST_F(TitleAnim, TheFlameFlickersOnlyWhileTheBurnerBurnsAndTheBalloonIsFree) {
  struct tCase {
    double burner;
    uint8_t pressed;
    double before, after;
  };
  const tCase cases[] = {
      {1, 0, 5, 6}, {1, 0, 19, 20}, {1, 0, 19.5, 0}, {1, 0, 20, 0},  // above 20 wraps to 0
      {0, 0, 5, 5}, {1, 1, 5, 5},
  };
  for (const tCase& c : cases) {
    gTitleBalloon.burner = c.burner;
    gTitleBalloon.pressed = c.pressed;
    gTitleBalloon.flameTimer = c.before;
    TitleBalloonFlameUpdate(1);
    EXPECT_EQ(gTitleBalloon.flameTimer, c.after) << c.before;
  }
}

// The title step counts the status line down once a step; the animations
// leave it alone, or it would run out twice as fast.
TEST_F(TitleAnim, TheAnimationsLeaveTheStatusLineCountdownAlone) {
  MascotQuiet();
  gTitleState.statusCountdown = 400;
  for (int i = 0; i < 10; i++) TitleUpdateAnimations(1);
  EXPECT_EQ(gTitleState.statusCountdown, 400);
}

TEST_F(TitleAnim, TheAlertFrameDriftsOnlyWhileAnAlertIsOpen) {
  MascotQuiet();
  gScore.puffTick = 5;  // the puff update's tick clock
  TitleUpdateAnimations(1);
  EXPECT_EQ(gScore.puffTick, 5);
  gAlert = 4;
  TitleUpdateAnimations(1);
  EXPECT_EQ(gScore.puffTick, 4);
}

TEST_F(TitleAnim, MovedCellsSlideBackAndClearedCellsCloseInFiveTicks) {
  struct tCell {
    int column, row;
    bool animated;
  };
  const tCell cells[] = {{1, 1, true}, {10, 15, true}, {5, 8, true},
                         {0, 5, false}, {11, 5, false}, {4, 0, false}, {4, 16, false}};
  for (const tCell& c : cells) {
    gBlocksGame.dropOffset[c.column][c.row] = -20;
    gBlocksGame.clearFade[c.column][c.row] = 20;
  }
  for (int i = 0; i < 4; i++) BlocksCellsAnimate(1);
  EXPECT_EQ(gBlocksGame.dropOffset[1][1], -4);
  EXPECT_EQ(gBlocksGame.clearFade[1][1], 4);
  BlocksCellsAnimate(1);
  for (const tCell& c : cells) {
    EXPECT_EQ(gBlocksGame.dropOffset[c.column][c.row], c.animated ? 0 : -20) << c.column << "," << c.row;
    EXPECT_EQ(gBlocksGame.clearFade[c.column][c.row], c.animated ? 0 : 20) << c.column << "," << c.row;
  }
  // a partial step overshooting 0 stops there
  gBlocksGame.dropOffset[3][3] = -1;
  gBlocksGame.clearFade[3][3] = 1;
  BlocksCellsAnimate(0.5);
  EXPECT_EQ(gBlocksGame.dropOffset[3][3], 0);
  EXPECT_EQ(gBlocksGame.clearFade[3][3], 0);
}

}  // namespace
