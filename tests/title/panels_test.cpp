// The title alert box and the round intro panels: their geometry, their
// input and never-again boxes, and the intro texts.
#include <string>

#include "render/effect_pools.h"
#include "resources/font.h"
#include "support/events.h"
#include "title/intro.h"
#include "title_fixture.h"

// Fixture for tests that hand single events straight to the alert and intro input functions and
// then read the globals those functions change. Input tests put a panel up by writing its state
// directly; the last test draws the alert for real and checks that the same numbers come out.
class Panels : public TitleTest {
 protected:
  // An alert of the kind as its first draw leaves it: button at (x0 + 10, y0 + H - 10).
  static void AlertOpen(int kind) {
    gAlert = kind;
    gAlertCloseCountdown = 0;
    gAlertButtonPressed = 0;
    gAlertButtonHover = 0;
    gAlertNeverAgainBox = 0;
    // The literals repeat the sizes checked in the geometry test. For the sound alert they give x0
    // 231, y0 103 and w 339, so the button lands at (241, 310) and the never-again box spans 400
    // to 555 across and 303 to 320 down. The latches are not touched here, so a test that sends
    // Enter or Escape must see to them itself.
    const tPanelGeometry g = kind == kAlertSoundFailed ? PanelGeometry(217, 335, 0, 4) : PanelGeometry(147, 316, 0, 4);
    gAlertButtonX = g.x0 + 10;
    gAlertButtonY = g.y0 + g.H - 10;
    gAlertNeverAgainRect = {g.x0 + g.w - 170, g.y0 + g.H - 17, g.x0 + g.w - 15, g.y0 + g.H};
  }
};

// In each expected row x0 centres the box on a screen 800 wide, with halves rounded up: a width of
// 339 leaves 461, half of that is 230.5, and x0 is 231. The vertical place has no such simple rule
// here, so it is pinned by number.
TEST_F(Panels, BoxesStandWhereTheirSizesPutThem) {
  const struct {
    int H, W, E, extra;
    int w, x0, y0;
  } cases[] = {
      {147, 316, 0, 4, 320, 240, 159}, {217, 335, 0, 4, 339, 231, 103},  // the two alerts
  };
  for (const auto& c : cases) {
    const tPanelGeometry g = PanelGeometry(c.H, c.W, c.E, c.extra);
    EXPECT_EQ(g.w, c.w);
    EXPECT_EQ(g.x0, c.x0);
    EXPECT_EQ(g.y0, c.y0);
  }
  // Columns are w, x0 and y0. Row 0 is filler because panel ids start at 1. If the panel count
  // grew without new rows here, the missing ones would be zero and the loop would fail on them.
  const int expected[kIntroPanelCount + 1][3] = {
      {0, 0, 0},      {377, 212, 99}, {397, 202, 87}, {392, 204, 115}, {415, 193, 89},  {372, 214, 131},
      {372, 214, 127}, {372, 214, 143}, {375, 213, 99}, {377, 212, 131}, {398, 201, 119}, {380, 210, 103},
      {383, 209, 111}, {432, 184, 78}, {409, 196, 44}, {393, 204, 115}, {435, 183, 70},  {440, 180, 38},
      {438, 181, 41},  {453, 174, 29}, {453, 174, 63},
  };
  for (int id = 1; id <= kIntroPanelCount; id++) {
    const tPanelGeometry g = IntroGeometry(id);
    EXPECT_EQ(g.w, expected[id][0]) << id;
    EXPECT_EQ(g.x0, expected[id][1]) << id;
    EXPECT_EQ(g.y0, expected[id][2]) << id;
  }
}

TEST_F(Panels, TheAlertAnswersKeysClicksAndItsBox) {
  // Enter or Escape confirm only with their latch clear.
  const struct {
    int key;
    uint8_t enterLatch, escapeLatch;
    bool confirms;
  } keys[] = {{kKeyEnter, 0, 0, true}, {kKeyEnter, 1, 0, false}, {kKeyEscape, 0, 0, true}, {kKeyEscape, 0, 1, false}};
  // A confirmation by key keeps the button down and starts the close countdown at 5, while a mouse
  // release starts it at 1 with the button up. The two values tell the routes apart in the checks
  // below.
  for (const auto& k : keys) {
    AlertOpen(kAlertDataDirReadOnly);
    gEnterLatch = k.enterLatch;
    gEscapeLatch = k.escapeLatch;
    const tInputEvent e = Key(k.key);
    TitleAlertInput(&e);
    EXPECT_EQ(gAlertCloseCountdown, k.confirms ? 5 : 0);
    EXPECT_EQ(gAlertButtonPressed, k.confirms ? 1 : 0);
    if (k.confirms) {
      // Both latches were 0 in the confirming rows, so a sum of 2 means either key sets both. A
      // held Enter or Escape therefore cannot confirm a second time through the other key.
      EXPECT_EQ(gEnterLatch + gEscapeLatch, 2);
    }
  }
  // A press released inside closes at once; released outside, it only lets go.
  for (bool inside : {true, false}) {
    AlertOpen(kAlertDataDirReadOnly);
    gTitleSounds.clear();
    const int bx = (int)gAlertButtonX;
    const int by = (int)gAlertButtonY;
    // The press lands 63 right of and 22 below the button's corner, which must still count as
    // inside. The release then tests the left edge: the corner itself is inside, one pixel further
    // left is not.
    tInputEvent e = Ev(kEventLeftDown, bx + 63, by + 22, 1);
    TitleAlertInput(&e);
    EXPECT_EQ(gAlertButtonPressed, 1);
    e = Ev(kEventLeftUp, inside ? bx : bx - 1, by);
    TitleAlertInput(&e);
    EXPECT_EQ(gAlertButtonPressed, 0);
    EXPECT_EQ(gAlertCloseCountdown, inside ? 1 : 0);
    // The sound is expected twice over the press and the release, whether or not the release
    // confirms.
    EXPECT_EQ(SoundsOf(kSoundTitleButton), 2);
  }
  // Enter while the mouse holds the button still confirms.
  AlertOpen(kAlertSoundFailed);
  tInputEvent e = Ev(kEventLeftDown, (int)gAlertButtonX + 5, (int)gAlertButtonY + 5, 1);
  TitleAlertInput(&e);
  // No release has been sent, so the button is still held. This Enter needs a clear latch, and the
  // last row of the key table leaves gEnterLatch at 0.
  e = Key(kKeyEnter);
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertCloseCountdown, 5);
}

TEST_F(Panels, TheNeverAgainBoxIsStoredOnlyWhenTheSoundAlertIsConfirmed) {
  AlertOpen(kAlertSoundFailed);
  gSettings.alertNeverAgain = 0;
  // The box answers to both cases of the letter, so a lower-case d ticks it and an upper-case D
  // takes the tick away again.
  tInputEvent e = Char('d');
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertNeverAgainBox, 1);
  e = Char('D');
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertNeverAgainBox, 0);
  // The click uses the left and bottom coordinates themselves, so those edges belong to the box.
  // It toggles on the press, without waiting for a release.
  e = Ev(kEventLeftDown, gAlertNeverAgainRect.left, gAlertNeverAgainRect.bottom, 1);
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertNeverAgainBox, 1);
  EXPECT_EQ(gSettings.alertNeverAgain, 0) << "written only at confirmation";
  e = Key(kKeyEscape);
  TitleAlertInput(&e);
  EXPECT_EQ(gSettings.alertNeverAgain, kNeverAgainSoundAlert);
  // Confirmed: input is ignored, the box no longer toggles.
  e = Char('d');
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertNeverAgainBox, 1);
  // The write alert has no box.
  AlertOpen(kAlertDataDirReadOnly);
  gSettings.alertNeverAgain = 0;
  e = Char('d');
  TitleAlertInput(&e);
  EXPECT_EQ(gAlertNeverAgainBox, 0);
  gAlertNeverAgainBox = 1;
  e = Key(kKeyEnter);
  TitleAlertInput(&e);
  EXPECT_EQ(gSettings.alertNeverAgain, 0);
}

TEST_F(Panels, TheHoverTickPlaysOnEnteringTheButtonWithItsColumn) {
  AlertOpen(kAlertSoundFailed);
  tInputEvent e = Ev(kEventMouseMove, (int)gAlertButtonX + 2, (int)gAlertButtonY + 2);
  // The same move is sent twice. The first enters the button and ticks; the second finds the hover
  // flag already set and must stay silent.
  TitleAlertInput(&e);
  TitleAlertInput(&e);
  // This has to be an ASSERT, since the next line reads the first recorded sound and would run off
  // an empty list.
  ASSERT_EQ(SoundsOf(kSoundClick), 1);
  // The column follows the button and not the pointer: with the button at 241, (241 + 15) / 800 *
  // 15 is 4.8, cut to 4.
  EXPECT_EQ(gTitleSounds[0].column, (int)((gAlertButtonX + 15) / 800 * 15));
  EXPECT_EQ(gAlertButtonHover, 1);
}

TEST_F(Panels, TheSoundAlertPrintsItsCode) {
  // The code is padded with zeros to three digits but never cut, so 42 prints as 042 and 1234
  // keeps all four digits.
  const struct {
    int code;
    const char* shown;
  } cases[] = {{1, "'ESD 001' to "}, {42, "'ESD 042' to "}, {1234, "'ESD 1234' to "}};
  for (const auto& c : cases) {
    gSoundError = c.code;
    char line[128];
    SoundAlertCodeLine(line, sizeof line);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(std::string(line).rfind(c.shown, 0), 0u) << line;
    EXPECT_NE(std::string(line).find(VELMORA_SUPPORT_EMAIL " together with"), std::string::npos);
  }
  gSoundError = 1;
  char line[128];
  SoundAlertCodeLine(line, sizeof line);
  const tPanelGeometry g = PanelGeometry(217, 335, 0, 4);
  // Text starts 25 inside the box and must stop 34 before its right side. At a width of 339 that
  // leaves 280 for the line.
  EXPECT_LE(25 + TextWidth(line), g.w - 34) << "the code line fits its box";
}

// ---- intro panels ------------------------------------------------------------------------

TEST_F(Panels, AnIntroPanelIsConfirmedByKeysAndItsButton) {
  // Space obeys the Enter latch just as Enter does, and a letter with no meaning here leaves the
  // panel open.
  const struct {
    tInputEvent event;
    uint8_t enterLatch;
    bool confirms;
  } cases[] = {
      {Key(kKeyEnter), 0, true}, {Key(kKeyEnter), 1, false}, {Key(kKeyEscape), 0, true},
      {Char(' '), 0, true},      {Char(' '), 1, false},     {Char('x'), 0, false},
  };
  for (const auto& c : cases) {
    gRoundIntro = 3;
    gRoundIntroClose = 0;
    gRoundIntroButtonPressed = 0;
    // The 10 is a marker: confirming must replace it with 3000, and an ignored event must leave it
    // alone.
    gScore.KumoScore = 10;
    gEnterLatch = c.enterLatch;
    gEscapeLatch = 0;
    IntroAlertInput(&c.event);
    EXPECT_EQ(gRoundIntroClose, c.confirms ? 5 : 0) << c.event.type << " " << c.event.key;
    EXPECT_EQ(gScore.KumoScore, c.confirms ? 3000 : 10);
  }
  gRoundIntro = 16;
  gRoundIntroClose = 0;
  const tPanelGeometry g = IntroGeometry(16);
  // No draw has run to place the button, so it is set by hand with the same offsets as the
  // alert's.
  gRoundIntroButtonX = g.x0 + 10;
  gRoundIntroButtonY = g.y0 + g.H - 10;
  tInputEvent e = Ev(kEventLeftDown, g.x0 + 20, g.y0 + g.H, 1);
  IntroAlertInput(&e);
  // The move reports the button as up, which must count as the release that was never delivered.
  // The panel then closes with the mouse's countdown of 1.
  e = Ev(kEventMouseMove, g.x0 + 20, g.y0 + g.H, 0);  // released outside the window
  IntroAlertInput(&e);
  EXPECT_EQ(gRoundIntroClose, 1);
}

TEST_F(Panels, MinigamePanelsStoreTheirBoxInBothBytes) {
  for (int id = 1; id <= kIntroPanelCount; id++) {
    for (uint8_t ticked : {0, 1}) {
      gRoundIntro = id;
      gRoundIntroClose = 0;
      gRoundIntroNeverAgainBox = 0;
      gRoundIntroNeverAgainRect = {0, 0, 800, 600};
      // Ticked runs start with the five low bits clear and unticked runs with them set, so both
      // setting and clearing show. Bit 0x40 belongs to no panel and must survive; the copy starts
      // without it and must not gain it.
      gSettings.alertNeverAgain = 0x40 | (ticked ? 0 : 0x1f);
      gSettings.alertNeverAgainCopy = ticked ? 0 : 0x1f;
      if (ticked) {
        // The letter goes to every panel, and those below 16 have to ignore it.
        const tInputEvent d = Char('d');
        IntroAlertInput(&d);
      }
      const bool minigame = id >= 16;
      EXPECT_EQ(gRoundIntroNeverAgainBox, minigame && ticked ? 1 : 0) << id;
      const tInputEvent enter = Key(kKeyEnter);
      // The confirmation in the previous pass may have left the latch set, which would block this
      // Enter.
      gEnterLatch = 0;
      IntroAlertInput(&enter);
      // Panel 18 owns bit 1 << 2, or 0x04. Ticked, the setting goes from 0x40 to 0x44 and the copy
      // from 0 to 0x04; unticked, they go from 0x5f to 0x5b and from 0x1f to 0x1b.
      const uint8_t bit = minigame ? (uint8_t)(1 << (id - 16)) : 0;
      const uint8_t before = ticked ? 0 : 0x1f;
      const uint8_t after = minigame ? (ticked ? (before | bit) : (before & ~bit)) : before;
      EXPECT_EQ(gSettings.alertNeverAgain, 0x40 | after) << id << " ticked " << (int)ticked;
      EXPECT_EQ(gSettings.alertNeverAgainCopy, after) << id;
    }
  }
}

// Every line must fit: x0 + 25 + its width at most x0 + w - 34.
static void ExpectLinesFit(int id, const tIntroLines& lines) {
  const tPanelGeometry g = IntroGeometry(id);
  for (int i = 0; i < lines.count; i++)
    EXPECT_LE(25 + TextWidth(lines.lines[i]), g.w - 34) << "panel " << id << ": " << lines.lines[i];
  // The piece rows are measured against panel 14 whatever id was passed. Only the last piece of a
  // row is checked, as its offset plus its width gives the row's right end.
  for (const tIntroPieceRow& row : kIntroPieceRows) {
    const tIntroPiece& last = row.pieces[row.count - 1];
    EXPECT_LE(last.offset + TextWidth(last.text), IntroGeometry(14).w - 34) << last.text;
  }
}

TEST_F(Panels, IntroTextsHaveTheirRowsAndFit) {
  // Body lines per paragraph, the key hint counted as its own paragraph.
  const std::vector<int> rows[kIntroPanelCount + 1] = {
      {},         {4, 2, 1}, {5, 2, 1},       {2, 3, 1}, {5, 4, 1},    {4, 1},       {4, 1},
      {3, 1},     {3, 3, 1}, {4, 1},          {5, 1},    {2, 4, 1},    {2, 3, 1},    {2, 4, 4, 1},
      {9, 2, 3, 1}, {3, 2, 1}, {3, 6, 3},     {6, 4, 5, 2}, {3, 3, 4, 3, 2}, {4, 5, 4, 4}, {6, 3, 4},
  };
  for (int difficulty = 0; difficulty < kDifficultyCount; difficulty++) {
    // A best of 0 and a real one select different wording, and both versions must keep the same
    // rows and fit.
    for (int best : {0, 37}) {
      gSettings.difficulty = difficulty;
      gSettings.practiceBest = best;
      for (int id = 1; id <= kIntroPanelCount; id++) {
        tIntroLines lines;
        IntroLinesBuild(id, &lines);
        // Counting starts with one open paragraph, and each empty line opens the next. Four lines,
        // a gap, two lines, a gap and one line give {4, 2, 1}; a doubled or trailing gap would add
        // a 0 and fail.
        std::vector<int> got(1, 0);
        for (int i = 0; i < lines.count; i++) {
          if (lines.lines[i][0] == 0) got.push_back(0);
          else got.back()++;
        }
        EXPECT_EQ(got, rows[id]) << "panel " << id;
        ExpectLinesFit(id, lines);
        EXPECT_LE(25 + TextWidth(IntroTitle(id)), IntroGeometry(id).w - 34) << IntroTitle(id);
      }
    }
  }
}

TEST_F(Panels, IntroTextsFollowTheSettings) {
  tIntroLines lines;
  gSettings.practiceBest = 0;
  IntroLinesBuild(2, &lines);
  // Index 7 is the second line of the second paragraph: five lines, one gap, then two more.
  EXPECT_STREQ(lines.lines[7], "bit faster. How many loops can you last?");
  gSettings.practiceBest = 12;
  IntroLinesBuild(2, &lines);
  EXPECT_STREQ(lines.lines[7], "bit faster. How many can you last? Best so far is 12.\n");
  EXPECT_STREQ(IntroTitle(2), "Rush hour");
  EXPECT_STREQ(IntroTitle(17), "Tesa");

  const struct {
    int code;
    const char* hint;
  } hints[] = {
      {'K', "Press 'K' to end the round and return to the tutorial."},
      {6, "Press '\x06' to end the round and return to the tutorial."},  // the Escape key's picture
      {0, "Press '' to end the round and return to the tutorial."},
  };
  for (const auto& h : hints) {
    gSettings.keys[kKeySlotAbandon] = h.code;
    IntroLinesBuild(5, &lines);
    EXPECT_STREQ(lines.lines[lines.count - 1], h.hint);
    // In panel 17 the key stands inside the body text. Index 13 is the second line of the third
    // paragraph, after 6 + 1 + 4 + 1 lines.
    IntroLinesBuild(17, &lines);
    // Code 0 needs its own branch, since appending it as a character would put a NUL between the
    // quotes and the search would never match.
    EXPECT_NE(std::string(lines.lines[13]).find(h.code ? std::string("'") + (char)h.code + "'" : "''"),
              std::string::npos)
        << lines.lines[13];
  }
  const char* const tesa[kDifficultyCount] = {"40.", "30.", "20.", "15.", "10.", "5."};
  for (int d = 0; d < kDifficultyCount; d++) {
    gSettings.difficulty = d;
    IntroLinesBuild(17, &lines);
    const std::string last = lines.lines[lines.count - 1];
    // Only the tail is compared, so the wording before the number can change freely.
    EXPECT_EQ(last.substr(last.size() - strlen(tesa[d])), tesa[d]) << last;
  }
  // The loop above ends on the last difficulty, so the one these two texts depend on is set again.
  gSettings.difficulty = 3;
  IntroLinesBuild(16, &lines);
  EXPECT_STREQ(lines.lines[lines.count - 2], "count. At 'hard' it must be at least 14 pieces in size. Smaller");
  IntroLinesBuild(19, &lines);
  EXPECT_STREQ(lines.lines[lines.count - 1], "is long.");
}

// The cloud frame and the box state are made on the first draw only.
TEST_F(Panels, TheAlertBuildsItsFrameOnce) {
  // With the pool emptied first, whatever is active afterwards came from the draws below.
  memset(gDialogPuffs, 0, sizeof gDialogPuffs);
  gAlert = kAlertSoundFailed;
  // These leftovers from an earlier alert must be wiped by the first draw.
  gAlertButtonPressed = 1;
  gAlertNeverAgainBox = 1;
  TitleAlertDraw();
  EXPECT_EQ(gDialogPuffs[1].active, 1);
  EXPECT_EQ(gAlertButtonPressed, 0);
  EXPECT_EQ(gAlertNeverAgainBox, 0);
  EXPECT_EQ(gAlertButtonX, 241);
  EXPECT_EQ(gAlertButtonY, 310);
  EXPECT_EQ(gAlertNeverAgainRect.left, 231 + 339 - 170);
  int puffs = 0;
  for (const tCloudPuff& p : gDialogPuffs) puffs += p.active;
  // The same marks are set again, but this time they must survive: a draw that rebuilt the box on
  // each frame would drop a held button and the player's tick.
  gAlertButtonPressed = 1;
  gAlertNeverAgainBox = 1;
  TitleAlertDraw();
  int again = 0;
  for (const tCloudPuff& p : gDialogPuffs) again += p.active;
  EXPECT_EQ(again, puffs);
  EXPECT_EQ(gAlertButtonPressed, 1);
  EXPECT_EQ(gAlertNeverAgainBox, 1);
  gAlert = 0;
}
