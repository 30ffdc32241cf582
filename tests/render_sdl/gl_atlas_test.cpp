// The quad batch's texture atlases on real OpenGL: quads from different
// small pictures drawn 1:1 (also turned by quarter turns) go out as one
// draw and show exactly their own texels; quads that tile a picture, are filtered between texels, or come
// from a picture uploaded again are drawn as before.
#include "gl_fixture.h"
#include "platform/sdl/sdl_internal.h"
#include "render/quad.h"

namespace {

constexpr int kSide = 8;

// An 8 x 8 picture whose every texel differs: red by column, green by row,
// blue the picture's own tint; alpha opaque.
void PictureUpload(uint32_t name, int tint, tGfxWrap wrap) {
  uint8_t pixels[kSide * kSide * 4];
  for (int row = 0; row < kSide; row++)
    for (int col = 0; col < kSide; col++) {
      uint8_t* p = pixels + (row * kSide + col) * 4;
      p[0] = (uint8_t)(col * 30 + 5);
      p[1] = (uint8_t)(row * 30 + 5);
      p[2] = (uint8_t)tint;
      p[3] = 255;
    }
  GfxTextureBind(name);
  GfxTextureUpload(kSide, kSide, 4, pixels);
  GfxTextureParams(wrap);
}

class GlAtlasTest : public testing::Test {
 protected:
  uint32_t names[3] = {};

  void SetUp() override {
    GL_WINDOW_OR_SKIP();
    QuadBackendSelect(kQuadBackendGl);
    GfxTexturesCreate(names, 3);
    PictureUpload(names[0], 40, kGfxWrapClamp);
    PictureUpload(names[1], 200, kGfxWrapClamp);
    PictureUpload(names[2], 120, kGfxWrapRepeat);
    GlQuadCanvasClear();
  }

  void TearDown() override {
    if (names[0]) GfxTexturesDelete(names, 3);
  }

  // Every texel of the picture with the given tint lies 1:1 at (x, y).
  void ExpectPictureAt(int x, int y, int tint) {
    for (int row = 0; row < kSide; row++)
      for (int col = 0; col < kSide; col++) {
        const tPixel p = PixelAt(x + col, y + row);
        ASSERT_EQ(p.r, col * 30 + 5) << "column " << col << " row " << row;
        ASSERT_EQ(p.g, row * 30 + 5) << "column " << col << " row " << row;
        ASSERT_EQ(p.b, tint) << "column " << col << " row " << row;
      }
  }
};

TEST_F(GlAtlasTest, OneToOneQuadsOfDifferentPicturesShareOneDraw) {
  gSdlGfxStats = {};
  QuadDraw(names[0], 100, 100, 0, 0, 0, kSide, kSide);
  QuadDraw(names[1], 120, 100, 0, 0, 0, kSide, kSide);
  QuadDraw(names[2], 140, 100, 0, 0, 0, kSide, kSide);
  QuadDraw(0, 160, 100, 0, 0, 0, kSide, kSide, 0, 0, 1, 1, 0.5, 0.25, 1, 1);  // a plain fill
  QuadDraw(names[0], 180, 100, 0, 0, 0, kSide, kSide);
  GfxQuadsFlush();
  EXPECT_EQ(gSdlGfxStats.quads, 5);
  EXPECT_EQ(gSdlGfxStats.draws, 1);
  ExpectPictureAt(100, 100, 40);
  ExpectPictureAt(120, 100, 200);
  ExpectPictureAt(140, 100, 120);
  ExpectPictureAt(180, 100, 40);
  const tPixel fill = PixelAt(164, 104);
  EXPECT_NEAR(fill.r, 128, 1);
  EXPECT_NEAR(fill.g, 64, 1);
  EXPECT_EQ(fill.b, 255);
}

TEST_F(GlAtlasTest, AQuarterTurnedOneToOneQuadShowsItsTexelsExactly) {
  gSdlGfxStats = {};
  QuadDraw(names[0], 200, 200, 0, 0, 0, kSide, kSide);
  QuadDraw(names[1], 300, 200, 90, 0, 0, kSide, kSide);  // a quarter turn counter-clockwise
  GfxQuadsFlush();
  EXPECT_EQ(gSdlGfxStats.draws, 1);
  // texel (col, row) turns to the pixel row places right of the anchor and
  // col + 1 places above it
  for (int row = 0; row < kSide; row++)
    for (int col = 0; col < kSide; col++) {
      const tPixel p = PixelAt(300 + row, 200 - col - 1);
      ASSERT_EQ(p.r, col * 30 + 5) << "column " << col << " row " << row;
      ASSERT_EQ(p.g, row * 30 + 5) << "column " << col << " row " << row;
      ASSERT_EQ(p.b, 200);
    }
}

TEST_F(GlAtlasTest, TilingAndFilteredQuadsUseTheirOwnTexture) {
  // twice across a repeating picture: both copies show, edge to edge
  QuadDraw(names[2], 300, 100, 0, 0, 0, 2 * kSide, kSide, 0, 0, 2, 1);
  ExpectPictureAt(300, 100, 120);
  ExpectPictureAt(300 + kSide, 100, 120);
  // a turned quad is filtered; it still shows its picture, not its neighbours in the atlas
  gSdlGfxStats = {};
  QuadDraw(names[0], 400, 300, 90, -16, -16, 16, 16);
  QuadDraw(names[1], 440, 300, 0, -16, -16, 16, 16, 0, 0, 1, 1);  // scaled 4 times
  GfxQuadsFlush();
  EXPECT_EQ(gSdlGfxStats.draws, 2);
  EXPECT_EQ(PixelAt(440, 300).b, 200);
  EXPECT_EQ(PixelAt(400, 300).b, 40);
}

TEST_F(GlAtlasTest, APictureUploadedAgainShowsItsNewTexels) {
  QuadDraw(names[1], 500, 100, 0, 0, 0, kSide, kSide);
  ExpectPictureAt(500, 100, 200);
  PictureUpload(names[1], 77, kGfxWrapClamp);
  QuadDraw(names[1], 520, 100, 0, 0, 0, kSide, kSide);
  ExpectPictureAt(520, 100, 77);
}

}  // namespace
