// The score tables and the unlock record: defaults, the lock test of the
// options, option marking and the clean-up of loaded records.
#include "resources/records.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/rand.h"
#include "resources/sound.h"

// Lifetime: the whole run (see records.h).
tTopScore gTopScores[kDifficultyCount];
// The names below are references into this one struct, not copies: clearing or loading it changes
// them all at once.
tUnlock gUnlock;
int32_t (&gUnlockCountdowns)[kUnlockCountdownCount] = gUnlock.countdowns;
int32_t &gMysteryEffectsSeen = gUnlock.mysteryEffectsSeen;
int32_t (&gBonusesSeen)[2] = gUnlock.bonusesSeen;
int32_t (&gUsageCounters)[kUsageCounterCount] = gUnlock.usageCounters;
// The install number is itself one of the usage counters, so whatever saves, clears or cleans
// those counters also covers it.
int32_t &gInstallNumber = gUnlock.usageCounters[kUsageInstallNumber];
tStatistics (&gStatistics)[kDifficultyCount] = gUnlock.statistics;

// The two values of each mark. They are part of the unlock file: changing
// them locks every option in existing files again.
const uint8_t kUnlockLockedValue[kUnlockMarkCount] = {
    0x13, 0x27, 0x3B, 0x4F, 0x63, 0x77, 0x8B, 0x9F, 0xB3, 0xC7, 0xDB,
    0xEF, 0x03, 0x17, 0x2B, 0x3F, 0x53, 0x67, 0x7B, 0x8F, 0xA3,
};
// A mark counts as unlocked only when it equals its own entry here; any other value, zero
// included, reads as locked.
const uint8_t kUnlockUnlockedValue[kUnlockMarkCount] = {
    0xB6, 0x82, 0x9E, 0xEA, 0xC6, 0xD2, 0x2E, 0x3A, 0x16, 0x62, 0x7E,
    0x4A, 0xA6, 0xB2, 0x8E, 0x9A, 0xF6, 0xC2, 0xDE, 0x2A, 0x06,
};

// Used twice: as the starting values in UnlockDefaultsSet and as the upper limits in UnlockClean.
// Lowering one also cuts down larger values in loaded records.
static const int32_t kCountdownStarts[kUnlockCountdownCount] = {
    273, 10, 200, 50000, 250, 25, 25, 25, 15, 5,
};
constexpr int32_t kDecayBonusKinds = 15;  // kinds of bonus to see for the decay task

// Default minigame top-three scores by difficulty, best first.
static const int32_t kMiniTopDefaults[kDifficultyCount][kMinigamePlaces] = {
    {1500, 1000, 500},   {3000, 2000, 1000},   {6000, 4000, 2000},
    {12000, 8000, 4000}, {15000, 10000, 5000}, {20000, 15000, 10000},
};

static const char kDefaultName[] = "Anonymous";

// Clears the whole field first, so no bytes of an older name remain. At most kNameLength - 1
// characters are copied, which leaves the last byte zero; longer names are cut.
static void NameSet(char *field, const char *name) {
  std::memset(field, 0, kNameLength);
  std::strncpy(field, name, kNameLength - 1);
}

static int32_t IntLimit(int32_t value, int32_t lo, int32_t hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

// Rebuilds the table of one difficulty from nothing; an index out of range changes nothing.
void TopScoreDefaultsSet(int d) {
  if (d < 0 || d >= kDifficultyCount) return;
  tTopScore &t = gTopScores[d];
  std::memset(&t, 0, sizeof t);
  for (int h = 0; h < kRecordHolders; h++) NameSet(t.holders[h], kDefaultName);
  for (int i = 0; i < kTopRows; i++) NameSet(t.name[i], kDefaultName);
  // The larger of 25 and 10 * d: difficulties 0 to 2 get 25, difficulty 3 gets 30.
  t.loopSizeRecord = 10 * d > 25 ? 10 * d : 25;
  // Difficulty 2 gives 150, raised to 200; 3 gives 225; 5 gives 375, lowered to 300.
  t.segmentRecord = IntLimit(75 * d, 200, 300);
  t.loopRecord = 10;
  t.bestLoopRecord = 2500 * (d + 1);
  t.comboRecord = 2.0 * d > 5.0 ? 2.0 * d : 5.0;
  for (int i = 0; i < kTopRows; i++) {
    // Scores fall by a fixed step so that the rows start out sorted. Difficulty 2 begins 30000,
    // 27000, 24000.
    t.score[i] = (10000 - 1000 * i) * (d + 1);
    t.segments[i] = 100;
    t.loops[i] = 10;
    t.biggest[i] = 30;
    t.level[i] = 10 - i;
    t.average[i] = 5.0;
    t.reserved800[i] = 0;
  }
}

// Works on two levels. Without reset only the progress of the unlock tasks and the marks start
// over, while statistics, minigame scores and usage counters stay. With reset the whole record is
// cleared first.
void UnlockDefaultsSet(uint8_t reset, uint8_t newId) {
  if (reset) {
    // Copied out before the memset, because the counters lie inside gUnlock and would be wiped
    // with it.
    int32_t kept[kUsageCounterCount];
    std::memcpy(kept, gUsageCounters, sizeof kept);
    std::memset(&gUnlock, 0, sizeof gUnlock);
    // A new id starts the usage counters at zero apart from a fresh install number; otherwise all
    // of them, the old number included, are put back.
    if (newId) {
      gInstallNumber = RandMod(1000000000);
    } else {
      std::memcpy(gUsageCounters, kept, sizeof kept);
    }
    // The memset also emptied the minigame tables, so default names and scores are filled in
    // again. Each slot of a difficulty gets the same three scores.
    for (int d = 0; d < kDifficultyCount; d++) {
      tStatistics &s = gStatistics[d];
      for (int slot = 0; slot < kMinigameSlots; slot++) {
        for (int place = 0; place < kMinigamePlaces; place++) {
          s.miniTopScores[slot][place] = kMiniTopDefaults[d][place];
          NameSet(s.miniTopNames[slot][place], kDefaultName);
        }
      }
    }
  }
  // From here on everything runs with or without reset.
  std::memcpy(gUnlockCountdowns, kCountdownStarts, sizeof kCountdownStarts);
  gMysteryEffectsSeen = 0;
  gUnlock.reserved44 = 0;
  gUnlock.cumulativeScore = 0;
  gUnlock.cumulativeLoops = 0;
  gUnlock.quivaWon = 0;
  gUnlock.tesaWon = 0;
  gBonusesSeen[0] = 0;
  gBonusesSeen[1] = 0;
  gUnlock.bonusKindsLeft = kDecayBonusKinds;
  // Locks each option again, but leaves unlockAll alone: if it survives a call without reset,
  // OptionUnlocked still answers true.
  std::memcpy(gUnlock.unlockMarks, kUnlockLockedValue, sizeof kUnlockLockedValue);
}

bool OptionUnlocked(int mark) {
  // Comes before the range test, so with unlockAll set even a mark out of range counts as
  // unlocked.
  if (gUnlock.unlockAll) return true;
  if (mark < 0 || mark >= kUnlockMarkCount) return false;
  return gUnlock.unlockMarks[mark] == kUnlockUnlockedValue[mark];
}

void OptionMark(int mark) {
  if (mark < 0 || mark >= kUnlockMarkCount) return;
  // Must precede the write below: the sound plays only when the mark really changes, and marking
  // an option again is silent.
  if (gUnlock.unlockMarks[mark] != kUnlockUnlockedValue[mark]) SamplePlay(kSoundUnlock, 8, 1.0);
  gUnlock.unlockMarks[mark] = kUnlockUnlockedValue[mark];
}

// ---- cleaning loaded records ------------------------------------------------------------

static void NameTerminate(char *field) { field[kNameLength - 1] = 0; }

static void CounterClean(int32_t *counter);
static void TotalClean(double *total);

// Makes a loaded table usable: names get a terminator, negative counters become 0, and totals that
// are negative or not finite become 0.
void TopScoreClean(tTopScore *table) {
  for (int i = 0; i < kTopRows; i++) NameTerminate(table->name[i]);
  for (int h = 0; h < kRecordHolders; h++) NameTerminate(table->holders[h]);
  for (int i = 0; i < kTopRows; i++) {
    for (int32_t *c : {&table->segments[i], &table->loops[i], &table->biggest[i], &table->level[i]}) CounterClean(c);
    TotalClean(&table->average[i]);
  }
  for (int32_t *c : {&table->loopSizeRecord, &table->segmentRecord, &table->loopRecord, &table->bestLoopRecord})
    CounterClean(c);
  TotalClean(&table->comboRecord);
}

// Adds in 64 bits and then limits the result to 0..INT32_MAX, so a counter sticks at its end
// instead of wrapping. 10 plus -25 gives 0; INT32_MAX plus 1 stays INT32_MAX.
void CounterAdd(int32_t *counter, int64_t amount) {
  const int64_t sum = (int64_t)*counter + amount;
  *counter = sum < 0 ? 0 : (sum > INT32_MAX ? INT32_MAX : (int32_t)sum);
}

static void CounterClean(int32_t *counter) {
  if (*counter < 0) *counter = 0;
}

// A countdown only ever runs down from the value it is armed with.
static void CountdownClean(int32_t *countdown, int32_t armed) {
  // Limits the value to 0..armed: a loaded 300 with a start of 273 becomes 273.
  if (*countdown < 0) *countdown = 0;
  if (*countdown > armed) *countdown = armed;
}

static void TotalClean(double *total) {
  // The finite test is needed for NaN, which is not less than 0 and would pass the second test.
  if (!std::isfinite(*total) || *total < 0) *total = 0;
}

static void StatisticsClean(tStatistics *s) {
  // The counters are listed by hand, so a new int32_t field of tStatistics is cleaned only once it
  // is added here.
  int32_t *counters[] = {&s->games,          &s->fullSkies,     &s->starts,       &s->maxLevel,
                         &s->levels,         &s->scoreUnits,    &s->scoreBillions, &s->segments,
                         &s->otherPieces,    &s->loopPieces,    &s->loops,        &s->placedPieces,
                         &s->loopScoreUnits, &s->loopScoreBillions, &s->bestOnlineRank, &s->quivaPlayed,
                         &s->quivaWon,       &s->tesaPlayed,    &s->tesaWon,      &s->kumoPlayed,
                         &s->kumoWon,        &s->pipeWon,       &s->pipePlayed,   &s->fallPlayed,
                         &s->fallBestLevel};
  for (int32_t *c : counters) CounterClean(c);
  for (int32_t &c : s->bonusCounts) CounterClean(&c);
  TotalClean(&s->longestGame);
  TotalClean(&s->totalTime);
}

// Brings a loaded unlock record into range in place. The marks are not touched, since an unknown
// value already reads as locked.
void UnlockClean() {
  for (int i = 0; i < kUnlockCountdownCount; i++) CountdownClean(&gUnlock.countdowns[i], kCountdownStarts[i]);
  CountdownClean(&gUnlock.bonusKindsLeft, kDecayBonusKinds);
  for (int32_t &c : gUnlock.usageCounters) CounterClean(&c);
  for (int32_t *c : {&gUnlock.cumulativeLoops, &gUnlock.quivaWon, &gUnlock.tesaWon, &gUnlock.cumulativeScore})
    CounterClean(c);
  for (tStatistics &s : gUnlock.statistics) StatisticsClean(&s);
  // gStatistics is the same memory as gUnlock.statistics; this pass only terminates the names.
  for (int d = 0; d < kDifficultyCount; d++) {
    for (int slot = 0; slot < kMinigameSlots; slot++) {
      for (int place = 0; place < kMinigamePlaces; place++)
        NameTerminate(gStatistics[d].miniTopNames[slot][place]);
    }
  }
}
