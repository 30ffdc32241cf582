// The falling-blocks game's rules: drops, line clears, turns, gravity and
// the repeat timers, toggles, game over and new games, the next shape, the
// mouse, the score and best score, the pause and the latches.
#include "blocks_fixture.h"

namespace {

using BlocksRules = BlocksTest;

int Cell(int column, int row) { return gBlocksGame.well[column][row]; }

TEST_F(BlocksRules, DropsFallScoreAndLand) {
  struct tCase {
    const char* name;
    int shape, level, row;  // row -100: the entry row
    uint8_t stepDrop;
    int score;
    int pieces;
  };
  const tCase cases[] = {
      // the square from row -2 to row 13: 15 rows and the landing
      {"square from its entry", 0, 0, -100, 0, 16, 1},
      {"five cells score two a row", 7, 0, -100, 0, 32, 1},
      {"level 2 scores three a row", 0, 2, -100, 0, 48, 1},
      {"resting shape lands in place", 0, 3, 13, 0, 4, 1},
      {"step drop moves one row", 0, 0, -2, 1, 1, 0},
      {"step drop meeting the ground lands without moving", 0, 0, 13, 1, 1, 1},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    gBlocksGame.level = c.level;
    gBlocksGame.stepDrop = c.stepDrop;
    ShapeAt(c.shape, 4, c.row);
    KeyHold(kVkSpace);
    Step();
    EXPECT_EQ(gBlocksGame.score, c.score) << c.name;
    EXPECT_EQ(gBlocksGame.pieces, c.pieces) << c.name;
    if (c.pieces == 0) {
      EXPECT_EQ(gBlocksGame.row, c.row + 1) << c.name;
      continue;
    }
    EXPECT_EQ(gBlocksGame.shapeCounts[c.shape], 1) << c.name;
    // every case lands on the floor in well column 6
    EXPECT_EQ(Cell(6, 15), c.shape % 7 + 1) << c.name;
    EXPECT_EQ(Cell(6, 11), 0) << c.name;
    EXPECT_EQ(SoundPlays(kSoundMushroom), 1) << c.name;
    // the next shape came in at the top
    EXPECT_LT(gBlocksGame.row, 0) << c.name;
  }
}

TEST_F(BlocksRules, HeldDropRepeatsByItsMode) {
  struct tCase {
    const char* name;
    uint8_t stepDrop;
    int steps;
    int drops;  // rows fallen (step mode) or shapes landed (full drops)
  };
  const tCase cases[] = {
      {"step drop every 3 ticks", 1, 7, 3},   // steps 1, 4, 7
      {"full drop 15 ticks after the landing", 0, 16, 2},  // steps 1 and 16
      {"full drop held a tick short", 0, 15, 1},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    gBlocksGame.stepDrop = c.stepDrop;
    ShapeAt(0);
    KeyHold(kVkSpace);
    Steps(c.steps);
    if (c.stepDrop) {
      EXPECT_EQ(gBlocksGame.row, -2 + c.drops) << c.name;
    } else {
      EXPECT_EQ(gBlocksGame.pieces, c.drops) << c.name;
    }
  }
}

TEST_F(BlocksRules, LineClearsScoreRaiseLevelsAndLeaveSlidesAndStrips) {
  struct tCase {
    const char* name;
    int rows, level, levelLines, shape;
    int score, levelAfter, levelLinesAfter;
  };
  const tCase cases[] = {
      {"one row", 1, 0, 0, 0, 40, 0, 1},
      {"two rows", 2, 0, 0, 0, 100, 0, 2},
      {"three rows", 3, 0, 0, 0, 300, 0, 3},
      {"four rows", 4, 0, 0, 0, 1200, 0, 4},
      {"four rows at level 2", 4, 2, 0, 0, 3600, 2, 4},
      {"four rows with five cells", 4, 0, 0, 7, 2400, 0, 4},
      // the first row is the level's 10th: the level rises before scoring
      {"the tenth line raises the level first", 4, 0, 9, 0, 2400, 1, 3},
      {"level 8 stays, the count restarts", 1, 8, 9, 0, 360, 8, 0},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    tBlocksGame& b = gBlocksGame;
    b.level = c.level;
    b.levelLines = c.levelLines;
    b.shape = c.shape;
    const char* full = "1234567123";
    // the full rows at the bottom, one cell above them
    for (int r = 0; r < c.rows; r++) {
      for (int x = 1; x <= 10; x++) b.well[x][15 - r] = (uint8_t)(full[x - 1] - '0');
    }
    b.well[1][15 - c.rows] = 5;
    BlocksLinesClear();
    EXPECT_EQ(b.score, c.score) << c.name;
    EXPECT_EQ(b.level, c.levelAfter) << c.name;
    EXPECT_EQ(b.levelLines, c.levelLinesAfter) << c.name;
    EXPECT_EQ(b.lines, c.rows) << c.name;
    EXPECT_EQ(SoundPlays(kSoundLoop), c.rows) << c.name;
    EXPECT_EQ(gAboutMessageTimer != 0, c.levelAfter != c.level) << c.name;
    // the cell above came down to the floor, every row above lost 20 px per clear
    EXPECT_EQ(b.well[1][15], 5) << c.name;
    EXPECT_EQ(b.well[1][15 - c.rows], 0) << c.name;
    EXPECT_EQ(b.slide[1][15], -20.0) << c.name;
    EXPECT_EQ(b.slide[4][0], -20.0 * c.rows) << c.name;
    EXPECT_EQ(b.slide[4][15 - c.rows + 1], -20.0 * c.rows) << c.name;
    for (int r = 0; r < c.rows; r++) {
      EXPECT_EQ(b.vanish[3][15 - r], 20.0) << c.name;
      EXPECT_EQ(b.vanishColour[3][15 - r], 3) << c.name;
    }
    EXPECT_EQ(b.vanish[3][15 - c.rows], 0.0) << c.name;
  }
}

TEST_F(BlocksRules, TurnsTryTheOffsetsInOrder) {
  struct tCase {
    const char* name;
    int column;
    std::initializer_list<int> blockers;  // columns filled in the turned row
    int columnAfter;                      // -100: no turn
  };
  // shape 6 upright in box column 2; turned left it lies in box row 2,
  // box columns 0..3
  const tCase cases[] = {
      {"in place", 4, {}, 4},
      {"one right", 4, {4}, 5},
      {"one left", 4, {7}, 3},
      {"two right", 4, {5}, 6},
      {"two left", 4, {6}, 2},
      {"nowhere", 4, {4, 6}, -100},
      {"at the right wall one left", 8, {}, 7},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    ShapeAt(6, c.column, 5);
    for (int x : c.blockers) gBlocksGame.well[x][7] = 1;
    int32_t before[5][5];
    memcpy(before, gBlockShapes[6], sizeof before);
    KeyHold('Z');
    Step();
    if (c.columnAfter == -100) {
      EXPECT_EQ(gBlocksGame.column, c.column) << c.name;
      EXPECT_EQ(memcmp(before, gBlockShapes[6], sizeof before), 0) << c.name;
      EXPECT_EQ(gBlocksRepeatTimers[kBlocksRepeatTurnLeft], 0.0) << c.name;
      EXPECT_EQ(SoundPlays(kSoundTurn), 0) << c.name;
      continue;
    }
    EXPECT_EQ(gBlocksGame.column, c.columnAfter) << c.name;
    EXPECT_EQ(gBlockShapes[6][2][0] + gBlockShapes[6][2][3], 2) << c.name;
    EXPECT_EQ(gBlockShapes[6][0][2], 0) << c.name;
    // after the step's own decay of 15 degrees and 5 px
    EXPECT_EQ(gBlocksGame.turnAngle, -75.0) << c.name;
    const double slide = -20.0 * (c.columnAfter - c.column);
    EXPECT_EQ(gBlocksGame.slideX, slide > 0 ? slide - 5 : slide < 0 ? slide + 5 : 0) << c.name;
    EXPECT_EQ(SoundPlays(kSoundTurn), 1) << c.name;
  }
}

TEST_F(BlocksRules, TurnsGoBothWaysAndTheSquareNeverTurns) {
  // a right turn writes T[c][4 - r] = S[r][c]: shape 1's top row becomes its right column
  ShapeAt(1, 4, 5);
  KeyHold('X');
  Step();
  EXPECT_EQ(gBlockShapes[1][1][3], 1);
  EXPECT_EQ(gBlockShapes[1][2][3], 1);
  EXPECT_EQ(gBlockShapes[1][1][1] + gBlockShapes[1][2][1] + gBlockShapes[1][2][2], 2);
  EXPECT_EQ(gBlocksGame.turnAngle, 75.0);

  // the square, with the wheel: the notch is used all the same
  BlocksStateReset();
  gSettings.mouseControl = 1;
  gSettings.wheelRotate = 1;
  ShapeAt(0, 4, 5);
  StepEvent(kEventWheel, 0, 0, kWheelForward);
  EXPECT_EQ(gBlocksWheelForward, 0);
  EXPECT_EQ(memcmp(gBlockShapes[0], kBlockShapes[0], sizeof gBlockShapes[0]), 0);
  EXPECT_EQ(SoundPlays(kSoundTurn), 0);
}

TEST_F(BlocksRules, GravityFallsByLevelAndDropsTheExcess) {
  for (int level = 0; level < kBlocksLevelCount; level++) {
    BlocksStateReset();
    gBlocksGame.level = level;
    ShapeAt(0, 4, 3);
    Steps(kBlocksFallTicks[level]);
    EXPECT_EQ(gBlocksGame.row, 3) << level;
    Step();
    EXPECT_EQ(gBlocksGame.row, 4) << level;
    EXPECT_EQ(gBlocksGame.fallClock, 0.0) << level;
    // the fall slides in from one row up, 5 px per tick
    EXPECT_EQ(gBlocksGame.slideY, -15.0) << level;
  }
  // 70 ticks in 0.9 steps: the 78th step passes 70.2, nothing is carried over
  BlocksStateReset();
  ShapeAt(0, 4, 3);
  Steps(78, 0.9);
  EXPECT_EQ(gBlocksGame.row, 4);
  EXPECT_EQ(gBlocksGame.fallClock, 0.0);
  // a drop does not reset the clock
  BlocksStateReset();
  gBlocksGame.stepDrop = 1;
  ShapeAt(0, 4, 3);
  Steps(10);
  KeyHold(kVkSpace);
  Step();
  EXPECT_EQ(gBlocksGame.row, 4);
  EXPECT_EQ(gBlocksGame.fallClock, 11.0);
  // gravity lands a resting shape and scores once, without the landing sound
  BlocksStateReset();
  ShapeAt(0, 4, 13);
  gBlocksGame.fallClock = 70;
  Step();
  EXPECT_EQ(gBlocksGame.pieces, 1);
  EXPECT_EQ(gBlocksGame.score, 1);
  EXPECT_EQ(Cell(6, 15), 1);
  EXPECT_EQ(SoundPlays(kSoundMushroom), 0);
}

TEST_F(BlocksRules, HeldKeysRepeatOnTheirTimers) {
  struct tCase {
    const char* name;
    int vk;
    int steps;
    int actions;
  };
  // moves every 5 ticks, turns every 11
  const tCase cases[] = {
      {"right", kVkRight, 11, 3},
      {"left", kVkLeft, 11, 3},
      {"left a tick short", kVkLeft, 10, 2},
      {"turn left", 'Z', 12, 2},
      {"turn right", 'X', 12, 2},
      {"turn right a tick short", 'X', 11, 1},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    ShapeAt(1, 4, 3);
    KeyHold(c.vk);
    Steps(c.steps);
    EXPECT_EQ(SoundPlays(kSoundMove) + SoundPlays(kSoundTurn), c.actions) << c.name;
  }
  // right wins over left; the timers also run out while paused
  BlocksStateReset();
  ShapeAt(1, 4, 3);
  KeyHold(kVkRight);
  KeyHold(kVkLeft);
  Step();
  EXPECT_EQ(gBlocksGame.column, 5);
  gBlocksGame.paused = 1;
  Steps(5);
  EXPECT_EQ(gBlocksRepeatTimers[kBlocksRepeatRight], 0.0);
}

TEST_F(BlocksRules, TogglesFlipOncePerPressAlsoWhilePausedOrOver) {
  struct tCase {
    int vk;
    uint8_t tBlocksGame::*flag;
    int onMessage, offMessage;  // -1 none
  };
  const tCase cases[] = {
      {kVkF1, &tBlocksGame::showNext, -1, -1},
      {kVkF1 + 1, &tBlocksGame::showStats, -1, -1},
      {kVkF1 + 2, &tBlocksGame::fiveCellShapes, kAboutMessageFiveCells, kAboutMessageFourCells},
      {kVkF1 + 3, &tBlocksGame::stepDrop, kAboutMessageStepDropOn, kAboutMessageStepDropOff},
      {kVkF1 + 4, &tBlocksGame::creditsUnder, kAboutMessageCreditsUnder, kAboutMessageCreditsOver},
      {kVkF1 + 5, &tBlocksGame::showGhost, kAboutMessageGhostOn, kAboutMessageGhostOff},
  };
  const char* states[] = {"playing", "paused", "game over"};
  for (const tCase& c : cases) {
    for (int state = 0; state < 3; state++) {
      BlocksStateReset();
      gBlocksGame.paused = state == 1;
      if (state == 2) gBlocksGame.gameOverCountdown = 50;
      const uint8_t before = gBlocksGame.*c.flag;
      KeyHold(c.vk);
      Steps(3);
      EXPECT_EQ(gBlocksGame.*c.flag, !before) << c.vk << " " << states[state];
      EXPECT_EQ(SoundPlays(kSoundTitleCheck), 1) << c.vk;
      const int message = gBlocksGame.*c.flag ? c.onMessage : c.offMessage;
      if (message >= 0 && state == 0) {
        EXPECT_EQ(gAboutMessage, message) << c.vk;
        EXPECT_EQ(gAboutMessageTimer, 97.0) << c.vk;
      }
      KeyHold(c.vk, false);
      Step();
      KeyHold(c.vk);
      Step();
      EXPECT_EQ(gBlocksGame.*c.flag, before) << c.vk << " " << states[state];
    }
  }
}

TEST_F(BlocksRules, GameOverCountsDownAndStartsANewGame) {
  tBlocksGame& b = gBlocksGame;
  // shape 6 drops into the hole of row 1 and completes it, yet sticks out of the top
  for (int y = 1; y <= 15; y++) {
    for (int x = 2; x <= 10; x++) b.well[x][y] = 2;
  }
  b.well[1][1] = 2;
  b.well[6][1] = 0;
  b.showGhost = 1;
  b.creditsUnder = 1;
  b.best = 5000;
  ShapeAt(6);
  b.nextShape = 3;
  b.fallClock = 70;  // gravity is due in the same step, yet lands nothing twice
  KeyHold(kVkSpace);
  Step();
  KeyHold(kVkSpace, false);
  EXPECT_EQ(b.lines, 1);
  EXPECT_EQ(b.pieces, 1);
  EXPECT_EQ(b.score, 2 + 40);
  EXPECT_EQ(b.gameOverCountdown, 100.0);
  EXPECT_EQ(b.shape, 6);  // the landed shape stays until the new game
  EXPECT_EQ(gAboutMessage, kAboutMessageGameOver);
  EXPECT_EQ(SoundPlays(kSoundGameOver), 1);
  EXPECT_EQ(AudioFakeCallsOf(kFakeAudioSampleStop), 1);
  Steps(88);
  EXPECT_EQ(gAboutMessage, kAboutMessageGameOver);
  Step();
  EXPECT_EQ(gAboutMessage, kAboutMessageBest);
  EXPECT_EQ(gAboutMessageTimer, 100.0);
  // the countdown stands still while paused
  b.paused = 1;
  Steps(20);
  EXPECT_EQ(b.gameOverCountdown, 11.0);
  b.paused = 0;
  Steps(10);
  EXPECT_EQ(b.gameOverCountdown, 1.0);
  EXPECT_EQ(gUsageCounters[kUsageBlocksGames], 0);
  Step();
  EXPECT_EQ(b.gameOverCountdown, 0.0);
  EXPECT_EQ(gUsageCounters[kUsageBlocksGames], 1);
  EXPECT_EQ(b.shape, 3);
  EXPECT_EQ(b.score, 0);
  EXPECT_EQ(b.lines, 0);
  EXPECT_EQ(b.pieces, 0);
  EXPECT_EQ(b.well[6][1], 0);
  EXPECT_EQ(b.well[0][5], 1);
  EXPECT_EQ(b.well[4][16], 1);
  EXPECT_EQ(b.best, 5000);
  EXPECT_EQ(b.showGhost, 1);
  EXPECT_EQ(b.creditsUnder, 1);
  EXPECT_EQ(gAboutMessage, kAboutMessageBest);  // still on in the new game's first ticks
}

TEST_F(BlocksRules, TheDefaultsStartAGameAtTheFirstUpdate) {
  for (uint32_t seed : {1u, 2u, 77u, 1234u}) {
    BlocksStateReset();
    SeedRand(seed);
    SettingsDefaultsSet(kSettingsDefaultsBlocks);
    EXPECT_EQ(gBlocksGame.best, 1000);
    EXPECT_EQ(gBlocksGame.showNext, 1);
    Step();
    EXPECT_EQ(gUsageCounters[kUsageBlocksGames], 1) << seed;
    EXPECT_EQ(gBlocksGame.gameOverCountdown, 0.0) << seed;
    EXPECT_GE(gBlocksGame.shape, 0) << seed;
    EXPECT_LE(gBlocksGame.shape, 6) << seed;
  }
}

TEST_F(BlocksRules, NextShapeTakesOneDrawOrAParityDrawAndASecond) {
  for (uint32_t seed : {3u, 10u, 99u, 2024u, 31337u}) {
    for (uint8_t five : {0, 1}) {
      SeedRand(seed);
      const int first = Rand();
      const int second = Rand();
      const int want = !five ? first % 7 : first % 2 == 1 ? second % 22 : second % 7;
      BlocksStateReset();
      gBlocksGame.fiveCellShapes = five;
      gBlocksGame.nextShape = 12;
      gBlockShapes[12][0][0] = 1;  // a turned working copy is replaced
      gBlocksGame.slideX = 7;
      SeedRand(seed);
      BlocksShapeNext();
      EXPECT_EQ(gBlocksGame.nextShape, want) << seed << " " << (int)five;
      SeedRand(seed);
      for (int draws = five ? 2 : 1; draws > 0; draws--) Rand();
      const uint32_t expectedState = RandStateGet();
      SeedRand(seed);
      BlocksShapeNext();
      EXPECT_EQ(RandStateGet(), expectedState) << seed;
      EXPECT_EQ(gBlocksGame.shape, want) << seed;  // the second call took the first's next
    }
  }
  BlocksStateReset();
  gBlocksGame.nextShape = 12;
  gBlockShapes[12][0][0] = 1;
  gBlocksGame.slideX = 7;
  BlocksShapeNext();
  EXPECT_EQ(gBlocksGame.shape, 12);
  EXPECT_EQ(gBlocksGame.row, -3);
  EXPECT_EQ(gBlocksGame.column, 4);
  EXPECT_EQ(gBlocksGame.slideX, 0.0);
  EXPECT_EQ(gBlockShapes[12][0][0], 0);
  // entry rows: the shape's lowest row enters the hidden row 0
  const int entries[][2] = {{0, -2}, {6, -3}, {17, -4}, {19, -2}};
  for (const auto& e : entries) {
    gBlocksGame.nextShape = e[0];
    BlocksShapeNext();
    EXPECT_EQ(gBlocksGame.row, e[1]) << e[0];
  }
}

TEST_F(BlocksRules, MouseTargetsAColumnAndKeysStandAside) {
  struct tCase {
    int x;
    int column;  // where shape 6 ends up from column 4
  };
  // target (x - 280) / 20 - 2, truncated toward zero; x 0 is no position
  const tCase cases[] = {{379, 2}, {380, 3}, {400, 4}, {419, 4}, {420, 5}, {500, 8}, {100, -1}, {0, 4}};
  for (const tCase& c : cases) {
    BlocksStateReset();
    gSettings.mouseControl = 1;
    ShapeAt(6, 4, 3);
    KeyHold(kVkRight);  // the keys move nothing in mouse mode
    KeyHold(kVkSpace);
    gInputEvent.x = c.x;  // the event keeps the last position
    Steps(40);
    EXPECT_EQ(gBlocksGame.column, c.column) << c.x;
    EXPECT_EQ(gBlocksGame.pieces, 0) << c.x;
  }
}

TEST_F(BlocksRules, MouseButtonsDropAndTurnSwappedOrNot) {
  struct tCase {
    int swap;
    int press, release;
    bool drops;
  };
  const tCase cases[] = {
      {0, kEventLeftDown, kEventLeftUp, true},
      {0, kEventRightDown, kEventRightUp, false},
      {1, kEventLeftDown, kEventLeftUp, false},
      {1, kEventRightDown, kEventRightUp, true},
  };
  for (const tCase& c : cases) {
    BlocksStateReset();
    gSettings.mouseControl = 1;
    gSettings.swapButtons = c.swap;
    ShapeAt(1, 4, 3);
    StepEvent(c.press, 0, 0, 0, c.press == kEventLeftDown, c.press == kEventRightDown ? 2 : 0);
    EXPECT_EQ(gBlocksGame.pieces, c.drops ? 1 : 0) << c.swap << " " << c.press;
    EXPECT_EQ(SoundPlays(kSoundTurn), c.drops ? 0 : 1) << c.swap << " " << c.press;
    EXPECT_EQ(c.drops ? gBlocksMouseDrop : gBlocksMouseTurn, 1);
    StepEvent(c.release);
    EXPECT_EQ(gBlocksMouseDrop + gBlocksMouseTurn, 0);
    // a move that reports the button up ends the hold too
    StepEvent(c.press, 0, 0, 0, c.press == kEventLeftDown, c.press == kEventRightDown ? 2 : 0);
    StepEvent(kEventMouseMove, 390, 300);
    EXPECT_EQ(gBlocksMouseDrop + gBlocksMouseTurn, 0);
  }
}

TEST_F(BlocksRules, WheelNotchesQueueTwoAndTheOtherWayClearsThem) {
  gSettings.mouseControl = 1;
  gSettings.wheelRotate = 1;
  ShapeAt(1, 4, 3);
  for (int i = 0; i < 4; i++) StepEvent(kEventWheel, 0, 0, kWheelForward);
  EXPECT_EQ(SoundPlays(kSoundTurn), 1);
  EXPECT_EQ(gBlocksWheelForward, 2);  // at most two wait
  Steps(40);
  EXPECT_EQ(SoundPlays(kSoundTurn), 3);
  EXPECT_EQ(gBlocksWheelForward, 0);

  BlocksStateReset();
  gSettings.mouseControl = 1;
  gSettings.wheelRotate = 1;
  ShapeAt(1, 4, 3);
  StepEvent(kEventWheel, 0, 0, kWheelForward);
  StepEvent(kEventWheel, 0, 0, kWheelForward);
  EXPECT_EQ(gBlocksWheelForward, 1);
  StepEvent(kEventWheel, 0, 0, kWheelBackward);
  EXPECT_EQ(gBlocksWheelForward, 0);
  EXPECT_EQ(gBlocksWheelBackward, 0);  // used at once by a right turn
  EXPECT_EQ(gBlocksGame.turnAngle, 75.0);
  // without the wheel setting notches do nothing
  gSettings.wheelRotate = 0;
  Steps(20);
  StepEvent(kEventWheel, 0, 0, kWheelForward);
  EXPECT_EQ(SoundPlays(kSoundTurn), 2);
}

TEST_F(BlocksRules, ScoreCapAndTheBestFollowingIt) {
  tBlocksGame& b = gBlocksGame;
  ShapeAt(0, 4, 5);
  b.score = 1001;
  Step();
  EXPECT_EQ(b.best, 1001);
  EXPECT_EQ(gAboutMessage, kAboutMessageNewBest);
  EXPECT_EQ(gAboutMessageTimer, 199.0);
  EXPECT_EQ(SoundPlays(kSoundRecord), 1);
  b.score = 20000000;
  Step();
  EXPECT_EQ(b.score, kBlocksScoreMax);
  EXPECT_EQ(b.best, kBlocksScoreMax);
  EXPECT_EQ(SoundPlays(kSoundRecord), 1);  // once a game
  b.score = 5;
  Step();
  EXPECT_EQ(b.best, kBlocksScoreMax);
  // the next game announces its own new best once more
  b.best = 1000;
  b.gameOverCountdown = 1;
  Step();
  b.score = 1500;
  Step();
  EXPECT_EQ(SoundPlays(kSoundRecord), 2);
  EXPECT_EQ(gAboutMessage, kAboutMessageNewBest);
}

TEST_F(BlocksRules, PauseKeyAndWindowPauseShowTheMessage) {
  tBlocksGame& b = gBlocksGame;
  ShapeAt(0, 4, 3);
  // the window's pause: play stands still, paused is untouched
  gScore.autoPause = 1;
  Steps(100);
  EXPECT_EQ(b.row, 3);
  EXPECT_EQ(b.paused, 0);
  EXPECT_EQ(gAboutMessage, kAboutMessagePaused);
  gScore.autoPause = 0;
  Step();
  EXPECT_EQ(gAboutMessageTimer, 0.0);  // gone at once
  // the pause key
  KeyHold(kVkPause);
  Step();
  KeyHold(kVkPause, false);
  EXPECT_EQ(b.paused, 1);
  EXPECT_EQ(gAboutMessage, kAboutMessagePaused);
  EXPECT_EQ(SoundPlays(kSoundTitleCheck), 1);
  const double clock = b.fallClock;
  Steps(250);  // re-armed every 100 ticks
  EXPECT_EQ(b.fallClock, clock);
  EXPECT_EQ(gAboutMessage, kAboutMessagePaused);
  EXPECT_NE(gAboutMessageTimer, 0.0);
  // the window coming back keeps the message while the game is paused
  gScore.autoPause = 1;
  Step();
  gScore.autoPause = 0;
  Step();
  EXPECT_NE(gAboutMessageTimer, 0.0);
  KeyHold(kVkPause);
  Step();
  EXPECT_EQ(b.paused, 0);
  EXPECT_EQ(gAboutMessageTimer, 0.0);
}

TEST_F(BlocksRules, LatchesStartSetAndUpRaisesTheLevelOncePerPress) {
  BlocksRunStateClear();
  KeyHold(kVkF1);
  KeyHold(kVkUp);
  Step();
  EXPECT_EQ(gBlocksGame.showNext, 1);  // held since the start: acts only after a release
  EXPECT_EQ(gBlocksGame.level, 0);
  KeyHold(kVkF1, false);
  KeyHold(kVkUp, false);
  Step();
  KeyHold(kVkF1);
  KeyHold(kVkUp);
  Steps(5);
  EXPECT_EQ(gBlocksGame.showNext, 0);
  EXPECT_EQ(gBlocksGame.level, 1);
  EXPECT_EQ(gAboutMessage, kAboutMessageLevelUp);
  EXPECT_EQ(SoundPlays(kSoundLevelUp), 1);
  gBlocksGame.level = 8;
  KeyHold(kVkUp, false);
  Step();
  KeyHold(kVkUp);
  Step();
  EXPECT_EQ(gBlocksGame.level, 8);
}

TEST_F(BlocksRules, AClickOnCloseIsNoDropAndAShapeBesideTheWellStillLands) {
  // the left press that Close takes does not also drop the shape
  gSettings.mouseControl = 1;
  ShapeAt(1, 4, 3);
  StepEvent(kEventLeftDown, 340, 430, 0, 1);
  EXPECT_EQ(gAboutClosePressed, 1);
  EXPECT_EQ(gBlocksMouseDrop, 0);
  EXPECT_EQ(gBlocksGame.pieces, 0);
  StepEvent(kEventLeftUp, 340, 430);
  EXPECT_EQ(gAboutOpen, 0);
  EXPECT_EQ(gBlocksGame.pieces, 0);

  // a damaged record puts the shape beside the well: the drop ends at the floor
  BlocksStateReset();
  ShapeAt(6, 10, 2);
  KeyHold(kVkSpace);
  Step();
  EXPECT_EQ(gBlocksGame.pieces, 1);
  EXPECT_LE(gBlocksGame.score, 17);
}

}  // namespace
