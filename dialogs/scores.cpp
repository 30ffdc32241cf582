// The top-scores dialog: opening on the difficulty being played and the
// page the game just ended calls for, choosing difficulty and page by
// mouse, digits and arrows, and drawing the frame, tabs and the page shown.
#include "dialogs/scores.h"

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "sky/sky.h"
#include "online/online.h"

// Runs a dialog with two rows of tabs, the upper one for the difficulty and the lower one for the
// page. Tabs are numbered from 1 across both rows, 1 to 6 above and 7 to 10 below, and kScoresTabs
// places them on screen. The logic turns mouse moves, clicks and keys into such a number, and
// ScoresTabSwitch rebuilds the controls for it. Drawing reads upperTab, lowerTab and hoveredTab
// back from the dialog.
constexpr int kScoresLayout = 1;
constexpr int kTitleBandScores = 1;
constexpr double kCloseButtonWidth = 30.0;
constexpr int kCloseDx = -40;
constexpr int kCloseDy = 373;
constexpr double kHoverTickFactor = 0.08;
constexpr int kUpperTabY = 115;
constexpr int kLowerTabY = 473;

// One tab: the hit rectangle (bounds exclusive), the hover tick's pan
// column, the cloud span and the caption.
struct tScoresTab {
  int x0, x1, y0, y1;
  int pan;
  int cloudX0, cloudX1, cloudY;
  const char* caption;
  int captionX, captionY;
};

// Entry t - 1 belongs to tab t, so the order is fixed: the difficulties first, then the pages from
// kScoresPageLocal to kScoresPageStats.
static const tScoresTab kScoresTabs[kDialogTabCount] = {
    {131, 219, 95, 135, 3, 146, 214, kUpperTabY, "Very easy", 148, 124},
    {231, 299, 95, 135, 5, 246, 294, kUpperTabY, "Easy", 253, 124},
    {306, 389, 95, 135, 7, 321, 384, kUpperTabY, "Medium", 327, 124},
    {398, 466, 95, 135, 9, 413, 461, kUpperTabY, "Hard", 419, 124},
    {485, 569, 95, 135, 11, 491, 564, kUpperTabY, "Very hard", 494, 124},
    {581, 669, 95, 135, 13, 596, 664, kUpperTabY, "Even harder", 593, 124},
    {131, 209, 453, 493, 3, 146, 204, kLowerTabY, "Local", 160, 482},
    {218, 295, 453, 493, 5, 233, 290, kLowerTabY, "Global", 240, 482},
    {304, 377, 453, 493, 7, 319, 372, kLowerTabY, "Minis", 329, 482},
    {386, 459, 453, 493, 9, 401, 454, kLowerTabY, "Stats", 413, 482},
};

// Five difficulty tabs, or six once "even harder" is unlocked.
static int DifficultyTabCount() { return OptionUnlocked(kUnlockEvenHarder) ? 6 : 5; }

// Tab 6 alone can be absent. Its number stays reserved, so the page tabs begin at 7 even with five
// difficulties.
static bool TabExists(int tab) { return tab != kScoresDifficultyTabs || DifficultyTabCount() == 6; }

// Tabs up to 6 are compared with upperTab, later ones with lowerTab after taking off 6: tab 8 is
// selected while lowerTab is 2, the Global page.
static bool TabSelected(const tDialog* d, int tab) {
  return tab <= kScoresDifficultyTabs ? d->upperTab == tab : d->lowerTab == tab - kScoresDifficultyTabs;
}

static int TabAt(const tDialog* d, int x, int y) {
  for (int t = 1; t <= kDialogTabCount; t++) {
    const tScoresTab& tab = kScoresTabs[t - 1];
    if (x <= tab.x0 || x >= tab.x1 || y <= tab.y0 || y >= tab.y1) continue;
    // A selected or absent tab counts as no tab, which keeps it from lighting up, ticking or
    // taking a click.
    if (TabSelected(d, t) || !TabExists(t)) return 0;
    return t;
  }
  return 0;
}

// The button goes with the other controls when ScoresTabSwitch frees them, so this runs after a
// tab change as well as on opening.
static void CloseButtonAdd(tDialog* d) {
  gDialogCloseButton = DialogAddControl(d, kCloseDx, kCloseDy, kWidgetButton,
                                        DialogButtonNew(kCloseButtonWidth, "Close", kButtonClose), &d->result,
                                        nullptr, 0, 0);
}

// The page an opening shows: the minigames after a minigame, the global
// list while online scores are on, else the local list.
static int OpeningPage() {
  if (gSettings.gameType != kGameTypeRegular) return kScoresPageMinis;
  // A tick alone is not enough: with the online mode ticked but locked, the local list opens.
  if (gSettings.modes[kModeOnline] && !gSettings.modeLocked[kModeOnline]) return kScoresPageGlobal;
  return kScoresPageLocal;
}

tDialog* ScoresDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  DialogLockedChoicesFallBack();
  tDialog* d = DialogOpenFramed(kDialogScores, draw, logic);
  for (int t = 1; t <= kDialogTabCount; t++) {
    if (!TabExists(t)) continue;
    const tScoresTab& tab = kScoresTabs[t - 1];
    DialogCloudStripHorizontal(tab.cloudX0, tab.cloudX1, tab.cloudY, 0, 0, &d->tabPuffs[t - 1]);
  }
  DialogCloudFrameBuild(433, 430);
  int difficulty = gSettings.difficulty;
  // Difficulties count from 0 and tabs from 1, so difficulty 2 opens tab 3, Medium. A stored value
  // out of range falls back to 0.
  if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = 0;
  DialogTabSelect(&d, difficulty + 1, 1, kScoresLayout);
  // The stored page is overwritten here, so a page chosen by tab lasts only until the next
  // opening.
  gSettings.scoresPage = OpeningPage();
  DialogTabSelect(&d, gSettings.scoresPage + kScoresDifficultyTabs, 1, kScoresLayout);
  CloseButtonAdd(d);
  if (d->lowerTab == kScoresPageStats) DialogHookNone(d);
  if (event && event->x != 0) DialogOpenReplayMove(d, event);
  return d;
}

// Frees the old controls first, as a later call would take the new Close button too. The hover is
// cleared because after a click the tab under the mouse is the selected one, which TabAt reports
// as 0.
static void ScoresTabSwitch(tDialog* d, int tab) {
  DialogControlsFree(d);
  if (tab > kScoresDifficultyTabs) gSettings.scoresPage = tab - kScoresDifficultyTabs;
  DialogTabSelect(&d, tab, 0, kScoresLayout);
  CloseButtonAdd(d);
  d->hoveredTab = 0;
}

// The tab a digit or arrow asks for, or 0.
static int ScoresKeyTab(const tDialog* d, const tInputEvent* e) {
  // Difficulty digits and plain arrows are tried first, then page digits and arrows with Shift.
  // Arrows stop at the ends of a row without wrapping, and the digit of a tab already selected
  // gives 0.
  const int count = DifficultyTabCount();
  const bool shift = ActionKeyDown(kActionShift);
  const bool isChar = e->type == kEventChar;
  const bool left = e->type == kEventKey && e->key == kKeyLeft;
  const bool right = e->type == kEventKey && e->key == kKeyRight;
  for (int t = 1; t <= count; t++)
    if (isChar && e->character == '0' + t && d->upperTab != t) return t;
  if (left && !shift && d->upperTab - 1 >= 1) return d->upperTab - 1;
  if (right && !shift && d->upperTab + 1 <= count) return d->upperTab + 1;
  for (int p = 1; p <= 4; p++) {
    // Page digits follow the difficulty digits. With five difficulties the pages are on 6 to 9;
    // with six they are on 7, 8 and 9, and the fourth would be the character after '9', so it
    // becomes '0'.
    int digit = (count == 5 ? '5' : '6') + p;
    if (digit > '9') digit = '0';
    if (isChar && e->character == digit && d->lowerTab != p) return p + kScoresDifficultyTabs;
  }
  if (left && shift && d->lowerTab - 1 >= 1) return d->lowerTab - 1 + kScoresDifficultyTabs;
  if (right && shift && d->lowerTab + 1 <= 4) return d->lowerTab + 1 + kScoresDifficultyTabs;
  return 0;
}

uint8_t ScoresDialogLogic(tDialog* d, tInputEvent* e) {
  if (d == nullptr || e == nullptr) return 0;
  switch (e->type) {
    case kEventMouseMove: {
      const int tab = TabAt(d, e->x, e->y);
      // Ticks only on entering a tab: while the mouse stays there tab equals hoveredTab, and on
      // leaving it is 0.
      if (tab != d->hoveredTab && tab != 0) SamplePlay(kSoundClick, kScoresTabs[tab - 1].pan, kHoverTickFactor);
      d->hoveredTab = tab;
      return 0;
    }
    case kEventLeftDown:
      // A click goes by the tab the last mouse move found, not by its own coordinates.
      if (d->hoveredTab == 0 || TabSelected(d, d->hoveredTab)) return 0;
      ScoresTabSwitch(d, d->hoveredTab);
      return 1;
    case kEventChar:
    case kEventKey: {
      // Keys are left to an open list or a focused widget, so a digit typed there does not change
      // the tab.
      if (d->listOpen || d->focus) return 0;
      const int tab = ScoresKeyTab(d, e);
      if (tab == 0) return 0;
      ScoresTabSwitch(d, tab);
      return 1;
    }
    default:
      return 0;
  }
}

void TopScoresTabsDraw(tDialog* d) {
  for (int t = 1; t <= kDialogTabCount; t++) {
    if (!TabExists(t)) continue;
    const tScoresTab& tab = kScoresTabs[t - 1];
    TextDraw(tab.captionX, tab.captionY, tab.caption, d->hoveredTab == t ? kTextStyleGreen : kTextStyleBlue);
  }
}

void TopScoresDialogDraw(tDialog* d) {
  DialogTileFrameDraw(kTitleBandScores, 573, 56);
  CloudsDraw(155, 155, 500, 280, gDialogPuffs, kDialogPuffCount);
  TopScoresTabsDraw(d);
  switch (d->lowerTab) {
    case kScoresPageLocal:
      TopScoresTableDraw(d, gTopScores, false, gGameOverResult.entrySlot);
      break;
    case kScoresPageGlobal:
      // Without a submitted score the position is 0, which matches no row because rows count from
      // 1.
      TopScoresTableDraw(d, gGlobalTopScores, true, gGameOverResult.netSubmitted ? gGameOverResult.positionNet : 0);
      break;
    case kScoresPageMinis:
      MiniRecordsPageDraw(d);
      break;
    case kScoresPageStats:
      StatisticsPageDraw();
      break;
    default:
      break;
  }
}
