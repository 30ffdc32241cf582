// What the SDL files of the platform layer share, and what the SDL tests
// drive directly: the one window and the event translation.
#pragma once
#include <SDL.h>
#include <cstdint>

struct tOsMessage;

SDL_Window* SdlWindowGet();    // null while no window exists
uint32_t SdlWindowIdGet();     // 0 while no window exists
void SdlVideoEnsure();         // SDL's video, events and timer subsystems are up

// The key-translation table (keys_sdl.cpp), built from the keyboard layout;
// SdlVideoEnsure and a layout change build it again.
void SdlKeyTableBuild();
// The Windows virtual-key number of a physical key; 0 for keys the game has
// no number for. Keypad keys give their digit whatever the Num Lock state.
int SdlVirtualKey(SDL_Scancode scancode);
// The physical keys of a virtual key: their count, and the scancodes.
int SdlScancodesOfKey(int virtualKey, const uint16_t** scancodes);
// Turns one SDL event into a message; 0 when it gives none (dropped). A
// typed text of several characters leaves the rest for SdlTextPendingTake.
uint8_t SdlEventToMessage(const SDL_Event* event, tOsMessage* msg);
uint8_t SdlTextPendingTake(tOsMessage* msg);
void SdlTranslatorReset();     // forgets button state, Alt state and pending text

// ---- the picture in the window (picture_sdl.cpp) -----------------------------------
struct tSdlPicture {
  int x, y;  // top-left corner, from the window's top-left
  int width, height;
};
struct tSdlScale {
  tSdlPicture pixels;  // in the drawable's pixels, for OpenGL
  tSdlPicture points;  // in window coordinates, for the pointer
  int drawableWidth, drawableHeight;
};
// Lifetime: set when a window's context becomes current and when its size changes.
extern tSdlScale gSdlScale;
// The 800 x 600 picture scaled into outer with its aspect kept, centred.
tSdlPicture SdlPictureFit(int outerWidth, int outerHeight);
void SdlScaleUpdate();  // from the window's sizes; applies the game's viewport again
// Turns a window point into game coordinates, clamped into the picture;
// false when the point lay outside the picture (on a bar).
bool SdlPointToGame(int* x, int* y);
// gfx_gl.cpp: the game's last viewport through gSdlScale, and black bars
// around the picture in the back buffer.
void SdlViewportApply();
void SdlBarsClear();

// gfx_gl.cpp: what the quad batch sent to OpenGL, counted since the last
// clear (for benchmarks and tests).
struct tSdlGfxStats {
  int draws;   // vertex-array draws
  int binds;   // texture switches among them
  int quads;
  int partialFrames;   // frames redrawn only where they changed
  int64_t redrawnPixels;  // window pixels redrawn by presented frames
};
extern tSdlGfxStats gSdlGfxStats;

// window_sdl.cpp: copying part of the back buffer to the window (GLX's
// copy-sub-buffer), which leaves the back buffer as it was. Available where
// the swap has no vertical sync to wait for.
bool SdlSubBufferCopyAvailable();
void SdlSubBufferCopy(int x, int y, int width, int height);  // window pixels, y upward
// gfx_frame.cpp: frames redrawn only where they changed, on (the default) or
// off; tests and benchmarks that want whole frames turn it off.
void SdlPartialFramesAllow(uint8_t allow);
