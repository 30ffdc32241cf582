// Loop bonuses and the combo multiplier: the shape of each loop of a
// resolution call, the eighteen bonuses it may earn and the running combo
// multiplier the loop score is multiplied by (times combo + 1).
#pragma once
#include <cstdint>

#include "resources/records.h"  // kBonusKinds

// Bonus indices into gBonusValues.
constexpr int kBonusClarity = 0;
constexpr int kBonusDuplicity = 1;
constexpr int kBonusSymmetry = 2;
constexpr int kBonusComplexity = 3;
constexpr int kBonusSpeed = 4;
constexpr int kBonusSize = 5;
constexpr int kBonusUniformity = 6;
constexpr int kBonusStyle = 7;
constexpr int kBonusChill = 8;
constexpr int kBonusSynchronicity = 9;
constexpr int kBonusSerendipity = 10;
constexpr int kBonusCorner = 11;
constexpr int kBonusEdge = 12;
constexpr int kBonusCleanse = 13;
constexpr int kBonusPeripety = 14;
constexpr int kBonusPersist = 15;
constexpr int kBonusRandom = 16;
constexpr int kBonusSurvival = 17;

// What LoopShapeAnalyse measures of one loop.
struct tLoopShape {
  uint8_t mirrorLR;     // symmetric under a left-right mirror
  uint8_t mirrorTB;     // symmetric under a top-bottom mirror
  uint8_t uniformAny;   // equals a previous loop moved or turned
  uint8_t uniformSame;  // equals a previous loop merely moved
  int twiceCount;       // cells taken twice (removedHalf 7)
  int pieces;           // cells of the loop
  int minX, minY, maxX, maxY;
  int corners;          // field corners touched, 0..4
  int sides;            // field sides touched, 0..4
};

// One loop of the previous evaluation.
struct tLoopHistory {
  int minX, maxX, minY, maxY;
  int map[18][10];  // removedHalf of the loop's cells at [column][row], 0 elsewhere
};

constexpr int kLoopHistoryRecords = 2;

// Lifetime: one game (cleared by BonusGameClear); carried from one
// evaluation to the next.
extern double gBonusValues[kBonusKinds];  // this evaluation's bonus values
extern double gComboMultiplier;           // the running combo multiplier
extern double gComboPrevious;             // combo at the end of the previous evaluation
extern int gBonusCount;                   // non-zero bonuses of this evaluation
extern int gComboType;                    // index of the last non-zero bonus
extern double gLastLoopClock;             // gScore.clock at the previous evaluation
extern tLoopHistory gLoopHistory[kLoopHistoryRecords];
extern int gLoopHistoryCount;             // loops of the previous evaluation
extern int gLoopStreak[16][10];           // successive placed evaluations using a cell
void BonusGameClear();

// Measures the field cells whose loopBits AND mask is not 0.
tLoopShape LoopShapeAnalyse(int mask);

// Evaluates the bonuses of a call's count loops (flags: w + 1 for an
// all-frozen loop w, (w + 1) * 4 for an all-steel one; halfSteel: at least
// half of the loops' cells are steel) into gBonusValues and the combo.
void LoopBonusEvaluate(int count, int flags, uint8_t halfSteel);

// Drops the combo: all values, count, type and multiplier 0 (a failed call).
void LoopBonusesClear();
