// The title alert box: a small modal box over the title that tells of a
// data folder that cannot be written (kind 2) or of sound that failed to
// start (kind 4, with a never-again box). This file holds its input; the
// title logic opens it, counts its close countdown and closes it.
#include "game/score.h"
#include "platform/input.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/title.h"
#include "title/title_internal.h"

double gAlertButtonX;
double gAlertButtonY;
uint8_t gAlertNeverAgainBox;
tPanelRect gAlertNeverAgainRect;

constexpr int kAlertButtonWidth = 63;
constexpr int kAlertButtonHeight = 22;
constexpr double kCheckFactor = 0.3;

static bool InsideButton(const tInputEvent* event) {
  return event->x >= gAlertButtonX && event->x <= gAlertButtonX + kAlertButtonWidth && event->y >= gAlertButtonY &&
         event->y <= gAlertButtonY + kAlertButtonHeight;
}

static bool InsideRect(const tPanelRect& r, const tInputEvent* event) {
  return event->x >= r.left && event->x <= r.right && event->y >= r.top && event->y <= r.bottom;
}

// The never-again bit is written only when the box is confirmed.
static void NeverAgainStore() {
  if (gAlert == kAlertSoundFailed && gAlertNeverAgainBox) gSettings.alertNeverAgain |= kNeverAgainSoundAlert;
}

// The button's hover tick comes from where the button is.
static int ButtonTickColumn() {
  double column = (gAlertButtonX + 15) / 800 * 15;
  if (column < 1) column = 1;
  if (column > 15) column = 15;
  return (int)column;
}

void TitleAlertInput(const tInputEvent* event) {
  if (gAlertCloseCountdown != 0) return;
  const bool enter = event->type == kEventKey && event->key == kKeyEnter && !gEnterLatch;
  const bool escape = event->type == kEventKey && event->key == kKeyEscape && !gEscapeLatch;
  if (enter || escape) {
    gEnterLatch = 1;
    gEscapeLatch = 1;
    gAlertButtonPressed = 1;
    gAlertCloseCountdown = kCloseByKey;
    TitleButtonSound();
    NeverAgainStore();
    return;
  }
  const bool inside = InsideButton(event);
  if (!gAlertButtonPressed) {
    if (event->type == kEventLeftDown && inside) {
      gAlertButtonPressed = 1;
      TitleButtonSound();
      return;
    }
    if (event->type == kEventMouseMove) {
      if (inside && !gAlertButtonHover) TitleHoverTick(ButtonTickColumn());
      gAlertButtonHover = inside ? 1 : 0;
    }
  } else if (event->type == kEventLeftUp || (event->type == kEventMouseMove && !event->leftButton)) {
    gAlertButtonPressed = 0;
    TitleButtonSound();
    if (inside) {
      gAlertCloseCountdown = kCloseByClick;
      NeverAgainStore();
    }
    gAlertButtonHover = inside ? 1 : 0;
  }
  if (gAlert != kAlertSoundFailed) return;
  if ((event->type == kEventLeftDown && InsideRect(gAlertNeverAgainRect, event)) ||
      (event->type == kEventChar && (event->character == 'd' || event->character == 'D'))) {
    gAlertNeverAgainBox = gAlertNeverAgainBox ? 0 : 1;
    gTitleSamplePlay(kSoundTitleCheck, kButtonColumn, kCheckFactor);
  }
}

void TitleAlertDraw() {}
