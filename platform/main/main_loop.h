// The program's main state loop, start-up and shutdown.
#pragma once

// Main states.
enum {
  kStateStartUp = 1,
  kStateTitleEntry = 2,
  kStateTitleFrame = 3,
  kStateNewGame = 4,
  kStateGameFrame = 5,
  kStateShutDown = 6,
};

// Lifetime: the whole run; 1 at program start.
extern int gState;

// Hands the window procedure and the shutdown to the platform layer
// (gWindowMessageHandler, gFatalShutDown) and the falling-blocks step to the
// settings; the first thing start-up does.
void PlatformHooksInstall();
bool StartUp();          // state 1; on failure sets gState to 6 and returns false
// The window procedure: handles one window message (platform/main/window_proc.cpp).
struct tOsMessage;
void WindowProc(const tOsMessage* msg);
bool StartUpGameInit();  // last step of StartUp; always true
bool ShutDown();         // saves settings and unlock files, closes window and sound
bool MainLoopPass();     // one pass of the loop; false once state 6 has run
int MainLoopRun();       // runs the whole program; returns the exit status (0)
// Opens the address in the default browser (the title screen drops full
// screen to a window first, WindowedForBrowser).
void WebPageOpen(const char* address);
