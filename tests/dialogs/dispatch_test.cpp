// DialogInput: the logic callback first, hints that end with a mouse move,
// the keyboard focus, and which widget acts on its shortcut letter.
#include "dialogs_fixture.h"

// Sends keys and mouse events to a whole dialog and checks which widget reacts, whether a hint
// appears and who holds the keyboard afterwards. Letters arrive as character events, while Shift
// and Alt are read as held keys from the fake OS, so a test sets them with Hold before sending or
// drawing. The largest test compares each widget type with a table of expected reactions; the last
// one reads the shortcut marks from what the dialog draws.
class DispatchTest : public DialogTest {};

static int gLogicCalls;
// Returning 1 claims the event: DialogInput passes the 1 on and no widget sees the letter.
static uint8_t ConsumingLogic(tDialog*, tInputEvent*) {
  gLogicCalls++;
  return 1;
}

TEST_F(DispatchTest, ConsumingLogicKeepsTheEventFromEveryWidget) {
  Open();
  d->logic = ConsumingLogic;
  int value = 0;
  tWidget* box = DialogAddControl(d, 10, 10, kWidgetCheckBox, (void*)"box", &value, nullptr, 'b', 0);
  gLogicCalls = 0;
  EXPECT_EQ(Send(Char('b')), 1);
  EXPECT_EQ(gLogicCalls, 1);
  EXPECT_EQ(box->state, 0);
  EXPECT_EQ(value, 0);
}

TEST_F(DispatchTest, MouseMoveEndsAHintShownByKey) {
  Open(kDialogScores);
  int value = 0;
  // The last argument is the hint letter, which makes Shift with B show the hint where B alone
  // would toggle the box.
  tWidget* box = DialogAddControl(d, 10, 10, kWidgetCheckBox, (void*)"box", &value, nullptr, 'b', 'b');
  box->hintId = 25;
  Hold(kVkShift);
  EXPECT_EQ(Send(Char('B')), 1);
  EXPECT_EQ(d->hintShown, 1);
  EXPECT_EQ(d->hintOwner, box);
  EXPECT_EQ(value, 0);
  Send(Move(500, 500));
  EXPECT_EQ(d->hintShown, 0);
  // Shift is still held from above, so these letters keep acting on the hint and not on the value.
  Send(Char('B'));  // toggling: shown again, then off
  EXPECT_EQ(d->hintShown, 1);
  Send(Char('B'));
  EXPECT_EQ(d->hintShown, 0);
}

TEST_F(DispatchTest, ClicksMoveTheKeyboardAndTheFocusSaysWhoHoldsIt) {
  Open();
  char a[40] = "one", b[40] = "two";
  tWidget* fa = AddField(10, 30, a, sizeof a);
  tWidget* fb = AddField(10, 80, b, sizeof b);
  // The press alone gives the field the keyboard; the release that follows only completes the
  // click.
  Send(Ev(kEventLeftDown, (int)fa->x + 5, (int)fa->y - 5));
  EXPECT_EQ(fa->state, 1);
  EXPECT_EQ(d->focus, 1);  // the next key goes to the field, not to the tab keys
  Send(Ev(kEventLeftUp, (int)fa->x + 5, (int)fa->y - 5));
  Send(Ev(kEventLeftDown, (int)fb->x + 5, (int)fb->y - 5));
  EXPECT_EQ(fa->state, 0);
  EXPECT_EQ(fb->state, 1);
  EXPECT_EQ(d->focus, 1);
  Send(Ev(kEventLeftUp, (int)fb->x + 5, (int)fb->y - 5));
  Send(Ev(kEventRightDown, 600, 500));  // anywhere else ends typing
  EXPECT_EQ(fb->state, 0);
  EXPECT_EQ(d->focus, 0);
}

// The shortcut table: what a widget's letter does over Shift, an open list,
// a focused widget and greying.
TEST_F(DispatchTest, ShortcutLettersByTypeShiftListFocusAndGreying) {
  enum { kList, kBox, kSlot, kField, kButton };
  for (int type = kList; type <= kButton; type++) {
    // Each bit of mask is one condition, so 16 values cover every combination. Mask 9, for
    // instance, is Shift held over a greyed widget.
    for (int mask = 0; mask < 16; mask++) {
      const bool shift = mask & 1, listOpen = mask & 2, focus = mask & 4, greyed = mask & 8;
      SetUp();
      Open();
      d->upperTab = 1;  // the settings dialog's gameplay page
      int value = 0;
      char text[40] = "abc";
      tWidget* w = nullptr;
      switch (type) {
        case kList:
          w = AddList(10, 30, &value, 'q', {"one", "two"});
          break;
        case kBox:
          w = DialogAddControl(d, 10, 30, kWidgetCheckBox, (void*)"box", &value, nullptr, 'q', 'q');
          break;
        case kSlot:
          w = AddSlot(10, 30, &value, 'q');
          break;
        case kField:
          w = AddField(10, 30, text, sizeof text, 92, 'q');
          break;
        case kButton:
          w = AddButton(10, 30, &value, "Go", 7, 'q');
          break;
      }
      w->disabled = greyed;
      // The list and focus flags are set on the dialog by hand, with no list really open and no
      // widget really focused, so only the flags decide.
      d->listOpen = listOpen;
      d->focus = focus;
      Hold(kVkShift, shift);
      Send(Char(shift ? 'Q' : 'q'));
      bool acted = false, hint = d->hintShown;
      // A list that takes its letter goes to state 2, the other types go to state 1.
      switch (type) {
        case kList:
          acted = w->state == 2;
          break;
        case kBox:
          acted = w->state == 1;
          break;
        case kSlot:
        case kField:
        case kButton:
          acted = w->state == 1;
          break;
      }
      bool wantAct = false, wantHint = false;
      // Letters normally need both conditions: no open list and no widget that is taking the keys.
      const bool free = !listOpen && !focus;
      switch (type) {
        // With Shift a list does not open, and it explains itself only while it is greyed.
        case kList:
          wantAct = !shift && free && !greyed;
          wantHint = shift && free && greyed;
          break;
        // Unlike a list, a check box shows its hint with Shift whether or not it is greyed.
        case kBox:
          wantAct = !shift && free && !greyed;
          wantHint = shift && free;
          break;
        // Key slots and text fields ignore Shift and show no hint by letter.
        case kSlot:
        case kField:
          wantAct = free && !greyed;
          break;
        // A button takes its letter even over an open list or a focused widget; only greying stops
        // it.
        case kButton:
          wantAct = !greyed;
          break;
      }
      EXPECT_EQ(acted, wantAct) << "type " << type << " shift " << shift << " list " << listOpen << " focus "
                                << focus << " greyed " << greyed;
      EXPECT_EQ(hint, wantHint) << "type " << type << " shift " << shift << " list " << listOpen << " focus "
                                << focus << " greyed " << greyed;
      if (type == kButton && wantAct) {
        EXPECT_EQ(value, kButtonByKey);
      }
      // Closing the dialog here keeps the 5 * 16 rounds apart and checks after each that the
      // dialog pools are empty again.
      TearDown();
    }
  }
}

TEST_F(DispatchTest, SharedLetterActsOnEveryWidgetThatHasIt) {
  Open();
  int a = 0, b = 0;
  tWidget* box = DialogAddControl(d, 10, 30, kWidgetCheckBox, (void*)"box", &a, nullptr, 'c', 0);
  tWidget* other = DialogAddControl(d, 10, 60, kWidgetCheckBox, (void*)"other", &b, nullptr, 'c', 0);
  // The capital is sent without Shift held and still toggles, so the held key decides and not the
  // letter's case. One box taking the letter must not keep it from the other.
  EXPECT_EQ(Send(Char('C')), 1);
  EXPECT_EQ(box->state + other->state, 2);
  EXPECT_EQ(a + b, 2);
}

TEST_F(DispatchTest, AltUnderlinesTheKeyAndAltShiftShowsHintLetters) {
  Open();
  int value = 0;
  tWidget* list = AddList(100, 30, &value, 'd', {"one", "two"});
  DialogAddControl(d, 10, 30, kWidgetLabel, (void*)"Difficulty:", nullptr, list, 'd', 'x');
  // Each underline is counted as one begun batch of quads. The first check, without Alt, shows
  // that this dialog draws no other batch that would disturb the count.
  auto underlines = [&]() {
    Draw();
    return gGfxFake.opCounts[kGfxOpQuadsBegin];
  };
  EXPECT_EQ(underlines(), 0);
  Hold(kVkAlt);
  EXPECT_EQ(underlines(), 1);  // the label's d
  list->disabled = 1;
  EXPECT_EQ(underlines(), 0);  // a dimmed caption shows no shortcut
  // Alt is still held, so this draw sees both keys, which is what brings up the hint letter.
  Hold(kVkShift);
  std::vector<tDrawnText> texts = Draw();
  // The greyed list's label is dimmed, lacks the hint letter x and so shows it after it.
  const tDrawnText* suffix = FindText(texts, ": x");
  ASSERT_NE(suffix, nullptr);
  EXPECT_TRUE(suffix->dim);
  list->disabled = 0;
  // Both keys are still held, so only the greying has changed since the last draw.
  texts = Draw();
  EXPECT_EQ(FindText(texts, ": x"), nullptr);  // only while the buddy is greyed
}
