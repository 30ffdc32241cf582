// Text fields: edit sequences, the caret from a pointer x, the pixel
// limit and the buffer limit.
#include "dialogs_fixture.h"

class TextFieldTest : public DialogTest {
 protected:
  char text[40] = {};
  tWidget* w = nullptr;
  tDialogTextField* f = nullptr;
  void Make(const char* start, double width = 92, int capacity = 40) {
    Open(kDialogSettings);
    strcpy(text, start);
    w = AddField(100, 100, text, capacity, width);
    f = (tDialogTextField*)w->data;
  }
  // The pointer x of the boundary before character i.
  int BoundaryX(int i) { return (int)w->x + 6 + TextWidthN(text, i); }
  void Type(const char* s) {
    for (; *s; s++) Send(Char(*s));
  }
  std::string Sel() { return std::string(text + f->selStart, text + f->selEnd); }
};

TEST_F(TextFieldTest, EditSequences) {
  const struct {
    const char* start;
    std::vector<tInputEvent> events;
    const char* want;
    int caret;
  } cases[] = {
      {"Anna", {Char('B'), Char('o')}, "Bo", 2},  // focus by letter selects all: typing replaces it
      {"Anna", {Key(kKeyRight), Char('s')}, "Annas", 5},
      {"Anna", {Key(kKeyLeft), Char('x')}, "xAnna", 1},  // Left with a selection goes to its start
      {"Anna", {Key(kKeyRight), Key(kKeyLeft), Key(kKeyBackspace)}, "Ana", 2},
      {"Anna", {Key(kKeyRight), Key(kKeyLeft), Key(kKeyDelete)}, "Ann", 3},
      {"Anna", {Key(kKeyBackspace)}, "", 0},  // with a selection both keys remove it
      {"Anna", {Key(kKeyLeft), Key(kKeyBackspace), Key(kKeyLeft)}, "Anna", 0},  // nothing before the start
      {"Anna", {Key(kKeyRight), Key(kKeyDelete), Key(kKeyRight)}, "Anna", 4},
      {"Anna", {Key(kKeyRight), Char('#')}, "Anna", 4},  // not an allowed character
      {"Anna", {Char('~')}, "", 0},                      // but it still replaces a selection
  };
  for (const auto& c : cases) {
    Close();
    Make(c.start);
    Send(Char('n'));
    ASSERT_EQ(w->state, 1);
    EXPECT_EQ(Sel(), c.start);
    for (tInputEvent e : c.events) Send(e);
    EXPECT_STREQ(text, c.want) << c.start;
    EXPECT_EQ(f->caret, c.caret) << c.want;
    EXPECT_EQ(f->length, (int)strlen(text));
  }
}

TEST_F(TextFieldTest, MouseSelectsByDoubleClickAndDragsBothWays) {
  Make("abcdefgh");
  Send(Ev(kEventLeftDown, BoundaryX(2), (int)w->y - 5));  // the first click focuses, all selected
  EXPECT_EQ(Sel(), "abcdefgh");
  Send(Ev(kEventLeftUp, BoundaryX(2), (int)w->y - 5));
  Send(Ev(kEventLeftDown, BoundaryX(4), (int)w->y - 5));
  EXPECT_EQ(f->caret, 4);
  EXPECT_EQ(f->dragging, 1);
  Send(Move(BoundaryX(6), (int)w->y - 5, true));
  EXPECT_EQ(Sel(), "ef");
  EXPECT_EQ(f->caretHidden, 1);
  Send(Move(BoundaryX(1), (int)w->y - 5, true));  // back past the start point
  EXPECT_EQ(Sel(), "bcd");
  EXPECT_EQ(f->caret, 1);
  Send(Ev(kEventLeftUp, BoundaryX(1), (int)w->y - 5));
  EXPECT_EQ(f->dragging, 0);

  tInputEvent dbl = Ev(kEventLeftDown, BoundaryX(3), (int)w->y - 5);
  dbl.doubleClick = 1;
  Send(dbl);
  EXPECT_EQ(Sel(), "abcdefgh");
  Send(dbl);  // all already selected: a plain click
  EXPECT_EQ(f->caret, 3);
  EXPECT_EQ(Sel(), "");
}

TEST_F(TextFieldTest, CaretFromXTakesTheNearerBoundaryAndTiesGoLeft) {
  // A second character of even width, so that its middle is a tie.
  char even = 0;
  for (char c = 'a'; c <= 'z' && !even; c++) {
    const char one[2] = {c, 0};
    if (TextWidth(one) % 2 == 0 && TextWidth(one) >= 4) even = c;
  }
  ASSERT_NE(even, 0);
  const char start[3] = {'W', even, 0};
  Make(start);
  const int b0 = BoundaryX(0), b1 = BoundaryX(1), b2 = BoundaryX(2);
  const struct {
    int px, want;
  } cases[] = {
      {b0 - 1, 0}, {b0, 0}, {b1 - 1, 1}, {b1, 1}, {b1 + 1, 1}, {(b1 + b2) / 2, 1}, {(b1 + b2) / 2 + 1, 2},
      {b2 - 1, 2}, {b2, 2}, {b2 + 30, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(TextFieldCaretFromX(w, c.px), c.want) << c.px - b0;
}

TEST_F(TextFieldTest, PixelLimitAndBufferLimit) {
  // Width 30: a text must stay narrower than 40 pixels.
  Make("", 30);
  Send(Char('n'));
  Type("WWWWWWWWWW");
  EXPECT_LT(TextWidth(text), 40);
  const int kept = f->length;
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, 10);
  Send(Key(kKeyBackspace));
  Type("ii");  // one wide character out lets two narrow ones in
  EXPECT_EQ(f->length, kept + 1);

  // A buffer of 6 bytes in a wide field: five characters and the terminator.
  Close();
  Make("", 400, 6);
  memset(text + 6, 'Z', sizeof text - 7);
  Send(Char('n'));
  Type("iiiiiiiiii");
  EXPECT_STREQ(text, "iiiii");
  EXPECT_EQ(text[6], 'Z');  // nothing written past the buffer
  Send(Key(kKeyLeft));
  Send(Key(kKeyLeft));
  Type("x");
  EXPECT_STREQ(text, "iiiii");
  EXPECT_EQ(text[6], 'Z');
}

TEST_F(TextFieldTest, EnterAndEscapeEndEditingOnlyAndLatch) {
  Make("proxy");
  int result = 0;
  AddButton(0, 300, &result, "Close");
  Send(Char('n'));
  tInputEvent enter = Key(kKeyEnter);
  EXPECT_EQ(Send(&enter), 1);
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(gEnterLatch, 1);
  Send(Char('n'));
  EXPECT_EQ(Send(Key(kKeyEscape)), 1);
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(result, 0);
  // A space that confirmed something is not typed; a greyed field takes nothing.
  Send(Char('n'));
  gEnterLatch = 1;
  Send(Char(' '));
  EXPECT_STREQ(text, "proxy");
  w->disabled = 1;
  gEnterLatch = 0;
  Send(Char('q'));
  EXPECT_STREQ(text, "proxy");
}

TEST_F(TextFieldTest, DrawsSelectionTextAndCaret) {
  Make("abc");
  Send(Char('n'));
  std::vector<tDrawnText> texts = Draw();
  const tDrawnText* t = FindText(texts, "abc");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, (int)w->x + 6);
  EXPECT_EQ(t->y, (int)w->y - 1);
  int plain = 0, caret = 0;
  for (int i = 0; i < gQuadRecorder.count; i++) {
    const tQuad& q = gQuadRecorder.quads[i];
    if (q.texture == 0) {
      plain++;
      EXPECT_EQ(q.x, w->x + 6);
      EXPECT_EQ(q.right - q.left, TextWidth("abc"));
    }
    caret += QuadShows(q, kTexTextBoxes, TextBoxPicture("caret"));
  }
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(caret, 1);
}
