// Check boxes, labels and push buttons: their input and drawing.
#include <cstring>

#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "platform/window.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "resources/textures.h"

// Turns mouse and key events into changes of a widget's state, and draws that state. Input
// handlers return 1 to claim an event and 0 to let it pass on. A check box writes its option
// through bound at once; a button pressed by mouse reports there on release, one pressed by key
// immediately. The dialog's listOpen, focus and closeCountdown decide which events a widget
// listens to.
constexpr int kCentreColumn = 8;
constexpr int kRefusedColumn = 4;
constexpr double kCheckSoundFactor = 0.3;
constexpr double kButtonSoundFactor = 0.6;
constexpr double kHoverTickFactor = 0.08;
constexpr int kHintWindowModePending = 23;
constexpr int kColumns = 15;
constexpr double kPanWidth = 800;  // the screen width the pan column divides
static const char kLockedCaption[] = "????";

// The two flags have opposite senses, so equal means the screen does not match the setting yet:
// windowMode 1 with gFullScreen 1 is pending, 1 with 0 is not.
bool WindowModeChangePending() { return (gSettings.windowMode != 0) == (gFullScreen != 0); }

// ---- check box -------------------------------------------------------------------------------

static const char* CheckBoxCaption(const tWidget* w) { return w->data ? (const char*)w->data : ""; }

// The caption is clickable too. With x 100, w 15 and an 80 pixel caption, the columns 98 to 207
// count; y is the bottom edge, so the box extends upward from it.
static bool InsideCheckBox(const tWidget* w, int px, int py) {
  return px >= w->x - 2 && px <= w->x + w->w + 12 + TextWidth(CheckBoxCaption(w)) && py >= w->y - w->h - 1 &&
         py <= w->y + 1;
}

static void CheckBoxHintShow(tDialog* dialog, tWidget* w) {
  if (WidgetIsWindowModeBox(w) && WindowModeChangePending()) w->hintId = kHintWindowModePending;
  DialogHintShow(dialog, w, w->x + 18, w->y - 12);
}

static void CheckBoxHintToggle(tDialog* dialog, tWidget* w) {
  // Ownership matters here: a hint that belongs to another widget is replaced by this one's
  // instead of being hidden.
  if (dialog->hintShown && dialog->hintOwner == w)
    DialogHintHide(dialog);
  else
    CheckBoxHintShow(dialog, w);
}

// Flips the box and writes its option; the window-mode box stores the
// inverse and tells whether its change waits for the dialog to close.
static void CheckBoxFlip(tDialog* dialog, tWidget* w) {
  w->state = !w->state;
  SamplePlay(kSoundTitleCheck, kCentreColumn, kCheckSoundFactor);
  if (WidgetIsWindowModeBox(w)) {
    *w->bound = !w->state;
    // Must come after the store above, so that the test sees the new setting.
    if (WindowModeChangePending())
      CheckBoxHintShow(dialog, w);
    else
      DialogHintHide(dialog);
  } else if (w->bound) {
    *w->bound = w->state;
  }
}

uint8_t CheckBoxInput(tDialog* dialog, tWidget* w, tInputEvent* event) {
  if (dialog->listOpen) return 0;
  if (event->type == kEventMouseMove && InsideCheckBox(w, event->x, event->y)) {
    // Elsewhere a move over the box returns 0 and shows nothing, unless the window mode is waiting
    // to change.
    if (DialogOnGameplayPage(dialog) || (WidgetIsWindowModeBox(w) && WindowModeChangePending())) {
      CheckBoxHintShow(dialog, w);
      return 1;
    }
    return 0;
  }
  if (event->type == kEventLeftDown && InsideCheckBox(w, event->x, event->y) && !w->disabled) {
    // The tutorial's boxes are for show: the click is claimed, but state and option stay as they
    // are.
    if (dialog->kind == kDialogTutorial) {
      SamplePlay(kSoundRefused, kRefusedColumn, kCheckSoundFactor);
      return 1;
    }
    CheckBoxFlip(dialog, w);
    return 1;
  }
  // While a key slot or text field has the keyboard, typed letters belong to it.
  if (event->type != kEventChar || dialog->focus) return 0;
  const int c = event->character;
  if (ActionKeyDown(kActionShift)) {
    // With Shift held the letter asks for the hint, even on a greyed box. A key2 of 'h' matches
    // 'H' (72 - 65 + 97 = 104); key2 values 1 to 9 are occurrence numbers and fail the range test.
    const bool hintLetter = w->key2 >= 'a' && w->key2 <= 'z' && c >= 'A' && c <= 'Z' && c - 'A' + 'a' == w->key2;
    if ((w->key != 0 && c == w->key) || hintLetter) {
      CheckBoxHintToggle(dialog, w);
      return 1;
    }
    return 0;
  }
  if (WidgetKeyMatches(w, event) && !w->disabled) {
    // Hide first: the flip may put up the pending window-mode hint, which hiding afterwards would
    // remove.
    DialogHintHide(dialog);
    CheckBoxFlip(dialog, w);
    return 1;
  }
  return 0;
}

void CheckBoxDraw(tWidget* w) {
  constexpr double kTex64 = 1.0 / 64;
  const double alpha = w->disabled ? 0.5 : 1.0;
  // Widths match the texture columns, 0 to 15 unchecked and 16 to 33 checked, so neither picture
  // is stretched.
  const double width = w->state ? 17 : 15;
  const double s0 = w->state ? 16 * kTex64 : 0;
  const double s1 = w->state ? 33 * kTex64 : 15 * kTex64;
  QuadDraw(SlotTexture(kTexCheckbox), w->x, w->y - 15, 0, 0, 0, width, 16, s0, 46 * kTex64, s1, 62 * kTex64, 1,
           1, 1, alpha);
  if (w->data == nullptr) return;
  const char* caption = w->locked ? kLockedCaption : CheckBoxCaption(w);
  TextDraw((int)w->x + 24, (int)w->y + 2, caption, kTextStyleBlue, w->disabled ? 1 : 0, 0, (uint8_t)w->key,
           (uint8_t)w->key2);
}

// ---- label ---------------------------------------------------------------------------------------

uint8_t LabelInput(tDialog* dialog, tWidget* w, tInputEvent* event) {
  const tWidget* b = w->buddy;
  if (b == nullptr || dialog->listOpen || event->type != kEventMouseMove || !b->disabled) return 0;
  const int px = event->x;
  const int py = event->y;
  // The area spans from the label's left edge to the right edge of its greyed buddy, using the
  // buddy's height. The hint is the buddy's own.
  if (px < w->x || px > b->x + b->w || py < b->y - b->h || py > b->y) return 0;
  DialogHintShow(dialog, w->buddy, b->x - 50, b->y - 16);
  return 1;
}

// ---- button -------------------------------------------------------------------------------------

static bool InsideButton(const tWidget* w, int px, int py) {
  return px >= w->x && px <= w->x + w->w && py >= w->y - w->h && py <= w->y;
}

static void ButtonPress(tWidget* w) {
  w->state = 1;
  SamplePlay(kSoundTitleButton, kCentreColumn, kButtonSoundFactor);
}

// The proxy field of the settings dialog keeps Enter and Escape to itself.
static bool ProxyFieldHasKeyboard(const tDialog* dialog) {
  for (const tWidget* o = dialog->firstWidget; o; o = o->next) {
    if (o->type != kWidgetTextField || !o->state || o->data == nullptr) continue;
    // Compares addresses, not text: the field is recognised by the buffer it edits.
    if (((const tDialogTextField*)o->data)->buffer == gSettings.proxy) return true;
  }
  return false;
}

static bool LetterMatchesButton(int c, char key) {
  if (key == 0 || c == 0) return false;
  if (c == key) return true;
  if (c >= 'A' && c <= 'Z' && c - 'A' + 'a' == key) return true;
  return c >= 'a' && c <= 'z' && c - 'a' + 'A' == key;
}

uint8_t ButtonInput(tDialog* dialog, tWidget* w, tInputEvent* event) {
  // DialogToggleClose sets the Close button's state just to show it pressed. Without this return,
  // the next mouse move would release it and could report a click.
  if (dialog->closeCountdown != 0) return 0;
  const tDialogButton* button = (const tDialogButton*)w->data;
  if (button == nullptr) return 0;
  if (button->kind == kButtonClose && event->type == kEventKey && !w->disabled && w->bound &&
      !dialog->listOpen && (!dialog->focus || dialog->kind == kDialogNameEntry) &&
      !ProxyFieldHasKeyboard(dialog)) {
    // DialogInit sets both latches, so a key still latched from opening the dialog does not close
    // it at once.
    const bool enter = event->key == kKeyEnter && !gEnterLatch;
    const bool escape = event->key == kKeyEscape && !gEscapeLatch;
    if (enter || escape) {
      gEnterLatch = 1;
      gEscapeLatch = 1;
      // There is no return after this press: state is now 1 and bound 5, so the pressed branch
      // below returns 0. As a dialog result, 5 counts down in DialogCloseCountdownStep, closing on
      // the fifth step at dt 1, whereas a mouse release's 1 closes on the first.
      ButtonPress(w);
      *w->bound = kButtonByKey;
    }
  }
  if (event->type == kEventChar && !w->disabled && !w->state && LetterMatchesButton(event->character, w->key)) {
    ButtonPress(w);
    if (w->bound) *w->bound = kButtonByKey;
    return 1;
  }
  const bool move = event->type == kEventMouseMove;
  const bool inside = InsideButton(w, event->x, event->y);
  if (w->state) {
    // A result already reported keeps the button pressed and must not be overwritten by a later
    // release.
    if (w->bound && *w->bound != 0) return 0;
    // A move without the left button also counts as the release, in case the button-up event never
    // arrived. Letting go outside the button cancels the press.
    if (event->type == kEventLeftUp || (move && !event->leftButton)) {
      w->state = 0;
      SamplePlay(kSoundTitleButton, kCentreColumn, kButtonSoundFactor);
      if (inside && !w->disabled && w->bound) *w->bound = kButtonByMouse;
      w->hover = 0;
    }
    return 0;
  }
  if (event->type == kEventLeftDown && inside && !w->disabled) {
    ButtonPress(w);
    return 1;
  }
  if (move) {
    const uint8_t before = w->hover;
    w->hover = inside && !w->disabled ? 1 : 0;
    // Ticks on entry, not on every move inside. The sound is panned by the button's centre: x 300
    // and width 100 give 350 / 800 * 15 = 6.56, column 6.
    if (w->hover && !before) {
      int column = (int)((w->x + button->width / 2) / kPanWidth * kColumns);
      if (column < 1) column = 1;
      if (column > kColumns) column = kColumns;
      SamplePlay(kSoundClick, column, kHoverTickFactor);
    }
  }
  return 0;
}

void ButtonDraw(tWidget* w) {
  const tDialogButton* button = (const tDialogButton*)w->data;
  if (button == nullptr) return;
  const double alpha = w->disabled ? 0.5 : 1.0;
  const double tint = !w->disabled && w->state ? 0.9 : 1.0;
  if (button->kind == kButtonNext || button->kind == kButtonBack) {
    constexpr double kTex256 = 1.0 / 256;
    const bool lit = w->hover && !w->state;
    const bool next = button->kind == kButtonNext;
    // Left texture column of a 20 wide arrow. A hovered, unpressed Next takes 111, so the quad
    // runs from 131 back to 111.
    const int c0 = next ? (lit ? 111 : 67) : (lit ? 133 : 89);
    // Mirrored left to right: the texture runs from its right column to its left.
    QuadDraw(SlotTexture(kTexRegularPieces + 1), w->x, w->y - 1, 0, 0, -20, 20, 0, (c0 + 20) * kTex256,
             236 * kTex256, c0 * kTex256, 1, tint, tint, tint, alpha);
    return;
  }
  constexpr double kTex64 = 1.0 / 64;
  const uint32_t tex = SlotTexture(kTexCheckbox);
  const double top = w->y - 23;
  const double width = button->width;
  ThreeColumnBand(tex, w->x, top, top + 22, width, 0, 23 * kTex64, tint, tint, tint, alpha);
  // With x 300 and width 100 the centre is 368, so a 60 pixel caption starts at 338.
  const int centre = (int)(w->x + 18 + width / 2);
  const int style = w->hover && !w->state ? kTextStyleGreen : kTextStyleBlue;
  TextDraw(centre - TextWidth(button->text) / 2, (int)w->y - 3, button->text, style, w->disabled ? 1 : 0, 0,
           (uint8_t)w->key, (uint8_t)w->key2);
}
