// The score tables and the unlock record: the six local top lists (saved as
// "Settings/S001") and the player's progress, option marks, usage counters
// and statistics (saved as "Settings/S002").
//
// Both are stored as byte images of these layouts, so the layouts are file
// formats: fixed offsets (checked below), little-endian, every spare byte a
// named reserved field.
#pragma once
#include <cstddef>
#include <cstdint>

#include "resources/settings.h"

// ---- one difficulty's score table ------------------------------------------------------
constexpr int kTopRows = 10;
constexpr int kTopMoreScores = 990;  // positions 11 to 1000
constexpr int kRecordHolders = 5;
constexpr int kHolderLoopSize = 0;
constexpr int kHolderSegments = 1;
constexpr int kHolderLoops = 2;
constexpr int kHolderCombo = 3;
constexpr int kHolderBestLoop = 4;

struct tTopScore {
  char name[kTopRows][kNameLength];
  char holders[kRecordHolders][kNameLength];  // holders of the five records, kHolder*
  int32_t score[kTopRows];
  int32_t segments[kTopRows];
  int32_t loops[kTopRows];
  int32_t biggest[kTopRows];  // largest loop
  int32_t level[kTopRows];
  int32_t reserved800[kTopRows];
  int32_t allScores[kTopMoreScores];  // descending
  // the records (with comboRecord below)
  int32_t loopSizeRecord;  // most pieces in one loop
  int32_t segmentRecord;   // most segments in one game
  int32_t loopRecord;      // most loops in one game
  int32_t bestLoopRecord;  // best score of one loop
  int32_t minScore;        // global lists only: least score that enters
  int32_t received;        // global lists only: the list has arrived
  double average[kTopRows];  // pieces in loops per loop
  double comboRecord;        // best combo multiplier
};

// ---- one difficulty's statistics ----------------------------------------------------------
constexpr int kBonusKinds = 18;
constexpr int kMinigameSlots = 6;  // game types 1 to 6; the sixth is reserved
constexpr int kMinigamePlaces = 3;

struct tStatistics {
  int32_t games;
  int32_t fullSkies;       // games that ended with a full sky
  int32_t starts;          // program starts; counted in gStatistics[0] only
  int32_t maxLevel;        // highest level reached
  int32_t levels;          // levels reached, summed
  int32_t scoreUnits;      // total score, the part below 1,000,000,000
  int32_t scoreBillions;   // total score, whole billions
  int32_t segments;        // segments placed
  union {                  // non-segment pieces dropped
    int32_t otherPieces;
    int32_t nonSegmentPieces;  // earlier name, still used by the specials code
  };
  int32_t loopPieces;      // pieces in loops
  int32_t loops;
  int32_t bonusCounts[kBonusKinds];
  int32_t reserved116[2];
  int32_t placedPieces;    // pieces placed by segments
  int32_t loopScoreUnits;
  int32_t loopScoreBillions;
  int32_t bestOnlineRank;  // best place in the global list, 0 none
  int32_t quivaPlayed;
  int32_t quivaWon;
  int32_t tesaPlayed;
  int32_t tesaWon;
  int32_t kumoPlayed;
  int32_t kumoWon;
  int32_t pipeWon;
  int32_t pipePlayed;
  int32_t fallPlayed;
  int32_t fallBestLevel;
  int32_t reserved180[2];
  int32_t miniTopScores[kMinigameSlots][kMinigamePlaces];  // [game type - 1][place], best first
  // Names of those scores, in blocks ordered Quiva, Tesa, Kumo, Fall, the
  // sixth type, Pipe: use kMiniNameBlock to find a game type's block.
  char miniTopNames[kMinigameSlots][kMinigamePlaces][kNameLength];
  int32_t reserved980;
  double longestGame;  // seconds
  double totalTime;    // seconds
  uint8_t reserved1000[8];
};

// Block of tStatistics.miniTopNames for game types 1..6 (index 0 unused).
constexpr int kMiniNameBlock[kMinigameSlots + 1] = {0, 0, 1, 2, 5, 3, 4};

// ---- the unlock record ------------------------------------------------------------------
constexpr int kUnlockCountdownCount = 10;
constexpr int kCountdownTemperature = 0;   // ice levels of pieces frozen
constexpr int kCountdownMorphLoops = 1;    // loops closed with a morph last
constexpr int kCountdownClouds = 2;        // cloud pieces cleared
constexpr int kCountdownStarPoints = 3;    // points scored with stars
constexpr int kCountdownExpanded = 4;      // pieces expanded
constexpr int kCountdownLiftStraights = 5; // straights lifted by balloons
constexpr int kCountdownLiftCurves = 6;
constexpr int kCountdownLiftCrossings = 7;
constexpr int kCountdownTurnLoops = 8;     // loops closed by turning the last piece
constexpr int kCountdownMysteries = 9;     // different mystery effects activated

// Option marks, indices into gUnlock.unlockMarks.
constexpr int kUnlockEvenHarder = 0;
constexpr int kUnlockQuiva = 1;
constexpr int kUnlockTesa = 2;
constexpr int kUnlockKumo = 3;
constexpr int kUnlockVicious = 4;
constexpr int kUnlockGolden = 5;
constexpr int kUnlockWinter = 6;
constexpr int kUnlockDebris = 7;
constexpr int kUnlockDecay = 8;
constexpr int kUnlockFall = 9;
constexpr int kUnlockReserved = 10;
constexpr int kUnlockWind = 11;
constexpr int kUnlockFrozen = 12;
constexpr int kUnlockMorphs = 13;
constexpr int kUnlockDroplets = 14;
constexpr int kUnlockStars = 15;
constexpr int kUnlockExpanders = 16;
constexpr int kUnlockBalloons = 17;
constexpr int kUnlockRotators = 18;
constexpr int kUnlockMystery = 19;
constexpr int kUnlockSteel = 20;
constexpr int kUnlockMarkCount = 21;

// The two values each mark can hold; anything else counts as locked.
extern const uint8_t kUnlockLockedValue[kUnlockMarkCount];
extern const uint8_t kUnlockUnlockedValue[kUnlockMarkCount];

// gUsageCounters slots.
constexpr int kUsageCounterCount = 58;
constexpr int kUsageGames = 0;
constexpr int kUsageGameType = 1;        // + game type 0..5
constexpr int kUsageModeHelpful = 7;     // then timeless, debris, decay, wind, winter, vicious, golden, online
constexpr int kUsageFrequency = 16;      // + 2 * n (below default), + 2 * n + 1 (above); n in the order
                                         // droplets, stars, expanders, balloons, rotators, mystery, frozen, morphs, steel
constexpr int kUsageMouse = 34;
constexpr int kUsageSwapButtons = 35;
constexpr int kUsageMouseAccelerate = 36;
constexpr int kUsageMoveLow = 37;
constexpr int kUsageMoveHigh = 38;
constexpr int kUsageRotateLow = 39;
constexpr int kUsageRotateHigh = 40;
constexpr int kUsageFullScreen = 41;
constexpr int kUsageAccelerateScore = 42;
constexpr int kUsageCursorHidden = 43;
constexpr int kUsageMusicOff = 44;
constexpr int kUsageEffectsOff = 45;
constexpr int kUsageBlocksGames = 46;     // falling-blocks games played in the about box
constexpr int kUsageReserved = 47;
constexpr int kUsageInstallNumber = 48;
constexpr int kUsageGameType6 = 49;
constexpr int kUsageHeartsDealt = 50;
constexpr int kUsageMysteriesDealt = 51;
constexpr int kUsageDifficulty = 52;     // + difficulty 0..5

struct tUnlock {
  int32_t countdowns[kUnlockCountdownCount];  // kCountdown*; reaching 0 completes a task
  int32_t mysteryEffectsSeen;  // bits 0-14
  int32_t reserved44;
  int32_t cumulativeLoops;
  int32_t quivaWon;
  int32_t tesaWon;
  int32_t bonusKindsLeft;      // for the decay task
  int32_t bonusesSeen[2];      // bonus kinds 0-14, then 15-17
  uint8_t reserved72[1160];    // zero when created, otherwise carried unchanged
  int32_t unlockAll;
  uint8_t unlockMarks[kUnlockMarkCount];
  uint8_t reserved1257[3];
  int32_t usageCounters[kUsageCounterCount];  // kUsage*
  int32_t cumulativeScore;
  tStatistics statistics[kDifficultyCount];
};

// ---- the layouts are file formats ---------------------------------------------------------
#define VL_TOP_AT(field, off) static_assert(offsetof(tTopScore, field) == (off), "top score layout: " #field)
static_assert(sizeof(tTopScore) == 4912, "top score table size");
VL_TOP_AT(name, 0);
VL_TOP_AT(holders, 400);
VL_TOP_AT(score, 600);
VL_TOP_AT(segments, 640);
VL_TOP_AT(loops, 680);
VL_TOP_AT(biggest, 720);
VL_TOP_AT(level, 760);
VL_TOP_AT(reserved800, 800);
VL_TOP_AT(allScores, 840);
VL_TOP_AT(loopSizeRecord, 4800);
VL_TOP_AT(segmentRecord, 4804);
VL_TOP_AT(loopRecord, 4808);
VL_TOP_AT(bestLoopRecord, 4812);
VL_TOP_AT(minScore, 4816);
VL_TOP_AT(received, 4820);
VL_TOP_AT(average, 4824);
VL_TOP_AT(comboRecord, 4904);
#undef VL_TOP_AT

#define VL_STAT_AT(field, off) static_assert(offsetof(tStatistics, field) == (off), "statistics layout: " #field)
static_assert(sizeof(tStatistics) == 1008, "statistics record size");
VL_STAT_AT(games, 0);
VL_STAT_AT(fullSkies, 4);
VL_STAT_AT(starts, 8);
VL_STAT_AT(maxLevel, 12);
VL_STAT_AT(levels, 16);
VL_STAT_AT(scoreUnits, 20);
VL_STAT_AT(scoreBillions, 24);
VL_STAT_AT(segments, 28);
VL_STAT_AT(otherPieces, 32);
VL_STAT_AT(loopPieces, 36);
VL_STAT_AT(loops, 40);
VL_STAT_AT(bonusCounts, 44);
VL_STAT_AT(reserved116, 116);
VL_STAT_AT(placedPieces, 124);
VL_STAT_AT(loopScoreUnits, 128);
VL_STAT_AT(loopScoreBillions, 132);
VL_STAT_AT(bestOnlineRank, 136);
VL_STAT_AT(quivaPlayed, 140);
VL_STAT_AT(quivaWon, 144);
VL_STAT_AT(tesaPlayed, 148);
VL_STAT_AT(tesaWon, 152);
VL_STAT_AT(kumoPlayed, 156);
VL_STAT_AT(kumoWon, 160);
VL_STAT_AT(pipeWon, 164);
VL_STAT_AT(pipePlayed, 168);
VL_STAT_AT(fallPlayed, 172);
VL_STAT_AT(fallBestLevel, 176);
VL_STAT_AT(reserved180, 180);
VL_STAT_AT(miniTopScores, 188);
VL_STAT_AT(miniTopNames[0], 260);  // Quiva
VL_STAT_AT(miniTopNames[1], 380);  // Tesa
VL_STAT_AT(miniTopNames[2], 500);  // Kumo
VL_STAT_AT(miniTopNames[3], 620);  // Fall
VL_STAT_AT(miniTopNames[4], 740);  // the sixth type
VL_STAT_AT(miniTopNames[5], 860);  // Pipe
VL_STAT_AT(reserved980, 980);
VL_STAT_AT(longestGame, 984);
VL_STAT_AT(totalTime, 992);
VL_STAT_AT(reserved1000, 1000);
#undef VL_STAT_AT

#define VL_UNLOCK_AT(field, off) static_assert(offsetof(tUnlock, field) == (off), "unlock layout: " #field)
static_assert(sizeof(tUnlock) == 7544, "unlock record size");
VL_UNLOCK_AT(countdowns, 0);
VL_UNLOCK_AT(mysteryEffectsSeen, 40);
VL_UNLOCK_AT(reserved44, 44);
VL_UNLOCK_AT(cumulativeLoops, 48);
VL_UNLOCK_AT(quivaWon, 52);
VL_UNLOCK_AT(tesaWon, 56);
VL_UNLOCK_AT(bonusKindsLeft, 60);
VL_UNLOCK_AT(bonusesSeen, 64);
VL_UNLOCK_AT(reserved72, 72);
VL_UNLOCK_AT(unlockAll, 1232);
VL_UNLOCK_AT(unlockMarks, 1236);
VL_UNLOCK_AT(reserved1257, 1257);
VL_UNLOCK_AT(usageCounters, 1260);
VL_UNLOCK_AT(usageCounters[kUsageInstallNumber], 1452);
VL_UNLOCK_AT(usageCounters[kUsageHeartsDealt], 1460);
VL_UNLOCK_AT(usageCounters[kUsageDifficulty], 1468);
VL_UNLOCK_AT(cumulativeScore, 1492);
VL_UNLOCK_AT(statistics, 1496);
#undef VL_UNLOCK_AT

// ---- the records ----------------------------------------------------------------------------
// Lifetime: the whole run. Loaded at start-up, written at the fixed save points.
extern tTopScore gTopScores[kDifficultyCount];  // the six local lists, by difficulty
extern tUnlock gUnlock;
// Names for the parts of gUnlock the game rules use directly.
extern int32_t (&gUnlockCountdowns)[kUnlockCountdownCount];
extern int32_t &gMysteryEffectsSeen;
extern int32_t (&gBonusesSeen)[2];
extern int32_t (&gUsageCounters)[kUsageCounterCount];
extern int32_t &gInstallNumber;
extern tStatistics (&gStatistics)[kDifficultyCount];

// Gives gTopScores[d] its defaults (d 0..5; anything else does nothing).
void TopScoreDefaultsSet(int d);
// Gives gUnlock its defaults. reset: also clears the record (keeping the
// usage counters unless newId, which draws a new installation number) and
// refills the minigame top-three lists; without reset only the progress,
// the countdowns and the marks go back.
void UnlockDefaultsSet(uint8_t reset, uint8_t newId);
// The one lock test of the game options.
bool OptionUnlocked(int mark);
// Completes an option's task: plays the unlock sound the first time, then
// stores the unlocked value in its mark.
void OptionMark(int mark);

// Make loaded records safe to use (texts terminated within their fields,
// indices in range). UnlockClean also holds every counter of the unlock
// record and its statistics to 0..the largest int and every time total to a
// finite value of at least 0.
void TopScoreClean(tTopScore *table);
void UnlockClean();

// Adds amount to a saved counter, holding the sum at 0..the largest int
// instead of wrapping; every addition of play to a saved counter goes here.
void CounterAdd(int32_t *counter, int64_t amount);
