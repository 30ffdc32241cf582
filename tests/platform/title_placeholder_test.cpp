/*
 * Plays the title screen without a window: a click goes in as a fake system message, TitleUpdate
 * takes one step, and the result is read from gTitleState. The tests cover where clicks count,
 * what blocks them, how entry seeds the mascot's timers, and when animations advance. They share
 * global state, so a test that changes something SetUp does not reset puts it back itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/dialogs.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title.h"
#include "title/title_anim.h"

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeOsReset();
    gSoundDisabled = 1;
    gQuitRequested = 0;
    gDialog = nullptr;
    gAlert = 0;
    gAboutOpen = 0;
    memset(&gTitleState, 0, sizeof gTitleState);
  }
  // Queues one left press and runs a single title step, which must take the message and stay on
  // the title.
  void Click(int x, int y) {
    tOsMessage m = {};
    m.kind = kMsgLeftDown;
    m.x = x;
    m.y = y;
    m.buttons = kButtonLeft;
    FakeMessagePush(m);
    // With the window inactive the step's animations stay still, so what
    // the click started is seen as it was set.
    gWindowDeactivated = 1;
    EXPECT_EQ(TitleUpdate(1.0), kTitleStay);
    gWindowDeactivated = 0;
  }
};

TEST_F(TitleTest, ClicksOnTheMascotStartItsReactions) {
  const struct {
    int x, y;
    double reaction, spinLeft, spinRight;
  } cases[] = {
      {517, 191, 100, 0, 0}, {535, 202, 100, 0, 0}, {547, 190, 100, 0, 0}, {564, 202, 100, 0, 0},
      {540, 195, 0, 0, 0},   {516, 195, 0, 0, 0},   {643, 303, 0, 50, 0},  {665, 325, 0, 50, 0},
      {690, 272, 0, 0, 50},  {712, 294, 0, 0, 50},  {713, 294, 0, 0, 0},   {100, 100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    memset(&gTitleState, 0, sizeof gTitleState);
    Click(c.x, c.y);
    EXPECT_EQ(gTitleState.clickReaction, c.reaction) << c.x << "," << c.y;
    EXPECT_EQ(gTitleState.eyeSpinLeft, c.spinLeft) << c.x << "," << c.y;
    EXPECT_EQ(gTitleState.eyeSpinRight, c.spinRight) << c.x << "," << c.y;
  }
}

TEST_F(TitleTest, PopUpsKeepClicksFromTheMascot) {
  gAlert = 4;
  Click(520, 195);
  gAlert = 0;
  gAboutOpen = 1;
  Click(520, 195);
  // One check covers both clicks, since a reaction started by either would still be standing.
  EXPECT_EQ(gTitleState.clickReaction, 0);
}

TEST_F(TitleTest, EntrySeedsTheMascotTimersInOrder) {
  ASSERT_TRUE(InitStuff());
  SeedRand(5);
  // The same four draws are made here first, in the order entry must make them. After reseeding, a
  // swapped or extra draw in TitleEnter would change the timers.
  double hand = 20 + RandMod(100);
  double foot = 100 + RandMod(400);
  double face = 30 + RandMod(100);
  double face2 = 300 + RandMod(400);
  SeedRand(5);
  gTitleState.handTapFrame = 3;
  TitleEnter();
  EXPECT_EQ(gTitleState.handTapTimer, hand);
  EXPECT_EQ(gTitleState.footTapTimer, foot);
  EXPECT_EQ(gTitleState.faceTimer, face);
  EXPECT_EQ(gTitleState.face2Timer, face2);
  EXPECT_EQ(gTitleState.handTapFrame, 3);  // frames keep their values
}

TEST_F(TitleTest, AQuitRequestEndsEveryFrame) {
  gQuitRequested = 1;
  EXPECT_EQ(TitleFrame(), kTitleQuit);
  EXPECT_EQ(TitleUpdate(1.0), kTitleQuit);
}

// Each title step ends with the title's animations, and the falling-blocks
// cells move only while the about box is open.
TEST_F(TitleTest, StepsRunTheTitleAnimations) {
  // A step of 1.0 takes the countdown from 10 to 9, and an inactive window holds it there.
  gTitleState.statusCountdown = 10;
  EXPECT_EQ(TitleUpdate(1.0), kTitleStay);
  EXPECT_EQ(gTitleState.statusCountdown, 9);
  gWindowDeactivated = 1;
  EXPECT_EQ(TitleUpdate(1.0), kTitleStay);
  EXPECT_EQ(gTitleState.statusCountdown, 9);
  gWindowDeactivated = 0;
  // A negative offset moves towards zero, here from -8 to -4 in one step, but only once the about
  // box is open.
  gBlocksGame.dropOffset[3][5] = -8;
  EXPECT_EQ(TitleUpdate(1.0), kTitleStay);
  EXPECT_EQ(gBlocksGame.dropOffset[3][5], -8);
  gAboutOpen = 1;
  EXPECT_EQ(TitleUpdate(1.0), kTitleStay);
  EXPECT_EQ(gBlocksGame.dropOffset[3][5], -4);
  gAboutOpen = 0;
  // SetUp does not clear the blocks game, so the cell is put back by hand.
  gBlocksGame.dropOffset[3][5] = 0;
}
