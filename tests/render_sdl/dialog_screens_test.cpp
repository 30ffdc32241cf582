// Screenshots of the dialogs over the game screen, drawn with the generated
// dialog art (frame tiles, title words, buttons), written into screens/.

#include "render_sdl/screens_support.h"

#include <cstdio>

#include "resources/font.h"

namespace {

class DialogScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override { FontBuildLists(); }  // the captions and labels
  void TearDown() override {
    if (gDialog) DialogClose(&gDialog);
    FontDeleteLists();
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

// The name entry with its score box, title words, medal and a full name in
// the field; then the small box while the server is asked.
TEST_F(DialogScreensTest, NameEntryFullAndWaiting) {
  memset(&gGameOverResult, 0, sizeof(gGameOverResult));
  gGameOverResult.entrySlot = 1;
  snprintf(gSettings.playerName, sizeof(gSettings.playerName), "%s", "Captain of the clouds");
  gDialog = NameEntryDialogOpen(GreatScoreBoxDraw, NameEntryDialogLogic, nullptr);
  ASSERT_NE(gDialog, nullptr);
  SceneShotWrite("dialog_name_entry.png");
  const tPixel box = PixelAt(500, 280);  // the box's cream middle
  EXPECT_GT(box.r, 200);
  EXPECT_GT(box.g, 200);
  gGameOverResult.nameDialogTimeout = 50;
  SceneShotWrite("dialog_name_waiting.png");
  memset(&gGameOverResult, 0, sizeof(gGameOverResult));
}

}  // namespace
