// Frames redrawn only where they changed (gfx_frame.cpp). Where the swap
// gives no vertical sync and GLX can copy part of the back buffer to the
// window, the back buffer is never swapped: it keeps the last frame, and a
// frame's drawing calls are logged instead of drawn. At the present the log
// is compared with the last frame's; only the rectangles around the quads
// that differ are drawn again, clipped to them, and the whole back buffer is
// copied to the window. Any call the log does not take (a texture upload, a
// viewport, immediate mode, display lists, a read-back) first draws the
// frame so far in full, and the rest of that frame is drawn as it comes.
// Used by gfx_gl.cpp and window_sdl.cpp only.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// ---- what gfx_gl.cpp draws for the log ---------------------------------------------
// The GL state a logged frame depends on, as last set through the seam.
struct tGlShadow {
  uint8_t caps[kGfxCapCount];  // enabled switches
  uint8_t blendAlpha;          // blend function set to source alpha
  uint8_t alphaGreater;        // alpha test set to greater-than alphaRef
  uint8_t identity;            // model-view known to be the identity
  uint8_t unused[3];           // no padding: states compare byte for byte
  float alphaRef;
  float clearColour[4];
  float colour[4];
};
static_assert(sizeof(tGlShadow) == 12 + 9 * sizeof(float), "tGlShadow has padding");
const tGlShadow* GlShadowGet();
void GlShadowApply(const tGlShadow* state);  // makes GL's state this one
void GlShadowReset();                        // a new context: GL's defaults
// True when drawing space is the whole window, pixel for pixel, from (0, 0).
bool GlWindowPixelExact();
// The calls the log takes, drawn now.
void GlQuadRun(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
               const float colour[4]);
void GlQuadColourRun(const float colour[4]);
void GlColourRun(const float colour[4]);
void GlCapRun(tGfxCap cap, uint8_t on);
void GlBlendAlphaRun();
void GlAlphaTestRun(float ref);
void GlClearColourRun(const float colour[4]);
void GlClearColourPass(const float colour[4]);  // GL's only, the followed state kept
void GlClearRun();
void GlIdentityRun();
void GlSync();  // draws the waiting quads
// Clips to a window rectangle (y upward), or lifts the clip (width 0).
void GlClipRun(int x, int y, int width, int height);

// ---- the log --------------------------------------------------------------------------
enum tFrameLogKind : uint8_t {
  kLogQuad = 0,
  kLogQuadColour,
  kLogColour,
  kLogCapOn,
  kLogCapOff,
  kLogBlendAlpha,
  kLogAlphaTest,
  kLogClearColour,
  kLogClear,
  kLogIdentity,
};

// True while this frame's calls go into the log.
extern uint8_t gFrameLogging;
// Logs one call: a quad, or a command with its cap or up to four values.
void FrameLogQuad(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
                  const float colour[4]);
void FrameLogCommand(tFrameLogKind kind, uint8_t cap, const float* values, int count);
bool FrameLogEmpty();  // nothing logged yet this frame
// A call the log does not take: the frame so far is drawn in full, and the
// rest of it as it comes.
void FrameLogBail();
// The present (OsSwap): true when the frame went to the window through the
// partial path; false leaves the swap to the caller.
bool FramePresent();
// The context was made or is going: nothing is known of the back buffer.
void FrameLogReset();
