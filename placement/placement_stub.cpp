// Stand-in for the helpful-mode placement search until the real one lands:
// it never finds a place, and the morph picks the kind that joins the most
// neighbours.
#include "placement/placement.h"

#include <cstring>

#include "platform/rand.h"
#include "sky/sky.h"

tOverride gOverride;
tOverride OverrideCopy;

void PlacementGameClear() {
  gOverride = tOverride{};
  OverrideCopy = tOverride{};
}

uint8_t HelpfulOverrideFind(int id) {
  (void)id;
  memset(&gOverride, 0, sizeof(gOverride));
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) gSky[x][y].inLoop = 0;
  return 0;
}

// Whether a piece of kind opens on side s (a direction).
static uint8_t KindOpens(int kind, int s) { return kPieceExits[kind][kDirOpposite[s]] != 0; }

// How well kind joins the neighbours of (column, row): a side joined to a
// neighbour that opens back counts 2; an open side against the field's edge
// costs 2, against a piece that does not open back 1; a neighbour opening
// toward a closed side costs 1.
static int KindFitScore(int column, int row, int kind) {
  int score = 0;
  for (int s = kDirUp; s <= kDirRight; s++) {
    const int nx = column + kDirDx[s], ny = row + kDirDy[s];
    const int nkind = SkyCellInField(nx, ny) ? gSky[nx][ny].kind : kKindEmpty;
    const uint8_t back = kPieceExits[nkind][s] != 0;
    if (KindOpens(kind, s)) {
      if (back) score += 2;
      else if (!SkyCellInField(nx, ny)) score -= 2;
      else if (nkind != kKindEmpty) score -= 1;
    } else if (back) {
      score -= 1;
    }
  }
  return score;
}

int SkyMorphBestShape(int column, int row, int *score) {
  if (!SkyCellInField(column, row) || gSky[column][row].kind != kKindEmpty) return 0;
  int best = -100, ties = 0;
  int bestKinds[kKindCrossing];
  for (int kind = kKindHorizontal; kind <= kKindCrossing; kind++) {
    const int s = KindFitScore(column, row, kind);
    if (s > best) {
      best = s;
      ties = 0;
    }
    if (s == best) bestKinds[ties++] = kind;
  }
  const int pick = RandMod(ties);
  if (score) {
    int opening = 0;
    for (int s = kDirUp; s <= kDirRight; s++) {
      const int nx = column + kDirDx[s], ny = row + kDirDy[s];
      if (SkyCellInField(nx, ny) && kPieceExits[gSky[nx][ny].kind][s] != 0) opening++;
    }
    *score = best + opening;
  }
  return bestKinds[pick];
}
