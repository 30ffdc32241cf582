// The minigames' rules between placements (Quiva, Tesa) and the Kumo board.
// Scans go column by column from column 1, and within a column row by row
// from row 1, unless a rule says otherwise.
#include "game/minigames.h"

#include <cassert>

#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"

// ---- Quiva ----------------------------------------------------------------------------

constexpr double kAppearFlash = 100;

// Empty and no piece still vanishing there.
static bool CellFree(const tSkyCell& cell) { return cell.kind == kKindEmpty && cell.fadeTimer == 0; }

bool QuivaRefill() {
  bool filled = false;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell& cell = gSky[x][y];
      if (!CellFree(cell)) continue;
      cell.kind = Rand() % 6 + 1;  // straights and curves only
      cell.appearTimer = kAppearFlash;
      SparklesSpawn(x, y, 15);
      filled = true;
    }
  }
  return filled;
}

// ---- Tesa -----------------------------------------------------------------------------

constexpr double kTesaSpeed = 10;  // pixels per tick
constexpr int kCornerSparkles = 25;

static bool IsPiece(const tSkyCell& cell) { return cell.kind != kKindEmpty; }
static bool IsStraight(int kind) { return kind == kKindHorizontal || kind == kKindVertical; }

bool TesaAnimating() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell& cell = gSky[x][y];
      if (cell.slideX != 0 || cell.fadeTimer != 0 || cell.offsetY != 0) return true;
    }
  return false;
}

// Moves the piece of cell from into cell to (a neighbour it was sliding or
// falling toward).
static void TesaPieceArrive(tSkyCell& from, tSkyCell& to) {
  to.kind = from.kind;
  from.kind = kKindEmpty;
  from.offsetY = from.slideX = 0;
  to.offsetY = to.slideX = 0;
  from.fixed = 0;
}

// Whether a piece may move toward next: next is free, or its own piece is
// already on its way ahead of this one (offset greater).
static bool TesaMayMove(const tSkyCell& next, double nextOffset, double offset) {
  return CellFree(next) || nextOffset > offset;
}

static bool TesaFall(double dt, bool* arrived) {
  bool fell = false;
  for (int y = kFieldMaxY - 1; y >= kFieldMinY; y--) {
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
      tSkyCell& cell = gSky[x][y];
      tSkyCell& below = gSky[x][y + 1];
      if (!IsPiece(cell) || !TesaMayMove(below, below.offsetY, cell.offsetY)) continue;
      fell = true;
      cell.offsetY += kTesaSpeed * dt;
      if (cell.offsetY >= kCellPixels) {
        TesaPieceArrive(cell, below);
        *arrived = true;
      }
    }
  }
  return fell;
}

static bool TesaShiftLeft(double dt, bool* arrived) {
  bool slid = false;
  for (int x = kFieldMinX + 1; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell& cell = gSky[x][y];
      tSkyCell& left = gSky[x - 1][y];
      if (!IsPiece(cell) || !TesaMayMove(left, left.slideX, cell.slideX)) continue;
      slid = true;
      cell.slideX += kTesaSpeed * dt;
      if (cell.slideX >= kCellPixels) {
        TesaPieceArrive(cell, left);
        *arrived = true;
      }
    }
  }
  return slid;
}

static bool TesaCurveIfStraight(int x, int y) {
  tSkyCell& cell = gSky[x][y];
  if (!IsStraight(cell.kind)) return false;
  cell.kind = kKindCurveBottomLeft + Rand() % 4;
  SparklesSpawn(x, y, kCornerSparkles);
  return true;
}

// On the settled heap, straights at its corners become curves so that the
// heap can still close loops.
static bool TesaCornerCurves() {
  bool changed = false;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!IsStraight(gSky[x][y].kind)) continue;
      const bool openRight = x == kFieldMaxX || gSky[x + 1][y].kind == kKindEmpty;
      const bool openAbove = y == kFieldMinY || gSky[x][y - 1].kind == kKindEmpty;
      if (openRight && openAbove && TesaCurveIfStraight(x, y)) changed = true;
    }
  }
  if (TesaCurveIfStraight(kFieldMinX, kFieldMaxY)) changed = true;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
    if (!IsPiece(gSky[kFieldMinX][y])) continue;
    if (TesaCurveIfStraight(kFieldMinX, y)) changed = true;
    break;
  }
  for (int x = kFieldMaxX; x >= kFieldMinX + 1; x--) {
    if (!IsPiece(gSky[x][kFieldMaxY])) continue;
    if (TesaCurveIfStraight(x, kFieldMaxY)) changed = true;
    break;
  }
  return changed;
}

bool TesaGravityStep(double dt) {
  bool fallWanted = false;
  bool sliding = false;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell& cell = gSky[x][y];
      const tSkyCell& below = gSky[x][y + 1];  // row 9 is the border
      if (cell.slideX != 0) sliding = true;
      if (y < kFieldMaxY && IsPiece(cell) && (!IsPiece(below) || below.fadeTimer != 0)) fallWanted = true;
    }
  }
  if (sliding) fallWanted = false;

  bool arrived = false;
  if (!sliding && TesaFall(dt, &arrived)) {
    SamplePlay(kSoundSlide, 8, 1.0);
    return arrived;
  }

  bool falling = false;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].offsetY != 0) falling = true;
  if (!falling && !fallWanted && TesaShiftLeft(dt, &arrived)) {
    SamplePlay(kSoundSlide, 8, 1.0);
    return arrived;
  }

  if (TesaAnimating()) return false;
  const bool changed = TesaCornerCurves();
  if (!changed) gScore.scoreCount = 0;  // the chain of cascades has ended
  return changed;
}

// ---- Kumo -----------------------------------------------------------------------------

constexpr int kKumoPluses = 15;
constexpr int kKumoCarvings = 15;
constexpr int kKumoDrawLimit = 100;  // draws per plus or carving before the build restarts
constexpr double kKumoStartScore = 3000;

// One carving shape: the cells it empties relative to the drawn cell (c, r),
// per direction.
struct tKumoShape {
  int directions;  // 0: no direction is drawn
  int cells;
  int dx[4][4];
  int dy[4][4];
};

// By difficulty; the drawn cell itself is always the first.
static const tKumoShape kKumoShapes[kDifficultyCount] = {
    {4, 4, {{0, 1, 1, 1}, {0, -1, 0, 1}, {0, -1, -1, -1}, {0, -1, 0, 1}},
           {{0, -1, 0, 1}, {0, 1, 1, 1}, {0, -1, 0, 1}, {0, -1, -1, -1}}},
    {0, 1, {{0}}, {{0}}},
    {2, 2, {{0, 1}, {0, 0}}, {{0, 0}, {0, 1}}},
    {2, 2, {{0, 1}, {0, 1}}, {{0, 1}, {0, -1}}},
    {2, 3, {{0, 1, 2}, {0, 0, 0}}, {{0, 0, 0}, {0, 1, 2}}},
    {4, 3, {{0, 1, 1}, {0, -1, 1}, {0, -1, -1}, {0, -1, 1}},
           {{0, -1, 1}, {0, 1, 1}, {0, -1, 1}, {0, -1, -1}}},
};

static bool IsCloudInField(int x, int y) { return SkyCellInField(x, y) && gSky[x][y].kind == kKindCloud; }

// Centre and its four orthogonal neighbours.
static const int kPlusDx[5] = {0, -1, 1, 0, 0};
static const int kPlusDy[5] = {0, 0, 0, -1, 1};

static bool KumoPlusPlace() {
  for (int draw = 0; draw < kKumoDrawLimit; draw++) {
    const int c = Rand() % 13 + 2;
    const int r = Rand() % 6 + 2;
    bool free = true;
    for (int i = 0; i < 5; i++)
      if (gSky[c + kPlusDx[i]][r + kPlusDy[i]].kind != kKindEmpty) free = false;
    if (!free) continue;
    for (int i = 0; i < 5; i++) gSky[c + kPlusDx[i]][r + kPlusDy[i]].kind = kKindCloud;
    return true;
  }
  return false;
}

static bool KumoCarve(const tKumoShape& shape, int difficulty) {
  for (int draw = 0; draw < kKumoDrawLimit; draw++) {
    const int c = difficulty == 3 ? Rand() % 14 + 1 : Rand() % 15 + 1;
    const int r = Rand() % 8 + 1;
    int dir = 0;
    if (shape.directions) dir = Rand() % shape.directions;
    bool clouds = true;
    for (int i = 0; i < shape.cells; i++)
      if (!IsCloudInField(c + shape.dx[dir][i], r + shape.dy[dir][i])) clouds = false;
    if (!clouds) continue;
    for (int i = 0; i < shape.cells; i++) gSky[c + shape.dx[dir][i]][r + shape.dy[dir][i]].kind = kKindEmpty;
    return true;
  }
  return false;
}

// One whole attempt on a cleared sky; false when a plus or a carving ran out
// of draws.
static bool KumoBoardAttempt(int difficulty) {
  SkyClear();
  for (int i = 0; i < kKumoPluses; i++)
    if (!KumoPlusPlace()) return false;
  const tKumoShape& shape = kKumoShapes[difficulty];
  for (int i = 0; i < kKumoCarvings; i++)
    if (!KumoCarve(shape, difficulty)) return false;
  return true;
}

void KumoBoardBuild() {
  int difficulty = gSettings.difficulty;
  if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = 0;
  // Every attempt draws anew, so a board always comes.
  long attempts = 0;
  while (!KumoBoardAttempt(difficulty)) {
    attempts++;
    assert(attempts < 1000000 && "the Kumo board keeps failing");
  }
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].kind == kKindCloud) SkyCloudCreate(x, y);
  gScore.kumoStarted = 1;
  gScore.KumoScore = kKumoStartScore;
}
