/*
 * Runs the window code against the fake system layer: opening with its fallbacks and questions,
 * fatal exits, saved positions, and the reaction to focus, size and close messages. The result of
 * WindowOpen depends on gSettings and on the failures, display and pixel format set in the fake,
 * and shows in gFullScreen, gSettings.windowMode and the recorded boxes. WindowProc is handed
 * messages directly and changes the pause state in gScore, the saved position or the window mode.
 * Where pause times are compared, InitStuff comes before the counter is moved, because its call
 * sets time zero.
 */
#include <unistd.h>

#include <climits>

#include "platform_fixture.h"
#include "platform/fake/audio_fake.h"
#include "resources/archive.h"

using WindowTest = PlatformTest;
using WindowDeathTest = PlatformTest;

TEST_F(WindowTest, DefaultSettingsOpenAWindowAtTheSavedClientPosition) {
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(gWindowInited, 1);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gSettings.windowMode, 1);
  EXPECT_EQ(gFakeOs.lastFullScreen, 0);
  EXPECT_EQ(gFakeOs.windowX, 100);
  EXPECT_EQ(gFakeOs.windowY, 100);
  EXPECT_EQ(gFakeOs.shownActivated, 1);
  EXPECT_EQ(gFakeOs.boxCount, 0);
  EXPECT_STREQ(gWindowSpec.title, "Velmora");
  EXPECT_EQ(gWindowSpec.width, 800);
  EXPECT_EQ(gWindowSpec.height, 600);
  EXPECT_FALSE(GLWindowCreate("Velmora", 800, 600, 0, 32));  // one window only
}

TEST_F(WindowTest, ANewWindowTakesItsFramePaceFromTheDisplay) {
  gFakeOs.refreshHz = 75;
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(gFramePace.vsync, 0);
  EXPECT_DOUBLE_EQ(gFramePace.periodMs, 1000.0 / 75);
  WindowClose();
  // The refresh rate is still 75 Hz, yet with vsync the period drops to the 8 ms minimum, because
  // the swap does the waiting.
  gFakeOs.vsync = 1;
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(gFramePace.vsync, 1);
  EXPECT_DOUBLE_EQ(gFramePace.periodMs, 8.0);
}

TEST_F(WindowTest, FullScreenWithoutAnExactModeFallsBackToAWindow) {
  gSettings.windowMode = 0;
  // Only the full-screen mode step fails, so the open succeeds after one notice. The setting is
  // changed to windowed as well, and the box has no owner window.
  gFakeOs.failStep[kFakeStepFullScreenMode] = 1;
  ASSERT_TRUE(WindowOpen());
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Error");
  EXPECT_STREQ(gFakeOs.boxes[0].text, "Mode Switch Failed.\nRunning In Windowed Mode.   ");
  EXPECT_EQ(gFakeOs.boxes[0].icon, kMsgBoxExclamation);
  EXPECT_EQ(gFakeOs.boxes[0].owned, 0);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gSettings.windowMode, 1);
  EXPECT_EQ(gFakeOs.lastFullScreen, 0);
}

TEST_F(WindowTest, FullScreenWithItsModeStaysFullScreen) {
  gSettings.windowMode = 0;
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gSettings.windowMode, 0);
  EXPECT_EQ(gFakeOs.lastFullScreen, 1);
  EXPECT_EQ(gFakeOs.boxCount, 0);
}

TEST_F(WindowTest, PixelFormatTestWantsDoubleBufferedRgbaOfEightBitsAChannel) {
  const struct {
    tPixelFormat format;
    bool suitable;
  } cases[] = {
      {{8, 8, 8, 0, 16, 1}, true},  {{8, 8, 8, 8, 24, 1}, true}, {{10, 10, 10, 2, 0, 1}, true},
      {{5, 6, 5, 0, 16, 1}, false}, {{8, 8, 8, 8, 24, 0}, false}, {{8, 8, 7, 0, 16, 1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelFormatSuitable(&c.format), c.suitable);
}

TEST_F(WindowTest, UnsuitablePixelFormatAsksWhetherToTry) {
  gFakeOs.pixelFormat = {5, 6, 5, 0, 16, 1};
  FakeAnswerPush(kAnswerNo);
  EXPECT_FALSE(WindowOpen());
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Warning!");
  EXPECT_STREQ(gFakeOs.boxes[0].text,
               "Failed to find a suitable pixel format.\nYou may run the game anyway, but  \n"
               "it might crash or the graphics could\nappear weird or not at all.\n\n"
               "Do you want to try?");
  EXPECT_EQ(gFakeOs.boxes[0].buttons, kMsgBoxYesNo);
  EXPECT_EQ(gWindowInited, 1);  // the window of the attempt stays

  // The refused attempt left its window behind, and a second window cannot be created beside it,
  // so the accepted attempt needs a fresh state.
  PlatformStateReset();
  gFakeOs.pixelFormat = {5, 6, 5, 0, 16, 1};
  FakeAnswerPush(kAnswerYes);
  EXPECT_TRUE(WindowOpen());
}

// EXPECT_EXIT runs the call in a child process and matches the text against its error output, so
// the exit does not end the test program. The DeathTest ending of the suite name makes GoogleTest
// run it ahead of ordinary suites.
TEST_F(WindowDeathTest, EveryFailingCreationStepEndsWithItsCode) {
  const struct {
    int step;
    const char* text;
  } cases[] = {
      {kFakeStepVideoInit, "Unexpected error: EWN 01-"},
      {kFakeStepGLLibrary, "Unexpected error: EWN 02-"},
      {kFakeStepWindowCreate, "Unexpected error: EWN 03-"},
      {kFakeStepWindowReady, "Unexpected error: EWN 04-"},
      {kFakeStepGLAttributes, "Graphics related error: EGL 01-"},
      {kFakeStepWindowHasGL, "Graphics related error: EGL 02-"},
      {kFakeStepContextCreate, "Graphics related error: EGL 03-"},
      {kFakeStepMakeCurrent, "Graphics related error: EGL 04-"},
      {kFakeStepPixelFormatRead, "Graphics related error: EGL 05-"},
  };
  for (const auto& c : cases) {
    // Clears the failure set for the previous case, so that exactly one step fails and the code in
    // the text belongs to it.
    PlatformStateReset();
    gFakeOs.failStep[c.step] = 1;
    EXPECT_EXIT(WindowOpen(), ::testing::ExitedWithCode(1), c.text);
  }
}

TEST_F(WindowDeathTest, ARecreationThatCannotGoBackEndsWithEgl05) {
  ASSERT_TRUE(WindowOpen());
  // Changed only after the first window has opened, so it is the recreation that meets the
  // unsuitable format and its question.
  gFakeOs.pixelFormat = {5, 6, 5, 0, 16, 1};
  FakeAnswerPush(kAnswerNo);  // the new mode is refused; the old window stays
  EXPECT_EXIT(GLWindowRecreate(800, 600, 1, 32), ::testing::ExitedWithCode(1),
              "Graphics related error: EGL 05-");
}

TEST_F(WindowTest, MovesStoreTheWindowedPositionOnly) {
  const struct {
    uint8_t fullScreen;
    int x, y;
    int expectedLeft, expectedTop;
  } cases[] = {
      {0, 140, 160, 140, 160}, {0, -31999, 5, -31999, 5}, {0, -32000, 5, 100, 100},
      {0, 5, -32000, 100, 100}, {1, 140, 160, 100, 100},
  };
  for (const auto& c : cases) {
    PlatformStateReset();
    gFullScreen = c.fullScreen;
    tOsMessage m = Msg(kMsgMove);
    m.x = c.x;
    m.y = c.y;
    WindowProc(&m);
    EXPECT_EQ(gSettings.windowLeft, c.expectedLeft) << c.x << "," << c.y;
    EXPECT_EQ(gSettings.windowTop, c.expectedTop) << c.x << "," << c.y;
  }
}

TEST_F(WindowTest, CloseAsksForTheQuitMessage) {
  tOsMessage m = Msg(kMsgClose);
  WindowProc(&m);
  // The second close request must not queue a second quit message.
  WindowProc(&m);
  ASSERT_EQ(gFakeOs.queueCount, 1);
  EXPECT_EQ(gFakeOs.queue[gFakeOs.queueHead].kind, kMsgQuit);
}

// Builds a focus message; minimised is separate because a window can be reported active while it
// is still minimised.
static tOsMessage Activation(int active, int minimised = 0) {
  tOsMessage m = Msg(kMsgActivate);
  m.active = active;
  m.minimised = minimised;
  return m;
}

static tOsMessage Size(int kind) {
  tOsMessage m = Msg(kMsgSize);
  m.sizeKind = kind;
  return m;
}

TEST_F(WindowTest, LosingTheFocusOrMinimisingPausesARunningGame) {
  const struct {
    const char* what;
    tOsMessage msg;
    int paused, gameOver;
    int expectPaused, expectAuto;
  } cases[] = {
      {"focus lost", Activation(0), 0, 0, 1, 1},
      {"minimised", Size(kSizeMinimised), 0, 0, 1, 1},
      {"hidden", Size(kSizeHidden), 0, 0, 1, 1},
      {"restored", Size(kSizeRestored), 0, 0, 0, 0},
      {"focus lost after game over", Activation(0), 0, 1, 0, 0},
      {"focus lost while paused by the key", Activation(0), 1, 0, 1, 0},
      {"minimised while paused by the key", Size(kSizeMinimised), 1, 0, 1, 0},
  };
  for (const auto& c : cases) {
    PlatformStateReset();
    // Time zero is fixed here, before the counter moves. At one million counts a second, the
    // 2,000,000 set next make the pause start at 2000 ms.
    ASSERT_TRUE(InitStuff());
    gFakeOs.counter = 2000000;  // 2,000 ms
    gScore.paused = c.paused;
    gScore.gameOver = c.gameOver;
    // A value other than 0, so that the automatic pause can be seen to reset it.
    gScore.pauseAngle = 33;
    WindowProc(&c.msg);
    EXPECT_EQ(gScore.paused, c.expectPaused) << c.what;
    EXPECT_EQ(gScore.autoPause, c.expectAuto) << c.what;
    if (c.expectAuto) {
      EXPECT_DOUBLE_EQ(gScore.pauseStartTime, 2000.0) << c.what;
      EXPECT_EQ(gScore.pauseAngle, 0) << c.what;
    }
  }
}

TEST_F(WindowTest, MinimisingMarksTheWindowDeactivatedUntilRestored) {
  // The cast to a const reference gives the temporary message an address; it lives until the end
  // of the full statement, which covers the call.
  WindowProc(&(const tOsMessage&)Size(kSizeMinimised));
  EXPECT_EQ(gWindowDeactivated, 1);
  WindowProc(&(const tOsMessage&)Size(kSizeRestored));
  EXPECT_EQ(gWindowDeactivated, 0);
  EXPECT_EQ(gScore.paused, 1);  // restoring alone does not resume
}

TEST_F(WindowTest, ReactivationResumesOnlyTheAutomaticPause) {
  ASSERT_TRUE(InitStuff());
  // The pause starts at 1000 ms and ends at 1750 ms, so 750 ms are added to the paused total. The
  // activation that arrives while still minimised must not end it early.
  gFakeOs.counter = 1000000;
  tOsMessage lost = Activation(0);
  WindowProc(&lost);
  ASSERT_EQ(gScore.autoPause, 1);
  gFakeOs.counter = 1750000;
  tOsMessage minimisedGain = Activation(1, 1);
  WindowProc(&minimisedGain);
  EXPECT_EQ(gScore.paused, 1);  // still minimised
  tOsMessage gained = Activation(1);
  WindowProc(&gained);
  EXPECT_EQ(gScore.paused, 0);
  EXPECT_EQ(gScore.autoPause, 0);
  EXPECT_DOUBLE_EQ(gPausedTimeTotal, 750.0);
  EXPECT_EQ(gWindowActive, 1);

  // A pause made with the key survives focus changes.
  gScore.paused = 1;
  // The loss finds the game already paused and leaves autoPause at 0, which is what keeps the
  // following gain from resuming it.
  WindowProc(&lost);
  WindowProc(&gained);
  EXPECT_EQ(gScore.paused, 1);
  EXPECT_EQ(gScore.autoPause, 0);
}

TEST_F(WindowTest, FullScreenStaysWhileAFatalBoxIsUp) {
  gSettings.windowMode = 0;
  ASSERT_TRUE(WindowOpen());
  // With a box marked open, losing the focus must not rebuild the window: the creation count stays
  // at the one from WindowOpen.
  gMessageBoxOpen = 1;
  tOsMessage lost = Activation(0);
  WindowProc(&lost);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gAutoWindowed, 0);
  EXPECT_EQ(gFakeOs.windowCreates, 1);
}

// Switching modes loads every picture again, so these need the data archive.
class WindowModeTest : public PlatformTest {
 protected:
  // Changes into the run directory before opening the archive and skips the test if either fails.
  // GoogleTest still calls TearDown after a skip, so the old directory is restored in that case
  // too.
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_NE(getcwd(previousDir, sizeof previousDir), nullptr);
    if (chdir(VELMORA_RUN_DIR) != 0 || !ArchiveOpen(kArchivePath)) {
      GTEST_SKIP() << "no data archive in " VELMORA_RUN_DIR;
    }
  }
  void TearDown() override {
    ArchiveClose();
    ASSERT_EQ(chdir(previousDir), 0);
  }
  // The working directory belongs to the whole process, so it has to be kept and restored for the
  // tests that follow.
  char previousDir[PATH_MAX];
};

TEST_F(WindowModeTest, ToggleSwitchesToFullScreenAndBack) {
  ASSERT_TRUE(WindowOpen());
  // Each switch replaces the window, so the creation count goes from 1 to 2 and then 3. The return
  // must also find the saved position again.
  ScreenModeToggle();
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gSettings.windowMode, 0);
  EXPECT_EQ(gFakeOs.lastFullScreen, 1);
  EXPECT_EQ(gFakeOs.windowCreates, 2);
  ScreenModeToggle();
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gSettings.windowMode, 1);
  EXPECT_EQ(gFakeOs.windowCreates, 3);
  EXPECT_EQ(gFakeOs.windowX, 100);
}

TEST_F(WindowModeTest, ARefusedToggleStaysInAWindow) {
  ASSERT_TRUE(WindowOpen());
  gFakeOs.failStep[kFakeStepFullScreenMode] = 1;
  // The refusal gives the usual error box and leaves both the window state and the setting at
  // windowed.
  ScreenModeToggle();
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gSettings.windowMode, 1);
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Error");
}

TEST_F(WindowModeTest, MonitorNextCyclesTheOtherDisplaysAndBack) {
  gFakeOs.displays = 3;
  gSettings.windowMode = 0;
  ASSERT_TRUE(WindowOpen());
  // Three displays are numbered 0 to 2, and the start is on 0. The fourth step shows that the
  // cycle goes on after wrapping, and leaves display 1 selected for the check after the loop.
  const int expected[] = {1, 2, 0, 1};
  for (int display : expected) {
    MonitorNext();
    EXPECT_EQ(gMonitorNumber, display);
    EXPECT_EQ(gFakeOs.lastDisplay, display);
    EXPECT_EQ(gFullScreen, 1);
  }
  ScreenModeToggle();
  MonitorNext();  // only in full screen
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gMonitorNumber, 1);
}

TEST_F(WindowModeTest, LeavingTheProgramDropsFullScreenAndComingBackRestoresIt) {
  gSettings.windowMode = 0;
  ASSERT_TRUE(WindowOpen());
  ASSERT_TRUE(InitStuff());
  // Losing the focus in full screen both pauses the game and rebuilds the window, with
  // gAutoWindowed remembering that the change was automatic. The gain uses that mark to go back to
  // full screen, clears it, and ends the pause.
  tOsMessage lost = Activation(0);
  WindowProc(&lost);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gAutoWindowed, 1);
  EXPECT_EQ(gFakeOs.shownActivated, 0);  // shown without taking the focus
  tOsMessage gained = Activation(1);
  WindowProc(&gained);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(gAutoWindowed, 0);
  EXPECT_EQ(gScore.paused, 0);
}

TEST_F(WindowModeTest, TheBrowserGetsAWindowOnce) {
  gSettings.windowMode = 0;
  ASSERT_TRUE(WindowOpen());
  WindowedForBrowser();
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_EQ(gAutoWindowed, 1);
  int creates = gFakeOs.windowCreates;
  // The game is already in a window now, so the second call must create nothing.
  WindowedForBrowser();
  EXPECT_EQ(gFakeOs.windowCreates, creates);
}

TEST_F(WindowModeTest, ThePauseSoundPlaysOnlyDuringAGame) {
  ASSERT_TRUE(InitStuff());
  // The fixture turns sound off, so it has to be enabled before the library and the sounds are
  // loaded.
  gSoundDisabled = 0;
  ASSERT_TRUE(SoundLibraryLoad());
  ASSERT_TRUE(SoundsLoadAll());
  const struct {
    int state, plays;
  } cases[] = {{kStateTitleFrame, 0}, {kStateGameFrame, 1}};
  // Both states get the automatic pause; only the sound differs. The score is cleared so that the
  // second loss finds a running game, and the audio fake is reset so that its calls are counted
  // per case.
  for (const auto& c : cases) {
    memset(&gScore, 0, sizeof gScore);
    gState = c.state;
    AudioFakeReset();
    tOsMessage lost = Activation(0);
    WindowProc(&lost);
    EXPECT_EQ(gScore.autoPause, 1);
    EXPECT_EQ(AudioFakeCallsOf(kFakeAudioChannelPlay), c.plays) << c.state;
  }
  SoundShutdown();
  gSoundDisabled = 1;
}
