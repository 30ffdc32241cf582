// The loop and chain measures: whether the path through a cell is a closed
// loop, how long an open chain is and how far apart the cells beyond its two
// free ends are, that is, how close it is to becoming a loop; and the cloud
// cluster score.
#include "placement/search.h"
#include "placement/search_internal.h"
#include "sky/segment.h"

// The mask of a cell; everything outside the field reads as empty.
static int MaskAt(int x, int y) { return SkyCellInField(x, y) ? gSky[x][y].inLoop : kKindEmpty; }
static int KindAt(int x, int y) { return SkyCellInField(x, y) ? gSky[x][y].kind : kKindEmpty; }

// Measures starting on a crossing make two passes: the single kind 7, or
// the crossing-centred segments.
static bool StartsOnCrossing(int id, uint8_t single) {
  return single ? id == kKindCrossing : (id == kSegCrossing || id == kSegCrossingBar || id == kSegCrossedStraights);
}

// The start direction of pass 0 (the first way in) and pass 1 (moving left).
static int PassDirection(int value, int pass) {
  if (pass == 0) return StartDirection(value);
  return ExitOf(value, kDirLeft) != kDirNone ? kDirLeft : kDirNone;
}

int SkyLoopLength(int id, int x, int y, uint8_t single) {
  if (!SkyCellInField(x, y)) return 0;
  const int passes = StartsOnCrossing(id, single) ? 2 : 1;
  const int start = MaskAt(x, y);
  int steps = 0;
  for (int pass = 0; pass < passes; pass++) {
    const int d0 = PassDirection(start, pass);
    if (d0 == kDirNone) continue;
    tChainWalk w = {x, y, d0};
    for (int n = 0; n < kWalkStepsMax && WalkStep(w, MaskAt); n++) {
      steps++;
      if (w.x != x || w.y != y) continue;
      // A crossing reached across its other pass does not close the loop.
      if (start != kKindCrossing || w.d == d0 || w.d == kDirOpposite[d0]) return steps;
    }
  }
  return 0;
}

// One pass of the chain measure from (x, y) entered in direction d0: adds
// the chain's count and gap when both ends face empty field cells that an
// empty route joins. count runs on between passes.
static void ChainPass(int x, int y, int d0, int &count, int *length, int *gap) {
  tChainWalk w = {x, y, d0};
  for (int n = 0; n < kWalkStepsMax && WalkStep(w, MaskAt); n++)
    if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) return;  // closed loop
  int b1x, b1y, b2x, b2y;
  CellBeyond(w, MaskAt, b1x, b1y);
  if (!SkyCellInField(b1x, b1y)) return;
  w.d = kDirOpposite[ExitOf(MaskAt(w.x, w.y), w.d)];
  for (int n = 0; n < kWalkStepsMax && WalkStep(w, MaskAt); n++) count++;
  count++;  // the far end piece
  CellBeyond(w, MaskAt, b2x, b2y);
  if (!SkyCellInField(b2x, b2y)) return;
  if (gSky[b1x][b1y].inLoop != 0 || gSky[b2x][b2y].inLoop != 0) return;
  const int route = FloodDistance(b1x, b1y, b2x, b2y,
                                  [](int, int, int nx, int ny) { return gSky[nx][ny].inLoop == 0; });
  if (route == 0) return;
  *length += count;
  *gap += route;
}

void SkyChainGap(int x, int y, int id, int *length, int *gap, uint8_t single) {
  *length = 0;
  *gap = 0;
  if (!SkyCellInField(x, y)) return;
  const int passes = StartsOnCrossing(id, single) ? 2 : 1;
  const int start = MaskAt(x, y);
  int count = 0;
  for (int pass = 0; pass < passes; pass++) {
    const int d0 = PassDirection(start, pass);
    if (d0 != kDirNone) ChainPass(x, y, d0, count, length, gap);
  }
  if (passes == 1) return;
  const bool counted = *length != 0;
  *gap /= 2;
  *length /= 2;
  if (counted && *length == 0) *length = 1;
}

// Lifetime: one SkyChainGapLinked call; the field's kinds with the piece
// under test.
static int gLinkedCopy[kSkyColumns][kSkyRows];

static int LinkedAt(int x, int y) { return SkyCellInField(x, y) ? gLinkedCopy[x][y] : kKindEmpty; }

void SkyChainGapLinked(int x, int y, int kind, int *count, int *gap) {
  *count = 0;
  *gap = 0;
  if (kind == kKindCrossing || !SkyCellInField(x, y)) return;
  for (int cx = kFieldMinX; cx <= kFieldMaxX; cx++)
    for (int cy = kFieldMinY; cy <= kFieldMaxY; cy++) {
      gLinkedCopy[cx][cy] = gSky[cx][cy].kind;
      gSky[cx][cy].inLoop = 0;
    }
  gLinkedCopy[x][y] = kind;
  const int d0 = StartDirection(kind);
  if (d0 == kDirNone) return;
  tChainWalk w = {x, y, d0};
  for (int n = 0; n < kWalkStepsMax && WalkStep(w, LinkedAt); n++)
    if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) return;  // closed loop
  int b1x, b1y, b2x, b2y;
  CellBeyond(w, LinkedAt, b1x, b1y);
  if (!SkyCellInField(b1x, b1y)) return;
  // Walk back, marking the chain so the flood never runs through it.
  w.d = kDirOpposite[ExitOf(LinkedAt(w.x, w.y), w.d)];
  int c = 0;
  for (int n = 0; n < kWalkStepsMax; n++) {
    const int lx = w.x, ly = w.y;
    if (!WalkStep(w, LinkedAt)) break;
    gSky[lx][ly].inLoop = -1;
    c++;
  }
  c++;
  gSky[w.x][w.y].inLoop = -1;
  CellBeyond(w, LinkedAt, b2x, b2y);
  if (!SkyCellInField(b2x, b2y) || gLinkedCopy[b1x][b1y] != kKindEmpty ||
      gLinkedCopy[b2x][b2y] != kKindEmpty || c < 2)
    return;
  if (b1x == b2x && b1y == b2y) {
    *count = c;
    *gap = 1;
    return;
  }
  const int route = FloodDistance(b1x, b1y, b2x, b2y, [](int ax, int ay, int nx, int ny) {
    return SkyCellsConnect(ax, ay, nx, ny) != 0;
  });
  if (route == 0) return;
  *count += c;
  *gap += route;
}

// Walks back from the end w reached, marking every cell it leaves and the
// far end in the ghost layer with its kind; counted(x, y) is called for
// each cell left before it is marked. w ends on the far end.
template <typename Counted>
static void ChainMark(tChainWalk &w, Counted counted) {
  w.d = kDirOpposite[ExitOf(KindAt(w.x, w.y), w.d)];
  for (int n = 0; n < kWalkStepsMax; n++) {
    const int lx = w.x, ly = w.y;
    if (!WalkStep(w, KindAt)) break;
    counted(lx, ly);
    gSky[lx][ly].ghost = gSky[lx][ly].kind;
  }
  gSky[w.x][w.y].ghost = gSky[w.x][w.y].kind;
}

// The route over empty cells between the cells beyond a chain's ends, when
// both are empty field cells; 0 otherwise or without a route.
static int EmptyRoute(int b1x, int b1y, int b2x, int b2y) {
  if (!SkyCellInField(b1x, b1y) || !SkyCellInField(b2x, b2y)) return 0;
  if (gSky[b1x][b1y].kind != kKindEmpty || gSky[b2x][b2y].kind != kKindEmpty) return 0;
  return FloodDistance(b1x, b1y, b2x, b2y,
                       [](int, int, int nx, int ny) { return gSky[nx][ny].kind == kKindEmpty; });
}

// Walks forward from (x, y) entered in d to the chain's end; the cell beyond
// it in (bx, by).
static tChainWalk ChainEndFind(int x, int y, int d, int &bx, int &by) {
  tChainWalk w = {x, y, d};
  for (int n = 0; n < kWalkStepsMax && WalkStep(w, KindAt); n++) {
  }
  CellBeyond(w, KindAt, bx, by);
  return w;
}

int SkyChainMeasure(int x, int y, int *gap) {
  *gap = 0;
  int count = 1;
  for (int cx = 0; cx <= kFieldMaxX + 1; cx++)
    for (int cy = 0; cy <= kFieldMaxY; cy++) gSky[cx][cy].ghost = 0;
  if (!SkyCellInField(x, y)) return count;
  const int kind = gSky[x][y].kind;
  const int d0 = ExitOf(kind, kDirUp) ? kDirUp : (ExitOf(kind, kDirDown) ? kDirDown : kDirLeft);
  int b1x, b1y, b2x, b2y;
  tChainWalk w = ChainEndFind(x, y, d0, b1x, b1y);
  ChainMark(w, [&](int, int) { count++; });
  CellBeyond(w, KindAt, b2x, b2y);
  *gap += EmptyRoute(b1x, b1y, b2x, b2y);
  if (kind != kKindCrossing) return count;
  int extra = 1;
  int c1x, c1y, c2x, c2y;
  w = ChainEndFind(x, y, kDirLeft, c1x, c1y);
  ChainMark(w, [&](int lx, int ly) { extra += gSky[lx][ly].ghost == 0; });
  CellBeyond(w, KindAt, c2x, c2y);
  if (c1x == b1x && c2x == b2x) return count;
  count += extra;
  *gap += EmptyRoute(c1x, c1y, c2x, c2y);
  return count;
}

int SkyCloudClusterScore(uint8_t useMask) {
  static const int kByNeighbours[5] = {0, 0, 1, 2, 4};
  auto cloud = [useMask](int x, int y) {
    return (useMask ? gSky[x][y].inLoop : gSky[x][y].kind) == kKindCloud;
  };
  int sum = 0;
  for (int x = kFieldMinX + 1; x <= kFieldMaxX - 1; x++)
    for (int y = kFieldMinY + 1; y <= kFieldMaxY - 1; y++) {
      if (!cloud(x, y)) continue;
      int n = 0;
      for (int d = kDirUp; d <= kDirRight; d++) n += cloud(x + kDirDx[d], y + kDirDy[d]);
      sum += kByNeighbours[n];
    }
  return sum;
}
