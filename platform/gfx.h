// The small OpenGL 1.1 seam: everything the game draws goes through these
// calls. The SDL build maps them onto OpenGL (platform/sdl/gfx_gl.cpp): one
// to one, except the quad batch, which gathers quads and draws each run of
// the same texture and state as one vertex array; any other call draws the
// waiting quads first, so the painter's order holds. The tests link a fake
// that records every call (platform/fake/gfx_fake.cpp).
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
void GfxClear();                      // the colour buffer (there is no depth buffer)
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

// --- quad batch ---------------------------------------------------------------------
// Ways of drawing a batched quad.
enum {
  kGfxQuadOpaque = 1,   // texture and colour wholly opaque: drawn without blending
  kGfxQuadNearest = 2,  // texels land 1:1 on whole pixels: nearest filtering
};
// Queues one quad: corners in drawing space and their texture coordinates,
// four (x, y) and four (s, t) pairs in drawing order, and its colour.
void GfxQuadAdd(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
                const float colour[4]);
// Sets the current colour without ending the batch (the colour later calls
// draw in).
void GfxQuadColour(float r, float g, float b, float a);
// Draws what the batch holds now (the swap and read-backs need it).
void GfxQuadsFlush();
// True when the drawing space maps 1:1 onto the viewport's pixels.
bool GfxPixelExact();

// --- what an uploaded texture holds ------------------------------------------------
// Found from its alpha when the texture is uploaded, for the quad path.
struct tGfxTextureFacts {
  int width;          // 0 when the name holds no known image
  int height;
  uint8_t opaque;     // every texel wholly opaque
  uint8_t empty;      // every texel wholly transparent
  uint8_t repeat;     // wraps with repeat (else clamps)
  int left, top, right, bottom;  // texels with any alpha; right and bottom exclusive, rows from the top
};
// Notes the facts of a texture upload (the seam's upload calls this).
void GfxTextureFactsNote(uint32_t name, int width, int height, int components,
                         const uint8_t* pixels);
void GfxTextureWrapNote(uint32_t name, tGfxWrap wrap);
// The facts of a texture name; null when unknown (plain fills, names out of range).
const tGfxTextureFacts* GfxTextureFactsGet(uint32_t name);
