// The statistics texts and the Stats and Minis pages: every number style at
// its thresholds, damaged values, a never-played and a played difficulty,
// and the minigame blocks with their locks, names and the lit row.
#include <cmath>
#include <limits>

#include "dialogs/scores.h"
#include "dialogs_fixture.h"
#include "game/gameover.h"
#include "resources/text.h"
#include "sky/sky.h"

// Tests the formatter alone, then the text table, then the drawn pages. Statistics are global, so
// each test starts from zeroed records and fills in only what it needs. StatsTextBuild turns the
// record of one difficulty into the indexed strings that Entry reads, while OpenOn selects a page
// in a real dialog and Texts returns what that page draws. Records and settings have to be written
// before OpenOn, because the Stats page takes its strings from the table built on selection.
class StatsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    memset(&gStatistics, 0, sizeof gStatistics);
  }
  // A mark counts as unlocked by holding its own value from the table, so a plain 1 is not written
  // here.
  static void Unlock(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }
  void OpenOn(int difficulty, int page) {
    gSettings.difficulty = difficulty;
    tInputEvent none = {};
    d = ScoresDialogOpen(TopScoresDialogDraw, ScoresDialogLogic, &none);
    // Lower-row tabs are numbered after six upper ones, hence the 6: tab 8, for example, becomes
    // lowerTab 2. The first 1 makes the selection silent.
    DialogTabSelect(&d, page + 6, 1, 1);
  }
  std::vector<tDrawnText> Texts() {
    std::vector<tDrawnText> texts = Draw();
    // Score columns are padded with '@'. Turning it into a space lets a test look for "  1000" as
    // a reader sees it.
    for (tDrawnText& t : texts)
      for (char& c : t.text)
        if (c == '@') c = ' ';  // numeric blanks
    return texts;
  }
  // Returns a std::string so that EXPECT_EQ compares characters and not pointers.
  static std::string Entry(int i) { return gStatsText.text[i]; }
};

// Whole counts are cut (999999.9 gives 999999), but scaled values are rounded to two decimals, so
// 99999 prints as 100.00k just before 100000 switches to 0.10M. A duration shows its largest unit
// and the next one that is not zero: 31536000 + 3 * 86400 has no full week and gives "1y 3d". With
// nothing left over the second part is "0s".
TEST_F(StatsTest, NumberFormatInEveryStyleAtBelowAndAboveItsThresholds) {
  struct {
    double value;
    // Billions of a score, kept apart from the units in value. With high 3, 450000000 gives 3.4G:
    // the tenths are cut, not rounded, and below 100000000 they are left out.
    int style, high;
    const char* text;
  } const cases[] = {
      {0, kNumberCount, 0, "0"},
      {999999, kNumberCount, 0, "999999"},
      {999999.9, kNumberCount, 0, "999999"},
      {1000000, kNumberCount, 0, "1.00M"},
      {999999999, kNumberCount, 0, "1000.00M"},
      {1000000000, kNumberCount, 0, "1.00G"},
      {4294967295.0, kNumberCount, 0, "4.29G"},
      {0, kNumberReal, 0, "0"},
      {0.04, kNumberReal, 0, "0.0"},
      {999.94, kNumberReal, 0, "999.9"},
      {1000, kNumberReal, 0, "1.00k"},
      {99999, kNumberReal, 0, "100.00k"},
      {100000, kNumberReal, 0, "0.10M"},
      {99999999, kNumberReal, 0, "100.00M"},
      {100000000, kNumberReal, 0, "0.10G"},
      {0, kNumberDuration, 0, "0s"},
      {59.9, kNumberDuration, 0, "59s"},
      {60, kNumberDuration, 0, "1m 0s"},
      {3599, kNumberDuration, 0, "59m 59s"},
      {3600, kNumberDuration, 0, "1h 0s"},
      {3661, kNumberDuration, 0, "1h 1m"},
      {86399, kNumberDuration, 0, "23h 59m"},
      {90061, kNumberDuration, 0, "1d 1h"},
      {604799, kNumberDuration, 0, "6d 23h"},
      {604800, kNumberDuration, 0, "1w 0s"},
      {694861, kNumberDuration, 0, "1w 1d"},
      {31535999, kNumberDuration, 0, "52w 23h"},
      {31536000, kNumberDuration, 0, "1y 0s"},
      {31536000 + 3 * 86400, kNumberDuration, 0, "1y 3d"},
      {31536000 + 604800 + 5, kNumberDuration, 0, "1y 1w"},
      {4294967295.0, kNumberDuration, 0, "136y 10w"},
      {999999, kNumberScore, 0, "999999"},
      {1000000, kNumberScore, 0, "1.00M"},
      {50000000, kNumberScore, 3, "3G"},
      {99999999, kNumberScore, 3, "3G"},
      {100000000, kNumberScore, 3, "3.1G"},
      {450000000, kNumberScore, 3, "3.4G"},
      {999999999, kNumberScore, 12, "12.9G"},
      {0, kNumberPercent, 0, "0%"},
      {0.04, kNumberPercent, 0, "0.0%"},
      {100, kNumberPercent, 0, "100.0%"},
      {33.333, kNumberPercent, 0, "33.3%"},
      // Damaged records read as 0 and never run past the text.
      {std::numeric_limits<double>::quiet_NaN(), kNumberDuration, 0, "0s"},
      {std::numeric_limits<double>::infinity(), kNumberReal, 0, "0"},
      {-std::numeric_limits<double>::infinity(), kNumberCount, 0, "0"},
      {1e300, kNumberCount, 0, "0"},
      {-1e12, kNumberCount, 0, "0"},
      {1e18, kNumberReal, 0, "1000000000.00G"},
      {1e17, kNumberPercent, 0, "100000000000000000."},
      {5e9, kNumberDuration, 0, "0s"},
      {-5, kNumberDuration, 0, "0s"},
      {5e9, kNumberScore, 2000000000, "2000000000G"},
  };
  for (const auto& c : cases) {
    // The spare bytes keep the guard byte at kStatsTextLength inside the array, so a small overrun
    // can be detected without damaging other memory.
    char out[kStatsTextLength + 8];
    memset(out, 'x', sizeof out);
    NumberFormat(c.value, c.style, out, c.high);
    // The 1e17 percentage is the case that fills the room: it loses its last digit and the percent
    // sign and ends at the point.
    EXPECT_STREQ(out, c.text) << c.value << " style " << c.style;
    EXPECT_LT(strlen(out), (size_t)kStatsTextLength);
    EXPECT_EQ(out[kStatsTextLength], 'x');  // nothing written past the text's room
  }
}

// The record is all zeros, so every average here divides by zero and must still come out as a
// plain 0, 0s or 0%.
TEST_F(StatsTest, ANeverPlayedDifficultyShowsZerosNoneAndADash) {
  StatsTextBuild(3);
  for (int i : {0, 1, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 22}) EXPECT_EQ(Entry(i), "0") << i;
  for (int i : {2, 3, 4, 6}) EXPECT_EQ(Entry(i), "0s") << i;
  EXPECT_EQ(Entry(16), "0%");
  EXPECT_EQ(Entry(20), "none");
  // The count beside the favourite bonus is empty, not "0 times", when there is no favourite.
  EXPECT_EQ(Entry(21), "");
  EXPECT_EQ(Entry(23), "-");
  // Widths are stored beside the strings and must be measured from the final text, since right
  // alignment depends on them.
  for (int i = 0; i < kStatsEntries; i++) EXPECT_EQ(gStatsText.width[i], TextWidth(gStatsText.text[i])) << i;
}

TEST_F(StatsTest, APlayedDifficultyFormatsItsCountsAsUnsignedWithItsQuotients) {
  tStatistics& s = gStatistics[2];
  // The averages follow from these inputs: 7200 s over 4 games is 30m 0s, 30 levels over 4 games
  // is 7.5, and 7200 s over 30 levels is 4m 0s. The 450000000 units give 112.50M per game, 15.00M
  // per level and 62.50k per second.
  s.games = 4;
  s.fullSkies = 1;
  s.longestGame = 3661;
  s.totalTime = 7200;
  s.maxLevel = 12;
  s.levels = 30;
  s.scoreUnits = 450000000;
  s.scoreBillions = 3;
  s.segments = 0;  // a zero divisor
  s.placedPieces = 500;
  s.loopPieces = 250;
  s.loops = 0;
  s.loopScoreUnits = 1000;
  s.bestOnlineRank = 17;
  // The field holds -1294967296 after the cast, so only an unsigned reading gives the 3.00G
  // expected below.
  s.otherPieces = (int32_t)3000000000u;  // above the int32_t range: read unsigned
  s.bonusCounts[1] = 5;
  s.bonusCounts[2] = 5;  // a tie goes to the lower index
  StatsTextBuild(2);
  EXPECT_EQ(Entry(0), "4");
  EXPECT_EQ(Entry(2), "1h 1m");
  EXPECT_EQ(Entry(3), "30m 0s");
  EXPECT_EQ(Entry(5), "7.5");
  EXPECT_EQ(Entry(6), "4m 0s");
  EXPECT_EQ(Entry(9), "112.50M");  // the units part only
  EXPECT_EQ(Entry(10), "15.00M");
  EXPECT_EQ(Entry(11), "62.50k");
  EXPECT_EQ(Entry(12), "3.4G");
  EXPECT_EQ(Entry(14), "0");
  EXPECT_EQ(Entry(15), "3.00G");
  EXPECT_EQ(Entry(16), "50.0%");
  EXPECT_EQ(Entry(17), "0");
  EXPECT_EQ(Entry(19), "10");
  EXPECT_EQ(Entry(20), "duplicity");
  EXPECT_EQ(Entry(21), "5 times");
  EXPECT_EQ(Entry(22), "0");
  EXPECT_EQ(Entry(23), "17");

  s.loops = 4;
  s.loopScoreUnits = 1000;
  // Here the billions do count: 2000001000 / 4 is 500000250, shown as 500.00M. Units alone would
  // give 250.
  s.loopScoreBillions = 2;  // 2,000,001,000 over 4 loops
  s.bonusCounts[1] = 2;
  s.bonusCounts[2] = 2;
  // A count of 3 is enough to be named as favourite, and it beats the two lower indexes that hold
  // 2.
  s.bonusCounts[17] = 3;
  StatsTextBuild(2);
  EXPECT_EQ(Entry(22), "500.00M");
  EXPECT_EQ(Entry(20), "survival");
  EXPECT_EQ(Entry(21), "3 times");
  s.bonusCounts[17] = 2;  // the greatest count 2 is nobody's favourite
  StatsTextBuild(2);
  EXPECT_EQ(Entry(20), "none");
  EXPECT_EQ(Entry(21), "");
}

TEST_F(StatsTest, TheStatsPageRightAlignsValuesAndRebuildsOnEverySelection) {
  gStatistics[0].games = 12;
  gStatistics[1].games = 3;
  OpenOn(0, kScoresPageStats);
  std::vector<tDrawnText> texts = Texts();
  const tDrawnText* value = FindText(texts, "12");
  ASSERT_NE(value, nullptr);
  // Values end at x 375, so the start moves left as the text gets wider. Labels such as the one
  // below start at a fixed x.
  EXPECT_EQ(value->x, 375 - TextWidth("12"));
  EXPECT_EQ(value->y, 177);
  const tDrawnText* favourite = FindText(texts, "Favorite bonus:");
  ASSERT_NE(favourite, nullptr);
  EXPECT_EQ(favourite->x, 420);
  EXPECT_EQ(favourite->y, 347);
  // The keys count from 1, so '2' picks difficulty 1.
  tInputEvent e = Char('2');
  ScoresDialogLogic(d, &e);
  EXPECT_EQ(Entry(0), "3");
  gStatistics[1].games = 4;  // a game finished since: shown after selecting again
  // Goes to difficulty 0 first, so that the following '2' is a real change and not a repeat.
  e = Char('1');
  ScoresDialogLogic(d, &e);
  e = Char('2');
  ScoresDialogLogic(d, &e);
  EXPECT_EQ(Entry(0), "4");
}

TEST_F(StatsTest, MinisSummariesLocksNamesAndTheLitRow) {
  tStatistics& s = gStatistics[1];
  const int kTypes[5] = {kGameTypeQuiva, kGameTypeTesa, kGameTypeKumo, kGameTypePipe, kGameTypeFall};
  const char* kNames[5] = {"Quin", "Tekla", "Kurt", "Pia", "Fabian"};
  for (int i = 0; i < 5; i++) {
    const int type = kTypes[i];
    for (int row = 0; row < 3; row++) {
      // Names are found through kMiniNameBlock but scores through type - 1, so a type's two
      // indexes must not be mixed up.
      snprintf(s.miniTopNames[kMiniNameBlock[type]][row], kNameLength, "%s%d", kNames[i], row + 1);
      s.miniTopScores[type - 1][row] = 1000 * type + row;
    }
  }
  strcpy(s.miniTopNames[4][0], "Sixten");  // the sixth type's block is never shown
  // Percentages are wins over games played: 1 of 1 is 100%, 1 of 3 is 33%, 0 of 2 is 0%. Fall
  // shows its best level in place of a percentage.
  s.quivaPlayed = 1;
  s.quivaWon = 1;
  s.tesaPlayed = 3;
  s.tesaWon = 1;
  s.pipePlayed = 2;
  s.pipeWon = 0;
  s.fallPlayed = 1;
  s.fallBestLevel = 7;
  // Kumo and Pipe get no mark here. Kumo is expected locked, Pipe open all the same.
  Unlock(kUnlockQuiva);
  Unlock(kUnlockTesa);
  Unlock(kUnlockFall);
  // The flag bit is shifted by type - 1 to pick the Tesa block. Slots count from 1, so slot 2
  // lights "2. Tekla2" in green.
  gGameOverResult.recordFlags = kFlagMinigameFirst << (kGameTypeTesa - 1);
  gGameOverResult.entryList = 1;
  gGameOverResult.entrySlot = 2;
  OpenOn(1, kScoresPageMinis);
  const std::vector<tDrawnText> texts = Texts();
  struct {
    const char* text;
    // A style of -1 means that the style is not checked.
    int x, y, style;
    bool dim;
  } const want[] = {
      {"Quiva", 171, 177, kTextStyleBlue, false},
      {"1 game played, 100% won", 171, 193, kTextStyleGold, false},
      {"1. Quin1", 171, 211, kTextStyleBlue, false},
      {"  1000", 310, 211, -1, false},
      {"3 games played, 33% won", 420, 192, kTextStyleGold, false},
      {"2. Tekla2", 420, 226, kTextStyleGreen, false},
      {"1. Tekla1", 420, 211, kTextStyleBlue, false},
      {"3. Kurt3", 171, 335, kTextStyleBlue, true},
      {"????", 171, 271, kTextStyleBlue, true},
      {"locked", 171, 287, kTextStyleGold, true},
      {"Pipe", 420, 271, kTextStyleBlue, false},
      {"2 games played, 0% won", 420, 287, kTextStyleGold, false},
      {"1. Pia1", 420, 305, kTextStyleBlue, false},
      {"1 game played, best level: 7", 171, 381, kTextStyleGold, false},
      {"3. Fabian3", 171, 429, kTextStyleBlue, false},
  };
  for (const auto& w : want) {
    const tDrawnText* t = FindText(texts, w.text);
    ASSERT_NE(t, nullptr) << w.text;
    EXPECT_EQ(t->x, w.x) << w.text;
    EXPECT_EQ(t->y, w.y) << w.text;
    if (w.style >= 0) {
      EXPECT_EQ(t->style, w.style) << w.text;
    }
    EXPECT_EQ(t->dim, w.dim) << w.text;
  }
  EXPECT_EQ(FindText(texts, "Kumo"), nullptr);
  EXPECT_EQ(FindText(texts, "1. Sixten"), nullptr);
  // No tab is selected again, so the summary has to follow the record at the next drawing.
  s.pipePlayed = 0;
  const tDrawnText* none = FindText(Texts(), "no games played");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->x, 420);
  EXPECT_EQ(none->y, 287);
}
