/*
 * Runs the dial that limits how long a segment may wait, and starts the notices for new records.
 * GameClockUpdate first lets the shake and the side timers run down, then advances gScore.clock at
 * a rate set by difficulty and level, warns near the end and calls ClockRunOut at 360. ClockRuns
 * decides whether the dial moves at all. RecordNoticeStart is separate and uses only the notice
 * fields of gScore.
 */
#include "sky/clock.h"

#include "game/score.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/drop.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"

// Dial rate by difficulty: min(step * level + base, cap), and its factor in
// the Pipe minigame.
struct tClockRate {
  double step, base, cap, pipeFactor;
};
static const tClockRate kClockRates[6] = {
    {0.05, 0.2, 2.2, 3}, {0.05, 0.4, 2.6, 3}, {0.1, 0.5, 3.2, 2},
    {0.2, 0.7, 3.6, 1},  {0.3, 1.0, 4.0, 1},  {0.3, 2.0, 5.0, 0.3},
};

static void CountdownRun(double &timer, double dt) {
  if (timer == 0) return;
  timer -= dt;
  if (timer <= 0) timer = 0;
}

// A rotator hold stops the dial in the regular game but not in Pipe, where the dial stops once the
// liquid is running.
static bool ClockRuns(bool pipe) {
  if (gSettings.gameModes[kModeTimeless]) return false;
  if (gSettings.gameType != kGameTypeRegular && !pipe) return false;
  const int phase = gSegment.phase;
  if (phase == kPhaseAbandoned || phase == kPhaseMysteryBad || phase == kPhaseMysteryGood)
    return false;
  if (phase == kPhaseRotatorHold && !pipe) return false;
  if (gSegment.id == kSegStar && gSegment.spin != 0) return false;
  if (pipe && gScore.pipeRunning) return false;
  return true;
}

static double ClockRateGet(bool pipe) {
  if (gTutorialRound != kRoundNone) return gTutorialClockRate;
  const tClockRate &t = kClockRates[DifficultyIndexGet()];
  // In the first row level 10 gives 0.05 * 10 + 0.2 = 0.7, and the cap of 2.2 is reached at level
  // 40. The Pipe factor comes after the cap, so there the rate can rise to 6.6.
  double r = t.step * gScore.level + t.base;
  if (r > t.cap) r = t.cap;
  if (pipe) r *= t.pipeFactor;
  return r;
}

// The dial has run out: in Pipe the liquid starts, otherwise the waiting
// segment is lost and costs a life.
static void ClockRunOut(bool pipe) {
  SamplePlay(kSoundClockBell, 8, 0.7);
  gScore.clockShake = 10;
  gScore.bellTimer = 15;
  gScore.clock = 0;
  gScore.clockWarned = 0;
  if (pipe) {
    gScore.pipeRunning = 1;
    gScore.pipeSpeed = PipeAllConnected() ? 10 : 1;
    SamplePlay(kSoundWater, 8, 0.15);
    return;
  }
  gSegment.phase = kPhaseAbandoned;
  gSegment.phaseTimer = 0;
  gLevelUps = 0;
  // Entering with 0 lives takes nothing and does not end the game; only the step from 1 to 0 does.
  if (gScore.lives != 0) {
    gScore.lives -= 1;
    if (gScore.lives == 0) {
      gScore.gameOver = 1;
      gScore.pauseTimer = 0;
    }
  }
}

void GameClockUpdate(double dt) {
  if (gScore.clockShake > 0) {
    gScore.clockShake -= 2 * dt;
    if (gScore.clockShake < 0) gScore.clockShake = 0;
  }
  // The shake above still dies down after the game is over.
  if (gScore.gameOver || gScore.introAge < 25) return;
  CountdownRun(gScore.reverseTimer, dt);
  CountdownRun(gScore.smallTimer, dt);

  const bool pipe = gSettings.gameType == kGameTypePipe;
  if (!ClockRuns(pipe)) return;
  const double r = ClockRateGet(pipe);
  if (!(gSettings.gameModes[kModeHelpful] && gAutoPlay)) gScore.clock += dt * r;

  // The margin grows with the rate, so the danger zone always lasts 30 time units and the warning
  // below comes 50 before the end. At rate 2 they begin at 300 and 260.
  gScore.clockDangerAngle = 360 - 30 * r;
  if (gScore.clock >= gScore.clockDangerAngle) {
    // Below 0 the shake measures time spent in the danger zone; outside it the value climbs back
    // to 0.
    gScore.clockShake -= dt;
  } else if (gScore.clockShake < 0) {
    gScore.clockShake += dt;
    if (gScore.clockShake > 0) gScore.clockShake = 0;
  }
  if (!gScore.clockWarned && gScore.clock >= 360 - 50 * r) {
    SamplePlay(kSoundTickTock, 8, 0.5);
    gScore.clockWarned = 1;
  }
  if (gScore.clock >= 360) ClockRunOut(pipe);
}

// Starts one notice at a time, lowest index first; other flags stay set for later calls.
void RecordNoticeStart() {
  if (gScore.noticeShowing) return;
  for (int i = 0; i < 6; i++) {
    if (!gScore.recordNotice[i]) continue;
    gScore.recordNotice[i] = 0;
    gScore.noticeIndex = i;
    gScore.noticeBannerY = 85;
    gScore.noticeBannerSpeed = 2;
    gScore.noticeWait = 0;
    gScore.noticeShowing = 1;
    SamplePlay(kSoundRecord, 8, 0);
    return;
  }
}
