// The intro panel's input over the game screen.
#include "dialogs/dialogs.h"
#include "game/score.h"
#include "platform/input.h"

// Countdowns of a keyboard and a mouse close.
constexpr int kCloseByKey = 5;
constexpr int kCloseByMouse = 1;
constexpr double kKumoPointsValue = 3000;

static bool CloseKey(const tInputEvent* event) {
  if (event->type == kEventKey) return event->key == kKeyEnter || event->key == kKeyEscape;
  return event->type == kEventChar && event->character == ' ';
}

void IntroAlertInput(tInputEvent* event) {
  if (event == nullptr || gRoundIntroClose != 0) return;
  bool byKey = CloseKey(event);
  bool byClick = event->type == kEventLeftDown;
  if (!byKey && !byClick) return;
  gRoundIntroClose = byKey ? kCloseByKey : kCloseByMouse;
  gScore.KumoScore = kKumoPointsValue;
}
