// One fixed step of the title screen: the pop-ups, the menu, the one input
// event of the step and who gets it (alert, menu, dialog, typed words,
// shortcuts, about box), F1 and F12, start and quit by key, the open
// dialog's step with its practice rounds and page turns, and the
// animations.
#include "title/title.h"

#include <cstring>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/practice.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title_anim.h"
#include "title/blocks.h"
#include "title/title_internal.h"

double gAlertCloseCountdown;
uint8_t gAlertButtonHover;
uint8_t gAlertButtonPressed;

constexpr int kTutorialTabLayout = 16;

// A countdown of ticks: loses dt while not 0 and is exactly 0 once run out.
static void CountDown(double* timer, double dt) {
  if (*timer == 0) return;
  *timer -= dt;
  if (*timer <= 0) *timer = 0;
}

static bool NothingOpen() { return gDialog == nullptr && !gAboutOpen && gAlert == 0; }

int TitleGameStart() {
  gTitleBalloon.hover = 0;
  gTitleBalloon.pressed = 0;
  gTitleMenuHover = 0;
  gTitleMenuPressed = 0;
  gTutorialRound = kRoundNone;
  GameStartStatsCount();
  if (gSettings.hideCursor) CursorShow(true);
  return kTitleNewGame;
}

static void AlertOpen(int kind) {
  gAlert = kind;
  gAlertButtonPressed = 0;
  gAlertButtonHover = 0;
  gAlertCloseCountdown = 0;
  memset(gDialogPuffs, 0, sizeof gDialogPuffs);
  gTitlePopupDelay = kPopupDelayAfterClose;
}

// At most one pop-up a step, once nothing is open and the delay has run.
static void PopUpsOpen() {
  if (!NothingOpen() || gTitlePopupDelay != 0) return;
  if (gSoundDisabled && !gSoundAlertShown && !(gSettings.alertNeverAgain & kNeverAgainSoundAlert)) {
    gSoundAlertShown = 1;
    AlertOpen(kAlertSoundFailed);
  } else if (gSettingsReadOnly && !gWriteAlertShown) {
    gWriteAlertShown = 1;
    AlertOpen(kAlertDataDirReadOnly);
  } else if (gTutorialAutoOpen) {
    TutorialDialogToggle();
  }
}

// The online status label offers a retry while a dialog shows it.
static void StatusLabelInput(tInputEvent* event) {
  if (!gStatusLabel.shown) return;
  gStatusLabel.hover = event->x >= gStatusLabel.left - 3 && event->x <= gStatusLabel.right + 3 &&
                       event->y >= gStatusLabel.baseline - 18 && event->y <= gStatusLabel.baseline;
  bool retry = false;
  bool consumed = false;
  if (gStatusLabel.hover && event->type == kEventLeftDown) {
    retry = true;
  } else if (event->type == kEventChar && (event->character == 't' || event->character == 'T') &&
             gDialog != nullptr && !gDialog->listOpen && !gDialog->focus && !ActionKeyDown(kActionShift)) {
    retry = true;
    consumed = true;  // the retry's 't' does not also close the top scores
  }
  if (!retry) return;
  NetworkRequestRetry();
  gStatusLabel.shown = 0;
  gStatusLabel.hover = 0;
  if (consumed) event->type = kEventNone;
}

// One dialog shortcut: its letter, or Enter or Space on its menu item.
struct tDialogShortcut {
  int lower;
  int upper;
  int selection;
  int kind;
  void (*toggle)();
};

static const tDialogShortcut kDialogShortcuts[] = {
    {'s', 'S', 3, kDialogSettings, SettingsDialogToggle},
    {'t', 'T', 2, kDialogScores, ScoresDialogToggle},
    {'h', 'H', 6, kDialogTutorial, TutorialDialogToggle},
};

static bool ConfirmEvent(const tInputEvent* event) {
  return (event->type == kEventKey && event->key == kKeyEnter) ||
         (event->type == kEventChar && event->character == ' ');
}

static void DialogShortcutsInput(const tInputEvent* event) {
  for (const tDialogShortcut& s : kDialogShortcuts) {
    if (gDialog != nullptr && (gDialog->kind != s.kind || gDialog->closeCountdown != 0)) continue;
    bool fire = event->type == kEventChar && (event->character == s.lower || event->character == s.upper);
    if (!fire && ConfirmEvent(event) && gTitleMenuSelection == s.selection && !gEnterLatch) {
      gEnterLatch = 1;
      fire = true;
    }
    if (!fire) continue;
    TitleButtonSound();
    s.toggle();
  }
}

// A key of the falling-blocks game never closes the about box.
static bool BoundToBlocksGame(int code, int other) {
  for (int i = 0; i < kKeySlotCount; i++)
    if (gSettings.keys[i] == code || gSettings.keys[i] == other) return true;
  return false;
}

static void AboutKeysInput(tInputEvent* event) {
  if (gDialog != nullptr || gAlert != 0 || !gAboutOpen) return;
  int code = 0;
  int other = 0;
  if (event->type == kEventChar && event->character == 'a') {
    code = 'a';
    other = 'A';
  } else if (event->type == kEventChar && event->character == ' ') {
    code = ' ';
    other = kKeySpace;
  } else if (event->type == kEventKey && event->key == kKeyEnter) {
    code = 3;
    other = 4;
  } else {
    return;
  }
  if (BoundToBlocksGame(code, other)) return;
  gAboutClosePressed = 1;
  gAboutCloseCountdown = kCloseByKey;
  event->type = kEventNone;
  TitleButtonSound();
  gEnterLatch = 1;
  gEscapeLatch = 1;
}

// The step's one event. Returns 1 to go on, or the step's result.
static int EventHandle(tInputEvent* event) {
  if (ScreenModeSwitchEnter(event)) {
    event->type = kEventNone;
    gEnterLatch = 1;
  }
  TitleMenuMoveCount(event);
  StatusLabelInput(event);
  if (gAlert != 0 && event->type != kEventNone) TitleAlertInput(event);
  if (NothingOpen()) {
    const int r = TitleMenuButtons(event);
    if (r != kTitleStay) return r;
  }
  bool consumed = false;
  if (gDialog != nullptr) {
    consumed = DialogInput(gDialog, event) != 0;
    if (consumed && !gAboutOpen) SettingsDialogRefresh(gDialog);
  }
  if (!consumed) {
    if (event->type == kEventQuit) return kTitleQuit;
    if (gDialog != nullptr) SettingsDialogRefresh(gDialog);
    if (event->type == kEventChar && gAlert == 0 && !gAboutOpen) TypedCommandInput(event->character);
    if ((event->type == kEventChar || event->type == kEventKey) && !gAboutOpen && gAlert == 0)
      DialogShortcutsInput(event);
    if (event->type == kEventChar && event->character == 'a' && NothingOpen()) {
      AboutBoxOpen();
      TitleButtonSound();
      event->type = kEventNone;
      event->character = 0;
    }
  }
  AboutKeysInput(event);
  return kTitleStay;
}

static void FunctionKeys(double dt) {
  const bool f1 = ActionKeyDown(kActionF1);
  if (!f1) gF1Latch = 0;
  CountDown(&gF1Window, dt);
  if (!gAboutOpen && f1 && !gF1Latch) {
    gF1Latch = 1;
    if (gF1Window == 0) {
      gF1Window = kF1WindowTicks;
    } else {
      // A second press within the window shows every hidden panel again.
      if (gSettings.alertNeverAgain != 0) {
        gSettings.alertNeverAgain = kNeverAgainTutorialShown;
        gTitleFlash = kTitleFlashTicks;
      }
      gF1Window = 0;
    }
  }
  const bool f12 = ActionKeyDown(kActionF12);
  if (!f12) gF12Latch = 0;
  if (f12 && !gF12Latch) {
    gF12Latch = 1;
    MonitorNext();
  }
}

// Enter or Space on nothing or on the balloon starts a game, on exit ends
// the program; Escape on the bare title ends it without a question. With
// Alt held, Enter is the screen-mode switch: its key may be held before its
// event has been taken, so the held key alone must not start a game.
static int StartQuitKeys() {
  if (!NothingOpen()) return kTitleStay;
  if (ActionKeyDown(kActionConfirm) && !gEnterLatch && !ActionKeyDown(kActionAlt)) {
    if (gTitleMenuSelection == 0 || gTitleMenuSelection == 1) {
      gEnterLatch = 1;
      return TitleGameStart();
    }
    if (gTitleMenuSelection == 4) return kTitleQuit;
  }
  if (ActionKeyDown(kActionEscape) && !gEscapeLatch) return kTitleQuit;
  return kTitleStay;
}

static void TutorialPageShow(int page) {
  DialogControlsFree(gDialog);
  gSettings.tutorialPage = page;
  DialogTabSelect(&gDialog, page, 0, kTutorialTabLayout);
  TutorialPageBuild(gDialog, page);
}

// One page turn of the tutorial; true when the page turned.
static bool PageTurn(double* countdown, int* pressed, int step, double dt) {
  *countdown -= dt;
  if (*countdown > 0) return false;
  int page = gSettings.tutorialPage + step;
  if (page > kTutorialPages) page = 1;
  *pressed = 0;
  *countdown = 0;
  TutorialPageShow(page);
  return true;
}

// The open dialog's puffs and its close countdown: a key's close shows the
// pressed button for four steps, a click closes at once.
static void DialogCloseCountdown(double dt) {
  if (gDialog->kind == kDialogSettings || gDialog->kind == kDialogScores || gDialog->kind == kDialogTutorial)
    PuffPoolUpdate(gDialogPuffs, kDialogPuffCount, dt);
  if (!DialogCloseCountdownStep(gDialog, dt)) return;
  gTitlePopupDelay = kPopupDelayAfterClose;
  DialogClose(&gDialog);
}

static int DialogStep(double dt) {
  DialogItemsUpdate(gDialog, dt);
  if (gDialog->kind == kDialogTutorial) DialogPicturesAnimate(gDialog, dt);
  for (int i = 1; i <= kPracticeRoundCount; i++)
    if (gPracticeButtons[i] != 0 && gPracticeCountdowns[i] == 0) gPracticeCountdowns[i] = gPracticeButtons[i];
  if (gTutorialBackPressed != 0 && gTutorialBackCountdown == 0) gTutorialBackCountdown = gTutorialBackPressed;
  if (gTutorialNextPressed != 0 && gTutorialNextCountdown == 0) gTutorialNextCountdown = gTutorialNextPressed;
  const bool tutorial = gDialog->kind == kDialogTutorial;
  if ((gTutorialBackPressed != 0 || gTutorialNextPressed != 0) && !tutorial) {
    gTutorialBackPressed = 0;
    gTutorialNextPressed = 0;
    gTutorialBackCountdown = 0;
    gTutorialNextCountdown = 0;
  }
  for (int i = 1; i <= kPracticeRoundCount; i++) {
    if (gPracticeCountdowns[i] == 0) continue;
    gPracticeCountdowns[i] -= dt;
    if (gPracticeCountdowns[i] > 0) continue;
    PracticeBlockClear();
    DialogClose(&gDialog);
    gTutorialRound = i;
    gRoundIntro = i;  // its intro panel shows first
    gRoundIntroClose = 0;
    GameStartStatsCount();
    return kTitleNewGame;
  }
  // A page turn that has not run out yet lets the next item run.
  if (tutorial && gTutorialBackCountdown != 0 && PageTurn(&gTutorialBackCountdown, &gTutorialBackPressed, -1, dt))
    return kTitleStay;
  if (tutorial && gTutorialNextCountdown != 0 && PageTurn(&gTutorialNextCountdown, &gTutorialNextPressed, 1, dt))
    return kTitleStay;
  DialogCloseCountdown(dt);
  return kTitleStay;
}

int TitleUpdate(double dt) {
  if (gQuitRequested) return kTitleQuit;
  NetworkPoll();
  if (gSettings.controlPresetApplied != gSettings.controlPreset) ControlPresetApply();
  CountDown(&gTitleState.statusCountdown, dt);
  if (gNetworkRetryCountdown > 0) CountDown(&gNetworkRetryCountdown, dt);
  PopUpsOpen();
  if (!ActionKeyDown(kActionUp)) gTitleKeyGuardUp = 0;
  if (!ActionKeyDown(kActionDown)) gTitleKeyGuardDown = 0;
  if (NothingOpen()) TitleMenuKeys(dt);
  if (gAlert == 0) CountDown(&gTitlePopupDelay, dt);
  CountDown(&gTitleFlash, dt);
  TitleMenuHover();
  if (EventPoll(&gInputEvent)) {
    const int r = EventHandle(&gInputEvent);
    if (r != kTitleStay) return r;
    MessageDispatch();
  }
  FunctionKeys(dt);
  if (!ActionKeyDown(kActionConfirm)) {
    gEnterLatch = 0;
    gUnpauseLatch = 0;
  }
  if (!ActionKeyDown(kActionEscape)) gEscapeLatch = 0;
  const int r = StartQuitKeys();
  if (r != kTitleStay) return r;
  if (gDialog != nullptr && DialogStep(dt) == kTitleNewGame) return kTitleNewGame;
  if (gDialog == nullptr && (gFullScreen != 0) != (gSettings.windowMode == 0)) ScreenModeToggle();
  LogoSwingUpdate(dt);
  if (gAboutOpen) BlocksUpdate(dt);
  if (gAlert != 0 && BoxCloseCountdownRun(&gAlertCloseCountdown, dt)) gAlert = 0;
  if (!gWindowDeactivated) {
    TitleUpdateAnimations(dt);
    if (gAboutOpen) BlocksCellsAnimate(dt);
    BalloonUpdate(dt);
  }
  return kTitleStay;
}
