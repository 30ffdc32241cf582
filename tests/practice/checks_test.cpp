// The checks that vet round 13's sky and end rounds 6 and 8, on text skies.
#include "practice_fixture.h"

namespace {

// Skies drawn as text go through one round check each, and the answer or the score flags are
// compared with a table. The first character is cell (1, 1), so this straight lies at (5, 4) and
// its ends face (4, 4) and (6, 4). The way round is (4, 4), (4, 3), (5, 3), (6, 3), (6, 4): five
// cells, still refused.
const char *kLoneStraight =  // ends 5 empty cells apart
    "...............\n"
    "...............\n"
    "...............\n"
    "....-..........\n";
const char *kTwoStraights =  // ends 6 empty cells apart
    "...............\n"
    "...............\n"
    "...............\n"
    "....--.........\n";
const char *kSharedEnd =  // both ends point into (5, 5)
    "...............\n"
    "...............\n"
    "...............\n"
    "...43..........\n"
    "...|...........\n"
    "...56..........\n";

// Gaps of 5 and 6 pin both sides of the limit. The shared end is a gap of 1, and a sky without a
// chain is refused too.
TEST_F(Practice, GapCheckWantsMoreThanFiveCellsBetweenTheEnds) {
  const struct {
    const char *sky;
    uint8_t accepted;
  } cases[] = {
      {"", 0},
      {kLoneStraight, 0},
      {kTwoStraights, 1},
      {kSharedEnd, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sky);
    SkyFromText(c.sky);
    const std::string before = SkyToText();
    EXPECT_EQ(TutorialGapCheck(), c.accepted);
    EXPECT_EQ(SkyToText(), before);  // the piece is back in its cell
  }
}

enum tRoundAfter { kGoesOn, kWon, kLost };

// A case starts with one life, so the outcome shows in where it went: kept, moved to savedLives by
// a win, or gone from both by a loss.
void RoundAfterExpect(tRoundAfter after) {
  EXPECT_EQ(gScore.gameOver, after == kGoesOn ? 0 : 1);
  EXPECT_EQ(gScore.roundWon, after == kWon ? 1 : 0);
  EXPECT_EQ(gScore.lives, after == kGoesOn ? 1 : 0);
  EXPECT_EQ(gScore.savedLives, after == kWon ? 1 : 0);
}

// The chain that can still close need not hold a fixed piece: in the fifth case the fixed straight
// at (1, 1) is stuck at the edge, yet the loose one at (5, 4) keeps the round going.
TEST_F(Practice, RoundEightEndsWhenNoFixedPieceIsLeftOrNoChainCanClose) {
  const struct {
    const char *name;
    const char *sky;
    const char *fixed;
    tRoundAfter after;
  } cases[] = {
      {"no fixed piece left", kLoneStraight, nullptr, kWon},
      {"both ends into one cell", kSharedEnd, ".\n.\n.\n...f", kGoesOn},
      {"a chain against the field's edge", "-", "f", kLost},
      {"a chain facing a cloud", "-#", "f", kLost},
      {"a closable chain elsewhere", "-\n.\n.\n....-", "f", kGoesOn},
      {"a closed loop and a blocked chain", "43-\n56.", "f.f", kLost},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    gScore = tScore{};
    gScore.lives = 1;
    SkyFromText(c.sky, c.fixed);
    TutorialRound8EndCheck();
    RoundAfterExpect(c.after);
  }
}

TEST_F(Practice, RoundSixIsLostOnceNoGroupIsWholeAndOneIsBroken) {
  // Group 1 on row 1, group 2 on row 3, three pieces each.
  const struct {
    const char *name;
    const char *sky;
    tRoundAfter after;
  } cases[] = {
      {"both whole", "---\n...\n---", kGoesOn},
      {"first whole, second broken", "---\n...\n-.-", kGoesOn},
      {"first broken, second whole", "--.\n...\n---", kGoesOn},
      {"first broken, second gone", ".-.\n...\n...", kLost},
      {"both broken", "-..\n...\n..-", kLost},
      {"both gone", "", kGoesOn},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    gScore = tScore{};
    gScore.lives = 1;
    memset(gTutorialGroups, 0, sizeof gTutorialGroups);
    for (int x = 1; x <= 3; x++) {
      gTutorialGroups[0][x][1] = 1;
      gTutorialGroups[0][x][3] = 2;
    }
    // Layer 1 stores a group's full size at its number minus one, so with 3 here a group is broken
    // at one or two pieces and gone at none.
    gTutorialGroups[1][0][0] = 3;
    gTutorialGroups[1][1][0] = 3;
    SkyFromText(c.sky);
    TutorialRound6EndCheck();
    RoundAfterExpect(c.after);
  }
}

}  // namespace
