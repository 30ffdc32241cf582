/*
 * Drives the program's state machine on a fake OS: a test sets gState, queues messages or held
 * keys, runs MainLoopPass and looks at the state it leaves. Other tests run StartUp with a missing
 * feature or a failing step and read the boxes it shows. Fatal exits run in a child process, so
 * only what they write to disk comes back. Time comes from the fake clock. PlatformStateReset has
 * to come before a case's own arrangements, not after them.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "online/online.h"
#include "platform/fake/audio_fake.h"
#include "resources/archive.h"
#include "resources/textures.h"
#include "platform_fixture.h"
#include "resources/records.h"
#include "resources/savefile.h"

// Runs InitStuff after the platform set-up, so a test can go straight to MainLoopPass. A test that
// resets the platform state and then wants a pass calls InitStuff again.
class MainLoopTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(InitStuff());
  }
};
using MainLoopDeathTest = MainLoopTest;

// The title acts on held keys: Escape ends the program, Enter starts a
// game, each only once released since the title was entered.
TEST_F(MainLoopTest, TitleResultsChooseTheNextState) {
  const struct {
    const char* what;
    int startState;
    tOsMessage msg;
    int heldVk;  // 0 none
    bool alt;
    int expectedState;
  } cases[] = {
      {"entry falls into a frame that goes on", kStateTitleEntry, Msg(kMsgOther), 0, false, kStateTitleFrame},
      {"a frame that goes on", kStateTitleFrame, Msg(kMsgOther), 0, false, kStateTitleFrame},
      {"Escape ends the program", kStateTitleFrame, KeyMsg(kMsgKeyDown, kVkEscape), kVkEscape, false, kStateShutDown},
      {"an Escape held into the title does not", kStateTitleEntry, KeyMsg(kMsgKeyDown, kVkEscape), kVkEscape, false,
       kStateTitleFrame},
      {"a quit message ends it", kStateTitleFrame, Msg(kMsgQuit), 0, false, kStateShutDown},
      {"Enter starts a game", kStateTitleFrame, KeyMsg(kMsgKeyDown, kVkReturn), kVkReturn, false, kStateNewGame},
      {"an Enter held from the game does not", kStateTitleEntry, KeyMsg(kMsgKeyDown, kVkReturn), kVkReturn, false,
       kStateTitleFrame},
      {"Alt+Enter starts none", kStateTitleFrame, KeyMsg(kMsgSysKeyDown, kVkReturn), kVkReturn, true, kStateTitleFrame},
  };
  for (const auto& c : cases) {
    PlatformStateReset();
    ASSERT_TRUE(InitStuff());
    gState = c.startState;
    // Cleared latches stand for keys already released, so a row starting in kStateTitleFrame acts
    // on its held key at once. The rows starting in kStateTitleEntry must ignore the same key in
    // spite of these zeros.
    gEnterLatch = 0;
    gEscapeLatch = 0;
    gFakeOs.counter += 20000;  // 20 ms since the last frame: two logic steps
    if (c.heldVk) gFakeOs.keys[c.heldVk] = 1;
    if (c.alt) gFakeOs.keys[kVkAlt] = 1;
    FakeMessagePush(c.msg);
    // True even for the rows that end in kStateShutDown: the pass that chooses shutdown still
    // succeeds, and the next one ends the loop.
    EXPECT_TRUE(MainLoopPass()) << c.what;
    EXPECT_EQ(gState, c.expectedState) << c.what;
  }
}

TEST_F(MainLoopTest, OnlyAMinimisedWindowSleepsFiftyMillisecondsAPass) {
  gState = kStateTitleFrame;
  ASSERT_TRUE(MainLoopPass());
  // The normal pass comes first to show that 50 is not its usual sleep; only the flag differs in
  // the second.
  EXPECT_NE(gFakeOs.lastSleepMs, 50);
  gWindowDeactivated = 1;
  ASSERT_TRUE(MainLoopPass());
  EXPECT_EQ(gFakeOs.lastSleepMs, 50);
  EXPECT_EQ(gState, kStateTitleFrame);
}

// Eight milliseconds a frame caps the title at 1000 / 8 = 125 frames a second. Five passes in a
// row show that the limit holds from frame to frame.
TEST_F(MainLoopTest, TitleFramesLastAtLeastEightMilliseconds) {
  gState = kStateTitleFrame;
  for (int i = 0; i < 5; i++) {
    double start = TimeRead();
    ASSERT_TRUE(MainLoopPass());
    EXPECT_GE(TimeRead() - start, 8.0);
  }
}

TEST_F(MainLoopTest, ShutdownEndsTheLoopAndClosesTheWindow) {
  // Opened first, so that there is a window for the shutdown pass to destroy.
  ASSERT_TRUE(WindowOpen());
  gState = kStateShutDown;
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(gWindowInited, 0);
  EXPECT_EQ(gFakeOs.windowDestroys, 1);
}

TEST_F(MainLoopTest, ANormalQuitExitsWithStatusZero) {
  gState = kStateTitleEntry;
  // Queued before the call, because MainLoopRun does not return until the loop has ended.
  FakeMessagePush(Msg(kMsgQuit));
  EXPECT_EQ(MainLoopRun(), 0);
  EXPECT_EQ(gState, kStateShutDown);
}

TEST_F(MainLoopTest, StartUpCountsTheStartAndLeavesTheGlobalListsAlone) {
  PlatformStateReset();
  ASSERT_TRUE(StartUp());
  // Read after StartUp, so the difference below belongs to StartUpGameInit alone.
  int starts = gStatistics[0].starts;
  int otherStarts = gStatistics[1].starts;
  // Any value but 0 will do: it shows that the time is cleared and was not just 0 already.
  gGlobalScoresFetchTime = 5;
  ASSERT_TRUE(StartUpGameInit());
  EXPECT_EQ(gStatistics[0].starts, starts + 1);
  EXPECT_EQ(gStatistics[1].starts, otherStarts);
  EXPECT_EQ(gGlobalScoresFetchTime, 0);  // automatic updates are off by default
  EXPECT_EQ(gTitleState.statusCountdown, 400);
  EXPECT_EQ(gWindowInited, 1);
  EXPECT_EQ(gTimerKind, kTimerPerformance);
}

TEST_F(MainLoopTest, StartUpWithAutomaticUpdatesNotesTheFetchTime) {
  gSettings.autoUpdateScores = 1;
  // Moves the clock to 3 seconds, so the noted time cannot be mistaken for the 0 left when updates
  // are off.
  gFakeOs.counter = 3000000;
  ASSERT_TRUE(StartUpGameInit());
  EXPECT_DOUBLE_EQ(gGlobalScoresFetchTime, TimeRead());
}

TEST_F(MainLoopTest, DecliningToRunEndsTheStartUpWithoutAFatalBox) {
  const struct {
    const char* what;
    // Run after the reset in the loop, which would otherwise undo it.
    void (*arrange)();
  } cases[] = {
      {"no pixel format", [] { gFakeOs.pixelFormat = {5, 6, 5, 0, 16, 1}; }},
      {"no high-resolution timer", [] {
         gFakeOs.haveCounter = 0;
         gFakeOs.haveTimer = 0;
       }},
  };
  for (const auto& c : cases) {
    PlatformStateReset();
    c.arrange();
    // The answer has to be waiting before StartUp asks its question.
    FakeAnswerPush(kAnswerNo);
    EXPECT_FALSE(StartUp()) << c.what;
    EXPECT_EQ(gState, kStateShutDown) << c.what;
    ASSERT_EQ(gFakeOs.boxCount, 1) << c.what;
    EXPECT_STRNE(gFakeOs.boxes[0].title, "Fatal error") << c.what;
    // Declining leaves kStateShutDown behind, so the ordinary loop ends on its first pass.
    EXPECT_FALSE(MainLoopPass()) << c.what;
  }
}

TEST_F(MainLoopTest, FatalTextsNameTheirKindAndCode) {
  const struct {
    int kind;
    const char* start;
  } cases[] = {
      {kFatalUnexpected, "Unexpected error: EWN 03\n\nThis is not supposed to happen!\n"},
      {kFatalGraphics, "Graphics related error: EWN 03\n\n"},
      {kFatalData, "Data missing or corrupted: EWN 03\n\nSome required graphics data has gone\n"
                   "missing or become corrupted.\n\n"},
  };
  for (const auto& c : cases) {
    char text[1024];
    FatalTextBuild(text, sizeof text, "EWN 03", c.kind);
    // A backward search from position 0 can match only at 0, so this tests that the text begins
    // with the expected words.
    EXPECT_EQ(std::string(text).rfind(c.start, 0), 0u) << text;
    EXPECT_NE(strstr(text, VELMORA_SUPPORT_EMAIL), nullptr) << text;
    // A '%' in the build settings is printed as it stands.
    FatalTextBuildFor(text, sizeof text, "EWN 03", c.kind, "help%s%n@example.invalid", "https://x.invalid/%d%%");
    EXPECT_NE(strstr(text, "help%s%n@example.invalid"), nullptr) << text;
    if (c.kind == kFatalData) {
      EXPECT_NE(strstr(text, "https://x.invalid/%d%%\n"), nullptr) << text;
    }
  }
}

// A last argument of 0 lets the call return; 1 ends the process, as in the next test. The second
// call's code is shown with "-0" added, the first one's as given.
TEST_F(MainLoopTest, AFatalBoxThatReturnsShowsTheCode) {
  FatalError("EDC 01", kFatalData, 0, 0);
  FatalError("EGL 03", kFatalGraphics, 1, 0);
  ASSERT_EQ(gFakeOs.boxCount, 2);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Fatal error");
  EXPECT_EQ(gFakeOs.boxes[0].icon, kMsgBoxError);
  EXPECT_EQ(gFakeOs.boxes[0].owned, 0);
  EXPECT_EQ(std::string(gFakeOs.boxes[0].text).rfind("Data missing or corrupted: EDC 01\n", 0), 0u);
  EXPECT_EQ(std::string(gFakeOs.boxes[1].text).rfind("Graphics related error: EGL 03-0\n", 0), 0u);
  EXPECT_EQ(gMessageBoxOpen, 0);
}

TEST_F(MainLoopDeathTest, AFatalErrorExitsWithStatusOneAfterItsBox) {
  // The child must exit with status 1, and its error output must hold the box's title and text.
  EXPECT_EXIT(FatalError("EDC 02", kFatalData, 0, 1), ::testing::ExitedWithCode(1),
              "Fatal error\nData missing or corrupted: EDC 02\n");
}

// A fresh folder with an empty Settings folder to start the program in;
// the test goes back to where it was at the end.
struct tStartFolder {
  char previous[PATH_MAX];
  // mkdtemp writes the real name over the X's, so dir is a usable path only after Enter.
  char dir[32] = "/tmp/velmora-start-XXXXXX";
  // The old folder is noted before the change, since Leave needs it. The first step that fails
  // stops the rest and gives false.
  bool Enter() {
    return getcwd(previous, sizeof previous) != nullptr && mkdtemp(dir) != nullptr &&
           chdir(dir) == 0 && mkdir("Settings", 0755) == 0;
  }
  // Steps out before deleting, so the process never stands in a folder that is gone.
  void Leave() {
    if (chdir(previous) == 0) std::filesystem::remove_all(dir);
  }
};

TEST_F(MainLoopDeathTest, AFatalErrorDuringStartUpStillSavesTheSettings) {
  tStartFolder folder;
  ASSERT_TRUE(folder.Enter());
  PlatformStateReset();
  gFakeOs.failStep[kFakeStepWindowCreate] = 1;
  EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1), "EWN 03");
  struct stat st;
  // The child wrote these files before it exited. The folder is shared with the parent, so they
  // can be checked here although the child's memory is gone.
  EXPECT_EQ(stat("Settings/S000", &st), 0);
  EXPECT_EQ(stat("Settings/S002", &st), 0);

  // A context that fails in full screen leaves the next start windowed.
  gSettings.windowMode = 0;
  // Saves full screen to disk, where the child's StartUp will read it.
  SettingsSave();
  PlatformStateReset();
  gFakeOs.failStep[kFakeStepContextCreate] = 1;
  EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1), "EGL 03");
  // The child's change never reached this process. Setting 0 again makes sure that the 1 below
  // comes from the file.
  gSettings.windowMode = 0;
  SettingsLoad();
  EXPECT_EQ(gSettings.windowMode, 1);
  folder.Leave();
}

TEST_F(MainLoopTest, OnlyWebAddressesReachTheBrowser) {
  WebPageOpen(VELMORA_WEB_PAGE);
  EXPECT_EQ(gFakeOs.urlOpens, 1);
  EXPECT_STREQ(gFakeOs.lastUrl, VELMORA_WEB_PAGE);
  // An option, a file address and null are each dropped without opening anything, so the count
  // stays at 1.
  WebPageOpen("--help");
  WebPageOpen("file:///etc/passwd");
  WebPageOpen(nullptr);
  EXPECT_EQ(gFakeOs.urlOpens, 1);
}

// Start-up from launch to the title's first frame on the fake time source,
// with the generated pictures and a present that takes 30 ms.
TEST_F(MainLoopTest, SoundsLoadInsideTheLoadingSecondCountedFromItsFirstPresentedFrame) {
  const std::string archive = VELMORA_RUN_DIR "/Data/D001";
  struct stat st;
  // Skips before the folder is entered, so nothing is left to clean up.
  if (stat(archive.c_str(), &st) != 0) GTEST_SKIP() << "no data archive at " << archive;
  tStartFolder folder;
  ASSERT_TRUE(folder.Enter());
  ASSERT_EQ(mkdir("Data", 0755), 0);
  // A link rather than a copy: removing the folder later deletes the link and leaves the archive
  // in place.
  ASSERT_EQ(symlink(archive.c_str(), "Data/D001"), 0);

  PlatformStateReset();
  AudioFakeReset();
  // A slow present sets the start of the swap and its end 30 ms apart. A wait counted from the
  // start would end 30 ms early and fail below.
  gFakeOs.swapMs = 30;
  gState = kStateStartUp;
  // This single pass covers the whole start-up: the loading frame, the sounds and the wait.
  ASSERT_TRUE(MainLoopPass());
  EXPECT_EQ(gState, kStateTitleEntry);
  const double waitEnd = TimeRead();
  ASSERT_EQ(gFakeOs.swaps, 1) << "one loading frame";
  const double shown = gFakeOs.swapDoneAt[0];
  EXPECT_DOUBLE_EQ(waitEnd, shown + kLoadingMinimumMs) << "the second counts from the presented frame";
  // every sample and both songs were loaded after the frame was shown, before the wait ended
  int loads = 0;
  // The second limit keeps the index inside the log if more calls were counted than it holds.
  for (int i = 0; i < gAudioFake.callCount && i < kAudioFakeCalls; i++) {
    const tAudioFakeCall& c = gAudioFake.calls[i];
    if (c.op != kFakeAudioSampleLoad && c.op != kFakeAudioStreamCreate) continue;
    loads++;
    EXPECT_GE(c.at, shown);
    EXPECT_LT(c.at, waitEnd);
  }
  // A lower bound, so the loop above cannot pass by finding no loads at all.
  EXPECT_GT(loads, 40);
  // nothing between the wait and the title's first frame
  ASSERT_TRUE(MainLoopPass());
  ASSERT_EQ(gFakeOs.swaps, 2);
  // The present's own 30 ms is the only time that may pass here; any other work would make the
  // frame later.
  EXPECT_DOUBLE_EQ(gFakeOs.swapDoneAt[1], waitEnd + gFakeOs.swapMs);

  ShutDown();
  ArchiveCloseAtExit();
  folder.Leave();
}
