// Where the game's 800 x 600 picture lies in the window, for the drawing
// (OpenGL's viewport) and for the pointer (window coordinates back to game
// coordinates). In a window the picture fills it. In full screen the window
// covers the whole desktop at its own size, with no change of video mode,
// and the picture is scaled as large as fits with its aspect kept, centred
// between black bars.
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

// Lifetime: set when a window's context becomes current and whenever the
// window's size changes; identity until the first window.
tSdlScale gSdlScale = {{0, 0, kScreenWidth, kScreenHeight},
                       {0, 0, kScreenWidth, kScreenHeight},
                       kScreenWidth,
                       kScreenHeight};

tSdlPicture SdlPictureFit(int outerWidth, int outerHeight) {
  tSdlPicture p = {0, 0, kScreenWidth, kScreenHeight};
  if (outerWidth <= 0 || outerHeight <= 0) return p;
  // The narrower side decides: width / 800 against height / 600.
  if ((int64_t)outerWidth * kScreenHeight <= (int64_t)outerHeight * kScreenWidth) {
    p.width = outerWidth;
    p.height = (int)(((int64_t)outerWidth * kScreenHeight + kScreenWidth / 2) / kScreenWidth);
  } else {
    p.height = outerHeight;
    p.width = (int)(((int64_t)outerHeight * kScreenWidth + kScreenHeight / 2) / kScreenHeight);
  }
  p.x = (outerWidth - p.width) / 2;
  p.y = (outerHeight - p.height) / 2;
  return p;
}

void SdlScaleUpdate() {
  SDL_Window* window = SdlWindowGet();
  if (!window) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  int pw = 0, ph = 0;
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  if (pw <= 0 || ph <= 0) {
    pw = w;
    ph = h;
  }
  gSdlScale.points = SdlPictureFit(w, h);
  gSdlScale.pixels = SdlPictureFit(pw, ph);
  gSdlScale.drawableWidth = pw;
  gSdlScale.drawableHeight = ph;
  SdlViewportApply();
}

static int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool SdlPointToGame(int* x, int* y) {
  const tSdlPicture& p = gSdlScale.points;
  int rx = *x - p.x;
  int ry = *y - p.y;
  bool inside = rx >= 0 && ry >= 0 && rx < p.width && ry < p.height;
  if (p.width > 0 && p.height > 0) {
    rx = (int)((int64_t)rx * kScreenWidth / p.width);
    ry = (int)((int64_t)ry * kScreenHeight / p.height);
  }
  *x = Clamp(rx, 0, kScreenWidth - 1);
  *y = Clamp(ry, 0, kScreenHeight - 1);
  return inside;
}
