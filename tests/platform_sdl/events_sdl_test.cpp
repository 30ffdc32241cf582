// SDL events through the translation into messages and on into input events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"

// The key table follows the keyboard layout, which SDL knows once its video
// is up: the dummy driver's is the US layout.
class DummyVideo : public testing::Environment {
 public:
  // The driver is chosen before SDL's video starts, as SDL reads the variable at that point. The 1
  // replaces a value already set in the environment, so the tests do not need a real display.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlVideoEnsure();
  }
};
// The registration runs while globals are initialised, before any test starts. GoogleTest owns the
// object and deletes it, so it must not be deleted here.
static testing::Environment* const kDummyVideo = testing::AddGlobalTestEnvironment(new DummyVideo);

// SDL_Event is a union, so the whole of it is cleared before the type is set. Fields a helper
// leaves alone are then 0, including the window ID, which the translator accepts, unlike the
// foreign ID used further down.
static SDL_Event Blank(Uint32 type) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = type;
  return e;
}

// Takes the physical key and the layout's key code separately, because the keypad tests pair one
// scancode with different codes.
static SDL_Event KeyDown(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e = Blank(SDL_KEYDOWN);
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// SDL delivers typed text as UTF-8 in a fixed array. Copying one byte less than its size into
// cleared memory keeps the terminating zero even for text that is too long.
static SDL_Event Text(const char* text) {
  SDL_Event e = Blank(SDL_TEXTINPUT);
  strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

// The clicks value is SDL's running count for presses in quick succession: 1 for a single click, 2
// for a double.
static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks) {
  SDL_Event e = Blank(type);
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = clicks;
  return e;
}

// With the flipped direction SDL reports the opposite sign, so the same y of 1 must then count as
// the other way.
static SDL_Event Wheel(int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e = Blank(SDL_MOUSEWHEEL);
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = direction;
  return e;
}

// The state is SDL's mask of the buttons held during the move, not a single button number.
static SDL_Event Motion(int x, int y, Uint32 state = 0) {
  SDL_Event e = Blank(SDL_MOUSEMOTION);
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  return e;
}

// The meaning of data1 and data2 depends on the event; for a move they are the new x and y.
static SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0, Uint32 id = 0) {
  SDL_Event e = Blank(SDL_WINDOWEVENT);
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  e.window.windowID = id;
  return e;
}

// One SDL event and the input event expected from it after both translation steps. A type of 0
// means that a message arrives but produces no input event. Where message is false, the remaining
// fields are not looked at.
struct SdlCase {
  const char* what;
  SDL_Event event;
  bool message;    // the event gives a message at all
  int type, key, character, x, y, doubleClick;
};

// Each case starts from a fresh translator and an event whose x, y are (7, 9).
TEST(SdlEvents, EventsTranslateAsTheWindowMessagesWould) {
  // Some rows look alike but differ. Alt with a letter or digit gives a character straight from
  // the key press, in upper case, while a plain letter press gives nothing and its character comes
  // with the text event. Alt+F1 and F10 count as key events but name no key. The e acute, U+00E9,
  // still makes a message, while the euro sign, U+20AC, makes none. A third quick click is a
  // single click again.
  const SdlCase cases[] = {
      {"escape", KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), true, kEventKey, kKeyEscape, 0, 7, 9, 0},
      {"enter", KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN), true, kEventKey, kKeyEnter, 0, 7, 9, 0},
      {"keypad enter", KeyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), true, kEventKey, kKeyEnter, 0, 7, 9, 0},
      {"backspace", KeyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), true, kEventKey, kKeyBackspace, 0, 7, 9, 0},
      {"tab", KeyDown(SDL_SCANCODE_TAB, SDLK_TAB), true, kEventKey, kKeyTab, 0, 7, 9, 0},
      {"pause", KeyDown(SDL_SCANCODE_PAUSE, SDLK_PAUSE), true, kEventKey, kKeyPause, 0, 7, 9, 0},
      {"left", KeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT), true, kEventKey, kKeyLeft, 0, 7, 9, 0},
      {"up", KeyDown(SDL_SCANCODE_UP, SDLK_UP), true, kEventKey, kKeyUp, 0, 7, 9, 0},
      {"right", KeyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT), true, kEventKey, kKeyRight, 0, 7, 9, 0},
      {"down", KeyDown(SDL_SCANCODE_DOWN, SDLK_DOWN), true, kEventKey, kKeyDown, 0, 7, 9, 0},
      {"delete", KeyDown(SDL_SCANCODE_DELETE, SDLK_DELETE), true, kEventKey, kKeyDelete, 0, 7, 9, 0},
      {"F1", KeyDown(SDL_SCANCODE_F1, SDLK_F1), true, kEventKey, kKeyF1, 0, 7, 9, 0},
      {"Alt+F1", KeyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT), true, kEventKey, 0, 0, 7, 9, 0},
      {"F10 is a system key", KeyDown(SDL_SCANCODE_F10, SDLK_F10), true, kEventKey, 0, 0, 7, 9, 0},
      {"letter", KeyDown(SDL_SCANCODE_A, SDLK_a), true, 0, 0, 0, 7, 9, 0},
      {"Alt+S", KeyDown(SDL_SCANCODE_S, SDLK_s, KMOD_LALT), true, kEventChar, 0, 'S', 7, 9, 0},
      {"Alt+digit", KeyDown(SDL_SCANCODE_2, SDLK_2, KMOD_RALT), true, kEventChar, 0, '2', 7, 9, 0},
      {"keypad 7 with Num Lock", KeyDown(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), true, kEventKey, 0, '7', 7, 9, 0},
      {"keypad 4 without Num Lock", KeyDown(SDL_SCANCODE_KP_4, SDLK_KP_4), true, kEventKey, 0, '4', 7, 9, 0},
      {"keypad period without Num Lock", KeyDown(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), true, kEventKey, 0, 0, 7, 9, 0},
      {"home", KeyDown(SDL_SCANCODE_HOME, SDLK_HOME), true, kEventKey, 0, 0, 7, 9, 0},
      {"typed a", Text("a"), true, kEventChar, 0, 'a', 7, 9, 0},
      {"typed 7", Text("7"), true, kEventChar, 0, '7', 7, 9, 0},
      {"typed e acute", Text("\xC3\xA9"), true, 0, 0, 0, 7, 9, 0},
      {"typed euro sign", Text("\xE2\x82\xAC"), false, 0, 0, 0, 7, 9, 0},
      {"click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 45, 1), true, kEventLeftDown, 0, 0, 120, 45, 0},
      {"double click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 45, 2), true, kEventLeftDown, 0, 0, 120, 45, 1},
      {"third click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 45, 3), true, kEventLeftDown, 0, 0, 120, 45, 0},
      {"right double", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2, 2), true, kEventRightDown, 0, 0, 1, 2, 1},
      {"middle", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 3, 4, 1), true, kEventMiddleDown, 0, 0, 3, 4, 0},
      {"middle up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 3, 4, 1), true, 0, 0, 0, 7, 9, 0},
      {"left up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6, 1), true, kEventLeftUp, 0, 0, 5, 6, 0},
      {"extra button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 6, 1), true, 0, 0, 0, 7, 9, 0},
      {"wheel away", Wheel(0, 1), true, kEventWheel, kWheelForward, 0, 7, 9, 0},
      {"wheel toward", Wheel(0, -1), true, kEventWheel, kWheelBackward, 0, 7, 9, 0},
      {"flipped wheel", Wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED), true, kEventWheel, kWheelBackward, 0, 7, 9, 0},
      {"horizontal wheel", Wheel(1, 0), true, 0, 0, 0, 7, 9, 0},
      {"motion", Motion(300, 200), true, kEventMouseMove, 0, 0, 300, 200, 0},
      {"pointer leaves", Window(SDL_WINDOWEVENT_LEAVE), true, kEventMouseLeft, 0, 0, 7, 9, 0},
  };
  for (const SdlCase& c : cases) {
    // The translator remembers held buttons and a preceding Alt press, so without the reset one
    // row could change the next.
    SdlTranslatorReset();
    tOsMessage msg;
    ASSERT_EQ(SdlEventToMessage(&c.event, &msg), c.message ? 1 : 0) << c.what;
    if (!c.message) continue;
    tInputEvent event = {};
    // The position is preset so that events without one of their own can be seen to leave it
    // alone, while clicks and moves must overwrite it.
    event.x = 7;
    event.y = 9;
    EventTranslate(&msg, &event);
    EXPECT_EQ(event.type, c.type) << c.what;
    EXPECT_EQ(event.key, c.key) << c.what;
    EXPECT_EQ(event.character, c.character) << c.what;
    EXPECT_EQ(event.x, c.x) << c.what;
    EXPECT_EQ(event.y, c.y) << c.what;
    EXPECT_EQ(event.doubleClick, c.doubleClick) << c.what;
  }
}

// Many desktops start with Num Lock off: a keypad digit is the same game key
// either way, whichever navigation key the system says it is meanwhile.
TEST(SdlEvents, KeypadDigitsAreTheSameKeyWithNumLockOnAndOff) {
  struct tPadKey {
    SDL_Scancode scancode;
    SDL_Keycode withoutNumLock;  // what a layout may report with Num Lock off
  };
  // The index is the digit itself, so the order of the rows matters.
  const tPadKey pad[10] = {
      {SDL_SCANCODE_KP_0, SDLK_INSERT}, {SDL_SCANCODE_KP_1, SDLK_END},      {SDL_SCANCODE_KP_2, SDLK_DOWN},
      {SDL_SCANCODE_KP_3, SDLK_PAGEDOWN}, {SDL_SCANCODE_KP_4, SDLK_LEFT},   {SDL_SCANCODE_KP_5, SDLK_CLEAR},
      {SDL_SCANCODE_KP_6, SDLK_RIGHT},  {SDL_SCANCODE_KP_7, SDLK_HOME},     {SDL_SCANCODE_KP_8, SDLK_UP},
      {SDL_SCANCODE_KP_9, SDLK_PAGEUP},
  };
  for (int digit = 0; digit < 10; digit++) {
    // The same physical key in three forms: Num Lock on, Num Lock off with the keypad's own key
    // code, and Num Lock off with the navigation code a layout may give. Keypad 4 can thus arrive
    // as Left, and must still be the digit 4.
    const SDL_Event presses[3] = {
        KeyDown(pad[digit].scancode, SDL_SCANCODE_TO_KEYCODE(pad[digit].scancode), KMOD_NUM),
        KeyDown(pad[digit].scancode, SDL_SCANCODE_TO_KEYCODE(pad[digit].scancode), KMOD_NONE),
        KeyDown(pad[digit].scancode, pad[digit].withoutNumLock, KMOD_NONE),
    };
    for (const SDL_Event& press : presses) {
      SCOPED_TRACE(testing::Message() << "keypad " << digit << " mod " << press.key.keysym.mod);
      SdlTranslatorReset();
      tOsMessage msg;
      ASSERT_TRUE(SdlEventToMessage(&press, &msg));
      // The numbers for keypad digits must be consecutive: digit 7 is kVkNumpad0 + 7.
      EXPECT_EQ(msg.vk, kVkNumpad0 + digit);
      tInputEvent event = {};
      EventTranslate(&msg, &event);
      EXPECT_EQ(event.character, '0' + digit);
    }
    // The held-key test looks at the same physical key.
    const uint16_t* scancodes = nullptr;
    // Exactly one scancode may come back. If the separate arrow or navigation key were listed too,
    // holding it would count as holding the digit.
    int n = SdlScancodesOfKey(kVkNumpad0 + digit, &scancodes);
    ASSERT_EQ(n, 1) << "keypad " << digit;
    EXPECT_EQ(scancodes[0], pad[digit].scancode);
  }
}

// One table serves the events and the held-key test: every key the table
// names is found again under its number.
TEST(SdlEvents, HeldKeyTestFindsEveryKeyTheEventsName) {
  // Goes from scancode to key number and back to the list of scancodes for that number. A number
  // of 0 means that the table names no key there, so there is nothing to find again.
  for (int sc = 0; sc < SDL_NUM_SCANCODES; sc++) {
    int vk = SdlVirtualKey((SDL_Scancode)sc);
    if (vk == 0) continue;
    const uint16_t* scancodes = nullptr;
    int n = SdlScancodesOfKey(vk, &scancodes);
    bool found = false;
    for (int i = 0; i < n; i++) found = found || scancodes[i] == sc;
    EXPECT_TRUE(found) << SDL_GetScancodeName((SDL_Scancode)sc);
  }
  const uint16_t* scancodes = nullptr;
  EXPECT_EQ(SdlScancodesOfKey(kVkReturn, &scancodes), 3);  // Return, the second Return, keypad Enter
  EXPECT_EQ(SdlScancodesOfKey(kVkShift, &scancodes), 2);
  // Letters and digits use their own character codes as key numbers, with letters in upper case.
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_A), 'A');
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_F12), kVkF12);
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_7), '7');
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_CLEAR), kVkClear);
}

// A button message carries the state after the event: a left press gives left, a right press then
// gives both, and releasing left leaves right alone.
TEST(SdlEvents, ButtonStateFollowsPressesAndReleases) {
  SdlTranslatorReset();
  tOsMessage msg;
  SDL_Event left = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, 1);
  SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1, 1);
  SDL_Event leftUp = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1, 1);
  ASSERT_TRUE(SdlEventToMessage(&left, &msg));
  EXPECT_EQ(msg.buttons, kButtonLeft);
  ASSERT_TRUE(SdlEventToMessage(&right, &msg));
  EXPECT_EQ(msg.buttons, kButtonLeft | kButtonRight);
  ASSERT_TRUE(SdlEventToMessage(&leftUp, &msg));
  EXPECT_EQ(msg.buttons, kButtonRight);
  // The last tracked state had only the right button down, but the move reports only the left. The
  // message must follow the mask in the motion event.
  SDL_Event drag = Motion(5, 5, SDL_BUTTON_LMASK);
  ASSERT_TRUE(SdlEventToMessage(&drag, &msg));
  EXPECT_EQ(msg.buttons, kButtonLeft);
}

// The Alt press already yields its character through the key message, so the text event behind it
// must be swallowed or the letter would count twice. The next press without Alt lets text through
// again.
TEST(SdlEvents, TextAfterAnAltPressIsNoCharacter) {
  SdlTranslatorReset();
  tOsMessage msg;
  SDL_Event altS = KeyDown(SDL_SCANCODE_S, SDLK_s, KMOD_LALT);
  SDL_Event s = Text("s");
  SDL_Event plainT = KeyDown(SDL_SCANCODE_T, SDLK_t);
  SDL_Event t = Text("t");
  ASSERT_TRUE(SdlEventToMessage(&altS, &msg));
  EXPECT_EQ(msg.kind, kMsgSysKeyDown);
  EXPECT_FALSE(SdlEventToMessage(&s, &msg));
  ASSERT_TRUE(SdlEventToMessage(&plainT, &msg));
  EXPECT_EQ(msg.kind, kMsgKeyDown);
  ASSERT_TRUE(SdlEventToMessage(&t, &msg));
  EXPECT_EQ(msg.character, 't');
}

TEST(SdlEvents, TypedTextOfSeveralCharactersComesOneAtATime) {
  SdlTranslatorReset();
  tOsMessage msg;
  // The last two bytes are one UTF-8 character, U+00E5, so the text holds three characters and
  // must end in the single value 0xE5.
  SDL_Event text = Text("ab\xC3\xA5");
  ASSERT_TRUE(SdlEventToMessage(&text, &msg));
  EXPECT_EQ(msg.character, 'a');
  // The event itself gives only the first character; the others wait in the translator and are
  // taken one call at a time until it returns false.
  ASSERT_TRUE(SdlTextPendingTake(&msg));
  EXPECT_EQ(msg.character, 'b');
  ASSERT_TRUE(SdlTextPendingTake(&msg));
  EXPECT_EQ(msg.character, 0xE5);
  EXPECT_FALSE(SdlTextPendingTake(&msg));
}

TEST(SdlEvents, WindowEventsBecomeWindowMessages) {
  const struct {
    const char* what;
    SDL_Event event;
    int kind, sizeKind, active, x, y;
  } cases[] = {
      {"moved", Window(SDL_WINDOWEVENT_MOVED, 140, 160), kMsgMove, 0, 0, 140, 160},
      {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), kMsgSize, kSizeMinimised, 0, 0, 0},
      {"hidden", Window(SDL_WINDOWEVENT_HIDDEN), kMsgSize, kSizeHidden, 0, 0, 0},
      {"restored", Window(SDL_WINDOWEVENT_RESTORED), kMsgSize, kSizeRestored, 0, 0, 0},
      {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), kMsgActivate, 0, 1, 0, 0},
      {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), kMsgActivate, 0, 0, 0, 0},
      {"exposed", Window(SDL_WINDOWEVENT_EXPOSED), kMsgPaint, 0, 0, 0, 0},
      {"close", Window(SDL_WINDOWEVENT_CLOSE), kMsgClose, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The message is left uninitialised on purpose of the checks below: the translator has to fill
    // in the unused fields as well.
    tOsMessage msg;
    ASSERT_TRUE(SdlEventToMessage(&c.event, &msg)) << c.what;
    EXPECT_EQ(msg.kind, c.kind) << c.what;
    EXPECT_EQ(msg.sizeKind, c.sizeKind) << c.what;
    EXPECT_EQ(msg.active, c.active) << c.what;
    EXPECT_EQ(msg.x, c.x) << c.what;
    EXPECT_EQ(msg.y, c.y) << c.what;
  }
}

TEST(SdlEvents, EventsOfAnotherWindowDoNothing) {
  // ID 77 is not the game's window. Losing the focus there must not pause the game, and closing it
  // must not end the program.
  SDL_Event foreign[] = {Window(SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 77),
                         Window(SDL_WINDOWEVENT_CLOSE, 0, 0, 77)};
  // Escape with ID 0 gives a message in the table above, so here it is the window ID alone that
  // stops it.
  SDL_Event key = KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  key.key.windowID = 77;
  tOsMessage msg;
  for (const SDL_Event& e : foreign) EXPECT_FALSE(SdlEventToMessage(&e, &msg));
  EXPECT_FALSE(SdlEventToMessage(&key, &msg));
}

TEST(SdlEvents, QueuedPointerMovesCoalesceIntoTheLastOne) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlVideoEnsure();
  ASSERT_TRUE(SDL_WasInit(SDL_INIT_EVENTS));
  // Starting the video can leave events of its own in the queue, which would come out ahead of the
  // ones pushed here.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SdlTranslatorReset();
  SDL_Event moves[] = {Motion(1, 1), Motion(2, 2), Motion(3, 3)};
  // SDL_PushEvent returns 1 only when the event was really queued; 0 would mean that it was
  // filtered out.
  for (SDL_Event& e : moves) ASSERT_EQ(SDL_PushEvent(&e), 1);
  SDL_Event key = KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  // A move behind a key press must stay separate. Merging it with the earlier ones would put the
  // key at the wrong pointer position.
  SDL_Event later = Motion(4, 4);
  ASSERT_EQ(SDL_PushEvent(&later), 1);

  tOsMessage msg;
  // The three moves at the front come out as one message with the last position, 3. The key
  // follows, and then the later move with its own 4.
  ASSERT_TRUE(OsMessageTake(&msg));
  EXPECT_EQ(msg.kind, kMsgMouseMove);
  EXPECT_EQ(msg.x, 3);
  ASSERT_TRUE(OsMessageTake(&msg));
  EXPECT_EQ(msg.kind, kMsgKeyDown);
  ASSERT_TRUE(OsMessageTake(&msg));
  EXPECT_EQ(msg.x, 4);

  // The quit message is queued once however often it is asked for. (SDL
  // may report an empty queue once before events pushed meanwhile.)
  OsQuitPost();
  OsQuitPost();
  int quits = 0;
  // Four attempts leave room for an empty answer and would still find a second quit message if
  // there were one.
  for (int i = 0; i < 4; i++)
    if (OsMessageTake(&msg) && msg.kind == kMsgQuit) quits++;
  EXPECT_EQ(quits, 1);
}
