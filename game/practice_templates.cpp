// Loop templates of the practice rounds: a random closed loop written into
// the sky's template kinds, one expected piece per cell. The loop is made by
// a random walk that, once it is long enough, is brought home along a
// breadth-first distance field.
#include <cassert>
#include <cstring>

#include "game/practice.h"
#include "platform/rand.h"
#include "sky/sky.h"

// The working grids cover columns 0..15 and rows 0..8; column 0 and row 0
// stay out of play.
constexpr int kWalkColumns = 16;
constexpr int kWalkRows = 9;

// Exit bits of a walk cell: the side the path leaves or enters by.
constexpr int kExitLeft = 1;
constexpr int kExitRight = 2;
constexpr int kExitUp = 4;
constexpr int kExitDown = 8;

// Homing distances: blocked cells, and cells the search has not reached.
constexpr int kDistanceBlocked = -1;
constexpr int kDistanceUnvisited = 0;

// Far beyond any try count a reachable set of constraints needs.
[[maybe_unused]] constexpr long kAbsurdTries = 100000000;  // a debug assertion only

// Exit bit by direction 0..4.
static const int kExitBit[5] = {0, kExitUp, kExitDown, kExitLeft, kExitRight};

// One try's state, local to one LoopTemplateGenerate call and cleared by
// every try.
struct tLoopWalk {
  int visits[kWalkColumns][kWalkRows];    // 0 free, 1 on the path, 2 a crossing
  int exits[kWalkColumns][kWalkRows];     // kExit* bits
  int distance[kWalkColumns][kWalkRows];  // homing search
  int startX, startY;
  int headX, headY;
  int lastDir;
  int minX, maxX, minY, maxY;  // bounding box of the path
  int freeSteps;
  int crossingsLeft;
};

void TemplatesClear() {
  for (int x = 1; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) gSky[x][y].templateKind = 0;
}

// Whether the field cell next to (x, y) in direction d exists.
static bool NeighbourInField(int x, int y, int d) {
  switch (d) {
    case kDirUp: return y > kFieldMinY;
    case kDirDown: return y < kFieldMaxY;
    case kDirLeft: return x > kFieldMinX;
    case kDirRight: return x < kFieldMaxX;
  }
  return false;
}

// The spread rule of a free step: a step beyond the box is allowed only
// while the box spans at most the limit (0: no limit).
static bool SpreadAllows(const tLoopWalk &w, int d, int maxRows, int maxColumns) {
  const int nx = w.headX + kDirDx[d], ny = w.headY + kDirDy[d];
  if (d == kDirUp || d == kDirDown) {
    if (maxRows == 0 || (ny >= w.minY && ny <= w.maxY)) return true;
    return w.maxY - w.minY + 1 <= maxRows;
  }
  if (maxColumns == 0 || (nx >= w.minX && nx <= w.maxX)) return true;
  return w.maxX - w.minX + 1 <= maxColumns;
}

// Moves the head one cell in direction d: exit bits on both sides, the box,
// the last direction, and the visit count when countVisit is set.
static void HeadMove(tLoopWalk &w, int d, bool countVisit) {
  const int nx = w.headX + kDirDx[d], ny = w.headY + kDirDy[d];
  w.exits[w.headX][w.headY] |= kExitBit[d];
  w.exits[nx][ny] |= kExitBit[kDirOpposite[d]];
  w.headX = nx;
  w.headY = ny;
  if (nx < w.minX) w.minX = nx;
  if (nx > w.maxX) w.maxX = nx;
  if (ny < w.minY) w.minY = ny;
  if (ny > w.maxY) w.maxY = ny;
  w.lastDir = d;
  if (countVisit) w.visits[nx][ny] += 1;
}

// One free step; false when no direction is open.
static bool FreeStep(tLoopWalk &w, int maxRows, int maxColumns) {
  int candidates[4];
  int n = 0;
  for (int d = kDirUp; d <= kDirRight; d++) {
    if (!NeighbourInField(w.headX, w.headY, d)) continue;
    const int visits = w.visits[w.headX + kDirDx[d]][w.headY + kDirDy[d]];
    const bool free = visits == 0 && SpreadAllows(w, d, maxRows, maxColumns);
    const bool crossing = visits == 1 && w.crossingsLeft > 0 && d != kDirOpposite[w.lastDir] &&
                          w.visits[w.headX][w.headY] < 2;
    if (free || crossing) candidates[n++] = d;
  }
  if (n == 0) return false;
  const int pick = RandMod(n);
  HeadMove(w, candidates[pick], true);
  if (w.visits[w.headX][w.headY] > 1 && w.crossingsLeft > 0) w.crossingsLeft -= 1;
  w.freeSteps += 1;
  return true;
}

// The homing distances from the start; returns the head's value (its
// distance home plus 1, below 1 when home cannot be reached).
static int HomingDistances(tLoopWalk &w) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      w.distance[x][y] = w.visits[x][y] > 0 ? kDistanceBlocked : kDistanceUnvisited;
  w.distance[w.startX][w.startY] = 1;
  w.distance[w.headX][w.headY] = kDistanceUnvisited;
  for (int v = 1;; v++) {
    bool reached = false;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        if (w.distance[x][y] != v) continue;
        for (int d = kDirUp; d <= kDirRight; d++) {
          if (!NeighbourInField(x, y, d)) continue;
          int &next = w.distance[x + kDirDx[d]][y + kDirDy[d]];
          if (next != kDistanceUnvisited) continue;
          next = v + 1;
          reached = true;
        }
      }
    if (!reached) break;
  }
  return w.distance[w.headX][w.headY];
}

// The walk home down the distance field; false when it gets stuck.
static bool HomingWalk(tLoopWalk &w, int gapMode) {
  while (w.headX != w.startX || w.headY != w.startY) {
    const int want = w.distance[w.headX][w.headY] - 1;
    int candidates[4];
    int n = 0;
    for (int d = kDirUp; d <= kDirRight; d++) {
      if (!NeighbourInField(w.headX, w.headY, d)) continue;
      if (w.distance[w.headX + kDirDx[d]][w.headY + kDirDy[d]] == want) candidates[n++] = d;
    }
    if (n == 0) return false;
    const int pick = RandMod(n);
    HeadMove(w, candidates[pick], gapMode != -1);
  }
  return true;
}

// One try; true when its loop meets every constraint.
static bool LoopTry(tLoopWalk &w, int length, int minRowSpread, int minColumnSpread, int maxRows,
                    int maxColumns, int gapMode, int crossings) {
  memset(&w, 0, sizeof w);
  w.crossingsLeft = crossings;
  w.startX = Rand() % 15 + 1;
  w.startY = Rand() % 8 + 1;
  w.headX = w.minX = w.maxX = w.startX;
  w.headY = w.minY = w.maxY = w.startY;
  for (;;) {
    if (!FreeStep(w, maxRows, maxColumns)) return false;
    const int h = HomingDistances(w);
    if (h < 1 || w.freeSteps + h > length + 5) return false;
    if (w.freeSteps + h >= length) break;
  }
  if (!HomingWalk(w, gapMode)) return false;
  if (minColumnSpread != 0 && w.maxX - w.minX < minColumnSpread) return false;
  if (minRowSpread != 0 && w.maxY - w.minY < minRowSpread) return false;
  // The way home is free to leave the box; a loop may still span at most
  // one row (column) more than the limit.
  if (maxRows != 0 && w.maxY - w.minY + 1 > maxRows + 1) return false;
  if (maxColumns != 0 && w.maxX - w.minX + 1 > maxColumns + 1) return false;
  return w.crossingsLeft == 0;
}

// The piece kind a walk cell asks for; 0 off the path.
static int WalkCellKind(const tLoopWalk &w, int x, int y) {
  if (w.visits[x][y] == 0) return kKindEmpty;
  if (w.visits[x][y] >= 2) return kKindCrossing;
  switch (w.exits[x][y]) {
    case kExitLeft | kExitRight: return kKindHorizontal;
    case kExitUp | kExitDown: return kKindVertical;
    case kExitLeft | kExitDown: return kKindCurveBottomLeft;
    case kExitRight | kExitDown: return kKindCurveBottomRight;
    case kExitUp | kExitRight: return kKindCurveTopRight;
    case kExitUp | kExitLeft: return kKindCurveTopLeft;
  }
  return kKindEmpty;
}

void LoopTemplateGenerate(int length, int minRowSpread, int minColumnSpread, int maxRows,
                          int maxColumns, bool centre, int gapMode, int crossings) {
  TemplatesClear();
  tLoopWalk w;
  long tries = 0;
  while (!LoopTry(w, length, minRowSpread, minColumnSpread, maxRows, maxColumns, gapMode, crossings)) {
    tries++;
    assert(tries < kAbsurdTries && "loop template constraints cannot be met");
  }
  int dx = 0, dy = 0;
  if (centre) {
    dx = 8 - (w.maxX - w.minX) / 2 - w.minX;
    dy = 4 - (w.maxY - w.minY) / 2 - w.minY;
  }
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!SkyCellInField(x + dx, y + dy)) continue;
      gSky[x + dx][y + dy].templateKind = (uint8_t)WalkCellKind(w, x, y);
    }
}
