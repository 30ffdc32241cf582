// The Pipe boards over many seeds, every difficulty and both builders:
// complete boards, and (before the scramble) every drain piped to its pump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/pipe_boards.h"
#include "game/pipe_boards_internal.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/sky.h"

namespace {

// Makes Pipe boards from fixed seeds and checks them by walking the grid. BoardSurvey lists the
// pumps and drains on the field, and DrainTrace follows one drain's pipe through the pieces' exits
// until it meets a pump, tallying the cells it crosses. That only works on boards taken straight
// from the attempt functions; finished and scrambled boards are checked cell by cell instead. The
// grid, the settings and the random generator are shared, so each round clears the grid and seeds
// again before it makes a board.
constexpr uint32_t kSeeds = 40;

// Sides of a pump subtype 9..23 as bits: 1 left, 2 right, 4 up, 8 down.
constexpr int kL = 1, kR = 2, kU = 4, kD = 8;
// Indexed by subtype minus 9: subtype 9 opens down only, 15 (index 6) opens right and down, and 23
// (index 14) opens on all four sides.
const int kPumpSides[15] = {kD,      kL,      kU,      kR,           kU | kD,      kL | kR,           kR | kD, kL | kD,
                            kL | kU, kU | kR, kL | kR | kD, kL | kU | kD, kL | kR | kU, kU | kD | kR, kL | kR | kU | kD};

// Pumps and drains are both stored as crossings, and only the ice value tells them apart: 9 to 23
// is a pump, 1 to 4 a drain.
bool IsPump(const tSkyCell& c) { return c.kind == kKindCrossing && c.ice >= 9 && c.ice <= 23; }
bool IsDrain(const tSkyCell& c) { return c.kind == kKindCrossing && c.ice >= 1 && c.ice <= 4; }
// Adds up the four bits, so kL | kD = 9 gives 1 + 0 + 0 + 1 = 2.
int SideCount(int bits) { return (bits & 1) + ((bits >> 1) & 1) + ((bits >> 2) & 1) + ((bits >> 3) & 1); }

// The side of a cell a direction of travel leaves by, as a side bit.
int SideOfDirection(int dir) {
  // Anything but left, right and up counts as down. DrainTrace stops on direction 0, so that value
  // does not get here.
  switch (dir) {
    case kDirLeft: return kL;
    case kDirRight: return kR;
    case kDirUp: return kU;
    default: return kD;
  }
}

struct tBoard {
  int pumps, drains;
  int pumpX[4], pumpY[4];
  int drainX[4], drainY[4];
};

tBoard BoardSurvey() {
  tBoard b = {};
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell& c = gSky[x][y];
      // The limit keeps the writes inside the four-entry arrays.
      if (IsPump(c) && b.pumps < 4) {
        b.pumpX[b.pumps] = x;
        b.pumpY[b.pumps++] = y;
      } else if (IsDrain(c) && b.drains < 4) {
        b.drainX[b.drains] = x;
        b.drainY[b.drains++] = y;
      }
    }
  return b;
}

// Follows the pipe from drain i; the pump reached through one of its sides,
// or -1. Every cell on the way is counted in used.
int DrainTrace(const tBoard& b, int i, int used[16][9]) {
  // The drain's subtype gives the direction its pipe leaves in: 1 down, 2 left, 3 up, 4 right.
  // Entry 0 only pads the table, as drain subtypes start at 1.
  static const int kDirOfDrain[5] = {0, kDirDown, kDirLeft, kDirUp, kDirRight};
  int x = b.drainX[i];
  int y = b.drainY[i];
  int dir = kDirOfDrain[gSky[x][y].ice];
  // The field has 15 * 8 = 120 cells, so 200 steps are enough for a pipe that uses each cell once,
  // and the limit ends a walk that runs in a ring.
  for (int steps = 0; steps < 200; steps++) {
    x += kDirDx[dir];
    y += kDirDy[dir];
    if (!SkyCellInField(x, y)) return -1;
    const tSkyCell& c = gSky[x][y];
    if (IsPump(c)) {
      // A pipe travelling right enters the pump by its left side, so the side to test is that of
      // the opposite direction.
      const int enteredBy = SideOfDirection(kDirOpposite[dir]);
      if (!(kPumpSides[c.ice - 9] & enteredBy)) return -1;
      for (int p = 0; p < b.pumps; p++)
        if (b.pumpX[p] == x && b.pumpY[p] == y) return p;
      return -1;
    }
    // Only plain straights and curves may carry a pipe. A free cell, a crossing or another drain
    // ends the trace as a failure.
    if (c.kind < 1 || c.kind > 6 || c.ice != 0) return -1;
    used[x][y]++;
    // The table turns the direction of travel into the direction after the piece; 0 means the
    // piece is closed on the side the pipe came from.
    dir = kPieceExits[c.kind][dir];
    if (dir == 0) return -1;
  }
  return -1;
}

// Takes the number of drains and the least distance to the pump, and returns whether a board came
// out.
typedef bool (*tAttemptFn)(int, int);
typedef void (*tBuildFn)();

struct tBuilder {
  const char* name;
  tAttemptFn attempt;
  tBuildFn build;
  // True when one pump serves all the drains, false when each drain has a pump of its own.
  bool single;
};

const tBuilder kBuilders[2] = {
    {"single pump", PipeBoardAttemptSinglePump, PipeBoardBuildSinglePump, true},
    {"pairs", PipeBoardAttemptPairs, PipeBoardBuildPairs, false},
};

class PipeBoards : public ::testing::Test {
 protected:
  void SetUp() override { memset(&gSettings, 0, sizeof gSettings); }
  // An unscrambled board; every attempt so far failed or this one succeeded.
  static void Unscrambled(const tBuilder& b, int d) {
    // An attempt may fail, so it is repeated and goes on with the next random numbers. Leftovers
    // of a failed attempt must not survive into the successful one, or the counts of drains and
    // pumps would be off.
    while (!b.attempt(kPipeDrains[d], kPipeDistance[d])) {
    }
  }
};

TEST_F(PipeBoards, UnscrambledEveryDrainIsPipedToItsPumpFarEnoughAway) {
  for (const tBuilder& builder : kBuilders)
    for (int d = 0; d < kDifficultyCount; d++)
      for (uint32_t seed = 1; seed <= kSeeds; seed++) {
        SCOPED_TRACE(testing::Message() << builder.name << ", difficulty " << d << ", seed " << seed);
        SkyClear();
        SeedRand(seed);
        Unscrambled(builder, d);
        const int n = kPipeDrains[d];
        const tBoard b = BoardSurvey();
        ASSERT_EQ(b.drains, n);
        ASSERT_EQ(b.pumps, builder.single ? 1 : n);

        int used[16][9] = {};
        int reachedBy[4] = {};
        for (int i = 0; i < n; i++) {
          const int p = DrainTrace(b, i, used);
          // This has to be an ASSERT: p is used as an index next, and -1 would reach in front of
          // the arrays.
          ASSERT_GE(p, 0) << "drain " << i << " is not piped to a pump";
          reachedBy[p]++;
          // Distance is columns plus rows, not pipe length: a drain at (2, 3) and a pump at (6, 5)
          // are 4 + 2 = 6 apart.
          EXPECT_GE(abs(b.drainX[i] - b.pumpX[p]) + abs(b.drainY[i] - b.pumpY[p]), kPipeDistance[d]);
        }
        // The tally runs over all drains of the board, so a 2 means that two pipes cross the same
        // cell or one passes it twice.
        for (int x = 0; x < 16; x++)
          for (int y = 0; y < 9; y++) EXPECT_LE(used[x][y], 1) << "pipes share " << x << "," << y;
        for (int p = 0; p < b.pumps; p++) {
          const tSkyCell& pump = gSky[b.pumpX[p]][b.pumpY[p]];
          // A pump has exactly as many open sides as pipes that reach it, so no side is left
          // without a drain.
          EXPECT_EQ(SideCount(kPumpSides[pump.ice - 9]), builder.single ? n : 1);
          EXPECT_EQ(reachedBy[p], builder.single ? n : 1);
          EXPECT_EQ(pump.flow, 29.0);
          EXPECT_EQ(pump.flowActive, 1);
        }
        // With four drains the single pump is open on all sides and needs a neighbour on each, so
        // it cannot stand in column 1 or 15 or in row 1 or 8.
        if (builder.single && d == 5) {
          EXPECT_EQ(gSky[b.pumpX[0]][b.pumpY[0]].ice, 23);
          EXPECT_TRUE(b.pumpX[0] > 1 && b.pumpX[0] < 15 && b.pumpY[0] > 1 && b.pumpY[0] < 8);
        }
      }
}

TEST_F(PipeBoards, BuiltBoardsAreCompleteWithValidSubtypes) {
  for (const tBuilder& builder : kBuilders)
    for (int d = 0; d < kDifficultyCount; d++)
      for (uint32_t seed = 1; seed <= kSeeds; seed++) {
        SCOPED_TRACE(testing::Message() << builder.name << ", difficulty " << d << ", seed " << seed);
        SkyClear();
        gSky[4][4].flow = 12;  // the flow of an earlier board goes
        gSky[4][4].flowActive = 1;
        gSettings.difficulty = d;
        SeedRand(seed);
        builder.build();
        int pumps = 0, drains = 0;
        for (int x = 0; x < kSkyColumns; x++)
          for (int y = 0; y < kSkyRows; y++) {
            const tSkyCell& c = gSky[x][y];
            if (!SkyCellInField(x, y)) {
              EXPECT_EQ(c.kind, kKindEmpty);
              continue;
            }
            // Pumps are the only cells that may hold flow on a new board, so they are checked and
            // left before the tests for zero flow.
            if (IsPump(c)) {
              pumps++;
              EXPECT_EQ(c.flow, 29.0);
              EXPECT_EQ(c.flowActive, 1);
              continue;
            }
            EXPECT_EQ(c.flow, 0);
            EXPECT_EQ(c.flowActive, 0);
            if (IsDrain(c)) {
              drains++;
              continue;
            }
            EXPECT_GE(c.kind, 1) << x << "," << y;
            EXPECT_LE(c.kind, 6) << x << "," << y;
            EXPECT_EQ(c.ice, 0);
          }
        EXPECT_EQ(drains, kPipeDrains[d]);
        EXPECT_EQ(pumps, builder.single ? 1 : kPipeDrains[d]);
      }
}

TEST_F(PipeBoards, ScrambleKeepsEveryPiecesShapeAndFillsTheRest) {
  for (const tBuilder& builder : kBuilders)
    for (uint32_t seed = 1; seed <= kSeeds; seed++) {
      SCOPED_TRACE(testing::Message() << builder.name << ", seed " << seed);
      SkyClear();
      SeedRand(seed);
      Unscrambled(builder, 4);
      tSkyCell before[kSkyColumns][kSkyRows];
      // The scramble works on gSky in place, so the pieces have to be copied first to compare
      // shapes.
      memcpy(before, gSky, sizeof before);
      PipeBoardScramble();
      for (int x = kFieldMinX; x <= kFieldMaxX; x++)
        for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
          const int was = before[x][y].kind;
          const int now = gSky[x][y].kind;
          EXPECT_EQ(gSky[x][y].ice, before[x][y].ice);
          // Pumps and drains must stay as they are. A straight may become the other straight and a
          // curve another curve, but neither may turn into the other shape.
          if (before[x][y].ice != 0)
            EXPECT_EQ(now, kKindCrossing);
          else if (was == kKindEmpty)
            EXPECT_TRUE(now >= 1 && now <= 6) << now;
          else if (was == kKindHorizontal || was == kKindVertical)
            EXPECT_TRUE(now == kKindHorizontal || now == kKindVertical) << now;
          else  // curves, and a junction that found no pair
            EXPECT_TRUE(now >= kKindCurveBottomLeft && now <= kKindCurveTopLeft) << now;
        }
    }
}

}  // namespace
