// The running game's record and the state around it.
#include "game/score.h"

// --- cleared at start-up and by every new game ---------------------------------
tScore gScore;
tGameOverResult gGameOverResult;

tStatistics gGameStats;
double gGameStartTime;
double gPausedTimeTotal;

tFrameClock gFrameClock;

void GameStatsClear() {
  gGameStats = tStatistics{};
  gGameStartTime = 0;
  gPausedTimeTotal = 0;
}

// --- frame lag --------------------------------------------------------------------
int gLagCounter;
int gLagGoodFrames;
int gLagLevel;

void LagClear() {
  gLagCounter = 0;
  gLagGoodFrames = 0;
  gLagLevel = 0;
}

// --- input state of the game update -------------------------------------------------
uint8_t gEnterLatch;
uint8_t gEscapeLatch;
uint8_t gPauseLatch;
uint8_t gUnpauseLatch;
uint8_t gDropLatch;
uint8_t gDropRefusedLatch;
uint8_t gMouseSteering;
uint8_t gAutoPlay;
uint8_t gMousePlaceHeld;
uint8_t gMouseRotateHeld;
int gWheelTurnsLeft;
int gWheelTurnsRight;
double gAutoPlayGuard;
double gCursorHideTimer;
double gPlaceCooldown;
double gMoveCooldown;
double gRotateCooldown;
const int kMoveCooldown[3] = {0, 0, 0};
const int kRotateCooldown[3] = {0, 0, 0};

// --- practice rounds and intro panels ---------------------------------------------
int gTutorialRound;
int gRoundIntro;
double gRoundIntroClose;
double gTutorialClockRate;
uint8_t gTutorialTemplates;
uint8_t gTutorialNoBonuses;
uint8_t gTutorialFrostReady;
uint8_t gTutorialSteelTurn;
int gTutorialSegmentList[14];
uint8_t gTutorialGroups[4][16][9];

// --- tables by difficulty -----------------------------------------------------------
const int kTesaRotations[6] = {40, 30, 20, 15, 10, 5};
const double kKumoFactor[6] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
const int kWindInterval[6] = {1000, 800, 600, 400, 250, 150};
