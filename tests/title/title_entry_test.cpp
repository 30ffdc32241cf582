// Title entry: the tutorial's own pop-up after the first start and after a
// practice round, the refresh of the global lists, and what entry resets.
#include "platform/rand.h"
#include "title_fixture.h"

// The fixture's SetUp has already entered the title once, so each test puts its own state in place
// and calls TitleEnter again.
class TitleEntryTest : public TitleTest {};

// The step in which the tutorial dialog opened by itself, 0 if it did not
// within 60 steps.
static int TutorialOpensAfter() {
  for (int step = 1; step <= 60; step++) {
    TitleUpdate(1.0);
    // Any other dialog opening first gives -1, which no expected count matches, so it can't pass
    // for the tutorial.
    if (gDialog != nullptr) return gDialog->kind == kDialogTutorial ? step : -1;
  }
  return 0;
}

TEST_F(TitleEntryTest, TheTutorialOpensAfterTheFirstStartAndAfterPracticeOnly) {
  const struct {
    int round;       // gTutorialRound at entry
    uint8_t shown;   // bit 0x40 at entry
    int opensAfter;  // steps; 0 never
  } cases[] = {
      {0, 0, 31},  // first run: 30 ticks, opening in the step after the delay ran out
      {0, 1, 0},
      {7, 1, 11},  // back from practice round 7
      {7, 0, 31},
  };
  for (const auto& c : cases) {
    // The reset must come before the row's values, since it sets the shown bit and zeroes the
    // round itself.
    TitleStateReset();
    gSettings.alertNeverAgain = c.shown ? kNeverAgainTutorialShown : 0;
    gTutorialRound = c.round;
    gRoundIntro = 3;
    gPracticeButtons[4] = 5;
    TitleEnter();
    // Entry sets the bit at once, before the dialog is up; the pending opening is carried by
    // gTutorialAutoOpen instead.
    EXPECT_EQ(gSettings.alertNeverAgain & kNeverAgainTutorialShown, kNeverAgainTutorialShown);
    EXPECT_EQ(gTutorialRound, 0);
    EXPECT_EQ(gRoundIntro, 0) << "the practice block is cleared";
    EXPECT_EQ(gPracticeButtons[4], 0);
    // A missing shown bit wins over a practice round: round 7 without it waits the full 30 ticks
    // and opens in step 31, with it only 10 and opens in step 11.
    EXPECT_EQ(TutorialOpensAfter(), c.opensAfter) << "round " << c.round << " shown " << (int)c.shown;
    EXPECT_EQ(gTutorialAutoOpen, 0);
    DialogClose(&gDialog);
  }
}

TEST_F(TitleEntryTest, TheGlobalListsAreFetchedAgainOnlyWhenOldAndTheClientIsWell) {
  const struct {
    int autoUpdate;
    double ageMs;
    int error;
    bool fetched;
  } cases[] = {
      {1, 600001, 0, true}, {1, 600000, 0, false}, {1, 600001, 1, false},
      {0, 600001, 0, false}, {0, 600000, 0, false}, {1, 600000, 1, false},
  };
  for (const auto& c : cases) {
    TitleStateReset();
    gFakeOs.counter = (uint64_t)1000 * 1000000;  // 1,000,000 ms
    const double now = TimeRead();
    gSettings.autoUpdateScores = c.autoUpdate;
    gNetwork.error = c.error;
    // The age limit is exclusive: 600000 ms is still fresh, 600001 ms is old.
    gGlobalScoresFetchTime = now - c.ageMs;
    TitleEnter();
    // The fake counter stands still during entry, so a fetch stamps exactly the value read into
    // now and the doubles can be compared for equality.
    EXPECT_EQ(gGlobalScoresFetchTime, c.fetched ? now : now - c.ageMs)
        << c.autoUpdate << " " << c.ageMs << " " << c.error;
  }
}

TEST_F(TitleEntryTest, EntrySeedsTheFigureTimersInOrderAndResetsTheTitle) {
  SeedRand(5);
  const double hand = 20 + RandMod(100);
  const double foot = 100 + RandMod(400);
  const double face = 30 + RandMod(100);
  const double face2 = 300 + RandMod(400);
  // Seeding again replays the same four draws inside TitleEnter. A draw added or reordered there
  // shifts the timers that follow it.
  SeedRand(5);
  // Leftovers are nonzero so that a reset shows.
  gTitleState.handTapFrame = 3;
  gTitleState.statusCountdown = 200;
  gTypedCommandState = 13;
  gTitleFlash = 20;
  gAboutOpen = 1;
  gAlert = 4;
  gTitleBalloon.x = 10;
  gTitleBalloon.burnTimer = 33;
  gScore.gameOver = 1;
  gTutorialBackPressed = 5;
  gTutorialNextCountdown = 3;
  TitleEnter();
  EXPECT_EQ(gTitleState.handTapTimer, hand);
  EXPECT_EQ(gTitleState.footTapTimer, foot);
  EXPECT_EQ(gTitleState.faceTimer, face);
  EXPECT_EQ(gTitleState.face2Timer, face2);
  EXPECT_EQ(gTitleState.handTapFrame, 3) << "frames keep their values";
  EXPECT_EQ(gTitleState.statusCountdown, 0);
  EXPECT_EQ(gTypedCommandState, 1);
  EXPECT_EQ(gTitleFlash, 0);
  EXPECT_EQ(gAboutOpen, 0);
  EXPECT_EQ(gAlert, 0);
  EXPECT_EQ(gTitlePopupDelay, 30);
  EXPECT_EQ(gTitleBalloon.x, 320);
  EXPECT_EQ(gTitleBalloon.y, 460);
  EXPECT_EQ(gTitleBalloon.burnTimer, 33) << "the burn timer keeps its value";
  EXPECT_EQ(gScore.gameOver, 0);
  EXPECT_EQ(gTutorialBackPressed, 0);
  EXPECT_EQ(gTutorialNextCountdown, 0);
  // SetUp cleared both latches, so the 1 comes from this entry; it keeps a key still held from the
  // game from acting until released.
  EXPECT_EQ(gEnterLatch, 1);
  EXPECT_EQ(gEscapeLatch, 1);
}

TEST_F(TitleEntryTest, AnOpenDialogIsClosedAndAQuitRequestSkipsEntry) {
  ScoresDialogToggle();
  ASSERT_NE(gDialog, nullptr);
  TitleEnter();
  EXPECT_EQ(gDialog, nullptr);
  gQuitRequested = 1;
  gAlert = 4;
  TitleEnter();
  // An entry that ran would have zeroed the alert, so the 4 left standing proves the early return.
  EXPECT_EQ(gAlert, 4);
}
