// Properties of every search over settled random skies, and the faster
// floods and placement scans against a straight transcription of the rules
// kept here.
#include <string>
#include <vector>

#include "placement_fixture.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "support/placement_checks.h"
#include "support/random_sky.h"

namespace {

constexpr int kSkies = 300;

TEST(PlacementProperties, EverySearchOnSettledRandomSkies) {
  PlacementReset();
  int found = 0, searches = 0;
  for (int sky = 0; sky < kSkies; sky++) {
    RandomSkyBuild(500 + sky, 90 * sky / (kSkies - 1));
    gScore.lives = 1 + sky % 4;
    for (int id = 0; id < kSegmentCount; id++) {
      SeedRand(sky * 92 + id);
      const char *fault = PlacementSearchCheck(id);
      ASSERT_STREQ(fault, "") << "sky " << sky << ", id " << id;
      found += gOverride.found;
      searches++;
    }
  }
  // Most searches place something; a full sky none.
  EXPECT_GT(found, searches / 2);
}

// ---- the straight transcription -----------------------------------------------------

int MaskAt(int x, int y) { return SkyCellInField(x, y) ? gSky[x][y].inLoop : 0; }
int KindAt(int x, int y) { return SkyCellInField(x, y) ? gSky[x][y].kind : 0; }

// The level-by-level sweep: every cell at distance m gives m + 1 to its
// right, left, lower and upper neighbours that open(x, y, nx, ny) lets in,
// until a sweep changes nothing.
template <typename Open>
int SweepFlood(int ax, int ay, int bx, int by, Open open) {
  int distance[17][9] = {};
  distance[ax][ay] = 1;
  for (int m = 1;; m++) {
    bool changed = false;
    for (int y = 1; y <= 8; y++)
      for (int x = 1; x <= 15; x++) {
        if (distance[x][y] != m) continue;
        for (int d : {kDirRight, kDirLeft, kDirDown, kDirUp}) {
          const int nx = x + kDirDx[d], ny = y + kDirDy[d];
          if (!SkyCellInField(nx, ny) || distance[nx][ny] != 0 || !open(x, y, nx, ny)) continue;
          distance[nx][ny] = m + 1;
          changed = true;
        }
      }
    if (!changed) break;
  }
  return distance[bx][by];
}

template <typename Value>
bool Step(tChainWalk &w, Value value) {
  return WalkStep(w, value);
}

void StraightChainGap(int x, int y, int id, int *len, int *gap, bool single) {
  *len = *gap = 0;
  const bool crossing = single ? id == 7 : (id == 2 || id == 11 || id == 24);
  const int start = MaskAt(x, y);
  int c = 0;
  for (int pass = 0; pass < (crossing ? 2 : 1); pass++) {
    const int d0 = pass == 0 ? StartDirection(start) : (ExitOf(start, kDirLeft) ? kDirLeft : 0);
    if (d0 == 0) continue;
    tChainWalk w = {x, y, d0};
    bool closed = false;
    for (int n = 0; n < kWalkStepsMax && Step(w, MaskAt); n++)
      if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) {
        closed = true;
        break;
      }
    if (closed) continue;
    int b1x, b1y, b2x, b2y;
    CellBeyond(w, MaskAt, b1x, b1y);
    if (!SkyCellInField(b1x, b1y)) continue;
    w.d = kDirOpposite[ExitOf(MaskAt(w.x, w.y), w.d)];
    for (int n = 0; n < kWalkStepsMax && Step(w, MaskAt); n++) c++;
    c++;
    CellBeyond(w, MaskAt, b2x, b2y);
    if (!SkyCellInField(b2x, b2y) || MaskAt(b1x, b1y) != 0 || MaskAt(b2x, b2y) != 0) continue;
    const int route = SweepFlood(b1x, b1y, b2x, b2y, [](int, int, int nx, int ny) { return MaskAt(nx, ny) == 0; });
    if (route == 0) continue;
    *len += c;
    *gap += route;
  }
  if (!crossing) return;
  const bool counted = *len != 0;
  *gap /= 2;
  *len /= 2;
  if (counted && *len == 0) *len = 1;
}

// The linked measure floods the mask itself, which holds the distances.
void StraightChainGapLinked(int x, int y, int kind, int *cnt, int *lft) {
  *cnt = *lft = 0;
  if (kind == 7) return;
  static int copy[kSkyColumns][kSkyRows];
  for (int cx = 0; cx < kSkyColumns; cx++)
    for (int cy = 0; cy < kSkyRows; cy++) copy[cx][cy] = SkyCellInField(cx, cy) ? gSky[cx][cy].kind : 0;
  for (int cx = 1; cx <= 15; cx++)
    for (int cy = 1; cy <= 8; cy++) gSky[cx][cy].inLoop = 0;
  copy[x][y] = kind;
  auto at = [](int ax, int ay) { return SkyCellInField(ax, ay) ? copy[ax][ay] : 0; };
  const int d0 = StartDirection(kind);
  tChainWalk w = {x, y, d0};
  for (int n = 0; n < kWalkStepsMax && Step(w, at); n++)
    if (w.x == x && w.y == y && (w.d == d0 || w.d == kDirOpposite[d0])) return;
  int b1x, b1y, b2x, b2y;
  CellBeyond(w, at, b1x, b1y);
  if (!SkyCellInField(b1x, b1y)) return;
  w.d = kDirOpposite[ExitOf(at(w.x, w.y), w.d)];
  int c = 0;
  for (int n = 0; n < kWalkStepsMax; n++) {
    const int lx = w.x, ly = w.y;
    if (!Step(w, at)) break;
    gSky[lx][ly].inLoop = -1;
    c++;
  }
  c++;
  gSky[w.x][w.y].inLoop = -1;
  CellBeyond(w, at, b2x, b2y);
  if (!SkyCellInField(b2x, b2y) || copy[b1x][b1y] != 0 || copy[b2x][b2y] != 0 || c < 2) return;
  if (b1x == b2x && b1y == b2y) {
    *cnt = c;
    *lft = 1;
    return;
  }
  gSky[b1x][b1y].inLoop = 1;
  for (int level = 1;; level++) {
    bool changed = false;
    for (int cy = 1; cy <= 8; cy++)
      for (int cx = 1; cx <= 15; cx++) {
        if (gSky[cx][cy].inLoop != level) continue;
        const int nx[4] = {cx + 1, cx - 1, cx, cx}, ny[4] = {cy, cy, cy + 1, cy - 1};
        const bool ok[4] = {cx < 15, cx > 1, cy < 8, cy > 1};
        for (int i = 0; i < 4; i++)
          if (ok[i] && SkyCellsConnect(cx, cy, nx[i], ny[i])) {
            gSky[nx[i]][ny[i]].inLoop = level + 1;
            changed = true;
          }
      }
    if (gSky[b1x][b1y].inLoop != 0 && gSky[b2x][b2y].inLoop != 0) {
      *cnt += c;
      *lft += gSky[b2x][b2y].inLoop;
      return;
    }
    if (!changed) return;
  }
}

int StraightChainMeasure(int x, int y, int *gap) {
  *gap = 0;
  int count = 1;
  for (int cx = 0; cx <= 16; cx++)
    for (int cy = 0; cy <= 8; cy++) gSky[cx][cy].ghost = 0;
  const int kind = gSky[x][y].kind;
  const int d0 = ExitOf(kind, 1) ? 1 : (ExitOf(kind, 2) ? 2 : 3);
  auto emptyRoute = [](int ax, int ay, int bx, int by) {
    if (!SkyCellInField(ax, ay) || !SkyCellInField(bx, by) || KindAt(ax, ay) || KindAt(bx, by)) return 0;
    return SweepFlood(ax, ay, bx, by, [](int, int, int nx, int ny) { return KindAt(nx, ny) == 0; });
  };
  auto pass = [&](int d, int &bax, int &bay, int &bbx, int &bby, int *added) {
    tChainWalk w = {x, y, d};
    for (int n = 0; n < kWalkStepsMax && Step(w, KindAt); n++) {
    }
    CellBeyond(w, KindAt, bax, bay);
    w.d = kDirOpposite[ExitOf(KindAt(w.x, w.y), w.d)];
    for (int n = 0; n < kWalkStepsMax; n++) {
      const int lx = w.x, ly = w.y;
      if (!Step(w, KindAt)) break;
      *added += added == &count ? 1 : gSky[lx][ly].ghost == 0;
      gSky[lx][ly].ghost = gSky[lx][ly].kind;
    }
    gSky[w.x][w.y].ghost = gSky[w.x][w.y].kind;
    CellBeyond(w, KindAt, bbx, bby);
  };
  int b1x, b1y, b2x, b2y;
  pass(d0, b1x, b1y, b2x, b2y, &count);
  *gap += emptyRoute(b1x, b1y, b2x, b2y);
  if (kind != 7) return count;
  int extra = 1, c1x, c1y, c2x, c2y;
  pass(kDirLeft, c1x, c1y, c2x, c2y, &extra);
  if (c1x == b1x && c2x == b2x) return count;
  count += extra;
  *gap += emptyRoute(c1x, c1y, c2x, c2y);
  return count;
}

TEST(PlacementProperties, FloodsMatchTheLevelSweep) {
  PlacementReset();
  for (int sky = 0; sky < kSkies; sky++) {
    RandomSkyBuild(900 + sky, 90 * sky / (kSkies - 1));
    for (int x = 1; x <= 15; x++)
      for (int y = 1; y <= 8; y++) {
        SCOPED_TRACE(::testing::Message() << "sky " << sky << " cell " << x << "," << y);
        const int kind = gSky[x][y].kind;
        if (KindIsPath(kind)) {
          MaskFromKinds();
          for (int id : {kind, kSegCrossing, kSegCrossingBar, kSegCrossedStraights, kSegRotator})
            for (bool single : {true, false}) {
              if (single && id != kind) continue;
              int len, gap, len2, gap2;
              SkyChainGap(x, y, id, &len, &gap, single);
              StraightChainGap(x, y, id, &len2, &gap2, single);
              ASSERT_EQ(len, len2) << "id " << id;
              ASSERT_EQ(gap, gap2) << "id " << id;
            }
          int gap, gap2;
          const int count = SkyChainMeasure(x, y, &gap);
          const std::string ghost = SkyToText(kSkyTextGhost);
          ASSERT_EQ(count, StraightChainMeasure(x, y, &gap2));
          ASSERT_EQ(gap, gap2);
          ASSERT_EQ(ghost, SkyToText(kSkyTextGhost));
        } else if (kind == kKindEmpty) {
          for (int k = 1; k <= 7; k++) {
            int cnt, lft, cnt2, lft2;
            SkyChainGapLinked(x, y, k, &cnt, &lft);
            StraightChainGapLinked(x, y, k, &cnt2, &lft2);
            ASSERT_EQ(cnt, cnt2) << "kind " << k;
            ASSERT_EQ(lft, lft2) << "kind " << k;
          }
        }
      }
  }
}

// One value per placement test of a scan: its answer, outputs, mask and
// ghost layer.
uint64_t PlacementDigest(uint8_t ok, int count, int walls, int clouds, int blocks) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int v) { h = (h ^ (uint32_t)v) * 1099511628211ull; };
  mix(ok);
  mix(count);
  mix(walls);
  mix(clouds);
  mix(blocks);
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) {
      mix(gSky[x][y].inLoop);
      mix(gSky[x][y].ghost);
    }
  return h;
}

TEST(PlacementProperties, ScansUndoOnlyWhatTheLastTestWrote) {
  PlacementReset();
  std::vector<uint64_t> fast, straight;
  for (int sky = 0; sky < kSkies; sky += 15) {
    RandomSkyBuild(1700 + sky, 90 * sky / (kSkies - 1));
    for (int id = 0; id < kSegmentCount; id++)
      for (uint8_t ghost : {0, 1}) {
        fast.clear();
        straight.clear();
        for (int pass = 0; pass < 2; pass++) {
          PlaceScanBegin();
          for (int turn = 0; turn < 4; turn++) {
            for (int y = 0; y < 10; y++)
              for (int x = 0; x < 17; x++) {
                int count = -1, walls = -1, clouds = -1, blocks = -1;
                const uint8_t ok = pass == 0
                                       ? PlaceScanTry(id, x, y, &count, ghost, &walls, &clouds, &blocks)
                                       : SkySegmentTryPlace(id, x, y, 0, &count, ghost, &walls, &clouds, &blocks);
                (pass == 0 ? fast : straight).push_back(PlacementDigest(ok, count, walls, clouds, blocks));
              }
            SegmentTemplateRotate(id);
          }
        }
        ASSERT_EQ(fast, straight) << "sky " << sky << ", id " << id << ", ghost " << (int)ghost;
      }
  }
}

}  // namespace
