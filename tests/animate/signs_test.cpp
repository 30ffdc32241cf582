// The ready sign, the record banner and the end sign: their motion through
// the dispatcher and their quads on the recorder.
#include <cmath>

#include "animate_fixture.h"
#include "render/animate.h"
#include "render/signs.h"
#include "sky/clock.h"
#include "support/quads.h"

namespace {

using Signs = AnimTest;

void GameStartSigns() {
  gScore.readySignY = 150;
  gScore.readySignSpeed = 2;
  gScore.introAge = 0;
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = 32;
}

TEST_F(Signs, TheReadySignSlowsDownWithItsSoundThenRestsThenLeaves) {
  SoundListen();
  GameStartSigns();
  // coming down: 2.0, 1.9, ... and the sound on the step where it stops
  int steps = 0;
  while (gScore.readySignSpeed > 0) {
    ASSERT_EQ(SoundPlays(kSoundReadyStab), 0);
    ReadySignUpdate(1);
    steps++;
  }
  EXPECT_EQ(SoundPlays(kSoundReadyStab), 1);
  EXPECT_GE(steps, 20);
  EXPECT_LE(steps, 21);
  EXPECT_NEAR(gScore.readySignY, 171, 1.01);  // about 20 pixels down
  // resting 25 ticks
  const double restY = gScore.readySignY;
  for (int i = 0; i < 25; i++) ReadySignUpdate(1);
  EXPECT_EQ(gScore.introAge, 25);
  EXPECT_EQ(gScore.readySignY, restY);
  // leaving upward, faster each tick (it starts from rest)
  ReadySignUpdate(1);
  ReadySignUpdate(1);
  EXPECT_NEAR(gScore.readySignY, restY - 1, 1e-9);
  ReadySignUpdate(1);
  EXPECT_NEAR(gScore.readySignY, restY - 3, 1e-9);
  EXPECT_EQ(SoundPlays(kSoundReadyStab), 1);
}

TEST_F(Signs, TheReadySignGatesTheNewSegmentUntilItHasRested25Ticks) {
  GameStartSigns();
  int step = 0;
  int restedAt = -1;
  while (gSegment.phase == kPhaseAppearing && step < 500) {
    GameUpdateAnimations(1);
    step++;
    if (restedAt < 0 && gScore.introAge >= 25) restedAt = step;
    if (gScore.introAge < 25) {
      ASSERT_EQ(gSegment.phaseTimer, 32) << step;
    }
  }
  ASSERT_GT(restedAt, 0);
  // the segment starts arriving on the step after the rest ends (the pieces
  // animate before the sign moves) and arrives over 16 ticks
  EXPECT_EQ(restedAt, 45);
  EXPECT_EQ(step, restedAt + 16);
  EXPECT_EQ(gSegment.phase, kPhaseSteering);
  // the sign then leaves and the dispatcher stops moving it at -50
  for (int i = 0; i < 200; i++) GameUpdateAnimations(1);
  EXPECT_LE(gScore.readySignY, -50);
  const double goneY = gScore.readySignY;
  GameUpdateAnimations(1);
  EXPECT_EQ(gScore.readySignY, goneY);
}

struct tSignCorners {
  double speed;
  double left, top, right, bottom;
};

TEST_F(Signs, TheReadySignGrowsFromNothingAsItSlows) {
  const tSignCorners cases[] = {
      {2, 0, 0, 0, 0},          {1, -32, 11, 32, 32},   {0.3, -54, 18, 54, 54},
      {0, -64, 22, 64, 64},     {-3, -64, 22, 64, 64},
  };
  for (const tSignCorners& c : cases) {
    QuadRecorderClear();
    gScore.readySignY = 160;
    gScore.readySignSpeed = c.speed;
    ReadySignDraw();
    ASSERT_EQ(gQuadRecorder.count, 1);
    SCOPED_TRACE(c.speed);
    const tQuad& q = gQuadRecorder.quads[0];
    // the sign is the top band of its 256-pixel image, above the paused sign
    ExpectQuadRegion(q, {.slot = kTexReadyPaused, .x = 400, .y = 160, .left = c.left,
                         .top = c.top, .right = c.right, .bottom = c.bottom},
                     ArtQuadRegion("ready_paused_droppe_256.tga", "ready", 256, 256));
    EXPECT_EQ(q.a, 1);
  }
}

TEST_F(Signs, TheRecordBannerShowsItsBandAndBlinksTwiceWhileResting) {
  struct tCase {
    double wait;
    bool drawn;
  };
  const tCase cases[] = {{0, true},   {9.5, true},  {10, false}, {15, false}, {20, false},
                         {20.5, true}, {39, true},  {40, false}, {50, false}, {51, true}, {70, true}};
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gScore.noticeWait = c.wait;
    gScore.noticeIndex = 5;
    gScore.noticeBannerY = 90;
    gScore.noticeBannerSpeed = -1;
    RecordBannerDraw();
    ASSERT_EQ(gQuadRecorder.count, c.drawn ? 1 : 0) << c.wait;
    if (!c.drawn) continue;
    SCOPED_TRACE(c.wait);
    // the band of the record beaten, one of the image's eight
    ExpectQuad(gQuadRecorder.quads[0], {.slot = kTexRecordTexts, .x = 400, .y = 90, .left = -128, .top = 96,
                                        .right = 128, .bottom = 128, .frame = 5, .frames = 8});
  }
  QuadRecorderClear();
  gScore.noticeWait = 0;
  gScore.noticeBannerSpeed = 1;  // half grown
  RecordBannerDraw();
  ASSERT_EQ(gQuadRecorder.count, 1);
  EXPECT_EQ(gQuadRecorder.quads[0].left, -64);
  EXPECT_EQ(gQuadRecorder.quads[0].top, 48);
}

TEST_F(Signs, TheRecordBannerWaitsForTheReadySignAndReleasesTheNextNotice) {
  gScore.recordNotice[1] = 1;
  gScore.recordNotice[3] = 1;
  RecordNoticeStart();
  ASSERT_EQ(gScore.noticeShowing, 1);
  EXPECT_EQ(gScore.noticeIndex, 1);

  // frozen while the ready sign is still on screen
  gScore.readySignY = 100;
  gScore.readySignSpeed = 0;
  gScore.introAge = 25;
  for (int i = 0; i < 10; i++) GameUpdateAnimations(1);
  EXPECT_EQ(gScore.noticeBannerY, 85);
  EXPECT_EQ(gScore.noticeWait, 0);

  gScore.readySignY = -100;
  int steps = 0;
  while (steps < 1000) {
    GameUpdateAnimations(1);
    steps++;
    if (!gScore.noticeShowing) break;
    RecordNoticeStart();  // the game update tries every step: one banner at a time
    ASSERT_EQ(gScore.noticeIndex, 1);
  }
  // about 20 ticks coming down, 70 resting, then up and past -100
  EXPECT_GT(steps, 90);
  EXPECT_LT(steps, 130);
  EXPECT_GE(gScore.noticeWait, 70);
  RecordNoticeStart();
  EXPECT_EQ(gScore.noticeShowing, 1);
  EXPECT_EQ(gScore.noticeIndex, 3);
  EXPECT_EQ(gScore.noticeBannerY, 85);
  EXPECT_EQ(gScore.noticeBannerSpeed, 2);
  EXPECT_EQ(gScore.noticeWait, 0);
}

TEST_F(Signs, TheSuccessSignTurnsOnlyInAWonRound) {
  gScore.gameOver = 1;
  gScore.endSignPhase = 358;
  gScore.endSignAngle = 0.25;
  EndSignSpinUpdate(1);
  EXPECT_EQ(gScore.endSignPhase, 358);
  EXPECT_EQ(gScore.endSignAngle, 0.25);
  gScore.roundWon = 1;
  EndSignSpinUpdate(1);
  EXPECT_EQ(gScore.endSignPhase, 2);
  EXPECT_EQ(gScore.endSignAngle, 359.75);
  // the dispatcher turns it only after the game is over
  gScore.gameOver = 0;
  GameUpdateAnimations(1);
  EXPECT_EQ(gScore.endSignPhase, 2);
  gScore.gameOver = 1;
  GameUpdateAnimations(1);
  EXPECT_EQ(gScore.endSignPhase, 6);
}

TEST_F(Signs, TheEndSignOfAWonRoundPulsesAndSwaysInTwoLayers) {
  struct tCase {
    double phase;
    double half;       // truncated 128 k
    double swayAngle;  // 10 cos(phase)
  };
  const tCase cases[] = {
      {0, 146, 10},     // k = sin(1) + 0.3
      {180, 38, -10},   // k = 0.3 at the narrowest
      {90, 121, 0},     // k = sin(cos(45 degrees)) + 0.3
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gScore.gameOver = 1;
    gScore.roundWon = 1;
    gScore.endSignPhase = c.phase;
    gScore.endSignAngle = 33;
    EndSignDraw();
    ASSERT_EQ(gQuadRecorder.count, 2);
    const tQuad& back = gQuadRecorder.quads[0];
    const tQuad& front = gQuadRecorder.quads[1];
    SCOPED_TRACE(c.phase);
    // the strip's first frame turns and pulses behind, its second sways in front
    ExpectQuad(back, {.slot = kTexSuccess, .x = 400, .y = 220, .left = -c.half, .top = -c.half,
                      .right = c.half, .bottom = c.half, .angle = 33});
    ExpectQuad(front, {.slot = kTexSuccess + 1, .x = 400, .y = 220, .left = -128, .top = -128,
                       .right = 128, .bottom = 128, .angle = c.swayAngle});
  }
}

TEST_F(Signs, TheEndSignOfALostGameIsTheGameOverCloudAtTheSamePlace) {
  gScore.gameOver = 1;
  gScore.roundWon = 0;
  gScore.endSignPhase = 77;
  gScore.endSignAngle = 12;
  EndSignDraw();
  ASSERT_EQ(gQuadRecorder.count, 1);
  ExpectQuad(gQuadRecorder.quads[0],
             {.slot = kTexGameOverCloud, .x = 400, .y = 220, .left = -128, .top = -128, .right = 128, .bottom = 128});
}

}  // namespace
