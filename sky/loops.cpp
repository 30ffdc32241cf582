// Loop tracing and removal: which cells are traced, how a trace decides that
// a path is closed, how the removal walk takes (or thaws) every piece of a
// closed loop, and how the loops of a call are classified.
#include "sky/loops.h"

#include <cstring>

#include "game/score.h"
#include "sky/loops_call.h"
#include "sky/score_bank.h"
#include "sky/sky.h"
#include "sky/specials.h"

tLoopCall gLoopCall;

// A removal walk steps at most once over each arm of each field cell.
constexpr int kWalkStepsMax = 2 * (kFieldMaxX - kFieldMinX + 1) * (kFieldMaxY - kFieldMinY + 1);

uint8_t LoopCellOf(int x, int y, int w) {
  return (gSky[x][y].loopBits & (w + 1)) != 0;
}

// The direction a trace enters its start piece with: up when the piece opens
// that way, else down, else left.
static int StartDirection(int kind) {
  if (kPieceExits[kind][kDirUp] != 0) return kDirUp;
  if (kPieceExits[kind][kDirDown] != 0) return kDirDown;
  return kDirLeft;
}

// Whether the path leaving (x, y) in direction e goes on into the next
// cell: e is a real exit and the next piece can be entered that way.
static uint8_t StepOpen(int x, int y, int e) {
  if (e == kDirNone) return 0;
  const int kind = gSky[x + kDirDx[e]][y + kDirDy[e]].kind;
  if (kind == kKindEmpty) return 0;
  return kPieceExits[kind][e] != 0;
}

static void ScratchMark(int x, int y, int d) {
  tSkyCell &cell = gSky[x][y];
  if (cell.kind != kKindCrossing)
    cell.ghost = cell.kind;
  else if (cell.ghost != 0)
    cell.ghost = 7;
  else
    cell.ghost = (d == kDirUp || d == kDirDown) ? 2 : 1;
}

// Follows the path from (sx, sy) entered in direction sd; 1 when it closes.
static uint8_t TraceClosed(int sx, int sy, int sd) {
  int x = sx, y = sy, d = sd;
  for (int guard = 0; guard <= kWalkStepsMax && gSky[x][y].kind != kKindEmpty; guard++) {
    const int e = kPieceExits[gSky[x][y].kind][d];
    if (!StepOpen(x, y, e)) return 0;
    ScratchMark(x, y, d);
    x += kDirDx[e];
    y += kDirDy[e];
    d = e;
    if (x == sx && y == sy) {
      if (gSky[sx][sy].kind == kKindCrossing && d != sd && d != kDirOpposite[sd]) continue;
      return 1;
    }
  }
  return 0;
}

// Takes, thaws or leaves the piece at (x, y), travelled through in
// direction d.
static void PieceProcess(int x, int y, int d) {
  tSkyCell &cell = gSky[x][y];
  int &handled = gLoopCall.handledIce[x][y];
  uint8_t &removed = gLoopCall.removed[x][y];
  const uint8_t iced = cell.ice != 0 || handled != 0;
  const uint8_t vertical = d == kDirUp || d == kDirDown;
  if (cell.kind == kKindCrossing) {
    if (iced && handled == 0) {
      SkyIceThaw(cell);
      handled = cell.kind;
      cell.removedHalf = cell.removedHalf != 0 ? 7 : (vertical ? 2 : 1);
    } else if (!iced) {
      cell.kind = vertical ? kKindHorizontal : kKindVertical;
      SkyCellRemovalRecord(x, y, removed ? 7 : (vertical ? 2 : 1), &removed);
    }
    return;
  }
  if (iced && handled == 0) {
    SkyIceThaw(cell);
    if (cell.kind != kKindEmpty) handled = cell.kind;
    cell.removedHalf = cell.removedHalf != 0 ? 7 : cell.kind;
  } else if (!iced) {
    SkyCellRemovalRecord(x, y, removed ? 7 : cell.kind, &removed);
    cell.kind = kKindEmpty;
    cell.fixed = 0;
  }
}

// Walks the closed path from (sx, sy) entered in direction sd as loop t,
// processing every piece on it.
static void RemovalWalk(int sx, int sy, int sd) {
  const int bit = gLoopCall.loops + 1;
  const uint8_t startCrossing = gSky[sx][sy].kind == kKindCrossing;
  int x = sx, y = sy, d = sd;
  for (int steps = 0; steps < kWalkStepsMax; steps++) {
    const tSkyCell &cell = gSky[x][y];
    if (cell.kind == kKindEmpty) break;
    const uint8_t alongStart = d == sd || d == kDirOpposite[sd];
    if (steps > 0 && x == sx && y == sy && (!startCrossing || alongStart)) break;
    if (gLoopCall.handledIce[x][y] != 0 && x == gLoopCall.refX && y == gLoopCall.refY &&
        (cell.kind != kKindCrossing || alongStart))
      break;
    const int e = kPieceExits[cell.kind][d];
    if (!StepOpen(x, y, e)) break;
    const int px = x, py = y;
    x += kDirDx[e];
    y += kDirDy[e];
    d = e;
    gSky[px][py].loopBits |= bit;
    PieceProcess(px, py, d);
    gSky[px][py].inLoop = 1;
    gLoopCall.steps++;
  }
  PieceProcess(x, y, d);
  gSky[x][y].inLoop = 1;
  gSky[x][y].loopBits |= bit;
  gLoopCall.loops++;
}

// Traces from (sx, sy) in direction sd and removes the loop when it closes.
static void TraceFrom(int sx, int sy, int sd) {
  if (!TraceClosed(sx, sy, sd)) return;
  if (gLoopCall.refX == 0 && gLoopCall.refY == 0) {
    gLoopCall.refX = sx;
    gLoopCall.refY = sy;
  }
  RemovalWalk(sx, sy, sd);
}

// Marks all-frozen and all-steel loops and takes the steel of an all-steel
// loop away at once.
static void LoopsClassify() {
  for (int w = 0; w < gLoopCall.loops; w++) {
    uint8_t frozen = 1, steel = 1;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        if (!LoopCellOf(x, y, w)) continue;
        const tSkyCell &cell = gSky[x][y];
        if (gLoopCall.handledIce[x][y] == 0) {
          frozen = 0;
          steel = 0;
        } else if (cell.ice != kIceSteel) {
          steel = 0;
        } else {
          frozen = 0;
        }
        gLoopCall.cellCount++;
        if (cell.ice == kIceSteel) gLoopCall.steelCount++;
      }
    if (frozen) gLoopCall.flags |= w + 1;
    if (!steel) continue;
    gLoopCall.flags |= (w + 1) * 4;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        if (!LoopCellOf(x, y, w)) continue;
        tSkyCell &cell = gSky[x][y];
        SkyCellRemovalRecord(x, y, cell.kind, &gLoopCall.removed[x][y]);
        SkySteelBreak(cell);
        cell.fixed = 0;
        cell.kind = kKindEmpty;
      }
  }
}

static void CallPrepare(int x, int y) {
  memset(&gLoopCall, 0, sizeof(gLoopCall));
  gLoopCall.refX = x;
  gLoopCall.refY = y;
  gLoopCall.steps = 1;
  for (int cx = 0; cx < kSkyColumns; cx++)
    for (int cy = 0; cy < kFieldMaxY + 2; cy++) {
      gSky[cx][cy].loopBits = 0;
      gSky[cx][cy].ghost = 0;
      gSky[cx][cy].inLoop = 0;
    }
}

uint8_t SkyResolveLoops(int x, int y) {
  if (gTutorialRound != kRoundNone && gTutorialTemplates) TemplateMismatchRemove();
  CallPrepare(x, y);
  if (x == 0 && y == 0) {
    for (int cx = kFieldMinX; cx <= kFieldMaxX; cx++)
      for (int cy = kFieldMinY; cy <= kFieldMaxY; cy++)
        TraceFrom(cx, cy, StartDirection(gSky[cx][cy].kind));
  } else if (SkyCellInField(x, y)) {
    const uint8_t crossing = gSky[x][y].kind == kKindCrossing;
    TraceFrom(x, y, StartDirection(gSky[x][y].kind));
    if (crossing) TraceFrom(x, y, kDirLeft);
  }
  if (gLoopCall.loops > 0) LoopsClassify();
  LoopCallScore();
  return gLoopCall.loops > 0;
}

void LoopInsideMark(int w) {
  for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
    uint8_t parity = 0;
    int pending = 0;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
      tSkyCell &cell = gSky[x][y];
      if (!LoopCellOf(x, y, w)) {
        cell.inside = parity;
        continue;
      }
      const int h = cell.removedHalf;
      if (h == 2 || h == 7) {
        parity ^= 1;
      } else if (h == 4 || h == 5) {
        pending = h;
        parity ^= 1;
      } else if (h == 3 || h == 6) {
        if ((h == 3 && pending == 4) || (h == 6 && pending == 5)) parity ^= 1;
        pending = 0;
      }
      cell.inside = 0;
    }
  }
}

uint8_t SkyResolveUntilDone(int x, int y) {
  uint8_t any = 0;
  while (SkyResolveLoops(x, y)) any = 1;
  return any;
}
