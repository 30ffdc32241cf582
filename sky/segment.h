// The segment catalog (92 templates of 3x3 codes, turned in place during
// play) and the one current segment on screen.
#pragma once
#include <cstdint>

// ---- template codes -----------------------------------------------------------------
// 1..7 are path pieces of that kind.
constexpr int kCodeNone = 0;
constexpr int kCodeDroplet = 9;
constexpr int kCodeStar = 14;
constexpr int kCodeExpanderHorizontal = 32;
constexpr int kCodeExpanderVertical = 33;
constexpr int kCodeRotatorCw = 34;
constexpr int kCodeRotatorCcw = 35;
constexpr int kCodeBalloon = 36;
constexpr int kCodeHeart = 49;
constexpr int kCodeMystery = 50;
constexpr int kCodeExpanderCrossing = 60;
constexpr int kCodeMorph = 65;
constexpr int kCodeExpanderCurve3 = 66;  // stays a curve of kind 3
constexpr int kCodeExpanderCurve4 = 67;
constexpr int kCodeExpanderCurve5 = 68;
constexpr int kCodeExpanderCurve6 = 69;

// ---- segment ids ----------------------------------------------------------------------
constexpr int kSegmentCount = 92;
constexpr int kSegStraight = 0;
constexpr int kSegCurve = 1;
constexpr int kSegCrossing = 2;
constexpr int kSegCrossingBar = 11;  // a straight through a crossing
constexpr int kSegCrossedStraights = 24;
constexpr int kSegDroplet = 26;
constexpr int kSegDroplets2x2 = 27;
constexpr int kSegStar = 28;
constexpr int kSegStraightExpander = 29;
constexpr int kSegRotator = 30;
constexpr int kSegBalloon = 31;
constexpr int kSegDropletShapeFirst = 77;  // 77..88: droplets in larger shapes
constexpr int kSegDropletShapeLast = 88;
constexpr int kSegHeart = 49;
constexpr int kSegMystery = 50;
constexpr int kSegCrossingExpander = 76;
constexpr int kSegCurveExpander = 89;
constexpr int kSegEmpty = 90;  // never dealt
constexpr int kSegMorph = 91;

// Id groups.
uint8_t SegmentIsSingle(int id);   // 0, 1, 2
uint8_t SegmentIsDroplet(int id);  // 26, 27, 77..88
uint8_t SegmentIsSpecial(int id);  // 26..31, 49, 50, 76..89, 91
uint8_t SegmentIsPath(int id);     // every other id in 0..91
// Size class 0..4 of a path segment for the segment chooser; -1 otherwise.
extern const int kSegmentSizeClass[kSegmentCount];

// ---- the catalog --------------------------------------------------------------------------
// [id][row][column]; cell (r, c) lands on sky cell (x + c, y + r).
extern const int kSegmentShapesInitial[kSegmentCount][3][3];
// Lifetime: the whole run; turned in place by every completed turn, so a
// segment id keeps the orientation it was last left in.
extern int gSegmentShapes[kSegmentCount][3][3];

// Restores every template of gSegmentShapes from kSegmentShapesInitial.
void SegmentShapesReset();

// Quarter turns. clockwise 1: new (r, c) = old (2 - c, r); clockwise 0: new
// (r, c) = old (c, 2 - r). CellsTurn moves the codes only; CodeTurn rewrites
// one code to match the turn; ShapeTurn does both in place.
void ShapeCellsTurn(const int src[3][3], int dst[3][3], int clockwise);
int TemplateCodeTurn(int code, int clockwise);
void ShapeTurn(int shape[3][3], int clockwise);
// Turns multiplier slots (row by row, 9 entries) like ShapeCellsTurn.
void SlotsTurn(int slots[9], int clockwise);

// Whether a template column / row holds a cell (code not 0).
uint8_t ShapeColumnHasCell(const int shape[3][3], int column);
uint8_t ShapeRowHasCell(const int shape[3][3], int row);

// Whether a non-empty cell of shape, its box at (x, y), lies on an occupied
// sky cell (kind not 0).
uint8_t ShapeCollides(const int shape[3][3], int x, int y);

// Expanders (ids 29, 76 and 89 with centre code centre): whether the one
// toward direction dir grows, and the path kind its centre lands as.
uint8_t ExpanderGrowsToward(int id, int centre, int dir);
int ExpanderCentreKind(int id, int centre);

// Turns template id one quarter clockwise in place with its codes; ids 28,
// 31, 49 and 50 stay as they are.
void SegmentTemplateRotate(int id);

// Practice rounds with templates: whether segment id can be placed on the
// templates in some orientation; leaves the template in a random
// orientation after a fit.
uint8_t TemplateSegmentFits(int id);

// Draws the random extra clockwise turns of a template: for k = 0, 1, ...
// a fresh Rand() % 4 each time; stop when k >= it, else turn once.
void TemplateRandomTurns(int id);

// ---- phases (gSegment.phase) ------------------------------------------------------------
// A segment arrives (appearing) and vanishes (abandoned) over 16 ticks, its
// phaseTimer running from this down to 0 or from 0 up to this.
constexpr double kPhaseTimerFull = 32;
constexpr int kPhaseSteering = 0;
constexpr int kPhaseAppearing = 1;
constexpr int kPhaseAbandoned = 2;
constexpr int kPhaseRotatorHold = 3;
constexpr int kPhaseMysteryBad = 4;
constexpr int kPhaseMysteryGood = 5;
constexpr int kPhaseStarMultiplier = 6;
constexpr int kPhaseStarChain = 7;
constexpr int kPhaseStarFlip = 8;
constexpr int kPhaseStarNova = 9;
constexpr int kPhaseStarLemon = 10;

// Turn directions (gSegment.turnDir).
constexpr int kTurnNone = 0;
constexpr int kTurnCounterClockwise = 3;
constexpr int kTurnClockwise = 4;

// ---- the current segment ---------------------------------------------------------------
struct tSegment {
  int x;                 // box's top-left column 0..14
  int y;                 // box's top-left row 0..7
  int id;                // template id
  int phase;             // kPhase*
  int multipliers[9];    // multiplier kind 0..3 per template cell, row by row
  int ice;               // ice every cell gets when placed: 0, 1..3, 4 steel
  int turnDir;           // kTurnClockwise, kTurnCounterClockwise or 0
  double drawX, drawY;   // drawn pixel position, glides toward the target
  double angle;          // drawn angle; star spin angle; balloon sway angle
  double targetX, targetY;  // 50 * x + 50, 50 * y + 50
  double targetAngle;    // target of a turn 0..360; star spin speed -3..3
  double cellAngle[9];
  double cellFrame[9];
  double cellClock[9];
  double popFade;        // star pop second stage 0..1
  double popSize;        // star pop first stage 0..32
  double phaseTimer;
  double spin;           // star effect counter; balloon sway dir; Fall rotator sign
};

// Lifetime: one segment; cleared and filled by the spawner for every new one.
extern tSegment gSegment;

// The current template of gSegment (its row in gSegmentShapes).
inline int (*SegmentShapeGet())[3] { return gSegmentShapes[gSegment.id]; }

// One step of the arrival (ending in steering, the arrival sound at its
// start) or of the vanishing of an abandoned segment (clearing the clock at
// its end); true once an abandoned segment has vanished.
bool SegmentPhaseAdvance(double dt);
