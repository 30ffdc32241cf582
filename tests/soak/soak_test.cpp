// Whole games played by random hands: every game type, difficulty and mode
// and every practice round, started the way the title starts them and run
// through the real game frame (null drawing backend, the fake audio layer
// with no device behind it) with random keys, mouse moves, clicks, wheel
// turns, pauses and focus changes. After a stretch of random play the hands
// give up segments until the game is over and leave through its dialogs.
// After every frame the sky and the score must be consistent; the pools are
// fixed arrays, so a write past one's end shows under AddressSanitizer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/score.h"
#include "placement/placement.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "platform/main/main_loop.h"
#include "platform/rand.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "title/title.h"

// Any undefined behaviour ends the run (when built with the sanitizers).
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

// The hands' own generator, apart from the game's, so that a seed replays
// the same session.
struct tHands {
  uint32_t state;
  int settle;  // frames left of a pause in steering that ends in a drop
};

uint32_t HandsNext(tHands* h) {
  uint32_t x = h->state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  h->state = x;
  return x;
}
int HandsPick(tHands* h, int n) { return (int)(HandsNext(h) % (uint32_t)n); }
bool HandsChance(tHands* h, int percent) { return HandsPick(h, 100) < percent; }

// Key bindings of the session: letters, so that the hands can press them.
constexpr int kKeyDrop = 'D';
constexpr int kKeyAbandon = 'X';
constexpr int kKeyPause = 'P';

// The keys the hands hold at random, each with its chance per frame to
// change state (in tenths of a percent) and to be held when it changes:
// steering often, abandoning, pausing and the rest seldom.
struct tHandKey {
  int vk;
  int changePerMille;
  int holdPercent;
};
const tHandKey kHandKeys[] = {
    {kVkLeft, 120, 30},  {kVkRight, 120, 30}, {kVkUp, 120, 30},  {kVkDown, 120, 30},
    {'Q', 30, 30},       {'E', 30, 30},       {'Z', 30, 30},     {'C', 30, 30},
    {'A', 60, 30},       {'S', 60, 30},       {kKeyDrop, 150, 40},
    {kKeyAbandon, 1, 50}, {kKeyPause, 4, 50}, {kVkEscape, 1, 50}, {kVkReturn, 10, 50},
    {kVkSpace, 10, 50},  {kVkF1, 20, 50},      {kVkF1 + 1, 2, 50}, {kVkF1 + 5, 2, 50},
    {kVkF11, 2, 50},     {kVkF12, 2, 50},     {kVkShift, 5, 50}, {'M', 5, 50},
};
constexpr int kHandKeyCount = (int)(sizeof kHandKeys / sizeof kHandKeys[0]);

struct tSoakGame {
  int gameType;
  int difficulty;
  int practiceRound;  // 0 for a regular game or minigame
  uint32_t seed;
};

// Frames of random play, then frames of giving up; a game that has not
// gone back to the title by then has not ended.
constexpr int kRandomFrames = 2500;
constexpr int kGameFrames = 9000;

class Soak : public ::testing::TestWithParam<int> {};

// The game over saves the score files: a session keeps them in a folder of
// its own (one per build, parameter and process), removed afterwards.
struct tSoakFolder {
  std::filesystem::path home;
  std::filesystem::path dir;
  explicit tSoakFolder(int param) {
    home = std::filesystem::current_path();
    const size_t build = std::hash<std::string>{}(VELMORA_BINARY_DIR);
    dir = std::filesystem::temp_directory_path() /
          ("velmora-soak-" + std::to_string(build % 1000000007u) + "-" + std::to_string(param) + "-" +
           std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Settings");
    std::filesystem::current_path(dir);
  }
  ~tSoakFolder() {
    std::filesystem::current_path(home);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

void MachineReset() {
  FakeOsReset();
  PlatformHooksInstall();  // as start-up does
  InitStuff();
  AudioFakeReset();
  gSoundDisabled = 0;
  SoundLibraryLoad();
  SoundInit();
  SettingsDefaultsSet(kSettingsDefaultsAll);
  gSettings.keys[kKeySlotUp] = kVkUp;
  gSettings.keys[kKeySlotDown] = kVkDown;
  gSettings.keys[kKeySlotLeft] = kVkLeft;
  gSettings.keys[kKeySlotRight] = kVkRight;
  gSettings.keys[kKeySlotUpLeft] = 'Q';
  gSettings.keys[kKeySlotUpRight] = 'E';
  gSettings.keys[kKeySlotDownLeft] = 'Z';
  gSettings.keys[kKeySlotDownRight] = 'C';
  gSettings.keys[kKeySlotTurnLeft] = 'A';
  gSettings.keys[kKeySlotTurnRight] = 'S';
  gSettings.keys[kKeySlotPause] = kKeyPause;
  gSettings.keys[kKeySlotAbandon] = kKeyAbandon;
  gSettings.keys[kKeySlotDrop] = kKeyDrop;
  memset(&gUnlock, 0, sizeof gUnlock);
  for (int i = 0; i < kUnlockMarkCount; i++) gUnlock.unlockMarks[i] = kUnlockUnlockedValue[i];
  memset(&gScore, 0, sizeof gScore);
  memset(&gInputEvent, 0, sizeof gInputEvent);
  DialogClose(&gDialog);
  gTutorialRound = kRoundNone;
  gRoundIntro = 0;
  gRoundIntroClose = 0;
  gFrameClock = tFrameClock{};
  gQuitRequested = 0;
  gWindowDeactivated = 0;
  QuadBackendSelect(kQuadBackendNull);
}

// ---- the hands -------------------------------------------------------------------

// Queues a window message unless the queue is nearly full (the update
// takes one per step).
void Post(const tOsMessage& msg) {
  if (gFakeOs.queueCount < kFakeQueueSize - 8) FakeMessagePush(msg);
}

void Push(int kind, int x = 0, int y = 0, int vk = 0) {
  tOsMessage msg = {};
  msg.kind = kind;
  msg.x = x;
  msg.y = y;
  msg.vk = vk;
  Post(msg);
}

void RandomHands(tHands* h) {
  // now and then the hands let the segment settle and drop it
  if (h->settle == 0 && HandsChance(h, 4)) h->settle = 12;
  if (h->settle > 0) {
    h->settle--;
    memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);
    if (h->settle < 2) gFakeOs.keys[kKeyDrop] = 1;
    return;
  }
  for (const tHandKey& k : kHandKeys)
    if (HandsPick(h, 1000) < k.changePerMille) gFakeOs.keys[k.vk] = HandsChance(h, k.holdPercent) ? 1 : 0;
  if (HandsPick(h, 1000) < 2) memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);
  // now and then a window message
  const int x = HandsPick(h, 820) - 10;
  const int y = HandsPick(h, 620) - 10;
  const int what = HandsPick(h, 1000);
  if (what < 300) {
    Push(kMsgMouseMove, x, y);
  } else if (what < 340) {
    Push(kMsgLeftDown, x, y);
    Push(kMsgLeftUp, x, y);
  } else if (what < 360) {
    Push(kMsgRightDown, x, y);
    Push(kMsgRightUp, x, y);
  } else if (what < 363) {
    Push(kMsgMiddleDown, x, y);
    Push(kMsgMiddleUp, x, y);
  } else if (what < 383) {
    tOsMessage wheel = {};
    wheel.kind = kMsgWheel;
    wheel.wheelDelta = HandsChance(h, 50) ? 120 : -120;
    Post(wheel);
  } else if (what < 400) {
    const int vk = kHandKeys[HandsPick(h, kHandKeyCount)].vk;
    Push(kMsgKeyDown, 0, 0, vk);
    Push(kMsgKeyUp, 0, 0, vk);
  } else if (what < 410) {
    tOsMessage ch = {};
    ch.kind = kMsgChar;
    ch.character = 32 + HandsPick(h, 95);
    Post(ch);
  } else if (what < 413) {
    tOsMessage activate = {};
    activate.kind = kMsgActivate;
    activate.active = HandsChance(h, 60) ? 1 : 0;
    activate.minimised = activate.active ? 0 : HandsPick(h, 2);
    Post(activate);
  } else if (what < 418) {
    Push(kMsgNcMouseMove, x, y);
  }
}

// Giving up: the window back in front, the game unpaused, every segment
// abandoned, intro panels and dialogs closed, alternating with released
// keys so that each press counts once.
void GiveUpHands(int frame) {
  memset(gFakeOs.keys, 0, sizeof gFakeOs.keys);
  if (gWindowDeactivated || !gFakeOs.foreground) {
    tOsMessage activate = {};
    activate.kind = kMsgActivate;
    activate.active = 1;
    Post(activate);
  }
  if (frame % 2) return;
  if (gScore.paused && !gRoundIntro) {
    gFakeOs.keys[kKeyPause] = 1;
  } else if (gScore.gameOver || gDialog || gRoundIntro) {
    gFakeOs.keys[(frame / 2) % 2 ? kVkEscape : kVkReturn] = 1;
    Push(kMsgKeyDown, 0, 0, kVkReturn);
    Push(kMsgKeyUp, 0, 0, kVkReturn);
  } else {
    // abandon; where that must wait (a settling Tesa heap) drop instead
    gFakeOs.keys[kKeyAbandon] = 1;
    gFakeOs.keys[kKeyDrop] = 1;
  }
}

// ---- what must hold after every frame --------------------------------------------

::testing::AssertionResult StateConsistent() {
  for (int x = 0; x < kSkyColumns; x++) {
    for (int y = 0; y < kSkyRows; y++) {
      const tSkyCell& cell = gSky[x][y];
      const bool field = x >= kFieldMinX && x <= kFieldMaxX && y >= kFieldMinY && y <= kFieldMaxY;
      if (field && (cell.kind < 0 || cell.kind >= kKindCount))
        return ::testing::AssertionFailure() << "kind " << cell.kind << " at " << x << "," << y;
      if (!field && cell.kind != kKindEmpty)
        return ::testing::AssertionFailure() << "border cell " << x << "," << y << " holds kind " << cell.kind;
      for (int id : cell.puffs)
        if (id >= kSkyPuffCount) return ::testing::AssertionFailure() << "puff id " << id << " at " << x << "," << y;
      for (int id : cell.bridges)
        if (id >= kSkyPuffCount) return ::testing::AssertionFailure() << "bridge id " << id << " at " << x << "," << y;
    }
  }
  if (gScore.score < 0) return ::testing::AssertionFailure() << "score " << gScore.score;
  if (gScore.lives < 0 || gScore.lives > 7) return ::testing::AssertionFailure() << "lives " << gScore.lives;
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount)
    return ::testing::AssertionFailure() << "segment id " << gSegment.id;
  return ::testing::AssertionSuccess();
}

// ---- one game ------------------------------------------------------------------------

struct tSoakResult {
  bool ended;        // back to the title within the frame budget
  bool wasOver;      // the game was over when it left
  int frames;
};

void GameOptionsChoose(const tSoakGame& g, tHands* h) {
  gSettings.gameType = g.gameType;
  gSettings.difficulty = g.difficulty;
  for (int i = 0; i < kModeCount; i++) gSettings.modes[i] = HandsChance(h, 30) ? 1 : 0;
  if (HandsChance(h, 30)) gSettings.modes[kModeHelpful] = 1;  // F1 then lets the game drop by itself
  for (int i = 0; i < kFreqCount; i++) gSettings.frequencies[i] = HandsPick(h, kFreqMax + 1);
  gSettings.mouseControl = HandsChance(h, 35);
  gSettings.mouseAccelerate = HandsChance(h, 50);
  gSettings.middleClickNext = HandsChance(h, 30);
  gSettings.accelerateScore = HandsChance(h, 50);
  gSettings.hideCursor = HandsChance(h, 20);
  gSettings.movementSpeed = HandsPick(h, 3);
  gSettings.rotationSpeed = HandsPick(h, 3);
  gSettings.musicLevel = HandsPick(h, 4);
  gSettings.hideMinigameRules = HandsChance(h, 50);
  gSettings.alertNeverAgain = 0;
}

tSoakResult SoakGamePlay(const tSoakGame& g) {
  tHands hands = {g.seed * 2654435761u + 1, 0};
  SeedRand(g.seed);
  TitleEnter();
  GameOptionsChoose(g, &hands);
  if (g.practiceRound) {
    gTutorialRound = g.practiceRound;
    gRoundIntro = g.practiceRound;
    gRoundIntroClose = 0;
  } else {
    gTutorialRound = kRoundNone;
  }
  GameStartStatsCount();
  NewGame();

  tSoakResult result = {};
  double now = TimeRead();
  for (result.frames = 0; result.frames < kGameFrames; result.frames++) {
    const int ms = HandsChance(&hands, 90) ? 16 : 1 + HandsPick(&hands, 200);
    now += ms;
    gFakeOs.counter = (uint64_t)(now * 1000.0);
    if (result.frames < kRandomFrames)
      RandomHands(&hands);
    else
      GiveUpHands(result.frames);
    const bool stay = GameFrame();
    const ::testing::AssertionResult consistent = StateConsistent();
    if (!consistent) {
      ADD_FAILURE() << consistent.message() << " (frame " << result.frames << ", game type " << g.gameType
                    << ", difficulty " << g.difficulty << ", practice round " << g.practiceRound << ", seed " << g.seed
                    << ")";
      break;
    }
    if (!stay) {
      result.ended = true;
      result.wasOver = gScore.gameOver != 0;
      break;
    }
  }
  return result;
}

// Which games a parameter plays: game types 0..5 each over every
// difficulty, and the practice rounds (parameter 6); about a thousand in all.
constexpr int kParamPractice = 6;
constexpr int kGamesPerDifficulty = 25;
constexpr int kGamesPerRound = 10;
constexpr int kSoakGamesMax = kDifficultyCount * kGamesPerDifficulty;

// The games of one parameter: a game type over every difficulty, or every
// practice round.
int SoakGamesList(int param, tSoakGame* games) {
  int n = 0;
  if (param == kParamPractice) {
    for (int round = 1; round <= 15; round++)
      for (int k = 0; k < kGamesPerRound; k++)
        games[n++] = {kGameTypeRegular, round % kDifficultyCount, round, (uint32_t)(1000 * round + k)};
  } else {
    for (int d = 0; d < kDifficultyCount; d++)
      for (int k = 0; k < kGamesPerDifficulty; k++)
        games[n++] = {param, d, 0, (uint32_t)(100000 * param + 100 * d + k + 1)};
  }
  return n;
}

TEST_P(Soak, EveryGameEndsWithTheSkyAndScoreConsistent) {
  const int param = GetParam();
  tSoakFolder folder(param);
  MachineReset();
  static_assert(15 * kGamesPerRound <= kSoakGamesMax, "the practice rounds fit the list");
  static tSoakGame games[kSoakGamesMax];
  const int n = SoakGamesList(param, games);
  for (int i = 0; i < n; i++) {
    const tSoakGame& g = games[i];
    const tSoakResult r = SoakGamePlay(g);
    EXPECT_TRUE(r.ended && r.wasOver) << "not over after " << r.frames << " frames: game type " << g.gameType
                                      << ", difficulty " << g.difficulty << ", practice round " << g.practiceRound
                                      << ", seed " << g.seed;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(gQuitRequested, 0);
}

// Gold spawned before the full Tesa board is dealt must not leave the dealt
// pieces with the gold's drop-in offset: the heap has to settle so that a
// segment can be given up.
TEST(SoakFaults, ATesaBoardDealtOverGoldSettles) {
  tSoakFolder folder(99);
  MachineReset();
  SeedRand(7);
  TitleEnter();
  gSettings.gameType = kGameTypeTesa;
  gSettings.difficulty = 2;
  memset(gSettings.modes, 0, sizeof gSettings.modes);
  gSettings.modes[kModeGolden] = 1;
  gSettings.hideMinigameRules = 1;
  GameStartStatsCount();
  NewGame();
  double now = TimeRead();
  for (int frame = 0; frame < 400; frame++) {
    now += 23;  // uneven steps: an offset can pass 0
    gFakeOs.counter = (uint64_t)(now * 1000.0);
    ASSERT_TRUE(GameFrame());
  }
  int unsettled = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].offsetY != 0) unsettled++;
  EXPECT_EQ(unsettled, 0);
}

// Auto-play switched on under mouse control moves the segment to the
// suggestion; with no suggestion found the segment must stay inside the
// field, and so must what it drops.
TEST(SoakFaults, AutoPlayWithoutASuggestionKeepsTheSegmentInTheField) {
  tSoakFolder folder(98);
  MachineReset();
  SeedRand(7);
  TitleEnter();
  gSettings.gameType = kGameTypeRegular;
  memset(gSettings.modes, 0, sizeof gSettings.modes);
  gSettings.modes[kModeHelpful] = 1;
  gSettings.mouseControl = 1;
  GameStartStatsCount();
  NewGame();
  double now = TimeRead();
  for (int frame = 0; frame < 100; frame++) {
    now += 16;
    gFakeOs.counter = (uint64_t)(now * 1000.0);
    ASSERT_TRUE(GameFrame());
  }
  ASSERT_EQ(gSegment.phase, kPhaseSteering);
  gSegment.id = 5;  // three straights in the middle column
  gSegment.x = 6;
  gSegment.y = 3;
  OverrideCopy = tOverride{};
  gFakeOs.keys[kVkF1] = 1;
  now += 16;
  gFakeOs.counter = (uint64_t)(now * 1000.0);
  ASSERT_TRUE(GameFrame());
  EXPECT_TRUE(StateConsistent());
  EXPECT_GE(gSegment.y, 0);
  const int(*shape)[3] = gSegmentShapes[5];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      if (shape[r][c] != 0) {
        EXPECT_GE(gSegment.x + c, kFieldMinX);
        EXPECT_GE(gSegment.y + r, kFieldMinY);
      }
}

std::string SoakName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Regular", "Quiva", "Tesa", "Kumo", "Pipe", "Fall", "Practice"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(AllGames, Soak, ::testing::Range(0, 7), SoakName);

}  // namespace
