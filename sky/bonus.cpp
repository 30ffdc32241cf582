// Loop shape, the eighteen bonuses and the combo multiplier.
#include "sky/bonus.h"

#include <cmath>
#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "sky/drop.h"
#include "sky/score_bank.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"

// Scores the loops of one resolution and keeps the combo running between resolutions.
// LoopBonusEvaluate drives it: it measures each loop against the history of the previous
// evaluation, fills gBonusValues, and lets BonusesSum add the non-zero values onto
// gComboMultiplier. The history, the last clock reading and the previous combo are shared state,
// so each is replaced only after the bonuses that compare with it have been worked out. An
// evaluation that ends with no bonus drops the combo to 0.
double gBonusValues[kBonusKinds];
double gComboMultiplier;
double gComboPrevious;
int gBonusCount;
int gComboType;
double gLastLoopClock;
tLoopHistory gLoopHistory[kLoopHistoryRecords];
int gLoopHistoryCount;
int gLoopStreak[16][10];

// Unlike LoopBonusesClear, this also forgets the history, the streaks and the last clock, so the
// first loop of a new game cannot match one from the game before.
void BonusGameClear() {
  memset(gBonusValues, 0, sizeof(gBonusValues));
  gComboMultiplier = 0;
  gComboPrevious = 0;
  gBonusCount = 0;
  gComboType = 0;
  gLastLoopClock = 0;
  memset(gLoopHistory, 0, sizeof(gLoopHistory));
  gLoopHistoryCount = 0;
  memset(gLoopStreak, 0, sizeof(gLoopStreak));
}

// ---- loop shape -------------------------------------------------------------------

static uint8_t InMask(int x, int y, int mask) { return (gSky[x][y].loopBits & mask) != 0; }

// removedHalf as an index of the kind tables.
static int HalfOf(int x, int y) {
  // Values outside the kind tables become 0, so the result can index the mirror and turn tables
  // directly.
  const int h = gSky[x][y].removedHalf;
  return (h >= 0 && h < kKindCount) ? h : 0;
}

static void BoundsAndCountsMeasure(int mask, tLoopShape &s) {
  uint8_t corner[4] = {0, 0, 0, 0};
  uint8_t side[4] = {0, 0, 0, 0};
  // The minimum starts high and the maximum at 0 so that the first cell found sets both. With no
  // matching cell they stay crossed and the box loops of MirrorsMeasure do not run.
  s.minX = s.minY = 20;
  s.maxX = s.maxY = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!InMask(x, y, mask)) continue;
      if (x < s.minX) s.minX = x;
      if (x > s.maxX) s.maxX = x;
      if (y < s.minY) s.minY = y;
      if (y > s.maxY) s.maxY = y;
      s.pieces++;
      if (gSky[x][y].removedHalf == 7) s.twiceCount++;
      const uint8_t left = x == kFieldMinX, right = x == kFieldMaxX;
      const uint8_t top = y == kFieldMinY, bottom = y == kFieldMaxY;
      // The flags are set rather than counted, so several cells on one side count once. A corner
      // cell also marks both sides that meet there.
      if (left && top) corner[0] = 1;
      if (right && top) corner[1] = 1;
      if (left && bottom) corner[2] = 1;
      if (right && bottom) corner[3] = 1;
      if (left) side[0] = 1;
      if (right) side[1] = 1;
      if (top) side[2] = 1;
      if (bottom) side[3] = 1;
    }
  for (int i = 0; i < 4; i++) {
    s.corners += corner[i];
    s.sides += side[i];
  }
}

// Each cell in the left (or top) half must hold the mirrored kind of its partner across the loop's
// own box, not across the field. In a box 5 columns wide i runs 0..2, so the middle column meets
// itself and its kinds must be their own mirror images. The break leaves only the inner loop, but
// a flag once cleared is not set again.
static void MirrorsMeasure(int mask, tLoopShape &s) {
  s.mirrorLR = 1;
  for (int row = s.minY; row <= s.maxY; row++)
    for (int i = 0; i <= (s.maxX - s.minX) / 2; i++) {
      const int x = s.minX + i;
      if (InMask(x, row, mask) && HalfOf(x, row) != kKindMirrorX[HalfOf(s.maxX - i, row)]) {
        s.mirrorLR = 0;
        break;
      }
    }
  s.mirrorTB = 1;
  for (int column = s.minX; column <= s.maxX; column++)
    for (int j = 0; j <= (s.maxY - s.minY) / 2; j++) {
      const int y = s.minY + j;
      if (InMask(column, y, mask) && HalfOf(column, y) != kKindMirrorY[HalfOf(column, s.maxY - j)]) {
        s.mirrorTB = 0;
        break;
      }
    }
}

static int HistoryAt(const tLoopHistory &rec, int x, int y) {
  // HalfOf does not return -1, so in a moved comparison a position outside the map counts as a
  // mismatch.
  if (x < 0 || x >= 18 || y < 0 || y >= 10) return -1;
  return rec.map[x][y];
}

// The ways the loop may match history record rec.
enum { kMatchMoved, kMatchHalfTurn, kMatchTurnCw, kMatchTurnCcw };

// Each cell's offset from the top left of the loop's box is carried to the matching place in the
// record's box, and its kind is turned by the same amount. For a clockwise turn the top left cell
// (dx 0, dy 0) is looked up at the record's top right, and a cell 3 to the right of it at 3 rows
// below that corner. The caller must already have checked that the box sizes agree.
static uint8_t HistoryMatches(int mask, const tLoopShape &s, const tLoopHistory &rec, int how) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!InMask(x, y, mask)) continue;
      const int dx = x - s.minX, dy = y - s.minY, v = HalfOf(x, y);
      int want = 0, got = 0;
      switch (how) {
        case kMatchMoved:
          want = v;
          got = HistoryAt(rec, rec.minX + dx, rec.minY + dy);
          break;
        case kMatchHalfTurn:
          want = kKindTurnCw[kKindTurnCw[v]];
          got = HistoryAt(rec, rec.maxX - dx, rec.maxY - dy);
          break;
        case kMatchTurnCw:
          want = kKindTurnCw[v];
          got = HistoryAt(rec, rec.maxX - dy, rec.minY + dx);
          break;
        default:
          want = kKindTurnCcw[v];
          got = HistoryAt(rec, rec.minX + dy, rec.maxY - dx);
          break;
      }
      if (want != got) return 0;
    }
  return 1;
}

static void UniformityMeasure(int mask, tLoopShape &s) {
  const int w = s.maxX - s.minX, h = s.maxY - s.minY;
  int records = gLoopHistoryCount;
  // gLoopHistoryCount holds the full loop count of the last evaluation, which can exceed the
  // records kept.
  if (records > kLoopHistoryRecords) records = kLoopHistoryRecords;
  for (int k = 0; k < records; k++) {
    const tLoopHistory &rec = gLoopHistory[k];
    const int rw = rec.maxX - rec.minX, rh = rec.maxY - rec.minY;
    if (rw == w && rh == h) {
      if (HistoryMatches(mask, s, rec, kMatchMoved)) {
        s.uniformSame = 1;
        s.uniformAny = 1;
      }
      if (HistoryMatches(mask, s, rec, kMatchHalfTurn)) s.uniformAny = 1;
    }
    // A quarter turn swaps width and height. A square box passes this test and the one above, so
    // all four ways are tried.
    if (rw == h && rh == w) {
      if (HistoryMatches(mask, s, rec, kMatchTurnCw) || HistoryMatches(mask, s, rec, kMatchTurnCcw))
        s.uniformAny = 1;
    }
  }
}

tLoopShape LoopShapeAnalyse(int mask) {
  tLoopShape s;
  memset(&s, 0, sizeof(s));
  // The all-zero shape stays below the piece, twice-taken, corner and side thresholds in
  // LoopBonusesAdd.
  if (gTutorialRound != kRoundNone && gTutorialNoBonuses) return s;
  BoundsAndCountsMeasure(mask, s);
  MirrorsMeasure(mask, s);
  UniformityMeasure(mask, s);
  return s;
}

// ---- the evaluation -----------------------------------------------------------------

// Lowers an unlock countdown above 0 by one; the option unlocks when it
// reaches 0.
static void CountdownLower(int countdown, int option) {
  // A countdown already at 0 is left alone, so its option is not marked again.
  if (gUnlockCountdowns[countdown] <= 0) return;
  gUnlockCountdowns[countdown]--;
  if (gUnlockCountdowns[countdown] == 0) OptionMark(option);
}

// gComboPrevious, the loop history and the streaks are kept.
void LoopBonusesClear() {
  memset(gBonusValues, 0, sizeof(gBonusValues));
  gComboType = 0;
  gBonusCount = 0;
  gComboMultiplier = 0;
}

static uint8_t PracticeComboScript() {
  if (gTutorialRound != kRoundCombos) return 0;
  switch (gScore.loops) {
    case 1:
      gBonusValues[kBonusSize] = 2.0;
      gComboType = kBonusSize;
      gBonusCount = 1;
      gComboMultiplier = 2.0;
      break;
    case 2:
      gBonusValues[kBonusSpeed] = 0.5;
      gComboType = kBonusSpeed;
      gBonusCount = 1;
      gComboPrevious = 2.0;
      gComboMultiplier = 2.5;
      break;
    case 3:
      gBonusValues[kBonusUniformity] = 2.0;
      gBonusValues[kBonusClarity] = 2.5;
      gComboType = kBonusClarity;
      gBonusCount = 2;
      gComboPrevious = 2.5;
      gComboMultiplier = gComboMultiplier > 5.0 ? 12.0 : 7.0;
      break;
    default:
      LoopBonusesClear();
      break;
  }
  gScore.bestCombo = 0;
  return 1;
}

// A loop repeated without turning pays at least as much as a turned one: 9 pieces give 2.0 against
// 1.0, and 7 pieces give 2.0 against 0.4.
static double UniformityValue(const tLoopShape &s) {
  if (s.uniformSame) {
    if (s.pieces > 10) return 3.0;
    if (s.pieces > 6) return 2.0;
    if (s.pieces > 4) return 1.0;
    return 0.4;
  }
  if (s.pieces > 10) return 2.0;
  if (s.pieces > 8) return 1.0;
  return 0.4;
}

// The per-loop bonuses of loop i (1..count).
static void LoopBonusesAdd(int i, int flags, uint8_t placed, uint8_t &halfSteel) {
  const tLoopShape s = LoopShapeAnalyse(i);
  if (s.pieces > 8 && placed && (s.mirrorLR || s.mirrorTB)) {
    const uint8_t both = s.mirrorLR && s.mirrorTB;
    // A span above 3 means at least 5 columns and 5 rows.
    const uint8_t large = s.maxX - s.minX > 3 && s.maxY - s.minY > 3 && s.pieces > 12;
    if (large)
      gBonusValues[kBonusSymmetry] += both ? 4.0 : 1.5;
    else
      gBonusValues[kBonusSymmetry] += both ? 0.5 : 0.3;
  }
  // Three cells taken twice give 2 * 0.2 + 0.1 = 0.5, and each further one adds 0.2.
  if (s.twiceCount > 2 && placed) gBonusValues[kBonusComplexity] += (s.twiceCount - 1) * 0.2 + 0.1;
  if (s.pieces > 50 && placed) {
    gBonusValues[kBonusSize] += (s.pieces - 50) * 0.1;
    if (s.pieces >= 75 && UnlockTasksCount()) OptionMark(kUnlockDebris);
  }
  if (placed && (s.uniformSame || s.uniformAny)) gBonusValues[kBonusUniformity] = UniformityValue(s);
  // The low two bits of flags mark frozen loops and the next two mark steel ones, hence the shift
  // by 2 in the steel test.
  if ((flags & i) && placed) {
    gBonusValues[kBonusChill] = s.pieces * 0.3 - 0.7;
    if (s.pieces >= 10 && UnlockTasksCount()) OptionMark(kUnlockWinter);
  }
  if (((flags >> 2) & i) && placed) {
    gBonusValues[kBonusStyle] = s.pieces + 2.0;
    // Clears the caller's copy, so an all-steel loop keeps its bonuses instead of losing them to
    // the half-steel rule at the end of LoopBonusEvaluate.
    halfSteel = 0;
    if (UnlockTasksCount()) OptionMark(kUnlockSteel);
  }
  // Three corners give 8 * 0.05 = 0.4; four give 1.35, capped to 1.3. Sides are looked at only
  // when the corners do not qualify: three give 0.4 and four give 0.9.
  if (s.corners > 2 && placed) {
    const double c = s.corners - 1;
    const double value = c * c * c * 0.05;
    gBonusValues[kBonusCorner] = value < 1.3 ? value : 1.3;
  } else if (s.sides > 2 && placed) {
    const double e = s.sides - 1;
    gBonusValues[kBonusEdge] = e * e * 0.1;
  }
}

// Keeps the first two loops of this evaluation for the next comparisons.
static void HistoryRebuild(int count) {
  memset(gLoopHistory, 0, sizeof(gLoopHistory));
  for (int i = 1; i <= count && i <= kLoopHistoryRecords; i++) {
    tLoopHistory &rec = gLoopHistory[i - 1];
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        if (!InMask(x, y, i)) continue;
        rec.map[x][y] = gSky[x][y].removedHalf;
        // After the memset a minimum of 0 means not set yet, so the first cell always fills it.
        if (rec.minX <= 0 || x < rec.minX) rec.minX = x;
        if (x > rec.maxX) rec.maxX = x;
        if (rec.minY <= 0 || y < rec.minY) rec.minY = y;
        if (y > rec.maxY) rec.maxY = y;
      }
  }
}

// These are assignments, so a later matching test replaces an earlier Style value instead of
// adding to it.
static void PlacementBonusesAdd(uint8_t placed) {
  if (gPlacedClosedLoop && placed) gBonusValues[kBonusSpeed] = 0.5;
  if (placed && gSegment.id == kSegMorph) {
    gBonusValues[kBonusStyle] = 0.3;
    if (UnlockTasksCount()) CountdownLower(kCountdownMorphLoops, kUnlockMorphs);
  }
  if (placed && gSegment.id == kSegRotator) {
    gBonusValues[kBonusStyle] = 0.2;
    if (UnlockTasksCount()) CountdownLower(kCountdownTurnLoops, kUnlockRotators);
  }
  if (placed && gExpanderGrew) gBonusValues[kBonusStyle] = 0.1;
  if (placed && !gSettings.gameModes[kModeTimeless] && !gSettings.gameModes[kModeHelpful]) {
    // Compares with the clock of the previous evaluation, so it has to run before gLastLoopClock
    // is updated. A difference of 0.3 earns 2.0.
    const double d = fabs(gScore.clock - gLastLoopClock);
    if (d < 0.02)
      gBonusValues[kBonusSynchronicity] = 8.0;
    else if (d < 0.1)
      gBonusValues[kBonusSynchronicity] = 4.0;
    else if (d < 0.5)
      gBonusValues[kBonusSynchronicity] = 2.0;
    else if (d < 1.0)
      gBonusValues[kBonusSynchronicity] = 1.0;
  }
  // Without a placed segment, Chill can only be non-zero here because LoopBonusEvaluate has just
  // restored the saved value.
  if (!placed && gBonusValues[kBonusChill] == 0) gBonusValues[kBonusStyle] = 0.1;
}

static void LateBonusesAdd(uint8_t placed) {
  int longest = 0;
  uint8_t full = 1;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &cell = gSky[x][y];
      // A cell outside the loops loses its streak in any evaluation, but a used cell gains only in
      // a placed one. A longest streak of 4 gives Serendipity 0.2.
      if (cell.loopBits == 0)
        gLoopStreak[x][y] = 0;
      else if (placed)
        gLoopStreak[x][y]++;
      if (gLoopStreak[x][y] > longest) longest = gLoopStreak[x][y];
      if (cell.kind == kKindEmpty && cell.loopBits == 0) full = 0;
    }
  if (longest > 2) gBonusValues[kBonusSerendipity] = (longest - 2) * 0.1;
  // State 2 records that the bonus was paid, so an empty field does not pay it again on the next
  // evaluation.
  if (gSettings.gameModes[kModeDebris] && gScore.debrisState < 2 && SkyFixedCellsCount() == 0) {
    gBonusValues[kBonusCleanse] = 5.0;
    if (gScore.debrisState == 0 && UnlockTasksCount()) OptionMark(kUnlockGolden);
    gScore.debrisState = 2;
  }
  // The flag is used up only by a placed evaluation; until then the bonus stays pending.
  if (gScrambleBonus && placed) {
    gBonusValues[kBonusPeripety] = 1.0;
    gScrambleBonus = 0;
  }
  // ClockRunOut also zeroes gLevelUps, so losing a segment to the clock restarts this count.
  if (gLevelUps >= 5 && placed) {
    gBonusValues[kBonusPersist] = 1.5;
    gLevelUps = 0;
  }
  if (placed && full) gBonusValues[kBonusSurvival] = 0.5;
}

// Adds the values into the combo and notes each kind scored for the first
// time toward the decay task.
static void BonusesSum() {
  gComboType = 0;
  gBonusCount = 0;
  for (int i = 0; i < kBonusKinds; i++) {
    if (gBonusValues[i] == 0) continue;
    // The sum goes onto the running combo: 2.5 with Speed 0.5 and Size 1.0 becomes 4.0, which
    // multiplies the loop score by 5.
    gComboMultiplier += gBonusValues[i];
    gBonusCount++;
    gComboType = i;
    if (!UnlockTasksCount()) continue;
    // Kinds 0..14 use the first mask and 15..17 the low bits of the second; kind 16 is bit 1
    // there.
    const int set = i < 15 ? 0 : 1;
    const int32_t bit = 1 << (i < 15 ? i : i - 15);
    if (gBonusesSeen[set] & bit) continue;
    gBonusesSeen[set] |= bit;
    if (gUnlock.bonusKindsLeft > 0) {
      gUnlock.bonusKindsLeft--;
      if (gUnlock.bonusKindsLeft == 0) OptionMark(kUnlockDecay);
    }
  }
}

void LoopBonusEvaluate(int count, int flags, uint8_t halfSteel) {
  double savedChill = 0;
  // While a score is still pending, Chill from the previous evaluation survives the clearing below
  // and is put back after the loops are measured.
  if (gScore.pending.score != 0 && gBonusValues[kBonusChill] != 0)
    savedChill = gBonusValues[kBonusChill];
  memset(gBonusValues, 0, sizeof(gBonusValues));
  if (PracticeComboScript()) return;
  if (gSettings.gameType != kGameTypeRegular) {
    LoopBonusesClear();
    gScore.bestCombo = 0;
    return;
  }
  const uint8_t placed = gScore.placedFlag;
  if (!SkyHasLoopPiece()) gBonusValues[kBonusClarity] = gScore.level * 0.5;
  if (count > 1 && placed) gBonusValues[kBonusDuplicity] = 2.2;
  for (int i = 1; i <= count; i++) LoopBonusesAdd(i, flags, placed, halfSteel);
  // Must follow the loop above, which still compares with the old records.
  HistoryRebuild(count);
  if (savedChill != 0) gBonusValues[kBonusChill] = savedChill;
  PlacementBonusesAdd(placed);
  // Taken before BonusesSum raises the multiplier, so it keeps the combo of the previous
  // evaluation.
  gComboPrevious = gComboMultiplier;
  gLastLoopClock = gScore.clock;
  gLoopHistoryCount = count;
  LateBonusesAdd(placed);
  BonusesSum();
  // With no bonus earned there is a 1 in 100 chance of a random one from 1.0 to 5.9. It replaces
  // the running combo rather than adding to it.
  if (gBonusCount == 0 && Rand() % 100 == 0) {
    const int draw = Rand() % 50;
    const double value = draw / 10.0 + 1.0;
    gBonusValues[kBonusRandom] = value;
    gComboMultiplier = value;
    gBonusCount = 1;
    gComboType = kBonusRandom;
  }
  // Zeroing the count sends a half-steel evaluation through the drop below, so it loses the whole
  // combo as well as its own values.
  if (halfSteel) gBonusCount = 0;
  if (gBonusCount == 0) {
    gComboMultiplier = 0;
    gScore.comboNoticed = 0;
    memset(gBonusValues, 0, sizeof(gBonusValues));
  }
  // Runs after the drop, so discarded bonuses do not enter the statistics.
  for (int i = 0; i < kBonusKinds; i++)
    if (gBonusValues[i] != 0) gGameStats.bonusCounts[i]++;
  if (gComboMultiplier + 1 >= 25 && UnlockTasksCount()) OptionMark(kUnlockWind);
}
