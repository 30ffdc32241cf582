#include "sky/segment.h"

#include <cstring>

#include "platform/rand.h"
#include "sky/sky.h"

// Lifetime: one segment.
tSegment gSegment;

void SegmentShapesReset() {
  memcpy(gSegmentShapes, kSegmentShapesInitial, sizeof(gSegmentShapes));
}

uint8_t SegmentIsSingle(int id) { return id >= 0 && id <= 2; }

uint8_t SegmentIsDroplet(int id) {
  return id == 26 || id == 27 || (id >= 77 && id <= 88);
}

uint8_t SegmentIsSpecial(int id) {
  return (id >= 26 && id <= 31) || id == 49 || id == 50 ||
         (id >= 76 && id <= 89) || id == 91;
}

uint8_t SegmentIsPath(int id) {
  return id >= 0 && id < kSegmentCount && !SegmentIsSpecial(id);
}

void ShapeCellsTurn(const int src[3][3], int dst[3][3], int clockwise) {
  int t[3][3];
  memcpy(t, src, sizeof(t));
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      dst[r][c] = clockwise ? t[2 - c][r] : t[c][2 - r];
}

int TemplateCodeTurn(int code, int clockwise) {
  switch (code) {
    case 1: return 2;
    case 2: return 1;
    case 3: return clockwise ? 6 : 4;
    case 4: return clockwise ? 3 : 5;
    case 5: return clockwise ? 4 : 6;
    case 6: return clockwise ? 5 : 3;
    case kCodeExpanderHorizontal: return kCodeExpanderVertical;
    case kCodeExpanderVertical: return kCodeExpanderHorizontal;
    case kCodeRotatorCw: return kCodeRotatorCcw;
    case kCodeRotatorCcw: return kCodeRotatorCw;
    case kCodeExpanderCurve3: return clockwise ? kCodeExpanderCurve6 : kCodeExpanderCurve4;
    case kCodeExpanderCurve4: return clockwise ? kCodeExpanderCurve3 : kCodeExpanderCurve5;
    case kCodeExpanderCurve5: return clockwise ? kCodeExpanderCurve4 : kCodeExpanderCurve6;
    case kCodeExpanderCurve6: return clockwise ? kCodeExpanderCurve5 : kCodeExpanderCurve3;
    default: return code;
  }
}

void ShapeTurn(int shape[3][3], int clockwise) {
  ShapeCellsTurn(shape, shape, clockwise);
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) shape[r][c] = TemplateCodeTurn(shape[r][c], clockwise);
}

void SlotsTurn(int slots[9], int clockwise) {
  int grid[3][3];
  memcpy(grid, slots, sizeof(grid));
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

uint8_t ShapeCollides(const int shape[3][3], int x, int y) {
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      if (shape[r][c] != 0 && SkyKindAt(x + c, y + r) != kKindEmpty) return 1;
  return 0;
}

void SegmentTemplateRotate(int id) {
  if (id < 0 || id >= kSegmentCount) return;
  if (id == kSegStar || id == kSegBalloon || id == kSegHeart || id == kSegMystery) return;
  ShapeTurn(gSegmentShapes[id], 1);
}

void TemplateRandomTurns(int id) {
  for (int k = 0;; k++) {
    int r = Rand() % 4;
    if (k >= r) break;
    SegmentTemplateRotate(id);
  }
}
