#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "online/online.h"
#include "platform_fixture.h"
#include "resources/records.h"
#include "resources/savefile.h"

class MainLoopTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(InitStuff());
  }
};
using MainLoopDeathTest = MainLoopTest;

TEST_F(MainLoopTest, TitleResultsChooseTheNextState) {
  const struct {
    const char* what;
    int startState;
    tOsMessage msg;
    int expectedState;
  } cases[] = {
      {"entry falls into a frame that goes on", kStateTitleEntry, Msg(kMsgOther), kStateTitleFrame},
      {"a frame that goes on", kStateTitleFrame, Msg(kMsgOther), kStateTitleFrame},
      {"Escape ends the program", kStateTitleFrame, KeyMsg(kMsgKeyDown, kVkEscape), kStateShutDown},
      {"the entry's frame can end it too", kStateTitleEntry, KeyMsg(kMsgKeyDown, kVkEscape), kStateShutDown},
      {"a quit message ends it", kStateTitleFrame, Msg(kMsgQuit), kStateShutDown},
      {"Enter starts a game", kStateTitleFrame, KeyMsg(kMsgKeyDown, kVkReturn), kStateNewGame},
      {"Alt+Enter starts none", kStateTitleFrame, KeyMsg(kMsgSysKeyDown, kVkReturn), kStateTitleFrame},
  };
  for (const auto& c : cases) {
    PlatformStateReset();
    ASSERT_TRUE(InitStuff());
    gState = c.startState;
    gFakeOs.counter += 20000;  // 20 ms since the last frame: two logic steps
    FakeMessagePush(c.msg);
    EXPECT_TRUE(MainLoopPass()) << c.what;
    EXPECT_EQ(gState, c.expectedState) << c.what;
  }
}

TEST_F(MainLoopTest, OnlyAMinimisedWindowSleepsFiftyMillisecondsAPass) {
  gState = kStateTitleFrame;
  ASSERT_TRUE(MainLoopPass());
  EXPECT_NE(gFakeOs.lastSleepMs, 50);
  gWindowDeactivated = 1;
  ASSERT_TRUE(MainLoopPass());
  EXPECT_EQ(gFakeOs.lastSleepMs, 50);
  EXPECT_EQ(gState, kStateTitleFrame);
}

TEST_F(MainLoopTest, TitleFramesLastAtLeastEightMilliseconds) {
  gState = kStateTitleFrame;
  for (int i = 0; i < 5; i++) {
    double start = TimeRead();
    ASSERT_TRUE(MainLoopPass());
    EXPECT_GE(TimeRead() - start, 8.0);
  }
}

TEST_F(MainLoopTest, ShutdownEndsTheLoopAndClosesTheWindow) {
  ASSERT_TRUE(WindowOpen());
  gState = kStateShutDown;
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(gWindowInited, 0);
  EXPECT_EQ(gFakeOs.windowDestroys, 1);
}

TEST_F(MainLoopTest, ANormalQuitExitsWithStatusZero) {
  gState = kStateTitleEntry;
  FakeMessagePush(KeyMsg(kMsgKeyDown, kVkEscape));
  EXPECT_EQ(MainLoopRun(), 0);
  EXPECT_EQ(gState, kStateShutDown);
}

TEST_F(MainLoopTest, StartUpCountsTheStartAndLeavesTheGlobalListsAlone) {
  PlatformStateReset();
  ASSERT_TRUE(StartUp());
  int starts = gStatistics[0].starts;
  int otherStarts = gStatistics[1].starts;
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
  gFakeOs.counter = 3000000;
  ASSERT_TRUE(StartUpGameInit());
  EXPECT_DOUBLE_EQ(gGlobalScoresFetchTime, TimeRead());
}

TEST_F(MainLoopTest, DecliningToRunEndsTheStartUpWithoutAFatalBox) {
  const struct {
    const char* what;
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
    FakeAnswerPush(kAnswerNo);
    EXPECT_FALSE(StartUp()) << c.what;
    EXPECT_EQ(gState, kStateShutDown) << c.what;
    ASSERT_EQ(gFakeOs.boxCount, 1) << c.what;
    EXPECT_STRNE(gFakeOs.boxes[0].title, "Fatal error") << c.what;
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
  EXPECT_EXIT(FatalError("EDC 02", kFatalData, 0, 1), ::testing::ExitedWithCode(1),
              "Fatal error\nData missing or corrupted: EDC 02\n");
}

TEST_F(MainLoopDeathTest, AFatalErrorDuringStartUpStillSavesTheSettings) {
  char previous[PATH_MAX];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  char dir[] = "/tmp/velmora-fatal-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  ASSERT_EQ(mkdir("Settings", 0755), 0);
  PlatformStateReset();
  gFakeOs.failStep[kFakeStepWindowCreate] = 1;
  EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1), "EWN 03");
  struct stat st;
  EXPECT_EQ(stat("Settings/S000", &st), 0);
  EXPECT_EQ(stat("Settings/S002", &st), 0);

  // A context that fails in full screen leaves the next start windowed.
  gSettings.windowMode = 0;
  SettingsSave();
  PlatformStateReset();
  gFakeOs.failStep[kFakeStepContextCreate] = 1;
  EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1), "EGL 03");
  gSettings.windowMode = 0;
  SettingsLoad();
  EXPECT_EQ(gSettings.windowMode, 1);
  unlink("Settings/S000");
  unlink("Settings/S002");
  rmdir("Settings");
  ASSERT_EQ(chdir(previous), 0);
  rmdir(dir);
}

TEST_F(MainLoopTest, OnlyWebAddressesReachTheBrowser) {
  WebPageOpen(VELMORA_WEB_PAGE);
  EXPECT_EQ(gFakeOs.urlOpens, 1);
  EXPECT_STREQ(gFakeOs.lastUrl, VELMORA_WEB_PAGE);
  WebPageOpen("--help");
  WebPageOpen("file:///etc/passwd");
  WebPageOpen(nullptr);
  EXPECT_EQ(gFakeOs.urlOpens, 1);
}
