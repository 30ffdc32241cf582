// Widgets: the fixed pools of widget and data records, DialogAddControl,
// and DialogInput, which hands one event to the dialog's logic and then to
// every visible widget by type, and keeps track of the keyboard focus.
#include <cstdlib>
#include <cstring>

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "sky/segment.h"

// Pool sizes: the largest page (the settings dialog's gameplay page, the
// tutorial's practice page) with room to spare.
constexpr int kWidgetPoolSize = 96;
constexpr int kListPoolSize = 16;
constexpr int kKeySlotPoolSize = 16;
constexpr int kTextFieldPoolSize = 4;
constexpr int kButtonPoolSize = 32;
constexpr int kCaptionPoolSize = 96;
constexpr int kCaptionLength = 128;  // the longest tutorial line with its key-cap gaps
constexpr int kPicturePoolSize = 8;  // a tutorial page shows five

// Added to the middle width of lists and buttons to get the full widget width, which is also what
// the pointer test uses.
constexpr int kListExtraWidth = 34;
constexpr int kListHeight = 23;
constexpr int kCheckBoxSize = 15;
constexpr int kLabelHeight = 17;
constexpr int kSlotSize = 20;
constexpr int kPictureSize = 40;

// Lifetime: the whole run; a record is in use from its New call until
// DialogControlsFree returns it.
static tWidget gWidgetPool[kWidgetPoolSize];
// Holds 0 or 1 per record. PoolCount adds these bytes up, so no other value may be stored.
static uint8_t gWidgetInUse[kWidgetPoolSize];
static tDialogList gListPool[kListPoolSize];
static uint8_t gListInUse[kListPoolSize];
static tDialogKeySlot gKeySlotPool[kKeySlotPoolSize];
static uint8_t gKeySlotInUse[kKeySlotPoolSize];
static tDialogTextField gTextFieldPool[kTextFieldPoolSize];
static uint8_t gTextFieldInUse[kTextFieldPoolSize];
static tDialogButton gButtonPool[kButtonPoolSize];
static uint8_t gButtonInUse[kButtonPoolSize];
// Caption copies of check boxes and labels.
struct tCaption {
  // The only member, so the address of the text is also the address of the record. WidgetFree
  // relies on this when it hands a widget's caption pointer to PoolGive.
  char text[kCaptionLength];
};
static tCaption gCaptionPool[kCaptionPoolSize];
static uint8_t gCaptionInUse[kCaptionPoolSize];
// The piece pictures' own segment records.
static tSegment gPicturePool[kPicturePoolSize];
static uint8_t gPictureInUse[kPicturePoolSize];

// Must not return: PoolTake has no record to give back after calling it. The endless loop
// guarantees that even if FatalError comes back.
void DialogPoolExhausted() {
  FatalError("EWN 05", kFatalUnexpected, 0, 1);
  for (;;) {
  }
}

// Takes the first free record of a pool, zeroed.
template <typename T, int N>
static T* PoolTake(T (&pool)[N], uint8_t (&inUse)[N]) {
  // The search starts at index 0, so a freed record is soon handed out again, and a pointer kept
  // past WidgetFree may then refer to another widget's data.
  for (int i = 0; i < N; i++) {
    if (inUse[i]) continue;
    inUse[i] = 1;
    // Callers count on the zeros: a new widget ends the chain because its next is null, and copied
    // texts get their terminator from the untouched last byte. Pool types must therefore be plain
    // records that may be cleared bytewise.
    memset(&pool[i], 0, sizeof pool[i]);
    return &pool[i];
  }
  DialogPoolExhausted();
}

// Gives a record back; false when it is not one of the pool's.
template <typename T, int N>
static bool PoolGive(T (&pool)[N], uint8_t (&inUse)[N], const void* record) {
  // Finds the record by address, so a pointer from elsewhere changes nothing.
  for (int i = 0; i < N; i++) {
    if (record != &pool[i]) continue;
    inUse[i] = 0;
    return true;
  }
  return false;
}

static int PoolCount(const uint8_t* inUse, int n) {
  int count = 0;
  for (int i = 0; i < n; i++) count += inUse[i];
  return count;
}

int DialogPoolsInUse() {
  return PoolCount(gWidgetInUse, kWidgetPoolSize) + PoolCount(gListInUse, kListPoolSize) +
         PoolCount(gKeySlotInUse, kKeySlotPoolSize) + PoolCount(gTextFieldInUse, kTextFieldPoolSize) +
         PoolCount(gButtonInUse, kButtonPoolSize) + PoolCount(gCaptionInUse, kCaptionPoolSize) +
         PoolCount(gPictureInUse, kPicturePoolSize);
}

tDialogList* DialogListNew(int width, int count, int style) {
  tDialogList* list = PoolTake(gListPool, gListInUse);
  list->width = width;
  list->count = count;
  list->style = style;
  return list;
}

tSegment* DialogPictureSegmentNew() { return PoolTake(gPicturePool, gPictureInUse); }

tDialogKeySlot* DialogKeySlotNew() { return PoolTake(gKeySlotPool, gKeySlotInUse); }

tDialogTextField* DialogTextFieldNew(double width, char* buffer, int capacity) {
  tDialogTextField* field = PoolTake(gTextFieldPool, gTextFieldInUse);
  field->width = width;
  field->buffer = buffer;
  field->capacity = capacity;
  // At most capacity - 1 characters count, leaving a byte for the terminator written below. With a
  // capacity of 20, a longer text is cut to 19 and byte 19 becomes 0. The buffer is edited in
  // place and must outlive the field.
  field->length = (int)strnlen(buffer, capacity > 0 ? capacity - 1 : 0);
  buffer[field->length] = 0;
  field->kind = 1;
  return field;
}

tDialogButton* DialogButtonNew(double width, const char* text, uint8_t kind) {
  tDialogButton* button = PoolTake(gButtonPool, gButtonInUse);
  button->width = width;
  // Copies at most 29 characters; the thirtieth byte is still 0 from PoolTake.
  strncpy(button->text, text, kButtonTextLength - 1);
  button->kind = kind;
  return button;
}

static char* CaptionCopy(const char* text) {
  char* copy = PoolTake(gCaptionPool, gCaptionInUse)->text;
  strncpy(copy, text, kCaptionLength - 1);
  return copy;
}

// Returns the data record first, choosing the pool by type, then the widget. It does not unlink
// the widget from its dialog, and buddy pointers to it stay as they are, so it suits freeing a
// whole chain.
void WidgetFree(tWidget* widget) {
  void* data = widget->data;
  if (data) {
    switch (widget->type) {
      case kWidgetList:
        PoolGive(gListPool, gListInUse, data);
        break;
      case kWidgetKey:
        PoolGive(gKeySlotPool, gKeySlotInUse, data);
        break;
      case kWidgetTextField:
        PoolGive(gTextFieldPool, gTextFieldInUse, data);
        break;
      case kWidgetButton:
        PoolGive(gButtonPool, gButtonInUse, data);
        break;
      case kWidgetCheckBox:
      case kWidgetLabel:
        PoolGive(gCaptionPool, gCaptionInUse, data);
        break;
      case kWidgetPiece:
        PoolGive(gPicturePool, gPictureInUse, data);
        break;
      default:
        break;
    }
  }
  PoolGive(gWidgetPool, gWidgetInUse, widget);
}

bool WidgetIsWindowModeBox(const tWidget* widget) {
  return widget->type == kWidgetCheckBox && widget->bound == &gSettings.windowMode;
}

static bool PointerInside(const tWidget* w) {
  const int x = gMousePos[0];
  const int y = gMousePos[1];
  // A widget's y is its bottom edge, and all edges count as inside: with y 100 and height 23, rows
  // 77 to 100 hit.
  return x >= w->x && x <= w->x + w->w && y >= w->y - w->h && y <= w->y;
}

// Takes a record, sizes it by type, loads the bound value and appends the widget to the dialog's
// chain. Lists and buttons need a data record, since their width is read from it; labels and check
// boxes may pass null.
tWidget* DialogAddControl(tDialog* dialog, double dx, double dy, int type, void* data, int* bound,
                          tWidget* buddy, char key, char key2) {
  if (type < kWidgetList || type > kWidgetPageExtras) return nullptr;
  tWidget* w = PoolTake(gWidgetPool, gWidgetInUse);
  w->type = type;
  w->bound = bound;
  w->buddy = buddy;
  w->key = key;
  w->key2 = key2;
  w->x = dialog->x + dx;
  w->y = dialog->y + dy;
  switch (type) {
    case kWidgetList: {
      tDialogList* list = (tDialogList*)data;
      w->w = list->width + kListExtraWidth;
      w->h = kListHeight;
      if (bound) list->selected = *bound;
      w->data = list;
      break;
    }
    case kWidgetCheckBox:
      w->w = w->h = kCheckBoxSize;
      // The window-mode box shows the opposite of its setting: windowMode 0 gives a ticked box.
      // The test reads type and bound, so both are set before the switch.
      if (bound) w->state = WidgetIsWindowModeBox(w) ? (*bound == 0) : *bound;
      if (data) w->data = CaptionCopy((const char*)data);
      break;
    case kWidgetLabel:
      w->h = kLabelHeight;
      if (data) {
        w->data = CaptionCopy((const char*)data);
        // Measured on the copy, so a caption that was cut gets the width of what is left.
        w->w = TextWidth((const char*)w->data);
      }
      break;
    case kWidgetKey:
    case kWidgetTextField:
      w->w = w->h = kSlotSize;
      w->data = data;
      break;
    case kWidgetButton: {
      tDialogButton* button = (tDialogButton*)data;
      w->w = button->width + kListExtraWidth;
      w->h = kListHeight;
      // For a button the bound int is an output, so it is cleared here instead of being read.
      if (bound) *bound = 0;
      w->data = button;
      // Lets a button that appears under a resting pointer start out highlighted, without waiting
      // for a mouse move. It needs the position and size set above.
      w->hover = PointerInside(w) ? 1 : 0;
      break;
    }
    case kWidgetPiece:
      w->w = w->h = kPictureSize;
      w->data = data;
      break;
    default:
      break;
  }
  // Appending at the tail keeps the chain in the order of the calls, with order counting from 1.
  // DialogInput offers events in this sequence.
  tWidget* last = dialog->firstWidget;
  while (last && last->next) last = last->next;
  if (last) {
    last->next = w;
    w->order = last->order + 1;
  } else {
    dialog->firstWidget = w;
    w->order = 1;
  }
  return w;
}

// A widget with key 'd' answers to both 'd' and 'D'. Key 0 means no shortcut and matches nothing.
bool WidgetKeyMatches(const tWidget* widget, const tInputEvent* event) {
  if (event->type != kEventChar || widget->key == 0) return false;
  const int c = event->character;
  if (c == widget->key) return true;
  return c >= 'A' && c <= 'Z' && c - 'A' + 'a' == widget->key;
}

void DialogHintShow(tDialog* dialog, tWidget* owner, double x, double y) {
  dialog->hintX = x;
  dialog->hintY = y;
  dialog->hintW = 200;
  dialog->hintH = 50;
  dialog->hintOwner = owner;
  dialog->hintShown = 1;
}

void DialogHintHide(tDialog* dialog) { dialog->hintShown = 0; }

// Asking again for the same owner closes the box; asking for another owner while it is open moves
// it there.
void DialogHintToggle(tDialog* dialog, tWidget* owner, double x, double y) {
  if (dialog->hintShown && dialog->hintOwner == owner)
    DialogHintHide(dialog);
  else
    DialogHintShow(dialog, owner, x, y);
}

bool DialogOnGameplayPage(const tDialog* dialog) {
  return dialog->kind == kDialogSettings && dialog->upperTab == 1;
}

bool NameEntryQueryOnly() { return gGameOverResult.netQuery && !gGameOverResult.LocalScore; }

bool NameEntryWaiting() { return NameEntryQueryOnly() || gGameOverResult.nameDialogTimeout != 0; }

bool NameEntryButtonGreyed() {
  return (gGameOverResult.netQuery && !NetworkHasError()) || gGameOverResult.nameDialogTimeout != 0;
}

// The name entry's button: greyed as the tick greys it, and "Cancel "
// reads "Done " once the game is sure of a place.
static void NameEntryButtonPrepare(tWidget* w) {
  w->disabled = NameEntryButtonGreyed() ? 1 : 0;
  if (gGameOverResult.LocalScore || !gGameOverResult.netQuery) {
    tDialogButton* button = (tDialogButton*)w->data;
    // The test for 'C' makes the change happen once, as later passes find "Done ".
    if (button && button->text[0] == 'C') strcpy(button->text, "Done ");
  }
}

// The dialog's logic goes first and ends the call if it returns nonzero. Otherwise each visible
// widget of a handled type gets the event, even after another has consumed it, apart from labels
// and fields of a waiting name entry. The result tells whether anything acted.
uint8_t DialogInput(tDialog* dialog, tInputEvent* event) {
  if (dialog == nullptr || event == nullptr) return 0;
  if (dialog->logic && dialog->logic(dialog, event)) return 1;
  // Done before the widgets run, so that a handler can show a hint again for the same move.
  if (event->type == kEventMouseMove) dialog->hintShown = 0;
  const bool nameEntry = dialog->kind == kDialogNameEntry;
  const bool waiting = nameEntry && NameEntryWaiting();
  uint8_t consumed = 0;
  bool hadKeyboard = false;
  tWidget* taker = nullptr;
  for (tWidget* w = dialog->firstWidget; w; w = w->next) {
    if (w->hidden) continue;
    switch (w->type) {
      case kWidgetList:
        consumed |= DropDownInput(dialog, w, event);
        break;
      case kWidgetCheckBox:
        consumed |= CheckBoxInput(dialog, w, event);
        break;
      case kWidgetLabel:
        if (!waiting) consumed |= LabelInput(dialog, w, event);
        break;
      case kWidgetKey:
        // Read before the handler, which may change the state; the click rule at the end needs to
        // know who held the keyboard when the event came.
        if (w->state) hadKeyboard = true;
        if (KeyBindInput(dialog, w, event)) {
          consumed = 1;
          taker = w;
        }
        break;
      case kWidgetTextField:
        if (waiting) break;
        if (w->state) hadKeyboard = true;
        if (TextFieldInput(dialog, w, event)) {
          consumed = 1;
          taker = w;
        }
        break;
      case kWidgetButton:
        // Has to come before ButtonInput, so that the handler sees the current greyed state.
        if (nameEntry) NameEntryButtonPrepare(w);
        consumed |= ButtonInput(dialog, w, event);
        break;
      default:
        break;
    }
  }
  // The field means what it says: a slot or field holds the keyboard now.
  bool holds = false;
  for (tWidget* w = dialog->firstWidget; w; w = w->next)
    if ((w->type == kWidgetKey || w->type == kWidgetTextField) && w->state && !w->hidden) holds = true;
  dialog->focus = holds ? 1 : 0;
  // A click takes the keyboard from each slot and field except the one that acted on it. If slot A
  // holds it and B takes the click, A is cleared and B keeps its state; if nothing takes the
  // click, all are cleared and focus becomes 0.
  if (hadKeyboard && (event->type == kEventLeftDown || event->type == kEventRightDown)) {
    for (tWidget* w = dialog->firstWidget; w; w = w->next)
      if ((w->type == kWidgetKey || w->type == kWidgetTextField) && w != taker) w->state = 0;
    holds = taker != nullptr && taker->state;
    dialog->focus = holds ? 1 : 0;
  }
  return consumed;
}
