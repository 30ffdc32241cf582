// Screenshots of prepared game scenes with our generated art, written as PNG
// files into the build's screens/ folder (or $VELMORA_SCREENS_DIR).

#include "bench/scene_busy.h"
#include "game/game.h"
#include "render_sdl/screens_support.h"
#include "sky/lives.h"

namespace {

void Piece(int x, int y, int kind, int ice = 0, int fixed = 0) {
  gSky[x][y].kind = kind;
  gSky[x][y].ice = ice;
  gSky[x][y].fixed = fixed;
}

// The scene is drawn into the back buffer and written before any swap.
void SceneShoot(const char* name) {
  SceneShotWrite(name, TesaGapShown());
  // something was drawn over the clear colour: the backdrop varies
  const tPixel a = PixelAt(20, 20), b = PixelAt(700, 560);
  EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << name;
}

// A game mid-play: three lives, a few counters, the clock and eyes turned.
class ScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override {
    LivesSet(3);
    gScore.level = 3;
    gScore.score = 48250;
    gScore.loops = 17;
    gScore.segments = 42;
    gScore.clock = 130;
    gScore.eyeAngleLeft = 20;
    gScore.eyeAngleRight = 340;
  }
};

TEST_F(ScreensTest, RegularGameMidPlay) {
  // a loop in the making, a gold coin and a multiplier
  Piece(3, 3, kKindCurveBottomRight);
  Piece(4, 3, kKindHorizontal);
  Piece(5, 3, kKindCurveBottomLeft);
  Piece(3, 4, kKindVertical);
  Piece(5, 4, kKindCrossing);
  Piece(3, 5, kKindCurveTopRight);
  gSky[4][3].multiplier = 2;
  Piece(10, 6, kKindGold);
  gSky[10][6].goldFrame = 3;
  Piece(12, 2, kKindHorizontal);
  gSky[12][2].appearTimer = 40;
  gSegment.id = 12;
  gSegment.x = 7;
  gSegment.y = 2;
  gSegment.drawX = gSegment.targetX = 50.0 * 7 + 50;
  gSegment.drawY = gSegment.targetY = 50.0 * 2 + 50;
  SceneShoot("regular.png");
}

TEST_F(ScreensTest, Paused) {
  gScore.paused = 1;
  gScore.pauseTimer = 20;
  gScore.pauseAngle = 90;
  for (int i = kFieldMinX; i <= kFieldMaxX; i++)
    for (int j = 0; j < kSkyRows; j++) gSky[i][j].ghost = 1 + (i * 3 + j * 5) % 7;
  Piece(4, 4, kKindHorizontal);  // hidden while paused
  SceneShoot("paused.png");
}

TEST_F(ScreensTest, PipeMinigame) {
  gSettings.gameType = kGameTypePipe;
  gScore.pipeRotations = 6;
  Piece(2, 4, kKindCrossing, 14);  // a pump, left and right
  gSky[2][4].flow = 40;
  gSky[2][4].flowActive = 1;
  for (int x = 3; x <= 5; x++) {
    Piece(x, 4, kKindHorizontal);
    gSky[x][4].flow = x == 5 ? 20 : 50;
    gSky[x][4].flowActive = 1;
    gSky[x][4].flowEntry = 1;
  }
  Piece(6, 4, kKindCurveBottomLeft);
  Piece(6, 5, kKindVertical);
  Piece(6, 6, kKindCrossing, 3);  // a drain opening upward
  Piece(9, 2, kKindCurveTopRight);
  Piece(10, 6, kKindCrossing, 23);
  SceneShoot("pipe.png");
}

TEST_F(ScreensTest, FrozenAndSteelPieces) {
  for (int level = 1; level <= 4; level++) {
    Piece(2 + 2 * level, 2, kKindHorizontal, level);
    Piece(2 + 2 * level, 4, kKindCurveBottomRight, level);
    Piece(2 + 2 * level, 6, kKindCrossing, level);
  }
  Piece(13, 3, kKindVertical, 2, 1);  // debris over ice
  Piece(13, 5, kKindCurveTopLeft, 1);
  gSky[13][5].thawTimer = 60;
  gSky[13][5].thawIce = 2;
  gSky[13][5].thawKind = kKindCurveTopLeft;
  SceneShoot("frozen_steel.png");
}

TEST_F(ScreensTest, VanishingLoop) {
  const int ring[8][3] = {{4, 3, 4}, {5, 3, 1}, {6, 3, 3}, {4, 4, 2},
                          {6, 4, 2}, {4, 5, 5}, {5, 5, 7}, {6, 5, 6}};
  for (const auto& cell : ring) {
    tSkyCell& c = gSky[cell[0]][cell[1]];
    c.fadeTimer = 70;
    c.removedKind = cell[2];
    c.RCOL = cell[2] == 7 ? 3 : 0;
  }
  gSky[10][4].fadeTimer = 50;
  gSky[10][4].removedKind = kKindCurveBottomLeft;
  gSky[10][4].RCOL = 2;
  SceneShoot("vanishing.png");
}

// Everything at once: every cell full and animating, the turned segment
// with its ghost and the suggestion, the overlay, signs and every effect
// pool full; most of its quads are turned or off the pixel grid.
TEST_F(ScreensTest, BusiestScene) {
  BusiestSceneSet();
  SceneShoot("busiest.png");
}

}  // namespace
