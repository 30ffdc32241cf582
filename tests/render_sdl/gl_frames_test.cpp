// Frames redrawn only where they changed, on real OpenGL: every frame
// presented through the partial path holds, pixel for pixel, what the same
// frame drawn whole holds, whether its quads move, turn, change colour,
// change in many places at once, begin in a colour the last frame left, or
// use calls the frame log does not take; and the game's busiest scene,
// played for a few steps, too.
#include <vector>

#include "bench/scene_busy.h"

#include "game/game.h"
#include "platform/rand.h"
#include "platform/sdl/sdl_internal.h"
#include "render/quad.h"
#include "render_sdl/screens_support.h"

namespace {

constexpr int kSide = 64;

// The first differing pixel of two back buffers, as "x,y" from the top
// left, and how many differ; empty when none.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int count = 0;
  std::string first;
  for (size_t i = 0; i < a.size(); i += 3) {
    if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
    if (count++ == 0) {
      const int pixel = (int)(i / 3);
      first = std::to_string(pixel % kScreenWidth) + "," +
              std::to_string(kScreenHeight - 1 - pixel / kScreenWidth) + " (" +
              std::to_string(a[i]) + " " + std::to_string(a[i + 1]) + " " + std::to_string(a[i + 2]) +
              " against " + std::to_string(b[i]) + " " + std::to_string(b[i + 1]) + " " +
              std::to_string(b[i + 2]) + ")";
    }
  }
  return count == 0 ? "" : first + " and " + std::to_string(count - 1) + " more";
}

// Presents frames 0..count-1 through the partial path, then draws each
// whole (not presented) and compares; returns the frames that took the
// partial path.
int ExpectFramesAsWhole(void (*frame)(int), int count, void (*before)(int) = nullptr) {
  std::vector<std::vector<uint8_t>> shown;
  SdlPartialFramesAllow(1);
  const int partial0 = gSdlGfxStats.partialFrames;
  for (int k = 0; k < count; k++) {
    if (before) before(k);
    frame(k);
    ScreenSwap();
    shown.push_back(BackBufferRead());
  }
  const int partial = gSdlGfxStats.partialFrames - partial0;
  SdlPartialFramesAllow(0);
  for (int k = 0; k < count; k++) {
    if (before) before(k);
    frame(k);
    EXPECT_EQ(FirstDifference(shown[k], BackBufferRead()), "") << "frame " << k;
  }
  SdlPartialFramesAllow(1);
  return partial;
}

// The game's drawing state over a clear in dark blue (on 8-bit levels) or blue.
void FrameStart(float blue = 102 / 255.0f) {
  GlQuadCanvasClear(0, 51 / 255.0f, blue);
  GfxBlendAlpha();
  GfxAlphaTestGreater(0.1f);
}

// The test pictures: an opaque one whose every texel differs, and a round translucent one.
uint32_t gNames[2];

class GlFramesTest : public testing::Test {
 protected:

  void SetUp() override {
    GL_WINDOW_OR_SKIP();
    QuadBackendSelect(kQuadBackendGl);
    if (!SdlSubBufferCopyAvailable()) GTEST_SKIP() << "no partial copy of the back buffer here";
    if (gNames[0] == 0) {
      GfxTexturesCreate(gNames, 2);
      static uint8_t pixels[2][kSide * kSide * 4];
      for (int y = 0; y < kSide; y++)
        for (int x = 0; x < kSide; x++) {
          uint8_t* p = pixels[0] + (y * kSide + x) * 4;
          p[0] = (uint8_t)(x * 4);
          p[1] = (uint8_t)(y * 4);
          p[2] = (uint8_t)((x ^ y) * 4);
          p[3] = 255;
          uint8_t* q = pixels[1] + (y * kSide + x) * 4;
          const int dx = x - kSide / 2, dy = y - kSide / 2;
          q[0] = 250;
          q[1] = (uint8_t)(x * 3);
          q[2] = 40;
          q[3] = dx * dx + dy * dy < 30 * 30 ? (uint8_t)(255 - (dx * dx + dy * dy) / 4) : 0;
        }
      for (int i = 0; i < 2; i++) {
        GfxTextureBind(gNames[i]);
        GfxTextureUpload(kSide, kSide, 4, pixels[i]);
        GfxTextureParams(kGfxWrapClamp);
      }
    }
  }
  void TearDown() override {
    SdlPartialFramesAllow(1);
    GraphicsStateSetUp();  // the state the other drawing tests begin in
  }
};

// Opaque tiles over the whole window, a translucent picture moving across
// them, one turning, a tile changing its tint at frame 3, a plain fill
// fading, and a picture that stays where it is.
void TilesAndSprites(int k) {
  FrameStart();
  for (int y = 0; y < kScreenHeight; y += kSide)
    for (int x = 0; x < kScreenWidth; x += kSide) {
      const double tint = (k >= 3 && x == 128 && y == 64) ? 0.5 : 1.0;
      QuadDraw(gNames[0], x, y, 0, 0, 0, kSide, kSide, 0, 0, 1, 1, tint, 1, 1, 1);
    }
  QuadDraw(gNames[1], 100 + k * 7, 80 + k * 5, 0, 0, 0, kSide, kSide);
  QuadDraw(gNames[1], 500, 300, k * 10.0, -32, -32, 32, 32);
  QuadDraw(0, 600, 450, 0, 0, 0, 90, 40, 0, 0, 1, 1, 1, 1, 0, 1.0 - k * 0.1);
  QuadDraw(gNames[1], 700, 500, 0, 0, 0, kSide, kSide);
}

TEST_F(GlFramesTest, MovingTurningAndTintedQuadsShowAsTheWholeFrame) {
  gSdlGfxStats = {};
  const int partial = ExpectFramesAsWhole(TilesAndSprites, 7);
  EXPECT_GE(partial, 5);  // all but the first frame or two
  // far less than seven whole windows were drawn again
  EXPECT_LT(gSdlGfxStats.redrawnPixels, 3LL * kScreenWidth * kScreenHeight);
}

// Twelve pictures each moving every frame: more changed places than the
// redraw keeps apart, so some are merged.
void ScatteredChanges(int k) {
  FrameStart();
  QuadDraw(gNames[0], 0, 0, 0, 0, 0, kScreenWidth, kScreenHeight);  // one stretched backdrop
  for (int i = 0; i < 12; i++)
    QuadDraw(gNames[1], 20 + (i % 4) * 190 + k * 3, 30 + (i / 4) * 190 + (k % 2) * 4, 0, 0, 0, 32, 32);
}

TEST_F(GlFramesTest, ChangesInMorePlacesThanItKeepsApartAreMerged) {
  EXPECT_GE(ExpectFramesAsWhole(ScatteredChanges, 4), 2);
}

// A quad drawn in the current colour, which the frame then sets: the next
// frame's calls are the same while its quad, drawn in the colour the last
// frame left, is not.
void ColourLeftForTheNext(int k) {
  FrameStart();
  QuadDraw(gNames[0], 200, 200, 0, 0, 0, kSide, kSide);
  tQuad q = {gNames[0], 300, 200, 0, 0, 0, kSide, kSide, 0, 0, 1, 1, 1, 1, 1, 1};
  QuadBackendEmit(&q, 0);
  DrawColourSet(k == 0 ? 1.0 : 0.3, 0.6, 0.9, 1);
}

void ColourBefore(int k) {
  if (k == 1) DrawColourSet(1.0, 0.6, 0.9, 1);  // the whole drawing of frame 1 begins as frame 0 left it
}

TEST_F(GlFramesTest, AQuadInTheColourTheLastFrameLeftIsDrawnAgain) {
  DrawColourSet(1, 1, 1, 1);
  EXPECT_GE(ExpectFramesAsWhole(ColourLeftForTheNext, 3, ColourBefore), 1);
}

// Frames that use a transform and immediate mode, which the log does not
// take, between frames that it does.
void SometimesTransformed(int k) {
  FrameStart();
  QuadDraw(gNames[0], 100 + k, 100, 0, 0, 0, kSide, kSide);
  if (k == 1 || k == 2) {
    GfxPushMatrix();
    GfxTranslate(400, 300);
    GfxTextureBind(gNames[0]);
    GfxQuadsBegin();
    GfxTexCoord(0, 0);
    GfxVertex(0, 0);
    GfxTexCoord(0, 1);
    GfxVertex(0, 50);
    GfxTexCoord(1, 1);
    GfxVertex(50, 50);
    GfxTexCoord(1, 0);
    GfxVertex(50, 0);
    GfxQuadsEnd();
    GfxPopMatrix();
  }
  QuadDraw(gNames[1], 420 + k * 2, 310, 0, 0, 0, kSide, kSide);
}

TEST_F(GlFramesTest, FramesTheLogCannotTakeAreDrawnAsTheyCome) {
  EXPECT_GE(ExpectFramesAsWhole(SometimesTransformed, 6), 1);  // frames 4 and 5 at least
}

// Clear colours between two 8-bit levels, which a clipped clear may round
// apart from a whole one: nearer one (as the loading screen's sky blue), and
// halfway.
void ClearedNearALevel(int k) {
  FrameStart(0.43f);
  QuadDraw(gNames[1], 100 + k * 5, 100, 0, 0, 0, kSide, kSide);
}

void ClearedHalfway(int k) {
  FrameStart(0.3f);  // 76.5
  QuadDraw(gNames[1], 100 + k * 5, 100, 0, 0, 0, kSide, kSide);
}

TEST_F(GlFramesTest, AClearColourBetweenLevelsClearsAsAWholeClear) {
  EXPECT_GE(ExpectFramesAsWhole(ClearedNearALevel, 4), 2);
  EXPECT_EQ(ExpectFramesAsWhole(ClearedHalfway, 3), 0);
}

TEST_F(GlFramesTest, AReadBackMidFrameSeesTheFrameSoFar) {
  SdlPartialFramesAllow(1);
  FrameStart();
  ScreenSwap();  // the next frame is logged
  FrameStart();
  QuadDraw(0, 10, 10, 0, 0, 0, 20, 20, 0, 0, 1, 1, 1, 0, 0, 1);
  const tPixel p = PixelAt(15, 15);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
  QuadDraw(0, 10, 10, 0, 0, 0, 20, 20, 0, 0, 1, 1, 0, 1, 0, 1);  // drawn as it comes now
  EXPECT_EQ(PixelAt(15, 15).g, 255);
}

// Plays the game from its own seed; the random state is left as it was
// found for the screenshot tests after it.
class GlFramesGameTest : public ScreenShotTest {
 protected:
  uint32_t randState = 0;

  void SceneSet() override {
    if (!SdlSubBufferCopyAvailable()) GTEST_SKIP() << "no partial copy of the back buffer here";
    randState = RandStateGet();
    GfxClearColor(0, 0, 0, 0);  // as the game's window opens
  }
  void TearDown() override {
    if (randState != 0) RandStateSet(randState);
    SdlPartialFramesAllow(1);
    GraphicsStateSetUp();
  }
};

// Steps of a game a while in (a third of the sky filled, two clouds, the
// segment on its way): every third frame is presented through the
// frame log (the two before it start it afresh), partly or whole as its
// changes ask, then drawn again whole in the same state without presenting.
TEST_F(GlFramesGameTest, AGamePlayedForAFewStepsShowsAsWholeFrames) {
  SeedRand(2024);
  TypicalSceneSet();
  int partial = 0;
  for (int k = 0; k < 6; k++) {
    SdlPartialFramesAllow(1);
    for (int whole = 0; whole < 2; whole++) {  // drawn as it comes, then logged and drawn whole
      GameUpdate(1.0);
      GameSceneDraw(0);
    }
    GameUpdate(1.0);
    const int partial0 = gSdlGfxStats.partialFrames;
    GameSceneDraw(0);
    partial += gSdlGfxStats.partialFrames - partial0;
    const std::vector<uint8_t> shown = BackBufferRead();
    SdlPartialFramesAllow(0);
    SceneDrawKept(0);
    EXPECT_EQ(FirstDifference(shown, BackBufferRead()), "") << "step " << k;
  }
  EXPECT_GE(partial, 3);
}

}  // namespace
