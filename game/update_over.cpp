// The game-over part of the game update: the end sound, the wait for the
// last lemon and the delay, GameOver with its dialogs, the name entry's
// names, save and score submission, and the close of the top-scores dialog
// that leaves the game for the title.
#include "dialogs/dialogs.h"
#include "game/gameover.h"
#include "game/score.h"
#include "game/update_internal.h"
#include "online/online.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/sky.h"

constexpr double kWonDelayLimit = 100000;  // a won round waits until a key cuts it
constexpr double kPracticeDelayLimit = 500;
constexpr double kDelayLimit = 100;

static double GameOverDelayLimit() {
  if (gScore.roundWon) return kWonDelayLimit;
  return gTutorialRound ? kPracticeDelayLimit : kDelayLimit;
}

static void TopScoresDialogShow() {
  gDialog = ScoresDialogOpen(TopScoresDialogDraw, ScoresDialogLogic, &gInputEvent);
  gEnterLatch = 1;
}

// ---- game over ------------------------------------------------------------------------

// Music off and the end sound, once per finished game.
void GameOverFirstStep() {
  if (!gScore.gameOver || gScore.overHandled) return;
  SongStopAll();
  SampleStop(kSoundWater);
  gScore.overHandled = 1;
  if (gScore.roundWon) {
    for (int i = 0; i < 60; i++) {
      int y = 210 + Rand() % 80;
      int x = 360 + Rand() % 80;
      StarParticleSpawn(x, y);
    }
    SamplePlay(kSoundSuccess, 8, 1.0);
  } else {
    SamplePlay(kSoundGameOver, 8, 0);
  }
}

// The wait after the last lemon has fallen, then GameOver and its dialogs.
// False when a practice round is over and the game frame must end.
bool GameOverSequence(double dt) {
  if (gScore.gameOver && !gLemonIcons[0].active && !gDialog && !gRoundIntro) {
    CursorShow(kCursorShown);
    if (gScore.gameOverDelay == 0) gEnterLatch = 1;  // an Enter held from play must be released
    if (gScore.gameOverDelay < GameOverDelayLimit()) {
      gScore.gameOverDelay += dt;
    } else {
      gDialog = GameOver();
      if (!gTutorialRound) {
        if (!gDialog) TopScoresDialogShow();
      } else {
        if (gTutorialRound == kRoundRushHour && gScore.loops > gSettings.practiceBest)
          gSettings.practiceBest = gScore.loops;
        DialogClose(&gDialog);
        return false;
      }
    }
  }
  if (gScore.gameOver && gDialog && gSettings.hideCursor) CursorShow(kCursorShown);
  return true;
}

// Whether Enter, Space, Escape or a click may cut the game-over delay now.
bool GameOverDelayCuttable() {
  return gScore.gameOver && gScore.gameOverDelay != 0 && !gDialog && !gRoundIntro &&
         gScore.gameOverDelay < GameOverDelayLimit();
}

void GameOverDelayCut() {
  gScore.gameOverDelay = GameOverDelayLimit();
  gEscapeLatch = 1;
  gEnterLatch = 1;
}

// ---- the open dialog ------------------------------------------------------------------------------

// After the name entry: names, the save, the online submission, then the
// top-scores dialog.
static void NameEntryFinish() {
  if (NetworkHasError()) {
    gScore.slowGame = 1;
    NetworkInit();
  }
  const char* name = gSettings.playerName[0] ? gSettings.playerName : "Anonymous";
  PendingNamesFill(name);
  ScoresSave();
  // Only a regular game goes to the global lists; a minigame never does.
  if (gSettings.gameModes[kModeOnline] && gScore.onlineEligible && gSettings.gameType == kGameTypeRegular) {
    const double average = gScore.loops ? (double)gScore.piecesInLoops / gScore.loops : 0.0;
    NetworkSetGlobalScore(gScore.score, name, gSettings.difficulty, gScore.segments, gScore.loops,
                          gScore.largestLoop, average, gScore.level, gScore.bestCombo, gScore.bestLoopScore,
                          &gGameOverResult.positionNet, &gGameOverResult.netRecords);
    gSettings.scoresPage = (gGameOverResult.netScore || !gGameOverResult.LocalScore) ? 2 : 1;
  } else {
    gSettings.scoresPage = gSettings.gameType == kGameTypeRegular ? 1 : 3;
  }
  NetworkAcknowledge();
  TopScoresDialogShow();
}

// False when the top-scores dialog closed: the game is left for the title.
bool DialogStep(double dt) {
  if (!gDialog) return true;
  tDialog* dialog = gDialog;
  DialogItemsUpdate(dialog, dt);
  if (dialog->kind == kDialogSettings || dialog->kind == kDialogScores)
    PuffPoolUpdate(gDialogPuffs, kDialogPuffCount, dt);
  if (dialog->result != 0 && dialog->closeCountdown == 0) dialog->closeCountdown = dialog->result;
  bool close = false;
  if (dialog->closeCountdown > 1) {
    dialog->closeCountdown -= dt;
  } else if (dialog->closeCountdown != 0) {
    close = true;
  } else if (dialog->kind == kDialogNameEntry && gGameOverResult.nameDialogTimeout != 0) {
    gGameOverResult.nameDialogTimeout -= dt;
    if (gGameOverResult.nameDialogTimeout <= 0) close = true;
  }
  if (!close) return true;
  const bool nameEntry = dialog->kind == kDialogNameEntry;
  gGameOverResult.nameDialogTimeout = 0;
  DialogClose(&gDialog);
  if (!nameEntry) return false;
  NameEntryFinish();
  return true;
}

void ScoresDialogKeyClose() {
  if (!gScore.gameOver || !gDialog || gDialog->kind != kDialogScores) return;
  const bool escape = ActionKeyDown(kActionEscape) && !gEscapeLatch;
  const bool confirm = ActionKeyDown(kActionConfirm) && !gEnterLatch;
  if (!escape && !confirm) return;
  gDialog->closeCountdown = 1;
  gEscapeLatch = 1;
  gEnterLatch = 1;
}
