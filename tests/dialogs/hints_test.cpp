// The hint texts over their counts and rules, and the box around them.
#include "dialogs_fixture.h"

// Checks the wording that HintTextBuild produces for a hint id and the box that is drawn around
// it. Most tests put counts, unlock marks or modes into the globals, call Build and compare the
// two lines and the caption flag. State set in a test carries on to its later lines, so the order
// of assignments within a test matters. The last test goes through DialogHintShow and Draw
// instead, and compares sizes and positions with the recorded texts and quads.
class HintsTest : public DialogTest {
 protected:
  // Holds the texts as strings, so a result outlives the character buffers of the Build call that
  // made it.
  struct tHint {
    std::string a, b;
    bool captioned;
  };
  // A null dialog is enough for texts that depend on globals alone; the minigame records are built
  // with the open dialog, whose tab they need.
  tHint Build(int id, const tDialog* dialog = nullptr) {
    char a[128], b[128];
    bool captioned = false;
    // One size is passed for both buffers, so a and b must stay equally long.
    const int lines = HintTextBuild(dialog, id, a, b, sizeof a, &captioned);
    // Ties the returned line count to the second buffer on each build: 2 when b holds text, 1 when
    // it is empty. The cases therefore need no line count of their own.
    EXPECT_EQ(lines, b[0] ? 2 : 1) << id;
    return {a, b, captioned};
  }
  void Unlock(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }
};

TEST_F(HintsTest, FixedTexts) {
  // The captioned rows are tasks worded to read on from the caption "To unlock:"; the others are
  // complete in themselves. An empty b stands for a one-line hint.
  const struct {
    int id;
    const char *a, *b;
    bool captioned;
  } cases[] = {
      {0, "score at least 100,000", "points with a single loop.", true},
      {2, "complete 50 loops in one game", "on medium difficulty or higher, default settings.", true},
      {4, "make a frozen loop", "of at least ten pieces.", true},
      {10, "complete one loop using", "nothing but steel pieces.", true},
      {15, "reach a combo", "count of 25.0 or higher.", true},
      {18, "Make a loop out", "of at least 75 pieces.", true},
      {21, "Turn on mouse control", "to enable this setting.", false},
      {22, "The default setting is used", "while playing in online mode.", false},
      {23, "Close the settings dialog", "to activate this change.", false},
      {24, "This option is not available", "during winter.", false},
      {25, "Measure your skill against", "other people worldwide.", false},
      {26, "Plan your loops without the", "pressure of a time limit.", false},
      {27, "Single pieces become rare.", "", false},
      {28, "Capture coins for extra points.", "", false},
      {29, "All appearing segments are frozen.", "", false},
      {30, "Clouds shift and move.", "", false},
      {31, "Pieces will randomly disappear", "from the sky.", false},
      {32, "Let the computer help with segment", "positioning. For beginners.", false},
      {33, "Get rid of the junk pieces", "scattered over the sky.", false},
      {34, "Only applicable to regular games.", "", false},
      {35, "This option is not available", "while timeless is active.", false},
      {39, "Access to top scores", "server is denied.", false},
      {41, "Shortcut to unlocking all", "game options with no effort.", false},
      {43, "enter the global", "top ten on any difficulty level.", true},
      {44, "Locate the loops that almost are", "and make them briefly be.", false},
      {45, "Dig through the pile of pieces", "to find the nothing underneath.", false},
      {46, "Clear those clouds! It's a", "jigsaw puzzle in reverse.", false},
      {47, "Dont let a broken pipe", "segment fault that flow.", false},
      {48, "Gravity plays a perpendicular", "part in this piecemeal puzzle.", false},
  };
  for (const auto& c : cases) {
    const tHint h = Build(c.id);
    EXPECT_EQ(h.a, c.a) << c.id;
    EXPECT_EQ(h.b, c.b) << c.id;
    EXPECT_EQ(h.captioned, c.captioned) << c.id;
  }
}

// The wording turns on the count. Clouds at the full 200 read "clear 200 pieces", at 17 "clear 17
// more pieces" and at 1 "clear one more piece". Some hints also drop from two lines to one at a
// count of 1, as the mysteries do.
TEST_F(HintsTest, CountedTasksOverTheirCounts) {
  const struct {
    int id, countdown, n;
    const char *a, *b;
  } cases[] = {
      {6, kCountdownTemperature, 273, "lower the temperature", "by 273 degrees."},
      {6, kCountdownTemperature, 1, "lower the temperature", "by 1 degree."},
      {7, kCountdownStarPoints, 50000, "get 50,000 points using stars.", ""},
      {7, kCountdownStarPoints, 12345, "get 12,345 more points using stars.", ""},
      {7, kCountdownStarPoints, 999, "get 999 more points using stars.", ""},
      {7, kCountdownStarPoints, 1, "get one more point using stars.", ""},
      {8, kCountdownMorphLoops, 10, "complete 10 loops with", "morphs as the last pieces"},
      {8, kCountdownMorphLoops, 4, "complete 4 more loops with", "morphs as the last pieces"},
      {8, kCountdownMorphLoops, 1, "complete 1 more loop with", "a morph as the last piece"},
      {9, kCountdownClouds, 200, "clear 200 pieces of cloud.", ""},
      {9, kCountdownClouds, 17, "clear 17 more pieces of cloud.", ""},
      {9, kCountdownClouds, 1, "clear one more piece of cloud.", ""},
      {11, kCountdownMysteries, 5, "activate 5 different", "mystery effects."},
      {11, kCountdownMysteries, 2, "activate 2 more different", "mystery effects."},
      {11, kCountdownMysteries, 1, "activate one new mystery effect.", ""},
      {12, kCountdownTurnLoops, 15, "complete 15 loops by", "rotating the last pieces in place."},
      {12, kCountdownTurnLoops, 9, "complete 9 more loops by", "rotating the last pieces in place."},
      {12, kCountdownTurnLoops, 1, "complete one more loop by", "rotating the last piece in place."},
      {13, kCountdownExpanded, 250, "expand a total length", "of 250 pieces."},
      {13, kCountdownExpanded, 1, "expand one more piece.", ""},
  };
  for (const auto& c : cases) {
    // Only the row's own countdown is written, and the next row for the same hint overwrites it.
    gUnlockCountdowns[c.countdown] = c.n;
    const tHint h = Build(c.id);
    EXPECT_EQ(h.a, c.a) << c.id << " " << c.n;
    EXPECT_EQ(h.b, c.b) << c.id << " " << c.n;
    EXPECT_TRUE(h.captioned);
  }
}

TEST_F(HintsTest, BalloonsScoreLoopsAndCombosByRule) {
  // Kinds with a count of zero are left out, a count of 1 takes the singular, and only the text
  // with all three kinds runs on to a second line.
  const struct {
    int s, c, x;
    const char *a, *b;
  } balloons[] = {
      {25, 25, 25, "lift 25 straight, 25 curves", "and 25 crossings."},
      {3, 0, 0, "lift 3 straight pieces.", ""},
      {2, 1, 0, "lift 2 straight and 1 curve.", ""},
      {0, 0, 5, "lift 5 crossings.", ""},
      {1, 0, 1, "lift 1 straight and 1 crossing.", ""},
      {0, 2, 1, "lift 2 curves and 1 crossing.", ""},
  };
  for (const auto& c : balloons) {
    // All three counts are set for each row, zeros included, or a kind from the row before would
    // turn up in the text.
    gUnlockCountdowns[kCountdownLiftStraights] = c.s;
    gUnlockCountdowns[kCountdownLiftCurves] = c.c;
    gUnlockCountdowns[kCountdownLiftCrossings] = c.x;
    const tHint h = Build(14);
    EXPECT_EQ(h.a, c.a);
    EXPECT_EQ(h.b, c.b);
  }
  // For 16 and 17 the value is what has been gathered so far and the text names the rest:
  // 3,000,000 - 1,765,432 = 1,234,568 points, and 500 - 123 = 377 loops. For 19 the value is
  // already the number left. At zero gathered, the whole goal is spelled out in words.
  const struct {
    int id, value;
    const char *a, *b;
  } totals[] = {
      {16, 0, "accumulate", "three million points."},
      {16, 2999999, "get one more point!", ""},
      {16, 1765432, "get another", "1,234,568 points."},
      {16, 2999000, "get another", "1,000 points."},
      {16, 2999500, "get another", "500 points."},
      {17, 0, "complete five", "hundred loops."},
      {17, 499, "complete one", "more loop."},
      {17, 123, "complete another", "377 loops."},
      {19, 15, "perform 15", "different combos."},
      {19, 4, "perform another 4", "different combos."},
      {19, 1, "perform one more new combo.", ""},
  };
  for (const auto& c : totals) {
    // The two totals that the row does not test go back to zero, so nothing is left over from
    // earlier rows.
    gUnlock.cumulativeScore = c.id == 16 ? c.value : 0;
    gUnlock.cumulativeLoops = c.id == 17 ? c.value : 0;
    gUnlock.bonusKindsLeft = c.id == 19 ? c.value : 0;
    const tHint h = Build(c.id);
    EXPECT_EQ(h.a, c.a) << c.id << " " << c.value;
    EXPECT_EQ(h.b, c.b) << c.id << " " << c.value;
  }
}

TEST_F(HintsTest, SecretFormsAndTheTimelessAndHelpfulReplacements) {
  tHint h = Build(1);
  EXPECT_EQ(h.a, "How to unlock will remain");
  EXPECT_FALSE(h.captioned);
  Unlock(kUnlockDebris);
  EXPECT_EQ(Build(1).a, "clear all debris on difficulty");
  // The debris mark opens hint 1 only; hint 3 keeps its secret form until the two marks below are
  // set.
  EXPECT_EQ(Build(3).a, "How to unlock will remain a");
  Unlock(kUnlockQuiva);
  Unlock(kUnlockTesa);
  EXPECT_EQ(Build(3).b, "games at least once each.");
  // With one of the two games won, the text names the other one.
  gUnlock.quivaWon = 1;
  EXPECT_EQ(Build(3).b, "Tesa game successfully.");
  // Cleared first, so that the Tesa win stands alone.
  gUnlock.quivaWon = 0;
  gUnlock.tesaWon = 1;
  EXPECT_EQ(Build(3).b, "Quiva game successfully.");

  gSettings.modes[kModeHelpful] = 1;
  h = Build(0);
  EXPECT_EQ(h.b, "while helpful is active.");
  // Helpful is still on here, so the timeless text shows that timeless goes first when both are in
  // force.
  gSettings.modes[kModeTimeless] = 1;
  h = Build(9);
  EXPECT_EQ(h.a, "This option can't be unlocked");
  EXPECT_EQ(h.b, "while timeless is active.");
  EXPECT_FALSE(h.captioned);
  gSettings.modeLocked[kModeTimeless] = 1;  // a greyed timeless is not in force
  EXPECT_EQ(Build(9).b, "while helpful is active.");
  EXPECT_EQ(Build(26).a, "Plan your loops without the");  // plain texts stay
  // Helpful is still in force, so this shows the secret text winning over the mode replacement as
  // well.
  gUnlock.unlockMarks[kUnlockDebris] = kUnlockLockedValue[kUnlockDebris];
  EXPECT_EQ(Build(1).a, "How to unlock will remain");  // secret forms stay too
}

TEST_F(HintsTest, MinigameRecordsAndTheTutorialDemoBox) {
  Open(kDialogScores);
  // With this tab chosen the records come from gStatistics[2], which is why the counts below are
  // stored there.
  d->upperTab = 3;
  EXPECT_EQ(Build(36, d).a, "no attempts yet");
  gStatistics[2].tesaPlayed = 3;
  gStatistics[2].tesaWon = 1;
  EXPECT_EQ(Build(37, d).a, "3 times played");
  // One win in three games is 33.3 percent, shown as a whole number.
  EXPECT_EQ(Build(37, d).b, "1 time, 33% won");
  gStatistics[2].pipePlayed = 1;
  EXPECT_EQ(Build(40, d).a, "1 time played");
  // Games played without a win give this text in place of a share of 0%.
  EXPECT_EQ(Build(40, d).b, "no wins yet");
  gStatistics[2].kumoPlayed = 4;
  gStatistics[2].kumoWon = 4;
  EXPECT_EQ(Build(38, d).b, "4 times, 100% won");
  gTutorialDemoBox = 0;
  EXPECT_EQ(Build(49).b, "is not marked.");
  gTutorialDemoBox = 1;
  EXPECT_EQ(Build(49).a, "Yep, that's how you do it!");
  gTutorialDemoBox = 0;
}

TEST_F(HintsTest, BoxGrowsWithItsLongerLineAndFramesIt) {
  Open(kDialogSettings);
  int value = 0;
  tWidget* box = DialogAddControl(d, 10, 10, kWidgetCheckBox, (void*)"x", &value, nullptr, 'x', 0);
  box->hintId = 9;  // captioned, one line
  gUnlockCountdowns[kCountdownClouds] = 200;
  DialogHintShow(d, box, 300, 300);
  // The size is worked out while drawing, from the current hintId: further down the id changes and
  // another Draw, with no new DialogHintShow, is enough to resize the box. So hintH and hintW are
  // read after Draw.
  std::vector<tDrawnText> texts = Draw();
  EXPECT_EQ(d->hintH, 20);
  // The caption takes 65 in front of the line, and hintW is kept 14 short of the full content
  // width.
  EXPECT_EQ(d->hintW, TextWidth("clear 200 pieces of cloud.") + 65 - 14);
  const tDrawnText* caption = FindText(texts, "To unlock:");
  const tDrawnText* line = FindText(texts, "clear 200 pieces of cloud.");
  // Stops the test here if a text is missing, since both pointers are dereferenced below. They
  // point into texts and must not be used once it is assigned again.
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(caption->x, 315);
  EXPECT_EQ(caption->y, 300 - 20 + 12);
  EXPECT_FALSE(caption->dim);
  EXPECT_EQ(line->x, 315 + 65);
  EXPECT_TRUE(line->dim);
  // The frame: nine parts from the list image, ending W + 24 right of the anchor.
  int parts = 0;
  double right = 0;
  for (int i = 0; i < gQuadRecorder.count; i++) {
    const tQuad& q = gQuadRecorder.quads[i];
    // Quads from other images, such as the check box itself, would spoil the count of nine and the
    // right edge.
    if (QuadSlot(q) != kTexDropdown) continue;
    parts++;
    if (q.x + q.right > right) right = q.x + q.right;
    EXPECT_DOUBLE_EQ(q.r, 0.93);
  }
  EXPECT_EQ(parts, 9);
  // The 14 that hintW leaves out is added back before the 24 of the frame.
  EXPECT_EQ(right, 300 + d->hintW + 14 + 24);

  box->hintId = 31;  // two plain lines: the wider second line sets the width
  texts = Draw();
  // A second line adds 17 to the height of 20.
  EXPECT_EQ(d->hintH, 37);
  // Without a caption the 65 falls away.
  EXPECT_EQ(d->hintW, TextWidth("Pieces will randomly disappear") - 14);
  // This comes to 292, the same y as the single line had before: the box grows upwards and its
  // last line stays in place.
  EXPECT_EQ(FindText(texts, "from the sky.")->y, 300 - 37 + 12 + 17);
}
