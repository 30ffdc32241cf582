// Input events as the dialogs and the title's boxes take them, built by
// hand: a typed character, a key, a mouse message at a point.
#pragma once
#include "platform/input.h"

// An event of the type at (x, y), with the left button held when left is set.
inline tInputEvent Ev(int type, int x = 0, int y = 0, int left = 0) {
  tInputEvent e = {};
  e.type = type;
  e.x = x;
  e.y = y;
  e.leftButton = left;
  return e;
}
inline tInputEvent Char(int c) {
  tInputEvent e = Ev(kEventChar);
  e.character = c;
  return e;
}
inline tInputEvent Key(int key) {
  tInputEvent e = Ev(kEventKey);
  e.key = key;
  return e;
}
inline tInputEvent Move(int x, int y, bool left = false) { return Ev(kEventMouseMove, x, y, left ? 1 : 0); }
