// Screenshots of the dialog toolkit over the game screen: a page with every
// widget kind, an open list, a hint and the Alt letters.
#include <SDL.h>

#include "bench/dialog_page.h"
#include "dialogs/widgets.h"
#include "online/online.h"
#include "platform/input.h"
#include "resources/records.h"
#include "resources/sound.h"
#include "render_sdl/screens_support.h"

namespace {

class WidgetScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override {
    gSoundDisabled = 1;
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
  }
  void TearDown() override {
    AltHeld(false);
    DialogClose(&gDialog);
  }
  void PageOpen() {
    SettingsDialogToggle();
    DialogControlsFree(gDialog);
    gDialog->upperTab = 1;  // as on the gameplay page, where boxes hint on hover
    SamplePageBuild(gDialog);
  }
  tWidget* Nth(int type, int n) {
    for (tWidget* w = gDialog->firstWidget; w; w = w->next)
      if (w->type == type && n-- == 0) return w;
    return nullptr;
  }
  void Send(tInputEvent e) { DialogInput(gDialog, &e); }
  // The Alt key as the keyboard state reports it: SDL keeps one state
  // array, which a test may set while no key event arrives.
  static void AltHeld(bool down) {
    Uint8* state = (Uint8*)SDL_GetKeyboardState(nullptr);
    state[SDL_SCANCODE_LALT] = down ? 1 : 0;
  }
};

TEST_F(WidgetScreensTest, PageWithEveryWidgetKind) {
  PageOpen();
  gNetwork.error = 1;  // the status line offers its retry
  TextFieldFocus(gDialog, Nth(kWidgetTextField, 0));
  SceneShotWrite("dialog_widgets.png");
  gNetwork.error = 0;
  // The pale panel behind the widgets.
  const tPixel panel = PixelAt(640, 420);
  EXPECT_GT(panel.g, 200);
}

TEST_F(WidgetScreensTest, OpenListOverTheWidgetsAfterIt) {
  PageOpen();
  tWidget* list = Nth(kWidgetList, 1);
  tInputEvent press = {};
  press.type = kEventLeftDown;
  press.x = (int)list->x + 20;
  press.y = (int)list->y - 10;
  Send(press);
  tInputEvent move = press;
  move.type = kEventMouseMove;
  move.leftButton = 1;
  move.y += 17;
  Send(move);
  ASSERT_EQ(list->state, 1);
  SceneShotWrite("dialog_list_open.png");
}

TEST_F(WidgetScreensTest, HintOfALockedTask) {
  PageOpen();
  gUnlockCountdowns[kCountdownClouds] = 137;
  tWidget* box = Nth(kWidgetCheckBox, 1);
  tInputEvent move = {};
  move.type = kEventMouseMove;
  move.x = (int)box->x + 30;
  move.y = (int)box->y - 5;
  Send(move);
  box->hintId = 9;
  ASSERT_EQ(gDialog->hintShown, 1);
  SceneShotWrite("dialog_hint.png");
}

TEST_F(WidgetScreensTest, AltShowsTheShortcutLetters) {
  PageOpen();
  // The keyboard state counts only for the window with the keyboard focus.
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
  for (int i = 0; i < 50 && SDL_GetKeyboardFocus() != window; i++) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  AltHeld(true);
  if (!ActionKeyDown(kActionAlt)) GTEST_SKIP() << "the test window has no keyboard focus";
  SceneShotWrite("dialog_alt_letters.png");
}

}  // namespace
