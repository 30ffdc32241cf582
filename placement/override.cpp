// The search driver, the suggestion record, the connection test and the
// conflict counts.
#include <cstring>

#include "placement/placement.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "sky/segment.h"

tOverride gOverride;
tOverride OverrideCopy;

void PlacementGameClear() {
  gOverride = tOverride{};
  OverrideCopy = tOverride{};
}

const uint8_t kKindOpens[kKindCount][5] = {
    // none up down left right
    {0, 0, 0, 0, 0},  // empty
    {0, 0, 0, 1, 1},  // horizontal straight
    {0, 1, 1, 0, 0},  // vertical straight
    {0, 0, 1, 1, 0},  // curve bottom-left
    {0, 0, 1, 0, 1},  // curve bottom-right
    {0, 1, 0, 0, 1},  // curve top-right
    {0, 1, 0, 1, 0},  // curve top-left
    {0, 1, 1, 1, 1},  // crossing
    {0, 0, 0, 0, 0},  // cloud
    {0, 0, 0, 0, 0},  // gold
};

void TemplateSave(int id, int saved[9]) { memcpy(saved, gSegmentShapes[id], 9 * sizeof(int)); }

void OverridePieceFromTemplate(int id) { TemplateSave(id, gOverride.piece); }

void OverrideTemplateRestore(int id, const int saved[9]) {
  memcpy(gSegmentShapes[id], saved, 9 * sizeof(int));
  OverridePieceFromTemplate(id);
}

void HelpfulOverrideSet(int x, int y, int id) {
  gOverride.x = x;
  gOverride.y = y;
  gOverride.type = id;
  gOverride.found = 1;
  OverridePieceFromTemplate(id);
}

// The segments judged by what they do to the sky rather than by the paths
// they join (the expanders 29, 76 and 89 join paths).
static bool SearchTreatsAsSpecial(int id) {
  return (id >= kSegDroplet && id <= kSegBalloon && id != kSegStraightExpander) ||
         (id >= kSegDropletShapeFirst && id <= kSegDropletShapeLast) || id == kSegHeart ||
         id == kSegMystery || id == kSegMorph;
}

uint8_t HelpfulOverrideFind(int id) {
  memset(&gOverride, 0, sizeof(gOverride));
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) gSky[x][y].inLoop = 0;
  if (id < 0 || id >= kSegmentCount) return 0;
  uint8_t result;
  if (SearchTreatsAsSpecial(id)) {
    result = HelpfulSpecialFind(id);
  } else {
    result = HelpfulLoopFind(id) || HelpfulSegmentFind(id) || HelpfulScoredPlaceFind(id);
  }
  // An expander's segment finder can keep a suggestion it did not accept
  // after turning its template on; the segment must arrive as suggested.
  if (gOverride.found) memcpy(gSegmentShapes[id], gOverride.piece, sizeof(gOverride.piece));
  return result;
}

uint8_t SkyCellsConnect(int x1, int y1, int x2, int y2) {
  const int mask2 = gSky[x2][y2].inLoop;
  if (mask2 != 0 && mask2 != 1) return 0;
  const int k1 = gSky[x1][y1].kind, k2 = gSky[x2][y2].kind;
  if (k1 == kKindEmpty && k2 == kKindEmpty) return 1;
  int side = kDirNone;
  for (int d = kDirUp; d <= kDirRight; d++)
    if (x1 + kDirDx[d] == x2 && y1 + kDirDy[d] == y2) side = d;
  if (side == kDirNone) return 0;
  const bool out = k1 == kKindEmpty || KindOpensToward(k1, side);
  const bool in = k2 == kKindEmpty || KindOpensToward(k2, kDirOpposite[side]);
  return out && in;
}

template <typename KindAt>
static int TemplateConflicts(int id, int bx, int by, KindAt kindAt) {
  if (id < 0 || id >= kSegmentCount) return 0;
  int n = 0;
  for (int i = 0; i < 9; i++) {
    const int t = gSegmentShapes[id][i / 3][i % 3];
    const int x = bx + i % 3, y = by + i / 3;
    if (t != kCodeNone && SkyCellInField(x, y)) n += PieceConflicts(t, x, y, kindAt);
  }
  return n;
}

int HelpfulConflictsCount(int id, int bx, int by) { return TemplateConflicts(id, bx, by, SkyKindAt); }

int ScanConflictsCount(int id, int bx, int by) { return TemplateConflicts(id, bx, by, ScanKindAt); }

int HelpfulGhostConflictsCount() {
  int n = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].ghost != 0) n += PieceConflicts(gSky[x][y].ghost, x, y, SkyKindAt);
  return n;
}
