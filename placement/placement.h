// Helpful-mode placement search: the suggestion record for the segment being
// chosen and the queries the sky rules ask of the search. None of them
// changes a piece of the sky; they use tSkyCell.inLoop and tSkyCell.ghost as
// scratch layers.
#pragma once
#include <cstdint>

#include "placement/search.h"

// A suggested place for one segment.
struct tOverride {
  int x;           // suggested box's top-left cell, columns 0..16
  int y;           // rows 0..9
  int type;        // the segment id it is for
  uint8_t found;   // a place was found
  int codes[9];    // template codes of the place found, row by row; [4] centre
};

// Lifetime: gOverride lives from one search to the end of SegmentSpawn;
// OverrideCopy is the suggestion kept for the segment on screen until the
// next spawn or game start. Both are cleared by PlacementGameClear.
extern tOverride gOverride;
extern tOverride OverrideCopy;
void PlacementGameClear();

// Clears gOverride and the inLoop layer, then looks for the most useful
// place of segment id. 1 when a finder succeeded (a special finder may
// answer 1 without storing a place: test gOverride.found).
uint8_t HelpfulOverrideFind(int id);

// For an empty field cell, the path kind 1..7 that fits it best; 0 when the
// cell is occupied. With score given, also stores the best kind's score.
int SkyMorphBestShape(int column, int row, int *score);
