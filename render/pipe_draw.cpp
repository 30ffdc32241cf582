// The Pipe minigame: the pale bed along a cell's pipe and its red liquid.
#include "render/pipe_draw.h"

#include "render/draw_internal.h"
#include "render/quad.h"
#include "sky/segment.h"
#include "sky/sky.h"

namespace {

// Bar edges are pixel offsets from the cell's anchor, with y growing downward: {-3, -25, 3, -3} is
// an arm that reaches up.
struct tBar {
  int left, top, right, bottom;
};

// Arms of a drain or pump, by subtype 0..23.
enum { kArmLeft = 1, kArmRight = 2, kArmTop = 4, kArmBottom = 8 };
// Indexed by the ice field of a kind 7 cell. Entry 0 has no arms. LiquidDraw and PipeCellDraw both
// check the range before they index, so a new subtype means changing the table and those checks
// together.
const int kSubtypeArms[24] = {
    0,
    kArmBottom, kArmLeft, kArmTop, kArmRight,  // drains
    kArmBottom, kArmLeft, kArmTop, kArmRight,  // filled drains
    kArmBottom, kArmLeft, kArmTop, kArmRight,  // one-way pumps
    kArmTop | kArmBottom, kArmLeft | kArmRight,
    kArmRight | kArmBottom, kArmLeft | kArmBottom, kArmLeft | kArmTop, kArmRight | kArmTop,
    kArmLeft | kArmRight | kArmBottom, kArmLeft | kArmTop | kArmBottom,
    kArmLeft | kArmRight | kArmTop, kArmRight | kArmTop | kArmBottom,
    kArmLeft | kArmRight | kArmTop | kArmBottom};

// Bed bars of the pipes 1..6 (two at most; a zero-width bar is unused).
const tBar kBedBars[7][2] = {
    {},
    {{-25, -3, 25, 3}, {}},
    {{-3, -25, 3, 25}, {}},
    {{-25, -3, 4, 3}, {-3, 3, 3, 25}},
    {{-3, -4, 3, 25}, {3, -3, 25, 3}},
    {{-3, -25, 3, 2}, {3, -3, 25, 3}},
    {{-25, -3, 3, 3}, {-3, -25, 3, -3}}};

// Bed bars of a drain or pump arm, in the order left, right, top, bottom.
const tBar kArmBedBars[4] = {
    {-25, -3, 3, 3}, {-3, -3, 25, 3}, {-3, -25, 3, -3}, {-3, -4, 3, 25}};

constexpr double kBedR = 0.85, kBedG = 0.9, kBedB = 1, kBedA = 0.9;
constexpr double kLiquidR = 1, kLiquidG = 0.14901, kLiquidB = 0.14901, kLiquidA = 0.9;

void BedBarDraw(double x, double y, double angle, int l, int t, int r, int b) {
  QuadDraw(0, x, y, angle, l, t, r, b, 0, 0, 1, 1, kBedR, kBedG, kBedB, kBedA);
}

// Unlike a bed bar this takes no angle, so the liquid stays square to the grid even while the bed
// under it is turned.
void LiquidBarDraw(double x, double y, int l, int t, int r, int b) {
  QuadDraw(0, x, y, 0, l, t, r, b, 0, 0, 1, 1, kLiquidR, kLiquidG, kLiquidB, kLiquidA);
}

// One curve row: entry bit, first leg, second leg (with L = flow, m = min(flow, 28)).
void CurveLiquidDraw(double x, double y, int kind, int entry, int L, int m, bool secondLeg) {
  // The entry bits are 1 left, 2 right, 4 bottom and 8 top, so 4 and 8 are the reverse of kArmTop
  // and kArmBottom. The first leg grows from the entry edge to the far side of the bend, 28 pixels
  // in: 25 to the centre and 3 beyond. The second leg starts at the edge of the first, so the two
  // translucent bars meet without overlapping.
  switch (kind) {
    case 3:
      if (entry & 1) {
        LiquidBarDraw(x, y, -25, -3, m - 25, 3);
        // With flow 40 the first leg covers x -25 to 3 and this one y 3 to 15; at flow 50 it
        // reaches 25, the end of the bed.
        if (secondLeg) LiquidBarDraw(x, y, -3, 3, 3, L - 25);
      }
      if (entry & 4) {
        LiquidBarDraw(x, y, -3, 25 - m, 3, 25);
        if (secondLeg) LiquidBarDraw(x, y, 25 - L, -3, -3, 3);
      }
      break;
    case 4:
      if (entry & 2) {
        LiquidBarDraw(x, y, 25 - m, -3, 25, 3);
        if (secondLeg) LiquidBarDraw(x, y, -3, 3, 3, L - 25);
      }
      if (entry & 4) {
        LiquidBarDraw(x, y, -3, 25 - m, 3, 25);
        if (secondLeg) LiquidBarDraw(x, y, 3, -3, L - 25, 3);
      }
      break;
    case 5:
      if (entry & 2) {
        LiquidBarDraw(x, y, 25 - m, -3, 25, 3);
        if (secondLeg) LiquidBarDraw(x, y, -3, 25 - L, 3, -3);
      }
      if (entry & 8) {
        LiquidBarDraw(x, y, -3, -25, 3, m - 25);
        if (secondLeg) LiquidBarDraw(x, y, 3, -3, L - 25, 3);
      }
      break;
    case 6:
      if (entry & 1) {
        LiquidBarDraw(x, y, -25, -3, m - 25, 3);
        if (secondLeg) LiquidBarDraw(x, y, -3, 25 - L, 3, -3);
      }
      if (entry & 8) {
        LiquidBarDraw(x, y, -3, -25, 3, m - 25);
        if (secondLeg) LiquidBarDraw(x, y, 25 - L, -3, -3, 3);
      }
      break;
  }
}

void LiquidDraw(const tSkyCell* cell, double x, double y) {
  const int L = (int)cell->flow;
  const int m = (int)(cell->flow < 28 ? cell->flow : 28);
  const int entry = cell->flowEntry;
  switch (cell->kind) {
    case 1:
      // The entry bits are tested separately, so with both set the liquid grows from both ends.
      if (entry & 1) LiquidBarDraw(x, y, -25, -3, L - 25, 3);
      if (entry & 2) LiquidBarDraw(x, y, 25 - L, -3, 25, 3);
      break;
    case 2:
      if (entry & 4) LiquidBarDraw(x, y, -3, 25 - L, 3, 25);
      if (entry & 8) LiquidBarDraw(x, y, -3, -25, 3, L - 25);
      break;
    case 3: case 4: case 5: case 6:
      // The test uses the flow before it is cut to whole pixels. At 28.5 the second leg is already
      // on, but L is still 28 and its bar has no length yet.
      CurveLiquidDraw(x, y, cell->kind, entry, L, m, cell->flow > 28);
      break;
    case 7: {
      const int subtype = cell->ice;
      if (subtype >= 1 && subtype <= 8) {
        const int arms = kSubtypeArms[subtype];
        // In subtypes 1 to 8 the liquid runs inward from the outer end of the arm and stops just
        // past the centre, however far the flow goes on.
        if (arms & kArmBottom) LiquidBarDraw(x, y, -3, 25 - m, 3, 25);
        if (arms & kArmLeft) LiquidBarDraw(x, y, -25, -3, m - 25, 3);
        if (arms & kArmTop) LiquidBarDraw(x, y, -3, -25, 3, m - 25);
        if (arms & kArmRight) LiquidBarDraw(x, y, 25 - m, -3, 25, 3);
      } else if (subtype >= 9 && subtype <= 23 && cell->flow >= 25) {
        // Subtypes 9 to 23 show nothing before flow 25; then the liquid spreads from the centre
        // into all their arms at once. Flow 40 gives P = 15, and flow 50 gives 25, the outer end
        // of the bed.
        const int P = (int)(cell->flow - 25);
        const int arms = kSubtypeArms[subtype];
        if (arms & kArmLeft) LiquidBarDraw(x, y, -P, -3, 3, 3);
        if (arms & kArmRight) LiquidBarDraw(x, y, -3, -3, P, 3);
        if (arms & kArmTop) LiquidBarDraw(x, y, -3, -P, 3, -3);
        if (arms & kArmBottom) LiquidBarDraw(x, y, -3, 0, 3, P);
      }
      break;
    }
  }
}

}  // namespace

void PipeCellDraw(int column, int row) {
  // This has to come before gSky is indexed with the two coordinates.
  if (!SkyCellInGrid(column, row)) return;
  const tSkyCell* cell = &gSky[column][row];
  const int kind = cell->kind;
  if (kind < 1 || kind > 7) return;
  const double x = kCellPixels * column;
  const double y = kCellPixels * row;
  if (kind <= 6) {
    // the bars of pipes 1..6 turn with the piece above them
    const double angle = RotatorHoldTurn(column, row);
    for (const tBar& bar : kBedBars[kind]) {
      if (bar.left == bar.right) continue;
      BedBarDraw(x, y, angle, bar.left, bar.top, bar.right, bar.bottom);
    }
  } else if (cell->ice >= 1 && cell->ice <= 23) {
    const int arms = kSubtypeArms[cell->ice];
    for (int k = 0; k < 4; k++) {
      // Bit k of the mask selects bar k, so kArmBedBars must keep the order of the kArm values.
      if (!(arms & (1 << k))) continue;
      const tBar& bar = kArmBedBars[k];
      BedBarDraw(x, y, 0, bar.left, bar.top, bar.right, bar.bottom);
    }
  }
  // Drawn after the bed so that the liquid lies over it.
  if (cell->flowActive) LiquidDraw(cell, x, y);
}
