// The window procedure: the windowed position, redraws while the window is
// dragged, the automatic pause on minimise or focus loss, full screen given
// up while the program is left, and the accelerator commands.
#include "game/game.h"
#include "game/score.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/main/main_loop.h"
#include "platform/os.h"
#include "platform/window.h"
#include "render/scene.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/version.h"
#include "sky/sky.h"
#include "title/title.h"

uint8_t gWindowDeactivated;
uint8_t gWindowActive;

// Minimised windows report this position.
constexpr int kMinimisedPosition = -32000;

// The automatic pause of a running game (minimise, deactivation). A
// deactivated program also leaves full screen until it comes back, as it
// does for the browser.
static void AutoPause(bool fromActivation) {
  GamePauseBegin(true, gState == kStateGameFrame);
  if (fromActivation) WindowedForBrowser();
}

// Ends the automatic pause on reactivation, back to full screen if it was left.
static void AutoPauseResume() {
  if (gAutoWindowed && !gFullScreen && gWindowInited) {
    gAutoWindowed = 0;
    ScreenModeToggle();
  }
  GamePauseEnd();
}

static bool GameRunning() { return gScore.paused == 0 && gScore.gameOver == 0; }

static void RedrawWhileMoved() {
  if (!gWindowInited) return;
  if (gState == kStateTitleFrame) {
    TitleScreenDraw();
  } else if (gState == kStateGameFrame) {
    GameSceneDraw(TesaGapShown());
  }
}

static uint8_t gPaintInSwap;  // re-entry guard of the repaint under a fatal box

void WindowProc(const tOsMessage* msg) {
  switch (msg->kind) {
    case kMsgMove:
      if (!gFullScreen && (int16_t)msg->x > kMinimisedPosition &&
          (int16_t)msg->y > kMinimisedPosition) {
        WindowPosStore(&gSettings, msg->x, msg->y);
        RedrawWhileMoved();
      }
      break;
    case kMsgSize:
      gWindowDeactivated = (msg->sizeKind == kSizeMinimised || msg->sizeKind == kSizeHidden);
      if (gWindowDeactivated && GameRunning()) AutoPause(false);
      break;
    case kMsgActivate:
      gWindowActive = msg->active ? 1 : 0;
      if (!msg->active && GameRunning()) {
        AutoPause(true);
      } else if (msg->active && gScore.paused && gScore.autoPause && !msg->minimised) {
        AutoPauseResume();
      }
      break;
    case kMsgPaint:
      if (gMessageBoxOpen && !gPaintInSwap) {
        gPaintInSwap = 1;
        ScreenSwap();
        gPaintInSwap = 0;
      }
      break;
    case kMsgClose:
      OsQuitPost();
      break;
    case kMsgCommand:
      if (msg->command == kCommandScreenMode) ScreenModeToggle();
      else if (msg->command == kCommandVersionBox) VersionInfoShow();
      break;
    default:
      break;
  }
}
