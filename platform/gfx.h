// The small OpenGL 1.1 seam: everything the game draws goes through these
// calls. The SDL build maps them one to one onto OpenGL immediate mode
// (platform/sdl/gfx_gl.cpp); the tests link a fake that records every call
// (platform/fake/gfx_fake.cpp).
//
// Drawing space: as set up by ResourcesLoad, x to the right and y upward in
// pixels of the 800 x 600 screen, (0, 0) the bottom-left corner.
#pragma once
#include <cstdint>

// Switches of GfxEnable / GfxDisable.
enum tGfxCap {
  kGfxTexture2D = 0,
  kGfxBlend,
  kGfxAlphaTest,
  kGfxScissor,
  kGfxDepthTest,
  kGfxDither,
  kGfxCapCount
};

// Wrapping of the bound texture in s and t.
enum tGfxWrap {
  kGfxWrapRepeat = 0,
  kGfxWrapClamp = 1,  // the plain clamp mode, not clamp-to-edge
};

// --- textures ----------------------------------------------------------------
void GfxTexturesCreate(uint32_t* names, int count);         // glGenTextures
void GfxTexturesDelete(const uint32_t* names, int count);   // glDeleteTextures
void GfxTextureBind(uint32_t name);                         // 0 binds no texture
// Uploads level 0 of the bound texture: components 3 (RGB) or 4 (RGBA),
// unsigned bytes, rows top row first, tightly packed.
void GfxTextureUpload(int width, int height, int components, const uint8_t* pixels);
// Linear minification and magnification, wrapping as given, for the bound texture.
void GfxTextureParams(tGfxWrap wrap);

// --- fixed state ---------------------------------------------------------------
void GfxEnable(tGfxCap cap);
void GfxDisable(tGfxCap cap);
void GfxBlendAlpha();                 // source alpha, one minus source alpha
void GfxAlphaTestGreater(float ref);  // pass when alpha > ref
void GfxScissor(int x, int y, int width, int height);  // drawing space, y upward
void GfxViewport(int x, int y, int width, int height);
// Projection: identity then orthographic; leaves the model-view matrix current.
void GfxProjectionOrtho(double left, double right, double bottom, double top,
                        double zNear, double zFar);
void GfxClearColor(float r, float g, float b, float a);
void GfxClear();                      // colour and depth buffers
void GfxFlush();

// --- model-view transform --------------------------------------------------------
void GfxLoadIdentity();
void GfxPushMatrix();
void GfxPopMatrix();
void GfxTranslate(double x, double y);
void GfxRotate(double degrees);       // about the z axis, counter-clockwise
void GfxScale(double x, double y);

// --- colour and quads --------------------------------------------------------------
void GfxColor(float r, float g, float b, float a);
void GfxQuadsBegin();                 // glBegin(GL_QUADS); colour may change per vertex
void GfxTexCoord(float s, float t);
void GfxVertex(float x, float y);
void GfxQuadsEnd();

// --- display lists ------------------------------------------------------------------
uint32_t GfxListsCreate(int count);              // first of count consecutive names
void GfxListsDelete(uint32_t first, int count);
void GfxListBegin(uint32_t name);                // compile only, without executing
void GfxListEnd();
// Calls list base + lists[i] for each of the count entries, in order.
void GfxListsCall(uint32_t base, int count, const uint16_t* lists);
