// The about box: the credits roll and the Close button with its countdown.
#include <cmath>

#include "blocks_fixture.h"

namespace {

using AboutBox = BlocksTest;

// The credits tests call CreditsStart, CreditLineAdd and CreditsUpdate directly and read the line
// records and the roll's clock. The button tests send one input event per step and follow the
// hover, pressed and countdown globals until gAboutOpen drops. Both work on shared state, and the
// box runs a blocks game behind it whose state must outlive closing and reopening.
TEST_F(AboutBox, TheRollStartsFromEachSideInDrawOrder) {
  // sides of the 24 lines: 1 top, 2 a side edge, 3 bottom, 4 left, 5 right
  const int sides[24] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 2, 3, 1, 3, 1, 3, 4, 5, 4, 5, 4, 5};
  for (uint32_t seed : {5u, 42u, 4711u}) {
    SeedRand(seed);
    CreditsStart();
    // The same seed replays the draws CreditsStart made, so the loop has to draw in line order and
    // exactly as often: once for top and bottom, twice for a side edge, not at all for sides 4 and
    // 5.
    SeedRand(seed);
    for (int i = 0; i < 24; i++) {
      const tCreditLine& line = gCredits[i];
      double x = 0, y = 0;
      switch (sides[i]) {
        case 1: x = Rand() % 600 + 50; y = 50; break;
        case 2: {
          // The edge is drawn before the height; swapping the two would shift every later line's
          // numbers.
          const int edge = Rand();
          x = edge % 2 == 1 ? 650 : 50;
          y = Rand() % 530 + 50;
          break;
        }
        case 3: x = Rand() % 600 + 50; y = 550; break;
        case 4: x = 50; y = line.targetY; break;
        case 5: x = 650; y = line.targetY; break;
      }
      EXPECT_EQ(line.active, 1) << i;
      EXPECT_EQ(line.x, x) << seed << " line " << i;
      EXPECT_EQ(line.y, y) << seed << " line " << i;
      EXPECT_EQ(line.alpha, 1.0) << i;
    }
    EXPECT_EQ(gCredits[24].active, 0);
  }
  EXPECT_EQ(gCredits[0].start, 10);
  EXPECT_EQ(gCredits[0].hold, 300.0);
  EXPECT_EQ(gCredits[2].targetX, 381.0);
  EXPECT_EQ(gCredits[2].image, 14);
  EXPECT_EQ(gCredits[23].image, 23);
  EXPECT_EQ(gCredits[23].start, 3300);
  // a 26th line finds no slot
  CreditLineAdd(1, 1, 1, 1, 4, 0);
  // The call before took the last free record, index 24, so this one has nowhere to go.
  CreditLineAdd(1, 1, 1, 1, 4, 0);
  EXPECT_EQ(gCredits[24].active, 1);
}

TEST_F(AboutBox, ALineWaitsGlidesHoldsAndFades) {
  CreditsClear();
  CreditLineAdd(5, 10, 350, 200, 4, 3);
  tCreditLine& line = gCredits[0];
  EXPECT_EQ(line.x, 50.0);
  for (int i = 0; i < 5; i++) CreditsUpdate(1);
  EXPECT_EQ(line.x, 50.0);  // not before its start tick
  // With a start of 5 the first five updates leave the line alone and the sixth moves it, by a
  // twentieth of the 300 to go: 50 becomes 65.
  CreditsUpdate(1);
  EXPECT_DOUBLE_EQ(line.x, 50 + 300 / 20.0);
  int glide = 1;
  while (std::fabs(line.targetX - line.x) >= 2 && glide < 500) {
    CreditsUpdate(1);
    glide++;
  }
  // A twentieth of the remaining way per step leaves 300 * 0.95^n, which falls below 2 at about n
  // = 98. A steady 15 per step would arrive in some 20.
  EXPECT_GT(glide, 50);
  EXPECT_LT(glide, 150);
  // The hold does not run during the glide, so all 10 ticks are left on arrival.
  EXPECT_EQ(line.hold, 10.0);
  for (int i = 0; i < 10; i++) CreditsUpdate(1);
  EXPECT_EQ(line.hold, 0.0);
  int fade = 0;
  while (line.alpha > 0) {
    CreditsUpdate(1);
    fade++;
  }
  EXPECT_EQ(fade, 34);
  // The update that brings alpha to 0 leaves the record in use; the next one frees it.
  EXPECT_EQ(line.active, 1);
  CreditsUpdate(1);
  EXPECT_EQ(line.active, 0);
}

TEST_F(AboutBox, TheRollRestartsPastItsEndAndStandsUnderTheStatistics) {
  CreditsStart();
  for (int i = 0; i < 3850; i++) CreditsUpdate(1);
  EXPECT_EQ(gCreditsClock, 3850.0);
  // The clock may stand at 3850; the update after that starts the roll again with its 24 lines.
  CreditsUpdate(1);
  EXPECT_EQ(gCreditsClock, 0.0);
  EXPECT_EQ(gCredits[23].active, 1);
  EXPECT_EQ(gCredits[24].active, 0);

  for (int i = 0; i < 40; i++) CreditsUpdate(1);
  const double x = gCredits[0].x;
  gBlocksGame.showStats = 1;
  for (int i = 0; i < 40; i++) CreditsUpdate(1);
  EXPECT_EQ(gCreditsClock, 40.0);
  EXPECT_EQ(gCredits[0].x, x);
  gBlocksGame.showStats = 0;
  CreditsUpdate(1);
  EXPECT_EQ(gCreditsClock, 41.0);
  EXPECT_NE(gCredits[0].x, x);
}

TEST_F(AboutBox, ReopeningRestartsTheRollButNotTheGame) {
  gBlocksGame.score = 1234;
  gBlocksGame.showGhost = 1;
  ShapeAt(5, 3, 6);
  CreditsStart();
  Steps(300);
  gAboutMessage = kAboutMessageGhostOn;
  gAboutMessageTimer = 50;
  // A countdown of 1 runs out in the next step, which closes the box.
  gAboutCloseCountdown = 1;
  Step();
  EXPECT_EQ(gAboutOpen, 0);
  // Taken after the steps, since the piece may have fallen from where ShapeAt put it.
  const int row = gBlocksGame.row;
  gAboutOpen = 1;
  CreditsStart();
  AboutOpenReset();
  EXPECT_EQ(gCreditsClock, 0.0);
  EXPECT_EQ(gAboutCloseCountdown, 0.0);
  EXPECT_EQ(gAboutMessageTimer, 0.0);
  EXPECT_EQ(gBlocksGame.score, 1234);
  EXPECT_EQ(gBlocksGame.showGhost, 1);
  EXPECT_EQ(gBlocksGame.row, row);
  EXPECT_EQ(gBlocksGame.shape, 5);
}

TEST_F(AboutBox, CloseButtonPressDragAndRelease) {
  // pressed, dragged off and released outside: still open
  StepEvent(kEventMouseMove, 340, 430);
  EXPECT_EQ(gAboutCloseHover, 1);
  StepEvent(kEventLeftDown, 340, 430, 0, 1);
  EXPECT_EQ(gAboutClosePressed, 1);
  EXPECT_EQ(SoundPlays(kSoundTitleButton), 1);
  // Leaving the button with the mouse held keeps it pressed; where the release happens decides
  // whether it counts.
  StepEvent(kEventMouseMove, 200, 430, 0, 1);
  EXPECT_EQ(gAboutClosePressed, 1);
  StepEvent(kEventLeftUp, 200, 430);
  EXPECT_EQ(gAboutClosePressed, 0);
  EXPECT_EQ(gAboutCloseHover, 0);
  // More steps than the delayed close after Escape takes, so a countdown started by mistake would
  // have closed the box by now.
  Steps(10);
  EXPECT_EQ(gAboutOpen, 1);
  // the corners of the button count, one pixel beyond does not
  const int points[][3] = {{311, 422, 1}, {374, 444, 1}, {310, 430, 0}, {340, 445, 0}};
  for (const auto& p : points) {
    StepEvent(kEventMouseMove, p[0], p[1]);
    EXPECT_EQ(gAboutCloseHover, p[2]) << p[0] << "," << p[1];
  }
  // a click closes in the same step as the release
  StepEvent(kEventLeftDown, 320, 440, 0, 1);
  StepEvent(kEventLeftUp, 320, 440);
  EXPECT_EQ(gAboutOpen, 0);
  // The countdown keeps its 1 after closing; AboutOpenReset clears it when the box opens again.
  EXPECT_EQ(gAboutCloseCountdown, 1.0);
}

TEST_F(AboutBox, EscapeShowsThePressAndClosesFourStepsLater) {
  StepEvent(kEventKey, 0, 0, kKeyEscape);
  EXPECT_EQ(gAboutClosePressed, 1);
  EXPECT_EQ(gEscapeLatch, 1);
  EXPECT_EQ(gEnterLatch, 1);
  EXPECT_EQ(SoundPlays(kSoundTitleButton), 1);
  // With the latch released, only the countdown already running can make the box ignore the second
  // Escape.
  gEscapeLatch = 0;
  StepEvent(kEventKey, 0, 0, kKeyEscape);  // a second Escape does nothing
  EXPECT_EQ(SoundPlays(kSoundTitleButton), 1);
  EXPECT_EQ(gEscapeLatch, 0);
  // The second Escape's step was the first after the press and these are the second and third, so
  // the box closes on the fourth.
  Steps(2);
  EXPECT_EQ(gAboutOpen, 1);
  Step();
  EXPECT_EQ(gAboutOpen, 0);
  EXPECT_EQ(gAboutClosePressed, 1);  // drawn pressed to the end
  // with the latch still set from the title, Escape waits for a release
  BlocksStateReset();
  gEscapeLatch = 1;
  StepEvent(kEventKey, 0, 0, kKeyEscape);
  EXPECT_EQ(gAboutClosePressed, 0);
  // while closing, the game keeps running
  gEscapeLatch = 0;
  StepEvent(kEventKey, 0, 0, kKeyEscape);
  ShapeAt(0, 4, 3);
  // The clock is set far enough on that a single step drops the piece from row 3 to 4.
  gBlocksGame.fallClock = 70;
  Step();
  EXPECT_EQ(gBlocksGame.row, 4);
}

}  // namespace
