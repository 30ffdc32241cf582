// A fresh title screen for each test: the headless system layer with its
// 1 MHz counter as the time source, default settings with the first-run
// tutorial already shown, nothing open, and every title sound recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title.h"
#include "title/blocks.h"
#include "title/title_internal.h"
#include "support/messages.h"

struct tTitleSound {
  int id;
  int column;
  double factor;
};

inline std::vector<tTitleSound> gTitleSounds;

inline void TitleSoundRecord(int id, int column, double factor) { gTitleSounds.push_back({id, column, factor}); }

inline void TitleStateReset() {
  FakeOsReset();
  gTimeSources = {OsCounterFrequency, OsCounterRead, OsTimerCaps, OsTimerStart, OsTickCount};
  gTimerKind = 0;
  gTimeOffset = 0;
  gTimerPeriod = 0;
  InitStuff();
  gWindowInited = 0;
  gFullScreen = 0;
  gWindowDeactivated = 0;
  SettingsDefaultsSet(kSettingsDefaultsAll);
  gSettings.controlPresetApplied = gSettings.controlPreset;  // the bindings stay as a test sets them
  gSettings.alertNeverAgain = kNeverAgainTutorialShown;
  gSettings.autoUpdateScores = 0;
  gSoundDisabled = 0;  // no alert; the sounds go to the recorder
  gSettingsReadOnly = 1;  // nothing is written by the tests
  gSoundAlertShown = 0;
  gWriteAlertShown = 1;
  memset(&gScore, 0, sizeof gScore);
  memset(&gFrameClock, 0, sizeof gFrameClock);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  memset(&gPendingMessage, 0, sizeof gPendingMessage);
  memset(&gTitleState, 0, sizeof gTitleState);
  memset(&gTitleLogoSwing, 0, sizeof gTitleLogoSwing);
  memset(&gNetwork, 0, sizeof gNetwork);
  gQuitRequested = 0;
  gFrameClockReset = 0;
  DialogClose(&gDialog);
  gTitleMenuSelection = 0;
  gTitleMenuHover = 0;
  gTitleMenuPressed = 0;
  gTitleMenuLast = 0;
  gTitleMenuMoveCount = 0;
  gTitleKeyGuardUp = 0;
  gTitleKeyGuardDown = 0;
  gF1Latch = 0;
  gF12Latch = 0;
  gF1Window = 0;
  gTutorialRound = 0;
  gTitleSamplePlay = TitleSoundRecord;
  gTitleUpdateStep = TitleUpdate;
  gTitleSounds.clear();
}

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TitleStateReset();
    TitleEnter();
    gEnterLatch = 0;
    gEscapeLatch = 0;
    gTitlePopupDelay = 0;
    gTitleSounds.clear();
  }
  void TearDown() override {
    DialogClose(&gDialog);
    gTitleSamplePlay = SamplePlay;
  }
  static void Hold(int vk, bool down) { gFakeOs.keys[vk] = down ? 1 : 0; }
  // Runs whole steps until one returns something else than "stay"; the result.
  static int Steps(int n) {
    for (int i = 0; i < n; i++) {
      const int r = TitleUpdate(1.0);
      if (r != kTitleStay) return r;
    }
    return kTitleStay;
  }
  static int Step() { return TitleUpdate(1.0); }
  static int SoundsOf(int id) {
    int n = 0;
    for (const tTitleSound& s : gTitleSounds) n += s.id == id;
    return n;
  }
};
