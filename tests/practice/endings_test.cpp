// Every round played to its end through the game frame: lost with its one
// life, won through its own rule, then the delay and the way back to the
// title without the top-scores dialog.
#include "practice_fixture.h"

#include "render/lemons_frog.h"
#include "sky/drop.h"
#include "sky/generator.h"
#include "sky/lives.h"
#include "sky/specials.h"

namespace {

constexpr double kFrameMs = 96;  // six whole steps a frame
constexpr int kTicksPerFrame = 6;

class Endings : public Practice {
 protected:
  void RoundStart(int round) {
    gTutorialRound = round;
    GameStartStatsCount();
    NewGame();
    gSegment.phase = kPhaseSteering;
    now = 0;
  }
  // Runs frames until the game frame answers false; the ticks it ran, or -1
  // when it was still running after maxTicks. The first skipTicks of a long
  // wait pass in coarse update steps without frames.
  int TicksUntilTitle(int maxTicks, int skipTicks = 0) {
    constexpr int kCoarseTicks = 50;
    int ticks = 0;
    for (; ticks + kCoarseTicks <= skipTicks; ticks += kCoarseTicks)
      if (!GameUpdate(kCoarseTicks)) return -1;
    for (; ticks <= maxTicks; ticks += kTicksPerFrame) {
      now += kFrameMs;
      ClockSet(now);
      if (!GameFrame()) return ticks;
      KeysRelease();
    }
    return -1;
  }
  double now = 0;
};

void FieldKindsAndIceClear() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      gSky[x][y].kind = kKindEmpty;
      gSky[x][y].ice = 0;
    }
}

// Each round's own way to be won, from its set-up.
void WinRoundOne() {
  gScore.level = 5;
  TemplatesAsPieces();
  ResolveField();
}
void WinByLastDroplet() {
  SkyClear();
  gSky[5][4].kind = kKindHorizontal;
  SegmentPlace(kSegDroplet, 4, 3);
  SegmentDrop();
}
void WinByFirstLoop() {
  TemplatesAsPieces();
  ResolveField();
}
void WinByLastRotation() {
  SkyClear();
  SegmentPlacedResolve();
}
void WinByClearingLoop() {
  SkyFromText("43\n56");
  ResolveField();
}
void WinByNoFixedPiece() {
  SkyClear();
  TutorialRound8EndCheck();
}
void WinByFourthLoop() {
  TutorialSkyFrost();
  gScore.level = 4;
  FieldKindsAndIceClear();
  TemplatesAsPieces();
  ResolveField();
}
void WinBySteelLoop() {
  FieldKindsAndIceClear();
  TemplatesAsPieces();
  ResolveField();
}
void WinBySixthLoop() {
  SkyFromText("43\n56");
  SkyLayerFromText(kSkyTextTemplateKind, "43\n56");
  gScore.loops = 5;
  ResolveField();
}
void WinByEmptyField() {
  SkyClear();
  SegmentSpawn();
}
void WinByFrogHop() {
  // The frog's sign has gone down after the last combo: it hops out.
  gFrog = tFrog{};
  gFrog.x = 50;
  gFrog.state = 4;
  gFrog.timeline = 200;
  for (int i = 0; i < 300 && !gScore.gameOver; i++) FrogUpdate(1.0);
}
void WinByEleventhChoice() {
  gScore.segments = 10;
  SegmentSpawn();
}

struct tEnding {
  int round;
  void (*win)();  // null: the round cannot be won
};

const tEnding kEndings[] = {
    {1, WinRoundOne},       {2, nullptr},           {3, nullptr},
    {4, WinByLastDroplet},  {5, WinByFirstLoop},    {6, WinByLastRotation},
    {7, WinByClearingLoop}, {8, WinByNoFixedPiece}, {9, WinByFourthLoop},
    {10, WinBySteelLoop},   {11, WinBySixthLoop},   {12, WinByEmptyField},
    {13, WinByEmptyField},  {14, WinByFrogHop},     {15, WinByEleventhChoice},
};

TEST_F(Endings, LosingTheOneLifeWaitsFiveHundredTicks) {
  for (const tEnding &e : kEndings) {
    SCOPED_TRACE(kPracticeRounds[e.round].title);
    PracticeReset();
    RoundStart(e.round);
    gScore.loops = 3;
    gSettings.practiceBest = 2;
    KeyHold(kTestKeyAbandon);
    ASSERT_GE(TicksUntilTitle(600), 500);
    EXPECT_EQ(gScore.roundWon, 0);
    EXPECT_GE(gScore.gameOverDelay, 500);
    EXPECT_LT(gScore.gameOverDelay, 500 + kTicksPerFrame);
    EXPECT_EQ(gDialog, nullptr);
    EXPECT_EQ(gSettings.practiceBest, e.round == 2 ? 3 : 2);
  }
}

TEST_F(Endings, WinningWaitsAHundredThousandTicks) {
  for (const tEnding &e : kEndings) {
    if (!e.win) continue;
    SCOPED_TRACE(kPracticeRounds[e.round].title);
    PracticeReset();
    RoundStart(e.round);
    e.win();
    ASSERT_EQ(gScore.gameOver, 1);
    ASSERT_EQ(gScore.roundWon, 1);
    EXPECT_EQ(gScore.savedLives, 1);
    ASSERT_GE(TicksUntilTitle(100100, 99000), 100000);
    EXPECT_LT(gScore.gameOverDelay, 100000 + kTicksPerFrame);
    EXPECT_EQ(gDialog, nullptr);
  }
}

}  // namespace
