// Dropping the current segment onto the sky: readiness, the dispatch to the
// special pieces, and the placement of a path segment (expanders and the
// morph included) with its resolution, level rule, records and decay.
#include "sky/drop.h"

#include <cstring>

#include "game/score.h"
#include "placement/placement.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/generator.h"
#include "sky/loops.h"
#include "game/gameover.h"
#include "game/practice.h"
#include "sky/score_bank.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials_internal.h"
#include "sky/specials.h"

int gLevelUps;
uint8_t gPlacedClosedLoop;
uint8_t gExpanderGrew;

void DropGameClear() {
  gLevelUps = 0;
  gPlacedClosedLoop = 0;
  gExpanderGrew = 0;
}

uint8_t SegmentDropRefuse() {
  if (!gDropRefusedLatch) {
    SamplePlay(kSoundRefused, gSegment.x, 0.3);
    gDropRefusedLatch = 1;
  }
  return 0;
}

static uint8_t DropReady() {
  const int id = gSegment.id;
  if (gSegment.drawX != gSegment.targetX || gSegment.drawY != gSegment.targetY) return 0;
  const uint8_t turnFree = id == kSegBalloon || id == kSegStar || id == kSegMystery || id == kSegMorph;
  if (gSegment.angle != gSegment.targetAngle && !turnFree) return 0;
  return gSegment.phase == kPhaseSteering && gScore.gameOver == 0;
}

static void ScratchLayersClear() {
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y <= kFieldMaxY + 1; y++) {
      gSky[x][y].inLoop = 0;
      gSky[x][y].ghost = 0;
    }
}

// The special pieces' own effects; -1 for a path segment.
static int SpecialDrop(int id) {
  if (id == kSegMystery) return SegmentDropMystery();
  if (id == kSegHeart) return SegmentDropHeart();
  if (id == kSegBalloon) return SegmentDropBalloon();
  if (id == kSegRotator) return SegmentDropRotator();
  if (id == kSegStar) return SegmentDropStar();
  if (SegmentIsDroplet(id)) return SegmentDropDroplets();
  return -1;
}

static uint8_t BoxOverPieces() {
  const int(*shape)[3] = gSegmentShapes[gSegment.id];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) {
      if (shape[r][c] == kCodeNone) continue;
      const int x = gSegment.x + c, y = gSegment.y + r;
      if (!SkyCellInGrid(x, y) || gSky[x][y].kind != kKindEmpty) return 1;
    }
  return 0;
}

// One grown straight of an expander.
static void ExpanderCellGrow(int x, int y, int kind) {
  tSkyCell &cell = gSky[x][y];
  cell.kind = kind;
  cell.multiplier = 0;
  cell.fixed = 0;
  cell.ice = 0;
  gExpanderGrew = 1;
  gGameStats.placedPieces++;
  if (UnlockTasksCount() && gUnlockCountdowns[kCountdownExpanded] > 0) {
    gUnlockCountdowns[kCountdownExpanded]--;
    if (gUnlockCountdowns[kCountdownExpanded] == 0) OptionMark(kUnlockExpanders);
  }
}

// Grows from the box centre in direction dir until the first occupied cell
// or the field's edge.
static void ExpanderRayGrow(int dir) {
  const int kind = (dir == kDirLeft || dir == kDirRight) ? kKindHorizontal : kKindVertical;
  int x = gSegment.x + 1 + kDirDx[dir], y = gSegment.y + 1 + kDirDy[dir];
  while (SkyCellInField(x, y) && gSky[x][y].kind == kKindEmpty) {
    ExpanderCellGrow(x, y, kind);
    x += kDirDx[dir];
    y += kDirDy[dir];
  }
}

// The expander grows its straights, then lands as its single piece.
static void ExpanderApply() {
  const int id = gSegment.id;
  const int centre = gSegmentShapes[id][1][1];
  static const int kGrowOrder[4] = {kDirRight, kDirLeft, kDirDown, kDirUp};
  for (int dir : kGrowOrder)
    if (ExpanderGrowsToward(id, centre, dir)) ExpanderRayGrow(dir);
  SamplePlay(kSoundExpander, gSegment.x, 0.7);
  const int straightCentre = gSegmentShapes[kSegStraight][1][1];
  memset(gSegmentShapes[kSegStraight], 0, sizeof(gSegmentShapes[kSegStraight]));
  gSegmentShapes[kSegStraight][1][1] = straightCentre;
  if (id == kSegStraightExpander) {
    gSegmentShapes[kSegStraight][1][1] = ExpanderCentreKind(id, centre);
    gSegment.id = kSegStraight;
  } else if (id == kSegCrossingExpander) {
    gSegment.id = kSegCrossing;
  } else {
    gSegmentShapes[kSegCurve][1][1] = ExpanderCentreKind(id, centre);
    gSegment.id = kSegCurve;
  }
}

// Practice rounds 2, 10 and 15: every piece must match its cell's template.
// 1 when the drop goes on.
static uint8_t PracticeTemplateCheck() {
  const int(*shape)[3] = gSegmentShapes[gSegment.id];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) {
      const int code = shape[r][c];
      if (code == kCodeNone) continue;
      if (gSky[gSegment.x + c][gSegment.y + r].templateKind == code) continue;
      SegmentDropRefuse();
      if (gTutorialRound != kRoundSteel) return 0;
    }
  if (gTutorialRound == kRoundSteel && gDropRefusedLatch)
    gDropRefusedLatch = 0;
  else
    gTutorialSteelTurn = !gTutorialSteelTurn;
  return 1;
}

// Writes the template's pieces into the sky, column by column; returns the
// trace start (the last cell written) through sx, sy.
static void PiecesWrite(int &sx, int &sy) {
  const int(*shape)[3] = gSegmentShapes[gSegment.id];
  const int ice = gSegment.ice;
  for (int c = 0; c < 3; c++)
    for (int r = 0; r < 3; r++) {
      const int code = shape[r][c];
      if (code == kCodeNone) continue;
      const int x = gSegment.x + c, y = gSegment.y + r;
      tSkyCell &cell = gSky[x][y];
      cell.multiplier = gSegment.multipliers[r * 3 + c];
      cell.ice = ice;
      if (ice == kIceSteel)
        SamplePlay(kSoundSteel, gSegment.x, 0.3);
      else if (ice >= 1)
        SamplePlay(kSoundIce, gSegment.x, 0.2);
      if (UnlockTasksCount() && ice > 0 && ice < kIceSteel) {
        gUnlockCountdowns[kCountdownTemperature] -= ice;
        if (gUnlockCountdowns[kCountdownTemperature] <= 0) {
          gUnlockCountdowns[kCountdownTemperature] = 0;
          OptionMark(kUnlockFrozen);
        }
      }
      cell.kind = code;
      gGameStats.placedPieces++;
      sx = x;
      sy = y;
    }
}

// The morph writes only its centre: the kind that fits there best.
static void MorphWrite(int &sx, int &sy) {
  sx = gSegment.x + 1;
  sy = gSegment.y + 1;
  tSkyCell &cell = gSky[sx][sy];
  const int kind = SkyMorphBestShape(sx, sy, nullptr);
  if (KindIsPath(kind)) {
    cell.kind = kind;
    cell.ice = 0;
    cell.multiplier = 0;
    gGameStats.placedPieces++;
  }
  SamplePlay(kSoundMorph, gSegment.x, 0.8);
}

static void LevelRuleApply(int segmentsBefore) {
  if (gTutorialRound != kRoundNone) return;
  const int d = gScore.level - gScore.levelShift;
  if (segmentsBefore / 30 >= d || gScore.loops / 3 >= d) {
    gScore.level += 1;
    gLevelUps += 1;
    LevelChangeBurstStart(0);
  }
}

static void SegmentRecordsUpdate() {
  gScore.segments += 1;
  if (gSettings.gameModes[kModeHelpful] && OverrideCopy.found && OverrideCopy.x == gSegment.x &&
      OverrideCopy.y == gSegment.y)
    gScore.suggestedDrops += 1;
  int d = gSettings.difficulty;
  if (d < 0 || d >= kDifficultyCount) d = 0;
  // beaten on the first segment past the record (a record at the largest int cannot be)
  if ((int64_t)gScore.segments == (int64_t)gTopScores[d].segmentRecord + 1) RecordBeatenMark(1);
}

// Decay mode: a few random path pieces (never steel) vanish after a
// placement, more at the higher difficulties.
static void DecayApply() {
  constexpr int kFieldCells = (kFieldMaxX - kFieldMinX + 1) * (kFieldMaxY - kFieldMinY + 1);
  int candX[kFieldCells], candY[kFieldCells];
  int count = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (KindIsPath(gSky[x][y].kind) && gSky[x][y].ice < kIceSteel) {
        candX[count] = x;
        candY[count] = y;
        count++;
      }
  int pieces = 0;
  const int(*shape)[3] = gSegmentShapes[gSegment.id];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      if (shape[r][c] != kCodeNone) pieces++;
  const double f = gSettings.difficulty > 2 ? 0.5 : 0.34;
  const int n = count < 5 ? 0 : (int)(pieces * f);
  if (n <= 0) return;
  const int picks = Rand() % n + 1;
  for (int i = 0; i < picks; i++) {
    const int pick = Rand() % count;
    const int x = candX[pick], y = candY[pick];
    tSkyCell &cell = gSky[x][y];
    if (cell.kind == kKindEmpty) continue;
    PieceCrumble(x, y);
  }
}

// A path segment: the pieces go into the sky and the loops they close are
// resolved.
static uint8_t PathSegmentPlace() {
  if (BoxOverPieces()) return SegmentDropRefuse();
  const int original = gSegment.id;
  if (original == kSegStraightExpander || original == kSegCrossingExpander ||
      original == kSegCurveExpander)
    ExpanderApply();
  const uint8_t morph = gSegment.id == kSegMorph;
  const int round = gTutorialRound;
  if (!morph && (round == kRoundRushHour || round == kRoundSteel || round == kRoundScatter) && !PracticeTemplateCheck()) return 0;
  int sx = 0, sy = 0;
  if (morph) {
    MorphWrite(sx, sy);
  } else {
    PiecesWrite(sx, sy);
    if (gSegment.id == kSegCrossingBar || gSegment.id == kSegCrossedStraights) {
      sx = gSegment.x + 1;
      sy = gSegment.y + 1;
    }
  }
  memset(&gScore.pending, 0, sizeof(gScore.pending));
  const int segmentsBefore = gScore.segments;
  gPlacedClosedLoop = SkyResolveUntilDone(sx, sy);
  LevelRuleApply(segmentsBefore);
  SegmentRecordsUpdate();
  if (gSettings.gameModes[kModeDecay]) DecayApply();
  if (round == kRoundFixedPieces) TutorialRound8EndCheck();
  gScore.placedFlag = 1;
  SegmentSpawn();
  return 1;
}

uint8_t SegmentDrop() {
  if (gSettings.gameType == kGameTypeFall) return SegmentDropFall();
  if (!DropReady()) return 0;
  if (gSettings.gameType == kGameTypePipe && gScore.pipeRunning &&
      gSky[gSegment.x + 1][gSegment.y + 1].flowActive)
    return SegmentDropRefuse();
  ScratchLayersClear();
  gExpanderGrew = 0;
  const int special = SpecialDrop(gSegment.id);
  if (special >= 0) return special ? 1 : SegmentDropRefuse();
  return PathSegmentPlace();
}
