// Loop score and banking: the second half of a SkyResolveLoops call, run on
// the loops its first half found, and the banking of the pending score by
// the call that finds none.
#include "sky/score_bank.h"

#include <cstring>

#include "game/score.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/bonus.h"
#include "sky/loops.h"
#include "game/gameover.h"
#include "game/practice.h"
#include "sky/loops_call.h"
#include "sky/scatter.h"
#include "sky/segment.h"
#include "sky/sky.h"

const double kDifficultyFactor[6] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
const int kMultiplierValues[4] = {0, 5, 3, 2};


// Record notices.
constexpr int kNoticeLargestLoop = 0;
constexpr int kNoticeLoops = 2;
constexpr int kNoticeCombo = 3;
constexpr int kNoticeLoopScore = 4;
constexpr int kNoticeScore = 5;

// An out-of-range difficulty falls back to the first table, so the reference is valid for any
// setting.
static const tTopScore &RunningTable() {
  int d = gSettings.difficulty;
  if (d < 0 || d >= kDifficultyCount) d = 0;
  return gTopScores[d];
}

static double DifficultyFactor() {
  const int d = gSettings.difficulty;
  return (d >= 0 && d < 6) ? kDifficultyFactor[d] : kDifficultyFactor[0];
}

static uint8_t ModeOn(int mode) { return gSettings.gameModes[mode] != 0; }

uint8_t UnlockTasksCount() {
  return !ModeOn(kModeTimeless) && !ModeOn(kModeHelpful) && gTutorialRound == kRoundNone &&
         gSettings.gameType == kGameTypeRegular;
}

// The flag limits the notice to one until something clears it. Unlike the other record checks,
// this one also runs in practice rounds.
static void ScoreNoticeCheck() {
  if (gScore.score > RunningTable().score[0] && !gScore.scoreNoticed) {
    gScore.scoreNoticed = 1;
    RecordBeatenMark(kNoticeScore);
  }
}

// Colours the cells of loop w: green when it scores, red when it failed; a
// crossing shared by loops 0 and 1 is coloured by arm.
static void GoldLoopColour(int w, uint8_t collected) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!LoopCellOf(x, y, w)) continue;
      tSkyCell &cell = gSky[x][y];
      // Loop 0 was coloured before loop 1, so RCOL here still tells loop 0's result: 0 for green,
      // 2 for red. Only a differing result of loop 1 changes it; when both agree the cell keeps
      // one colour.
      if (w > 0 && cell.loopBits == 3 && cell.removedKind == 7) {
        // Loop 1 runs along the row when both side neighbours carry its bit. The limits 2..14 keep
        // x - 1 and x + 1 within 1..15.
        const uint8_t acrossRow = x >= 2 && x <= 14 && (gSky[x - 1][y].loopBits & 2) &&
                                  (gSky[x + 1][y].loopBits & 2);
        if (acrossRow) {
          // 3 stands for a red row arm with a green column arm, and 4 for the reverse. If loop 1
          // runs along the row and fails while loop 0 scored, the row arm is the red one, hence 3.
          if (cell.RCOL == 0 && !collected) cell.RCOL = 3;
          else if (cell.RCOL == 2 && collected) cell.RCOL = 4;
        } else {
          if (cell.RCOL == 0 && !collected) cell.RCOL = 4;
          else if (cell.RCOL == 2 && collected) cell.RCOL = 3;
        }
        continue;
      }
      cell.RCOL = collected ? 0 : 2;
    }
}

// Golden mode: each loop collects the gold it encloses; a loop without gold
// fails the call. Returns 1 when the call failed.
static uint8_t GoldCollect() {
  const double factor = DifficultyFactor();
  uint8_t failed = 0;
  int total = 0;
  for (int w = 0; w < gLoopCall.loops; w++) {
    // The inside marks must belong to loop w before its gold is counted and taken below.
    LoopInsideMark(w);
    int count = 0;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++)
        if (gSky[x][y].inside && gSky[x][y].kind == kKindGold) count++;
    // The total runs on across the call's loops and sets the price of each nugget. At factor 1.0,
    // a first loop with 2 nuggets pays 200 for each, and a second loop with 1 pays 300, making
    // 700.
    total += count;
    uint8_t first = 1;
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        tSkyCell &cell = gSky[x][y];
        if (!cell.inside || cell.kind != kKindGold) continue;
        if (first) SamplePlay(kSoundGold, x, 0.6);
        first = 0;
        // Emptied at once, so a later loop that encloses the same cell cannot count this nugget
        // again.
        cell.kind = kKindEmpty;
        const int value = (int)(total * 100 * factor);
        ScorePopupSpawn(kCellPixels * x, kCellPixels * y, value, 0, 0);
        // Gold goes straight into the score, not into the pending amount, so it stays paid even
        // when another loop fails the call.
        gScore.score += value;
        ScoreNoticeCheck();
      }
    GoldLoopColour(w, count > 0);
    if (count == 0) {
      failed = 1;
      SamplePlay(kSoundLoopDull, 8, 0.6);
    }
  }
  // Replaces as many nuggets as were taken, after the taking, so the freed inner cells can be
  // drawn again.
  GoldSpawn(total);
  return failed;
}

static void EvenHarderCheck() {
  static const int kModesOff[] = {kModeDebris, kModeTimeless, kModeHelpful, kModeVicious,
                                  kModeGolden, kModeWinter,   kModeWind,    kModeDecay};
  // This runs before CountersUpdate, so the loops of the current call do not yet count toward the
  // 50.
  if (gScore.loops < 50 || gSettings.difficulty < 2 || !UnlockTasksCount()) return;
  for (int mode : kModesOff)
    if (ModeOn(mode)) return;
  for (int f = 0; f < kFreqCount; f++)
    if (gSettings.gameFrequencies[f] != kFreqDefault) return;
  OptionMark(kUnlockEvenHarder);
}

// Quiva: a loop longer than the difficulty's minimum earns moves; a shorter
// one fails the call. Returns 1 when the call failed.
static uint8_t QuivaLoopCheck() {
  // At difficulty 2 the limit is 3 * 2 + 4 = 10, so 11 steps are the fewest that pass.
  if (gLoopCall.steps > 3 * gSettings.difficulty + 4) {
    gScore.level += gLoopCall.steps;
    if (gScore.level > 99) gScore.level = 99;
    if (gScore.quivaLoopsLeft > 0) gScore.quivaLoopsLeft--;
    return 0;
  }
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].loopBits != 0) gSky[x][y].RCOL = 2;
  SamplePlay(kSoundLoopDull, 8, 0.6);
  return 1;
}

static void CountersUpdate() {
  const tTopScore &table = RunningTable();
  const int steps = gLoopCall.steps;
  gScore.loops += gLoopCall.loops;
  gScore.piecesInLoops += steps;
  // The count already includes this call's loops. Equalling the record is not enough, and the flag
  // keeps later loops from repeating the notice.
  if (gScore.loops > table.loopRecord && !gScore.loopsNoticed && gTutorialRound == kRoundNone) {
    gScore.loopsNoticed = 1;
    RecordBeatenMark(kNoticeLoops);
  }
  // No flag is needed here: a repeat notice takes a call larger than the best of this game so far.
  if (steps > gScore.largestLoop) {
    gScore.largestLoop = steps;
    if (steps > table.loopSizeRecord && gTutorialRound == kRoundNone) RecordBeatenMark(kNoticeLargestLoop);
  }
}

// Starts the vanishing of the taken pieces and collects their multipliers;
// returns their sum M.
static int MultipliersCollect(uint8_t failed) {
  int sum = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      // Cells with a handledIce entry neither vanish nor give up their multiplier here.
      if (cell.loopBits == 0 || gLoopCall.handledIce[x][y] != 0) continue;
      cell.fadeTimer = 100;
      // In golden mode GoldLoopColour has already set the colours, and a failed call must keep its
      // red.
      if (!ModeOn(kModeGolden) && !failed) cell.RCOL = 0;
      if (cell.multiplier >= 1 && cell.multiplier <= 3) {
        sum += kMultiplierValues[cell.multiplier];
        MultiplierTokenSpawn(x, y, cell.multiplier);
        cell.multiplier = 0;
        // Written only when a multiplier was found, so a call without one leaves the earlier value
        // for PendingBank to show.
        gScore.loopMultiplier = sum;
      }
    }
  return sum;
}

static void GameStatsLoopPointsAdd(int points) {
  gGameStats.loopScoreUnits += points;
  // Carries whole billions over, which keeps the units below 1000000000: 999999900 plus 250 leaves
  // 150 units and one more billion.
  while (gGameStats.loopScoreUnits >= 1000000000) {
    gGameStats.loopScoreUnits -= 1000000000;
    gGameStats.loopScoreBillions++;
  }
}

// The scoring of a call whose loops did not fail: bonuses, combo, records
// and the pending score.
static void LoopScoreAdd(double score) {
  const tTopScore &table = RunningTable();
  const double a = kCellPixels * gLoopCall.refX;
  const double b = kCellPixels * gLoopCall.refY;
  const uint8_t halfSteel = gLoopCall.cellCount * 0.5 <= gLoopCall.steelCount;
  LoopBonusEvaluate(gLoopCall.loops, gLoopCall.flags, halfSteel);
  // gComboMultiplier is one less than the factor: 0 leaves the score as it is and 3 makes it four
  // times as large.
  score = (gComboMultiplier + 1) * score;
  if (score >= 100000 && UnlockTasksCount()) OptionMark(kUnlockVicious);
  if (gComboMultiplier + 1 >= 25 && UnlockTasksCount()) OptionMark(kUnlockWind);
  if (gComboMultiplier + 1 > gScore.bestCombo) {
    gScore.bestCombo = gComboMultiplier + 1;
    if (gScore.bestCombo > table.comboRecord && !gScore.comboNoticed && gTutorialRound == kRoundNone) {
      gScore.comboNoticed = 1;
      RecordBeatenMark(kNoticeCombo);
    }
  }
  // Taken before the additions below, so the record and the statistics leave out the cleared-board
  // bonus and the chain factor.
  if (gScore.bestLoopScore < score) {
    gScore.bestLoopScore = (int)score;
    if (gScore.bestLoopScore > table.bestLoopRecord && gTutorialRound == kRoundNone)
      RecordBeatenMark(kNoticeLoopScore);
  }
  if (gTutorialRound == kRoundNone) GameStatsLoopPointsAdd((int)score);
  const int type = gSettings.gameType;
  // A cleared board adds points, for example 25 * 2 * 4 = 200 at difficulty 1 and level 4, and
  // also lengthens the chain by one before it is squared.
  if (type == kGameTypeFall && !SkyHasLoopPiece()) {
    score += 25.0 * (gSettings.difficulty + 1) * gScore.level;
    gScore.scoreCount += 1;
  }
  if (type == kGameTypeTesa || type == kGameTypeFall) {
    // The chain factor grows as a square: with scoreCount 0, 1 and 2, a score of 100 adds 100, 400
    // and 900.
    const int chain = gScore.scoreCount + 1;
    gScore.pending.score += (int)score * chain * chain;
    gScore.scoreCount += 1;
  } else {
    gScore.pending.score += (int)score;
  }
  gScore.pending.scoreX = a;
  gScore.pending.scoreY = b;
  if ((gComboMultiplier == 0 || (gTutorialRound != kRoundNone && gTutorialNoBonuses)) &&
      !ModeOn(kModeGolden))
    SamplePlay(kSoundLoop, 8, 0.6);
}

// Banks the pending score and penalty with their popups.
static void PendingBank() {
  tPendingScore &p = gScore.pending;
  if (p.score == 0 && p.penalty == 0) return;
  if (gTutorialRound != kRoundNone && gTutorialNoBonuses) return;
  // Popups at the same height and within one pixel sideways would cover each other, so the
  // penalty's moves down by 40.
  if ((p.scoreX == p.penaltyX || p.scoreX == p.penaltyX + 1 || p.scoreX == p.penaltyX - 1) &&
      p.scoreY == p.penaltyY)
    p.penaltyY += 40;
  const int type = gSettings.gameType;
  if (p.score != 0) {
    gScore.score += p.score;
    ScorePopupSpawn(p.scoreX, p.scoreY, p.score, gComboType == 0, 0);
    // The popup takes one less than the factor, like gComboMultiplier: a scoreCount of 3 without
    // multipliers passes 9 - 1 = 8.
    if ((type == kGameTypeTesa || type == kGameTypeFall) && gScore.scoreCount > 1)
      BonusPopupSpawn(p.scoreX, p.scoreY, -1, 0,
                      gScore.scoreCount * gScore.scoreCount + gScore.loopMultiplier - 1);
    else if (type == kGameTypeFall && gScore.loopMultiplier != 0)
      BonusPopupSpawn(p.scoreX, p.scoreY, -1, 0, gScore.loopMultiplier - 1);
    // Cleared only after the popups above have read it, so the next chain starts without old
    // multipliers.
    gScore.loopMultiplier = 0;
    if (gBonusCount > 1) {
      BonusPopupSpawn(p.scoreX, p.scoreY, -1, gComboPrevious == 0, gComboMultiplier);
      SamplePlay(kSoundBonus, gSegment.x, 0.8);
    } else if (gBonusCount == 1) {
      BonusPopupSpawn(p.scoreX, p.scoreY, gComboType, gComboPrevious == 0, gComboMultiplier);
      SamplePlay(kSoundBonus, gSegment.x, 0.8);
    }
  }
  // The penalty comes after the gain because of the floor at 0. From 100, a gain of 500 and a
  // penalty of 300 end at 300; the other order would end at 500.
  if (p.penalty != 0) {
    gScore.score -= p.penalty;
    if (gScore.score < 0) gScore.score = 0;
    ScorePopupSpawn(p.penaltyX, p.penaltyY, p.penalty, 0, 1);
  }
  // Checked on the final sum, so a record passed only before the penalty raises no notice.
  ScoreNoticeCheck();
}

void LoopCallScore() {
  const int loops = gLoopCall.loops;
  const int type = gSettings.gameType;
  if (loops > 0) {
    uint8_t failed = 0;
    if (ModeOn(kModeGolden)) failed = GoldCollect();
    EvenHarderCheck();
    if (type == kGameTypeQuiva && QuivaLoopCheck()) failed = 1;
    // Must precede the base below, which pays 25 for each loop of the game, this call's included.
    // A failed call adds nothing to the count.
    if (!failed) CountersUpdate();
    // Multipliers are used up by a failed call too, and their sum then enlarges the penalty.
    const int sum = MultipliersCollect(failed);
    const int steps = gLoopCall.steps;
    const int beyondEight = steps > 8 ? (steps - 8) * (steps - 8) : 0;  // long loops pay more
    // For 12 steps and 4 loops so far: (12 - 8) squared is 16, half of it is 8, and 8 + 12 + 100
    // gives 120.
    const int base = beyondEight / 2 + steps + 25 * gScore.loops;
    double score = (sum != 0 ? sum : 1) * DifficultyFactor() * base;
    if (type == kGameTypeFall) score *= 2;
    if (failed) {
      LoopBonusesClear();
      gScore.comboNoticed = 0;
      gScore.pending.penalty += (int)score;
      gScore.pending.penaltyX = kCellPixels * gLoopCall.refX;
      gScore.pending.penaltyY = kCellPixels * gLoopCall.refY;
    } else {
      LoopScoreAdd(score);
    }
    gScore.placedFlag = 0;
  }
  // Done before the banking, so the banked amounts include the doubling.
  if (type == kGameTypeQuiva) {
    gScore.pending.score *= 2;
    gScore.pending.penalty *= 2;
  }
  // Loops only add to the pending amounts; the call that finds none pays them out together.
  if (loops == 0) PendingBank();
  // Comes last because some practice rounds choose their next stage by gScore.loops, which
  // CountersUpdate has just raised.
  if (loops > 0 && gTutorialRound != kRoundNone) PracticeLoopProgress();
}
