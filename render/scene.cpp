// One frame of the game screen in its fixed order of layers, the tiled
// backdrops and the end of a frame.
#include "render/scene.h"

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "render/effect_pools.h"
#include "render/hud.h"
#include "render/lemons_frog.h"
#include "render/overlay_draw.h"
#include "render/particles.h"
#include "render/popups.h"
#include "render/puffs.h"
#include "render/quad.h"
#include "render/quad_backend.h"
#include "render/segment_draw.h"
#include "render/signs.h"
#include "render/sky_draw.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "title/title.h"

void TileLayerDraw(const tTileLayer* layer) {
  // a layer never has more tiles than its record holds
  if (layer && layer->mask && layer->columns >= 0 && layer->rows >= 0 &&
      layer->columns * layer->rows <= kTileCount) {
    for (int c = 0; c < layer->columns; c++) {
      for (int r = 0; r < layer->rows; r++) {
        if (layer->mask[r * layer->columns + c] == 0) continue;
        tQuad q = {};
        q.texture = layer->tiles[c * layer->rows + r];
        q.x = kTileSize * c;
        q.y = kTileSize * r;
        q.right = kTileSize;
        q.bottom = kTileSize;
        q.s1 = 1;
        q.t1 = 1;
        QuadBackendEmit(&q, 0);
      }
    }
  }
  DrawColourSet(1, 1, 1, 1);
}

void PresentFrame() { ScreenSwap(); }

// The moving layers run while the game is not paused, and in a practice
// round while its intro panel is up (the panel pauses the game).
static bool SceneEffectsShown() {
  return gScore.paused == 0 || (gTutorialRound != kRoundNone && gRoundIntro != 0);
}

void GameSceneDraw(uint8_t tesaGap) {
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxEnable(kGfxAlphaTest);

  TileLayerDraw(&gBgLayer);
  SkyDraw();

  const bool effects = SceneEffectsShown();
  if (effects) {
    CloudsDraw(0, 0, 0, 0, gSkyPuffs, kSkyPuffCount);
    SparklesDraw();
    StarsDraw();
    if (gSettings.mouseControl) SegmentDraw(1);
    if (gScore.heartBurst) HeartSparksDraw();
    SegmentDraw(0);
    BalloonLiftsDraw();
    BonusPopupsDraw();
    ScorePopupsDraw();
    if (gScore.readySignY > -50) {
      ReadySignDraw();
    } else if (gScore.noticeShowing) {
      RecordBannerDraw();
    }
  }

  TileLayerDraw(&gFgLayer);
  LemonsDraw();
  HudDraw(tesaGap);
  ClockHandEyesDraw();
  TileLayerDraw(&gFgFgLayer);
  ClockBellDraw();
  if (effects) TemplateOverlayDraw();
  DrawColourSet(1, 1, 1, 1);

  if (gScore.gameOver) EndSignDraw();
  if (gFrog.state != kFrogAbsent) FrogDraw();
  MultiplierTokensDraw();
  if (gScore.effectIcon == 1) {
    EffectIconDraw((int)gScore.smallTimer, 1);
  } else if (gScore.effectIcon == 2) {
    EffectIconDraw((int)gScore.reverseTimer, 0);
  }
  if (gSettings.gameModes[kModeOnline]) LagIconDraw();

  if (gDialog) {
    DialogDraw(gDialog);
  } else if (gRoundIntro != 0) {
    RoundIntroDraw();
  }
  gScore.firstFrameDrawn = 1;
  PresentFrame();
}
