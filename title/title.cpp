// The title screen until the full title lands: title entry as the rest of
// the program relies on it, and a placeholder frame that shows the two
// title backdrops and one line of text. Enter starts a regular game,
// Escape (or closing the window) ends the program.
#include "title/title.h"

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
#include "resources/text.h"
#include "render/scene.h"
#include "resources/textures.h"

tTitleState gTitleState;
int gAlert;
tTitleBalloon gTitleBalloon;
uint8_t gAboutOpen;
int gTitleMenuSelection;
uint8_t gQuitRequested;
uint8_t gRoundIntroNeverAgainBox;

// Title frames run their logic in fixed 16 ms steps and keep the display's pace.
constexpr double kTitleStepMs = 16.0;
constexpr double kTitleMaxElapsedMs = 96.0;
constexpr double kGlobalRefreshMs = 600000.0;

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

int TitleUpdate(double dt) {
  if (gQuitRequested) return kTitleQuit;
  int result = kTitleStay;
  if (EventPoll(&gInputEvent)) {
    MascotClick(&gInputEvent);
    if (gInputEvent.type == kEventQuit ||
        (gInputEvent.type == kEventKey && gInputEvent.key == kKeyEscape)) {
      gQuitRequested = 1;
      result = kTitleQuit;
    } else if (gInputEvent.type == kEventKey && gInputEvent.key == kKeyEnter &&
               gPendingMessage.kind != kMsgSysKeyDown) {  // Alt+Enter switches the screen mode
      gTutorialRound = kRoundNone;
      GameStartStatsCount();  // takes the game's copies of the options too
      DialogClose(&gDialog);
      result = kTitleNewGame;
    }
    MessageDispatch();
  }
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
  TextDraw(236, 580, "Press Enter to play, Escape to quit", kTextStyleGold);
  PresentFrame();
}

void RoundIntroDraw() {}

void BlocksShapeNext() {}
