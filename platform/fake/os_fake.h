// Controls of the headless operating-system layer for tests: a scripted
// message queue, key state, counters, window steps that can be made to fail,
// and a record of every box shown.
#pragma once
#include <cstdint>
#include "platform/input.h"
#include "platform/window.h"

constexpr int kFakeQueueSize = 64;
constexpr int kFakeBoxLog = 16;
constexpr int kFakeAnswers = 8;

// Window steps that can be made to fail.
enum {
  kFakeStepVideoInit = 0,
  kFakeStepGLLibrary,
  kFakeStepFullScreenMode,
  kFakeStepGLAttributes,
  kFakeStepWindowCreate,
  kFakeStepWindowReady,
  kFakeStepWindowHasGL,
  kFakeStepContextCreate,
  kFakeStepMakeCurrent,
  kFakeStepPixelFormatRead,
  kFakeStepCount
};

struct tFakeBox {
  char title[64];
  char text[512];
  int icon;
  int buttons;
  uint8_t owned;
};

struct tFakeOs {
  // message queue
  tOsMessage queue[kFakeQueueSize];
  int queueHead;
  int queueCount;
  uint8_t quitPosted;
  // keyboard and focus
  uint8_t keys[256];        // by virtual key
  uint8_t charKeys[128];    // by typed character
  uint8_t foreground;       // 1 unless a test takes the focus away
  int cursorShows;          // calls of OsCursorShow(1)
  int cursorHides;
  int iconSets;             // calls of OsWindowIconSet
  int cursorImageSets;      // calls of OsCursorImageSet
  // time
  uint8_t haveCounter;
  uint64_t counterFrequency;
  uint64_t counter;
  uint8_t haveTimer;
  uint32_t timerMin;
  uint32_t timerMax;
  int timerStarts;
  uint32_t timerPeriodStarted;
  uint32_t tickCount;
  int sleptMs;              // sum of all sleeps
  int sleeps;               // number of sleeps
  int lastSleepMs;
  uint8_t sleepAdvancesTime;  // sleeping moves counter and tick count on
  // window
  uint8_t failStep[kFakeStepCount];
  tPixelFormat pixelFormat;
  int displays;
  int windowCreates;
  int windowDestroys;
  int lastDisplay;
  uint8_t lastFullScreen;
  int windowX;
  int windowY;
  uint8_t windowExists;
  uint8_t shownActivated;
  int swaps;
  double swapMs;            // each swap takes this long (advances the counter)
  double swapDoneAt[8];     // TimeRead() as each of the first swaps returned
  uint8_t vsync;            // what OsSwapVsyncEnable answers
  int refreshHz;            // what OsRefreshRateHz answers
  int flushes;
  int desktopRestores;
  // boxes
  tFakeBox boxes[kFakeBoxLog];
  int boxCount;
  int answers[kFakeAnswers];  // answers of the next boxes; 0 -> Ok/Yes
  int answerCount;
  // browser
  char lastUrl[256];
  int urlOpens;
};
extern tFakeOs gFakeOs;

// Back to a fresh machine: empty queue, performance counter at 1 MHz,
// one display, every step succeeds, a suitable pixel format.
void FakeOsReset();
void FakeMessagePush(const tOsMessage& msg);
void FakeAnswerPush(int answer);
