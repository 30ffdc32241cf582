// Texture atlases of the OpenGL back end. Every small picture uploaded is
// copied once more into a few large textures, so that runs of quads drawn
// from different pictures share one texture and go out as one draw.
//
// A picture keeps its own texture as well: a quad that tiles it (texture
// coordinates outside 0..1) is drawn from that, and so is every quad that
// is filtered between texels (turned, scaled or off the pixel grid), whose
// sampling in a larger texture could differ in the last bit. In the atlas
// each picture sits inside one texel of margin that holds what sampling past
// its edge would give (for a repeating picture the texels of the opposite
// edge, for a clamped one the border colour, transparent black), so no
// picture ever shows a neighbour's texels.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/gfx_atlas.h"

#ifndef GL_CLAMP
#define GL_CLAMP 0x2900
#endif

constexpr int kAtlasSize = 2048;      // texels on a side; a power of two
constexpr int kAtlases = 4;
constexpr int kAtlasPictureMax = 256;  // larger pictures keep only their own texture
constexpr int kAtlasMargin = 1;
constexpr int kAtlasNames = 4096;     // texture names that can have a place
constexpr int kBlockSide = kAtlasPictureMax + 2 * kAtlasMargin;

struct tAtlasPlace {
  uint8_t atlas;     // 1 + index into gAtlas; 0: not in an atlas
  uint16_t x, y;     // the picture's top-left texel in the atlas
  uint16_t width, height;
};

// Lifetime: one GL context (cleared by GfxAtlasesForget). The atlases,
// filled shelf by shelf from the top left, and each texture name's place.
static struct {
  uint32_t name;  // 0 until the first picture goes in
  int shelfX, shelfY, shelfHeight;
} gAtlas[kAtlases];
static tAtlasPlace gPlace[kAtlasNames];
// The first atlas begins with a block of plain white, where quads of no
// picture sample: white times their colour is their colour, so they join
// the runs around them.
constexpr int kWhiteBlock = 4;
static uint32_t gWhiteAtlas;

// Lifetime: from an upload to the wrapping set right after it. The last
// upload's picture, while it is small enough for an atlas.
static struct {
  uint32_t name;
  int width, height, components;
  uint8_t held;
  uint8_t pixels[kAtlasPictureMax * kAtlasPictureMax * 4];
} gHeld;

void GfxAtlasesForget() {
  memset(gAtlas, 0, sizeof(gAtlas));
  memset(gPlace, 0, sizeof(gPlace));
  gWhiteAtlas = 0;
  gHeld.held = 0;
}

void GfxAtlasUploadNote(uint32_t name, int width, int height, int components,
                        const uint8_t* pixels) {
  if (name < (uint32_t)kAtlasNames) gPlace[name].atlas = 0;  // its old place is stale
  gHeld.held = 0;
  if (name == 0 || name >= (uint32_t)kAtlasNames || width <= 0 || height <= 0 ||
      width > kAtlasPictureMax || height > kAtlasPictureMax || (components != 3 && components != 4))
    return;
  memcpy(gHeld.pixels, pixels, (size_t)width * height * components);
  gHeld.name = name;
  gHeld.width = width;
  gHeld.height = height;
  gHeld.components = components;
  gHeld.held = 1;
}

// Room for a block of w x h texels: its atlas index and top-left corner;
// false when every atlas is full.
static bool AtlasRoomFind(int w, int h, int* index, int* x, int* y) {
  for (int i = 0; i < kAtlases; i++) {
    auto& a = gAtlas[i];
    if (a.shelfX + w > kAtlasSize) {  // the next shelf
      a.shelfY += a.shelfHeight;
      a.shelfX = 0;
      a.shelfHeight = 0;
    }
    if (a.shelfY + h > kAtlasSize) continue;
    if (a.name == 0) {
      // a new atlas starts wholly transparent
      uint8_t* zero = (uint8_t*)calloc((size_t)kAtlasSize * kAtlasSize, 4);
      if (!zero) return false;
      glGenTextures(1, &a.name);
      glBindTexture(GL_TEXTURE_2D, a.name);
      glTexImage2D(GL_TEXTURE_2D, 0, 4, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
      free(zero);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
      if (i == 0) {
        uint8_t white[kWhiteBlock * kWhiteBlock * 4];
        memset(white, 255, sizeof(white));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                        white);
        a.shelfX = kWhiteBlock;
        a.shelfHeight = kWhiteBlock;
        gWhiteAtlas = a.name;
      }
    }
    *index = i;
    *x = a.shelfX;
    *y = a.shelfY;
    a.shelfX += w;
    if (h > a.shelfHeight) a.shelfHeight = h;
    return true;
  }
  return false;
}

// The held picture's texel (x, y), which may lie one texel outside it: the
// other edge's for a repeating picture, the border colour for a clamped one.
static void HeldTexel(int x, int y, uint8_t repeat, uint8_t out[4]) {
  const int w = gHeld.width, h = gHeld.height, n = gHeld.components;
  if (x < 0 || x >= w || y < 0 || y >= h) {
    if (!repeat) {
      // the border colour is black and clear; a picture without alpha
      // takes only its colour
      out[0] = out[1] = out[2] = 0;
      out[3] = n == 3 ? 255 : 0;
      return;
    }
    x = (x + w) % w;
    y = (y + h) % h;
  }
  const uint8_t* p = gHeld.pixels + ((size_t)y * w + x) * n;
  out[0] = p[0];
  out[1] = p[1];
  out[2] = p[2];
  out[3] = n == 4 ? p[3] : 255;
}

uint32_t GfxAtlasParamsNote(uint32_t name, uint8_t repeat) {
  if (!gHeld.held || gHeld.name != name) return 0;
  gHeld.held = 0;
  const int bw = gHeld.width + 2 * kAtlasMargin, bh = gHeld.height + 2 * kAtlasMargin;
  int index, x, y;
  if (!AtlasRoomFind(bw, bh, &index, &x, &y)) return 0;
  static uint8_t block[kBlockSide * kBlockSide * 4];
  for (int j = 0; j < bh; j++)
    for (int i = 0; i < bw; i++)
      HeldTexel(i - kAtlasMargin, j - kAtlasMargin, repeat, block + ((size_t)j * bw + i) * 4);
  glBindTexture(GL_TEXTURE_2D, gAtlas[index].name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, block);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  tAtlasPlace& p = gPlace[name];
  p.atlas = (uint8_t)(index + 1);
  p.x = (uint16_t)(x + kAtlasMargin);
  p.y = (uint16_t)(y + kAtlasMargin);
  p.width = (uint16_t)gHeld.width;
  p.height = (uint16_t)gHeld.height;
  return gAtlas[index].name;
}

void GfxAtlasNamesDeleted(const uint32_t* names, int count) {
  for (int i = 0; i < count; i++)
    if (names[i] < (uint32_t)kAtlasNames) gPlace[names[i]].atlas = 0;
}

uint32_t GfxAtlasRemap(uint32_t name, float texels[8]) {
  if (name == 0) {
    if (gWhiteAtlas == 0) return 0;
    // the middle of the white block, where linear filtering sees only white
    for (int i = 0; i < 8; i++) texels[i] = (float)(kWhiteBlock / 2) / kAtlasSize;
    return gWhiteAtlas;
  }
  if (name >= (uint32_t)kAtlasNames || gPlace[name].atlas == 0) return name;
  for (int i = 0; i < 8; i++)
    if (texels[i] < 0.0f || texels[i] > 1.0f) return name;  // a tiling quad
  const tAtlasPlace& p = gPlace[name];
  for (int i = 0; i < 8; i += 2) {
    texels[i] = (float)((p.x + (double)texels[i] * p.width) / kAtlasSize);
    texels[i + 1] = (float)((p.y + (double)texels[i + 1] * p.height) / kAtlasSize);
  }
  return gAtlas[p.atlas - 1].name;
}
