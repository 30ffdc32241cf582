// Screenshots of the top-scores dialog on a played difficulty (its four
// pages and the Global page still waiting) and of every tutorial page,
// written into screens/.

#include "render_sdl/screens_support.h"

#include <cstdio>

#include "dialogs/scores.h"
#include "dialogs/tutorial.h"
#include "game/gameover.h"
#include "online/online.h"
#include "resources/font.h"
#include "resources/records.h"

namespace {

// Indexes the score tables and the statistics; entryList stores it plus one.
constexpr int kPlayed = 1;  // the difficulty of the fixture

class ScoresScreensTest : public ScreenShotTest {
 protected:
  // ScreenSceneReset leaves the score tables, the statistics and the game-over result alone, so
  // they are emptied here. A test that wants rows calls PlayedFixtureFill afterwards.
  void SceneSet() override {
    FontBuildLists();
    memset(gTopScores, 0, sizeof gTopScores);
    memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
    memset(&gStatistics, 0, sizeof gStatistics);
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
    gSettings.difficulty = kPlayed;
  }
  void TearDown() override {
    // A failed assertion can leave a test with its dialog still open.
    if (gDialog) DialogClose(&gDialog);
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
    // The waiting page sets the state to 3, which must not reach the next test.
    gNetwork.state = gNetwork.error = 0;
    FontDeleteLists();
  }
  // A few games on the played difficulty; the last one took the third row.
  static void PlayedFixtureFill() {
    static const char* const kNames[] = {"Ilse", "Marten", "Cloud captain", "Rike", "Jo"};
    // The local and the global table get the same rows, so both pages show comparable pictures.
    for (tTopScore* t : {&gTopScores[kPlayed], &gGlobalTopScores[kPlayed]}) {
      for (int i = 0; i < 5; i++) {
        snprintf(t->name[i], kNameLength, "%s", kNames[i]);
        // The rows fall from 48000 by 9000 each: 48000, 39000, 30000, 21000, 12000. Keep them
        // descending, since row three has to match the finished game below.
        t->score[i] = 48000 - 9000 * i;
        t->segments[i] = 420 - 70 * i;
        t->loops[i] = 61 - 9 * i;
        t->biggest[i] = 18 - 2 * i;
        t->level[i] = 9 - i;
        t->average[i] = 7.5 - 0.5 * i;
      }
      for (int i = 0; i < kRecordHolders; i++) snprintf(t->holders[i], kNameLength, "%s", kNames[i % 3]);
      // The first three records repeat the best row: 18 for the biggest loop, 420 segments and 61
      // loops. Change them together with the formulas above.
      t->loopSizeRecord = 18;
      t->segmentRecord = 420;
      t->loopRecord = 61;
      t->bestLoopRecord = 5200;
      t->comboRecord = 3.5;
    }
    gGlobalTopScores[kPlayed].received = 1;
    tStatistics& s = gStatistics[kPlayed];
    s.games = 5;
    s.fullSkies = 2;
    s.longestGame = 1260;
    s.totalTime = 4100;
    s.maxLevel = 9;
    s.levels = 31;
    s.scoreUnits = 156000;
    s.segments = 1450;
    s.placedPieces = 1700;
    s.loopPieces = 1300;
    s.loops = 225;
    s.loopScoreUnits = 120000;
    s.bestOnlineRank = 12;
    s.bonusCounts[3] = 7;
    s.quivaPlayed = 2;
    s.quivaWon = 1;
    s.fallPlayed = 1;
    s.fallBestLevel = 4;
    // Equals the third row, 48000 - 2 * 9000. The list and slot below count from one, so list 2 is
    // kPlayed and slot 3 is index 2.
    gScore.score = 30000;  // the game just ended
    gGameOverResult.entryList = kPlayed + 1;
    gGameOverResult.entrySlot = 3;
    gGameOverResult.recordFlags = kFlagTopTen | kFlagSegmentsRecord;
  }
  void PageShow(int page) {
    // The lower tabs are numbered after the difficulty tabs, hence the offset; lowerTab itself
    // holds the plain page number, as the test asserts.
    DialogTabSelect(&gDialog, page + kScoresDifficultyTabs, 1, 1);
    // The statistics text is prepared separately and has to exist before the page is drawn.
    if (page == kScoresPageStats) StatsTextBuild(kPlayed);
  }
};

TEST_F(ScoresScreensTest, FourPagesOfAPlayedDifficultyAndTheWaitingGlobalPage) {
  PlayedFixtureFill();
  gDialog = ScoresDialogOpen(TopScoresDialogDraw, ScoresDialogLogic, nullptr);
  ASSERT_NE(gDialog, nullptr);
  const struct {
    int page;
    const char* file;
  } pages[] = {
      {kScoresPageLocal, "scores_local.png"},
      {kScoresPageGlobal, "scores_global.png"},
      {kScoresPageStats, "scores_stats.png"},
      {kScoresPageMinis, "scores_minis.png"},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    PageShow(p.page);
    // Stops before a picture of the wrong page is written under this file name.
    ASSERT_EQ(gDialog->lowerTab, p.page);
    SceneShotWrite(p.file);
  }
  // Both values change before the page is selected again: the rows stay filled, but the table no
  // longer counts as received.
  gGlobalTopScores[kPlayed].received = 0;
  gNetwork.state = 3;  // a request under way
  PageShow(kScoresPageGlobal);
  SceneShotWrite("scores_global_waiting.png");
}

TEST_F(ScoresScreensTest, EveryTutorialPage) {
  for (int page = 1; page <= kTutorialPages; page++) {
    char file[32];
    snprintf(file, sizeof file, "tutorial_%d.png", page);
    SCOPED_TRACE(file);
    // The dialog takes its first page from this setting, so it is set before opening; upperTab
    // confirms it. Pages count from one.
    gSettings.tutorialPage = page;
    gDialog = TutorialDialogOpen(TutorialDialogDraw, TutorialDialogLogic, nullptr);
    ASSERT_NE(gDialog, nullptr);
    ASSERT_EQ(gDialog->upperTab, page);
    SceneShotWrite(file);
    // gDialog is overwritten in the next round, and TearDown closes just the one it finds there.
    DialogClose(&gDialog);
  }
}

}  // namespace
