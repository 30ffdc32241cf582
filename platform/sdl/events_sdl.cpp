// SDL events as window messages with Windows virtual-key numbers, the key
// state by virtual key, focus and the system cursor.
#include <cstring>

#include "platform/input.h"
#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"

// Lifetime: the whole run.
static int gSdlButtons;           // kButton... held, from the button events seen
static uint8_t gSdlAltKeyDown;    // the last key press had Alt: its text is no character
static uint8_t gSdlQuitQueued;    // a quit message waits in the queue
static uint8_t gSdlPointerOnBar;  // the pointer is on a bar beside the full-screen picture
static int gSdlText[32];          // typed characters still to deliver
static int gSdlTextCount;
static int gSdlTextNext;

void SdlTranslatorReset() {
  gSdlButtons = 0;
  gSdlAltKeyDown = 0;
  gSdlPointerOnBar = 0;
  gSdlTextCount = 0;
  gSdlTextNext = 0;
}

static int ButtonFlag(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return kButtonLeft;
    case SDL_BUTTON_RIGHT: return kButtonRight;
    case SDL_BUTTON_MIDDLE: return kButtonMiddle;
    default: return 0;
  }
}

static int ButtonsFromState(uint32_t state) {
  int buttons = 0;
  if (state & SDL_BUTTON_LMASK) buttons |= kButtonLeft;
  if (state & SDL_BUTTON_RMASK) buttons |= kButtonRight;
  if (state & SDL_BUTTON_MMASK) buttons |= kButtonMiddle;
  return buttons;
}

// Decodes UTF-8 text into the pending characters (Latin-1 only; others dropped).
static void TextQueue(const char* text) {
  gSdlTextCount = 0;
  gSdlTextNext = 0;
  const unsigned char* p = (const unsigned char*)text;
  while (*p && gSdlTextCount < (int)(sizeof gSdlText / sizeof gSdlText[0])) {
    int c = 0;
    int extra = 0;
    if (*p < 0x80) {
      c = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      c = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      c = *p & 0x0F;
      extra = 2;
    } else {
      c = *p & 0x07;
      extra = 3;
    }
    p++;
    for (; extra > 0 && (*p & 0xC0) == 0x80; extra--, p++) c = (c << 6) | (*p & 0x3F);
    if (extra == 0 && c > 0 && c < 256) gSdlText[gSdlTextCount++] = c;
  }
}

uint8_t SdlTextPendingTake(tOsMessage* msg) {
  if (gSdlTextNext >= gSdlTextCount) return 0;
  memset(msg, 0, sizeof *msg);
  msg->kind = kMsgChar;
  msg->character = gSdlText[gSdlTextNext++];
  return 1;
}

static uint8_t WindowEventToMessage(const SDL_WindowEvent* e, tOsMessage* msg) {
  switch (e->event) {
    case SDL_WINDOWEVENT_MOVED:
      msg->kind = kMsgMove;
      msg->x = e->data1;
      msg->y = e->data2;
      return 1;
    case SDL_WINDOWEVENT_MINIMIZED:
      msg->kind = kMsgSize;
      msg->sizeKind = kSizeMinimised;
      return 1;
    case SDL_WINDOWEVENT_HIDDEN:
      msg->kind = kMsgSize;
      msg->sizeKind = kSizeHidden;
      return 1;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      msg->kind = kMsgSize;
      msg->sizeKind = kSizeRestored;
      return 1;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
      msg->kind = kMsgActivate;
      msg->active = e->event == SDL_WINDOWEVENT_FOCUS_GAINED;
      SDL_Window* window = SdlWindowGet();
      msg->minimised = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) ? 1 : 0;
      return 1;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SdlScaleUpdate();  // the desktop full screen has its size now
      return 0;
    case SDL_WINDOWEVENT_EXPOSED:
      msg->kind = kMsgPaint;
      return 1;
    case SDL_WINDOWEVENT_CLOSE:
      msg->kind = kMsgClose;
      return 1;
    case SDL_WINDOWEVENT_LEAVE:
      msg->kind = kMsgNcMouseMove;
      return 1;
    default:
      return 0;
  }
}

// Events of another (for instance an already destroyed) window do nothing.
static bool ForeignWindow(uint32_t windowId) {
  return windowId != 0 && windowId != SdlWindowIdGet();
}

uint8_t SdlEventToMessage(const SDL_Event* event, tOsMessage* msg) {
  memset(msg, 0, sizeof *msg);
  switch (event->type) {
    case SDL_QUIT:
      msg->kind = kMsgQuit;
      return 1;
    case SDL_KEYMAPCHANGED:
      SdlKeyTableBuild();
      return 0;
    case SDL_WINDOWEVENT:
      if (event->window.windowID != SdlWindowIdGet()) return 0;
      return WindowEventToMessage(&event->window, msg);
    case SDL_KEYDOWN: {
      if (ForeignWindow(event->key.windowID)) return 0;
      const SDL_Keysym& k = event->key.keysym;
      msg->vk = SdlVirtualKey(k.scancode);
      bool alt = (k.mod & KMOD_ALT) != 0;
      gSdlAltKeyDown = alt ? 1 : 0;
      msg->kind = (alt || msg->vk == kVkF10) ? kMsgSysKeyDown : kMsgKeyDown;
      return 1;
    }
    case SDL_KEYUP: {
      if (ForeignWindow(event->key.windowID)) return 0;
      const SDL_Keysym& k = event->key.keysym;
      msg->kind = kMsgKeyUp;
      msg->vk = SdlVirtualKey(k.scancode);
      return 1;
    }
    case SDL_TEXTINPUT:
      if (ForeignWindow(event->text.windowID)) return 0;
      if (gSdlAltKeyDown) return 0;  // Alt combinations are key events, not characters
      TextQueue(event->text.text);
      return SdlTextPendingTake(msg);
    case SDL_MOUSEMOTION: {
      if (ForeignWindow(event->motion.windowID)) return 0;
      msg->x = event->motion.x;
      msg->y = event->motion.y;
      bool inside = SdlPointToGame(&msg->x, &msg->y);
      gSdlButtons = ButtonsFromState(event->motion.state);
      msg->buttons = gSdlButtons;
      if (!inside) {
        // On a bar beside the scaled picture: the pointer has left the
        // client area, as it would leave a window; said once.
        if (gSdlPointerOnBar) return 0;
        gSdlPointerOnBar = 1;
        msg->kind = kMsgNcMouseMove;
        return 1;
      }
      gSdlPointerOnBar = 0;
      msg->kind = kMsgMouseMove;
      return 1;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ForeignWindow(event->button.windowID)) return 0;
      bool down = event->type == SDL_MOUSEBUTTONDOWN;
      int flag = ButtonFlag(event->button.button);
      if (flag == 0) {
        msg->kind = kMsgOther;
        return 1;
      }
      if (down) gSdlButtons |= flag;
      else gSdlButtons &= ~flag;
      static const int kDownKinds[3] = {kMsgLeftDown, kMsgRightDown, kMsgMiddleDown};
      static const int kUpKinds[3] = {kMsgLeftUp, kMsgRightUp, kMsgMiddleUp};
      int which = flag == kButtonLeft ? 0 : flag == kButtonRight ? 1 : 2;
      msg->kind = down ? kDownKinds[which] : kUpKinds[which];
      msg->x = event->button.x;
      msg->y = event->button.y;
      SdlPointToGame(&msg->x, &msg->y);  // a click on a bar lands on the picture's edge
      msg->buttons = gSdlButtons;
      // Every second click of a quick run is the double click.
      msg->doubleClick = down && event->button.clicks >= 2 && event->button.clicks % 2 == 0;
      return 1;
    }
    case SDL_MOUSEWHEEL: {
      if (ForeignWindow(event->wheel.windowID)) return 0;
      int y = event->wheel.y;
      if (event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      if (y == 0) {
        msg->kind = kMsgOther;  // a horizontal wheel is no wheel event
        return 1;
      }
      msg->kind = kMsgWheel;
      msg->wheelDelta = y * 120;
      return 1;
    }
    default:
      return 0;
  }
}

uint8_t OsMessageTake(tOsMessage* msg) {
  if (SdlTextPendingTake(msg)) return 1;
  SdlVideoEnsure();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A run of pointer moves is one move to the last position.
    if (event.type == SDL_MOUSEMOTION) {
      SDL_Event next;
      while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
             next.type == SDL_MOUSEMOTION && next.motion.windowID == event.motion.windowID)
        SDL_PollEvent(&event);
    }
    if (!SdlEventToMessage(&event, msg)) continue;
    if (msg->kind == kMsgQuit) gSdlQuitQueued = 0;  // a new close may post again
    return 1;
  }
  return 0;
}

void OsQuitPost() {
  if (gSdlQuitQueued) return;
  SdlVideoEnsure();
  SDL_Event quit;
  memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  if (SDL_PushEvent(&quit) == 1) gSdlQuitQueued = 1;
}

// The US layout's shifted characters, for layouts where SDL names no key.
static char ShiftedBase(int c) {
  static const char kShifted[] = "!1@2#3$4%5^6&7*8(9)0_-+=:;\"'<,>.?/~`|\\{[}]";
  for (int i = 0; kShifted[i] && kShifted[i + 1]; i += 2)
    if (kShifted[i] == c) return kShifted[i + 1];
  return 0;
}

uint8_t OsCharKeyDown(int character) {
  SDL_Scancode scancode = SDL_GetScancodeFromKey((SDL_Keycode)character);
  if (scancode == SDL_SCANCODE_UNKNOWN) {
    char base = ShiftedBase(character);
    if (base != 0) scancode = SDL_GetScancodeFromKey((SDL_Keycode)base);
  }
  if (scancode == SDL_SCANCODE_UNKNOWN) return 0;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  return scancode < count && state[scancode] ? 1 : 0;
}

uint8_t OsWindowIsForeground() {
  SDL_Window* window = SdlWindowGet();
  return window != nullptr && SDL_GetKeyboardFocus() == window ? 1 : 0;
}

// The pointer made from our picture; kept until the program ends.
static SDL_Cursor* gSdlCursor;

void OsCursorImageSet(const uint8_t* rgba, int width, int height, int hotX, int hotY) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom((void*)rgba, width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
  SDL_FreeSurface(surface);
  if (!cursor) return;
  SDL_SetCursor(cursor);
  if (gSdlCursor) SDL_FreeCursor(gSdlCursor);
  gSdlCursor = cursor;
}

void OsCursorShow(uint8_t show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
