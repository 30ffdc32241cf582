// The window and its OpenGL context: creation, destruction, full screen and
// the windowed position. The system steps are in the operating-system layer.
#include "platform/window.h"

#include "platform/fatal.h"
#include "platform/gfx.h"
#include "platform/msgbox.h"
#include "platform/os.h"
#include "platform/timing.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "resources/tga.h"

// Opens, closes and rebuilds the one OpenGL window, with the operating-system layer doing the
// system steps. gWindowInited guards the life cycle: creation refuses while it is set, and
// closing, swapping and mode changes do nothing while it is clear. A change of mode or display
// runs WindowClose, GLWindowRecreate and ResourcesLoad in that order, because textures and font
// lists go with the context. GLWindowCreate leaves gFullScreen and gSettings.windowMode with
// opposite values.
uint8_t gWindowInited;
uint8_t gFullScreen;
int gMonitorNumber;
tWindowSpec gWindowSpec;
uint8_t gAutoWindowed;

void WindowGameClear() { gAutoWindowed = 0; }

// The sizes of alpha and depth play no part in the answer; a 16-bit format with 5 red bits fails
// on the first colour test.
bool PixelFormatSuitable(const tPixelFormat* format) {
  return format->doubleBuffer && format->redBits >= 8 && format->greenBits >= 8 &&
         format->blueBits >= 8;
}

bool WindowOpen() {
  if (!GLWindowCreate(kProductTitle, kScreenWidth, kScreenHeight,
                      gSettings.windowMode == 0 ? 1 : 0, kScreenBits))
    return false;
  GfxClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  return true;
}

void WindowClose() {
  // Textures and lists live in the context; without one there is nothing to delete.
  if (gWindowInited) {
    TexturesDelete();
    FontDeleteLists();
  }
  GLWindowDestroy();
}

// Display number n > 0 is the n-th display other than the primary one;
// a number past the last display falls back to the primary one.
static int MonitorDisplayIndex(int* x, int* y) {
  *x = 0;
  *y = 0;
  if (gMonitorNumber <= 0) return 0;
  if (gMonitorNumber > OsDisplayCount() - 1 || !OsDisplayPosition(gMonitorNumber, x, y)) {
    // Writing 0 back is what makes MonitorNext wrap: with three displays the number runs 0, 1, 2,
    // then 3 is out of range and becomes 0. The position is zeroed again so that it matches
    // display 0.
    gMonitorNumber = 0;
    *x = 0;
    *y = 0;
    return 0;
  }
  return gMonitorNumber;
}

bool GLWindowCreate(const char* title, int width, int height, uint8_t fullScreen, int bits) {
  if (gWindowInited) return false;
  gWindowInited = 1;
  gWindowSpec.title = title;
  gWindowSpec.width = width;
  gWindowSpec.height = height;
  gWindowSpec.bits = bits;
  gWindowSpec.fullScreen = fullScreen;
  gFullScreen = fullScreen;
  gSettings.windowMode = fullScreen ? 0 : 1;

  if (!OsVideoInit()) FatalError("EWN 01", kFatalUnexpected, 1, 1);
  int displayX = 0;
  int displayY = 0;
  int display = MonitorDisplayIndex(&displayX, &displayY);
  if (!OsGLLibraryLoad()) FatalError("EWN 02", kFatalUnexpected, 1, 1);

  if (gFullScreen && !OsFullScreenModeChoose(display, width, height, bits)) {
    MessageBoxShow("Error", "Mode Switch Failed.\nRunning In Windowed Mode.   ",
                   kMsgBoxExclamation, kMsgBoxOk, false);
    // From here on the window counts as windowed, so the saved position is used below and
    // GLWindowDestroy restores no desktop mode. gWindowSpec.fullScreen still holds the mode that
    // was asked for.
    gFullScreen = 0;
    gSettings.windowMode = 1;
  }
  if (!OsGLAttributesRequest(bits, 0)) FatalError("EGL 01", kFatalGraphics, 1, 1);

  int x = displayX;
  int y = displayY;
  if (!gFullScreen) {
    x = gSettings.windowLeft;
    y = gSettings.windowTop;
  }
  if (!OsWindowCreate(title, display, x, y, width, height, gFullScreen))
    FatalError("EWN 03", kFatalUnexpected, 1, 1);
  if (!gFullScreen) OsWindowMove(gSettings.windowLeft, gSettings.windowTop);
  if (!OsWindowReady()) FatalError("EWN 04", kFatalUnexpected, 1, 1);
  if (!OsWindowHasGL()) FatalError("EGL 02", kFatalGraphics, 1, 1);
  if (!OsGLContextCreate()) FatalError("EGL 03", kFatalGraphics, 1, 1);
  if (!OsGLMakeCurrent()) FatalError("EGL 04", kFatalGraphics, 1, 1);

  tPixelFormat format = {};
  if (!OsPixelFormatRead(&format)) FatalError("EGL 05", kFatalGraphics, 1, 1);
  if (!PixelFormatSuitable(&format)) {
    int answer = MessageBoxShow("Warning!",
                                "Failed to find a suitable pixel format.\n"
                                "You may run the game anyway, but  \n"
                                "it might crash or the graphics could\n"
                                "appear weird or not at all.\n\nDo you want to try?",
                                kMsgBoxWarning, kMsgBoxYesNo, false);
    if (answer == kAnswerNo) return false;
  }
  OsWindowShow(gAutoWindowed ? 0 : 1);
  // The swap interval belongs to the current context, so this has to follow OsGLMakeCurrent. Its
  // result and the refresh rate together set the frame pacing.
  uint8_t vsync = OsSwapVsyncEnable();
  FramePaceSet(vsync, OsRefreshRateHz());
  return true;
}

void GLWindowDestroy() {
  if (!gWindowInited) return;
  // Clearing the flag lets GLWindowCreate run again and turns a second destroy into a no-op, as
  // when GLWindowRecreate follows WindowClose.
  gWindowInited = 0;
  if (gFullScreen) OsDesktopModeRestore();
  OsWindowDestroy();
}

bool GLWindowRecreate(int width, int height, uint8_t fullScreen, int bits) {
  GLWindowDestroy();
  // A copy is needed because GLWindowCreate overwrites gWindowSpec with the new arguments, and the
  // fallback call needs the old ones.
  tWindowSpec previous = gWindowSpec;
  if (!fullScreen) OsDesktopModeRestore();
  if (GLWindowCreate(previous.title, width, height, fullScreen, bits)) return true;
  if (!GLWindowCreate(previous.title, previous.width, previous.height, previous.fullScreen,
                      previous.bits))
    FatalError("EGL 05", kFatalGraphics, 1, 1);
  return false;
}

void ScreenModeToggle() {
  if (!gWindowInited) return;
  // Must come before gFullScreen is flipped: GLWindowDestroy reads the flag to decide whether the
  // desktop mode has to be restored.
  WindowClose();
  gFullScreen = gFullScreen ? 0 : 1;
  GLWindowRecreate(kScreenWidth, kScreenHeight, gFullScreen, kScreenBits);
  ResourcesLoad(0);
  // Taken from gFullScreen after the rebuild, not from the requested mode, since a failed mode
  // switch falls back to a window.
  gSettings.windowMode = 1 - gFullScreen;
}

void MonitorNext() {
  if (!gWindowInited || !gFullScreen) return;
  // May step past the last display; MonitorDisplayIndex brings it back to 0 during the rebuild.
  gMonitorNumber += 1;
  WindowClose();
  GLWindowRecreate(kScreenWidth, kScreenHeight, 1, kScreenBits);
  ResourcesLoad(0);
  gSettings.windowMode = 1 - gFullScreen;
}

void WindowedForBrowser() {
  if (gFullScreen && !gAutoWindowed && !gMessageBoxOpen && gWindowInited) {
    // Set before the toggle because GLWindowCreate reads it when showing the window. It also
    // limits this drop to once until WindowGameClear, even if full screen is chosen again.
    gAutoWindowed = 1;
    ScreenModeToggle();
  }
}

void WindowPosStore(tGlobalSettings* settings, int x, int y) {
  settings->windowLeft = x;
  settings->windowTop = y;
}

// The swap draws what the quad batch still holds.
void ScreenSwap() {
  if (!gWindowInited) return;
  OsSwap();
}

void ScreenFlushSwap() {
  if (!gWindowInited) return;
  GfxFlush();
  OsSwap();
}

// ---- icon and pointer ---------------------------------------------------------------------

constexpr int kCursorHotSpot = 1;  // the pointer's tip lies at pixel (1, 1)

// Loads one 32-bit picture of the archive; 0 when it is missing or not RGBA.
static uint8_t WindowPictureLoad(tImage* image, const char* name) {
  ImageInit(image);
  if (ImageLoadChunk(image, name) != kImageLoaded || image->bitsPerPixel != 32) {
    // The picture is released here on failure, so callers free it only after a result of 1.
    ImageFree(image);
    return 0;
  }
  return 1;
}

void WindowIconAndCursorLoad() {
  tImage image;
  if (WindowPictureLoad(&image, "icon_32.tga")) {
    OsWindowIconSet(image.pixels, image.width, image.height);
    ImageFree(&image);
  }
  if (WindowPictureLoad(&image, "cursor_32.tga")) {
    OsCursorImageSet(image.pixels, image.width, image.height, kCursorHotSpot, kCursorHotSpot);
    ImageFree(&image);
  }
}
