// The title screen's drawing until the full title picture lands: the two
// title backdrops, the open dialog over them, and the intro panel's place
// on the game screen.
#include "title/title.h"

#include "dialogs/dialogs.h"
#include "platform/gfx.h"
#include "render/scene.h"
#include "resources/textures.h"
#include "title/title_internal.h"

void TitleScreenDraw() {
  GfxClear();
  GfxLoadIdentity();
  TileLayerDraw(&gTitleBgLayer);
  TileLayerDraw(&gTitleFgLayer);
  if (gDialog != nullptr) DialogDraw(gDialog);
  else if (gAboutOpen) AboutBoxDraw();
  PresentFrame();
}

void RoundIntroDraw() {}

void BlocksShapeNext() {}
