// The placement search's own tests and measures, shared with the practice
// rounds: the placement test that writes a segment (or one piece) into the
// scratch layer tSkyCell.inLoop, and the chain measure that walks it.
// Neither changes a piece of the sky.
#pragma once
#include <cstdint>

// Copies every field cell's kind into tSkyCell.inLoop (and clears
// tSkyCell.ghost when writeGhost is set), then tests segment id with its box
// at (x, y), writing its pieces into the scratch layer (and the ghost layer
// when asked). With single set, id is a piece kind 1..7 and (x, y) the cell
// itself: 1 and the kind written when that cell is empty, else 0. count,
// walls, clouds and blocks may be null; walls, clouds and blocks are filled
// by the expanders only. 1 when the placement is possible; a refused one
// may leave some of its pieces in the scratch layer.
uint8_t SkySegmentTryPlace(int id, int x, int y, uint8_t single, int *count, uint8_t writeGhost,
                           int *walls, int *clouds, int *blocks);

// On the scratch layer: follows the chain through (x, y) to both open ends
// and, when the cells just beyond both ends are empty field cells joined by
// empty cells, sets *length to the chain's piece visits and *gap to the
// shortest route between those two cells, both counted (1 when both ends
// face the same cell). A closed chain, a blocked or outside end, or no
// route gives 0 and 0. A crossing start (kind 7 with single set; segments
// 2, 11 and 24 otherwise) measures both of its passes and halves the sums.
void SkyChainGap(int x, int y, int id, int *length, int *gap, uint8_t single);
