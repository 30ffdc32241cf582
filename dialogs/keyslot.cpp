// Key slots: one key binding shown as a key cap. An armed slot takes the
// next key; slots linked into a ring arm the next one, so a whole set of
// keys is typed in one go, and a key taken from another slot leaves '?'.
#include <cstring>

#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/text.h"
#include "resources/textures.h"

constexpr double kBlinkShown = 30;
constexpr double kBlinkHidden = 22;
constexpr int kCodeBackspace = 1;
constexpr int kCodeTab = 2;
constexpr int kCodeEnterPad = 4;  // Enter as a binding stores 4
constexpr int kCodeEscape = 6;
constexpr int kCodeSpace = 20;

static void SlotArm(tWidget* w, bool byHand) {
  tDialogKeySlot* slot = (tDialogKeySlot*)w->data;
  w->state = 1;
  if (byHand) gKeySlotChain = 0;
  slot->keyHidden = 1;
  slot->blinkTimer = kBlinkHidden;
}

static bool StorableCharacter(int c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c != 0 && strchr("?.,!;:-+'& %/=_@", c) != nullptr;
}

// The code a key event or character stores, 0 when it stores nothing.
static int StoredCode(const tInputEvent* event) {
  if (event->type == kEventChar) {
    const int c = event->character;
    if (!StorableCharacter(c)) return 0;
    if (c == ' ') {
      gEnterLatch = 1;  // the same press confirms nothing else
      return kCodeSpace;
    }
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return c;
  }
  if (event->type != kEventKey) return 0;
  switch (event->key) {
    case kKeyBackspace:
    case kKeyDelete:
      return kCodeBackspace;
    case kKeyTab:
      return kCodeTab;
    case kCodeEnterPad:
      return kCodeEnterPad;
    case kKeyEnter:
      gEnterLatch = 1;
      return kCodeEnterPad;
    case kKeyEscape:
      gEscapeLatch = 1;
      return kCodeEscape;
    default:
      return 0;
  }
}

static tWidget* SlotNext(const tWidget* w) { return ((const tDialogKeySlot*)w->data)->next; }

uint8_t KeyBindInput(tDialog* dialog, tWidget* w, tInputEvent* event) {
  tDialogKeySlot* slot = (tDialogKeySlot*)w->data;
  if (slot == nullptr) return 0;
  if (!w->state && WidgetKeyMatches(w, event) && !w->disabled && !dialog->listOpen && !dialog->focus) {
    SlotArm(w, true);
    return 1;
  }
  if (event->type == kEventLeftDown) {
    const int px = event->x;
    const int py = event->y;
    if (px >= w->x - 2 && px <= w->x + 22 && py >= w->y - 22 && py <= w->y + 2) {
      for (tWidget* o = dialog->firstWidget; o; o = o->next)
        if (o->type == kWidgetKey && o != w) o->state = 0;
      SlotArm(w, true);
      return 1;
    }
  }
  if (!w->state) return 0;
  const int code = StoredCode(event);
  if (code == 0) return 0;
  if (w->bound) *w->bound = code;
  w->state = 0;
  // '?' is itself the no-key mark: it takes nothing from the others.
  if (code != kKeyCodeNone) {
    for (tWidget* o = SlotNext(w); o && o != w; o = SlotNext(o))
      if (o->bound && *o->bound == code) *o->bound = kKeyCodeNone;
  }
  if (slot->chain) gKeySlotChain = 1;
  tWidget* next = slot->next;
  if (gKeySlotChain) {
    for (tWidget* o = next; o && o != w; o = SlotNext(o)) {
      if (o->bound && *o->bound == kKeyCodeNone) {
        SlotArm(o, false);
        event->type = kEventNone;
        break;
      }
    }
  } else if (next) {
    SlotArm(next, false);
    event->type = kEventNone;
  }
  return 1;
}

void KeySlotCaretBlink(tWidget* w, double dt) {
  tDialogKeySlot* slot = (tDialogKeySlot*)w->data;
  if (slot == nullptr || !w->state) return;
  slot->blinkTimer -= dt;
  if (slot->blinkTimer > 0) return;
  slot->keyHidden = !slot->keyHidden;
  slot->blinkTimer += slot->keyHidden ? kBlinkHidden : kBlinkShown;
}

void KeyBoxDraw(tWidget* w) {
  const tDialogKeySlot* slot = (const tDialogKeySlot*)w->data;
  if (slot == nullptr) return;
  constexpr double kTex64 = 1.0 / 64;
  const double s0 = w->state ? 44 * kTex64 : 24 * kTex64;
  const double s1 = w->state ? 1.0 : 44 * kTex64;
  QuadDraw(SlotTexture(kTexTextBoxes), w->x, w->y, 0, 0, -21, 20, 0, s0, 43 * kTex64, s1, 1);
  if (w->state && slot->keyHidden) return;
  if (w->bound == nullptr) return;
  const char text[2] = {(char)*w->bound, 0};
  TextDraw((int)(w->x + 11 - TextWidth(text) / 2), (int)w->y, text, kTextStyleBlue, 1, 0, 0, 0);
}
