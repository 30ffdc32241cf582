// Tab selection: the lit tab cloud and the cloud underline that drifts away
// from the old tab and slides in under the new one, with the refresh the
// top-scores pages need.
#include "dialogs/dialogs.h"

#include "dialogs/widgets.h"
#include "online/online.h"
#include "platform/timing.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/sound.h"
#include "resources/sound_table.h"

// Moves a dialog to a 1-based tab and makes its clouds match. DialogTabSelect stores the tab in
// upperTab or lowerTab, relights that row's puffs in gDialogPuffs, releases the old underline
// puffs, then builds two new strips from a table picked by layout. Each underline takes two
// neighbouring underlinePuffs slots: 0 and 1, or 2 and 3 for a lower tab outside the tutorial. The
// tab puffs must already exist, as only their variant changes here.
constexpr int kLayoutSettings = 0;
constexpr int kLayoutTutorial = 16;
constexpr int kUpperTabs = 6;
constexpr int kScoresPageGlobal = 2;
constexpr int kScoresPageStats = 4;
constexpr double kGlobalRefetchMs = 300000.0;
constexpr int kUnderlineSlide = 10;
constexpr double kTabClickFactor = 0.6;
constexpr int kCentreColumn = 8;

// One underline: two rows, x0..x1 at y each.
struct tUnderline {
  int x0a, x1a, ya;
  int x0b, x1b, yb;
};

// The second row runs 5 px further at each end: 155..265 at y 125 goes with 150..270 at y 140.
static const tUnderline kSettingsUnderlines[3] = {
    {155, 265, 125, 150, 270, 140},
    {290, 395, 125, 285, 400, 140},
    {415, 525, 125, 410, 530, 140},
};

static const tUnderline kTutorialUnderlines[9] = {
    {151, 250, 125, 146, 255, 140}, {275, 350, 125, 270, 355, 140}, {370, 470, 125, 365, 475, 140},
    {490, 568, 125, 485, 573, 140}, {588, 660, 125, 583, 665, 140}, {151, 234, 463, 146, 239, 449},
    {253, 336, 463, 248, 341, 449}, {355, 438, 463, 350, 452, 449}, {520, 665, 463, 515, 670, 449},
};

static const tUnderline kScoresUnderlines[10] = {
    {146, 219, 125, 146, 224, 140}, {241, 299, 125, 236, 304, 140}, {316, 389, 125, 311, 394, 140},
    {408, 466, 125, 403, 471, 140}, {486, 569, 125, 481, 574, 140}, {591, 669, 125, 586, 669, 140},
    {146, 209, 463, 146, 214, 449}, {228, 295, 463, 223, 300, 449}, {314, 377, 463, 309, 382, 449},
    {396, 459, 463, 391, 464, 449},
};

// Takes the full tab number, so lower scores tabs come in as 7..10. Any layout but the two named
// uses the scores table; null means no underline.
static const tUnderline* UnderlineOf(int layout, int tab) {
  if (layout == kLayoutSettings) return tab >= 1 && tab <= 3 ? &kSettingsUnderlines[tab - 1] : nullptr;
  if (layout == kLayoutTutorial) return tab >= 1 && tab <= 9 ? &kTutorialUnderlines[tab - 1] : nullptr;
  return tab >= 1 && tab <= 10 ? &kScoresUnderlines[tab - 1] : nullptr;
}

static void GlobalPageRefetch(const tDialog* d) {
  const int difficulty = d->upperTab - 1;
  // The range test comes first because an upperTab of 0 gives -1, which must not index the array.
  const bool missing = difficulty >= 0 && difficulty < 6 && !gGlobalTopScores[difficulty].received;
  const bool stale = TimeRead() - gGlobalScoresFetchTime > kGlobalRefetchMs;
  if ((missing || stale) && !NetworkHasError()) {
    gScoreServerNoAccess = 0;
    NetworkGetAllScores();
  }
}

// The slide offset a row starts with: the row nearer the tab text comes
// from outside, the other from inside.
static int SlideOf(int y) {
  // The smaller y of each pair gets -10, the larger +10: an upper tab's 125 and 140 give -10 and
  // +10, a lower tab's 463 and 449 give +10 and -10.
  if (y == 125 || y == 449) return -kUnderlineSlide;
  return kUnderlineSlide;
}

void DialogTabSelect(tDialog** dialog, int tab, uint8_t silent, int layout) {
  if (dialog == nullptr || *dialog == nullptr) return;
  tDialog* d = *dialog;
  if (d->kind == kDialogNameEntry) return;
  int firstTab, lastTab, row;
  if (d->kind == kDialogTutorial) {
    d->upperTab = tab;
    firstTab = 1;
    lastTab = kDialogTabCount;
    row = 0;
  } else if (tab <= kUpperTabs) {
    d->upperTab = tab;
    firstTab = 1;
    lastTab = kUpperTabs;
    row = 0;
    // The stats text depends on the upper tab, so a new one rebuilds it while that page shows.
    if (d->lowerTab == kScoresPageStats) {
      StatsTextBuild(d->upperTab - 1);
      DialogHookNone(d);
    }
  } else {
    // Tab 8 becomes lowerTab 2, the global page.
    d->lowerTab = tab - kUpperTabs;
    firstTab = kUpperTabs + 1;
    lastTab = kDialogTabCount;
    row = 2;
    if (d->lowerTab == kScoresPageStats) {
      StatsTextBuild(d->upperTab - 1);
      DialogHookNone(d);
    }
    if (d->lowerTab == kScoresPageGlobal) GlobalPageRefetch(d);
  }
  NetworkAcknowledge();
  for (int t = firstTab; t <= lastTab; t++) {
    const int* ids = d->tabPuffs[t - 1];
    if (ids == nullptr) continue;
    // Id lists end at 0, so puff 0 can't be listed.
    for (int i = 0; ids[i]; i++) gDialogPuffs[ids[i]].variant = t == tab ? 1 : 0;
  }
  for (int r = row; r < row + 2; r++) {
    const int* ids = d->underlinePuffs[r];
    if (ids == nullptr) continue;
    const int dy = r == 0 ? -1 : 1;
    for (int i = 0; ids[i]; i++) DialogPuffRelease(ids[i], 0, dy);
  }
  if (!silent) SamplePlay(kSoundTitleClick, kCentreColumn, kTabClickFactor);
  const tUnderline* u = UnderlineOf(layout, tab);
  if (u == nullptr) {
    // The old rows drift away; nothing takes their place.
    DialogCloudStripListFree(&d->underlinePuffs[row]);
    DialogCloudStripListFree(&d->underlinePuffs[row + 1]);
    return;
  }
  // The old puffs were released above while these slots still listed them. A silent selection
  // starts without a slide.
  DialogCloudStripHorizontal(u->x0a, u->x1a, u->ya, 1, silent ? 0 : SlideOf(u->ya), &d->underlinePuffs[row]);
  DialogCloudStripHorizontal(u->x0b, u->x1b, u->yb, 1, silent ? 0 : SlideOf(u->yb),
                             &d->underlinePuffs[row + 1]);
}
