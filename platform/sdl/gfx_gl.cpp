// OpenGL 1.1 back end of the graphics seam: immediate mode one to one, and
// the quad batch drawn as vertex arrays. Every call other than the batch's
// own draws the waiting quads first (GfxSync), so the order of drawing is
// the order of the calls. Plain fills and quads drawn 1:1 come from the
// texture atlases (gfx_atlas.cpp), so runs of different pictures share a
// draw. Where frames are redrawn only where they changed (gfx_frame.cpp),
// the calls a frame log takes go there first, and are drawn by the *Run
// functions when the frame is presented.
#include "platform/gfx.h"

#include <GL/gl.h>

#include "platform/sdl/gfx_atlas.h"
#include "platform/sdl/gfx_frame.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

#ifndef GL_CLAMP
#define GL_CLAMP 0x2900
#endif

constexpr int kBatchQuads = 1024;
constexpr int kFilterNames = 4096;  // texture names whose filtering is followed

// Lifetime: the whole run; the batch empties at every GfxSync.
static struct {
  float corners[kBatchQuads * 8];
  float texels[kBatchQuads * 8];
  float colours[kBatchQuads * 16];
  int count;
  uint32_t texture;
  uint8_t flags;
} gBatch;

tSdlGfxStats gSdlGfxStats;

// Lifetime: the whole run. Whether GL has yet to be told the current colour
// (gShadow.colour; GfxQuadColour defers it).
static uint8_t gColourPending;
// Texture bound now, and which names are set to nearest filtering.
static uint32_t gBound;
static uint8_t gNearest[kFilterNames];
// The projection, for GfxPixelExact and GlWindowPixelExact.
static double gOrthoLeft, gOrthoBottom, gOrthoWidth, gOrthoHeight;
// The state a logged frame depends on, the current colour as last set among
// it, and whether each pushed model-view was the identity.
static tGlShadow gShadow;
constexpr int kMatrixDepth = 32;  // OpenGL's least model-view stack
static uint8_t gPushedIdentity[kMatrixDepth];
static int gPushed;
// Lifetime: the whole run; the game's last viewport, in game coordinates.
static int gGameViewport[4] = {0, 0, kScreenWidth, kScreenHeight};

static void BatchTextureFilterSet(uint32_t name, uint8_t nearest) {
  if (name == 0 || name >= (uint32_t)kFilterNames || gNearest[name] == nearest) return;
  GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gNearest[name] = nearest;
}

static void BatchDraw() {
  if (gBatch.count == 0) return;
  gSdlGfxStats.draws++;
  gSdlGfxStats.quads += gBatch.count;
  if (gBound != gBatch.texture) {
    gSdlGfxStats.binds++;
    glBindTexture(GL_TEXTURE_2D, gBatch.texture);
    gBound = gBatch.texture;
  }
  BatchTextureFilterSet(gBatch.texture, (gBatch.flags & kGfxQuadNearest) ? 1 : 0);
  GLboolean blend = GL_FALSE;
  GLboolean alphaTest = GL_FALSE;
  if (gBatch.flags & kGfxQuadOpaque) {
    blend = glIsEnabled(GL_BLEND);
    alphaTest = glIsEnabled(GL_ALPHA_TEST);
    if (blend) glDisable(GL_BLEND);
    if (alphaTest) glDisable(GL_ALPHA_TEST);
  }
  // Texels times white are the texels: a run all in white takes them as
  // they are, which spares the renderer the colour of every pixel.
  bool plain = gBatch.texture != 0;
  for (int i = 0; plain && i < gBatch.count * 16; i++) plain = gBatch.colours[i] == 1.0f;
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if (plain) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor4f(1, 1, 1, 1);  // the alpha of a picture without one
  } else {
    glEnableClientState(GL_COLOR_ARRAY);
  }
  glVertexPointer(2, GL_FLOAT, 0, gBatch.corners);
  glTexCoordPointer(2, GL_FLOAT, 0, gBatch.texels);
  glColorPointer(4, GL_FLOAT, 0, gBatch.colours);
  glDrawArrays(GL_QUADS, 0, gBatch.count * 4);
  if (plain) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  if (blend) glEnable(GL_BLEND);
  if (alphaTest) glEnable(GL_ALPHA_TEST);
  gBatch.count = 0;
  gColourPending = 1;  // the colour array leaves the current colour undefined
}

// Draws the waiting quads and brings GL's current colour up to date; a call
// the frame log does not take first draws the logged frame.
static void GfxSync() {
  if (gFrameLogging) FrameLogBail();
  BatchDraw();
  if (gColourPending) {
    glColor4f(gShadow.colour[0], gShadow.colour[1], gShadow.colour[2], gShadow.colour[3]);
    gColourPending = 0;
  }
}

void GlSync() { GfxSync(); }

void GlQuadRun(uint32_t texture, uint8_t flags, const float corners[8], const float texelsIn[8],
               const float colour[4]) {
  float texels[8];
  for (int i = 0; i < 8; i++) texels[i] = texelsIn[i];
  // Plain fills and 1:1 quads sample exactly as they would from their own
  // texture; linear filtering elsewhere would not, to the last bit.
  const bool fill = texture == 0;
  if (fill || (flags & kGfxQuadNearest)) texture = GfxAtlasRemap(texture, texels);
  // A fill samples only white, whichever the filtering: it follows the run.
  if (fill && texture != 0 && gBatch.count > 0 && gBatch.texture == texture)
    flags = (uint8_t)((flags & ~kGfxQuadNearest) | (gBatch.flags & kGfxQuadNearest));
  if (gBatch.count > 0 && (gBatch.texture != texture || gBatch.flags != flags)) BatchDraw();
  if (gBatch.count == kBatchQuads) BatchDraw();
  gBatch.texture = texture;
  gBatch.flags = flags;
  float* c = gBatch.corners + gBatch.count * 8;
  float* t = gBatch.texels + gBatch.count * 8;
  float* k = gBatch.colours + gBatch.count * 16;
  for (int i = 0; i < 8; i++) {
    c[i] = corners[i];
    t[i] = texels[i];
  }
  for (int v = 0; v < 4; v++)
    for (int i = 0; i < 4; i++) k[v * 4 + i] = colour[i];
  gBatch.count++;
}

void GfxQuadAdd(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
                const float colour[4]) {
  if (gFrameLogging)
    FrameLogQuad(texture, flags, corners, texels, colour);
  else
    GlQuadRun(texture, flags, corners, texels, colour);
}

static void ColourKeep(const float colour[4]) {
  for (int i = 0; i < 4; i++) gShadow.colour[i] = colour[i];
}

void GlQuadColourRun(const float colour[4]) {
  ColourKeep(colour);
  gColourPending = 1;
}

void GfxQuadColour(float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  if (gFrameLogging)
    FrameLogCommand(kLogQuadColour, 0, colour, 4);
  else
    GlQuadColourRun(colour);
}

// With nothing logged yet the back buffer already holds all there is.
void GfxQuadsFlush() {
  if (gFrameLogging && FrameLogEmpty()) return;
  GfxSync();
}

bool GlWindowPixelExact() {
  const tSdlPicture& p = gSdlScale.pixels;
  return GfxPixelExact() && p.x == 0 && p.y == 0 && gSdlScale.drawableWidth == kScreenWidth &&
         gSdlScale.drawableHeight == kScreenHeight && gGameViewport[0] == 0 &&
         gGameViewport[1] == 0 && gOrthoLeft == 0 && gOrthoBottom == 0 &&
         gOrthoWidth == kScreenWidth && gOrthoHeight == kScreenHeight;
}

bool GfxPixelExact() {
  const tSdlPicture& p = gSdlScale.pixels;
  return p.width == kScreenWidth && p.height == kScreenHeight && gGameViewport[2] == gOrthoWidth &&
         gGameViewport[3] == gOrthoHeight;
}

static GLenum GfxCapToGl(tGfxCap cap) {
  switch (cap) {
    case kGfxTexture2D: return GL_TEXTURE_2D;
    case kGfxBlend: return GL_BLEND;
    case kGfxAlphaTest: return GL_ALPHA_TEST;
    case kGfxScissor: return GL_SCISSOR_TEST;
    case kGfxDepthTest: return GL_DEPTH_TEST;
    case kGfxDither: return GL_DITHER;
    default: return GL_TEXTURE_2D;
  }
}

void GfxTexturesCreate(uint32_t* names, int count) {
  GfxSync();
  if (count > 0) glGenTextures(count, names);
}

void GfxTexturesDelete(const uint32_t* names, int count) {
  GfxSync();
  if (count > 0) glDeleteTextures(count, names);
  GfxAtlasNamesDeleted(names, count);
  gBound = 0;  // a deleted name bound reverts to 0
}

void GfxTextureBind(uint32_t name) {
  GfxSync();
  glBindTexture(GL_TEXTURE_2D, name);
  gBound = name;
}

void GfxTextureUpload(int width, int height, int components, const uint8_t* pixels) {
  GfxSync();
  GLenum format = components == 4 ? GL_RGBA : GL_RGB;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  GfxTextureFactsNote(gBound, width, height, components, pixels);
  GfxAtlasUploadNote(gBound, width, height, components, pixels);
}

void GfxTextureParams(tGfxWrap wrap) {
  GfxSync();
  GLint mode = wrap == kGfxWrapClamp ? GL_CLAMP : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  if (gBound < (uint32_t)kFilterNames) gNearest[gBound] = 0;
  GfxTextureWrapNote(gBound, wrap);
  const uint32_t atlas = GfxAtlasParamsNote(gBound, wrap == kGfxWrapRepeat ? 1 : 0);
  if (atlas != 0) {
    if (atlas < (uint32_t)kFilterNames) gNearest[atlas] = 0;
    glBindTexture(GL_TEXTURE_2D, gBound);
  }
}

// ---- the state a logged frame depends on -------------------------------------------

const tGlShadow* GlShadowGet() { return &gShadow; }

void GlShadowReset() {
  gShadow = {};
  gPushed = 0;
  gShadow.caps[kGfxDither] = 1;  // GL's one switch on from the start
  gShadow.identity = 1;
  for (float& c : gShadow.colour) c = 1;
}

void GlShadowApply(const tGlShadow* state) {
  GfxSync();
  for (int cap = 0; cap < kGfxCapCount; cap++) GlCapRun((tGfxCap)cap, state->caps[cap]);
  if (state->blendAlpha)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFunc(GL_ONE, GL_ZERO);
  if (state->alphaGreater)
    glAlphaFunc(GL_GREATER, state->alphaRef);
  else
    glAlphaFunc(GL_ALWAYS, 0);
  glClearColor(state->clearColour[0], state->clearColour[1], state->clearColour[2],
               state->clearColour[3]);
  if (state->identity) glLoadIdentity();
  gShadow = *state;  // the current colour with it
  gColourPending = 1;
}

void GlCapRun(tGfxCap cap, uint8_t on) {
  GfxSync();
  if (on)
    glEnable(GfxCapToGl(cap));
  else
    glDisable(GfxCapToGl(cap));
  if (cap >= 0 && cap < kGfxCapCount) gShadow.caps[cap] = on;
}

static void CapSet(tGfxCap cap, uint8_t on) {
  // The scissor is the redraw's own clip: a frame that clips is drawn as it comes.
  if (gFrameLogging && cap != kGfxScissor) {
    FrameLogCommand(on ? kLogCapOn : kLogCapOff, (uint8_t)cap, nullptr, 0);
    return;
  }
  GlCapRun(cap, on);
}
void GfxEnable(tGfxCap cap) { CapSet(cap, 1); }
void GfxDisable(tGfxCap cap) { CapSet(cap, 0); }

void GlBlendAlphaRun() {
  GfxSync();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gShadow.blendAlpha = 1;
}
void GfxBlendAlpha() {
  if (gFrameLogging)
    FrameLogCommand(kLogBlendAlpha, 0, nullptr, 0);
  else
    GlBlendAlphaRun();
}

void GlAlphaTestRun(float ref) {
  GfxSync();
  glAlphaFunc(GL_GREATER, ref);
  gShadow.alphaGreater = 1;
  gShadow.alphaRef = ref;
}
void GfxAlphaTestGreater(float ref) {
  if (gFrameLogging)
    FrameLogCommand(kLogAlphaTest, 0, &ref, 1);
  else
    GlAlphaTestRun(ref);
}
// ---- game coordinates to the picture's pixels --------------------------------------
// The game speaks of 800 x 600 with OpenGL's origin at the bottom left; the
// picture may be scaled and framed by bars (picture_sdl.cpp).

struct tGlRect {
  int x, y, width, height;
};

static tGlRect PictureRect(int x, int y, int width, int height) {
  const tSdlPicture& p = gSdlScale.pixels;
  int bottom = gSdlScale.drawableHeight - p.y - p.height;  // the bar below the picture
  int x0 = p.x + (int)((int64_t)x * p.width / kScreenWidth);
  int x1 = p.x + (int)((int64_t)(x + width) * p.width / kScreenWidth);
  int y0 = bottom + (int)((int64_t)y * p.height / kScreenHeight);
  int y1 = bottom + (int)((int64_t)(y + height) * p.height / kScreenHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

void SdlViewportApply() {
  GfxSync();
  tGlRect r = PictureRect(gGameViewport[0], gGameViewport[1], gGameViewport[2], gGameViewport[3]);
  glViewport(r.x, r.y, r.width, r.height);
}

void SdlBarsClear() {
  GfxSync();
  const tSdlPicture& p = gSdlScale.pixels;
  int w = gSdlScale.drawableWidth;
  int h = gSdlScale.drawableHeight;
  if (p.x <= 0 && p.y <= 0 && p.width >= w && p.height >= h) return;  // no bars
  const tGlRect bars[4] = {
      {0, 0, p.x, h},                                   // left
      {p.x + p.width, 0, w - p.x - p.width, h},         // right
      {0, h - p.y, w, p.y},                             // top
      {0, 0, w, h - p.y - p.height},                    // bottom
  };
  glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  for (const tGlRect& bar : bars) {
    if (bar.width <= 0 || bar.height <= 0) continue;
    glScissor(bar.x, bar.y, bar.width, bar.height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glPopAttrib();
}

void GlClipRun(int x, int y, int width, int height) {
  GfxSync();
  if (width <= 0) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
}

void GfxScissor(int x, int y, int width, int height) {
  GfxSync();
  tGlRect r = PictureRect(x, y, width, height);
  glScissor(r.x, r.y, r.width, r.height);
}

void GfxViewport(int x, int y, int width, int height) {
  GfxSync();
  gGameViewport[0] = x;
  gGameViewport[1] = y;
  gGameViewport[2] = width;
  gGameViewport[3] = height;
  SdlViewportApply();
}

void GfxProjectionOrtho(double left, double right, double bottom, double top,
                        double zNear, double zFar) {
  GfxSync();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  gOrthoLeft = left;
  gOrthoBottom = bottom;
  gOrthoWidth = right - left;
  gOrthoHeight = top - bottom;
}

void GlClearColourPass(const float colour[4]) {
  GfxSync();
  glClearColor(colour[0], colour[1], colour[2], colour[3]);
}
void GlClearColourRun(const float colour[4]) {
  GlClearColourPass(colour);
  for (int i = 0; i < 4; i++) gShadow.clearColour[i] = colour[i];
}
void GfxClearColor(float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  if (gFrameLogging)
    FrameLogCommand(kLogClearColour, 0, colour, 4);
  else
    GlClearColourRun(colour);
}

void GlClearRun() {
  GfxSync();
  glClear(GL_COLOR_BUFFER_BIT);
}
void GfxClear() {
  if (gFrameLogging)
    FrameLogCommand(kLogClear, 0, nullptr, 0);
  else
    GlClearRun();
}

// A logged frame is drawn at its present, where the window is given all of it.
void GfxFlush() {
  if (gFrameLogging) return;
  GfxSync();
  glFlush();
}

void GlIdentityRun() {
  GfxSync();
  glLoadIdentity();
  gShadow.identity = 1;
}
void GfxLoadIdentity() {
  if (gFrameLogging)
    FrameLogCommand(kLogIdentity, 0, nullptr, 0);
  else
    GlIdentityRun();
}
void GfxPushMatrix() {
  GfxSync();
  glPushMatrix();
  if (gPushed < kMatrixDepth) gPushedIdentity[gPushed] = gShadow.identity;
  gPushed++;
}
void GfxPopMatrix() {
  GfxSync();
  glPopMatrix();
  if (gPushed > 0) gPushed--;
  gShadow.identity = gPushed < kMatrixDepth ? gPushedIdentity[gPushed] : 0;
}
void GfxTranslate(double x, double y) {
  GfxSync();
  glTranslated(x, y, 0.0);
  gShadow.identity = 0;
}
void GfxRotate(double degrees) {
  GfxSync();
  glRotated(degrees, 0.0, 0.0, 1.0);
  gShadow.identity = 0;
}
void GfxScale(double x, double y) {
  GfxSync();
  glScaled(x, y, 1.0);
  gShadow.identity = 0;
}

void GlColourRun(const float colour[4]) {
  GfxSync();
  glColor4f(colour[0], colour[1], colour[2], colour[3]);
  ColourKeep(colour);
}
void GfxColor(float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  if (gFrameLogging)
    FrameLogCommand(kLogColour, 0, colour, 4);
  else
    GlColourRun(colour);
}
void GfxQuadsBegin() {
  GfxSync();
  glBegin(GL_QUADS);
}
// Inside glBegin / glEnd the batch is empty: no quad can be added there.
void GfxTexCoord(float s, float t) { glTexCoord2f(s, t); }
void GfxVertex(float x, float y) { glVertex2f(x, y); }
void GfxQuadsEnd() { glEnd(); }

uint32_t GfxListsCreate(int count) {
  GfxSync();
  return glGenLists(count);
}
void GfxListsDelete(uint32_t first, int count) {
  GfxSync();
  glDeleteLists(first, count);
}
void GfxListBegin(uint32_t name) {
  GfxSync();
  glNewList(name, GL_COMPILE);
}
void GfxListEnd() {
  GfxSync();
  glEndList();
}

void GfxListsCall(uint32_t base, int count, const uint16_t* lists) {
  GfxSync();
  glListBase(base);
  glCallLists(count, GL_UNSIGNED_SHORT, lists);
}
