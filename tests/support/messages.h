// Window messages as the tests speak of them: built whole (a key, a typed
// character, a mouse message) to hand to the window procedure, or queued on
// the fake system layer for the next frame to take.
#pragma once
#include "platform/fake/os_fake.h"
#include "platform/input.h"

inline tOsMessage Msg(int kind) {
  tOsMessage m = {};
  m.kind = kind;
  return m;
}

inline tOsMessage KeyMsg(int kind, int vk) {
  tOsMessage m = Msg(kind);
  m.vk = vk;
  return m;
}

inline tOsMessage CharMsg(int character) {
  tOsMessage m = Msg(kMsgChar);
  m.character = character;
  return m;
}

inline tOsMessage MouseMsg(int kind, int x, int y, int buttons, int doubleClick = 0) {
  tOsMessage m = Msg(kind);
  m.x = x;
  m.y = y;
  m.buttons = buttons;
  m.doubleClick = doubleClick;
  return m;
}

// A key pressed, with Alt held (the system key message) when alt is set.
inline void KeyPush(int vk, bool alt = false) { FakeMessagePush(KeyMsg(alt ? kMsgSysKeyDown : kMsgKeyDown, vk)); }

inline void CharPush(int character) { FakeMessagePush(CharMsg(character)); }

// A mouse message at (x, y) with the buttons held, or any message that
// carries nothing.
inline void MessagePush(int kind, int x = 0, int y = 0, int buttons = 0) {
  FakeMessagePush(MouseMsg(kind, x, y, buttons));
}

inline void WheelPush(int delta) {
  tOsMessage m = Msg(kMsgWheel);
  m.wheelDelta = delta;
  FakeMessagePush(m);
}
