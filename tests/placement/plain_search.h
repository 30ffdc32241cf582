// The plain search, written the long way: the helpful-mode search done
// exactly as its rules read, with a fresh copy of the field before every
// placement test, every flood swept level by level over the whole field
// and every score read from the sky's own cells. It shares nothing with
// placement/ but the sky's data (gSky, the templates and their turning, the
// direction tables, the game's random generator) and the suggestion record
// it fills, so the game's faster search can be held against it.
// Slow, and only for the tests.
#pragma once
#include <cstdint>

#include "placement/placement.h"

// ---- what both files of the plain search share -------------------------------------------

// Whether kind opens toward side (1 up, 2 down, 3 left, 4 right).
bool PlainOpens(int kind, int side);
// Whether the neighbour of field cell (x, y) on side lies inside the field.
bool PlainInside(int x, int y, int side);
// The sky kind of the neighbour on side.
int PlainNeighbourKind(int x, int y, int side);
// The neighbour on side lies inside the field and its piece opens back.
bool PlainOpensBack(int x, int y, int side);
// The neighbour on side lies inside the field and is a path piece that does
// not open back.
bool PlainBlocks(int x, int y, int side);
// Whether kind opens toward the sky's edge at field cell (x, y).
bool PlainOpensToEdge(int kind, int x, int y);
// Column 1 or 15, or row 1 or 8.
bool PlainOnOuterRing(int x, int y);

// ---- the search ------------------------------------------------------------------------------
uint8_t PlainOverrideFind(int id);
void PlainOverrideSet(int x, int y, int id);
uint8_t PlainTryPlace(int id, int x, int y, uint8_t single, int *count, uint8_t writeGhost,
                      int *walls, int *clouds, int *mblocks);
uint8_t PlainCellsConnect(int x1, int y1, int x2, int y2);
int PlainConflictsCount(int id, int bx, int by);
int PlainGhostConflictsCount();
int PlainLoopLength(int id, int x, int y, uint8_t single);
void PlainChainGap(int x, int y, int id, int *len, int *gap, uint8_t single);
void PlainChainGapLinked(int x, int y, int kind, int *cnt, int *lft);
int PlainChainMeasure(int x, int y, int *gap);
int PlainCloudClusterScore(uint8_t useMask);
uint8_t PlainRotatorTurnTry(int id, int x, int y, uint8_t apply);
int PlainMorphBestShape(int x, int y, int *out);

uint8_t PlainLoopFind(int id);
uint8_t PlainSegmentFind(int id);
uint8_t PlainScoredPlaceFind(int id);
uint8_t PlainSpecialFind(int id);
uint8_t PlainDropletFind(int id);
uint8_t PlainStarFind(int id);
uint8_t PlainRotatorFind(int id);
uint8_t PlainBalloonFind(int id);
uint8_t PlainMorphFind(int id);
uint8_t PlainRandomPlaceFind(int id);
