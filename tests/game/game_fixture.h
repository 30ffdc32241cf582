// A fresh machine and a fresh game flow for the game-flow tests: the fake
// operating system with its clock at 0 ms, settings at a plain regular game,
// no dialog, no practice round, silent sound.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/score.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/main/main_loop.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/sky_rules_fixture.h"  // SegmentPlace
#include "sky/sky_text.h"
#include "title/title.h"
#include "support/messages.h"

// Key bindings of the tests (stored codes are virtual keys for letters).
constexpr int kTestKeyDrop = 'D';
constexpr int kTestKeyAbandon = 'X';
constexpr int kTestKeyTurnLeft = 'Q';
constexpr int kTestKeyTurnRight = 'E';

inline void GameFlowReset() {
  FakeOsReset();
  PlatformHooksInstall();  // as start-up does
  InitStuff();
  FramePaceSet(0, 0);
  SkyTestStateReset();
  memset(&gSettings, 0, sizeof gSettings);
  gSettings.movementSpeed = 1;
  gSettings.rotationSpeed = 1;
  gSettings.difficulty = 2;
  gSettings.keys[kKeySlotUp] = kVkUp;
  gSettings.keys[kKeySlotDown] = kVkDown;
  gSettings.keys[kKeySlotLeft] = kVkLeft;
  gSettings.keys[kKeySlotRight] = kVkRight;
  gSettings.keys[kKeySlotDrop] = kTestKeyDrop;
  gSettings.keys[kKeySlotAbandon] = kTestKeyAbandon;
  gSettings.keys[kKeySlotTurnLeft] = kTestKeyTurnLeft;
  gSettings.keys[kKeySlotTurnRight] = kTestKeyTurnRight;
  memset(&gUnlock, 0, sizeof gUnlock);
  for (int d = 0; d < 6; d++) TopScoreDefaultsSet(d);  // the lists a fresh install has
  memset(&gScore, 0, sizeof gScore);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  DialogClose(&gDialog);
  gSoundDisabled = 1;
  gSettingsReadOnly = 1;  // nothing is written to the working folder; a failed save would latch it
  gTutorialRound = kRoundNone;
  gRoundIntro = 0;
  gRoundIntroClose = 0;
  gFrameClock = tFrameClock{};
  gLagCounter = gLagGoodFrames = gLagLevel = 0;
  gEnterLatch = gEscapeLatch = gPauseLatch = gUnpauseLatch = 0;
  gDropLatch = gDropRefusedLatch = 0;
  gQuitRequested = 0;
  gPausedTimeTotal = 0;
  gCursorVisible = 1;
  gMouseOutside = 0;
  SeedRand(1);
}

// The fake clock reads ms from now on (it starts at 0 after the reset).
inline void ClockSet(double ms) { gFakeOs.counter = (uint64_t)(ms * 1000.0); }
inline void KeyHold(int vk, bool down = true) { gFakeOs.keys[vk] = down ? 1 : 0; }
inline void KeysRelease() { memset(gFakeOs.keys, 0, sizeof gFakeOs.keys); }

// A running regular game whose segment steers at once (the ready sign has
// rested), without the first spawn's random deal.
inline void GamePlaying(int id = kSegStraight, int x = 6, int y = 3) {
  gScore = tScore{};
  gScore.level = 1;
  gScore.lives = 3;
  gScore.introAge = 25;
  gScore.readySignY = -100;
  gSegment = tSegment{};
  SegmentPlace(id, x, y);
}

class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override { GameFlowReset(); }
};
