// The title screen until the full title lands: title entry as the rest of
// the program relies on it, and a placeholder frame that shows the two
// title backdrops and one line of text. Enter starts a regular game,
// Escape (or closing the window) ends the program, 'a' opens the about box.
#include "title/title.h"

#include "title/blocks.h"
#include "title/blocks_internal.h"
#include "title/title_anim.h"

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "render/scene.h"
#include "resources/textures.h"

tTitleState gTitleState;
int gAlert;
tTitleBalloon gTitleBalloon;
uint8_t gAboutOpen;
int gTitleMenuSelection;
int gTitleMenuHover;
int gTitleMenuPressed;
uint8_t gTutorialAutoOpen;
uint8_t gQuitRequested;
uint8_t gRoundIntroNeverAgainBox;

// Title frames run their logic in fixed 16 ms steps and keep the display's pace.
constexpr double kTitleStepMs = 16.0;
constexpr double kTitleMaxElapsedMs = 96.0;
constexpr double kGlobalRefreshMs = 600000.0;
constexpr int kTitleCentreColumn = 8;
constexpr double kTitleButtonFactor = 0.6;

void TitleEnter() {
  if (gQuitRequested) return;
  gScore.gameOver = 0;
  gTutorialRound = kRoundNone;
  DialogClose(&gDialog);
  gAboutOpen = 0;
  gAlert = 0;
  gTitleState.handTapTimer = 20 + RandMod(100);
  gTitleState.footTapTimer = 100 + RandMod(400);
  gTitleState.faceTimer = 30 + RandMod(100);
  gTitleState.face2Timer = 300 + RandMod(400);
  SampleStop(kSoundSuccess);
  SampleStop(kSoundGameOver);
  SongStopAll();
  SongPlay(kSongTitle, 0);
  // Keys still held from the game must be released before they act here.
  gEscapeLatch = 1;
  gEnterLatch = 1;
  double now = TimeRead();
  if (gSettings.autoUpdateScores && now - gGlobalScoresFetchTime > kGlobalRefreshMs &&
      !NetworkHasError()) {
    gGlobalScoresFetchTime = now;
    NetworkGetAllScores();
  }
  UnlockSave();
}

static bool Within(int x, int y, int left, int right, int top, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// A left click on the mascot's face or on one of its eyes (window pixels).
static void MascotClick(const tInputEvent* event) {
  if (event->type != kEventLeftDown || gDialog != nullptr || gAlert != 0 || gAboutOpen) return;
  int x = event->x;
  int y = event->y;
  if (Within(x, y, 517, 535, 191, 202) || Within(x, y, 547, 564, 190, 202))
    gTitleState.clickReaction = 100;
  else if (Within(x, y, 643, 665, 303, 325))
    gTitleState.eyeSpinLeft = 50;
  else if (Within(x, y, 690, 712, 272, 294))
    gTitleState.eyeSpinRight = 50;
}

// Whether a key code (and its other form) is bound to a game control, so
// that it plays the falling-blocks game instead of closing the about box.
static bool BoundToGameKey(int code, int other) {
  for (int k : gSettings.keys) {
    if (k == code || k == other) return true;
  }
  return false;
}

// 'a' opens the about box; with the box open 'a', Space and Enter close it
// unless bound to a game key. Escape reaches the box's Close button.
static void AboutKeys(tInputEvent* e) {
  if (!gAboutOpen && e->type == kEventChar && e->character == 'a') {
    gAboutOpen = 1;
    CreditsStart();
    AboutOpenReset();
    SamplePlay(kSoundTitleButton, kTitleCentreColumn, kTitleButtonFactor);
    e->type = kEventNone;
    e->character = 0;
    return;
  }
  if (!gAboutOpen) return;
  bool closeKey = false;
  if (e->type == kEventChar && e->character == 'a') closeKey = !BoundToGameKey('a', 'A');
  if (e->type == kEventChar && e->character == ' ') closeKey = !BoundToGameKey(' ', kKeySpace);
  if (e->type == kEventKey && e->key == kKeyEnter) closeKey = !BoundToGameKey(kKeyEnter, 4);
  if (!closeKey) return;
  gAboutClosePressed = 1;
  gAboutCloseCountdown = 5;  // closes four steps later, drawn pressed
  e->type = kEventNone;
  SamplePlay(kSoundTitleButton, kTitleCentreColumn, kTitleButtonFactor);
  gEnterLatch = 1;
  gEscapeLatch = 1;
}

// The dialog shortcuts: a letter opens its dialog, or closes it when it is
// the one open and not already closing.
static void DialogShortcut(const tInputEvent* event) {
  if (event->type != kEventChar) return;
  const int c = event->character;
  struct tShortcut {
    int letter;
    int kind;
    void (*toggle)();
  };
  static const tShortcut kShortcuts[] = {
      {'s', kDialogSettings, SettingsDialogToggle},
      {'t', kDialogScores, ScoresDialogToggle},
      {'h', kDialogTutorial, TutorialDialogToggle},
  };
  for (const tShortcut& s : kShortcuts) {
    if (c != s.letter && c != s.letter - 'a' + 'A') continue;
    if (gDialog && (gDialog->kind != s.kind || gDialog->closeCountdown != 0)) continue;
    SamplePlay(kSoundTitleButton, kTitleCentreColumn, kTitleButtonFactor);
    s.toggle();
  }
}

// Enter and Escape act once per press: a key that has acted, or that was
// held into the title, must be released first.
static void TitleLatchesRelease() {
  if (!ActionKeyDown(kActionConfirm)) gEnterLatch = 0;
  if (!ActionKeyDown(kActionEscape)) gEscapeLatch = 0;
}

int TitleUpdate(double dt) {
  if (gQuitRequested) return kTitleQuit;
  int result = kTitleStay;
  if (gSettings.controlPresetApplied != gSettings.controlPreset) ControlPresetApply();
  TitleLatchesRelease();
  if (EventPoll(&gInputEvent)) {
    tInputEvent& ev = gInputEvent;
    MascotClick(&ev);
    const bool dialogOpen = gDialog != nullptr;
    uint8_t consumed = 0;
    if (dialogOpen) {
      consumed = DialogInput(gDialog, &ev);
      SettingsDialogRefresh(gDialog);
    }
    if (!consumed && !dialogOpen) AboutKeys(&ev);
    if (!consumed) {
      if (ev.type == kEventQuit) {
        gQuitRequested = 1;
        result = kTitleQuit;
      } else if (gAboutOpen) {
        // the box takes the keys (BlocksUpdate below)
      } else if (!dialogOpen && ev.type == kEventKey && ev.key == kKeyEscape && !gEscapeLatch) {
        gQuitRequested = 1;
        result = kTitleQuit;
      } else if (!dialogOpen && ev.type == kEventKey && ev.key == kKeyEnter && !gEnterLatch &&
                 gPendingMessage.kind != kMsgSysKeyDown) {  // Alt+Enter switches the screen mode
        gEnterLatch = 1;
        gTutorialRound = kRoundNone;
        GameStartStatsCount();  // takes the game's copies of the options too
        DialogClose(&gDialog);
        result = kTitleNewGame;
      } else {
        DialogShortcut(&ev);
      }
    }
    MessageDispatch();
  }
  if (result == kTitleStay && gDialog) DialogStepRun(dt);
  // The settings dialog changes only the setting; the display follows once
  // no dialog is open.
  if (result == kTitleStay && !gDialog && (gFullScreen != 0) == (gSettings.windowMode != 0)) ScreenModeToggle();
  if (result == kTitleStay && gAboutOpen) BlocksUpdate(dt);
  if (result == kTitleStay && !gWindowDeactivated) {
    TitleUpdateAnimations(dt);
    if (gAboutOpen) BlocksCellsAnimate(dt);
  }
  return result;
}

int TitleFrame() {
  if (gQuitRequested) return kTitleQuit;
  double now = TimeRead();
  gFrameClock.thisFrame = now;
  double left = now - gFrameClock.lastFrame;
  if (left > kTitleMaxElapsedMs) left = kTitleMaxElapsedMs;
  gFrameClock.lastFrame = now;
  while (left > kTitleStepMs) {
    int r = TitleUpdate(1.0);
    if (r != kTitleStay) return r;
    left -= kTitleStepMs;
  }
  if (left != 0) {
    int r = TitleUpdate(left / kTitleStepMs);
    if (r != kTitleStay) return r;
  }
  if (!gWindowDeactivated) TitleScreenDraw();
  FramePaceWait(gFrameClock.thisFrame);
  return kTitleStay;
}

void TitleScreenDraw() {
  GfxClear();
  GfxLoadIdentity();
  TileLayerDraw(&gTitleBgLayer);
  TileLayerDraw(&gTitleFgLayer);
  if (gAboutOpen) AboutBoxDraw();
  TextDraw(236, 580, "Press Enter to play, Escape to quit", kTextStyleGold);
  DialogDraw(gDialog);
  PresentFrame();
}

void RoundIntroDraw() {}
