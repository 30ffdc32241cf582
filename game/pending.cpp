// TEMPORARY: least bodies of services that later work fills in; see
// game/pending.h. The animation half keeps only what the game logic needs
// (no random looks of the pieces, no frog, no tokens, no eyes).
#include "game/pending.h"

// Weak, so that the real bodies replace these as soon as they exist.
#define PENDING_BODY __attribute__((weak))

#include "game/score.h"
#include "render/effect_pools.h"
#include "resources/sound.h"
#include "sky/lives.h"
#include "sky/segment.h"
#include "sky/specials.h"

// ---- animation dispatcher ----------------------------------------------------------
// A dropped mystery piece shows its faces, then leaves like an abandoned
// segment once it has settled upright.
static void MysteryRevealAnimate(double dt) {
  const int phase = gSegment.phase;
  if (phase != kPhaseMysteryBad && phase != kPhaseMysteryGood) return;
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return;
  const int(*shape)[3] = gSegmentShapes[gSegment.id];
  for (int i = 0; i < 9; i++) {
    if (shape[i / 3][i % 3] != kCodeMystery) continue;
    // cellAngle[2] serves as the timer: seven waits of just over one tick each are counted in
    // phaseTimer, then one of more than ten ticks follows.
    gSegment.cellAngle[2] += dt;
    if (gSegment.phaseTimer < 7) {
      if (gSegment.cellAngle[2] > 1) {
        gSegment.cellAngle[2] = 0;
        gSegment.phaseTimer += 1;
      }
    } else if (gSegment.cellAngle[2] > 10 && gSegment.angle == 0) {
      // The phase is kept in cellAngle[3] because the next line overwrites it.
      gSegment.cellAngle[3] = gSegment.phase;
      gSegment.phase = kPhaseAbandoned;
      gSegment.phaseTimer = 0;
    }
    // The snap to exactly 0 ends the turn; without it the angle could swing around 0 and the test
    // for 0 above might never pass. With dt 1, an angle of 12 goes to 7, 2 and 0.
    if (gSegment.angle > -5 * dt && gSegment.angle < 5 * dt) gSegment.angle = 0;
    if (gSegment.angle > 0) gSegment.angle -= 5 * dt;
    if (gSegment.angle < 0) gSegment.angle += 5 * dt;
  }
}

// Returns true once an abandoned segment has run its timer out. The phase and timer then stay put,
// so each further call returns true until the segment is replaced.
PENDING_BODY bool SegmentCellsAnimate(uint8_t mousePass, double dt) {
  if (gScore.gameOver && gSegment.phase != kPhaseAbandoned) return false;
  if (mousePass && !gMouseSteering) return false;
  if (!mousePass) MysteryRevealAnimate(dt);
  // Appearing and vanishing wait for introAge, which ReadySignUpdate advances; the mystery reveal
  // above does not wait.
  if (mousePass || gScore.introAge < 25) return false;
  if (gSegment.phase == kPhaseAppearing) {
    // Only a timer still at its full 32 plays the sample, so it sounds on the first step.
    if (gSegment.phaseTimer == 32) SamplePlay(3, 8, 0.1);
    gSegment.phaseTimer -= 2 * dt;
    if (gSegment.phaseTimer <= 0) {
      gSegment.phaseTimer = 0;
      gSegment.phase = kPhaseSteering;
    }
  } else if (gSegment.phase == kPhaseAbandoned) {
    // At 2 per tick, a count from 0 to 32 takes 16 ticks.
    gSegment.phaseTimer += 2 * dt;
    if (gSegment.phaseTimer >= 32) {
      gSegment.phaseTimer = 32;
      gScore.clock = 0;
      return true;
    }
  }
  return false;
}

// The sign slows to a stop, holds until introAge reaches 25, then speeds off the other way. From a
// speed of 2, the stop comes after about 20 ticks.
PENDING_BODY void ReadySignUpdate(double dt) {
  if (gScore.readySignSpeed <= 0 && gScore.introAge < 25) {
    gScore.introAge += dt;
    return;
  }
  gScore.readySignY += gScore.readySignSpeed * dt;
  if (gScore.readySignSpeed > 0) {
    gScore.readySignSpeed -= 0.1 * dt;
    // Reached only on the step that uses up the speed, so the sample plays once per stop.
    if (gScore.readySignSpeed <= 0) SamplePlay(21, 8, 0.4);
  } else {
    gScore.readySignSpeed -= 1.0 * dt;
  }
}

// Moves like the ready sign but holds for 70 ticks; clearing noticeShowing past -100 ends the
// calls from GameUpdateAnimations.
PENDING_BODY void RecordBannerUpdate(double dt) {
  if (gScore.noticeBannerSpeed <= 0 && gScore.noticeWait < 70) {
    gScore.noticeWait += dt;
    return;
  }
  gScore.noticeBannerY += gScore.noticeBannerSpeed * dt;
  if (gScore.noticeBannerSpeed > 0)
    gScore.noticeBannerSpeed -= 0.1 * dt;
  else
    gScore.noticeBannerSpeed -= 1.0 * dt;
  if (gScore.noticeBannerY < -100) gScore.noticeShowing = 0;
}

PENDING_BODY void EndSignSpinUpdate(double dt) {
  if (!gScore.roundWon) return;
  gScore.endSignPhase += 4 * dt;
  // One subtraction is enough as long as a step stays below a full turn.
  if (gScore.endSignPhase > 360) gScore.endSignPhase -= 360;
  gScore.endSignAngle -= 0.5 * dt;
  if (gScore.endSignAngle < 0) gScore.endSignAngle += 360;
}

// The lemon of each lost life falls off the tree (no tremble here).
PENDING_BODY void LemonsUpdate(double dt) {
  static const double kSpotY[kLemonCount] = {501, 509, 505, 505, 503, 464, 457};
  for (int i = 0; i < kLemonCount; i++) {
    tLemonIcon& lemon = gLemonIcons[i];
    if (!lemon.active) continue;
    // With 3 lives, lemons 0 to 2 stay and 3 to 6 fall.
    if (i > gScore.lives - 1) {
      lemon.fallOffset += lemon.fallSpeed * dt;
      lemon.fallSpeed += 0.15 * dt;
      lemon.angle += lemon.spin * dt;
      // The first lemon rests at 501, so it goes inactive once it has fallen more than 129.
      if (kSpotY[i] + lemon.fallOffset > 630) lemon.active = 0;
    }
    if (lemon.grow > 0) {
      lemon.grow -= 0.07 * dt;
      if (lemon.grow <= 0) lemon.grow = 0;
    } else {
      lemon.grow = 0;
    }
  }
}

// A pause or a round intro freezes the segment and the signs, while sky cells and lemons keep
// moving. The record banner waits until the ready sign has left.
PENDING_BODY bool GameUpdateAnimations(double dt) {
  bool vanished = false;
  SkyUpdateCells(dt);
  if (!gScore.paused && !gRoundIntro) {
    vanished = SegmentCellsAnimate(0, dt);
    if (gScore.readySignY > -50)
      ReadySignUpdate(dt);
    else if (gScore.noticeShowing)
      RecordBannerUpdate(dt);
  }
  LemonsUpdate(dt);
  if (gScore.gameOver) EndSignSpinUpdate(dt);
  return vanished;
}

// ---- cloud puffs ---------------------------------------------------------------------
PENDING_BODY void PuffPoolUpdate(tCloudPuff* pool, int count, double dt) {
  (void)pool;
  (void)count;
  (void)dt;
}

// ---- minigames ----------------------------------------------------------------------------
PENDING_BODY bool QuivaRefill() { return false; }
PENDING_BODY bool TesaGravityStep(double dt) {
  (void)dt;
  return false;
}
PENDING_BODY bool TesaAnimating() { return false; }
// NewGame zeroes this flag for Kumo; setting it marks the board as built.
PENDING_BODY void KumoBoardBuild() { gScore.kumoStarted = 1; }
// Being weak, this body gives way at link time to the full one in pipe_boards.cpp.
PENDING_BODY void PipeBoardBuildSinglePump() {}
PENDING_BODY void PipeBoardBuildPairs() {}

// ---- intro panels -------------------------------------------------------------------------
uint8_t gRoundIntroNeverAgainBox;

// ---- practice rounds ------------------------------------------------------------------------
PENDING_BODY void TutorialRoundSetUp(int round) {
  (void)round;
  // Replaces the life count NewGame set earlier.
  LivesSet(1);
}
PENDING_BODY void TutorialSkyFrost() { gTutorialFrostReady = 1; }

// ---- game over and the online hand-over -------------------------------------------------
PENDING_BODY tDialog* GameOver() { return nullptr; }
PENDING_BODY void NetworkPoll() {}
