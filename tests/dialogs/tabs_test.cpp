// Tab selection: the lit cloud, the underline placed silently or sliding
// in with a click, the two tab rows kept apart, the tutorial's one underline.
#include "dialogs_fixture.h"
#include "render/puffs.h"
#include "resources/sound_table.h"

// Drives DialogTabSelect and reads the result from the dialog and the global puff array. Each
// underline row is a zero-terminated list of indexes into gDialogPuffs: rows 0 and 1 belong to the
// upper tabs, 2 and 3 to the lower ones. Slide positions are checked right after a selection,
// before any step moves the puffs.
class TabsTest : public DialogTest {
 protected:
  // Every puff of an underline row, or an empty list.
  std::vector<const tCloudPuff*> Row(int r) {
    std::vector<const tCloudPuff*> out;
    if (d->underlinePuffs[r])
      for (int i = 0; d->underlinePuffs[r][i]; i++) out.push_back(&gDialogPuffs[d->underlinePuffs[r][i]]);
    return out;
  }
  static bool AtHome(const tCloudPuff* p) { return p->y == p->homeY && p->scale == 1 && !p->leaving; }
};

TEST_F(TabsTest, SilentSelectionPlacesTheUnderlineAtOnceWithoutAClick) {
  Open(kDialogSettings);
  // Lays three tab clouds by hand, 130 apart, so there are puffs whose variant can show which tab
  // is lit.
  for (int t = 0; t < 3; t++) DialogCloudStripHorizontal(160 + 130 * t, 260 + 130 * t, 115, 0, 0, &d->tabPuffs[t]);
  DialogTabSelect(&d, 2, 1, 0);
  EXPECT_EQ(d->upperTab, 2);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 0);
  for (int r = 0; r < 2; r++) {
    ASSERT_FALSE(Row(r).empty());
    for (const tCloudPuff* p : Row(r)) EXPECT_TRUE(AtHome(p));
  }
  // Tabs count from 1 but tabPuffs from 0, so tab 2 lights index 1.
  for (int t = 0; t < 3; t++)
    for (int i = 0; d->tabPuffs[t][i]; i++) EXPECT_EQ(gDialogPuffs[d->tabPuffs[t][i]].variant, t == 1 ? 1 : 0);
}

TEST_F(TabsTest, ChangeReleasesTheOldRowsAndSlidesTheNewIn) {
  Open(kDialogSettings);
  DialogTabSelect(&d, 1, 1, 0);
  // The ids are copied first because the change puts new lists into underlinePuffs. The old puffs
  // stay in gDialogPuffs, marked as leaving.
  std::vector<int> oldIds;
  for (int r = 0; r < 2; r++)
    for (int i = 0; d->underlinePuffs[r][i]; i++) oldIds.push_back(d->underlinePuffs[r][i]);
  DialogTabSelect(&d, 3, 0, 0);
  // Exactly one click: the silent selection before it adds none.
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 1);
  for (int id : oldIds) EXPECT_TRUE(gDialogPuffs[id].leaving) << id;
  for (const tCloudPuff* p : Row(0)) EXPECT_EQ(p->y, p->homeY - 10);  // the row at 125 comes from above
  for (const tCloudPuff* p : Row(1)) EXPECT_EQ(p->y, p->homeY + 10);  // the row at 140 from below
  for (const tCloudPuff* p : Row(0)) EXPECT_EQ(p->scale, 0.4);
}

TEST_F(TabsTest, UpperAndLowerRowsKeepTheirOwnUnderlines) {
  Open(kDialogScores);
  DialogTabSelect(&d, 3, 1, 1);
  DialogTabSelect(&d, 8, 1, 1);
  EXPECT_EQ(d->upperTab, 3);
  EXPECT_EQ(d->lowerTab, 2);
  // The same pointer afterwards proves that the upper list was kept, not rebuilt with equal
  // content.
  const int* upper = d->underlinePuffs[0];
  DialogTabSelect(&d, 10, 0, 1);
  EXPECT_EQ(d->underlinePuffs[0], upper);
  for (const tCloudPuff* p : Row(0)) EXPECT_TRUE(AtHome(p));
  for (const tCloudPuff* p : Row(2)) EXPECT_EQ(p->y, p->homeY + 10);  // 463 comes from below
  for (const tCloudPuff* p : Row(3)) EXPECT_EQ(p->y, p->homeY - 10);  // 449 from above
  DialogTabSelect(&d, 5, 0, 1);
  // The lower rows are still displaced from their own slide, so AtHome would fail here. Not
  // leaving is what shows they were kept.
  for (const tCloudPuff* p : Row(2)) EXPECT_FALSE(p->leaving);
}

TEST_F(TabsTest, TutorialPagesShareOneUnderlineAcrossBothRows) {
  Open(kDialogTutorial);
  DialogTabSelect(&d, 5, 1, 16);
  // Saved now, because the next selection replaces row 0.
  const double upperY = Row(0).front()->homeY;
  // With 16 as the last argument, tab 6 stays an upperTab and the one underline moves to the
  // bottom row.
  DialogTabSelect(&d, 6, 0, 16);
  EXPECT_EQ(d->upperTab, 6);
  EXPECT_EQ(d->lowerTab, 0);
  EXPECT_EQ(d->underlinePuffs[2], nullptr);
  EXPECT_EQ(d->underlinePuffs[3], nullptr);
  EXPECT_LT(upperY, 150);
  EXPECT_GT(Row(0).front()->homeY, 440);
}

TEST_F(TabsTest, GlobalPageAsksForMissingListsUnlessTheClientFailed) {
  Open(kDialogScores);
  DialogTabSelect(&d, 1, 1, 1);
  // The second pass selects tab 8 while it is already selected. The flag is cleared only when
  // there is no network error.
  for (int error : {0, 1}) {
    gNetwork.error = error;
    gScoreServerNoAccess = 1;
    DialogTabSelect(&d, 8, 0, 1);
    EXPECT_EQ(gScoreServerNoAccess, error ? 1 : 0) << error;
  }
  // gNetwork is global, so the error is cleared before the next dialog opens.
  gNetwork.error = 0;
  // A name entry has no tabs.
  Close();
  Open(kDialogNameEntry);
  DialogTabSelect(&d, 2, 0, 0);
  EXPECT_EQ(d->upperTab, 0);
  // Both clicks come from the loop above, one for each pass. The name entry adds none.
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 2);
}
