/*
 * Holds the sky grid, answers questions about its play field and keeps what a cell showed before a
 * change. Most queries hand a small predicate to one shared scan of the field, which reads gSky
 * and changes nothing. The direction and kind tables reduce path following, mirrors and quarter
 * turns to lookups by kind. The removal, thaw and steel helpers copy the old state into separate
 * fields of the same cell, so a removal must be recorded before the caller empties the cell.
 */
#include "sky/sky.h"

#include <cstring>

#include "game/score.h"
#include "resources/settings.h"

// Lifetime: the whole run.
tSkyCell gSky[kSkyColumns][kSkyRows];

const int kDirDx[5] = {0, 0, 0, -1, 1};
const int kDirDy[5] = {0, -1, 1, 0, 0};
const int kDirOpposite[6] = {0, 2, 1, 4, 3, 0};

// The column is the direction of travel, not the side entered. Travelling up into kind 3 means
// coming in through its bottom opening, so its row gives left; travelling right into it gives
// down.
const int kPieceExits[kKindCount][5] = {
    // none, up,       down,      left,      right
    {0, 0, 0, 0, 0},                                 // 0 empty
    {0, 0, 0, kDirLeft, kDirRight},                  // 1 horizontal
    {0, kDirUp, kDirDown, 0, 0},                     // 2 vertical
    {0, kDirLeft, 0, 0, kDirDown},                   // 3 bottom-left
    {0, kDirRight, 0, kDirDown, 0},                  // 4 bottom-right
    {0, 0, kDirRight, kDirUp, 0},                    // 5 top-right
    {0, 0, kDirLeft, 0, kDirUp},                     // 6 top-left
    {0, kDirUp, kDirDown, kDirLeft, kDirRight},      // 7 crossing
    {0, 0, 0, 0, 0},                                 // 8 cloud
    {0, 0, 0, 0, 0},                                 // 9 gold
};

// Clouds and gold map to 0 in these four tables, so a result may be written back to a cell only
// for kinds 0..7; a cloud would turn into an empty cell.
const int kKindMirrorX[kKindCount] = {0, 1, 2, 4, 3, 6, 5, 7, 0, 0};
const int kKindMirrorY[kKindCount] = {0, 1, 2, 6, 5, 4, 3, 7, 0, 0};
const int kKindTurnCw[kKindCount] = {0, 2, 1, 6, 3, 4, 5, 7, 0, 0};
const int kKindTurnCcw[kKindCount] = {0, 2, 1, 4, 5, 6, 3, 7, 0, 0};

// Counts the field cells that match; with first set, stops at the first.
static int FieldCellsCount(bool (*match)(const tSkyCell &), bool first) {
  int count = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (match(gSky[x][y])) {
        count++;
        if (first) return count;
      }
  return count;
}

static bool CellEmpty(const tSkyCell &c) { return c.kind == kKindEmpty; }
static bool CellOccupied(const tSkyCell &c) { return c.kind != kKindEmpty; }
static bool CellCloud(const tSkyCell &c) { return c.kind == kKindCloud; }
static bool CellPath(const tSkyCell &c) { return KindIsPath(c.kind); }
// The same condition SegmentDropRotator sets for its target. The crossing, kind 7, is left out
// because a quarter turn maps it to itself.
static bool CellRotatable(const tSkyCell &c) { return c.kind >= 1 && c.kind <= 6 && c.ice == 0; }
static bool CellUnfixedPath(const tSkyCell &c) { return KindIsPath(c.kind) && c.fixed == 0; }
static bool CellUnfrozenPath(const tSkyCell &c) { return KindIsPath(c.kind) && c.ice == 0; }
static bool CellFixed(const tSkyCell &c) { return c.fixed != 0; }

int SkyEmptyCellsCount() { return FieldCellsCount(CellEmpty, false); }
uint8_t SkyHasEmptyCell() { return FieldCellsCount(CellEmpty, true) != 0; }
uint8_t SkyHasPiece() { return FieldCellsCount(CellOccupied, true) != 0; }
uint8_t SkyHasCloud() { return FieldCellsCount(CellCloud, true) != 0; }
int SkyCloudsCount() { return FieldCellsCount(CellCloud, false); }
uint8_t SkyHasLoopPiece() { return FieldCellsCount(CellPath, true) != 0; }
uint8_t SkyHasRotatablePiece() { return FieldCellsCount(CellRotatable, true) != 0; }
int SkyLoopPiecesCount() { return FieldCellsCount(CellPath, false); }
int SkyUnfixedPiecesCount() { return FieldCellsCount(CellUnfixedPath, false); }
uint8_t SkyHasUnfrozenPiece() { return FieldCellsCount(CellUnfrozenPath, true) != 0; }
int SkyFixedCellsCount() { return FieldCellsCount(CellFixed, false); }

uint8_t SkyHasEmptyPair() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (gSky[x][y].kind != kKindEmpty) continue;
      // Looking right and down is enough, since each pair is met from its left or upper cell.
      if (x < kFieldMaxX && gSky[x + 1][y].kind == kKindEmpty) return 1;
      if (y < kFieldMaxY && gSky[x][y + 1].kind == kKindEmpty) return 1;
    }
  return 0;
}

// The head start of the effective level by difficulty.
static const int kLevelHeadStart[6] = {0, 0, 4, 9, 9, 15};

int DifficultyIndexGet() {
  const int d = gSettings.difficulty;
  return d < 0 ? 0 : (d > 5 ? 5 : d);
}

int DifficultyIndexOrEasiest() {
  const int d = gSettings.difficulty;
  return d >= 0 && d < kDifficultyCount ? d : 0;
}

int LevelEffectiveGet() { return gScore.level + kLevelHeadStart[DifficultyIndexGet()]; }

void SkyCellRemovalRecord(int x, int y, int kind, uint8_t *done) {
  if (!SkyCellInGrid(x, y)) return;
  tSkyCell &c = gSky[x][y];
  c.removedKind = kind;
  c.removedHalf = kind;
  c.savedMultiplier = c.multiplier;
  c.savedIce = c.ice;
  c.savedFixed = c.fixed;
  if (done) *done = 1;
}

// Expects a cell with ice 1..3. The old level is saved before the count drops, so ice 3 leaves
// thawIce 3 and ice 2.
void SkyIceThaw(tSkyCell &cell) {
  if (cell.ice >= kIceSteel) return;
  cell.thawIce = cell.ice;
  cell.thawKind = cell.kind;
  cell.thawTimer = 100;
  cell.ice--;
}

void SkySteelBreak(tSkyCell &cell) {
  cell.thawIce = kIceSteel;
  cell.thawKind = cell.kind;
  cell.thawTimer = 100;
  cell.ice = 0;
}

void SkyClear() { memset(gSky, 0, sizeof(gSky)); }

int DistanceApprox(int dx, int dy) {
  int a = dx < 0 ? -dx : dx;
  int b = dy < 0 ? -dy : dy;
  // Takes off 11/16 of the shorter side, by shifts. For (30, 40) m is 30 and the result is 70 - 15
  // - 7 + 1 = 49, where the true length is 50.
  int m = a < b ? a : b;
  return a + b - (m >> 1) - (m >> 2) + (m >> 4);
}
