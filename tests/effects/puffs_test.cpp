// Cloud puffs: building sky clouds in a crowded pool, the bridges between
// cloud cells, releasing, the per-step update, drawing a pool, the dialog
// strips and the wind carrying a cloud's targets.
#include <cmath>
#include <set>

#include "effects_fixture.h"
#include "sky/wind.h"

namespace {

class Puffs : public EffectsTest {};

// Marks the cell as a cloud and builds its puffs and its bridges to neighbouring clouds. Clouds
// made earlier affect which bridges a later one gets, so the order of calls matters.
void CloudMake(int x, int y) {
  gSky[x][y].kind = kKindCloud;
  SkyCloudCreate(x, y);
}

// Clears just the kind and the built flag. The cell keeps its bridge ids, so that
// SkyCloudLinksUpdate can find the links that lost a cloud and release them.
void CloudRemove(int x, int y) {
  gSky[x][y].kind = kKindEmpty;
  gSky[x][y].cloudBuilt = 0;
}

// Unused entries hold -1 and 0 names no puff, so just positive ids count. Callers then read
// entries 0 to n - 1, which relies on the ids being packed at the front.
int CellPuffCount(int x, int y) {
  int n = 0;
  for (int id : gSky[x][y].puffs) n += id > 0;
  return n;
}

void PoolRun(tCloudPuff* pool, int count, int ticks) {
  for (int t = 0; t < ticks; t++) PuffPoolUpdate(pool, count, 1);
}

// Bridge slots by direction: 0 up-left, 1 up, 2 down, 3 left, 4 right, 5 down-left, 6 up-right, 7
// down-right. The third table gives the slot in which the neighbour stores the same bridge, so 4
// here is 3 there.
const int kSlotDx[8] = {-1, 0, 0, -1, 1, -1, 1, 1};
const int kSlotDy[8] = {-1, -1, 1, 0, 0, 1, -1, 1};
const int kSlotOpposite[8] = {7, 2, 1, 4, 3, 6, 5, 0};

// Every bridge is one live puff stored in both cells in opposite slots, and
// no cell links both upward and downward.
void BridgeInvariantsCheck() {
  // A multiset keeps both sightings of an id, one from each end, so that the last loop can check
  // for exactly two.
  std::multiset<int> ids;
  for (int i = kFieldMinX; i <= kFieldMaxX; i++)
    for (int j = kFieldMinY; j <= kFieldMaxY; j++) {
      const int* b = gSky[i][j].bridges;
      // Slots 0, 1 and 6 lead to the row above and 2, 5 and 7 to the row below. Left and right,
      // slots 3 and 4, are free to occur with either.
      const bool up = b[0] || b[1] || b[6];
      const bool down = b[2] || b[5] || b[7];
      EXPECT_FALSE(up && down) << i << "," << j;
      for (int s = 0; s < 8; s++) {
        if (b[s] == 0) continue;
        ids.insert(b[s]);
        EXPECT_EQ(gSky[i + kSlotDx[s]][j + kSlotDy[s]].bridges[kSlotOpposite[s]], b[s]);
        const tCloudPuff& p = gSkyPuffs[b[s]];
        EXPECT_TRUE(p.active && !p.leaving);
        EXPECT_EQ(p.layer, 1006);
        // Sprite 58 may appear on any bridge, but 59 just on a straight one, where one of the
        // offsets is 0.
        EXPECT_TRUE(p.sprite == 58 || (p.sprite == 59 && (kSlotDx[s] == 0 || kSlotDy[s] == 0)));
      }
    }
  for (int id : ids) EXPECT_EQ(ids.count(id), 2u) << "bridge " << id;
}

TEST_F(Puffs, CrowdedPoolFinishesTheCloudWithoutRecordZero) {
  for (int freeRecords : {0, 1, 2, 3, 4, 5, 6}) {
    for (uint32_t seed = 1; seed <= 20; seed++) {
      EffectsStateReset();
      SeedRand(seed);
      // Leaves exactly freeRecords records free at the end of the pool. Record 0 is left inactive
      // as well, so a search that started there would take it and fail below.
      for (int i = 1; i < kSkyPuffCount - freeRecords; i++) gSkyPuffs[i].active = 1;
      CloudMake(7, 4);
      const int n = CellPuffCount(7, 4);
      EXPECT_LE(n, freeRecords);
      // Even with room to spare a cloud may be made of as few as five puffs, so the lower bound
      // stops at 5 while the upper one follows the free records.
      EXPECT_GE(n, std::min(freeRecords, 5));
      EXPECT_EQ(gSkyPuffs[0].active, 0) << "record 0 is never handed out";
      EXPECT_EQ(gSky[7][4].cloudBuilt, 1);
      // The unused tail must be marked with -1, which CellPuffCount relies on to tell real ids
      // from empty entries.
      for (int k = n; k < 15; k++) EXPECT_EQ(gSky[7][4].puffs[k], -1);
    }
  }
}

TEST_F(Puffs, FullPoolLeavesTheBridgeForLater) {
  CloudMake(3, 3);
  // The pool is filled after the first cloud, so the second is built without puffs of its own and
  // without a bridge.
  for (int i = 1; i < kSkyPuffCount; i++) gSkyPuffs[i].active = 1;
  CloudMake(4, 3);
  EXPECT_EQ(BridgePuffCreate(3, 3, 1, 0), 0);
  EXPECT_EQ(gSky[3][3].bridges[4], 0);
  EXPECT_EQ(gSkyPuffs[0].active, 0);
  // With a single free record the new bridge can get no id but 500. The links update has to retry
  // pairs that failed earlier, even though neither cloud has changed.
  gSkyPuffs[500].active = 0;
  SkyCloudLinksUpdate();
  EXPECT_EQ(gSky[3][3].bridges[4], 500);
  EXPECT_EQ(gSky[4][3].bridges[3], 500);
}

TEST_F(Puffs, LinksUpAndDown) {
  // A and B side by side, C below A: C links up to A and up-right to B.
  CloudMake(3, 3);
  CloudMake(4, 3);
  CloudMake(3, 4);
  const tSkyCell &a = gSky[3][3], &b = gSky[4][3], &c = gSky[3][4];
  EXPECT_NE(a.bridges[4], 0);
  EXPECT_NE(a.bridges[2], 0);
  // Both ends must hold the same id: the upper cell in its down slot, the lower one in its up
  // slot.
  EXPECT_EQ(c.bridges[1], a.bridges[2]);
  EXPECT_NE(b.bridges[5], 0);
  EXPECT_EQ(c.bridges[6], b.bridges[5]);
  EXPECT_EQ(gSkyPuffs[b.bridges[5]].sprite, 58) << "a diagonal bridge is a large puff";
  BridgeInvariantsCheck();

  // A column of three: the middle cell links up, so nothing links it down.
  EffectsStateReset();
  CloudMake(8, 3);
  CloudMake(8, 4);
  CloudMake(8, 5);
  EXPECT_NE(gSky[8][3].bridges[2], 0);
  EXPECT_EQ(gSky[8][4].bridges[2], 0);
  EXPECT_EQ(gSky[8][5].bridges[1], 0);
  BridgeInvariantsCheck();
}

TEST_F(Puffs, RandomSkiesKeepTheBridgeRules) {
  for (uint32_t seed = 1; seed <= 15; seed++) {
    EffectsStateReset();
    SeedRand(seed);
    bool cloud[16][9] = {};
    // The whole layout is drawn before any cloud is built, so it depends on the seed alone and not
    // on random numbers used while building.
    for (int i = kFieldMinX; i <= kFieldMaxX; i++)
      for (int j = kFieldMinY; j <= kFieldMaxY; j++) cloud[i][j] = Rand() % 3 == 0;
    for (int i = kFieldMinX; i <= kFieldMaxX; i++)
      for (int j = kFieldMinY; j <= kFieldMaxY; j++)
        if (cloud[i][j]) CloudMake(i, j);
    BridgeInvariantsCheck();
    // Stops one column early because the check looks at column i + 1.
    for (int i = kFieldMinX; i < kFieldMaxX; i++)
      for (int j = kFieldMinY; j <= kFieldMaxY; j++)
        if (cloud[i][j] && cloud[i + 1][j]) {
          // Sideways bridges are not limited by the up-or-down rule, so two neighbours in a row
          // must be joined whatever lies above or below them.
          EXPECT_NE(gSky[i][j].bridges[4], 0) << "side by side";
        }

    // Half the clouds go: every bridge that touched one is released.
    std::set<int> touching;
    for (int i = kFieldMinX; i <= kFieldMaxX; i++)
      for (int j = kFieldMinY; j <= kFieldMaxY; j++) {
        // Clouds with an odd i + j go, as on a chessboard. Straight neighbours differ by one in
        // that sum, so each straight bridge loses an end and just diagonal ones can stay.
        if (!cloud[i][j] || (i + j) % 2 == 0) continue;
        // The ids are collected before the links update, which clears them from the cells. A
        // bridge between two removed clouds is met twice, and the set keeps it once.
        for (int id : gSky[i][j].bridges)
          if (id) touching.insert(id);
        CloudRemove(i, j);
      }
    SkyCloudLinksUpdate();
    for (int id : touching) EXPECT_EQ(gSkyPuffs[id].leaving, 1);
    for (int i = kFieldMinX; i <= kFieldMaxX; i++)
      for (int j = kFieldMinY; j <= kFieldMaxY; j++)
        if (!gSky[i][j].cloudBuilt) {
          for (int id : gSky[i][j].bridges) EXPECT_EQ(id, 0);
        }
    BridgeInvariantsCheck();
  }
}

TEST_F(Puffs, ReleasedBridgeShrinksAwayTowardTheLaterCell) {
  CloudMake(3, 3);
  CloudMake(3, 4);
  // Lets the bridge grow to full size and reach its place, so that the position read next is its
  // resting point and the release target can be measured from it.
  PoolRun(gSkyPuffs, kSkyPuffCount, 80);
  const int id = gSky[3][3].bridges[2];
  ASSERT_NE(id, 0);
  const double x = gSkyPuffs[id].x, y = gSkyPuffs[id].y;
  CloudRemove(3, 3);
  SkyCloudLinksUpdate();
  EXPECT_EQ(gSky[3][4].bridges[1], 0);
  // released by both cells; the one later in the scan (row 4) sends it down
  EXPECT_EQ(gSkyPuffs[id].targetX, x);
  EXPECT_EQ(gSkyPuffs[id].targetY, y + 25);

  int ticks = 0;
  while (gSkyPuffs[id].scale > 0 && ticks < 100) {
    PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, 1);
    ticks++;
  }
  EXPECT_NEAR(ticks, 10, 1) << "shrinks away over about 10 ticks";
  // Size and movement end separately: the record stays taken at scale 0 until the puff arrives, so
  // it must not be reused yet, and the drawing check below shows that it is already invisible.
  EXPECT_TRUE(gSkyPuffs[id].active) << "still gliding to its target";
  QuadRecorderClear();
  CloudsDraw(0, 0, 0, 0, gSkyPuffs, kSkyPuffCount);
  for (const tQuad& q : Recorded()) EXPECT_NE(SlotOf(q.texture), gSkyPuffs[id].sprite);
  PoolRun(gSkyPuffs, kSkyPuffCount, 60);
  EXPECT_FALSE(gSkyPuffs[id].active) << "freed at its target";
}

TEST_F(Puffs, ReleaseTargets) {
  struct {
    bool dialog;
    int dx, dy;
    // Sky puffs leave by 25 pixels on each axis, dialog puffs by 25 across and 20 down. From (100,
    // 200), a direction of (-1, 1) in the sky gives (75, 225) and (1, 1) in a dialog gives (125,
    // 220).
    double wantDx, wantDy;  // from the position; home for (0, 0)
  } cases[] = {{false, 1, 0, 25, 0}, {false, -1, 1, -25, 25}, {false, 0, 0, 0, 0},
               {true, 0, -1, 0, -20}, {true, 1, 1, 25, 20},   {true, 0, 0, 0, 0}};
  for (auto c : cases) {
    tCloudPuff* pool = c.dialog ? gDialogPuffs : gSkyPuffs;
    tCloudPuff& p = pool[5];
    p = {};
    p.active = 1;
    p.x = 100;
    p.y = 200;
    p.homeX = 70;
    p.homeY = 80;
    if (c.dialog)
      DialogPuffRelease(5, c.dx, c.dy);
    else
      CloudPuffRelease(5, c.dx, c.dy);
    EXPECT_EQ(p.leaving, 1);
    EXPECT_EQ(p.wobbleTimer, 10);
    const bool home = c.dx == 0 && c.dy == 0;
    EXPECT_EQ(p.targetX, home ? 70 : 100 + c.wantDx);
    EXPECT_EQ(p.targetY, home ? 80 : 200 + c.wantDy);
  }
  gDialogPuffs[0] = {};
  // Strip lists end with 0, so releasing id 0 has to do nothing instead of touching the first
  // record.
  DialogPuffRelease(0, 1, 0);
  EXPECT_EQ(gDialogPuffs[0].leaving, 0) << "id 0 names no puff";
}

TEST_F(Puffs, NewCloudGrowsAndGlidesIntoPlace) {
  CloudMake(6, 4);
  const tSkyCell& c = gSky[6][4];
  for (int k = 0; k < CellPuffCount(6, 4); k++) {
    const tCloudPuff& p = gSkyPuffs[c.puffs[k]];
    // Cells are 50 pixels apart, so cell (6, 4) lies at (300, 200). All of its puffs start at that
    // one point and spread out from there.
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 200);
    EXPECT_EQ(p.scale, 0.5);
  }
  PoolRun(gSkyPuffs, kSkyPuffCount, 10);
  // Growing from 0.5 to 1 in ten ticks is 0.05 a tick, a sum that is not exact in floating point,
  // hence the tolerance. The positions below are compared exactly, so a glide has to end on its
  // target.
  for (int k = 0; k < CellPuffCount(6, 4); k++) EXPECT_NEAR(gSkyPuffs[c.puffs[k]].scale, 1, 1e-9);
  PoolRun(gSkyPuffs, kSkyPuffCount, 80);
  for (int k = 0; k < CellPuffCount(6, 4); k++) {
    const tCloudPuff& p = gSkyPuffs[c.puffs[k]];
    EXPECT_EQ(p.x, p.targetX);
    EXPECT_EQ(p.y, p.targetY);
  }
}

TEST_F(Puffs, SettledPuffsWobbleRarelyAndOnlyWhenSettled) {
  // Leaving a gap column between the clouds keeps them from being neighbours, so no bridges are
  // built and every puff here belongs to a cloud.
  for (int x = 2; x <= 12; x += 2) CloudMake(x, 3);
  int last[kSkyPuffCount];
  // Far enough in the past for the first change of any puff to pass the 50 tick check.
  for (int& t : last) t = -1000;
  int changes = 0;
  for (int tick = 0; tick < 3000; tick++) {
    // The rules apply to the state before the step, so the pool is copied first; after the update
    // it would be too late to tell whether a puff was settled when it wobbled.
    tCloudPuff before[kSkyPuffCount];
    memcpy(before, gSkyPuffs, sizeof(before));
    PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, 1);
    for (int i = 1; i < kSkyPuffCount; i++) {
      const tCloudPuff &b = before[i], &p = gSkyPuffs[i];
      if (!p.active) continue;
      EXPECT_TRUE(p.wobbleX == 0 || p.wobbleX == -1);
      EXPECT_TRUE(p.wobbleY == 0 || p.wobbleY == -1);
      // A change on either axis, or on both in one step, counts as one wobble for the spacing
      // check.
      if (b.wobbleX == p.wobbleX && b.wobbleY == p.wobbleY) continue;
      changes++;
      EXPECT_GE(b.scale, 1) << "never while growing";
      EXPECT_TRUE(b.x == b.targetX && b.y == b.targetY) << "never while gliding";
      EXPECT_GE(tick - last[i], 50) << "puff " << i;
      last[i] = tick;
    }
  }
  EXPECT_GT(changes, 0);
}

TEST_F(Puffs, DrawOrderAndLooks) {
  struct {
    int id, layer, sprite;
    double scale;
    uint8_t leaving, variant;
  } puffs[] = {{3, 1000, 55, 1, 0, 1}, {4, 1006, 52, 0.5, 1, 0}, {7, 1003, 58, 1, 0, 0},
               {9, 1006, 56, 0, 1, 0}};
  for (auto d : puffs) {
    tCloudPuff& p = gDialogPuffs[d.id];
    p.active = 1;
    p.layer = d.layer;
    p.sprite = d.sprite;
    p.scale = d.scale;
    p.leaving = d.leaving;
    p.variant = d.variant;
    p.x = 10.0 * d.id;
    p.y = 20;
    p.wobbleX = -1;
    p.wobbleY = -1;
  }
  CloudsDraw(155, 160, 500, 280, gDialogPuffs, kDialogPuffCount);
  // outlines back to front, the panel, then the bodies in the same order
  const std::vector<int> want = {72, 78, 75, -1, 52, 58, 122};
  EXPECT_EQ(RecordedSlots(), want);
  const std::vector<tQuad> q = Recorded();
  ASSERT_EQ(q.size(), want.size());
  // Puff 4 stands at (40, 20). Its wobble of -1 is added to x but subtracted from y, which gives
  // (39, 21).
  EXPECT_EQ(q[0].x, 39);
  EXPECT_EQ(q[0].y, 21) << "a wobble of -1 moves the puff a pixel down";
  EXPECT_EQ(q[0].left, -16);
  EXPECT_EQ(q[0].bottom, 16);
  EXPECT_EQ(q[0].a, 0.5) << "a leaving puff fades with its size";
  EXPECT_EQ(q[2].a, 1);
  EXPECT_EQ(q[2].right, 32);
  EXPECT_EQ(q[3].texture, 0u);
  EXPECT_EQ(q[3].x, 155);
  EXPECT_EQ(q[3].y, 160);
  EXPECT_EQ(q[3].right, 500);
  EXPECT_EQ(q[3].bottom, 280);
  EXPECT_NEAR(q[3].r, 0.9137255, 1e-9);

  QuadRecorderClear();
  // The size is still 500 by 280 here, so it is the position (0, 0) that turns the panel off.
  CloudsDraw(0, 0, 500, 280, gDialogPuffs, kDialogPuffCount);
  for (const tQuad& r : Recorded()) EXPECT_NE(r.texture, 0u) << "no panel at (0, 0)";
}

// The plain definition of a pool's order: every layer from the back, the
// whole pool in order within each layer.
std::vector<int> LayerByLayer(const tCloudPuff* pool, int count) {
  std::vector<int> order;
  for (int layer = 1006; layer >= 1000; layer--)
    for (int i = 0; i < count; i++)
      if (pool[i].active && pool[i].layer == layer) order.push_back(i);
  return order;
}

TEST_F(Puffs, UpdateAndDrawingVisitTheActivePuffsLayerByLayerInPoolOrder) {
  // a mixed pool: layers in any order, some growing, leaving or gliding
  SeedRand(7);
  // Steps of 1 to 9 leave gaps between the used records, and record 0 stays empty.
  for (int i = 1; i < kSkyPuffCount; i += 1 + RandMod(9)) {
    tCloudPuff& p = gSkyPuffs[i];
    p.active = 1;
    p.layer = 1000 + RandMod(7);
    p.sprite = 52 + RandMod(8);
    p.x = p.targetX = RandMod(800);
    p.y = p.targetY = RandMod(600);
    if (RandMod(4) == 0) p.targetX += 30;
    p.scale = RandMod(3) == 0 ? 0.5 : 1;
    p.leaving = RandMod(6) == 0;
  }
  // Every step here is a wobble step: each settled puff draws for x, then
  // for y, in the plain order; a 0 toggles an idle puff's wobble on that axis.
  int toggles = 0;
  // Stops at the first failing step, since later steps would mostly repeat the same mismatch.
  for (int step = 0; step < 300 && !HasFailure(); step++) {
    tCloudPuff want[kSkyPuffCount];
    memcpy(want, gSkyPuffs, sizeof(want));
    const uint32_t seed = RandStateGet();
    PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, 1);
    const uint32_t after = RandStateGet();
    // Rewinds the generator so that the model below replays the random numbers the real update has
    // just used. If both visit the same puffs in the same order, the wobbles agree and the
    // generator ends in the same state.
    RandStateSet(seed);
    for (int i : LayerByLayer(want, kSkyPuffCount)) {
      tCloudPuff& p = want[i];
      // Growing or gliding puffs draw no numbers at all. The test uses the copied state, from
      // before the step moved anything.
      if (p.scale < 1 || p.x != p.targetX || p.y != p.targetY) continue;
      // Read once before both axes, so a toggle on x does not stop y from toggling in the same
      // step.
      const bool idle = p.wobbleTimer == 0;
      double* axes[2] = {&p.wobbleX, &p.wobbleY};
      for (double* w : axes) {
        // The draw must come first in this condition: a settled puff whose timer still runs uses
        // up a number as well, and skipping it would shift the sequence for every puff after it.
        if (RandMod(80) != 0 || !idle) continue;
        if (*w != 0) {
          *w = 0;
        } else {
          // Gives -1 or 0, so a wobble at rest may be dealt 0 again and look unchanged. That still
          // counts as a toggle here.
          const int r = RandMod(2);
          *w = r - 1;
        }
        toggles++;
      }
    }
    EXPECT_EQ(RandStateGet(), after) << "step " << step;
    for (int i = 0; i < kSkyPuffCount; i++) {
      EXPECT_EQ(gSkyPuffs[i].wobbleX, want[i].wobbleX) << i;
      EXPECT_EQ(gSkyPuffs[i].wobbleY, want[i].wobbleY) << i;
    }
    // Continues from where the real update left the generator, so the replay does not influence
    // the next step.
    RandStateSet(after);
  }
  EXPECT_GT(toggles, 0);
  // drawing: outlines then bodies, each in the plain order
  std::vector<int> slots;
  const std::vector<int> order = LayerByLayer(gSkyPuffs, kSkyPuffCount);
  for (int pass = 0; pass < 2; pass++)
    for (int i : order) {
      const tCloudPuff& p = gSkyPuffs[i];
      // Puffs shrunk to nothing are still active and still updated, but add no quad to either
      // pass.
      if (p.scale > 0) slots.push_back(pass == 0 ? p.sprite + 20 : p.sprite + (p.variant ? 67 : 0));
    }
  CloudsDraw(0, 0, 0, 0, gSkyPuffs, kSkyPuffCount);
  EXPECT_EQ(RecordedSlots(), slots);
}

TEST_F(Puffs, HorizontalStripLayout) {
  int* list = nullptr;
  DialogCloudStripHorizontal(150, 660, 155, 1, 0, &list);
  ASSERT_NE(list, nullptr);
  int n = 0;
  while (list[n]) n++;
  // Both ends are included. Over 510 pixels, steps of 14 fit 36 times and give 37 puffs, steps of
  // 17 fit exactly 30 times and give 31, and steps of 20 fit 25 times and give 26.
  EXPECT_EQ(n, 37 + 31 + 26) << "rows every 14, 17 and 20 pixels";
  EXPECT_EQ(ActiveCount(gDialogPuffs), n);
  EXPECT_EQ(gDialogPuffs[0].active, 0);
  for (int k = 0; k < n; k++) {
    const tCloudPuff& p = gDialogPuffs[list[k]];
    const int row = k < 37 ? 2 : (k < 68 ? 1 : 0);
    // Recovers the grid position from the list index: the first 37 ids belong to the row with
    // pitch 14, the next 31 to pitch 17 and the rest to pitch 20. What remains of targetX is the
    // random shift, widest in the densest row.
    const int x = row == 2 ? 150 + 14 * k : (row == 1 ? 150 + 17 * (k - 37) : 150 + 20 * (k - 68));
    const int lo = row == 2 ? -5 : (row == 1 ? -2 : 0), hi = row == 2 ? 5 : (row == 1 ? 3 : 0);
    EXPECT_GE(p.targetX - x, lo);
    EXPECT_LE(p.targetX - x, hi);
    EXPECT_GE(p.targetY - 155, lo);
    EXPECT_LE(p.targetY - 155, hi);
    EXPECT_EQ(p.homeX, p.targetX);
    EXPECT_EQ(p.x, p.targetX);
    EXPECT_EQ(p.y, p.targetY);
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(p.variant, 1);
    // Puffs within 15 pixels of either end are small too, whichever row they belong to.
    const bool small = row == 2 || x < 165 || x > 645;
    EXPECT_EQ(p.sprite >= 52 && p.sprite <= 54, small) << k;
    if (small) {
      EXPECT_EQ(p.layer, 1006);
    }
    EXPECT_TRUE(p.layer >= 1000 && p.layer <= 1006);
  }

  // Built again with a drop: the old list is handed back and replaced.
  DialogCloudStripHorizontal(300, 340, 125, 0, -10, &list);
  n = 0;
  while (list[n]) n++;
  EXPECT_EQ(n, 3 + 3 + 3);
  for (int k = 0; k < n; k++) {
    const tCloudPuff& p = gDialogPuffs[list[k]];
    // A drop of -10 starts the puffs 10 pixels above their targets and at a reduced scale, for the
    // update to bring into place. With a drop of 0, as above, they start finished.
    EXPECT_EQ(p.y, p.targetY - 10);
    EXPECT_EQ(p.scale, 0.4);
    EXPECT_EQ(p.variant, 0);
  }
  DialogCloudStripListFree(&list);
  EXPECT_EQ(list, nullptr);

  // A very long strip lists only its first 100 puffs.
  DialogCloudStripHorizontal(0, 2000, 300, 1, 0, &list);
  n = 0;
  while (list[n]) n++;
  // The row with pitch 14 alone would give 143 puffs over 2000 pixels, so the list is cut within
  // that row and still ends with 0.
  EXPECT_EQ(n, 100);
  DialogCloudStripListFree(&list);
}

TEST_F(Puffs, VerticalStripAndAFullPool) {
  DialogCloudStripVertical(155, 430, 150);
  EXPECT_EQ(gDialogPuffs[0].active, 0) << "record 0 is never used";
  const int n = ActiveCount(gDialogPuffs);
  EXPECT_EQ(n, 20 + 17 + 14);
  // The pool was empty, so the strip occupies records 1 to n without gaps and can be checked
  // without a list.
  for (int i = 1; i <= n; i++) {
    const tCloudPuff& p = gDialogPuffs[i];
    EXPECT_EQ(p.variant, 1);
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(p.y, p.targetY);
    EXPECT_LE(std::fabs(p.targetX - 150), 5);
  }

  for (int i = 1; i < kDialogPuffCount; i++) gDialogPuffs[i].active = 1;
  int* list = nullptr;
  const uint32_t state = RandStateGet();
  DialogCloudStripHorizontal(150, 660, 155, 1, 0, &list);
  DialogCloudStripVertical(155, 430, 660);
  // Even when no puff could be placed the caller receives a list, holding just the closing 0, and
  // still has to free it.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(gDialogPuffs[0].active, 0);
  EXPECT_EQ(RandStateGet(), state) << "a skipped puff draws nothing";
  DialogCloudStripListFree(&list);
}

TEST_F(Puffs, DroppedStripGlidesAndFadesIn) {
  int* list = nullptr;
  DialogCloudStripHorizontal(200, 260, 140, 1, 10, &list);
  // Long enough for the puffs, which start 10 pixels below their targets, to finish both growing
  // and gliding.
  PoolRun(gDialogPuffs, kDialogPuffCount, 60);
  for (int k = 0; list[k]; k++) {
    const tCloudPuff& p = gDialogPuffs[list[k]];
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(p.y, p.targetY);
  }
  DialogCloudStripListFree(&list);
}

TEST_F(Puffs, WindCarriesTheTargets) {
  CloudMake(7, 4);
  PoolRun(gSkyPuffs, kSkyPuffCount, 100);
  // A cell has room for 15 puff ids. They are noted before the move, because the wind takes them
  // out of this cell.
  int ids[15];
  double tx[15], ty[15];
  const int n = CellPuffCount(7, 4);
  for (int k = 0; k < n; k++) {
    ids[k] = gSky[7][4].puffs[k];
    tx[k] = gSkyPuffs[ids[k]].targetX;
    ty[k] = gSkyPuffs[ids[k]].targetY;
  }
  WindCloudsMove();
  EXPECT_EQ(gSky[7][4].cloudBuilt, 0);
  int moved = 0;
  // The test does not fix the wind's direction, so it looks at all four neighbours and accepts the
  // cloud in any one of them.
  for (int d = 1; d <= 4; d++) {
    const tSkyCell& to = gSky[7 + kDirDx[d]][4 + kDirDy[d]];
    if (!to.cloudBuilt) continue;
    moved++;
    EXPECT_EQ(to.drifting, 1);
    for (int k = 0; k < n; k++) {
      // The same puffs must arrive in the same order: the cloud is handed over, not built anew.
      // Its targets shift by one cell, 50 pixels, and the puffs then glide there through the
      // normal update.
      EXPECT_EQ(to.puffs[k], ids[k]);
      EXPECT_EQ(gSkyPuffs[ids[k]].targetX, tx[k] + 50 * kDirDx[d]);
      EXPECT_EQ(gSkyPuffs[ids[k]].targetY, ty[k] + 50 * kDirDy[d]);
    }
  }
  EXPECT_EQ(moved, 1);
}

}  // namespace
