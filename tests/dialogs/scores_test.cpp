// The top-scores dialog: choosing difficulty and page by keys, mouse and
// ticks; the page it opens on; the Global page's refetch and its states;
// the table's header shifts, placement messages and ordinals; the lit rows
// and records of the game that just ended.
#include "dialogs/scores.h"
#include "dialogs_fixture.h"
#include "game/gameover.h"
#include "platform/timing.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "sky/sky.h"

// Drives the top-scores dialog by sending it input events and reading back its tabs, the sounds
// played and the texts drawn. A test sets globals such as the settings, the unlocks and the result
// of the last game, opens the dialog, then calls ScoresDialogLogic or captures one drawing through
// Texts. Opening reads the settings and unlocks, so these must be in place before OpenScores,
// while the network state may be changed on the open dialog. Difficulties count from 0 in the
// settings but from 1 as upper tabs and entry lists.
class ScoresTest : public DialogTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the lists and statistics are zero when the test begins,
    // whatever it put there.
    DialogTest::SetUp();
    memset(gTopScores, 0, sizeof gTopScores);
    memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
    memset(&gStatistics, 0, sizeof gStatistics);
  }
  // The unlocked value is looked up per mark, so a test need not know which value a given mark
  // expects.
  static void Unlock(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }
  // Without an event the dialog opens on a zeroed one. A caller's own event is passed by pointer,
  // so the test can see how opening rewrote it.
  void OpenScores(tInputEvent* event = nullptr) {
    tInputEvent none = {};
    d = ScoresDialogOpen(TopScoresDialogDraw, ScoresDialogLogic, event ? event : &none);
  }
  // The texts drawn with numeric blanks read as plain blanks.
  std::vector<tDrawnText> Texts() {
    std::vector<tDrawnText> texts = Draw();
    // The drawn text may hold this character of the font in place of a space. Replacing it lets
    // the expectations be written with ordinary spaces, including the padding before right-aligned
    // numbers.
    const char blank = (char)kFontPunctuation[88 - kGlyphSlash + 11];
    for (tDrawnText& t : texts)
      for (char& c : t.text)
        if (c == blank) c = ' ';
    return texts;
  }
  static bool Has(const std::vector<tDrawnText>& texts, const std::string& text) {
    return FindText(texts, text) != nullptr;
  }
};

TEST_F(ScoresTest, DigitsAndArrowsChooseDifficultyAndPageWithFiveAndSixTabs) {
  // The page digits follow directly after the difficulty digits, so their meaning depends on the
  // number of upper tabs. With five tabs '7' is page 2; with six it is page 1, and '0' is page 4.
  // Plain arrows step through the difficulties and Shift with an arrow through the pages, both
  // stopping at the ends. A choice that is already shown changes nothing and is not consumed.
  struct {
    bool six;
    int upper, lower;
    int character, key;
    bool shift;
    int wantUpper, wantLower;
  } const cases[] = {
      {false, 1, 1, '3', 0, false, 3, 1},  {false, 1, 1, '6', 0, false, 1, 1},
      {false, 2, 1, '7', 0, false, 2, 2},  {false, 2, 1, '9', 0, false, 2, 4},
      {false, 2, 4, '0', 0, false, 2, 4},  {true, 2, 1, '6', 0, false, 6, 1},
      {true, 2, 1, '7', 0, false, 2, 1},   {true, 2, 1, '8', 0, false, 2, 2},
      {true, 2, 1, '0', 0, false, 2, 4},   {false, 5, 1, 0, kKeyRight, false, 5, 1},
      {true, 5, 1, 0, kKeyRight, false, 6, 1}, {true, 6, 1, 0, kKeyRight, false, 6, 1},
      {false, 1, 1, 0, kKeyLeft, false, 1, 1}, {false, 3, 1, 0, kKeyLeft, false, 2, 1},
      {false, 3, 4, 0, kKeyRight, true, 3, 4}, {false, 3, 3, 0, kKeyRight, true, 3, 4},
      {false, 3, 1, 0, kKeyLeft, true, 3, 1},  {false, 3, 2, 0, kKeyLeft, true, 3, 1},
      {false, 3, 1, '3', 0, false, 3, 1},  // the difficulty shown: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.six << " " << c.upper << c.lower << " " << c.character << " "
                                    << c.key << c.shift);
    memset(&gUnlock, 0, sizeof gUnlock);
    if (c.six) Unlock(kUnlockEvenHarder);
    gSettings.difficulty = c.upper - 1;
    OpenScores();
    // Opening picks the page by its own rule, so the starting page is chosen here. Page tabs are
    // numbered after the six difficulty tabs: page 2 is tab 8. This precedes the audio reset,
    // which keeps its sound out of the count.
    if (d->lowerTab != c.lower) DialogTabSelect(&d, c.lower + 6, 1, 1);
    Hold(kVkShift, c.shift);
    AudioFakeReset();
    tInputEvent e = c.character ? Char(c.character) : Key(c.key);
    const uint8_t consumed = ScoresDialogLogic(d, &e);
    const bool moved = c.wantUpper != c.upper || c.wantLower != c.lower;
    EXPECT_EQ(d->upperTab, c.wantUpper);
    EXPECT_EQ(d->lowerTab, c.wantLower);
    EXPECT_EQ(consumed, moved ? 1 : 0);
    EXPECT_EQ(SoundPlays(kSoundTitleClick), moved ? 1 : 0);
    if (moved) {
      EXPECT_EQ(gSettings.scoresPage, c.wantLower);
      ASSERT_NE(gDialogCloseButton, nullptr);  // the page's Close button comes back
      EXPECT_EQ(gDialogCloseButton, d->firstWidget);
    }
    Hold(kVkShift, false);
    Close();
  }
}

TEST_F(ScoresTest, NoPageKeysWhileAListIsOpenOrAWidgetHasTheKeyboard) {
  OpenScores();
  // The first pass has just a list open and the second just the focus set, so either one alone
  // must block the key. On the open dialog '3' would otherwise move from tab 1 to tab 3.
  for (int blocked = 0; blocked < 2; blocked++) {
    d->listOpen = blocked == 0;
    d->focus = blocked == 1;
    tInputEvent e = Char('3');
    EXPECT_EQ(ScoresDialogLogic(d, &e), 0);
    EXPECT_EQ(d->upperTab, 1);
  }
}

TEST_F(ScoresTest, HoverTicksAndClicksOnlyForTabsThatCanBeChosen) {
  gSettings.difficulty = 1;
  OpenScores();
  struct {
    int x, y;
    int hovered;
    // Used as a yes or no: a nonzero value expects one click sound.
    int pan;  // 0: no tick
  } const moves[] = {
      {260, 115, 0, 0},   // "Easy", already shown
      {620, 115, 0, 0},   // "Even harder" while it is locked
      {160, 115, 1, 3},   // "Very easy"
      {170, 120, 1, 0},   // the same tab: no second tick
      {260, 470, 8, 5},   // "Global"
      {200, 300, 0, 0},   // off every tab
      {131, 115, 0, 0},   // bounds are exclusive
  };
  // The moves run in order on one open dialog, because a tick depends on the tab hovered before:
  // 170,120 is silent since 160,115 already hovered tab 1. The sounds are reset per move, so the
  // count belongs to that move.
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
    AudioFakeReset();
    tInputEvent e = Move(m.x, m.y);
    EXPECT_EQ(ScoresDialogLogic(d, &e), 0);
    EXPECT_EQ(d->hoveredTab, m.hovered);
    EXPECT_EQ(SoundPlays(kSoundClick), m.pan ? 1 : 0);
  }
  // A press on the difficulty shown has no hovered tab to act on, so it is neither consumed nor
  // heard.
  tInputEvent onEasy = Move(260, 115);
  ScoresDialogLogic(d, &onEasy);
  tInputEvent press = Ev(kEventLeftDown, 260, 115);
  AudioFakeReset();
  EXPECT_EQ(ScoresDialogLogic(d, &press), 0);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 0);
  // The statistics tab can be chosen, so the press switches to page 4 and stores it. The hover is
  // cleared although the mouse has not moved, because the tab below it is now the one shown.
  tInputEvent onStats = Move(420, 470);
  ScoresDialogLogic(d, &onStats);
  press = Ev(kEventLeftDown, 420, 470);
  EXPECT_EQ(ScoresDialogLogic(d, &press), 1);
  EXPECT_EQ(d->lowerTab, 4);
  EXPECT_EQ(gSettings.scoresPage, 4);
  EXPECT_EQ(d->hoveredTab, 0);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 1);
}

TEST_F(ScoresTest, AnOpeningMouseEventHoversItsTabAtOnce) {
  // A press that opens the dialog must not also click the tab under it. The event is turned into a
  // move, which gives the hover and its tick but leaves the selection alone.
  tInputEvent e = Ev(kEventLeftDown, 330, 115);
  OpenScores(&e);
  EXPECT_EQ(e.type, kEventMouseMove);
  EXPECT_EQ(d->hoveredTab, 3);
  EXPECT_EQ(SoundPlays(kSoundClick), 1);
  EXPECT_EQ(SoundPlays(kSoundTitleClick), 0);  // the opening selections are silent
}

TEST_F(ScoresTest, TheOpeningPageFollowsGameTypeAndOnlineOptionWithLockedFallBacks) {
  // The game type is settled first, then the page. An available minigame opens page 3 even with
  // the online option on; a locked type falls back to regular, and then the online option picks
  // page 2 unless it is locked too. Difficulty 5 without its unlock falls back to 4, shown as tab
  // 5.
  struct {
    int gameType;
    bool typeUnlocked;
    int online, onlineLocked;
    int difficulty;
    bool sixUnlocked;
    int wantType, wantDifficulty, wantPage;
  } const cases[] = {
      {kGameTypeRegular, false, 0, 0, 2, false, kGameTypeRegular, 2, 1},
      {kGameTypeRegular, false, 1, 0, 2, false, kGameTypeRegular, 2, 2},
      {kGameTypeRegular, false, 1, 1, 2, false, kGameTypeRegular, 2, 1},
      {kGameTypeQuiva, true, 1, 0, 2, false, kGameTypeQuiva, 2, 3},
      {kGameTypeQuiva, false, 1, 0, 2, false, kGameTypeRegular, 2, 2},
      {kGameTypeTesa, false, 0, 0, 2, false, kGameTypeRegular, 2, 1},
      {kGameTypeKumo, false, 0, 0, 2, false, kGameTypeRegular, 2, 1},
      {kGameTypeFall, false, 0, 0, 2, false, kGameTypeRegular, 2, 1},
      {kGameTypePipe, false, 0, 0, 2, false, kGameTypePipe, 2, 3},  // Pipe is never locked
      {kGameTypeRegular, false, 0, 0, 5, false, kGameTypeRegular, 4, 1},
      {kGameTypeRegular, false, 0, 0, 5, true, kGameTypeRegular, 5, 1},
  };
  // Indexed by game type. The zeros belong to types without a mark; the table is read just for
  // rows with typeUnlocked set.
  static const int kMarks[kGameTypeFall + 1] = {0, kUnlockQuiva, kUnlockTesa, kUnlockKumo, 0, kUnlockFall};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameType << c.typeUnlocked << c.online << c.onlineLocked << c.difficulty);
    memset(&gUnlock, 0, sizeof gUnlock);
    if (c.typeUnlocked) Unlock(kMarks[c.gameType]);
    if (c.sixUnlocked) Unlock(kUnlockEvenHarder);
    gSettings.gameType = c.gameType;
    gSettings.modes[kModeOnline] = c.online;
    gSettings.modeLocked[kModeOnline] = c.onlineLocked;
    gSettings.difficulty = c.difficulty;
    // None of the cases expects page 4, so a stored page that was merely kept would fail.
    gSettings.scoresPage = 4;  // what the game over stored does not count
    OpenScores();
    EXPECT_EQ(gSettings.gameType, c.wantType);
    EXPECT_EQ(gSettings.difficulty, c.wantDifficulty);
    EXPECT_EQ(d->upperTab, c.wantDifficulty + 1);
    EXPECT_EQ(d->lowerTab, c.wantPage);
    EXPECT_EQ(gSettings.scoresPage, c.wantPage);
    Close();
  }
}

TEST_F(ScoresTest, ChoosingGlobalRefetchesMissingOrStaleListsUnlessTheClientFailed) {
  // A list is stale when it is more than 300,000 ms old: 300,001 refetches and exactly 300,000
  // does not. A missing list is fetched whatever its age, and a client error stops the refetch in
  // both situations.
  struct {
    bool received;
    double ageMs;
    int error;
    bool refetch;
  } const cases[] = {
      {false, 0, 0, true}, {true, 1000, 0, false}, {true, 300001, 0, true},
      {true, 300000, 0, false}, {false, 0, 1, false}, {true, 400000, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.received << " " << c.ageMs << " " << c.error);
    OpenScores();
    gFakeOs.counter = 1000000000;  // 1,000,000 ms
    // With the clock at 1,000,000 ms an age of 300,001 puts the last fetch at 699,999.
    gGlobalScoresFetchTime = TimeRead() - c.ageMs;
    gGlobalTopScores[0].received = c.received;
    gNetwork.error = c.error;
    // Serves as the sign of a refetch, which clears it to 0; if nothing is fetched the 1 stays.
    gScoreServerNoAccess = 1;  // a refetch asks again
    tInputEvent e = Char('7');
    ScoresDialogLogic(d, &e);
    EXPECT_EQ(d->lowerTab, 2);
    EXPECT_EQ(gScoreServerNoAccess, c.refetch ? 0 : 1);
    gNetwork.error = 0;
    gScoreServerNoAccess = 0;
    Close();
  }
}

TEST_F(ScoresTest, TheGlobalPageShowsTheClientsState) {
  strcpy(gGlobalTopScores[0].name[0], "Tove");
  // The rows also fix which state wins. Missing access comes before a block, and both hide a list
  // that has been received. A received list is shown even while a request runs, with the status
  // beside it. The name is stored from the start, so a row without the table shows that it is held
  // back until received.
  struct {
    uint8_t noAccess, blocked;
    int received, error, state;
    const char* line;  // the one text that must show
    bool table, status;
  } const cases[] = {
      {1, 1, 1, 0, 0, "The score server does not grant you access yet.", false, false},
      {0, 1, 1, 0, 0, "Your access to the score server has been blocked.", false, false},
      {0, 0, 0, 1, 0, "Failed to retrieve global scores.", false, true},
      {0, 0, 0, 0, 3, "Waiting for scores...", false, true},
      {0, 0, 0, 0, 0, "Waiting for scores...", false, false},
      {0, 0, 1, 0, 0, "1. Tove", true, false},
      {0, 0, 1, 0, 3, "1. Tove", true, true},
  };
  gSettings.modes[kModeOnline] = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    OpenScores();
    ASSERT_EQ(d->lowerTab, 2);
    // These are set after opening, so whatever opening does to them cannot disturb the case.
    gScoreServerNoAccess = c.noAccess;
    gScoreServerBlocked = c.blocked;
    gGlobalTopScores[0].received = c.received;
    gNetwork.error = c.error;
    gNetwork.state = c.state;
    const std::vector<tDrawnText> texts = Texts();
    EXPECT_TRUE(Has(texts, c.line));
    EXPECT_EQ(Has(texts, "Loop record:"), c.table);
    bool status = false;
    for (const tDrawnText& t : texts) status |= t.x == 435 && t.y == 382;
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(gStatusLabel.shown, c.error && c.status ? 1 : 0);  // a failure offers the retry
    gScoreServerNoAccess = gScoreServerBlocked = 0;
    gNetwork.error = gNetwork.state = 0;
    Close();
  }
}

TEST_F(ScoresTest, HeadersMoveLeftAtEveryThreshold) {
  // A header moves left as the widest value in its column grows. A score of 1,000,000 shifts it by
  // 8, from 293 to 285, while 999,999 shifts it by 5, to 288. The rows pair both sides of a
  // threshold where the step matters.
  struct {
    const char* header;
    int x;
    int score, segments, loops, biggest, level;
    double average;
    int shift;
  } const cases[] = {
      {"Score", 293, 1000000, 0, 0, 0, 0, 0, 8}, {"Score", 293, 999999, 0, 0, 0, 0, 0, 5},
      {"Score", 293, 100000, 0, 0, 0, 0, 0, 5},  {"Score", 293, 99999, 0, 0, 0, 0, 0, 1},
      {"Score", 293, 20000, 0, 0, 0, 0, 0, 1},   {"Score", 293, 19999, 0, 0, 0, 0, 0, 0},
      {"Segs", 357, 0, 2000, 0, 0, 0, 0, 5},     {"Segs", 357, 0, 1000, 0, 0, 0, 0, 3},
      {"Segs", 357, 0, 200, 0, 0, 0, 0, 1},      {"Segs", 357, 0, 199, 0, 0, 0, 0, 0},
      {"Loops", 409, 0, 0, 200, 0, 0, 0, 5},     {"Loops", 409, 0, 0, 100, 0, 0, 0, 3},
      {"Loops", 409, 0, 0, 20, 0, 0, 0, 1},      {"Loops", 409, 0, 0, 19, 0, 0, 0, 0},
      {"Biggest", 470, 0, 0, 0, 100, 0, 0, 2},   {"Biggest", 470, 0, 0, 0, 99, 0, 0, 0},
      {"Average", 536, 0, 0, 0, 0, 0, 200, 8},   {"Average", 536, 0, 0, 0, 0, 0, 100, 6},
      {"Average", 536, 0, 0, 0, 0, 0, 20, 4},    {"Average", 536, 0, 0, 0, 0, 0, 10, 2},
      {"Average", 536, 0, 0, 0, 0, 0, 9.9, 1},   {"Average", 536, 0, 0, 0, 0, 0, 2, 1},
      {"Average", 536, 0, 0, 0, 0, 0, 1.9, 0},   {"Level", 616, 0, 0, 0, 0, 200, 0, 4},
      {"Level", 616, 0, 0, 0, 0, 100, 0, 3},     {"Level", 616, 0, 0, 0, 0, 20, 0, 1},
      {"Level", 616, 0, 0, 0, 0, 19, 0, 0},
  };
  OpenScores();
  // The dialog is opened once and the list rewritten beneath it, so the shift must be worked out
  // at each drawing, not at opening.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.header << " shift " << c.shift);
    tTopScore& t = gTopScores[0];
    memset(&t, 0, sizeof t);
    // A later row with a smaller value never lowers the shift.
    t.score[3] = c.score;
    t.segments[3] = c.segments;
    t.loops[3] = c.loops;
    t.biggest[3] = c.biggest;
    t.level[3] = c.level;
    t.average[3] = c.average;
    const tDrawnText* h = FindText(Texts(), c.header);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, c.x - c.shift);
    EXPECT_EQ(h->y, 168);
    EXPECT_EQ(h->style, kTextStyleGold);
  }
}

TEST_F(ScoresTest, OrdinalsUseWordsToTenThenSuffixes) {
  // From 11 on the last digit picks the suffix, except that 11 to 13 take "th" within each
  // hundred: 101 gives "101st" but 111 gives "111th".
  struct {
    int place;
    const char* text;
  } const cases[] = {{2, "second"}, {3, "third"},  {8, "eight"},  {10, "tenth"}, {11, "11th"},
                     {12, "12th"},  {13, "13th"},  {21, "21st"},  {22, "22nd"},  {23, "23rd"},
                     {24, "24th"},  {101, "101st"}, {111, "111th"}, {112, "112th"}, {1000, "1000th"}};
  for (const auto& c : cases) {
    char out[32];
    OrdinalFormat(c.place, out, sizeof out);
    EXPECT_STREQ(out, c.text) << c.place;
  }
}

TEST_F(ScoresTest, PlacementMessagesOfBothPages) {
  const char* kBest = "Congratulations! Your score is the best yet!";
  const char* kNone = "You did not score any points at all.";
  const char* kOut = "Your score is not among the thousand best.";
  // On both pages a score of 0 is reported before the place is looked at, and places 2 to 5999 are
  // spelled out while 0 and 6000 count as outside. The Global page adds conditions: it stays empty
  // for a game that was not online, or while a request runs, and a suppressed place of 7 is
  // reported instead of the place passed in.
  struct {
    bool global;
    int score, place;
    int gameOnline, suppressed;
    uint8_t netScore, eligible, slow;
    int netState, netError;
    const char* text;
  } const cases[] = {
      {false, 0, 1, 0, 0, 0, 0, 0, 0, 0, kNone},
      {false, 10, 1, 0, 0, 0, 0, 0, 0, 0, kBest},
      {false, 10, 2, 0, 0, 0, 0, 0, 0, 0, "Your score is the second best!\n"},
      {false, 10, 5999, 0, 0, 0, 0, 0, 0, 0, "Your score is the 5999th best!\n"},
      {false, 10, 6000, 0, 0, 0, 0, 0, 0, 0, kOut},
      {false, 10, 0, 0, 0, 0, 0, 0, 0, 0, kOut},
      {true, 10, 1, 0, 0, 1, 1, 0, 0, 0, ""},  // the game was not online
      {true, 0, 1, 1, 0, 1, 1, 0, 0, 0, kNone},
      {true, 10, 1, 1, 7, 1, 1, 0, 0, 0, "You would have placed 7 had you not five better scores already."},
      {true, 10, 1, 1, 0, 1, 1, 0, 0, 0, kBest},
      {true, 10, 1, 1, 0, 0, 1, 0, 0, 0, kOut},
      {true, 10, 22, 1, 0, 1, 1, 0, 0, 0, "Your score is the 22nd best!\n"},
      {true, 10, 22, 1, 0, 1, 1, 0, 3, 0, ""},  // the request still runs
      {true, 10, 6000, 1, 0, 1, 1, 0, 0, 0, kOut},
      {true, 10, 0, 1, 0, 0, 0, 0, 0, 0, "The game ran too slow for the score to count."},
      {true, 10, 0, 1, 0, 0, 0, 1, 0, 0, "This was not a valid online game."},
      {true, 10, 0, 1, 0, 0, 1, 0, 0, 1, ""},  // eligible, the client failed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.global << " " << c.score << " " << c.place << " " << c.text);
    gScore.score = c.score;
    gSettings.gameModes[kModeOnline] = c.gameOnline;
    gGameOverResult.suppressed = c.suppressed;
    gGameOverResult.netScore = c.netScore;
    gScore.onlineEligible = c.eligible;
    gScore.slowGame = c.slow;
    // The state and error are set after this call, so the case's values stand whatever it sets up.
    NetworkInit();
    gNetwork.state = c.netState;
    gNetwork.error = c.netError;
    char out[128];
    PlacementMessageBuild(c.global, c.place, out, sizeof out);
    EXPECT_STREQ(out, c.text);
  }
}

TEST_F(ScoresTest, TheMessageIsCentredAndShowsOnlyOnThisGamesList) {
  gScore.score = 500;
  // Entry list 3 is difficulty 2, which is the list the dialog opens on. Slot 2 makes the message
  // say "second" and turns row 2 green, while its neighbour stays blue.
  gGameOverResult.entryList = 3;
  gGameOverResult.entrySlot = 2;
  gGameOverResult.recordFlags = kFlagTopTen;
  gSettings.difficulty = 2;
  OpenScores();
  const std::string message = "Your score is the second best!\n";
  std::vector<tDrawnText> texts = Texts();
  const tDrawnText* m = FindText(texts, "Your score is the second best! ");
  ASSERT_NE(m, nullptr);
  // The width is measured with the line break included, and half of it is taken from the centre at
  // 410. In the drawn text the break reads as a blank, hence the space in the search above.
  EXPECT_EQ(m->x, 410 - TextWidth(message.c_str()) / 2);
  EXPECT_EQ(m->y, 351);
  EXPECT_EQ(m->style, kTextStyleGold);
  EXPECT_EQ(FindText(texts, "2. ")->style, kTextStyleGreen);
  EXPECT_EQ(FindText(texts, "3. ")->style, kTextStyleBlue);
  tInputEvent other = Char('2');
  ScoresDialogLogic(d, &other);
  texts = Texts();
  EXPECT_EQ(FindText(texts, "Your score is the second best! "), nullptr);
  EXPECT_EQ(FindText(texts, "2. ")->style, kTextStyleBlue);
  // A minigame's result is not this list's, whatever its list number says.
  Close();
  gGameOverResult.recordFlags = kFlagMinigameFirst;
  OpenScores();
  EXPECT_EQ(FindText(Texts(), "Your score is the second best! "), nullptr);
}

TEST_F(ScoresTest, RowsAndRecordsLightOnlyForThisGamesListByTheirBitSource) {
  // The Local page reads recordFlags alone. The Global page needs a submitted result and takes the
  // low byte of netRecords when that is not zero, else the global bits of recordFlags. So
  // netRecords 4 lights the segment record over a loop size flag, while 0x100 has a zero low byte
  // and leaves the choice to the flags.
  struct {
    bool global;
    int recordFlags, netRecords;
    uint8_t submitted;
    int entryList;
    const char* lit;  // the record label lit, or null
    bool rowLit;
  } const cases[] = {
      {false, kFlagTopTen | kFlagLoopSizeRecord, 0, 0, 1, "Loop size record:", true},
      {false, kFlagSegmentsRecord, 0, 0, 1, "Segment record:", true},
      {false, kFlagLoopsRecord, 0, 0, 1, "Loop record:", true},
      {false, kFlagComboRecord, 0, 0, 1, "Combo record:", true},
      {false, kFlagBestLoopRecord, 0, 0, 1, "Best scoring loop:", true},
      {false, kFlagLoopSizeRecord, 0, 0, 2, nullptr, false},  // another difficulty's game
      {false, kFlagGlobalLoopSize, 0, 0, 1, nullptr, true},  // a global bit on the Local page
      {true, kFlagGlobalLoopSize, 0, 1, 1, "Loop size record:", true},
      {true, kFlagGlobalSegments, 0, 1, 1, "Segment record:", true},
      {true, kFlagGlobalLoops, 0, 1, 1, "Loop record:", true},
      {true, kFlagGlobalCombo, 0, 1, 1, "Combo record:", true},
      {true, kFlagGlobalBestLoop, 0, 1, 1, "Best scoring loop:", true},
      {true, kFlagGlobalLoopSize, 0, 0, 1, nullptr, false},  // not yet submitted
      {true, kFlagGlobalLoopSize, 4, 1, 1, "Segment record:", true},  // the server's byte wins
      {true, 0, 2, 1, 1, "Loop size record:", true},
      {true, 0, 8, 1, 1, "Loop record:", true},
      {true, 0, 16, 1, 1, "Combo record:", true},
      {true, 0, 32, 1, 1, "Best scoring loop:", true},
      {true, kFlagGlobalLoops, 0x100, 1, 1, "Loop record:", true},  // only the low byte counts
  };
  static const char* const kLabels[5] = {"Loop size record:", "Segment record:", "Loop record:", "Combo record:",
                                         "Best scoring loop:"};
  gScore.score = 100;
  for (int d0 = 0; d0 < 2; d0++) {
    // The Global page draws its table just for received lists, and the labels below must be found
    // on both pages.
    gTopScores[d0].received = gGlobalTopScores[d0].received = 1;
    for (int i = 0; i < 10; i++) strcpy(gTopScores[d0].name[i], "");
  }
  for (const auto& c : cases) {
    // The unary plus prints the byte as a number; streamed as it is, it would come out as a
    // character.
    SCOPED_TRACE(testing::Message() << c.global << " " << c.recordFlags << " " << c.netRecords << " "
                                    << +c.submitted << " " << c.entryList);
    gGameOverResult.recordFlags = c.recordFlags;
    gGameOverResult.netRecords = c.netRecords;
    gGameOverResult.netSubmitted = c.submitted;
    gGameOverResult.entryList = c.entryList;
    gGameOverResult.entrySlot = 1;
    // Both placements are 1, so row 1 is the one to light on either page.
    gGameOverResult.positionNet = 1;
    gSettings.modes[kModeOnline] = c.global;
    OpenScores();
    const std::vector<tDrawnText> texts = Texts();
    for (const char* label : kLabels) {
      const tDrawnText* t = FindText(texts, label);
      ASSERT_NE(t, nullptr) << label;
      const bool lit = c.lit && std::string(label) == c.lit;
      EXPECT_EQ(t->style, lit ? kTextStyleGreen : kTextStyleBlue) << label;
    }
    EXPECT_EQ(FindText(texts, "1. ")->style, c.rowLit ? kTextStyleGreen : kTextStyleBlue);
    Close();
  }
}

TEST_F(ScoresTest, RecordValuesLineUpOnTheBestLoopsDigitsAndNamesAreOnlyArguments) {
  // The best loop 12345 has five digits, so the other values are padded to five characters: "42"
  // gets three blanks and "3.5" two.
  tTopScore& t = gTopScores[0];
  t.bestLoopRecord = 12345;
  t.loopSizeRecord = 42;
  t.comboRecord = 3.5;
  // Passed as a format, this holder name would consume arguments that are not there; it has to
  // appear letter for letter.
  strcpy(t.holders[kHolderLoopSize], "%s%n");
  strcpy(t.holders[kHolderCombo], "Ada");
  strcpy(t.name[9], std::string(39, 'm').c_str());  // the longest name, drawn in full
  OpenScores();
  const std::vector<tDrawnText> texts = Texts();
  const tDrawnText* loop = FindText(texts, "   42 by %s%n");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->x, 267);
  EXPECT_EQ(loop->y, 372);
  const tDrawnText* combo = FindText(texts, "  3.5 by Ada");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->x, 272);
  const tDrawnText* tenth = FindText(texts, std::string("10. ") + t.name[9]);
  ASSERT_NE(tenth, nullptr);
  EXPECT_EQ(tenth->x, 147);
  // Rows are 16 apart from 186, so the tenth stands at 330.
  EXPECT_EQ(tenth->y, 186 + 16 * 9);
}
