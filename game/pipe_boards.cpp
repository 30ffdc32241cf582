// The Pipe boards. Each pump reaches each of its drains through a meeting
// cell about d steps from both; the legs from the pump and from the drain
// are walked down a distance map toward it, every piece laid before a leg
// counting as a wall, and the meeting cell joins the two legs.
#include "game/pipe_boards.h"

#include <cassert>
#include <cstdlib>

#include "game/pipe_boards_internal.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/sky.h"

const int kPipeDrains[kDifficultyCount] = {1, 1, 2, 2, 3, 4};
const int kPipeDistance[kDifficultyCount] = {5, 10, 5, 10, 5, 5};

constexpr int kMaxDrains = 4;
constexpr int kBlocked = -10;
constexpr int kFieldCells = 120;

// Distance map over columns 0..15 and rows 0..8; only field cells are used.
typedef int tPipeMap[kFieldMaxX + 1][kFieldMaxY + 1];

struct tCellPos {
  int x;
  int y;
};

// Moves of a walk, in the order they are tried.
enum { kMoveLeft, kMoveRight, kMoveUp, kMoveDown, kMoveNone };
static const int kMoveDx[4] = {-1, 1, 0, 0};
static const int kMoveDy[4] = {0, 0, -1, 1};

// The piece a walk lays: [previous move][new move]; 0 never happens (a walk
// only goes down the map, so it never turns back).
static const int kWalkPiece[4][4] = {
    // new: left right up down
    {1, 0, 5, 4},  // after left
    {0, 1, 6, 3},  // after right
    {3, 4, 2, 0},  // after up
    {6, 5, 0, 2},  // after down
};

// Drain subtype by the first move of its leg.
static const int kDrainByMove[4] = {kDrainLeft, kDrainRight, kDrainTop, kDrainBottom};

static tCellPos PositionDraw() {
  tCellPos p;
  p.x = Rand() % 15 + 1;
  p.y = Rand() % 8 + 1;
  return p;
}

static tSkyCell& CellAt(tCellPos p) { return gSky[p.x][p.y]; }
static bool SamePos(tCellPos a, tCellPos b) { return a.x == b.x && a.y == b.y; }
static int Manhattan(tCellPos a, tCellPos b) { return abs(a.x - b.x) + abs(a.y - b.y); }

// ---- building blocks --------------------------------------------------------------------

// Ring k gives k + 1 to every open (0) field neighbour of the cells holding k.
static void MapRingSpread(tPipeMap map, int k) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (map[x][y] != k) continue;
      for (int m = 0; m < 4; m++) {
        const int nx = x + kMoveDx[m];
        const int ny = y + kMoveDy[m];
        if (SkyCellInField(nx, ny) && map[nx][ny] == 0) map[nx][ny] = k + 1;
      }
    }
}

// Every occupied field cell blocked, every empty one open.
static void MapStart(tPipeMap map) {
  for (int x = 0; x <= kFieldMaxX; x++)
    for (int y = 0; y <= kFieldMaxY; y++)
      map[x][y] = SkyCellInField(x, y) && gSky[x][y].kind != kKindEmpty ? kBlocked : 0;
}

static void DistanceMapBuild(tPipeMap map, tCellPos source, int limit) {
  MapStart(map);
  map[source.x][source.y] = 1;
  for (int k = 1; k <= limit; k++) MapRingSpread(map, k);
}

static bool InBand(int value, int d) { return value >= d && value <= d + 1; }

// Chooses and reserves the meeting cell of a pump's map a and a drain's map b.
static bool MeetingCellChoose(tPipeMap a, tPipeMap b, int d, tCellPos* meeting) {
  tCellPos candidates[kFieldCells];
  int count = 0;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      if (InBand(a[x][y], d) && InBand(b[x][y], d)) candidates[count++] = tCellPos{x, y};
  if (count == 0) return false;
  const int pick = RandMod(count);
  *meeting = candidates[pick];
  CellAt(*meeting).kind = kKindCrossing;
  return true;
}

// Lays a pipe from start to the meeting cell, through empty cells only;
// firstMove receives the walk's first move.
static bool RouteLay(tCellPos start, tCellPos meeting, int d, int* firstMove) {
  tPipeMap map;
  MapStart(map);
  map[meeting.x][meeting.y] = 1;
  map[start.x][start.y] = 0;
  for (int k = 1; k < 2 * d && map[start.x][start.y] == 0; k++) MapRingSpread(map, k);
  if (map[start.x][start.y] == 0) return false;

  tCellPos c = start;
  int previous = kMoveNone;
  *firstMove = kMoveNone;
  for (int k = map[start.x][start.y] - 1; k >= 1; k--) {
    int moves[4];
    int count = 0;
    for (int m = 0; m < 4; m++) {
      const int nx = c.x + kMoveDx[m];
      const int ny = c.y + kMoveDy[m];
      if (SkyCellInField(nx, ny) && map[nx][ny] == k) moves[count++] = m;
    }
    if (count == 0) return false;
    const int pick = RandMod(count);
    const int move = moves[pick];
    if (previous == kMoveNone)
      *firstMove = move;
    else
      CellAt(c).kind = kWalkPiece[previous][move];
    previous = move;
    c.x += kMoveDx[move];
    c.y += kMoveDy[move];
  }
  return true;
}

// Which neighbours of (x, y) have a piece that opens toward it.
struct tOpenSides {
  bool left, right, up, down;
};

static bool KindIn(int x, int y, int a, int b, int c) {
  if (!SkyCellInField(x, y)) return false;
  const int kind = gSky[x][y].kind;
  return kind == a || kind == b || kind == c;
}

static tOpenSides OpenSidesFind(tCellPos p) {
  tOpenSides s;
  s.left = KindIn(p.x - 1, p.y, 1, 4, 5);
  s.right = KindIn(p.x + 1, p.y, 1, 3, 6);
  s.up = KindIn(p.x, p.y - 1, 2, 3, 4);
  s.down = KindIn(p.x, p.y + 1, 2, 5, 6);
  return s;
}

// The meeting cell takes the piece of the first pair of open neighbours;
// with none it stays a crossing.
static void JunctionSet(tCellPos m) {
  const tOpenSides s = OpenSidesFind(m);
  int kind = kKindCrossing;
  if (s.left && s.right)
    kind = kKindHorizontal;
  else if (s.up && s.down)
    kind = kKindVertical;
  else if (s.down && s.left)
    kind = kKindCurveBottomLeft;
  else if (s.down && s.right)
    kind = kKindCurveBottomRight;
  else if (s.up && s.right)
    kind = kKindCurveTopRight;
  else if (s.up && s.left)
    kind = kKindCurveTopLeft;
  CellAt(m).kind = kind;
}

// Pump subtype by its connected sides, indexed by L + 2R + 4U + 8D.
static const int kPumpBySides[16] = {
    0,   // none
    10,  // L
    12,  // R
    14,  // L R
    11,  // U
    17,  // L U
    18,  // U R
    21,  // L R U
    9,   // D
    16,  // L D
    15,  // R D
    19,  // L R D
    13,  // U D
    20,  // L U D
    22,  // U D R
    23,  // L R U D
};

// Sets the pump's subtype; the number of connected sides, 0 when none.
static int PumpSubtypeSet(tCellPos p) {
  const tOpenSides s = OpenSidesFind(p);
  const int bits = (s.left ? 1 : 0) | (s.right ? 2 : 0) | (s.up ? 4 : 0) | (s.down ? 8 : 0);
  if (bits == 0) return 0;
  CellAt(p).ice = kPumpBySides[bits];
  return (int)s.left + (int)s.right + (int)s.up + (int)s.down;
}

// The pump's leg, then the drain's leg (which gives the drain its subtype),
// then the junction between them.
static bool PipeLay(tCellPos pump, tCellPos drain, tCellPos meeting, int d) {
  int move;
  if (!RouteLay(pump, meeting, d, &move)) return false;
  if (!RouteLay(drain, meeting, d, &move)) return false;
  CellAt(drain).ice = move == kMoveNone ? kDrainBottom : kDrainByMove[move];
  JunctionSet(meeting);
  return true;
}

static void FieldClear() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      gSky[x][y].kind = kKindEmpty;
      gSky[x][y].ice = 0;
    }
}

static void FlowClear() {
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) {
      gSky[x][y].flow = 0;
      gSky[x][y].flowActive = 0;
    }
}

static void PumpStart(tCellPos p) {
  CellAt(p).flowActive = 1;
  CellAt(p).flow = kPumpStartFlow;
}

void PipeBoardScramble() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell& cell = gSky[x][y];
      if (cell.kind == kKindEmpty)
        cell.kind = Rand() % 6 + 1;
      else if (cell.ice == 0 && (cell.kind == kKindHorizontal || cell.kind == kKindVertical))
        cell.kind = Rand() % 2 + 1;
      else if (cell.ice == 0)
        cell.kind = Rand() % 4 + 3;
    }
}

// ---- the two boards ----------------------------------------------------------------------------

bool PipeBoardAttemptSinglePump(int drains, int distance) {
  const int d = distance;
  tCellPos drain[kMaxDrains];
  tCellPos meeting[kMaxDrains];
  FieldClear();
  const tCellPos pump = PositionDraw();
  for (int i = 0; i < drains; i++) {
    tCellPos q;
    do {
      q = PositionDraw();
    } while (SamePos(q, pump) || Manhattan(q, pump) < d || CellAt(q).kind != kKindEmpty);
    drain[i] = q;
    CellAt(q).kind = kKindCrossing;
  }
  CellAt(pump).kind = kKindCrossing;

  tPipeMap a;
  tPipeMap b;
  DistanceMapBuild(a, pump, d);
  for (int i = 0; i < drains; i++) {
    DistanceMapBuild(b, drain[i], d);
    if (!MeetingCellChoose(a, b, d, &meeting[i])) return false;
    CellAt(drain[i]).ice = kDrainBottom;
  }
  CellAt(pump).ice = kPumpAllSides;
  for (int i = 0; i < drains; i++)
    if (!PipeLay(pump, drain[i], meeting[i], d)) return false;
  FlowClear();
  if (PumpSubtypeSet(pump) != drains) return false;
  PumpStart(pump);
  return true;
}

bool PipeBoardAttemptPairs(int pairs, int distance) {
  const int d = distance;
  tCellPos pump[kMaxDrains];
  tCellPos drain[kMaxDrains];
  tCellPos meeting[kMaxDrains];
  FieldClear();
  for (int i = 0; i < pairs; i++) {
    tCellPos p;
    do {
      p = PositionDraw();
    } while (CellAt(p).kind != kKindEmpty);
    pump[i] = p;
    CellAt(p).kind = kKindCrossing;
    tCellPos q;
    do {
      q = PositionDraw();
    } while (Manhattan(q, p) < d || CellAt(q).kind != kKindEmpty);
    drain[i] = q;
    CellAt(q).kind = kKindCrossing;
  }

  tPipeMap a;
  tPipeMap b;
  for (int i = 0; i < pairs; i++) {
    DistanceMapBuild(a, pump[i], d);
    DistanceMapBuild(b, drain[i], d);
    if (!MeetingCellChoose(a, b, d, &meeting[i])) return false;
    CellAt(drain[i]).ice = kDrainBottom;
  }
  for (int i = 0; i < pairs; i++) {
    CellAt(pump[i]).ice = kPumpAllSides;
    if (!PipeLay(pump[i], drain[i], meeting[i], d)) return false;
  }
  FlowClear();
  for (int i = 0; i < pairs; i++) {
    if (PumpSubtypeSet(pump[i]) == 0) return false;
    PumpStart(pump[i]);
  }
  return true;
}

// A failed attempt starts the board again; every attempt draws its pumps and
// drains anew, so a board always comes.
void PipeBoardBuildSinglePump() {
  const int d = DifficultyIndexOrEasiest();
  long attempts = 0;
  while (!PipeBoardAttemptSinglePump(kPipeDrains[d], kPipeDistance[d])) {
    attempts++;
    assert(attempts < 1000000 && "the single-pump board keeps failing");
  }
  PipeBoardScramble();
}

void PipeBoardBuildPairs() {
  const int d = DifficultyIndexOrEasiest();
  long attempts = 0;
  while (!PipeBoardAttemptPairs(kPipeDrains[d], kPipeDistance[d])) {
    attempts++;
    assert(attempts < 1000000 && "the pairs board keeps failing");
  }
  PipeBoardScramble();
}
