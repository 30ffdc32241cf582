// Input events: one translated message at a time, and held keys by action.
#include "platform/input.h"

#include <cstring>

#include "platform/os.h"
#include "platform/window.h"
#include "resources/settings.h"

tInputEvent gInputEvent;
// The message EventPoll took last, kept for MessageDispatch; kind kMsgNone means it has been
// dispatched already.
tOsMessage gPendingMessage;
int gMousePos[2] = {400, 200};
uint8_t gMouseOutside;
uint8_t gCursorVisible = 1;

// Characters that arrive as character events.
static bool CharacterAccepted(int c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // strchr also finds the ending zero of its string, so without the test for 0 a null character
  // would be accepted.
  return c != 0 && strchr("!?.,:;-+'&% _=/@", c) != nullptr;
}

static bool DigitOrCapital(int vk) { return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'); }

// The key-code table of key events.
static void KeyEventFill(int vk, tInputEvent* event) {
  // The type is set even for a key that the table lacks; such an event arrives with key 0 and
  // character 0.
  event->type = kEventKey;
  event->key = 0;
  event->character = 0;
  switch (vk) {
    case kVkBackspace: event->key = kKeyBackspace; break;
    case kVkTab: event->key = kKeyTab; break;
    case kVkReturn: event->key = kKeyEnter; break;
    case kVkPause: event->key = kKeyPause; break;
    case kVkEscape: event->key = kKeyEscape; break;
    case kVkLeft: event->key = kKeyLeft; break;
    case kVkUp: event->key = kKeyUp; break;
    case kVkRight: event->key = kKeyRight; break;
    case kVkDown: event->key = kKeyDown; break;
    case kVkDelete: event->key = kKeyDelete; break;
    case kVkF1: event->key = kKeyF1; break;
    default:
      // Numpad digits travel as key events that carry a character: numpad 7 gives key 0 and
      // character '7'.
      if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) event->character = '0' + (vk - kVkNumpad0);
      break;
  }
}

static void MouseEventFill(int type, const tOsMessage* msg, tInputEvent* event) {
  event->type = type;
  // The low 16 bits are kept, so an x of -1 arrives as 65535.
  event->x = msg->x & 0xFFFF;
  event->y = msg->y & 0xFFFF;
  gMousePos[0] = event->x;
  gMousePos[1] = event->y;
  event->leftButton = (msg->buttons & kButtonLeft) ? 1 : 0;
  // A held right button reads 2, not 1, so test it against zero.
  event->rightButton = (msg->buttons & kButtonRight) ? 2 : 0;
  event->character = 0;
}

// A message without a meaning here leaves the event as it was. EventPoll clears the type
// beforehand, so such a message comes out as type 0.
void EventTranslate(const tOsMessage* msg, tInputEvent* event) {
  switch (msg->kind) {
    case kMsgQuit:
      event->type = kEventQuit;
      break;
    case kMsgNcMouseMove:
      event->type = kEventMouseLeft;
      gMouseOutside = 1;
      break;
    case kMsgKeyDown:
      // Letter and digit keys give no event here, because their text arrives through kMsgChar;
      // handling both would report one press twice.
      if (!DigitOrCapital(msg->vk)) KeyEventFill(msg->vk, event);
      break;
    case kMsgSysKeyDown:
      // With Alt held the virtual key itself becomes the character, so Alt+A gives 'A' whatever
      // the state of Shift.
      if (DigitOrCapital(msg->vk)) {
        event->type = kEventChar;
        event->character = msg->vk;
      } else {
        KeyEventFill(msg->vk, event);
        if (msg->vk == kVkF1) event->key = 0;
      }
      break;
    case kMsgChar:
      if (CharacterAccepted(msg->character)) {
        event->type = kEventChar;
        event->character = msg->character;
        event->key = 0;
      }
      break;
    case kMsgMouseMove:
      gMouseOutside = 0;
      MouseEventFill(kEventMouseMove, msg, event);
      break;
    case kMsgLeftDown:
    case kMsgRightDown:
    case kMsgMiddleDown:
      MouseEventFill(msg->kind == kMsgLeftDown    ? kEventLeftDown
                     : msg->kind == kMsgRightDown ? kEventRightDown
                                                  : kEventMiddleDown,
                     msg, event);
      event->doubleClick = msg->doubleClick ? 1 : 0;
      break;
    case kMsgLeftUp:
      MouseEventFill(kEventLeftUp, msg, event);
      break;
    case kMsgRightUp:
      MouseEventFill(kEventRightUp, msg, event);
      break;
    case kMsgWheel:
      event->type = kEventWheel;
      // A delta of 0 counts as backward. The wheel leaves gMousePos and the event's x and y alone.
      event->key = msg->wheelDelta > 0 ? kWheelForward : kWheelBackward;
      break;
    default:
      break;  // middle button up, key releases and the rest give no event
  }
}

// Window messages go straight to the window procedure, as sent messages do.
static bool IsWindowMessage(int kind) {
  return kind == kMsgMove || kind == kMsgSize || kind == kMsgActivate || kind == kMsgPaint ||
         kind == kMsgClose || kind == kMsgCommand;
}

void (*gWindowMessageHandler)(const tOsMessage* msg);

static void WindowMessageSend(const tOsMessage* msg) {
  if (gWindowMessageHandler) gWindowMessageHandler(msg);
}

// Returns false once the queue is empty, and true for any other message taken, even one that gives
// no event, so callers loop on the result and then look at the type. x and y are not cleared and
// may be left from an earlier event.
bool EventPoll(tInputEvent* event) {
  event->type = 0;
  event->leftButton = 0;
  event->rightButton = 0;
  event->doubleClick = 0;
  event->character = 0;
  event->key = 0;
  tOsMessage msg;
  for (;;) {
    if (!OsMessageTake(&msg)) return false;
    // Window messages are handled on the spot and the search goes on, so one call may handle
    // several before it returns.
    if (!IsWindowMessage(msg.kind)) break;
    WindowMessageSend(&msg);
  }
  // This overwrites the previous message, so MessageDispatch has to run between two polls or the
  // earlier one does not reach the handler.
  gPendingMessage = msg;
  EventTranslate(&msg, event);
  return true;
}

// The accelerator table: Alt+Enter switches the screen mode, Ctrl+Alt+V
// shows the version box. 0 when the message is no accelerator.
static int AcceleratorCommand(const tOsMessage* msg) {
  if (msg->kind != kMsgKeyDown && msg->kind != kMsgSysKeyDown) return 0;
  // A system key message already implies Alt. For a plain key message the key state is asked, so
  // Ctrl+Alt+V is found in either form.
  bool alt = msg->kind == kMsgSysKeyDown || OsKeyDown(kVkAlt);
  if (msg->vk == kVkReturn && alt) return kCommandScreenMode;
  if (msg->vk == 'V' && alt && OsKeyDown(kVkControl)) return kCommandVersionBox;
  return 0;
}

void MessageDispatch() {
  if (gPendingMessage.kind == kMsgNone) return;
  tOsMessage msg = gPendingMessage;
  // Cleared before the handler runs, so a nested or repeated call does not deliver the same
  // message twice.
  gPendingMessage.kind = kMsgNone;
  int command = AcceleratorCommand(&msg);
  if (command != 0) {
    tOsMessage commandMsg = {};
    commandMsg.kind = kMsgCommand;
    commandMsg.command = command;
    WindowMessageSend(&commandMsg);
    // The key message itself is dropped: the handler gets the command in its place.
    return;
  }
  // Typed characters come from the system as messages of their own.
  WindowMessageSend(&msg);
}

// Turns a stored key code into up to two virtual keys: the first replaces *code, the second is
// returned, and 0 means none. Code 1 gives Delete and Backspace, '5' stays as the top-row key and
// returns numpad 5, and 'a' becomes 'A' with no second key.
int KeyCodeToVirtualKey(int* code) {
  int c = *code;
  switch (c) {
    case 1: *code = kVkDelete; return kVkBackspace;
    case 2: *code = 0; return kVkTab;
    case 3:
    case 4: *code = 0; return kVkReturn;
    case 6: *code = 0; return kVkEscape;
    case kKeySpace: *code = 0; return kVkSpace;
    default: break;
  }
  if (c >= '0' && c <= '9') return kVkNumpad0 + (c - '0');
  if (c >= 'a' && c <= 'z') *code = c - 'a' + 'A';
  return 0;
}

// A binding stored as a punctuation character stands for the key that types
// it on the player's layout, not for the virtual key sharing its number.
static bool PunctuationBinding(int code) {
  // '?' is left out of the list because it marks a slot without a key.
  return code > ' ' && code < 127 && strchr("!.,:;-+'&%_=/@", code) != nullptr;
}

// The binding slot of each action, -1 none; the Confirm action's code is fixed.
static int ActionBindingSlot(int action) {
  switch (action) {
    case kActionPause: return kKeySlotPause;
    case kActionLeft: return kKeySlotLeft;
    case kActionUp: return kKeySlotUp;
    case kActionRight: return kKeySlotRight;
    case kActionDown: return kKeySlotDown;
    case kActionAbandon: return kKeySlotAbandon;
    case kActionUpLeft: return kKeySlotUpLeft;
    case kActionUpRight: return kKeySlotUpRight;
    case kActionDownLeft: return kKeySlotDownLeft;
    case kActionDownRight: return kKeySlotDownRight;
    case kActionDrop: return kKeySlotDrop;
    case kActionRotateLeft: return kKeySlotTurnLeft;
    case kActionRotateRight: return kKeySlotTurnRight;
    default: return -1;
  }
}

static int ActionFixedKey(int action) {
  switch (action) {
    case kActionPause: return kVkPause;
    case kActionEscape: return kVkEscape;
    case kActionLeft: return kVkLeft;
    case kActionUp: return kVkUp;
    case kActionRight: return kVkRight;
    case kActionDown: return kVkDown;
    case kActionConfirm: return kVkReturn;
    case kActionF12: return kVkF12;
    case kActionF11: return kVkF11;
    case kActionAlt: return kVkAlt;
    case kActionShift: return kVkShift;
    default:
      // Relies on consecutive numbers in both lists: kActionF1 + 2 gives kVkF1 + 2, and the range
      // ends at the sixth key.
      if (action >= kActionF1 && action <= kActionF1 + 5) return kVkF1 + (action - kActionF1);
      return 0;
  }
}

// 0 stands for no key here, so an empty code, fixed key or second key counts as not held.
static bool VirtualKeyHeld(int vk) { return vk > 0 && vk < 256 && OsKeyDown(vk); }

// An action is down when its binding, the binding's second key or its fixed key is held. Left
// bound to 'a' answers to both the A key and the left arrow.
bool ActionKeyDown(int action) {
  // Without the focus no action counts as held, so keys typed into another window do not steer the
  // game.
  if (!OsWindowIsForeground()) return false;
  int code = 0;
  int slot = ActionBindingSlot(action);
  if (slot >= 0) code = gSettings.keys[slot];
  // Confirm has no slot, so Space is set here and Return comes from the fixed keys.
  if (action == kActionConfirm) code = kKeySpace;
  int fixed = ActionFixedKey(action);
  if (code == '?') code = 0;  // a slot without key
  if (PunctuationBinding(code)) {
    if (OsCharKeyDown(code)) return true;
    // Dropped so that the character's number is not looked up as a virtual key below; the fixed
    // key still counts.
    code = 0;
  }
  // Must come before the tests below, since it rewrites code into the virtual key they check.
  int second = code != 0 ? KeyCodeToVirtualKey(&code) : 0;
  return VirtualKeyHeld(code) || VirtualKeyHeld(fixed) || VirtualKeyHeld(second);
}

bool MouseInWindow() { return !gMouseOutside; }

// The argument is inverted: true hides. The system is called just when the state changes, so
// repeated requests do not add up.
void CursorShow(bool hide) {
  if (hide && gCursorVisible) {
    gCursorVisible = 0;
    OsCursorShow(0);
  } else if (!hide && !gCursorVisible) {
    gCursorVisible = 1;
    OsCursorShow(1);
  }
}
