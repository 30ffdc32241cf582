// A game started right after another one plays exactly as the same game
// started first after start-up: nothing of one game may reach the next.
// The hands place each segment where it joins the pieces around it best, so
// the regular game closes loops, scores and levels up.
#include <cstring>

#include "game_fixture.h"
#include "render/lemons_frog.h"
#include "sky/steer.h"

namespace {

struct tPlayed {
  bool leftForTitle;
  int frames, score, segments, loops, level, lives;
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

// Frames of play before the hands give up every segment, and the most a
// game may take to reach the title.
constexpr int kPlayFrames = 12000;
constexpr int kGameFrames = 20000;

// Plays one scripted game of the type from the seed, from the title's start
// to the title, the clock going on from *now. The hands give up every
// segment from frame giveUpAt or once loopsToPlay loops are scored.
tPlayed GamePlay(int type, uint32_t seed, double* now, int giveUpAt = kPlayFrames, int loopsToPlay = kGameFrames) {
  gSettings.gameType = type;
  gSettings.hideMinigameRules = 1;
  SeedRand(seed);
  GameStartStatsCount();
  NewGame();
  // Four rings, each short of one piece, for the hands to close.
  if (type == kGameTypeRegular)
    SkyLayerFromText(kSkyTextKind,
                     "413.413.413.413\n"
                     "2.2.2.2.2.2.2.2\n"
                     "5.6.5.6.5.6.5.6\n");
  tPlayed p = {};
  int holding = 0;  // frames the drop key has been held for this segment
  for (p.frames = 0; p.frames < kGameFrames; p.frames++) {
    *now += 16;
    ClockSet(*now);
    KeysRelease();
    const bool steering = !gScore.gameOver && gSegment.phase == kPhaseSteering && gScore.introAge >= 25;
    if (gScore.gameOver || gDialog) {  // the name entry and the scores: leave them
      KeyHold(p.frames % 4 < 2 ? kVkEscape : kVkReturn, p.frames % 2 == 0);
      if (p.frames % 2 == 0) {
        for (int kind : {kMsgKeyDown, kMsgKeyUp}) {
          tOsMessage msg = {};
          msg.kind = kind;
          msg.vk = kVkReturn;
          FakeMessagePush(msg);
        }
      }
    } else if (steering && p.frames < giveUpAt && gScore.loops < loopsToPlay) {
      if (holding == 0) {
        int x = 1 + (gScore.segments * 5) % 13, y = 1 + (gScore.segments * 3) % 6, turns = 0;
        if (!SegmentIsUnturnable(gSegment.id) && BestPlace(&x, &y, &turns))
          for (int t = 0; t < turns; t++) ShapeTurn(gSegmentShapes[gSegment.id], 1);
        SegmentPlace(gSegment.id, x, y);
      }
      KeyHold(kTestKeyDrop, holding < 3);
      KeyHold(kTestKeyAbandon, holding >= 3);  // refused: give this one up
      holding++;
    } else if (steering) {
      KeyHold(kTestKeyAbandon);
    } else {
      holding = 0;
    }
    if (!GameFrame()) {
      p.leftForTitle = true;
      break;
    }
  }
  p.score = gScore.score;
  p.segments = gScore.segments;
  p.loops = gScore.loops;
  p.level = gScore.level;
  p.lives = gScore.lives;
  p.randState = RandStateGet();
  for (int x = 0; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) p.kinds[x][y] = gSky[x][y].kind;
  p.stats = gGameStats;
  return p;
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

TEST(GameAfterGame, PlaysAsTheFirstGameAfterStartUp) {
  for (int type = 0; type < kGameTypeCount; type++) {
    SCOPED_TRACE(type);
    GameFlowReset();
    for (int i = 0; i < kUnlockMarkCount; i++) gUnlock.unlockMarks[i] = kUnlockUnlockedValue[i];
    const tRunRecords start = RunRecordsTake();
    double now = 0;
    // The earlier game gives up right after its first loop.
    const tPlayed earlier = GamePlay(kGameTypeRegular, kEarlierSeed, &now, kGameFrames, 1);
    const double base = now;
    RunRecordsPut(start);
    const tPlayed after = GamePlay(type, kSeed, &now);

    // The same game first after start-up, on the clock where the other began.
    GameFlowReset();
    RunRecordsPut(start);
    now = base;
    ClockSet(now);
    gFrameClock.thisFrame = gFrameClock.lastFrame = now;
    const tPlayed first = GamePlay(type, kSeed, &now);

    EXPECT_TRUE(first.leftForTitle);
    EXPECT_TRUE(earlier.leftForTitle);
    EXPECT_GT(earlier.loops, 0);
    if (type == kGameTypeRegular) {
      EXPECT_GT(first.score, 0);
      EXPECT_GT(first.level, 1);
    }
    EXPECT_EQ(after.leftForTitle, first.leftForTitle);
    EXPECT_EQ(after.frames, first.frames);
    EXPECT_EQ(after.score, first.score);
    EXPECT_EQ(after.segments, first.segments);
    EXPECT_EQ(after.loops, first.loops);
    EXPECT_EQ(after.level, first.level);
    EXPECT_EQ(after.lives, first.lives);
    EXPECT_EQ(after.randState, first.randState);
    EXPECT_EQ(memcmp(after.kinds, first.kinds, sizeof first.kinds), 0);
    EXPECT_EQ(memcmp(&after.stats, &first.stats, sizeof first.stats), 0);
  }
}

}  // namespace
