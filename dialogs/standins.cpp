// The top-scores and tutorial dialogs until their pages exist:
// each opens as an empty dialog of its kind (tile frame, title word, cloud
// frame and a Close button), and the hooks the toolkit calls into those
// pages do nothing yet.
#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/puffs.h"

constexpr double kCloseButtonWidth = 30.0;
constexpr int kCloseDx = -40;
constexpr int kCloseDy = 373;

// Title words: bands of the title-word image and where they stand.
constexpr int kTitleBandScores = 1;
constexpr int kTitleBandTutorial = 3;

void DialogOpenReplayMove(tDialog* dialog, tInputEvent* event) {
  event->type = kEventMouseMove;
  DialogInput(dialog, event);
  if (dialog->logic) dialog->logic(dialog, event);
}

// An empty framed dialog: the lit frame strips down to frameBottom and the
// Close button, remembered for the toggles.
static tDialog* EmptyDialogOpen(int kind, tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event,
                                int frameBottom) {
  tDialog* dialog = DialogOpenFramed(kind, draw, logic);
  DialogCloudStripHorizontal(150, 660, 155, 1, 0, nullptr);
  DialogCloudStripHorizontal(150, 660, frameBottom, 1, 0, nullptr);
  DialogCloudStripVertical(155, frameBottom, 150);
  DialogCloudStripVertical(155, frameBottom, 660);
  gDialogCloseButton = DialogAddControl(dialog, kCloseDx, kCloseDy, kWidgetButton,
                                        DialogButtonNew(kCloseButtonWidth, "Close", kButtonClose),
                                        &dialog->result, nullptr, 0, 0);
  if (event && event->x != 0) DialogOpenReplayMove(dialog, event);
  return dialog;
}

tDialog* ScoresDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  return EmptyDialogOpen(kDialogScores, draw, logic, event, 433);
}

tDialog* TutorialDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  return EmptyDialogOpen(kDialogTutorial, draw, logic, event, 433);
}

void TopScoresDialogDraw(tDialog* dialog) {
  (void)dialog;
  DialogTileFrameDraw(kTitleBandScores, 573, 56);
  CloudsDraw(155, 155, 500, 280, gDialogPuffs, kDialogPuffCount);
}

void TutorialDialogDraw(tDialog* dialog) {
  (void)dialog;
  DialogTileFrameDraw(kTitleBandTutorial, 585, 56);
  CloudsDraw(155, 155, 500, 280, gDialogPuffs, kDialogPuffCount);
}

uint8_t ScoresDialogLogic(tDialog* dialog, tInputEvent* event) {
  (void)dialog;
  (void)event;
  return 0;
}

uint8_t TutorialDialogLogic(tDialog* dialog, tInputEvent* event) {
  (void)dialog;
  (void)event;
  return 0;
}

void StatsTextBuild(int difficulty) { (void)difficulty; }
void DialogHookNone(tDialog* dialog) { (void)dialog; }
void TutorialPageExtrasDraw(tDialog* dialog) { (void)dialog; }
