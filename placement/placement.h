// Helpful-mode placement search: the suggestion record for the segment being
// chosen and the queries the sky rules ask of the search. None of them
// changes a piece of the sky; they use tSkyCell.inLoop (the mask) and
// tSkyCell.ghost (the ghost layer) as scratch layers.
#pragma once
#include <cstdint>

#include "placement/search.h"

// A suggested place for one segment. All fields zero: no suggestion.
struct tOverride {
  int x;           // suggested box's top-left cell, columns 0..16
  int y;           // rows 0..9
  int type;        // the segment id it is for
  uint8_t found;   // a place was found
  int piece[9];    // the template in the suggested turn, row by row; [4] the centre
};

// Lifetime: gOverride lives from one search to the end of SegmentSpawn;
// OverrideCopy is the suggestion kept for the segment on screen until the
// next spawn or game start. Both are cleared by PlacementGameClear (every
// new game).
extern tOverride gOverride;
extern tOverride OverrideCopy;
void PlacementGameClear();

// Clears gOverride and the mask of every cell, then looks for the most
// useful place of segment id: the special segments through their own
// finders, every other one through the loop, segment and scored finders in
// turn. Leaves the template of id in the suggested turn. 1 when a finder
// succeeded (a special finder answers 1 without storing a place: test
// gOverride.found).
uint8_t HelpfulOverrideFind(int id);

// Stores a suggestion: the box (x, y), id and the template as it is now.
void HelpfulOverrideSet(int x, int y, int id);

// For an empty field cell, the path kind 1..7 that fits it best (ties by one
// RandMod draw); 0 when the cell is occupied. With score given, also stores
// the best kind's score plus a bonus for the neighbours opening into the
// cell (0 for an occupied cell). Rewrites the mask.
int SkyMorphBestShape(int column, int row, int *score);
