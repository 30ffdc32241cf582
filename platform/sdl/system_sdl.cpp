// Time, sleeping, message boxes, the browser and the process end on SDL2
// and POSIX.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/msgbox.h"
#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/timing.h"

uint8_t OsCounterFrequency(uint64_t* frequency) {
  *frequency = SDL_GetPerformanceFrequency();
  return *frequency != 0 ? 1 : 0;
}

uint8_t OsCounterRead(uint64_t* count) {
  *count = SDL_GetPerformanceCounter();
  return 1;
}

uint8_t OsTimerCaps(uint32_t* minPeriod, uint32_t* maxPeriod) {
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return 0;
  *minPeriod = 1;
  *maxPeriod = 1000000;
  return 1;
}

static Uint32 TimerCallback(Uint32 interval, void* param) {
  (void)param;
  TimerTick();
  return interval;
}

uint8_t OsTimerStart(uint32_t period) {
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return 0;
  return SDL_AddTimer(period, TimerCallback, nullptr) != 0 ? 1 : 0;
}

uint32_t OsTickCount() { return SDL_GetTicks(); }

void OsSleepMs(int ms) {
  if (ms > 0) SDL_Delay((Uint32)ms);
}

int OsMessageBox(const char* title, const char* text, int icon, int buttons, uint8_t owned) {
  uint32_t flags = SDL_MESSAGEBOX_ERROR;
  if (icon == kMsgBoxWarning || icon == kMsgBoxExclamation) flags = SDL_MESSAGEBOX_WARNING;
  else if (icon == kMsgBoxInformation) flags = SDL_MESSAGEBOX_INFORMATION;
  SDL_MessageBoxButtonData okButton[1] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       kAnswerOk, "OK"}};
  SDL_MessageBoxButtonData yesNo[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "No"}};
  SDL_MessageBoxData data = {};
  data.flags = flags;
  data.window = owned ? SdlWindowGet() : nullptr;
  data.title = title;
  data.message = text;
  if (buttons == kMsgBoxYesNo) {
    data.numbuttons = 2;
    data.buttons = yesNo;
  } else {
    data.numbuttons = 1;
    data.buttons = okButton;
  }
  int answer = -1;
  if (SDL_ShowMessageBox(&data, &answer) != 0) return -1;
  return answer;
}

uint8_t OsFileSync(FILE* f) {
  if (std::fflush(f) != 0) return 0;
  return fsync(fileno(f)) == 0 ? 1 : 0;
}

// Opens the address in the desktop's browser. SDL hands it to xdg-open as
// one argument of the program, never through a shell; the caller has
// already checked that it is a web address.
void OsUrlOpen(const char* address) { SDL_OpenURL(address); }

void OsExit(int status) {
  fflush(stdout);
  fflush(stderr);
  SDL_Quit();
  exit(status);
}
