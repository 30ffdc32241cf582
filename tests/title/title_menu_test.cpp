// The title menu: the keyboard selection, the mouse taking over, the hit
// areas of the stones, the balloon and the about item, presses and
// releases, and the clicks on the figure.
#include "title_fixture.h"

class TitleMenu : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    gTitleBalloon.x = 700;  // out of the way of the stones
    gTitleBalloon.y = 20;
    gTitleBalloon.vx = 0;
    gTitleBalloon.vy = 0;
  }
  // One press of Up or Down (a step with the key held, then one without).
  static void Press(int vk) {
    Hold(vk, true);
    Step();
    Hold(vk, false);
    Step();
  }
  // A move, then the step whose hover reads it (hover runs before the poll).
  static void MoveTo(int x, int y, int buttons = 0) {
    MessagePush(kMsgMouseMove, x, y, buttons);
    Step();
    Step();
  }
  // The hover the title works out for a pointer at (x, y).
  static int HoverAt(int x, int y) {
    gTitleMenuHover = 0;
    gTitleMenuSelection = 0;
    gInputEvent.type = kEventMouseMove;
    gInputEvent.x = x;
    gInputEvent.y = y;
    TitleMenuHover();
    return gTitleMenuHover;
  }
};

TEST_F(TitleMenu, UpAndDownWalkTheStonesInScreenOrder) {
  const struct {
    int hideTutorial;
    int from;
    int vk;
    int to;
  } cases[] = {
      {0, 1, kVkDown, 6}, {0, 6, kVkDown, 2}, {0, 2, kVkDown, 3}, {0, 3, kVkDown, 4}, {0, 4, kVkDown, 4},
      {0, 4, kVkUp, 3},   {0, 3, kVkUp, 2},   {0, 2, kVkUp, 6},   {0, 6, kVkUp, 1},   {0, 1, kVkUp, 1},
      {1, 1, kVkDown, 2}, {1, 2, kVkDown, 3}, {1, 3, kVkDown, 4}, {1, 4, kVkDown, 4},
      {1, 4, kVkUp, 3},   {1, 2, kVkUp, 1},   {1, 1, kVkUp, 1},
  };
  for (const auto& c : cases) {
    gSettings.hideTutorial = c.hideTutorial;
    gTitleMenuSelection = c.from;
    gTitleSounds.clear();
    Press(c.vk);
    EXPECT_EQ(gTitleMenuSelection, c.to) << c.hideTutorial << ": " << c.from << (c.vk == kVkUp ? " up" : " down");
    EXPECT_EQ(SoundsOf(kSoundClick), c.from != c.to ? 1 : 0);
    if (c.from != c.to) {
      EXPECT_EQ(gTitleSounds[0].column, 4);
    }
    EXPECT_EQ(gTitleMenuMoveCount, 10);
  }
}

TEST_F(TitleMenu, TheFirstPressStartsFromWhatTheMouseShowedOrRemembered) {
  const struct {
    int hover, pressed;
    uint8_t balloonHover, balloonPressed;
    int last;
    int after;  // selection after one Down
  } cases[] = {
      {1, 0, 0, 0, 0, 3},  // hovered top scores, moved on to settings in the same press
      {3, 0, 0, 0, 0, 4},  {0, 2, 0, 0, 0, 4}, {4, 0, 0, 0, 0, 3},  // the about item gives nothing
      {0, 0, 1, 0, 0, 6},  {0, 0, 0, 1, 0, 6}, {0, 0, 0, 0, 2, 3}, {0, 0, 0, 0, 3, 4},
      {0, 0, 0, 0, 0, 3},  // nothing: only shows settings
      {5, 0, 0, 0, 0, 3},  // the tutorial stone's hover is no start either
  };
  for (const auto& c : cases) {
    gTitleMenuSelection = 0;
    gTitleMenuHover = c.hover;
    gTitleMenuPressed = c.pressed;
    gTitleBalloon.hover = c.balloonHover;
    gTitleBalloon.pressed = c.balloonPressed;
    gTitleMenuLast = c.last;
    gInputEvent.type = kEventNone;
    Press(kVkDown);
    EXPECT_EQ(gTitleMenuSelection, c.after) << c.hover << " " << c.pressed << " " << c.last;
    EXPECT_EQ(gTitleMenuHover + gTitleMenuPressed + gTitleBalloon.hover + gTitleBalloon.pressed, 0);
  }
}

TEST_F(TitleMenu, AHeldKeyRepeatsEveryEleventhStepAndUpWins) {
  gTitleMenuSelection = 1;
  Hold(kVkDown, true);
  int moves[3] = {0, 0, 0};
  int n = 0;
  for (int step = 1; step <= 23 && n < 3; step++) {
    const int before = gTitleMenuSelection;
    Step();
    if (gTitleMenuSelection != before) moves[n++] = step;
  }
  Hold(kVkDown, false);
  EXPECT_EQ(moves[0], 1);
  EXPECT_EQ(moves[1], 12);
  EXPECT_EQ(moves[2], 23);
  Step();
  // Both keys at once: up is taken.
  gTitleMenuSelection = 3;
  Hold(kVkUp, true);
  Hold(kVkDown, true);
  Step();
  EXPECT_EQ(gTitleMenuSelection, 2);
  EXPECT_EQ(gTitleKeyGuardUp, 10);
  EXPECT_EQ(gTitleKeyGuardDown, 0);
  Hold(kVkUp, false);
  Hold(kVkDown, false);
}

TEST_F(TitleMenu, TenMouseMovesHandTheMenuToTheMouse) {
  gTitleMenuSelection = 3;
  gTitleMenuMoveCount = 10;
  for (int i = 0; i < 9; i++) MoveTo(700, 500 + i);
  EXPECT_EQ(gTitleMenuSelection, 3);
  MoveTo(700, 520);
  EXPECT_EQ(gTitleMenuSelection, 0);
  EXPECT_EQ(gTitleMenuLast, 3);
  // While a key is held the count is armed again.
  gTitleMenuSelection = 2;
  gTitleMenuMoveCount = 1;
  gTitleKeyGuardDown = 50;  // held, but not moving the selection
  Hold(kVkDown, true);
  MoveTo(700, 530);
  Hold(kVkDown, false);
  EXPECT_EQ(gTitleMenuSelection, 2);
  EXPECT_EQ(gTitleMenuMoveCount, 10);
}

TEST_F(TitleMenu, TheStonesAreHitInsideTheirLeaningBounds) {
  const struct {
    int hideTutorial;
    int x, y;
    int hover;
  } cases[] = {
      // hidden layout: d = (x - 160) / 10 truncated
      {1, 157, 368, 1}, {1, 157, 367, 0}, {1, 157, 400, 1}, {1, 157, 401, 0},  // d 0 at x 157
      {1, 155, 380, 0}, {1, 156, 380, 1}, {1, 262, 380 - 10, 1}, {1, 263, 370, 0},
      {1, 262, 357 - 10 + 11, 1}, {1, 262, 357, 0},  // d 10: 357 < y < 391
      {1, 173, 415, 2}, {1, 172, 420, 0}, {1, 255, 448 - 9, 2}, {1, 255, 449 - 9, 0},
      {1, 198, 462 - 3, 3}, {1, 197, 470, 0}, {1, 242, 494 - 8, 3}, {1, 242, 495 - 8, 0},
      // shown layout: e = (x - 160) / 8 truncated
      {0, 171, 368 - 1, 5}, {0, 171, 367 - 1, 0}, {0, 252, 396 - 11, 5}, {0, 252, 397 - 11, 0},
      {0, 159, 403, 1}, {0, 158, 410, 0}, {0, 264, 431 - 13, 1}, {0, 265, 420, 0},
      {0, 177, 435 - 2, 2}, {0, 259, 464 - 12, 2}, {0, 259, 465 - 12, 0},
      {0, 199, 468 - 4, 3}, {0, 244, 493 - 10, 3}, {0, 245, 480, 0},
      {0, 300, 300, 0},
  };
  for (const auto& c : cases) {
    gSettings.hideTutorial = c.hideTutorial;
    EXPECT_EQ(TitleStoneAt(c.x, c.y), c.hover) << c.hideTutorial << ": " << c.x << "," << c.y;
  }
}

TEST_F(TitleMenu, TheAboutItemAndTheBalloonHaveTheirAreas) {
  const struct {
    int x, y;
    bool about;
  } abouts[] = {
      {463, 318, true}, {490, 328, true}, {462, 318, false}, {444, 344, true}, {443, 350, false},
      {536, 327, true}, {567, 348, true}, {568, 340, false}, {530, 377, true}, {530, 378, false},
      {500, 300, false},
  };
  for (const auto& a : abouts) EXPECT_EQ(TitleAboutItemAt(a.x, a.y), a.about) << a.x << "," << a.y;
  gTitleBalloon.x = 300;
  gTitleBalloon.y = 200;
  const struct {
    int x, y;
    bool balloon;
  } balloons[] = {{304, 226, true}, {303, 240, false}, {375, 259, true}, {376, 240, false},
                  {340, 225, false}, {340, 260, false}};
  for (const auto& b : balloons) EXPECT_EQ(TitleBalloonAt(b.x, b.y), b.balloon) << b.x << "," << b.y;
}

TEST_F(TitleMenu, TheHoverTickComesFromTheItemsSide) {
  const struct {
    double balloonX;
    int column;
  } cases[] = {{10, 1}, {-40, 1}, {106, 2}, {320, 6}, {790, 14}, {900, 15}};
  for (const auto& c : cases) {
    gTitleBalloon.x = c.balloonX;
    EXPECT_EQ(TitleBalloonTickColumn(), c.column) << c.balloonX;
  }
  gTitleBalloon.x = 600;
  gTitleBalloon.y = 100;
  const struct {
    int x, y;
    int column;
  } ticks[] = {{200, 420, 4}, {620, 140, 11}, {500, 370, 10}};
  for (const auto& t : ticks) {
    gTitleSounds.clear();
    gTitleBalloon.hover = 0;
    HoverAt(t.x, t.y);
    ASSERT_EQ(gTitleSounds.size(), 1u) << t.x;
    EXPECT_EQ(gTitleSounds[0].id, kSoundClick);
    EXPECT_EQ(gTitleSounds[0].column, t.column);
    EXPECT_EQ(gTitleSounds[0].factor, 0.08);
    // Staying on the item ticks no more.
    gTitleMenuSelection = 0;
    TitleMenuHover();
    EXPECT_EQ(gTitleSounds.size(), 1u);
  }
}

TEST_F(TitleMenu, HoverWaitsForTheMouseWhileTheKeyboardSelects) {
  gTitleMenuSelection = 3;
  gInputEvent.x = 200;
  gInputEvent.y = 420;  // over top scores in the shown layout
  gInputEvent.type = kEventKey;
  TitleMenuHover();
  EXPECT_EQ(gTitleMenuHover, 0);
  gInputEvent.type = kEventMouseMove;
  Hold(kVkUp, true);
  TitleMenuHover();
  Hold(kVkUp, false);
  EXPECT_EQ(gTitleMenuHover, 0);
  TitleMenuHover();
  EXPECT_EQ(gTitleMenuHover, 1);
  EXPECT_EQ(gTitleMenuSelection, 0);
  // An unknown pointer position, or anything open, gives no hover.
  gTitleMenuHover = 0;
  gInputEvent.x = 0;
  TitleMenuHover();
  EXPECT_EQ(gTitleMenuHover, 0);
  gInputEvent.x = 200;
  gAboutOpen = 1;
  TitleMenuHover();
  EXPECT_EQ(gTitleMenuHover, 0);
  gAboutOpen = 0;
}

TEST_F(TitleMenu, APressDraggedToAnotherItemOpensAndLightsNothing) {
  MoveTo(200, 415);  // top scores
  ASSERT_EQ(gTitleMenuHover, 1);
  MessagePush(kMsgLeftDown, 200, 415, kButtonLeft);
  Step();
  EXPECT_EQ(gTitleMenuPressed, 1);
  MoveTo(210, 445, kButtonLeft);  // over settings, the button still down
  EXPECT_EQ(gTitleMenuHover, 0);
  MessagePush(kMsgLeftUp, 210, 445);
  Step();
  EXPECT_EQ(gDialog, nullptr);
  EXPECT_EQ(gTitleMenuPressed, 0);
  // Pressed and released on the same stone, it acts.
  const struct {
    int x, y;
    int kind;
  } items[] = {{200, 415, kDialogScores}, {210, 445, kDialogSettings}, {200, 370, kDialogTutorial}};
  for (const auto& it : items) {
    DialogClose(&gDialog);
    MoveTo(it.x, it.y);
    MessagePush(kMsgLeftDown, it.x, it.y, kButtonLeft);
    Step();
    gTitleSounds.clear();
    MessagePush(kMsgLeftUp, it.x, it.y);
    Step();
    ASSERT_NE(gDialog, nullptr) << it.x << "," << it.y;
    EXPECT_EQ(gDialog->kind, it.kind);
    EXPECT_EQ(SoundsOf(kSoundTitleButton), 1);
  }
  DialogClose(&gDialog);
  MoveTo(500, 370);
  MessagePush(kMsgLeftDown, 500, 370, kButtonLeft);
  Step();
  MessagePush(kMsgLeftUp, 500, 370);
  Step();
  EXPECT_EQ(gAboutOpen, 1);
  gAboutOpen = 0;
  MoveTo(220, 470);  // exit
  MessagePush(kMsgLeftDown, 220, 470, kButtonLeft);
  Step();
  MessagePush(kMsgLeftUp, 220, 470);
  EXPECT_EQ(Step(), kTitleQuit);
  EXPECT_EQ(gQuitRequested, 1);
}

TEST_F(TitleMenu, TheBalloonPressedAndReleasedStartsAGame) {
  gTitleBalloon.x = 300;
  gTitleBalloon.y = 200;
  MoveTo(340, 240);
  ASSERT_EQ(gTitleBalloon.hover, 1);
  MessagePush(kMsgLeftDown, 340, 240, kButtonLeft);
  Step();
  ASSERT_EQ(gTitleBalloon.pressed, 1);
  const double x = gTitleBalloon.x;
  const double y = gTitleBalloon.y;
  // A held balloon hangs still, and no stone lights meanwhile.
  MoveTo(200, 415, kButtonLeft);
  EXPECT_EQ(gTitleBalloon.x, x);
  EXPECT_EQ(gTitleBalloon.y, y);
  EXPECT_EQ(gTitleMenuHover, 0);
  MoveTo(340, 240, kButtonLeft);
  gTutorialRound = 4;
  MessagePush(kMsgLeftUp, 340, 240);
  EXPECT_EQ(Step(), kTitleNewGame);
  EXPECT_EQ(gTutorialRound, 0);
  EXPECT_EQ(gTitleBalloon.pressed + gTitleBalloon.hover, 0);
  // Released away from it: only the press ends.
  MoveTo(340, 240);
  MessagePush(kMsgLeftDown, 340, 240, kButtonLeft);
  Step();
  ASSERT_EQ(gTitleBalloon.pressed, 1);
  MoveTo(100, 100, kButtonLeft);
  MessagePush(kMsgLeftUp, 100, 100);
  EXPECT_EQ(Step(), kTitleStay);
  EXPECT_EQ(gTitleBalloon.pressed, 0);
}

TEST_F(TitleMenu, ClicksOnTheFigureStartItsReactions) {
  const struct {
    int x, y;
    double poke, spinLeft, spinRight;
  } cases[] = {
      {517, 191, 100, 0, 0}, {535, 202, 100, 0, 0}, {547, 190, 100, 0, 0}, {564, 202, 100, 0, 0},
      {540, 195, 0, 0, 0},   {516, 195, 0, 0, 0},   {643, 303, 0, 50, 0},  {665, 325, 0, 50, 0},
      {690, 272, 0, 0, 50},  {712, 294, 0, 0, 50},  {713, 294, 0, 0, 0},   {100, 100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    for (int blocked = 0; blocked < 2; blocked++) {
      memset(&gTitleState, 0, sizeof gTitleState);
      if (blocked) gAlert = kAlertDataDirReadOnly;
      tInputEvent e = {};
      e.type = kEventLeftDown;
      e.x = c.x;
      e.y = c.y;
      e.leftButton = 1;
      if (!blocked) TitleMenuButtons(&e);
      else {
        MessagePush(kMsgLeftDown, c.x, c.y, kButtonLeft);
        gWindowDeactivated = 1;  // the reactions stand still as set
        Step();
        gWindowDeactivated = 0;
      }
      gAlert = 0;
      EXPECT_EQ(gTitleState.clickReaction, blocked ? 0 : c.poke) << c.x << "," << c.y;
      EXPECT_EQ(gTitleState.eyeSpinLeft, blocked ? 0 : c.spinLeft) << c.x << "," << c.y;
      EXPECT_EQ(gTitleState.eyeSpinRight, blocked ? 0 : c.spinRight) << c.x << "," << c.y;
    }
  }
}
