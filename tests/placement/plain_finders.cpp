// The plain search, written the long way: the finders, each scanning every
// placement or cell, scoring it on the sky and drawing among the best.
#include "game/score.h"
#include "plain_search.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/segment.h"
#include "sky/sky.h"

// Chooses where a segment or special piece should go and stores the choice in gOverride. The loop,
// segment, scored and droplet finders try every box in four turns of the template; the star,
// rotator, balloon and morph finders score single field cells. PlainTryPlace runs before the loop
// and chain measures of a box, because they read the mask it leaves. The template is turned in
// place and is back at its first turn after four, so box finders save the winning turn and write
// it back. Ties drawn by PlainBestDrawn depend on scan order.
static void PlainTemplateSave(int id, int saved[9]) {
  for (int i = 0; i < 9; i++) saved[i] = gSegmentShapes[id][i / 3][i % 3];
}

// Writes a saved turn into the template and the suggestion's piece.
static void PlainTemplateWrite(int id, const int saved[9]) {
  for (int i = 0; i < 9; i++) {
    gSegmentShapes[id][i / 3][i % 3] = saved[i];
    gOverride.piece[i] = saved[i];
  }
}

// Gives the template cell the loop and chain measures start from, as 0 to 8 row by row: the middle
// when centre is set, otherwise the last cell in use, or -1 for an empty template. Index 5 in box
// (3, 2) is field cell (5, 3). Turning the template moves the last used cell, so callers ask again
// after each turn.
static int PlainAnchor(int id, bool centre) {
  if (centre) return 4;
  int anchor = -1;
  for (int i = 0; i < 9; i++)
    if (gSegmentShapes[id][i / 3][i % 3] != 0) anchor = i;
  return anchor;
}

static bool PlainExpander(int id) { return id == 29 || id == 76 || id == 89; }
static bool PlainCrossingCentred(int id) { return id == 2 || id == 11 || id == 24; }

// Among count scores in scan order: the best (strictly greater replaces,
// starting from floor), the candidates equal to it, and one of them by one
// draw. Its number in scan order, or -1 (no draw) when none beats floor.
static int PlainBestDrawn(const int *scores, int count, int floor) {
  int best = floor;
  for (int i = 0; i < count; i++)
    if (scores[i] > best) best = scores[i];
  if (best == floor) return -1;
  int n = 0;
  for (int i = 0; i < count; i++)
    if (scores[i] == best) n++;
  // Drawn even when n is 1, so a search with a winner uses exactly one number whether or not there
  // was a tie. Scores 3, 7, 7, 5 give n = 2, and pick 1 returns index 2.
  const int pick = RandMod(n);
  int seen = 0;
  for (int i = 0; i < count; i++)
    if (scores[i] == best) {
      if (seen == pick) return i;
      seen++;
    }
  return -1;
}

// ---- loop, segment and scored finders ---------------------------------------------------------

uint8_t PlainLoopFind(int id) {
  int anchor = PlainAnchor(id, PlainCrossingCentred(id));
  if (anchor < 0) return 0;
  int best = 0;
  int saved[9] = {};
  for (int turn = 0; turn < 4; turn++) {
    for (int y = 0; y <= 8; y++)
      for (int x = 0; x <= 16; x++) {
        if (!PlainTryPlace(id, x, y, 0, nullptr, 0, nullptr, nullptr, nullptr)) continue;
        const int length = PlainLoopLength(id, anchor % 3 + x, anchor / 3 + y, 0);
        if (length > best) {
          best = length;
          PlainOverrideSet(x, y, id);
          PlainTemplateSave(id, saved);
        }
      }
    SegmentTemplateRotate(id);
    anchor = PlainAnchor(id, PlainCrossingCentred(id));
  }
  if (best == 0) return 0;
  PlainTemplateWrite(id, saved);
  return 1;
}

uint8_t PlainSegmentFind(int id) {
  int r, q;
  if (PlainExpander(id)) {
    r = 1;
    q = 1;
  } else {
    r = 0;
    for (int i = 0; i < 9; i++)
      if (gSegmentShapes[id][i / 3][i % 3] != 0) r++;
    if (r == 0) return 0;
    q = r;
  }
  const bool centre = PlainCrossingCentred(id) || PlainExpander(id);
  int anchor = PlainAnchor(id, centre);
  int bestGap = 1000;
  int saved[9] = {};
  for (int turn = 0; turn < 4; turn++) {
    for (int y = 0; y <= 9; y++)
      for (int x = 0; x <= 16; x++) {
        int pieces, walls, clouds, mblocks;
        if (!PlainTryPlace(id, x, y, 0, &pieces, 0, &walls, &clouds, &mblocks)) continue;
        // r follows each accepted box and so ends as the count of the last one. The closing q > r
        // compares with that: a stored chain of 5 after a last box filling 8 returns 0, with the
        // suggestion left in gOverride.
        if (PlainExpander(id)) r = pieces;
        int len, gap;
        PlainChainGap(anchor % 3 + x, anchor / 3 + y, id, &len, &gap, 0);
        // (x + 1, y + 1) is the crossing's centre. On the outer ring a chain of 7 becomes 2, and
        // one of 2 to 6 becomes 1.
        if (PlainCrossingCentred(id) && len > 1 && PlainOnOuterRing(x + 1, y + 1)) {
          len = len - 5;
          if (len < 1) len = 1;
        }
        if (PlainExpander(id)) {
          // Whole percents keep the result exact: one cloud and two blocks leave 65, and 20 * 65 /
          // 100 is 13, where fractions in floating point would fall just short and be cut to 12.
          int f = 100 - 25 * walls - 15 * clouds - 10 * mblocks;
          if (f < 10) f = 10;
          len = len * f / 100;
        } else {
          const int c = PlainConflictsCount(id, x, y);
          if (c >= 2) len = (int)(len * 0.3);
          if (c == 1) len = (int)(len * 0.5);
        }
        // The chain must outgrow the segment itself. An equal chain replaces the stored one only
        // with a smaller gap, and a gap of 0 never wins a tie.
        if (len > r && (len > q || (len == q && gap != 0 && gap < bestGap))) {
          q = len;
          bestGap = gap;
          PlainOverrideSet(x, y, id);
          PlainTemplateSave(id, saved);
        }
      }
    SegmentTemplateRotate(id);
    anchor = PlainAnchor(id, centre);
  }
  if (q > r) {
    PlainTemplateWrite(id, saved);
    return 1;
  }
  return 0;
}

// Lifetime: one box scan; a score and the template's turn per placement.
static int gPlainScores[4][10][17];
static int gPlainSaved[4][10][17][9];

// The best of the box scan's scores, ties by one draw in scan order; stores
// it directly. 1 when the best is above 0.
static uint8_t PlainBoxPick(int id) {
  const int i = PlainBestDrawn(&gPlainScores[0][0][0], 4 * 10 * 17, 0);
  if (i < 0) return 0;
  // Undoes the flat index: 190 is turn 1 (170 placements per turn), and the 20 left over are row
  // 1, column 3.
  const int turn = i / (10 * 17), y = i / 17 % 10, x = i % 17;
  gOverride.x = x;
  gOverride.y = y;
  gOverride.type = id;
  gOverride.found = 1;
  PlainTemplateWrite(id, gPlainSaved[turn][y][x]);
  return 1;
}

static void PlainBoxTablesClear() {
  for (int turn = 0; turn < 4; turn++)
    for (int y = 0; y <= 9; y++)
      for (int x = 0; x <= 16; x++) {
        gPlainScores[turn][y][x] = 0;
        for (int i = 0; i < 9; i++) gPlainSaved[turn][y][x][i] = 0;
      }
}

// The tidiness flags of one piece value g at field cell (x, y).
static void PlainTidy(int g, int x, int y, bool &test, bool &test2, bool &test3) {
  // The flags are only ever raised, so one set gathers the findings for all pieces of a placement;
  // the caller lowers them before the next.
  if (PlainOnOuterRing(x, y)) test = true;
  if (PlainOpensToEdge(g, x, y)) test3 = true;
  for (int side = 1; side <= 4; side++)
    if (PlainOpens(g, side) && PlainInside(x, y, side)) {
      const int n = PlainNeighbourKind(x, y, side);
      if (n != 0 && !PlainOpens(n, kDirOpposite[side])) test2 = true;
    }
}

uint8_t PlainScoredPlaceFind(int id) {
  PlainBoxTablesClear();
  for (int turn = 0; turn < 4; turn++) {
    for (int y = 0; y <= 9; y++)
      for (int x = 0; x <= 16; x++) {
        int score = 0;
        int pieces, walls, clouds, mblocks;
        // The 1 after the count asks for the ghost layer, which the expander branch scans for beam
        // pieces that are not in the template.
        if (PlainTryPlace(id, x, y, 0, &pieces, 1, &walls, &clouds, &mblocks)) score = 1;
        if (score == 1) {
          PlainTemplateSave(id, gPlainSaved[turn][y][x]);
          bool test = false, test2 = false, test3 = false;
          if (PlainExpander(id)) {
            score = 20;
            for (int cx = 1; cx <= 15; cx++)
              for (int cy = 1; cy <= 8; cy++)
                if (gSky[cx][cy].ghost != 0) PlainTidy(gSky[cx][cy].ghost, cx, cy, test, test2, test3);
            if (test) score += 2;
            if (!test2) score += 4;
            if (!test2 && !test3) score += 8;
            score -= 10 * walls;
            score -= 5 * clouds;
            score -= 3 * mblocks;
            if (walls + clouds + mblocks == 1) score -= 10;
            // Raised to 1 before the bonus for few pieces, so that bonus still ranks heavily
            // blocked beams. Fifteen pieces add 12 - 7 = 5, and 24 or more add 0.
            if (score < 1) score = 1;
            int padj = 12 - pieces / 2;
            if (padj < 0) padj = 0;
            score += padj;
            const int blocks = PlainGhostConflictsCount();
            if (blocks >= 5) score = (int)(score * 0.1);
            else if (blocks >= 2) score = (int)(score * 0.3);
            else if (blocks == 1) score = (int)(score * 0.5);
          } else {
            for (int i = 0; i < 9; i++) {
              const int t = gSegmentShapes[id][i / 3][i % 3];
              if (t != 0) PlainTidy(t, x + i % 3, y + i / 3, test, test2, test3);
            }
            if (test) score += 2;
            if (!test2) score += 4;
            if (!test2 && !test3) score += 8;
            const int c = PlainConflictsCount(id, x, y);
            // The cut to a whole number can reach 0: a score of 1 with one conflict becomes 0, and
            // the pick then treats the box like a refused one. 13 becomes 6.
            if (c >= 2) score = (int)(score * 0.3);
            else if (c == 1) score = (int)(score * 0.5);
          }
        }
        gPlainScores[turn][y][x] = score;
      }
    SegmentTemplateRotate(id);
  }
  return PlainBoxPick(id);
}

// ---- droplets ---------------------------------------------------------------------------------

uint8_t PlainDropletFind(int id) {
  PlainBoxTablesClear();
  // Taken from the sky before any trial. The later call with 1 reads the mask, so the difference
  // is what the trial droplets add to the cloud clusters.
  const int before = PlainCloudClusterScore(0);
  for (int turn = 0; turn < 4; turn++) {
    for (int y = 0; y <= 9; y++)
      for (int x = 0; x <= 16; x++) {
        int score = 0;
        if (PlainTryPlace(id, x, y, 0, nullptr, 0, nullptr, nullptr, nullptr)) {
          score = 1;
          PlainTemplateSave(id, gPlainSaved[turn][y][x]);
          bool inner = false, cloudNear = false, coveredFree = false, coveredOpen = false;
          bool coveredLinked = false, noLink = true;
          for (int i = 0; i < 9; i++) {
            if (gSegmentShapes[id][i / 3][i % 3] != 9) continue;
            const int cx = x + i % 3, cy = y + i / 3;
            if (((cx == 2 || cx == 14) && cy >= 2 && cy <= 7) || ((cy == 2 || cy == 7) && cx >= 2 && cx <= 14))
              inner = true;
            for (int side = 1; side <= 4; side++) {
              if (PlainInside(cx, cy, side) && PlainNeighbourKind(cx, cy, side) == 8) cloudNear = true;
              if (PlainOpensBack(cx, cy, side)) noLink = false;
            }
            const int k = gSky[cx][cy].kind;
            if (k < 1 || k > 7) continue;
            // free means that each open side of the covered piece leads off the field, to an empty
            // cell or to something blocking; open is the stricter case where each leads to an
            // empty field cell. open implies free, so it is tested first below and earns 3 instead
            // of 4.
            bool free = true, open = true;
            for (int side = 1; side <= 4; side++) {
              if (!PlainOpens(k, side)) continue;
              const bool inside = PlainInside(cx, cy, side);
              const int n = inside ? PlainNeighbourKind(cx, cy, side) : 0;
              if (!(!inside || n == 0 || PlainBlocks(cx, cy, side))) free = false;
              if (!(inside && n == 0)) open = false;
              if (PlainOpensBack(cx, cy, side)) coveredLinked = true;
            }
            if (free) coveredFree = true;
            if (open) coveredOpen = true;
          }
          if (inner) score += 2;
          if (cloudNear) score += 4;
          if (coveredOpen) score += 3;
          else if (coveredFree) score += 4;
          if (coveredLinked) {
            score -= 4;
            if (score < 1) score = 1;
          }
          if (noLink) score += 8;
          const int after = PlainCloudClusterScore(1);
          // Growth counts double, so going from 0 to 4 adds 8, while a smaller score after the
          // trial costs nothing.
          if (after > before) score += 2 * (after - before);
        }
        gPlainScores[turn][y][x] = score;
      }
    SegmentTemplateRotate(id);
  }
  PlainBoxPick(id);
  return 1;
}

// ---- cell finders -----------------------------------------------------------------------------

// The best score stored in the mask of (cx - 1, cy - 1) over the field
// cells, row by row, ties by one draw.
static void PlainMaskPick(int id) {
  // Copied out because gSky is indexed column first while the draw has to count row by row. Index
  // 34 then gives box (4, 2), whose middle is the scored cell (5, 3).
  int scores[8][15];
  for (int cy = 1; cy <= 8; cy++)
    for (int cx = 1; cx <= 15; cx++) scores[cy - 1][cx - 1] = gSky[cx - 1][cy - 1].inLoop;
  const int i = PlainBestDrawn(&scores[0][0], 8 * 15, 0);
  if (i >= 0) PlainOverrideSet(i % 15, i / 15, id);
}

static int PlainStarScore(int cx, int cy) {
  const int kind = gSky[cx][cy].kind;
  if (kind == 8) {
    int s = 6;
    bool back = false;
    for (int side = 1; side <= 4; side++)
      if (PlainOpensBack(cx, cy, side)) back = true;
    if (back) s += 7;
    for (int side = 1; side <= 4; side++) {
      if (!PlainInside(cx, cy, side) || PlainNeighbourKind(cx, cy, side) != 8) continue;
      s += 6;
      const int nx = cx + kDirDx[side], ny = cy + kDirDy[side];
      bool cloudBack = false;
      for (int s2 = 1; s2 <= 4; s2++) {
        if (nx + kDirDx[s2] == cx && ny + kDirDy[s2] == cy) continue;
        if (PlainOpensBack(nx, ny, s2)) cloudBack = true;
      }
      if (cloudBack) s += 7;
    }
    return s;
  }
  if (kind >= 1 && kind <= 7) {
    int gap;
    // Besides count and gap this leaves the measured chain in the ghost layer, which the loop over
    // the field below reads.
    int s = PlainChainMeasure(cx, cy, &gap);
    if (kind == 7) s += 1;
    if (s < 3) {
      s = 1;
    } else {
      // The thresholds are whole divisions of the count before any additions. A count of 20 gives
      // 3, 5 and 10, so a gap of 4 keeps 0.15, one of 7 keeps 0.25 and one of 12 keeps half; a gap
      // of 1 to 3 brings the score down to the floor of 1.
      double f;
      if (gap == 0) f = 1;
      else if (gap <= 3) f = 0;
      else if (gap < s / 6) f = 0;
      else if (gap < s / 4) f = 0.15;
      else if (gap < s / 2) f = 0.25;
      else f = 0.5;
      for (int x = 1; x <= 15; x++)
        for (int y = 1; y <= 8; y++) {
          const int g = gSky[x][y].ghost;
          if (g == 0) continue;
          if (x == 1 && PlainOpens(g, kDirLeft)) s += 5;
          if (x == 15 && PlainOpens(g, kDirRight)) s += 5;
          if (y == 1 && PlainOpens(g, kDirUp)) s += 5;
          if (y == 8 && PlainOpens(g, kDirDown)) s += 5;
          if (g >= 1 && g <= 7)
            for (int side = 1; side <= 4; side++)
              if (!PlainOpens(g, side) && PlainOpensBack(x, y, side)) s += 4;
        }
      double scaled = s * f;
      if (scaled < 1) scaled = 1;
      s = (int)scaled;
    }
    const int ice = gSky[cx][cy].ice;
    if (ice != 0) {
      s += ice;
      if (ice == 4) s += 21;
      if (kind <= 6)
        for (int side = 1; side <= 4; side++)
          if (!PlainOpens(kind, side) && PlainOpensBack(cx, cy, side)) s += 1;
    }
    return s;
  }
  if (kind == 0) {
    int s = 7;
    if (!gSettings.gameModes[kModeTimeless] && gScore.lives < 3) s += 2 * (3 - gScore.lives);
    return s;
  }
  return 0;
}

uint8_t PlainStarFind(int id) {
  for (int cy = 1; cy <= 8; cy++)
    for (int cx = 1; cx <= 15; cx++) gSky[cx - 1][cy - 1].inLoop = PlainStarScore(cx, cy);
  PlainMaskPick(id);
  return 1;
}

// How well kind sits at (x, y) among the sky's neighbours.
static int PlainFit(int k, int x, int y) {
  // A higher fit is a worse one: an opening onto the edge or a blocking neighbour adds 5, as does
  // a neighbour opening onto a closed side, and an opening into an empty cell takes 1 off.
  int fit = 0;
  for (int side = 1; side <= 4; side++) {
    if (PlainOpens(k, side)) {
      if (PlainInside(x, y, side) && PlainNeighbourKind(x, y, side) == 0) fit -= 1;
      if (!PlainInside(x, y, side) || PlainBlocks(x, y, side)) fit += 5;
    } else if (PlainOpensBack(x, y, side)) {
      fit += 5;
    }
  }
  return fit;
}

static int PlainPathTerm(int id, int x, int y) {
  const int loop = PlainLoopLength(id, x, y, 0);
  if (loop != 0) return loop + 10;
  int len, gap;
  PlainChainGap(x, y, id, &len, &gap, 0);
  return len > 1 ? len : 0;
}

uint8_t PlainRotatorFind(int id) {
  static int score[2][9][16];
  int code[2];
  for (int d = 0; d < 2; d++) {
    code[d] = gSegmentShapes[id][1][1];
    for (int cy = 1; cy <= 8; cy++)
      for (int cx = 1; cx <= 15; cx++) {
        score[d][cy][cx] = 0;
        if (!PlainRotatorTurnTry(id, cx, cy, 0)) continue;
        const int k = gSky[cx][cy].kind;
        // Has to be worked out before the next call turns the piece in the mask, because the path
        // term reads what the last try left.
        const int before = 75 + PlainFit(k, cx, cy) - PlainPathTerm(id, cx, cy);
        PlainRotatorTurnTry(id, cx, cy, 1);
        const int after = 50 + PlainFit(gSky[cx][cy].inLoop, cx, cy) - PlainPathTerm(id, cx, cy);
        // The bases differ by 25, so a turn that changes nothing still scores 25; each point of
        // better fit or longer path adds one.
        int s = before - after;
        if (s < 1) s = 1;
        if ((cx == 1 || cx == 15) && (cy == 1 || cy == 8) && (k == 1 || k == 2)) s = (int)(s * 0.75);
        score[d][cy][cx] = s;
      }
    SegmentTemplateRotate(id);
  }
  const int i = PlainBestDrawn(&score[0][0][0], 2 * 9 * 16, 0);
  if (i < 0) return 1;
  const int d = i / (9 * 16), cy = i / 16 % 9, cx = i % 16;
  PlainOverrideSet(cx - 1, cy - 1, id);
  gSegmentShapes[id][1][1] = code[d];
  gOverride.piece[4] = code[d];
  return 1;
}

static int PlainBalloonScore(int cx, int cy) {
  const int kind = gSky[cx][cy].kind;
  if (kind < 1 || kind > 7 || gSky[cx][cy].ice != 0) return 0;
  static const int kBase[4] = {20, 10, 5, 1};
  int s = kBase[gSky[cx][cy].multiplier];
  bool edge = false, cloud = false;
  int linked = 0;
  auto isCloud = [cx, cy](int side) { return PlainInside(cx, cy, side) && PlainNeighbourKind(cx, cy, side) == 8; };
  if (kind <= 6) {
    // Kinds 1 to 6 have exactly two open sides; the array holds no more, and the loop below reads
    // both.
    int open[2], n = 0;
    for (int side = 1; side <= 4; side++)
      if (PlainOpens(kind, side)) open[n++] = side;
    // Each opening is judged together with the other one, so two ends blocked by pieces earn 4 in
    // each pass, 8 together, while a blocked end opposite an empty cell earns 1.
    for (int i = 0; i < 2; i++) {
      const int side = open[i], other = open[1 - i];
      if (!PlainInside(cx, cy, side)) {
        s += 4;
        edge = true;
      } else if (PlainBlocks(cx, cy, side)) {
        if (!PlainInside(cx, cy, other) || isCloud(other)) s += 2;
        else if (PlainNeighbourKind(cx, cy, other) == 0) s += 1;
        else if (PlainBlocks(cx, cy, other)) s += 4;
      }
      if (isCloud(side)) cloud = true;
      if (PlainOpensBack(cx, cy, side)) linked++;
    }
    for (int side = 1; side <= 4; side++)
      if (!PlainOpens(kind, side) && PlainOpensBack(cx, cy, side)) s += 2;
  } else {
    for (int side = 1; side <= 4; side++) {
      if (!PlainInside(cx, cy, side)) {
        s += 4;
        edge = true;
        continue;
      }
      const int n = PlainNeighbourKind(cx, cy, side);
      if (n == 0 || n == 8) s += 1;
      else if (PlainBlocks(cx, cy, side)) s += 2;
      else s -= 2;
      if (n == 8) cloud = true;
    }
    if (s < 1) s = 1;
    if (PlainOpensBack(cx, cy, kDirLeft) || PlainOpensBack(cx, cy, kDirRight)) linked++;
    if (PlainOpensBack(cx, cy, kDirUp) || PlainOpensBack(cx, cy, kDirDown)) linked++;
  }
  // The edge is tested before the cloud. A plain piece with base 20, one end on the edge and the
  // other linked has 24, and ends at 36.
  if (linked == 2) s = (int)(s * 0.5);
  else if (linked == 1 && edge) s = (int)(s * 1.5);
  else if (linked == 1 && cloud) s = (int)(s * 1.25);
  else if (linked == 1) s = (int)(s * 0.75);
  return s;
}

uint8_t PlainBalloonFind(int id) {
  for (int cy = 1; cy <= 8; cy++)
    for (int cx = 1; cx <= 15; cx++) gSky[cx - 1][cy - 1].inLoop = PlainBalloonScore(cx, cy);
  PlainMaskPick(id);
  return 1;
}

// ---- morph and random place --------------------------------------------------------------------

int PlainMorphBestShape(int x, int y, int *out) {
  if (out) *out = 0;
  if (gSky[x][y].kind != 0) return 0;
  int n = 0;
  for (int side = 1; side <= 4; side++)
    if (PlainOpensBack(x, y, side)) n++;
  int s[8] = {};
  for (int k = 1; k <= 7; k++) {
    // Called for the mask it leaves, which the loop measure reads; its answer is not needed.
    PlainTryPlace(k, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr);
    const int loop = PlainLoopLength(k, x, y, 1);
    if (loop != 0) {
      // Four steps give 400 and skip the other terms; a crossing closing the same loop gets 390
      // and loses to the simpler piece.
      s[k] = 100 * loop;
      if (k == 7) s[k] -= 10;
      continue;
    }
    if ((x == 1 && !PlainOpens(k, kDirLeft)) || (x == 15 && !PlainOpens(k, kDirRight))) s[k] += 1;
    if ((y == 1 && !PlainOpens(k, kDirUp)) || (y == 8 && !PlainOpens(k, kDirDown))) s[k] += 1;
    if (k == 2 && (x == 1 || x == 15) && y >= 2 && y <= 7 && gSky[x][y - 1].kind == 0 &&
        gSky[x][y + 1].kind == 0)
      s[k] += 3;
    if (k == 1 && (y == 1 || y == 8) && x >= 2 && x <= 14 && gSky[x - 1][y].kind == 0 &&
        gSky[x + 1][y].kind == 0)
      s[k] += 3;
    for (int side = 1; side <= 4; side++) {
      if (!PlainOpens(k, side) || !PlainInside(x, y, side)) continue;
      if (PlainNeighbourKind(x, y, side) == 0 || PlainOpensBack(x, y, side)) s[k] += 1;
      if (PlainOpensBack(x, y, side)) s[k] += 4;
    }
    int cnt, lft;
    PlainChainGapLinked(x, y, k, &cnt, &lft);
    if (cnt != 0 && lft != 0) {
      int chain = 10 * cnt + 15 - lft;
      if (chain < -5) chain = -5;
      s[k] += chain;
    }
    if (k == 7) {
      // Each bad side cuts again, so 40 goes to 30 and then 22. A side on the edge is cut here and
      // once more in the next loop, since n is then below 4.
      for (int side = 1; side <= 4; side++)
        if (!PlainInside(x, y, side) ||
            (PlainNeighbourKind(x, y, side) != 0 && !PlainOpensBack(x, y, side)))
          s[k] = (int)(s[k] * 0.75);
      if (n < 4)
        for (int side = 1; side <= 4; side++)
          if (!PlainInside(x, y, side) || PlainNeighbourKind(x, y, side) == 0) s[k] = (int)(s[k] * 0.75);
    }
  }
  // Every kind scores -5 or more, so one is always drawn.
  const int kind = 1 + PlainBestDrawn(&s[1], 7, -6);
  static const int kBonus[5] = {1, 20, 40, 30, 50};
  if (out) *out = s[kind] + kBonus[n];
  return kind;
}

uint8_t PlainMorphFind(int id) {
  static int v[9][16];
  // Each empty cell uses a draw of its own for its kind before the draw among cells, so the random
  // sequence depends on how many cells are empty.
  for (int y = 1; y <= 8; y++)
    for (int x = 1; x <= 15; x++) PlainMorphBestShape(x, y, &v[y][x]);
  const int i = PlainBestDrawn(&v[0][0], 9 * 16, 0);
  if (i >= 0) PlainOverrideSet(i % 16 - 1, i / 16 - 1, id);
  return 1;
}

uint8_t PlainRandomPlaceFind(int id) {
  // The row is drawn before the column; swapping them would give other places for the same seed.
  // Columns run from 2 to 14 and rows from 2 to 7.
  const int r1 = RandMod(6);
  const int r2 = RandMod(13);
  PlainOverrideSet(2 + r2, 2 + r1, id);
  return 1;
}
