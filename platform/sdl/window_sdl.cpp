// The window and its OpenGL context on SDL2.
#include <SDL.h>

#include <cerrno>
#include <cstring>

#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

// Lifetime: from OsWindowCreate to OsWindowDestroy.
static SDL_Window* gSdlWindow;
static SDL_GLContext gSdlContext;
static uint32_t gSdlWindowId;
// The full-screen mode chosen for the next window.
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

void SdlVideoEnsure() {
  const uint32_t wanted = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (SDL_WasInit(wanted) == wanted) return;
  // The program leaves full screen itself when it loses the focus, the
  // pointer is never captured, and closing the window is a message.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_InitSubSystem(wanted);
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

uint8_t OsFullScreenModeChoose(int display, int width, int height, int bits) {
  int count = SDL_GetNumDisplayModes(display);
  int best = -1;
  int bestDistance = 0;
  for (int i = 0; i < count; i++) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    if (mode.w != width || mode.h != height) continue;
    int distance = (int)SDL_BITSPERPIXEL(mode.format) - bits;
    if (distance < 0) distance = -distance;
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      gSdlFullScreenMode = mode;
    }
  }
  return best >= 0 ? 1 : 0;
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
    flags |= SDL_WINDOW_FULLSCREEN;
    x = SDL_WINDOWPOS_UNDEFINED_DISPLAY(display);
    y = SDL_WINDOWPOS_UNDEFINED_DISPLAY(display);
  }
  gSdlWindow = SDL_CreateWindow(title, x, y, width, height, flags);
  if (gSdlWindow == nullptr) return 0;
  if (fullScreen) SDL_SetWindowDisplayMode(gSdlWindow, &gSdlFullScreenMode);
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
  return gSdlContext != nullptr ? 1 : 0;
}

uint8_t OsGLMakeCurrent() { return SDL_GL_MakeCurrent(gSdlWindow, gSdlContext) == 0 ? 1 : 0; }

uint8_t OsPixelFormatRead(tPixelFormat* format) {
  int failures = 0;
  failures += SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &format->redBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &format->greenBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &format->blueBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &format->alphaBits) != 0;
  failures += SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &format->depthBits) != 0;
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
  if (gSdlWindow) SDL_GL_SwapWindow(gSdlWindow);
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
