// Frames redrawn only where they changed: the log of a frame's drawing calls,
// its comparison with the last frame's, and the clipped redraw (see
// gfx_frame.h).
#include "platform/sdl/gfx_frame.h"

#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

constexpr int kFrameLogMax = 8192;   // calls of one frame; a longer frame is drawn as it comes
constexpr int kDirtyRectMax = 8;     // separate rectangles redrawn in one frame
constexpr int kQuadMarginPx = 1;     // around a quad's corners, for rounding and filtering
// Above this share of the window changed, one pass over the whole is cheaper.
constexpr double kDirtyShareMax = 0.6;

struct tLogCall {
  tFrameLogKind kind;
  uint8_t flags;
  uint8_t cap;
  uint8_t unused;
  uint32_t texture;
  float v[20];  // a quad: corners 0-7, texels 8-15, colour 16-19; else up to four values
};

struct tRect {
  int x0, y0, x1, y1;  // window pixels, y upward, x1 and y1 exclusive
};

struct tFrameLog {
  tLogCall calls[kFrameLogMax];
  int count;
  tGlShadow start;  // the GL state the frame began in
};

// Lifetime: the GL context; emptied by FrameLogReset. Two logs: the frame
// being drawn and the last one presented, whose picture the back buffer holds.
static struct {
  tFrameLog logs[2];
  int current;        // the log of the frame being drawn
  uint8_t lastValid;  // the other log is the back buffer's picture
  uint8_t probed;     // the partial path was looked for on this context
  uint8_t available;  // ... and found
  tRect dirty[kDirtyRectMax];
  int dirtyCount;
  int nowCalls[kFrameLogMax], lastCalls[kFrameLogMax];  // ChangesFind's drawing calls
} gFrameLog;

uint8_t gFrameLogging;
// Lifetime: the whole run; tests and benchmarks turn the partial path off.
static uint8_t gPartialAllowed = 1;

void SdlPartialFramesAllow(uint8_t allow) {
  if (gFrameLogging) FrameLogBail();
  gPartialAllowed = allow;
  gFrameLog.lastValid = 0;
}

void FrameLogReset() {
  gFrameLogging = 0;
  gFrameLog.lastValid = 0;
  gFrameLog.probed = 0;
  gFrameLog.available = 0;
  gFrameLog.logs[0].count = 0;
  gFrameLog.logs[1].count = 0;
}

bool FrameLogEmpty() { return gFrameLog.logs[gFrameLog.current].count == 0; }

static tLogCall* CallNew() {
  tFrameLog& log = gFrameLog.logs[gFrameLog.current];
  if (log.count == kFrameLogMax) {
    FrameLogBail();
    return nullptr;
  }
  tLogCall* call = &log.calls[log.count++];
  memset(call, 0, sizeof(*call));
  return call;
}

void FrameLogQuad(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
                  const float colour[4]) {
  tLogCall* call = CallNew();
  if (!call) {
    GlQuadRun(texture, flags, corners, texels, colour);
    return;
  }
  call->kind = kLogQuad;
  call->flags = flags;
  call->texture = texture;
  memcpy(call->v, corners, 8 * sizeof(float));
  memcpy(call->v + 8, texels, 8 * sizeof(float));
  memcpy(call->v + 16, colour, 4 * sizeof(float));
}

static void CallRun(const tLogCall* call) {
  switch (call->kind) {
    case kLogQuad: GlQuadRun(call->texture, call->flags, call->v, call->v + 8, call->v + 16); break;
    case kLogQuadColour: GlQuadColourRun(call->v); break;
    case kLogColour: GlColourRun(call->v); break;
    case kLogCapOn: GlCapRun((tGfxCap)call->cap, 1); break;
    case kLogCapOff: GlCapRun((tGfxCap)call->cap, 0); break;
    case kLogBlendAlpha: GlBlendAlphaRun(); break;
    case kLogAlphaTest: GlAlphaTestRun(call->v[0]); break;
    case kLogClearColour: GlClearColourRun(call->v); break;
    case kLogClear: GlClearRun(); break;
    case kLogIdentity: GlIdentityRun(); break;
  }
}

void FrameLogCommand(tFrameLogKind kind, uint8_t cap, const float* values, int count) {
  tLogCall* call = CallNew();
  tLogCall now = {};
  if (!call) call = &now;  // the log is full: drawn as it comes
  call->kind = kind;
  call->cap = cap;
  for (int i = 0; i < count; i++) call->v[i] = values[i];
  if (call == &now) CallRun(call);
}

// ---- rectangles ------------------------------------------------------------------------

static int RectArea(const tRect& r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }

static tRect RectUnion(const tRect& a, const tRect& b) {
  return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1,
          a.y1 > b.y1 ? a.y1 : b.y1};
}

static bool RectsTouch(const tRect& a, const tRect& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The window pixels a logged quad can touch; false when none.
static bool QuadRect(const tLogCall& call, tRect* r) {
  float x0 = call.v[0], x1 = call.v[0], y0 = call.v[1], y1 = call.v[1];
  for (int c = 1; c < 4; c++) {
    x0 = std::fmin(x0, call.v[c * 2]);
    x1 = std::fmax(x1, call.v[c * 2]);
    y0 = std::fmin(y0, call.v[c * 2 + 1]);
    y1 = std::fmax(y1, call.v[c * 2 + 1]);
  }
  const float margin = (float)kQuadMarginPx;
  r->x0 = (int)std::fmax(0.0f, std::floor(x0) - margin);
  r->y0 = (int)std::fmax(0.0f, std::floor(y0) - margin);
  r->x1 = (int)std::fmin((float)kScreenWidth, std::ceil(x1) + margin);
  r->y1 = (int)std::fmin((float)kScreenHeight, std::ceil(y1) + margin);
  return r->x0 < r->x1 && r->y0 < r->y1;
}

// ---- drawing the log -------------------------------------------------------------------

// A clipped clear paints through the renderer's pixel path, which can round
// a colour between two 8-bit levels otherwise than a whole clear does: the
// clipped passes clear in the nearest level, the one a whole clear rounds
// to. Halfway between two levels either may win, so such a colour is never
// cleared in part.
static bool ClearColourRounds(const float colour[4]) {
  for (int i = 0; i < 4; i++) {
    const float level = colour[i] * 255.0f;
    if (std::fabs(level - std::floor(level) - 0.5f) < 1e-3f) return false;
  }
  return true;
}

static void ClearColourLevelled(const float colour[4]) {
  float level[4];
  for (int i = 0; i < 4; i++) level[i] = std::round(colour[i] * 255.0f) / 255.0f;
  GlClearColourPass(level);
}

// The frame's log drawn from its start, clipped to rect (null: the whole).
static void LogDraw(const tFrameLog& log, const tRect* rect) {
  GlShadowApply(&log.start);
  if (rect) {
    GlClipRun(rect->x0, rect->y0, rect->x1 - rect->x0, rect->y1 - rect->y0);
    ClearColourLevelled(log.start.clearColour);
  }
  for (int i = 0; i < log.count; i++) {
    const tLogCall& call = log.calls[i];
    tRect r;
    if (rect && call.kind == kLogQuad && (!QuadRect(call, &r) || !RectsTouch(r, *rect))) continue;
    CallRun(&call);
    if (rect && call.kind == kLogClearColour) ClearColourLevelled(call.v);
  }
  GlSync();
  if (rect) {
    GlClipRun(0, 0, 0, 0);
    GlClearColourPass(GlShadowGet()->clearColour);
  }
}

void FrameLogBail() {
  if (!gFrameLogging) return;
  gFrameLogging = 0;
  gFrameLog.lastValid = 0;
  LogDraw(gFrameLog.logs[gFrameLog.current], nullptr);
}

// ---- what changed --------------------------------------------------------------------

// Adds a changed rectangle, merging it with those it touches; with no room
// left it joins the one it grows least.
static void DirtyAdd(tRect r) {
  for (;;) {
    int touching = -1;
    for (int i = 0; i < gFrameLog.dirtyCount && touching < 0; i++)
      if (RectsTouch(gFrameLog.dirty[i], r)) touching = i;
    if (touching < 0) break;
    r = RectUnion(r, gFrameLog.dirty[touching]);
    gFrameLog.dirty[touching] = gFrameLog.dirty[--gFrameLog.dirtyCount];
  }
  if (gFrameLog.dirtyCount < kDirtyRectMax) {
    gFrameLog.dirty[gFrameLog.dirtyCount++] = r;
    return;
  }
  int best = 0;
  int bestGrowth = -1;
  for (int i = 0; i < gFrameLog.dirtyCount; i++) {
    const int growth = RectArea(RectUnion(gFrameLog.dirty[i], r)) - RectArea(gFrameLog.dirty[i]);
    if (bestGrowth < 0 || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  const tRect grown = RectUnion(gFrameLog.dirty[best], r);
  gFrameLog.dirty[best] = gFrameLog.dirty[--gFrameLog.dirtyCount];
  DirtyAdd(grown);
}

// Whether a call can change what a quad shows. The colour calls only set
// the current colour, which the batch never draws in: each quad carries its
// own.
static bool CallDraws(const tLogCall& call) {
  return call.kind != kLogQuadColour && call.kind != kLogColour;
}

// The log's calls that can change pixels, as indices; their count.
static int DrawingCalls(const tFrameLog& log, int* indices) {
  int n = 0;
  for (int i = 0; i < log.count; i++)
    if (CallDraws(log.calls[i])) indices[n++] = i;
  return n;
}

// A call found in one frame and not the other: a quad's pixels change;
// anything else changes too much to follow (false).
static bool ChangedCallAdd(const tLogCall& call) {
  if (call.kind != kLogQuad) return false;
  tRect r;
  if (QuadRect(call, &r)) DirtyAdd(r);
  return true;
}

static bool CallsSame(const tLogCall& a, const tLogCall& b) { return memcmp(&a, &b, sizeof(a)) == 0; }

// Finds the rectangles where now's picture can differ from last's: pixels
// outside them are touched by the same calls in the same order in both.
// Frames with as many calls are compared call by call; otherwise their
// common beginning and end are kept and everything between has changed.
// False when the frames differ in more than their quads (then all of it is
// drawn).
static bool ChangesFind(const tFrameLog& now, const tFrameLog& last) {
  gFrameLog.dirtyCount = 0;
  tGlShadow nowStart = now.start, lastStart = last.start;
  for (int i = 0; i < 4; i++) nowStart.colour[i] = lastStart.colour[i] = 0;
  if (memcmp(&nowStart, &lastStart, sizeof(nowStart)) != 0) return false;
  if (!ClearColourRounds(now.start.clearColour)) return false;
  int* a = gFrameLog.nowCalls;
  int* b = gFrameLog.lastCalls;
  const int n = DrawingCalls(now, a);
  const int m = DrawingCalls(last, b);
  for (int i = 0; i < n; i++) {
    const tLogCall& call = now.calls[a[i]];
    if (call.kind == kLogClearColour && !ClearColourRounds(call.v)) return false;
  }
  if (n == m) {
    for (int i = 0; i < n; i++) {
      const tLogCall& x = now.calls[a[i]];
      const tLogCall& y = last.calls[b[i]];
      if (CallsSame(x, y)) continue;
      if (!ChangedCallAdd(x) || !ChangedCallAdd(y)) return false;
    }
    return true;
  }
  int begin = 0;
  while (begin < n && begin < m && CallsSame(now.calls[a[begin]], last.calls[b[begin]])) begin++;
  int end = 0;
  while (end < n - begin && end < m - begin &&
         CallsSame(now.calls[a[n - 1 - end]], last.calls[b[m - 1 - end]]))
    end++;
  for (int i = begin; i < n - end; i++)
    if (!ChangedCallAdd(now.calls[a[i]])) return false;
  for (int i = begin; i < m - end; i++)
    if (!ChangedCallAdd(last.calls[b[i]])) return false;
  return true;
}

// ---- the present ---------------------------------------------------------------------

// Starts logging the next frame where the partial path can serve it.
static void FrameLogBegin() {
  const tGlShadow* state = GlShadowGet();
  if (!gPartialAllowed || !gFrameLog.available || !GlWindowPixelExact() || !state->identity ||
      state->caps[kGfxScissor]) {
    gFrameLog.lastValid = 0;
    return;
  }
  gFrameLog.current ^= 1;
  tFrameLog& log = gFrameLog.logs[gFrameLog.current];
  log.count = 0;
  log.start = *state;
  gFrameLogging = 1;
}

bool FramePresent() {
  if (!gFrameLog.probed) {  // the first present of a context
    gFrameLog.probed = 1;
    gFrameLog.available = SdlSubBufferCopyAvailable() ? 1 : 0;
  }
  if (!gPartialAllowed || !gFrameLog.available || !GlWindowPixelExact()) {
    if (gFrameLogging) FrameLogBail();
    gFrameLog.lastValid = 0;
    return false;
  }
  if (gFrameLogging) {
    gFrameLogging = 0;
    const tFrameLog& now = gFrameLog.logs[gFrameLog.current];
    const tFrameLog& last = gFrameLog.logs[gFrameLog.current ^ 1];
    int area = 0;
    const bool partial = gFrameLog.lastValid && ChangesFind(now, last);
    for (int i = 0; partial && i < gFrameLog.dirtyCount; i++) area += RectArea(gFrameLog.dirty[i]);
    if (!partial || area > kDirtyShareMax * kScreenWidth * kScreenHeight) {
      LogDraw(now, nullptr);
      gSdlGfxStats.redrawnPixels += kScreenWidth * kScreenHeight;
    } else {
      for (int i = 0; i < gFrameLog.dirtyCount; i++) LogDraw(now, &gFrameLog.dirty[i]);
      gSdlGfxStats.partialFrames++;
      gSdlGfxStats.redrawnPixels += area;
    }
    gFrameLog.lastValid = 1;
  } else {
    GlSync();
    gFrameLog.lastValid = 0;
  }
  SdlSubBufferCopy(0, 0, kScreenWidth, kScreenHeight);
  FrameLogBegin();
  return true;
}
