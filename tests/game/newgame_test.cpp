// Counting a game start with the options in force, and the set-up of a new
// game per game type.
#include "game_fixture.h"
#include "online/online.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "sky/bonus.h"
#include "sky/drop.h"
#include "sky/specials.h"
#include "sky/steer.h"

namespace {

// Prepares global settings and unlocks, calls GameStartStatsCount or NewGame directly, and reads
// the results back from the globals they write. The first call turns the chosen options (modes,
// frequencies) into those in force (gameModes, gameFrequencies) and counts them. NewGame works
// from the ones in force, so its tests write gameModes themselves and skip the counting step.
// GameFlowReset runs once before each test, not between the cases of a loop, so a loop must
// restore by hand whatever one case could leave for the next.
void Unlock(int mark) { gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark]; }
int Usage(int counter) { return gUsageCounters[counter]; }

class StartCount : public GameFlow {};

// A locked type falls back to the regular game and a locked difficulty 5 to 4, and the settings
// themselves are rewritten. With kUnlockEvenHarder set, 5 stays 5.
TEST_F(StartCount, LockedChoicesFallBack) {
  const struct {
    int type, difficulty;
    int unlockMark;  // -1 none
    int typeAfter, difficultyAfter;
  } cases[] = {
      {kGameTypeTesa, 2, -1, kGameTypeRegular, 2},
      {kGameTypeTesa, 2, kUnlockTesa, kGameTypeTesa, 2},
      {kGameTypeQuiva, 2, -1, kGameTypeRegular, 2},
      {kGameTypeKumo, 2, -1, kGameTypeRegular, 2},
      {kGameTypeFall, 2, -1, kGameTypeRegular, 2},
      {kGameTypePipe, 2, -1, kGameTypePipe, 2},  // always open
      {kGameTypeRegular, 5, -1, kGameTypeRegular, 4},
      {kGameTypeRegular, 5, kUnlockEvenHarder, kGameTypeRegular, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.difficulty * 10 + c.unlockMark);
    // A mark set for one case would otherwise keep its choice open in the cases after it.
    memset(&gUnlock, 0, sizeof gUnlock);
    if (c.unlockMark >= 0) Unlock(c.unlockMark);
    gSettings.gameType = c.type;
    gSettings.difficulty = c.difficulty;
    // Keeps the rules panel of a minigame from opening, which is tested separately.
    gSettings.hideMinigameRules = 1;
    GameStartStatsCount();
    EXPECT_EQ(gSettings.gameType, c.typeAfter);
    EXPECT_EQ(gSettings.difficulty, c.difficultyAfter);
    // The counter follows the type after the fallback, not the one asked for. Several cases end on
    // the same counter and each expects 1, so every call has to start the counters from zero.
    EXPECT_EQ(Usage(kUsageGameType + c.typeAfter), 1);
    EXPECT_EQ(Usage(kUsageDifficulty + c.difficultyAfter), 1);
  }
}

// Every mode is asked for and only golden is locked, so golden alone must come out as 0 in force
// and in its counter.
TEST_F(StartCount, ModesAndFrequenciesInForceAndTheirCounters) {
  for (int i = 0; i < kModeCount; i++) gSettings.modes[i] = 1;
  gSettings.modeLocked[kModeGolden] = 1;
  gSettings.frequencies[kFreqRotators] = 0;
  gSettings.frequencies[kFreqBalloons] = 4;
  gSettings.frequencies[kFreqSteel] = 0;
  // Steel is both set to 0 and locked: the lock must win, giving the default 2 and no count below
  // the default.
  gSettings.frequencyLocked[kFreqSteel] = 1;
  // The default value 2 counts neither as below nor as above.
  for (int i = 0; i < kFreqCount; i++)
    if (i != kFreqRotators && i != kFreqBalloons && i != kFreqSteel) gSettings.frequencies[i] = 2;
  GameStartStatsCount();
  EXPECT_EQ(gSettings.gameModes[kModeGolden], 0);
  EXPECT_EQ(gSettings.gameModes[kModeWind], 1);
  EXPECT_EQ(gSettings.gameFrequencies[kFreqSteel], 2);  // locked: the default
  EXPECT_EQ(gSettings.gameFrequencies[kFreqRotators], 0);
  EXPECT_EQ(Usage(kUsageGames), 1);
  // The counters run helpful, timeless, debris, decay, wind, winter, vicious, golden, online.
  const int modeCounts[9] = {1, 1, 1, 1, 1, 1, 1, 0, 1};
  for (int i = 0; i < 9; i++) EXPECT_EQ(Usage(kUsageModeHelpful + i), modeCounts[i]) << i;
  // Frequencies: droplets, stars, expanders, balloons, rotators, ... in pairs (below, above).
  EXPECT_EQ(Usage(kUsageFrequency + 2 * 3 + 1), 1);  // balloons above
  // Each frequency owns two counters, below at twice its position and above one further. Balloons
  // at position 3 use offset 7, rotators at 4 use 8 and steel at 8 uses 16.
  EXPECT_EQ(Usage(kUsageFrequency + 2 * 4), 1);      // rotators below
  EXPECT_EQ(Usage(kUsageFrequency + 2 * 8), 0);      // steel locked, not counted
}

// A practice round switches off all modes and forces the regular type, even over pipe, which needs
// no unlocking. Frequencies still apply: stars keep their 4 and the locked droplets get the
// default 2.
TEST_F(StartCount, APracticeRoundCountsOnlyItsDifficulty) {
  gTutorialRound = kRoundBalloons;
  gRoundIntro = 5;
  for (int i = 0; i < kModeCount; i++) gSettings.modes[i] = 1;
  gSettings.frequencies[kFreqStars] = 4;
  gSettings.frequencyLocked[kFreqDroplets] = 1;
  gSettings.gameType = kGameTypePipe;
  gSettings.mouseControl = 1;
  GameStartStatsCount();
  for (int i = 0; i < kModeCount; i++) EXPECT_EQ(gSettings.gameModes[i], 0);
  EXPECT_EQ(gSettings.gameFrequencies[kFreqStars], 4);
  EXPECT_EQ(gSettings.gameFrequencies[kFreqDroplets], 2);
  EXPECT_EQ(gSettings.gameType, kGameTypeRegular);
  // The round's own intro panel must survive the call.
  EXPECT_EQ(gRoundIntro, 5);
  // Summing every counter catches a stray count anywhere, including the games counter and the
  // mouse counter, although mouse control is on.
  int total = 0;
  for (int i = 0; i < kUsageCounterCount; i++) total += Usage(i);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(Usage(kUsageDifficulty + 2), 1);
}

// Speeds count as low at 0 and as high at 2, while the fixture's 1 lies between them.
TEST_F(StartCount, ControlAndPresentationCounters) {
  gSettings.mouseControl = 1;
  gSettings.swapButtons = 1;
  gSettings.movementSpeed = 0;
  gSettings.rotationSpeed = 2;
  gSettings.musicLevel = 0;
  // The fixture zeroes all settings, so this must be raised for the effects to count as on.
  gSettings.sfxLevel = 2;
  gSettings.hideCursor = 1;
  GameStartStatsCount();
  EXPECT_EQ(Usage(kUsageMouse), 1);
  EXPECT_EQ(Usage(kUsageSwapButtons), 1);
  EXPECT_EQ(Usage(kUsageMouseAccelerate), 0);
  EXPECT_EQ(Usage(kUsageMoveLow), 1);
  EXPECT_EQ(Usage(kUsageMoveHigh), 0);
  EXPECT_EQ(Usage(kUsageRotateLow), 0);
  EXPECT_EQ(Usage(kUsageRotateHigh), 1);
  EXPECT_EQ(Usage(kUsageCursorHidden), 1);
  EXPECT_EQ(Usage(kUsageMusicOff), 1);
  EXPECT_EQ(Usage(kUsageEffectsOff), 0);
}

// The panel depends on the type, the general hide switch and one never-again bit per minigame: bit
// value 1 silences quiva but leaves tesa's panel 17.
TEST_F(StartCount, MinigameIntroPanels) {
  const struct {
    int type, hideRules, neverAgainBits;
    int panel;
  } cases[] = {
      {kGameTypeQuiva, 0, 0, 16}, {kGameTypePipe, 0, 0, 19},  {kGameTypeFall, 0, 0, 20},
      {kGameTypeQuiva, 0, 1, 0},  {kGameTypeTesa, 0, 1, 17},  {kGameTypeQuiva, 1, 0, 0},
      {kGameTypeRegular, 0, 0, 0},
  };
  // Without the marks the locked types would fall back to regular and show no panel.
  for (int m = 0; m < kUnlockMarkCount; m++) Unlock(m);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.hideRules * 10 + c.neverAgainBits);
    gRoundIntro = 0;
    // Starts ticked so that the clearing shows when a panel opens.
    gRoundIntroNeverAgainBox = 1;
    gSettings.gameType = c.type;
    gSettings.hideMinigameRules = c.hideRules;
    gSettings.alertNeverAgain = (uint8_t)c.neverAgainBits;
    GameStartStatsCount();
    EXPECT_EQ(gRoundIntro, c.panel);
    if (c.panel) {
      EXPECT_EQ(gRoundIntroNeverAgainBox, 0);
    }
  }
}

// ---- NewGame -----------------------------------------------------------------------------

class NewGameSetUp : public GameFlow {};

TEST_F(NewGameSetUp, StartValuesPerGameType) {
  const struct {
    int type, difficulty, timeless;
    int lives, level;
    // A pointer to member lets each row name the statistics field that its game type must raise.
    int32_t tStatistics::*played;  // null: no played counter
  } cases[] = {
      {kGameTypeRegular, 2, 0, 3, 1, nullptr},
      {kGameTypeRegular, 2, 1, 1, 1, nullptr},
      {kGameTypeQuiva, 2, 0, 1, 20, &tStatistics::quivaPlayed},
      {kGameTypeTesa, 0, 0, 7, 40, &tStatistics::tesaPlayed},
      {kGameTypeTesa, 5, 0, 7, 5, &tStatistics::tesaPlayed},
      {kGameTypeKumo, 2, 0, 3, 1, &tStatistics::kumoPlayed},
      {kGameTypeKumo, 2, 1, 1, 1, &tStatistics::kumoPlayed},
      {kGameTypePipe, 2, 0, 1, 1, &tStatistics::pipePlayed},
      {kGameTypeFall, 2, 0, 1, 1, &tStatistics::fallPlayed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.difficulty * 10 + c.timeless);
    // Nothing is unlocked, yet the types start as set: the fallback belongs to
    // GameStartStatsCount, not to NewGame.
    memset(&gUnlock, 0, sizeof gUnlock);
    gSettings.gameType = c.type;
    gSettings.difficulty = c.difficulty;
    gSettings.gameModes[kModeTimeless] = c.timeless;
    NewGame();
    EXPECT_EQ(gScore.lives, c.lives);
    if (c.type != kGameTypeQuiva && c.type != kGameTypeTesa) {
      EXPECT_EQ(gScore.level, c.level);
    }
    if (c.played) {
      // Kumo comes twice at difficulty 2 and expects 1 both times, so the count must not build up
      // across these calls.
      EXPECT_EQ(gStatistics[c.difficulty].*c.played, 1);
    }
    EXPECT_EQ(gScore.readySignY, 150);
    EXPECT_EQ(gScore.readySignSpeed, 2);
    EXPECT_EQ(gScore.windTimer, kWindInterval[c.difficulty]);
  }
}

// The games follow one another without a reset, so each NewGame must set its own counters over the
// last game's state.
TEST_F(NewGameSetUp, MinigameCounters) {
  gSettings.gameType = kGameTypeKumo;
  NewGame();
  EXPECT_EQ(gScore.kumoStars, 15);
  EXPECT_EQ(gScore.kumoDroplets, 15);
  EXPECT_EQ(gScore.kumoStarted, 0);
  gSettings.gameType = kGameTypePipe;
  NewGame();
  EXPECT_EQ(gScore.pipeSpeed, 1.0);
  EXPECT_EQ(gScore.pipeRunning, 0);
  gSettings.gameType = kGameTypeQuiva;
  NewGame();
  EXPECT_EQ(gScore.quivaLoopsLeft, 5);
}

TEST_F(NewGameSetUp, FallAtTheHardestDifficulty) {
  gSettings.gameType = kGameTypeFall;
  gSettings.difficulty = 5;
  NewGame();
  EXPECT_EQ(gScore.fallInterval, 48);  // 100 - 50 - 2
}

TEST_F(NewGameSetUp, QuivaAndTesaStartOnAFullFieldOfStraightsAndCurves) {
  for (int type : {kGameTypeQuiva, kGameTypeTesa}) {
    gSettings.gameType = type;
    NewGame();
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        // Kind 0 is an empty cell, and 1 to 6 are the straights and curves.
        const int kind = gSky[x][y].kind;
        // The opening resolution may have taken a closed loop away.
        EXPECT_TRUE(kind >= 0 && kind <= 6) << x << "," << y;
      }
  }
}

// Dirties state across many modules, then checks that NewGame clears it. A new global that must
// not outlive a game needs a line in both halves.
TEST_F(NewGameSetUp, EveryRecordStartsFresh) {
  gScore.score = 12345;
  gScore.gameOver = 1;
  gScore.paused = 1;
  gAutoWindowed = 1;
  gGameOverResult.entrySlot = 3;
  gGameStats.loops = 9;
  gPausedTimeTotal = 77;
  OverrideCopy.found = 1;
  gAutoPlay = 1;
  gMousePlaceHeld = 1;
  gWheelTurnsLeft = 2;
  gTitleMenuSelection = 4;
  gFrog.state = 2;
  gScorePopups[3].active = 1;
  gSky[4][4].kind = 3;
  gScrambleBonus = 1;
  gLevelUps = 4;
  gPlacedClosedLoop = 1;
  gExpanderGrew = 1;
  gComboMultiplier = 3;
  gTurnedShape[1][1] = kKindCrossing;
  // A time other than the fixture's 0 shows that the start time is really read from the clock.
  ClockSet(2500);
  NewGame();
  EXPECT_EQ(gScore.score, 0);
  EXPECT_EQ(gScore.gameOver, 0);
  EXPECT_EQ(gScore.paused, 0);
  EXPECT_EQ(gAutoWindowed, 0);
  EXPECT_EQ(gGameOverResult.entrySlot, 0);
  EXPECT_EQ(gGameStats.loops, 0);
  EXPECT_EQ(gPausedTimeTotal, 0);
  EXPECT_EQ(gGameStartTime, 2500);
  EXPECT_EQ(gAutoPlay, 0);
  EXPECT_EQ(gMousePlaceHeld, 0);
  EXPECT_EQ(gWheelTurnsLeft, 0);
  EXPECT_EQ(gTitleMenuSelection, 0);
  EXPECT_EQ(gFrog.state, 0);
  EXPECT_EQ(gScorePopups[3].active, 0);
  EXPECT_EQ(gSky[4][4].kind, 0);
  EXPECT_EQ(gScrambleBonus, 0);
  EXPECT_EQ(gLevelUps, 0);  // else the persistence bonus comes early
  EXPECT_EQ(gPlacedClosedLoop, 0);  // else the first loop pays the speed bonus
  EXPECT_EQ(gExpanderGrew, 0);
  EXPECT_EQ(gComboMultiplier, 0);
  EXPECT_EQ(gTurnedShape[1][1], 0);
  EXPECT_EQ(gPauseLatch, 1);  // keys held from the title must be released first
  EXPECT_EQ(gEnterLatch, 1);
  EXPECT_EQ(gEscapeLatch, 1);
  EXPECT_EQ(gScore.overHandled, 0);
  EXPECT_EQ(gSegment.phase, kPhaseAppearing);  // the first segment has come
}

TEST_F(NewGameSetUp, DebrisAndGoldModes) {
  gSettings.gameModes[kModeDebris] = 1;
  gSettings.difficulty = 1;
  NewGame();
  EXPECT_EQ(SkyFixedCellsCount(), 20);  // 5 x difficulty + 15
  gSettings.gameModes[kModeDebris] = 0;
  gSettings.gameModes[kModeGolden] = 1;
  NewGame();
  int gold = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gold += gSky[x][y].kind == kKindGold;
  // Gold cells are not fixed cells, so these five do not disturb the debris count below.
  EXPECT_EQ(gold, 5);
  EXPECT_EQ(SkyFixedCellsCount(), 0);  // the last game's debris is gone
}

// Only an online game without a client error is eligible. An error marks the game slow and pins
// the lag at level 2 with a count of 20, the same end state as too many slow frames.
TEST_F(NewGameSetUp, OnlineEligibility) {
  const struct {
    int online, clientError;
    uint8_t eligible, slow;
    int lagLevel;
  } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 0, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.online * 10 + c.clientError);
    gSettings.gameModes[kModeOnline] = c.online;
    gNetwork.error = c.clientError;
    // A leftover count of 5 must go to 0, or to 20 after an error.
    gLagCounter = 5;
    NewGame();
    EXPECT_EQ(gScore.onlineEligible, c.eligible);
    EXPECT_EQ(gScore.slowGame, c.slow);
    EXPECT_EQ(gLagLevel, c.lagLevel);
    EXPECT_EQ(gLagCounter, c.clientError ? 20 : 0);
  }
  // The last case leaves the error set, and GameFlowReset does not assign this field itself.
  gNetwork.error = 0;
}

}  // namespace
