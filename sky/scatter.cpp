/*
 * Fills the board with random content by writing straight into gSky. Debris and gold take empty
 * inner cells, while the pause pattern uses the separate ghost values and leaves the pieces alone.
 * Each pattern cell is chosen to meet the openings of its left and upper neighbours, so rows are
 * built from the top down.
 */
#include "sky/scatter.h"

#include "platform/rand.h"
#include "sky/sky.h"

// Scatter and gold keep off the outermost ring of the field.
static constexpr int kInnerMinX = 2;
static constexpr int kInnerMaxX = 14;
static constexpr int kInnerMinY = 2;
static constexpr int kInnerMaxY = 7;
static constexpr int kInnerCells = (kInnerMaxX - kInnerMinX + 1) * (kInnerMaxY - kInnerMinY + 1);

static bool InnerAreaHasEmptyCell() {
  for (int x = kInnerMinX; x <= kInnerMaxX; x++)
    for (int y = kInnerMinY; y <= kInnerMaxY; y++)
      if (gSky[x][y].kind == kKindEmpty) return true;
  return false;
}

void SkyScatterPieces(int n) {
  for (int i = 0; i < n; i++) {
    // Asking for more pieces than the inner area has room for would draw
    // cells for ever; stop once it is full.
    if (!InnerAreaHasEmptyCell()) return;
    int x, y;
    do {
      x = 2 + Rand() % 13;
      y = 2 + Rand() % 6;
    } while (gSky[x][y].kind != kKindEmpty);
    int kind = Rand() % 6 + 1;
    // One draw in seven moves up a kind, so 7 comes only from a 6: 1 chance in 42, against 6 in 42
    // for kind 1 and 7 in 42 for each kind between.
    if (Rand() % 7 == 0) kind += 1;
    gSky[x][y].kind = kind;
    gSky[x][y].fixed = 1;
  }
}

void GoldSpawn(int n) {
  int cellX[kInnerCells];
  int cellY[kInnerCells];
  for (int i = 0; i < n; i++) {
    // The list is rebuilt for each nugget because the one before took a cell.
    int count = 0;
    for (int x = kInnerMinX; x <= kInnerMaxX; x++)
      for (int y = kInnerMinY; y <= kInnerMaxY; y++)
        if (gSky[x][y].kind == kKindEmpty) {
          cellX[count] = x;
          cellY[count] = y;
          count++;
        }
    if (count == 0) return;
    const int pick = Rand() % count;
    tSkyCell &c = gSky[cellX[pick]][cellY[pick]];
    c.kind = kKindGold;
    c.goldFrameTime = 0;
    c.goldFrame = Rand() % 9;
    c.goldAngle = Rand() % 360;
    // Undoes the row's 50 pixels per cell and adds 100 more: row 3 gives -250.
    c.offsetY = -(50.0 * cellY[pick] + 100);
  }
}

static bool OpensRight(int kind) { return kind == 1 || kind == 4 || kind == 5 || kind == 7; }
static bool OpensDown(int kind) { return kind == 2 || kind == 3 || kind == 4 || kind == 7; }

static void PausePatternRowBuild(int y) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    // The left and top edges count as open, so the first cell of row 1 gets 6 or 7.
    const bool fromLeft = x == kFieldMinX || OpensRight(gSky[x - 1][y].ghost);
    const bool fromAbove = y == 1 || OpensDown(gSky[x][y - 1].ghost);
    int candidates[2];
    int count = 0;
    if (fromLeft && !fromAbove) {
      candidates[count++] = 1;
      candidates[count++] = 3;
    } else if (!fromLeft && fromAbove) {
      candidates[count++] = 2;
      candidates[count++] = 5;
    } else if (!fromLeft && !fromAbove) {
      candidates[count++] = 4;
    } else {
      candidates[count++] = 6;
      // Offered one time in five and then picked half the time, so 7 fills about a tenth of these
      // cells.
      if (Rand() % 5 == 0) candidates[count++] = 7;
    }
    const int pick = Rand() % count;
    gSky[x][y].ghost = candidates[pick];
  }
}

void PausePatternGenerate(int scroll) {
  if (scroll) {
    // Ascending y reads each row before overwriting it; row 10 is rebuilt last, to fit the new row
    // 9.
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = 0; y <= 9; y++) gSky[x][y].ghost = gSky[x][y + 1].ghost;
    PausePatternRowBuild(10);
    return;
  }
  for (int y = 1; y <= 10; y++) PausePatternRowBuild(y);
}
