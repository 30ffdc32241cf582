// Random skies for the placement search's properties, fuzz target and
// benchmark: the field filled to a share of pieces (paths, some clouds and
// gold, some frozen and steel pieces and multipliers), then settled by the
// loop resolution as it is at a spawn. Header only; draws from its own
// generator so the game's random state is left to the caller.
#pragma once
#include <cstdint>
#include <cstring>

#include "game/score.h"
#include "sky/loops.h"
#include "sky/sky.h"

struct tSkyDice {
  uint32_t state;
  int Roll(int n) {
    state = state * 1103515245u + 12345u;
    return n <= 0 ? 0 : (int)((state >> 8) % (uint32_t)n);
  }
};

// A piece for a random cell: mostly path kinds, a few clouds and gold.
inline int RandomSkyKind(tSkyDice &dice) {
  const int r = dice.Roll(100);
  if (r < 8) return kKindCloud;
  if (r < 10) return kKindGold;
  return 1 + dice.Roll(7);
}

// Writes one cell's piece from up to four bytes of choice; used by the
// builders below.
inline void RandomSkyCellSet(int x, int y, int kind, int iceRoll, int multiplierRoll) {
  tSkyCell &c = gSky[x][y];
  c.kind = kind;
  if (KindIsPath(kind)) {
    if (iceRoll < 8) c.ice = 1 + iceRoll % 3;
    else if (iceRoll < 11) c.ice = kIceSteel;
    if (multiplierRoll < 3) c.multiplier = 1 + multiplierRoll;
  }
}

// Resolves the closed loops the way a drop does before the next spawn.
inline void RandomSkySettle() {
  memset(&gScore.pending, 0, sizeof gScore.pending);
  SkyResolveUntilDone(0, 0);
  // Vanishing pieces are gone by the time the next segment comes.
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &c = gSky[x][y];
      const int kind = c.kind, ice = c.ice, multiplier = c.multiplier;
      memset(&c, 0, sizeof c);
      c.kind = kind;
      c.ice = ice;
      c.multiplier = multiplier;
    }
}

// A settled random sky about percent full.
inline void RandomSkyBuild(uint32_t seed, int percent) {
  SkyClear();
  tSkyDice dice = {seed * 2654435761u + 7u};
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      if (dice.Roll(100) >= percent) continue;
      const int kind = RandomSkyKind(dice);
      const int iceRoll = dice.Roll(100);
      RandomSkyCellSet(x, y, kind, iceRoll, dice.Roll(100));
    }
  RandomSkySettle();
}
