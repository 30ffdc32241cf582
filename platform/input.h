// Input: the one translated window message (gInputEvent) that the title logic
// and the game update poll, and the held-key test by action (ActionKeyDown).
//
// Messages come from the operating-system layer (platform/os.h) in the shape
// of Windows messages with Windows virtual-key numbers; EventPoll translates
// one at a time, MessageDispatch hands it on to the window procedure.
#pragma once
#include <cstdint>

// One translated message. Field order and types are fixed.
struct tInputEvent {
  int32_t type;         // kEvent..., 0 no event
  int32_t x;            // client pixels of a mouse event, y downward
  int32_t y;
  int32_t leftButton;   // 1 while the left button is down
  int32_t rightButton;  // 2 while the right button is down
  int32_t doubleClick;  // 1 for a double click
  int32_t character;    // typed character, or '0'..'9' for the keypad digits
  int32_t key;          // kKey... of a key event, or the wheel direction
};

// Event types.
enum {
  kEventNone = 0,
  kEventMouseMove = 1,
  kEventLeftDown = 2,
  kEventRightDown = 3,
  kEventLeftUp = 4,
  kEventRightUp = 5,
  kEventQuit = 6,
  kEventChar = 7,
  kEventKey = 8,
  kEventMouseLeft = 9,
  kEventWheel = 10,
  kEventMiddleDown = 11,
};

// Key codes of key events.
enum {
  kKeyBackspace = 1,
  kKeyTab = 2,
  kKeyEnter = 3,
  kKeyPause = 5,
  kKeyEscape = 6,
  kKeyLeft = 7,
  kKeyUp = 8,
  kKeyRight = 9,
  kKeyDown = 10,
  kKeyDelete = 11,
  kKeySpace = 20,  // stored binding code of the space bar
  kKeyF1 = 21,
};

// Wheel directions (tInputEvent.key of kEventWheel).
enum {
  kWheelForward = 1,
  kWheelBackward = 2,
};

// Actions of ActionKeyDown.
enum {
  kActionPause = 5,
  kActionEscape = 6,
  kActionLeft = 7,
  kActionUp = 8,
  kActionRight = 9,
  kActionDown = 10,
  kActionAbandon = 12,
  kActionUpLeft = 13,
  kActionUpRight = 14,
  kActionDownLeft = 15,
  kActionDownRight = 16,
  kActionDrop = 17,
  kActionRotateLeft = 18,
  kActionRotateRight = 19,
  kActionConfirm = 20,
  kActionF1 = 21,  // F1..F6 are kActionF1 + 0..5
  kActionF12 = 27,
  kActionF11 = 28,
  kActionAlt = 29,
  kActionShift = 30,
};

// Windows virtual-key numbers, the key numbering of the whole input layer.
enum {
  kVkBackspace = 0x08,
  kVkTab = 0x09,
  kVkClear = 0x0C,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkAlt = 0x12,
  kVkPause = 0x13,
  kVkCapsLock = 0x14,
  kVkEscape = 0x1B,
  kVkSpace = 0x20,
  kVkPageUp = 0x21,
  kVkPageDown = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkPrintScreen = 0x2C,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVkLeftWin = 0x5B,
  kVkRightWin = 0x5C,
  kVkApps = 0x5D,
  kVkNumpad0 = 0x60,  // ..0x69 numpad 9, with Num Lock on
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,  // ..0x87 F24
  kVkF10 = 0x79,
  kVkF11 = 0x7A,
  kVkF12 = 0x7B,
  kVkNumLock = 0x90,
  kVkScrollLock = 0x91,
  kVkOemSemicolon = 0xBA,
  kVkOemPlus = 0xBB,
  kVkOemComma = 0xBC,
  kVkOemMinus = 0xBD,
  kVkOemPeriod = 0xBE,
  kVkOemSlash = 0xBF,
  kVkOemBacktick = 0xC0,
  kVkOemLeftBracket = 0xDB,
  kVkOemBackslash = 0xDC,
  kVkOemRightBracket = 0xDD,
  kVkOemQuote = 0xDE,
  kVkOem102 = 0xE2,
};

// One message of the operating-system layer, in the shape of a Windows
// message. kind 0 means none.
enum tOsMessageKind {
  kMsgNone = 0,
  kMsgQuit,           // the quit message (posted by the window's close)
  kMsgKeyDown,        // vk; without Alt
  kMsgSysKeyDown,     // vk; with Alt held, or F10
  kMsgKeyUp,          // vk
  kMsgChar,           // character: one typed character (Latin-1)
  kMsgMouseMove,      // x, y, buttons
  kMsgNcMouseMove,    // the pointer moved over the non-client area or off the window
  kMsgLeftDown,       // x, y, buttons; doubleClick
  kMsgLeftUp,
  kMsgRightDown,
  kMsgRightUp,
  kMsgMiddleDown,
  kMsgMiddleUp,
  kMsgWheel,          // wheelDelta, positive forward
  kMsgMove,           // x, y: the client area's new top-left corner
  kMsgSize,           // sizeKind
  kMsgActivate,       // active, minimised
  kMsgPaint,
  kMsgClose,
  kMsgCommand,        // command: 101 mode switch, 40004 version box
  kMsgOther,          // anything the program does not handle
};

// kMsgSize kinds.
enum {
  kSizeRestored = 0,
  kSizeMinimised = 1,
  kSizeHidden = 2,  // another window was maximised and this one is hidden
};

// Button flags of tOsMessage.buttons.
enum {
  kButtonLeft = 0x01,
  kButtonRight = 0x02,
  kButtonMiddle = 0x10,
};

struct tOsMessage {
  int kind;
  int vk;            // key messages: the virtual-key number
  int character;     // kMsgChar
  int x;             // mouse messages: client pixels; kMsgMove: client origin
  int y;
  int buttons;       // kButton... held during a mouse message
  int doubleClick;   // button-down messages: 1 for a double click
  int wheelDelta;    // kMsgWheel
  int sizeKind;      // kMsgSize
  int active;        // kMsgActivate: 1 activated, 0 deactivated
  int minimised;     // kMsgActivate: the window is minimised
  int command;       // kMsgCommand
};

// Accelerator commands.
constexpr int kCommandScreenMode = 101;
constexpr int kCommandVersionBox = 40004;

// Lifetime: the whole run. gInputEvent is cleared at start-up.
extern tInputEvent gInputEvent;
extern tOsMessage gPendingMessage;  // taken by EventPoll, not yet dispatched; kind 0 none
extern int gMousePos[2];            // last mouse event of types 1..5 and 11; (400, 200) at start
extern uint8_t gMouseOutside;       // the pointer last moved outside the client area
extern uint8_t gCursorVisible;      // the system cursor is shown; 1 at start

// Takes the next message into gPendingMessage and translates it into event.
// False when the queue is empty (x and y of event then keep their values).
bool EventPoll(tInputEvent* event);
// Translates one message into event (the translation step of EventPoll).
void EventTranslate(const tOsMessage* msg, tInputEvent* event);
// Sends gPendingMessage on: accelerators first, then the window procedure.
void MessageDispatch();
// Whether a key of the action is held now (false while another program has the focus).
bool ActionKeyDown(int action);
// Rewrites code to its primary key and returns the second key (0 none).
int KeyCodeToVirtualKey(int* code);
bool MouseInWindow();
// Mind the sense: hide true hides the system cursor, false shows it; callers
// pass kCursorHidden or kCursorShown. Acts only when the state changes.
constexpr bool kCursorHidden = true;
constexpr bool kCursorShown = false;
void CursorShow(bool hide);
