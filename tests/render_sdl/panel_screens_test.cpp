// Screenshots of the title's alert boxes and of three round intro panels
// over the title backdrops on a real OpenGL context, written into screens/.
#include "render_sdl/screens_support.h"

#include <cstring>

#include "platform/gfx.h"
#include "render/effect_pools.h"
#include "render/scene.h"
#include "resources/sound.h"
#include "title/title.h"
#include "title/title_internal.h"

namespace {

// Starts with a clear, so a second panel in the same test is not drawn over the first.
void BackdropDraw() {
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxBlendAlpha();
  GfxEnable(kGfxAlphaTest);
  // A fragment with an 8-bit alpha of 25 (0.098) is dropped, one of 26 (0.102) is drawn.
  GfxAlphaTestGreater(0.1f);
  TileLayerDraw(&gTitleBgLayer);
  TileLayerDraw(&gTitleFgLayer);
}

class PanelScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override { FontBuildLists(); }
  void TearDown() override { FontDeleteLists(); }
};

TEST_F(PanelScreensTest, TheTwoAlerts) {
  const struct {
    int kind;
    const char* name;
  } alerts[] = {{kAlertSoundFailed, "alert_sound.png"}, {kAlertDataDirReadOnly, "alert_write.png"}};
  for (const auto& a : alerts) {
    // Puffs left over from the previous alert would otherwise show up in this picture.
    memset(gDialogPuffs, 0, sizeof gDialogPuffs);
    gAlert = a.kind;
    gSoundError = 7;
    BackdropDraw();
    TitleAlertDraw();
    ScreenShotWrite(a.name);
  }
  // ScreenSceneReset does not touch gAlert, so the test puts it back itself.
  gAlert = 0;
}

TEST_F(PanelScreensTest, IntroPanelsOfARushAComboRoundAndTesa) {
  const struct {
    int id;
    const char* name;
  } panels[] = {{2, "intro_2.png"}, {14, "intro_14.png"}, {17, "intro_17.png"}};
  for (const auto& p : panels) {
    memset(gDialogPuffs, 0, sizeof gDialogPuffs);
    gRoundIntro = p.id;
    BackdropDraw();
    RoundIntroDraw();
    ScreenShotWrite(p.name);
  }
  // A failed write returns only from ScreenShotWrite, so the loop goes on and this reset is still
  // reached.
  gRoundIntro = 0;
}

}  // namespace
