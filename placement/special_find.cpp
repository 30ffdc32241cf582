// The special segments, judged by what they do to the sky: the dispatch,
// the droplets (a droplet turns the cell it lands on into a cloud) and the
// star.
#include "game/score.h"
#include "placement/placement.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/segment.h"

// Sends a segment id to its finder and scores two kinds, droplets and the star. Droplets go
// through BoxScanPick, which asks DropletPlaceScore for a value per box and turn; the placement
// test runs first, then the sky around the droplet cells is judged. Star scores are parked in the
// mask, one cell up and left of their own cell, until MaskScoresPick draws among the best. Usable
// places score at least 1, because 0 means refused or worthless.
uint8_t HelpfulSpecialFind(int id) {
  if (SegmentIsDroplet(id)) return HelpfulDropletFind(id);
  switch (id) {
    case kSegStar: return HelpfulStarFind(id);
    case kSegRotator: return HelpfulRotatorFind(id);
    case kSegBalloon: return HelpfulBalloonFind(id);
    case kSegHeart:
    case kSegMystery: return HelpfulRandomPlaceFind(id);
    case kSegMorph: return HelpfulMorphFind(id);
  }
  return 0;
}

// ---- droplets -------------------------------------------------------------------------

// (x, y) lies on the ring one cell inside the field's edge.
static bool CellOnInnerRing(int x, int y) {
  const bool innerColumn = x == kFieldMinX + 1 || x == kFieldMaxX - 1;
  const bool innerRow = y == kFieldMinY + 1 || y == kFieldMaxY - 1;
  return (innerColumn && y >= kFieldMinY + 1 && y <= kFieldMaxY - 1) ||
         (innerRow && x >= kFieldMinX + 1 && x <= kFieldMaxX - 1);
}

// What the droplets of one placement land next to and cover, shared by all
// of its droplet cells.
struct tDropletFlags {
  bool innerRing = false, cloudNear = false, coveredFree = false, coveredOpen = false;
  bool coveredLinked = false, noLink = true;
};

// Reads the sky's kinds, not the mask, so clouds the placement's other droplets would make do not
// count as near.
static void DropletCellJudge(tDropletFlags &f, int x, int y) {
  if (CellOnInnerRing(x, y)) f.innerRing = true;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (SideInField(x, y, side) && NeighbourKind(x, y, side) == kKindCloud) f.cloudNear = true;
    if (NeighbourOpensBack(x, y, side)) f.noLink = false;
  }
  const int kind = gSky[x][y].kind;
  if (!KindIsPath(kind)) return;
  // An open piece has an empty field cell at each of its exits, which makes it free as well; that
  // is why the score tests coveredOpen first and gives 3 instead of 4.
  bool free = true, open = true;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (!KindOpensToward(kind, side)) continue;
    const bool inField = SideInField(x, y, side);
    const bool empty = inField && NeighbourKind(x, y, side) == kKindEmpty;
    if (!(!inField || empty || NeighbourBlocks(x, y, side))) free = false;
    if (!empty) open = false;
    if (NeighbourOpensBack(x, y, side)) f.coveredLinked = true;
  }
  if (free) f.coveredFree = true;
  if (open) f.coveredOpen = true;
}

static int DropletPlaceScore(int id, int x, int y, int before) {
  if (!PlaceScanTry(id, x, y, nullptr, 0, nullptr, nullptr, nullptr)) return 0;
  tDropletFlags f;
  for (int i = 0; i < 9; i++)
    if (gSegmentShapes[id][i / 3][i % 3] == kCodeDroplet) DropletCellJudge(f, x + i % 3, y + i / 3);
  int score = 1;
  if (f.innerRing) score += 2;
  if (f.cloudNear) score += 4;
  if (f.coveredOpen) score += 3;
  else if (f.coveredFree) score += 4;
  if (f.coveredLinked) {
    // The link has also cleared noLink, so the 8 below cannot follow. On the inner ring alone, 1 +
    // 2 - 4 = -1 is raised to 1, which keeps the box apart from a refused one.
    score -= 4;
    if (score < 1) score = 1;
  }
  if (f.noLink) score += 8;
  // Depends on the mask just as PlaceScanTry left it, with the new clouds written in.
  const int after = SkyCloudClusterScore(1);
  if (after > before) score += 2 * (after - before);
  return score;
}

// Begins its own scan so that the test starts from a full copy, whatever the mask held.
int HelpfulDropletScore(int id, int x, int y) {
  PlaceScanBegin();
  return DropletPlaceScore(id, x, y, SkyCloudClusterScore(0));
}

uint8_t HelpfulDropletFind(int id) {
  const int before = SkyCloudClusterScore(0);
  BoxScanPick(id, [id, before](int x, int y) { return DropletPlaceScore(id, x, y, before); });
  return 1;
}

// ---- cell finders ---------------------------------------------------------------------

// The best of the scores stored in the mask of box cells (cx - 1, cy - 1),
// ties by one draw in the order row, column; the box of the suggestion.
void MaskScoresPick(int id) {
  int best = 0;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      if (gSky[x - 1][y - 1].inLoop > best) best = gSky[x - 1][y - 1].inLoop;
  if (best <= 0) return;
  int ties = 0;
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) ties += gSky[x - 1][y - 1].inLoop == best;
  // Some cell matches, so ties is at least 1. With 3 ties and a draw of 1, the second match is
  // taken.
  int pick = RandMod(ties);
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      if (gSky[x - 1][y - 1].inLoop == best && pick-- == 0) {
        HelpfulOverrideSet(x - 1, y - 1, id);
        return;
      }
}

// ---- star ---------------------------------------------------------------------------------

static int StarCloudScore(int x, int y) {
  // A cloud with one cloud beside it and a path opening into both scores 6 + 6 + 7 + 7 = 26.
  int score = 6;
  bool opensBack = false;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (NeighbourOpensBack(x, y, side)) opensBack = true;
    if (!SideInField(x, y, side) || NeighbourKind(x, y, side) != kKindCloud) continue;
    score += 6;
    const int nx = x + kDirDx[side], ny = y + kDirDy[side];
    bool cloudOpensBack = false;
    for (int s = kDirUp; s <= kDirRight; s++) {
      if (nx + kDirDx[s] == x && ny + kDirDy[s] == y) continue;
      if (NeighbourOpensBack(nx, ny, s)) cloudOpensBack = true;
    }
    if (cloudOpensBack) score += 7;
  }
  if (opensBack) score += 7;
  return score;
}

// The share of a chain's score a star keeps, in hundredths: chains close to
// closing are spared.
static int StarChainFactor(int gap, int score) {
  // Gap 0 means no route was measured, so nothing is held back. For a score of 24, gaps 1 to 3
  // give 0, 4 and 5 give 15, 6 to 11 give 25, and longer ones 50.
  if (gap == 0) return 100;
  if (gap <= 3 || gap < score / 6) return 0;
  if (gap < score / 4) return 15;
  if (gap < score / 2) return 25;
  return 50;
}

static int StarPathScore(int x, int y) {
  const int kind = gSky[x][y].kind;
  int gap;
  int score = SkyChainMeasure(x, y, &gap) + (kind == kKindCrossing);
  if (score < 3) {
    score = 1;
  } else {
    // Taken from the bare chain score, before the loop adds its bonuses for the pieces
    // SkyChainMeasure marked in the ghost layer. With score 12 and gap 5 the factor is 25; one
    // exit off the field makes 17, scaled to 4.
    const int factor = StarChainFactor(gap, score);
    for (int cx = kFieldMinX; cx <= kFieldMaxX; cx++)
      for (int cy = kFieldMinY; cy <= kFieldMaxY; cy++) {
        const int g = gSky[cx][cy].ghost;
        if (g == 0) continue;
        for (int side = kDirUp; side <= kDirRight; side++) {
          if (!SideInField(cx, cy, side) && KindOpensToward(g, side)) score += 5;
          if (KindIsPath(g) && KindClosedToward(g, side) && NeighbourOpensBack(cx, cy, side))
            score += 4;
        }
      }
    score = ScoreScaled(score, factor);
    if (score < 1) score = 1;
  }
  // Added after the scaling, so ice counts in full even when the chain's share is 0.
  const int ice = gSky[x][y].ice;
  if (ice != kIceNone) {
    score += ice;
    if (ice == kIceSteel) score += 21;
    if (kind != kKindCrossing)
      for (int side = kDirUp; side <= kDirRight; side++)
        if (KindClosedToward(kind, side) && NeighbourOpensBack(x, y, side)) score += 1;
  }
  return score;
}

int HelpfulStarScore(int x, int y) {
  const int kind = gSky[x][y].kind;
  if (kind == kKindCloud) return StarCloudScore(x, y);
  if (KindIsPath(kind)) return StarPathScore(x, y);
  if (kind != kKindEmpty) return 0;
  int score = 7;
  // With one life left an empty cell scores 7 + 4 = 11.
  if (!gSettings.gameModes[kModeTimeless] && gScore.lives < 3) score += 2 * (3 - gScore.lives);
  return score;
}

uint8_t HelpfulStarFind(int id) {
  // Scores are stored while later cells are still being scored, so nothing called from
  // HelpfulStarScore may write the mask.
  for (int y = kFieldMinY; y <= kFieldMaxY; y++)
    for (int x = kFieldMinX; x <= kFieldMaxX; x++) gSky[x - 1][y - 1].inLoop = HelpfulStarScore(x, y);
  MaskScoresPick(id);
  return 1;
}
