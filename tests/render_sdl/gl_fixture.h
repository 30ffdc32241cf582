// A real OpenGL window for the drawing tests (Xvfb and Mesa in the test
// runs). Every test skips when no display can be opened.
#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

#include "platform/gfx.h"
#include "platform/os.h"
#include "platform/window.h"
#include "render/quad_backend.h"
#include "resources/textures.h"

// Opens the window once per test program; false when there is no display.
inline bool GlWindowReady() {
  static int state = 0;  // 0 not tried, 1 open, 2 unavailable
  if (state == 0) {
    const char* display = getenv("DISPLAY");
    if (!display || !*display || !OsVideoInit()) {
      state = 2;
    } else {
      state = GLWindowCreate("Velmora render test", kScreenWidth, kScreenHeight, 0, 32) ? 1 : 2;
      if (state == 1) GraphicsStateSetUp();
    }
  }
  return state == 1;
}

#define GL_WINDOW_OR_SKIP()                                         \
  do {                                                              \
    if (!GlWindowReady()) GTEST_SKIP() << "no display for OpenGL";  \
  } while (0)

// A black (or given) back buffer and the game's quad state: no transform,
// blending and the alpha test on.
inline void GlQuadCanvasClear(float r = 0, float g = 0, float b = 0) {
  GfxClearColor(r, g, b, 1);
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxEnable(kGfxAlphaTest);
}

struct tPixel {
  int r, g, b;
};

// The back buffer's pixel at screen (x, y), y downward.
inline tPixel PixelAt(int x, int y) {
  uint8_t p[4] = {};
  GfxQuadsFlush();
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, kScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

// The whole back buffer, RGB, rows from the bottom as OpenGL keeps them.
inline std::vector<uint8_t> BackBufferRead() {
  std::vector<uint8_t> rgb((size_t)kScreenWidth * kScreenHeight * 3);
  GfxQuadsFlush();
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

// Writes the back buffer as an RGB PNG (y downward, as seen on the screen).
inline bool ScreenPngWrite(const std::string& path) {
  const int w = kScreenWidth, h = kScreenHeight;
  const std::vector<uint8_t> rgb = BackBufferRead();
  std::vector<uint8_t> raw;
  raw.reserve((size_t)(w * 3 + 1) * h);
  for (int y = h - 1; y >= 0; y--) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), rgb.begin() + (size_t)y * w * 3, rgb.begin() + (size_t)(y + 1) * w * 3);
  }
  uLongf packedSize = compressBound(raw.size());
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 6) != Z_OK) return false;
  packed.resize(packedSize);

  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  auto be32 = [](uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
  };
  auto chunk = [&](const char* type, const uint8_t* data, uint32_t size) {
    uint8_t head[8];
    be32(head, size);
    memcpy(head + 4, type, 4);
    fwrite(head, 1, 8, f);
    if (size) fwrite(data, 1, size, f);
    uLong crc = crc32(0, head + 4, 4);
    if (size) crc = crc32(crc, data, size);
    uint8_t tail[4];
    be32(tail, (uint32_t)crc);
    fwrite(tail, 1, 4, f);
  };
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  fwrite(kSignature, 1, 8, f);
  uint8_t ihdr[13] = {};
  be32(ihdr, (uint32_t)w);
  be32(ihdr + 4, (uint32_t)h);
  ihdr[8] = 8;  // bits per channel
  ihdr[9] = 2;  // RGB
  chunk("IHDR", ihdr, 13);
  chunk("IDAT", packed.data(), (uint32_t)packed.size());
  chunk("IEND", nullptr, 0);
  return fclose(f) == 0;
}
