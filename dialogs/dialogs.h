// The dialogs as the rest of the program reaches them: the one open dialog
// and its widget list, the three toggles of the title screen, the openers of
// the four dialog kinds, the per-step tick and close countdown, drawing,
// input, and the online status label that the owners retry on.
//
// The widgets' own data records and the page-building calls live in
// dialogs/widgets.h.
#pragma once
#include <cstdint>

struct tInputEvent;
struct tSegment;

// Dialog kinds (tDialog.kind).
constexpr int kDialogSettings = 1;
constexpr int kDialogScores = 2;
constexpr int kDialogNameEntry = 3;
constexpr int kDialogTutorial = 4;

// Widget types (tWidget.type).
enum {
  kWidgetList = 1,
  kWidgetCheckBox = 2,
  kWidgetLabel = 3,
  kWidgetKey = 4,
  kWidgetTextField = 5,
  kWidgetMoveArrows = 6,
  kWidgetButton = 7,
  kWidgetNetStatus = 8,
  kWidgetPiece = 9,  // a piece picture; data is a tSegment copy (SegmentObjectCreate)
  kWidgetControlsDiagram = 10,
  kWidgetPageExtras = 11,
};

// Bound values a button reports.
constexpr int kButtonByMouse = 1;  // released by the mouse over it
constexpr int kButtonByKey = 5;    // pressed by a key or its letter

// One control of a dialog. Widgets come from a fixed pool and belong to
// their dialog from DialogAddControl until DialogControlsFree.
struct tWidget {
  double x;        // left edge, screen pixels
  double y;        // bottom edge, screen pixels, y downward
  double w;
  double h;
  int type;        // kWidget...
  int order;       // 1-based place in the dialog's list
  int state;       // list: 0 closed, 1 open by mouse, 2 by keyboard; check box checked;
                   // key slot armed; text field has the keyboard; button pressed
  int disabled;    // greyed
  int hintId;      // 0..49, the hint box text
  int locked;      // check boxes: the caption reads "????"
  void* data;      // owned record by type (dialogs/widgets.h)
  int* bound;      // the value edited or reported to; may be null
  char key;        // shortcut letter, 0 none
  char key2;       // hint letter, or 1..9: which occurrence of an upper-case key is underlined
  uint8_t hidden;  // neither drawn nor given input
  tWidget* next;
  tWidget* buddy;  // labels: the widget this label names
  uint8_t hover;   // buttons: the pointer is over it
};

struct tDialog;
typedef void (*tDialogDrawFn)(tDialog* dialog);
typedef uint8_t (*tDialogLogicFn)(tDialog* dialog, tInputEvent* event);

constexpr int kDialogTabCount = 10;
constexpr int kDialogUnderlineRows = 4;

// The open dialog. One record from a fixed pool; DialogClose returns it.
struct tDialog {
  double x;               // left edge (160 for every dialog)
  double y;               // top edge, y downward
  tWidget* firstWidget;
  int result;             // the Close/Cancel button's bound value: 0 open, 5 key, 1 mouse
  int hoveredTab;         // tab under the pointer, 0 none
  int upperTab;           // 1..6; the tutorial's page 1..9
  int lowerTab;           // 1..4
  int kind;               // kDialog...
  int* tabPuffs[kDialogTabCount];             // per tab, zero-terminated ids in gDialogPuffs
  int* underlinePuffs[kDialogUnderlineRows];  // rows 0, 1 upper tab row; 2, 3 lower
  tDialogDrawFn draw;
  tDialogLogicFn logic;
  double closeCountdown;  // ticks; 0 while the dialog stays open
  double hintX, hintY, hintW, hintH;
  uint8_t hintShown;
  tWidget* hintOwner;
  uint8_t listOpen;       // one of its drop-down lists is open
  uint8_t focus;          // a key slot or text field holds the keyboard
};

// The clickable online status label, valid from one DialogDraw to the next.
struct tStatusLabel {
  uint8_t shown;  // drawn this frame and offering a retry
  uint8_t hover;  // the pointer is over it (written by the owners)
  int left;
  int right;
  int baseline;
};

// Lifetime: the whole run; cleared at start-up (DialogsReset).
extern tDialog* gDialog;              // the open dialog, or null
extern tWidget* gDialogCloseButton;   // the current page's Close button, or null
extern tStatusLabel gStatusLabel;
extern uint8_t gKeySlotChain;         // the key-slot ring searches for '?' slots
extern int gPracticeButtons[16];      // tutorial practice-round buttons, by round

// Clears the dialog globals (start-up).
void DialogsReset();

// ---- lifecycle ----------------------------------------------------------------------
void DialogInit(tDialog* dialog, int x, int y, tDialogDrawFn draw, tDialogLogicFn logic);
// Open the toggle's dialog into gDialog, or start closing the open one.
void SettingsDialogToggle();
void ScoresDialogToggle();
void TutorialDialogToggle();
// Closes the dialog and sets *dialog to null; null-safe.
void DialogClose(tDialog** dialog);
// Frees every widget of the dialog (a page builder's first step).
void DialogControlsFree(tDialog* dialog);
// The per-step tick of the widgets: carets, the name entry's greying.
void DialogItemsUpdate(tDialog* dialog, double dt);
// One step of the close countdown; true when the dialog is to close now
// (the owner then calls DialogClose and its own follow-up).
uint8_t DialogCloseCountdownStep(tDialog* dialog, double dt);
// The dialog step of an owner that has nothing of its own to add: the tick,
// the dialog puffs of the framed kinds, and the close countdown, closing
// gDialog when it ends. True when the dialog closed in this step.
uint8_t DialogStepRun(double dt);

// ---- input and drawing ----------------------------------------------------------------
// Hands one event to the dialog; true when it was consumed.
uint8_t DialogInput(tDialog* dialog, tInputEvent* event);
// Draws the open dialog as the last layer; nothing for null.
void DialogDraw(tDialog* dialog);
// Tabs: layout 0 settings, 16 tutorial, other values the top scores.
void DialogTabSelect(tDialog** dialog, int tab, uint8_t silent, int layout);
// The online status text at (x, y), updating gStatusLabel.
void OnlineStatusLabelDraw(int x, int y);

// ---- the dialogs ---------------------------------------------------------------------------
tDialog* SettingsDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
tDialog* ScoresDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
tDialog* NameEntryDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
tDialog* TutorialDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
void SettingsDialogDraw(tDialog* dialog);
uint8_t SettingsDialogLogic(tDialog* dialog, tInputEvent* event);
void TopScoresDialogDraw(tDialog* dialog);
uint8_t ScoresDialogLogic(tDialog* dialog, tInputEvent* event);
void TutorialDialogDraw(tDialog* dialog);
uint8_t TutorialDialogLogic(tDialog* dialog, tInputEvent* event);
void GreatScoreBoxDraw(tDialog* dialog);
uint8_t NameEntryDialogLogic(tDialog* dialog, tInputEvent* event);
// After each event the owner took while a dialog is open: the settings
// dialog re-reads its greying and locks (does nothing for other kinds).
void SettingsDialogRefresh(tDialog* dialog);

// The control presets: which preset the custom set equals (0..3, 4 a
// custom mouse set, 5 a custom keyboard set), and applying
// gSettings.controlPreset to the active controls.
int ControlPresetDetect();
void ControlPresetApply();

// ---- the tutorial ---------------------------------------------------------------------------
constexpr int kTutorialPages = 9;
// Bound values of the Back and Next arrows of every page: 1 clicked, 5 by
// key; the title turns the page once they run down.
// Lifetime: the whole run; every page's arrows clear them when created.
extern int gTutorialBackPressed;
extern int gTutorialNextPressed;
// Builds page 1..9 of the tutorial into the dialog (after DialogControlsFree).
void TutorialPageBuild(tDialog* dialog, int page);
// A piece picture's segment record at (x, y) for segment id, from the
// dialogs' picture pool; its widget gives it back with the page.
tSegment* SegmentObjectCreate(double x, double y, int id);
// Advances the dialog's piece pictures by dt ticks (nothing for dt <= 0).
void DialogPicturesAnimate(tDialog* dialog, double dt);
