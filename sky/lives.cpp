// Lives and the game-type rules that follow a held segment's resolution.
#include "sky/lives.h"

#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "sky/drop.h"
#include "sky/generator.h"
#include "sky/loops.h"
#include "game/gameover.h"
#include "game/practice.h"
#include "sky/sky.h"
#include "sky/specials.h"


void RoundEndWon() {
  gScore.gameOver = 1;
  gScore.roundWon = 1;
  // Lives must be saved before they are zeroed below; in the other order savedLives would hold 0.
  gScore.savedLives = gScore.lives;
  gScore.lives = 0;
  gScore.pauseTimer = 0;
}

void RoundEndLost() {
  gScore.gameOver = 1;
  gScore.lives = 0;
  gScore.pauseTimer = 0;
}

void LivesSet(int count) {
  if (count < 0) count = 0;
  if (count > kLemonCount) count = kLemonCount;
  memset(gLemonIcons, 0, sizeof(gLemonIcons));
  for (int i = 0; i < count; i++) {
    gLemonIcons[i].active = 1;
    int spin = 0;
    // The draw gives -2..2 and a 0 is drawn again, so each lemon shown has a non-zero spin.
    while (spin == 0) {
      const int draw = Rand() % 5;
      spin = draw - 2;
    }
    gLemonIcons[i].spin = spin;
  }
  gScore.lives = count;
}

void QuivaRoundWon() {
  if (gScore.quivaLoopsLeft != 0) return;
  const int d = DifficultyIndexOrEasiest();
  // At d = 2 and level 10 the bonus is (50 + 100) * 10 = 1500.
  gScore.score += (25 * d + 100) * gScore.level;
  RoundEndWon();
  CounterAdd(&gStatistics[d].quivaWon, 1);
  gUnlock.quivaWon = 1;
  if (gUnlock.tesaWon) OptionMark(kUnlockKumo);
}

uint8_t TesaRoundWon() {
  if (SkyHasLoopPiece()) return 0;
  const int d = DifficultyIndexOrEasiest();
  // Must come before RoundEndWon, which zeroes the lives; 4 lives left add 6000.
  gScore.score += gScore.lives * 1500;
  RoundEndWon();
  gScore.level = kTesaRotations[d];
  CounterAdd(&gStatistics[d].tesaWon, 1);
  gUnlock.tesaWon = 1;
  if (gUnlock.quivaWon) OptionMark(kUnlockKumo);
  return 1;
}

void TesaBoardGrow() {
  // Cells are marked in one pass and filled in a second, so a piece added here cannot make its own
  // neighbours grow in the same call.
  uint8_t marked[kSkyColumns][kSkyRows] = {};
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (gSky[x][y].kind != kKindEmpty) continue;
      const uint8_t below = y < kFieldMaxY && gSky[x][y + 1].kind != kKindEmpty;
      const uint8_t left = x > kFieldMinX && gSky[x - 1][y].kind != kKindEmpty;
      const uint8_t belowLeft =
          x > kFieldMinX && y < kFieldMaxY && gSky[x - 1][y + 1].kind != kKindEmpty;
      marked[x][y] = below || left || belowLeft;
    }
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (marked[x][y]) gSky[x][y].kind = Rand() % 6 + 1;
}

void TesaBoardScramble() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].kind != kKindEmpty) gSky[x][y].kind = Rand() % 6 + 1;
}

static void PendingClear() { memset(&gScore.pending, 0, sizeof(gScore.pending)); }

static void QuivaPlacedResolve() {
  PendingClear();
  gPlacedClosedLoop = SkyResolveUntilDone(0, 0);
  QuivaRoundWon();
  // A count above 99 drops to 99 without a further charge for the move: 104 becomes 99, while 99
  // becomes 98.
  if (gScore.level > 99) {
    gScore.level = 99;
    return;
  }
  gScore.level--;
  if (gScore.level <= 0) RoundEndLost();
}

// Each call that finds loops refills level to one above the full count, because the decrement
// further down still charges this move; the player is left with exactly kTesaRotations[d]. A win
// or a full board returns before that charge.
static void TesaPlacedResolve() {
  const int d = DifficultyIndexOrEasiest();
  PendingClear();
  while (SkyResolveLoops(0, 0)) gScore.level = kTesaRotations[d] + 1;
  if (TesaRoundWon() || !SkyHasEmptyCell()) return;
  gScore.level--;
  if (gScore.level > 0) return;
  // The life count before the loss picks the board change: 7, 5 and 3 grow it, 1 leaves it alone,
  // and the others scramble it.
  const int rounds = gScore.lives;
  if (rounds == 7 || rounds == 5 || rounds == 3)
    TesaBoardGrow();
  else if (rounds != 1)
    TesaBoardScramble();
  if (gScore.lives != 0) {
    gScore.lives--;
    if (gScore.lives == 0) RoundEndLost();
  }
  gScore.level = kTesaRotations[d];
  // The random kinds may have closed loops by themselves, so the board is resolved and tested for
  // a win once more.
  SkyResolveUntilDone(0, 0);
  TesaRoundWon();
}

static void PipePlacedResolve() {
  gScore.pipeRotations++;
  gScore.pipeSpeed = PipeAllConnected() ? 10 : 1;
  // At d = 2 each rotation costs 45; the running value stops at 0 and is cut to a whole number for
  // the score.
  gScore.pipeScore -= 15.0 * (DifficultyIndexOrEasiest() + 1);
  if (gScore.pipeScore < 0) gScore.pipeScore = 0;
  gScore.score = (int)gScore.pipeScore;
}

void SegmentPlacedResolve() {
  // This practice round is tested before the game type, so none of the rules in the switch apply
  // to it and no segment is spawned here.
  if (gTutorialRound == kRoundGroups) {
    SkyResolveUntilDone(0, 0);
    if (SkyHasLoopPiece())
      TutorialRound6EndCheck();
    else
      RoundEndWon();
    return;
  }
  switch (gSettings.gameType) {
    case kGameTypeRegular:
    case kGameTypeFall:
      PendingClear();
      gPlacedClosedLoop = SkyResolveUntilDone(0, 0);
      SegmentSpawn();
      break;
    case kGameTypeQuiva:
      QuivaPlacedResolve();
      break;
    case kGameTypeTesa:
      TesaPlacedResolve();
      break;
    case kGameTypePipe:
      PipePlacedResolve();
      break;
    default:
      break;
  }
}
