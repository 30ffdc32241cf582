// The title alert box: a small modal box over the title that tells of a
// data folder that cannot be written (kind 2) or of sound that failed to
// start (kind 4, with a never-again box). This file holds its input; the
// title logic opens it, counts its close countdown and closes it.
#include <cstdio>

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



// The never-again bit is written only when the box is confirmed.
static void NeverAgainStore() {
  if (gAlert == kAlertSoundFailed && gAlertNeverAgainBox) gSettings.alertNeverAgain |= kNeverAgainSoundAlert;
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
  const int button = PanelButtonInput(gAlertButtonX, gAlertButtonY, &gAlertButtonHover, &gAlertButtonPressed, event);
  if (button == kPanelButtonTaken) return;
  if (button == kPanelButtonClicked) {
    gAlertCloseCountdown = kCloseByClick;
    NeverAgainStore();
  }
  if (gAlert == kAlertSoundFailed) NeverAgainToggleInput(gAlertNeverAgainRect, &gAlertNeverAgainBox, event);
}

// ---- drawing ------------------------------------------------------------------------------
static const char* const kWriteAlertLines[] = {
    "I failed to write to my data directory.",
    "Either I'm run from a read only volume, like",
    "a CD, or my directory is write protected.",
    "In either case, you can still play the game",
    "but no settings or high scores will be saved.",
};

// The line that carries the sound error code and the support address.
void SoundAlertCodeLine(char* line, int size) { SoundAlertCodeLineFor(line, size, VELMORA_SUPPORT_EMAIL); }

void SoundAlertCodeLineFor(char* line, int size, const char* supportAddress) {
  snprintf(line, size, "'ESD %03d' to %s together with", gSoundError, supportAddress);
}

static tPanelGeometry AlertGeometry() {
  if (gAlert == kAlertSoundFailed) return PanelGeometry(217, 335, 0, 4);
  return PanelGeometry(147, 316, 0, 4);
}

void TitleAlertDraw() {
  const tPanelGeometry g = AlertGeometry();
  if (PanelFrameBuild(g)) {
    gAlertCloseCountdown = 0;
    gAlertButtonPressed = 0;
    gAlertButtonHover = 0;
    gAlertButtonX = g.x0 + 10;
    gAlertButtonY = g.y0 + g.H - 10;
    gAlertNeverAgainBox = 0;
  }
  PanelBoxDraw(g, "Close", 43, gAlertButtonPressed, gAlertButtonHover && !gAlertButtonPressed && gAlertCloseCountdown == 0);
  if (gAlert == kAlertSoundFailed) {
    gAlertNeverAgainRect = NeverAgainBoxDraw(g, gAlertNeverAgainBox);
    char code[128];
    SoundAlertCodeLine(code, sizeof code);
    const char* const lines[] = {
        "There was an error during sound initialization.",
        "You can still play the game, but without music",
        "and sound effects.",
        "",
        "If you don't usually have problems with sound",
        "playback, you can e-mail the error code ",
        code,
        "any additional information you think might be",
        "relevant, and we'll try to figure out what went",
        "wrong.",
    };
    PanelLinesDraw(g.x0 + 25, g.y0 + 39, lines, 10);
  } else {
    PanelLinesDraw(g.x0 + 25, g.y0 + 39, kWriteAlertLines, 5);
  }
}
