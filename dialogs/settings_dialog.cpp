// The settings dialog: opening on the stored page, the tab logic, the
// drawing, and the refresh that greys what cannot be used now and writes
// the lock caches the next game starts from.
#include <cstring>

#include "dialogs/dialogs_internal.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/widgets.h"
#include "online/online.h"
#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/records.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"

// Runs a dialog of three tabs, each with its own widgets, and keeps those widgets in step with
// gSettings. A tab change frees the old controls, stores the new tab and builds its page.
// SettingsDialogRefresh is a separate call that works on the page shown through the references in
// gSettingsWidgets, passing over null ones. On the gameplay page it also writes modeLocked and
// frequencyLocked, so greying a widget and locking its setting belong together and must change
// together.
constexpr int kLayoutSettings = 0;
constexpr int kTabCount = 3;
constexpr double kTabTickFactor = 0.08;
constexpr int kConnectionProxy = 2;

// Hints the refresh hands out.
enum {
  kHintOnlineDefault = 22,
  kHintWinterFrozen = 24,
  kHintOnline = 25,
  kHintTimeless = 26,
  kHintHelpful = 32,
  kHintMinigame = 34,
  kHintTimelessOption = 35,
  kHintServerDenied = 39,
  kHintUnlockAll = 41,
  kHintEvenHarder = 2,
};

// Zeroing leaves each reference null, and the refresh tests for null before it touches a widget.
void SettingsWidgetRefsClear() { memset(&gSettingsWidgets, 0, sizeof gSettingsWidgets); }

// ---- opening and tabs ---------------------------------------------------------------------------

static void SettingsPageBuild(tDialog* d, int tab) {
  // Whatever is neither gameplay nor controls builds the sound page. Callers keep the number
  // within 1 to kTabCount: opening corrects a stored one, and the mouse and keys yield no other.
  if (tab == kSettingsTabGameplay)
    SettingsTabGameplay(d);
  else if (tab == kSettingsTabControls)
    SettingsTabControls(d);
  else
    SettingsTabSound(d);
}

tDialog* SettingsDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  DialogLockedChoicesFallBack();
  tDialog* d = DialogOpenFramed(kDialogSettings, draw, logic);
  // Strips are 100 wide and repeat every 130 pixels, so the second runs from 290 to 390.
  for (int t = 0; t < kTabCount; t++) DialogCloudStripHorizontal(160 + 130 * t, 260 + 130 * t, 115, 0, 0, &d->tabPuffs[t]);
  DialogCloudFrameBuild(470, 470);
  if (gSettings.settingsTab < 1 || gSettings.settingsTab > kTabCount) gSettings.settingsTab = 1;
  DialogTabSelect(&d, gSettings.settingsTab, 1, kLayoutSettings);
  SettingsPageBuild(d, gSettings.settingsTab);
  if (event && event->x != 0) DialogOpenReplayMove(d, event);
  return d;
}

// The tab under (x, y), 0 none; regions exclusive of their bounds.
static int TabAt(int x, int y) {
  // Tab 2 has left = 275 and takes x from 276 to 394 and y from 96 to 134; x from 395 to 405 lies
  // between tabs 2 and 3 and gives 0.
  if (y <= 95 || y >= 135) return 0;
  for (int t = 1; t <= kTabCount; t++) {
    const int left = 145 + 130 * (t - 1);
    if (x > left && x < left + 120) return t;
  }
  return 0;
}

// The controls must be freed before the build, since freeing them afterwards would take the new
// page's widgets too. The tab is stored so that the next opening returns to it.
static void SettingsTabSwitch(tDialog* d, int tab) {
  d->hoveredTab = 0;
  DialogControlsFree(d);
  gSettings.settingsTab = tab;
  DialogTabSelect(&d, tab, 0, kLayoutSettings);
  SettingsPageBuild(d, tab);
}

uint8_t SettingsDialogLogic(tDialog* d, tInputEvent* event) {
  const int shown = d->upperTab;
  if (event->type == kEventMouseMove) {
    int tab = TabAt(event->x, event->y);
    // The tab already shown counts as none, so it neither lights up nor ticks.
    if (tab == shown) tab = 0;
    if (tab != d->hoveredTab && tab != 0) SamplePlay(kSoundClick, 3 * tab, kTabTickFactor);
    d->hoveredTab = tab;
    return 0;
  }
  if (event->type == kEventLeftDown) {
    // The click is tested by its own coordinates and does not depend on an earlier mouse move.
    const int tab = TabAt(event->x, event->y);
    if (tab == 0 || tab == shown) return 0;
    SettingsTabSwitch(d, tab);
    return 1;
  }
  // An open list or a focused widget keeps the keys to itself, so typing there does not switch
  // tabs.
  if ((event->type != kEventChar && event->type != kEventKey) || d->listOpen || d->focus) return 0;
  int tab = 0;
  if (event->type == kEventChar && event->character >= '1' && event->character <= '0' + kTabCount)
    tab = event->character - '0';
  // Arrows do not wrap: on the first or last tab the outward arrow leaves tab at 0 and the event
  // is not taken.
  if (event->type == kEventKey && event->key == kKeyLeft && shown > 1) tab = shown - 1;
  if (event->type == kEventKey && event->key == kKeyRight && shown < kTabCount) tab = shown + 1;
  if (tab == 0 || tab == shown) return 0;
  SettingsTabSwitch(d, tab);
  return 1;
}

// ---- drawing -------------------------------------------------------------------------------------

static void SettingsTabsDraw(const tDialog* d) {
  static const char* const kCaptions[kTabCount] = {"Gameplay", "Controls", "Presentation"};
  static const int kCaptionX[kTabCount] = {177, 314, 432};
  for (int t = 0; t < kTabCount; t++)
    TextDraw(kCaptionX[t], 124, kCaptions[t], d->hoveredTab == t + 1 ? kTextStyleGreen : kTextStyleBlue);
}

void SettingsDialogDraw(tDialog* d) {
  // Drawn from back to front, so the captions end up on top of the frame and clouds.
  DialogTileFrameDraw(0, 585, 56);
  CloudsDraw(155, 155, 500, 310, gDialogPuffs, kDialogPuffCount);
  SettingsTabsDraw(d);
}

// ---- the refresh --------------------------------------------------------------------------------

static void Grey(tWidget* w, int hint) {
  // A null widget is passed over, so callers can grey whole sets without checking what the page
  // holds.
  if (w == nullptr) return;
  w->disabled = 1;
  w->hintId = hint;
}

static void Enable(tWidget* w) {
  // Clears only the disabled mark; hintId keeps its value, unlike in EnableWithHint.
  if (w) w->disabled = 0;
}

static void EnableWithHint(tWidget* w, int hint) {
  if (w == nullptr) return;
  w->disabled = 0;
  w->hintId = hint;
}

// The six modes that unlock, with their lock, locked hint and description.
struct tLockableMode {
  int mode;
  int mark;
  int lockedHint;
  int hint;
};
// The 0 for kModeVicious is a hint id like the others and does not mean unlocked: the lock itself
// comes from OptionUnlocked.
static const tLockableMode kLockableModes[6] = {
    {kModeVicious, kUnlockVicious, 0, 27}, {kModeGolden, kUnlockGolden, 1, 28}, {kModeWinter, kUnlockWinter, 4, 29},
    {kModeWind, kUnlockWind, 15, 30},      {kModeDebris, kUnlockDebris, 18, 33}, {kModeDecay, kUnlockDecay, 19, 31},
};

struct tLockableFrequency {
  int index;
  int mark;
  int lockedHint;
};
// The regular branch rewrites frequencyLocked only for the entries here. A frequency left out
// would keep the 1 that a minigame or the online mode had written.
static const tLockableFrequency kLockableFrequencies[kFreqCount] = {
    {kFreqDroplets, kUnlockDroplets, 9},  {kFreqStars, kUnlockStars, 7},     {kFreqExpanders, kUnlockExpanders, 13},
    {kFreqBalloons, kUnlockBalloons, 14}, {kFreqRotators, kUnlockRotators, 12}, {kFreqMystery, kUnlockMystery, 11},
    {kFreqFrozen, kUnlockFrozen, 6},      {kFreqMorphs, kUnlockMorphs, 8},   {kFreqSteel, kUnlockSteel, 10},
};

// Serves the branches that grey the boxes with one shared hint, adding the mark for modes not yet
// unlocked. It sets marks but clears none, so GameplayRefresh has to clear them first.
static void LockableModesMark() {
  for (const tLockableMode& m : kLockableModes) {
    tWidget* box = gSettingsWidgets.modeBoxes[m.mode];
    if (box && !OptionUnlocked(m.mark)) box->locked = 1;
  }
}

// The item locks of the game-type and difficulty lists.
static void ListItemLocksSet() {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  if (r.difficultyList) {
    tDialogList* list = (tDialogList*)r.difficultyList->data;
    list->itemHints[5] = OptionUnlocked(kUnlockEvenHarder) ? 0 : kHintEvenHarder;
  }
  if (r.gameTypeList) {
    tDialogList* list = (tDialogList*)r.gameTypeList->data;
    static const struct {
      int item, mark, hint;
    } kTypes[4] = {{1, kUnlockQuiva, 16}, {2, kUnlockTesa, 17}, {3, kUnlockKumo, 3}, {5, kUnlockFall, 43}};
    for (const auto& t : kTypes) {
      // The lock is derived from the hint, so each entry needs a hint other than 0; with 0 the
      // item would stay open.
      list->itemHints[t.item] = OptionUnlocked(t.mark) ? 0 : t.hint;
      list->itemLocked[t.item] = list->itemHints[t.item] != 0 ? 1 : 0;
    }
  }
}

// Works in layers: what is unlocked, then what a ticked mode rules out, then the server's block.
// Later layers overwrite earlier ones, so the order matters.
static void GameplayRegularBranch() {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  for (const tLockableMode& m : kLockableModes) {
    tWidget* box = r.modeBoxes[m.mode];
    const bool locked = !OptionUnlocked(m.mark);
    if (locked) {
      Grey(box, m.lockedHint);
      if (box) box->locked = 1;
    } else {
      EnableWithHint(box, m.hint);
    }
    gSettings.modeLocked[m.mode] = locked ? 1 : 0;
  }
  EnableWithHint(r.modeBoxes[kModeHelpful], kHintHelpful);
  gSettings.modeLocked[kModeHelpful] = 0;
  const tWidget* timeless = r.modeBoxes[kModeTimeless];
  const tWidget* winter = r.modeBoxes[kModeWinter];
  const bool timelessTicked = timeless && timeless->state;
  // Read after the loop above, which has just set winter's disabled mark, so a tick left on a
  // locked box does not count.
  const bool winterTicked = winter && !winter->disabled && winter->state;
  for (const tLockableFrequency& f : kLockableFrequencies) {
    tWidget* list = r.frequencyLists[f.index];
    bool greyed = !OptionUnlocked(f.mark);
    if (greyed)
      Grey(list, f.lockedHint);
    else
      Enable(list);
    // A list that is locked in its own right keeps its own hint; the timeless tick greys only the
    // droplets and stars lists that were still free.
    if (!greyed && timelessTicked && (f.index == kFreqDroplets || f.index == kFreqStars)) {
      Grey(list, kHintTimelessOption);
      greyed = true;
    }
    if (!greyed && winterTicked && f.index == kFreqFrozen) {
      Grey(list, kHintWinterFrozen);
      greyed = true;
    }
    // One flag gathers all the reasons above and is written even when the list is null, so the
    // setting is locked whether or not a widget shows it.
    gSettings.frequencyLocked[f.index] = greyed ? 1 : 0;
  }
  // GameplayRefresh has just enabled the online box and set its lock to 0; a block takes both
  // back, so it has to come last. The box's state is cleared to agree with the mode.
  if (gScoreServerBlocked) {
    gSettings.modeLocked[kModeOnline] = 1;
    gSettings.modes[kModeOnline] = 0;
    tWidget* online = r.modeBoxes[kModeOnline];
    Grey(online, kHintServerDenied);
    if (online) online->state = 0;
  }
}

static void GameplayRefresh() {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  Enable(r.modesLabel);
  Enable(r.frequencyLabel);
  EnableWithHint(r.unlockAllBox, kHintUnlockAll);
  ListItemLocksSet();
  // Marks from an earlier refresh are cleared here because the branches below only set them.
  for (tWidget* box : r.modeBoxes)
    if (box) box->locked = 0;
  EnableWithHint(r.modeBoxes[kModeOnline], kHintOnline);
  EnableWithHint(r.modeBoxes[kModeTimeless], kHintTimeless);
  gSettings.modeLocked[kModeOnline] = 0;
  gSettings.modeLocked[kModeTimeless] = 0;
  // A minigame outranks the online mode, and both outrank the single locks: the first two branches
  // lock modes and frequencies wholesale with one hint, and only the last looks at each option.
  if (gSettings.gameType != 0) {
    Grey(r.modesLabel, kHintMinigame);
    Grey(r.frequencyLabel, kHintMinigame);
    for (int m = 0; m < kModeCount; m++) {
      Grey(r.modeBoxes[m], kHintMinigame);
      gSettings.modeLocked[m] = 1;
    }
    for (int f = 0; f < kFreqCount; f++) {
      Grey(r.frequencyLists[f], kHintMinigame);
      gSettings.frequencyLocked[f] = 1;
    }
    LockableModesMark();
  } else if (gSettings.modes[kModeOnline]) {
    for (int m = 0; m < kModeCount; m++) {
      // The online box stays usable, as it is the way to untick the mode that greys the rest.
      if (m == kModeOnline) continue;
      Grey(r.modeBoxes[m], kHintOnlineDefault);
      gSettings.modeLocked[m] = 1;
    }
    for (int f = 0; f < kFreqCount; f++) {
      Grey(r.frequencyLists[f], kHintOnlineDefault);
      gSettings.frequencyLocked[f] = 1;
    }
    LockableModesMark();
  } else {
    GameplayRegularBranch();
  }
}

static void ControlsRefresh() {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  // The first box stands for the whole set: its disabled mark tells whether the boxes already
  // match mouseControl, so they change only when the setting has.
  const tWidget* swap = r.mouseBoxes[0];
  if (swap) {
    if (!gSettings.mouseControl && !swap->disabled) {
      for (tWidget* w : r.mouseBoxes) Grey(w, 21);
    } else if (gSettings.mouseControl && swap->disabled) {
      for (tWidget* w : r.mouseBoxes) Enable(w);
    }
  }
  // The speeds go the opposite way to the boxes: with mouseControl on, the boxes are usable and
  // the speeds disabled.
  const int speedsOff = gSettings.mouseControl ? 1 : 0;
  for (tWidget* w : r.speedLabels)
    if (w) w->disabled = speedsOff;
  for (tWidget* w : r.speedLists)
    if (w) w->disabled = speedsOff;
}

static void PresentationRefresh() {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  SoundVolumeSet(gSettings.sfxLevel);
  // The sound volume is set on each refresh, the music volume only when the level differs from the
  // one last applied, which is then remembered.
  if (gMusicLevelApplied != gSettings.musicLevel) {
    MusicVolumeSet(gSettings.musicLevel);
    MusicVolumeApply();
    gMusicLevelApplied = gSettings.musicLevel;
  }
  // The proxy field and its label are usable only while the connection is kConnectionProxy.
  const int proxyOff = gSettings.connection != kConnectionProxy ? 1 : 0;
  if (r.proxyField) r.proxyField->disabled = proxyOff;
  if (r.proxyLabel) r.proxyLabel->disabled = proxyOff;
  Enable(r.updateBox);
}

void SettingsDialogRefresh(tDialog* d) {
  // A null dialog or one of another kind is ignored, because the references belong to the settings
  // dialog. After that upperTab picks the one page to refresh.
  if (d == nullptr || d->kind != kDialogSettings) return;
  if (d->upperTab == kSettingsTabGameplay)
    GameplayRefresh();
  else if (d->upperTab == kSettingsTabControls)
    ControlsRefresh();
  else if (d->upperTab == kSettingsTabPresentation)
    PresentationRefresh();
}
