// The sky: the board of the game. An 18 x 11 grid of cells, stored column
// by column; the play field is columns 1..15 and rows 1..8, the rest is an
// always-empty border (row 10 only feeds the pause pattern's scroll).
#pragma once
#include <cstdint>

// ---- grid size ----------------------------------------------------------------
constexpr int kSkyColumns = 18;
constexpr int kSkyRows = 11;
constexpr int kFieldMinX = 1;
constexpr int kFieldMaxX = 15;
constexpr int kFieldMinY = 1;
constexpr int kFieldMaxY = 8;
constexpr int kCellPixels = 50;

// ---- piece kinds (tSkyCell.kind) ------------------------------------------------
constexpr int kKindEmpty = 0;
constexpr int kKindHorizontal = 1;
constexpr int kKindVertical = 2;
constexpr int kKindCurveBottomLeft = 3;
constexpr int kKindCurveBottomRight = 4;
constexpr int kKindCurveTopRight = 5;
constexpr int kKindCurveTopLeft = 6;
constexpr int kKindCrossing = 7;
constexpr int kKindCloud = 8;
constexpr int kKindGold = 9;
constexpr int kKindCount = 10;

// ---- game types (gSettings.gameType) ----------------------------------------------
constexpr int kGameTypeRegular = 0;
constexpr int kGameTypeQuiva = 1;
constexpr int kGameTypeTesa = 2;
constexpr int kGameTypeKumo = 3;
constexpr int kGameTypePipe = 4;
constexpr int kGameTypeFall = 5;

// ---- directions -----------------------------------------------------------------
constexpr int kDirNone = 0;
constexpr int kDirUp = 1;
constexpr int kDirDown = 2;
constexpr int kDirLeft = 3;
constexpr int kDirRight = 4;

extern const int kDirDx[5];
extern const int kDirDy[5];
extern const int kDirOpposite[6];
// Direction of travel after passing a piece of kind k entered travelling in
// direction d; 0 when the piece cannot be entered that way. [kind][dir 0..4]
extern const int kPieceExits[kKindCount][5];

// Kind tables for mirrors and quarter turns, indexed by kind 0..9.
extern const int kKindMirrorX[kKindCount];
extern const int kKindMirrorY[kKindCount];
extern const int kKindTurnCw[kKindCount];
extern const int kKindTurnCcw[kKindCount];

// ---- ice levels (tSkyCell.ice) ---------------------------------------------------
constexpr int kIceNone = 0;
constexpr int kIceSteel = 4;

// ---- one cell -------------------------------------------------------------------
// The field order is part of the game's rules (whole-cell copies and
// clears); do not reorder.
struct tSkyCell {
  int kind;            // piece kind 0..9
  int ice;             // 0 none, 1..3 frozen, 4 steel; Pipe: drain/pump subtype
  int cloudBuilt;      // 1 when this cloud's puffs exist
  int ghost;           // pause pattern kind while paused; scratch otherwise
  int inLoop;          // part of a loop of the current resolution; scratch
  int inside;          // inside the loop being examined (golden mode)
  int fixed;           // 1 for debris or a fixed practice piece
  int loopBits;        // loops of this resolution through the cell
  int puffs[15];       // ids of this cloud's puffs in gSkyPuffs; below 1: none
  int bridges[8];      // ids of the bridge puffs toward the eight neighbours
  int goldFrame;       // gold animation frame 0..8
  int multiplier;      // multiplier kind 0..3
  double slideX;       // horizontal slide offset in pixels
  double offsetY;      // vertical offset in pixels
  double goldFrameTime;
  double goldAngle;    // degrees
  double appearTimer;  // appear effect countdown (starts at 100)
  double flow;         // Pipe liquid level 0..50
  uint8_t templateKind;   // practice template kind here, 0 none
  uint8_t templateFixed;  // the practice template piece here must stay
  int removedKind;     // kind shown while the piece vanishes
  int RCOL;            // colour code of a vanishing piece
  int savedMultiplier;
  int savedIce;
  int savedFixed;
  int removedHalf;     // 1 horizontal pass, 2 vertical pass, 7 whole crossing, else kind
  int thawIce;         // ice level before a thaw (4: steel removed)
  int thawKind;
  double fadeTimer;    // vanish countdown (starts at 100)
  double thawTimer;    // thaw countdown (starts at 100)
  uint8_t drifting;    // the cloud moves with the wind
  uint8_t flowActive;  // Pipe liquid flows here
  uint8_t flowEntry;   // Pipe entry bits: 1 right, 2 left, 4 up, 8 down
};

// Lifetime: the whole run; zeroed at every game start and before the Kumo
// board is built.
extern tSkyCell gSky[kSkyColumns][kSkyRows];

// True for columns 0..17 and rows 0..10.
inline bool SkyCellInGrid(int x, int y) {
  return x >= 0 && x < kSkyColumns && y >= 0 && y < kSkyRows;
}
inline bool SkyCellInField(int x, int y) {
  return x >= kFieldMinX && x <= kFieldMaxX && y >= kFieldMinY && y <= kFieldMaxY;
}
inline bool KindIsPath(int kind) { return kind >= 1 && kind <= 7; }
// The kind of cell (x, y); the border beyond the grid reads as empty.
inline int SkyKindAt(int x, int y) { return SkyCellInGrid(x, y) ? gSky[x][y].kind : kKindEmpty; }

// ---- queries over the play field (change nothing) ---------------------------------
int SkyEmptyCellsCount();
uint8_t SkyHasEmptyCell();
uint8_t SkyHasPiece();
uint8_t SkyHasCloud();
int SkyCloudsCount();
uint8_t SkyHasEmptyPair();
uint8_t SkyHasLoopPiece();
uint8_t SkyHasRotatablePiece();
int SkyLoopPiecesCount();
int SkyUnfixedPiecesCount();
uint8_t SkyHasUnfrozenPiece();
int SkyFixedCellsCount();

// gSettings.difficulty as an index of the difficulty tables: held to 0..5
// (a value out of range counts as the nearest end) ...
int DifficultyIndexGet();
// ... or with a value out of range counting as the easiest, 0.
int DifficultyIndexOrEasiest();

// The level plus the difficulty's head start (0, 0, 4, 9, 9, 15).
int LevelEffectiveGet();

// Records the piece of cell (x, y) as vanishing with the given kind (1 or 2
// for one pass of a crossing, 7 for a whole crossing); sets *done to 1 when
// done is given. The caller empties the cell.
void SkyCellRemovalRecord(int x, int y, int kind, uint8_t *done);

// One layer of the cell's ice thaws, with its thaw animation; steel does not.
void SkyIceThaw(tSkyCell &cell);
// The cell's steel breaks, with its thaw animation, leaving no ice.
void SkySteelBreak(tSkyCell &cell);

// Zeroes every byte of every cell, border included.
void SkyClear();

// Integer approximation of the length of (dx, dy).
int DistanceApprox(int dx, int dy);
