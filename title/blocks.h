// The about box on the title screen: its Close button and close countdown,
// the credits roll on its stage, and the falling-blocks game in its well.
//
// The game itself lives in gSettings.blocksGame (resources/settings.h) and is
// saved with the settings; everything here is per-run state. The title logic
// opens the box (CreditsStart, then AboutOpenReset), runs BlocksUpdate once
// per logic step while it is open, and the title drawing calls AboutBoxDraw.
#pragma once
#include <cstdint>

#include "platform/input.h"
#include "resources/settings.h"

// ---- shapes ------------------------------------------------------------------------------
constexpr int kBlockBox = 5;               // a shape's box is 5 x 5 cells
constexpr int kBlocksFourCellShapes = 7;   // shapes 0..6 have four cells, 7..21 five
constexpr int kBlocksFirstRow = 1;         // rows 1..15 and columns 1..10 are the visible well
constexpr int kBlocksLastRow = 15;
constexpr int kBlocksFloorRow = 16;
constexpr int kBlocksFirstColumn = 1;
constexpr int kBlocksLastColumn = 10;
constexpr int kBlocksTopLevel = 8;         // shown as 9
constexpr int kBlocksScoreMax = 9999999;

// [shape][row][column], 1 a cell. Every new falling shape starts from these.
extern const int32_t kBlockShapes[kBlocksShapeCount][kBlockBox][kBlockBox];
// Ticks per fallen row, by level.
extern const int32_t kBlocksFallTicks[kBlocksLevelCount];

// ---- messages of the message line -------------------------------------------------------
enum {
  kAboutMessageLevelUp = 0,
  kAboutMessageStepDropOn = 1,
  kAboutMessageStepDropOff = 2,
  kAboutMessageCreditsOver = 3,
  kAboutMessageCreditsUnder = 4,
  kAboutMessagePaused = 5,
  kAboutMessageGameOver = 6,
  kAboutMessageNewBest = 7,
  kAboutMessageBest = 8,
  kAboutMessageGhostOn = 9,
  kAboutMessageGhostOff = 10,
  kAboutMessageFourCells = 11,
  kAboutMessageFiveCells = 12,
  kAboutMessageCount = 13,
};

// Latches of gBlocksLatches: the pause key, Up, then F1..F6.
enum {
  kBlocksLatchPause = 0,
  kBlocksLatchUp = 1,
  kBlocksLatchF1 = 2,  // F1..F6 are kBlocksLatchF1 + 0..5
  kBlocksLatchCount = 8,
};

// Repeat timers of gBlocksRepeatTimers.
enum {
  kBlocksRepeatRight = 0,
  kBlocksRepeatLeft,
  kBlocksRepeatTurnLeft,
  kBlocksRepeatTurnRight,
  kBlocksRepeatDrop,
  kBlocksRepeatCount,
};

// One line of the credits roll, fields in this order.
struct tCreditLine {
  uint8_t active;
  double targetX;  // left and top edge at rest, pixels
  double targetY;
  double alpha;    // 1 down to 0
  double x;        // current left and top edge
  double y;
  double hold;     // ticks at rest before fading
  int32_t start;   // credits-clock tick before which the line neither moves nor shows
  int32_t image;   // 0..23
};

constexpr int kCreditSlots = 25;

// Lifetime: the whole run; BlocksRunStateClear returns all of it to its
// start-up values (the latches at 1, the working shapes a copy of
// kBlockShapes, everything else 0).
extern int32_t gBlockShapes[kBlocksShapeCount][kBlockBox][kBlockBox];  // turned in place
extern double gBlocksLatches[kBlocksLatchCount];
extern double gBlocksRepeatTimers[kBlocksRepeatCount];
extern uint8_t gBlocksMouseDrop;     // the drop button is held
extern uint8_t gBlocksMouseTurn;     // the turn button is held
extern int gBlocksWheelForward;      // queued wheel notches, 0..2
extern int gBlocksWheelBackward;
extern int gAboutMessage;            // kAboutMessage...
extern double gAboutMessageTimer;    // ticks; the line shows while not 0
extern tCreditLine gCredits[kCreditSlots];
extern double gCreditsClock;         // ticks since the roll started
extern double gAboutCloseCountdown;  // 0 while open and idle; the box closes once at most 1
extern uint8_t gAboutCloseHover;
extern uint8_t gAboutClosePressed;
void BlocksRunStateClear();

// ---- the game -------------------------------------------------------------------------
// One logic step of dt ticks while the box is open: the Close button, the
// game-over countdown, the play step, the toggles, the message line, the
// close countdown and the credits roll. Always 1.
uint8_t BlocksUpdate(double dt);
void BlocksShapeNext();   // the next shape enters at the top; a new next shape is drawn
void BlocksLinesClear();  // after a landing: full rows vanish and score

// ---- the box and its credits -------------------------------------------------------
void CreditsClear();
void CreditLineAdd(int start, int hold, double targetX, double targetY, int side, int image);
void CreditsStart();
void CreditsUpdate(double dt);
void AboutOpenReset();
// The Close button's input. 1 when the button took the event (Escape, or a
// left press on the button), which is then no press of the game's.
uint8_t AboutCloseInput(const tInputEvent* event);

// ---- drawing --------------------------------------------------------------------------
void AboutBoxDraw();
void CreditLineDraw(const tCreditLine* line);
void BlocksWellDraw();  // settled cells, the falling shape and the ghost
void BlocksMessageDraw(int message, double x, double y);
void SmallDigitsDraw(int x, int y, const char* text);
void BlockShapeDraw(int x, int y, int shape, uint8_t alt);
void BlocksStatsDraw();
