// Screenshots of the title art at its screen places on a real OpenGL
// context: the backdrops with every overlay at rest and lit, and the about
// box mid-game and with its statistics, written into screens/.
#include "render_sdl/screens_support.h"

#include "platform/gfx.h"
#include "platform/rand.h"
#include "render/quad.h"
#include "support/quads.h"
#include "title/blocks.h"
#include "title/title.h"

namespace {

// A whole picture at (x, y) of w x h.
void Picture(int slot, double x, double y, double w, double h) { QuadDraw(SlotTexture(slot), x, y, 0, 0, 0, w, h); }

// A named rectangle of a picture at (x, y) of w x h.
void Picture(int slot, double x, double y, double w, double h, const tQuadRegion& r) {
  QuadDraw(SlotTexture(slot), x, y, 0, 0, 0, w, h, (double)r.x0 / r.width, (double)r.y0 / r.height,
           (double)r.x1 / r.width, (double)r.y1 / r.height);
}

tQuadRegion Face(const char* label) { return ArtFrameRegion("ansiktsuttryck.tga", label, 64); }
tQuadRegion SnailEye(const char* label) { return ArtQuadRegion("snigelogon.tga", label, 64, 64); }

// The title's layers as the title screen stacks them; lit: the balloon, the
// about loops and the settings stone light up.
void TitleArtDraw(bool lit) {
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxBlendAlpha();
  GfxEnable(kGfxAlphaTest);
  GfxAlphaTestGreater(0.1f);
  TileLayerDraw(&gTitleBgLayer);
  Picture(kTexTitleLogo1, 227 - 128, 180 - 128, 256, 256);
  Picture(kTexTitleLogo2, 228 - 128, 180 - 128, 256, 256);
  Picture(kTexTitleLogo3, 74 - 64, 180 - 64, 128, 128);
  Picture(kTexTitleLogo4, 395 - 64, 180 - 64, 128, 128);
  Picture(kTexAirBalloon + (lit ? 1 : 2), 340 - 25, 200 + 1, 128, 128);  // the balloon in flight
  TileLayerDraw(&gTitleFgLayer);
  if (lit) Picture(kTexLoopSigns, 442, 306, 128, 81, ArtFrameRegion("loopar.tga", "loops lit", 128));
  Picture(kTexHandTap + 1, 496, 315, 64, 64);  // hand and foot at rest
  Picture(kTexFootTap, 454, 395, 64, 64);
  Picture(kTexFaces, 509, 174, 64, 32, Face("eyes 0"));  // the face
  Picture(kTexFaces, 509, 206, 64, 32, Face("mouth 0"));
  Picture(kTexSnailEyes, 639, 297, 30, 32, SnailEye("left eyeball"));  // the snail's eyes and rims
  Picture(kTexSnailEyes, 684, 266, 32, 32, SnailEye("right eyeball"));
  Picture(kTexSnailEyes, 640, 301, 32, 32, SnailEye("left rim"));
  Picture(kTexSnailEyes, 685, 270, 32, 32, SnailEye("right rim"));
  if (lit) Picture(kTexHighlightStone, 151, 414, 128, 32, ArtFrameRegion("highlight_sten.tga", "settings lit", 128));
}

class TitleScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override {
    FontBuildLists();  // the Close caption
    BlocksRunStateClear();
    SettingsDefaultsSet(kSettingsDefaultsBlocks);
  }
  void TearDown() override { FontDeleteLists(); }
};

TEST_F(TitleScreensTest, TitleAtRestAndLit) {
  TitleArtDraw(false);
  ScreenShotWrite("title_rest.png");
  const tPixel ground = PixelAt(400, 560);
  EXPECT_GT(ground.g, ground.b);  // the meadow, not the sky
  TitleArtDraw(true);
  ScreenShotWrite("title_lit.png");
}

TEST_F(TitleScreensTest, AboutBoxMidGameAndWithStatistics) {
  tBlocksGame& b = gBlocksGame;
  b.gameOverCountdown = 0;
  b.showGhost = 1;
  b.score = 4321;
  b.level = 2;
  for (int y = 12; y <= 15; y++) {
    for (int x = 1; x <= 10; x++) b.well[x][y] = (x + y) % 4 == 0 ? 0 : (uint8_t)((x * 3 + y) % 7 + 1);
  }
  b.nextShape = 5;
  b.shape = 12;
  b.column = 3;
  b.row = 4;
  SeedRand(1);  // the roll's lines come in from random places
  CreditsStart();
  for (int i = 0; i < 200; i++) CreditsUpdate(1);
  gAboutMessage = kAboutMessageGhostOn;
  gAboutMessageTimer = 50;
  TitleArtDraw(false);
  AboutBoxDraw();
  ScreenShotWrite("about_midgame.png");
  const tPixel well = PixelAt(400, 300);  // the well's navy backdrop
  EXPECT_GT(well.b, well.r);
  b.showStats = 1;
  b.fiveCellShapes = 1;
  for (int i = 0; i < kBlocksShapeCount; i++) b.shapeCounts[i] = i * 7;
  gAboutMessageTimer = 0;
  TitleArtDraw(false);
  AboutBoxDraw();
  ScreenShotWrite("about_stats.png");
}

}  // namespace
