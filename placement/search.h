// The placement search's tests and measures on the mask (tSkyCell.inLoop)
// and the ghost layer (tSkyCell.ghost), shared with the practice rounds and
// the tests. None of them changes a piece of the sky.
#pragma once
#include <cstdint>

// Copies every field cell's kind into the mask (and clears the ghost layer
// of the field when writeGhost is set), then tests segment id with its box
// at (x, y), writing its pieces into the mask (and the ghost layer when
// asked). With single set, id is a piece kind 1..7 and (x, y) the cell
// itself: 1 and the kind written when that cell is empty, else 0. count,
// walls, clouds and blocks may be null; walls, clouds and blocks are filled
// by the expanders only. 1 when the placement is possible; a refused one
// may leave some of its pieces in the mask.
uint8_t SkySegmentTryPlace(int id, int x, int y, uint8_t single, int *count, uint8_t writeGhost,
                           int *walls, int *clouds, int *blocks);

// Whether a path can pass from cell 1 into the adjacent cell 2: cell 2's
// mask is 0 or 1 and both cells are empty or open toward each other (an
// empty cell opening on every side).
uint8_t SkyCellsConnect(int x1, int y1, int x2, int y2);

// Sides on which a path piece of template id (in its current turn, box at
// (bx, by)) is closed while the sky's neighbour opens back.
int HelpfulConflictsCount(int id, int bx, int by);
// The same count for the pieces of the ghost layer.
int HelpfulGhostConflictsCount();

// On the mask: the steps of the closed loop through (x, y), 0 when the path
// is open. id is a segment id, or a piece kind with single set; a crossing
// start (kind 7 single, segments 2, 11 and 24) walks both of its passes.
int SkyLoopLength(int id, int x, int y, uint8_t single);

// On the mask: follows the chain through (x, y) to both open ends and, when
// the cells just beyond both ends are empty field cells joined by empty
// cells, sets *length to the chain's piece visits and *gap to the shortest
// route between those two cells, both counted (1 when both ends face the
// same cell). A closed chain, a blocked or outside end, or no route gives 0
// and 0. A crossing start measures both passes and halves the sums.
void SkyChainGap(int x, int y, int id, int *length, int *gap, uint8_t single);

// For an empty sky cell and a piece kind 1..6 imagined there: the chain it
// would join (*count, at least 2 pieces) and the route between the cells
// beyond its ends (*gap), the route also running along pieces that open
// toward each other. 0 and 0 for a crossing, a closed or short chain, or
// ends outside, blocked or apart. Overwrites the mask of the field.
void SkyChainGapLinked(int x, int y, int kind, int *count, int *gap);

// On the sky's kinds: the pieces of the chain through path piece (x, y)
// (a crossing adds its second chain's new pieces unless both chains end
// beyond the same columns), and in *gap the routes between the cells beyond
// the ends. Marks the chain in the ghost layer.
int SkyChainMeasure(int x, int y, int *gap);

// Clouds of columns 2..14, rows 2..7 with two or more cloud neighbours: 1
// for two, 2 for three, 4 for four. Reads the kinds, or the mask.
int SkyCloudClusterScore(uint8_t useMask);

// Whether (x, y) holds an unfrozen piece of kind 1..6; copies the field's
// kinds into the mask and, with apply set, turns that piece there the way
// rotator id's centre turns.
uint8_t SkyRotatorTurnTry(int id, int x, int y, uint8_t apply);

// ---- the finders, each storing its choice in gOverride -----------------------------
// The path finders answer 1 when they stored a place; the special finders
// (every one after HelpfulSpecialFind, its dispatch: 0 for other ids)
// always answer 1 and store a place only when some score is above 0.
uint8_t HelpfulLoopFind(int id);
uint8_t HelpfulSegmentFind(int id);
uint8_t HelpfulScoredPlaceFind(int id);
uint8_t HelpfulSpecialFind(int id);
uint8_t HelpfulDropletFind(int id);
uint8_t HelpfulStarFind(int id);
uint8_t HelpfulRotatorFind(int id);
uint8_t HelpfulBalloonFind(int id);
uint8_t HelpfulMorphFind(int id);
uint8_t HelpfulRandomPlaceFind(int id);

// ---- what the finders score, one placement or cell at a time ------------------------

// The segment finder's chain length at box (x, y) after the penalties: a
// crossing-centred segment on the outer ring, an expander's walls, clouds
// and blocking pieces, another segment's conflicts.
int HelpfulChainPenalised(int id, int x, int y, int length, int walls, int clouds, int blocks);
// The scored finder's score of segment id at box (x, y); 0 when refused.
int HelpfulPlaceScore(int id, int x, int y);
// The droplet finder's score of droplet segment id at box (x, y); 0 when
// refused.
int HelpfulDropletScore(int id, int x, int y);
// The star's, rotator's (in its template's turning direction) and
// balloon's scores of field cell (x, y).
int HelpfulStarScore(int x, int y);
int HelpfulRotatorScore(int id, int x, int y);
int HelpfulBalloonScore(int x, int y);
