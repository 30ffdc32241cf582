// The hidden words typed on the title: what each one resets, how false
// starts and overlaps are read, and the digits after zimer.
#include <string>

#include "title_fixture.h"

// Fixture that types whole words straight into the reader, one character at a time with no frames
// between, after planting a recognisable value in each record. The reader's progress lives in
// gTypedCommandState, so what was typed earlier matters to the next character.
class TypedWords : public TitleTest {
 protected:
  // Marks in every record a word may reset, so a reset shows.
  static void RecordsMark() {
    gSettings.difficulty = 4;
    gBlocksGame.best = 777;
    gStatistics[2].games = 9;
    gStatistics[5].miniTopScores[1][0] = 1;
    gTopScores[3].score[0] = 123456;
    gUnlockCountdowns[0] = 3;
    // No word resets the usage counters; this mark is here to prove it.
    gUsageCounters[kUsageGames] = 11;
  }
  static void Type(const char* text) {
    for (const char* p = text; *p; p++) TypedCommandInput(*p);
  }
};

// One effect per table row. Each check compares "the mark is gone" with "this was the expected
// effect", so a word that resets a second record fails as well.
enum { kNothing, kTimeInfo, kBlocks, kPreferences, kStatistics, kTopLists, kUnlocks };

TEST_F(TypedWords, EachWordResetsItsRecordAndFlashes) {
  // Several rows share letters between words: in cxezimer the z of the broken cxez already begins
  // zimer, and in cxcwboz the second c begins cwboz. A doubled c at the start loses the word,
  // while a c after cx does not. Digits 1 to 3 are passed over, but a 4 breaks the word, and
  // capitals are not read.
  const struct {
    const char* typed;
    int effect;
    bool flash;
  } cases[] = {
      {"zimer", kTimeInfo, true},       {"cwboz", kBlocks, true},
      {"cxezx", kPreferences, true},    {"cxezy", kPreferences, true},
      {"cyezx", kPreferences, true},    {"cxzwz", kStatistics, true},
      {"cxcre", kTopLists, true},       {"cunlk", kUnlocks, true},
      {"xyzzy", kNothing, true},        {"ccxezx", kNothing, false},
      {"cxcxezy", kPreferences, true},  {"xyzzimer", kTimeInfo, true},
      {"CXEZX", kNothing, false},       {"cx1e2z3x", kPreferences, true},
      {"cx4ezx", kNothing, false},      {"cxezimer", kTimeInfo, true},
      {"cxcwboz", kBlocks, true},       {"cxcunlk", kUnlocks, true},
      {"zimerzimer", kTimeInfo, true},  {"cxez", kNothing, false},
  };
  for (const auto& c : cases) {
    // Flash, countdown and reader state would otherwise carry over from the previous row.
    TitleStateReset();
    TitleEnter();
    RecordsMark();
    Type(c.typed);
    const std::string what = c.typed;
    EXPECT_EQ(gTitleFlash, c.flash ? 50 : 0) << what;
    EXPECT_EQ(gTitleState.statusCountdown, c.effect == kTimeInfo ? 400 : 0) << what;
    EXPECT_EQ(gBlocksGame.best == 1000, c.effect == kBlocks) << what;
    EXPECT_EQ(gSettings.difficulty != 4, c.effect == kPreferences) << what;
    EXPECT_EQ(gStatistics[2].games == 0, c.effect == kStatistics) << what;
    EXPECT_EQ(gTopScores[3].score[0] != 123456, c.effect == kTopLists) << what;
    EXPECT_EQ(gUnlockCountdowns[0] != 3, c.effect == kUnlocks) << what;
    EXPECT_EQ(gUsageCounters[kUsageGames], 11) << what << ": the usage counters stay";
    if (c.flash) {
      // A completed word puts the reader back at its starting state, ready for another.
      EXPECT_EQ(gTypedCommandState, 1) << what;
    }
  }
}

TEST_F(TypedWords, ClearedStatisticsGiveEveryMinigameListTheSameThreePlaces) {
  // The two marks sit in different difficulties, so clearing a single one would not pass.
  gStatistics[1].loops = 40;
  gStatistics[0].starts = 8;
  Type("cxzwz");
  for (int d = 0; d < kDifficultyCount; d++) {
    EXPECT_EQ(gStatistics[d].loops, 0);
    EXPECT_EQ(gStatistics[d].starts, 0);
    for (int slot = 0; slot < kMinigameSlots; slot++) {
      // Clearing does not empty the minigame lists: each slot gets the same default scores and
      // name, in falling order.
      const int32_t scores[3] = {2000, 1500, 1000};
      for (int p = 0; p < kMinigamePlaces; p++) {
        EXPECT_EQ(gStatistics[d].miniTopScores[slot][p], scores[p]);
        EXPECT_STREQ(gStatistics[d].miniTopNames[slot][p], "Anonymous");
      }
    }
  }
}

TEST_F(TypedWords, DigitsPickTheTimeSourceOnlyWhileItsInformationShows) {
  Type("c");
  Type("123");
  EXPECT_EQ(gTypedCommandState, 2) << "digits never move the reader";
  EXPECT_EQ(gTimerKind, kTimerPerformance);
  EXPECT_EQ(gTitleState.statusCountdown, 0);
  EXPECT_EQ(gFrameClockReset, 0);

  // The unfinished c typed above does not stop zimer from being read.
  Type("zimer");
  // Lowered by hand so that the jump back to 400 shows the digit restarting the display time.
  gTitleState.statusCountdown = 150;
  Type("3");
  EXPECT_EQ(gTitleState.statusCountdown, 400);
  EXPECT_EQ(gTimerKind, kTimerTickCount);
  EXPECT_EQ(gFrameClockReset, 1);
  // The flag stays set until something clears it, so it is lowered here to see the next digit
  // raise it.
  gFrameClockReset = 0;
  Type("1");
  EXPECT_EQ(gTimerKind, kTimerPerformance);
  EXPECT_EQ(gFrameClockReset, 1);
  // A source that cannot run leaves the reset flag clear.
  gFakeOs.haveTimer = 0;
  // The fake system now refuses the timer, so the source in use must stay as it was.
  Type("2");
  EXPECT_EQ(gFrameClockReset, 0);
  EXPECT_EQ(gTimerKind, kTimerPerformance);
}

// The title hands characters to the reader only while no alert and no
// about box is open; with a dialog open, those the dialog let through.
TEST_F(TypedWords, TheTitleReadsWordsUnlessAnAlertOrTheAboutBoxIsOpen) {
  // Pass 0 has nothing open and must flash; pass 1 opens an alert and pass 2 the about box, and
  // both must keep the word from the reader.
  for (int blocker = 0; blocker < 3; blocker++) {
    TitleStateReset();
    TitleEnter();
    gTitlePopupDelay = 0;
    if (blocker == 1) gAlert = kAlertDataDirReadOnly;
    if (blocker == 2) gAboutOpen = 1;
    for (const char* p = "xyzzy"; *p; p++) {
      // Each character gets a step of its own, so the word arrives through the title's input path
      // and not by a direct call.
      CharPush(*p);
      Step();
    }
    EXPECT_EQ(gTitleFlash != 0, blocker == 0) << "blocker " << blocker;
    gAlert = 0;
    gAboutOpen = 0;
  }
}
