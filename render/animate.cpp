// The animation dispatcher: everything on the game screen that moves by
// itself advances here, in this order. The sky cells run even while the
// game is paused; the clouds, particles, pieces, popups and signs stand
// still while it is paused (and, but the clouds, while an intro panel is
// up); the lemons, level signs, eyes, bell, end sign, frog, tokens and
// mushroom icon always go on.
#include "render/animate.h"

#include "game/score.h"
#include "render/effect_pools.h"
#include "render/hud.h"
#include "render/lemons_frog.h"
#include "render/particles.h"
#include "render/piece_anim.h"
#include "render/popups.h"
#include "render/puffs.h"
#include "render/signs.h"
#include "resources/settings.h"
#include "sky/bonus.h"
#include "sky/specials.h"

constexpr double kSignGoneY = -50;
constexpr double kFrogStartX = -50;

// The moving layers of the sky view: particles, the segment's pieces,
// popups and the two sliding signs. Returns the segment's vanish result.
static bool PlayAnimationsRun(double dt) {
  SparklesUpdate(dt);
  StarsUpdate(dt);
  if (gSettings.mouseControl) SegmentCellsAnimate(1, dt);
  if (gScore.heartBurst) HeartSparksUpdate(dt);
  const bool vanished = SegmentCellsAnimate(0, dt);
  BalloonLiftsUpdate(dt);
  BonusPopupsUpdate(dt);
  ScorePopupsUpdate(dt);
  // A banner waits, frozen, until the ready sign has gone.
  if (gScore.readySignY > kSignGoneY)
    ReadySignUpdate(dt);
  else if (gScore.noticeShowing)
    RecordBannerUpdate(dt);
  return vanished;
}

// The frog comes with a combo multiplier and lowers its sign once the
// combo has fallen to 0.
static void FrogRun(double dt) {
  if (gFrog.state != kFrogAbsent) {
    FrogUpdate(dt);
    if (gComboMultiplier == 0 && gFrog.state == kFrogSignUp) gFrog.state = kFrogSignLowering;
  } else if (gComboMultiplier != 0) {
    gFrog = tFrog{};
    gFrog.x = kFrogStartX;
    gFrog.state = kFrogHoppingIn;
  }
}

bool GameUpdateAnimations(double dt) {
  bool vanished = false;
  SkyUpdateCells(dt);
  if (gScore.paused == 0) {
    PuffPoolUpdate(gSkyPuffs, kSkyPuffCount, dt);
    if (gRoundIntro == 0) vanished = PlayAnimationsRun(dt);
  }
  LemonsUpdate(dt);
  LevelBurstUpdate(dt);
  EyesUpdate(dt);
  BellTimerUpdate(dt);
  if (gScore.gameOver) EndSignSpinUpdate(dt);
  FrogRun(dt);
  MultiplierTokensUpdate(dt);
  if (gScore.effectIcon == 1)
    MushroomGrowUpdate((int)gScore.smallTimer, dt);
  else if (gScore.effectIcon == 2)
    MushroomGrowUpdate((int)gScore.reverseTimer, dt);
  return vanished;
}
