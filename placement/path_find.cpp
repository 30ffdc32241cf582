// The finders of the segments that join paths (every segment that is not
// special, the expanders included): a placement that closes a loop at once,
// else the one that builds the longest chain whose ends come closest, else
// the one that fits most tidily.
#include "placement/placement.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "platform/rand.h"
#include "sky/segment.h"

// Box positions tried: columns 0..16, rows 0..9 (the loop finder 0..8).
constexpr int kLoopBoxRows = 9;

static bool IsExpander(int id) {
  return id == kSegStraightExpander || id == kSegCrossingExpander || id == kSegCurveExpander;
}
static bool IsCrossingCentred(int id) {
  return id == kSegCrossing || id == kSegCrossingBar || id == kSegCrossedStraights;
}

// The cell the measures start from: the last non-empty template cell in row
// order, or the centre when centreFirst holds; -1 for an empty template.
static int AnchorFind(int id, bool centreFirst) {
  if (centreFirst) return 4;
  for (int i = 8; i >= 0; i--)
    if (gSegmentShapes[id][i / 3][i % 3] != kCodeNone) return i;
  return -1;
}

static int PiecesCount(int id) {
  int n = 0;
  for (int i = 0; i < 9; i++) n += gSegmentShapes[id][i / 3][i % 3] != kCodeNone;
  return n;
}

uint8_t HelpfulLoopFind(int id) {
  int anchor = AnchorFind(id, IsCrossingCentred(id));
  if (anchor < 0) return 0;
  int best = 0;
  int saved[9] = {};
  PlaceScanBegin();
  for (int turn = 0; turn < kScanTurns; turn++) {
    for (int y = 0; y < kLoopBoxRows; y++)
      for (int x = 0; x < kScanBoxColumns; x++) {
        if (!PlaceScanTry(id, x, y, nullptr, 0, nullptr, nullptr, nullptr)) continue;
        const int length = SkyLoopLength(id, x + anchor % 3, y + anchor / 3, 0);
        if (length <= best) continue;
        best = length;
        HelpfulOverrideSet(x, y, id);
        TemplateSave(id, saved);
      }
    SegmentTemplateRotate(id);
    anchor = AnchorFind(id, IsCrossingCentred(id));
  }
  if (best == 0) return 0;
  OverrideTemplateRestore(id, saved);
  return 1;
}

// A chain measured at a placement, after the placement's penalties.
// conflicts() counts the segment's conflicts at the box.
template <typename Conflicts>
static int ChainPenalised(int id, int x, int y, int length, int walls, int clouds, int blocks,
                          Conflicts conflictsCount) {
  if (IsCrossingCentred(id) && length > 1 && CellOnOuterRing(x + 1, y + 1)) {
    length -= 5;
    if (length < 1) length = 1;
  }
  if (IsExpander(id)) {
    // Worked in hundredths so that no factor loses a piece to rounding.
    int factor = 100 - 25 * walls - 15 * clouds - 10 * blocks;
    if (factor < 10) factor = 10;
    return ScoreScaled(length, factor);
  }
  const int conflicts = conflictsCount();
  if (conflicts >= 2) return ScoreScaled(length, 30);
  if (conflicts == 1) return ScoreScaled(length, 50);
  return length;
}

int HelpfulChainPenalised(int id, int x, int y, int length, int walls, int clouds, int blocks) {
  return ChainPenalised(id, x, y, length, walls, clouds, blocks,
                        [=] { return HelpfulConflictsCount(id, x, y); });
}

uint8_t HelpfulSegmentFind(int id) {
  const bool expander = IsExpander(id);
  const bool centred = expander || IsCrossingCentred(id);
  int r = expander ? 1 : PiecesCount(id);
  if (r == 0) return 0;
  int q = r;
  int bestGap = 1000;
  int anchor = AnchorFind(id, centred);
  int saved[9] = {};
  PlaceScanBegin();
  for (int turn = 0; turn < kScanTurns; turn++) {
    for (int y = 0; y < kScanBoxRows; y++)
      for (int x = 0; x < kScanBoxColumns; x++) {
        int pieces, walls, clouds, blocks;
        if (!PlaceScanTry(id, x, y, &pieces, 0, &walls, &clouds, &blocks)) continue;
        if (expander) r = pieces;
        int length, gap;
        SkyChainGap(x + anchor % 3, y + anchor / 3, id, &length, &gap, 0);
        length = ChainPenalised(id, x, y, length, walls, clouds, blocks,
                                [=] { return ScanConflictsCount(id, x, y); });
        if (length <= r) continue;
        if (!(length > q || (length == q && gap != 0 && gap < bestGap))) continue;
        q = length;
        bestGap = gap;
        HelpfulOverrideSet(x, y, id);
        TemplateSave(id, saved);
      }
    SegmentTemplateRotate(id);
    anchor = AnchorFind(id, centred);
  }
  if (q <= r) return 0;
  OverrideTemplateRestore(id, saved);
  return 1;
}

// The tidiness flags of a placement's pieces: on the outer ring (test),
// opening toward the sky's edge (test3), opening into a piece, cloud or gold
// that does not open back (test2).
struct tTidyFlags {
  bool ring = false, edge = false, blocked = false;
};

static void TidyFlagsAdd(tTidyFlags &f, int value, int x, int y) {
  if (CellOnOuterRing(x, y)) f.ring = true;
  if (OpensTowardEdge(value, x, y)) f.edge = true;
  for (int side = kDirUp; side <= kDirRight; side++) {
    if (!KindOpensToward(value, side) || !SideInField(x, y, side)) continue;
    const int n = ScanKindAt(x + kDirDx[side], y + kDirDy[side]);
    if (n != kKindEmpty && !KindOpensToward(n, kDirOpposite[side])) f.blocked = true;
  }
}

static int TidyScore(int score, const tTidyFlags &f) {
  if (f.ring) score += 2;
  if (!f.blocked) score += 4;
  if (!f.blocked && !f.edge) score += 8;
  return score;
}

// Calls fn(x, y, g) for every field cell whose ghost g is not 0: the cells
// the scan's last test wrote, or the whole field when they are not known.
template <typename Fn>
static void GhostCellsVisit(Fn fn) {
  const int written = PlaceScanWrittenCount();
  if (written < 0) {
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++)
        if (gSky[x][y].ghost != 0) fn(x, y, gSky[x][y].ghost);
    return;
  }
  for (int i = 0; i < written; i++) {
    int x, y;
    PlaceScanWritten(i, &x, &y);
    if (gSky[x][y].ghost != 0) fn(x, y, gSky[x][y].ghost);
  }
}

static int ExpanderPlaceScore(int pieces, int walls, int clouds, int blocks) {
  tTidyFlags f;
  int conflicts = 0;
  GhostCellsVisit([&](int x, int y, int g) {
    TidyFlagsAdd(f, g, x, y);
    conflicts += PieceConflicts(g, x, y, ScanKindAt);
  });
  int score = TidyScore(20, f);
  score -= 10 * walls + 5 * clouds + 3 * blocks;
  if (walls + clouds + blocks == 1) score -= 10;
  if (score < 1) score = 1;
  const int adjust = 12 - pieces / 2;
  if (adjust > 0) score += adjust;
  if (conflicts >= 5) return ScoreScaled(score, 10);
  if (conflicts >= 2) return ScoreScaled(score, 30);
  if (conflicts == 1) return ScoreScaled(score, 50);
  return score;
}

static int PathPlaceScore(int id, int x, int y) {
  tTidyFlags f;
  for (int i = 0; i < 9; i++) {
    const int t = gSegmentShapes[id][i / 3][i % 3];
    if (t != kCodeNone) TidyFlagsAdd(f, t, x + i % 3, y + i / 3);
  }
  const int score = TidyScore(1, f);
  const int conflicts = ScanConflictsCount(id, x, y);
  if (conflicts >= 2) return ScoreScaled(score, 30);
  if (conflicts == 1) return ScoreScaled(score, 50);
  return score;
}

// The score of one placement in a scan of placement tests.
static int PlaceScore(int id, int x, int y) {
  int pieces, walls, clouds, blocks;
  if (!PlaceScanTry(id, x, y, &pieces, 1, &walls, &clouds, &blocks)) return 0;
  if (IsExpander(id)) return ExpanderPlaceScore(pieces, walls, clouds, blocks);
  return PathPlaceScore(id, x, y);
}

int HelpfulPlaceScore(int id, int x, int y) {
  PlaceScanBegin();
  return PlaceScore(id, x, y);
}

uint8_t HelpfulScoredPlaceFind(int id) {
  return BoxScanPick(id, [id](int x, int y) { return PlaceScore(id, x, y); });
}
