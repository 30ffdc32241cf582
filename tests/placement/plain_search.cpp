// The plain search, written the long way: the driver, the placement test,
// the connection test, the conflict counts and the loop, chain and cloud
// measures.
#include "plain_search.h"

#include "platform/rand.h"
#include "sky/segment.h"
#include "sky/sky.h"

// ---- openings -----------------------------------------------------------------------------

bool PlainOpens(int kind, int side) {
  // Kinds 1 and 2 are straights, 3 to 6 curves, and 7 opens on all four sides. Empty (0), cloud
  // (8) and any other value open nowhere, so callers can pass whatever a cell holds.
  switch (side) {
    case kDirLeft: return kind == 1 || kind == 3 || kind == 6 || kind == 7;
    case kDirRight: return kind == 1 || kind == 4 || kind == 5 || kind == 7;
    case kDirUp: return kind == 2 || kind == 5 || kind == 6 || kind == 7;
    case kDirDown: return kind == 2 || kind == 3 || kind == 4 || kind == 7;
  }
  return false;
}

bool PlainInside(int x, int y, int side) {
  switch (side) {
    case kDirLeft: return x > 1;
    case kDirRight: return x < 15;
    case kDirUp: return y > 1;
    case kDirDown: return y < 8;
  }
  return false;
}

// There is no field test here: from x = 15 looking right it reads border column 16, so callers ask
// PlainInside first.
int PlainNeighbourKind(int x, int y, int side) { return gSky[x + kDirDx[side]][y + kDirDy[side]].kind; }

bool PlainOpensBack(int x, int y, int side) {
  return PlainInside(x, y, side) && PlainOpens(PlainNeighbourKind(x, y, side), kDirOpposite[side]);
}

bool PlainBlocks(int x, int y, int side) {
  if (!PlainInside(x, y, side)) return false;
  const int n = PlainNeighbourKind(x, y, side);
  // The range 1 to 7 keeps empty cells and clouds from blocking. A 2 to the right of (x, y) blocks
  // because it has no left opening, while a 3 there does not.
  return n >= 1 && n <= 7 && !PlainOpens(n, kDirOpposite[side]);
}

bool PlainOpensToEdge(int kind, int x, int y) {
  // A corner faces two edges and either will do: at (1, 1) a 5 counts through its upward opening,
  // while a 4 opens right and down and does not count.
  return (x == 1 && PlainOpens(kind, kDirLeft)) || (x == 15 && PlainOpens(kind, kDirRight)) ||
         (y == 1 && PlainOpens(kind, kDirUp)) || (y == 8 && PlainOpens(kind, kDirDown));
}

bool PlainOnOuterRing(int x, int y) { return x == 1 || x == 15 || y == 1 || y == 8; }

static bool PlainInField(int x, int y) { return x >= 1 && x <= 15 && y >= 1 && y <= 8; }

// ---- the suggestion and the driver -------------------------------------------------------

void PlainOverrideSet(int x, int y, int id) {
  gOverride.x = x;
  gOverride.y = y;
  gOverride.type = id;
  gOverride.found = 1;
  // Copies the template in its present turn, so turning it further during a search does not alter
  // the suggestion.
  for (int i = 0; i < 9; i++) gOverride.piece[i] = gSegmentShapes[id][i / 3][i % 3];
}

uint8_t PlainOverrideFind(int id) {
  // The record is emptied first because the end of this function goes by found: a suggestion left
  // from an earlier call would otherwise be copied into this id's template.
  gOverride.x = 0;
  gOverride.y = 0;
  gOverride.type = 0;
  gOverride.found = 0;
  for (int i = 0; i < 9; i++) gOverride.piece[i] = 0;
  // Clears the border along with the field. PlainTryPlace refreshes only the field cells, and
  // walks on the mask have no edge test, so they rely on the border reading 0.
  for (int x = 0; x < 18; x++)
    for (int y = 0; y < 11; y++) gSky[x][y].inLoop = 0;
  // These ids use only their own search. The rest, including 29 from the middle of the range, try
  // loop, segment and scored place in that order, each only if the one before returned 0.
  const bool special = (id >= 26 && id <= 31 && id != 29) || (id >= 77 && id <= 88) || id == 49 ||
                       id == 50 || id == 91;
  uint8_t result;
  if (special) {
    result = PlainSpecialFind(id);
  } else if (PlainLoopFind(id)) {
    result = 1;
  } else if (PlainSegmentFind(id)) {
    result = 1;
  } else if (PlainScoredPlaceFind(id)) {
    result = 1;
  } else {
    result = 0;
  }
  // The segment arrives in the suggested turn.
  if (gOverride.found == 1)
    for (int i = 0; i < 9; i++) gSegmentShapes[id][i / 3][i % 3] = gOverride.piece[i];
  return result;
}

// Covers the same ids as the special test in PlainOverrideFind, so from there the closing 0 is not
// reached. An id added to one list needs a place in the other.
uint8_t PlainSpecialFind(int id) {
  if (id == 26 || id == 27 || (id >= 77 && id <= 88)) return PlainDropletFind(id);
  if (id == 28) return PlainStarFind(id);
  if (id == 30) return PlainRotatorFind(id);
  if (id == 31) return PlainBalloonFind(id);
  if (id == 49 || id == 50) return PlainRandomPlaceFind(id);
  if (id == 91) return PlainMorphFind(id);
  return 0;
}

// ---- the placement test ---------------------------------------------------------------------

static void PlainAdd(int *out, int n) {
  // Null marks an output the caller does not want, which lets the beams count without testing each
  // pointer.
  if (out) *out = *out + n;
}

// One expander beam from centre (cx, cy) toward dir.
static void PlainBeam(int dir, int fill, const int blocking[3], int cx, int cy, uint8_t writeGhost,
                      int *count, int *walls, int *clouds, int *mblocks) {
  // A centre on or next to the edge counts a wall before the beam starts, apart from the one
  // counted on reaching the edge cell. From cx = 14 toward an empty column 15 the total is 2; from
  // cx = 15 it is 1.
  if ((dir == kDirRight && cx >= 14) || (dir == kDirLeft && cx <= 2) || (dir == kDirDown && cy >= 7) ||
      (dir == kDirUp && cy <= 2))
    PlainAdd(walls, 1);
  int x = cx + kDirDx[dir], y = cy + kDirDy[dir];
  while (PlainInField(x, y)) {
    const int kind = gSky[x][y].kind;
    if (kind != 0) {
      // The first occupied cell ends the beam and is not filled. A piece that does open toward the
      // beam ends it too, but adds to neither counter.
      if (kind == 8) PlainAdd(clouds, 1);
      else if (kind == blocking[0] || kind == blocking[1] || kind == blocking[2]) PlainAdd(mblocks, 1);
      return;
    }
    gSky[x][y].inLoop = fill;
    if (writeGhost) gSky[x][y].ghost = fill;
    PlainAdd(count, 1);
    if ((dir == kDirRight && x == 15) || (dir == kDirLeft && x == 1) || (dir == kDirDown && y == 8) ||
        (dir == kDirUp && y == 1))
      PlainAdd(walls, 1);
    x += kDirDx[dir];
    y += kDirDy[dir];
  }
}

// Tests one placement and leaves the result in the mask, with the kinds untouched. (x, y) is the
// top left of the 3x3 template, or the cell itself when single is set. A refused placement can
// leave part of the segment in the mask, so only a 1 makes the mask meaningful. The walls, clouds
// and mblocks outputs are written only for ids 29, 76 and 89.
uint8_t PlainTryPlace(int id, int x, int y, uint8_t single, int *count, uint8_t writeGhost,
                      int *walls, int *clouds, int *mblocks) {
  if (count) *count = 0;
  for (int cx = 1; cx <= 15; cx++)
    for (int cy = 1; cy <= 8; cy++) {
      gSky[cx][cy].inLoop = gSky[cx][cy].kind;
      if (writeGhost) gSky[cx][cy].ghost = 0;
    }
  // A single piece writes id straight into the mask as the cell's value and skips the template.
  // The ghost layer is cleared if asked for, but the piece is not written there.
  if (single) {
    if (!PlainInField(x, y) || gSky[x][y].inLoop != 0) return 0;
    gSky[x][y].inLoop = id;
    return 1;
  }
  if (id == 29 || id == 76 || id == 89) {
    if (walls) *walls = 0;
    if (clouds) *clouds = 0;
    if (mblocks) *mblocks = 0;
    const int cx = x + 1, cy = y + 1;
    if (x > 14 || y > 7 || gSky[cx][cy].kind != 0) return 0;
    // The centre counts as 1 and the beams add the cells they fill. With centre value 32 at (5, 4)
    // in an empty row, 10 cells to the right and 4 to the left give count 15 and walls 2.
    if (count) *count = 1;
    const int centre = gSegmentShapes[id][1][1];
    // Each list holds the kinds that do not open toward the oncoming beam: one going right arrives
    // at a left side, and 2, 4 and 5 have no left opening.
    static const int kRightBlocks[3] = {2, 4, 5}, kLeftBlocks[3] = {2, 3, 6};
    static const int kDownBlocks[3] = {1, 3, 4}, kUpBlocks[3] = {1, 5, 6};
    // The centre value picks the beams to match the piece that lands: 66 sends left and down and
    // lands as curve 3, which opens on those sides. Id 76 sends all four and lands as 7.
    if (id == 76 || centre == 32 || centre == 67 || centre == 68)
      PlainBeam(kDirRight, 1, kRightBlocks, cx, cy, writeGhost, count, walls, clouds, mblocks);
    if (id == 76 || centre == 32 || centre == 66 || centre == 69)
      PlainBeam(kDirLeft, 1, kLeftBlocks, cx, cy, writeGhost, count, walls, clouds, mblocks);
    if (id == 76 || centre == 33 || centre == 66 || centre == 67)
      PlainBeam(kDirDown, 2, kDownBlocks, cx, cy, writeGhost, count, walls, clouds, mblocks);
    if (id == 76 || centre == 33 || centre == 68 || centre == 69)
      PlainBeam(kDirUp, 2, kUpBlocks, cx, cy, writeGhost, count, walls, clouds, mblocks);
    int lands = 0;
    if (id == 29) lands = centre == 32 ? 1 : 2;
    if (id == 76) lands = 7;
    if (id == 89) lands = centre - 63;  // 66..69 land as the curves 3..6
    gSky[cx][cy].inLoop = lands;
    if (writeGhost) gSky[cx][cy].ghost = lands;
    return 1;
  }
  for (int i = 0; i < 9; i++) {
    const int t = gSegmentShapes[id][i / 3][i % 3];
    // Empty template cells are skipped before the field test, so the 3x3 box may stick out of the
    // field as long as its pieces do not.
    if (t == 0) continue;
    const int tx = x + i % 3, ty = y + i / 3;
    if (!PlainInField(tx, ty)) return 0;
    // Piece 9 may land on an empty cell or replace a path piece, and becomes a cloud (8) in the
    // mask. Other pieces need an empty cell.
    if (t == 9) {
      if (gSky[tx][ty].kind > 7) return 0;
      gSky[tx][ty].inLoop = 8;
      if (writeGhost) gSky[tx][ty].ghost = 8;
    } else {
      if (gSky[tx][ty].kind != 0) return 0;
      gSky[tx][ty].inLoop = t;
      if (writeGhost) gSky[tx][ty].ghost = t;
    }
  }
  return 1;
}

// ---- connection and conflicts ----------------------------------------------------------------

uint8_t PlainCellsConnect(int x1, int y1, int x2, int y2) {
  // The mask holds flood levels here. A cell may be entered if it is unvisited (0) or the flood's
  // start (1); chain cells (-1) and levels from 2 up are closed.
  const int mask2 = gSky[x2][y2].inLoop;
  if (mask2 != 0 && mask2 != 1) return 0;
  const int k1 = gSky[x1][y1].kind, k2 = gSky[x2][y2].kind;
  if (k1 == 0 && k2 == 0) return 1;
  // An empty cell counts as open on all sides, so only real pieces restrict the step. From an
  // empty cell to its right neighbour, a 1 connects and a 2 does not.
  auto opens = [](int kind, int side) { return kind == 0 || PlainOpens(kind, side); };
  if (x2 == x1 + 1 && y2 == y1) return opens(k2, kDirLeft) && opens(k1, kDirRight);
  if (x2 == x1 - 1 && y2 == y1) return opens(k2, kDirRight) && opens(k1, kDirLeft);
  if (x2 == x1 && y2 == y1 - 1) return opens(k2, kDirDown) && opens(k1, kDirUp);
  if (x2 == x1 && y2 == y1 + 1) return opens(k2, kDirUp) && opens(k1, kDirDown);
  return 0;
}

// Conflicts of one piece t at field cell (x, y) against the sky.
static int PlainPieceConflicts(int t, int x, int y) {
  // Only kinds 1 to 6 have a closed side that can conflict; a 7 has none, and clouds are not
  // counted.
  if (t < 1 || t > 6) return 0;
  int n = 0;
  // A conflict is a closed side of t with a neighbour opening onto it: a 1 with a 2 directly above
  // gives one. Neighbours come from the kinds, so pieces of the same trial segment do not conflict
  // with each other.
  for (int side = 1; side <= 4; side++)
    if (PlainInside(x, y, side) && !PlainOpens(t, side) && PlainOpensBack(x, y, side)) n++;
  return n;
}

int PlainConflictsCount(int id, int bx, int by) {
  int n = 0;
  for (int i = 0; i < 9; i++) {
    const int t = gSegmentShapes[id][i / 3][i % 3];
    if (t != 0) n += PlainPieceConflicts(t, bx + i % 3, by + i / 3);
  }
  return n;
}

// Scores whatever the ghost layer holds, so PlainTryPlace must have run with writeGhost set.
// Unlike PlainConflictsCount, this also takes in the cells filled by beams.
int PlainGhostConflictsCount() {
  int n = 0;
  for (int x = 1; x <= 15; x++)
    for (int y = 1; y <= 8; y++)
      if (gSky[x][y].ghost != 0) n += PlainPieceConflicts(gSky[x][y].ghost, x, y);
  return n;
}

// ---- the walk --------------------------------------------------------------------------------

constexpr int kPlainWalkCap = 4 * 120;

// d is the direction of travel into the piece and the result the direction out; 0 means it cannot
// be passed that way. The range test lets values beyond the table, such as raw ids in the mask,
// end a walk.
static int PlainExit(int value, int d) {
  if (value < 0 || value > 9 || d < 0 || d > 4) return 0;
  return kPieceExits[value][d];
}

static int PlainFirstExit(int value) {
  for (int d = 1; d <= 4; d++)
    if (PlainExit(value, d) != 0) return d;
  return 0;
}

// A walk on one layer (the mask, the kinds or a copy): P and the direction
// it was entered in.
struct tPlainWalk {
  int x, y, d;
};

// Moves only if the next piece can be entered in the direction of leaving. On failure w stays on
// the last cell with its entry direction intact, which PlainBeyond and the turn back depend on.
template <typename Layer>
static bool PlainStep(tPlainWalk &w, Layer value) {
  if (w.d < 1 || w.d > 4 || value(w.x, w.y) == 0) return false;
  const int e = PlainExit(value(w.x, w.y), w.d);
  const int qx = w.x + kDirDx[e], qy = w.y + kDirDy[e];
  if (value(qx, qy) == 0 || PlainExit(value(qx, qy), e) == 0) return false;
  w.x = qx;
  w.y = qy;
  w.d = e;
  return true;
}

template <typename Layer>
static void PlainBeyond(const tPlainWalk &w, Layer value, int &bx, int &by) {
  const int e = PlainExit(value(w.x, w.y), w.d);
  bx = w.x + kDirDx[e];
  by = w.y + kDirDy[e];
}

static int PlainMask(int x, int y) { return gSky[x][y].inLoop; }
static int PlainKind(int x, int y) { return gSky[x][y].kind; }

// The level-by-level flood from (ax, ay) at distance 1 over the field cells
// open(x, y) lets in; the distance of (bx, by).
template <typename Open>
static int PlainSweep(int ax, int ay, int bx, int by, Open open) {
  // 0 means not reached, and the start counts as 1. Ends sharing a cell therefore give 1,
  // neighbouring ends 2, and an end with no route 0.
  int distance[17][9] = {};
  distance[ax][ay] = 1;
  for (int m = 1;; m++) {
    bool changed = false;
    for (int y = 1; y <= 8; y++)
      for (int x = 1; x <= 15; x++) {
        if (distance[x][y] != m) continue;
        const int nx[4] = {x + 1, x - 1, x, x}, ny[4] = {y, y, y + 1, y - 1};
        for (int i = 0; i < 4; i++)
          if (PlainInField(nx[i], ny[i]) && distance[nx[i]][ny[i]] == 0 && open(nx[i], ny[i])) {
            distance[nx[i]][ny[i]] = m + 1;
            changed = true;
          }
      }
    if (!changed) break;
  }
  return distance[bx][by];
}

// ---- loop and chain measures -----------------------------------------------------------------

static bool PlainTwoPasses(int id, uint8_t single) {
  return single ? id == 7 : (id == 2 || id == 11 || id == 24);
}

// Walks the mask from (x, y) and returns the number of steps back to it, or 0 without a loop: four
// curves in a square give 4. steps carries over between passes, so a loop found in the second also
// includes the steps of the first.
int PlainLoopLength(int id, int x, int y, uint8_t single) {
  const int passes = PlainTwoPasses(id, single) ? 2 : 1;
  const int start = gSky[x][y].inLoop;
  int steps = 0;
  for (int pass = 0; pass < passes; pass++) {
    int d0 = PlainFirstExit(start);
    if (d0 == 0) continue;
    if (pass == 1) d0 = kDirLeft;
    tPlainWalk w = {x, y, d0};
    // The cap is 120 field cells times four directions, as many states as a walk can have, so a
    // walk that never meets its closing test still ends.
    for (int n = 0; n < kPlainWalkCap && PlainStep(w, PlainMask); n++) {
      steps++;
      // A 7 can be re-entered across its other strand, which does not close the loop; the walk
      // must return along the strand it left by.
      if (w.x == x && w.y == y && (start != 7 || w.d == d0 || w.d == kDirOpposite[d0])) return steps;
    }
  }
  return 0;
}

// Finds one end of the chain, turns round and counts cells to the other end, then measures the
// empty route between the two cells beyond. A closed loop, an end at the edge or blocked, or no
// route adds nothing. c runs on across passes: strands of 3 and 5 cells add 3 and then 8, and 11
// halves to 5.
void PlainChainGap(int x, int y, int id, int *len, int *gap, uint8_t single) {
  *len = 0;
  *gap = 0;
  const bool two = PlainTwoPasses(id, single);
  const int start = gSky[x][y].inLoop;
  int c = 0;
  for (int pass = 0; pass < (two ? 2 : 1); pass++) {
    int d0 = PlainFirstExit(start);
    if (d0 == 0) continue;
    if (pass == 1) d0 = kDirLeft;
    tPlainWalk w = {x, y, d0};
    bool closed = false;
    for (int n = 0; n < kPlainWalkCap && !closed && PlainStep(w, PlainMask); n++)
      closed = w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0]);
    if (closed) continue;
    int b1x, b1y, b2x, b2y;
    PlainBeyond(w, PlainMask, b1x, b1y);
    if (!PlainInField(b1x, b1y)) continue;
    // Reversing the exit direction makes the walk enter the last cell from beyond it, so the way
    // back covers the whole chain and not just the part behind (x, y).
    w.d = kDirOpposite[PlainExit(PlainMask(w.x, w.y), w.d)];
    for (int n = 0; n < kPlainWalkCap && PlainStep(w, PlainMask); n++) c++;
    c++;
    PlainBeyond(w, PlainMask, b2x, b2y);
    if (!PlainInField(b2x, b2y)) continue;
    if (gSky[b1x][b1y].inLoop != 0 || gSky[b2x][b2y].inLoop != 0) continue;
    const int distance = PlainSweep(b1x, b1y, b2x, b2y, [](int nx, int ny) { return gSky[nx][ny].inLoop == 0; });
    if (distance != 0) {
      *len += c;
      *gap += distance;
    }
  }
  if (two) {
    const bool counted = *len != 0;
    *gap = *gap / 2;
    *len = *len / 2;
    // Halving a length of 1 gives 0, which would read as no chain at all.
    if (counted && *len < 1) *len = 1;
  }
}

// Lifetime: one PlainChainGapLinked call.
static int gPlainCopy[18][11];

static int PlainCopyAt(int x, int y) { return gPlainCopy[x][y]; }

// Measures the chain that would arise if kind stood at (x, y). The sky's kinds stay as they are,
// but the mask is overwritten with chain marks and flood levels.
void PlainChainGapLinked(int x, int y, int kind, int *cnt, int *lft) {
  *cnt = 0;
  *lft = 0;
  if (kind == 7) return;
  // The copy has a zero border because PlainStep has no edge test.
  for (int cx = 0; cx < 18; cx++)
    for (int cy = 0; cy < 11; cy++) gPlainCopy[cx][cy] = PlainInField(cx, cy) ? gSky[cx][cy].kind : 0;
  for (int cx = 1; cx <= 15; cx++)
    for (int cy = 1; cy <= 8; cy++) gSky[cx][cy].inLoop = 0;
  gPlainCopy[x][y] = kind;
  const int d0 = PlainFirstExit(kind);
  if (d0 == 0) return;
  tPlainWalk w = {x, y, d0};
  for (int n = 0; n < kPlainWalkCap && PlainStep(w, PlainCopyAt); n++)
    if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) return;
  int b1x, b1y, b2x, b2y;
  PlainBeyond(w, PlainCopyAt, b1x, b1y);
  if (!PlainInField(b1x, b1y)) return;
  w.d = kDirOpposite[PlainExit(PlainCopyAt(w.x, w.y), w.d)];
  int c = 0;
  for (int n = 0; n < kPlainWalkCap; n++) {
    const int leftX = w.x, leftY = w.y;
    if (!PlainStep(w, PlainCopyAt)) break;
    // The chain is marked -1 to keep the flood out. This matters for (x, y) too, which is still
    // empty in the sky that PlainCellsConnect reads.
    gSky[leftX][leftY].inLoop = -1;
    c++;
  }
  c++;
  gSky[w.x][w.y].inLoop = -1;
  PlainBeyond(w, PlainCopyAt, b2x, b2y);
  // A lone piece (c = 1) is not a chain here, so both outputs stay 0.
  if (!PlainInField(b2x, b2y) || gPlainCopy[b1x][b1y] != 0 || gPlainCopy[b2x][b2y] != 0 || c < 2) return;
  if (b1x == b2x && b1y == b2y) {
    *cnt = c;
    *lft = 1;
    return;
  }
  gSky[b1x][b1y].inLoop = 1;
  // Unlike PlainSweep, this flood also runs through existing pieces that open to each other. A
  // whole level is finished before the far end is checked, and its level is the distance with the
  // start as 1.
  for (int level = 1;; level++) {
    bool changed = false;
    for (int cy = 1; cy <= 8; cy++)
      for (int cx = 1; cx <= 15; cx++) {
        if (gSky[cx][cy].inLoop != level) continue;
        if (cx < 15 && PlainCellsConnect(cx, cy, cx + 1, cy)) {
          gSky[cx + 1][cy].inLoop = level + 1;
          changed = true;
        }
        if (cx > 1 && PlainCellsConnect(cx, cy, cx - 1, cy)) {
          gSky[cx - 1][cy].inLoop = level + 1;
          changed = true;
        }
        if (cy < 8 && PlainCellsConnect(cx, cy, cx, cy + 1)) {
          gSky[cx][cy + 1].inLoop = level + 1;
          changed = true;
        }
        if (cy > 1 && PlainCellsConnect(cx, cy, cx, cy - 1)) {
          gSky[cx][cy - 1].inLoop = level + 1;
          changed = true;
        }
      }
    if (gSky[b1x][b1y].inLoop != 0 && gSky[b2x][b2y].inLoop != 0) {
      *cnt += c;
      *lft += gSky[b2x][b2y].inLoop;
      return;
    }
    if (!changed) return;
  }
}

// One pass of the chain measure on the kinds from (x, y) entered in d:
// forward to the end, then back, marking the chain in the ghost layer.
// counted(x, y) is called for every cell the walk back leaves, before it
// is marked.
template <typename Counted>
static void PlainMeasurePass(int x, int y, int d, int &b1x, int &b1y, int &b2x, int &b2y, Counted counted) {
  tPlainWalk w = {x, y, d};
  // There is no closing test, so a chain with two ends is expected; on a ring only the cap stops
  // the walk.
  for (int n = 0; n < kPlainWalkCap && PlainStep(w, PlainKind); n++) {
  }
  PlainBeyond(w, PlainKind, b1x, b1y);
  w.d = kDirOpposite[PlainExit(PlainKind(w.x, w.y), w.d)];
  for (int n = 0; n < kPlainWalkCap; n++) {
    const int leftX = w.x, leftY = w.y;
    if (!PlainStep(w, PlainKind)) break;
    counted(leftX, leftY);
    gSky[leftX][leftY].ghost = gSky[leftX][leftY].kind;
  }
  // The last cell is marked but not passed to counted, which is why the callers' totals start at
  // 1.
  gSky[w.x][w.y].ghost = gSky[w.x][w.y].kind;
  PlainBeyond(w, PlainKind, b2x, b2y);
}

static int PlainEmptyFlood(int b1x, int b1y, int b2x, int b2y) {
  if (!PlainInField(b1x, b1y) || !PlainInField(b2x, b2y)) return 0;
  if (gSky[b1x][b1y].kind != 0 || gSky[b2x][b2y].kind != 0) return 0;
  return PlainSweep(b1x, b1y, b2x, b2y, [](int nx, int ny) { return gSky[nx][ny].kind == 0; });
}

int PlainChainMeasure(int x, int y, int *gap) {
  *gap = 0;
  int count = 1;
  int extra = 0;
  for (int cx = 0; cx <= 16; cx++)
    for (int cy = 0; cy <= 8; cy++) gSky[cx][cy].ghost = 0;
  const int kind = gSky[x][y].kind;
  // Up or down is tried first so that a 7 measures its vertical strand here and leaves the
  // horizontal one for the second pass. Left remains for a 1.
  int d0 = 3;
  if (PlainExit(kind, kDirUp) != 0) d0 = kDirUp;
  else if (PlainExit(kind, kDirDown) != 0) d0 = kDirDown;
  int b1x, b1y, b2x, b2y;
  PlainMeasurePass(x, y, d0, b1x, b1y, b2x, b2y, [&](int, int) { count++; });
  *gap += PlainEmptyFlood(b1x, b1y, b2x, b2y);
  if (kind == 7) {
    extra = 1;
    int c1x, c1y, c2x, c2y;
    PlainMeasurePass(x, y, kDirLeft, c1x, c1y, c2x, c2y, [&](int lx, int ly) {
      // Cells marked by the first pass are not counted twice. A vertical strand of 5 crossing the
      // middle of a horizontal 3 gives 5 + 2 = 7.
      if (gSky[lx][ly].ghost == 0) extra++;
    });
    // When both end columns match those of the first strand, the second is taken as the same chain
    // and adds neither cells nor gap.
    if (!(c1x == b1x && c2x == b2x)) {
      count += extra;
      *gap += PlainEmptyFlood(c1x, c1y, c2x, c2y);
    }
  }
  return count;
}

int PlainCloudClusterScore(uint8_t useMask) {
  auto value = [useMask](int x, int y) { return useMask ? gSky[x][y].inLoop : gSky[x][y].kind; };
  int sum = 0;
  // Clouds on the outer ring earn no score themselves but still count as neighbours. A 2x2 block
  // away from the ring scores 4, as each cloud has two neighbours and earns 1.
  for (int x = 2; x <= 14; x++)
    for (int y = 2; y <= 7; y++) {
      if (value(x, y) != 8) continue;
      int n = 0;
      if (value(x + 1, y) == 8) n++;
      if (value(x - 1, y) == 8) n++;
      if (value(x, y + 1) == 8) n++;
      if (value(x, y - 1) == 8) n++;
      if (n == 4) sum += 4;
      else if (n == 3) sum += 2;
      else if (n == 2) sum += 1;
    }
  return sum;
}

// Refreshes the mask even when it refuses. With apply at 0 it only reports whether the piece can
// turn; otherwise the turned piece goes into the mask alone. A 7 or an iced piece is refused.
uint8_t PlainRotatorTurnTry(int id, int x, int y, uint8_t apply) {
  for (int cx = 1; cx <= 15; cx++)
    for (int cy = 1; cy <= 8; cy++) gSky[cx][cy].inLoop = gSky[cx][cy].kind;
  const int kind = gSky[x][y].kind;
  if (kind < 1 || kind > 6 || gSky[x][y].ice != 0) return 0;
  if (apply) {
    // Indexed by the present kind: a 3 opens left and down, so clockwise it becomes 6 (left and
    // up) and the other way 4 (right and down).
    static const int kClockwise[7] = {0, 2, 1, 6, 3, 4, 5};
    static const int kCounter[7] = {0, 2, 1, 4, 5, 6, 3};
    gSky[x][y].inLoop = gSegmentShapes[id][1][1] == 34 ? kClockwise[kind] : kCounter[kind];
  }
  return 1;
}
