// What a dropped heart, balloon, rotator, star, mystery or droplet segment
// does, and the helpers the special pieces share.
#include "sky/specials.h"

#include "game/score.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/generator.h"
#include "sky/lives.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials_internal.h"

// Lifetime: one game; see the header.
uint8_t gScrambleBonus;

void SpecialsGameClear() { gScrambleBonus = 0; }

// ---- shared helpers -----------------------------------------------------------------------

bool ModeOn(int mode) { return gSettings.gameModes[mode] != 0; }
int FrequencyGet(int n) { return gSettings.gameFrequencies[n]; }

// Unlock progress counts only in the regular game, outside practice rounds and with neither
// helpful nor timeless mode on.
bool UnlockCountingOn() {
  return !ModeOn(kModeHelpful) && !ModeOn(kModeTimeless) && gSettings.gameType == kGameTypeRegular &&
         gTutorialRound == kRoundNone;
}

// Holds the countdown at 0 instead of letting it go negative: with 2 left and n = 5 it becomes 0
// and the option is marked. A later call at 0 marks it again.
void UnlockCountdownTake(int countdown, int n, int mark) {
  int32_t &c = gUnlockCountdowns[countdown];
  c -= n;
  if (c <= 0) {
    c = 0;
    OptionMark(mark);
  }
}

// A used special piece counts for the placement bonuses and the statistics.
static uint8_t SpecialUsed() {
  gScore.placedFlag = 1;
  gGameStats.nonSegmentPieces++;
  return 1;
}

void PieceCrumble(int x, int y) {
  tSkyCell &cell = gSky[x][y];
  cell.RCOL = 2;
  // Has to come before the resets below, because it copies the kind, multiplier, ice and fixed
  // flag that the vanishing piece still shows.
  SkyCellRemovalRecord(x, y, cell.kind, nullptr);
  cell.fadeTimer = 100;
  SamplePlay(kSoundDecay, x, 0.5);
  cell.kind = kKindEmpty;
  cell.ice = 0;
  cell.multiplier = 0;
  cell.fixed = 0;
}

// Raises debrisState only when the cell really was fixed, so callers can use it on any cell they
// clear.
void FixedPieceBreak(tSkyCell &cell) {
  if (!cell.fixed) return;
  cell.fixed = 0;
  gScore.debrisState = 1;
}

// Each id is given up once and its slot then set to -1 or 0, both of which mean no puff, so the
// cell keeps no id of a released puff.
void CloudPuffsLetGo(tSkyCell &cell, int dx, int dy) {
  for (int i = 0; i < 15; i++) {
    if (cell.puffs[i] < 0) continue;
    CloudPuffRelease(cell.puffs[i], dx, dy);
    cell.puffs[i] = -1;
  }
  for (int i = 0; i < 8; i++) {
    CloudPuffRelease(cell.bridges[i], dx, dy);
    cell.bridges[i] = 0;
  }
}

// With the box at columns 0..14 and rows 0..7, the centre falls on columns 1..15 and rows 1..8,
// which is exactly the play field.
static tSkyCell &CentreCell() { return gSky[gSegment.x + 1][gSegment.y + 1]; }

// ---- heart -------------------------------------------------------------------------------

uint8_t SegmentDropHeart() {
  // Read before LivesSet changes it, as the icons from the old count upward are the ones set to
  // grow. With 4 lives left, icons 4 and up grow.
  int oldLives = gScore.lives;
  LivesSet(7);
  HeartBurstSpawn(50.0 * (gSegment.x + 1), 50.0 * (gSegment.y + 1));
  SamplePlay(kSoundHeart, gSegment.x, 0);
  for (int i = oldLives < 0 ? 0 : oldLives; i < kLemonCount; i++) gLemonIcons[i].grow = 1;
  SpecialUsed();
  SegmentSpawn();
  return 1;
}

// ---- balloon -----------------------------------------------------------------------------

// Counts one lifted piece toward the balloon task; the option unlocks when
// one countdown reaches 0 while the other two already stand at 0.
static void BalloonLiftCount(int kind) {
  static const int kLift[3] = {kCountdownLiftStraights, kCountdownLiftCurves,
                               kCountdownLiftCrossings};
  int which = kind == kKindHorizontal ? 0 : (kind == kKindCrossing ? 2 : 1);
  int32_t &c = gUnlockCountdowns[kLift[which]];
  // A countdown already at 0 ends the call here, so only the lift that brings one from 1 to 0 can
  // go on to unlock the option.
  if (c <= 0) return;
  c--;
  if (c != 0) return;
  for (int i = 0; i < 3; i++) {
    if (gUnlockCountdowns[kLift[i]] != 0) return;
  }
  OptionMark(kUnlockBalloons);
}

uint8_t SegmentDropBalloon() {
  tSkyCell &cell = CentreCell();
  if (cell.kind == kKindEmpty || cell.kind == kKindCloud || cell.kind == kKindGold ||
      cell.ice != 0)
    return 0;
  int kind = cell.kind;
  // Spawned while the cell still holds its fixed flag and multiplier, which are cleared just
  // below.
  BalloonLiftSpawn(gSegment.x + 1, gSegment.y + 1, kind, cell.fixed, cell.multiplier);
  cell.kind = kKindEmpty;
  cell.multiplier = 0;
  // Ends the protection of this cell, so TemplateMismatchRemove may crumble a piece that lands
  // here later and does not match.
  cell.templateFixed = 0;
  FixedPieceBreak(cell);
  if (UnlockCountingOn()) BalloonLiftCount(kind);
  SpecialUsed();
  SegmentSpawn();
  SamplePlay(kSoundBalloonLift, gSegment.x, 0.9);
  return 1;
}

// ---- rotator -------------------------------------------------------------------------------

uint8_t SegmentDropRotator() {
  tSkyCell &cell = CentreCell();
  if (cell.kind < kKindHorizontal || cell.kind > kKindCurveTopLeft || cell.ice != 0) return 0;
  // The rotator's own template decides the direction, so turning the segment beforehand reverses
  // or keeps its effect. The piece changes kind at once, for example 3 to 6 clockwise; the hold
  // phase starts afterwards and no new segment is spawned here.
  if (gSegmentShapes[kSegRotator][1][1] == kCodeRotatorCw) {
    gSegment.spin = 1;
    cell.kind = kKindTurnCw[cell.kind];
  } else {
    gSegment.spin = -1;
    cell.kind = kKindTurnCcw[cell.kind];
  }
  gSegment.phase = kPhaseRotatorHold;
  gSegment.phaseTimer = 10;
  SamplePlay(kSoundRotator, gSegment.x, 0.7);
  return SpecialUsed();
}

// ---- star ----------------------------------------------------------------------------------

void KumoStarScore() {
  // Lowered first, because the test for the last star further down compares it with 0.
  gScore.kumoStars--;
  int cx = gSegment.x + 1, cy = gSegment.y + 1;
  // Counts the centre cloud plus its occupied neighbours. Each of the four neighbours that is
  // empty or outside the field costs 250 and lowers g, so two such neighbours leave g at 3 and
  // 2500 of the 3000 points before the factor.
  int g = 5;
  static const int kNx[4] = {-1, 1, 0, 0};
  static const int kNy[4] = {0, 0, -1, 1};
  for (int k = 0; k < 4; k++) {
    int nx = cx + kNx[k], ny = cy + kNy[k];
    bool outside = nx <= 0 || nx >= 16 || ny <= 0 || ny >= 9;
    if (outside || gSky[nx][ny].kind == kKindEmpty) {
      gScore.KumoScore -= 250;
      g--;
    }
  }
  int d = gSettings.difficulty;
  double factor = kKumoFactor[d >= 0 && d < 6 ? d : 0];
  gScore.KumoScore *= factor;
  int clouds = SkyCloudsCount();
  // When the clouds on the field number exactly g, the lives pay a bonus. Otherwise, with no stars
  // or droplets left, every cloud beyond g costs: 8 clouds with g = 3 at difficulty 1 take off 5 *
  // 750 * 2 = 7500 times the factor.
  if (gScore.kumoStarted && clouds == g) {
    gScore.KumoScore += gScore.lives * 1500 * factor;
  } else if (gScore.kumoStarted && gScore.kumoStars == 0 && gScore.kumoDroplets == 0) {
    gScore.KumoScore -= (clouds - g) * 750 * factor * (d + 1);
  }
  double px = 50.0 * gSegment.x, py = 50.0 * gSegment.y;
  if (gScore.KumoScore < 0) {
    double loss = -gScore.KumoScore;
    // Limits the loss to the points at hand, so the score stops at 0 and the popup shows what was
    // really taken.
    if (loss > gScore.score) loss = gScore.score;
    int v = (int)loss;
    gScore.score -= v;
    ScorePopupSpawn(px, py, v, 0, 1);
  } else {
    int v = (int)gScore.KumoScore;
    gScore.score += v;
    ScorePopupSpawn(px, py, v, 0, 0);
  }
  // The starting value for the next star, from which the deductions above are made again.
  gScore.KumoScore = 3000;
}

uint8_t SegmentDropStar() {
  if (gSettings.gameType == kGameTypeKumo) {
    if (CentreCell().kind != kKindCloud) return 0;
    KumoStarScore();
  }
  if (gSegment.spin != 0 || CentreCell().kind == kKindGold) return 0;
  PrepareStar();
  return SpecialUsed();
}

// ---- droplets --------------------------------------------------------------------------------

uint8_t SegmentDropDroplets() {
  int (*shape)[3] = SegmentShapeGet();
  // A first pass that only checks: one cloud or gold cell under a droplet refuses the whole drop
  // before anything in the sky has changed.
  for (int c = 0; c < 3; c++) {
    for (int r = 0; r < 3; r++) {
      if (shape[r][c] == 0) continue;
      int kind = gSky[gSegment.x + c][gSegment.y + r].kind;
      if (kind == kKindCloud || kind == kKindGold) return 0;
    }
  }
  // Counts the dropped segment once, however many droplets it holds.
  if (gSettings.gameType == kGameTypeKumo) gScore.kumoDroplets--;
  for (int c = 0; c < 3; c++) {
    for (int r = 0; r < 3; r++) {
      if (shape[r][c] == 0) continue;
      int sx = gSegment.x + c, sy = gSegment.y + r;
      tSkyCell &cell = gSky[sx][sy];
      if (cell.kind != kKindEmpty) {
        // The covered piece is recorded while its kind and multiplier are still there, since the
        // cell becomes a cloud right after.
        SkyCellRemovalRecord(sx, sy, cell.kind, nullptr);
        cell.fadeTimer = 100;
        cell.RCOL = 1;
      }
      cell.kind = kKindCloud;
      cell.multiplier = 0;
      FixedPieceBreak(cell);
      SkyCloudCreate(sx, sy);
    }
  }
  if (gTutorialRound == kRoundClouds) {
    gScore.segments++;
    // The clouds round is won once no path piece, kinds 1..7, is left on the field.
    if (!SkyHasLoopPiece()) RoundEndWon();
  }
  SpecialUsed();
  SegmentSpawn();
  SamplePlay(kSoundCloud, gSegment.x, 0.8);
  return 1;
}

// ---- mystery ----------------------------------------------------------------------------------

uint8_t SegmentDropMystery() {
  MysteryDropRun();
  return SpecialUsed();
}

// ---- practice templates ---------------------------------------------------------------------

void TemplateMismatchRemove() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.kind == kKindEmpty || cell.kind == kKindCloud || cell.templateFixed) continue;
      // A piece stays only where the template asks for the same kind: template 3 keeps a 3 and
      // crumbles a 4, and a cell without a template crumbles whatever piece it holds. Clouds and
      // cells marked templateFixed were passed over above.
      if (cell.templateKind != 0 && cell.templateKind == cell.kind) continue;
      PieceCrumble(x, y);
    }
  }
}
