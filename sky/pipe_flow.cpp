// The Pipe minigame's liquid: from the pumps through the pipes into the
// drains, with its scoring, its win, its leaks and its collisions.
#include "sky/pipe_flow.h"

#include "game/score.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/specials_internal.h"

// A walk of PipeAllConnected that runs round a ring of pipes never reaches a
// drain; it gives up after this many steps.
static const int kConnectWalkSteps = 4 * kSkyColumns * kSkyRows;

// Lifetime: one update step; whether an unfilled drain is left on the field.
static bool sUnfilledDrainLeft;

static bool IsUnfilledDrain(const tSkyCell &cell) {
  return cell.kind == kKindCrossing && cell.ice >= 1 && cell.ice <= 4;
}

static bool UnfilledDrainLeft() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (IsUnfilledDrain(gSky[x][y])) return true;
  return false;
}

void PipeStepBegin() { sUnfilledDrainLeft = UnfilledDrainLeft(); }

static int BitDx(int bit) { return bit == kFlowRight ? 1 : (bit == kFlowLeft ? -1 : 0); }
static int BitDy(int bit) { return bit == kFlowDown ? 1 : (bit == kFlowUp ? -1 : 0); }

bool PipeTakes(int x, int y, int bit) {
  if (!SkyCellInField(x, y)) return false;
  const tSkyCell &n = gSky[x][y];
  int k = n.kind;
  bool drain = k == kKindCrossing;
  switch (bit) {
    case kFlowRight: return k == 1 || k == 3 || k == 6 || (drain && n.ice == 2);
    case kFlowLeft: return k == 1 || k == 4 || k == 5 || (drain && n.ice == 4);
    case kFlowUp: return k == 2 || k == 3 || k == 4 || (drain && n.ice == 1);
    case kFlowDown: return k == 2 || k == 5 || k == 6 || (drain && n.ice == 3);
  }
  return false;
}

static bool IsPipe(int x, int y) {
  int k = gSky[x][y].kind;
  return k >= kKindHorizontal && k <= kKindCurveTopLeft;
}

// Pump outlets by subtype 9..23, in the order left, right, up, down.
static int PumpOutlets(int subtype) {
  static const int kOutlets[15] = {
      kFlowDown,                               // 9
      kFlowLeft,                               // 10
      kFlowUp,                                 // 11
      kFlowRight,                              // 12
      kFlowUp | kFlowDown,                     // 13
      kFlowLeft | kFlowRight,                  // 14
      kFlowRight | kFlowDown,                  // 15
      kFlowLeft | kFlowDown,                   // 16
      kFlowLeft | kFlowUp,                     // 17
      kFlowRight | kFlowUp,                    // 18
      kFlowLeft | kFlowRight | kFlowDown,      // 19
      kFlowLeft | kFlowUp | kFlowDown,         // 20
      kFlowLeft | kFlowRight | kFlowUp,        // 21
      kFlowRight | kFlowUp | kFlowDown,        // 22
      kFlowLeft | kFlowRight | kFlowUp | kFlowDown};  // 23
  if (subtype < 9 || subtype > 23) return 0;
  return kOutlets[subtype - 9];
}

static bool IsPump(const tSkyCell &cell) {
  return cell.kind == kKindCrossing && cell.ice >= 9 && cell.ice <= 23;
}

static void PipeLost() { RoundEndLost(); }

// The excess e leaves cell (x, y) moving in direction bit; 1 when a
// neighbour took it.
static bool PipePassOn(int x, int y, int bit, double e, bool pipesOnly) {
  int nx = x + BitDx(bit), ny = y + BitDy(bit);
  if (!PipeTakes(nx, ny, bit)) return false;
  if (pipesOnly && !IsPipe(nx, ny)) return false;
  tSkyCell &n = gSky[nx][ny];
  if (n.flow > 45) return false;
  n.flowEntry |= bit;
  n.flow = e;
  n.flowActive = 1;
  return true;
}

// Outlets of a pipe piece by its kind and entry bits, in the table's order;
// returns how many.
static int PipeOutlets(int kind, int entry, int out[2]) {
  // Per kind: the entry bit and the outlet it gives, twice.
  static const int kRules[7][4] = {
      {0, 0, 0, 0},
      {kFlowRight, kFlowRight, kFlowLeft, kFlowLeft},
      {kFlowDown, kFlowDown, kFlowUp, kFlowUp},
      {kFlowRight, kFlowDown, kFlowUp, kFlowLeft},
      {kFlowLeft, kFlowDown, kFlowUp, kFlowRight},
      {kFlowLeft, kFlowUp, kFlowDown, kFlowRight},
      {kFlowRight, kFlowUp, kFlowDown, kFlowLeft}};
  int n = 0;
  if (kind < 1 || kind > 6) return 0;
  if (entry & kRules[kind][0]) out[n++] = kRules[kind][1];
  if (entry & kRules[kind][2]) out[n++] = kRules[kind][3];
  return n;
}

static void DrainFill(int x, int y) {
  tSkyCell &cell = gSky[x][y];
  cell.ice += 4;
  int d = gSettings.difficulty;
  double p = 500.0 * (d + 1);
  sUnfilledDrainLeft = UnfilledDrainLeft();
  if (!sUnfilledDrainLeft) p += (gScore.score + p) / 2;
  gScore.score = (int)(gScore.score + p);
  gScore.pipeScore = gScore.score;
  ScorePopupSpawn(50.0 * x + 10, 50.0 * y, (int)p, 0, 0);
  int column = x < 0 ? 0 : (x > 15 ? 15 : x);
  SamplePlay(kSoundDrainFill, column, 0.6);
}

void PipeCellStep(int x, int y, double dt) {
  if (gScore.gameOver) return;
  if (!sUnfilledDrainLeft) {
    RoundEndWon();
    int d = gSettings.difficulty;
    if (d >= 0 && d < kDifficultyCount) CounterAdd(&gStatistics[d].pipeWon, 1);
    return;
  }
  tSkyCell &cell = gSky[x][y];
  if (!gScore.pipeRunning || gScore.paused || !cell.flowActive || cell.flow >= 50) return;
  int d = gSettings.difficulty;

  if (cell.flow > 15 && IsUnfilledDrain(cell)) DrainFill(x, y);

  gScore.pipeScore += dt * (d + 1) * (gScore.pipeSpeed > 1 ? 10 : 0.5);
  gScore.score = (int)gScore.pipeScore;

  int entry = cell.flowEntry;
  if (cell.flow > 26 && !(entry == 0 || entry == 1 || entry == 2 || entry == 4 || entry == 8))
    PipeLost();
  if (gScore.gameOver) return;

  double factor = d + 1 > 2 ? d + 1 : 2;
  cell.flow += dt * 0.1 * factor * gScore.pipeSpeed;
  if (cell.flow < 50) return;

  double e = cell.flow - 50;
  cell.flow = 50;
  bool pump = IsPump(cell);
  int outlets[4];
  int count = 0;
  if (pump) {
    static const int kPumpOrder[4] = {kFlowLeft, kFlowRight, kFlowUp, kFlowDown};
    int bits = PumpOutlets(cell.ice);
    for (int i = 0; i < 4; i++) {
      if (bits & kPumpOrder[i]) outlets[count++] = kPumpOrder[i];
    }
  } else if (IsPipe(x, y)) {
    count = PipeOutlets(cell.kind, entry, outlets);
  }
  bool leak = false;
  for (int i = 0; i < count; i++) {
    if (!PipePassOn(x, y, outlets[i], e, pump)) leak = true;
  }
  if (pump) gScore.pipeSpeed = PipeAllConnected() ? 10 : 1;
  if (leak) PipeLost();
}

// ---- the way ahead --------------------------------------------------------------------

// The opening a pipe sends a walk through, by its first listed entry bit.
static int PipeWalkExit(int kind, int bits) {
  switch (kind) {
    case 1: return (bits & kFlowRight) ? kFlowRight : kFlowLeft;
    case 2: return (bits & kFlowDown) ? kFlowDown : kFlowUp;
    case 3: return (bits & kFlowRight) ? kFlowDown : kFlowLeft;
    case 4: return (bits & kFlowLeft) ? kFlowDown : kFlowRight;
    case 5: return (bits & kFlowLeft) ? kFlowUp : kFlowRight;
    case 6: return (bits & kFlowRight) ? kFlowUp : kFlowLeft;
  }
  return 0;
}

// One walk from a liquid front; 1 when it ends at a drain or pump.
static bool PipeWalk(int x, int y, int k) {
  static const int kSideBits[4] = {kFlowLeft, kFlowRight, kFlowUp, kFlowDown};
  int bits = gSky[x][y].flowEntry;
  for (int step = 0; step < kConnectWalkSteps; step++) {
    const tSkyCell &cell = gSky[x][y];
    int move;
    if (IsPipe(x, y)) {
      move = PipeWalkExit(cell.kind, bits);
      if (!PipeTakes(x + BitDx(move), y + BitDy(move), move)) return false;
    } else if (cell.kind == kKindCrossing) {
      if (!IsPump(cell) || !(PumpOutlets(cell.ice) & kSideBits[k])) return true;
      move = kSideBits[k];
      int nx = x + BitDx(move), ny = y + BitDy(move);
      if (!PipeTakes(nx, ny, move) || !IsPipe(nx, ny)) return false;
    } else {
      return false;
    }
    x += BitDx(move);
    y += BitDy(move);
    bits = move;
  }
  return false;
}

uint8_t PipeAllConnected() {
  if (!gScore.pipeRunning || gScore.gameOver) return 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &cell = gSky[x][y];
      if (!cell.flowActive || cell.flow >= 50) continue;
      for (int k = 0; k < 4; k++) {
        if (!PipeWalk(x, y, k)) return 0;
      }
    }
  }
  return 1;
}
