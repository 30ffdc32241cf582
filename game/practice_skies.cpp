// The prepared skies of seven practice rounds. Several leave loop templates
// in the layers of gTutorialGroups, which the loop resolution shows one
// after the other as the round goes on.
#include <cstring>

#include "game/practice.h"
#include "game/score.h"
#include "platform/rand.h"
#include "sky/generator.h"
#include "sky/segment.h"
#include "sky/sky.h"

// A placement that fails this many tries in a row starts its sky anew.
constexpr int kPlacementTries = 100;
// From this try on the frozen sky needs only one piece of the hardest ice.
constexpr int kFrostRelaxTry = 100;

// ---- small helpers -------------------------------------------------------------------------

static void FieldKindsClear() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gSky[x][y].kind = kKindEmpty;
}

static void FieldKindsAndTemplatesClear() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      gSky[x][y].kind = kKindEmpty;
      gSky[x][y].templateKind = 0;
    }
}

// Copies the field's template kinds into a layer of gTutorialGroups.
static void TemplatesToLayer(int layer) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      gTutorialGroups[layer][x][y] = gSky[x][y].templateKind;
}

static bool CellBare(int x, int y) {
  return gSky[x][y].kind == kKindEmpty && gSky[x][y].templateKind == 0;
}

static void KindSet(int x, int y, int kind) { gSky[x][y].kind = kind; }

// ---- round 1 ----------------------------------------------------------------------------

void TutorialSkyCrossings() {
  FieldKindsClear();
  int cellX[(kFieldMaxX + 1) * (kFieldMaxY + 1)];
  int cellY[(kFieldMaxX + 1) * (kFieldMaxY + 1)];
  int count = 0;
  while (count < 2) {
    for (int k = 0; k < 2; k++) {
      LoopTemplateGenerate(18 + 2 * k, 3, 3, 6, 10, true, 0, 0);
      TemplatesToLayer(k);
    }
    count = 0;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        const int a = gTutorialGroups[0][x][y], b = gTutorialGroups[1][x][y];
        if ((a == kKindHorizontal && b == kKindVertical) || (a == kKindVertical && b == kKindHorizontal)) {
          cellX[count] = x;
          cellY[count] = y;
          count++;
        }
      }
  }
  const int i = Rand() % count;
  int j;
  do j = Rand() % count;
  while (j == i);
  gTutorialGroups[2][0][0] = (uint8_t)cellX[i];
  gTutorialGroups[2][0][1] = (uint8_t)cellY[i];
  gTutorialGroups[3][0][0] = (uint8_t)cellX[j];
  gTutorialGroups[3][0][1] = (uint8_t)cellY[j];
}

// ---- round 6 ----------------------------------------------------------------------------

// Whether a template of the field lies on a piece.
static bool TemplateOverPieces() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].templateKind != 0 && gSky[x][y].kind != kKindEmpty) return true;
  return false;
}

// Turns the template of group g into pieces of the same class, each turned
// at random.
static void GroupScramble(int g) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      const int t = cell.templateKind;
      if (t == 0) continue;
      if (t == kKindHorizontal || t == kKindVertical)
        cell.kind = Rand() % 2 + 1;
      else
        cell.kind = Rand() % 4 + 3;
      gTutorialGroups[0][x][y] = (uint8_t)g;
      gTutorialGroups[1][g - 1][0] += 1;
      cell.templateKind = 0;
    }
}

// Places the nine groups; false when one of them found no room.
static bool GroupsPlace() {
  for (int g = 1; g <= 9; g++) {
    bool placed = false;
    for (int t = 0; t < kPlacementTries && !placed; t++) {
      const int length = Rand() % 3 + 8;
      LoopTemplateGenerate(length, 0, 0, 6, 6, false, 0, 0);
      placed = !TemplateOverPieces();
    }
    if (!placed) return false;
    GroupScramble(g);
  }
  return true;
}

void TutorialSkyGroups() {
  do {
    memset(gTutorialGroups, 0, sizeof gTutorialGroups);
    FieldKindsAndTemplatesClear();
  } while (!GroupsPlace());
}

// ---- round 7 ----------------------------------------------------------------------------

static void RowFill(int y, int x0, int x1, int kind) {
  for (int x = x0; x <= x1; x++) KindSet(x, y, kind);
}

static void ColumnFill(int x, int y0, int y1, int kind) {
  for (int y = y0; y <= y1; y++) KindSet(x, y, kind);
}

// The figure-eight in its two mirror images, on the columns L, M, Q (0, 1,
// 2) and rows T, R, B (0, 1, 2) of its draw: six corners {column, row,
// kind}, two runs of horizontals {row, from column, to column} and two runs
// of verticals {column, from row, to row}, each run between its two ends.
struct tEightPlan {
  int corners[6][3];
  int horizontals[2][3];
  int verticals[2][3];
};

static const tEightPlan kEightPlans[2] = {
    {{{0, 0, 4}, {1, 0, 3}, {2, 2, 6}, {1, 2, 5}, {0, 1, 5}, {2, 1, 3}},
     {{0, 0, 1}, {2, 1, 2}},
     {{0, 0, 1}, {2, 1, 2}}},
    {{{2, 0, 3}, {1, 0, 4}, {0, 2, 5}, {1, 2, 6}, {2, 1, 6}, {0, 1, 4}},
     {{2, 0, 1}, {0, 1, 2}},
     {{2, 0, 1}, {0, 1, 2}}},
};

// A figure-eight whose crossing and the two lines through it are missing.
static void FigureEightPlace() {
  const int m = Rand() % 10 + 3;
  const int r = Rand() % 3 + 3;
  int l = m - 2 - Rand() % 4;
  int q = m + 2 + Rand() % 4;
  int t = r - 2 - Rand() % 3;
  int b = r + 2 + Rand() % 3;
  if (l < kFieldMinX) l = kFieldMinX;
  if (q > kFieldMaxX) q = kFieldMaxX;
  if (t < kFieldMinY) t = kFieldMinY;
  if (b > kFieldMaxY) b = kFieldMaxY;
  const int xs[3] = {l, m, q};
  const int ys[3] = {t, r, b};
  const tEightPlan &plan = kEightPlans[Rand() % 2];
  for (const auto &c : plan.corners) KindSet(xs[c[0]], ys[c[1]], c[2]);
  for (const auto &h : plan.horizontals) RowFill(ys[h[0]], xs[h[1]] + 1, xs[h[2]] - 1, kKindHorizontal);
  for (const auto &v : plan.verticals) ColumnFill(xs[v[0]], ys[v[1]] + 1, ys[v[2]] - 1, kKindVertical);
}

struct tRectangle {
  int left, top, right, bottom;
};

// Corners and sides of a rectangle, named as the sky builder counts them.
enum { kCornerTopLeft, kCornerTopRight, kCornerBottomLeft, kCornerBottomRight };
enum { kSideTop, kSideBottom, kSideRight, kSideLeft };

static void CornerPlace(const tRectangle &q, int corner) {
  switch (corner) {
    case kCornerTopLeft: KindSet(q.left, q.top, 4); break;
    case kCornerTopRight: KindSet(q.right, q.top, 3); break;
    case kCornerBottomLeft: KindSet(q.left, q.bottom, 5); break;
    case kCornerBottomRight: KindSet(q.right, q.bottom, 6); break;
  }
}

static void SidePlace(const tRectangle &q, int side) {
  switch (side) {
    case kSideTop: RowFill(q.top, q.left + 1, q.right - 1, kKindHorizontal); break;
    case kSideBottom: RowFill(q.bottom, q.left + 1, q.right - 1, kKindHorizontal); break;
    case kSideRight: ColumnFill(q.right, q.top + 1, q.bottom - 1, kKindVertical); break;
    case kSideLeft: ColumnFill(q.left, q.top + 1, q.bottom - 1, kKindVertical); break;
  }
}

static bool RectangleBorderEmpty(const tRectangle &q) {
  for (int x = q.left + 1; x <= q.right - 1; x++)
    if (gSky[x][q.top].kind != kKindEmpty || gSky[x][q.bottom].kind != kKindEmpty) return false;
  for (int y = q.top; y <= q.bottom; y++)
    if (gSky[q.left][y].kind != kKindEmpty || gSky[q.right][y].kind != kKindEmpty) return false;
  return true;
}

// Draws a rectangle's place: top, bottom, left, right in that order.
static tRectangle RectangleDraw() {
  tRectangle q;
  q.top = Rand() % 5 + 1;
  do q.bottom = q.top + 3 + Rand() % 6;
  while (q.bottom > kFieldMaxY);
  q.left = Rand() % 12 + 1;
  do q.right = q.left + 3 + Rand() % 8;
  while (q.right > kFieldMaxX);
  return q;
}

// The pieces of rectangle k: 0 two opposite corners, 1 three corners and
// the two sides between them, 2 all but one side, 3 the corners and two
// sides.
static void RectanglePieces(const tRectangle &q, int k) {
  // Three corners and their two sides, by the draw q of k = 1.
  static const int kThree[4][5] = {
      {kCornerTopRight, kCornerBottomLeft, kCornerBottomRight, kSideBottom, kSideRight},
      {kCornerTopLeft, kCornerBottomLeft, kCornerBottomRight, kSideBottom, kSideLeft},
      {kCornerTopLeft, kCornerBottomLeft, kCornerTopRight, kSideTop, kSideLeft},
      {kCornerTopLeft, kCornerBottomRight, kCornerTopRight, kSideTop, kSideRight},
  };
  switch (k) {
    case 0:
      if (Rand() % 2 == 0) {
        CornerPlace(q, kCornerTopLeft);
        CornerPlace(q, kCornerBottomRight);
      } else {
        CornerPlace(q, kCornerTopRight);
        CornerPlace(q, kCornerBottomLeft);
      }
      break;
    case 1: {
      const int *three = kThree[Rand() % 4];
      for (int i = 0; i < 3; i++) CornerPlace(q, three[i]);
      SidePlace(q, three[3]);
      SidePlace(q, three[4]);
      break;
    }
    case 2: {
      for (int c = 0; c < 4; c++) CornerPlace(q, c);
      const int s = Rand() % 4;
      for (int side = 0; side < 4; side++)
        if (side != s) SidePlace(q, side);
      break;
    }
    case 3: {
      for (int c = 0; c < 4; c++) CornerPlace(q, c);
      const int s1 = Rand() % 4;
      int s2;
      do s2 = Rand() % 4;
      while (s2 == s1);
      SidePlace(q, s1);
      SidePlace(q, s2);
      break;
    }
  }
}

static bool RectanglesPlace() {
  for (int k = 0; k < 4; k++) {
    bool placed = false;
    tRectangle q = {};
    for (int t = 0; t < kPlacementTries && !placed; t++) {
      q = RectangleDraw();
      placed = RectangleBorderEmpty(q);
    }
    if (!placed) return false;
    RectanglePieces(q, k);
  }
  return true;
}

void TutorialSkyBlanks() {
  do {
    for (int x = 1; x < kSkyColumns; x++)
      for (int y = 0; y < kSkyRows; y++) gSky[x][y].kind = kKindEmpty;
    FigureEightPlace();
  } while (!RectanglesPlace());
}

// ---- round 9 ----------------------------------------------------------------------------

void TutorialSkyFrost() {
  for (int tries = 1;; tries++) {
    FieldKindsClear();
    for (int k = 0; k < 4; k++) {
      LoopTemplateGenerate(20, 3, 3, 6, 8, true, 0, 0);
      TemplatesToLayer(k);
    }
    int iceCells[4] = {};  // by ice level, 0 the empty cells
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        const int l0 = gTutorialGroups[0][x][y], l1 = gTutorialGroups[1][x][y];
        const int l2 = gTutorialGroups[2][x][y], l3 = gTutorialGroups[3][x][y];
        int ice = 0;
        if (l3 != 0 && l3 == l2 && l3 == l1 && l3 == l0)
          ice = 3;
        else if (l3 != 0 && l3 == l2 && l3 == l1)
          ice = 2;
        else if (l3 != 0 && l3 == l2)
          ice = 1;
        // An empty cell keeps no ice from an earlier try.
        gSky[x][y].kind = ice ? l3 : kKindEmpty;
        gSky[x][y].ice = ice;
        iceCells[ice]++;
      }
    const int frozen = iceCells[1] + iceCells[2] + iceCells[3];
    const bool enoughHardest = iceCells[3] >= 2 || tries >= kFrostRelaxTry;
    if (iceCells[0] > 0 && iceCells[1] > 0 && iceCells[2] > 0 && iceCells[3] > 0 && frozen >= 6 &&
        enoughHardest)
      break;
  }
  gTutorialFrostReady = 1;
  SegmentSpawn();
}

// ---- round 11 ---------------------------------------------------------------------------

// One cell of a fixed sky: its template kind and, unless templateOnly, the
// same piece; multiplier kind 0..3.
struct tFixedCell {
  int x, y;
  int kind;
  uint8_t templateOnly;
  int multiplier;
};

// loop + loop = loop, each loop missing one corner.
static const tFixedCell kFixedStage0[] = {
    {2, 2, 4, 0, 0},  {3, 2, 3, 0, 0},  {2, 3, 2, 0, 0},  {3, 3, 2, 0, 0},  {2, 4, 5, 0, 0},
    {3, 4, 6, 1, 0},  {5, 3, 7, 0, 0},  {7, 2, 4, 0, 3},  {8, 2, 3, 0, 0},  {7, 3, 2, 0, 0},
    {8, 3, 2, 0, 0},  {7, 4, 5, 0, 0},  {10, 3, 1, 0, 0}, {10, 4, 1, 0, 0}, {11, 3, 1, 0, 0},
    {11, 4, 1, 0, 0}, {13, 2, 4, 0, 2}, {14, 2, 3, 0, 0}, {13, 3, 2, 0, 0}, {14, 3, 2, 0, 0},
    {13, 4, 5, 0, 0},
};

// loop - loop = loop below; the plus and the first equals sign go.
static const tFixedCell kFixedStage1[] = {
    {2, 5, 4, 0, 2},  {3, 5, 3, 0, 0},  {2, 6, 2, 0, 0},  {3, 6, 2, 0, 0},  {2, 7, 5, 0, 1},
    {3, 7, 6, 1, 0},  {5, 6, 1, 0, 0},  {5, 3, 0, 0, 0},  {7, 5, 4, 0, 0},  {8, 5, 3, 0, 3},
    {7, 6, 2, 0, 0},  {8, 6, 2, 0, 0},  {7, 7, 5, 0, 1},  {10, 6, 1, 0, 0}, {10, 7, 1, 0, 0},
    {11, 6, 1, 0, 0}, {11, 7, 1, 0, 0}, {10, 3, 0, 0, 0}, {10, 4, 0, 0, 0}, {11, 3, 0, 0, 0},
    {11, 4, 0, 0, 0}, {13, 5, 4, 0, 0}, {14, 5, 3, 0, 0}, {13, 6, 2, 0, 0}, {14, 6, 2, 0, 0},
    {13, 7, 5, 0, 0},
};

template <int N>
static void FixedCellsWrite(const tFixedCell (&cells)[N]) {
  for (const tFixedCell &c : cells) {
    tSkyCell &cell = gSky[c.x][c.y];
    cell.templateKind = (uint8_t)c.kind;
    if (!c.templateOnly) cell.kind = c.kind;
    if (c.multiplier) cell.multiplier = c.multiplier;
  }
}

void TutorialSkyFixed(int stage) {
  if (stage == 0)
    FixedCellsWrite(kFixedStage0);
  else
    FixedCellsWrite(kFixedStage1);
}

// ---- round 14 ---------------------------------------------------------------------------

// A random cell of columns 5..14 and rows 5..9 for the gap and the multiplier.
static void LowerRightDraw(int &x, int &y) {
  x = Rand() % 10 + 5;
  y = Rand() % 5 + 5;
}

static void TemplateFixedPieceSet(int x, int y, int kind) {
  gSky[x][y].kind = kind;
  gSky[x][y].templateFixed = 1;
}

static void LayerSet(int layer, int x, int y, int kind) { gTutorialGroups[layer][x][y] = (uint8_t)kind; }

// The long loop's gap and multiplier and the two small loops; false when one
// of them found no room.
static bool CombosPlace() {
  int x = 0, y = 0, t = 0;
  for (t = 0; t < kPlacementTries; t++) {
    LowerRightDraw(x, y);
    if (gSky[x][y].kind >= kKindCurveBottomLeft) break;
  }
  if (t == kPlacementTries) return false;
  gSky[x][y].kind = kKindEmpty;

  for (t = 0; t < kPlacementTries; t++) {
    LowerRightDraw(x, y);
    if (gSky[x][y].kind != kKindEmpty) break;
  }
  if (t == kPlacementTries) return false;
  gSky[x][y].multiplier = 2;

  for (t = 0; t < kPlacementTries; t++) {
    x = Rand() % 14 + 1;
    y = Rand() % 7 + 1;
    if (CellBare(x, y) && CellBare(x + 1, y) && CellBare(x, y + 1)) break;
  }
  if (t == kPlacementTries) return false;
  TemplateFixedPieceSet(x, y, 4);
  TemplateFixedPieceSet(x + 1, y, 3);
  TemplateFixedPieceSet(x, y + 1, 5);
  gSky[x + 1][y].multiplier = 1;
  LayerSet(0, x, y, 4);
  LayerSet(0, x + 1, y, 3);
  LayerSet(0, x, y + 1, 5);
  LayerSet(0, x + 1, y + 1, 6);

  for (t = 0; t < kPlacementTries; t++) {
    x = Rand() % 14 + 1;
    y = Rand() % 7 + 1;
    if (CellBare(x, y) && CellBare(x + 1, y + 1) && CellBare(x, y + 1)) break;
  }
  if (t == kPlacementTries) return false;
  TemplateFixedPieceSet(x + 1, y + 1, 6);
  TemplateFixedPieceSet(x, y + 1, 5);
  LayerSet(1, x, y, 4);
  LayerSet(1, x + 1, y, 3);
  LayerSet(1, x + 1, y + 1, 6);
  LayerSet(1, x, y + 1, 5);
  return true;
}

void TutorialSkyCombos() {
  for (;;) {
    memset(gTutorialGroups, 0, 3 * sizeof gTutorialGroups[0]);
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        tSkyCell &cell = gSky[x][y];
        cell.templateKind = 0;
        cell.kind = kKindEmpty;
        // A restart leaves no multiplier or fixed mark on an empty cell.
        cell.multiplier = 0;
        cell.templateFixed = 0;
      }
    LoopTemplateGenerate(55, 0, 0, 0, 0, true, 0, 0);
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++)
        if (gSky[x][y].templateKind != 0) gSky[x][y].kind = gSky[x][y].templateKind;
    if (CombosPlace()) break;
  }
  static const int kFigure[8][3] = {{5, 3, 4}, {6, 3, 3}, {5, 4, 7}, {6, 4, 5},
                                    {7, 4, 3}, {5, 5, 5}, {6, 5, 1}, {7, 5, 6}};
  for (const auto &f : kFigure) LayerSet(2, f[0], f[1], f[2]);
}

// ---- round 15 ---------------------------------------------------------------------------

static const int kScatterIds[10] = {13, 17, 24, 18, 35, 22, 48, 45, 37, 34};

// Whether a template may go on field cell (x, y): no template there nor on
// a side neighbour.
static bool ScatterCellFree(int x, int y) {
  if (!SkyCellInField(x, y) || gSky[x][y].templateKind != 0) return false;
  if (x > kFieldMinX && gSky[x - 1][y].templateKind != 0) return false;
  if (x < kFieldMaxX && gSky[x + 1][y].templateKind != 0) return false;
  if (y > kFieldMinY && gSky[x][y - 1].templateKind != 0) return false;
  if (y < kFieldMaxY && gSky[x][y + 1].templateKind != 0) return false;
  return true;
}

static bool ScatterBoxFree(int id, int bx, int by) {
  for (int j = 0; j < 3; j++)
    for (int i = 0; i < 3; i++)
      if (gSegmentShapes[id][j][i] != kCodeNone && !ScatterCellFree(bx + i, by + j)) return false;
  return true;
}

static bool ScatterPlace() {
  for (int id : kScatterIds) {
    TemplateRandomTurns(id);
    bool placed = false;
    int bx = 0, by = 0;
    for (int t = 0; t < kPlacementTries && !placed; t++) {
      bx = Rand() % 15;
      by = Rand() % 8;
      placed = ScatterBoxFree(id, bx, by);
    }
    if (!placed) return false;
    for (int j = 0; j < 3; j++)
      for (int i = 0; i < 3; i++) {
        const int code = gSegmentShapes[id][j][i];
        if (code != kCodeNone) gSky[bx + i][by + j].templateKind = (uint8_t)code;
      }
  }
  return true;
}

void TutorialSkyScatter() {
  do FieldKindsAndTemplatesClear();
  while (!ScatterPlace());
}
