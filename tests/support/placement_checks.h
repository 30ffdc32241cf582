// What every helpful-mode search promises, checked on the sky as it is:
// nothing but the working layers changes, a suggestion is for the id, its
// template turn is the one left in the catalog, its box fits (or its cell
// holds what the finder targets), and the draws are as the rules make them.
// Header only, shared by the property tests and the fuzz target.
#pragma once
#include <cstring>

#include "placement/placement.h"
#include "platform/rand.h"
#include "sky/segment.h"
#include "sky/sky.h"

// The number of draws fn makes from the game's generator.
template <typename Fn>
inline int DrawsOf(Fn fn) {
  const uint32_t before = RandStateGet();
  fn();
  const uint32_t after = RandStateGet();
  RandStateSet(before);
  int n = 0;
  while (RandStateGet() != after && n < 1000) {
    Rand();
    n++;
  }
  RandStateSet(after);
  return n;
}

inline bool TemplateEquals(int id, const int piece[9]) {
  return memcmp(gSegmentShapes[id], piece, 9 * sizeof(int)) == 0;
}

// The sky with the search's two working layers blanked, for comparing.
struct tSkyImage {
  tSkyCell cells[kSkyColumns][kSkyRows];
  void Take() {
    memcpy(cells, gSky, sizeof cells);
    for (auto &column : cells)
      for (tSkyCell &c : column) c.inLoop = c.ghost = 0;
  }
};

inline bool SameSky(const tSkyImage &a, const tSkyImage &b) {
  return memcmp(a.cells, b.cells, sizeof a.cells) == 0;
}

inline bool BoxFinder(int id) {
  return SegmentIsPath(id) || SegmentIsDroplet(id) || id == kSegStraightExpander ||
         id == kSegCrossingExpander || id == kSegCurveExpander;
}

// Runs one search of id on the current sky and checks what every search
// promises; the fault found, or "". Leaves the random state as the search
// left it.
inline const char *PlacementSearchCheck(int id) {
  tSkyImage before, after;
  before.Take();
  int shape[9];
  memcpy(shape, gSegmentShapes[id], sizeof shape);
  const int emptyCells = SkyEmptyCellsCount();
  const int draws = DrawsOf([id] { HelpfulOverrideFind(id); });
  after.Take();
  if (!SameSky(before, after)) return "a cell field other than the working layers changed";
  const tOverride o = gOverride;
  if (!o.found) {
    if (!TemplateEquals(id, shape)) return "nothing found but the template turned";
    if (id == kSegMorph) return draws == emptyCells ? "" : "morph: one draw per empty cell";
    return draws == 0 ? "" : "nothing found but a draw was made";
  }
  if (o.type != id) return "the suggestion is for another id";
  if (!TemplateEquals(id, o.piece)) return "the template differs from the suggested piece";
  if (id != kSegEmpty && (o.x < 0 || o.x > 14 || o.y < 0 || o.y > 7)) return "box outside 0..14 x 0..7";
  const int cx = o.x + 1, cy = o.y + 1;
  const tSkyCell &centre = gSky[cx][cy];
  if (BoxFinder(id)) {
    if (!SkySegmentTryPlace(id, o.x, o.y, 0, nullptr, 0, nullptr, nullptr, nullptr))
      return "the suggested box is refused";
    if (draws > 1) return "more than one draw";
  } else if (id == kSegStar) {
    if (centre.kind == kKindGold || draws != 1) return "star on gold or not one draw";
  } else if (id == kSegRotator) {
    if (centre.kind < 1 || centre.kind > 6 || centre.ice != 0 || draws != 1) return "rotator target";
  } else if (id == kSegBalloon) {
    if (!KindIsPath(centre.kind) || centre.ice != 0 || draws != 1) return "balloon target";
  } else if (id == kSegMorph) {
    if (centre.kind != kKindEmpty || draws != emptyCells + 1) return "morph target or draws";
  } else if (id == kSegHeart || id == kSegMystery) {
    if (o.x < 2 || o.y < 2 || draws != 2) return "random place";
  }
  return "";
}

