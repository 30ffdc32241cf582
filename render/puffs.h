// Cloud puffs in motion and on the screen: the per-step update of a puff
// pool, its drawing, and the strips of puffs that frame the dialogs, alerts
// and intro panels (built in gDialogPuffs). The sky's own clouds are built
// by SkyCloudCreate and SkyCloudLinksUpdate (render/effect_pools.h).
#pragma once
#include <cstdint>

struct tCloudPuff;

// Moves, grows, fades, wobbles and frees the puffs of a pool; dt in ticks.
// The wobble countdown gScore.puffTick is shared by every pool.
void PuffPoolUpdate(tCloudPuff* pool, int count, double dt);

// Draws every active puff of a pool, seven layers from 1006 to 1000: the
// outlines, then (when x or y is not 0) a pale panel of width x height at
// (x, y), then the bodies.
void CloudsDraw(double x, double y, double width, double height, tCloudPuff* pool, int count);

// A horizontal strip of gDialogPuffs from x0 to x1 at y, three rows of
// puffs with small ones at the ends. variant: drawn with the second (lit)
// body set. dropY not 0: each puff starts dropY pixels off its home at 0.4
// size and glides in. list (may be null): the array it holds is freed and
// replaced by a new zero-terminated array of the strip's puff ids (at most
// 100); the caller keeps it and frees it with the next call or with
// DialogCloudStripListFree.
void DialogCloudStripHorizontal(int x0, int x1, int y, uint8_t variant, int dropY, int** list);
// The vertical twin from y0 to y1 at x: lit, at home, full size, no list.
void DialogCloudStripVertical(int y0, int y1, int x);
// Frees a strip's id list and sets it to null.
void DialogCloudStripListFree(int** list);
