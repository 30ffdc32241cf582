// What each uploaded texture holds: its size, whether it is wholly opaque or
// wholly transparent, and the box of its visible texels. Known once at
// upload, read by the quad path every frame.
#include "platform/gfx.h"

#include <cstring>

constexpr int kGfxFactsNames = 4096;  // texture names the table follows

// Lifetime: the whole run; an entry is rewritten by each upload to its name.
static tGfxTextureFacts gGfxFacts[kGfxFactsNames];

void GfxTextureFactsNote(uint32_t name, int width, int height, int components,
                         const uint8_t* pixels) {
  if (name == 0 || name >= (uint32_t)kGfxFactsNames) return;
  tGfxTextureFacts* f = &gGfxFacts[name];
  memset(f, 0, sizeof(*f));
  if (width <= 0 || height <= 0 || pixels == nullptr) return;
  f->width = width;
  f->height = height;
  if (components != 4) {
    f->opaque = 1;
    f->right = width;
    f->bottom = height;
    return;
  }
  int left = width, top = height, right = 0, bottom = 0;
  bool opaque = true;
  for (int y = 0; y < height; y++) {
    const uint8_t* row = pixels + (size_t)y * width * 4;
    for (int x = 0; x < width; x++) {
      uint8_t a = row[x * 4 + 3];
      if (a != 255) opaque = false;
      if (a == 0) continue;
      if (x < left) left = x;
      if (x >= right) right = x + 1;
      if (y < top) top = y;
      if (y >= bottom) bottom = y + 1;
    }
  }
  f->opaque = opaque ? 1 : 0;
  f->empty = right == 0 ? 1 : 0;
  if (f->empty) left = top = 0;
  f->left = left;
  f->top = top;
  f->right = right;
  f->bottom = bottom;
}

void GfxTextureWrapNote(uint32_t name, tGfxWrap wrap) {
  if (name == 0 || name >= (uint32_t)kGfxFactsNames) return;
  gGfxFacts[name].repeat = wrap == kGfxWrapRepeat ? 1 : 0;
}

const tGfxTextureFacts* GfxTextureFactsGet(uint32_t name) {
  if (name == 0 || name >= (uint32_t)kGfxFactsNames || gGfxFacts[name].width == 0) return nullptr;
  return &gGfxFacts[name];
}
