// The settings dialog: the gameplay refresh with its locks and the caches
// a game starts from, the three pages' widgets, key binding, the mouse
// group, the presentation page, the tabs, and the control presets.
#include "dialogs/settings_dialog.h"
#include "dialogs_fixture.h"
#include "game/game.h"
#include "resources/savefile.h"
#include "resources/sound_table.h"

// Runs the settings dialog and the control presets against the global settings. OpenOn shows one
// of the three pages; In and Click send an event and then refresh, since greying, hints and sound
// volumes follow from the refresh. The refresh also fills the lock caches that GameStartStatsCount
// reads, so the first test follows a lock from the page into the game's own modes and frequencies.
// Other tests compare whole widget lists, bind keys, switch tabs, or call the preset and drawing
// functions without a dialog. Each starts from the default preferences and locked marks.
class SettingsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    SettingsDefaultsSet(kSettingsDefaultsPreferences);
    UnlockDefaultsSet(0, 0);
    gScoreServerBlocked = 0;
    gSoundDisabled = 0;
  }
  void TearDown() override {
    // The dialog must go before the base tear-down, while the state it was opened with still
    // exists.
    DialogClose(&gDialog);
    DialogTest::TearDown();
  }
  tDialog* OpenOn(int tab) {
    gSettings.settingsTab = tab;
    // A leftover event could hover or press something as the dialog opens. Tests that reopen close
    // the dialog first, because the call below is a toggle.
    gInputEvent = tInputEvent{};
    SettingsDialogToggle();
    // Cleared so that an Enter or Escape sent by the test counts as a new press.
    gEnterLatch = gEscapeLatch = 0;
    return gDialog;
  }
  void Unlock(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }
  // The event comes by value, so temporaries can be passed and the dialog may change its copy. The
  // result is taken before the refresh, which brings greying and volumes up to date.
  uint8_t In(tInputEvent e) {
    const uint8_t consumed = DialogInput(gDialog, &e);
    SettingsDialogRefresh(gDialog);
    return consumed;
  }
  static void Click(const tWidget* w) {
    // The point lies 5 right of and 5 above the widget's stored position, because the widgets
    // clicked here reach upwards from their y.
    tInputEvent e = Ev(kEventLeftDown, (int)w->x + 5, (int)w->y - 5);
    DialogInput(gDialog, &e);
    SettingsDialogRefresh(gDialog);
  }
  // Looked up anew at each use, so a test gets the widgets of the dialog now open and not those of
  // one it has closed.
  const tSettingsWidgetRefs& R() { return gSettingsWidgets; }
};

// ---- gameplay refresh and the game start -------------------------------------------------------------

// Greyed widgets by index with their hints; -1 for an enabled one.
static std::vector<int> Greyed(int count, std::vector<std::pair<int, int>> greyed, int allHint = -1,
                               int except = -1) {
  // The common hint is filled in first, skipping one index, and the listed pairs then override it.
  // Greyed(9, {}, 22, kModeOnline) gives 22 everywhere but -1 for online. A common hint of 99 is a
  // marker that the loops below read as enabled, so with frozen as the exception and the pair
  // {frozen, 24} just that list is greyed.
  std::vector<int> out(count, -1);
  if (allHint >= 0)
    for (int i = 0; i < count; i++)
      if (i != except) out[i] = allHint;
  for (auto [i, hint] : greyed) out[i] = hint;
  return out;
}

TEST_F(SettingsTest, GameplayRefreshGreysLocksAndDecidesWhatAGameStartsWith) {
  enum { kAll = -1, kNone = -2 };
  // The rows also rank the reasons for greying. A locked list keeps its unlock hint under
  // timeless, while an unlocked droplets list takes 35. A minigame or an online game gives
  // everything one hint, apart from the online box, which must stay usable to be switched off
  // again.
  const struct {
    const char* what;
    int gameType, online, timeless, winter;
    int unlocked;  // one unlock mark (frozen with winter), kAll for "unlock all", kNone
    uint8_t blocked;
    std::vector<int> modes, frequencies;  // by index: the greyed hint, -1 enabled
  } cases[] = {
      {"regular, all locked", 0, 0, 0, 0, kNone, 0,
       Greyed(9, {{kModeVicious, 0}, {kModeGolden, 1}, {kModeWinter, 4}, {kModeWind, 15}, {kModeDebris, 18},
                  {kModeDecay, 19}}),
       Greyed(9, {{kFreqDroplets, 9}, {kFreqStars, 7}, {kFreqExpanders, 13}, {kFreqBalloons, 14},
                  {kFreqRotators, 12}, {kFreqMystery, 11}, {kFreqFrozen, 6}, {kFreqMorphs, 8}, {kFreqSteel, 10}})},
      {"winter ticked greys an unlocked frozen list", 0, 0, 0, 1, kUnlockWinter, 0,
       Greyed(9, {{kModeVicious, 0}, {kModeGolden, 1}, {kModeWind, 15}, {kModeDebris, 18}, {kModeDecay, 19}}),
       Greyed(9, {{kFreqFrozen, 24}}, 99, kFreqFrozen)},
      {"timeless ticked: an unlocked droplets list takes 35, a locked one keeps its hint", 0, 0, 1, 0,
       kUnlockDroplets, 0,
       Greyed(9, {{kModeVicious, 0}, {kModeGolden, 1}, {kModeWinter, 4}, {kModeWind, 15}, {kModeDebris, 18},
                  {kModeDecay, 19}}),
       Greyed(9, {{kFreqDroplets, 35}, {kFreqStars, 7}, {kFreqExpanders, 13}, {kFreqBalloons, 14},
                  {kFreqRotators, 12}, {kFreqMystery, 11}, {kFreqFrozen, 6}, {kFreqMorphs, 8}, {kFreqSteel, 10}})},
      {"minigame", 4, 0, 0, 0, kAll, 0, Greyed(9, {}, 34), Greyed(9, {}, 34)},
      {"online", 0, 1, 0, 0, kAll, 0, Greyed(9, {}, 22, kModeOnline), Greyed(9, {}, 22)},
      {"blocked server", 0, 0, 0, 0, kAll, 1, Greyed(9, {{kModeOnline, 39}}), Greyed(9, {})},
      {"blocked server while online: not tested", 0, 1, 0, 0, kAll, 1, Greyed(9, {}, 22, kModeOnline),
       Greyed(9, {}, 22)},
      {"unlock all", 0, 0, 0, 0, kAll, 0, Greyed(9, {}), Greyed(9, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogClose(&gDialog);
    SettingsDefaultsSet(kSettingsDefaultsPreferences);
    UnlockDefaultsSet(0, 0);
    gUnlock.unlockAll = c.unlocked == kAll ? 1 : 0;
    if (c.unlocked >= 0) Unlock(c.unlocked);
    if (c.unlocked == kUnlockWinter) {
      // Relies on the frequency marks from frozen to steel being consecutive. With them free, the
      // winter mode is the one reason left to grey a list.
      for (int m = kUnlockFrozen; m <= kUnlockSteel; m++) Unlock(m);  // every frequency free
    }
    gSettings.gameType = c.gameType;
    gSettings.modes[kModeOnline] = c.online;
    gSettings.modes[kModeTimeless] = c.timeless;
    gSettings.modes[kModeWinter] = c.winter;
    gSettings.modes[kModeHelpful] = 1;
    // 4 differs from the 2 that a locked frequency starts with, so the check after the game start
    // can tell a kept choice from a replaced one.
    for (int f = 0; f < kFreqCount; f++) gSettings.frequencies[f] = 4;
    gScoreServerBlocked = c.blocked;
    OpenOn(1);
    // Nothing has called the refresh here, so opening the page must already have set the greying
    // and the lock caches.
    for (int m = 0; m < kModeCount; m++) {
      const tWidget* box = R().modeBoxes[m];
      EXPECT_EQ(box->disabled != 0, c.modes[m] >= 0) << "mode " << m;
      if (c.modes[m] >= 0) {
        EXPECT_EQ(box->hintId, c.modes[m]) << "mode " << m;
      }
      // This cache is what reaches the game, so it has to agree with the greying on the page.
      EXPECT_EQ(gSettings.modeLocked[m], c.modes[m] >= 0 ? 1 : 0) << "mode " << m;
    }
    for (int f = 0; f < kFreqCount; f++) {
      const tWidget* list = R().frequencyLists[f];
      const int want = c.frequencies[f] == 99 ? -1 : c.frequencies[f];
      EXPECT_EQ(list->disabled != 0, want >= 0) << "frequency " << f;
      if (want >= 0) {
        EXPECT_EQ(list->hintId, want) << "frequency " << f;
      }
      EXPECT_EQ(gSettings.frequencyLocked[f], want >= 0 ? 1 : 0) << "frequency " << f;
    }
    // A block greys the box but leaves the saved choice as it was.
    if (c.blocked) {
      EXPECT_EQ(gSettings.modes[kModeOnline], c.online);
    }
    // The game starts with exactly what the page showed as available.
    GameStartStatsCount();
    // The saved choice survives a lock, but the game gets 0 for a greyed mode. With the online
    // option on, for example, helpful is saved as 1 and starts as 0. A minigame starts with no
    // modes at all.
    for (int m = 0; m < kModeCount; m++) {
      const int shown = c.modes[m] < 0 ? gSettings.modes[m] : 0;
      EXPECT_EQ(gSettings.gameModes[m], c.gameType ? 0 : shown) << "mode " << m;
    }
    for (int f = 0; f < kFreqCount; f++) {
      const int want = c.frequencies[f] == 99 ? -1 : c.frequencies[f];
      EXPECT_EQ(gSettings.gameFrequencies[f], want >= 0 ? 2 : 4) << "frequency " << f;
    }
  }
}

TEST_F(SettingsTest, LockedChoicesReadQuestionMarksAndUnlockAllFreesThem) {
  OpenOn(1);
  const tDialogList* types = (const tDialogList*)R().gameTypeList->data;
  const tDialogList* levels = (const tDialogList*)R().difficultyList->data;
  EXPECT_EQ(std::vector<int>(types->itemHints, types->itemHints + 6), (std::vector<int>{0, 16, 17, 3, 0, 43}));
  EXPECT_EQ(std::vector<int>(types->itemLocked, types->itemLocked + 6), (std::vector<int>{0, 1, 1, 1, 0, 1}));
  // The sixth difficulty has a hint without being marked as locked: the two arrays are
  // independent, and a hint alone does not turn its name into question marks.
  EXPECT_EQ(levels->itemHints[5], 2);
  EXPECT_EQ(levels->itemLocked[5], 0);
  // Every locked lockable mode reads "????".
  EXPECT_EQ(R().modeBoxes[kModeVicious]->locked, 1);
  EXPECT_EQ(R().modeBoxes[kModeHelpful]->locked, 0);
  Click(R().unlockAllBox);
  EXPECT_EQ(gUnlock.unlockAll, 1);
  // The list pointers were taken before the click and are still used, as the refresh updates the
  // same lists in place.
  EXPECT_EQ(std::vector<int>(types->itemHints, types->itemHints + 6), (std::vector<int>(6, 0)));
  EXPECT_EQ(levels->itemHints[5], 0);
  EXPECT_EQ(R().modeBoxes[kModeVicious]->locked, 0);
  EXPECT_EQ(R().modeBoxes[kModeVicious]->disabled, 0);
  // Once free, the box has its ordinary hint back in place of the unlock hint, which was 0.
  EXPECT_EQ(R().modeBoxes[kModeVicious]->hintId, 27);
  Click(R().unlockAllBox);
  EXPECT_EQ(types->itemLocked[1], 1);
  // A greyed list shows its hint by Shift and its letter.
  Hold(kVkShift);
  // The capital matches the list's key 'p', and with Shift it asks for the hint instead of opening
  // the list. The label "droplets" has the same key, so the owner is checked to be the list.
  In(Char('P'));
  EXPECT_EQ(gDialog->hintShown, 1);
  EXPECT_EQ(gDialog->hintOwner, R().frequencyLists[kFreqDroplets]);
}

// ---- the pages' widgets ------------------------------------------------------------------------------

TEST_F(SettingsTest, PagesHoldTheirWidgetsInOrder) {
  // Positions are offsets from the dialog's corner at 160,160, so the Close button at -40,373
  // stands at 120,533. An empty text or a null bound means that the field is not compared.
  struct tRow {
    int type, dx, dy;
    const char* text;
    char key, key2;
    int* bound;
  };
  int* const none = nullptr;
  int* m = gSettings.modes;
  int* f = gSettings.frequencies;
  int* k = gSettings.keys;
  // The texts of the lists are their selected items, so these rows hold just with the default
  // preferences from SetUp.
  const std::vector<tRow> gameplay = {
      {kWidgetLabel, 5, 26, "game type", 'g', 0, none},
      {kWidgetLabel, 184, 26, "difficulty", 'd', 0, none},
      {kWidgetLabel, 5, 73, "MODES", 0, 0, none},
      {kWidgetLabel, 5, 200, "FREQUENCY", 0, 0, none},
      {kWidgetList, 80, 29, "regular", 'g', 0, &gSettings.gameType},
      {kWidgetList, 245, 29, "medium", 'd', 0, &gSettings.difficulty},
      {kWidgetList, 80, 233, "default", 'p', 'p', &f[kFreqDroplets]},
      {kWidgetList, 80, 263, "default", 'a', 'a', &f[kFreqStars]},
      {kWidgetList, 80, 293, "default", 'x', 'x', &f[kFreqExpanders]},
      {kWidgetList, 251, 233, "default", 'n', 'n', &f[kFreqBalloons]},
      {kWidgetList, 251, 263, "default", 'r', 'r', &f[kFreqRotators]},
      {kWidgetList, 251, 293, "default", 'y', 'y', &f[kFreqMystery]},
      {kWidgetList, 412, 233, "default", 'f', 'f', &f[kFreqFrozen]},
      {kWidgetList, 412, 263, "default", 'm', 'm', &f[kFreqMorphs]},
      {kWidgetList, 412, 293, "default", 'e', 'e', &f[kFreqSteel]},
      {kWidgetCheckBox, 378, 24, "unlock all", 'u', 'u', &gUnlock.unlockAll},
      {kWidgetCheckBox, 20, 99, "helpful", 'h', 'h', &m[kModeHelpful]},
      {kWidgetCheckBox, 20, 123, "timeless", 't', 't', &m[kModeTimeless]},
      {kWidgetCheckBox, 20, 147, "debris", 'b', 'b', &m[kModeDebris]},
      {kWidgetCheckBox, 378, 123, "golden", 'l', 'l', &m[kModeGolden]},
      {kWidgetCheckBox, 205, 99, "decay", 'c', 'c', &m[kModeDecay]},
      {kWidgetCheckBox, 205, 123, "wind", 'w', 'w', &m[kModeWind]},
      {kWidgetCheckBox, 205, 147, "winter", 'i', 'i', &m[kModeWinter]},
      {kWidgetCheckBox, 378, 147, "online", 'o', 'o', &m[kModeOnline]},
      {kWidgetCheckBox, 378, 99, "vicious", 'v', 'v', &m[kModeVicious]},
      {kWidgetLabel, 5, 230, "droplets", 'p', 'p', none},
      {kWidgetLabel, 5, 260, "stars", 'a', 'a', none},
      {kWidgetLabel, 5, 290, "expanders", 'x', 'x', none},
      {kWidgetLabel, 190, 230, "balloons", 'n', 'n', none},
      {kWidgetLabel, 190, 260, "rotators", 'r', 'r', none},
      {kWidgetLabel, 190, 290, "mystery", 'y', 'y', none},
      {kWidgetLabel, 363, 230, "frozen", 'f', 'f', none},
      {kWidgetLabel, 363, 260, "morphs", 'm', 'm', none},
      {kWidgetLabel, 363, 290, "steel", 'e', 'e', none},
      {kWidgetButton, -40, 373, "Close", 0, 0, none},
  };
  // The key widgets start with slot 11 and go on in the order in which binding moves along, from
  // slot 4 to slot 10. The letter 'k' therefore belongs to the second one, and slot 11 comes last
  // when the ring wraps round.
  const std::vector<tRow> controls = {
      {kWidgetLabel, 5, 26, "KEYBOARD", 'k', 0, none},
      {kWidgetLabel, 5, 240, "MOUSE", 0, 0, none},
      {kWidgetCheckBox, 20, 267, "mouse control", 'm', 0, &gSettings.mouseControl},
      {kWidgetCheckBox, 170, 267, "swap buttons", 'p', 0, &gSettings.swapButtons},
      {kWidgetCheckBox, 378, 267, "accelerate", 'a', 0, &gSettings.mouseAccelerate},
      {kWidgetCheckBox, 170, 291, "middle click for next segment", 'i', 0, &gSettings.middleClickNext},
      {kWidgetCheckBox, 378, 291, "wheel rotate", 'w', 0, &gSettings.wheelRotate},
      {kWidgetKey, 300, 110, "", 0, 0, &k[11]},
      {kWidgetKey, 90, 80, "", 'k', 0, &k[4]},
      {kWidgetKey, 120, 80, "", 0, 0, &k[0]},
      {kWidgetKey, 150, 80, "", 0, 0, &k[5]},
      {kWidgetKey, 90, 110, "", 0, 0, &k[2]},
      {kWidgetKey, 150, 110, "", 0, 0, &k[3]},
      {kWidgetKey, 90, 140, "", 0, 0, &k[6]},
      {kWidgetKey, 120, 140, "", 0, 0, &k[1]},
      {kWidgetKey, 150, 140, "", 0, 0, &k[7]},
      {kWidgetKey, 50, 110, "", 0, 0, &k[8]},
      {kWidgetKey, 190, 110, "", 0, 0, &k[9]},
      {kWidgetKey, 120, 180, "", 0, 0, &k[12]},
      {kWidgetKey, 300, 80, "", 0, 0, &k[10]},
      {kWidgetLabel, 329, 78, "pause game", 0, 0, none},
      {kWidgetLabel, 329, 108, "abandon segment", 0, 0, none},
      {kWidgetLabel, 300, 152, "movement speed", 'o', 0, none},
      {kWidgetLabel, 300, 182, "rotation speed", 'r', 0, none},
      {kWidgetMoveArrows, 0, 0, "", 0, 0, none},
      {kWidgetList, 412, 155, "medium", 'o', 0, &gSettings.movementSpeed},
      {kWidgetList, 412, 185, "medium", 'r', 0, &gSettings.rotationSpeed},
      {kWidgetButton, -40, 373, "Close", 0, 0, none},
  };
  // Here the proxy field and the network status follow the Close button, so the button cannot be
  // taken to be the last widget of a page.
  const std::vector<tRow> presentation = {
      {kWidgetLabel, 250, 26, "SOUND", 0, 0, none},
      {kWidgetLabel, 5, 26, "PRESENTATION", 0, 0, none},
      {kWidgetLabel, 5, 211, "NETWORK", 0, 0, none},
      {kWidgetCheckBox, 20, 61, "full screen", 'f', 0, &gSettings.windowMode},
      {kWidgetCheckBox, 20, 85, "hide cursor when playing", 'h', 0, &gSettings.hideCursor},
      {kWidgetCheckBox, 20, 109, "accelerate score", 'a', 0, &gSettings.accelerateScore},
      {kWidgetCheckBox, 20, 133, "hide tutorial", 't', 0, &gSettings.hideTutorial},
      {kWidgetCheckBox, 20, 157, "hide minigame rules", 'r', 0, &gSettings.hideMinigameRules},
      {kWidgetLabel, 250, 63, "music volume", 'm', 0, none},
      {kWidgetLabel, 250, 127, "SFX volume", 'v', 0, none},
      {kWidgetCheckBox, 265, 151, "flip speakers", 'i', 0, &gSettings.flipSpeakers},
      {kWidgetCheckBox, 265, 87, "stop music during pause", 'p', 0, &gSettings.pauseMusic},
      {kWidgetCheckBox, 265, 240, "update scores automatically", 'u', 0, &gSettings.autoUpdateScores},
      {kWidgetLabel, 5, 242, "connection", 'c', 0, none},
      {kWidgetLabel, 5, 272, "proxy", 'x', 0, none},
      {kWidgetList, 338, 66, "high", 'm', 0, &gSettings.musicLevel},
      {kWidgetList, 338, 130, "high", 'v', 0, &gSettings.sfxLevel},
      {kWidgetList, 93, 245, "direct connection", 'c', 0, &gSettings.connection},
      {kWidgetButton, -40, 373, "Close", 0, 0, none},
      {kWidgetTextField, 95, 275, "", 'x', 0, none},
      {kWidgetNetStatus, 5, 287, "", 't', 0, none},
  };
  const std::vector<tRow>* pages[3] = {&gameplay, &controls, &presentation};
  for (int tab = 1; tab <= 3; tab++) {
    SCOPED_TRACE(tab);
    OpenOn(tab);
    const std::vector<tRow>& rows = *pages[tab - 1];
    // The rows are matched against the linked list by position, so a widget added, dropped or
    // moved shifts those after it. The null check after the loop catches extra widgets at the end.
    const tWidget* w = gDialog->firstWidget;
    for (size_t i = 0; i < rows.size(); i++, w = w->next) {
      ASSERT_NE(w, nullptr) << i;
      const tRow& r = rows[i];
      EXPECT_EQ(w->type, r.type) << i;
      // The move arrows are drawn at fixed places of their own, so their widget's position is left
      // out.
      if (r.type != kWidgetMoveArrows) {
        EXPECT_EQ(w->x, 160 + r.dx) << i;
        EXPECT_EQ(w->y, 160 + r.dy) << i;
      }
      EXPECT_EQ(w->key, r.key) << i;
      EXPECT_EQ(w->key2, r.key2) << i;
      if (r.bound) {
        EXPECT_EQ(w->bound, r.bound) << i;
      }
      std::string text;
      if (r.type == kWidgetLabel || r.type == kWidgetCheckBox) text = (const char*)w->data;
      if (r.type == kWidgetButton) text = ((const tDialogButton*)w->data)->text;
      if (r.type == kWidgetList) {
        const tDialogList* l = (const tDialogList*)w->data;
        text = l->items[l->selected];
      }
      if (r.text[0]) {
        EXPECT_EQ(text, r.text) << i;
      }
    }
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(gDialogCloseButton->type, kWidgetButton);
    DialogClose(&gDialog);
  }
}

// ---- controls -------------------------------------------------------------------------------------------

TEST_F(SettingsTest, KAndThirteenKeysBindInRingOrderAndATakenKeyMoves) {
  OpenOn(2);
  // The letter arms slot 4, and each key typed is bound and arms the next slot: 'q' puts 'Q' in
  // slot 4, then 'w' puts 'W' in slot 0. The typed letters include 'a', 'w' and 'r', which belong
  // to other widgets on this page, so an armed slot must take them first.
  In(Char('k'));
  const char typed[] = "QWEASDZXCRTYU";
  for (const char* c = typed; *c; c++) In(Char(*c - 'A' + 'a'));
  const int ring[13] = {4, 0, 5, 2, 3, 6, 1, 7, 8, 9, 12, 10, 11};
  for (int i = 0; i < 13; i++) EXPECT_EQ(gSettings.keys[ring[i]], typed[i]) << i;
  // The thirteenth key ends the ring, so no slot may be left waiting for a key.
  for (const tWidget* w = gDialog->firstWidget; w; w = w->next)
    if (w->type == kWidgetKey) {
      EXPECT_EQ(w->state, 0);
    }
  // Binding W to drop takes it from up; up is armed next, once the ring is done.
  tWidget* drop = nullptr;
  for (tWidget* w = gDialog->firstWidget; w; w = w->next)
    if (w->type == kWidgetKey && w->bound == &gSettings.keys[kKeySlotDrop]) drop = w;
  // The click arms this slot alone. The next key then leaves two slots changed: drop gets it, and
  // its former owner shows '?' while it waits for a new one.
  Click(drop);
  In(Char('w'));
  EXPECT_EQ(gSettings.keys[kKeySlotDrop], 'W');
  EXPECT_EQ(gSettings.keys[kKeySlotUp], '?');
}

TEST_F(SettingsTest, MouseGroupGreysWithHintTwentyOneAndSpeedsWhileMouseControlIsOn) {
  gSettings.mouseControl = 0;
  OpenOn(2);
  for (const tWidget* w : R().mouseBoxes) {
    EXPECT_EQ(w->disabled, 1);
    EXPECT_EQ(w->hintId, 21);
  }
  // The two groups exclude each other: the speeds are open just while mouse control is off.
  EXPECT_EQ(R().speedLists[0]->disabled, 0);
  In(Char('m'));  // "mouse control" by its letter, then the refresh
  EXPECT_EQ(gSettings.mouseControl, 1);
  for (const tWidget* w : R().mouseBoxes) EXPECT_EQ(w->disabled, 0);
  for (const tWidget* w : R().speedLists) EXPECT_EQ(w->disabled, 1);
  for (const tWidget* w : R().speedLabels) EXPECT_EQ(w->disabled, 1);
  In(Char('m'));
  for (const tWidget* w : R().mouseBoxes) EXPECT_EQ(w->disabled, 1);
  for (const tWidget* w : R().speedLists) EXPECT_EQ(w->disabled, 0);
}

// ---- presentation ---------------------------------------------------------------------------------------

TEST_F(SettingsTest, PresentationSoundLevelsProxyAndScreenMode) {
  // Without sound both volume lists must read "off" in the drawing alone. The levels 2 and 3 are
  // checked again after closing, since they have to survive for a time when sound is back.
  gSoundDisabled = 1;
  gSettings.musicLevel = 2;
  gSettings.sfxLevel = 3;
  OpenOn(3);
  std::vector<tDrawnText> texts;
  GfxFakeLogClear();
  DialogDraw(gDialog);
  texts = DrawnTexts();
  int offs = 0;
  for (const tDrawnText& t : texts)
    if (t.text == "off") offs++;
  EXPECT_EQ(offs, 2);
  In(Char('m'));  // a greyed list does not open
  EXPECT_EQ(gDialog->listOpen, 0);
  DialogClose(&gDialog);
  EXPECT_EQ(gSettings.musicLevel, 2);
  EXPECT_EQ(gSettings.sfxLevel, 3);

  // The proxy field: greyed and unfocusable unless "use this proxy:".
  gSoundDisabled = 0;
  OpenOn(3);
  EXPECT_EQ(R().proxyField->disabled, 1);
  // A greyed field must not take the keyboard, so its state stays 0 after the click.
  Click(R().proxyField);
  EXPECT_EQ(R().proxyField->state, 0);
  // The letter opens the list at entry 0, two steps down reach entry 2, and Enter chooses it. The
  // refresh inside In then frees the proxy field and its label.
  In(Char('c'));
  In(Key(kKeyDown));
  In(Key(kKeyDown));
  In(Key(kKeyEnter));
  EXPECT_EQ(gSettings.connection, 2);
  EXPECT_EQ(R().proxyField->disabled, 0);
  EXPECT_EQ(R().proxyLabel->disabled, 0);
  // The Enter that chose the entry leaves the latch set; without clearing it, the Enter sent below
  // would not count as a new press.
  gEnterLatch = 0;
  Click(R().proxyField);
  EXPECT_EQ(R().proxyField->state, 1);
  // The text contains 'p', 'x' and 'a', which are widget keys on this page; with the field focused
  // they must go into the text.
  for (char c : std::string("p.example:81")) In(Char(c));
  EXPECT_STREQ(gSettings.proxy, "p.example:81");
  In(Key(kKeyEnter));  // ends the editing only
  EXPECT_EQ(gDialog->result, 0);

  // The full-screen box explains that its change waits.
  gFullScreen = 0;
  In(Char('f'));
  // The letter reaches the box because Enter has ended the editing; otherwise it would have been
  // added to the proxy text.
  EXPECT_EQ(gSettings.windowMode, 0);
  EXPECT_EQ(gDialog->hintShown, 1);
  EXPECT_EQ(gDialog->hintOwner->hintId, 23);
}

// ---- tabs ------------------------------------------------------------------------------------------------

TEST_F(SettingsTest, TabsTickOnceClickAndKeysUnlessSomethingHoldsTheKeyboard) {
  OpenOn(1);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 0);
  In(Move(300, 115));
  // Both points lie on tab 2, and a tick is heard on entering a tab, not on moving within it.
  In(Move(310, 115));
  EXPECT_EQ(SoundPlays(kSoundClick), 1);
  EXPECT_EQ(gDialog->hoveredTab, 2);
  In(Move(200, 115));  // the tab shown: no tick, no hover
  EXPECT_EQ(gDialog->hoveredTab, 0);
  EXPECT_EQ(SoundPlays(kSoundClick), 1);
  EXPECT_EQ(In(Char('1')), 0);  // the tab shown: the digit goes on to the widgets
  // Tab 1 is the leftmost, so the arrow has nowhere to go and is passed on unconsumed, like the
  // digit of the tab shown.
  EXPECT_EQ(In(Key(kKeyLeft)), 0);
  EXPECT_EQ(In(Char('3')), 1);
  EXPECT_EQ(gDialog->upperTab, 3);
  EXPECT_EQ(gSettings.settingsTab, 3);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 1);
  EXPECT_EQ(In(Key(kKeyRight)), 0);
  // While a list is open the keys do nothing, a click still switches.
  In(Char('c'));
  ASSERT_EQ(gDialog->listOpen, 1);
  EXPECT_EQ(In(Char('2')), 0);
  EXPECT_EQ(In(Key(kKeyLeft)), 0);
  EXPECT_EQ(gDialog->upperTab, 3);
  // The mouse was last moved here while tab 1 was shown and could not be hovered, so the press has
  // to find its tab by itself. Switching also drops the open list, which gives the arrow keys back
  // to the tabs.
  EXPECT_EQ(In(Ev(kEventLeftDown, 200, 115)), 1);
  EXPECT_EQ(gDialog->upperTab, 1);
  EXPECT_EQ(gDialog->listOpen, 0);
  In(Key(kKeyRight));
  EXPECT_EQ(gDialog->upperTab, 2);
}

// ---- control presets ----------------------------------------------------------------------------------

TEST_F(SettingsTest, PresetDetection) {
  // Spreads eleven characters over the slots in ring order, without pause and abandon, with '.'
  // for an unbound slot. "QWEADZSC" puts 'Q' in slot 4, 'W' in slot 0, 'E' in slot 5 and so on. It
  // writes to the custom controls, which the detection reads, and not to the keys in use.
  auto customKeys = [](const char* keys) {
    const int slots[11] = {4, 0, 5, 2, 3, 6, 1, 7, 8, 9, 12};
    for (int i = 0; i < 11; i++) gSettings.customControls.keys[slots[i]] = keys[i] == '.' ? 0 : keys[i];
  };
  const struct {
    // The first string is split after \x04 because a hexadecimal escape takes in as many digits as
    // follow; joined to the '5' it would become a single character.
    const char* keys;
    int mouse, swap, middle, wheel, pause;
    // 0 to 2 are the keyboard presets and 3 is the mouse preset, which needs swap off and middle
    // click and wheel on. 4 and 5 stand for custom mouse and keyboard sets. With mouse control off
    // the mouse options do not count, as the second row shows with swap on.
    int want;
  } cases[] = {
      {"78946123\x04" "5\x14", 0, 0, 0, 0, 'P', 0},  // digits, Enter and the space bar
      {"QWEADZSC\x02\x04\x14", 0, 1, 0, 0, 'W', 1},   // a different pause does not count
      {".A.KL.Z.\x02\x04\x14", 0, 0, 0, 0, 'P', 2},
      {"QWEADZSC\x02\x04\x14", 1, 0, 1, 1, 'P', 3},
      {"QWEADZSC\x02\x04\x14", 1, 1, 1, 1, 'P', 4},  // a mouse set with swap on
      {"QWEADZSC\x02\x04" "X", 0, 0, 0, 0, 'P', 5},  // a custom keyboard set
  };
  for (const auto& c : cases) {
    customKeys(c.keys);
    gSettings.customControls.mouseControl = c.mouse;
    gSettings.customControls.swapButtons = c.swap;
    gSettings.customControls.middleClickNext = c.middle;
    gSettings.customControls.wheelRotate = c.wheel;
    gSettings.customControls.keys[kKeySlotPause] = c.pause;
    EXPECT_EQ(ControlPresetDetect(), c.want) << c.keys;
  }
}

TEST_F(SettingsTest, PresetApplicationWithClashes) {
  // A pause or abandon key is kept unless the preset uses it, it is unbound, or the two are equal.
  // Then it returns to its default, 'P' for pause and 6 for abandon. Under wasd 'W' is taken for
  // up and 20, the space bar, is taken too. When both are 'X' just pause gives way, so abandon
  // keeps 'X'.
  const struct {
    const char* what;
    int preset, pause, abandon;
    int wantPause, wantAbandon;
  } cases[] = {
      {"pause on W under wasd", 1, 'W', 6, 'P', 6},
      {"abandon on Space under wasd", 1, 'P', 20, 'P', 6},
      {"both unbound under azkl", 2, 0, 0, 'P', 6},
      {"pause equal to abandon", 0, 'X', 'X', 'P', 'X'},
      {"keypad keeps free keys", 0, 'O', 'K', 'O', 'K'},
  };
  for (const auto& c : cases) {
    SettingsDefaultsSet(kSettingsDefaultsPreferences);
    gSettings.keys[kKeySlotPause] = c.pause;
    gSettings.keys[kKeySlotAbandon] = c.abandon;
    gSettings.controlPreset = c.preset;
    ControlPresetApply();
    EXPECT_EQ(gSettings.keys[kKeySlotPause], c.wantPause) << c.what;
    EXPECT_EQ(gSettings.keys[kKeySlotAbandon], c.wantAbandon) << c.what;
    EXPECT_EQ(gSettings.controlPresetApplied, c.preset);
    // The presets of this table are for the keyboard, so applying one switches the mouse off.
    EXPECT_EQ(gSettings.mouseControl, 0);
  }
  // The mouse preset leaves every key alone.
  SettingsDefaultsSet(kSettingsDefaultsPreferences);
  int before[13];
  memcpy(before, gSettings.keys, sizeof before);
  // Set against the preset, so that the 0 expected below shows the preset writing its own value.
  // The keys are compared as a whole block of thirteen, pause and abandon included.
  gSettings.swapButtons = 1;
  gSettings.controlPreset = 3;
  ControlPresetApply();
  EXPECT_EQ(memcmp(before, gSettings.keys, sizeof before), 0);
  EXPECT_EQ(gSettings.mouseControl, 1);
  EXPECT_EQ(gSettings.swapButtons, 0);
  EXPECT_EQ(gSettings.middleClickNext, 1);
  EXPECT_EQ(gSettings.wheelRotate, 1);
  // After the defaults, applying the custom preset keeps the default keys.
  SettingsDefaultsSet(kSettingsDefaultsPreferences);
  memcpy(before, gSettings.keys, sizeof before);
  // If the two were equal, the call below might have nothing to apply and the unchanged keys would
  // prove nothing.
  ASSERT_NE(gSettings.controlPresetApplied, gSettings.controlPreset);
  ControlPresetApply();
  EXPECT_EQ(memcmp(before, gSettings.keys, sizeof before), 0);
  EXPECT_EQ(gSettings.keys[kKeySlotPause], 'P');
  EXPECT_EQ(gSettings.keys[kKeySlotAbandon], 6);
}

// ---- the pictures -----------------------------------------------------------------------------------

TEST_F(SettingsTest, ControlsDiagramKeyboardAndMouseVariants) {
  // Counts the key caps among the recorded quads. The recorder keeps what was last drawn, so draw,
  // which clears it first, has to run before each count.
  auto caps = [&]() {
    int n = 0;
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      if (QuadShows(q, kTexRegularPieces + 1, PiecesPicture("key cap"))) n++;
    }
    return n;
  };
  auto draw = [&]() {
    GfxFakeLogClear();
    QuadRecorderClear();
    ControlsDiagramDraw(nullptr);
    return DrawnTexts();
  };
  gSettings.controlPresetApplied = 0;
  std::vector<tDrawnText> texts = draw();
  // Eleven movement and action keys plus pause and abandon make 13. The azkl preset leaves the
  // four diagonal slots unbound, which gives the 9 below, and the mouse preset shows just the last
  // two.
  EXPECT_EQ(caps(), 13);
  // The fake keeps the first 64 glyphs of a line.
  auto starts = [&](const char* prefix) {
    for (const tDrawnText& t : texts)
      if (t.text.rfind(prefix, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(starts("Diagonal movement can also be achieved by combining two"));
  EXPECT_NE(FindText(texts, "8"), nullptr);
  gSettings.controlPreset = 2;
  ControlPresetApply();
  texts = draw();
  EXPECT_EQ(caps(), 9);  // no diagonal caps
  EXPECT_TRUE(starts("Diagonal movement is achieved by combining two of the"));
  EXPECT_NE(FindText(texts, "K"), nullptr);

  // The mouse diagram: with swapped buttons the short labels change sides and the marks move left.
  gSettings.controlPreset = 3;
  ControlPresetApply();
  // The height limit keeps just the button marks in the lower part of the diagram. The positions
  // come in drawing order, and the comparisons below depend on that order.
  auto marks = [&]() {
    std::vector<double> xs;
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      if (QuadShows(q, kTexRegularPieces + 1, PiecesPicture("button")) && q.y > 270) xs.push_back(q.x);
    }
    return xs;
  };
  // The short "drop" and "turn" labels beside the two buttons (the turn label
  // by the wheel stands higher, above y 260).
  auto label = [&](const char* name) {
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      if (QuadShows(q, kTexRegularPieces + 1, PiecesPicture(name)) && q.y > 260) return q.x;
    }
    // A label that was not drawn gives -1, which matches none of the expected positions.
    return -1.0;
  };
  const char *kDropLabel = "drop short", *kTurnLabel = "turn short";
  texts = draw();
  EXPECT_EQ(caps(), 2);  // abandon and pause
  EXPECT_EQ(marks(), (std::vector<double>{180, 296}));
  EXPECT_EQ(label(kDropLabel), 157);  // left button drops
  EXPECT_EQ(label(kTurnLabel), 275);
  // Changed directly, without applying the preset again, because the mouse preset would set it
  // back to 0. The diagram must read the option at the next drawing.
  gSettings.swapButtons = 1;
  draw();
  // The marks move left by 4 and by 2, so their places are separate values for each variant and
  // not one common offset.
  EXPECT_EQ(marks(), (std::vector<double>{176, 294}));
  EXPECT_EQ(label(kDropLabel), 272);  // now the right button drops
  EXPECT_EQ(label(kTurnLabel), 155);
}

TEST_F(SettingsTest, MoveArrowsTakeTheirCellsAroundTheKeySlots) {
  QuadRecorderClear();
  MoveArrowsDraw(nullptr);
  // An assertion and not an expectation, since the loop below reads eleven quads by index.
  ASSERT_EQ(gQuadRecorder.count, 11);
  // Listed in drawing order, row by row from the top, with the turn arrows at the outer ends of
  // the middle row. The up slot on the controls page is at 280,240 and its arrow at 282,206, just
  // above it.
  const struct {
    const char* arrow;
    double x, y;
  } want[11] = {{"up-left", 237, 206},  {"up", 282, 206},   {"up-right", 327, 206},  {"turn ccw", 193, 253},
                {"left", 234, 252},     {"right", 330, 252}, {"turn cw", 371, 253},  {"down-left", 237, 298},
                {"down", 282, 298},     {"down-right", 327, 298}, {"drop", 282, 339}};
  for (int i = 0; i < 11; i++) {
    SCOPED_TRACE(want[i].arrow);
    ExpectQuadRegion(gQuadRecorder.quads[i], {kTexArrows, want[i].x, want[i].y, 0, 0, 16, 16},
                     ArtQuadRegion("massapilar.tga", want[i].arrow, 64, 64));
  }
}

TEST_F(SettingsTest, SoundLevelsTakeEffectAtTheRefresh) {
  OpenOn(3);
  gSettings.sfxLevel = 1;
  // Marks the music level as already applied, so the first refresh has just the effects volume to
  // change. Music is then set through the difference between the chosen and the applied level, and
  // the refresh must record the new one.
  gMusicLevelApplied = gSettings.musicLevel;
  SettingsDialogRefresh(gDialog);
  EXPECT_EQ(gSampleVolume, kVolumeLevels[1]);
  gSettings.musicLevel = 1;
  SettingsDialogRefresh(gDialog);
  EXPECT_EQ(gMusicLevelApplied, 1);
  EXPECT_EQ(gMusicVolume, kVolumeLevels[1]);
  // Raises the effects level again after the music change, to show that its volume follows the
  // setting at a later refresh too.
  gSettings.sfxLevel = 2;
  SettingsDialogRefresh(gDialog);
  EXPECT_EQ(gSampleVolume, kVolumeLevels[2]);
}
