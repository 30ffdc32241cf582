// The head-up display by game type, the clock, bell, eyes and icons, and
// their small animations.
#include <string>

#include "render/hud.h"
#include "render_fixture.h"
#include "support/quads.h"

namespace {

// The stone digits and word labels are cut from a 128-pixel square image.
tQuadRegion StoneDigit(char digit) {
  // The art is looked up by name, so the digit is made into a one-character string.
  const char name[2] = {digit, 0};
  return ArtQuadRegion("stensiffror.tga", name, 128, 128);
}

// One drawn element: a counter in stone digits, or a word label drawn at its
// width from its named rectangle of the stone image or of a Kumo highlight.
struct tHudItem {
  // The bottom left corner of the element; Expand places its quads upward and to the right from
  // here.
  int x, y;
  std::string digits;  // a counter; empty for a label
  const char* label;   // the label's name in the art
  int width;           // drawn this wide
  int slot;            // the label's image
};

tHudItem D(int x, int y, const char* digits) { return {x, y, digits, nullptr, 0, kTexStoneDigits}; }
tHudItem L(int x, int y, const char* label, int width) { return {x, y, "", label, width, kTexStoneDigits}; }
// Frame 0 or 1 picks one of two consecutive texture slots starting at kTexHighlightStone.
tHudItem Kumo(int x, int y, const char* label, int width, int frame) {
  return {x, y, "", label, width, kTexHighlightStone + frame};
}

// The scramble label is read a third of a texel past the art's word to its
// right (the label table's own edge).
constexpr double kScrambleRightEdge = 0.98675;

// A quad as the items want it: its image and place, and the rectangle it shows.
struct tHudQuad {
  tQuadWant want;
  tQuadRegion region;
  bool scramble;
};

// Turns items into the quads expected on screen, in the same order. A counter becomes one quad per
// digit and a label becomes a single quad.
std::vector<tHudQuad> Expand(const std::vector<tHudItem>& items) {
  std::vector<tHudQuad> out;
  for (const tHudItem& it : items) {
    if (it.label == nullptr) {
      // Digits are 16 pixels apart but 17 wide, so neighbours overlap by one: "234" at 620 gives
      // quads at 620, 636 and 652.
      for (size_t k = 0; k < it.digits.size(); k++)
        out.push_back({{kTexStoneDigits, it.x + 16.0 * k, (double)it.y, 0, -25, 17, 0}, StoneDigit(it.digits[k]),
                       false});
    } else if (it.slot == kTexStoneDigits) {
      // Wrapping the literal in std::string compares the text; comparing two char pointers would
      // compare addresses.
      out.push_back({{it.slot, (double)it.x, (double)it.y, 0, -17, (double)it.width, 0},
                     ArtQuadRegion("stensiffror.tga", it.label, 128, 128), it.label == std::string("scramble")});
    } else {
      out.push_back({{it.slot, (double)it.x, (double)it.y, 0, -16, (double)it.width, 0},
                     ArtFrameRegion("highlight_sten.tga", it.label, 128), false});
    }
  }
  return out;
}

// Compares quads by position, so the items must be listed in drawing order. The size check returns
// early on a mismatch, which keeps the indexing below within both lists.
void ExpectHud(const std::vector<tHudItem>& items) {
  const std::vector<tQuad> got = Recorded();
  const std::vector<tHudQuad> want = Expand(items);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++) {
    SCOPED_TRACE("quad " + std::to_string(i));
    if (!want[i].scramble) {
      ExpectQuadRegion(got[i], want[i].want, want[i].region);
      continue;
    }
    // the word's rectangle but for its right edge
    tQuad q = got[i];
    // The odd edge is checked on its own, then replaced in a copy by the art's edge, so the
    // ordinary comparison can still verify the rest of the quad.
    EXPECT_DOUBLE_EQ(q.s1, kScrambleRightEdge);
    q.s1 = (double)want[i].region.x1 / want[i].region.width;
    ExpectQuadRegion(q, want[i].want, want[i].region);
  }
}

// The state that selects a layout, and the items expected for it in drawing order.
struct tHudCase {
  const char* name;
  int gameType, lives, tesaGap, tutorialRound;
  std::vector<tHudItem> items;
};

// Adds a parameter to the shared render fixture, so the one test body runs once for each tHudCase
// listed below.
class HudTest : public RenderTest, public testing::WithParamInterface<tHudCase> {};

TEST_P(HudTest, ShowsTheCountersOfTheGameType) {
  const tHudCase& c = GetParam();
  SCOPED_TRACE(c.name);
  gSettings.gameType = c.gameType;
  gScore.lives = c.lives;
  gTutorialRound = c.tutorialRound;
  // Longer than its counter: the last seven digits, 2345678, are shown. Level 1234 likewise shows
  // as 234.
  gScore.score = 12345678;
  gScore.level = 1234;
  // The counters hold the same values in every case, whether or not the game type shows them, so
  // only the type, lives, gap and round can change the layout.
  gScore.loops = 5;
  gScore.segments = 3;
  gScore.quivaLoopsLeft = 6;
  gScore.pipeRotations = 4;
  gScore.kumoStars = 12;
  gScore.kumoDroplets = 3;
  HudDraw(c.tesaGap);
  ExpectHud(c.items);
}

// With 3 segments the regular game pads to "0003", while practice round 7 shows "0004". In type 2,
// one life gives "last round"; otherwise a gap of 1 gives "grow" with the level digits, and a gap
// of 0 gives "scramble" with "full" in their place. Type 4 draws its score 20 pixels higher than
// the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudTest,
    testing::Values(
        tHudCase{"regular", 0, 3, 0, 0,
                 {D(594, 551, "2345678"), D(620, 476, "234"), L(560, 474, "level", 53), D(540, 514, "0003"),
                  L(500, 511, "segments", 33), D(683, 514, "005"), L(622, 511, "loops", 54),
                  L(534, 548, "score", 54)}},
        tHudCase{"practice round 7 counts down", 0, 3, 0, 7,
                 {D(594, 551, "2345678"), D(620, 476, "234"), L(560, 474, "level", 53), D(540, 514, "0004"),
                  L(500, 511, "segments", 33), D(683, 514, "005"), L(622, 511, "loops", 54),
                  L(534, 548, "score", 54)}},
        tHudCase{"quiva", 1, 3, 0, 0,
                 {D(594, 551, "2345678"), D(634, 514, "6"), L(572, 511, "loops", 54), D(648, 476, "234"),
                  L(546, 474, "rotations", 95), L(534, 548, "score", 54)}},
        tHudCase{"tesa grow", 2, 7, 1, 0,
                 {D(594, 551, "2345678"), L(616, 511, "grow", 51), D(648, 476, "234"),
                  L(546, 474, "rotations", 95), L(559, 511, "then", 49), L(534, 548, "score", 54)}},
        tHudCase{"tesa scramble, full sky", 2, 4, 0, 0,
                 {D(594, 551, "2345678"), L(607, 511, "scramble", 71), L(648, 474, "full", 31),
                  L(546, 474, "rotations", 95), L(550, 511, "then", 49), L(534, 548, "score", 54)}},
        tHudCase{"tesa last round", 2, 1, 1, 0,
                 {D(594, 551, "2345678"), L(598, 511, "last round", 97), D(648, 476, "234"),
                  L(546, 474, "rotations", 95), L(541, 511, "then", 49), L(534, 548, "score", 54)}},
        tHudCase{"kumo", 3, 3, 0, 0,
                 {D(594, 551, "2345678"), Kumo(573, 472, "stars left", 64, 0), Kumo(542, 510, "droplets left", 90, 1),
                  D(634, 476, "12"), D(634, 514, "3"), L(534, 548, "score", 54)}},
        tHudCase{"pipe", 4, 3, 0, 0,
                 {D(594, 531, "2345678"), D(653, 491, "04"), L(551, 489, "rotations", 95),
                  L(534, 528, "score", 54)}},
        tHudCase{"fall", 5, 3, 0, 0,
                 {D(594, 551, "2345678"), D(620, 476, "234"), L(560, 474, "level", 53), D(540, 514, "0003"),
                  L(500, 511, "segments", 33), D(683, 514, "005"), L(622, 511, "loops", 54),
                  L(534, 548, "score", 54)}}));

TEST_F(RenderTest, StoneDigitsPickTheirAtlasCells) {
  StoneDigitsDraw(10, 20, "09");
  ASSERT_EQ(gQuadRecorder.count, 2);
  ExpectQuadRegion(gQuadRecorder.quads[0], {kTexStoneDigits, 10, 20, 0, -25, 17, 0}, StoneDigit('0'));
  ExpectQuadRegion(gQuadRecorder.quads[1], {kTexStoneDigits, 26, 20, 0, -25, 17, 0}, StoneDigit('9'));
}

// The level signs show the whole height of a half of the 64-pixel square
// plus and minus image.
tQuadRegion SignHalf(const char* label) { return ArtQuadRegion("plusminus.tga", label, 64, 64); }

// Two active entries at the same place differ only in kind and fade: kind 2 is the minus sign and
// kind 1 the plus. Fade becomes the alpha, capped at 1, so 1.5 draws opaque and 0.3 stays 0.3.
TEST_F(RenderTest, LevelSignsRiseInTheHud) {
  gLevelBurst[3] = {};
  gLevelBurst[3].active = 1;
  gLevelBurst[3].kind = 2;
  gLevelBurst[3].x = 600;
  gLevelBurst[3].y = 450;
  gLevelBurst[3].fade = 1.5;
  gLevelBurst[4] = gLevelBurst[3];
  gLevelBurst[4].kind = 1;
  gLevelBurst[4].fade = 0.3;
  HudDraw(0);
  // HudDraw also draws the counters, so only a minimum is required; the signs come first, in array
  // order.
  ASSERT_GE(gQuadRecorder.count, 2);
  const tQuad& minus = gQuadRecorder.quads[0];
  const tQuad& plus = gQuadRecorder.quads[1];
  ExpectQuadRegion(minus, {kTexPlusMinus, 600, 450, 0, -32, 32, 0}, SignHalf("minus half"));
  EXPECT_EQ(minus.a, 1);
  ExpectQuadRegion(plus, {kTexPlusMinus, 600, 450, 0, -32, 32, 0}, SignHalf("plus half"));
  EXPECT_EQ(plus.a, 0.3);
}

TEST_F(RenderTest, BellOrSnailShellByGameTypeAndMode) {
  struct tCase {
    int gameType, timeless;
    double bellTimer;
    int quads, slot;
    double swing;
  };
  const tCase cases[] = {
      {0, 0, 0, 2, kTexClockChime, 0},      {0, 0, 2.5, 6, kTexClockChime, 3.75},
      {4, 0, 1.5, 6, kTexClockChime, -2.25}, {0, 1, 5, 1, kTexSnailShell, 0},
      {1, 0, 5, 1, kTexSnailShell, 0},      {2, 0, 0, 1, kTexSnailShell, 0},
      {3, 0, 0, 1, kTexSnailShell, 0},      {5, 0, 0, 1, kTexSnailShell, 0},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gSettings.gameType = c.gameType;
    gSettings.gameModes[kModeTimeless] = c.timeless;
    gScore.bellTimer = c.bellTimer;
    // Set in every case; it must turn up as the angle of the bell's top, including when the body
    // is at rest and its swing is 0.
    gScore.clockShake = 7;
    ClockBellDraw();
    ASSERT_EQ(gQuadRecorder.count, c.quads) << "type " << c.gameType;
    EXPECT_EQ(SlotOf(gQuadRecorder.quads[0].texture), c.slot);
    if (c.quads > 1) {
      // The bell's body swings; its top shakes with the clock.
      ExpectQuadRegion(gQuadRecorder.quads[0],
                       {kTexClockChime, 400, 455, -17, -22, 15, 10, c.swing},
                       ArtQuadRegion("klockklang.tga", "body", 64, 64));
      ExpectQuadRegion(gQuadRecorder.quads[1], {kTexClockChime, 420, 461, -21, -26, 11, 6, 7},
                       ArtQuadRegion("klockklang.tga", "top", 64, 64));
    }
  }
}

TEST_F(RenderTest, ClockHandAndEyesTurn) {
  gScore.clock = 90;
  gScore.eyeAngleLeft = 10;
  gScore.eyeAngleRight = 350;
  ClockHandEyesDraw();
  ASSERT_EQ(gQuadRecorder.count, 3);
  // The clock value is negated for the hand, while the eye angles are passed on unchanged.
  EXPECT_EQ(gQuadRecorder.quads[0].angle, -90);
  EXPECT_EQ(gQuadRecorder.quads[0].x, 401);
  const tQuadRegion eyeball = ArtQuadRegion("eyeball.tga", "eyeball", 64, 64);
  ExpectQuadRegion(gQuadRecorder.quads[1], {kTexEyeball, 268, 459, -16, -16, 16, 16, 10}, eyeball);
  ExpectQuadRegion(gQuadRecorder.quads[2], {kTexEyeball, 284, 451, -16, -16, 16, 16, 350}, eyeball);
}

TEST_F(RenderTest, MushroomBlinksAsTheEffectRunsOut) {
  struct tCase {
    int ticks;
    bool shown;
  };
  // Tests both ends of each hidden stretch: 120 to 100, 80 to 60 and 40 to 20. The icon is back at
  // 99, 59 and 19, and is still shown at 0.
  const tCase cases[] = {{3750, true}, {121, true}, {120, false}, {100, false}, {99, true},
                         {81, true},   {80, false}, {60, false},  {59, true},   {41, true},
                         {40, false},  {20, false}, {19, true},   {0, true}};
  gScore.effectIconSize = 10;
  for (const tCase& c : cases) {
    QuadRecorderClear();
    EffectIconDraw(c.ticks, 1);
    EXPECT_EQ(gQuadRecorder.count == 1, c.shown) << c.ticks << " ticks left";
  }
  QuadRecorderClear();
  // 500 ticks is well before the blinking starts, so both calls draw. The second argument picks
  // the picture: 1 for small, 0 for reverse.
  EffectIconDraw(500, 1);
  EffectIconDraw(500, 0);
  // Size 10 gives 16 -/+ 10, so 6 to 26, and a height of 20.
  const tQuad& single = gQuadRecorder.quads[0];
  const tQuad& reverse = gQuadRecorder.quads[1];
  // The mushrooms are cut from a 64-pixel square image.
  ExpectQuadRegion(single, {kTexMushrooms, 700, 590, 6, -20, 26, 0},
                   ArtQuadRegion("svampar.tga", "small", 64, 64));
  // The half width is 10 * 19 / 16 = 11.875, giving 7.125 and 30.875, which are cut to the whole
  // pixels 7 and 30.
  ExpectQuadRegion(reverse, {kTexMushrooms, 700, 590, 7, -20, 30, 0},  // 19 -/+ 11.875
                   ArtQuadRegion("svampar.tga", "reverse", 64, 64));
}

TEST_F(RenderTest, LagIconShowsTheLagLevel) {
  // the icon's sheet holds four pictures, two by two: no lag bottom left,
  // some lag top right, heavy lag top left
  const int frame[] = {2, 1, 0, 0};
  for (int level = 0; level < 4; level++) {
    SCOPED_TRACE(level);
    QuadRecorderClear();
    gLagLevel = level;
    LagIconDraw();
    ExpectQuad(gQuadRecorder.quads[0], {.slot = kTexFrameRate, .x = 770, .y = -2, .left = 0, .top = 0, .right = 32,
                                        .bottom = 32, .frame = frame[level], .frames = 4, .columns = 2});
  }
}

TEST_F(RenderTest, EyesTurnTowardTheirTarget) {
  struct tCase {
    const char* name;
    int gazeTarget;
    double gazeX, gazeY, targetX, targetY, left, right, timer;
    double wantLeft, wantRight;
  };
  // The eyes turn 5 degrees a tick while there is a gaze target or its timer runs, and 2 degrees
  // when they merely follow the segment: 10 becomes 5 or 8. In the first case they move apart, 190
  // to 195 and 170 to 165, and so avoid 180.
  const tCase cases[] = {
      // the long way round: never through straight down
      {"long way", 1, 251.27, 559, 0, 0, 190, 170, 0, 195, 165},
      // stored as turned; brought back into 0..359 by the next update
      {"segment far right", 0, 0, 0, 800, 100, 0, 0, 0, -2, -2},
      {"segment far left", 0, 0, 0, 0, 100, 0, 0, 0, 2, 2},
      {"slow after the gaze", 0, 0, 0, 268, 100, 10, 20, 0, 8, 18},
      {"fast while the gaze timer runs", 0, 0, 0, 268, 100, 10, 20, 30, 5, 15},
  };
  for (const tCase& c : cases) {
    // EyesUpdate changes the angles and the timer, so every input is set again for each case.
    gScore.gazeTarget = c.gazeTarget;
    gScore.gazeX = c.gazeX;
    gScore.gazeY = c.gazeY;
    gScore.gazeTimer = c.timer;
    gSegment.targetX = c.targetX;
    gSegment.targetY = c.targetY;
    gScore.eyeAngleLeft = c.left;
    gScore.eyeAngleRight = c.right;
    EyesUpdate(1);
    EXPECT_EQ(gScore.eyeAngleLeft, c.wantLeft) << c.name;
    EXPECT_EQ(gScore.eyeAngleRight, c.wantRight) << c.name;
  }
}

// At 2 degrees a tick, 45 degrees takes about 23 updates, so 200 leave time to settle at the
// limit. The tolerance of 2 is one such step. The right eye has the mirrored limit, 45, for a
// target far to the left.
TEST_F(RenderTest, EyeLimitsHoldAgainstTheSegment) {
  // far to the right the left eye stops at 45 degrees clockwise (315)
  gSegment.targetX = 2000;
  gSegment.targetY = 300;
  gScore.eyeAngleLeft = 0;
  gScore.eyeAngleRight = 0;
  for (int i = 0; i < 200; i++) EyesUpdate(1);
  EXPECT_NEAR(gScore.eyeAngleLeft, 315, 2);
  gSegment.targetX = -2000;
  for (int i = 0; i < 200; i++) EyesUpdate(1);
  EXPECT_NEAR(gScore.eyeAngleRight, 45, 2);
}

TEST_F(RenderTest, GazeTimerHoldsThenRunsOut) {
  gScore.gazeTarget = 2;
  gScore.gazeX = 100;
  gScore.gazeY = 100;
  EyesUpdate(1);
  // While a target is set the timer is held at 50 and does not count down, even though a tick has
  // just passed.
  EXPECT_EQ(gScore.gazeTimer, 50);
  gScore.gazeTarget = 0;
  // With the target gone the timer falls by the elapsed ticks: 50 - 49.5 = 0.5. The next full tick
  // must stop at 0 and not reach -0.5.
  EyesUpdate(49.5);
  EXPECT_EQ(gScore.gazeTimer, 0.5);
  EyesUpdate(1);
  EXPECT_EQ(gScore.gazeTimer, 0);
}

TEST_F(RenderTest, BellTimerCountsDownToZero) {
  gScore.bellTimer = 1.5;
  BellTimerUpdate(1);
  EXPECT_EQ(gScore.bellTimer, 0.5);
  // Only half a tick is left, so this step must stop at 0 and not go negative.
  BellTimerUpdate(1);
  EXPECT_EQ(gScore.bellTimer, 0);
}

TEST_F(RenderTest, MushroomGrowsEverySecondTickAndClearsWhenGone) {
  gScore.effectIcon = 2;
  // The size grows by one every second tick, so 6 ticks give 3. Forty more would give 23, but
  // growth stops at 16.
  for (int i = 0; i < 6; i++) MushroomGrowUpdate(100, 1);
  EXPECT_EQ(gScore.effectIconSize, 3);
  for (int i = 0; i < 40; i++) MushroomGrowUpdate(100, 1);
  EXPECT_EQ(gScore.effectIconSize, 16);
  // With no effect time left it shrinks at the same pace: 31 ticks take off 15, leaving 1.
  for (int i = 0; i < 31; i++) MushroomGrowUpdate(0, 1);
  EXPECT_EQ(gScore.effectIconSize, 1);
  EXPECT_EQ(gScore.effectIcon, 2);
  // The 32nd tick brings the size to 0, and only then is the icon's kind cleared; until that point
  // it is still needed to draw the shrinking mushroom.
  MushroomGrowUpdate(0, 1);
  EXPECT_EQ(gScore.effectIconSize, 0);
  EXPECT_EQ(gScore.effectIcon, 0);
}

}  // namespace
