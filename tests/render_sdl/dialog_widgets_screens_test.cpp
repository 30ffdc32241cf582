// Screenshots of the dialog toolkit over the game screen: a page with every
// widget kind, an open list, a hint and the Alt letters.
#include <SDL.h>

#include "bench/dialog_page.h"
#include "dialogs/widgets.h"
#include "online/online.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "render_sdl/screens_support.h"

namespace {

class WidgetScreensTest : public ScreenShotTest {
 protected:
  void SceneSet() override {
    FontBuildLists();  // the captions and labels
    gSoundDisabled = 1;
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
  }
  void TearDown() override {
    AltHeld(false);
    DialogClose(&gDialog);
    FontDeleteLists();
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
  // A held key as the keyboard state reports it: SDL keeps one state
  // array, which a test may set while no key event arrives.
  static void Held(SDL_Scancode key, bool down) {
    Uint8* state = (Uint8*)SDL_GetKeyboardState(nullptr);
    state[key] = down ? 1 : 0;
  }
  static void AltHeld(bool down) { Held(SDL_SCANCODE_LALT, down); }
  // The keyboard state counts only for the window with the keyboard focus.
  static bool KeyboardFocusTake() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    for (int i = 0; i < 50 && SDL_GetKeyboardFocus() != window; i++) {
      SDL_PumpEvents();
      SDL_Delay(10);
    }
    return SDL_GetKeyboardFocus() == window;
  }
  void Char(int c) {
    tInputEvent e = {};
    e.type = kEventChar;
    e.character = c;
    Send(e);
    SettingsDialogRefresh(gDialog);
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
  KeyboardFocusTake();
  AltHeld(true);
  if (!ActionKeyDown(kActionAlt)) GTEST_SKIP() << "the test window has no keyboard focus";
  SceneShotWrite("dialog_alt_letters.png");
}

// The settings dialog's three pages, the game-type list open with its
// locked minigames, a greyed list's hint by Shift and its letter, an armed
// key slot and the Alt letters of the gameplay page.
TEST_F(WidgetScreensTest, SettingsPages) {
  SettingsDefaultsSet(kSettingsDefaultsPreferences);
  UnlockDefaultsSet(0, 0);
  gUnlock.unlockMarks[kUnlockDroplets] = kUnlockUnlockedValue[kUnlockDroplets];
  gMousePos[0] = gMousePos[1] = 0;
  static const char* const kPages[3] = {"settings_gameplay.png", "settings_controls.png", "settings_presentation.png"};
  for (int tab = 1; tab <= 3; tab++) {
    gSettings.settingsTab = tab;
    SettingsDialogToggle();
    SceneShotWrite(kPages[tab - 1]);
    if (tab == 2) {
      Char('k');
      Char('q');  // up-left bound, up armed
      SceneShotWrite("settings_key_armed.png");
    }
    DialogClose(&gDialog);
  }
  gSettings.settingsTab = 1;
  SettingsDialogToggle();
  Char('g');
  ASSERT_EQ(gDialog->listOpen, 1);
  SceneShotWrite("settings_game_types.png");
  DialogClose(&gDialog);
  SettingsDialogToggle();
  if (!KeyboardFocusTake()) GTEST_SKIP() << "the test window has no keyboard focus";
  Held(SDL_SCANCODE_LSHIFT, true);
  Char('A');  // the stars list is greyed: its hint
  Held(SDL_SCANCODE_LSHIFT, false);
  ASSERT_EQ(gDialog->hintShown, 1);
  SceneShotWrite("settings_locked_hint.png");
  DialogClose(&gDialog);
  SettingsDialogToggle();
  AltHeld(true);
  SceneShotWrite("settings_alt_letters.png");
  Held(SDL_SCANCODE_LSHIFT, true);
  SceneShotWrite("settings_alt_shift_letters.png");
  Held(SDL_SCANCODE_LSHIFT, false);
}

}  // namespace
