// The operating-system layer under the platform code: one small call per
// step that needs the system. platform/sdl/ implements it on SDL2 and
// OpenGL for the program; platform/fake/ implements it for headless tests.
// Game code does not call these (it uses input.h, window.h, timing.h), except
// OsFileSync, which the saved-record writer needs.
#pragma once
#include <cstdint>
#include <cstdio>

struct tOsMessage;
struct tPixelFormat;

// --- messages and keyboard -------------------------------------------------------
// Takes the next message off the queue (window messages of a window that no
// longer exists are dropped). 0 when the queue is empty.
uint8_t OsMessageTake(tOsMessage* msg);
void OsQuitPost();                     // queues the quit message (once)
uint8_t OsKeyDown(int virtualKey);     // the key is held now
uint8_t OsCharKeyDown(int character);  // the key that types character is held now
uint8_t OsWindowIsForeground();        // the program's window has the keyboard focus
void OsCursorShow(uint8_t show);
// The window's icon and the pointer's picture, from 32-bit RGBA pixels with
// the top row first. Each may be called before the window exists; the icon
// is then set when the window is made.
void OsWindowIconSet(const uint8_t* rgba, int width, int height);
void OsCursorImageSet(const uint8_t* rgba, int width, int height, int hotX, int hotY);

// --- time ---------------------------------------------------------------------------
uint8_t OsCounterFrequency(uint64_t* frequency);
uint8_t OsCounterRead(uint64_t* count);
uint8_t OsTimerCaps(uint32_t* minPeriod, uint32_t* maxPeriod);
uint8_t OsTimerStart(uint32_t period);
uint32_t OsTickCount();
void OsSleepMs(int ms);

// --- window and OpenGL context --------------------------------------------------------
// Each step answers 1 on success; the window code turns failures into the
// fatal codes named beside them.
uint8_t OsVideoInit();                  // EWN 01
uint8_t OsGLLibraryLoad();              // EWN 02
int OsDisplayCount();
// Desktop position of display index (0 primary); 0 when it cannot be read.
uint8_t OsDisplayPosition(int display, int* x, int* y);
// Makes ready the next full-screen window on display, showing the picture of
// width x height at bits; 0 when that display cannot give one.
uint8_t OsFullScreenModeChoose(int display, int width, int height, int bits);
uint8_t OsGLAttributesRequest(int colourBits, int depthBits);  // EGL 01
uint8_t OsWindowCreate(const char* title, int display, int x, int y, int width, int height,
                       uint8_t fullScreen);                      // EWN 03
uint8_t OsWindowReady();                // EWN 04
uint8_t OsWindowHasGL();                // EGL 02
uint8_t OsGLContextCreate();            // EGL 03
uint8_t OsGLMakeCurrent();              // EGL 04
uint8_t OsPixelFormatRead(tPixelFormat* format);  // EGL 05
void OsWindowMove(int x, int y);        // client area's top-left corner
void OsWindowShow(uint8_t activate);
void OsWindowDestroy();                 // context, window; each step ignores failure
void OsDesktopModeRestore();
void OsSwap();
// Asks for swaps that wait for the vertical sync; 1 when the driver offers it.
uint8_t OsSwapVsyncEnable();
// The refresh rate in Hz of the display the window is on; 0 when unknown.
int OsRefreshRateHz();
int OsLastError();                      // the system's last error number

// --- message boxes, browser, process ----------------------------------------------------
// Answers as MessageBoxShow (platform/msgbox.h); -1 when no box could be shown.
int OsMessageBox(const char* title, const char* text, int icon, int buttons, uint8_t owned);
void OsUrlOpen(const char* address);
// Forces what was written to f onto the disk; 1 on success.
uint8_t OsFileSync(FILE* f);
[[noreturn]] void OsExit(int status);
