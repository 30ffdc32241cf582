// The per-cell sky update: pause scroll, gold, the hold of a placed
// segment, the appear, vanish and thaw timers, and the Pipe liquid.
#include "game/score.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "sky/lives.h"
#include "sky/pipe_flow.h"
#include "sky/scatter.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"

// Advances the timers and animations of the sky cells by dt. While the game is paused,
// SkyUpdateCells moves only the pause pattern and returns, which freezes every cell timer.
// Otherwise it visits each cell once, and HoldUpdate, called for each of them, acts only on the
// centre cell of the held segment and resolves the placement when the hold ends.
static void CountDown(double &timer, double amount) {
  if (timer == 0) return;
  timer -= amount;
  if (timer <= 0) timer = 0;
}

// The excess over 3 is carried on, so the pace does not depend on the step size; one call advances
// at most one frame.
static void GoldFrameStep(tSkyCell &cell, double dt) {
  cell.goldFrameTime += dt;
  if (cell.goldFrameTime > 3) {
    cell.goldFrameTime -= 3;
    cell.goldFrame = (cell.goldFrame + 1) % 9;
  }
}

// A negative offsetY means the piece is still falling, and its angle wraps at 360. Once it has
// landed, the angle runs on five times faster and stops at 360, and the animation plays on to
// frame 0. After that each tick has a 1 in 200 chance of starting it again.
static void GoldUpdate(tSkyCell &cell, double dt, bool tickStep) {
  if (cell.offsetY < 0) {
    cell.offsetY += 5 * dt;
    GoldFrameStep(cell, dt);
    cell.goldAngle += dt;
    if (cell.goldAngle >= 360) cell.goldAngle -= 360;
    return;
  }
  cell.offsetY = 0;
  if (cell.goldAngle < 360) {
    cell.goldAngle += 5 * dt;
    if (cell.goldAngle > 360) cell.goldAngle = 360;
  }
  if (cell.goldFrame != 0) GoldFrameStep(cell, dt);
  if (tickStep && cell.goldFrame == 0 && RandMod(200) == 0) cell.goldFrame = 1;
}

// The hold of a segment that has turned the piece under it. A centre cell
// that has lost its piece meanwhile ends the hold at once.
static void HoldUpdate(int x, int y, double dt) {
  if (gSegment.id == kSegStar || gSegment.phase != kPhaseRotatorHold) return;
  if (x != gSegment.x + 1 || y != gSegment.y + 1) return;
  int kind = gSky[x][y].kind;
  if (kind == kKindEmpty || kind == kKindCloud) gSegment.phaseTimer = 0;
  else gSegment.phaseTimer -= dt;
  if (gSegment.phaseTimer > 0) return;
  gSegment.phaseTimer = 0;
  // The phase is left before resolving, so later cells of this pass do not end the same hold
  // again.
  gSegment.phase = kPhaseSteering;
  SegmentPlacedResolve();
}

void SkyUpdateCells(double dt) {
  if (gScore.paused) {
    gScore.pauseAngle += dt;
    if (gScore.pauseAngle >= 360) gScore.pauseAngle -= 360;
    gScore.pauseTimer += dt;
    // A long step catches up: a timer at 120 generates two patterns and keeps 20.
    while (gScore.pauseTimer >= 50) {
      gScore.pauseTimer -= 50;
      PausePatternGenerate(1);
    }
    return;
  }

  bool tickStep = false;
  gScore.skyTick -= dt;
  if (gScore.skyTick <= 0) {
    // Adding 1 instead of setting it keeps the overshoot, so ticks stay evenly spaced on average.
    gScore.skyTick += 1;
    tickStep = true;
  }

  bool pipe = gSettings.gameType == kGameTypePipe;
  if (pipe) PipeStepBegin();
  for (int x = 0; x < kSkyColumns; x++) {
    for (int y = 0; y <= 9; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.kind != kKindEmpty && cell.kind != kKindCloud) {
        if (cell.kind == kKindGold) GoldUpdate(cell, dt, tickStep);
        HoldUpdate(x, y, dt);
        CountDown(cell.appearTimer, 5 * dt);
      } else {
        // An empty or cloud centre must be checked too, since that is what ends a hold early.
        HoldUpdate(x, y, dt);
      }
      if (cell.fadeTimer != 0) {
        CountDown(cell.fadeTimer, 5 * dt);
        // The removed kind is kept until the fade has finished.
        if (cell.fadeTimer == 0) cell.removedKind = 0;
      }
      if (cell.thawTimer != 0) {
        CountDown(cell.thawTimer, 5 * dt);
        if (cell.thawTimer == 0) {
          cell.thawIce = 0;
          cell.thawKind = 0;
        }
      }
      if (pipe) PipeCellStep(x, y, dt);
    }
  }
}
