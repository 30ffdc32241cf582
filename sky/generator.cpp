// The segment chooser: practice rounds and minigames deal by their own
// rules; the regular game draws a size class from the effective level, a
// segment of that class, and lets the special segments, the frequency
// settings, the modes and the cooldowns change it until the admit check
// takes it.
#include "sky/generator.h"

#include "game/score.h"
#include "platform/rand.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/specials_internal.h"

// ---- tables -----------------------------------------------------------------------------

// Size-class bounds by effective level: a draw c falls in class k, k being
// the number of bounds that are at most c.
struct tClassBounds {
  int count;
  int bounds[4];
};
// Indexed directly by effective level. At level 3 the bounds 75 and 95 put a draw of 74 in class
// 0, 80 in class 1 and 97 in class 2; classes 3 and 4 cannot come up there.
static const tClassBounds kClassBoundsByLevel[15] = {
    {4, {50, 63, 77, 90}},  // 0 (below 1): as "any other"
    {1, {80}},
    {2, {80, 98}},
    {2, {75, 95}},
    {2, {75, 90}},
    {2, {70, 90}},
    {3, {70, 85, 95}},
    {3, {65, 80, 90}},
    {4, {65, 76, 87, 98}},
    {4, {60, 75, 88, 98}},
    {4, {60, 73, 86, 96}},
    {4, {55, 70, 85, 96}},
    {4, {55, 68, 81, 94}},
    {4, {55, 65, 79, 93}},
    {4, {50, 64, 78, 92}},
};
static const tClassBounds kClassBoundsOther = {4, {50, 63, 77, 90}};
// Out of 100 draws the classes 0 to 4 get 10, 15, 25, 20 and 30, so large segments are far more
// common than in the other rows.
static const tClassBounds kClassBoundsTemplates = {4, {10, 25, 50, 70}};

static const int kClass0[] = {0, 1};
static const int kClass1[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
static const int kClass2[] = {11, 12, 13, 14, 15, 16, 51, 52, 53, 54, 55, 56, 74, 75};
static const int kClass3[] = {17, 18, 19, 20, 21, 32, 33, 34, 35, 36, 37, 38,
                              39, 40, 41, 42, 43, 44, 45, 46, 70, 71, 72, 73};
static const int kClass4[] = {22, 23, 24, 25, 47, 48, 57, 58, 59, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69};
struct tSizeClass {
  int size;
  const int *ids;
};
// Each size must equal the length of its id list, because ChooseBase draws its index below that
// number.
static const tSizeClass kSizeClasses[5] = {
    {2, kClass0}, {9, kClass1}, {14, kClass2}, {24, kClass3}, {19, kClass4}};

// 4, 7, 8 and 9 are listed twice, which gives each of them 2 chances in 12 against 1 in 12 for the
// other ids.
static const int kFallPathSmall[12] = {3, 4, 7, 8, 9, 10, 4, 7, 8, 9, 0, 1};
static const int kFallPathLarge[6] = {3, 4, 7, 8, 9, 10};
static const int kKumoDropletGroup[6] = {85, 26, 77, 79, 81, 82};
static const int kRound15List[10] = {13, 17, 24, 18, 35, 22, 48, 45, 37, 34};

// ---- helpers ------------------------------------------------------------------------------

int SizeClassOf(int effectiveLevel, int c) {
  const tClassBounds *row;
  // 666 is not a level but the marker ChooseRegular passes when a practice round uses templates.
  if (effectiveLevel == 666) row = &kClassBoundsTemplates;
  else if (effectiveLevel >= 1 && effectiveLevel <= 14) row = &kClassBoundsByLevel[effectiveLevel];
  else row = &kClassBoundsOther;
  int k = 0;
  for (int i = 0; i < row->count; i++) {
    if (row->bounds[i] <= c) k++;
  }
  return k;
}

static int Freq(int n) { return gSettings.gameFrequencies[n]; }
static bool Mode(int n) { return gSettings.gameModes[n] != 0; }

// A single: the curve two times in three, the straight otherwise.
static int SingleDraw() { return RandMod(3) != 0 ? kSegCurve : kSegStraight; }

static void PhaseAppear() {
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = kPhaseTimerFull;
}

void SkyFullGameOver() {
  gScore.gameOver = 2;
  gScore.lives = 0;
  gScore.pauseTimer = 0;
}

// The last resort when no draw was admitted. It still returns a usable id after ending the game on
// a full sky, so callers need no failure case.
int PlainestSegment() {
  if (!SkyHasEmptyCell()) SkyFullGameOver();
  return kSegStraight;
}

static bool IsViciousSpecial(int id) {
  return id == kSegDroplet || id == kSegDroplets2x2 || id == kSegStar || id == kSegRotator || id == kSegBalloon ||
         id == kSegHeart || id == kSegMystery || (id >= kSegDropletShapeFirst && id <= kSegDropletShapeLast) ||
         id == kSegMorph;
}

// ---- practice rounds, minigames ----------------------------------------------------------------

// Practice round 4 deals from its list and drops an entry for good once the
// admit check refuses it. With every entry gone (or after a generous number
// of draws) it deals the plainest segment.
static int ChooseRound4() {
  // Set before the loop so that both exits, the admitted id and the plainest segment, leave the
  // segment appearing.
  PhaseAppear();
  for (int tries = 0; tries < kChooseRedraws; tries++) {
    bool any = false;
    // A zero marks an entry that is gone. Without this test an emptied list would spend all the
    // redraws on zeros before giving up.
    for (int k = 0; k < 14; k++) any = any || gTutorialSegmentList[k] != 0;
    if (!any) break;
    int k = RandMod(14);
    int id = gTutorialSegmentList[k];
    if (id == 0) continue;
    if (SegmentAdmitCheck(id)) return id;
    gTutorialSegmentList[k] = 0;
  }
  return PlainestSegment();
}

// Returns -1 when the round follows the regular rules.
static int ChoosePracticeRound() {
  switch (gTutorialRound) {
    case 4:
      return ChooseRound4();
    case 7:
      PhaseAppear();
      // The round deals three straight expanders, three curve expanders and one crossing expander.
      // A request after those seven loses the round, unless the game is already over, and still
      // returns an id.
      if (gScore.segments < 3) return kSegStraightExpander;
      if (gScore.segments < 6) return kSegCurveExpander;
      if (gScore.segments == 6) return kSegCrossingExpander;
      if (!gScore.gameOver) {
        gScore.roundWon = 0;
        RoundEndLost();
      }
      return kSegCrossingExpander;
    case 8:
      PhaseAppear();
      return kSegMorph;
    case 9:
      if (gTutorialFrostReady) return -1;
      PhaseAppear();
      return kSegCurve;
    case 12:
      if (!gScore.gameOver && !SkyHasPiece()) RoundEndWon();
      PhaseAppear();
      return kSegStar;
    case 13:
      if (!SkyHasLoopPiece()) {
        RoundEndWon();
        PhaseAppear();
        return kSegCurve;
      }
      // With loop pieces left, segment counts 0 to 3 deal ids 0 to 2. From 5 on it is the mystery
      // while reverseTimer is 0 and the regular rules while it runs. At 4 the mystery also needs
      // gScrambleBonus to be clear; otherwise a small id comes once more.
      if (gScore.reverseTimer == 0 && gScore.segments > 3 &&
          (gScore.segments != 4 || !gScrambleBonus)) {
        PhaseAppear();
        return kSegMystery;
      }
      if (gScore.segments <= 4) {
        PhaseAppear();
        return RandMod(3);
      }
      return -1;
    case 14:
      if (gScore.loops >= 3) return -1;
      PhaseAppear();
      return kSegCurve;
    case 15: {
      PhaseAppear();
      // The list holds ten entries, for segment counts 0 to 9. The eleventh request wins the
      // round, and this test also keeps the index inside the list.
      if (gScore.segments > 9) {
        RoundEndWon();
        return kSegCurve;
      }
      int n = gScore.segments < 0 ? 0 : gScore.segments;
      int id = kRound15List[n];
      TemplateRandomTurns(id);
      return id;
    }
    default:
      return -1;
  }
}

static int FallPair() { return RandMod(2) == 0 ? kSegStar : kSegRotator; }

static int ChooseFall() {
  // Ten levels weigh as much as one difficulty step: level 25 at difficulty 1 gives 2 + 1 = 3. The
  // result picks one of four rule sets, for 0, 1, 2 to 3, and 4 to 5.
  int c = gScore.level / 10 + gSettings.difficulty;
  if (c > 5) c = 5;
  if (c <= 0) {
    if (RandMod(9) == 0) return FallPair();
    if (RandMod(20) == 6) return kSegCrossing;
    return SingleDraw();
  }
  if (c == 1) {
    if (RandMod(10) == 0) return FallPair();
    if (RandMod(15) == 6) return kSegCrossing;
    if (RandMod(2) == 0) return SingleDraw();
    // The draws 0 and 5 both reach the default, so a single comes up in two cases out of six.
    switch (RandMod(6)) {
      case 1: return 4;
      case 2: return 7;
      case 3: return 8;
      case 4: return 9;
      default: return SingleDraw();
    }
  }
  if (c <= 3) {
    if (RandMod(11) == 0) return FallPair();
    if (RandMod(15) == 6) return kSegCrossing;
    if (RandMod(2) == 0) return SingleDraw();
    return kFallPathSmall[RandMod(12)];
  }
  if (RandMod(12) == 0) return FallPair();
  if (RandMod(15) == 0) return kSegCrossing;
  if (RandMod(2) == 0) return SingleDraw();
  if (RandMod(2) == 0) return kFallPathLarge[RandMod(6)];
  int id = kSegCurve;
  // Draws from the ids 1 to 75 and redraws the special ones in the test. The curve is dealt if
  // every redraw hits one of those.
  for (int tries = 0; tries < kChooseRedraws; tries++) {
    id = 1 + RandMod(75);
    if (!((id >= kSegDroplet && id <= kSegBalloon) || id == kSegHeart || id == kSegMystery)) return id;
  }
  return kSegCurve;
}

static int ChooseKumo() {
  // The win is tested before the loss, so clearing the last cloud with the last star or droplet
  // counts as won.
  if (gScore.kumoStarted && !SkyHasCloud()) {
    RoundEndWon();
    int d = gSettings.difficulty;
    if (d >= 0 && d < kDifficultyCount) CounterAdd(&gStatistics[d].kumoWon, 1);
    return 0;
  }
  if (gScore.kumoStarted && gScore.kumoStars == 0 && gScore.kumoDroplets == 0) {
    RoundEndLost();
    return 0;
  }
  gScore.kumoTurn = gScore.kumoTurn ? 0 : 1;
  PhaseAppear();
  int d = gSettings.difficulty;
  int group = kKumoDropletGroup[d >= 0 && d < 6 ? d : 0];
  // The turns alternate between stars and droplets. When the kind whose turn it is has run out,
  // the other one takes its place.
  if (gScore.kumoTurn == 0) return gScore.kumoStars != 0 ? kSegStar : group;
  return gScore.kumoDroplets != 0 ? group : kSegStar;
}

// ---- the regular rules ----------------------------------------------------------------------

static int ChooseBase(int effectiveLevel) {
  // This draw only settles the size class. The balloon and crossing tests below can still discard
  // it, and the crossing takes one segment in twenty whatever the level.
  int c = RandMod(100);
  int k = SizeClassOf(effectiveLevel, c);
  if (gTutorialRound == kRoundBalloons && RandMod(10) == 0 && gScore.segments != 0) return kSegBalloon;
  if (RandMod(20) == 0) return kSegCrossing;
  return kSizeClasses[k].ids[RandMod(kSizeClasses[k].size)];
}

// The level test of the very easy star rules: always below level 20, then
// less and less often, never from 50.
static bool EasyLevelChance() {
  // The chances are 3 in 4 from level 20, 2 in 3 from 30 and 1 in 2 from 40.
  int level = gScore.level;
  if (level < 20) return true;
  if (level < 30) return RandMod(4) != 0;
  if (level < 40) return RandMod(3) != 0;
  if (level < 50) return RandMod(2) != 0;
  return false;
}

// Droplets, stars and the other specials of a regular game past level 1.
static int ChooseSpecials(int id, int e) {
  int droplets = Freq(kFreqDroplets);
  int b = droplets == 3 ? 25 : (droplets == 4 ? 50 : 0);
  if (Mode(kModeTimeless)) b += 5;
  // A smaller range makes the same threshold more likely: with the droplet frequency at 4, n is 50
  // and a threshold of 10 means 20 percent instead of 10.
  int n = 100 - b;
  struct tDropletTest {
    int lo, hi, below, id;  // lo < E < hi
  };
  // The ranges overlap and a later hit replaces an earlier one, so 26 wins over 27. At E = 12 the
  // first row gives 27 at 3 in n, then the sixth gives 26 at 7 in n. The bound 1 << 30 leaves a
  // range open upward.
  static const tDropletTest kTests[7] = {
      {8, 14, 3, 27}, {13, 19, 7, 27}, {18, 1 << 30, 10, 27}, {23, 1 << 30, 15, 27},
      {5, 11, 3, 26}, {10, 16, 7, 26}, {15, 1 << 30, 10, 26}};
  for (const tDropletTest &t : kTests) {
    if (e > t.lo && e < t.hi && RandMod(n) < t.below) id = t.id;
  }

  if (id == kSegDroplet) {
    // Above level 50 every plain droplet becomes 27; below that only one in five does, and only at
    // difficulty 4 or 5.
    if ((gSettings.difficulty == 4 || gSettings.difficulty == 5) && RandMod(5) == 0) id = 27;
    else if (gScore.level > 50) id = 27;
  }

  // Raises the odds of the variants below from 1 in 4 to 1 in 3 or 1 in 2. Once an id has changed
  // to a variant it no longer matches the tests for 26 or 27, so the order of these lines sets the
  // final shares.
  int d = droplets == 3 ? 1 : (droplets == 4 ? 2 : 0);
  if (id == 26 && e >= 7 && RandMod(4 - d) == 0) id = 77;
  if (id == 26 && e >= 8 && RandMod(4 - d) == 0) id = 78 + RandMod(2);
  if (id == 27 && RandMod(5) == 0) id = 81;
  if (id == 27 && e >= 10 && RandMod(4) == 0) id = 80 + 2 * RandMod(2);
  if (id == 27 && e >= 11 && RandMod(4 - d) == 0) id = 27 + 58 * RandMod(2);
  if (id == 27 && e >= 12 && RandMod(4 - d) == 0) id = 83 + RandMod(2);
  if (id == 27 && e >= 13 && RandMod(4 - d) == 0) id = 86;
  if (id == 27 && e >= 14 && RandMod(4 - d) == 0) id = 88;
  if (id == 27 && e >= 15 && RandMod(4 - d) == 0) id = 87;
  // Below an effective level of 11 no 27 gets past this line; what is left of them is spread over
  // 77 to 82.
  if (id == 27 && e < 11) id = 77 + RandMod(6);

  if (gSettings.difficulty == 0 && SegmentIsDroplet(id) && !Mode(kModeTimeless) &&
      EasyLevelChance()) {
    if (droplets <= 2) id = kSegStar;
    else if (droplets == 3 && RandMod(4) == 0) id = kSegStar;
    else if (droplets == 4 && RandMod(2) == 0) id = kSegStar;
  }

  if (RandMod(100) < 8) {
    int a = RandMod(4);
    // The second draw favours the star: it gets 1/4 + 3/4 * 1/4 = 7 in 16, and the three ids after
    // it 3 in 16 each.
    int bb = RandMod(4);
    id = bb == 0 ? kSegStar : kSegStar + a;
  }

  static const int kFreqOrder[4] = {kFreqExpanders, kFreqStars, kFreqRotators, kFreqBalloons};
  static const int kFreqIds[4] = {kSegStraightExpander, kSegStar, kSegRotator, kSegBalloon};
  // Each setting of 3 or 4 gets its own 4 or 8 percent draw. A later hit overwrites an earlier
  // one, so the balloon has the last word.
  for (int i = 0; i < 4; i++) {
    int f = Freq(kFreqOrder[i]);
    if (f != 3 && f != 4) continue;
    int r = RandMod(100);
    if ((f == 3 && r < 4) || (f == 4 && r < 8)) id = kFreqIds[i];
  }
  return id;
}

static int ChooseMorph(int id) {
  int m = Freq(kFreqMorphs);
  // Only a star can turn into a morph, and a frequency of 0 switches morphs off.
  if (m == 0 || id != kSegStar) return id;
  static const int kOffsets[4] = {3, 0, -1, -2};
  // A lower offset means better odds. At setting 2 and a level above 9 the tests are 1 in 4 and
  // then 1 in 9, together 1/4 + 3/4 * 1/9 = 1/3. The lowest offset, -2, still leaves a range of 2,
  // so RandMod never gets 0.
  int o = kOffsets[(m >= 1 && m <= 4 ? m : 2) - 1];
  int level = gScore.level;
  bool drawn = false;
  int first = 1;
  if (level > 9) {
    first = RandMod(o + 4);
    drawn = true;
  } else if (level >= 7) {
    first = RandMod(o + 5);
    drawn = true;
  } else if (level >= 4) {
    first = RandMod(o + 8);
    drawn = true;
  }
  if (drawn && first == 0) return kSegMorph;
  if (RandMod(o + 9) == 0) return kSegMorph;
  return id;
}

static int DropletGuard(int id) {
  if (!SegmentIsDroplet(id)) return id;
  int droplets = Freq(kFreqDroplets);
  int g = droplets == 3 ? 1 : (droplets == 4 ? 2 : 0);
  if (gScore.level >= 50) g++;
  // dropletGap grows by one per regular segment. It stands at 1 after a droplet is dealt, so the
  // basic limit of 5 puts at least four other segments between two droplets. The highest frequency
  // from level 50 on lowers the limit to 2.
  if (gScore.dropletGap < 5 - g) {
    id = kSegStraightExpander + RandMod(3);
    // A rotator or balloon with no suitable piece in the sky is swapped for a star.
    if ((id == kSegRotator && !SkyHasRotatablePiece()) ||
        (id == kSegBalloon && !SkyHasUnfrozenPiece()))
      id = kSegStar;
  } else {
    gScore.dropletGap = 0;
  }
  return id;
}

// Steps of one try; 1 when the admit check took the id.
static bool TryOnce(int e, int *idOut) {
  int id = ChooseBase(e);

  // Until the sky holds a loop piece and level 1 is passed, the base draw goes on without the
  // special rules.
  if (SkyHasLoopPiece() && gScore.level > 1 && gTutorialRound == kRoundNone) id = ChooseSpecials(id, e);

  if (SkyEmptyCellsCount() == 1) id = RandMod(3);

  if (gSettings.difficulty == 0 && SegmentIsDroplet(id)) {
    bool change = e == 0;
    if (!change) change = EasyLevelChance() && (!Mode(kModeTimeless) || RandMod(3) != 0);
    if (change) {
      // The expander is turned back into a star, so the star gets two cases in four.
      id = kSegStar + RandMod(4);
      if (id == kSegStraightExpander) id = kSegStar;
    }
  }

  if (id == kSegRotator && !SkyHasRotatablePiece()) id = kSegStar;

  // The order matters: stars made by the steps above can still become morphs, while a star made by
  // DropletGuard stays a star.
  id = ChooseMorph(id);
  id = DropletGuard(id);

  // While the timer runs this overrides every choice above; only the due star and the vicious swap
  // can still change it.
  if (gScore.smallTimer > 0) id = SingleDraw();

  if (gScore.starCountdown != 0) {
    gScore.starCountdown--;
    if (gScore.starCountdown == 0) {
      // With the cooldown at 0, dealing this star starts a new cooldown of 3 in ChooseRegular.
      gScore.starCooldown = 0;
      id = kSegStar;
    }
  }

  // Two specials in three are replaced, by ids 11 to 24 when the sky has an empty pair and by ids
  // 0 to 2 otherwise.
  if (Mode(kModeVicious) && IsViciousSpecial(id) && RandMod(3) != 0) {
    if (!SkyHasEmptyPair()) id = RandMod(3);
    else id = 11 + RandMod(14);
  }

  *idOut = id;
  return SegmentAdmitCheck(id) != 0;
}

static int ChooseRegular() {
  if (!SkyHasEmptyCell()) {
    SkyFullGameOver();
    return 0;
  }
  int e;
  // Practice does not follow the level: it draws as at effective level 5 or from the template row.
  if (gTutorialRound != kRoundNone) e = gTutorialTemplates ? 666 : 5;
  else e = LevelEffectiveGet();

  int id = 0;
  bool admitted = false;
  for (int tries = 0; tries < kChooseTries && !admitted; tries++) admitted = TryOnce(e, &id);
  // After a failed loop id still holds the last refused draw, so it has to be replaced.
  if (!admitted) id = PlainestSegment();

  gScore.dropletGap++;

  bool practice = gTutorialRound != kRoundNone;
  // The heart and the mystery below replace an id that was already admitted and are not checked
  // again. rareGiven limits the heart to one until it is cleared.
  if (RandMod(2000) == 0 && gScore.level > 10 && gSettings.difficulty != 0 &&
      gScore.rareGiven == 0 && gScore.lives < 4 && !Mode(kModeTimeless) && !practice) {
    id = kSegHeart;
    gScore.rareGiven = 1;
  }

  if (gScore.mysteryCooldown == 0 && gScore.level > 2 && !practice) {
    // Both tables are indexed by the frequency setting: 3 means 1 chance in 500, then 25 regular
    // segments without a new draw.
    static const int kMysteryOdds[5] = {0, 2000, 1000, 500, 200};
    static const int kMysteryCooldown[5] = {0, 100, 50, 25, 5};
    int m = Freq(kFreqMystery);
    if (m >= 1 && m <= 4 && RandMod(kMysteryOdds[m]) == 0) {
      id = kSegMystery;
      gScore.mysteryCooldown = kMysteryCooldown[m];
    }
  } else if (gScore.mysteryCooldown > 0) {
    gScore.mysteryCooldown--;
  }

  if (id == kSegStraightExpander && gSettings.difficulty >= 2 && e > 9 && RandMod(5) == 0 &&
      !practice)
    id = RandMod(2) != 0 ? kSegCrossingExpander : kSegCurveExpander;

  // Each cooldown starts at 3 when its segment is dealt at 0, and otherwise drops by one per
  // regular segment, whatever that segment is.
  if (id == kSegCrossing && gScore.crossingCooldown == 0) gScore.crossingCooldown = 3;
  else if (gScore.crossingCooldown > 0) gScore.crossingCooldown--;

  if (id == kSegStar && gScore.starCooldown == 0) gScore.starCooldown = 3;
  else if (gScore.starCooldown > 0) gScore.starCooldown--;

  // Schedules a star 10 to 29 steps ahead, which TryOnce counts down. A shape id leaves a running
  // countdown alone, while kSegDroplets2x2 restarts it.
  if (id == kSegDroplets2x2 || (id >= kSegDropletShapeFirst && id <= kSegDropletShapeLast && gScore.starCountdown == 0))
    gScore.starCountdown = 10 + RandMod(20);

  PhaseAppear();

  // Counted only here, after the last change to id, so that refused or replaced draws are left
  // out.
  if (id == kSegHeart) CounterAdd(&gUsageCounters[kUsageHeartsDealt], 1);
  if (id == kSegMystery) CounterAdd(&gUsageCounters[kUsageMysteriesDealt], 1);
  return id;
}

int SegmentChoose() {
  if (gTutorialRound != kRoundNone) {
    // A practice round is asked first. When it returns -1 the choice falls through to the game
    // type and then to the regular rules.
    int id = ChoosePracticeRound();
    if (id >= 0) return id;
  }
  int type = gSettings.gameType;
  if (type == kGameTypeQuiva || type == kGameTypeTesa || type == kGameTypePipe || gTutorialRound == kRoundGroups) return kSegRotator;
  if (type == kGameTypeFall) return ChooseFall();
  if (type == kGameTypeKumo) return ChooseKumo();
  return ChooseRegular();
}
