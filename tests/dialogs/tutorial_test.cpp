// The tutorial dialog: opening on the stored page, choosing pages by tabs,
// digits and arrows, the arrows and practice buttons of each page, page 2's
// preset list, page 9's demonstration box, the piece pictures, and the
// lines of every page kept inside the panel and clear of the mascot.
#include "dialogs/tutorial.h"
#include "dialogs_fixture.h"
#include "game/score.h"
#include "platform/rand.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "sky/segment.h"

// Opens the tutorial dialog on a chosen page, feeds it input events and reads back the widgets,
// settings, sounds and recorded drawing. The page goes in through gSettings.tutorialPage and comes
// out in d->upperTab; the page tests expect the two to agree after opening and after each turn.
// Events go straight to TutorialDialogLogic when its return value or its change to the event
// matters, and through Send when a widget has to react. Tests that open several dialogs in a row
// call Close in between. Widgets are found by walking the list from d->firstWidget.
class TutorialTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Building page 5 writes into the shared gSegmentShapes, so the templates are restored before
    // and after each test; otherwise results would depend on the order of the tests.
    SegmentShapesReset();
    // The box's value outlives the dialog, so a tick left by one test would still be there in the
    // next.
    gTutorialDemoBox = 0;
  }
  void TearDown() override {
    SegmentShapesReset();
    DialogTest::TearDown();
  }
  // Without an event a zeroed one is passed. It lives only for this call, so it serves the opening
  // and nothing later.
  void OpenOn(int page, tInputEvent* event = nullptr) {
    gSettings.tutorialPage = page;
    tInputEvent none = {};
    d = TutorialDialogOpen(TutorialDialogDraw, TutorialDialogLogic, event ? event : &none);
  }
  uint8_t Logic(tInputEvent e) { return TutorialDialogLogic(d, &e); }
  // Gives the first match in list order, or null. The type is tested before the cast because data
  // points to a different structure for each widget type.
  tWidget* ButtonOfKind(uint8_t kind) {
    for (tWidget* w = d->firstWidget; w; w = w->next)
      if (w->type == kWidgetButton && ((tDialogButton*)w->data)->kind == kind) return w;
    return nullptr;
  }
  // The match is exact, so the trailing space in the practice labels counts.
  tWidget* ButtonNamed(const char* text) {
    for (tWidget* w = d->firstWidget; w; w = w->next)
      if (w->type == kWidgetButton && strcmp(((tDialogButton*)w->data)->text, text) == 0) return w;
    return nullptr;
  }
  int CountOf(int type) {
    int n = 0;
    for (tWidget* w = d->firstWidget; w; w = w->next) n += w->type == type;
    return n;
  }
  // Pages count from 1 and tabPuffs from 0. A tab without puffs, or whose first puff index is 0,
  // reads as not lit.
  bool TabLit(int page) {
    const int* ids = d->tabPuffs[page - 1];
    return ids && ids[0] && gDialogPuffs[ids[0]].variant == 1;
  }
};

TEST_F(TutorialTest, OpensOnTheStoredPageWithoutAClick) {
  // Stored values outside 1 to 9 fall back to page 1, and the setting itself is rewritten: 0, 10
  // and -3 all end as 1.
  struct {
    int stored, page;
  } const cases[] = {{7, 7}, {1, 1}, {9, 9}, {0, 1}, {10, 1}, {-3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    AudioFakeReset();
    OpenOn(c.stored);
    EXPECT_EQ(d->kind, kDialogTutorial);
    EXPECT_EQ(d->upperTab, c.page);
    EXPECT_EQ(gSettings.tutorialPage, c.page);
    EXPECT_EQ(SoundPlays(kSoundTitleClick), 0);
    for (int p = 1; p <= 9; p++) EXPECT_EQ(TabLit(p), p == c.page) << p;
    EXPECT_EQ(gDialogCloseButton, ButtonOfKind(kButtonClose));
    EXPECT_NE(ButtonOfKind(kButtonBack), nullptr);
    EXPECT_NE(ButtonOfKind(kButtonNext), nullptr);
    Close();
  }
}

TEST_F(TutorialTest, AnOpeningMouseEventHoversItsTabAtOnce) {
  tInputEvent e = Ev(kEventLeftDown, 300, 110);  // "Controls"
  // The event is passed by pointer because opening changes it: the press becomes a plain move. It
  // therefore hovers tab 2 with one tick but does not choose it, and page 7 stays.
  OpenOn(7, &e);
  EXPECT_EQ(e.type, kEventMouseMove);
  EXPECT_EQ(d->hoveredTab, 2);
  EXPECT_EQ(SoundPlays(kSoundClick), 1);
  EXPECT_EQ(d->upperTab, 7);
}

TEST_F(TutorialTest, TabsDigitsAndArrowsChoosePages) {
  struct {
    int page;
    tInputEvent event;
    // Where want equals page the event must be ignored: the digit of the page shown, '0', Left on
    // page 1, Right on page 9, a button release, and a press at x 141, one pixel outside the first
    // tab, which still takes 142.
    int want;
  } const cases[] = {
      {1, Char('7'), 7},  {7, Char('7'), 7},  {3, Char('9'), 9},  {3, Char('0'), 3},
      {1, Key(kKeyLeft), 1}, {2, Key(kKeyLeft), 1}, {5, Key(kKeyRight), 6}, {9, Key(kKeyRight), 9},
      {8, Key(kKeyRight), 9}, {4, Ev(kEventLeftDown, 142, 96), 1}, {4, Ev(kEventLeftDown, 664, 492), 9},
      {4, Ev(kEventLeftDown, 141, 96), 4}, {4, Ev(kEventLeftDown, 520, 110), 4},  // its own tab
      {4, Ev(kEventLeftUp, 200, 110), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " type " << c.event.type << " " << c.event.character << " "
                                    << c.event.key << " " << c.event.x);
    OpenOn(c.page);
    // Cleared after opening, so that only sounds caused by the event itself are counted.
    AudioFakeReset();
    tInputEvent e = c.event;
    const uint8_t consumed = TutorialDialogLogic(d, &e);
    // Only a real turn consumes the event and clicks; an ignored event returns 0 and stays silent.
    const bool turned = c.want != c.page;
    EXPECT_EQ(consumed, turned ? 1 : 0);
    EXPECT_EQ(d->upperTab, c.want);
    EXPECT_EQ(gSettings.tutorialPage, c.want);
    EXPECT_EQ(SoundPlays(kSoundTitleClick), turned ? 1 : 0);
    if (turned) {
      EXPECT_TRUE(TabLit(c.want));
      EXPECT_FALSE(TabLit(c.page));
      // This holds for turns by mouse too: the pointer then rests on the tab of the page shown,
      // which does not count as hovered.
      EXPECT_EQ(d->hoveredTab, 0);
    }
    Close();
  }
}

TEST_F(TutorialTest, HoverTicksOncePerChangeAndNeverForThePageShown) {
  OpenOn(3);
  struct {
    int x, y, hovered;
    // The moves run in order on one dialog, so each tick depends on the move before: 200 to 250
    // stays on tab 1 and is silent, and leaving the tabs for (400, 300) clears the hover without a
    // tick.
    bool tick;
  } const moves[] = {
      {400, 110, 0, false},  // "How to play", shown
      {200, 110, 1, true},   {250, 120, 1, false}, {300, 110, 2, true}, {400, 300, 0, false},
      {600, 470, 9, true},   {170, 470, 6, true},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
    AudioFakeReset();
    EXPECT_EQ(Logic(Move(m.x, m.y)), 0);
    EXPECT_EQ(d->hoveredTab, m.hovered);
    EXPECT_EQ(SoundPlays(kSoundClick), m.tick ? 1 : 0);
  }
  // The last move left tab 6 hovered, so its name is the one drawn green.
  GfxFakeLogClear();
  const tDrawnText* hovered = FindText(Draw(), "Scoring");
  ASSERT_NE(hovered, nullptr);
  EXPECT_EQ(hovered->style, kTextStyleGreen);
  EXPECT_EQ(hovered->x, 169);
  EXPECT_EQ(hovered->y, 482);
}

TEST_F(TutorialTest, NoPageTurnsWhileTheListIsOpenOrAWidgetHasTheKeyboard) {
  OpenOn(2);
  // The first pass has the list open and no focus, the second the reverse, so each condition must
  // block the keys by itself.
  for (int blocked = 0; blocked < 2; blocked++) {
    d->listOpen = blocked == 0;
    d->focus = blocked == 1;
    EXPECT_EQ(Logic(Char('5')), 0);
    EXPECT_EQ(Logic(Key(kKeyRight)), 0);
    EXPECT_EQ(d->upperTab, 2);
  }
}

TEST_F(TutorialTest, PracticeButtonsCarryTheirLettersAndUnderlinedOccurrences) {
  struct {
    int page, round;
    const char* text;
    // occurrence says which appearance of the letter is underlined. In this table 0 goes with the
    // lower-case keys, and the search below skips it.
    char key, occurrence;
    uint8_t kind;
  } const buttons[] = {
      {3, kRoundCrossings, "Try making loops! ", 'l', 0, 7},   {3, kRoundRushHour, "Try the timer! ", 'T', 3, 8},
      {3, kRoundLastStand, "Try the end! ", 'E', 2, 9},        {4, kRoundClouds, "Try droplets! ", 'd', 0, 7},
      {4, kRoundBalloons, "Try balloons! ", 'b', 0, 8},        {4, kRoundGroups, "Try rotators! ", 'R', 2, 9},
      {4, kRoundBlanks, "Try expanders! ", 'e', 0, 10},        {4, kRoundFixedPieces, "Try morphs! ", 'm', 0, 11},
      {5, kRoundFrost, "Try frozen! ", 'f', 0, 7},             {5, kRoundSteel, "Try steel! ", 's', 0, 8},
      {5, kRoundSums, "Try multipliers! ", 'm', 0, 9},         {5, kRoundStar, "Try stars! ", 'a', 0, 10},
      {5, kRoundMystery, "Try mysteries! ", 'T', 2, 11},       {7, kRoundCombos, "Try the combo system! ", 'c', 0, 7},
      {2, kRoundScatter, "Try the controls! ", 'c', 0, 21},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.text);
    OpenOn(b.page);
    tWidget* w = ButtonNamed(b.text);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->key, b.key);
    EXPECT_EQ(w->key2, b.occurrence);
    EXPECT_EQ(((tDialogButton*)w->data)->kind, b.kind);
    // Each button is bound to its round's own slot, so a press shows up as a value in
    // gPracticeButtons.
    EXPECT_EQ(w->bound, &gPracticeButtons[b.round]);
    // The underline falls on that occurrence of the letter, counted without case.
    if (b.occurrence) {
      // Setting bit 0x20 folds ASCII capitals to small letters. For 'T' and 3 in "Try the timer! "
      // the scan passes the t of "Try" and of "the" and stops at "timer", index 8; with too few
      // matches it runs to the terminator and the assertion fails.
      int seen = 0;
      const char* t = b.text;
      for (; *t; t++)
        if ((*t | 0x20) == (b.key | 0x20) && ++seen == b.occurrence) break;
      ASSERT_TRUE(*t);
    }
    Close();
  }
  struct {
    int page;
    char letter;
    // Letters work in either case: 't' presses the button whose key is 'T', and 'C' the one with
    // 'c'. The same 'e' means a different round on page 3 and on page 4.
    int round;
  } const presses[] = {{5, 't', kRoundMystery}, {3, 'e', kRoundLastStand}, {4, 'e', kRoundBlanks},
                       {3, 'T', kRoundRushHour}, {2, 'C', kRoundScatter}};
  for (const auto& p : presses) {
    SCOPED_TRACE(testing::Message() << p.page << p.letter);
    OpenOn(p.page);
    memset(gPracticeButtons, 0, sizeof gPracticeButtons);
    Send(Char(p.letter));
    // All fifteen slots are read, so a letter that pressed a second button as well would be
    // caught.
    for (int r = 1; r <= 15; r++) EXPECT_EQ(gPracticeButtons[r], r == p.round ? kButtonByKey : 0) << r;
    Close();
  }
}

TEST_F(TutorialTest, TheFirstPageCannotGoBackNorTheLastForward) {
  for (int page = 1; page <= 9; page++) {
    SCOPED_TRACE(page);
    gMousePos[0] = 160 + 466 + 5;  // over the Back arrow as the page is built
    gMousePos[1] = 160 + 293 - 5;
    OpenOn(page);
    tWidget* back = ButtonOfKind(kButtonBack);
    tWidget* next = ButtonOfKind(kButtonNext);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(back->disabled, page == 1 ? 1 : 0);
    EXPECT_EQ(next->disabled, page == 9 ? 1 : 0);
    EXPECT_EQ(back->w, 20);
    // The pointer was put at (631, 448), on the arrow, before the page was built; a disabled arrow
    // must stay unlit even so.
    if (page == 1) {
      EXPECT_EQ(back->hover, 0);
    }
    // Non-zero marks that survive Close, so a zero read after reopening can only come from the new
    // page.
    gTutorialBackPressed = gTutorialNextPressed = 7;
    Close();
    OpenOn(page);  // creating the arrows clears their values
    EXPECT_EQ(gTutorialBackPressed, 0);
    EXPECT_EQ(gTutorialNextPressed, 0);
    // Reopening built new widgets, so the arrow is looked up again before its position is used.
    back = ButtonOfKind(kButtonBack);
    // Widgets reach upward from y, so 5 right and 5 up lands inside. The arrow counts as pressed
    // only if it is enabled.
    for (int type : {kEventLeftDown, kEventLeftUp}) Send(Ev(type, (int)back->x + 5, (int)back->y - 5));
    EXPECT_EQ(gTutorialBackPressed, page == 1 ? 0 : kButtonByMouse);
    Close();
  }
}

TEST_F(TutorialTest, ThePresetListFollowsTheDetection) {
  struct {
    int detected, preset;
    int count;
    const char* fifth;
    // A detected preset below 4 replaces only a stored 4: detected 3 turns 4 into 3, but detected
    // 2 leaves a stored 1 alone. Detected 4 or 5 adds the fifth entry and leaves the stored value
    // as it is, so 5 is never stored.
    int wantPreset;
  } const cases[] = {
      {0, 4, 4, nullptr, 0}, {1, 4, 4, nullptr, 1}, {3, 4, 4, nullptr, 3}, {2, 1, 4, nullptr, 1},
      {4, 4, 5, "mouse: custom", 4}, {5, 4, 5, "keyboard: custom", 4}, {5, 0, 5, "keyboard: custom", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detected);
    gSettings.controlPreset = c.preset;
    tDialogList list = {};
    TutorialPresetListFill(&list, c.detected);
    EXPECT_EQ(list.count, c.count);
    EXPECT_STREQ(list.items[0], "keyboard: numpad");
    EXPECT_STREQ(list.items[1], "keyboard: wasd");
    EXPECT_STREQ(list.items[2], "keyboard: azkl");
    EXPECT_STREQ(list.items[3], "mouse");
    if (c.fifth) {
      EXPECT_STREQ(list.items[4], c.fifth);
    }
    EXPECT_EQ(gSettings.controlPreset, c.wantPreset);
  }
  gSettings.controlPreset = kControlPresetCustom;
  OpenOn(2);
  tWidget* list = nullptr;
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetList) list = w;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->bound, &gSettings.controlPreset);
  EXPECT_EQ(list->key, 's');
  // What the opened page shows depends on the controls set at that moment, so the expected count
  // is worked out from the detection instead of being fixed.
  const int detected = ControlPresetDetect();
  EXPECT_EQ(((tDialogList*)list->data)->count, detected >= 4 ? 5 : 4);
  EXPECT_EQ(((tDialogList*)list->data)->selected, gSettings.controlPreset);
  EXPECT_EQ(CountOf(kWidgetControlsDiagram), 1);
  EXPECT_EQ(CountOf(kWidgetPageExtras), 0);
}

TEST_F(TutorialTest, TheDemonstrationBoxTicksOnlyByItsLetterAndShowsHint49) {
  OpenOn(9);
  tWidget* box = nullptr;
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetCheckBox) box = w;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->hintId, 49);
  EXPECT_EQ(box->bound, &gTutorialDemoBox);
  // A mouse press is answered with the refusal sound and leaves the value alone.
  Send(Ev(kEventLeftDown, (int)box->x + 5, (int)box->y - 5));
  EXPECT_EQ(gTutorialDemoBox, 0);
  EXPECT_EQ(SoundPlays(kSoundRefused), 1);
  Send(Char('c'));
  EXPECT_EQ(gTutorialDemoBox, 0);
  Send(Char('b'));
  EXPECT_EQ(gTutorialDemoBox, 1);
  // With Shift held the letter shows the box's hint instead of toggling it, so the value must
  // still be 1 afterwards.
  Hold(kVkShift);
  Send(Char('B'));
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(d->hintOwner, box);
  EXPECT_EQ(gTutorialDemoBox, 1);
  Hold(kVkShift, false);
  Close();
  OpenOn(9);  // the box keeps its value for the run
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetCheckBox) {
      EXPECT_EQ(w->state, 1);
    }
}

TEST_F(TutorialTest, PiecePicturesComeFromThePoolAndRestAtDtZero) {
  // A fixed seed makes the random clocks, and so the comparison of phases at the end, the same on
  // each run.
  SeedRand(5);
  OpenOn(4);
  ASSERT_EQ(CountOf(kWidgetPiece), 5);
  static const int kIds[5] = {kSegDroplet, kSegBalloon, kSegRotator, kSegStraightExpander, kSegMorph};
  int i = 0;
  // Whole copies taken before any animation, in list order; the loops below compare against them
  // by the same running index.
  std::vector<tSegment> before;
  for (tWidget* w = d->firstWidget; w; w = w->next) {
    if (w->type != kWidgetPiece) continue;
    const tSegment* s = (const tSegment*)w->data;
    EXPECT_EQ(s->id, kIds[i]);
    EXPECT_EQ(w->x, 160 + 17);
    EXPECT_EQ(s->drawX, 70);
    EXPECT_EQ(s->targetX, 70);
    // The clocks start on whole numbers from 0 to 7.
    for (double clock : s->cellClock) {
      EXPECT_GE(clock, 0);
      EXPECT_LE(clock, 7);
      EXPECT_EQ(clock, (int)clock);
    }
    before.push_back(*s);
    i++;
  }
  // Zero and negative time steps must leave every byte of the pictures unchanged.
  DialogPicturesAnimate(d, 0);
  DialogPicturesAnimate(d, -1);
  i = 0;
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetPiece) {
      EXPECT_EQ(memcmp(w->data, &before[i++], sizeof(tSegment)), 0);
    }
  DialogPicturesAnimate(d, 3);
  // One changed picture is enough; the test does not ask that all five move.
  bool moved = false;
  i = 0;
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetPiece) moved |= memcmp(w->data, &before[i++], sizeof(tSegment)) != 0;
  EXPECT_TRUE(moved);
  // Coming back gives new pictures at fresh phases.
  Logic(Char('5'));
  Logic(Char('4'));
  bool fresh = false;
  i = 0;
  for (tWidget* w = d->firstWidget; w; w = w->next)
    if (w->type == kWidgetPiece)
      fresh |= memcmp(((tSegment*)w->data)->cellClock, before[i++].cellClock, sizeof before[0].cellClock) != 0;
  EXPECT_TRUE(fresh);
}

TEST_F(TutorialTest, TheRarePiecesWriteTheSharedTemplates) {
  // Wrong values planted in the centre cells. Building page 5 must overwrite them, turning 2 into
  // 1 and 3 into 6, whatever stood there.
  gSegmentShapes[0][1][1] = 2;
  gSegmentShapes[1][1][1] = 3;
  OpenOn(5);
  EXPECT_EQ(gSegmentShapes[0][1][1], 1);
  EXPECT_EQ(gSegmentShapes[1][1][1], 6);
  struct {
    int id, ice, centreMultiplier;
  } const want[] = {{kSegCurve, 2, 0}, {kSegCrossing, 4, 0}, {kSegStraight, 0, 2}, {kSegStar, 0, 0},
                    {kSegMystery, 0, 0}};
  int i = 0;
  for (tWidget* w = d->firstWidget; w; w = w->next) {
    if (w->type != kWidgetPiece) continue;
    const tSegment* s = (const tSegment*)w->data;
    EXPECT_EQ(s->id, want[i].id);
    EXPECT_EQ(s->ice, want[i].ice) << i;
    // Index 4 is the centre of a 3 by 3 piece counted row by row, 1 * 3 + 1. Only the straight
    // piece carries a multiplier there.
    EXPECT_EQ(s->multipliers[4], want[i].centreMultiplier) << i;
    i++;
  }
  // Without this count a page with no pictures at all would pass.
  EXPECT_EQ(i, 5);
}

TEST_F(TutorialTest, ThePagesOfTheFirstAndLastPageHideTheEventThatLedThere) {
  for (int page : {1, 9, 3}) {
    OpenOn(page == 3 ? 2 : 5);
    // The global event itself is handed over, so the change made to it can be seen: turning to
    // page 1 or 9 empties it, while turning to page 3 leaves the character in place.
    gInputEvent = Char('0' + page);
    TutorialDialogLogic(d, &gInputEvent);
    EXPECT_EQ(gInputEvent.type, page == 3 ? kEventChar : kEventNone) << page;
    Close();
  }
}

// Every line stays inside the pale panel and clear of its page's mascot.
TEST_F(TutorialTest, EveryLineStaysInsideThePanelAndClearOfTheMascot) {
  struct tBox {
    int x0, y0, x1, y1;
  };
  // Indexed by page, so entry 0 is only a filler. An empty box has x1 of 0, which switches the
  // overlap check off for pages without a mascot.
  const tBox kMascots[10] = {{},           {546, 154, 674, 250}, {}, {500, 152, 664, 230}, {}, {},
                             {575, 150, 655, 230}, {576, 157, 654, 235}, {580, 153, 658, 231}, {}};
  for (int page = 1; page <= 9; page++) {
    SCOPED_TRACE(page);
    OpenOn(page);
    std::vector<tBox> lines;
    // Page 3's opening line stands just under the mascot's feet; its cell
    // box touches the picture's last rows, the letters do not.
    const char* kUnderFeet = "The game is as easy to learn as anything, though not for this lacking";
    for (tWidget* w = d->firstWidget; w; w = w->next)
      if (w->type == kWidgetLabel && strcmp((const char*)w->data, kUnderFeet) != 0)
        lines.push_back({(int)w->x, (int)w->y - 17, (int)w->x + TextWidth((const char*)w->data), (int)w->y});
    Draw();
    // The height limits keep out green text outside the panel, such as the name of a hovered tab
    // in the lower row near y 482.
    for (const tDrawnText& t : DrawnTexts())  // the green keywords of the extras
      if (t.style == kTextStyleGreen && t.y > 140 && t.y < 440)
        lines.push_back({t.x, t.y - 17, t.x + TextWidth(t.text.c_str()), t.y});
    ASSERT_FALSE(lines.empty());
    const tBox& m = kMascots[page];
    for (const tBox& l : lines) {
      EXPECT_LE(l.x1, 650) << l.x0 << "," << l.y1;
      // Two boxes overlap only if they cross on both axes. The comparisons are strict, so on page
      // 1 a line ending exactly at x 546 still counts as clear.
      const bool covers = m.x1 > 0 && l.x1 > m.x0 && l.x0 < m.x1 && l.y1 > m.y0 && l.y0 < m.y1;
      EXPECT_FALSE(covers) << l.x0 << "," << l.y1;
    }
    Close();
  }
}

TEST_F(TutorialTest, TheExtrasDrawTheMascotAndKeyCapsAndLeaveTheColourWhite) {
  struct {
    int page;
    // A caps value of -1 means the count is not checked.
    int mascots, caps;
  } const cases[] = {{1, 1, 0}, {2, 0, -1}, {3, 1, 0}, {4, 0, 0}, {5, 0, 0},
                     {6, 1, 0}, {7, 1, 0}, {8, 1, 0}, {9, 0, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    OpenOn(c.page);
    Draw();
    int mascots = 0, caps = 0;
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const int slot = QuadSlot(gQuadRecorder.quads[i]);
      mascots += slot == kTexTutorialChibi;
      const tQuad& q = gQuadRecorder.quads[i];
      // The width is part of the test, so key caps drawn at another size are not counted.
      caps += QuadShows(q, kTexRegularPieces + 1, PiecesPicture("key cap")) && q.right - q.left == 22;
    }
    EXPECT_EQ(mascots, c.mascots);
    if (c.caps >= 0) {  // page 2's controls diagram draws caps of its own
      EXPECT_EQ(caps, c.caps);
    }
    // The drawing colour stays set for whatever is drawn next, so an alpha left below 1 would fade
    // it.
    EXPECT_EQ(gGfxFake.color[3], 1.0f);
    Close();
  }
}

TEST_F(TutorialTest, LongLinesAreDrawnWhole) {
  OpenOn(9);
  // The runs of spaces set the columns, so the whole string has to arrive as one text, starting at
  // (160, 292).
  const char* line =
      "         tutorial          settings          scores           about            play            exit";
  const std::vector<tDrawnText> texts = Draw();
  const tDrawnText* t = FindText(texts, line);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 160);
  EXPECT_EQ(t->y, 160 + 132);
}
