// Least bodies of the about box until its own files land: it opens empty
// and closes when its close countdown has run out.
#include "title/title.h"
#include "title/title_internal.h"

double gAboutCloseCountdown;
uint8_t gAboutClosePressed;

void CreditsStart() {}

void AboutOpenReset() {
  gAboutCloseCountdown = 0;
  gAboutClosePressed = 0;
}

void BlocksUpdate(double dt) {
  if (gAboutCloseCountdown == 0) return;
  if (gAboutCloseCountdown > 1) {
    gAboutCloseCountdown -= dt;
    return;
  }
  gAboutCloseCountdown = 0;
  gAboutClosePressed = 0;
  gAboutOpen = 0;
}

void AboutBoxDraw() {}

void BlocksShapeNext() {}
