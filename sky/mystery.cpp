// The mystery piece: one of eleven effects drawn at random, or one of the
// four fallbacks when the drawn effect cannot apply, with its sound and the
// counting of the effects seen.
#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/lives.h"
#include "sky/loops.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/specials_internal.h"

int MysteryEffectChoose() {
  if (gTutorialRound == kRoundMystery) {
    int n = gTutorialClockRate == 1 ? 5 : (gTutorialClockRate == 2 ? 10 : 6);
    gTutorialClockRate += 1;
    return n;
  }
  return RandMod(11) + 1;
}

static bool Timeless() { return ModeOn(kModeTimeless); }
static bool SeenCountingOn() { return !ModeOn(kModeHelpful) && !Timeless(); }

static double CentreX() { return 50.0 * (gSegment.x + 1); }
static double CentreY() { return 50.0 * (gSegment.y + 1); }

// A negative first index is raised to 0, so the loop cannot start before the array.
static void LemonsGrowFrom(int first) {
  for (int i = first < 0 ? 0 : first; i < kLemonCount; i++) gLemonIcons[i].grow = 1;
}

static void TimedEffectStart(int icon) {
  gScore.effectIcon = icon;
  gScore.effectIconSize = 0;
  gScore.effectIconGrow = 0;
  SamplePlay(kSoundMushroom, 8, 0);
}

// Effect 5: every path piece becomes a random straight or curve.
static void SkyScramble() {
  gScrambleBonus = 1;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (!KindIsPath(gSky[x][y].kind)) continue;
      // Gives kinds 1..6. Fixed and iced pieces are changed too, since only the path test guards
      // this line.
      gSky[x][y].kind = RandMod(6) + 1;
      SparklesSpawn(x, y, 3);
    }
  }
  // The new kinds may form closed loops, so the pending amounts are cleared and the whole field is
  // resolved at once.
  gScore.pending = {};
  SkyResolveUntilDone(0, 0);
}

// Effect 6: every unfixed path piece vanishes.
static void SkyUnfixedClear() {
  gScrambleBonus = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (!KindIsPath(cell.kind) || cell.fixed) continue;
      cell.multiplier = 0;
      cell.fadeTimer = 100;
      // Must run before the kind is emptied, because it is handed the kind that vanishes.
      SkyCellRemovalRecord(x, y, cell.kind, nullptr);
      cell.kind = kKindEmpty;
      cell.RCOL = 2;
      SparklesSpawn(x, y, 3);
    }
  }
}

// Effect 7: every cloud dissolves, its puffs going home.
static void SkyCloudsDissolve() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.kind != kKindCloud) continue;
      cell.cloudBuilt = 0;
      if (SeenCountingOn()) UnlockCountdownTake(kCountdownClouds, 1, kUnlockDroplets);
      CloudPuffsLetGo(cell, 0, 0);
      cell.kind = kKindEmpty;
    }
  }
}

// Effect 8: about one cell in twenty becomes a cloud; 1 when any did.
static bool SkyCloudsSprinkle() {
  gScrambleBonus = 1;
  bool turned = false;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (RandMod(20) != 0) continue;
      tSkyCell &cell = gSky[x][y];
      // A drawn cell that is fixed or has a kind from kKindCloud up is passed over, so fewer than
      // one in twenty may turn, or none.
      if (cell.kind >= kKindCloud || cell.fixed) continue;
      cell.kind = kKindCloud;
      SkyCloudCreate(x, y);
      turned = true;
    }
  }
  return turned;
}

// Effect 9: every plain unfixed path piece freezes.
static void SkyFreeze() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (!KindIsPath(cell.kind) || cell.ice != 0 || cell.fixed) continue;
      // Ice gets a value of 1..3, drawn separately for each piece.
      cell.ice = RandMod(3) + 1;
      if (SeenCountingOn()) UnlockCountdownTake(kCountdownTemperature, cell.ice, kUnlockFrozen);
    }
  }
}

// Bad and Good set the phase that later picks the sound and stops the glide in SegmentUpdate, and
// their 1 tells the caller that the effect applied.
static uint8_t Bad() {
  gSegment.phase = kPhaseMysteryBad;
  return 1;
}
static uint8_t Good() {
  gSegment.phase = kPhaseMysteryGood;
  return 1;
}

// Returns 0 when effect n cannot apply, which makes MysteryDropRun turn to a fallback. The
// conditions are tested before anything changes, except in effect 8, which has to try its draws to
// learn whether a cloud appears.
uint8_t MysteryEffectApply(int n) {
  switch (n) {
    case 1:
      if (gScore.lives < 2 || Timeless()) return 0;
      gScore.lives = 1;
      return Bad();
    case 2:
      if (gScore.lives < 2 || Timeless()) return 0;
      gScore.lives -= 1;
      return Bad();
    case 3: {
      if (gScore.lives > 6 || Timeless()) return 0;
      int lives = gScore.lives;
      LivesSet(lives + 1);
      // LivesSet clears the lemon icons, so grow is set afterwards. The old count is the index of
      // the new lemon: going from 3 to 4 lives marks icon 3.
      if (lives >= 0 && lives < kLemonCount) gLemonIcons[lives].grow = 1;
      SamplePlay(kSoundLemon, gSegment.x, 0);
      return Good();
    }
    case 4: {
      if (gScore.lives > 6 || Timeless()) return 0;
      int lives = gScore.lives;
      LivesSet(7);
      LemonsGrowFrom(lives);
      SamplePlay(kSoundLemon, gSegment.x, 0);
      return Good();
    }
    case 5:
      if (SkyLoopPiecesCount() < 5) return 0;
      SkyScramble();
      return Bad();
    case 6:
      if (SkyUnfixedPiecesCount() < 5) return 0;
      SkyUnfixedClear();
      return Good();
    case 7:
      if ((Timeless() && gScore.level >= 20) || SkyCloudsCount() < 5) return 0;
      SkyCloudsDissolve();
      return Good();
    case 8:
      if (!SkyCloudsSprinkle()) return 0;
      return Bad();
    case 9:
      if (SkyUnfixedPiecesCount() < 15 || ModeOn(kModeWinter)) return 0;
      SkyFreeze();
      return Bad();
    case 10:
      // Effects 10 and 11 share one effect icon, so neither starts while either timer is running.
      if (gScore.reverseTimer != 0 || gScore.smallTimer != 0) return 0;
      gScore.reverseTimer = 1875;
      TimedEffectStart(2);
      return Bad();
    case 11:
      if (gScore.reverseTimer != 0 || gScore.smallTimer != 0) return 0;
      gScore.smallTimer = 3750;
      TimedEffectStart(1);
      return Good();
    case 12: {
      int v = RandMod(10000) + 1;
      ScorePopupSpawn(CentreX(), CentreY(), v, 1, 0);
      gScore.score += v;
      return Good();
    }
    case 13: {
      int m = RandMod(3) + 2;
      // The draw is 2..4, and the fallback picks this effect only from level 5 up, so the level
      // stays at 1 or more (5 - 4 = 1). levelShift records the same change.
      gScore.level -= m;
      gScore.levelShift -= m;
      LevelChangeBurstStart(1);
      return Good();
    }
    case 14: {
      int v = RandMod(10000) + 1;
      // The loss is capped at the score: with 6000 points a draw of 8000 takes 6000 and leaves 0.
      if (v > gScore.score) v = gScore.score;
      ScorePopupSpawn(CentreX(), CentreY(), v, 0, 1);
      gScore.score -= v;
      return Bad();
    }
    case 15: {
      int m = RandMod(4) + 2;
      gScore.level += m;
      gScore.levelShift += m;
      LevelChangeBurstStart(0);
      return Bad();
    }
    default:
      return 0;
  }
}

// Each of the four fallbacks applies without a condition of its own, so the result needs no check.
// The limits sit in the choice instead: at score 8000 and level 3, effect 12 comes half the time,
// 14 and 15 a quarter each, and 13 not at all.
int MysteryFallbackApply() {
  int c1 = RandMod(2);
  int c2 = RandMod(2);
  int n;
  if (c1 == 1) n = (c2 == 1 || gScore.score <= 5000) ? 15 : 14;
  else n = (c2 == 1 && gScore.level >= 5) ? 13 : 12;
  MysteryEffectApply(n);
  return n;
}

// Marks effect n as seen; the first sight of enough different effects
// unlocks the mystery setting.
static void MysterySeenCount(int n) {
  if (!SeenCountingOn()) return;
  // In practice rounds effects 5, 6 and 10 do not count; they are the ones the mystery round hands
  // out in a set order.
  if ((n == 5 || n == 6 || n == 10) && gTutorialRound != kRoundNone) return;
  // Effect n owns bit n - 1, so effect 10 sets 512; a bit already set ends the call, and repeats
  // do not lower the countdown.
  int bit = 1 << (n - 1);
  if (gMysteryEffectsSeen & bit) return;
  gMysteryEffectsSeen |= bit;
  int32_t &left = gUnlockCountdowns[kCountdownMysteries];
  // A countdown already at 0 stays there, so the unlock is marked only on the step from 1 to 0.
  if (left <= 0) return;
  left--;
  if (left == 0) OptionMark(kUnlockMystery);
}

void MysteryDropRun() {
  int n = MysteryEffectChoose();
  bool applied = MysteryEffectApply(n) != 0;
  int fallback = 0;
  if (!applied) fallback = MysteryFallbackApply();
  // The phase was set by whichever effect applied, so the sound must come after the fallback.
  SamplePlay(gSegment.phase == kPhaseMysteryBad ? kSoundMysteryBad : kSoundMysteryGood, gSegment.x, 0);
  // Effect 8 counts as seen even when no cell turned into a cloud; the fallback that replaced it
  // is then counted as well.
  if (applied || n == 8) MysterySeenCount(n);
  if (fallback) MysterySeenCount(fallback);
}
