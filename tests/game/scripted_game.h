// The scripted-game player: whole games played through the real frame and
// update from a fixed seed, to the game over, the scores and back to the
// title. The plain hands drop a few segments where they come and abandon the
// rest; the placing hands put each segment where it joins the pieces around
// it best, so that a regular game closes loops, scores and levels up.
#pragma once
#include "game/game_fixture.h"
#include "render/lemons_frog.h"
#include "sky/steer.h"

struct tScriptedGame {
  bool leftForTitle;
  int frames;
  int score, segments, loops, lives, level, gameOver;
  uint32_t randState;
  int kinds[kSkyColumns][kSkyRows];
  tStatistics stats;
};

inline bool Opens(int kind, int dir) {
  for (int d = 1; d <= 4; d++)
    if (kPieceExits[kind][d] == dir) return true;
  return false;
}

// How well the template's pieces join the pieces around them at box (x, y):
// joined ends count for it, ends against the border or a closed side against.
inline int JoinScore(const int (*shape)[3], int x, int y) {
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
inline bool BestPlace(int* bx, int* by, int* turns) {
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
  void (*eachFrame)() = nullptr;  // called before every frame, when set
};
constexpr int kGameFrames = 20000;  // the most a game may take to reach the title
constexpr tHands kPlainHands = {false, 6, kGameFrames, kGameFrames};
constexpr tHands kPlacingHands = {true, kGameFrames, 12000, kGameFrames};

// Where the hands hold the segment before the drop.
inline void HandsSteer(const tHands& hands, int frame) {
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
inline tScriptedGame ScriptedGameRun(int type, uint32_t seed, const tHands& hands, double* now) {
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
    if (hands.eachFrame) hands.eachFrame();
    *now += 16;
    ClockSet(*now);
    KeysRelease();
    const bool steering = !gScore.gameOver && gSegment.phase == kPhaseSteering && gScore.introAge >= 25;
    const bool dropping = gScore.segments < hands.segmentsToDrop && result.frames < hands.giveUpAt &&
                          gScore.loops < hands.loopsToPlay;
    if (gScore.gameOver || gDialog) {  // cut the delay, leave the name entry, close the scores
      KeyHold(result.frames % 4 < 2 ? kVkEscape : kVkReturn, result.frames % 2 == 0);
      if (gDialog && result.frames % 2 == 0) {
        for (int kind : {kMsgKeyDown, kMsgKeyUp}) FakeMessagePush(KeyMsg(kind, kVkReturn));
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
