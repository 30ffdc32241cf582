/*
 * Feeds made-up system messages to the fake OS and checks how polling turns them into game input,
 * then how held keys, the cursor and accelerators behave. A message goes from FakeMessagePush
 * through EventPoll, which fills a tInputEvent and leaves the raw message in gPendingMessage until
 * MessageDispatch takes it. Held-key tests go round the queue: they set gFakeOs.keys and ask
 * ActionKeyDown. The fake, the settings and the pointer are global, so a loop over cases clears
 * what an earlier row could leave behind.
 */
#include "platform_fixture.h"

using InputTest = PlatformTest;

// One message and the complete event expected from a single poll. A type of 0 means the message
// was taken but gave the game nothing; a held left button reads 1 and a held right button 2.
struct TranslateCase {
  const char* what;
  tOsMessage msg;
  int type, key, character, x, y, left, right, doubleClick;
};

// A plain letter or digit press gives no event, because the typed character arrives as a message
// of its own and would otherwise count twice. With Alt held the key press itself carries the
// character: Alt+S gives 'S'.
TEST_F(InputTest, MessagesTranslateIntoOneInputEvent) {
  // x and y start at (7, 9) and keep those values unless a mouse event moves them.
  const TranslateCase cases[] = {
      {"quit", Msg(kMsgQuit), kEventQuit, 0, 0, 7, 9, 0, 0, 0},
      {"backspace", KeyMsg(kMsgKeyDown, kVkBackspace), kEventKey, kKeyBackspace, 0, 7, 9, 0, 0, 0},
      {"tab", KeyMsg(kMsgKeyDown, kVkTab), kEventKey, kKeyTab, 0, 7, 9, 0, 0, 0},
      {"enter", KeyMsg(kMsgKeyDown, kVkReturn), kEventKey, kKeyEnter, 0, 7, 9, 0, 0, 0},
      {"pause", KeyMsg(kMsgKeyDown, kVkPause), kEventKey, kKeyPause, 0, 7, 9, 0, 0, 0},
      {"escape", KeyMsg(kMsgKeyDown, kVkEscape), kEventKey, kKeyEscape, 0, 7, 9, 0, 0, 0},
      {"left", KeyMsg(kMsgKeyDown, kVkLeft), kEventKey, kKeyLeft, 0, 7, 9, 0, 0, 0},
      {"up", KeyMsg(kMsgKeyDown, kVkUp), kEventKey, kKeyUp, 0, 7, 9, 0, 0, 0},
      {"right", KeyMsg(kMsgKeyDown, kVkRight), kEventKey, kKeyRight, 0, 7, 9, 0, 0, 0},
      {"down", KeyMsg(kMsgKeyDown, kVkDown), kEventKey, kKeyDown, 0, 7, 9, 0, 0, 0},
      {"delete", KeyMsg(kMsgKeyDown, kVkDelete), kEventKey, kKeyDelete, 0, 7, 9, 0, 0, 0},
      {"F1", KeyMsg(kMsgKeyDown, kVkF1), kEventKey, kKeyF1, 0, 7, 9, 0, 0, 0},
      {"Alt+F1", KeyMsg(kMsgSysKeyDown, kVkF1), kEventKey, 0, 0, 7, 9, 0, 0, 0},
      {"Alt+Escape", KeyMsg(kMsgSysKeyDown, kVkEscape), kEventKey, kKeyEscape, 0, 7, 9, 0, 0, 0},
      {"home", KeyMsg(kMsgKeyDown, kVkHome), kEventKey, 0, 0, 7, 9, 0, 0, 0},
      {"space key", KeyMsg(kMsgKeyDown, kVkSpace), kEventKey, 0, 0, 7, 9, 0, 0, 0},
      {"keypad 7", KeyMsg(kMsgKeyDown, kVkNumpad0 + 7), kEventKey, 0, '7', 7, 9, 0, 0, 0},
      {"keypad 0", KeyMsg(kMsgKeyDown, kVkNumpad0), kEventKey, 0, '0', 7, 9, 0, 0, 0},
      {"letter key", KeyMsg(kMsgKeyDown, 'A'), 0, 0, 0, 7, 9, 0, 0, 0},
      {"digit key", KeyMsg(kMsgKeyDown, '4'), 0, 0, 0, 7, 9, 0, 0, 0},
      {"Alt+S", KeyMsg(kMsgSysKeyDown, 'S'), kEventChar, 0, 'S', 7, 9, 0, 0, 0},
      {"Alt+3", KeyMsg(kMsgSysKeyDown, '3'), kEventChar, 0, '3', 7, 9, 0, 0, 0},
      {"key up", KeyMsg(kMsgKeyUp, kVkEscape), 0, 0, 0, 7, 9, 0, 0, 0},
      {"typed a", CharMsg('a'), kEventChar, 0, 'a', 7, 9, 0, 0, 0},
      {"typed at sign", CharMsg('@'), kEventChar, 0, '@', 7, 9, 0, 0, 0},
      {"typed space", CharMsg(' '), kEventChar, 0, ' ', 7, 9, 0, 0, 0},
      {"typed hash", CharMsg('#'), 0, 0, 0, 7, 9, 0, 0, 0},
      {"typed e acute", CharMsg(0xE9), 0, 0, 0, 7, 9, 0, 0, 0},
      {"typed return", CharMsg('\r'), 0, 0, 0, 7, 9, 0, 0, 0},
      {"click", MouseMsg(kMsgLeftDown, 120, 45, kButtonLeft), kEventLeftDown, 0, 0, 120, 45, 1, 0, 0},
      {"double click", MouseMsg(kMsgLeftDown, 3, 4, kButtonLeft, 1), kEventLeftDown, 0, 0, 3, 4, 1, 0, 1},
      {"right double", MouseMsg(kMsgRightDown, 5, 6, kButtonRight, 1), kEventRightDown, 0, 0, 5, 6, 0, 2, 1},
      {"both buttons", MouseMsg(kMsgMouseMove, 8, 8, kButtonLeft | kButtonRight), kEventMouseMove, 0, 0, 8, 8, 1, 2, 0},
      {"left up", MouseMsg(kMsgLeftUp, 10, 11, 0), kEventLeftUp, 0, 0, 10, 11, 0, 0, 0},
      {"right up", MouseMsg(kMsgRightUp, 12, 13, 0), kEventRightUp, 0, 0, 12, 13, 0, 0, 0},
      {"middle down", MouseMsg(kMsgMiddleDown, 14, 15, kButtonMiddle), kEventMiddleDown, 0, 0, 14, 15, 0, 0, 0},
      {"middle double", MouseMsg(kMsgMiddleDown, 14, 15, kButtonMiddle, 1), kEventMiddleDown, 0, 0, 14, 15, 0, 0, 1},
      {"middle up", MouseMsg(kMsgMiddleUp, 16, 17, 0), 0, 0, 0, 7, 9, 0, 0, 0},
      {"negative x", MouseMsg(kMsgMouseMove, -5, 20, 0), kEventMouseMove, 0, 0, 65531, 20, 0, 0, 0},
      {"horizontal wheel", Msg(kMsgOther), 0, 0, 0, 7, 9, 0, 0, 0},
  };
  for (const TranslateCase& c : cases) {
    PlatformStateReset();
    FakeMessagePush(c.msg);
    tInputEvent event = {};
    event.x = 7;
    event.y = 9;
    // The 99s are leftovers that the poll has to overwrite: a row expecting 0 fails if EventPoll
    // merely leaves the field alone. x and y are the opposite case and must survive.
    event.character = 99;
    event.key = 99;
    // The result is true for the rows without an event too: it tells that a message was taken, so
    // a caller has to look at the type as well.
    ASSERT_TRUE(EventPoll(&event)) << c.what;
    EXPECT_EQ(event.type, c.type) << c.what;
    EXPECT_EQ(event.key, c.key) << c.what;
    EXPECT_EQ(event.character, c.character) << c.what;
    // Coordinates come out as unsigned 16-bit values: the move to x = -5 reads 65536 - 5 = 65531.
    EXPECT_EQ(event.x, c.x) << c.what;
    EXPECT_EQ(event.y, c.y) << c.what;
    EXPECT_EQ(event.leftButton, c.left) << c.what;
    EXPECT_EQ(event.rightButton, c.right) << c.what;
    EXPECT_EQ(event.doubleClick, c.doubleClick) << c.what;
    // The raw message stays pending even when it gave no event, so that a later dispatch can still
    // hand it on.
    EXPECT_EQ(gPendingMessage.kind, c.msg.kind) << c.what;
  }
}

// The sign of the delta alone counts, not its size: 1 is as much a step forward as 120, and 0
// falls on the backward side.
TEST_F(InputTest, WheelGivesItsDirectionAndKeepsThePointer) {
  const struct {
    int delta, key;
  } cases[] = {{120, kWheelForward}, {1, kWheelForward}, {0, kWheelBackward}, {-120, kWheelBackward}};
  for (const auto& c : cases) {
    tOsMessage m = Msg(kMsgWheel);
    m.wheelDelta = c.delta;
    // A position unlike both the event's and the stored pointer's, so that a wheel message moving
    // either of them would show.
    m.x = 300;
    m.y = 300;
    FakeMessagePush(m);
    tInputEvent event = {};
    event.x = 1;
    event.y = 2;
    ASSERT_TRUE(EventPoll(&event));
    EXPECT_EQ(event.type, kEventWheel);
    EXPECT_EQ(event.key, c.key) << c.delta;
    EXPECT_EQ(event.x, 1);
    // 400 is where the pointer stood before the loop; the message's 300 must not reach it.
    EXPECT_EQ(gMousePos[0], 400);
  }
}

TEST_F(InputTest, EmptyQueueKeepsThePointerAndMouseEventsMoveIt) {
  tInputEvent event = {};
  event.x = 31;
  event.y = 32;
  // A stale type from an earlier poll. It must be cleared when the queue is empty, or a caller
  // reusing the event would see the click again.
  event.type = kEventLeftDown;
  EXPECT_FALSE(EventPoll(&event));
  EXPECT_EQ(event.type, 0);
  EXPECT_EQ(event.x, 31);
  EXPECT_EQ(event.y, 32);

  FakeMessagePush(MouseMsg(kMsgLeftDown, 120, 45, kButtonLeft));
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(gMousePos[0], 120);
  EXPECT_EQ(gMousePos[1], 45);
  // A middle release is no event and leaves the pointer where it was.
  FakeMessagePush(MouseMsg(kMsgMiddleUp, 500, 500, 0));
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(gMousePos[0], 120);
}

// The flag is sticky: leaving clears it, and the click at (1, 1) does not set it although it lies
// inside the window.
TEST_F(InputTest, LeavingTheClientAreaIsTrackedUntilTheNextMove) {
  tInputEvent event = {};
  FakeMessagePush(Msg(kMsgNcMouseMove));
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(event.type, kEventMouseLeft);
  EXPECT_FALSE(MouseInWindow());
  FakeMessagePush(MouseMsg(kMsgLeftDown, 1, 1, kButtonLeft));
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_FALSE(MouseInWindow());  // only a move brings the pointer back
  FakeMessagePush(MouseMsg(kMsgMouseMove, 2, 2, 0));
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_TRUE(MouseInWindow());
}

TEST_F(InputTest, WindowMessagesAreHandledInsideThePoll) {
  tOsMessage moved = Msg(kMsgMove);
  moved.x = 140;
  moved.y = 160;
  FakeMessagePush(moved);
  FakeMessagePush(KeyMsg(kMsgKeyDown, kVkEscape));
  tInputEvent event = {};
  // One poll goes through both messages: the move is dealt with on the way and the Escape behind
  // it becomes the event. The new window place lands in gSettings.
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(event.key, kKeyEscape);
  EXPECT_EQ(gSettings.windowLeft, 140);
  EXPECT_EQ(gSettings.windowTop, 160);

  FakeMessagePush(Msg(kMsgClose));
  EXPECT_TRUE(EventPoll(&event));  // the close posts the quit message
  EXPECT_EQ(event.type, kEventQuit);
}

// Polling and dispatching are separate steps, in that order. The poll only parks the message; the
// dispatch empties the slot.
TEST_F(InputTest, DispatchClearsThePendingMessage) {
  FakeMessagePush(KeyMsg(kMsgKeyDown, kVkEscape));
  tInputEvent event = {};
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(gPendingMessage.kind, kMsgKeyDown);
  MessageDispatch();
  EXPECT_EQ(gPendingMessage.kind, kMsgNone);
}

// One stored code can stand for two keys. The call rewrites the code in place to the first key and
// returns the second, with 0 for none: '7' stays '7' and returns keypad 7, while 'q' becomes 'Q'
// and returns 0.
TEST_F(InputTest, StoredKeyCodesNameTheirKeys) {
  const struct {
    int code, primary, second;
  } cases[] = {
      {1, kVkDelete, kVkBackspace}, {2, 0, kVkTab},       {3, 0, kVkReturn},
      {4, 0, kVkReturn},            {6, 0, kVkEscape},    {kKeySpace, 0, kVkSpace},
      {'0', '0', kVkNumpad0},       {'7', '7', kVkNumpad0 + 7},
      {'q', 'Q', 0},                {'P', 'P', 0},        {kVkF12, kVkF12, 0},
  };
  for (const auto& c : cases) {
    // A copy, because the call writes through the pointer and the table is const.
    int code = c.code;
    EXPECT_EQ(KeyCodeToVirtualKey(&code), c.second) << c.code;
    EXPECT_EQ(code, c.primary) << c.code;
  }
}

// Each row holds down exactly one key. Several keys may serve one action: '4', keypad 4 and the
// Left arrow all mean kActionLeft.
TEST_F(InputTest, ActionKeysFoldBindingsIntoFixedKeys) {
  const struct {
    int action, heldKey;
    bool expected;
  } cases[] = {
      {kActionLeft, '4', true},
      {kActionLeft, kVkNumpad0 + 4, true},
      {kActionLeft, kVkLeft, true},
      {kActionLeft, kVkRight, false},
      {kActionConfirm, kVkSpace, true},
      {kActionConfirm, kVkReturn, true},
      {kActionRotateRight, kVkReturn, true},  // bound to 4, Enter
      {kActionAbandon, kVkEscape, true},      // bound to 6, Escape
      {kActionEscape, kVkEscape, true},
      {kActionPause, 'P', true},
      {kActionPause, kVkPause, true},
      {kActionDrop, kVkSpace, true},
      {kActionF1 + 5, kVkF1 + 5, true},
      {kActionF11, kVkF11, true},
      {kActionF12, kVkF12, true},
      {kActionAlt, kVkAlt, true},
      {kActionShift, kVkShift, true},
      {11, kVkLeft, false},
      {31, kVkLeft, false},
      {4, kVkLeft, false},
  };
  for (const auto& c : cases) {
    // Without this the keys of earlier rows would stay down: the row that holds Right and expects
    // false would still find Left held.
    memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);
    gFakeOs.keys[c.heldKey] = 1;
    EXPECT_EQ(ActionKeyDown(c.action), c.expected) << c.action << " with key " << c.heldKey;
  }
  memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);
  // With no key down, no number from 0 to 39 may read as pressed, the ones that match no key in
  // the table above included.
  for (int action = 0; action < 40; action++) EXPECT_FALSE(ActionKeyDown(action)) << action;
}

// The key stays down throughout; losing the foreground is the only change, and it alone turns the
// answer to false.
TEST_F(InputTest, ActionKeysAreUpWhileAnotherProgramHasTheFocus) {
  gFakeOs.keys[kVkLeft] = 1;
  EXPECT_TRUE(ActionKeyDown(kActionLeft));
  gFakeOs.foreground = 0;
  EXPECT_FALSE(ActionKeyDown(kActionLeft));
}

TEST_F(InputTest, BindingsOfLettersAndPunctuationActOnTheKeyThatTypesThem) {
  // The binding is stored as the lower-case character, while the held key is found under its
  // upper-case code.
  gSettings.keys[kKeySlotLeft] = 'q';
  gFakeOs.keys['Q'] = 1;
  EXPECT_TRUE(ActionKeyDown(kActionLeft));
  memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);

  // '%' shares its number with the Left arrow's virtual key; it means the '%' key.
  gSettings.keys[kKeySlotDrop] = '%';
  // The Left arrow is held first to show that it does not set off the drop. Punctuation is looked
  // up in charKeys, by the character a key types.
  gFakeOs.keys[kVkLeft] = 1;
  EXPECT_FALSE(ActionKeyDown(kActionDrop));
  gFakeOs.charKeys['%'] = 1;
  EXPECT_TRUE(ActionKeyDown(kActionDrop));

  // '?' is no key at all.
  gSettings.keys[kKeySlotDrop] = '?';
  // Both tables report '?' as held, so a false answer can only come from the binding itself being
  // refused.
  gFakeOs.charKeys['?'] = 1;
  gFakeOs.keys['?'] = 1;
  EXPECT_FALSE(ActionKeyDown(kActionDrop));
}

// A repeated request must not reach the system. Where the system counts shows and hides, a second
// hide would need a second show to undo it.
TEST_F(InputTest, CursorVisibilityChangesOncePerStateChange) {
  CursorShow(kCursorHidden);
  CursorShow(kCursorHidden);
  EXPECT_EQ(gCursorVisible, 0);
  EXPECT_EQ(gFakeOs.cursorHides, 1);
  CursorShow(kCursorShown);
  CursorShow(kCursorShown);
  EXPECT_EQ(gCursorVisible, 1);
  EXPECT_EQ(gFakeOs.cursorShows, 1);
}

TEST_F(InputTest, AcceleratorsBecomeCommandsInsteadOfMessages) {
  gFakeOs.keys[kVkControl] = 1;
  gFakeOs.keys[kVkAlt] = 1;
  // With Alt held the press arrives as a system key message, which is why the poll below yields a
  // character event.
  FakeMessagePush(KeyMsg(kMsgSysKeyDown, 'V'));
  tInputEvent event = {};
  ASSERT_TRUE(EventPoll(&event));
  EXPECT_EQ(event.type, kEventChar);  // the game still sees Alt+V
  // The command runs here and not in the poll: the box appears only once the pending message is
  // dispatched.
  MessageDispatch();
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Version information");
  EXPECT_EQ(gFakeOs.boxes[0].owned, 1);

  // Ctrl+V alone is no accelerator.
  gFakeOs.keys[kVkAlt] = 0;
  FakeMessagePush(KeyMsg(kMsgKeyDown, 'V'));
  ASSERT_TRUE(EventPoll(&event));
  MessageDispatch();
  // Still the one box from Ctrl+Alt+V; the second dispatch added none.
  EXPECT_EQ(gFakeOs.boxCount, 1);
}
