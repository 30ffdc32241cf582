// The dialog record's life: preparing a fresh record, the three toggles of
// the title screen, the close countdown, closing (with the custom control
// set the settings dialog stores), freeing a page's widgets and the
// per-step tick of the widgets.
#include "dialogs/dialogs.h"

#include <cstring>

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "sky/sky.h"
#include "title/title.h"

tDialog* gDialog;
tWidget* gDialogCloseButton;
tStatusLabel gStatusLabel;
uint8_t gKeySlotChain;
int gPracticeButtons[16];

// Countdowns a toggle starts: with a Close button it is seen pressed first.
constexpr double kToggleCloseWithButton = 5.0;
constexpr double kToggleCloseBare = 1.0;
constexpr int kDialogCorner = 160;

// Lifetime: the whole run. The one dialog record; in use while gDialog (or
// an owner's copy of it) points at it.
static tDialog gDialogRecord;
static uint8_t gDialogRecordInUse;

void DialogsReset() {
  gDialog = nullptr;
  gDialogCloseButton = nullptr;
  memset(&gStatusLabel, 0, sizeof gStatusLabel);
  gKeySlotChain = 0;
  memset(gPracticeButtons, 0, sizeof gPracticeButtons);
  SettingsWidgetRefsClear();
}

tDialog* DialogRecordNew() {
  if (gDialogRecordInUse) DialogPoolExhausted();
  gDialogRecordInUse = 1;
  return &gDialogRecord;
}

void DialogInit(tDialog* dialog, int x, int y, tDialogDrawFn draw, tDialogLogicFn logic) {
  memset(dialog, 0, sizeof *dialog);
  gTitleMenuHover = 0;
  gTitleMenuPressed = 0;
  gTitleBalloon.hover = 0;
  gTitleBalloon.pressed = 0;
  dialog->x = x;
  dialog->y = y;
  dialog->draw = draw;
  dialog->logic = logic;
  gEnterLatch = 1;
  gEscapeLatch = 1;
  gDialogCloseButton = nullptr;
}

tDialog* DialogOpenFramed(int kind, tDialogDrawFn draw, tDialogLogicFn logic) {
  memset(gDialogPuffs, 0, sizeof gDialogPuffs);
  tDialog* dialog = DialogRecordNew();
  DialogInit(dialog, kDialogCorner, kDialogCorner, draw, logic);
  dialog->kind = kind;
  return dialog;
}

void DialogCloudFrameBuild(int bottomY, int sideEndY) {
  DialogCloudStripHorizontal(150, 660, 155, 1, 0, nullptr);
  DialogCloudStripHorizontal(150, 660, bottomY, 1, 0, nullptr);
  DialogCloudStripVertical(155, sideEndY, 150);
  DialogCloudStripVertical(155, sideEndY, 660);
}

void DialogLockedChoicesFallBack() {
  const int type = gSettings.gameType;
  const bool locked = (type == kGameTypeQuiva && !OptionUnlocked(kUnlockQuiva)) ||
                      (type == kGameTypeTesa && !OptionUnlocked(kUnlockTesa)) ||
                      (type == kGameTypeKumo && !OptionUnlocked(kUnlockKumo)) ||
                      (type == kGameTypeFall && !OptionUnlocked(kUnlockFall));
  if (locked)
    gSettings.gameType = kGameTypeRegular;
  if (gSettings.difficulty == 5 && !OptionUnlocked(kUnlockEvenHarder)) gSettings.difficulty = 4;
}

void DialogOpenReplayMove(tDialog* dialog, tInputEvent* event) {
  event->type = kEventMouseMove;
  DialogInput(dialog, event);
  if (dialog->logic) dialog->logic(dialog, event);
}

// A toggle on an open dialog of any kind starts its close.
static void DialogToggleClose() {
  if (gDialogCloseButton) {
    gDialogCloseButton->state = 1;
    gDialog->closeCountdown = kToggleCloseWithButton;
  } else {
    gDialog->closeCountdown = kToggleCloseBare;
  }
}

void SettingsDialogToggle() {
  if (gDialog == nullptr)
    gDialog = SettingsDialogOpen(SettingsDialogDraw, SettingsDialogLogic, &gInputEvent);
  else
    DialogToggleClose();
}

void ScoresDialogToggle() {
  if (gDialog == nullptr)
    gDialog = ScoresDialogOpen(TopScoresDialogDraw, ScoresDialogLogic, &gInputEvent);
  else
    DialogToggleClose();
}

void TutorialDialogToggle() {
  gTutorialAutoOpen = 0;
  if (gDialog == nullptr)
    gDialog = TutorialDialogOpen(TutorialDialogDraw, TutorialDialogLogic, &gInputEvent);
  else
    DialogToggleClose();
}

// The settings dialog's keys and mouse options become the custom set.
static void CustomControlsStore() {
  tCustomControls& custom = gSettings.customControls;
  for (int i = 0; i < kKeySlotCount; i++) custom.keys[i] = gSettings.keys[i];
  custom.mouseControl = gSettings.mouseControl;
  custom.swapButtons = gSettings.swapButtons;
  custom.middleClickNext = gSettings.middleClickNext;
  custom.wheelRotate = gSettings.wheelRotate;
  custom.stored = 1;
  gSettings.controlPreset = kControlPresetCustom;
}

void DialogControlsFree(tDialog* dialog) {
  SettingsWidgetRefsClear();
  if (dialog == nullptr) return;
  tWidget* widget = dialog->firstWidget;
  while (widget) {
    tWidget* next = widget->next;
    WidgetFree(widget);
    widget = next;
  }
  dialog->hintShown = 0;
  dialog->hintOwner = nullptr;
  dialog->firstWidget = nullptr;
  // No list is open and nothing holds the keyboard once the widgets are
  // gone: a page changed by a click while a list was open takes keys again.
  dialog->listOpen = 0;
  dialog->focus = 0;
}

void DialogClose(tDialog** dialog) {
  SettingsWidgetRefsClear();
  if (dialog == nullptr || *dialog == nullptr) return;
  tDialog* d = *dialog;
  if (d->kind == kDialogSettings) CustomControlsStore();
  DialogControlsFree(d);
  for (int i = 0; i < kDialogTabCount; i++) DialogCloudStripListFree(&d->tabPuffs[i]);
  for (int i = 0; i < kDialogUnderlineRows; i++) DialogCloudStripListFree(&d->underlinePuffs[i]);
  for (int i = 0; i < kDialogPuffCount; i++) gDialogPuffs[i].active = 0;
  // Nothing draws the status line once the dialog is gone, so nothing would
  // clear a retry offer it made.
  gStatusLabel.shown = 0;
  gStatusLabel.hover = 0;
  if (d == &gDialogRecord) gDialogRecordInUse = 0;
  memset(d, 0, sizeof *d);
  *dialog = nullptr;
}

void DialogItemsUpdate(tDialog* dialog, double dt) {
  if (dialog == nullptr) return;
  const bool nameEntry = dialog->kind == kDialogNameEntry;
  for (tWidget* w = dialog->firstWidget; w; w = w->next) {
    switch (w->type) {
      case kWidgetKey:
        KeySlotCaretBlink(w, dt);
        break;
      case kWidgetTextField:
        if (!(nameEntry && NameEntryQueryOnly())) TextFieldCaretBlink(w, dt);
        break;
      case kWidgetButton:
        if (nameEntry) w->disabled = NameEntryButtonGreyed() ? 1 : 0;
        break;
      default:
        break;
    }
  }
}

uint8_t DialogCloseCountdownStep(tDialog* dialog, double dt) {
  if (dialog == nullptr) return 0;
  if (dialog->result != 0 && dialog->closeCountdown == 0) dialog->closeCountdown = dialog->result;
  if (dialog->closeCountdown > 1) {
    dialog->closeCountdown -= dt;
    return 0;
  }
  return dialog->closeCountdown != 0 ? 1 : 0;
}

bool DialogKindIsFramed(int kind) {
  return kind == kDialogSettings || kind == kDialogScores || kind == kDialogTutorial;
}

uint8_t DialogStepRun(double dt) {
  tDialog* dialog = gDialog;
  if (dialog == nullptr) return 0;
  DialogItemsUpdate(dialog, dt);
  if (DialogKindIsFramed(dialog->kind)) PuffPoolUpdate(gDialogPuffs, kDialogPuffCount, dt);
  if (!DialogCloseCountdownStep(dialog, dt)) return 0;
  DialogClose(&gDialog);
  return 1;
}
