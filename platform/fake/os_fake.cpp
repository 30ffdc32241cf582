// The headless operating-system layer: a scripted queue, key state and
// counters, window steps that succeed unless a test makes them fail, and a
// log of the message boxes with scripted answers.
#include "platform/fake/os_fake.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/msgbox.h"
#include "platform/os.h"
#include "platform/timing.h"

tFakeOs gFakeOs;

// After the clear, the values set here describe a machine on which start-up works: one display, a
// window in front, and a working counter and timer. At 1000000 counts a second, one millisecond is
// 1000 counts.
void FakeOsReset() {
  memset(&gFakeOs, 0, sizeof gFakeOs);
  gFakeOs.foreground = 1;
  gFakeOs.haveCounter = 1;
  gFakeOs.counterFrequency = 1000000;
  gFakeOs.haveTimer = 1;
  gFakeOs.timerMin = 1;
  gFakeOs.timerMax = 1000000;
  gFakeOs.displays = 1;
  gFakeOs.sleepAdvancesTime = 1;
  gFakeOs.pixelFormat = {8, 8, 8, 8, 16, 1};
}

// Applies the defaults before main, for tests that never call FakeOsReset. It has to stay below
// gFakeOs, since objects in one source file are initialised in the order they are defined.
static struct tFakeOsInit {
  tFakeOsInit() { FakeOsReset(); }
} gFakeOsInit;

// The queue is a ring. With 4 slots, the head at 3 and 2 messages waiting, the new one goes to (3
// + 2) % 4 = 1. A full queue aborts the test rather than silently losing a message.
void FakeMessagePush(const tOsMessage& msg) {
  if (gFakeOs.queueCount >= kFakeQueueSize) {
    fprintf(stderr, "fake message queue full\n");
    abort();
  }
  int at = (gFakeOs.queueHead + gFakeOs.queueCount) % kFakeQueueSize;
  gFakeOs.queue[at] = msg;
  gFakeOs.queueCount++;
}

void FakeAnswerPush(int answer) {
  if (gFakeOs.answerCount >= kFakeAnswers) {
    fprintf(stderr, "fake answer script full\n");
    abort();
  }
  gFakeOs.answers[gFakeOs.answerCount++] = answer;
}

// --- messages and keyboard ---------------------------------------------------------
uint8_t OsMessageTake(tOsMessage* msg) {
  if (gFakeOs.queueCount == 0) return 0;
  *msg = gFakeOs.queue[gFakeOs.queueHead];
  gFakeOs.queueHead = (gFakeOs.queueHead + 1) % kFakeQueueSize;
  gFakeOs.queueCount--;
  // Taking the quit message lets OsQuitPost post again; until then repeated posts are ignored.
  if (msg->kind == kMsgQuit) gFakeOs.quitPosted = 0;
  return 1;
}

void OsQuitPost() {
  if (gFakeOs.quitPosted) return;
  gFakeOs.quitPosted = 1;
  tOsMessage quit = {};
  quit.kind = kMsgQuit;
  FakeMessagePush(quit);
}

uint8_t OsKeyDown(int virtualKey) {
  // Codes outside 1..255 read as not pressed instead of indexing outside the table.
  return virtualKey > 0 && virtualKey < 256 ? gFakeOs.keys[virtualKey] : 0;
}

uint8_t OsCharKeyDown(int character) {
  return character > 0 && character < 128 ? gFakeOs.charKeys[character] : 0;
}

uint8_t OsWindowIsForeground() { return gFakeOs.foreground; }

void OsWindowIconSet(const uint8_t* rgba, int width, int height) {
  (void)rgba;
  (void)width;
  (void)height;
  gFakeOs.iconSets++;
}

void OsCursorImageSet(const uint8_t* rgba, int width, int height, int hotX, int hotY) {
  (void)rgba;
  (void)width;
  (void)height;
  (void)hotX;
  (void)hotY;
  gFakeOs.cursorImageSets++;
}

void OsCursorShow(uint8_t show) {
  if (show) gFakeOs.cursorShows++;
  else gFakeOs.cursorHides++;
}

// --- time ---------------------------------------------------------------------------------
uint8_t OsCounterFrequency(uint64_t* frequency) {
  // Without a counter the output is left unwritten, so callers must check the answer first.
  if (!gFakeOs.haveCounter) return 0;
  *frequency = gFakeOs.counterFrequency;
  return 1;
}

uint8_t OsCounterRead(uint64_t* count) {
  if (!gFakeOs.haveCounter) return 0;
  *count = gFakeOs.counter;
  return 1;
}

uint8_t OsTimerCaps(uint32_t* minPeriod, uint32_t* maxPeriod) {
  if (!gFakeOs.haveTimer) return 0;
  *minPeriod = gFakeOs.timerMin;
  *maxPeriod = gFakeOs.timerMax;
  return 1;
}

uint8_t OsTimerStart(uint32_t period) {
  gFakeOs.timerStarts++;
  gFakeOs.timerPeriodStarted = period;
  return 1;
}

uint32_t OsTickCount() { return gFakeOs.tickCount; }

// Returns at once; time passes only in the fake's own clocks. With sleepAdvancesTime off the sleep
// is counted but the clocks and the timer stand still.
void OsSleepMs(int ms) {
  gFakeOs.sleeps++;
  gFakeOs.sleptMs += ms;
  gFakeOs.lastSleepMs = ms;
  if (!gFakeOs.sleepAdvancesTime) return;
  // Multiplying before dividing keeps the fraction: 3 ms at 1500 counts a second adds 4500 / 1000
  // = 4, where dividing first would give 3.
  gFakeOs.counter += (uint64_t)ms * gFakeOs.counterFrequency / 1000;
  gFakeOs.tickCount += (uint32_t)ms;
  // Plays the timer ticks that fall within the sleep, counting from its start: 5 ms with a period
  // of 2 ticks at 0, 2 and 4, so three times. The test for a zero period also keeps the loop from
  // running forever.
  for (int i = 0; gTimerPeriod != 0 && i < ms; i += (int)gTimerPeriod) TimerTick();
}

// --- window ---------------------------------------------------------------------------------
static uint8_t StepOk(int step) { return gFakeOs.failStep[step] ? 0 : 1; }

// Steps that go through StepOk succeed unless the test has set their entry in failStep, so
// start-up can be broken at a chosen point.
uint8_t OsVideoInit() { return StepOk(kFakeStepVideoInit); }
uint8_t OsGLLibraryLoad() { return StepOk(kFakeStepGLLibrary); }
int OsDisplayCount() { return gFakeOs.displays; }

// Displays lie in a row 1000 apart, so display 2 is at (2000, 0) and a window position shows which
// display was used.
uint8_t OsDisplayPosition(int display, int* x, int* y) {
  if (display < 0 || display >= gFakeOs.displays) return 0;
  *x = display * 1000;
  *y = 0;
  return 1;
}

uint8_t OsFullScreenModeChoose(int display, int width, int height, int bits) {
  (void)display;
  (void)width;
  (void)height;
  (void)bits;
  return StepOk(kFakeStepFullScreenMode);
}

uint8_t OsGLAttributesRequest(int colourBits, int depthBits) {
  (void)colourBits;
  (void)depthBits;
  return StepOk(kFakeStepGLAttributes);
}

uint8_t OsWindowCreate(const char* title, int display, int x, int y, int width, int height,
                       uint8_t fullScreen) {
  (void)title;
  (void)width;
  (void)height;
  // A failed creation returns before any state changes, so windowCreates counts successes only.
  if (!StepOk(kFakeStepWindowCreate)) return 0;
  gFakeOs.windowCreates++;
  gFakeOs.windowExists = 1;
  gFakeOs.lastDisplay = display;
  gFakeOs.lastFullScreen = fullScreen;
  gFakeOs.windowX = x;
  gFakeOs.windowY = y;
  return 1;
}

uint8_t OsWindowReady() { return StepOk(kFakeStepWindowReady); }
uint8_t OsWindowHasGL() { return StepOk(kFakeStepWindowHasGL); }
uint8_t OsGLContextCreate() { return StepOk(kFakeStepContextCreate); }
uint8_t OsGLMakeCurrent() { return StepOk(kFakeStepMakeCurrent); }

uint8_t OsPixelFormatRead(tPixelFormat* format) {
  if (!StepOk(kFakeStepPixelFormatRead)) return 0;
  *format = gFakeOs.pixelFormat;
  return 1;
}

void OsWindowMove(int x, int y) {
  gFakeOs.windowX = x;
  gFakeOs.windowY = y;
}

void OsWindowShow(uint8_t activate) { gFakeOs.shownActivated = activate; }

void OsWindowDestroy() {
  // Destroying twice, or with no window open, does not raise the count.
  if (gFakeOs.windowExists) gFakeOs.windowDestroys++;
  gFakeOs.windowExists = 0;
}

void OsDesktopModeRestore() { gFakeOs.desktopRestores++; }
void OsSwap() {
  // The cost of the swap is added before the clock is read, so swapDoneAt holds the time at which
  // the swap ended. A swapMs of 16 at the default frequency adds 16000 counts.
  if (gFakeOs.swapMs > 0) gFakeOs.counter += (uint64_t)(gFakeOs.swapMs * gFakeOs.counterFrequency / 1000);
  // Only the first eight swaps are timed; swaps goes on counting beyond them.
  if (gFakeOs.swaps < 8) gFakeOs.swapDoneAt[gFakeOs.swaps] = TimeRead();
  gFakeOs.swaps++;
}
uint8_t OsSwapVsyncEnable() { return gFakeOs.vsync; }
int OsRefreshRateHz() { return gFakeOs.refreshHz; }
int OsLastError() { return 0; }

// --- boxes, browser, process ----------------------------------------------------------------
int OsMessageBox(const char* title, const char* text, int icon, int buttons, uint8_t owned) {
  // Boxes beyond the log's end are still counted and still use up an answer, but their text is not
  // kept. Long titles and texts are cut to fit.
  if (gFakeOs.boxCount < kFakeBoxLog) {
    tFakeBox* box = &gFakeOs.boxes[gFakeOs.boxCount];
    snprintf(box->title, sizeof box->title, "%s", title);
    snprintf(box->text, sizeof box->text, "%s", text);
    box->icon = icon;
    box->buttons = buttons;
    box->owned = owned;
  }
  gFakeOs.boxCount++;
  int answer = 0;
  if (gFakeOs.answerCount > 0) {
    answer = gFakeOs.answers[0];
    // Answers are used in the order they were pushed, so the rest move down one place.
    memmove(gFakeOs.answers, gFakeOs.answers + 1, sizeof(int) * (kFakeAnswers - 1));
    gFakeOs.answerCount--;
  }
  // A script that has run out and a scripted 0 both give the agreeing answer, so a test can push 0
  // to accept one box and script the next.
  if (answer == 0) answer = buttons == kMsgBoxYesNo ? kAnswerYes : kAnswerOk;
  return answer;
}

// Hands the buffered data to the operating system and goes no further.
uint8_t OsFileSync(FILE* f) { return fflush(f) == 0 ? 1 : 0; }

void OsUrlOpen(const char* address) {
  snprintf(gFakeOs.lastUrl, sizeof gFakeOs.lastUrl, "%s", address);
  gFakeOs.urlOpens++;
}

void OsExit(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}
