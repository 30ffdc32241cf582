// The one window with its 800 x 600 OpenGL drawing area, windowed or full
// screen, and the handling of its messages (moves, minimise, focus, close).
#pragma once
#include <cstdint>

struct tGlobalSettings;
struct tOsMessage;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kScreenBits = 32;
constexpr const char* kProductTitle = "Velmora";

// The arguments of the last GLWindowCreate.
struct tWindowSpec {
  const char* title;
  int width;
  int height;
  int bits;
  uint8_t fullScreen;
};

// What the context's pixel format turned out to be, read back after creation.
struct tPixelFormat {
  int redBits;
  int greenBits;
  int blueBits;
  int alphaBits;
  int depthBits;
  int doubleBuffer;
};

// Lifetime: the whole run.
extern uint8_t gWindowInited;     // a window and context exist
extern uint8_t gFullScreen;       // the display is in full-screen mode now
extern int gMonitorNumber;        // 0 the primary display, n the n-th other display
extern tWindowSpec gWindowSpec;
extern uint8_t gWindowDeactivated;  // minimised or hidden; the loop sleeps 50 ms a pass
extern uint8_t gWindowActive;       // activation state from the last activation message
// Lifetime: a game (cleared by WindowGameClear, which NewGame calls).
extern uint8_t gAutoWindowed;  // full screen was dropped to a window by the program itself
void WindowGameClear();

bool WindowOpen();
void WindowClose();
bool GLWindowCreate(const char* title, int width, int height, uint8_t fullScreen, int bits);
bool GLWindowRecreate(int width, int height, uint8_t fullScreen, int bits);
void GLWindowDestroy();
void ScreenModeToggle();
void MonitorNext();
void WindowedForBrowser();
void WindowPosStore(tGlobalSettings* settings, int x, int y);
void ScreenSwap();
// Sets the window icon and the pointer from the archive's "icon_32.tga" and
// "cursor_32.tga"; a missing or unusable picture leaves the system's own.
void WindowIconAndCursorLoad();
void ScreenFlushSwap();
// The pixel-format test: double-buffered RGBA, at least 8 bits a colour channel.
bool PixelFormatSuitable(const tPixelFormat* format);

// Where the message pump hands every window message and command: the window
// procedure of platform/main, which start-up installs. Lifetime: the whole
// run; null (such messages are dropped) until start-up.
extern void (*gWindowMessageHandler)(const tOsMessage* msg);
