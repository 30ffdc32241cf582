// The key-translation table: SDL's physical keys (scancodes) to the Windows
// virtual-key numbers the game speaks. Key events and the held-key test
// (OsKeyDown) both read it.
//
// The keypad and the top row of digits go by the physical key, so a keypad
// digit is the same key with Num Lock on or off and whatever the layout.
// Letters, function keys and punctuation go by the key the layout puts there.
// The table is built when the video system comes up and again whenever SDL
// reports a new keyboard layout; a key event or a query is then one lookup.
#include <cstring>

#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"

constexpr int kVirtualKeyCount = 256;
// Physical keys per virtual key the held-key test looks at: Return has
// three (Return, the second Return, keypad Enter), Shift two.
constexpr int kScancodesPerKey = 8;

// Lifetime: the whole run; rebuilt by SdlKeyTableBuild.
static uint8_t gSdlKeyOfScancode[SDL_NUM_SCANCODES];
static uint16_t gSdlScancodesOfKey[kVirtualKeyCount][kScancodesPerKey];
static uint8_t gSdlScancodeCounts[kVirtualKeyCount];
static uint8_t gSdlKeyTableBuilt;

// The keypad digits 0..9 by scancode.
static int KeypadDigit(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_KP_0) return 0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 1 + (scancode - SDL_SCANCODE_KP_1);
  return -1;
}

// Keys that are the same physical key on every layout.
static int PhysicalVirtualKey(SDL_Scancode scancode) {
  int digit = KeypadDigit(scancode);
  if (digit >= 0) return kVkNumpad0 + digit;
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  switch (scancode) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_PERIOD: return kVkDecimal;
    case SDL_SCANCODE_KP_ENTER: return kVkReturn;
    case SDL_SCANCODE_KP_MULTIPLY: return kVkMultiply;
    case SDL_SCANCODE_KP_PLUS: return kVkAdd;
    case SDL_SCANCODE_KP_MINUS: return kVkSubtract;
    case SDL_SCANCODE_KP_DIVIDE: return kVkDivide;
    default: return 0;
  }
}

// Keys named by what the layout puts on them.
static int LayoutVirtualKey(SDL_Keycode keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return kVkF1 + (keycode - SDLK_F1);
  switch (keycode) {
    case SDLK_BACKSPACE: return kVkBackspace;
    case SDLK_TAB: return kVkTab;
    case SDLK_CLEAR: return kVkClear;
    case SDLK_RETURN:
    case SDLK_RETURN2: return kVkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kVkControl;
    case SDLK_LALT:
    case SDLK_RALT: return kVkAlt;
    case SDLK_PAUSE: return kVkPause;
    case SDLK_CAPSLOCK: return kVkCapsLock;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_PAGEUP: return kVkPageUp;
    case SDLK_PAGEDOWN: return kVkPageDown;
    case SDLK_END: return kVkEnd;
    case SDLK_HOME: return kVkHome;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_UP: return kVkUp;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_DOWN: return kVkDown;
    case SDLK_PRINTSCREEN: return kVkPrintScreen;
    case SDLK_INSERT: return kVkInsert;
    case SDLK_DELETE: return kVkDelete;
    case SDLK_LGUI: return kVkLeftWin;
    case SDLK_RGUI: return kVkRightWin;
    case SDLK_APPLICATION: return kVkApps;
    case SDLK_NUMLOCKCLEAR: return kVkNumLock;
    case SDLK_SCROLLLOCK: return kVkScrollLock;
    case SDLK_SEMICOLON: return kVkOemSemicolon;
    case SDLK_EQUALS:
    case SDLK_PLUS: return kVkOemPlus;
    case SDLK_COMMA: return kVkOemComma;
    case SDLK_MINUS: return kVkOemMinus;
    case SDLK_PERIOD: return kVkOemPeriod;
    case SDLK_SLASH: return kVkOemSlash;
    case SDLK_BACKQUOTE: return kVkOemBacktick;
    case SDLK_LEFTBRACKET: return kVkOemLeftBracket;
    case SDLK_BACKSLASH: return kVkOemBackslash;
    case SDLK_RIGHTBRACKET: return kVkOemRightBracket;
    case SDLK_QUOTE: return kVkOemQuote;
    case SDLK_LESS: return kVkOem102;
    default: return 0;
  }
}

void SdlKeyTableBuild() {
  memset(gSdlKeyOfScancode, 0, sizeof gSdlKeyOfScancode);
  memset(gSdlScancodeCounts, 0, sizeof gSdlScancodeCounts);
  for (int sc = 0; sc < SDL_NUM_SCANCODES; sc++) {
    SDL_Scancode scancode = (SDL_Scancode)sc;
    int vk = PhysicalVirtualKey(scancode);
    if (vk == 0) vk = LayoutVirtualKey(SDL_GetKeyFromScancode(scancode));
    if (vk <= 0 || vk >= kVirtualKeyCount) continue;
    gSdlKeyOfScancode[sc] = (uint8_t)vk;
    // A layout that puts one key on more keys than that still sends its
    // events; only the held-key test misses the extra keys.
    if (gSdlScancodeCounts[vk] == kScancodesPerKey) {
      LogPrintf("key table: virtual key %d on more than %d keys\n", vk, kScancodesPerKey);
      continue;
    }
    gSdlScancodesOfKey[vk][gSdlScancodeCounts[vk]++] = (uint16_t)sc;
  }
  gSdlKeyTableBuilt = 1;
}

int SdlVirtualKey(SDL_Scancode scancode) {
  if (!gSdlKeyTableBuilt) SdlKeyTableBuild();
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return gSdlKeyOfScancode[scancode];
}

int SdlScancodesOfKey(int virtualKey, const uint16_t** scancodes) {
  if (!gSdlKeyTableBuilt) SdlKeyTableBuild();
  if (virtualKey <= 0 || virtualKey >= kVirtualKeyCount) return 0;
  *scancodes = gSdlScancodesOfKey[virtualKey];
  return gSdlScancodeCounts[virtualKey];
}

uint8_t OsKeyDown(int virtualKey) {
  const uint16_t* scancodes = nullptr;
  int n = SdlScancodesOfKey(virtualKey, &scancodes);
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int i = 0; i < n; i++) {
    if (scancodes[i] < count && state[scancodes[i]]) return 1;
  }
  return 0;
}
