// The OpenGL backend of QuadDraw on the recording graphics fake: what it
// leaves out, how it trims a quad to its texture's visible texels and when
// it asks for drawing without blending or with nearest filtering.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/fake/gfx_fake.h"
#include "render/quad.h"
#include "render/quad_backend.h"

namespace {

// An RGBA picture, wholly transparent but for the alpha-a box [x0, x1) x [y0, y1).
std::vector<uint8_t> Picture(int w, int h, int x0, int y0, int x1, int y1, uint8_t a) {
  std::vector<uint8_t> p((size_t)w * h * 4, 0);
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) p[((size_t)y * w + x) * 4 + 3] = a;
  return p;
}

class QuadGl : public testing::Test {
 protected:
  uint32_t sprite = 0;   // 8 x 8, visible texels x 2..4, y 1..2, clamped
  uint32_t solid = 0;    // 4 x 4 wholly opaque
  uint32_t clear = 0;    // 4 x 4 wholly transparent
  uint32_t rgb = 0;      // 2 x 2 without alpha
  uint32_t tiled = 0;    // 8 x 8 repeating, visible x 6..7 (the right edge), y 3..4

  uint32_t Upload(int w, int h, int components, const uint8_t* pixels, tGfxWrap wrap) {
    uint32_t name = 0;
    GfxTexturesCreate(&name, 1);
    GfxTextureBind(name);
    GfxTextureUpload(w, h, components, pixels);
    GfxTextureParams(wrap);
    return name;
  }

  void SetUp() override {
    GfxFakeReset();
    sprite = Upload(8, 8, 4, Picture(8, 8, 2, 1, 5, 3, 200).data(), kGfxWrapClamp);
    solid = Upload(4, 4, 4, Picture(4, 4, 0, 0, 4, 4, 255).data(), kGfxWrapClamp);
    clear = Upload(4, 4, 4, Picture(4, 4, 0, 0, 0, 0, 0).data(), kGfxWrapClamp);
    const uint8_t rgbPixels[12] = {};
    rgb = Upload(2, 2, 3, rgbPixels, kGfxWrapRepeat);
    tiled = Upload(8, 8, 4, Picture(8, 8, 6, 3, 8, 5, 255).data(), kGfxWrapRepeat);
    QuadBackendSelect(kQuadBackendGl);
    GfxFakeLogClear();
  }
  void TearDown() override { QuadBackendSelect(kQuadBackendRecorder); }
};

TEST_F(QuadGl, TextureFactsComeFromTheAlphaAtUpload) {
  struct tCase {
    const char* name;
    uint32_t texture;
    uint8_t opaque, empty, repeat;
    int left, top, right, bottom;
  };
  const tCase cases[] = {
      {"sprite", sprite, 0, 0, 0, 2, 1, 5, 3},
      {"solid", solid, 1, 0, 0, 0, 0, 4, 4},
      {"clear", clear, 0, 1, 0, 0, 0, 0, 0},
      {"rgb", rgb, 1, 0, 1, 0, 0, 2, 2},
      {"tiled", tiled, 0, 0, 1, 6, 3, 8, 5},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tGfxTextureFacts* f = GfxTextureFactsGet(c.texture);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->opaque, c.opaque);
    EXPECT_EQ(f->empty, c.empty);
    EXPECT_EQ(f->repeat, c.repeat);
    EXPECT_EQ(f->left, c.left);
    EXPECT_EQ(f->top, c.top);
    EXPECT_EQ(f->right, c.right);
    EXPECT_EQ(f->bottom, c.bottom);
  }
  EXPECT_EQ(GfxTextureFactsGet(0), nullptr);
  EXPECT_EQ(GfxTextureFactsGet(999), nullptr);  // a name never uploaded
}

TEST_F(QuadGl, QuadsOfNoAreaAndWhollyTransparentTexturesAreLeftOut) {
  QuadDraw(solid, 10, 10, 0, 0, 0, 0, 20);
  QuadDraw(solid, 10, 10, 0, 0, 5, 20, 5);
  QuadDraw(clear, 10, 10, 0, 0, 0, 20, 20);
  QuadDraw(sprite, 10, 10, 0, 0, 0, 8, 8, 0.75, 0, 1, 1);  // only texels right of the box
  EXPECT_EQ(gGfxFake.quadCount, 0);
  QuadDraw(solid, 10, 10, 0, 0, 0, 20, 20);
  EXPECT_EQ(gGfxFake.quadCount, 1);
}

// The expected quad: corners in drawing space (y upward) and texture coordinates.
struct tTrimCase {
  const char* name;
  double x, y, angle, left, top, right, bottom, s0, t0, s1, t1;
  float corners[8];
  float texels[8];
  uint8_t flags;
};

TEST_F(QuadGl, QuadsAreTrimmedToTheVisibleTexelsWithAMarginOfOne) {
  // sprite: visible x 2..4, y 1..2, with the margin texels 1..5 and 0..3
  const tTrimCase cases[] = {
      {"1:1 on whole pixels", 100, 100, 0, 0, 0, 8, 8, 0, 0, 1, 1,
       {101, 500, 101, 496, 106, 496, 106, 500},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       kGfxQuadNearest},
      {"twice the size", 100, 100, 0, 0, 0, 16, 16, 0, 0, 1, 1,
       {102, 500, 102, 492, 112, 492, 112, 500},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       0},
      {"half a pixel off", 100.5, 100, 0, 0, 0, 8, 8, 0, 0, 1, 1,
       {101.5f, 500, 101.5f, 496, 106.5f, 496, 106.5f, 500},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       0},
      {"mirrored", 100, 100, 0, 0, 0, 8, 8, 1, 0, 0, 1,
       {102, 500, 102, 496, 107, 496, 107, 500},
       {0.75f, 0, 0.75f, 0.5f, 0.125f, 0.5f, 0.125f, 0},
       kGfxQuadNearest},
      {"turned a half: still 1:1", 100, 100, 180, 0, 0, 8, 8, 0, 0, 1, 1,
       {99, 500, 99, 504, 94, 504, 94, 500},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       kGfxQuadNearest},
      {"turned a quarter back: still 1:1", 100, 100, -90, 0, 0, 8, 8, 0, 0, 1, 1,
       {100, 499, 96, 499, 96, 494, 100, 494},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       kGfxQuadNearest},
      {"turned a quarter and half a pixel off", 100.5, 100, 90, 0, 0, 8, 8, 0, 0, 1, 1,
       {100.5f, 501, 104.5f, 501, 104.5f, 506, 100.5f, 506},
       {0.125f, 0, 0.125f, 0.5f, 0.75f, 0.5f, 0.75f, 0},
       0},
  };
  for (const tTrimCase& c : cases) {
    SCOPED_TRACE(c.name);
    GfxFakeLogClear();
    QuadDraw(sprite, c.x, c.y, c.angle, c.left, c.top, c.right, c.bottom, c.s0, c.t0, c.s1, c.t1);
    ASSERT_EQ(gGfxFake.quadCount, 1);
    const tGfxFakeQuad& q = gGfxFake.quads[0];
    EXPECT_EQ(q.flags, c.flags);
    for (int i = 0; i < 8; i++) {
      EXPECT_NEAR(q.corners[i], c.corners[i], 1e-4) << i;
      EXPECT_FLOAT_EQ(q.texels[i], c.texels[i]) << i;
    }
  }
}

TEST_F(QuadGl, RepeatingTexturesStayWholeWhereTheirPictureWrapsOrTiles) {
  // tiled: visible texels touch the right edge, so across the left edge too
  QuadDraw(tiled, 0, 0, 0, 0, 0, 8, 8);
  ASSERT_EQ(gGfxFake.quadCount, 1);
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[0], 0);     // s whole
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[4], 1);
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[1], 0.25f);  // t trimmed to rows 2..5
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[3], 0.75f);
  // a quad that repeats the texture is never trimmed
  GfxFakeLogClear();
  QuadDraw(sprite, 0, 0, 0, 0, 0, 16, 16, 0, 0, 2, 1);
  ASSERT_EQ(gGfxFake.quadCount, 1);
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[0], 0);
  EXPECT_FLOAT_EQ(gGfxFake.quads[0].texels[4], 2);
}

TEST_F(QuadGl, OnlyWhollyOpaqueTexelsInAnOpaqueColourDrawWithoutBlending) {
  struct tCase {
    const char* name;
    uint32_t texture;
    double angle, alpha;
    uint8_t opaque;
  };
  const tCase cases[] = {
      {"opaque texture 1:1", solid, 0, 1, 1},
      {"faded opaque texture", solid, 0, 0.5, 0},
      {"picture without alpha, repeating, turned", rgb, 30, 1, 1},
      {"sprite", sprite, 0, 1, 0},
      {"plain fill", 0, 30, 1, 1},
      {"faded plain fill", 0, 0, 0.99, 0},
      // linear filtering blends a clamped texture's edge with its border
      {"opaque clamped texture turned", solid, 30, 1, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    GfxFakeLogClear();
    QuadDraw(c.texture, 10, 10, c.angle, 0, 0, 4, 4, 0, 0, 1, 1, 1, 1, 1, c.alpha);
    ASSERT_EQ(gGfxFake.quadCount, 1);
    EXPECT_EQ(gGfxFake.quads[0].flags & kGfxQuadOpaque, c.opaque);
  }
}

TEST_F(QuadGl, TheCurrentColourTintsQuadsThatTakeNoneOfTheirOwn) {
  DrawColourSet(0.5, 0.25, 1, 0.75);
  tQuad q = {};
  q.texture = solid;
  q.right = 4;
  q.bottom = 4;
  q.s1 = 1;
  q.t1 = 1;
  QuadBackendEmit(&q, 0);
  ASSERT_EQ(gGfxFake.quadCount, 1);
  const float want[4] = {0.5f, 0.25f, 1, 0.75f};
  for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(gGfxFake.quads[0].colour[i], want[i]);
  EXPECT_EQ(gGfxFake.quads[0].flags & kGfxQuadOpaque, 0);
  EXPECT_FLOAT_EQ(gGfxFake.color[3], 0.75f);  // and it stays current for other drawing
}

}  // namespace
