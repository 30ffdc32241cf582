// The star piece: choosing its effect from the cell under it, and the five
// effects (nova, multiplier, chain removal, lemon, flip).
#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/lives.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/specials_internal.h"

// A remove walk never takes more steps than this; it ends at the star's
// cell long before (a chain of pieces always leads back there or stops).
static const int kStarWalkSteps = 4 * kSkyColumns * kSkyRows;

// The cell under the box centre decides, tested in this order: a cloud gives the nova, a piece in
// steel ice the multiplier, another piece the chain removal, an empty cell the lemon or the flip.
// Setting spin also pins the star in place, since SegmentMove refuses a star whose spin is not 0.
void PrepareStar() {
  gSegment.spin = 1;
  gSegment.phaseTimer = 0;
  const tSkyCell &cell = gSky[gSegment.x + 1][gSegment.y + 1];
  tSound sound = kSoundStar;
  if (cell.kind == kKindCloud) {
    gSegment.phase = kPhaseStarNova;
  } else if (cell.kind != kKindEmpty && cell.ice == kIceSteel) {
    gSegment.phase = kPhaseStarMultiplier;
  } else if (cell.kind != kKindEmpty) {
    gSegment.phase = kPhaseStarChain;
  } else {
    bool typeRegular = gSettings.gameType == kGameTypeRegular;
    // The lemon takes one draw in five and needs a regular game with fewer than 7 lives. Timeless
    // mode rules it out except in the star round. In that round a player on 1 life gets it
    // whatever the draw, while one on 3 lives still has one chance in five.
    if (RandMod(5) == 0 && gScore.lives < 7 && (!ModeOn(kModeTimeless) || gTutorialRound == kRoundStar) &&
        typeRegular)
      gSegment.phase = kPhaseStarLemon;
    else if (gTutorialRound == kRoundStar && gScore.lives == 1 && typeRegular)
      gSegment.phase = kPhaseStarLemon;
    else
      gSegment.phase = kPhaseStarFlip;
    sound = kSoundStarSecond;
  }
  SamplePlay(sound, gSegment.x, 0.7);
}

// ---- nova -------------------------------------------------------------------------------

// Dissolves the cloud of cell (x, y); its puffs fly by (dx, dy).
static void NovaCloudClear(int x, int y, int dx, int dy) {
  tSkyCell &cell = gSky[x][y];
  cell.kind = kKindEmpty;
  cell.cloudBuilt = 0;
  if (UnlockCountingOn()) UnlockCountdownTake(kCountdownClouds, 1, kUnlockDroplets);
  CloudPuffsLetGo(cell, dx, dy);
}

// The side neighbours go only if they hold a built cloud, and their puffs fly toward the star: the
// left one's by (1, 0), the upper one's by (0, 1). The index tests keep the neighbours within
// columns 1..15 and rows 1..8. The links are updated once, after the last cloud is gone.
static void StarNova() {
  int x = gSegment.x, y = gSegment.y;
  int cx = x + 1, cy = y + 1;
  NovaCloudClear(cx, cy, 0, 0);
  if (x >= 1 && gSky[cx - 1][cy].cloudBuilt) NovaCloudClear(cx - 1, cy, 1, 0);
  if (x + 2 <= 15 && gSky[cx + 1][cy].cloudBuilt) NovaCloudClear(cx + 1, cy, -1, 0);
  if (y >= 1 && gSky[cx][cy - 1].cloudBuilt) NovaCloudClear(cx, cy - 1, 0, 1);
  if (y + 2 <= 8 && gSky[cx][cy + 1].cloudBuilt) NovaCloudClear(cx, cy + 1, 0, -1);
  SkyCloudLinksUpdate();
}

// ---- multiplier --------------------------------------------------------------------------

static void StarMultiplier() {
  tSkyCell &cell = gSky[gSegment.x + 1][gSegment.y + 1];
  SkySteelBreak(cell);
  cell.multiplier = RandMod(3) + 1;
}

// ---- chain removal ------------------------------------------------------------------------

// Scratch of one StarEffectApply call.
static uint8_t sVisited[16][10];

// Emptying the cell at once makes a later walk of the same star stop in front of it.
static void PieceGo(int x, int y, int value) {
  tSkyCell &cell = gSky[x][y];
  SkyCellRemovalRecord(x, y, value, nullptr);
  cell.ghost = value;
  cell.kind = kKindEmpty;
  cell.multiplier = 0;
  FixedPieceBreak(cell);
}

// Treats cell (x, y) passed in direction t: ice thaws once, anything else
// vanishes (a crossing only the pass travelled).
static void StarCellTreat(int x, int y, int t) {
  tSkyCell &cell = gSky[x][y];
  // The visited mark keeps a second walk from removing a piece that an earlier walk has only
  // thawed.
  if (cell.ice || sVisited[x][y]) {
    if (!sVisited[x][y]) {
      sVisited[x][y] = 1;
      SkyIceThaw(cell);
    }
    return;
  }
  cell.RCOL = 0;
  cell.fadeTimer = 100;
  // Passed up or down, a crossing records 2 and stays as a horizontal; passed sideways, it records
  // 1 and stays as a vertical. It keeps its fixed mark because a piece remains.
  if (cell.kind == kKindCrossing) {
    bool vertical = t == kDirUp || t == kDirDown;
    int value = vertical ? 2 : 1;
    SkyCellRemovalRecord(x, y, value, nullptr);
    cell.kind = vertical ? kKindHorizontal : kKindVertical;
    cell.ghost = value;
    if (cell.fixed) gScore.debrisState = 1;
    return;
  }
  // StarRemove zeroes the ghosts first, so a straight with a ghost is what an earlier pass left of
  // a crossing. This second pass removes it and records 7 instead of the straight's own kind.
  if ((cell.kind == kKindHorizontal || cell.kind == kKindVertical) && cell.ghost != 0) {
    PieceGo(x, y, 7);
    return;
  }
  PieceGo(x, y, cell.kind);
}

// The star's own cell is left out because its piece must stand until all four walks have started
// from it; StarRemove treats it last.
static bool Treatable(int x, int y, int sx, int sy) {
  if (x == sx && y == sy) return false;
  int kind = gSky[x][y].kind;
  return kind != kKindEmpty && kind < kKindCloud;
}

static void StarRemove() {
  int sx = gSegment.x + 1, sy = gSegment.y + 1;
  // Taken now, because the walks move the segment's box and do not put it back.
  double popupX = 50.0 * sx, popupY = 50.0 * sy;
  for (int x = 0; x <= 15; x++) {
    for (int y = 0; y <= 8; y++) gSky[x][y].ghost = 0;
  }
  memset(sVisited, 0, sizeof(sVisited));
  gSky[sx][sy].ghost = gSky[sx][sy].kind;
  int c = 0;

  // The walk's cursor is the segment's own box: its centre is the cursor cell.
  for (int d = kDirUp; d <= kDirRight; d++) {
    gSegment.x = sx - 1;
    gSegment.y = sy - 1;
    int dir = d;
    for (int step = 0; step < kStarWalkSteps; step++) {
      int cx = gSegment.x + 1, cy = gSegment.y + 1;
      // The table gives the direction in which a piece entered in dir is left; 0 means it cannot
      // be entered that way. In the star's cell each d in turn plays the entering direction.
      int e = kPieceExits[gSky[cx][cy].kind][dir];
      int nx = cx + kDirDx[e], ny = cy + kDirDy[e];
      if (!SkyCellInGrid(nx, ny)) break;
      int nkind = gSky[nx][ny].kind;
      if (nkind == kKindEmpty || nkind >= kKindCount || kPieceExits[nkind][e] == 0) break;
      gSegment.x = nx - 1;
      gSegment.y = ny - 1;
      dir = e;
      // A cell is treated only once the cursor has moved on, since its kind was still needed to
      // find the exit.
      if (Treatable(cx, cy, sx, sy)) StarCellTreat(cx, cy, e);
      gSky[cx][cy].inLoop = 1;
      c++;
      if (nx == sx && ny == sy) break;
    }
    int ex = gSegment.x + 1, ey = gSegment.y + 1;
    // A walk that stopped short leaves its last cell untreated. After a closed loop the cursor is
    // back on the star and nothing happens here.
    if (Treatable(ex, ey, sx, sy)) StarCellTreat(ex, ey, dir);
  }

  SamplePlay(kSoundLoop, gSegment.x, 0.3);
  gSky[gSegment.x + 1][gSegment.y + 1].inLoop = 1;
  c++;
  tSkyCell &star = gSky[sx][sy];
  if (star.ice || sVisited[sx][sy]) {
    if (!sVisited[sx][sy]) {
      sVisited[sx][sy] = 1;
      SkyIceThaw(star);
    }
  } else if (star.kind != kKindEmpty) {
    star.RCOL = 0;
    star.fadeTimer = 100;
    PieceGo(sx, sy, star.kind);
  }
  star.inLoop = 1;

  // c is the steps of all walks plus one. In a plain loop of four curves the first walk takes 4
  // steps and the way back finds its neighbour gone, so c is 5 and pays 15 at level 3.
  int points = c * gScore.level;
  gScore.score += points;
  if (UnlockCountingOn()) UnlockCountdownTake(kCountdownStarPoints, points, kUnlockStars);
  ScorePopupSpawn(popupX, popupY, points, 1, 0);
}

// ---- lemon, flip --------------------------------------------------------------------------

static void StarLemon() {
  int lives = gScore.lives;
  LivesSet(lives + 1);
  // The old number of lives is the index of the new icon: going from 3 to 4 grows gLemonIcons[3].
  if (lives >= 0 && lives < kLemonCount) gLemonIcons[lives].grow = 1;
  SamplePlay(kSoundLemon, gSegment.x, 0);
}

static void StarFlip() {
  double x = gSegment.x, y = gSegment.y;
  for (int i = 0; i < 15; i++) {
    int b = RandMod(40);
    int a = RandMod(40);
    StarParticleSpawn(50 * x + 50 + a - 20, 50 * y + 50 + b - 20);
  }
  int p;
  if (gTutorialRound == kRoundStar) {
    p = RandMod(500) + 500;
  } else {
    // At effective level 3 this draws 0..299; in Fall a quarter is kept and cut to a whole number,
    // so 299 pays 74.
    p = RandMod(100 * LevelEffectiveGet());
    if (gSettings.gameType == kGameTypeFall) p = (int)(p * 0.25);
  }
  gScore.score += p;
  if (UnlockCountingOn()) UnlockCountdownTake(kCountdownStarPoints, p, kUnlockStars);
  ScorePopupSpawn(50 * x + 50, 50 * y + 50, p, 1, 0);
}

// The cell is read again here, and phase only tells the multiplier from the removal and the lemon
// from the flip. The multiplier test must precede the one for a piece, or steel would go to
// StarRemove.
void StarEffectApply() {
  const tSkyCell &cell = gSky[gSegment.x + 1][gSegment.y + 1];
  if (cell.kind == kKindCloud) StarNova();
  else if (gSegment.phase == kPhaseStarMultiplier) StarMultiplier();
  else if (cell.kind != kKindEmpty) StarRemove();
  else if (gSegment.phase == kPhaseStarLemon) StarLemon();
  else StarFlip();
}
