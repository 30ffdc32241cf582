// The game update: pausing and its latches, mouse and keyboard steering,
// abandoning, the game-over sequence and the dialogs after a game.
#include <cstdio>
#include <filesystem>

#include "game_fixture.h"
#include "online/online.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "support/files.h"

namespace {

class Update : public GameFlow {
 protected:
  void SetUp() override {
    GameFlow::SetUp();
    GamePlaying();
  }
  // Runs n updates of dt ticks; the answer of the last.
  bool Steps(int n, double dt = 1.0) {
    bool running = true;
    for (int i = 0; i < n && running; i++) running = GameUpdate(dt);
    return running;
  }
};

// ---- pause ---------------------------------------------------------------------------

TEST_F(Update, PauseKeyTogglesOncePerPressAndCreditsThePausedTime) {
  ClockSet(1000);
  KeyHold(kVkPause);
  Steps(3);  // held: toggles once
  EXPECT_EQ(gScore.paused, 1);
  EXPECT_EQ(gPauseLatch, 1);
  EXPECT_EQ(gScore.pauseStartTime, 1000);
  KeysRelease();
  Steps(1);
  EXPECT_EQ(gPauseLatch, 0);
  ClockSet(1750);
  KeyHold(kVkPause);
  Steps(1);
  EXPECT_EQ(gScore.paused, 0);
  EXPECT_DOUBLE_EQ(gPausedTimeTotal, 750);
}

TEST_F(Update, TheClockAndTheWindStandStillWhilePaused) {
  gSettings.gameModes[kModeWind] = 1;
  gScore.windTimer = 50;
  gScore.clock = 10;
  gScore.paused = 1;
  Steps(10);
  EXPECT_EQ(gScore.windTimer, 50);
  EXPECT_EQ(gScore.clock, 10);
  gScore.paused = 0;
  Steps(10);
  EXPECT_EQ(gScore.windTimer, 40);
  EXPECT_GT(gScore.clock, 10);
}

TEST_F(Update, SpaceResumesWithoutDroppingTheSegment) {
  gSettings.keys[kKeySlotDrop] = kKeySpace;  // the drop shares the space bar
  gScore.paused = 1;
  gScore.pauseStartTime = 0;
  ClockSet(400);
  CharPush(' ');
  KeyHold(kVkSpace);
  Steps(1);
  EXPECT_EQ(gScore.paused, 0);
  EXPECT_EQ(gInputEvent.type, kEventNone);  // consumed
  EXPECT_EQ(gUnpauseLatch, 1);
  EXPECT_EQ(gEnterLatch, 1);
  EXPECT_DOUBLE_EQ(gPausedTimeTotal, 400);
  Steps(3);  // still held: the unpause latch keeps the drop back
  EXPECT_EQ(gScore.segments, 0);
  EXPECT_FALSE(SkyHasPiece());
  KeysRelease();
  Steps(1);
  EXPECT_EQ(gUnpauseLatch, 0);
}

TEST_F(Update, PauseWaitsForTheIntroPanelOnlyInPracticeRounds) {
  const struct {
    int round, panel;
    int paused;
  } cases[] = {{3, 3, 0}, {0, 16, 1}, {3, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.round * 100 + c.panel);
    gTutorialRound = c.round;
    gRoundIntro = c.panel;
    gScore.paused = 0;
    gPauseLatch = 0;
    KeyHold(kVkPause);
    Steps(1);
    EXPECT_EQ(gScore.paused, c.paused);
    KeysRelease();
  }
}

// ---- mouse steering ----------------------------------------------------------------------

const int kCentreOnly[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}};
const int kFullBox[3][3] = {{1, 1, 1}, {1, 7, 1}, {1, 1, 1}};
const int kLeftColumnAndTopRow[3][3] = {{3, 1, 0}, {2, 0, 0}, {0, 0, 0}};

TEST_F(Update, MouseMovesKeepTheBoxInsideByTheTemplateEdges) {
  const struct {
    const int (*shape)[3];
    int mouseX, mouseY;
    int gameType, phase;
    int x, y;  // the box afterwards (it starts at 6, 3)
  } cases[] = {
      {kCentreOnly, 330, 180, 0, kPhaseSteering, 6, 3},
      {kCentreOnly, 10, 10, 0, kPhaseSteering, 0, 0},  // (10 - 25) / 50 truncates to 0
      {kCentreOnly, 790, 590, 0, kPhaseSteering, 14, 7},
      {kFullBox, 10, 10, 0, kPhaseSteering, 1, 1},
      {kFullBox, 790, 590, 0, kPhaseSteering, 13, 6},
      {kLeftColumnAndTopRow, 10, 10, 0, kPhaseSteering, 1, 1},
      {kLeftColumnAndTopRow, 790, 590, 0, kPhaseSteering, 14, 7},
      {kCentreOnly, 790, 590, kGameTypeFall, kPhaseSteering, 6, 7},  // the row only
      {kCentreOnly, 790, 590, 0, kPhaseRotatorHold, 6, 3},
      {kCentreOnly, 790, 590, 0, kPhaseMysteryBad, 6, 3},
      {kCentreOnly, 790, 590, 0, kPhaseMysteryGood, 6, 3},
      {kCentreOnly, 790, 590, 0, kPhaseAppearing, 14, 7},
  };
  gSettings.mouseControl = 1;
  gWindowDeactivated = 1;  // only the input steps act: no motion, no spawn
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mouseX << "," << c.mouseY << " type " << c.gameType
                                    << " phase " << c.phase);
    GamePlaying(kSegCrossedStraights);
    memcpy(gSegmentShapes[kSegCrossedStraights], c.shape, sizeof(kCentreOnly));
    gSettings.gameType = c.gameType;
    gSegment.phase = c.phase;
    gMouseSteering = 0;
    MessagePush(kMsgMouseMove, c.mouseX, c.mouseY);
    Steps(1, 0.001);
    EXPECT_EQ(gSegment.x, c.x);
    EXPECT_EQ(gSegment.y, c.y);
    EXPECT_EQ(gSegment.targetX, 50.0 * c.x + 50);
    EXPECT_EQ(gSegment.targetY, 50.0 * c.y + 50);
    EXPECT_EQ(gMousePos[0], c.mouseX);
    EXPECT_EQ(gMousePos[1], c.mouseY);
    const bool moved = c.phase < kPhaseRotatorHold;
    EXPECT_EQ(gMouseSteering, moved ? 1 : 0);
  }
  gWindowDeactivated = 0;
}

TEST_F(Update, TheMouseDoesNotSteerInKeyboardControlOrWhilePaused) {
  MessagePush(kMsgMouseMove, 790, 590);
  Steps(1);
  EXPECT_EQ(gSegment.x, 6);
  gSettings.mouseControl = 1;
  gScore.paused = 1;
  MessagePush(kMsgMouseMove, 790, 590);
  Steps(1);
  EXPECT_EQ(gSegment.x, 6);
}

TEST_F(Update, TheWheelQueuesAtMostTwoTurns) {
  gSettings.mouseControl = 1;
  gSettings.wheelRotate = 1;
  gSegment.targetAngle = 90;  // still turning: no queued turn is taken
  for (int i = 0; i < 3; i++) WheelPush(120);
  Steps(3, 0.001);
  EXPECT_EQ(gWheelTurnsLeft, 2);
  EXPECT_EQ(gWheelTurnsRight, 0);
  WheelPush(-120);  // a backward turn drops the forward ones
  Steps(1, 0.001);
  EXPECT_EQ(gWheelTurnsLeft, 0);
  EXPECT_EQ(gWheelTurnsRight, 1);
}

TEST_F(Update, ButtonsHoldPlaceAndTurnAndSwapWithTheSetting) {
  const struct {
    int swap;
    int message;
    uint8_t place, rotate;
  } cases[] = {
      {0, kMsgLeftDown, 1, 0},
      {0, kMsgRightDown, 0, 1},
      {1, kMsgLeftDown, 0, 1},
      {1, kMsgRightDown, 1, 0},
  };
  gSettings.mouseControl = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swap * 100 + c.message);
    GamePlaying();
    gSegment.targetAngle = 90;  // turning, so the rotate button waits
    gSettings.swapButtons = c.swap;
    gMousePlaceHeld = gMouseRotateHeld = 0;
    gPlaceCooldown = 5;  // keep the place button from dropping
    MessagePush(c.message, 330, 180, c.message == kMsgLeftDown ? kButtonLeft : kButtonRight);
    Steps(1, 0.001);
    EXPECT_EQ(gMousePlaceHeld, c.place);
    EXPECT_EQ(gMouseRotateHeld, c.rotate);
    MessagePush(kMsgMouseMove, 330, 180, 0);  // a move that reports both buttons up
    Steps(1, 0.001);
    EXPECT_EQ(gMousePlaceHeld, 0);
    EXPECT_EQ(gMouseRotateHeld, 0);
  }
}

// ---- abandoning --------------------------------------------------------------------------------

TEST_F(Update, AbandonByKeyWaitsForItsLatchButAMiddleClickDoesNot) {
  const struct {
    bool key, middle, latchHeld;
    int middleClickNext;
    bool abandons;
  } cases[] = {
      {true, false, false, 0, true},
      {true, false, true, 0, false},
      {false, true, true, 1, true},
      {false, true, false, 0, false},
  };
  gSettings.mouseControl = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << c.middle << c.latchHeld << c.middleClickNext);
    GamePlaying();
    KeysRelease();
    gSettings.middleClickNext = c.middleClickNext;
    gEscapeLatch = c.latchHeld;
    if (c.latchHeld) KeyHold(kVkEscape);  // keeps the latch set
    if (c.key) KeyHold(kTestKeyAbandon);
    if (c.middle) MessagePush(kMsgMiddleDown, 330, 180, kButtonMiddle);
    Steps(1, 0.001);
    EXPECT_EQ(gSegment.phase, c.abandons ? kPhaseAbandoned : kPhaseSteering);
    EXPECT_EQ(gScore.lives, c.abandons ? 2 : 3);
  }
}

TEST_F(Update, AbandoningTheLastLifeEndsTheGame) {
  const struct {
    int gameType, round, lives, score, clouds;
    int scoreAfter;
  } cases[] = {
      {kGameTypeRegular, 0, 1, 500, 0, 500},
      {kGameTypeRegular, 12, 3, 500, 0, 500},  // practice round 12: always the last life
      {kGameTypeKumo, 0, 1, 100, 3, 0},        // the cloud penalty takes at most the score
      {kGameTypeKumo, 0, 1, 10000, 2, 10000 - 2 * 750 * 6 / 10 * 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameType * 100 + c.round);
    GamePlaying();
    SkyClear();
    for (int i = 0; i < c.clouds; i++) gSky[1 + i][1].kind = kKindCloud;
    gSettings.gameType = c.gameType;
    gTutorialRound = c.round;
    gScore.lives = c.lives;
    gScore.score = c.score;
    KeyHold(kTestKeyAbandon);
    Steps(1, 0.001);
    KeysRelease();
    EXPECT_EQ(gScore.gameOver, 1);
    EXPECT_EQ(gScore.lives, 0);
    EXPECT_EQ(gScore.score, c.scoreAfter);
  }
}

TEST_F(Update, AnAbandonedSegmentVanishesAndTheNextOneComes) {
  SeedRand(7);
  KeyHold(kTestKeyAbandon);
  Steps(1);
  KeysRelease();
  ASSERT_EQ(gSegment.phase, kPhaseAbandoned);
  Steps(14);
  EXPECT_EQ(gSegment.phase, kPhaseAbandoned);
  Steps(1);  // 16 ticks of vanishing
  EXPECT_EQ(gSegment.phase, kPhaseAppearing);
}

// ---- game over ------------------------------------------------------------------------------------

class GameOverFlow : public Update {
 protected:
  void SetUp() override {
    Update::SetUp();
    memset(gLemonIcons, 0, sizeof gLemonIcons);  // the last lemon has fallen
    gScore.gameOver = 1;
    gScore.lives = 0;
  }
};

TEST_F(GameOverFlow, AnEnterHeldFromPlayDoesNotCutTheDelay) {
  KeyHold(kVkReturn);
  Steps(50);
  EXPECT_EQ(gScore.gameOverDelay, 50);
  EXPECT_EQ(gScore.overHandled, 1);
  KeysRelease();
  Steps(1);
  KeyHold(kVkReturn);
  Steps(1);
  EXPECT_EQ(gScore.gameOverDelay, 100);  // cut to the limit
  Steps(3);  // the scores open; the Enter that cut the delay does not close them
  ASSERT_NE(gDialog, nullptr);
  EXPECT_EQ(gDialog->kind, kDialogScores);
  EXPECT_EQ(gDialog->closeCountdown, 0);
  KeysRelease();
  Steps(1);
  KeyHold(kVkReturn);
  Steps(1);
  EXPECT_EQ(gDialog->closeCountdown, 1);
}

TEST_F(GameOverFlow, TheDelayWaitsForTheLastLemon) {
  gLemonIcons[0].active = 1;
  gLemonIcons[0].fallSpeed = 0;
  Steps(5);
  EXPECT_EQ(gScore.gameOverDelay, 0);
}

TEST_F(GameOverFlow, DelayLimitsByRoundAndWin) {
  const struct {
    int round;
    uint8_t won;
    int steps;
    bool waiting;  // the delay still runs after the steps
  } cases[] = {
      {0, 0, 99, true}, {0, 0, 101, false}, {4, 0, 499, true}, {4, 0, 501, false},
      {4, 1, 2000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.round * 10000 + c.steps);
    GamePlaying();
    DialogClose(&gDialog);
    gScore.gameOver = 1;
    gScore.lives = 0;
    gScore.roundWon = c.won;
    gTutorialRound = c.round;
    const bool running = Steps(c.steps);
    EXPECT_EQ(gScore.gameOverDelay < (c.won ? 100000 : (c.round ? 500 : 100)), c.waiting);
    // A practice round leaves the game right after GameOver; a game opens the scores.
    if (!c.waiting) {
      EXPECT_EQ(running, c.round == 0);
    }
  }
}

TEST_F(GameOverFlow, PracticeRoundTwoKeepsItsBestLoops) {
  gTutorialRound = kRoundRushHour;
  gScore.loops = 9;
  gSettings.practiceBest = 4;
  EXPECT_FALSE(Steps(600));
  EXPECT_EQ(gSettings.practiceBest, 9);
  EXPECT_EQ(gDialog, nullptr);
}

TEST_F(GameOverFlow, EscapeClosesTheScoresAndLeavesTheGame) {
  gScore.gameOverDelay = 100;
  Steps(1);
  ASSERT_NE(gDialog, nullptr);
  KeyHold(kVkEscape);
  EXPECT_TRUE(Steps(1));
  EXPECT_EQ(gDialog->closeCountdown, 1);
  EXPECT_FALSE(GameUpdate(1));
  EXPECT_EQ(gDialog, nullptr);
}

TEST_F(GameOverFlow, AClickedCloseCountsDownFromItsValue) {
  gScore.gameOverDelay = 100;
  Steps(1);
  ASSERT_NE(gDialog, nullptr);
  gDialog->result = 5;  // a keyboard close
  EXPECT_TRUE(Steps(4));
  EXPECT_FALSE(Steps(1));
}

// After the name entry: the names, the save and the submission decide the page.
class NameEntry : public GameOverFlow {
 protected:
  void SetUp() override {
    GameOverFlow::SetUp();
    home = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / TestScratchName("velmora_game_");
    std::filesystem::create_directories(dir / "Settings");
    std::filesystem::current_path(dir);
    gSettingsReadOnly = 0;  // the test's own folder takes the saves
    memset(holder, 0, sizeof holder);
    memset(row, 0, sizeof row);
    gGameOverResult = tGameOverResult{};
    gGameOverResult.pendingNames[1] = row;
    gGameOverResult.pendingNames[4] = holder;
    gDialog = NameEntryDialogOpen(GreatScoreBoxDraw, NameEntryDialogLogic, &gInputEvent);
    gDialog->result = 1;  // closed by the mouse
  }
  void TearDown() override {
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path home, dir;
  char row[kNameLength], holder[kNameLength];
};

TEST_F(NameEntry, NamesGoIntoEveryPendingEntry) {
  snprintf(gSettings.playerName, kNameLength, "%s", "Ilse");
  EXPECT_TRUE(Steps(1));
  EXPECT_STREQ(row, "Ilse");
  EXPECT_STREQ(holder, "Ilse");
  EXPECT_TRUE(std::filesystem::exists("Settings/S001"));
  ASSERT_NE(gDialog, nullptr);
  EXPECT_EQ(gDialog->kind, kDialogScores);
}

TEST_F(NameEntry, AnEmptyNameIsAnonymous) {
  Steps(1);
  EXPECT_STREQ(row, "Anonymous");
}

// The top-scores dialog that follows chooses its page afresh: the minigames
// after a minigame, the global list while online scores are on and free,
// else the local list, whatever the submission wrote first.
TEST_F(NameEntry, TheScoresDialogOpensOnItsOwnPage) {
  const struct {
    int gameType, online, locked;
    uint8_t local, net;
    int page;
  } cases[] = {
      {kGameTypeRegular, 0, 0, 1, 0, 1}, {kGameTypeQuiva, 0, 0, 1, 0, 3}, {kGameTypeRegular, 1, 0, 1, 0, 2},
      {kGameTypeRegular, 1, 0, 0, 1, 2}, {kGameTypeRegular, 1, 1, 0, 1, 1}, {kGameTypeQuiva, 1, 0, 1, 0, 3},
  };
  gUnlock.unlockMarks[kUnlockQuiva] = kUnlockUnlockedValue[kUnlockQuiva];
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameType << c.online << c.locked << +c.local << +c.net);
    DialogClose(&gDialog);
    gDialog = NameEntryDialogOpen(GreatScoreBoxDraw, NameEntryDialogLogic, &gInputEvent);
    gDialog->result = 1;
    gSettings.gameType = c.gameType;
    gSettings.modes[kModeOnline] = c.online;
    gSettings.gameModes[kModeOnline] = c.online;
    gSettings.modeLocked[kModeOnline] = c.locked;
    gScore.onlineEligible = 1;
    gGameOverResult.LocalScore = c.local;
    gGameOverResult.netScore = c.net;
    Steps(1);
    ASSERT_NE(gDialog, nullptr);
    EXPECT_EQ(gDialog->kind, kDialogScores);
    EXPECT_EQ(gSettings.scoresPage, c.page);
    EXPECT_EQ(gDialog->lowerTab, c.page);
  }
}

TEST_F(NameEntry, AClientErrorMarksTheGameSlowAndResetsTheClient) {
  gNetwork.error = 1;
  Steps(1);
  EXPECT_EQ(gScore.slowGame, 1);
  EXPECT_EQ(gNetwork.error, 0);
}

TEST_F(NameEntry, TheTimeoutClosesAnOpenNameEntry) {
  gDialog->result = 0;
  gGameOverResult.nameDialogTimeout = 3;
  Steps(2);
  EXPECT_EQ(gDialog->kind, kDialogNameEntry);
  Steps(1);
  EXPECT_EQ(gDialog->kind, kDialogScores);
  EXPECT_EQ(gGameOverResult.nameDialogTimeout, 0);
}

// ---- order within one update -----------------------------------------------------------------

TEST_F(Update, PauseKeyThenSpaceInOneUpdateEndsUnpaused) {
  KeyHold(kVkPause);
  CharPush(' ');  // the event is taken after the pause toggle
  Steps(1);
  EXPECT_EQ(gScore.paused, 0);
  EXPECT_EQ(gUnpauseLatch, 1);
}

TEST_F(Update, APressPlacesInTheUpdateThatTakesIt) {
  gSettings.mouseControl = 1;
  MessagePush(kMsgLeftDown, 330, 180, kButtonLeft);
  Steps(1);
  EXPECT_EQ(gScore.segments, 1);
  EXPECT_EQ(gPlaceCooldown, 14);  // 15, then one tick run off
}

TEST_F(Update, AnAbandonStartsVanishingInTheSameUpdate) {
  KeyHold(kTestKeyAbandon);
  Steps(1);
  EXPECT_EQ(gSegment.phase, kPhaseAbandoned);
  EXPECT_EQ(gSegment.phaseTimer, 2);
}

// ---- quit ------------------------------------------------------------------------------------------------

TEST_F(Update, AQuitMessageEndsTheFrameAndAsksToQuit) {
  MessagePush(kMsgQuit);
  EXPECT_FALSE(GameUpdate(1));
  EXPECT_EQ(gQuitRequested, 1);
}

TEST_F(Update, OnlyOneEventIsTakenPerUpdate) {
  MessagePush(kMsgMouseMove, 1, 1);
  MessagePush(kMsgMouseMove, 2, 2);
  Steps(1);
  EXPECT_EQ(gFakeOs.queueCount, 1);
}

// ---- the intro panel ------------------------------------------------------------------------------------

TEST_F(Update, TheIntroPanelHoldsPlayUntilItsCountdownEnds) {
  gRoundIntro = 16;
  gRoundIntroClose = 0;
  KeyHold(kTestKeyAbandon);
  Steps(3);
  EXPECT_EQ(gSegment.phase, kPhaseSteering);
  EXPECT_EQ(gRoundIntro, 16);
  gRoundIntroClose = 3;
  Steps(2);  // 3 -> 2 -> 1
  EXPECT_EQ(gRoundIntro, 16);
  Steps(1);
  EXPECT_EQ(gRoundIntro, 0);
  Steps(1);
  EXPECT_EQ(gSegment.phase, kPhaseAbandoned);
}

// Alt+Enter switches the screen mode: as a system key, or with Alt still
// held, it leaves the panel up; a plain Enter confirms it.
TEST_F(Update, AltEnterLeavesTheIntroPanelUp) {
  const struct {
    int kind;
    bool altHeld;
    bool confirms;
  } cases[] = {{kMsgSysKeyDown, true, false}, {kMsgSysKeyDown, false, false}, {kMsgKeyDown, true, false},
               {kMsgKeyDown, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    SCOPED_TRACE(c.altHeld);
    KeysRelease();
    Steps(1);  // the Enter latch lets go
    gRoundIntro = 16;
    gRoundIntroClose = 0;
    KeyHold(kVkAlt, c.altHeld);
    KeyHold(kVkReturn);
    FakeMessagePush(KeyMsg(c.kind, kVkReturn));
    Steps(1);
    EXPECT_EQ(gRoundIntroClose != 0, c.confirms);
  }
  KeysRelease();
}

}  // namespace

namespace {

// F1 under mouse control takes the segment to the suggestion, but only while
// it is still in the suggested turn: turned away, the suggested box could
// put its pieces on the border.
TEST_F(Update, AutomaticPlayGoesToTheSuggestionOnlyInItsTurn) {
  gSettings.gameModes[kModeHelpful] = 1;
  gSettings.mouseControl = 1;
  gWindowDeactivated = 1;  // only the input steps act: no motion, no spawn
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    GamePlaying(kSegStraight, 6, 3);
    gSegment.phase = kPhaseAppearing;  // not ready to drop yet
    gAutoPlay = 0;
    gAutoPlayGuard = 0;
    OverrideCopy = tOverride{};
    OverrideCopy.found = 1;
    OverrideCopy.type = kSegStraight;
    OverrideCopy.x = 4;
    OverrideCopy.y = 0;
    memcpy(OverrideCopy.piece, gSegmentShapes[kSegStraight], sizeof OverrideCopy.piece);
    if (turned) SegmentTemplateRotate(kSegStraight);
    KeyHold(kVkF1);
    Steps(1, 0.001);
    KeysRelease();
    EXPECT_EQ(gAutoPlay, 1);
    EXPECT_EQ(gSegment.x, turned ? 6 : 4);
    EXPECT_EQ(gSegment.y, turned ? 3 : 0);
    SegmentShapesReset();
  }
  gWindowDeactivated = 0;
}

}  // namespace
