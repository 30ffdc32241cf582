// Screenshots of the dialogs over the game screen, drawn with the generated
// dialog art (frame tiles, title words, buttons), written into screens/.

#include "render_sdl/screens_support.h"

namespace {

class DialogScreensTest : public ScreenShotTest {
 protected:
  void TearDown() override {
    if (gDialog) DialogClose(&gDialog);
  }
};

TEST_F(DialogScreensTest, FramedDialogsShowTheirFrameTitleAndClose) {
  struct tCase {
    const char* file;
    tDialog* (*open)(tDialogDrawFn, tDialogLogicFn, tInputEvent*);
    tDialogDrawFn draw;
    tDialogLogicFn logic;
  };
  const tCase cases[] = {
      {"dialog_settings.png", SettingsDialogOpen, SettingsDialogDraw, SettingsDialogLogic},
      {"dialog_scores.png", ScoresDialogOpen, TopScoresDialogDraw, ScoresDialogLogic},
      {"dialog_tutorial.png", TutorialDialogOpen, TutorialDialogDraw, TutorialDialogLogic},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.file);
    gDialog = c.open(c.draw, c.logic, nullptr);
    ASSERT_NE(gDialog, nullptr);
    SceneShotWrite(c.file);
    // the frame's interior covers the sky in the dialog's middle
    const tPixel inside = PixelAt(400, 300);
    EXPECT_GT(inside.g, 200);
    EXPECT_GT(inside.b, 200);
    DialogClose(&gDialog);
  }
}

}  // namespace
