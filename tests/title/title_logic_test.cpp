// The title step: pop-ups in their order, the keys on the bare title and
// over what is open, F1 and F12, the open dialog's step with its practice
// rounds and page turns, and the online status label.
#include "sky/segment.h"
#include "title_fixture.h"

class TitleLogic : public TitleTest {};

// ---- pop-ups ------------------------------------------------------------------------------

TEST_F(TitleLogic, PopUpsComeInOrderEachTwentyTicksAfterTheLastClosed) {
  TitleStateReset();
  gSoundDisabled = 1;
  gSettingsReadOnly = 1;
  gWriteAlertShown = 0;
  gSettings.alertNeverAgain = 0;  // first run
  TitleEnter();
  // 30 ticks, then the sound alert.
  Steps(30);
  EXPECT_EQ(gAlert, 0);
  Step();
  ASSERT_EQ(gAlert, kAlertSoundFailed);
  EXPECT_EQ(gTitlePopupDelay, 20);
  // The delay stands while the alert is open.
  Steps(40);
  EXPECT_EQ(gAlert, kAlertSoundFailed);
  EXPECT_EQ(gTitlePopupDelay, 20);
  KeyPush(kVkReturn);
  Steps(5);  // shown pressed four steps, closed in the fifth
  ASSERT_EQ(gAlert, 0);
  Steps(19);
  EXPECT_EQ(gAlert, 0);
  Steps(2);
  ASSERT_EQ(gAlert, kAlertDataDirReadOnly);
  gAlertCloseCountdown = 1;  // a click on Close
  Step();
  ASSERT_EQ(gAlert, 0);
  Steps(20);
  EXPECT_EQ(gDialog, nullptr);
  Step();
  ASSERT_NE(gDialog, nullptr);
  EXPECT_EQ(gDialog->kind, kDialogTutorial);
  // Each alert opens once per run.
  DialogClose(&gDialog);
  Steps(40);
  EXPECT_EQ(gAlert, 0);
  EXPECT_EQ(gDialog, nullptr);
}

TEST_F(TitleLogic, NoPopUpOpensOverADialogOrTheAboutBox) {
  gTutorialAutoOpen = 1;
  gSoundDisabled = 1;
  ScoresDialogToggle();
  Steps(30);
  EXPECT_EQ(gAlert, 0);
  EXPECT_EQ(gDialog->kind, kDialogScores);
  DialogClose(&gDialog);
  gAboutOpen = 1;
  Steps(30);
  EXPECT_EQ(gAlert, 0);
  gAboutOpen = 0;
  Step();
  EXPECT_EQ(gAlert, kAlertSoundFailed);
  gAlert = 0;
  // The never-again box keeps the sound alert away for good.
  gSoundAlertShown = 0;
  gSettings.alertNeverAgain |= kNeverAgainSoundAlert;
  gTitlePopupDelay = 0;
  Step();
  EXPECT_EQ(gAlert, 0);
  EXPECT_EQ(gDialog != nullptr && gDialog->kind == kDialogTutorial, true);
}

// ---- keys ---------------------------------------------------------------------------------

TEST_F(TitleLogic, EnterHeldFromTheGameStartsNothingUntilReleased) {
  TitleEnter();
  gTitlePopupDelay = 0;
  Hold(kVkReturn, true);
  EXPECT_EQ(Steps(5), kTitleStay);
  Hold(kVkReturn, false);
  Step();
  Hold(kVkReturn, true);
  EXPECT_EQ(Step(), kTitleNewGame);
}

TEST_F(TitleLogic, EnterAndSpaceActOnTheSelection) {
  const struct {
    int selection;
    bool space;
    int result;
    int dialog;  // kind opened; 0 none
  } cases[] = {
      {0, false, kTitleNewGame, 0}, {1, false, kTitleNewGame, 0}, {1, true, kTitleNewGame, 0},
      {2, false, kTitleStay, kDialogScores}, {3, true, kTitleStay, kDialogSettings},
      {6, false, kTitleStay, kDialogTutorial}, {4, false, kTitleQuit, 0}, {4, true, kTitleQuit, 0},
  };
  for (const auto& c : cases) {
    DialogClose(&gDialog);
    gEnterLatch = 0;
    gTitleMenuSelection = c.selection;
    gTutorialRound = 9;
    if (c.space) CharPush(' ');
    else KeyPush(kVkReturn);
    Hold(c.space ? kVkSpace : kVkReturn, true);
    const int r = Step();
    Hold(c.space ? kVkSpace : kVkReturn, false);
    EXPECT_EQ(r, c.result) << "selection " << c.selection;
    EXPECT_EQ(gDialog ? gDialog->kind : 0, c.dialog) << "selection " << c.selection;
    if (r == kTitleNewGame) {
      EXPECT_EQ(gTutorialRound, 0);
    }
    Step();  // the key is up again
  }
}

TEST_F(TitleLogic, EscapeEndsTheProgramOnlyOnTheBareTitle) {
  ScoresDialogToggle();
  Hold(kVkEscape, true);
  EXPECT_EQ(Steps(3), kTitleStay);
  DialogClose(&gDialog);
  gEscapeLatch = 1;  // as the dialog's Escape would leave it
  EXPECT_EQ(Step(), kTitleStay) << "a held Escape acts once";
  Hold(kVkEscape, false);
  Step();
  Hold(kVkEscape, true);
  EXPECT_EQ(Step(), kTitleQuit);
}

TEST_F(TitleLogic, AltEnterOnlySwitchesTheScreenMode) {
  for (int selection : {0, 3}) {
    gTitleMenuSelection = selection;
    Hold(kVkAlt, true);
    Hold(kVkReturn, true);
    KeyPush(kVkReturn, true);
    EXPECT_EQ(Step(), kTitleStay);
    EXPECT_EQ(gDialog, nullptr);
    EXPECT_EQ(gEnterLatch, 1);
    Hold(kVkAlt, false);
    Hold(kVkReturn, false);
    Step();
  }
  // Alt held with Enter starts nothing even before the Enter event is taken.
  Hold(kVkAlt, true);
  Hold(kVkReturn, true);
  MessagePush(kMsgMouseMove, 700, 550);
  EXPECT_EQ(Step(), kTitleStay);
  Hold(kVkReturn, false);
  // Nor does it confirm an alert or close the about box.
  gAlert = kAlertDataDirReadOnly;
  Hold(kVkAlt, true);
  KeyPush(kVkReturn, true);
  Step();
  EXPECT_EQ(gAlertCloseCountdown, 0);
  gAlert = 0;
  gAboutOpen = 1;
  KeyPush(kVkReturn, true);
  Step();
  EXPECT_EQ(gAboutCloseCountdown, 0);
  Hold(kVkAlt, false);
}

TEST_F(TitleLogic, LettersToggleTheirDialogs) {
  const struct {
    int letter;
    int open;     // kind open before; 0 none
    bool closing; // that dialog is already closing
    int after;    // kind open after the step; 0 none
    bool pressed; // the letter started the open dialog's close
  } cases[] = {
      {'s', 0, false, kDialogSettings, false},  {'S', 0, false, kDialogSettings, false},
      {'t', 0, false, kDialogScores, false},    {'T', 0, false, kDialogScores, false},
      {'h', 0, false, kDialogTutorial, false},  {'H', 0, false, kDialogTutorial, false},
      {'s', kDialogSettings, false, kDialogSettings, true},
      {'t', kDialogScores, false, kDialogScores, true},
      {'h', kDialogTutorial, false, kDialogTutorial, true},
      {'s', kDialogScores, false, kDialogScores, false},  // another dialog's letter does nothing
      {'h', kDialogSettings, false, kDialogSettings, false},
      {'s', kDialogSettings, true, kDialogSettings, false},  // already closing
  };
  for (const auto& c : cases) {
    DialogClose(&gDialog);
    if (c.open == kDialogSettings) SettingsDialogToggle();
    if (c.open == kDialogScores) ScoresDialogToggle();
    if (c.open == kDialogTutorial) TutorialDialogToggle();
    if (c.closing) gDialog->closeCountdown = 3;
    const double countdown = gDialog ? gDialog->closeCountdown : 0;
    gTitleSounds.clear();
    CharPush(c.letter);
    TitleUpdate(0.001);  // a tiny step, so the close countdown barely moves
    ASSERT_EQ(gDialog ? gDialog->kind : 0, c.after) << (char)c.letter << " over " << c.open;
    if (c.open != 0) {
      EXPECT_EQ(gDialog->closeCountdown > countdown, c.pressed) << (char)c.letter << " over " << c.open;
    }
    EXPECT_EQ(SoundsOf(kSoundTitleButton), c.pressed || c.open == 0 ? 1 : 0) << (char)c.letter;
  }
}

TEST_F(TitleLogic, LettersAreIgnoredUnderAnAlertOrTheAboutBox) {
  for (int letter : {'s', 't', 'h', 'a'}) {
    gAlert = kAlertDataDirReadOnly;
    CharPush(letter);
    Step();
    EXPECT_EQ(gDialog, nullptr);
    EXPECT_EQ(gAboutOpen, 0);
    gAlert = 0;
    gAboutOpen = 1;
    if (letter != 'a') {
      CharPush(letter);
      Step();
      EXPECT_EQ(gDialog, nullptr);
    }
    gAboutOpen = 0;
  }
}

TEST_F(TitleLogic, AOpensTheAboutBoxAndClosesItUnlessBoundToAGameKey) {
  CharPush('A');
  Step();
  EXPECT_EQ(gAboutOpen, 0) << "only the small a";
  CharPush('a');
  Step();
  ASSERT_EQ(gAboutOpen, 1);
  EXPECT_EQ(gTitleFlash, 0);
  // The defaults bind the space bar (drop) and Enter (code 4, turn right).
  const struct {
    int turnRight, drop;  // bindings of slots 8 and 12; 0 keeps the default
    int key;             // 'a', ' ' or Enter (-1)
    bool closes;
  } cases[] = {
      {0, 0, 'a', true},     {0, 0, ' ', false},   {0, 0, -1, false},    {'Q', 'W', ' ', true},
      {'Q', 'W', -1, true},  {'A', 0, 'a', false}, {3, 'W', -1, false},  {'B', 0, 'a', true},
      {'Q', kKeySpace, ' ', false},
  };
  for (const auto& c : cases) {
    SettingsDefaultsSet(kSettingsDefaultsPreferences);
    gSettings.controlPresetApplied = gSettings.controlPreset;
    gSettings.alertNeverAgain = kNeverAgainTutorialShown;
    if (c.turnRight) gSettings.keys[kKeySlotTurnRight] = c.turnRight;
    if (c.drop) gSettings.keys[kKeySlotDrop] = c.drop;
    gAboutOpen = 1;
    gAboutCloseCountdown = 0;
    gEnterLatch = 0;
    if (c.key == -1) KeyPush(kVkReturn);
    else CharPush(c.key);
    TitleUpdate(0.001);
    EXPECT_EQ(gAboutCloseCountdown != 0, c.closes) << c.key << " with " << c.turnRight << ", " << c.drop;
  }
}

TEST_F(TitleLogic, F1TwiceWithinItsWindowShowsEveryHiddenPanelAgain) {
  const struct {
    int gap;          // steps between the presses
    uint8_t before;
    uint8_t after;
    bool flash;
  } cases[] = {
      {10, 0x7f, 0x40, true}, {179, 0x21, 0x40, true}, {181, 0x7f, 0x7f, false}, {10, 0, 0, false},
  };
  for (const auto& c : cases) {
    gSettings.alertNeverAgain = c.before;
    gF1Window = 0;
    gTitleFlash = 0;
    Hold(kVkF1, true);
    Step();
    Hold(kVkF1, false);
    Steps(c.gap - 1);
    Hold(kVkF1, true);
    Step();
    Hold(kVkF1, false);
    EXPECT_EQ(gSettings.alertNeverAgain, c.after) << c.gap;
    EXPECT_EQ(gTitleFlash != 0, c.flash) << c.gap;
    Step();
  }
  // A held F1 is one press; the about box keeps F1 to itself.
  gSettings.alertNeverAgain = 0x7f;
  gF1Window = 0;
  Hold(kVkF1, true);
  Steps(20);
  Hold(kVkF1, false);
  EXPECT_EQ(gSettings.alertNeverAgain, 0x7f);
  gF1Window = 0;
  gAboutOpen = 1;
  for (int i = 0; i < 2; i++) {
    Hold(kVkF1, true);
    Step();
    Hold(kVkF1, false);
    Step();
  }
  EXPECT_EQ(gSettings.alertNeverAgain, 0x7f);
}

TEST_F(TitleLogic, TheTitleStepCountsTheStatusLineDown) {
  gTitleState.statusCountdown = 400;
  Steps(399);
  EXPECT_EQ(gTitleState.statusCountdown, 1);
  TitleUpdate(1.0);
  EXPECT_EQ(gTitleState.statusCountdown, 0);
  TitleUpdate(0.5);
  EXPECT_EQ(gTitleState.statusCountdown, 0);
}

// ---- the dialog step ----------------------------------------------------------------------

TEST_F(TitleLogic, APracticeButtonStartsItsRound) {
  const struct {
    int value;      // 1 clicked, 5 by key
    int stepsUntil; // the step that returns 3
  } cases[] = {{1, 1}, {5, 5}};
  for (const auto& c : cases) {
    TitleStateReset();
    TitleEnter();
    gTitlePopupDelay = 0;
    TutorialDialogToggle();
    gSettings.hideCursor = 1;
    gCursorVisible = 1;
    gPracticeButtons[7] = c.value;
    int returned = 0;
    for (int step = 1; step <= 6 && !returned; step++)
      if (Step() == kTitleNewGame) returned = step;
    EXPECT_EQ(returned, c.stepsUntil) << c.value;
    EXPECT_EQ(gTutorialRound, 7);
    EXPECT_EQ(gRoundIntro, 7);
    EXPECT_EQ(gRoundIntroClose, 0);
    EXPECT_EQ(gDialog, nullptr);
    EXPECT_EQ(gPracticeButtons[7], 0);
    EXPECT_EQ(gCursorVisible, 1) << "the cursor stays on this road";
  }
}

TEST_F(TitleLogic, BackAndNextTurnTheTutorialPage) {
  const struct {
    int page;
    bool next;
    int value;
    int turnsAfter;  // steps
    int pageAfter;
  } cases[] = {{4, true, 1, 1, 5}, {4, false, 1, 1, 3}, {4, true, 5, 5, 5}, {9, true, 1, 1, 1}, {2, false, 5, 5, 1}};
  for (const auto& c : cases) {
    DialogClose(&gDialog);
    gSettings.tutorialPage = c.page;
    TutorialDialogToggle();
    (c.next ? gTutorialNextPressed : gTutorialBackPressed) = c.value;
    Steps(c.turnsAfter - 1);
    EXPECT_EQ(gSettings.tutorialPage, c.page);
    Step();
    EXPECT_EQ(gSettings.tutorialPage, c.pageAfter) << c.page << (c.next ? " next" : " back");
    EXPECT_EQ(gDialog->upperTab, c.pageAfter);
    EXPECT_EQ(gTutorialNextPressed + gTutorialBackPressed, 0);
  }
  // Under another dialog the values are cleared.
  DialogClose(&gDialog);
  ScoresDialogToggle();
  gTutorialNextPressed = 5;
  gSettings.tutorialPage = 3;
  Steps(6);
  EXPECT_EQ(gTutorialNextPressed, 0);
  EXPECT_EQ(gTutorialNextCountdown, 0);
  EXPECT_EQ(gSettings.tutorialPage, 3);
}

// The open tutorial's piece pictures, 0 when it shows none.
static int TutorialPictures(int segmentId, tSegment** found) {
  int count = 0;
  for (tWidget* w = gDialog->firstWidget; w; w = w->next) {
    if (w->type != kWidgetPiece) continue;
    count++;
    if (((tSegment*)w->data)->id == segmentId) *found = (tSegment*)w->data;
  }
  return count;
}

// Back from practice the tutorial opens on the page the round came from,
// built whole; a page turn builds the next page, and the pictures move.
TEST_F(TitleLogic, TheTutorialBuildsItsPagesAndAnimatesTheirPictures) {
  TitleStateReset();
  gSettings.alertNeverAgain = kNeverAgainTutorialShown;
  gSettings.tutorialPage = 4;
  gTutorialRound = 7;
  TitleEnter();
  Steps(11);
  ASSERT_NE(gDialog, nullptr);
  ASSERT_EQ(gDialog->kind, kDialogTutorial);
  EXPECT_EQ(gDialog->upperTab, 4);
  tSegment* star = nullptr;
  EXPECT_EQ(TutorialPictures(kSegStar, &star), 5) << "the specials page";
  EXPECT_EQ(star, nullptr);
  gTutorialNextPressed = 1;
  Step();
  EXPECT_EQ(gDialog->upperTab, 5);
  EXPECT_EQ(TutorialPictures(kSegStar, &star), 5) << "the rare specials page";
  ASSERT_NE(star, nullptr);
  const double angle = star->angle;
  Steps(4);
  EXPECT_DOUBLE_EQ(star->angle, angle + 4 * 0.5) << "the star turns half a degree a tick";
  // Pages without pictures after it: the tutorial shows none there.
  gTutorialNextPressed = 1;
  Step();
  EXPECT_EQ(gDialog->upperTab, 6);
  EXPECT_EQ(TutorialPictures(kSegStar, &star), 0);
}

TEST_F(TitleLogic, AClosingDialogSetsThePopUpDelay) {
  ScoresDialogToggle();
  gDialog->result = 5;
  Steps(4);
  ASSERT_NE(gDialog, nullptr);
  Step();
  EXPECT_EQ(gDialog, nullptr);
  EXPECT_EQ(gTitlePopupDelay, 20);
  SettingsDialogToggle();
  gDialog->result = 1;
  Step();
  EXPECT_EQ(gDialog, nullptr);
}

// ---- the online status label --------------------------------------------------------------

TEST_F(TitleLogic, TheStatusLabelRetriesOnAClickOrT) {
  const struct {
    int x, y;
    bool hover;
  } edges[] = {
      {97, 282, true}, {96, 282, false}, {303, 282, true}, {304, 282, false},
      {200, 300, true}, {200, 301, false}, {200, 264, false}, {200, 265, false}, {200, 282, true},
  };
  for (const auto& e : edges) {
    gStatusLabel.shown = 1;
    gStatusLabel.left = 100;
    gStatusLabel.right = 300;
    gStatusLabel.baseline = 300;
    MessagePush(kMsgMouseMove, e.x, e.y);
    Step();
    EXPECT_EQ(gStatusLabel.hover, e.hover ? 1 : 0) << e.x << "," << e.y;
  }
  // A click on it retries and hides it.
  gNetwork.pending = 1;
  gNetwork.error = 1;
  gStatusLabel = {};
  gStatusLabel.shown = 1;
  gStatusLabel.left = 100;
  gStatusLabel.right = 300;
  gStatusLabel.baseline = 300;
  MessagePush(kMsgLeftDown, 200, 290, kButtonLeft);
  Step();
  EXPECT_EQ(gStatusLabel.shown, 0);
  EXPECT_EQ(gStatusLabel.hover, 0);
  // A t in the top scores retries and does not also close the dialog.
  ScoresDialogToggle();
  gNetwork.error = 1;
  gStatusLabel.shown = 1;
  CharPush('t');
  TitleUpdate(0.001);
  EXPECT_EQ(gStatusLabel.shown, 0);
  EXPECT_EQ(gDialog->closeCountdown, 0);
  // With no label offered, t closes the top scores as usual.
  CharPush('t');
  TitleUpdate(0.001);
  EXPECT_NE(gDialog->closeCountdown, 0);
}

TEST_F(TitleLogic, NoRetryWhereAClosedDialogsLabelWas) {
  ScoresDialogToggle();
  gStatusLabel.shown = 1;
  gStatusLabel.left = 100;
  gStatusLabel.right = 300;
  gStatusLabel.baseline = 300;
  DialogClose(&gDialog);
  MessagePush(kMsgLeftDown, 200, 290, kButtonLeft);
  Step();
  EXPECT_EQ(gStatusLabel.hover, 0) << "the closed dialog's label is no longer there";
}

// A preset chosen in the settings reaches the bindings at the title's next step.
TEST_F(TitleLogic, AChosenControlPresetIsAppliedAtTheNextStep) {
  gSettings.controlPreset = 1;
  gSettings.controlPresetApplied = 0;
  Step();
  EXPECT_EQ(gSettings.controlPresetApplied, 1);
}

TEST_F(TitleLogic, TheSoundAlertPrintsTheCodeAndTheSupportAddressAsTheyStand) {
  char line[160];
  gSoundError = 7;
  SoundAlertCodeLine(line, sizeof line);
  EXPECT_STREQ(line, "'ESD 007' to " VELMORA_SUPPORT_EMAIL " together with");
  SoundAlertCodeLineFor(line, sizeof line, "help%s%n@example.invalid");
  EXPECT_STREQ(line, "'ESD 007' to help%s%n@example.invalid together with");
}
