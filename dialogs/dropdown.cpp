// The drop-down list: a press-drag-release menu with the mouse, or opened
// by its letter and driven by the keyboard; greyed items are skipped and
// explain themselves through their hints.
#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "render/quad.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "resources/textures.h"

// Runs a list widget as a small state machine: closed, it waits for its letter or a press inside
// its box; open, it moves a highlight that a commit copies into the selection and the bound value.
// The selected row stays on the widget's own spot and the other rows lie above and below it, so
// input, hint positions and drawing all count rows from list->selected. Opening raises
// dialog->listOpen, which keeps other closed lists from reacting until ListClose clears it.
// DialogControlsDraw paints closed lists in its first pass and open ones in a second, so an open
// list covers its neighbours.
constexpr int kListClosed = 0;
constexpr int kListByMouse = 1;
constexpr int kListByKeyboard = 2;
constexpr int kRowHeight = 17;
constexpr double kOpenSoundFactor = 0.3;
constexpr int kCentreColumn = 8;
constexpr int kLetterHintsMax = 9;  // a..i name the first nine items
static const char kLockedCaption[] = "????";
constexpr double kTex64 = 1.0 / 64;

static void ListClose(tDialog* dialog, tWidget* w) {
  w->state = kListClosed;
  dialog->listOpen = 0;
  DialogHintHide(dialog);
}

static void ListOpen(tDialog* dialog, tWidget* w, tDialogList* list, int how) {
  DialogHintHide(dialog);
  w->state = how;
  SamplePlay(kSoundDialogOpen, kCentreColumn, kOpenSoundFactor);
  dialog->listOpen = 1;
  // Starting on the selected row means that a commit without any movement keeps the old choice.
  list->highlighted = list->selected;
}

static void ListCommit(tDialog* dialog, tWidget* w, tDialogList* list) {
  list->selected = list->highlighted;
  if (w->bound) *w->bound = list->selected;
  ListClose(dialog, w);
}

// Gives a hint the height of its row, counted from the selected one: with w->y 200 and row 2
// selected, row 0 is anchored at 200 - 17 - 34 = 149.
static double RowAnchorY(const tWidget* w, const tDialogList* list, int row) {
  return w->y - kRowHeight + kRowHeight * (row - list->selected);
}

static uint8_t ClosedInput(tDialog* dialog, tWidget* w, tDialogList* list, tInputEvent* event) {
  if (WidgetKeyMatches(w, event) && !dialog->listOpen && !dialog->focus) {
    const bool shift = ActionKeyDown(kActionShift);
    // A greyed list can't open, so Shift with its letter explains it instead. Without Shift the
    // letter opens an enabled list, and the remaining combinations return 0 with the event
    // untouched.
    if (shift && DialogOnGameplayPage(dialog) && w->disabled) {
      DialogHintToggle(dialog, w, w->x - 40, w->y - 12);
      return 1;
    }
    if (!shift && !w->disabled) {
      ListOpen(dialog, w, list, kListByKeyboard);
      return 1;
    }
    return 0;
  }
  if (event->type == kEventLeftDown && !dialog->listOpen && !dialog->focus && !w->disabled) {
    const int px = event->x;
    const int py = event->y;
    // The same 23 pixels above w->y that the closed box is drawn in; a change to one needs the
    // other.
    if (px >= w->x && px <= w->x + w->w && py >= w->y - 23 && py <= w->y) {
      ListOpen(dialog, w, list, kListByMouse);
      return 1;
    }
  }
  return 0;
}

// Steps the keyboard highlight by step, never ending on a greyed row.
static void HighlightStep(tDialogList* list, int step) {
  const int before = list->highlighted;
  int h = before;
  do {
    const int next = h + step;
    // Running off either end stops the walk even on a greyed row, which is why the result is
    // checked once more below. With rows 0 to 3, row 3 greyed and the highlight on 2, a step down
    // reaches 3, stops there and falls back to 2.
    if (next < 0 || next > list->count - 1) break;
    h = next;
  } while (list->itemHints[h] != 0);
  list->highlighted = list->itemHints[h] != 0 ? before : h;
}

static uint8_t OpenInput(tDialog* dialog, tWidget* w, tDialogList* list, tInputEvent* event) {
  // Counts from 1, so that 0 can mean that no item letter was typed.
  int letter = 0;
  if (event->type == kEventChar) {
    const int c = event->character;
    if (c >= 'a' && c <= 'a' + kLetterHintsMax - 1) letter = c - 'a' + 1;
    if (c >= 'A' && c <= 'A' + kLetterHintsMax - 1) letter = c - 'A' + 1;
  }
  const bool byKeyboard = w->state == kListByKeyboard;
  const bool isKey = event->type == kEventKey;
  // Escape closes without a commit, so selection and bound value stay as they were. The latch and
  // the emptied event keep the same key press from acting again further on.
  if (byKeyboard && !gEscapeLatch && isKey && event->key == kKeyEscape) {
    ListClose(dialog, w);
    gEscapeLatch = 1;
    event->type = kEventNone;
    return 1;
  }
  // The list's own letter commits just for a keyboard opening, while Enter also commits a list
  // that is held open by the mouse.
  if ((byKeyboard && !w->disabled && WidgetKeyMatches(w, event)) || (isKey && event->key == kKeyEnter)) {
    ListCommit(dialog, w, list);
    // A held Enter acts once: its repeat must not press Close as well.
    if (isKey) gEnterLatch = 1;
    event->type = kEventNone;
    return 1;
  }
  if (isKey && byKeyboard && !w->disabled && (event->key == kKeyDown || event->key == kKeyUp)) {
    HighlightStep(list, event->key == kKeyDown ? 1 : -1);
    DialogHintHide(dialog);
    event->type = kEventNone;
    return 1;
  }
  if (letter && byKeyboard && ActionKeyDown(kActionShift) && DialogOnGameplayPage(dialog) &&
      letter <= list->count && list->itemHints[letter - 1] != 0) {
    const int hint = list->itemHints[letter - 1];
    // The same letter pressed a second time takes its hint away again; another greyed item's
    // letter moves the box to that row.
    if (w->hintId == hint) {
      w->hintId = 0;
      DialogHintHide(dialog);
      return 0;
    }
    w->hintId = hint;
    DialogHintShow(dialog, w, w->x, RowAnchorY(w, list, letter - 1));
    return 1;
  }
  const bool move = event->type == kEventMouseMove;
  // A move with the button already up counts as the release, so the list still closes when the
  // release event itself never arrived here.
  if (w->state == kListByMouse && (event->type == kEventLeftUp || (move && !event->leftButton))) {
    ListCommit(dialog, w, list);
    return 0;
  }
  if (!move) return 0;
  // Mouse moves are swallowed here, so the pointer can't disturb a highlight driven by the keys.
  if (byKeyboard) return 1;
  const int before = list->highlighted;
  // Rows begin 21 pixels above their baseline, as the highlight is drawn. With w->y 200 and row 2
  // selected, event y 180 gives (180 + 21 - 166) / 17 = 2, the selected row itself. The x position
  // plays no part.
  const int r = (int)((event->y + 21 - (w->y - kRowHeight * list->selected)) / kRowHeight);
  const bool inside = r >= 0 && r <= list->count - 1;
  list->highlighted = r < 0 ? 0 : (r > list->count - 1 ? list->count - 1 : r);
  const int h = list->highlighted;
  if (list->itemHints[h] != 0) {
    if (inside) {
      w->hintId = list->itemHints[h];
      DialogHintShow(dialog, w, w->x, RowAnchorY(w, list, h));
    }
    // A greyed row can't be highlighted, so the last allowed row stays and is what a release would
    // commit.
    list->highlighted = before;
  } else if (list->style == kListStyleTips && list->itemTips[h] != 0 && inside) {
    w->hintId = list->itemTips[h];
    DialogHintShow(dialog, w, w->x, RowAnchorY(w, list, h));
  }
  return 1;
}

uint8_t DropDownInput(tDialog* dialog, tWidget* widget, tInputEvent* event) {
  tDialogList* list = (tDialogList*)widget->data;
  if (list == nullptr) return 0;
  if (widget->state == kListClosed) return ClosedInput(dialog, widget, list, event);
  return OpenInput(dialog, widget, list, event);
}

// ---- drawing -------------------------------------------------------------------------------------

constexpr double kGreyedAlpha = 0.5;

static const char* ItemCaption(const tDialogList* list, int i) {
  return list->itemLocked[i] ? kLockedCaption : list->items[i];
}

// Draws a strip with fixed ends, 16 pixels left and 17 right, and a middle stretched to width, so
// the whole is width + 33 pixels wide. The hint panel uses it too.
void ThreeColumnBand(uint32_t texture, double x, double top, double bottom, double width, double t0, double t1,
                     double r, double g, double b, double a) {
  const double h = bottom - top;
  QuadDraw(texture, x, top, 0, 0, 0, 16, h, 0, t0, 17 * kTex64, t1, r, g, b, a);
  QuadDraw(texture, x + 16, top, 0, 0, 0, width, h, 17 * kTex64, t0, 27 * kTex64, t1, r, g, b, a);
  QuadDraw(texture, x + 16 + width, top, 0, 0, 0, 17, h, 46 * kTex64, t0, 1, t1, r, g, b, a);
}

void DropDownDraw(tWidget* w) {
  const tDialogList* list = (const tDialogList*)w->data;
  if (list == nullptr) return;
  const int x = (int)w->x;
  const int y = (int)w->y;
  if (w->state == kListClosed) {
    const double alpha = w->disabled ? kGreyedAlpha : 1.0;
    // The box stands 1 px above the widget's bottom edge.
    ThreeColumnBand(SlotTexture(kTexCheckbox), w->x, w->y - 23, w->y - 1, list->width, 23 * kTex64, 46 * kTex64, 1,
                    1, 1, alpha);
    TextDraw(x + 10, y - 3, ItemCaption(list, list->selected), kTextStyleBlue, w->disabled ? 1 : 0, 0, 0, 0);
    return;
  }
  const uint32_t frame = SlotTexture(kTexDropdown);
  // Moves the frame up by one row for each item above the selected one. With w->y 200, row 1
  // selected and four items, y0 is 175 and the bands cover 160 to 175, 175 to 223 and 221 to 233;
  // the last two overlap by 2 pixels.
  const double y0 = w->y - 8 - kRowHeight * list->selected;
  const double rows = kRowHeight * list->count;
  ThreeColumnBand(frame, w->x, y0 - 15, y0, list->width, 0, 16 * kTex64, 1, 1, 1, 1);
  ThreeColumnBand(frame, w->x, y0, y0 + rows - 20, list->width, 17 * kTex64, 18 * kTex64, 1, 1, 1, 1);
  ThreeColumnBand(frame, w->x, y0 + rows - 22, y0 + rows - 10, list->width, 20 * kTex64, 32 * kTex64, 1, 1,
                  1, 1);
  const int d = list->highlighted - list->selected;
  const double top = w->y - 21 + kRowHeight * d;
  // Picks the 17 texture rows that fit the frame's rounded bottom, rounded top or straight middle.
  // The last row is tested first, so a list of one item takes the bottom piece.
  const int a = list->highlighted == list->count - 1 ? 20 : (list->highlighted == 0 ? 2 : 13);
  const double t0 = a * kTex64;
  const double t1 = (a + 17) * kTex64;
  const uint32_t glow = SlotTexture(kTexDropdownHighlight);
  QuadDraw(glow, w->x, top, 0, 0, 0, 16, 17, 0, t0, 0.25, t1, 1, 1, 1, kGreyedAlpha);
  QuadDraw(glow, w->x + 16, top, 0, 0, 0, list->width + 1, 17, 0.25, t0, 0.5, t1, 1, 1, 1, kGreyedAlpha);
  QuadDraw(glow, w->x + list->width + 17, top, 0, 0, 0, 16, 17, 0.75, t0, 1, t1, 1, 1, 1, kGreyedAlpha);
  for (int i = 0; i < list->count; i++) {
    const bool greyed = list->itemHints[i] != 0;
    TextDraw(x + 10, y - 3 + kRowHeight * (i - list->selected), ItemCaption(list, i), kTextStyleBlue,
             greyed ? 1 : 0, 0, 0, greyed ? (uint8_t)('a' + i) : 0);
  }
}
