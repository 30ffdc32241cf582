// The game update: one fixed step of the running game's logic, in one fixed
// order - the game-over sequence, pausing, the one input event of the step,
// mouse and keyboard steering, abandoning, wind and the clock, the minigame
// rules, the open dialog with the name entry and the score submission,
// record notices, the intro panel, the animations and the next spawn.
// Later steps see what earlier steps of the same update changed.
#include <cstring>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/minigames.h"
#include "game/practice.h"
#include "game/score.h"
#include "game/update_internal.h"
#include "online/online.h"
#include "placement/placement.h"
#include "platform/input.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "render/animate.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/clock.h"
#include "sky/drop.h"
#include "sky/generator.h"
#include "sky/lives.h"
#include "sky/loops.h"
#include "sky/motion.h"
#include "sky/scatter.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/steer.h"
#include "sky/wind.h"
#include "title/title.h"

// GameUpdate polls at most one event into the shared gInputEvent, then passes it to the status
// label, the open dialog, the intro panel and mouse steering. Mouse presses become held flags and
// queued wheel turns, which later stages of the step use up, while keys are read directly through
// ActionKeyDown. Latches make a held key count once: they are cleared when the key is seen up,
// before the key is tested. Countdowns space out repeated actions. The pause, game-over and intro
// states in gScore and gRoundIntro decide which stages act, so moving a stage changes what the
// others see.
constexpr double kAutoPlayGuardTicks = 40;
// Counted in ticks of 16 ms, so the cursor hides after 1.6 s without a move and the place cooldown
// lasts 240 ms.
constexpr double kCursorHideTicks = 100;
constexpr double kPlaceCooldownTicks = 15;

// Clamps a stored setting to the three entries of the cooldown tables: -1 gives 0 and 5 gives 2.
static int SpeedIndex(int speed) { return speed < 0 ? 0 : (speed > 2 ? 2 : speed); }

static bool HelpfulMode() { return gSettings.gameModes[kModeHelpful] != 0; }

// The player steers (auto-play is off, or cannot be on without the helpful mode).
static bool PlayerSteers() { return !gAutoPlay || !HelpfulMode(); }

void InputGameClear() {
  gUnpauseLatch = 0;
  gAutoPlay = 0;
  gMouseRotateHeld = 0;
  gMouseSteering = 0;
  gMousePlaceHeld = 0;
  gAutoPlayGuard = 0;
  gCursorHideTimer = 0;
  gMoveCooldown = 0;
  gRotateCooldown = 0;
  gPlaceCooldown = 0;
  gWheelTurnsLeft = 0;
  gWheelTurnsRight = 0;
  // Each of these latches drops in GameUpdate on the first step that finds its key up.
  gPauseLatch = 1;
  gEnterLatch = 1;
  gEscapeLatch = 1;
}

// ---- pause ------------------------------------------------------------------------------

void GamePauseBegin(bool automatic, bool withSound) {
  gScore.paused = 1;
  gScore.pauseAngle = 0;
  gScore.pauseTimer = 0;
  PausePatternGenerate(0);
  gScore.autoPause = automatic;
  gScore.pauseStartTime = TimeRead();
  if (gSettings.pauseMusic) MusicPause();
  if (withSound) SamplePlay(kSoundPause, 8, 0.8);
}

// Needs an earlier GamePauseBegin, since the length is measured from pauseStartTime: a pause begun
// at 5000 ms and ended at 8000 ms adds 3000.
void GamePauseEnd() {
  gScore.paused = 0;
  gScore.autoPause = 0;
  gPausedTimeTotal += TimeRead() - gScore.pauseStartTime;  // credited to the game's length
  if (gSettings.pauseMusic) MusicContinue();
}

// One press toggles once, because the latch stays set until GameUpdate sees the key up. A practice
// round's intro panel blocks pausing altogether; any other intro panel allows it, but without the
// sound.
static void PauseToggle() {
  if (!ActionKeyDown(kActionPause) || gPauseLatch || gScore.gameOver) return;
  if (gTutorialRound && gRoundIntro) return;
  gPauseLatch = 1;
  if (gScore.paused)
    GamePauseEnd();
  else
    GamePauseBegin(false, !gRoundIntro);
}

// There is no latch here: the guard alone spaces the toggles, so holding F1 flips auto-play again
// each time the 40 ticks have run out.
static void AutoPlayToggle() {
  if (!ActionKeyDown(kActionF1) || !HelpfulMode() || gAutoPlayGuard != 0) return;
  gAutoPlay = !gAutoPlay;
  gAutoPlayGuard = kAutoPlayGuardTicks;
  // Only a suggestion that was found has a place, and only for the turn it
  // was found in: an empty one, or one the player has turned the segment
  // away from, would put pieces on the border.
  if (gAutoPlay && gSettings.mouseControl && OverrideCopy.found && OverrideCopy.type == gSegment.id &&
      memcmp(OverrideCopy.piece, SegmentShapeGet(), sizeof(OverrideCopy.piece)) == 0) {
    gSegment.x = OverrideCopy.x;
    gSegment.y = OverrideCopy.y;
    // Target and drawn position are set together, leaving no distance between them to slide
    // across.
    gSegment.targetX = gSegment.drawX = gSegment.x * kCellPixels + kCellPixels;
    gSegment.targetY = gSegment.drawY = gSegment.y * kCellPixels + kCellPixels;
  }
}

// ---- the step's input event -----------------------------------------------------------------

static void OnlineLabelInput(const tInputEvent& ev) {
  tStatusLabel& label = gStatusLabel;
  if (!label.shown) return;
  // The hit box reaches 3 pixels past each side and 18 above the baseline: left 100, right 200 and
  // baseline 50 accept x 97 to 203 and y 32 to 50.
  label.hover = ev.x >= label.left - 3 && ev.x <= label.right + 3 && ev.y >= label.baseline - 18 &&
                ev.y <= label.baseline;
  if (ev.type == kEventLeftDown && label.hover) {
    NetworkRequestRetry();
    label.shown = 0;
    label.hover = 0;
  }
}

// The box follows the mouse, kept inside the field by the template's edges.
static void MouseSteerMove(const tInputEvent& ev) {
  gMousePos[0] = ev.x;
  gMousePos[1] = ev.y;
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return;
  const int (*shape)[3] = gSegmentShapes[gSegment.id];
  // The limits apply to the left column and top row of the 3x3 box. With cells in its right column
  // the box stops at 13, so that column lands on 15, the last one in play; with that column empty
  // it may go to 14. An empty left column may likewise hang over column 0, which is out of play.
  // Rows work the same way, with 8 as the last.
  const int minX = ShapeColumnHasCell(shape, 0) ? 1 : 0;
  const int maxX = ShapeColumnHasCell(shape, 2) ? 13 : 14;
  const int minY = ShapeRowHasCell(shape, 0) ? 1 : 0;
  const int maxY = ShapeRowHasCell(shape, 2) ? 6 : 7;
  const int phase = gSegment.phase;
  if (phase == kPhaseRotatorHold || phase == kPhaseMysteryBad || phase == kPhaseMysteryGood) return;
  // In Fall the mouse sets only the row; the column is left as it is.
  if (gSettings.gameType != kGameTypeFall) {
    int x = (ev.x - 25) / kCellPixels;
    gSegment.x = x < minX ? minX : (x > maxX ? maxX : x);
    gSegment.targetX = gSegment.x * kCellPixels + kCellPixels;
  }
  int y = (ev.y - 25) / kCellPixels;
  gSegment.y = y < minY ? minY : (y > maxY ? maxY : y);
  gSegment.targetY = gSegment.y * kCellPixels + kCellPixels;
  gMouseSteering = 1;
}

// Mouse steering of one event; returns whether a middle click asked to abandon.
static bool MouseSteer(const tInputEvent& ev) {
  bool abandon = false;
  const bool swapped = gSettings.swapButtons != 0;
  switch (ev.type) {
    case kEventMiddleDown:
      if (gSettings.middleClickNext) abandon = true;
      break;
    case kEventMouseMove:
      MouseSteerMove(ev);
      break;
    case kEventLeftDown:
      // Only the flag is set here. GameUpdate does the placing and MouseTurns the turning, so a
      // button kept down goes on acting in later steps.
      if (swapped)
        gMouseRotateHeld = 1;
      else
        gMousePlaceHeld = 1;
      gMouseSteering = 1;
      break;
    case kEventRightDown:
      if (swapped)
        gMousePlaceHeld = 1;
      else
        gMouseRotateHeld = 1;
      gMouseSteering = 1;
      break;
    case kEventWheel:
      if (!gSettings.wheelRotate) break;
      if (ev.key == kWheelForward) {
        // At most two turns queue up, and a notch the other way drops the opposite queue: three
        // forward notches leave 2 left turns, then one backward notch leaves 0 left and 1 right.
        if (gWheelTurnsLeft < 2) gWheelTurnsLeft++;
        gWheelTurnsRight = 0;
      } else if (ev.key == kWheelBackward) {
        if (gWheelTurnsRight < 2) gWheelTurnsRight++;
        gWheelTurnsLeft = 0;
      }
      gMouseSteering = 1;
      break;
    default:
      break;
  }
  // Releases: on the button's up event, or a move that reports it up.
  const bool leftUp = ev.type == kEventLeftUp || (ev.type == kEventMouseMove && !ev.leftButton);
  // Testing moves as well frees a held flag when the button's up event never arrived here.
  const bool rightUp = ev.type == kEventRightUp || (ev.type == kEventMouseMove && !ev.rightButton);
  if (swapped ? rightUp : leftUp) gMousePlaceHeld = 0;
  if (swapped ? leftUp : rightUp) gMouseRotateHeld = 0;
  return abandon;
}

// Takes the one event of this step. False on a quit; *abandon is set when a
// middle click asked to abandon the segment.
static bool EventHandle(bool* abandon) {
  // No event is not a failure: the step carries on, and only a quit returns false.
  if (!EventPoll(&gInputEvent)) return true;
  tInputEvent& ev = gInputEvent;
  OnlineLabelInput(ev);
  if (ev.type == kEventMouseLeft) CursorShow(kCursorShown);
  if (ev.type == kEventMouseMove && gSettings.hideCursor && !gSettings.mouseControl) {
    CursorShow(kCursorShown);
    gCursorHideTimer = kCursorHideTicks;
  }
  if (ev.type == kEventQuit) {
    gQuitRequested = 1;
    return false;
  }
  if (gDialog) DialogInput(gDialog, &ev);
  if (gRoundIntro && ev.type != kEventNone) IntroAlertInput(&ev);
  if (gSettings.mouseControl && ev.type == kEventLeftDown && GameOverDelayCuttable()) GameOverDelayCut();
  if (!gScore.paused && !gScore.gameOver && gSettings.mouseControl && !gRoundIntro && PlayerSteers())
    *abandon = MouseSteer(ev);
  // The space is consumed here: the event is blanked for later readers of gInputEvent, and
  // gUnpauseLatch stops KeyboardMoves from taking the same press as a drop.
  if (ev.type == kEventChar && ev.character == ' ' && gScore.paused && !gScore.gameOver && !gRoundIntro) {
    GamePauseEnd();
    ev.type = kEventNone;
    gEnterLatch = 1;
    gUnpauseLatch = 1;
  }
  MessageDispatch();
  return true;
}

// ---- play ------------------------------------------------------------------------------------

static void SegmentAbandon() {
  const int type = gSettings.gameType;
  const int d = DifficultyIndexGet();
  // Keeps a key that is still down from abandoning the next segment too.
  gEscapeLatch = 1;
  if (type == kGameTypeRegular || type == kGameTypeKumo) gSegment.phase = kPhaseAbandoned;
  gSegment.phaseTimer = 0;
  gLevelUps = 0;
  if (type == kGameTypeTesa) {
    // Points still waiting are dropped before the board changes, so the resolution below cannot
    // bank them.
    gScore.pending = tPendingScore{};
    // Lives are tested before the decrement below: 7, 5 and 3 grow the board, other counts
    // scramble it, and 1 does neither because the game is about to end.
    if (gScore.lives == 7 || gScore.lives == 5 || gScore.lives == 3)
      TesaBoardGrow();
    else if (gScore.lives != 1)
      TesaBoardScramble();
    SkyResolveUntilDone(0, 0);
    if (!TesaRoundWon()) gScore.level = kTesaRotations[d];
  }
  // With one life left, the decrement below ends this round at the first abandon.
  if (gTutorialRound == kRoundStar) gScore.lives = 1;
  if (gScore.lives != 0) {
    gScore.lives--;
    if (gScore.lives == 0) {
      gScore.gameOver = 1;
      gScore.pauseTimer = 0;
      if (type == kGameTypeKumo) {
        // Four clouds at difficulty index 4 cost 4 * 750 * 1.0 * 5 = 15000. The cap keeps the
        // score from going below 0: a score of 9000 loses just 9000.
        double penalty = SkyCloudsCount() * 750 * kKumoFactor[d] * (d + 1);
        if (penalty > gScore.score) penalty = gScore.score;
        gScore.KumoScore = penalty;
        gScore.score -= (int)penalty;
        ScorePopupSpawn(gSegment.x * kCellPixels, gSegment.y * kCellPixels, (int)penalty, 0, 1);
      }
    }
  }
  SamplePlay(kSoundEscape, 8, 0.2);
}

static void MouseTurns() {
  // A turn starts only when the previous one has reached its target angle, so queued wheel turns
  // play one after another. A turn made by the held button also uses up one queued left turn.
  if ((gMouseRotateHeld || gWheelTurnsLeft > 0) && gSegment.targetAngle == gSegment.angle) {
    if (gWheelTurnsLeft > 0) gWheelTurnsLeft--;
    SegmentRotateLeft();
  }
  if (gWheelTurnsRight > 0 && gSegment.targetAngle == gSegment.angle) {
    gWheelTurnsRight--;
    SegmentRotateRight();
  }
}

struct tMoveKey {
  int action, dx, dy;
};
static const tMoveKey kMoveKeys[8] = {
    {kActionRight, 1, 0},     {kActionLeft, -1, 0},     {kActionUp, 0, -1},
    {kActionDown, 0, 1},      {kActionUpLeft, -1, -1},  {kActionUpRight, 1, -1},
    {kActionDownLeft, -1, 1}, {kActionDownRight, 1, 1},
};

static void KeyboardMoves(double dt) {
  if (gMoveCooldown != 0 || gScore.introAge < 25 || gSettings.mouseControl || !PlayerSteers()) return;
  const int cooldown = kMoveCooldown[SpeedIndex(gSettings.movementSpeed)];
  // The loop does not stop at the first key, so right and down held together both move the segment
  // in one step. The cooldown set inside it is tested only on entry.
  for (const tMoveKey& k : kMoveKeys) {
    if (!ActionKeyDown(k.action)) continue;
    gMouseSteering = 0;
    gMoveCooldown = cooldown;
    int dx = k.dx;
    int dy = k.dy;
    if (gScore.reverseTimer > 0) {
      dx = -dx;
      dy = -dy;
    }
    if (SegmentMove(dx, dy, dt)) SamplePlay(kSoundMove, gSegment.x, 0.2);
  }
  // The latch is set after the call, so SegmentDrop still runs with the value from before this
  // press.
  if (ActionKeyDown(kActionDrop) && !gUnpauseLatch) {
    gMouseSteering = 0;
    SegmentDrop();
    gDropLatch = 1;
    gMoveCooldown = cooldown;
  }
}

static void KeyboardTurns() {
  if (gRotateCooldown != 0 || gScore.introAge < 25 || gSettings.mouseControl || !PlayerSteers()) return;
  const int cooldown = kRotateCooldown[SpeedIndex(gSettings.rotationSpeed)];
  const bool reversed = gScore.reverseTimer > 0;
  if (ActionKeyDown(kActionRotateLeft)) {
    if (reversed)
      SegmentRotateRight();
    else
      SegmentRotateLeft();
    gMouseSteering = 0;
    gRotateCooldown = cooldown;
  }
  if (ActionKeyDown(kActionRotateRight)) {
    if (reversed)
      SegmentRotateLeft();
    else
      SegmentRotateRight();
    gMouseSteering = 0;
    gRotateCooldown = cooldown;
  }
}

static void Play(double dt, bool middleAbandon) {
  if (gScore.paused || gRoundIntro) return;
  // A middle click bypasses the escape latch, being a single event rather than a held key. Both
  // ways need the steering phase, and Tesa must have finished animating.
  if ((ActionKeyDown(kActionAbandon) || middleAbandon) && gSegment.phase == kPhaseSteering &&
      !gScore.gameOver && (!gEscapeLatch || middleAbandon) &&
      (gSettings.gameType != kGameTypeTesa || !TesaAnimating()))
    SegmentAbandon();
  if (gSettings.mouseControl) MouseTurns();
  // Cleared ahead of KeyboardMoves, which sets it again if the drop key is down.
  if (!ActionKeyDown(kActionDrop)) gDropLatch = 0;
  KeyboardMoves(dt);
  if (HelpfulMode() && gAutoPlay) SegmentDrop();
  KeyboardTurns();
  WindUpdate(dt);
  GameClockUpdate(dt);
}

static void MinigameRules(double dt) {
  if (gScore.paused || gRoundIntro) return;
  switch (gSettings.gameType) {
    case kGameTypeTesa:
      // The win check comes after the resolution, so it judges the board with its loops already
      // removed.
      if (TesaGravityStep(dt)) {
        LoopsResolveAll();
        TesaRoundWon();
      }
      break;
    case kGameTypeQuiva:
      if (QuivaRefill()) {
        LoopsResolveAll();
        QuivaRoundWon();
      }
      break;
    case kGameTypeFall:
      if (FallGravityStep(dt)) LoopsResolveAll();
      break;
    default:
      break;
  }
}

// ---- the update -------------------------------------------------------------------------------------

bool GameUpdate(double dt) {
  // A false from the game-over sequence, the event stage or the dialog stage ends the step at
  // once, and nothing after it runs.
  NetworkPoll();
  CountdownRun(gNetworkRetryCountdown, dt);
  if (!ActionKeyDown(kActionDrop)) gDropRefusedLatch = 0;

  GameOverFirstStep();
  if (!GameOverSequence(dt)) return false;

  const bool calm = !gDialog && !gRoundIntro;
  if (calm && gSettings.hideCursor) {
    CountdownRun(gCursorHideTimer, dt);
    if (gCursorHideTimer == 0 && MouseInWindow()) CursorShow(kCursorHidden);
  }
  // With mouse control the cursor is hidden on every calm step, without waiting for the timer.
  if (calm && gSettings.hideCursor && gSettings.mouseControl && MouseInWindow()) CursorShow(kCursorHidden);

  if (!ActionKeyDown(kActionConfirm)) {
    gEnterLatch = 0;
    gUnpauseLatch = 0;
  }
  if (!ActionKeyDown(kActionEscape)) gEscapeLatch = 0;
  // A key held since the title does not count: its latch must first be cleared by a step that
  // finds the key up.
  const bool confirm = ActionKeyDown(kActionConfirm) && !gEnterLatch;
  const bool escape = ActionKeyDown(kActionEscape) && !gEscapeLatch;
  if ((confirm || escape) && GameOverDelayCuttable()) GameOverDelayCut();
  if (!ActionKeyDown(kActionPause)) gPauseLatch = 0;

  AutoPlayToggle();
  CountdownRun(gAutoPlayGuard, dt);
  PauseToggle();

  bool middleAbandon = false;
  if (!EventHandle(&middleAbandon)) return false;

  // Placed after the event stage, so a click can drop in the same step. While the button is held a
  // refused drop is tried again on the next step; only a successful one starts the cooldown.
  if (!gScore.paused && !gScore.gameOver && !gRoundIntro && gMousePlaceHeld && gPlaceCooldown == 0) {
    if (SegmentDrop()) gPlaceCooldown = kPlaceCooldownTicks;
  }
  CountdownRun(gPlaceCooldown, dt);

  Play(dt, middleAbandon);
  CountdownRun(gMoveCooldown, dt);
  CountdownRun(gRotateCooldown, dt);
  MinigameRules(dt);

  if (!DialogStep(dt)) return false;
  ScoresDialogKeyClose();
  RecordNoticeStart();

  if (gRoundIntro && BoxCloseCountdownRun(&gRoundIntroClose, dt)) gRoundIntro = 0;

  // A deactivated window stops the segment, the animations and the spawn, while the network,
  // dialogs and countdowns above keep running.
  if (!gWindowDeactivated) {
    SegmentUpdate(dt);
    if (gTutorialRound && gTutorialTemplates) TemplateMismatchRemove();
    // The next segment spawns only when the animations report true, after any mismatched template
    // pieces have been removed.
    if (GameUpdateAnimations(dt)) SegmentSpawn();
  }

  // Board building waits for the first drawn frame; kumoStarted and gTutorialFrostReady then guard
  // against building again.
  if (gScore.firstFrameDrawn) {
    if (gSettings.gameType == kGameTypeKumo) {
      if (!gScore.kumoStarted) KumoBoardBuild();
    } else if (gTutorialRound == kRoundFrost && !gTutorialFrostReady) {
      TutorialSkyFrost();
    }
  }

  if (gScore.KumoScore != 0) gScore.KumoScore -= 5 * dt;
  return true;
}
