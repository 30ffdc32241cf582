// The Fall minigame: the drop that sends the segment left, its landing,
// the level and the sideways gravity of the pieces.
#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/generator.h"
#include "sky/loops.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/steer.h"

// Difficulty takes 10 off per step and the level 2, so difficulty 3 at level 10 gives 100 - 30 -
// 20 = 50. The floor of 1 keeps the interval positive.
double FallIntervalGet() {
  double v = 100 - 10 * gSettings.difficulty - 2 * gScore.level;
  return v > 1 ? v : 1;
}

// Only moves the segment left; the landing is done by FallSegmentLand once fallBlocked is set.
// Returns 0 with the sky untouched while the latch is set or a turn is unfinished, the star being
// exempt from the turn test.
uint8_t SegmentDropFall() {
  if (gDropLatch) return 0;
  if (gSegment.id != kSegStar && gSegment.angle != gSegment.targetAngle) return 0;
  for (int x = 0; x < kSkyColumns; x++) {
    for (int y = 0; y <= 9; y++) {
      gSky[x][y].inLoop = 0;
      gSky[x][y].ghost = 0;
    }
  }
  gSegment.targetX = gSegment.drawX;
  gSegment.targetY = gSegment.drawY;

  if (gSegment.id == kSegStar || gSegment.id == kSegRotator) {
    int column = 0;
    // The star and the rotator act on the box centre, one column right of x, so the scan stops
    // where that centre lies on a piece. With no piece in the way the box ends at column 0.
    for (int i = gSegment.x; i >= 0; i--) {
      if (gSky[i + 1][gSegment.y + 1].kind != kKindEmpty) {
        column = i;
        break;
      }
    }
    gSegment.x = column;
    gSegment.targetX = gSegment.drawX = 50.0 * column + 50;
    gSegment.targetY = gSegment.drawY = 50.0 * gSegment.y + 50;
    gScore.fallBlocked = 1;
    return 1;
  }

  // Each accepted step moves the box one column; the field is 15 wide.
  for (int steps = 0; steps < kSkyColumns; steps++) {
    if (!SegmentMove(-1, 0, 1)) break;
    gSegment.targetX = gSegment.drawX;
    if (gScore.fallBlocked) break;
  }
  return 1;
}

void FallLevelUpdate() {
  // Integer division: 25 segments and 7 loops give 2 + 2 + 1 = 5. The level jumps straight there
  // with one burst and is never lowered here.
  int n = gScore.segments / 10 + gScore.loops / 3 + 1;
  if (n > gScore.level) {
    LevelChangeBurstStart(0);
    gScore.level = n;
    int d = gSettings.difficulty;
    if (d >= 0 && d < kDifficultyCount && gStatistics[d].fallBestLevel < n)
      gStatistics[d].fallBestLevel = n;
  }
  gScore.fallInterval = FallIntervalGet();
}

static void FallRotatorLand() {
  if (gSegment.x < 0) gSegment.x = 0;
  int x = gSegment.x, y = gSegment.y;
  tSkyCell &cell = gSky[x + 1][y + 1];
  bool cw = gSegmentShapes[kSegRotator][1][1] == kCodeRotatorCw;
  gSegment.spin = cw ? 1 : -1;
  if (cell.kind >= kKindHorizontal && cell.kind <= kKindCurveTopLeft)
    cell.kind = cw ? kKindTurnCw[cell.kind] : kKindTurnCcw[cell.kind];
  gScore.placedFlag = 1;
  // A piece that can be turned holds the segment and returns without spawning the next one. An
  // empty cell or a crossing has nothing to turn, so it pays a small bonus and spawns at once.
  if (cell.kind != kKindEmpty && cell.kind != kKindCrossing) {
    gSegment.phase = kPhaseRotatorHold;
    gSegment.phaseTimer = 10;
    SamplePlay(kSoundRotator, x, 0.7);
    return;
  }
  for (int i = 0; i < 15; i++) {
    int oy = RandMod(40) - 20;
    int ox = RandMod(40) - 20;
    StarParticleSpawn(50.0 * x + 50 + ox, 50.0 * y + 50 + oy);
  }
  // At effective level 5 the draw gives 0 to 49.9 points, and anything under 10 is raised to 10.
  double v = 0.1 * RandMod(100 * LevelEffectiveGet());
  if (v < 10) v = 10;
  gScore.score += (int)v;
  ScorePopupSpawn(50.0 * (x + 1), 50.0 * (y + 1), (int)v, 1, 0);
  SamplePlay(kSoundStarSecond, x, 0.7);
  SegmentSpawn();
}

static void FallPiecesLand(double dt) {
  int (*shape)[3] = SegmentShapeGet();
  int x = gSegment.x, y = gSegment.y;
  for (int c = 0; c < 3; c++) {
    for (int r = 0; r < 3; r++) {
      int code = shape[r][c];
      if (code == 0) continue;
      if (x + c > 15) {
        gScore.gameOver = 1;
        gScore.pauseTimer = 0;
        gScore.lives = 0;
      } else if (!gScore.gameOver && SkyCellInGrid(x + c, y + r)) {
        gSky[x + c][y + r].kind = code;
        gSky[x + c][y + r].multiplier = gSegment.multipliers[3 * r + c];
      }
    }
  }
  // Loops are resolved here only when nothing slides or fades any more.
  if (!FallGravityStep(dt)) {
    gScore.pending = {};
    SkyResolveUntilDone(0, 0);
  }
  SegmentSpawn();
  FallLevelUpdate();
}

void FallSegmentLand(double dt) {
  if (!gScore.fallBlocked) return;
  bool starOrRotator = gSegment.id == kSegStar || gSegment.id == kSegRotator;
  if (gSegment.id != kSegStar && gSegment.angle != gSegment.targetAngle) return;
  // FallRotatorLand sets the spin, so this test also keeps a held rotator from landing twice.
  if (starOrRotator && gSegment.spin != 0) return;
  if (gSegment.id == kSegStar) {
    if (gSegment.x < 0) gSegment.x = 0;
    PrepareStar();
  } else if (gSegment.id == kSegRotator) {
    FallRotatorLand();
  } else {
    FallPiecesLand(dt);
  }
}

uint8_t FallGravityStep(double dt) {
  bool moving = false;
  // Going from left to right lets a whole row move together: a piece either finds the cell to its
  // left just vacated or sees that neighbour's larger slideX and follows it. Column 1 has nowhere
  // to slide to.
  for (int x = 2; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      tSkyCell &left = gSky[x - 1][y];
      if (cell.fadeTimer != 0 || left.fadeTimer != 0) moving = true;
      if (cell.kind == kKindEmpty) continue;
      bool slides = (left.kind == kKindEmpty && left.fadeTimer == 0) || cell.slideX < left.slideX;
      if (!slides) continue;
      moving = true;
      cell.slideX += 10 * dt;
      // A cell is 50 wide, so at this offset the piece changes cells and both offsets restart at
      // 0.
      if (cell.slideX >= 50) {
        cell.slideX = 0;
        left.slideX = 0;
        left.kind = cell.kind;
        left.multiplier = cell.multiplier;
        cell.kind = kKindEmpty;
        cell.fixed = 0;
        cell.multiplier = 0;
      }
    }
  }
  if (moving) {
    SamplePlay(kSoundSlide, 8, 1);
    return 1;
  }
  gScore.scoreCount = 0;
  return 0;
}
