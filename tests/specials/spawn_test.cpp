// Bringing segments into the sky: the choice loop, its filters and
// fallbacks, ice, steel and multiplier pieces and the start position.
#include <cstring>

#include "platform/input.h"
#include "sky/generator.h"
#include "specials/specials_fixture.h"

namespace {

// Each test arranges the shared globals (gSky, gSettings, gScore, the random seed), calls
// SegmentSpawn and reads what it left in gSegment and gScore. The fixture resets that state before
// a test; one that compares several settings calls SpecialsReset itself between them. No segment
// is dropped between spawns, so the long loops watch the choice alone. Those loops check rules of
// chance by counting over many spawns.
class Spawn : public Specials {};

// Looks at the current gSegment, so it has to be asked before the next spawn replaces the piece.
bool HasMultiplier() {
  for (int m : gSegment.multipliers)
    if (m != 0) return true;
  return false;
}

TEST_F(Spawn, FullSkyEndsTheGame) {
  SkyFillClouds();
  SegmentSpawn();
  EXPECT_EQ(gScore.gameOver, 2);
  EXPECT_EQ(gScore.lives, 0);
}

TEST_F(Spawn, OverGameKeepsItsEnd) {
  SkyFillClouds();
  gScore.gameOver = 1;
  SegmentSpawn();
  // The full sky would set 2, as in the test before; an end already recorded must not be
  // overwritten.
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gSegment.id, kSegStraight);

  // Fall: once the game is over no entry is tried at all.
  SpecialsReset();
  gSettings.gameType = 5;
  gScore.gameOver = 1;
  SegmentSpawn();
  EXPECT_EQ(gScore.gameOver, 1);
}

TEST_F(Spawn, StartCellAndClockReset) {
  gScore.clock = 200;
  gScore.clockWarned = 1;
  SeedRand(5);
  SegmentSpawn();
  EXPECT_GE(gSegment.x, 1);
  EXPECT_LE(gSegment.x, 12);
  EXPECT_GE(gSegment.y, 1);
  EXPECT_LE(gSegment.y, 5);
  // Cells are 50 wide with an offset of 50, so a start at x = 4 gives a target of 250.
  EXPECT_EQ(gSegment.targetX, 50.0 * gSegment.x + 50);
  EXPECT_EQ(gSegment.drawY, 50.0 * gSegment.y + 50);
  EXPECT_EQ(gScore.clock, 0);
  EXPECT_EQ(gScore.clockWarned, 0);
  // Each clock must be a whole number from 0 to 7; the cast comparison refuses fractions.
  for (double c : gSegment.cellClock) EXPECT_TRUE(c >= 0 && c <= 7 && c == (int)c);
}

// Count of star segments among n spawns on a sky where they may come.
int StarsDealt(int setting, int n) {
  // Every call starts from the same state and the same seed, so the setting is the only thing that
  // differs between two counts.
  SpecialsReset();
  SkyScatterFew();
  gScore.level = 12;
  gSettings.gameFrequencies[kFreqStars] = setting;
  SeedRand(3);
  int stars = 0;
  for (int i = 0; i < n; i++) {
    SegmentSpawn();
    stars += gSegment.id == kSegStar;
  }
  return stars;
}

TEST_F(Spawn, StarsSettingChangesTheDeal) {
  int none = StarsDealt(0, 2000), less = StarsDealt(1, 2000), normal = StarsDealt(2, 2000),
      lots = StarsDealt(4, 2000);
  EXPECT_EQ(none, 0);
  EXPECT_GT(less, 0);
  EXPECT_LT(less, normal);
  // A bare "more than normal" could pass by luck, so a quarter more is asked for: with 100 stars
  // at normal, lots needs at least 126.
  EXPECT_GT(lots, normal + normal / 4);
}

TEST_F(Spawn, DropletsNoneNeverDealsDroplets) {
  SkyScatterFew();
  gScore.level = 30;
  gSettings.gameFrequencies[kFreqDroplets] = 0;
  for (int i = 0; i < 2000; i++) {
    SegmentSpawn();
    ASSERT_FALSE(SegmentIsDroplet(gSegment.id));
  }
}

TEST_F(Spawn, WinterFreezesEveryPathSegment) {
  gSettings.gameModes[kModeWinter] = 1;
  gScore.level = 6;
  int paths = 0;
  for (int i = 0; i < 1000; i++) {
    SegmentSpawn();
    if (!SegmentIsPath(gSegment.id)) continue;
    paths++;
    EXPECT_GE(gSegment.ice, 1);
    EXPECT_FALSE(HasMultiplier());
  }
  // Other segments are skipped above, so this makes sure the loop really checked enough path
  // pieces.
  EXPECT_GT(paths, 900);
}

TEST_F(Spawn, MultiplierCooldownSpacesMultiplierPieces) {
  gScore.level = 3;
  // These values let the first multiplier piece pass whatever its index, as i + 100 is never below
  // 0.
  int last = -100, lastCooldown = 0, count = 0;
  for (int i = 0; i < 20000; i++) {
    SegmentSpawn();
    if (!HasMultiplier()) continue;
    // The gap is set by the previous piece, not this one: after a kind 3 at spawn 40, the next
    // multiplier may come at spawn 50 at the earliest.
    EXPECT_GE(i - last, lastCooldown);
    EXPECT_LT(gSegment.ice, kIceSteel) << "a steel segment carries no multiplier";
    int kind = 0;
    for (int m : gSegment.multipliers) kind = m ? m : kind;
    // The higher the multiplier, the shorter the wait: 10 spawns after a 3, 15 after a 2 and 20
    // otherwise.
    lastCooldown = kind == 3 ? 10 : (kind == 2 ? 15 : 20);
    last = i;
    count++;
  }
  EXPECT_GT(count, 10);
}

TEST_F(Spawn, SteelNeedsTheLeastDifficulty) {
  struct {
    int setting, difficulty;
    // At setting 2 steel is absent at difficulty 3 and present at 4, setting 3 has it even at
    // difficulty 0, and setting 0 keeps it out even at 5.
    bool steel;
  } cases[] = {{2, 3, false}, {1, 3, false}, {2, 4, true}, {3, 0, true}, {0, 5, false}};
  for (auto t : cases) {
    SpecialsReset();
    gScore.level = 10;
    gSettings.difficulty = t.difficulty;
    gSettings.gameFrequencies[kFreqSteel] = t.setting;
    gSettings.gameFrequencies[kFreqFrozen] = 0;
    int steel = 0;
    for (int i = 0; i < 2000; i++) {
      SegmentSpawn();
      if (gSegment.ice == kIceSteel) {
        steel++;
        EXPECT_TRUE(SegmentIsPath(gSegment.id));
        EXPECT_FALSE(HasMultiplier());
      }
    }
    // Only whether steel came at all is compared, not how much of it.
    EXPECT_EQ(steel > 0, t.steel) << "setting " << t.setting << " difficulty " << t.difficulty;
  }
}

TEST_F(Spawn, MouseStartKeepsTheTemplateInTheField) {
  gSettings.mouseControl = 1;
  gMousePos[0] = 0;
  gMousePos[1] = 599;
  gTutorialRound = kRoundScatter;  // deals its list, each in a random orientation
  bool seen[2] = {};
  for (int i = 0; i < 40; i++) {
    gScore.segments = i % 10;
    SegmentSpawn();
    int(*shape)[3] = SegmentShapeGet();
    // The 3x3 box may hang over the left edge only by an empty column: at x = 0 its first column
    // lies outside the field, which starts at 1.
    int expectX = ShapeColumnHasCell(shape, 0) ? 1 : 0;
    EXPECT_EQ(gSegment.x, expectX);
    // Likewise at the bottom: a box at y = 7 covers rows 7 to 9 while the field ends at 8, so a
    // filled last row holds it at 6.
    EXPECT_EQ(gSegment.y, ShapeRowHasCell(shape, 2) ? 6 : 7);
    EXPECT_EQ(gSegment.drawX, 50.0 * gSegment.x + 50);
    seen[expectX] = true;
  }
  // Both kinds of template must have turned up, or one of the two start columns went untested.
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(Spawn, HelpfulModeArrivesAtTheSuggestion) {
  gSettings.gameModes[kModeHelpful] = 1;
  for (int i = 0; i < 30; i++) {
    SegmentSpawn();
    ASSERT_EQ(OverrideCopy.found, 1) << i;
    EXPECT_EQ(OverrideCopy.type, gSegment.id);
    EXPECT_EQ(gSegment.x, OverrideCopy.x);
    EXPECT_EQ(gSegment.y, OverrideCopy.y);
    EXPECT_EQ(gSegment.targetX, 50.0 * OverrideCopy.x + 50);
    // The orientation has to match too, as a place found for one turn of the piece need not fit
    // another.
    EXPECT_EQ(memcmp(SegmentShapeGet(), OverrideCopy.piece, sizeof OverrideCopy.piece), 0);
    // The spawn uses up the working suggestion, which is why the checks above read the copy.
    EXPECT_EQ(gOverride.found, 0);
  }
}

// Clouds everywhere but one cell walled in by gold, no special pieces:
// only the single pieces fit, and they still get a place.
TEST_F(Spawn, HelpfulModeOnANearlyFullSky) {
  gSettings.gameModes[kModeHelpful] = 1;
  for (int i = 0; i < kFreqCount; i++) gSettings.gameFrequencies[i] = 0;
  SkyFillClouds();
  gSky[5][4].kind = kKindEmpty;
  gSky[4][4].kind = gSky[6][4].kind = gSky[5][3].kind = gSky[5][5].kind = kKindGold;
  SegmentSpawn();
  EXPECT_EQ(gScore.gameOver, 0);
  EXPECT_TRUE(SegmentIsSingle(gSegment.id));
  EXPECT_EQ(OverrideCopy.found, 1);
  // The position is the box's top left corner, one less than its centre both ways, so the hole at
  // (5, 4) gives (4, 3).
  EXPECT_EQ(gSegment.x, 4);
  EXPECT_EQ(gSegment.y, 3);
}

TEST_F(Spawn, TimelessCountsDropletCellsAndStarsOnClouds) {
  gSettings.gameType = 3;  // Kumo: stars and droplet groups only
  gSettings.gameModes[kModeTimeless] = 1;
  gSettings.difficulty = 4;  // droplet group 81: three cells
  gScore.kumoStars = gScore.kumoDroplets = 5;
  SegmentSpawn();
  EXPECT_EQ(gSegment.id, 81);
  EXPECT_EQ(gScore.dropletCells, 3);
  // The empty sky gave a droplet group; a single cloud is enough to make the next piece a star,
  // which is counted in turn while the droplet cells stay at 3.
  gSky[4][4].kind = kKindCloud;
  SegmentSpawn();
  EXPECT_EQ(gSegment.id, kSegStar);
  EXPECT_EQ(gScore.starsOnClouds, 1);
  EXPECT_EQ(gScore.dropletCells, 3);
}

TEST_F(Spawn, StarSpinsAwayFromItsSide) {
  gTutorialRound = kRoundStar;
  gSky[3][3].kind = 1;
  for (int i = 0; i < 20; i++) {
    SegmentSpawn();
    ASSERT_EQ(gSegment.id, kSegStar);
    // The turn is towards the far side: a star at x = 6 gets 1, one at x = 7 gets -1.
    EXPECT_EQ(gSegment.targetAngle, gSegment.x < 7 ? 1 : -1);
  }
}

TEST_F(Spawn, FallSegmentsEnterAtTheRight) {
  gSettings.gameType = 5;
  gScore.level = 1;
  SegmentSpawn();
  EXPECT_EQ(gScore.segments, 1);
  EXPECT_EQ(gSegment.phase, kPhaseSteering);
  EXPECT_EQ(gSegment.y, 3);
  // This is beyond the regular start range, which ends at 12, and the piece is already being
  // steered.
  EXPECT_GE(gSegment.x, 13);
  EXPECT_EQ(gScore.multiplierCooldown, 0);
}

}  // namespace
