// A game starts in two steps: the title counts the start and fixes the
// options in force (GameStartStatsCount), then the main loop sets up the
// game itself (NewGame): every per-game record and pool is reset, the
// starting sky is built for the game type or practice round, the first
// segment comes and the game song starts.
#include <cstring>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/pipe_boards.h"
#include "game/practice.h"
#include "game/score.h"
#include "game/update_internal.h"
#include "online/online.h"
#include "placement/placement.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "render/effect_pools.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/bonus.h"
#include "sky/drop.h"
#include "sky/generator.h"
#include "sky/lives.h"
#include "sky/scatter.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials.h"
#include "sky/steer.h"
#include "title/title.h"

// Usage counter of each mode (by mode index) and the first of the pair of
// each frequency (by frequency index); the counters keep their own order.
static const int kModeUsage[kModeCount] = {
    kUsageModeHelpful + 2,  // debris
    kUsageModeHelpful + 1,  // timeless
    kUsageModeHelpful + 0,  // helpful
    kUsageModeHelpful + 6,  // vicious
    kUsageModeHelpful + 7,  // golden
    kUsageModeHelpful + 5,  // winter
    kUsageModeHelpful + 4,  // wind
    kUsageModeHelpful + 3,  // decay
    kUsageModeHelpful + 8,  // online
};
static const int kFrequencyUsage[kFreqCount] = {
    kUsageFrequency + 2 * 0,  // droplets
    kUsageFrequency + 2 * 1,  // stars
    kUsageFrequency + 2 * 2,  // expanders
    kUsageFrequency + 2 * 4,  // rotators
    kUsageFrequency + 2 * 3,  // balloons
    kUsageFrequency + 2 * 5,  // mystery
    kUsageFrequency + 2 * 6,  // frozen
    kUsageFrequency + 2 * 7,  // morphs
    kUsageFrequency + 2 * 8,  // steel
};

// The unlock mark each game type needs; -1 for the types always open.
static const int kGameTypeUnlock[kGameTypeCount] = {-1, kUnlockQuiva, kUnlockTesa, kUnlockKumo, -1, kUnlockFall};

static void UsageCount(int counter) { CounterAdd(&gUsageCounters[counter], 1); }

void GameStartStatsCount() {
  const bool practice = gTutorialRound != kRoundNone;
  if (practice) {
    for (int i = 0; i < kModeCount; i++) gSettings.gameModes[i] = 0;
  } else {
    UsageCount(kUsageGames);
    for (int i = 0; i < kModeCount; i++) {
      gSettings.gameModes[i] = gSettings.modeLocked[i] ? 0 : gSettings.modes[i];
      if (gSettings.gameModes[i]) UsageCount(kModeUsage[i]);
    }
  }
  for (int i = 0; i < kFreqCount; i++)
    gSettings.gameFrequencies[i] = gSettings.frequencyLocked[i] ? kFreqDefault : gSettings.frequencies[i];
  if (!practice) {
    for (int i = 0; i < kFreqCount; i++) {
      if (gSettings.gameFrequencies[i] < kFreqDefault) UsageCount(kFrequencyUsage[i]);
      if (gSettings.gameFrequencies[i] > kFreqDefault) UsageCount(kFrequencyUsage[i] + 1);
    }
  }

  int& type = gSettings.gameType;
  if (type < 0 || type >= kGameTypeCount) type = kGameTypeRegular;
  if (kGameTypeUnlock[type] >= 0 && !OptionUnlocked(kGameTypeUnlock[type])) type = kGameTypeRegular;
  if (practice) type = kGameTypeRegular;
  int& difficulty = gSettings.difficulty;
  if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = 0;
  if (difficulty == 5 && !OptionUnlocked(kUnlockEvenHarder)) difficulty = 4;
  UsageCount(kUsageDifficulty + difficulty);
  if (practice) return;

  UsageCount(kUsageGameType + type);
  if (gSettings.mouseControl) UsageCount(kUsageMouse);
  if (gSettings.mouseAccelerate) UsageCount(kUsageMouseAccelerate);
  if (gSettings.swapButtons) UsageCount(kUsageSwapButtons);
  if (gSettings.movementSpeed < 1) UsageCount(kUsageMoveLow);
  if (gSettings.movementSpeed > 1) UsageCount(kUsageMoveHigh);
  if (gSettings.rotationSpeed < 1) UsageCount(kUsageRotateLow);
  if (gSettings.rotationSpeed > 1) UsageCount(kUsageRotateHigh);
  if (gFullScreen) UsageCount(kUsageFullScreen);
  if (gSettings.accelerateScore) UsageCount(kUsageAccelerateScore);
  if (gSettings.hideCursor) UsageCount(kUsageCursorHidden);
  if (gSettings.musicLevel == 0) UsageCount(kUsageMusicOff);
  if (gSettings.sfxLevel == 0) UsageCount(kUsageEffectsOff);

  if (!gSettings.hideMinigameRules && type >= kGameTypeQuiva && type <= kGameTypeFall) {
    if (!(gSettings.alertNeverAgain & (1 << (type - 1)))) gRoundIntro = 15 + type;
    gRoundIntroNeverAgainBox = 0;
  }
}

// ---- NewGame --------------------------------------------------------------------------------

// The starting sky and counters of each game type outside practice rounds.
static void GameTypeSetUp(int type, int d) {
  tStatistics& stats = gStatistics[d];
  switch (type) {
    case kGameTypeQuiva:
      gScore.quivaLoopsLeft = 5;
      gScore.level = 20;  // the rotations
      LivesSet(1);
      LoopsResolveAll();
      CounterAdd(&stats.quivaPlayed, 1);
      break;
    case kGameTypeTesa:
      gScore.level = kTesaRotations[d];
      LivesSet(7);
      LoopsResolveAll();
      CounterAdd(&stats.tesaPlayed, 1);
      break;
    case kGameTypeKumo:  // the board is built after the first frame; the lives stay
      gScore.kumoStarted = 0;
      gScore.kumoTurn = 0;
      gScore.kumoDroplets = 15;
      gScore.kumoStars = 15;
      CounterAdd(&stats.kumoPlayed, 1);
      break;
    case kGameTypePipe:
      LivesSet(1);
      if (Rand() & 1)
        PipeBoardBuildSinglePump();
      else
        PipeBoardBuildPairs();
      CounterAdd(&stats.pipePlayed, 1);
      gScore.pipeSpeed = 1.0;
      gScore.pipeScore = 0;
      break;
    case kGameTypeFall:
      LivesSet(1);
      CounterAdd(&stats.fallPlayed, 1);
      gScore.fallInterval = FallIntervalGet();
      break;
    default:
      break;
  }
}

void NewGame() {
  gTitleMenuSelection = 0;
  InputGameClear();
  DialogClose(&gDialog);

  int& d = gSettings.difficulty;
  if (d < 0 || d >= kDifficultyCount) d = 0;
  const int type = gSettings.gameType;

  // Every effect pool at once: nothing below spawns an effect before the
  // first segment comes.
  EffectPoolsClear();
  GameStatsClear();
  gSegment = tSegment{};
  PlacementGameClear();
  SteerGameClear();
  SkyClear();

  if (gSettings.gameModes[kModeDebris]) SkyScatterPieces(5 * d + 15);
  if (gSettings.gameModes[kModeGolden]) GoldSpawn(5);

  gGameOverResult = tGameOverResult{};
  gScore = tScore{};
  WindowGameClear();
  LivesSet(gSettings.gameModes[kModeTimeless] ? 1 : 3);
  gScore.level = 1;
  gScore.clock = 0;
  gScore.readySignY = 150;
  gScore.readySignSpeed = 2;
  gScore.introAge = 0;
  gScore.windTimer = kWindInterval[d];
  gGameStartTime = TimeRead();
  if (gSettings.gameModes[kModeOnline]) gScore.onlineEligible = 1;

  BonusGameClear();
  SpecialsGameClear();  // a scramble of the last game pays nothing in this one
  DropGameClear();

  // Quiva and Tesa start on a full field of straights and curves.
  if ((type == kGameTypeQuiva || type == kGameTypeTesa) && !gTutorialRound) {
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        tSkyCell& c = gSky[x][y];
        // A gold piece dealt before is overwritten; its drop-in offset and
        // looks must go with it, or the piece never settles.
        if (c.kind == kKindGold) {
          c.offsetY = 0;
          c.goldFrame = 0;
          c.goldAngle = 0;
          c.goldFrameTime = 0;
        }
        c.kind = Rand() % 6 + 1;
      }
  }

  if (gTutorialRound)
    TutorialRoundSetUp(gTutorialRound);
  else
    GameTypeSetUp(type, d);

  SegmentSpawn();

  gScore.overHandled = 0;
  SongStopAll();
  SongPlay(kSongGame, 0);

  LagClear();
  if (NetworkHasError()) {
    gLagCounter = 20;
    gScore.slowGame = 1;
    gLagLevel = 2;
    gScore.onlineEligible = 0;
  }
  gScore.pipeRunning = 0;
}
