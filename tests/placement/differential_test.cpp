// The helpful-mode search against the plain search written the long way
// (plain_search.h), over settled random skies and every segment id: from
// the same sky, templates and random state both must leave the same
// suggestion, the same turn of every template, the same random state and
// the same cells, the working layers included. Also the single-piece
// measures of the practice rounds.
#include <string>
#include <vector>

#include "placement_fixture.h"
#include "placement/search.h"
#include "plain_search.h"
#include "support/random_sky.h"

namespace {

constexpr int kSkies = 300;
// The skies are shared out among this many tests, sky n to test n mod
// kShards, so that each covers every fullness and they run side by side.
constexpr int kShards = 6;

// What a search reads and writes: the sky, every template and the random
// state.
struct tSearchState {
  tSkyCell sky[kSkyColumns][kSkyRows];
  int shapes[kSegmentCount][3][3];
  uint32_t rand;
  tOverride suggestion;
  uint8_t result;

  void Take(uint8_t searchResult) {
    memcpy(sky, gSky, sizeof sky);
    memcpy(shapes, gSegmentShapes, sizeof shapes);
    rand = RandStateGet();
    suggestion = gOverride;
    result = searchResult;
  }
  void Restore() const {
    memcpy(gSky, sky, sizeof sky);
    memcpy(gSegmentShapes, shapes, sizeof shapes);
    RandStateSet(rand);
    gOverride = suggestion;
  }
};

const char *const kCellFieldNames[] = {"kind", "ice", "cloudBuilt", "ghost", "inLoop (mask)"};

// The first difference between what the game's search and the plain one
// left, or "".
std::string StateDifference(const tSearchState &game, const tSearchState &plain) {
  const tOverride &a = game.suggestion, &b = plain.suggestion;
  std::string d;
  auto note = [&d](const std::string &what, int fast, int slow) {
    d += what + ": search " + std::to_string(fast) + ", plain " + std::to_string(slow) + "\n";
  };
  if (game.result != plain.result) note("result", game.result, plain.result);
  if (a.found != b.found) note("found", a.found, b.found);
  if (a.x != b.x) note("x", a.x, b.x);
  if (a.y != b.y) note("y", a.y, b.y);
  if (a.type != b.type) note("type", a.type, b.type);
  for (int i = 0; i < 9; i++)
    if (a.piece[i] != b.piece[i]) note("piece[" + std::to_string(i) + "]", a.piece[i], b.piece[i]);
  if (game.rand != plain.rand) note("random state", (int)game.rand, (int)plain.rand);
  for (int id = 0; id < kSegmentCount; id++)
    for (int i = 0; i < 9; i++)
      if (game.shapes[id][i / 3][i % 3] != plain.shapes[id][i / 3][i % 3])
        note("template " + std::to_string(id) + " cell " + std::to_string(i), game.shapes[id][i / 3][i % 3],
             plain.shapes[id][i / 3][i % 3]);
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) {
      const tSkyCell &p = game.sky[x][y], &q = plain.sky[x][y];
      if (memcmp(&p, &q, sizeof p) == 0) continue;
      const std::string at = "cell " + std::to_string(x) + "," + std::to_string(y) + " ";
      const int fields[2][5] = {{p.kind, p.ice, p.cloudBuilt, p.ghost, p.inLoop},
                                {q.kind, q.ice, q.cloudBuilt, q.ghost, q.inLoop}};
      bool named = false;
      for (int f = 0; f < 5; f++)
        if (fields[0][f] != fields[1][f]) {
          note(at + kCellFieldNames[f], fields[0][f], fields[1][f]);
          named = true;
        }
      if (!named) d += at + "another field\n";
    }
  return d;
}

// Leftovers of earlier searches in the working layers, which no search may
// depend on.
void WorkingLayersScribble(tSkyDice &dice) {
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) {
      gSky[x][y].inLoop = dice.Roll(12) - 1;
      gSky[x][y].ghost = dice.Roll(4) == 0 ? dice.Roll(10) : 0;
    }
}

class PlacementDifferential : public ::testing::TestWithParam<int> {};

TEST_P(PlacementDifferential, EverySearchMatchesThePlainSearch) {
  PlacementReset();
  int compared = 0, found = 0;
  for (int sky = GetParam(); sky < kSkies; sky += kShards) {
    RandomSkyBuild(3100 + sky, 90 * sky / (kSkies - 1));
    tSkyDice dice = {(uint32_t)sky * 7919u + 13u};
    gScore.lives = 1 + sky % 4;
    gSettings.gameModes[kModeTimeless] = sky % 5 == 2;
    if (sky % 2 == 1) WorkingLayersScribble(dice);
    // Templates in every turn, not only the first.
    for (int id = 0; id < kSegmentCount; id++)
      for (int turns = dice.Roll(4); turns > 0; turns--) SegmentTemplateRotate(id);
    for (int id = 0; id < kSegmentCount; id++) {
      SeedRand(sky * 92 + id);
      tSearchState before, game, plain;
      before.Take(0);
      game.Take(HelpfulOverrideFind(id));
      before.Restore();
      plain.Take(PlainOverrideFind(id));
      const std::string difference = StateDifference(game, plain);
      ASSERT_EQ(difference, "") << "sky " << sky << ", id " << id;
      compared++;
      found += game.suggestion.found;
    }
  }
  EXPECT_EQ(compared, kSkies / kShards * kSegmentCount);
  // The skies exercise the finders: most searches place something.
  EXPECT_GT(found, compared / 2);
}

INSTANTIATE_TEST_SUITE_P(SkyShares, PlacementDifferential, ::testing::Range(0, kShards));

std::vector<int> MaskTake() {
  std::vector<int> mask;
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) mask.push_back(gSky[x][y].inLoop);
  return mask;
}

// The practice rounds measure a piece of the sky as one piece put back into
// the mask: the placement test and the chain and loop measures in single
// mode.
TEST(PlacementSingleDifferential, SinglePieceMeasuresMatchThePlainSearch) {
  PlacementReset();
  for (int sky = 0; sky < kSkies; sky += 3) {
    RandomSkyBuild(5300 + sky, 90 * sky / (kSkies - 1));
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        const int kind = gSky[x][y].kind;
        if (!KindIsPath(kind)) continue;
        SCOPED_TRACE(::testing::Message() << "sky " << sky << " cell " << x << "," << y);
        gSky[x][y].kind = kKindEmpty;
        int len, gap, len2, gap2;
        const uint8_t placed = SkySegmentTryPlace(kind, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr);
        const std::vector<int> mask = MaskTake();
        const int loop = SkyLoopLength(kind, x, y, 1);
        SkyChainGap(x, y, kind, &len, &gap, 1);
        ASSERT_EQ(placed, PlainTryPlace(kind, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr));
        ASSERT_EQ(mask, MaskTake());
        ASSERT_EQ(loop, PlainLoopLength(kind, x, y, 1));
        PlainChainGap(x, y, kind, &len2, &gap2, 1);
        ASSERT_EQ(len, len2);
        ASSERT_EQ(gap, gap2);
        // An occupied cell is refused and leaves the mask a copy of the kinds.
        gSky[x][y].kind = kind;
        const uint8_t refused = SkySegmentTryPlace(kind, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr);
        const std::vector<int> copy = MaskTake();
        ASSERT_EQ(refused, PlainTryPlace(kind, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr));
        ASSERT_EQ(copy, MaskTake());
      }
  }
}

}  // namespace
