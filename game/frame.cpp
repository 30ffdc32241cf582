// The game frame: the elapsed time becomes fixed 16 ms update steps with the
// remainder as a fraction, then the game screen is drawn and the frame is
// held to the display's pace. Also the lag count that ends a game's online
// eligibility when too many frames run long.
#include "game/frame.h"
#include "game/game.h"
#include "game/score.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "render/scene.h"
#include "resources/settings.h"
#include "sky/segment.h"
#include "sky/sky.h"

constexpr double kStepMs = 16.0;      // one update tick
constexpr double kMaxFrameMs = 96.0;  // at most six steps a frame
constexpr int kLagGoodFramesToDecay = 1000;

bool (*gFrameUpdateStep)(double dt) = GameUpdate;

void LagLevelUpdate() {
  if (gLagCounter < 2) {
    gLagLevel = 0;
  } else if (gLagCounter < 8) {
    gLagLevel = 1;
  } else {
    gLagCounter = 20;
    gLagLevel = 2;
    gScore.onlineEligible = 0;
  }
}

// Counts a slow frame, or a good one that may forgive an earlier slow frame.
// The appear and vanish animations of a segment may run long without blame.
static void LagCount(double elapsed) {
  if (elapsed > kMaxFrameMs && gSegment.phase != kPhaseAppearing && gSegment.phase != kPhaseAbandoned) {
    gLagCounter++;
    gLagGoodFrames = 0;
    LagLevelUpdate();
    return;
  }
  gLagGoodFrames++;
  if (gLagGoodFrames > kLagGoodFramesToDecay && gLagCounter >= 1 && gLagCounter <= 9) {
    gLagCounter--;
    gLagGoodFrames = 0;
    LagLevelUpdate();
  }
}

bool TesaGapShown() { return gSettings.gameType == kGameTypeTesa && SkyHasEmptyCell(); }

bool GameFrame() {
  gFrameClock.thisFrame = TimeRead();
  const double elapsed = gFrameClock.thisFrame - gFrameClock.lastFrame;
  gFrameClock.toSimulate = elapsed > kMaxFrameMs ? kMaxFrameMs : elapsed;
  LagCount(elapsed);
  gFrameClock.lastFrame = gFrameClock.thisFrame;

  while (gFrameClock.toSimulate > kStepMs) {
    if (!gFrameUpdateStep(1.0)) return false;
    gFrameClock.toSimulate -= kStepMs;
  }
  if (gFrameClock.toSimulate > 0) {
    const double rest = gFrameClock.toSimulate / kStepMs;
    gFrameClock.toSimulate = 0;
    if (!gFrameUpdateStep(rest)) return false;
  }

  if (!gWindowDeactivated) GameSceneDraw(TesaGapShown());
  FramePaceWait(gFrameClock.thisFrame);
  return true;
}
