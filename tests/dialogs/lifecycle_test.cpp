// The dialog's life: the toggles, the close countdown after a mouse
// release or a key, closing with its puffs and the custom control set.
#include "dialogs_fixture.h"

class LifecycleTest : public DialogTest {
 protected:
  // Steps until gDialog is gone; the number of steps it took (100: never).
  int StepsToClose() {
    for (int step = 1; step < 100; step++)
      if (DialogStepRun(1.0)) return step;
    return 100;
  }
};

TEST_F(LifecycleTest, MouseReleaseClosesInItsStepAKeyShowsClosePressedForFourTicks) {
  SettingsDialogToggle();
  ASSERT_NE(gDialog, nullptr);
  ASSERT_NE(gDialogCloseButton, nullptr);
  tWidget* close = gDialogCloseButton;
  const int x = (int)close->x + 5;
  const int y = (int)close->y - 5;
  gEnterLatch = gEscapeLatch = 0;
  tInputEvent press = Ev(kEventLeftDown, x, y);
  EXPECT_EQ(DialogInput(gDialog, &press), 1);
  tInputEvent release = Ev(kEventLeftUp, x, y);
  DialogInput(gDialog, &release);
  EXPECT_EQ(gDialog->result, kButtonByMouse);
  EXPECT_EQ(StepsToClose(), 1);

  for (int key : {kKeyEnter, kKeyEscape}) {
    ScoresDialogToggle();
    gEnterLatch = gEscapeLatch = 0;
    tInputEvent e = Key(key);
    DialogInput(gDialog, &e);
    EXPECT_EQ(gDialog->result, kButtonByKey);
    EXPECT_EQ(gDialogCloseButton->state, 1);
    EXPECT_EQ(gEnterLatch, 1);
    EXPECT_EQ(gEscapeLatch, 1);
    EXPECT_EQ(StepsToClose(), 5) << key;  // 5 at the first step, then 4 ticks down to 1
  }
}

TEST_F(LifecycleTest, TogglesOpenAndCloseWithAndWithoutCloseButton) {
  gTitleMenuHover = 2;
  gTitleMenuPressed = 3;
  gTitleBalloon.hover = gTitleBalloon.pressed = 1;
  gTutorialAutoOpen = 1;
  TutorialDialogToggle();
  ASSERT_NE(gDialog, nullptr);
  EXPECT_EQ(gDialog->kind, kDialogTutorial);
  EXPECT_EQ(gTutorialAutoOpen, 0);
  EXPECT_EQ(gTitleMenuHover, 0);
  EXPECT_EQ(gTitleMenuPressed, 0);
  EXPECT_EQ(gTitleBalloon.hover + gTitleBalloon.pressed, 0);
  EXPECT_EQ(gEnterLatch + gEscapeLatch, 2);

  // Any toggle closes whatever is open: with a Close button it is seen pressed.
  SettingsDialogToggle();
  EXPECT_EQ(gDialog->closeCountdown, 5);
  EXPECT_EQ(gDialogCloseButton->state, 1);
  EXPECT_EQ(gDialog->result, 0);
  EXPECT_EQ(StepsToClose(), 5);

  // Without one it goes in the next step; a toggle while closing restarts.
  ScoresDialogToggle();
  gDialogCloseButton = nullptr;
  ScoresDialogToggle();
  EXPECT_EQ(gDialog->closeCountdown, 1);
  ScoresDialogToggle();
  EXPECT_EQ(gDialog->closeCountdown, 1);
  EXPECT_EQ(StepsToClose(), 1);
  EXPECT_EQ(gDialog, nullptr);
}

TEST_F(LifecycleTest, ClosingLeavesNoPuffAndStoresTheCustomSetForSettingsOnly) {
  for (int i = 0; i < kKeySlotCount; i++) gSettings.keys[i] = 'A' + i;
  gSettings.mouseControl = 1;
  gSettings.swapButtons = 1;
  gSettings.middleClickNext = 0;
  gSettings.wheelRotate = 1;
  gSettings.controlPreset = 1;

  ScoresDialogToggle();
  EXPECT_GT(PuffsInUse(), 0);
  DialogClose(&gDialog);
  EXPECT_EQ(PuffsInUse(), 0);
  EXPECT_EQ(gSettings.customControls.stored, 0);
  EXPECT_EQ(gSettings.controlPreset, 1);

  SettingsDialogToggle();
  gStatusLabel.shown = gStatusLabel.hover = 1;
  DialogClose(&gDialog);
  EXPECT_EQ(gDialog, nullptr);
  EXPECT_EQ(PuffsInUse(), 0);
  EXPECT_EQ(gStatusLabel.shown + gStatusLabel.hover, 0);
  const tCustomControls& c = gSettings.customControls;
  for (int i = 0; i < kKeySlotCount; i++) EXPECT_EQ(c.keys[i], 'A' + i);
  EXPECT_EQ(c.mouseControl, 1);
  EXPECT_EQ(c.swapButtons, 1);
  EXPECT_EQ(c.middleClickNext, 0);
  EXPECT_EQ(c.wheelRotate, 1);
  EXPECT_EQ(c.stored, 1);
  EXPECT_EQ(gSettings.controlPreset, 4);

  DialogClose(&gDialog);  // a null dialog is nothing to close
  DialogClose(nullptr);
}

TEST_F(LifecycleTest, CaretsBlinkThirtyShownAndTwentyTwoHidden) {
  Open();
  char name[40] = "Ann";
  int code = 'A';
  tWidget* field = AddField(10, 10, name, sizeof name);
  tWidget* slot = AddSlot(10, 50, &code, 'k');
  TextFieldFocus(d, field);
  tDialogTextField* f = (tDialogTextField*)field->data;
  tDialogKeySlot* s = (tDialogKeySlot*)slot->data;
  Send(Char('k'));  // the field holds the keyboard: k is typed, not arming
  EXPECT_EQ(slot->state, 0);
  Send(Ev(kEventLeftDown, (int)slot->x + 5, (int)slot->y - 5));
  EXPECT_EQ(slot->state, 1);
  EXPECT_EQ(field->state, 0);
  EXPECT_EQ(s->keyHidden, 1);
  TextFieldFocus(d, field);
  std::vector<int> fieldFlips, slotFlips;
  uint8_t fh = f->caretHidden, sh = s->keyHidden;
  for (int t = 1; t <= 104; t++) {
    DialogItemsUpdate(d, 1.0);
    if (f->caretHidden != fh) fieldFlips.push_back(t);
    if (s->keyHidden != sh) slotFlips.push_back(t);
    fh = f->caretHidden;
    sh = s->keyHidden;
  }
  EXPECT_EQ(fieldFlips, (std::vector<int>{30, 52, 82, 104}));
  EXPECT_EQ(slotFlips, (std::vector<int>{22, 52, 74, 104}));
  Send(Char('x'));  // typing shows the caret at once
  EXPECT_EQ(f->caretHidden, 0);
  EXPECT_EQ(f->blinkTimer, 30);
}

TEST_F(LifecycleTest, ReplayedPointerSetsHoverFromTheFirstFrame) {
  gInputEvent = Ev(kEventLeftDown, 130, 530);
  SettingsDialogToggle();
  EXPECT_EQ(gInputEvent.type, kEventMouseMove);
  EXPECT_EQ(gDialogCloseButton->hover, 1);
}
