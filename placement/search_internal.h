// What the placement search's files share: the one table of which sides a
// piece opens to, the chain walk and the empty-cell flood.
#pragma once
#include <cstdint>

#include "placement/placement.h"
#include "platform/rand.h"
#include "sky/segment.h"
#include "sky/sky.h"

// [kind][side]: the piece opens toward that side (a direction 1..4). Empty
// cells, clouds and gold open nowhere.
extern const uint8_t kKindOpens[kKindCount][5];

// Whether value (a kind, or a mask value that may be anything) opens
// toward side.
inline bool KindOpensToward(int value, int side) {
  return value >= 0 && value < kKindCount && side >= kDirUp && side <= kDirRight &&
         kKindOpens[value][side];
}
// A path piece (1..7) that is closed on side.
inline bool KindClosedToward(int value, int side) {
  return KindIsPath(value) && !KindOpensToward(value, side);
}
// Whether the neighbour of (x, y) on side is a field cell.
inline bool SideInField(int x, int y, int side) {
  return SkyCellInField(x + kDirDx[side], y + kDirDy[side]);
}
// The sky kind of the neighbour on side (empty beyond the grid).
inline int NeighbourKind(int x, int y, int side) {
  return SkyKindAt(x + kDirDx[side], y + kDirDy[side]);
}
// The neighbour on side is a field cell whose piece opens back toward (x, y).
inline bool NeighbourOpensBack(int x, int y, int side) {
  return SideInField(x, y, side) && KindOpensToward(NeighbourKind(x, y, side), kDirOpposite[side]);
}
// The neighbour on side is a field path piece that does not open back.
inline bool NeighbourBlocks(int x, int y, int side) {
  return SideInField(x, y, side) && KindClosedToward(NeighbourKind(x, y, side), kDirOpposite[side]);
}
// (x, y) lies on the field's outer ring.
inline bool CellOnOuterRing(int x, int y) {
  return x == kFieldMinX || x == kFieldMaxX || y == kFieldMinY || y == kFieldMaxY;
}
// value opens toward the sky's edge at field cell (x, y).
inline bool OpensTowardEdge(int value, int x, int y) {
  for (int side = kDirUp; side <= kDirRight; side++)
    if (!SideInField(x, y, side) && KindOpensToward(value, side)) return true;
  return false;
}

// Every walk stops after this many steps: each arm of each field cell once.
// Only a closed loop (which no settled sky holds) makes a walk reach it.
constexpr int kWalkStepsMax = 4 * (kFieldMaxX - kFieldMinX + 1) * (kFieldMaxY - kFieldMinY + 1);

// A kind's exit when entered moving in d; 0 for values that are no piece.
inline int ExitOf(int value, int d) {
  if (value < kKindEmpty || value >= kKindCount || d < kDirNone || d > kDirRight) return kDirNone;
  return kPieceExits[value][d];
}

// The first direction 1..4 the piece can be entered in; 0 when none.
inline int StartDirection(int value) {
  for (int d = kDirUp; d <= kDirRight; d++)
    if (ExitOf(value, d) != kDirNone) return d;
  return kDirNone;
}

// A walk along a chain: the cell and the direction it was entered in.
struct tChainWalk {
  int x, y;
  int d;
};

// Advances one step when the path goes on into the next cell. value(x, y)
// reads the layer walked (0 outside the field).
template <typename Value>
inline bool WalkStep(tChainWalk &w, Value value) {
  const int e = ExitOf(value(w.x, w.y), w.d);
  if (e == kDirNone) return false;
  const int qx = w.x + kDirDx[e], qy = w.y + kDirDy[e];
  const int q = value(qx, qy);
  if (q == kKindEmpty || ExitOf(q, e) == kDirNone) return false;
  w.x = qx;
  w.y = qy;
  w.d = e;
  return true;
}

// The cell beyond the walk's end, through the end piece's exit.
template <typename Value>
inline void CellBeyond(const tChainWalk &w, Value value, int &bx, int &by) {
  const int e = ExitOf(value(w.x, w.y), w.d);
  bx = w.x + kDirDx[e];
  by = w.y + kDirDy[e];
}

// Breadth-first flood from field cell (ax, ay), which counts 1, over the
// field cells where open(x, y) holds; the distance of (bx, by), 0 when it is
// not reached. The flood stops as soon as (bx, by) has its distance, which
// is the level-by-level sweep's distance.
template <typename Open>
inline int FloodDistance(int ax, int ay, int bx, int by, Open open) {
  constexpr int kCells = (kFieldMaxX + 1) * (kFieldMaxY + 1);
  int distance[kFieldMaxX + 1][kFieldMaxY + 1] = {};
  int queue[kCells];
  int head = 0, tail = 0;
  distance[ax][ay] = 1;
  if (ax == bx && ay == by) return 1;
  queue[tail++] = ax * (kFieldMaxY + 1) + ay;
  while (head < tail) {
    const int cx = queue[head] / (kFieldMaxY + 1), cy = queue[head] % (kFieldMaxY + 1);
    head++;
    for (int d = kDirUp; d <= kDirRight; d++) {
      const int nx = cx + kDirDx[d], ny = cy + kDirDy[d];
      if (!SkyCellInField(nx, ny) || distance[nx][ny] != 0 || !open(cx, cy, nx, ny)) continue;
      distance[nx][ny] = distance[cx][cy] + 1;
      if (nx == bx && ny == by) return distance[nx][ny];
      queue[tail++] = nx * (kFieldMaxY + 1) + ny;
    }
  }
  return 0;
}

// Writes template id's current turn into gOverride.piece.
void OverridePieceFromTemplate(int id);
// Writes a saved turn into template id and gOverride.piece.
void OverrideTemplateRestore(int id, const int saved[9]);
// Copies template id row by row into saved.
void TemplateSave(int id, int saved[9]);

// The multiplication of a score by a factor given in hundredths, truncating
// toward zero.
inline int ScoreScaled(int score, int hundredths) { return score * hundredths / 100; }

// The best of the per-cell scores the star and balloon finders store in the
// mask of box cell (cx - 1, cy - 1), ties by one draw in the order row,
// column; stores the suggestion when the best is above 0.
void MaskScoresPick(int id);

// ---- scans of placement tests ---------------------------------------------------------
// A finder's scan of placements: PlaceScanTry is SkySegmentTryPlace without
// single mode, with the same mask and ghost layer afterwards, but after the
// first test of a scan it undoes only the cells the test before wrote.
// Nothing else may write the mask or the ghost layer between the tests of
// one scan; PlaceScanBegin starts one.
void PlaceScanBegin();
uint8_t PlaceScanTry(int id, int x, int y, int *count, uint8_t writeGhost, int *walls, int *clouds,
                     int *blocks);
// The cells the last test of the scan wrote (-1 when unknown), each once.
int PlaceScanWrittenCount();
void PlaceScanWritten(int i, int *x, int *y);

// Lifetime: one scan of placement tests; the field's kinds as compact ints
// (0 beyond the field), refreshed by every full copy of the mask, so that
// the scan's tests and scores read them without walking the large cells.
extern int gScanKinds[kSkyColumns + 1][kSkyRows + 1];
inline int ScanKindAt(int x, int y) { return SkyCellInField(x, y) ? gScanKinds[x][y] : kKindEmpty; }

// Sides of a piece t at field cell (x, y) that are closed while the
// neighbour opens back; only the path kinds 1..6 conflict. kindAt reads the
// neighbours' kinds.
template <typename KindAt>
inline int PieceConflicts(int t, int x, int y, KindAt kindAt) {
  if (t < kKindHorizontal || t > kKindCurveTopLeft) return 0;
  int n = 0;
  for (int side = kDirUp; side <= kDirRight; side++) {
    const int nx = x + kDirDx[side], ny = y + kDirDy[side];
    if (!KindOpensToward(t, side) && SkyCellInField(nx, ny) &&
        KindOpensToward(kindAt(nx, ny), kDirOpposite[side]))
      n++;
  }
  return n;
}

// HelpfulConflictsCount on the scan's kinds.
int ScanConflictsCount(int id, int bx, int by);

// ---- scored box scans ---------------------------------------------------------------------
constexpr int kScanTurns = 4;
constexpr int kScanBoxRows = 10;     // box rows 0..9
constexpr int kScanBoxColumns = 17;  // box columns 0..16

// Scores every box of id in every turn with score(x, y) (0: refused or
// worthless), in the order turn, row, column, turning the template after
// each turn; then takes one of the best boxes by one draw and stores it with
// its turn in the template and gOverride. 1 when some box scored above 0.
template <typename Score>
uint8_t BoxScanPick(int id, Score score) {
  int scores[kScanTurns][kScanBoxRows][kScanBoxColumns] = {};
  int saved[kScanTurns][kScanBoxRows][kScanBoxColumns][9];
  int best = 0;
  PlaceScanBegin();
  for (int turn = 0; turn < kScanTurns; turn++) {
    for (int y = 0; y < kScanBoxRows; y++)
      for (int x = 0; x < kScanBoxColumns; x++) {
        const int s = score(x, y);
        if (s <= 0) continue;
        TemplateSave(id, saved[turn][y][x]);
        scores[turn][y][x] = s;
        if (s > best) best = s;
      }
    SegmentTemplateRotate(id);
  }
  if (best <= 0) return 0;
  int ties = 0;
  for (const auto &plane : scores)
    for (const auto &row : plane)
      for (int s : row) ties += s == best;
  int pick = RandMod(ties);
  for (int turn = 0; turn < kScanTurns; turn++)
    for (int y = 0; y < kScanBoxRows; y++)
      for (int x = 0; x < kScanBoxColumns; x++) {
        if (scores[turn][y][x] != best || pick-- != 0) continue;
        HelpfulOverrideSet(x, y, id);
        OverrideTemplateRestore(id, saved[turn][y][x]);
        return 1;
      }
  return 0;
}
