// The dialogs as the rest of the program reaches them: the one open dialog,
// its drawing, input, per-step tick and closing, and the two dialogs a
// finished game opens (name entry, top scores).
#pragma once
#include <cstdint>

struct tInputEvent;
struct tSegment;

constexpr int kDialogSettings = 1;
constexpr int kDialogScores = 2;
constexpr int kDialogNameEntry = 3;

constexpr int kWidgetPiece = 9;  // a piece picture; data is a tSegment copy

// One control of a dialog.
struct tWidget {
  double x;      // window pixels, y downward
  double y;
  int type;      // kWidget...
  void* data;    // owned by the widget
  tWidget* next;
};

struct tDialog;
typedef void (*tDialogDrawFn)(tDialog* dialog);
typedef uint8_t (*tDialogLogicFn)(tDialog* dialog, tInputEvent* event);

// The open dialog.
struct tDialog {
  int kind;               // kDialog...
  int result;             // value of the closing button: 0 open, 5 keyboard, 1 mouse
  double closeCountdown;  // ticks; counted down by the game update
  tWidget* widgets;
  int tab;
  tDialogDrawFn draw;
  tDialogLogicFn logic;
};

// The clickable online status label.
struct tOnlineLabelRect {
  uint8_t clickable;
  uint8_t hovered;
  int left;
  int right;
  int baseline;
};

// Lifetime: the whole run; gDialog is the one open dialog or null.
extern tDialog* gDialog;
extern tOnlineLabelRect gOnlineLabelRect;  // cleared at start-up
extern int gPracticeButtons[16];           // cleared at start-up
extern tWidget* gGameplayTabWidgets[2];    // cleared at start-up

void DialogDraw(tDialog* dialog);
uint8_t DialogInput(tDialog* dialog, tInputEvent* event);
void DialogItemsUpdate(tDialog* dialog, double dt);
void DialogClose(tDialog** dialog);
tDialog* ScoresDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
tDialog* NameEntryDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event);
void TopScoresDialogDraw(tDialog* dialog);
uint8_t ScoresDialogLogic(tDialog* dialog, tInputEvent* event);
void GreatScoreBoxDraw(tDialog* dialog);
uint8_t NameEntryDialogLogic(tDialog* dialog, tInputEvent* event);
void IntroAlertInput(tInputEvent* event);
// A zeroed tSegment copy at (x, y) for segment id (allocated; freed with free()).
tSegment* SegmentObjectCreate(double x, double y, int id);
