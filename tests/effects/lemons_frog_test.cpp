// The lemons for each life count, trembling, falling and growing; the frog's
// whole timeline with its sign and the tokens that add to the combo.
#include <cmath>
#include <cstring>
#include <string>

#include "effects_fixture.h"
#include "render/draw_internal.h"
#include "sky/lives.h"
#include "support/quads.h"

namespace {

// Steps the lemon and frog effects tick by tick and checks both their state and the quads their
// draw functions record. The number of lives decides which lemons hang and which fall. A non-zero
// gComboMultiplier brings the frog in and keeps its sign up, and tokens that reach the sign add to
// that same value. Lemons and frog both steer the eyes through the gaze fields of gScore. Quads
// pile up in the recorder, so it has to be cleared before a drawing whose quads are read by index.
class Lemons : public EffectsTest {};
class Frog : public EffectsTest {};

// Lists the lemon images in drawing order and skips every other quad, such as the tree.
std::vector<int> LemonSlotsDrawn() {
  std::vector<int> slots;
  for (const tQuad& q : Recorded()) {
    const int s = SlotOf(q.texture);
    if (s >= kTexLemon && s < kTexLemon + 7) slots.push_back(s);
  }
  return slots;
}

TEST_F(Lemons, OneLemonPerLifeBehindTheTree) {
  for (int lives = 0; lives <= 7; lives++) {
    // The reset also empties the recorder; without it the size check of lives + 3 would count
    // quads from earlier passes.
    EffectsStateReset();
    LivesSet(lives);
    LemonsDraw();
    std::vector<int> want(kLemonFrames, kLemonFrames + lives);
    EXPECT_EQ(LemonSlotsDrawn(), want) << lives;
    const std::vector<tQuad> q = Recorded();
    ASSERT_EQ((int)q.size(), lives + 3);
    for (int i = 0; i < lives; i++) {
      EXPECT_EQ(q[i].x, kLemonSpots[i].x);
      EXPECT_EQ(q[i].y, kLemonSpots[i].y);
      EXPECT_EQ(q[i].left, -32);
      EXPECT_EQ(q[i].bottom, 32);
    }
    // The tree comes after the lemons and so covers them. Its three parts are 128 wide and stand
    // at x 52, 180 and 308, so their edges meet.
    for (int part = 0; part < 3; part++) {
      const tQuad& t = q[lives + part];
      EXPECT_EQ(SlotOf(t.texture), 163 + part);
      EXPECT_EQ(t.x, 52 + 128 * part);
      EXPECT_EQ(t.y, 472);
      EXPECT_EQ(t.right, 64);
    }
  }
}

struct tTrembleCase {
  // Trembling starts when the clock reaches the danger angle, equality included: 200 against 200
  // trembles, 150 does not. A danger angle of 0 turns it off, and so does a pause.
  double danger, clock;
  int paused, gameType;
  // trembles is about the eyes being drawn to the lemon, shakenDraw about the picture moving. They
  // differ only in the case with game type 4, where the eyes turn but the lemon is drawn still.
  bool trembles, shakenDraw;
};

class LemonTremble : public Lemons, public testing::WithParamInterface<tTrembleCase> {};

TEST_P(LemonTremble, LastLifeTremblesPastTheDangerAngle) {
  const tTrembleCase& c = GetParam();
  LivesSet(3);
  gScore.clockDangerAngle = c.danger;
  gScore.clock = c.clock;
  gScore.paused = c.paused;
  gSettings.gameType = c.gameType;
  // A single tick may happen to draw the lemon unshaken, so it is enough that one of the thirty
  // moved it.
  bool moved = false;
  for (int t = 0; t < 30; t++) {
    LemonsUpdate(1);
    EXPECT_EQ(gScore.gazeTarget, c.trembles ? 1 : 0);
    if (c.trembles) {
      EXPECT_NEAR(gScore.gazeX, kLemonSpots[2].x, 1);
      EXPECT_NEAR(gScore.gazeY, kLemonSpots[2].y, 1);
    }
    EXPECT_LE(std::fabs(gLemonShake.x), 1);
    EXPECT_LE(std::fabs(gLemonShake.y), 1);
    EXPECT_TRUE(gLemonShake.angle == 0 || std::fabs(gLemonShake.angle) == 5);
    // Cleared on every tick, so that index 2 is the third lemon of this drawing.
    QuadRecorderClear();
    LemonsDraw();
    const tQuad q = Recorded()[2];
    const bool off = q.x != kLemonSpots[2].x || q.y != kLemonSpots[2].y || q.angle != 0;
    moved |= off;
    if (!c.shakenDraw) {
      EXPECT_FALSE(off);
    }
    EXPECT_EQ(Recorded()[1].x, kLemonSpots[1].x) << "only the last life's lemon";
  }
  EXPECT_EQ(moved, c.shakenDraw);
}

INSTANTIATE_TEST_SUITE_P(Cases, LemonTremble,
                         testing::Values(tTrembleCase{200, 250, 0, 0, true, true},
                                         tTrembleCase{200, 200, 0, 0, true, true},
                                         tTrembleCase{200, 150, 0, 0, false, false},
                                         tTrembleCase{0, 250, 0, 0, false, false},
                                         tTrembleCase{200, 250, 1, 0, false, false},
                                         tTrembleCase{200, 250, 0, 4, true, false}));

TEST_F(Lemons, LostLivesFallAndLeave) {
  LivesSet(3);
  // Writing the count directly leaves all three lemon records active. The two above the new count
  // are the ones that must fall.
  gScore.lives = 1;
  int ticks = 0;
  // The limit ends the loop if a lemon never leaves; the tick count below then fails.
  while ((gLemonIcons[1].active || gLemonIcons[2].active) && ticks < 200) {
    LemonsUpdate(1);
    ticks++;
    EXPECT_EQ(gScore.gazeTarget, 1) << "the eyes follow a falling lemon";
    if (ticks == 20) {
      QuadRecorderClear();
      LemonsDraw();
      const std::vector<tQuad> q = Recorded();
      // Falling lemons keep their place in the drawing order, so the quads still match their
      // records by index.
      EXPECT_EQ(q[0].y, kLemonSpots[0].y);
      EXPECT_EQ(q[1].y, kLemonSpots[1].y + gLemonIcons[1].fallOffset);
      EXPECT_GT(gLemonIcons[1].fallOffset, 20);
      EXPECT_EQ(q[2].angle, gLemonIcons[2].angle);
      EXPECT_NE(q[2].angle, 0);
    }
  }
  EXPECT_NEAR(ticks, 42, 1) << "gone once below y 630";
  EXPECT_TRUE(gLemonIcons[0].active);
  // The eyes still follow on the tick in which the last lemon leaves; they are released one update
  // later.
  LemonsUpdate(1);
  EXPECT_EQ(gScore.gazeTarget, 0);
}

TEST_F(Lemons, WonRoundShowsTheSavedLivesOnTheTree) {
  for (int saved : {0, 2, 5}) {
    EffectsStateReset();
    LivesSet(5);
    RoundEndWon();
    // Set after the win, so that this pass's number is the one drawn, whatever the win itself
    // stored.
    gScore.savedLives = saved;
    for (int t = 0; t < 30; t++) LemonsUpdate(1);  // the lemons fall in the record
    // Once the round is won the picture follows savedLives and not the records, so clearing one
    // must not remove its lemon from the tree.
    gLemonIcons[1].active = 0;
    QuadRecorderClear();
    LemonsDraw();
    std::vector<int> want(kLemonFrames, kLemonFrames + saved);
    EXPECT_EQ(LemonSlotsDrawn(), want);
    for (int i = 0; i < saved; i++) {
      EXPECT_EQ(Recorded()[i].y, kLemonSpots[i].y) << "nothing is drawn falling";
      EXPECT_EQ(Recorded()[i].angle, 0);
    }
  }
}

TEST_F(Lemons, NewLemonGrowsOutOfItsStem) {
  LivesSet(3);
  // At grow 1 the lemon is half size, 32 instead of 64 wide. The top edge stays at -32 and the
  // bottom rises from 32 to 0, so it hangs from the same point while it grows.
  gLemonIcons[2].grow = 1;
  LemonsDraw();
  const tQuad q = Recorded()[2];
  EXPECT_EQ(q.left, -16);
  EXPECT_EQ(q.right, 16);
  EXPECT_EQ(q.top, -32);
  EXPECT_EQ(q.bottom, 0);
  int ticks = 0;
  // grow counts down to 0, which is full size.
  while (gLemonIcons[2].grow > 0 && ticks < 100) {
    LemonsUpdate(1);
    ticks++;
  }
  EXPECT_NEAR(ticks, 14, 1);
}

// ---- the frog -------------------------------------------------------------------------

// The frog's part of one animation step: its update, the sign lowered once
// the combo is over, its start when a combo begins, then the tokens.
void AnimationStep() {
  // The step that starts the frog does not update it as well, so after that step it still stands
  // at -50 in state 1.
  if (gFrog.state != 0) {
    FrogUpdate(1);
    // Tested after the update, so a frog that arrives with the combo already over goes from 2 to 3
    // within one step, and StepsUntil never sees state 2.
    if (gComboMultiplier == 0 && gFrog.state == 2) gFrog.state = 3;
  } else if (gComboMultiplier != 0) {
    gFrog = tFrog{};
    gFrog.x = -50;
    gFrog.state = 1;
  }
  // Tokens come last and so act on the sign as it stands after this step.
  MultiplierTokensUpdate(1);
}

// The condition is tested before the first step, so the result is 0 if it already holds. If it
// never holds, the limit is returned and the checks on the count fail. It takes a plain function
// pointer, so the lambdas cannot capture anything.
int StepsUntil(bool (*done)(), int limit = 500) {
  int n = 0;
  while (!done() && n < limit) {
    AnimationStep();
    n++;
  }
  return n;
}

struct tFrogLook {
  bool sign, text;
  // Stays -1 when no frog is drawn.
  int frogSlot;
  bool mirrored;
};

tFrogLook FrogLook() {
  QuadRecorderClear();
  FrogDraw();
  tFrogLook look = {false, false, -1, false};
  for (const tQuad& q : Recorded()) {
    const int s = SlotOf(q.texture);
    look.sign |= s == kTexFrogSign;
    look.text |= s == kTexFont;
    if (s >= kTexFrogs && s < kTexFrogs + 8) {
      look.frogSlot = s;
      // Swapped texture coordinates, s0 at 1 and s1 at 0, turn the picture left to right.
      look.mirrored = q.s0 == 1 && q.s1 == 0;
      EXPECT_EQ(q.x, gFrog.x);
      EXPECT_EQ(q.y, 610);
      EXPECT_EQ(q.top, -64);
      EXPECT_EQ(q.right, 64);
    }
  }
  return look;
}

TEST_F(Frog, HopsInShowsTheComboAndHopsOut) {
  gComboMultiplier = 1.5;
  AnimationStep();
  EXPECT_EQ(gFrog.state, 1);
  EXPECT_EQ(gFrog.x, -50);
  int steps = StepsUntil([] { return gFrog.state == 2; });
  EXPECT_EQ(steps, 82) << "two hop cycles of 40 ticks";
  EXPECT_EQ(gFrog.x, 50);
  EXPECT_EQ(gFrog.frame, 0);
  EXPECT_EQ(gScore.gazeTarget, 2);
  EXPECT_EQ(gScore.gazeY, 581);
  tFrogLook look = FrogLook();
  EXPECT_TRUE(look.sign);
  EXPECT_FALSE(look.text) << "the value shows once the sign is upright";
  EXPECT_EQ(look.frogSlot, kTexFrogs);
  EXPECT_FALSE(look.mirrored);

  steps = StepsUntil([] { return gFrog.textAlpha >= 1; });
  EXPECT_NEAR(steps, 38, 1);
  // signAngle runs from 0 for a lying sign to 100 for an upright one. It is not the drawn angle,
  // which is 0 when the sign stands.
  EXPECT_EQ(gFrog.signAngle, 100);
  EXPECT_EQ(gFrog.signScale, 1);
  for (int t = 0; t < 100; t++) AnimationStep();
  EXPECT_EQ(gFrog.state, 2) << "the sign stays up while the combo runs";
  look = FrogLook();
  EXPECT_TRUE(look.sign && look.text);
  const tQuad sign = QuadsOfSlot(kTexFrogSign)[0];
  EXPECT_EQ(sign.x, 91);
  EXPECT_EQ(sign.y, 581);
  EXPECT_EQ(sign.angle, 0);
  EXPECT_EQ(sign.left, -32);
  EXPECT_EQ(sign.top, -49);
  EXPECT_EQ(sign.bottom, 15);

  gComboMultiplier = 0;
  // One step is enough, because AnimationStep lowers the sign as soon as it finds state 2 without
  // a combo.
  AnimationStep();
  EXPECT_EQ(gFrog.state, 3);
  steps = StepsUntil([] { return gFrog.state == 4; });
  EXPECT_NEAR(steps, 41, 1) << "the value fades, then the sign lies down";
  EXPECT_EQ(gFrog.signAngle, 0);
  EXPECT_EQ(gFrog.timeline, 200);
  AnimationStep();
  look = FrogLook();
  EXPECT_FALSE(look.sign);
  EXPECT_TRUE(look.mirrored) << "it hops away facing left";
  steps = StepsUntil([] { return gFrog.state == 0; });
  EXPECT_EQ(steps, 80) << "two hop cycles out";
  EXPECT_EQ(gFrog.x, -65);
  EXPECT_EQ(gScore.gazeTarget, 0);
  EXPECT_EQ(gScore.gazeTimer, 50);
  // Leaving does not end an ordinary round; only the combo practice round does that.
  EXPECT_EQ(gScore.gameOver, 0);
}

TEST_F(Frog, NewComboRaisesTheSignAgain) {
  gComboMultiplier = 2;
  StepsUntil([] { return gFrog.textAlpha >= 1; });
  gComboMultiplier = 0;
  // The value has faded but the frog is still in state 3, so the new combo catches it before it
  // turns to leave.
  StepsUntil([] { return gFrog.textAlpha == 0; });
  gComboMultiplier = 3;
  // Waits for any way out of state 3; the next check tells a raised sign, 2, from leaving, 4.
  StepsUntil([] { return gFrog.state != 3; });
  EXPECT_EQ(gFrog.state, 2);
  EXPECT_EQ(gFrog.timeline, 102);
}

TEST_F(Frog, ComboOverWhileHoppingInLowersTheSignAtOnce) {
  gComboMultiplier = 1;
  AnimationStep();
  gComboMultiplier = 0;
  // The same 82 steps as with a running combo: losing it does not shorten the way in. The sign has
  // hardly begun to rise by then.
  const int steps = StepsUntil([] { return gFrog.state == 3; });
  EXPECT_EQ(steps, 82) << "it finishes hopping in";
  EXPECT_LE(gFrog.signAngle, 5);
  StepsUntil([] { return gFrog.state == 0; });
  EXPECT_EQ(gFrog.state, 0);
}

TEST_F(Frog, PracticeRoundFourteenIsWonWhenTheFrogHasLeft) {
  gTutorialRound = kRoundCombos;
  gScore.lives = 3;
  gComboMultiplier = 1;
  StepsUntil([] { return gFrog.state == 2; });
  gComboMultiplier = 0;
  StepsUntil([] { return gFrog.state == 0; });
  // The practice round ends as a win, with the three lives moved to savedLives and the count set
  // to 0.
  EXPECT_EQ(gScore.gameOver, 1);
  EXPECT_EQ(gScore.roundWon, 1);
  EXPECT_EQ(gScore.savedLives, 3);
  EXPECT_EQ(gScore.lives, 0);
}

TEST_F(Frog, StandsStillInRoundsWithoutBonuses) {
  gTutorialRound = kRoundLastStand;
  gTutorialNoBonuses = 1;
  gComboMultiplier = 1;
  AnimationStep();
  // Copied after the starting step, so the frog is in state 1 and would hop on if its update were
  // not held back.
  const tFrog before = gFrog;
  for (int t = 0; t < 50; t++) AnimationStep();
  EXPECT_EQ(memcmp(&before, &gFrog, sizeof(gFrog)), 0);
}

TEST_F(Frog, SignTextShiftsByItsLength) {
  struct {
    double combo;
    const char* text;
    // The sign shows the combo plus 1, so 12.4 reads "13.4". The shift is 4 for each character
    // short of five: 0 for "100.5", 4 for "13.4" and 8 for "2.5".
    double shift;
  } cases[] = {{12.4, "13.4", 4}, {1.5, "2.5", 8}, {99.5, "100.5", 0}};
  for (auto c : cases) {
    EffectsStateReset();
    gComboMultiplier = c.combo;
    // The sign is set up by hand and never stepped, which keeps the alpha at exactly 0.5.
    gFrog.state = 2;
    gFrog.signAngle = 100;
    gFrog.textAlpha = 0.5;
    gFrog.x = 50;
    FrogDraw();
    const std::vector<tQuad> glyphs = QuadsOfSlot(kTexFont);
    const std::string text = c.text;
    ASSERT_EQ(glyphs.size(), text.size());
    double pen = 0;
    for (size_t i = 0; i < text.size(); i++) {
      const tQuad& g = glyphs[i];
      // The pen runs along a straight line and is then turned by 4, the same angle as the glyphs,
      // so the text follows the tilt. For "13.4" the pen stands at 0, 7, 14 and 17.
      double dx = pen, dy = 0;
      ScreenVectorTurn(4, &dx, &dy);
      EXPECT_NEAR(g.x, 82 + c.shift + dx, 1e-9) << c.text << " " << i;
      EXPECT_NEAR(g.y, 557 + dy, 1e-9);
      EXPECT_EQ(g.angle, 4);
      EXPECT_EQ(g.left, -7);
      EXPECT_EQ(g.bottom, 8);
      EXPECT_EQ(g.a, 0.5);
      EXPECT_EQ(g.b, 0.5);
      const bool digit = text[i] != '.';
      // The point is found by its place in kFontPunctuation, which is also its offset from
      // kGlyphPunctuation.
      const int point = (int)(strchr(kFontPunctuation, '.') - kFontPunctuation);
      ExpectQuadShows(g, kTexFont, FontGlyphRegion(digit ? kGlyphDigit0 + text[i] - '0' : kGlyphPunctuation + point));
      pen += digit ? 7 : 3;
    }
    EXPECT_EQ(gQuadRecorder.colour[3], 1) << "white again afterwards";
  }
}

// ---- tokens ---------------------------------------------------------------------------------

bool SignShown() { return gFrog.state == 2 && gFrog.textAlpha >= 1; }

TEST_F(Frog, TokensAddToTheComboOnceOnArrival) {
  gComboMultiplier = 1;
  StepsUntil(SignShown);
  // Column 5 and row 4 put the token at (250, 200). Kind 2 brings 3 and kind 1 brings 5, so the
  // sums below tell which one arrived.
  MultiplierTokenSpawn(5, 4, 2);
  MultiplierTokenSpawn(12, 2, 1);
  const tMultiplierToken& t = gMultiplierTokens[0];
  for (int s = 0; s < 10; s++) AnimationStep();
  EXPECT_EQ(t.x, 250) << "waits 10 ticks before it flies";
  EXPECT_EQ(t.delay, 0);
  int steps = 0;
  // Ends when the first token arrives; the second must still be on its way, or the sum would
  // already hold its 5.
  while (gComboMultiplier == 1 && steps < 100) {
    AnimationStep();
    steps++;
    if (t.y < 553) {
      EXPECT_LT(t.x, 250);
    }
  }
  EXPECT_EQ(gComboMultiplier, 1 + 3) << "the first token brings its 3";
  EXPECT_EQ(t.x, 90);
  EXPECT_EQ(t.y, 553);
  // Long enough for the second token to arrive and for both to fade, and for a token that added on
  // every step to show up in the sum.
  for (int s = 0; s < 60; s++) AnimationStep();
  EXPECT_EQ(gComboMultiplier, 1 + 3 + 5) << "each adds once";
  EXPECT_EQ(ActiveCount(gMultiplierTokens), 0) << "they fade out at the sign";

  MultiplierTokenSpawn(5, 4, 3);
  AnimationStep();
  MultiplierTokensDraw();
  const std::vector<tQuad> markers = QuadsOfSlot(kTexReadyPaused);
  ASSERT_EQ(markers.size(), 1u);
  const tQuad& q = markers[0];
  const tMultiplierToken* token = nullptr;
  for (const tMultiplierToken& m : gMultiplierTokens)
    if (m.active) token = &m;
  ASSERT_NE(token, nullptr);
  // A kind 3 token shows the x2 marker of the 256-pixel sign image.
  ExpectQuadRegion(q, {kTexReadyPaused, token->x, token->y, -16, -17, 16, 15, token->age},
                   ArtQuadRegion("ready_paused_droppe_256.tga", "x2", 256, 256));
  EXPECT_EQ(q.a, 0.9);
}

TEST_F(Frog, TokensWithoutASignAddNothing) {
  // Released while the frog still hops in: it never moves.
  gComboMultiplier = 1;
  AnimationStep();
  MultiplierTokenSpawn(5, 4, 1);
  const tMultiplierToken& t = gMultiplierTokens[0];
  int steps = 0;
  while (t.active && steps < 100) {
    AnimationStep();
    steps++;
    EXPECT_EQ(t.x, 250);
    EXPECT_EQ(t.y, 200);
  }
  // The token waits its 10 ticks, then fades for about 18 without leaving its place.
  EXPECT_NEAR(steps, 10 + 18, 1);
  EXPECT_EQ(gComboMultiplier, 1);

  // In flight when the sign goes down: it fades on its way.
  StepsUntil(SignShown);
  // The first token has gone, so the new one takes slot 0 again and t refers to it.
  MultiplierTokenSpawn(5, 2, 1);
  // Ten steps of waiting and two of flight, so the token is moving when the combo ends.
  for (int s = 0; s < 12; s++) AnimationStep();
  const double x = t.x;
  gComboMultiplier = 0;
  for (int s = 0; s < 30; s++) AnimationStep();
  EXPECT_FALSE(t.active);
  EXPECT_LT(t.x, x) << "kept flying while it faded";
  // A token that still counted here would bring the ended combo back.
  EXPECT_EQ(gComboMultiplier, 0);
}

TEST_F(Frog, FullTokenPoolDropsTheNewToken) {
  // One spawn more than the pool holds. Neighbouring kinds always differ, so the kind in the last
  // slot shows that the extra token was dropped and did not overwrite it.
  for (int i = 0; i < kMultiplierTokenCount + 1; i++) MultiplierTokenSpawn(1 + i % 15, 2, 1 + i % 3);
  EXPECT_EQ(ActiveCount(gMultiplierTokens), kMultiplierTokenCount);
  EXPECT_EQ(gMultiplierTokens[kMultiplierTokenCount - 1].kind, 1 + (kMultiplierTokenCount - 1) % 3);
}

}  // namespace
