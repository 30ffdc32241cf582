// The name entry after a game that earned a place: the score box with its
// title and medal, the prompt and the field that edits the player's name,
// and one button; a small box while the server is asked where the score
// would place.
#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"

constexpr int kDialogCorner = 160;
constexpr double kFieldWidth = 92.0;
constexpr double kButtonWidth = 30.0;
constexpr double kBoxShrink = 76;
constexpr double kBoxHideTicks = 10;

tDialog* NameEntryDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  tDialog* dialog = DialogRecordNew();
  DialogInit(dialog, kDialogCorner, kDialogCorner, draw, logic);
  dialog->kind = kDialogNameEntry;
  gEnterLatch = 1;
  DialogAddControl(dialog, 300, 124, kWidgetButton, DialogButtonNew(kButtonWidth, "Cancel ", kButtonClose),
                   &dialog->result, nullptr, 0, 0);
  DialogAddControl(dialog, 197, 57, kWidgetLabel, (void*)"Please enter your name:", nullptr, nullptr, 'n', 0);
  tDialogTextField* field = DialogTextFieldNew(kFieldWidth, gSettings.playerName, kNameLength);
  field->blinkTimer = 30.0;
  tWidget* w = DialogAddControl(dialog, 212, 84, kWidgetTextField, field, nullptr, nullptr, 'n', 0);
  TextFieldFocus(dialog, w);
  if (event && event->x != 0) DialogOpenReplayMove(dialog, event);
  DialogAddControl(dialog, 115, 105, kWidgetNetStatus, nullptr, nullptr, nullptr, 't', 0);
  return dialog;
}

uint8_t NameEntryDialogLogic(tDialog* dialog, tInputEvent* event) {
  (void)dialog;
  (void)event;
  return 0;
}

// The medal of the better placement: local or global, a record first.
static void MedalDraw() {
  const int n = gGameOverResult.positionNet;
  const int l = gGameOverResult.entrySlot;
  int p = 0;
  if (n && !l)
    p = n;
  else if (l && !n)
    p = l;
  else if (n && l)
    p = n < l ? n : l;
  int slot = kTexPrizes;
  double u0 = 0;
  if (gGameOverResult.recordHolder || (gGameOverResult.netRecords & 0xff) != 0 || p == 1) {
    u0 = 0;
  } else if (p == 2) {
    u0 = 0.5;
  } else {
    slot = kTexPrizes + 1;
    u0 = 0.5;
  }
  QuadDraw(SlotTexture(slot), 257, 144, 0, 0, 0, 64, 128, u0, 0, u0 + 0.5, 1);
}

// The box in nine slices of the 64-pixel background, its top o pixels lower.
static void ScoreBoxDraw(double o) {
  const uint32_t tex = SlotTexture(kTexGreatScoreBg);
  constexpr double kU[4] = {0, 19.0 / 64, 43.0 / 64, 1};
  constexpr double kX[4] = {245, 264, 534, 555};
  const double rowsY[4] = {135 + o, 155 + o, 285, 305};
  constexpr double kV[4] = {0, 5.0 / 16, 11.0 / 16, 1};
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) {
      QuadDraw(tex, kX[c], rowsY[r], 0, 0, 0, kX[c + 1] - kX[c], rowsY[r + 1] - rowsY[r], kU[c], kV[r], kU[c + 1],
               kV[r + 1]);
    }
  }
}

void GreatScoreBoxDraw(tDialog* dialog) {
  const double timeout = gGameOverResult.nameDialogTimeout;
  if (timeout != 0 && timeout < kBoxHideTicks) return;
  const bool waiting = NameEntryWaiting();
  const double o = waiting ? kBoxShrink : 0;
  if (!waiting && !gGameOverResult.nameBoxReplayed) {
    // The widgets that come into play now take their hover state.
    gInputEvent.type = kEventMouseMove;
    DialogInput(dialog, &gInputEvent);
    gGameOverResult.nameBoxReplayed = 1;
  }
  ScoreBoxDraw(o);
  if (waiting) {
    TextDraw(325, 250, "Retrieving global scores...", kTextStyleBlue);
    return;
  }
  const uint32_t title = SlotTexture(kTexGreatScore);
  QuadDraw(title, 324, 155, 0, 0, 0, 128, 32, 0, 0, 1, 0.25);
  QuadDraw(title, 424, 158, 0, 0, 0, 128, 32, 0, 0.25, 1, 0.5);
  MedalDraw();
}
