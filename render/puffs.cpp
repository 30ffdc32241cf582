// Cloud puffs in motion: the per-step update of a pool, its drawing in
// seven layers, and the strips of puffs that frame the dialogs.
#include "render/puffs.h"

#include <cmath>
#include <cstdlib>

#include "game/score.h"
#include "platform/rand.h"
#include "render/draw_internal.h"
#include "render/effect_pools.h"
#include "render/quad.h"

// Layers run from the back (1006, drawn first) to the front (1000).
static const int kLayerBack = 1006;
static const int kLayerFront = 1000;

// A strip remembers at most this many ids in its list.
static const int kStripListMax = 100;

// ---- visiting order ---------------------------------------------------------------

static const int kLayerCount = kLayerBack - kLayerFront + 1;
static const int kPuffOrderMax = kSkyPuffCount > kDialogPuffCount ? kSkyPuffCount : kDialogPuffCount;

// Lifetime: one update or drawing pass; filled by PuffLayerOrder.
static int gPuffOrder[kPuffOrderMax];

// Puts the active puffs of a pool in the order every pass visits them:
// layer by layer from the back, pool order within a layer, in one scan of
// the pool. Returns how many there are (the first entries of gPuffOrder).
static int PuffLayerOrder(const tCloudPuff* pool, int count) {
  if (count > kPuffOrderMax) count = kPuffOrderMax;  // the pools are never larger
  static int found[kPuffOrderMax];
  int perLayer[kLayerCount] = {};
  int n = 0;
  for (int i = 0; i < count; i++) {
    const tCloudPuff& p = pool[i];
    if (!p.active || p.layer < kLayerFront || p.layer > kLayerBack) continue;
    found[n++] = i;
    perLayer[kLayerBack - p.layer]++;
  }
  int start[kLayerCount];
  int next = 0;
  for (int l = 0; l < kLayerCount; l++) {
    start[l] = next;
    next += perLayer[l];
  }
  for (int k = 0; k < n; k++) gPuffOrder[start[kLayerBack - pool[found[k]].layer]++] = found[k];
  return n;
}

// ---- update -----------------------------------------------------------------------

static bool PuffAtTarget(const tCloudPuff& p) { return p.x == p.targetX && p.y == p.targetY; }

// A new wobble on one axis: back to rest, or one pixel off.
static double WobbleToggle(double wobble) {
  if (wobble != 0) return 0;
  const int r = RandMod(2);
  return r - 1;
}

static void PuffWobble(tCloudPuff* p, bool wobbleStep, double dt) {
  const bool idle = p->wobbleTimer == 0;
  if (wobbleStep) {
    const int rx = RandMod(80);
    if (rx == 0 && idle) {
      p->wobbleX = WobbleToggle(p->wobbleX);
      p->wobbleTimer = 50;
    }
    const int ry = RandMod(80);
    if (ry == 0 && idle) {
      p->wobbleY = WobbleToggle(p->wobbleY);
      p->wobbleTimer = 50;
    }
  }
  if (p->wobbleTimer != 0) {
    p->wobbleTimer -= dt;
    if (p->wobbleTimer < 0) p->wobbleTimer = 0;
  }
}

static double GlideAxis(double position, double target, double divisor, double dt) {
  if (std::fabs(target - position) > 1) return position + dt * (target - position) / divisor;
  return target;
}

static void PuffMove(tCloudPuff* p, double dt) {
  if (p->leaving) {
    if (p->scale > 0)
      p->scale -= 0.1 * dt;
    else
      p->scale = 0;
  } else {
    if (p->scale < 1)
      p->scale += 0.05 * dt;
    else
      p->scale = 1;
  }
  const double divisor = p->leaving ? 10 : 20;
  p->x = GlideAxis(p->x, p->targetX, divisor, dt);
  p->y = GlideAxis(p->y, p->targetY, divisor, dt);
  if (p->leaving && PuffAtTarget(*p)) p->active = 0;
}

void PuffPoolUpdate(tCloudPuff* pool, int count, double dt) {
  bool wobbleStep = false;
  gScore.puffTick -= dt;
  if (gScore.puffTick <= 0) {
    gScore.puffTick += 1;
    wobbleStep = true;
  }
  const int active = PuffLayerOrder(pool, count);
  for (int k = 0; k < active; k++) {
    tCloudPuff* p = &pool[gPuffOrder[k]];
    if (p->scale < 1 || !PuffAtTarget(*p)) continue;
    PuffWobble(p, wobbleStep, dt);
  }
  for (int k = 0; k < active; k++) PuffMove(&pool[gPuffOrder[k]], dt);
}

// ---- drawing ------------------------------------------------------------------------

// One pass of puff images over the first `active` puffs of gPuffOrder: the
// outlines (sprite + 20) or the bodies (the sprite, or its lit twin at
// sprite + 67).
static void PuffLayersDraw(const tCloudPuff* pool, int active, bool outlines) {
  for (int k = 0; k < active; k++) {
    const tCloudPuff& p = pool[gPuffOrder[k]];
    if (!(p.scale > 0)) continue;
    int slot = p.sprite;
    if (outlines)
      slot += 20;
    else if (p.variant)
      slot += 67;
    const double half = 32 * p.scale;
    const double alpha = p.leaving ? p.scale : 1;
    QuadDraw(SlotTexture(slot), p.x + p.wobbleX, p.y - p.wobbleY, 0, Trunc(-half), Trunc(-half),
             Trunc(half), Trunc(half), 0, 0, 1, 1, 1, 1, 1, alpha);
  }
}

void CloudsDraw(double x, double y, double width, double height, tCloudPuff* pool, int count) {
  const int active = PuffLayerOrder(pool, count);
  PuffLayersDraw(pool, active, true);
  if (x != 0 || y != 0) QuadDraw(0, x, y, 0, 0, 0, width, height, 0, 0, 1, 1, 0.9137255, 1, 1, 1);
  PuffLayersDraw(pool, active, false);
}

// ---- dialog strips -------------------------------------------------------------------

// The first free record of gDialogPuffs from *search on; the search goes on
// after it. 0 when none is free (record 0 is never handed out).
static int DialogPuffTake(int* search) {
  while (*search < kDialogPuffCount && gDialogPuffs[*search].active) (*search)++;
  if (*search >= kDialogPuffCount) return 0;
  return (*search)++;
}

// Jitter of a strip puff in row L: -5..5, -2..3 and 0 for L = 2, 1, 0.
static int StripJitter(int row) {
  const int r = RandMod(5 * row + 1);
  return r - (5 * row) / 2;
}

// One strip puff at (along, across) of a strip; horizontal strips run along
// x, vertical ones along y. Returns its id, 0 when the pool is full.
static int StripPuffMake(int* search, int row, int along, int first, int last, int x, int y,
                         bool vertical, uint8_t variant, int dropY) {
  const int id = DialogPuffTake(search);
  if (id == 0) return 0;
  tCloudPuff* p = &gDialogPuffs[id];
  p->active = 1;
  const int layer = RandMod(7);
  p->layer = 1000 + layer;
  p->wobbleX = 0;
  p->wobbleY = 0;
  p->wobbleTimer = 10;
  const int jx = StripJitter(row);
  p->targetX = p->homeX = x + jx;
  const int jy = StripJitter(row);
  p->targetY = p->homeY = y + jy;
  p->x = p->targetX;
  p->y = p->targetY + (vertical ? 0 : dropY);
  p->scale = (!vertical && dropY != 0) ? 0.4 : 1;
  p->variant = variant;
  const bool small = along < first + 15 || along > last - 15 || row == 2;
  if (small) {
    const int s = RandMod(3);
    p->sprite = 52 + s;
    p->layer = kLayerBack;
  } else {
    const int s = RandMod(3);
    p->sprite = 55 + s;
  }
  p->leaving = 0;
  return id;
}

void DialogCloudStripListFree(int** list) {
  if (!list || !*list) return;
  free(*list);
  *list = nullptr;
}

void DialogCloudStripHorizontal(int x0, int x1, int y, uint8_t variant, int dropY, int** list) {
  DialogCloudStripListFree(list);
  int ids[kStripListMax];
  int listed = 0;
  int search = 1;
  for (int row = 2; row >= 0; row--) {
    for (int x = x0; x <= x1; x += 20 - 3 * row) {
      const int id = StripPuffMake(&search, row, x, x0, x1, x, y, false, variant, dropY);
      if (id != 0 && listed < kStripListMax) ids[listed++] = id;
    }
  }
  if (!list) return;
  int* out = (int*)malloc(sizeof(int) * (listed + 1));
  if (!out) return;  // the strip stands; only its list is missing
  for (int i = 0; i < listed; i++) out[i] = ids[i];
  out[listed] = 0;
  *list = out;
}

void DialogCloudStripVertical(int y0, int y1, int x) {
  int search = 1;
  for (int row = 2; row >= 0; row--) {
    for (int y = y0; y <= y1; y += 20 - 3 * row) StripPuffMake(&search, row, y, y0, y1, x, y, true, 1, 0);
  }
}
