/*
 * Blows clouds across the field one cell at a time. WindUpdate counts the interval down, and when
 * it runs out WindCloudsMove hands each cloud that is at rest to a free neighbour cell, if there
 * is one. The cells change hands at once, while the puffs only get new targets to glide to, and
 * the drifting flag marks the cloud until WindCloudsSettle finds them near enough. The cloud links
 * are updated after either step.
 */
#include "sky/wind.h"

#include "game/score.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"

static constexpr int kPuffSlots = 15;
static constexpr int kBridgeSlots = 8;

// Puff ids run from 1; anything below names no puff.
static bool PuffIdValid(int id) { return id >= 1 && id < kSkyPuffCount; }

// Whether every puff of the cell is within reach pixels of its target and
// fully grown.
static bool CloudPuffsSettled(const tSkyCell &cell, double reach) {
  // Slots without a puff are skipped, so a cloud with no puffs counts as settled.
  for (int i = 0; i < kPuffSlots; i++) {
    const int id = cell.puffs[i];
    if (!PuffIdValid(id)) continue;
    const tCloudPuff &p = gSkyPuffs[id];
    const double dx = p.x - p.targetX;
    const double dy = p.y - p.targetY;
    if (dx > reach || dx < -reach || dy > reach || dy < -reach) return false;
    if (p.scale < 1) return false;
  }
  return true;
}

// The direction a blown cloud tries first, then the rest of the cycle
// left, right, up, down.
static const int kWindCycle[4] = {kDirLeft, kDirRight, kDirUp, kDirDown};

// Where the old cell's bridge puffs go when its cloud blows away: back
// toward the old cell, the opposite of each slot's direction.
static const int kBridgeReleaseDx[kBridgeSlots] = {1, 0, 0, 1, -1, 1, -1, -1};
static const int kBridgeReleaseDy[kBridgeSlots] = {1, 1, -1, 0, 0, -1, 1, -1};

// The limits keep the target within columns 1..15 and rows 1..8: from x 2 a cloud may still go
// left, from x 1 not.
static bool WindTargetFree(int x, int y, int dir) {
  switch (dir) {
    case kDirLeft: if (x < 2) return false; break;
    case kDirRight: if (x > 14) return false; break;
    case kDirUp: if (y < 2) return false; break;
    case kDirDown: if (y > 7) return false; break;
    default: return false;
  }
  const tSkyCell &n = gSky[x + kDirDx[dir]][y + kDirDy[dir]];
  return n.kind == kKindEmpty && n.cloudBuilt == 0;
}

static void CloudBlow(int x, int y, int dx, int dy) {
  SamplePlay(kSoundWind, 8, 0.3);
  tSkyCell &from = gSky[x][y];
  tSkyCell &to = gSky[x + dx][y + dy];
  for (int i = 0; i < kPuffSlots; i++) {
    const int id = from.puffs[i];
    to.puffs[i] = id;
    // The ids move to the new cell, so the old one must give them up or two cells would steer the
    // same puffs.
    from.puffs[i] = -1;
    if (PuffIdValid(id)) {
      gSkyPuffs[id].targetX += 50.0 * dx;
      gSkyPuffs[id].targetY += 50.0 * dy;
    }
  }
  from.kind = kKindEmpty;
  from.cloudBuilt = 0;
  to.cloudBuilt = 1;
  to.kind = kKindCloud;
  // Without this mark the scan in WindCloudsMove, which runs toward higher x and y, would meet a
  // cloud blown right or down again and move it twice.
  to.drifting = 1;
  for (int s = 0; s < kBridgeSlots; s++) {
    const int id = from.bridges[s];
    if (PuffIdValid(id)) CloudPuffRelease(id, kBridgeReleaseDx[s], kBridgeReleaseDy[s]);
  }
}

void WindCloudsMove() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      const tSkyCell &cell = gSky[x][y];
      if (!cell.cloudBuilt || cell.drifting) continue;
      if (!CloudPuffsSettled(cell, 1)) continue;
      // A random start in the cycle: with r 2 the order is up, down, left, right.
      const int r = Rand() % 4;
      for (int k = 0; k < 4; k++) {
        const int dir = kWindCycle[(r + k) % 4];
        if (!WindTargetFree(x, y, dir)) continue;
        CloudBlow(x, y, kDirDx[dir], kDirDy[dir]);
        break;
      }
    }
  SkyCloudLinksUpdate();
}

uint8_t WindCloudsSettle() {
  uint8_t settled = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.kind != kKindCloud || !cell.drifting) continue;
      // Rest is granted within 10 pixels, but the next blow asks for 1, so a cloud just settled
      // may sit out a wind step.
      if (!CloudPuffsSettled(cell, 10)) continue;
      cell.drifting = 0;
      settled = 1;
    }
  return settled;
}

void WindUpdate(double dt) {
  if (!gSettings.gameModes[kModeWind]) return;
  // A timer of 0 means no wind blows, and nothing here starts it; clouds already drifting still
  // settle below.
  if (gScore.windTimer != 0) {
    gScore.windTimer -= dt;
    if (gScore.windTimer <= 0) {
      gScore.windTimer = kWindInterval[DifficultyIndexGet()];
      WindCloudsMove();
    }
  }
  if (WindCloudsSettle()) SkyCloudLinksUpdate();
}
