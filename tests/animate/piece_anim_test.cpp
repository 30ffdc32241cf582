// The segment's per-cell animations, its appear and vanish phases, and the
// piece pictures of the tutorial pages.
#include <cmath>

#include "animate_fixture.h"
#include "render/piece_anim.h"

namespace {

// Whole-tick calls of the normal pass until pred holds; the number of calls,
// or -1 after limit calls.
template <typename Pred>
int TicksUntil(Pred pred, int limit = 1000) {
  // The condition is tested after each call, never before the first, so the smallest result is 1.
  // A condition that never holds gives -1, which fails against any expected count.
  for (int n = 1; n <= limit; n++) {
    SegmentCellsAnimate(0, 1);
    if (pred()) return n;
  }
  return -1;
}

using PieceAnim = AnimTest;

TEST_F(PieceAnim, ASegmentArrivesOverSixteenTicksWithOneSound) {
  SoundListen();
  gSegment.phase = kPhaseAppearing;
  // An arrival counts the timer down from 32 to 0. Over 16 whole ticks that is 2 a tick, and the
  // phase turns to steering in the call that empties it.
  gSegment.phaseTimer = 32;
  EXPECT_EQ(TicksUntil([] { return gSegment.phase == kPhaseSteering; }), 16);
  EXPECT_EQ(gSegment.phaseTimer, 0);
  EXPECT_EQ(SoundPlays(kSoundArrive), 1);
}

TEST_F(PieceAnim, BeforeTheReadySignHasRestedANewSegmentWaitsSilently) {
  SoundListen();
  // Just under the 25 ticks the ready sign rests. Below that the timer must stay at its full 32,
  // or part of the arrival would be used up before the segment may show. The 40 calls are more
  // than the 16 a free arrival takes.
  gScore.introAge = 24.9;
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = 32;
  for (int i = 0; i < 40; i++) EXPECT_FALSE(SegmentCellsAnimate(0, 1));
  EXPECT_EQ(gSegment.phase, kPhaseAppearing);
  EXPECT_EQ(gSegment.phaseTimer, 32);
  EXPECT_EQ(SoundPlays(kSoundArrive), 0);
}

TEST_F(PieceAnim, AnAbandonedSegmentVanishesOverSixteenTicksAndStopsTheClock) {
  gSegment.phase = kPhaseAbandoned;
  gSegment.phaseTimer = 0;
  gScore.clock = 200;
  // Calls 1 to 15 must report nothing and leave the clock at 200. Call 16 brings the timer from 0
  // up to 32, returns true and clears the clock, all in the same call.
  for (int i = 1; i < 16; i++) ASSERT_FALSE(SegmentCellsAnimate(0, 1)) << i;
  EXPECT_EQ(gScore.clock, 200);
  EXPECT_TRUE(SegmentCellsAnimate(0, 1));
  EXPECT_EQ(gSegment.phaseTimer, 32);
  EXPECT_EQ(gScore.clock, 0);
}

TEST_F(PieceAnim, AGameOverFreezesASteeringSegmentButLetsAVanishingOneFinish) {
  SegmentSteering(kSegDroplet);
  gScore.gameOver = 1;
  for (int i = 0; i < 20; i++) EXPECT_FALSE(SegmentCellsAnimate(0, 1));
  EXPECT_EQ(gSegment.cellClock[4], 0);
  EXPECT_EQ(gScore.segmentAnimTick, 0);

  // The game is still over here and only the phase has changed, so the full 16 calls show that
  // vanishing is exempt from the freeze.
  gSegment.phase = kPhaseAbandoned;
  EXPECT_EQ(TicksUntil([] { return gSegment.phaseTimer >= 32; }), 16);
}

TEST_F(PieceAnim, TheMousePassRunsOnlyWhileTheMouseSteersAndLeavesPhasesAlone) {
  SegmentSteering(kSegDroplet);
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = 32;
  EXPECT_FALSE(SegmentCellsAnimate(1, 1));
  EXPECT_EQ(gScore.segmentAnimTick, 0);  // not run at all
  gMouseSteering = 1;
  // Twenty calls of the normal pass would finish this arrival, which needs 16. Phase and timer
  // stand still because the mouse pass does not advance them, so running both passes in one update
  // cannot make a segment arrive twice as fast.
  for (int i = 0; i < 20; i++) EXPECT_FALSE(SegmentCellsAnimate(1, 1));
  EXPECT_EQ(gSegment.phase, kPhaseAppearing);
  EXPECT_EQ(gSegment.phaseTimer, 32);
  EXPECT_EQ(gSegment.cellClock[4], 0);  // droplets belong to the normal pass
}

TEST_F(PieceAnim, ADropletChangesItsFaceEverySevenTicksAndTurnsAlittle) {
  SegmentSteering(kSegDroplets2x2);
  gSegment.cellFrame[1] = 3;
  gSegment.cellAngle[1] = 358;
  gSegment.cellClock[1] = 0;
  gSegment.cellClock[2] = 3;  // out of step
  // Six ticks stop one short of the change. Cell 1 counts 0 to 6, while cell 2 goes 4, 5, 6, back
  // to 0 at the seventh count, then 1, 2. Each cell keeps its own clock, so the faces do not
  // change in unison.
  for (int i = 0; i < 6; i++) SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.cellFrame[1], 3);
  EXPECT_EQ(gSegment.cellClock[1], 6);
  EXPECT_EQ(gSegment.cellClock[2], 2);  // reached 7 at the fourth tick
  SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.cellClock[1], 0);
  // The new face is random within 0 to 4 but must differ from the old one, so every change is
  // visible.
  EXPECT_NE(gSegment.cellFrame[1], 3);
  EXPECT_GE(gSegment.cellFrame[1], 0);
  EXPECT_LE(gSegment.cellFrame[1], 4);
  // 358 + 5..9 passes 360 and is brought back
  EXPECT_GE(gSegment.cellAngle[1], 3);
  EXPECT_LE(gSegment.cellAngle[1], 7);
}

TEST_F(PieceAnim, TheHeartRestsSwellsAndShrinksOnlyWhileSteering) {
  SegmentSteering(kSegHeart);
  // The heart keeps its state in cell slots: cellAngle[0] is 2 at rest, 1 swelling and 0
  // shrinking, cellAngle[1] counts the rest, and phaseTimer holds the swell.
  gSegment.cellAngle[0] = 2;  // rest
  // rest 20 ticks, then the swell to 10 and back, each one tick longer
  // for the turn of state
  struct tStep {
    int ticks;
    double state, restClock, swell;
  };
  // The rows run on from each other without a reset. One whole beat takes 20 + 1 + 10 + 1 + 10 + 1
  // = 43 ticks and ends where it began, in state 2 with both counters at 0.
  const tStep steps[] = {
      {20, 2, 20, 0}, {1, 1, 0, 0}, {10, 1, 0, 10}, {1, 0, 0, 10}, {10, 0, 0, 0}, {1, 2, 0, 0},
  };
  for (const tStep& s : steps) {
    for (int i = 0; i < s.ticks; i++) SegmentCellsAnimate(0, 1);
    EXPECT_EQ(gSegment.cellAngle[0], s.state);
    EXPECT_DOUBLE_EQ(gSegment.cellAngle[1], s.restClock);
    EXPECT_DOUBLE_EQ(gSegment.phaseTimer, s.swell);
  }
  gSegment.phase = kPhaseMysteryGood;
  // Thirty ticks would outlast the 20-tick rest if the heart still beat, so an untouched state and
  // rest clock show that the phase holds it.
  for (int i = 0; i < 30; i++) SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.cellAngle[0], 2);
  EXPECT_EQ(gSegment.cellAngle[1], 0);
}

TEST_F(PieceAnim, TheStarPopsInItsNovaPhaseOnly) {
  SegmentSteering(kSegStar);
  gSegment.phase = kPhaseStarNova;
  for (int i = 0; i < 5; i++) SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.popSize, 0);  // spin not started
  gSegment.spin = 1;
  // The pop grows by 4 a tick, 8 x 4 = 32, and the fade waits until that size is reached. From the
  // next tick the fade rises by 0.1 while the size falls by 4, to 28.
  for (int i = 0; i < 8; i++) SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.popSize, 32);
  EXPECT_EQ(gSegment.popFade, 0);
  SegmentCellsAnimate(0, 1);
  EXPECT_DOUBLE_EQ(gSegment.popFade, 0.1);
  EXPECT_EQ(gSegment.popSize, 28);
  for (int i = 0; i < 30; i++) SegmentCellsAnimate(0, 1);
  // At least 1 rather than exactly 1: 0.1 has no exact binary form, so repeated additions can step
  // past 1.
  EXPECT_GE(gSegment.popFade, 1);
  const double size = gSegment.popSize;
  SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.popSize, size);  // finished
  // The spin is still 1 and both pop values are cleared, so only the phase can keep the pop from
  // starting again.
  gSegment.phase = kPhaseStarMultiplier;
  gSegment.popFade = 0;
  gSegment.popSize = 0;
  SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.popSize, 0);
}

TEST_F(PieceAnim, ADroppedMysteryShowsSevenFacesThenLeavesOnceUpright) {
  struct tCase {
    double angle;
    int ticks;  // until it turns into a vanishing segment
  };
  // faces every other tick (14 ticks), then more than 10 ticks' rest; a
  // tilted piece settles 5 degrees per tick and waits for it
  const tCase cases[] = {{0, 25}, {12, 25}, {-200, 41}};
  for (const tCase& c : cases) {
    SegmentSteering(kSegMystery);
    gSegment.phase = kPhaseMysteryBad;
    gSegment.angle = c.angle;
    int faces = 0;
    int n = 0;
    while (gSegment.phase != kPhaseAbandoned && n < 200) {
      const double before = gSegment.phaseTimer;
      SegmentCellsAnimate(0, 1);
      n++;
      // A face shows as a change of phaseTimer. The last call is left out because the vanish moves
      // the same timer there, which would count as an eighth face.
      if (gSegment.phase != kPhaseAbandoned && gSegment.phaseTimer != before) faces++;
    }
    EXPECT_EQ(n, c.ticks) << c.angle;
    EXPECT_EQ(faces, 7) << c.angle;
    EXPECT_EQ(gSegment.angle, 0);
    // The phase the piece was dropped in is kept in this slot, since phase itself now says
    // abandoned.
    EXPECT_EQ(gSegment.cellAngle[3], kPhaseMysteryBad);
    // One vanish step is 2, as 32 / 16.
    EXPECT_EQ(gSegment.phaseTimer, 2);  // the vanish began in the same call
  }
}

TEST_F(PieceAnim, TheSteeringMysterySwaysTowardItsTarget) {
  struct tCase {
    double angle, speed, target;
    double angleAfter, speedAfter;
    int targetLow, targetHigh;
  };
  // Each tick moves the speed 0.02 toward the target, then adds the new speed to the angle: 0.5
  // toward -1 gives 0.48, and the angle follows to 0.48. At 31 degrees the speed still rises
  // toward the old target, to 0.52, before a new one is drawn. Equal low and high mean a fixed
  // target, different ones a random draw.
  const tCase cases[] = {
      {0, 0, 2, 0.02, 0.02, 2, 2},      // speeding up toward 2
      {0, 0.5, -1, 0.48, 0.48, -1, -1}, // slowing down toward -1
      {0, 1.99, 2, 2.01, 2.01, 0, 0},   // reached: a new target next time
      {31, 0.5, 1, 31.52, 0.52, -2, -1},// too far left: swing back
      {-31, -0.5, -1, -31.52, -0.52, 1, 2},
  };
  for (const tCase& c : cases) {
    SegmentSteering(kSegMystery);
    gSegment.angle = c.angle;
    gSegment.cellAngle[0] = c.speed;
    gSegment.cellAngle[1] = c.target;
    SegmentCellsAnimate(0, 1);
    EXPECT_NEAR(gSegment.angle, c.angleAfter, 1e-9) << c.angle << " " << c.speed;
    EXPECT_NEAR(gSegment.cellAngle[0], c.speedAfter, 1e-9);
    EXPECT_GE(gSegment.cellAngle[1], c.targetLow);
    EXPECT_LE(gSegment.cellAngle[1], c.targetHigh);
  }
  // no target: one is drawn from -3..3 (here 3 - 3 = 0, so none again)
  SegmentSteering(kSegMystery);
  // The next draw out of 7 is set to 3. A target of 0 also means that there is none, so the piece
  // stays still for this tick.
  RandNextSet(7, 3);
  SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.cellAngle[1], 0);
  EXPECT_EQ(gSegment.angle, 0);
}

TEST_F(PieceAnim, AMorphSpinsFiveDegreesATickExceptWhileArrivingOrLeaving) {
  struct tCase {
    int phase;
    uint8_t mouse;  // also run the mouse pass
    double spin;
  };
  // With the mouse the turns add up: steering gives 5 + 5 = 10. While arriving only the mouse pass
  // turns the morph, since the normal pass holds it, so the sum is 5.
  const tCase cases[] = {
      {kPhaseSteering, 0, 5},        {kPhaseAppearing, 0, 0},   {kPhaseAbandoned, 0, 0},
      {kPhaseStarMultiplier, 0, 0},  {kPhaseRotatorHold, 0, 5}, {kPhaseSteering, 1, 10},
      {kPhaseAppearing, 1, 5},
  };
  for (const tCase& c : cases) {
    SegmentSteering(kSegMorph);
    gScore.introAge = 0;           // keep the phase
    gScore.segmentAnimTick = 10;   // no tick: the resting arms stay at rest
    gSegment.phase = c.phase;
    gMouseSteering = c.mouse;
    if (c.mouse) SegmentCellsAnimate(1, 1);
    SegmentCellsAnimate(0, 1);
    // The cast matters: a uint8_t would be streamed as a character, not as a number.
    EXPECT_DOUBLE_EQ(gSegment.angle, c.spin) << c.phase << " " << (int)c.mouse;
  }
}

TEST_F(PieceAnim, AMorphArmWobblesBetweenItsSpeedLimits) {
  struct tCase {
    double speed, offset, state;
    double speedAfter, offsetAfter, stateAfter;
  };
  // The arm keeps its speed in cellAngle, its offset in cellFrame and its state in cellClock. The
  // offset moves by the speed from before this tick, 1 + 0.295 = 1.295, and only then does the
  // speed change by 0.01 to 0.305 and turn the state round. With an unknown state the offset still
  // moves but the speed is kept.
  const tCase cases[] = {
      {0.295, 1, 1, 0.305, 1.295, -1},    // fast enough: turn back
      {-0.295, -1, -1, -0.305, -1.295, 1},
      {0.1, 1, 1, 0.11, 1.1, 1},          // speeding up, far from rest
      {0.1, 1, 2, 0.1, 1.1, 0},           // an unknown state rests
  };
  for (const tCase& c : cases) {
    SegmentSteering(kSegMorph);
    gSegment.cellAngle[0] = c.speed;
    gSegment.cellFrame[0] = c.offset;
    gSegment.cellClock[0] = c.state;
    SegmentCellsAnimate(0, 1);
    EXPECT_NEAR(gSegment.cellAngle[0], c.speedAfter, 1e-9) << c.speed << " " << c.state;
    EXPECT_NEAR(gSegment.cellFrame[0], c.offsetAfter, 1e-9);
    EXPECT_EQ(gSegment.cellClock[0], c.stateAfter);
  }
}

TEST_F(PieceAnim, AMorphArmNearItsRestMayStopOnATick) {
  SegmentSteering(kSegMorph);
  gSegment.cellAngle[0] = 0.05;
  gSegment.cellFrame[0] = 0.1;
  gSegment.cellClock[0] = 1;
  // Stopping depends on a random draw, so it is fixed at 0 here. Speed, offset and state then all
  // go to 0 together.
  RandNextSet(8, 0);
  SegmentCellsAnimate(0, 1);
  EXPECT_EQ(gSegment.cellAngle[0], 0);
  EXPECT_EQ(gSegment.cellFrame[0], 0);
  EXPECT_EQ(gSegment.cellClock[0], 0);

  // between ticks nothing is drawn and the arm goes on
  SegmentSteering(kSegMorph);
  // 0.75 - 0.5 leaves 0.25 on the tick clock, so this call completes no tick. The unchanged random
  // state shows that no draw was made.
  gScore.segmentAnimTick = 0.75;
  gSegment.cellAngle[0] = 0.05;
  gSegment.cellFrame[0] = 0.1;
  gSegment.cellClock[0] = 1;
  const uint32_t state = RandStateGet();
  SegmentCellsAnimate(0, 0.5);
  EXPECT_EQ(RandStateGet(), state);
  EXPECT_EQ(gSegment.cellClock[0], 1);
}

TEST_F(PieceAnim, TheTickClockCountsOneTickPerWholeTickOfCalls) {
  SegmentSteering(kSegMorph);
  int draws = 0;
  for (int i = 0; i < 8; i++) {
    const uint32_t before = RandStateGet();
    SegmentCellsAnimate(0, 0.25);
    if (RandStateGet() != before) draws++;
  }
  // The clock counts down and gains 1 when it reaches 0 or less: 0 - 0.25 becomes 0.75 with a
  // draw, then 0.5, 0.25, and 0 becomes 1 with a draw. The draws fall on calls 1, 4 and 8, and the
  // last leaves the clock at 1.
  EXPECT_EQ(draws, 3);  // resting arms draw only on ticks: the first call, then every fourth
  EXPECT_DOUBLE_EQ(gScore.segmentAnimTick, 1);
}

// ---- piece pictures ----------------------------------------------------------------

struct tPicture {
  tWidget widget;
  tSegment segment;
};

void PictureMake(tPicture* p, int id) {
  p->segment = tSegment{};
  p->segment.id = id;
  p->widget = tWidget{};
  p->widget.type = kWidgetPiece;
  // The widget points into its own tPicture, so a copy of the struct would still animate the
  // original's segment. Make each picture in place.
  p->widget.data = &p->segment;
}

TEST_F(PieceAnim, ThePictureStarTurnsHalfADegreeATick) {
  tPicture p;
  PictureMake(&p, kSegStar);
  p.segment.angle = 359.75;
  PictureSegmentAnimate(&p.widget, 1);
  // 359.75 + 0.5 = 360.25, brought back to 0.25.
  EXPECT_DOUBLE_EQ(p.segment.angle, 0.25);
  p.segment.phase = kPhaseStarNova;  // no pop in a picture
  p.segment.spin = 1;
  PictureSegmentAnimate(&p.widget, 1);
  EXPECT_EQ(p.segment.popSize, 0);
}

TEST_F(PieceAnim, ThePictureBalloonSwingsBetween345And15Degrees) {
  struct tCase {
    double angle, spin, angleAfter, spinAfter;
  };
  // The step is (16 - degrees from upright) / 15, but at least 0.3: 16 / 15 when upright, 6 / 15 =
  // 0.4 at 350, and 0.3 at 345.1, where the formula would give only 0.07. A spin of 0 lowers the
  // angle and 1 raises it; passing 345 or 15 flips it, as 344.8 does.
  const tCase cases[] = {
      {0, 0, 360 - 16.0 / 15, 0},
      {350, 0, 349.6, 0},
      {345.1, 0, 344.8, 1},  // slowest near the end, then back
      {10, 1, 10.4, 1},
      {14.9, 1, 15.2, 0},
      {359.9, 1, 359.9 + 15.9 / 15 - 360, 1},
  };
  for (const tCase& c : cases) {
    tPicture p;
    PictureMake(&p, kSegBalloon);
    p.segment.angle = c.angle;
    p.segment.spin = c.spin;
    PictureSegmentAnimate(&p.widget, 1);
    EXPECT_NEAR(p.segment.angle, c.angleAfter, 1e-9) << c.angle;
    EXPECT_EQ(p.segment.spin, c.spinAfter) << c.angle;
  }
  tPicture p;
  PictureMake(&p, kSegBalloon);
  for (int i = 0; i < 2000; i++) {
    PictureSegmentAnimate(&p.widget, 1);
    const double a = p.segment.angle;
    // The turn comes after the limit is passed, by no more than the 0.3 step used there, so 344
    // and 16 leave enough room.
    ASSERT_TRUE(a >= 344 || a <= 16) << a;
  }
}

TEST_F(PieceAnim, APictureHeartBeatsAndAPictureMysterySwaysInAnyPhase) {
  tPicture heart;
  PictureMake(&heart, kSegHeart);
  heart.segment.phase = kPhaseAppearing;
  heart.segment.cellAngle[0] = 1;
  PictureSegmentAnimate(&heart.widget, 1);
  // The heart of the played segment rests outside the steering phase; a picture takes no notice of
  // the phase and swells by 1.
  EXPECT_EQ(heart.segment.phaseTimer, 1);

  tPicture mystery;
  PictureMake(&mystery, kSegMystery);
  mystery.segment.phase = kPhaseMysteryBad;  // no reveal in a picture
  // A target set in advance keeps the random draw out of this tick, so the first sway step is
  // 0.02.
  mystery.segment.cellAngle[1] = 2;
  PictureSegmentAnimate(&mystery.widget, 1);
  EXPECT_DOUBLE_EQ(mystery.segment.angle, 0.02);
  EXPECT_EQ(mystery.segment.phase, kPhaseMysteryBad);
  EXPECT_EQ(mystery.segment.cellAngle[2], 0);

  tPicture morph;
  PictureMake(&morph, kSegMorph);
  morph.segment.phase = kPhaseAbandoned;
  PictureSegmentAnimate(&morph.widget, 1);
  EXPECT_DOUBLE_EQ(morph.segment.angle, 5);
}

TEST_F(PieceAnim, APictureControlOfAnotherKindOrWithoutACopyIsLeftAlone) {
  tPicture p;
  PictureMake(&p, kSegStar);
  p.widget.type = kWidgetPiece + 1;
  PictureSegmentAnimate(&p.widget, 1);
  // A star that was animated would stand at 0.5 after one tick, so 0 means it was skipped.
  EXPECT_EQ(p.segment.angle, 0);
  p.widget.type = kWidgetPiece;
  p.widget.data = nullptr;
  PictureSegmentAnimate(&p.widget, 1);
  // The two null cases have nothing to compare; they pass by returning.
  PictureSegmentAnimate(nullptr, 1);
  p.segment.id = 400;  // a damaged copy draws no template
  p.widget.data = &p.segment;
  PictureSegmentAnimate(&p.widget, 1);
  EXPECT_EQ(p.segment.angle, 0);
}

}  // namespace
