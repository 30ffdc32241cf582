// Drop-down lists (mouse drag, keyboard, greyed rows, hints, tips) and key
// slots (the ring, taken keys, the special keys and their latches).
#include "dialogs_fixture.h"

class ListTest : public DialogTest {
 protected:
  int value = 1;
  tWidget* w = nullptr;
  tDialogList* list = nullptr;
  void SetUp() override {
    DialogTest::SetUp();
    Open();
    d->upperTab = 1;
    value = 1;
    w = AddList(100, 100, &value, 'd', {"zero", "one", "two", "three", "four"}, {0, 0, 0, 24, 0});
    list = (tDialogList*)w->data;
    list->itemHints[0] = 0;
  }
  // The screen y of the row r while the list is open.
  int RowY(int r) { return (int)w->y - 10 + 17 * (r - list->selected); }
  void Press() { Send(Ev(kEventLeftDown, (int)w->x + 20, (int)w->y - 10)); }
};

TEST_F(ListTest, DragAndReleaseChoosesTheRowReleaseInPlaceKeepsTheChoice) {
  Press();
  EXPECT_EQ(w->state, 1);
  EXPECT_EQ(d->listOpen, 1);
  EXPECT_EQ(Send(Ev(kEventLeftUp, (int)w->x + 20, (int)w->y - 10)), 0);  // the release stays unconsumed
  EXPECT_EQ(value, 1);
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(d->listOpen, 0);

  Press();
  Send(Move((int)w->x + 20, RowY(2), true));
  EXPECT_EQ(list->highlighted, 2);
  Send(Move((int)w->x + 20, RowY(3), true));  // greyed: its hint shows, the highlight stays
  EXPECT_EQ(list->highlighted, 2);
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(w->hintId, 24);
  Send(Ev(kEventLeftUp, 600, 590));  // released outside: the last highlighted row
  EXPECT_EQ(value, 2);

  Press();
  Send(Move((int)w->x + 20, RowY(0) - 60, true));  // above the list: clamped to the first row
  EXPECT_EQ(list->highlighted, 0);
  EXPECT_EQ(d->hintShown, 0);
  Send(Move((int)w->x + 20, RowY(0) - 60, false));  // a move with the button up commits
  EXPECT_EQ(value, 0);
  EXPECT_EQ(list->selected, 0);
}

TEST_F(ListTest, KeyboardSkipsGreyedRowsAndCommitsByLetterOrEnter) {
  Send(Char('d'));
  EXPECT_EQ(w->state, 2);
  EXPECT_EQ(list->highlighted, 1);
  tInputEvent down = Key(kKeyDown);
  EXPECT_EQ(Send(&down), 1);
  EXPECT_EQ(down.type, kEventNone);
  Send(Key(kKeyDown));  // over the greyed "three"
  EXPECT_EQ(list->highlighted, 4);
  Send(Key(kKeyDown));
  EXPECT_EQ(list->highlighted, 4);
  Send(Move(10, 10));  // swallowed while open by keyboard
  EXPECT_EQ(list->highlighted, 4);
  Send(Char('d'));
  EXPECT_EQ(value, 4);
  EXPECT_EQ(w->state, 0);

  // Up stops where every row above is greyed.
  list->itemHints[0] = list->itemHints[1] = list->itemHints[2] = 9;
  Send(Char('d'));
  Send(Key(kKeyUp));
  EXPECT_EQ(list->highlighted, 4);
  // A held Enter commits once: its latch keeps it from Close.
  int result = 0;
  AddButton(200, 300, &result, "Close");
  Send(Key(kKeyEnter));
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(gEnterLatch, 1);
  EXPECT_EQ(result, 0);
  Send(Key(kKeyEnter));
  EXPECT_EQ(result, 0);
}

TEST_F(ListTest, EscapeKeepsTheChoiceAndLatches) {
  int result = 0;
  AddButton(200, 300, &result, "Close");
  Send(Char('d'));
  Send(Key(kKeyDown));
  tInputEvent esc = Key(kKeyEscape);
  EXPECT_EQ(Send(&esc), 1);
  EXPECT_EQ(esc.type, kEventNone);
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(gEscapeLatch, 1);
  EXPECT_EQ(result, 0);
}

TEST_F(ListTest, ShiftLettersShowTheHintsOfAGreyedListAndItsItems) {
  w->key = 'x';
  Hold(kVkShift);
  w->disabled = 1;
  w->hintId = 7;
  EXPECT_EQ(Send(Char('X')), 1);
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(d->hintX, w->x - 40);
  EXPECT_EQ(d->hintY, w->y - 12);
  Send(Char('X'));
  EXPECT_EQ(d->hintShown, 0);
  EXPECT_EQ(w->state, 0);  // a greyed list does not open

  w->disabled = 0;
  Hold(kVkShift, false);
  Send(Char('x'));
  ASSERT_EQ(w->state, 2);
  Hold(kVkShift);
  EXPECT_EQ(Send(Char('A')), 0);  // item a is free: no hint
  EXPECT_EQ(d->hintShown, 0);
  EXPECT_EQ(Send(Char('D')), 1);  // item d, "three", is greyed
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(w->hintId, 24);
  EXPECT_EQ(d->hintY, w->y - 17 + 17 * (3 - list->selected));
  EXPECT_EQ(Send(Char('D')), 0);
  EXPECT_EQ(w->hintId, 0);
  EXPECT_EQ(d->hintShown, 0);
  EXPECT_EQ(w->state, 2);

  // Off the gameplay page the letters show nothing.
  d->upperTab = 2;
  Send(Char('D'));
  EXPECT_EQ(d->hintShown, 0);
}

TEST_F(ListTest, StyleFiveTipsShowOnFreeRowsAndLockedItemsReadQuestionMarks) {
  list->style = kListStyleTips;
  list->itemTips[2] = 44;
  list->itemLocked[1] = 1;
  std::vector<tDrawnText> texts = Draw();
  EXPECT_NE(FindText(texts, "????"), nullptr);  // the closed box shows the chosen, locked item
  Press();
  Send(Move((int)w->x + 20, RowY(2), true));
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(w->hintId, 44);
  texts = Draw();
  EXPECT_NE(FindText(texts, "????"), nullptr);
  EXPECT_EQ(FindText(texts, "one"), nullptr);
}

TEST_F(ListTest, AnOpenListIsDrawnOverTheWidgetsAfterIt) {
  int result = 0;
  AddButton(100, 110, &result, "Close");
  Press();
  Draw();
  int lastDropdown = -1, lastButton = -1;
  for (int i = 0; i < gQuadRecorder.count; i++) {
    const int slot = QuadSlot(gQuadRecorder.quads[i]);
    if (slot == kTexDropdown) lastDropdown = i;
    if (slot == kTexCheckbox) lastButton = i;
  }
  EXPECT_GT(lastDropdown, lastButton);
  // Rows of the open list: the chosen row where the closed box shows its caption.
  const std::vector<tDrawnText> texts = DrawnTexts();
  const tDrawnText* one = FindText(texts, "one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->y, (int)w->y - 3);
  EXPECT_EQ(FindText(texts, "three")->dim, true);
}

// ---- key slots --------------------------------------------------------------------------------------

class KeySlotTest : public DialogTest {
 protected:
  int keys[13] = {};
  tWidget* slots[13] = {};
  void SetUp() override {
    DialogTest::SetUp();
    Open();
    for (int i = 0; i < 13; i++) {
      keys[i] = 'A' + i;
      slots[i] = AddSlot(20 + 30 * i, 200, &keys[i], i == 0 ? 'k' : 0);
    }
    for (int i = 0; i < 13; i++) ((tDialogKeySlot*)slots[i]->data)->next = slots[(i + 1) % 13];
    ((tDialogKeySlot*)slots[12]->data)->chain = 1;
  }
  int Armed() {
    for (int i = 0; i < 13; i++)
      if (slots[i]->state) return i;
    return -1;
  }
};

TEST_F(KeySlotTest, RingOfThirteenFillsInOrderAndTakenKeysComeBackAfterTheChainSlot) {
  Send(Char('k'));
  EXPECT_EQ(Armed(), 0);
  const char typed[] = "qwertyuiopasq";  // the last q takes slot 0's key
  for (int i = 0; i < 13; i++) {
    EXPECT_EQ(Armed(), i);
    Send(Char(typed[i]));
  }
  EXPECT_EQ(keys[12], 'Q');
  EXPECT_EQ(keys[0], '?');
  EXPECT_EQ(gKeySlotChain, 1);
  EXPECT_EQ(Armed(), 0);  // the '?' slot is armed after the chain slot
  Send(Char('z'));
  EXPECT_EQ(keys[0], 'Z');
  EXPECT_EQ(Armed(), -1);  // no '?' left: nothing armed
}

TEST_F(KeySlotTest, SpecialKeysStoreTheirCodesAndLatch) {
  const struct {
    tInputEvent e;
    int code;
    uint8_t enterLatch, escapeLatch;
  } cases[] = {
      {Char(' '), 20, 1, 0},          {Key(kKeyEnter), 4, 1, 0}, {Key(kKeyEscape), 6, 0, 1},
      {Key(kKeyDelete), 1, 0, 0},     {Key(kKeyBackspace), 1, 0, 0}, {Key(kKeyTab), 2, 0, 0},
      {Char('?'), '?', 0, 0},         {Char('7'), '7', 0, 0},    {Char('/'), '/', 0, 0},
  };
  int result = 0;
  AddButton(100, 300, &result, "Close");
  for (const auto& c : cases) {
    gEnterLatch = gEscapeLatch = 0;
    for (tWidget* s : slots) s->state = 0;
    keys[3] = 'D';
    keys[4] = c.code;  // held by the next slot: taken unless it is the no-key mark
    Send(Ev(kEventLeftDown, (int)slots[3]->x + 5, (int)slots[3]->y - 5));
    Send(c.e);
    EXPECT_EQ(keys[3], c.code) << c.code;
    EXPECT_EQ(keys[4], '?') << c.code;
    EXPECT_EQ(gEnterLatch, c.enterLatch) << c.code;
    EXPECT_EQ(gEscapeLatch, c.escapeLatch) << c.code;
    EXPECT_EQ(result, 0) << c.code;  // Enter and Escape bind; they do not close
  }
  // A key event the slot does not take leaves it armed.
  Send(Key(kKeyUp));
  EXPECT_GE(Armed(), 0);
}

TEST_F(KeySlotTest, ClickingASlotDisarmsTheOthersAndDrawsTheArmedCapPressed) {
  Send(Char('k'));
  Send(Ev(kEventLeftDown, (int)slots[5]->x, (int)slots[5]->y));
  EXPECT_EQ(Armed(), 5);
  EXPECT_EQ(slots[0]->state, 0);
  EXPECT_EQ(gKeySlotChain, 0);
  std::vector<tDrawnText> texts = Draw();
  int pressedCaps = 0;
  for (int i = 0; i < gQuadRecorder.count; i++)
    pressedCaps += QuadShows(gQuadRecorder.quads[i], kTexTextBoxes, TextBoxPicture("key pressed"));
  EXPECT_EQ(pressedCaps, 1);
  EXPECT_EQ(FindText(texts, "F"), nullptr);  // armed and in its hidden phase
  EXPECT_NE(FindText(texts, "G"), nullptr);
}
