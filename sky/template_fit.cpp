#include "game/score.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"

// Practice round 5: a balloon is welcome only while some template cell
// holds a piece of the wrong kind.
static uint8_t BalloonHasWork() {
  for (int x = 0; x <= 16; x++)
    for (int y = 0; y <= 8; y++) {
      const tSkyCell &c = gSky[x][y];
      if (c.templateKind != 0 && c.kind != kKindEmpty && c.kind != c.templateKind) return 1;
    }
  return 0;
}

// Whether every cell of the shape, its box at (x0, y0), lands inside the
// field on an empty cell that the template expects with that code.
static bool ShapeFitsTemplateAt(const int shape[3][3], int x0, int y0) {
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) {
      const int code = shape[r][c];
      if (code == 0) continue;
      const int x = x0 + c;
      const int y = y0 + r;
      if (!SkyCellInField(x, y)) return false;
      const tSkyCell &cell = gSky[x][y];
      if (cell.kind != kKindEmpty || cell.templateKind != code) return false;
    }
  return true;
}

uint8_t TemplateSegmentFits(int id) {
  if (id < 0 || id >= kSegmentCount) return 0;
  TemplateMismatchRemove();
  if (gTutorialRound == kRoundBalloons && id == kSegBalloon) return BalloonHasWork();
  if (SegmentIsSpecial(id)) return 0;
  for (int turn = 0; turn < 4; turn++) {
    for (int y0 = 0; y0 <= 8; y0++)
      for (int x0 = 0; x0 <= 16; x0++)
        if (ShapeFitsTemplateAt(gSegmentShapes[id], x0, y0)) {
          TemplateRandomTurns(id);
          return 1;
        }
    SegmentTemplateRotate(id);
  }
  return 0;
}
