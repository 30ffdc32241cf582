// OpenGL 1.1 immediate-mode back end of the graphics seam.
#include "platform/gfx.h"

#include <GL/gl.h>

#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

#ifndef GL_CLAMP
#define GL_CLAMP 0x2900
#endif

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
  if (count > 0) glGenTextures(count, names);
}

void GfxTexturesDelete(const uint32_t* names, int count) {
  if (count > 0) glDeleteTextures(count, names);
}

void GfxTextureBind(uint32_t name) { glBindTexture(GL_TEXTURE_2D, name); }

void GfxTextureUpload(int width, int height, int components, const uint8_t* pixels) {
  GLenum format = components == 4 ? GL_RGBA : GL_RGB;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void GfxTextureParams(tGfxWrap wrap) {
  GLint mode = wrap == kGfxWrapClamp ? GL_CLAMP : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void GfxEnable(tGfxCap cap) { glEnable(GfxCapToGl(cap)); }
void GfxDisable(tGfxCap cap) { glDisable(GfxCapToGl(cap)); }
void GfxBlendAlpha() { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }
void GfxAlphaTestGreater(float ref) { glAlphaFunc(GL_GREATER, ref); }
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

// Lifetime: the whole run; the game's last viewport, in game coordinates.
static int gGameViewport[4] = {0, 0, kScreenWidth, kScreenHeight};

void SdlViewportApply() {
  tGlRect r = PictureRect(gGameViewport[0], gGameViewport[1], gGameViewport[2], gGameViewport[3]);
  glViewport(r.x, r.y, r.width, r.height);
}

void SdlBarsClear() {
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

void GfxScissor(int x, int y, int width, int height) {
  tGlRect r = PictureRect(x, y, width, height);
  glScissor(r.x, r.y, r.width, r.height);
}

void GfxViewport(int x, int y, int width, int height) {
  gGameViewport[0] = x;
  gGameViewport[1] = y;
  gGameViewport[2] = width;
  gGameViewport[3] = height;
  SdlViewportApply();
}

void GfxProjectionOrtho(double left, double right, double bottom, double top,
                        double zNear, double zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
}

void GfxClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void GfxClear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
void GfxFlush() { glFlush(); }

void GfxLoadIdentity() { glLoadIdentity(); }
void GfxPushMatrix() { glPushMatrix(); }
void GfxPopMatrix() { glPopMatrix(); }
void GfxTranslate(double x, double y) { glTranslated(x, y, 0.0); }
void GfxRotate(double degrees) { glRotated(degrees, 0.0, 0.0, 1.0); }
void GfxScale(double x, double y) { glScaled(x, y, 1.0); }

void GfxColor(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void GfxQuadsBegin() { glBegin(GL_QUADS); }
void GfxTexCoord(float s, float t) { glTexCoord2f(s, t); }
void GfxVertex(float x, float y) { glVertex2f(x, y); }
void GfxQuadsEnd() { glEnd(); }

uint32_t GfxListsCreate(int count) { return glGenLists(count); }
void GfxListsDelete(uint32_t first, int count) { glDeleteLists(first, count); }
void GfxListBegin(uint32_t name) { glNewList(name, GL_COMPILE); }
void GfxListEnd() { glEndList(); }

void GfxListsCall(uint32_t base, int count, const uint16_t* lists) {
  glListBase(base);
  glCallLists(count, GL_UNSIGNED_SHORT, lists);
}
