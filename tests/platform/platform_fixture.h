// A fresh headless machine for each platform test: the fake system layer,
// default settings, a cleared game record, no window and no time source.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/fake/os_fake.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/main/main_loop.h"
#include "platform/msgbox.h"
#include "platform/os.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title.h"
#include "support/messages.h"

inline void PlatformStateReset() {
  FakeOsReset();
  PlatformHooksInstall();  // as start-up does
  gTimeSources = {OsCounterFrequency, OsCounterRead, OsTimerCaps, OsTimerStart, OsTickCount};
  gTimerKind = 0;
  gMsPerTick = 0;
  gTimeOffset = 0;
  gTimerPeriod = 0;
  gTimerTickSum.store(0.0);
  gTickWrapped = 0;
  FramePaceSet(0, 0);
  gWindowInited = 0;
  gFullScreen = 0;
  gMonitorNumber = 0;
  gWindowDeactivated = 0;
  gWindowActive = 0;
  gMessageBoxOpen = 0;
  gAutoWindowed = 0;
  gPausedTimeTotal = 0;
  memset(&gScore, 0, sizeof gScore);
  memset(&gFrameClock, 0, sizeof gFrameClock);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  memset(&gPendingMessage, 0, sizeof gPendingMessage);
  gMousePos[0] = 400;
  gMousePos[1] = 200;
  gMouseOutside = 0;
  gCursorVisible = 1;
  gQuitRequested = 0;
  gDialog = nullptr;
  gState = kStateStartUp;
  SettingsDefaultsSet(kSettingsDefaultsAll);
  gSoundDisabled = 1;  // no audio library is loaded in these tests
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformStateReset(); }
};
