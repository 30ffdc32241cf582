// The sky's clouds: building the puffs of a new cloud cell, the bridge
// puffs between neighbouring clouds, and sending puffs away.
#include <cmath>

#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "sky/sky.h"

// A new cloud's shape is redrawn until it is wide enough, and each puff's
// place until it keeps its distance. An attempt that ran out of free
// records is kept whatever its shape: a crowded pool would otherwise redraw
// it forever. The two bounds below are only a safety net; a free pool
// passes both long before them.
static const int kCloudAttempts = 1000;
// A puff that passes no spacing test within this many draws stays at its last drawn place.
static const int kPuffPlaceDraws = 1000;

// Bridge slots: direction toward the neighbour, and the neighbour's slot
// toward this cell.
static const int kSlotDx[8] = {-1, 0, 0, -1, 1, -1, 1, 1};
static const int kSlotDy[8] = {-1, -1, 1, 0, 0, 1, -1, 1};
// Both ends of a bridge store the same puff id: slot 4 (right) of one cell is slot 3 (left) of its
// neighbour, and diagonal 0 pairs with 7.
static const int kSlotOpposite[8] = {7, 2, 1, 4, 3, 6, 5, 0};

static int PuffRadius(int sprite) {
  if (sprite >= 52 && sprite <= 54) return 3;
  if (sprite >= 55 && sprite <= 57) return 6;
  if (sprite >= 58 && sprite <= 59) return 12;
  return 10;
}

// Rejects both empty markers: -1 in a cell's unused puff entries and 0 in a bridge slot without a
// link.
static bool SkyPuffIdValid(int id) { return id >= 1 && id < kSkyPuffCount; }

// Compares puff n with the earlier ones in order, and the first that is too close or near enough
// decides. For two medium puffs of radius 6, a distance below 8.4 rejects and one from there to
// below 20.4 accepts; a larger one passes the question to the next puff. With no near neighbour
// the answer is 0, which keeps the cloud in one piece.
uint8_t CloudPuffSpacingOk(const int *puffs, int n) {
  if (n == 0) return 1;
  const tCloudPuff &p = gSkyPuffs[puffs[n]];
  int rn = PuffRadius(p.sprite);
  for (int i = 0; i < n; i++) {
    const tCloudPuff &q = gSkyPuffs[puffs[i]];
    int ri = PuffRadius(q.sprite);
    int d = DistanceApprox((int)(q.targetX - p.targetX), (int)(q.targetY - p.targetY));
    int larger = ri > rn ? ri : rn;
    if (d < 1.4 * larger) return 0;
    if (d < 1.7 * (ri + rn)) return 1;
  }
  return 0;
}

// Sets everything but the sprite and the target, which the caller must fill in. The puff starts at
// home, at half scale.
static void PuffStart(tCloudPuff *p, double x, double y, int layer) {
  p->active = 1;
  p->layer = layer;
  p->wobbleX = 0;
  p->wobbleY = 0;
  p->wobbleTimer = 10;
  p->homeX = p->x = x;
  p->homeY = p->y = y;
  p->scale = 0.5;
  p->leaving = 0;
  p->variant = 0;
}

void SkyCloudCreate(int column, int row) {
  if (!SkyCellInGrid(column, row)) return;
  tSkyCell &cell = gSky[column][row];
  if (cell.cloudBuilt) return;
  // Marked before the links are updated, since IsCloud reads this flag; it also makes a repeated
  // call return early.
  cell.cloudBuilt = 1;
  double cx = 50.0 * column, cy = 50.0 * row;

  int ids[6];
  int placed = 0;
  for (int attempt = 0; attempt < kCloudAttempts; attempt++) {
    int medium, small;
    do {
      medium = 2 + RandMod(3);
      // Each count is 2 to 4 and only sums of 5 or 6 pass, so six ids are enough and the layers
      // stay within 1000 to 1005, leaving 1006 to the bridges.
      small = 2 + RandMod(3);
    } while (medium + small != 5 && medium + small != 6);

    placed = 0;
    int extents[6];
    int search = 1, layer = 1000;
    bool poolFull = false;
    for (int k = 0; k < medium + small; k++) {
      bool isMedium = k < medium;
      while (search < kSkyPuffCount && gSkyPuffs[search].active) search++;
      if (search >= kSkyPuffCount) {
        poolFull = true;
        continue;
      }
      int id = search++;
      tCloudPuff *p = &gSkyPuffs[id];
      PuffStart(p, cx, cy, layer++);
      // Stored before the draws because CloudPuffSpacingOk looks up the puff under test as
      // ids[placed]. The first puff has nothing to compare with and is accepted at once.
      ids[placed] = id;
      for (int draw = 0; draw < kPuffPlaceDraws; draw++) {
        if (isMedium) {
          p->sprite = 55 + RandMod(3);
          p->targetX = cx + (RandMod(23) - 11);
          p->targetY = cy + (RandMod(13) - 6);
        } else {
          p->sprite = 52 + RandMod(3);
          p->targetX = cx + (RandMod(39) - 19);
          p->targetY = cy + (RandMod(29) - 14);
        }
        if (CloudPuffSpacingOk(ids, placed)) break;
      }
      extents[placed] = isMedium ? 11 : 19;
      placed++;
    }
    // Leaves before the records are released below, so the last attempt keeps its puffs. It also
    // protects the bounds code, which reads ids[0].
    if (placed == 0 || poolFull || attempt == kCloudAttempts - 1) break;

    int minX = (int)(gSkyPuffs[ids[0]].targetX - extents[0]);
    int maxX = (int)(gSkyPuffs[ids[0]].targetX + extents[0]);
    int minY = (int)(gSkyPuffs[ids[0]].targetY - extents[0]);
    int maxY = (int)(gSkyPuffs[ids[0]].targetY + extents[0]);
    for (int i = 1; i < placed; i++) {
      const tCloudPuff &q = gSkyPuffs[ids[i]];
      int l = (int)(q.targetX - extents[i]), r = (int)(q.targetX + extents[i]);
      int t = (int)(q.targetY - extents[i]), b = (int)(q.targetY + extents[i]);
      if (l < minX) minX = l;
      if (r > maxX) maxX = r;
      if (t < minY) minY = t;
      if (b > maxY) maxY = b;
    }
    // Keeps the shape when its width is at least 1.3 times its height: a height of 40 needs a
    // width of 52. Otherwise the records are freed and the next attempt, searching from 1 again,
    // can reuse them.
    if (!(1.3 * (maxY - minY) > (maxX - minX))) break;
    for (int i = 0; i < placed; i++) gSkyPuffs[ids[i]].active = 0;
  }

  for (int i = 0; i < 15; i++) cell.puffs[i] = i < placed ? ids[i] : -1;
  // Has to precede the link update: a drifting cloud does not qualify, so it gets no bridges.
  if (gSettings.gameModes[kModeWind]) cell.drifting = 1;
  SkyCloudLinksUpdate();
}

int BridgePuffCreate(int column, int row, int dx, int dy) {
  for (int id = 1; id < kSkyPuffCount; id++) {
    tCloudPuff *p = &gSkyPuffs[id];
    if (p->active) continue;
    PuffStart(p, 50.0 * column, 50.0 * row, 1006);
    p->sprite = (dx != 0 && dy != 0) ? 58 : 58 + RandMod(2);
    // Half of the 50-pixel cell pitch: a bridge from cell (3, 2) to the right starts at (150, 100)
    // and glides to (175, 100).
    p->targetX = p->x + 25 * dx;
    p->targetY = p->y + 25 * dy;
    return id;
  }
  return 0;
}

// Sends a puff 25 * dx, stepY * dy pixels away, or home for (0, 0).
static void PuffSendAway(tCloudPuff *p, int dx, int dy, int stepY) {
  p->wobbleTimer = 10;
  if (dx != 0 || dy != 0) {
    // Counted from the puff's present position, not from its home, so a puff still gliding leaves
    // from where it is.
    p->targetX = p->x + 25 * dx;
    p->targetY = p->y + stepY * dy;
  } else {
    p->targetX = p->homeX;
    p->targetY = p->homeY;
  }
  p->leaving = 1;
}

void CloudPuffRelease(int id, int dx, int dy) {
  if (SkyPuffIdValid(id)) PuffSendAway(&gSkyPuffs[id], dx, dy, 25);
}

void DialogPuffRelease(int id, int dx, int dy) {
  // record 0 is never handed out
  if (id >= 1 && id < kDialogPuffCount) PuffSendAway(&gDialogPuffs[id], dx, dy, 20);
}

// ---- bridges --------------------------------------------------------------------------

static bool IsCloud(int i, int j) { return gSky[i][j].cloudBuilt != 0; }
// Needed only for making bridges. Release tests IsCloud instead, so a cloud that begins to drift
// keeps the bridges it has.
static bool Qualifies(int i, int j) { return IsCloud(i, j) && !gSky[i][j].drifting; }
// Slots 0, 1 and 6 are the three that lead to the row above; DownGroupEmpty covers 2, 5 and 7,
// which lead to the row below.
static bool UpGroupEmpty(int i, int j) {
  const int *b = gSky[i][j].bridges;
  return b[0] == 0 && b[1] == 0 && b[6] == 0;
}
static bool DownGroupEmpty(int i, int j) {
  const int *b = gSky[i][j].bridges;
  return b[2] == 0 && b[5] == 0 && b[7] == 0;
}

// Keeps the neighbour inside columns 1 to 15 and rows 1 to 8, and must be asked before gSky is
// indexed with it. Cell (15, 8) is left with slots 0, 1 and 3.
static bool SlotInBounds(int slot, int i, int j) {
  int dx = kSlotDx[slot], dy = kSlotDy[slot];
  if (dx > 0 && i >= 15) return false;
  if (dx < 0 && i <= 1) return false;
  if (dy > 0 && j >= 8) return false;
  if (dy < 0 && j <= 1) return false;
  return true;
}

static void LinkTry(int slot, int i, int j) {
  int dx = kSlotDx[slot], dy = kSlotDy[slot];
  int id = BridgePuffCreate(i, j, dx, dy);
  if (id == 0) return;
  gSky[i][j].bridges[slot] = id;
  gSky[i + dx][j + dy].bridges[kSlotOpposite[slot]] = id;
}

// Whether cell (i, j) may link in diagonal slot: a vertical link beside it.
static bool DiagonalAllowed(int slot, int i, int j) {
  // The vertical link may be this cell's own or the one in the neighbouring column, which ends at
  // the diagonal's target. The group tests then keep linked clouds to two rows, as for vertical
  // links.
  int dx = kSlotDx[slot], dy = kSlotDy[slot];
  int vSlot = dy < 0 ? 1 : 2;
  bool own = gSky[i][j].bridges[vSlot] != 0 && Qualifies(i, j + dy);
  bool side = Qualifies(i + dx, j) && gSky[i + dx][j].bridges[vSlot] != 0;
  if (!own && !side) return false;
  if (dy < 0) return DownGroupEmpty(i, j) && UpGroupEmpty(i + dx, j + dy);
  return UpGroupEmpty(i, j) && DownGroupEmpty(i + dx, j + dy);
}

// The order in which a cell's bridge slots are made and checked.
static const int kSlotOrder[8] = {4, 3, 2, 1, 6, 0, 7, 5};

// Vertical slots come before diagonal ones in kSlotOrder because a diagonal depends on an existing
// vertical link. Vertical links pair rows: once (3, 1) and (3, 2) are joined, (3, 2) has an upward
// link and cannot link down to (3, 3).
static void CellLinksCreate(int i, int j) {
  for (int k = 0; k < 8; k++) {
    int slot = kSlotOrder[k];
    if (!SlotInBounds(slot, i, j)) continue;
    int dx = kSlotDx[slot], dy = kSlotDy[slot];
    if (!Qualifies(i + dx, j + dy) || gSky[i][j].bridges[slot] != 0) continue;
    bool ok;
    if (dy == 0) ok = true;
    else if (dx == 0 && dy > 0) ok = UpGroupEmpty(i, j) && DownGroupEmpty(i, j + 1);
    else if (dx == 0) ok = DownGroupEmpty(i, j) && UpGroupEmpty(i, j - 1);
    else ok = DiagonalAllowed(slot, i, j);
    if (ok) LinkTry(slot, i, j);
  }
}

static void CellLinksRelease(int i, int j) {
  for (int k = 0; k < 8; k++) {
    int slot = kSlotOrder[k];
    if (!SlotInBounds(slot, i, j)) continue;
    int id = gSky[i][j].bridges[slot];
    if (id == 0) continue;
    int dx = kSlotDx[slot], dy = kSlotDy[slot];
    bool broken = !IsCloud(i, j) || !IsCloud(i + dx, j + dy);
    // A diagonal also needs one of the two cells beside it to be a cloud; when both are gone it
    // breaks even though its ends remain.
    if (!broken && dx != 0 && dy != 0) broken = !IsCloud(i, j + dy) && !IsCloud(i + dx, j);
    if (!broken) continue;
    CloudPuffRelease(id, -dx, -dy);
    // Clears this end only. The same test holds from the other side, so the neighbour clears its
    // own slot on its turn in the same pass.
    gSky[i][j].bridges[slot] = 0;
  }
}

void SkyCloudLinksUpdate() {
  for (int i = 1; i <= 15; i++) {
    for (int j = 1; j <= 8; j++) {
      if (Qualifies(i, j)) CellLinksCreate(i, j);
      // Runs for empty cells too, because a cell that has stopped being a cloud may still hold
      // bridge ids.
      CellLinksRelease(i, j);
    }
  }
}
