// Check boxes, labels, buttons and the network status line.
#include "dialogs_fixture.h"
#include "resources/sound_table.h"
#include "resources/text.h"

// Tests single dialog controls: a case opens a bare dialog, adds one or two widgets, sends events
// built by hand and reads back widget state, bound values, hints, sounds and drawn text. A control
// reports to its owner through the int bound to it when it is added. Event positions are taken
// from the widget's own x and y, with the point a few pixels above y to land inside it. Tests that
// loop over a table call SetUp and TearDown themselves where each row needs a fresh dialog.
class ControlsTest : public DialogTest {};

TEST_F(ControlsTest, WindowModeBoxShowsFullScreenAndHintTwentyThreeWhileTheChangeWaits) {
  Open(kDialogSettings);
  d->upperTab = 3;
  gSettings.windowMode = 1;
  // The box shows the opposite of windowMode: 1 is drawn unchecked, and checking it stores 0.
  // Since gFullScreen stays 0, setting and screen then disagree, and that is the waiting change.
  gFullScreen = 0;
  tWidget* box =
      DialogAddControl(d, 10, 10, kWidgetCheckBox, (void*)"full screen", &gSettings.windowMode, nullptr, 'f', 0);
  EXPECT_EQ(box->state, 0);
  Send(Char('f'));
  EXPECT_EQ(box->state, 1);
  EXPECT_EQ(gSettings.windowMode, 0);
  EXPECT_EQ(d->hintShown, 1);
  // The test gave the box no hint, so the toggle itself must have set the id.
  EXPECT_EQ(box->hintId, 23);
  EXPECT_EQ(SoundPlays(kSoundTitleCheck), 1);
  // Moving away first makes sure that the hint seen next comes from hovering and is not left from
  // the toggle.
  Send(Move(500, 500));
  Send(Move((int)box->x + 30, (int)box->y - 5));  // hovering shows it while the change waits
  EXPECT_EQ(d->hintShown, 1);
  Send(Ev(kEventLeftDown, (int)box->x + 5, (int)box->y - 5));  // back: nothing waits
  EXPECT_EQ(gSettings.windowMode, 1);
  EXPECT_EQ(d->hintShown, 0);
  Send(Move((int)box->x + 30, (int)box->y - 5));
  EXPECT_EQ(d->hintShown, 0);
}

TEST_F(ControlsTest, CheckBoxHoverHintsOnTheGameplayPageAndTheTutorialRefusesClicks) {
  for (int kind : {kDialogSettings, kDialogScores, kDialogTutorial}) {
    // Sound counts and settings must start afresh for each kind, so the fixture is set up again
    // inside the loop.
    SetUp();
    Open(kind);
    d->upperTab = 1;
    int value = 0;
    tWidget* box = DialogAddControl(d, 10, 10, kWidgetCheckBox, (void*)"timeless", &value, nullptr, 't', 0);
    box->hintId = 26;
    // Hovering is reported as handled only where it brings up a hint, which is the settings
    // dialog.
    EXPECT_EQ(Send(Move((int)box->x + 40, (int)box->y - 5)), kind == kDialogSettings ? 1 : 0);
    EXPECT_EQ(d->hintShown, kind == kDialogSettings ? 1 : 0);
    Send(Ev(kEventLeftDown, (int)box->x + 5, (int)box->y - 5));
    EXPECT_EQ(value, kind == kDialogTutorial ? 0 : 1) << kind;
    EXPECT_EQ(SoundPlays(kSoundRefused), kind == kDialogTutorial ? 1 : 0);
    // The click left 1 in settings and scores and 0 in the tutorial, so flipping by letter gives
    // 0, 0 and 1.
    Send(Char('t'));  // the tutorial takes the letter
    EXPECT_EQ(value, kind == kDialogTutorial ? 1 : 0) << kind;
    // From here neither letter nor click may change the value, so each kind keeps what the letter
    // gave it.
    box->disabled = 1;
    Send(Char('t'));
    Send(Ev(kEventLeftDown, (int)box->x + 5, (int)box->y - 5));
    EXPECT_EQ(value, kind == kDialogTutorial ? 1 : 0) << kind;
    box->locked = 1;
    EXPECT_NE(FindText(Draw(), "????"), nullptr);
    TearDown();
  }
}

TEST_F(ControlsTest, LabelPassesItsGreyedBuddysHintAndDimming) {
  Open(kDialogScores);
  int value = 0;
  tWidget* list = AddList(150, 50, &value, 'g', {"a", "b"});
  list->hintId = 21;
  tWidget* label = DialogAddControl(d, 20, 50, kWidgetLabel, (void*)"Game:", nullptr, list, 'g', 'x');
  EXPECT_EQ(label->w, TextWidth("Game:"));
  EXPECT_EQ(label->h, 17);
  // The pointer is over the label, so a hint can reach the list only through the buddy link.
  Send(Move((int)label->x + 2, (int)list->y - 3));
  EXPECT_EQ(d->hintShown, 0);  // the buddy is not greyed
  list->disabled = 1;
  Send(Move((int)label->x + 2, (int)list->y - 3));
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(d->hintOwner, list);
  // The hint is placed from the list's position and not from the label's or the pointer's.
  EXPECT_EQ(d->hintX, list->x - 50);
  EXPECT_EQ(d->hintY, list->y - 16);
  const tDrawnText* t = FindText(Draw(), "Game:");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->dim);
  // An open list suppresses the hint even though the buddy is still greyed.
  d->listOpen = 1;
  Send(Move((int)label->x + 2, (int)list->y - 3));
  EXPECT_EQ(d->hintShown, 0);
}

TEST_F(ControlsTest, ButtonsReportReleasesInsideTickOnceAndIgnoreInputWhileClosing) {
  Open(kDialogSettings);
  int value = 7;
  tWidget* b = AddButton(100, 100, &value, "Go", 9, 'g');
  // Adding the button clears the bound value, so the old 7 cannot be taken for a press.
  EXPECT_EQ(value, 0);
  const int x = (int)b->x + 10, y = (int)b->y - 10;
  Send(Move(x, y));
  Send(Move(x + 2, y));
  EXPECT_EQ(b->hover, 1);
  EXPECT_EQ(SoundPlays(kSoundClick), 1);  // once on the way in
  EXPECT_EQ(Send(Ev(kEventLeftDown, x, y)), 1);
  EXPECT_EQ(b->state, 1);
  Send(Ev(kEventLeftUp, 500, 500));  // released outside: only the sound
  EXPECT_EQ(value, 0);
  EXPECT_EQ(b->state, 0);
  // One sound for the press and one for the release, even though the release was outside.
  EXPECT_EQ(SoundPlays(kSoundTitleButton), 2);
  Send(Ev(kEventLeftDown, x, y));
  // The release is reported through the bound value; the return value stays 0.
  EXPECT_EQ(Send(Ev(kEventLeftUp, x, y)), 0);
  EXPECT_EQ(value, kButtonByMouse);

  value = 0;
  b->disabled = 1;
  Send(Ev(kEventLeftDown, x, y));
  Send(Char('g'));
  EXPECT_EQ(b->state, 0);
  EXPECT_EQ(value, 0);
  b->disabled = 0;
  // While the dialog counts down to closing, neither the letter nor a mouse press may start the
  // button.
  d->closeCountdown = 3;
  Send(Char('G'));
  Send(Ev(kEventLeftDown, x, y));
  EXPECT_EQ(b->state, 0);
  d->closeCountdown = 0;
  Send(Char('G'));  // the letter in either case
  EXPECT_EQ(value, kButtonByKey);
}

TEST_F(ControlsTest, CloseTakesEnterAndEscapeOnlyWhenNothingHoldsTheKeys) {
  // In the settings dialog an open list, a focused field or a latched key each block closing. The
  // name entry closes even while its field is focused, but not over an open list.
  const struct {
    int kind;
    bool listOpen, fieldFocused, latched;
    bool pressed;
  } cases[] = {
      {kDialogSettings, false, false, false, true}, {kDialogSettings, true, false, false, false},
      {kDialogSettings, false, true, false, false}, {kDialogSettings, false, false, true, false},
      {kDialogNameEntry, false, true, false, true}, {kDialogNameEntry, true, false, false, false},
  };
  for (const auto& c : cases) {
    for (int key : {kKeyEnter, kKeyEscape}) {
      SetUp();
      Open(c.kind);
      char name[40] = "x";
      AddButton(100, 100, &d->result, "Close");  // first, as the name entry builds it
      tWidget* field = AddField(10, 10, name, sizeof name);
      if (c.fieldFocused) TextFieldFocus(d, field);
      d->listOpen = c.listOpen;
      // Open clears both latches, so they have to be set after it.
      gEnterLatch = gEscapeLatch = c.latched;
      Send(Key(key));
      EXPECT_EQ(d->result != 0, c.pressed) << c.kind << c.listOpen << c.fieldFocused << c.latched << key;
      TearDown();
    }
  }
}

TEST_F(ControlsTest, StatusLineOffersARetryOnlyAfterAFailureAndOutsideTheRetryWait) {
  Open(kDialogScores);
  DialogAddControl(d, 100, 100, kWidgetNetStatus, nullptr, nullptr, nullptr, 't', 0);
  const struct {
    int error;
    double retry;
    const char* text;
    bool offered;
  } cases[] = {
      {0, 0, "status: idle", false},
      {1, 0, "status: connection failed", true},
      {3, 0, "status: bad data", true},
      {2, 20, "status: retrying", false},
  };
  // Errors 1 and 3 with no wait offer a retry. Error 2 with 20 left on the countdown shows the
  // waiting text and offers none.
  for (const auto& c : cases) {
    gNetwork.error = c.error;
    gNetworkRetryCountdown = c.retry;
    const tDrawnText* t = FindText(Draw(), c.text);
    ASSERT_NE(t, nullptr) << c.text;
    // The dialog stands at (160, 160) and the control at (100, 100), which gives x = 260; the
    // text's y is 16 further down, 276.
    EXPECT_EQ(t->x, 260);
    EXPECT_EQ(t->y, 276);
    EXPECT_EQ(t->dim, !c.offered);
    // An offered line also leaves its extent in gStatusLabel, from its x to x plus the text's
    // width.
    EXPECT_EQ(gStatusLabel.shown, c.offered ? 1 : 0);
    if (c.offered) {
      EXPECT_EQ(gStatusLabel.left, 260);
      EXPECT_EQ(gStatusLabel.right, 260 + TextWidth(c.text));
      EXPECT_EQ(gStatusLabel.baseline, 276);
    }
  }
  gStatusLabel.hover = 1;
  gNetwork.error = 1;
  gNetworkRetryCountdown = 0;
  EXPECT_EQ(FindText(Draw(), "status: connection failed")->style, kTextStyleGreen);
}

TEST_F(ControlsTest, NameEntryStatusLineOnlyAfterAnEligibleRegularOnlineGame) {
  // Each hidden row differs from the first in one value. For the timeout, 0 and 10 show the line
  // and 9 hides it.
  const struct {
    int type, online, eligible;
    double timeout;
    bool shown;
  } cases[] = {
      {0, 1, 1, 0, true},  {0, 1, 1, 10, true}, {0, 1, 1, 9, false}, {0, 0, 1, 0, false},
      {0, 1, 0, 0, false}, {2, 1, 1, 0, false},
  };
  for (const auto& c : cases) {
    SetUp();
    Open(kDialogNameEntry);
    DialogAddControl(d, 115, 105, kWidgetNetStatus, nullptr, nullptr, nullptr, 't', 0);
    // SetUp zeroes settings, score and result, so the row's values must be stored after it.
    gSettings.gameType = c.type;
    gSettings.gameModes[kModeOnline] = c.online;
    gScore.onlineEligible = c.eligible;
    gGameOverResult.nameDialogTimeout = c.timeout;
    EXPECT_EQ(FindText(Draw(), "status: idle") != nullptr, c.shown) << c.type << c.online << c.eligible << c.timeout;
    TearDown();
  }
}
