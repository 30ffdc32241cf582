// The main state loop: start-up, title, new game, game frames, shutdown.
#include "platform/main/main_loop.h"

#include <cstring>
#include <ctime>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/archive.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "title/blocks.h"
#include "title/title.h"

// Runs the whole program as a state machine: MainLoopRun repeats MainLoopPass, which acts on
// gState and stores the state for the next pass. Start-up leads to the title, the title to a game
// or to shutdown, and a finished game back to the title. A failed StartUp sets the shutdown state
// itself, so cleanup goes through the same path as a normal quit.
int gState = kStateStartUp;

// The calendar time in seconds, the seed of every run.
static uint32_t CalendarSeed() { return (uint32_t)time(nullptr); }

bool StartUpGameInit() {
  DialogsReset();
  memset(gTutorialGroups, 0, sizeof gTutorialGroups);
  NetworkReset();

  memset(&gInputEvent, 0, sizeof gInputEvent);
  memset(&gFrameClock, 0, sizeof gFrameClock);
  // Seeds again after StartUp's first seeding, so numbers drawn while the window and resources
  // were set up do not shift the sequence.
  SeedRand(CalendarSeed());
  ScoresLoad();

  gGlobalScoresFetchTime = 0;
  // Reads gSettings, so SettingsLoad must have run before; with the option off the fetch time
  // stays 0.
  if (gSettings.autoUpdateScores) {
    gGlobalScoresFetchTime = TimeRead();
    NetworkGetAllScores();
  }

  memset(&gTitleState, 0, sizeof gTitleState);
  gAlert = 0;
  gSoundError = 0;
  gSoundDisabled = 0;
  gSettingsReadOnly = 0;
  // Must follow the memset of gTitleState, which would wipe it.
  gTitleState.statusCountdown = 400;

  CounterAdd(&gStatistics[0].starts, 1);
  SettingsSave();
  return true;
}

void PlatformHooksInstall() {
  gWindowMessageHandler = WindowProc;
  gFatalShutDown = ShutDown;
  gBlocksShapeNextHook = BlocksShapeNext;
}

bool StartUp() {
  PlatformHooksInstall();
  ArchiveOpen(kArchivePath);  // a missing archive shows up as a data error later
  SaveLeftoversRemove();
  SeedRand(CalendarSeed());
  SettingsLoad();
  memset(&gScore, 0, sizeof gScore);
  // Each step runs only when the one before it succeeded.
  if (!WindowOpen() || !InitStuff() || !StartUpGameInit()) {
    gState = kStateShutDown;
    return false;
  }
  return true;
}

bool ShutDown() {
  SettingsSave();  // ends with UnlockSave
  NetworkShutdown();
  WindowClose();
  SoundShutdown();
  return true;
}

bool MainLoopPass() {
  switch (gState) {
    case kStateStartUp:
      if (StartUp() && ResourcesLoad(1)) gState = kStateTitleEntry;
      break;
    case kStateTitleEntry:
    case kStateTitleFrame: {
      if (gState == kStateTitleEntry) {
        TitleEnter();
        gState = kStateTitleFrame;
      }
      // 0 quits, 2 runs TitleEnter again on the next pass, 3 starts a game; other results stay on
      // the title.
      int r = TitleFrame();
      if (r == 0) gState = kStateShutDown;
      else if (r == 2) gState = kStateTitleEntry;
      else if (r == 3) gState = kStateNewGame;
      break;
    }
    case kStateNewGame:
    case kStateGameFrame:
      if (gState == kStateNewGame) {
        NewGame();
        gState = kStateGameFrame;
      }
      if (!GameFrame()) gState = kStateTitleEntry;
      break;
    case kStateShutDown:
      ShutDown();
      ArchiveCloseAtExit();
      return false;
    default:
      break;
  }
  // Set by WindowProc while the window is minimised or hidden, not on mere focus loss; the sleep
  // then limits the loop to about 20 passes a second.
  if (gWindowDeactivated) SleepMs(50);
  return true;
}

int MainLoopRun() {
  while (MainLoopPass()) {
  }
  return 0;  // a normal quit
}

// Only web addresses are handed to the browser opener.
void WebPageOpen(const char* address) {
  if (address == nullptr) return;
  if (strncmp(address, "http://", 7) != 0 && strncmp(address, "https://", 8) != 0) return;
  OsUrlOpen(address);
}
