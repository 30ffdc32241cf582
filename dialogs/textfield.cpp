// Text fields: a short text edited in place with a caret, a mouse
// selection and the deletion keys. A character is taken only while the
// whole text still fits the field's width, and never beyond its buffer.
#include <cstring>

#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/text.h"
#include "resources/textures.h"

// Edits and draws the text field that hangs on a widget's data pointer. TextFieldInput sorts the
// events: mouse events set the caret and selection, keys go to KeyInput and typed characters to
// CharacterInput. The widget's state marks the focused field, while dialog->focus tells the rest
// of the dialog that some field has the keyboard. The selection covers selStart up to but not
// including selEnd and is empty when they are equal; the caret is a position from 0 to length.
// TextFieldCaretBlink needs the elapsed time to flip the caret that TextFieldDraw shows.
constexpr double kBlinkShown = 30;
constexpr double kBlinkHidden = 22;
constexpr int kTextInset = 6;      // the text starts 6 px into the field
constexpr int kFitSlack = 10;      // a text may be up to width + 10 wide
constexpr int kScratchSize = 256;  // larger than every field's buffer

static tDialogTextField* FieldOf(const tWidget* w) { return (tDialogTextField*)w->data; }

// Restarts the blink in its shown phase, so the caret is visible right after an edit or a move.
static void CaretShow(tDialogTextField* f) {
  f->caretHidden = 0;
  f->blinkTimer = kBlinkShown;
}

// Selects the whole text, so the next allowed character replaces it unless the caret is moved
// first.
void TextFieldFocus(tDialog* dialog, tWidget* w) {
  tDialogTextField* f = FieldOf(w);
  w->state = 1;
  dialog->focus = 1;
  CaretShow(f);
  f->caret = f->length;
  f->selStart = 0;
  f->selEnd = f->length;
}

static void Unfocus(tDialog* dialog, tWidget* w) {
  w->state = 0;
  dialog->focus = 0;
}

static bool AllowedCharacter(int c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // strchr also finds the terminator, so without the zero test a character of 0 would pass.
  return c != 0 && strchr(" ?.,!;:-+'&%/=_@", c) != nullptr;
}

// Needs from <= to <= length. The extra byte moves the terminator along: removing 1..3 from "abcd"
// moves 4 - 3 + 1 = 2 bytes and leaves "ad".
static void RemoveRange(tDialogTextField* f, int from, int to) {
  memmove(f->buffer + from, f->buffer + to, f->length - to + 1);
  f->length = (int)strlen(f->buffer);
}

// Returns 1 only when Enter or Escape is used up. Editing keys return 0 even after changing the
// text.
static uint8_t KeyInput(tDialog* dialog, tWidget* w, tDialogTextField* f, int key) {
  const bool selection = f->selStart < f->selEnd;
  switch (key) {
    case kKeyEnter:
      Unfocus(dialog, w);
      // A held Enter acts once: its repeat must not press Close as well.
      if (dialog->kind == kDialogNameEntry) return 0;
      gEnterLatch = 1;
      return 1;
    case kKeyEscape:
      if (gEscapeLatch) return 0;
      Unfocus(dialog, w);
      gEscapeLatch = 1;
      return 1;
    case kKeyLeft:
      // With a selection the arrow only collapses it to the near end. Without one the caret moves
      // alone, so selStart and selEnd may lag behind it; while they are equal, their position
      // doesn't matter to later edits.
      if (selection)
        f->caret = f->selEnd = f->selStart;
      else if (f->caret > 0)
        f->caret--;
      break;
    case kKeyRight:
      if (selection)
        f->caret = f->selStart = f->selEnd;
      else if (f->caret < f->length)
        f->caret++;
      break;
    case kKeyBackspace:
    case kKeyDelete:
      if (selection) {
        RemoveRange(f, f->selStart, f->selEnd);
        f->caret = f->selStart;
        f->selEnd = f->selStart;
      } else if (key == kKeyBackspace && f->caret > 0) {
        RemoveRange(f, f->caret - 1, f->caret);
        f->caret--;
      } else if (key == kKeyDelete && f->caret < f->length) {
        RemoveRange(f, f->caret, f->caret + 1);
      }
      break;
    default:
      return 0;
  }
  CaretShow(f);
  return 0;
}

// A typed character: built in a scratch copy and taken when it fits both
// the width and the buffer.
static void CharacterInput(tDialogTextField* f, int c) {
  const bool selection = f->selStart < f->selEnd;
  const int from = selection ? f->selStart : f->caret;
  const int to = selection ? f->selEnd : f->caret;
  const bool insert = AllowedCharacter(c);
  char scratch[kScratchSize];
  // Typing one character over 1..3 of a five-character text gives 1 + 1 + 2 = 4. The tests below
  // add one for the terminator.
  const int newLength = from + (insert ? 1 : 0) + (f->length - to);
  if (newLength + 1 <= f->capacity && newLength + 1 <= kScratchSize) {
    memcpy(scratch, f->buffer, from);
    int at = from;
    if (insert) scratch[at++] = (char)c;
    memcpy(scratch + at, f->buffer + to, f->length - to);
    scratch[newLength] = 0;
    // The width is measured on the copy, so a refused character leaves text, caret and selection
    // untouched.
    if (TextWidth(scratch) < f->width + kFitSlack) {
      memcpy(f->buffer, scratch, newLength + 1);
      f->caret = at;
      f->selStart = f->selEnd = at;
    }
  }
  f->length = (int)strlen(f->buffer);
  CaretShow(f);
}

// The field is drawn upwards from w->y, 22 high and width + 20 wide; this allows 2 px more on
// every side.
static bool InsideField(const tWidget* w, const tDialogTextField* f, int px, int py) {
  return px >= w->x - 2 && px <= w->x + 22 + f->width && py >= w->y - 22 && py <= w->y + 2;
}

uint8_t TextFieldInput(tDialog* dialog, tWidget* w, tInputEvent* event) {
  tDialogTextField* f = FieldOf(w);
  if (f == nullptr) return 0;
  if (event->type == kEventChar && event->character == ' ' && gEnterLatch) return 0;
  if (w->disabled) return 0;
  // The shortcut works only while no list is open and no field has focus, so typing in one field
  // can't jump to another.
  if (!w->state && WidgetKeyMatches(w, event) && !dialog->listOpen && !dialog->focus) {
    TextFieldFocus(dialog, w);
    return 1;
  }
  if (event->type == kEventLeftDown) {
    if (!InsideField(w, f, event->x, event->y)) return 0;
    if (!w->state) {
      // Clears the other fields' state so that one field at most takes the keys. This first click
      // selects all instead of placing the caret.
      for (tWidget* o = dialog->firstWidget; o; o = o->next)
        if (o->type == kWidgetTextField && o != w) o->state = 0;
      TextFieldFocus(dialog, w);
      return 1;
    }
    // If everything is already selected, a double click falls through and places the caret
    // instead.
    if (event->doubleClick && !(f->selStart == 0 && f->selEnd == f->length)) {
      f->selStart = 0;
      f->caret = f->anchor = f->selEnd = f->length;
      f->dragging = 0;
      CaretShow(f);
      return 1;
    }
    f->caret = f->anchor = f->selStart = f->selEnd = TextFieldCaretFromX(w, event->x);
    f->dragging = 1;
    CaretShow(f);
    return 1;
  }
  const bool move = event->type == kEventMouseMove;
  // A drag also ends on a move without the button, which covers a release this field never
  // received.
  if (f->dragging && (event->type == kEventLeftUp || (move && !event->leftButton) || !w->state)) {
    f->dragging = 0;
    return 1;
  }
  if (move && f->dragging && w->state) {
    f->caret = TextFieldCaretFromX(w, event->x);
    // The anchor stays where the button went down and the ends are sorted: anchor 5 with caret 2
    // selects 2..5.
    f->selStart = f->anchor < f->caret ? f->anchor : f->caret;
    f->selEnd = f->anchor < f->caret ? f->caret : f->anchor;
    f->caretHidden = 1;
    f->blinkTimer = kBlinkShown;
    return 1;
  }
  if (!w->state) return 0;
  if (event->type == kEventKey) return KeyInput(dialog, w, f, event->key);
  if (event->type == kEventChar) {
    CharacterInput(f, event->character);
    return 1;
  }
  return 0;
}

// Finds the character boundary nearest to px by measuring ever longer prefixes. With boundaries at
// 106 and 114, px 111 is 3 from the right one and 5 from the left, so it gives 1; a tie goes left.
int TextFieldCaretFromX(const tWidget* w, int px) {
  const tDialogTextField* f = FieldOf(w);
  const int left = (int)w->x + kTextInset;
  if (px < left) return 0;
  if (px > left + TextWidth(f->buffer)) return f->length;
  int before = left;
  for (int i = 0; i <= f->length; i++) {
    const int b = left + TextWidthN(f->buffer, i);
    if (px < b) return (b - px < px - before) ? i : i - 1;
    before = b;
  }
  return f->length;
}

void TextFieldCaretBlink(tWidget* w, double dt) {
  tDialogTextField* f = FieldOf(w);
  if (f == nullptr || !w->state) return;
  f->blinkTimer -= dt;
  if (f->blinkTimer > 0) return;
  f->caretHidden = !f->caretHidden;
  // Adding to the timer keeps the overshoot: 5 left and dt 8 give -3, then hiding makes it 19.
  f->blinkTimer += f->caretHidden ? kBlinkHidden : kBlinkShown;
}

void TextFieldDraw(tWidget* w) {
  const tDialogTextField* f = FieldOf(w);
  if (f == nullptr) return;
  constexpr double kTex64 = 1.0 / 64;
  const uint32_t tex = SlotTexture(kTexTextBoxes);
  const double alpha = w->disabled ? 0.5 : 1.0;
  const double t0 = w->state ? 21 * kTex64 : 0;
  const double t1 = w->state ? 43 * kTex64 : 22 * kTex64;
  const double width = f->width;
  // Three slices make the box: fixed 10 px ends and a middle stretched to the field's width. Focus
  // only changes the texture rows.
  QuadDraw(tex, w->x, w->y, 0, 0, -22, 10, 0, 0, t0, 10 * kTex64, t1, 1, 1, 1, alpha);
  QuadDraw(tex, w->x + 10, w->y, 0, 0, -22, width, 0, 10 * kTex64, t0, 32 * kTex64, t1, 1, 1, 1, alpha);
  QuadDraw(tex, w->x + 10 + width, w->y, 0, 0, -22, 10, 0, 54 * kTex64, t0, 1, t1, 1, 1, 1, alpha);
  const int left = (int)w->x + kTextInset;
  // Drawn before the text so the highlight lies behind it.
  if (w->state && f->selStart < f->selEnd) {
    const int a = left + TextWidthN(f->buffer, f->selStart);
    const int b = left + TextWidthN(f->buffer, f->selEnd);
    QuadDraw(0, a, w->y - 18, 0, 0, 0, b - a, 15, 0, 0, 1, 1, 0.93, 0.78, 0.88, 1);
  }
  TextDraw(left, (int)w->y - 1, f->buffer, kTextStyleBlue, w->disabled ? 1 : 0, 0, 0, 0);
  if (w->state && !f->caretHidden) {
    const double cx = w->x + 4 + TextWidthN(f->buffer, f->caret);
    QuadDraw(tex, cx, w->y, 0, 0, -22, 10, 0, 0, 43 * kTex64, 10 * kTex64, 1);
  }
}
