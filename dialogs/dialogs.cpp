// The dialogs until the widget toolkit lands: one record for the open
// dialog, closed by Enter, Space or Escape (a keyboard close) or a left
// click (a mouse close), so that a finished game can pass through its name
// entry and top scores back to the title.
#include "dialogs/dialogs.h"

#include <cstdlib>
#include <cstring>

#include "game/score.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/segment.h"

tDialog* gDialog;
tOnlineLabelRect gOnlineLabelRect;
int gPracticeButtons[16];
tWidget* gGameplayTabWidgets[2];

// The one dialog record; a dialog is open while gDialog points at it.
static tDialog gDialogRecord;

// Button values of a keyboard and a mouse close.
constexpr int kCloseByKey = 5;
constexpr int kCloseByMouse = 1;

static tDialog* DialogOpen(int kind, tDialogDrawFn draw, tDialogLogicFn logic) {
  memset(&gDialogRecord, 0, sizeof gDialogRecord);
  gDialogRecord.kind = kind;
  gDialogRecord.draw = draw;
  gDialogRecord.logic = logic;
  return &gDialogRecord;
}

void DialogDraw(tDialog* dialog) {
  if (dialog == nullptr) return;
  if (dialog->draw) dialog->draw(dialog);
}

static bool CloseKey(const tInputEvent* event) {
  if (event->type == kEventKey) return event->key == kKeyEnter || event->key == kKeyEscape;
  return event->type == kEventChar && event->character == ' ';
}

uint8_t DialogInput(tDialog* dialog, tInputEvent* event) {
  if (dialog == nullptr || event == nullptr) return 0;
  if (dialog->logic && dialog->logic(dialog, event)) return 1;
  if (dialog->result != 0) return 0;
  if (CloseKey(event)) {
    dialog->result = kCloseByKey;
    return 1;
  }
  if (event->type == kEventLeftDown) {
    dialog->result = kCloseByMouse;
    return 1;
  }
  return 0;
}

void DialogItemsUpdate(tDialog* dialog, double dt) {
  (void)dialog;
  (void)dt;
}

void DialogClose(tDialog** dialog) {
  if (dialog == nullptr || *dialog == nullptr) return;
  memset(*dialog, 0, sizeof **dialog);
  *dialog = nullptr;
}

tDialog* ScoresDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  (void)event;
  return DialogOpen(kDialogScores, draw, logic);
}

tDialog* NameEntryDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  (void)event;
  return DialogOpen(kDialogNameEntry, draw, logic);
}

void TopScoresDialogDraw(tDialog* dialog) { (void)dialog; }
uint8_t ScoresDialogLogic(tDialog* dialog, tInputEvent* event) {
  (void)dialog;
  (void)event;
  return 0;
}
void GreatScoreBoxDraw(tDialog* dialog) { (void)dialog; }
uint8_t NameEntryDialogLogic(tDialog* dialog, tInputEvent* event) {
  (void)dialog;
  (void)event;
  return 0;
}

void IntroAlertInput(tInputEvent* event) {
  if (event == nullptr || gRoundIntroClose != 0) return;
  bool byKey = CloseKey(event);
  bool byClick = event->type == kEventLeftDown;
  if (!byKey && !byClick) return;
  gRoundIntroClose = byKey ? kCloseByKey : kCloseByMouse;
  gScore.KumoScore = 3000;
}

tSegment* SegmentObjectCreate(double x, double y, int id) {
  tSegment* segment = (tSegment*)calloc(1, sizeof(tSegment));
  if (segment == nullptr) return nullptr;
  segment->drawX = x;
  segment->drawY = y;
  segment->targetX = x;
  segment->targetY = y;
  segment->id = id;
  for (int i = 0; i < 9; i++) {
    int clock = RandMod(8);
    segment->cellClock[i] = clock;
  }
  switch (id) {
    case 0:
      segment->multipliers[4] = 2;
      gSegmentShapes[0][1][1] = 1;
      break;
    case 1:
      segment->ice = 2;
      gSegmentShapes[1][1][1] = 6;
      break;
    case 2:
      segment->ice = 4;
      break;
    case 28:
      segment->targetAngle = 1;
      break;
    default:
      break;
  }
  return segment;
}
