// The title alert box: a small modal box over the title that tells of a
// data folder that cannot be written or of sound that failed to start.
#include "platform/input.h"
#include "title/title.h"
#include "title/title_internal.h"

// Enter or Escape confirms the box; it then closes after four steps.
void TitleAlertInput(const tInputEvent* event) {
  if (gAlertCloseCountdown != 0 || event->type != kEventKey) return;
  if (event->key != kKeyEnter && event->key != kKeyEscape) return;
  gAlertButtonPressed = 1;
  gAlertCloseCountdown = kCloseByKey;
}
