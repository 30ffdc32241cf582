// The rotator (turns the path piece under it a quarter) and the balloon
// (lifts an unfrozen path piece away): every field cell scored by what the
// effect would do there.
#include "placement/placement.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "platform/rand.h"
#include "sky/segment.h"

// Scores every field cell for two effects, the better cells being those where the effect helps the
// paths more. The rotator copies the kinds into the inLoop mask, measures the path there, turns
// the piece in the mask alone and measures again; its finder repeats this for both template codes
// and draws among ties. The balloon scores from the kinds and their neighbours, then uses the same
// mask as a score table for MaskScoresPick. Both finders return 1 whatever they find, so the
// result does not tell whether a cell scored.
constexpr int kFieldColumns = kFieldMaxX - kFieldMinX + 1;
constexpr int kFieldRows = kFieldMaxY - kFieldMinY + 1;

// The mask is refilled from the kinds before any check, so a refused call also wipes an earlier
// trial turn. Only unfrozen straights and curves can turn, and kind itself never changes.
uint8_t SkyRotatorTurnTry(int id, int x, int y, uint8_t apply) {
  for (int cx = kFieldMinX; cx <= kFieldMaxX; cx++)
    for (int cy = kFieldMinY; cy <= kFieldMaxY; cy++) gSky[cx][cy].inLoop = gSky[cx][cy].kind;
  if (!SkyCellInField(x, y) || id < 0 || id >= kSegmentCount) return 0;
  const int kind = gSky[x][y].kind;
  if (kind < kKindHorizontal || kind > kKindCurveTopLeft || gSky[x][y].ice != kIceNone) return 0;
  if (apply)
    gSky[x][y].inLoop = gSegmentShapes[id][1][1] == kCodeRotatorCw ? kKindTurnCw[kind] : kKindTurnCcw[kind];
  return 1;
}

// How well kind sits at (x, y) among the sky's neighbours: open sides facing
// empty cells cost 1; open sides at the edge or against a blocking piece,
// and closed sides facing a piece that opens back, count 5.
static int RotatorFit(int kind, int x, int y) {
  int fit = 0;
  for (int side = kDirUp; side <= kDirRight; side++) {
    const bool inField = SideInField(x, y, side);
    if (KindOpensToward(kind, side)) {
      if (inField && NeighbourKind(x, y, side) == kKindEmpty) fit -= 1;
      if (!inField || NeighbourBlocks(x, y, side)) fit += 5;
    } else if (NeighbourOpensBack(x, y, side)) {
      fit += 5;
    }
  }
  return fit;
}

// On the mask as it is: a closed loop through (x, y) counts its steps and
// 10 more, an open chain its length when above 1.
static int RotatorPathTerm(int id, int x, int y) {
  // The loop goes first because SkyChainGap reports 0 for a closed path. A 2 by 2 ring gives 4 +
  // 10 = 14.
  const int loop = SkyLoopLength(id, x, y, 0);
  if (loop != 0) return loop + 10;
  int length, gap;
  SkyChainGap(x, y, id, &length, &gap, 0);
  return length > 1 ? length : 0;
}

// Lower totals are better, so the score is 25 plus the gain in fit and path. With fit going from
// 10 to -2 and a new loop term of 14, before is 85, after is 34 and the score 51.
int HelpfulRotatorScore(int id, int x, int y) {
  if (!SkyRotatorTurnTry(id, x, y, 0)) return 0;
  // Must be worked out before the turn is applied, since the path term reads the mask.
  const int before = 75 + RotatorFit(gSky[x][y].kind, x, y) - RotatorPathTerm(id, x, y);
  SkyRotatorTurnTry(id, x, y, 1);
  const int after = 50 + RotatorFit(gSky[x][y].inLoop, x, y) - RotatorPathTerm(id, x, y);
  int score = before - after;
  // Keeps every turnable cell above 0, the value that means the rotator cannot act here.
  if (score < 1) score = 1;
  const bool corner = (x == kFieldMinX || x == kFieldMaxX) && (y == kFieldMinY || y == kFieldMaxY);
  const int kind = gSky[x][y].kind;
  if (corner && (kind == kKindHorizontal || kind == kKindVertical)) score = ScoreScaled(score, 75);
  return score;
}

uint8_t HelpfulRotatorFind(int id) {
  int score[2][kFieldRows][kFieldColumns] = {};
  int code[2];
  int best = 0;
  for (int pass = 0; pass < 2; pass++) {
    // Read before the template rotates, so that each score table stays paired with the code it was
    // made with.
    code[pass] = gSegmentShapes[id][1][1];
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
        const int s = HelpfulRotatorScore(id, x, y);
        score[pass][y - kFieldMinY][x - kFieldMinX] = s;
        if (s > best) best = s;
      }
    SegmentTemplateRotate(id);
  }
  // The rotator is its centre alone: two turns bring it back to its first.
  if (best <= 0) return 1;
  int ties = 0;
  for (int pass = 0; pass < 2; pass++)
    for (int y = 0; y < kFieldRows; y++)
      for (int x = 0; x < kFieldColumns; x++) ties += score[pass][y][x] == best;
  int pick = RandMod(ties);
  for (int pass = 0; pass < 2; pass++)
    for (int y = 0; y < kFieldRows; y++)
      for (int x = 0; x < kFieldColumns; x++) {
        // The count drops on tied cells only: with pick 1 the first tie is passed over and the
        // second taken.
        if (score[pass][y][x] != best || pick-- != 0) continue;
        HelpfulOverrideSet(x + kFieldMinX - 1, y + kFieldMinY - 1, id);
        // HelpfulOverrideSet has just copied the template with its first code, so both copies need
        // the winning one. HelpfulOverrideFind later writes piece back over the template, and a
        // stale centre there would undo the choice.
        gSegmentShapes[id][1][1] = code[pass];
        gOverride.piece[4] = code[pass];
        return 1;
      }
  return 1;
}

// ---- balloon ------------------------------------------------------------------------------

struct tBalloonTerms {
  int score = 0;
  bool edge = false, cloud = false;
  int links = 0;  // open sides (crossing: axes) joined to a piece opening back
};

static bool NeighbourIsCloud(int x, int y, int side) {
  return SideInField(x, y, side) && NeighbourKind(x, y, side) == kKindCloud;
}

// Straights and curves open on exactly two sides, so open[1 - i] is always the other end. Two ends
// blocked by pieces add 4 each; one end off the field and the other blocked add 4 + 2.
static void BalloonTwoSidedTerms(tBalloonTerms &b, int kind, int x, int y) {
  int open[2], n = 0;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (KindOpensToward(kind, side)) {
      if (n < 2) open[n++] = side;
    } else if (NeighbourOpensBack(x, y, side)) {
      b.score += 2;
    }
  }
  for (int i = 0; i < n; i++) {
    const int s = open[i], t = open[1 - i];
    if (!SideInField(x, y, s)) {
      b.score += 4;
      b.edge = true;
    } else if (NeighbourBlocks(x, y, s)) {
      if (!SideInField(x, y, t) || NeighbourIsCloud(x, y, t)) b.score += 2;
      else if (NeighbourKind(x, y, t) == kKindEmpty) b.score += 1;
      else if (NeighbourBlocks(x, y, t)) b.score += 4;
    }
    if (NeighbourIsCloud(x, y, s)) b.cloud = true;
    if (NeighbourOpensBack(x, y, s)) b.links++;
  }
}

// A side that continues into a fitting piece lowers the score, so a well joined crossing is kept.
// Base 1 with four such sides would reach -7, hence the floor of 1.
static void BalloonCrossingTerms(tBalloonTerms &b, int x, int y) {
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (!SideInField(x, y, side)) {
      b.score += 4;
      b.edge = true;
      continue;
    }
    const int n = NeighbourKind(x, y, side);
    if (n == kKindEmpty || n == kKindCloud) b.score += 1;
    else if (NeighbourBlocks(x, y, side)) b.score += 2;
    else b.score -= 2;
    if (n == kKindCloud) b.cloud = true;
  }
  if (b.score < 1) b.score = 1;
  // Each axis counts once, whether one or both of its arms are joined.
  b.links = (NeighbourOpensBack(x, y, kDirLeft) || NeighbourOpensBack(x, y, kDirRight)) +
            (NeighbourOpensBack(x, y, kDirUp) || NeighbourOpensBack(x, y, kDirDown));
}

int HelpfulBalloonScore(int x, int y) {
  const tSkyCell &cell = gSky[x][y];
  if (!KindIsPath(cell.kind) || cell.ice != kIceNone) return 0;
  static const int kBaseByMultiplier[4] = {20, 10, 5, 1};
  const int m = cell.multiplier < 0 ? 0 : (cell.multiplier > 3 ? 3 : cell.multiplier);
  tBalloonTerms b;
  b.score = kBaseByMultiplier[m];
  if (cell.kind == kKindCrossing) BalloonCrossingTerms(b, x, y);
  else BalloonTwoSidedTerms(b, cell.kind, x, y);
  // A piece joined at both ends is worth half. With a single link the edge is tested before the
  // cloud: base 20 plus 4 for an end off the field becomes 36, while a plain 20 with one link
  // drops to 15.
  if (b.links >= 2) return ScoreScaled(b.score, 50);
  if (b.links == 1 && b.edge) return ScoreScaled(b.score, 150);
  if (b.links == 1 && b.cloud) return ScoreScaled(b.score, 125);
  if (b.links == 1) return ScoreScaled(b.score, 75);
  return b.score;
}

uint8_t HelpfulBalloonFind(int id) {
  // Each score is stored one cell up and left of its piece, at the box corner that puts the
  // template's centre on it.
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) gSky[x - 1][y - 1].inLoop = HelpfulBalloonScore(x, y);
  MaskScoresPick(id);
  return 1;
}
