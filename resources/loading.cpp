// The loading of every picture and the loading screen shown meanwhile.
#include "platform/gfx.h"
#include "resources/font.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/sound.h"
#include "resources/textures.h"

void GraphicsStateSetUp() {
  GfxViewport(0, 0, kScreenWidth, kScreenHeight);
  GfxProjectionOrtho(0, kScreenWidth, 0, kScreenHeight, 0, 1);
  GfxLoadIdentity();
  GfxClearColor(0.43f, 0.81f, 0.96f, 1.0f);
  GfxDisable(kGfxDepthTest);
  GfxDisable(kGfxDither);
  GfxColor(1, 1, 1, 1);
  GfxEnable(kGfxTexture2D);
  GfxBlendAlpha();
  GfxAlphaTestGreater(0.1f);
}

// One textured quad given in screen pixels (y downward), upright.
static void LoadingQuadDraw(int left, int top, int right, int bottom, float t0, float t1) {
  GfxQuadsBegin();
  GfxTexCoord(0, t0);
  GfxVertex((float)left, (float)(kScreenHeight - top));
  GfxTexCoord(0, t1);
  GfxVertex((float)left, (float)(kScreenHeight - bottom));
  GfxTexCoord(1, t1);
  GfxVertex((float)right, (float)(kScreenHeight - bottom));
  GfxTexCoord(1, t0);
  GfxVertex((float)right, (float)(kScreenHeight - top));
  GfxQuadsEnd();
}

void LoadingScreenDraw() {
  GfxPushMatrix();
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxEnable(kGfxAlphaTest);

  // the sky gradient, one colour per corner
  GfxTextureBind(0);
  GfxQuadsBegin();
  GfxColor(0.6588235f, 0.82843137f, 0.96862745f, 1);
  GfxVertex(0, 600);
  GfxColor(0.5888235f, 0.77843137f, 0.96862745f, 1);
  GfxVertex(0, 0);
  GfxColor(0.5888235f, 0.82843137f, 0.96862745f, 1);
  GfxVertex(800, 0);
  GfxColor(0.6588235f, 0.77843137f, 0.96862745f, 1);
  GfxVertex(800, 600);
  GfxQuadsEnd();
  GfxColor(1, 1, 1, 1);

  // the picture's lower five eighths centred, its upper three eighths in
  // the bottom-right corner
  GfxTextureBind(gTextures[kTexLoading]);
  LoadingQuadDraw(272, 200, 528, 360, 0.375f, 1.0f);
  LoadingQuadDraw(580, 527, 836, 623, 0.0f, 0.375f);

  GfxPopMatrix();
  ScreenFlushSwap();
}

uint8_t ResourcesLoad(uint8_t firstStart) {
  GfxTexturesCreate(gTextures, kTextureSlots);
  GraphicsStateSetUp();
  TextureLoad("loading.tga", gTextures[kTexLoading]);
  LoadingScreenDraw();
  const double shown = TimeRead();  // the loading screen is on the display
  GraphicsLoad();
  FontBuildLists();
  // The icon and pointer are read once; a window made again keeps them.
  if (firstStart) WindowIconAndCursorLoad();
  SoundLibraryLoad();
  if (!firstStart) return 1;
  // The sounds load while the first loading screen is up; it stays a while
  // from when it was shown, and we sleep to that deadline rather than spin.
  SoundsLoadAll();
  SleepUntil(shown + kLoadingMinimumMs);
  return 1;
}
