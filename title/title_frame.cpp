// The title screen as two states of the main loop: TitleEnter runs once at
// every arrival on the title, TitleFrame once per pass. A frame runs the
// title logic in fixed 16 ms steps over the clamped elapsed time, draws the
// screen and sleeps out its least length.
#include "title/title.h"

#include <cstring>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title_internal.h"

tTitleState gTitleState;
int gAlert;
tTitleBalloon gTitleBalloon;
uint8_t gAboutOpen;
uint8_t gQuitRequested;
uint8_t gFrameClockReset;
double gPracticeCountdowns[16];
uint8_t gTutorialAutoOpen;

double gTitlePopupDelay;
double gTitleFlash;
int gTypedCommandState;
uint8_t gSoundAlertShown;
uint8_t gWriteAlertShown;
uint8_t gF1Latch;
uint8_t gF12Latch;
double gF1Window;
double gTutorialBackCountdown;
double gTutorialNextCountdown;

void (*gTitleSamplePlay)(int id, int column, double factor) = SamplePlay;
int (*gTitleUpdateStep)(double dt) = TitleUpdate;

constexpr double kTitleStepMs = 16.0;
constexpr double kTitleMaxElapsedMs = 96.0;
constexpr double kGlobalRefreshMs = 600000.0;

void PracticeBlockClear() {
  memset(gPracticeButtons, 0, sizeof gPracticeButtons);
  memset(gPracticeCountdowns, 0, sizeof gPracticeCountdowns);
  gTutorialRound = kRoundNone;
  gRoundIntro = 0;
  gRoundIntroClose = 0;
  gTutorialClockRate = 0;
  gTutorialAutoOpen = 0;
  gTutorialNoBonuses = 0;
  gTutorialTemplates = 0;
  gTutorialFrostReady = 0;
  gTutorialSteelTurn = 0;
  RoundIntroStateClear();
}

static void TutorialPageTurnClear() {
  gTutorialBackCountdown = 0;
  gTutorialNextCountdown = 0;
  gTutorialBackPressed = 0;
  gTutorialNextPressed = 0;
}

// The tutorial opens by itself after the first start (30 ticks) and after
// every practice round (10 ticks, on the page the round was started from).
static void TutorialSchedule() {
  const bool shownBefore = (gSettings.alertNeverAgain & kNeverAgainTutorialShown) != 0;
  if (gTutorialRound == 0 && shownBefore) {
    PracticeBlockClear();
    return;
  }
  gTitlePopupDelay = shownBefore ? kPopupDelayAfterPractice : kPopupDelayFirstRun;
  gSettings.alertNeverAgain |= kNeverAgainTutorialShown;
  gTutorialRound = kRoundNone;
  PracticeBlockClear();
  gTutorialAutoOpen = 1;
}

void TitleEnter() {
  if (gQuitRequested) return;
  BalloonReset();
  DialogClose(&gDialog);
  gTitleState.statusCountdown = 0;
  gTitleState.handTapTimer = 20 + RandMod(100);
  gTitleState.footTapTimer = 100 + RandMod(400);
  gTitleState.faceTimer = 30 + RandMod(100);
  gTitleState.face2Timer = 300 + RandMod(400);
  gTypedCommandState = 1;
  gTitleFlash = 0;
  SampleStop(kSoundSuccess);
  SampleStop(kSoundGameOver);
  SongStopAll();
  SongPlay(kSongTitle, 0);
  if (gSettings.hideCursor) CursorShow(false);
  memset(&gGameOverResult, 0, sizeof gGameOverResult);
  // Keys still held from the game must be released before they act here.
  gEscapeLatch = 1;
  gEnterLatch = 1;
  gDialogCloseButton = nullptr;
  const double now = TimeRead();
  if (gSettings.autoUpdateScores && now - gGlobalScoresFetchTime > kGlobalRefreshMs &&
      !NetworkHasError()) {
    gGlobalScoresFetchTime = now;
    NetworkGetAllScores();
  }
  gAboutOpen = 0;
  gAlert = 0;
  gTitlePopupDelay = kPopupDelayFirstRun;
  UnlockSave();
  TutorialSchedule();
  TutorialPageTurnClear();
  gScore.gameOver = 0;
}

int TitleFrame() {
  if (gQuitRequested) return kTitleQuit;
  const double now = TimeRead();
  gFrameClock.thisFrame = now;
  double left = now - gFrameClock.lastFrame;
  if (left > kTitleMaxElapsedMs) left = kTitleMaxElapsedMs;
  gFrameClock.toSimulate = left;
  gFrameClock.lastFrame = now;
  while (gFrameClock.toSimulate > kTitleStepMs) {
    const int r = gTitleUpdateStep(1.0);
    if (r != kTitleStay) return r;
    gFrameClock.toSimulate -= kTitleStepMs;
  }
  if (gFrameClock.toSimulate > 0) {
    const double rest = gFrameClock.toSimulate / kTitleStepMs;
    gFrameClock.toSimulate = 0;
    const int r = gTitleUpdateStep(rest);
    if (r != kTitleStay) return r;
  }
  if (!gWindowDeactivated) TitleScreenDraw();
  if (gFrameClockReset) {
    // A new time source: measuring across the switch would be meaningless.
    gFrameClockReset = 0;
    gFrameClock.thisFrame = TimeRead();
    gFrameClock.lastFrame = gFrameClock.thisFrame;
  } else {
    FramePaceWait(gFrameClock.thisFrame);
  }
  return kTitleStay;
}
