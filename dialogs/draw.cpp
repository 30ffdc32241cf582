// Drawing the open dialog: its own frame and texts through its callback,
// then the widgets by type with open lists last, then the hint box; the
// labels, the network status line and the tile frame of the framed dialogs.
#include <cstdio>

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "online/online.h"
#include "render/overlay_draw.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"

constexpr int kStatusLineDrop = 16;  // the status text sits 16 px below its widget
constexpr double kNameEntryStatusHide = 10;

void DialogDraw(tDialog* dialog) {
  if (dialog == nullptr) return;
  gStatusLabel.shown = 0;
  if (dialog->draw) dialog->draw(dialog);
  if (dialog->firstWidget) {
    DialogControlsDraw(dialog);
    DialogHintDraw(dialog);
  }
}

static void LabelDraw(const tWidget* w) {
  const tWidget* b = w->buddy;
  const bool dim = b ? b->disabled != 0 : w->disabled != 0;
  const bool hintLetter = b == nullptr || b->disabled;
  TextDraw((int)w->x, (int)w->y, w->data ? (const char*)w->data : "", kTextStyleBlue, dim ? 1 : 0, 0,
           (uint8_t)w->key, hintLetter ? (uint8_t)w->key2 : 0);
}

// The status line of a name entry shows only after a regular online game
// that is still eligible, and not in the last ticks of the automatic close.
static bool NameEntryStatusShown() {
  const double t = gGameOverResult.nameDialogTimeout;
  if (t != 0 && t < kNameEntryStatusHide) return false;
  return gSettings.gameType == 0 && gSettings.gameModes[kModeOnline] && gScore.onlineEligible;
}

void DialogControlsDraw(tDialog* dialog) {
  const bool nameEntry = dialog->kind == kDialogNameEntry;
  const bool hideField = nameEntry && NameEntryWaiting();
  for (tWidget* w = dialog->firstWidget; w; w = w->next) {
    if (w->hidden) continue;
    switch (w->type) {
      case kWidgetList:
        if (w->state == 0) DropDownDraw(w);
        break;
      case kWidgetCheckBox:
        CheckBoxDraw(w);
        break;
      case kWidgetLabel:
        if (!hideField) LabelDraw(w);
        break;
      case kWidgetKey:
        KeyBoxDraw(w);
        break;
      case kWidgetTextField:
        if (!hideField) TextFieldDraw(w);
        break;
      case kWidgetMoveArrows:
        MoveArrowsDraw(w);
        break;
      case kWidgetButton:
        ButtonDraw(w);
        break;
      case kWidgetNetStatus:
        if (!nameEntry || NameEntryStatusShown()) StatusLineWidgetDraw(w);
        break;
      case kWidgetPiece:
        DemoSegmentDraw(w);
        break;
      case kWidgetControlsDiagram:
        ControlsDiagramDraw(w);
        break;
      case kWidgetPageExtras:
        TutorialPageExtrasDraw(dialog);
        break;
      default:
        break;
    }
  }
  for (tWidget* w = dialog->firstWidget; w; w = w->next)
    if (w->type == kWidgetList && w->state != 0) DropDownDraw(w);
}

void StatusLineWidgetDraw(tWidget* w) { OnlineStatusLabelDraw((int)w->x, (int)w->y + kStatusLineDrop); }

void OnlineStatusLabelDraw(int x, int y) {
  char text[kNetworkStatusTextSize];
  NetworkStatusText(text, sizeof text);
  const bool retry = NetworkHasError() && gNetworkRetryCountdown == 0;
  if (retry) {
    gStatusLabel.shown = 1;
    gStatusLabel.left = x;
    gStatusLabel.baseline = y;
    gStatusLabel.right = x + TextWidth(text);
  } else {
    gStatusLabel.shown = 0;
  }
  TextDraw(x, y, text, gStatusLabel.hover ? kTextStyleGreen : kTextStyleBlue, retry ? 0 : 1, 0, 't', 0);
}

// ---- the tile frame of the framed dialogs ------------------------------------------------------

constexpr int kFrameRows = 8;
constexpr int kFrameColumns = 10;
constexpr int kFrameTile = 64;
constexpr int kFrameLeft = 90;
constexpr int kFrameTop = 36;
constexpr double kTitleBandV = 9.0 / 64;  // one 18-pixel band of the 128-pixel title-word image
constexpr int kTitleWidth = 128;
constexpr int kTitleHeight = 18;

// Tile frames by row kind (top, middle, bottom) and column.
static int FrameTileOf(int row, int column) {
  static const int kTop[kFrameColumns] = {0, 1, 1, 1, 1, 1, 1, 2, 3, 4};
  static const int kBottom[kFrameColumns] = {7, 8, 9, 9, 9, 9, 9, 9, 9, 10};
  if (row == 0) return kTop[column];
  if (row == kFrameRows - 1) return kBottom[column];
  if (column == 0) return 5;
  if (column == kFrameColumns - 1) return 6;
  return 11;
}

void DialogTileFrameDraw(int titleBand, double titleX, double titleY) {
  for (int r = 0; r < kFrameRows; r++) {
    for (int c = 0; c < kFrameColumns; c++) {
      const uint32_t tex = SlotTexture(kTexFrameOpaque + FrameTileOf(r, c));
      QuadDraw(tex, kFrameLeft + kFrameTile * c, kFrameTop + kFrameTile * r, 0, 0, 0, kFrameTile, kFrameTile);
    }
  }
  const double v0 = titleBand * kTitleBandV;
  QuadDraw(SlotTexture(kTexTexts128), titleX, titleY, 0, 0, 0, kTitleWidth, kTitleHeight, 0, v0, 1,
           v0 + kTitleBandV);
}
