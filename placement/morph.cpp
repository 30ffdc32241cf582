// The morph (lands on an empty cell as the path piece that suits it best),
// its finder, and the random place of the heart and mystery segments.
#include "placement/placement.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "platform/rand.h"
#include "sky/segment.h"

// Rates empty cells by the best path piece each could take, and places two other segments at
// random. SkyMorphBestShape tries every kind from horizontal to crossing in a cell, scoring a
// closed loop by its length and anything else through MorphOpenScore. HelpfulMorphFind runs it
// over the field, keeps only the scores and draws among the best cells. The suggestion is a box
// corner, one cell up and left of the target.
constexpr int kFieldColumns = kFieldMaxX - kFieldMinX + 1;
constexpr int kFieldRows = kFieldMaxY - kFieldMinY + 1;

// Added to the chosen kind's score by the number of neighbours opening into
// the cell: three give less than two.
static const int kNeighbourBonus[5] = {1, 20, 40, 30, 50};

// A kind's score at (x, y) when it closes no loop: the edge and side terms,
// the chain it would join, and a crossing's penalties.
static int MorphOpenScore(int kind, int x, int y, int opening) {
  int s = 0;
  if ((x == kFieldMinX && !KindOpensToward(kind, kDirLeft)) ||
      (x == kFieldMaxX && !KindOpensToward(kind, kDirRight)))
    s += 1;
  if ((y == kFieldMinY && !KindOpensToward(kind, kDirUp)) ||
      (y == kFieldMaxY && !KindOpensToward(kind, kDirDown)))
    s += 1;
  auto empty = [x, y](int side) { return NeighbourKind(x, y, side) == kKindEmpty; };
  if (kind == kKindVertical && (x == kFieldMinX || x == kFieldMaxX) && y > kFieldMinY &&
      y < kFieldMaxY && empty(kDirUp) && empty(kDirDown))
    s += 3;
  if (kind == kKindHorizontal && (y == kFieldMinY || y == kFieldMaxY) && x > kFieldMinX &&
      x < kFieldMaxX && empty(kDirLeft) && empty(kDirRight))
    s += 3;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (!KindOpensToward(kind, side) || !SideInField(x, y, side)) continue;
    const bool back = NeighbourOpensBack(x, y, side);
    // An empty neighbour gives 1, one that opens back gives 5 in all.
    if (empty(side) || back) s += 1;
    if (back) s += 4;
  }
  int count, gap;
  SkyChainGapLinked(x, y, kind, &count, &gap);
  if (count != 0 && gap != 0) {
    // Length outweighs distance: 3 pieces with a gap of 5 add 30 + 15 - 5 = 40. A crossing gets
    // nothing here, as SkyChainGapLinked returns 0 for it.
    const int chain = 10 * count + 15 - gap;
    s += chain > -5 ? chain : -5;
  }
  if (kind != kKindCrossing) return s;
  for (int side = kDirUp; side <= kDirRight; side++)
    if (!SideInField(x, y, side) ||
        (NeighbourKind(x, y, side) != kKindEmpty && !NeighbourOpensBack(x, y, side)))
      s = ScoreScaled(s, 75);
  // A side off the field is scaled here a second time. Three joined sides and an empty one make
  // 16, cut to 12.
  if (opening < 4)
    for (int side = kDirUp; side <= kDirRight; side++)
      if (!SideInField(x, y, side) || empty(side)) s = ScoreScaled(s, 75);
  return s;
}

int SkyMorphBestShape(int column, int row, int *score) {
  if (score) *score = 0;
  if (!SkyCellInField(column, row) || gSky[column][row].kind != kKindEmpty) return 0;
  int opening = 0;
  for (int side = kDirUp; side <= kDirRight; side++) opening += NeighbourOpensBack(column, row, side);
  int scores[kKindCrossing + 1];
  // Below the lowest score possible, -5, so some kind always becomes best and ties is at least 1.
  int best = -6;
  for (int kind = kKindHorizontal; kind <= kKindCrossing; kind++) {
    // Repeated for each kind because SkyChainGapLinked, called from MorphOpenScore, overwrites the
    // mask that SkyLoopLength reads.
    SkySegmentTryPlace(kind, column, row, 1, nullptr, 0, nullptr, nullptr, nullptr);
    const int loop = SkyLoopLength(kind, column, row, 1);
    // With equal loops a crossing loses to a simpler piece: 390 against 400 for four steps.
    if (loop != 0) scores[kind] = 100 * loop - (kind == kKindCrossing ? 10 : 0);
    else scores[kind] = MorphOpenScore(kind, column, row, opening);
    if (scores[kind] > best) best = scores[kind];
  }
  int ties = 0;
  for (int kind = kKindHorizontal; kind <= kKindCrossing; kind++) ties += scores[kind] == best;
  int pick = RandMod(ties);
  int chosen = kKindEmpty;
  for (int kind = kKindHorizontal; kind <= kKindCrossing && chosen == kKindEmpty; kind++)
    if (scores[kind] == best && pick-- == 0) chosen = kind;
  // Added after the choice, so it weighs cells against each other and never kinds. Tied kinds
  // share one score, so the draw does not alter it.
  if (score) *score = scores[chosen] + kNeighbourBonus[opening];
  return chosen;
}

uint8_t HelpfulMorphFind(int id) {
  int value[kFieldRows][kFieldColumns];
  int best = 0;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
      int v;
      SkyMorphBestShape(x, y, &v);
      value[y - kFieldMinY][x - kFieldMinX] = v;
      if (v > best) best = v;
    }
  // An empty cell scores at least 1, so this holds only when the field has none.
  if (best <= 0) return 1;
  int ties = 0;
  for (int y = 0; y < kFieldRows; y++)
    for (int x = 0; x < kFieldColumns; x++) ties += value[y][x] == best;
  int pick = RandMod(ties);
  for (int y = 0; y < kFieldRows; y++)
    for (int x = 0; x < kFieldColumns; x++)
      if (value[y][x] == best && pick-- == 0) {
        HelpfulOverrideSet(x + kFieldMinX - 1, y + kFieldMinY - 1, id);
        return 1;
      }
  return 1;
}

uint8_t HelpfulRandomPlaceFind(int id) {
  // The row is drawn before the column; swapping them would change the places a given random
  // sequence yields. No cell is checked for being empty.
  const int row = RandMod(6);
  const int column = RandMod(13);
  HelpfulOverrideSet(2 + column, 2 + row, id);
  return 1;
}
