// QuadDraw on real OpenGL: known quads with a synthetic texture, read back
// from the frame buffer.
#include "gl_fixture.h"
#include "render/quad.h"

namespace {

class GlQuadTest : public testing::Test {
 protected:
  uint32_t texture = 0;

  void SetUp() override {
    GL_WINDOW_OR_SKIP();
    QuadBackendSelect(kQuadBackendGl);
    // 4 x 4: the top two rows red, the bottom two blue
    uint8_t pixels[4 * 4 * 4];
    for (int row = 0; row < 4; row++)
      for (int col = 0; col < 4; col++) {
        uint8_t* p = pixels + (row * 4 + col) * 4;
        p[0] = row < 2 ? 255 : 0;
        p[1] = 0;
        p[2] = row < 2 ? 0 : 255;
        p[3] = 255;
      }
    GfxTexturesCreate(&texture, 1);
    GfxTextureBind(texture);
    GfxTextureUpload(4, 4, 4, pixels);
    GfxTextureParams(kGfxWrapClamp);
    GlQuadCanvasClear();
  }

  void TearDown() override {
    if (texture) GfxTexturesDelete(&texture, 1);
  }
};

TEST_F(GlQuadTest, ScreenYRunsDownward) {
  QuadDraw(0, 10, 20, 0, 0, 0, 10, 10, 0, 0, 1, 1, 0, 1, 0, 1);
  EXPECT_EQ(PixelAt(15, 25).g, 255) << "the quad lies 20 pixels from the top";
  EXPECT_EQ(PixelAt(15, 600 - 25).g, 0);
  EXPECT_EQ(PixelAt(15, 35).g, 0);
}

TEST_F(GlQuadTest, PositiveAngleTurnsCounterClockwise) {
  // a bar to the right of the anchor, turned a quarter: it points up
  QuadDraw(0, 400, 300, 90, 0, -3, 60, 3, 0, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(PixelAt(400, 260).r, 255);
  EXPECT_EQ(PixelAt(400, 340).r, 0);
  EXPECT_EQ(PixelAt(440, 300).r, 0);
}

TEST_F(GlQuadTest, TextureRowZeroIsAtTheTop) {
  QuadDraw(texture, 100, 100, 0, 0, 0, 64, 64);
  const tPixel top = PixelAt(132, 112);
  const tPixel bottom = PixelAt(132, 152);
  EXPECT_EQ(top.r, 255);
  EXPECT_EQ(top.b, 0);
  EXPECT_EQ(bottom.r, 0);
  EXPECT_EQ(bottom.b, 255);
  // a sub-rectangle: only the lower half of the image
  QuadDraw(texture, 300, 100, 0, 0, 0, 64, 64, 0, 0.75, 1, 1);
  EXPECT_EQ(PixelAt(332, 104).b, 255);
}

TEST_F(GlQuadTest, AlphaTestRejectsFaintFragments) {
  QuadDraw(0, 200, 200, 0, 0, 0, 20, 20, 0, 0, 1, 1, 1, 1, 1, 0.10);
  QuadDraw(0, 300, 200, 0, 0, 0, 20, 20, 0, 0, 1, 1, 1, 1, 1, 0.12);
  EXPECT_EQ(PixelAt(210, 210).r, 0) << "alpha 0.10 leaves no pixel";
  const int kept = PixelAt(310, 210).r;
  EXPECT_GT(kept, 20);
  EXPECT_LT(kept, 40) << "alpha 0.12 blends over the black clear";
}

TEST_F(GlQuadTest, TextureZeroIsAPlainFillAndColourResets) {
  QuadDraw(texture, 50, 50, 0, 0, 0, 8, 8);  // leaves the texture bound
  QuadDraw(0, 500, 400, 0, 0, 0, 16, 16, 0, 0, 1, 1, 0.5, 0.25, 1, 1);
  const tPixel fill = PixelAt(508, 408);
  EXPECT_NEAR(fill.r, 128, 2);
  EXPECT_NEAR(fill.g, 64, 2);
  EXPECT_EQ(fill.b, 255);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[1], 1.0f);
  EXPECT_EQ(colour[3], 1.0f);
}

TEST_F(GlQuadTest, BatchedQuadsKeepThePaintersOrderAndTheCurrentColour) {
  // textured, plain, textured again over one spot: the last one shows
  QuadDraw(texture, 600, 100, 0, 0, 0, 32, 32);
  QuadDraw(0, 600, 100, 0, 0, 0, 32, 32, 0, 0, 1, 1, 0, 1, 0, 1);
  QuadDraw(texture, 608, 100, 0, 0, 0, 16, 16);
  EXPECT_EQ(PixelAt(612, 104).r, 255);
  EXPECT_EQ(PixelAt(628, 104).g, 255);
  // a colour set between quads reaches drawing outside the batch
  DrawColourSet(0, 0, 1, 1);
  GfxTextureBind(0);
  GfxQuadsBegin();
  GfxVertex(700, 500);
  GfxVertex(700, 490);
  GfxVertex(710, 490);
  GfxVertex(710, 500);
  GfxQuadsEnd();
  EXPECT_EQ(PixelAt(705, 105).b, 255);
  EXPECT_EQ(PixelAt(705, 105).r, 0);
  DrawColourSet(1, 1, 1, 1);
}

}  // namespace
