// The window and its OpenGL context on SDL2.
#include <SDL.h>

#include <cerrno>
#include <cstring>

#include "platform/os.h"
#include "platform/sdl/gfx_atlas.h"
#include "platform/sdl/gfx_frame.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

// Lifetime: from OsWindowCreate to OsWindowDestroy.
static SDL_Window* gSdlWindow;
static SDL_GLContext gSdlContext;
static uint32_t gSdlWindowId;
// The desktop mode of the display of the next full-screen window.
static SDL_DisplayMode gSdlFullScreenMode;
static uint8_t gSdlGLLoaded;

// The window icon, kept so that a window made again (a mode switch) gets it too.
constexpr int kIconMaxSide = 64;
static uint8_t gSdlIconPixels[kIconMaxSide * kIconMaxSide * 4];
static int gSdlIconWidth, gSdlIconHeight;

static void SdlWindowIconApply() {
  if (!gSdlWindow || gSdlIconWidth == 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      gSdlIconPixels, gSdlIconWidth, gSdlIconHeight, 32, gSdlIconWidth * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(gSdlWindow, surface);
  SDL_FreeSurface(surface);
}

void OsWindowIconSet(const uint8_t* rgba, int width, int height) {
  if (width <= 0 || height <= 0 || width > kIconMaxSide || height > kIconMaxSide) return;
  memcpy(gSdlIconPixels, rgba, (size_t)width * height * 4);
  gSdlIconWidth = width;
  gSdlIconHeight = height;
  SdlWindowIconApply();
}

SDL_Window* SdlWindowGet() { return gSdlWindow; }
uint32_t SdlWindowIdGet() { return gSdlWindowId; }

// SDL's stand-in drivers that show nothing. With no display SDL falls back
// on them, and the game would run where no one sees it; they are taken only
// when SDL_VIDEODRIVER names one (the tests do).
static bool InvisibleVideoDriver(const char* name) {
  return name && (strcmp(name, "offscreen") == 0 || strcmp(name, "dummy") == 0);
}

static bool VideoDriverAsked(const char* name) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && strstr(asked, name) != nullptr;
}

// Mesa's software renderer wakes every one of its rasterizer threads for
// each frame, one per core by default. An 800 x 600 picture keeps no more
// than a few busy: on a 15-core machine the title cost a third of a core with
// all of them and a quarter with four, and the busiest frame drew as fast.
// The renderer reads the count when it starts, so it is set before the
// video driver loads it; a count the player set stays, and other drivers
// never read it.
constexpr int kSoftRasterThreadsMax = 4;

static void SoftRasterThreadsLimit() {
  const int cores = SDL_GetCPUCount();
  if (cores <= 1) return;  // the renderer draws on the main thread alone
  char count[16];
  SDL_snprintf(count, sizeof count, "%d", cores < kSoftRasterThreadsMax ? cores : kSoftRasterThreadsMax);
  SDL_setenv("LP_NUM_THREADS", count, 0);
}

void SdlVideoEnsure() {
  const uint32_t wanted = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (SDL_WasInit(wanted) == wanted) return;
  SoftRasterThreadsLimit();
  // The program leaves full screen itself when it loses the focus, the
  // pointer is never captured, and closing the window is a message.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_InitSubSystem(wanted);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (InvisibleVideoDriver(driver) && !VideoDriverAsked(driver)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SdlKeyTableBuild();  // the layout is known now
}

uint8_t OsVideoInit() {
  SdlVideoEnsure();
  return SDL_WasInit(SDL_INIT_VIDEO) ? 1 : 0;
}

uint8_t OsGLLibraryLoad() {
  if (gSdlGLLoaded) return 1;
  if (SDL_GL_LoadLibrary(nullptr) != 0) return 0;
  gSdlGLLoaded = 1;
  return 1;
}

int OsDisplayCount() {
  int n = SDL_GetNumVideoDisplays();
  return n > 0 ? n : 1;
}

uint8_t OsDisplayPosition(int display, int* x, int* y) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return 0;
  *x = bounds.x;
  *y = bounds.y;
  return 1;
}

// Full screen is a borderless window of the desktop's own size on the
// display (SDL's desktop full screen) with the picture scaled into it: no
// video mode is switched, so it works on displays that offer no 800 x 600
// mode, as most flat panels do. Only a display whose size cannot be read
// fails here.
uint8_t OsFullScreenModeChoose(int display, int width, int height, int bits) {
  (void)width;
  (void)height;
  (void)bits;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(display, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return 0;
  gSdlFullScreenMode = desktop;
  return 1;
}

uint8_t OsGLAttributesRequest(int colourBits, int depthBits) {
  int channel = colourBits >= 24 ? 8 : 5;
  int failures = 0;
  failures += SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1) != 0;
  failures += SDL_GL_SetAttribute(SDL_GL_STEREO, 0) != 0;
  return failures == 0 ? 1 : 0;
}

uint8_t OsWindowCreate(const char* title, int display, int x, int y, int width, int height,
                       uint8_t fullScreen) {
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  if (fullScreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    x = SDL_WINDOWPOS_UNDEFINED_DISPLAY(display);
    y = SDL_WINDOWPOS_UNDEFINED_DISPLAY(display);
    width = gSdlFullScreenMode.w;
    height = gSdlFullScreenMode.h;
  }
  gSdlWindow = SDL_CreateWindow(title, x, y, width, height, flags);
  if (gSdlWindow == nullptr) return 0;
  gSdlWindowId = SDL_GetWindowID(gSdlWindow);
  SdlWindowIconApply();
  return 1;
}

uint8_t OsWindowReady() { return gSdlWindow != nullptr && gSdlWindowId != 0 ? 1 : 0; }

uint8_t OsWindowHasGL() {
  return gSdlWindow && (SDL_GetWindowFlags(gSdlWindow) & SDL_WINDOW_OPENGL) ? 1 : 0;
}

uint8_t OsGLContextCreate() {
  gSdlContext = SDL_GL_CreateContext(gSdlWindow);
  GlShadowReset();
  FrameLogReset();
  return gSdlContext != nullptr ? 1 : 0;
}

uint8_t OsGLMakeCurrent() {
  if (SDL_GL_MakeCurrent(gSdlWindow, gSdlContext) != 0) return 0;
  SdlScaleUpdate();
  return 1;
}

uint8_t OsPixelFormatRead(tPixelFormat* format) {
  int failures = 0;
  failures += SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &format->redBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &format->greenBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &format->blueBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &format->alphaBits) != 0;
  // Without a depth buffer (none is asked for) SDL reports its size as an
  // error; it is no buffer, not a failure.
  if (SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &format->depthBits) != 0) format->depthBits = 0;
  failures += SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &format->doubleBuffer) != 0;
  return failures == 0 ? 1 : 0;
}

void OsWindowMove(int x, int y) {
  if (gSdlWindow) SDL_SetWindowPosition(gSdlWindow, x, y);
}

void OsWindowShow(uint8_t activate) {
  if (!gSdlWindow) return;
  SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, activate ? "0" : "1");
  SDL_ShowWindow(gSdlWindow);
  if (activate) {
    SDL_RaiseWindow(gSdlWindow);
    SDL_SetWindowInputFocus(gSdlWindow);
  }
}

void OsWindowDestroy() {
  if (gSdlContext) {
    SDL_GL_MakeCurrent(gSdlWindow, nullptr);
    SDL_GL_DeleteContext(gSdlContext);
    gSdlContext = nullptr;
    GfxAtlasesForget();  // their textures went with the context
    FrameLogReset();
  }
  if (gSdlWindow) {
    SDL_DestroyWindow(gSdlWindow);
    gSdlWindow = nullptr;
  }
  gSdlWindowId = 0;
}

void OsDesktopModeRestore() {
  if (gSdlWindow) SDL_SetWindowFullscreen(gSdlWindow, 0);
}

void OsSwap() {
  if (!gSdlWindow) return;
  if (FramePresent()) return;
  SdlBarsClear();
  SDL_GL_SwapWindow(gSdlWindow);
}

// ---- copying part of the back buffer (GLX_MESA_copy_sub_buffer) ---------------------
// Looked up through SDL, so the program needs no GLX headers or library of
// its own; only on SDL's X11 driver, where the context is a GLX one.
typedef void* (*tGlxCurrentDisplay)();
typedef unsigned long (*tGlxCurrentDrawable)();
typedef const char* (*tGlxExtensions)(void* display, int screen);
typedef void (*tGlxCopySubBuffer)(void* display, unsigned long drawable, int x, int y, int width,
                                  int height);
// Lifetime: the GL context; found by SdlSubBufferCopyAvailable.
static tGlxCurrentDisplay gGlxDisplay;
static tGlxCurrentDrawable gGlxDrawable;
static tGlxCopySubBuffer gGlxCopySubBuffer;

// True when the space-separated list holds the name as a whole word.
static bool ExtensionListed(const char* list, const char* name) {
  const size_t length = strlen(name);
  for (const char* p = list; p && (p = strstr(p, name)) != nullptr; p += length)
    if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == 0)) return true;
  return false;
}

bool SdlSubBufferCopyAvailable() {
  gGlxCopySubBuffer = nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!gSdlWindow || !driver || strcmp(driver, "x11") != 0) return false;
  if (SDL_GL_GetSwapInterval() != 0) return false;  // the swap waits for the display: kept
  int doubleBuffer = 0;
  if (SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer) != 0 || !doubleBuffer) return false;
  gGlxDisplay = (tGlxCurrentDisplay)SDL_GL_GetProcAddress("glXGetCurrentDisplay");
  gGlxDrawable = (tGlxCurrentDrawable)SDL_GL_GetProcAddress("glXGetCurrentDrawable");
  tGlxExtensions extensions = (tGlxExtensions)SDL_GL_GetProcAddress("glXQueryExtensionsString");
  tGlxCopySubBuffer copy = (tGlxCopySubBuffer)SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  if (!gGlxDisplay || !gGlxDrawable || !extensions || !copy) return false;
  void* display = gGlxDisplay();
  if (!display || gGlxDrawable() == 0) return false;
  if (!ExtensionListed(extensions(display, 0), "GLX_MESA_copy_sub_buffer")) return false;
  gGlxCopySubBuffer = copy;
  return true;
}

void SdlSubBufferCopy(int x, int y, int width, int height) {
  if (gGlxCopySubBuffer) gGlxCopySubBuffer(gGlxDisplay(), gGlxDrawable(), x, y, width, height);
}

uint8_t OsSwapVsyncEnable() { return SDL_GL_SetSwapInterval(1) == 0 ? 1 : 0; }

int OsRefreshRateHz() {
  if (!gSdlWindow) return 0;
  int display = SDL_GetWindowDisplayIndex(gSdlWindow);
  SDL_DisplayMode mode;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

int OsLastError() { return errno; }
