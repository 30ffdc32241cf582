// Properties of every search over settled random skies, and the faster
// floods and placement scans against the plain search (plain_search.h).
#include <string>
#include <vector>

#include "placement_fixture.h"
#include "placement/search.h"
#include "placement/search_internal.h"
#include "plain_search.h"
#include "support/placement_checks.h"
#include "support/random_sky.h"

namespace {

constexpr int kSkies = 300;

TEST(PlacementProperties, EverySearchOnSettledRandomSkies) {
  PlacementReset();
  int found = 0, searches = 0;
  for (int sky = 0; sky < kSkies; sky++) {
    // The second argument climbs in whole steps from 0 to 90; dividing by kSkies - 1 makes the
    // last sky reach 90 exactly.
    RandomSkyBuild(500 + sky, 90 * sky / (kSkies - 1));
    gScore.lives = 1 + sky % 4;
    for (int id = 0; id < kSegmentCount; id++) {
      // Reseeding before each search keeps its random draws independent of how many the searches
      // before it used.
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

// ---- the faster floods and scans against the plain search -------------------------

TEST(PlacementProperties, FloodsMatchTheLevelSweep) {
  PlacementReset();
  for (int sky = 0; sky < kSkies; sky++) {
    RandomSkyBuild(900 + sky, 90 * sky / (kSkies - 1));
    for (int x = 1; x <= 15; x++)
      for (int y = 1; y <= 8; y++) {
        SCOPED_TRACE(::testing::Message() << "sky " << sky << " cell " << x << "," << y);
        const int kind = gSky[x][y].kind;
        if (KindIsPath(kind)) {
          // Both chain gap versions read the mask, and the linked measure at earlier empty cells
          // leaves flood levels there, so it is rebuilt from the kinds first.
          MaskFromKinds();
          for (int id : {kind, kSegCrossing, kSegCrossingBar, kSegCrossedStraights, kSegRotator})
            for (bool single : {true, false}) {
              // With single set the id is the piece itself, so only the cell's own kind is
              // meaningful. The segment ids run on whatever piece is there, which also exercises
              // the two-pass route on cells that are not crossings.
              if (single && id != kind) continue;
              int len, gap, len2, gap2;
              SkyChainGap(x, y, id, &len, &gap, single);
              PlainChainGap(x, y, id, &len2, &gap2, single);
              ASSERT_EQ(len, len2) << "id " << id;
              ASSERT_EQ(gap, gap2) << "id " << id;
            }
          int gap, gap2;
          const int count = SkyChainMeasure(x, y, &gap);
          // Saved as text now because PlainChainMeasure clears and rewrites the same ghost layer.
          const std::string ghost = SkyToText(kSkyTextGhost);
          ASSERT_EQ(count, PlainChainMeasure(x, y, &gap2));
          ASSERT_EQ(gap, gap2);
          ASSERT_EQ(ghost, SkyToText(kSkyTextGhost));
        } else if (kind == kKindEmpty) {
          for (int k = 1; k <= 7; k++) {
            int cnt, lft, cnt2, lft2;
            SkyChainGapLinked(x, y, k, &cnt, &lft);
            PlainChainGapLinked(x, y, k, &cnt2, &lft2);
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
  // Each value is mixed in by xor and multiply, so order matters as well as content. The border
  // cells are included, which exposes a stray write outside the field.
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

// Runs the same sequence of tests twice, through PlaceScanTry and then SkySegmentTryPlace, and
// compares digests step by step. Traces left behind by one test show up in the digest of a later
// one.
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
            // The ranges run past the last valid places, so refused tests are mixed in and their
            // partly written masks must be undone as well.
            for (int y = 0; y < 10; y++)
              for (int x = 0; x < 17; x++) {
                // Starting at -1 reveals an output that one version writes and the other leaves
                // alone.
                int count = -1, walls = -1, clouds = -1, blocks = -1;
                const uint8_t ok = pass == 0
                                       ? PlaceScanTry(id, x, y, &count, ghost, &walls, &clouds, &blocks)
                                       : SkySegmentTryPlace(id, x, y, 0, &count, ghost, &walls, &clouds, &blocks);
                (pass == 0 ? fast : straight).push_back(PlacementDigest(ok, count, walls, clouds, blocks));
              }
            // The template is shared and turned in place, so both passes must make the same turns
            // for their digests to line up.
            SegmentTemplateRotate(id);
          }
        }
        ASSERT_EQ(fast, straight) << "sky " << sky << ", id " << id << ", ghost " << (int)ghost;
      }
  }
}

}  // namespace
