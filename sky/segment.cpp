/*
 * Keeps the current segment's state and the table of segment shapes, and answers questions about
 * both. A shape is a 3x3 grid of codes, with 0 for a hole, found by segment id. Turning a shape
 * moves its cells and also turns the code in each cell. Turns of a template are written into the
 * shared table and stay there until SegmentShapesReset copies the initial shapes back.
 */
#include "sky/segment.h"

#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "resources/sound.h"
#include "sky/sky.h"

// Lifetime: one segment.
tSegment gSegment;

void SegmentShapesReset() {
  memcpy(gSegmentShapes, kSegmentShapesInitial, sizeof(gSegmentShapes));
}

// Appearing counts the timer down to 0 and then hands over to steering; abandoned counts it up to
// full. The result is true only when an abandoned segment has reached full, and stays so on
// further calls while the phase is unchanged.
bool SegmentPhaseAdvance(double dt) {
  if (gSegment.phase == kPhaseAppearing) {
    // The timer is exactly full only before the first countdown step, which makes the sound play
    // once.
    if (gSegment.phaseTimer == kPhaseTimerFull) SamplePlay(kSoundArrive, 8, 0.1);
    gSegment.phaseTimer -= 2 * dt;
    if (gSegment.phaseTimer <= 0) {
      gSegment.phaseTimer = 0;
      gSegment.phase = kPhaseSteering;
    }
  } else if (gSegment.phase == kPhaseAbandoned) {
    gSegment.phaseTimer += 2 * dt;
    if (gSegment.phaseTimer >= kPhaseTimerFull) {
      gSegment.phaseTimer = kPhaseTimerFull;
      gScore.clock = 0;
      return true;
    }
  }
  return false;
}

uint8_t SegmentIsSingle(int id) { return id >= kSegStraight && id <= kSegCrossing; }

uint8_t SegmentIsDroplet(int id) {
  return id == kSegDroplet || id == kSegDroplets2x2 || (id >= kSegDropletShapeFirst && id <= kSegDropletShapeLast);
}

uint8_t SegmentIsSpecial(int id) {
  return (id >= kSegDroplet && id <= kSegBalloon) || id == kSegHeart || id == kSegMystery ||
         (id >= kSegCrossingExpander && id <= kSegCurveExpander) || id == kSegMorph;
}

uint8_t SegmentIsPath(int id) {
  return id >= 0 && id < kSegmentCount && !SegmentIsSpecial(id);
}

void ShapeCellsTurn(const int src[3][3], int dst[3][3], int clockwise) {
  // The copy lets src and dst be the same grid, as ShapeTurn and SlotsTurn pass them. Clockwise,
  // the top left cell lands at the top right.
  int t[3][3];
  memcpy(t, src, sizeof(t));
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      dst[r][c] = clockwise ? t[2 - c][r] : t[c][2 - r];
}

// Curve expander codes 66..69 stand for the curve kinds 3..6 they land as.
static constexpr int kCurveExpanderShift = kCodeExpanderCurve3 - kKindCurveBottomLeft;

int TemplateCodeTurn(int code, int clockwise) {
  if (code >= kKindHorizontal && code <= kKindCurveTopLeft)
    return clockwise ? kKindTurnCw[code] : kKindTurnCcw[code];
  // Shifted down by 63 to the curve kinds, turned there and shifted back, so 67 is turned as kind
  // 4.
  if (code >= kCodeExpanderCurve3 && code <= kCodeExpanderCurve6)
    return kCurveExpanderShift + TemplateCodeTurn(code - kCurveExpanderShift, clockwise);
  switch (code) {
    case kCodeExpanderHorizontal: return kCodeExpanderVertical;
    case kCodeExpanderVertical: return kCodeExpanderHorizontal;
    case kCodeRotatorCw: return kCodeRotatorCcw;
    case kCodeRotatorCcw: return kCodeRotatorCw;
    default: return code;
  }
}

void ShapeTurn(int shape[3][3], int clockwise) {
  // Both steps are needed: moving the cells alone would leave a horizontal piece horizontal in its
  // new place.
  ShapeCellsTurn(shape, shape, clockwise);
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) shape[r][c] = TemplateCodeTurn(shape[r][c], clockwise);
}

void SlotsTurn(int slots[9], int clockwise) {
  int grid[3][3];
  memcpy(grid, slots, sizeof(grid));
  // Only the positions change; unlike in ShapeTurn, the slot values are left as they are.
  ShapeCellsTurn(grid, grid, clockwise);
  memcpy(slots, grid, sizeof(grid));
}

uint8_t ShapeColumnHasCell(const int shape[3][3], int column) {
  if (column < 0 || column > 2) return 0;
  return shape[0][column] != 0 || shape[1][column] != 0 || shape[2][column] != 0;
}

uint8_t ShapeRowHasCell(const int shape[3][3], int row) {
  if (row < 0 || row > 2) return 0;
  return shape[row][0] != 0 || shape[row][1] != 0 || shape[row][2] != 0;
}

// x and y are the field cell under the grid's top left corner, and holes never collide.
uint8_t ShapeCollides(const int shape[3][3], int x, int y) {
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      if (shape[r][c] != 0 && SkyKindAt(x + c, y + r) != kKindEmpty) return 1;
  return 0;
}

// The crossing expander grows every way; the others only where the kind they land as has an
// opening.
uint8_t ExpanderGrowsToward(int id, int centre, int dir) {
  if (id == kSegCrossingExpander) return 1;
  switch (dir) {
    case kDirRight:
      return centre == kCodeExpanderHorizontal || centre == kCodeExpanderCurve4 ||
             centre == kCodeExpanderCurve5;
    case kDirLeft:
      return centre == kCodeExpanderHorizontal || centre == kCodeExpanderCurve3 ||
             centre == kCodeExpanderCurve6;
    case kDirDown:
      return centre == kCodeExpanderVertical || centre == kCodeExpanderCurve3 ||
             centre == kCodeExpanderCurve4;
    case kDirUp:
      return centre == kCodeExpanderVertical || centre == kCodeExpanderCurve5 ||
             centre == kCodeExpanderCurve6;
  }
  return 0;
}

int ExpanderCentreKind(int id, int centre) {
  if (id == kSegCrossingExpander) return kKindCrossing;
  switch (centre) {
    case kCodeExpanderHorizontal: return kKindHorizontal;
    case kCodeExpanderVertical: return kKindVertical;
    case kCodeExpanderCurve3:
    case kCodeExpanderCurve4:
    case kCodeExpanderCurve5:
    case kCodeExpanderCurve6: return centre - kCurveExpanderShift;
  }
  return kKindEmpty;
}

// Changes the shared table, so later uses of this id start from the turned shape.
void SegmentTemplateRotate(int id) {
  if (id < 0 || id >= kSegmentCount) return;
  if (id == kSegStar || id == kSegBalloon || id == kSegHeart || id == kSegMystery) return;
  ShapeTurn(gSegmentShapes[id], 1);
}

void TemplateRandomTurns(int id) {
  // r is drawn anew on each pass, so the four outcomes are not equally likely: 0, 1, 2 and 3 turns
  // have 8, 12, 9 and 3 chances in 32. At k = 3 no draw can exceed k, which ends the loop.
  for (int k = 0;; k++) {
    int r = Rand() % 4;
    if (k >= r) break;
    SegmentTemplateRotate(id);
  }
}
