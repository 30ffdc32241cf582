// The chain measure: how long an open chain on the scratch layer is and how
// many empty cells its two free ends are apart, that is, how close it is to
// becoming a loop.
#include "placement/search.h"

#include "sky/segment.h"
#include "sky/sky.h"

// The flood covers columns 0..16 and rows 0..8.
constexpr int kFloodColumns = 17;
constexpr int kFloodRows = 9;

// A walk visits each arm of each field cell at most once.
constexpr int kWalkStepsMax = 4 * (kFieldMaxX - kFieldMinX + 1) * (kFieldMaxY - kFieldMinY + 1);

// The scratch value of a cell; everything outside the field reads as empty.
static int ScratchAt(int x, int y) {
  return SkyCellInField(x, y) ? gSky[x][y].inLoop : kKindEmpty;
}

// A kind's exit when entered moving in d; 0 for values that are no piece.
static int ExitOf(int value, int d) {
  if (value < kKindEmpty || value >= kKindCount || d < kDirNone || d > kDirRight) return kDirNone;
  return kPieceExits[value][d];
}

// A walk along the chain: P is the cell, d the direction it was entered in.
struct tChainWalk {
  int x, y;
  int d;
};

// Advances one step when the path goes on into the next cell.
static bool WalkStep(tChainWalk &w) {
  const int e = ExitOf(ScratchAt(w.x, w.y), w.d);
  if (e == kDirNone) return false;
  const int qx = w.x + kDirDx[e], qy = w.y + kDirDy[e];
  const int q = ScratchAt(qx, qy);
  if (q == kKindEmpty || ExitOf(q, e) == kDirNone) return false;
  w.x = qx;
  w.y = qy;
  w.d = e;
  return true;
}

// The first direction the start piece can be entered in; 0 when none.
static int StartDirection(int value) {
  for (int d = kDirUp; d <= kDirRight; d++)
    if (ExitOf(value, d) != kDirNone) return d;
  return kDirNone;
}

// Breadth-first distance from (ax, ay) to (bx, by) over empty field cells,
// (ax, ay) counting 1; 0 when there is no route.
static int EmptyRouteLength(int ax, int ay, int bx, int by) {
  int distance[kFloodColumns][kFloodRows] = {};
  distance[ax][ay] = 1;
  for (int m = 1;; m++) {
    bool changed = false;
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
        if (distance[x][y] != m) continue;
        static const int kOrder[4] = {kDirRight, kDirLeft, kDirDown, kDirUp};
        for (int d : kOrder) {
          const int nx = x + kDirDx[d], ny = y + kDirDy[d];
          if (!SkyCellInField(nx, ny) || distance[nx][ny] != 0 || gSky[nx][ny].inLoop != 0) continue;
          distance[nx][ny] = m + 1;
          changed = true;
        }
      }
    if (!changed) break;
  }
  return distance[bx][by];
}

// One pass from (x, y) entered in direction d0: adds the chain's count and
// gap when both ends face reachable empty field cells. count runs on
// between passes.
static void ChainPass(int x, int y, int d0, int &count, int *length, int *gap) {
  tChainWalk w = {x, y, d0};
  for (int steps = 0; steps < kWalkStepsMax && WalkStep(w); steps++)
    if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) return;  // closed loop
  const int e1 = ExitOf(ScratchAt(w.x, w.y), w.d);
  const int b1x = w.x + kDirDx[e1], b1y = w.y + kDirDy[e1];
  if (!SkyCellInField(b1x, b1y)) return;
  w.d = kDirOpposite[e1];
  for (int steps = 0; steps < kWalkStepsMax && WalkStep(w); steps++) count++;
  count++;  // the far end piece
  const int e2 = ExitOf(ScratchAt(w.x, w.y), w.d);
  const int b2x = w.x + kDirDx[e2], b2y = w.y + kDirDy[e2];
  if (!SkyCellInField(b2x, b2y)) return;
  if (gSky[b1x][b1y].inLoop != 0 || gSky[b2x][b2y].inLoop != 0) return;
  const int route = EmptyRouteLength(b1x, b1y, b2x, b2y);
  if (route == 0) return;
  *length += count;
  *gap += route;
}

void SkyChainGap(int x, int y, int id, int *length, int *gap, uint8_t single) {
  *length = 0;
  *gap = 0;
  if (!SkyCellInField(x, y)) return;
  const bool crossing = single ? id == kKindCrossing
                               : (id == kSegCrossing || id == kSegCrossingBar || id == kSegCrossedStraights);
  const int start = ScratchAt(x, y);
  int count = 0;
  const int first = StartDirection(start);
  if (first != kDirNone) ChainPass(x, y, first, count, length, gap);
  if (!crossing) return;
  if (ExitOf(start, kDirLeft) != kDirNone) ChainPass(x, y, kDirLeft, count, length, gap);
  const uint8_t counted = *length != 0;
  *gap /= 2;
  *length /= 2;
  if (counted && *length == 0) *length = 1;
}
