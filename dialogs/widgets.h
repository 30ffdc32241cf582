// The widget toolkit inside the dialogs: the data records of the widget
// types, the fixed pools they come from, the page-building call and the
// per-type input handlers and drawers. Page builders and tests use it.
#pragma once
#include <cstdint>

#include "dialogs/dialogs.h"

// ---- data records ----------------------------------------------------------------------
constexpr int kListItemsMax = 10;
constexpr int kListCaptionLength = 20;
constexpr int kListStyleTips = 5;  // itemTips is filled

struct tDialogList {
  int width;                        // middle part; the widget is width + 34 wide
  int selected;                     // chosen item, 0-based
  int count;                        // 1..10
  int itemHints[kListItemsMax];     // 0 free, else the hint id of a greyed item
  int highlighted;                  // row under the keyboard or mouse while open
  int style;
  int itemTips[kListItemsMax];      // style 5: hint of a free item on hover
  char items[kListItemsMax][kListCaptionLength];
  uint8_t itemLocked[kListItemsMax];  // caption shown as "????"
};

struct tDialogKeySlot {
  double blinkTimer;
  uint8_t keyHidden;
  uint8_t chain;   // storing a key here switches the ring to the '?' search
  tWidget* next;   // next slot of the ring
};

constexpr int kKeyCodeNone = '?';  // a slot without key

struct tDialogTextField {
  double width;       // middle part; drawn width + 20 wide
  double blinkTimer;
  char* buffer;       // the edited text, in place
  int length;
  int selStart;
  int selEnd;
  int caret;
  int anchor;
  uint8_t caretHidden;
  uint8_t dragging;
  uint8_t kind;       // 1
  int capacity;       // bytes of buffer, terminator included
};

constexpr int kButtonTextLength = 30;
constexpr uint8_t kButtonClose = 1;
constexpr uint8_t kButtonNext = 22;
constexpr uint8_t kButtonBack = 23;

struct tDialogButton {
  double width;
  char text[kButtonTextLength];
  uint8_t kind;
};

// ---- pools (sized for the largest page; running out is fatal) ---------------------------
tDialogList* DialogListNew(int width, int count, int style);
tDialogKeySlot* DialogKeySlotNew();
tDialogTextField* DialogTextFieldNew(double width, char* buffer, int capacity);
tDialogButton* DialogButtonNew(double width, const char* text, uint8_t kind);
// A zeroed segment record for a piece picture (SegmentObjectCreate).
tSegment* DialogPictureSegmentNew();
// Counts of records in use, for tests.
int DialogPoolsInUse();

// Adds a widget at (dx, dy) from the dialog's corner; null for a type
// outside 1..11. Texts of check boxes and labels are copied; other data
// records are taken over.
tWidget* DialogAddControl(tDialog* dialog, double dx, double dy, int type, void* data, int* bound,
                          tWidget* buddy, char key, char key2);

// ---- shared rules ------------------------------------------------------------------------
// A character event that matches the widget's shortcut letter.
bool WidgetKeyMatches(const tWidget* widget, const tInputEvent* event);
// Shows, hides or toggles the dialog's hint box for owner at (x, y).
void DialogHintShow(tDialog* dialog, tWidget* owner, double x, double y);
void DialogHintHide(tDialog* dialog);
void DialogHintToggle(tDialog* dialog, tWidget* owner, double x, double y);
// A settings dialog showing its gameplay page.
bool DialogOnGameplayPage(const tDialog* dialog);
// The name entry waits: its prompt and field are out of play.
bool NameEntryWaiting();
// The window-mode box's change waits for the dialog to close.
bool WindowModeChangePending();
bool WidgetIsWindowModeBox(const tWidget* widget);

// ---- handlers (true when they acted) ------------------------------------------------------
uint8_t DropDownInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
uint8_t KeyBindInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
uint8_t TextFieldInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
uint8_t CheckBoxInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
uint8_t LabelInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
uint8_t ButtonInput(tDialog* dialog, tWidget* widget, tInputEvent* event);
int TextFieldCaretFromX(const tWidget* widget, int x);
void TextFieldCaretBlink(tWidget* widget, double dt);
void KeySlotCaretBlink(tWidget* widget, double dt);
// Gives a text field the keyboard with its whole text selected.
void TextFieldFocus(tDialog* dialog, tWidget* widget);

// ---- drawers ---------------------------------------------------------------------------------
void DialogControlsDraw(tDialog* dialog);
void DropDownDraw(tWidget* widget);
void KeyBoxDraw(tWidget* widget);
void TextFieldDraw(tWidget* widget);
void CheckBoxDraw(tWidget* widget);
void ButtonDraw(tWidget* widget);
void StatusLineWidgetDraw(tWidget* widget);
// One band of the frames of lists, buttons and the hint box: a left cap
// 16 px, the middle width px and a right cap 17 px, from texture columns
// 0..17/64, 17/64..27/64 and 46/64..1, texture rows t0..t1.
void ThreeColumnBand(uint32_t texture, double x, double top, double bottom, double width, double t0, double t1,
                     double r, double g, double b, double a);
void DialogHintDraw(tDialog* dialog);
void PanelFrameDraw(tDialog* dialog);
// The 8 x 10 tile frame of the framed dialogs with its title word (band
// 0.. of the 18-pixel title words) at (titleX, titleY).
void DialogTileFrameDraw(int titleBand, double titleX, double titleY);
// The hint box's lines for a hint id: returns the line count (1 or 2) and
// whether the caption "To unlock:" goes before line 1.
int HintTextBuild(const tDialog* dialog, int hintId, char* line1, char* line2, int size, bool* captioned);

// The tutorial's demonstration box is ticked (hint 49 reads it).
// Lifetime: the whole run, never saved.
extern int gTutorialDemoBox;

// Hooks into the pages: the statistics texts (dialogs/scores.h), the
// controls diagram and arrows of the settings, the tutorial's page extras.
void StatsTextBuild(int difficulty);
void DialogHookNone(tDialog* dialog);
void ControlsDiagramDraw(tWidget* widget);
void MoveArrowsDraw(tWidget* widget);
void TutorialPageExtrasDraw(tDialog* dialog);
