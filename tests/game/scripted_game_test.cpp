// Whole games played through the real frame and update from a fixed seed,
// to the game over, the scores and back to the title. The plain hands drop a
// few segments where they come and abandon the rest; the placing hands put
// each segment where it joins the pieces around it best, so that a regular
// game closes loops, scores and levels up. The same seed plays the same
// game, and a game started right after another one plays exactly as the
// same game started first after start-up.
#include "game_fixture.h"
#include "render/lemons_frog.h"
#include "sky/steer.h"

namespace {

struct tScriptedGame {
  bool leftForTitle;
  int frames;
  int score, segments, loops, lives, level, gameOver;
  uint32_t randState;
  int kinds[kSkyColumns][kSkyRows];
  tStatistics stats;
};

bool Opens(int kind, int dir) {
  for (int d = 1; d <= 4; d++)
    if (kPieceExits[kind][d] == dir) return true;
  return false;
}

// How well the template's pieces join the pieces around them at box (x, y):
// joined ends count for it, ends against the border or a closed side against.
int JoinScore(const int (*shape)[3], int x, int y) {
  int score = 0;
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) {
      const int kind = shape[r][c];
      if (kind == 0) continue;
      for (int dir = 1; dir <= 4; dir++) {
        const int nr = r + kDirDy[dir], nc = c + kDirDx[dir];
        if (nr >= 0 && nr < 3 && nc >= 0 && nc < 3 && shape[nr][nc] != 0) continue;
        const int nx = x + c + kDirDx[dir], ny = y + r + kDirDy[dir];
        const bool out = !SkyCellInField(nx, ny);
        const int other = out ? kKindEmpty : gSky[nx][ny].kind;
        const bool mine = kind <= kKindCrossing && Opens(kind, dir);
        const bool theirs = other >= kKindHorizontal && other <= kKindCrossing && Opens(other, kDirOpposite[dir]);
        if (mine && theirs) score += 4;
        else if (mine && out) score -= 3;
        else if (mine != theirs && other != kKindEmpty) score -= 2;
      }
    }
  return score;
}

// The box and number of clockwise quarter turns that join the current
// segment best to the pieces on the sky; false when it fits nowhere.
bool BestPlace(int* bx, int* by, int* turns) {
  int shape[3][3];
  memcpy(shape, gSegmentShapes[gSegment.id], sizeof shape);
  bool found = false;
  int best = 0;
  for (int t = 0; t < 4; t++, ShapeTurn(shape, 1))
    for (int y = 0; y <= 7; y++)
      for (int x = 0; x <= 14; x++) {
        bool fits = true;
        for (int r = 0; r < 3 && fits; r++)
          for (int c = 0; c < 3 && fits; c++)
            if (shape[r][c] != 0) fits = SkyCellInField(x + c, y + r) && gSky[x + c][y + r].kind == kKindEmpty;
        if (!fits) continue;
        const int score = JoinScore(shape, x, y);
        if (!found || score > best) {
          found = true;
          best = score;
          *bx = x;
          *by = y;
          *turns = t;
        }
      }
  return found;
}

// How the hands play: the plain hands drop segmentsToDrop segments and
// abandon the rest; the placing hands place until frame giveUpAt or until
// loopsToPlay loops are scored, then abandon the rest.
struct tHands {
  bool placing;
  int segmentsToDrop;
  int giveUpAt;
  int loopsToPlay;
};
constexpr int kGameFrames = 20000;  // the most a game may take to reach the title
constexpr tHands kPlainHands = {false, 6, kGameFrames, kGameFrames};
constexpr tHands kPlacingHands = {true, kGameFrames, 12000, kGameFrames};

// Where the hands hold the segment before the drop.
void HandsSteer(const tHands& hands, int frame) {
  if (!hands.placing) {
    if (frame % 5 == 0) KeyHold(kVkRight);  // wander a little
    return;
  }
  int x = 1 + (gScore.segments * 5) % 13, y = 1 + (gScore.segments * 3) % 6, turns = 0;
  if (!SegmentIsUnturnable(gSegment.id) && BestPlace(&x, &y, &turns))
    for (int t = 0; t < turns; t++) ShapeTurn(gSegmentShapes[gSegment.id], 1);
  SegmentPlace(gSegment.id, x, y);
}

// Plays one game of the type from the seed, from the title's start to the
// title, the clock going on from *now.
tScriptedGame ScriptedGameRun(int type, uint32_t seed, const tHands& hands, double* now) {
  gSettings.gameType = type;
  gSettings.hideMinigameRules = 1;
  SeedRand(seed);
  GameStartStatsCount();
  NewGame();
  // Four rings, each short of one piece, for the placing hands to close.
  if (hands.placing && type == kGameTypeRegular)
    SkyLayerFromText(kSkyTextKind,
                     "413.413.413.413\n"
                     "2.2.2.2.2.2.2.2\n"
                     "5.6.5.6.5.6.5.6\n");
  tScriptedGame result = {};
  int holding = 0;  // frames the drop key has been held for this segment
  for (result.frames = 0; result.frames < kGameFrames; result.frames++) {
    *now += 16;
    ClockSet(*now);
    KeysRelease();
    const bool steering = !gScore.gameOver && gSegment.phase == kPhaseSteering && gScore.introAge >= 25;
    const bool dropping = gScore.segments < hands.segmentsToDrop && result.frames < hands.giveUpAt &&
                          gScore.loops < hands.loopsToPlay;
    if (gScore.gameOver || gDialog) {  // cut the delay, leave the name entry, close the scores
      KeyHold(result.frames % 4 < 2 ? kVkEscape : kVkReturn, result.frames % 2 == 0);
      if (gDialog && result.frames % 2 == 0) {
        for (int kind : {kMsgKeyDown, kMsgKeyUp}) {
          tOsMessage msg = {};
          msg.kind = kind;
          msg.vk = kVkReturn;
          FakeMessagePush(msg);
        }
      }
    } else if (steering && dropping) {
      if (holding == 0) HandsSteer(hands, result.frames);
      KeyHold(kTestKeyDrop, holding < 3);
      KeyHold(kTestKeyAbandon, holding >= 3);  // the drop was refused: give this one up
      holding++;
    } else if (steering) {
      KeyHold(kTestKeyAbandon);
    } else {
      holding = 0;
    }
    if (!GameFrame()) {
      result.leftForTitle = true;
      break;
    }
  }
  result.score = gScore.score;
  result.segments = gScore.segments;
  result.loops = gScore.loops;
  result.lives = gScore.lives;
  result.level = gScore.level;
  result.gameOver = gScore.gameOver;
  result.randState = RandStateGet();
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) result.kinds[x][y] = gSky[x][y].kind;
  result.stats = gGameStats;
  return result;
}

tScriptedGame ScriptedGamePlay(uint32_t seed) {
  GameFlowReset();
  double now = 0;
  return ScriptedGameRun(kGameTypeRegular, seed, kPlainHands, &now);
}

void ExpectSameGame(const tScriptedGame& a, const tScriptedGame& b) {
  EXPECT_EQ(a.leftForTitle, b.leftForTitle);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.segments, b.segments);
  EXPECT_EQ(a.loops, b.loops);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.lives, b.lives);
  EXPECT_EQ(a.randState, b.randState);
  EXPECT_EQ(memcmp(a.kinds, b.kinds, sizeof a.kinds), 0);
  EXPECT_EQ(memcmp(&a.stats, &b.stats, sizeof a.stats), 0);
}

TEST(ScriptedGame, ReachesGameOverAndTheTitle) {
  const tScriptedGame game = ScriptedGamePlay(20240601);
  EXPECT_TRUE(game.leftForTitle);
  EXPECT_NE(game.gameOver, 0);
  EXPECT_EQ(game.lives, 0);
  EXPECT_GT(game.segments, 0);
  EXPECT_EQ(gDialog, nullptr);
}

TEST(ScriptedGame, TheSameSeedPlaysTheSameGame) {
  const tScriptedGame first = ScriptedGamePlay(77);
  const tScriptedGame second = ScriptedGamePlay(77);
  EXPECT_TRUE(first.leftForTitle);
  ExpectSameGame(first, second);
}

// Records counted up to the largest int: a game that scores, levels up and
// ends adds to every one of them and leaves them at the largest int.
TEST(ScriptedGame, CountersAtTheLargestIntStayThereThroughAGame) {
  GameFlowReset();
  for (int32_t& c : gUsageCounters) c = INT32_MAX;
  gUnlock.cumulativeScore = gUnlock.cumulativeLoops = INT32_MAX;
  tStatistics& s = gStatistics[2];  // the fixture's difficulty
  s.games = s.levels = s.segments = s.placedPieces = s.loopPieces = s.loops = INT32_MAX;
  for (int32_t& c : s.bonusCounts) c = INT32_MAX;
  double now = 0;
  const tScriptedGame game = ScriptedGameRun(kGameTypeRegular, 5, kPlacingHands, &now);
  ASSERT_TRUE(game.leftForTitle);
  ASSERT_GT(game.loops, 0);
  EXPECT_EQ(s.games, INT32_MAX);
  EXPECT_EQ(s.levels, INT32_MAX);
  EXPECT_EQ(s.segments, INT32_MAX);
  EXPECT_EQ(s.loops, INT32_MAX);
  EXPECT_EQ(s.loopPieces, INT32_MAX);
  EXPECT_EQ(gUnlock.cumulativeScore, INT32_MAX);
  EXPECT_EQ(gUnlock.cumulativeLoops, INT32_MAX);
  EXPECT_EQ(gUsageCounters[kUsageGames], INT32_MAX);
}

// What belongs to the run rather than to a game: the saved records, the
// orientation each segment was last left in and the last lemon's trembling.
struct tRunRecords {
  tGlobalSettings settings;
  tUnlock unlock;
  tTopScore topScores[kDifficultyCount];
  int shapes[kSegmentCount][3][3];
  tLemonShake lemonShake;
};

tRunRecords RunRecordsTake() {
  tRunRecords r;
  r.settings = gSettings;
  r.unlock = gUnlock;
  memcpy(r.topScores, gTopScores, sizeof r.topScores);
  memcpy(r.shapes, gSegmentShapes, sizeof r.shapes);
  r.lemonShake = gLemonShake;
  return r;
}

void RunRecordsPut(const tRunRecords& r) {
  gSettings = r.settings;
  gUnlock = r.unlock;
  memcpy(gTopScores, r.topScores, sizeof r.topScores);
  memcpy(gSegmentShapes, r.shapes, sizeof r.shapes);
  gLemonShake = r.lemonShake;
}

constexpr uint32_t kSeed = 5;
constexpr uint32_t kEarlierSeed = 11;

TEST(ScriptedGame, AGameAfterAGamePlaysAsTheFirstAfterStartUp) {
  tHands earlierHands = kPlacingHands;
  earlierHands.loopsToPlay = 1;  // gives up right after its first loop
  for (int type = 0; type < kGameTypeCount; type++) {
    SCOPED_TRACE(type);
    GameFlowReset();
    for (int i = 0; i < kUnlockMarkCount; i++) gUnlock.unlockMarks[i] = kUnlockUnlockedValue[i];
    const tRunRecords start = RunRecordsTake();
    double now = 0;
    const tScriptedGame earlier = ScriptedGameRun(kGameTypeRegular, kEarlierSeed, earlierHands, &now);
    const double base = now;
    RunRecordsPut(start);
    const tScriptedGame after = ScriptedGameRun(type, kSeed, kPlacingHands, &now);

    // The same game first after start-up, on the clock where the other began.
    GameFlowReset();
    RunRecordsPut(start);
    now = base;
    ClockSet(now);
    gFrameClock.thisFrame = gFrameClock.lastFrame = now;
    const tScriptedGame first = ScriptedGameRun(type, kSeed, kPlacingHands, &now);

    EXPECT_TRUE(earlier.leftForTitle);
    EXPECT_GT(earlier.loops, 0);
    EXPECT_TRUE(first.leftForTitle);
    if (type == kGameTypeRegular) {
      EXPECT_GT(first.score, 0);
      EXPECT_GT(first.level, 1);
    }
    ExpectSameGame(after, first);
  }
}

}  // namespace
