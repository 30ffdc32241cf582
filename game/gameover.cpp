// The end of a game: statistics, cumulative totals, the local top lists and
// records, the online check and the hand-over to the name entry.
#include "game/gameover.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/input.h"
#include "platform/timing.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"
#include "sky/sky.h"


// Entries of gGameOverResult.pendingNames.
constexpr int kPendingRow = 1;
constexpr int kPendingBestLoop = 2;
constexpr int kPendingCombo = 3;
constexpr int kPendingLoops = 4;
constexpr int kPendingSegments = 5;
constexpr int kPendingLoopSize = 6;

constexpr int kSuppressBit = 1024;        // a position reply with this bit cancels the place
// Bit 1024 is clear in 6666 (4096 + 2048 + 512 + 8 + 2), so the suppress test in
// GameOverVerifyGlobal does not take this marker for a cancelled place. A new value must keep that
// bit clear.
constexpr int kCachedBeyondRows = 6666;   // beats the list's minimum but no row
constexpr uint32_t kBillion = 1000000000u;
constexpr int kNoticeCount = 6;
constexpr int kBestRankUnlocksFall = 10;

static const char kDudedName[] = "Duded";

static void NameCopy(char* field, const char* name) { snprintf(field, kNameLength, "%s", name); }
// One name field to the next place of its table.
static void NameMove(char* to, const char* from) { memcpy(to, from, kNameLength); }

// Adds to a score sum kept below one billion with a billions counter
// (both unsigned 32-bit).
static void BillionsAdd(int32_t* units, int32_t* billions, int32_t amount) {
  // The sum is formed unsigned, so it cannot overflow as a signed int would. 999999990 plus 20
  // gives 1000000010, which is stored as 10 units and one more billion. At most one billion is
  // carried per call, so a single amount has to stay below that; game scores are capped at
  // 99999999 beforehand.
  uint32_t sum = (uint32_t)*units + (uint32_t)amount;
  if (sum > kBillion) {
    sum -= kBillion;
    *billions = (int32_t)((uint32_t)*billions + 1u);
  }
  *units = (int32_t)sum;
}


static bool OnlineModeInForce() { return gSettings.gameModes[kModeOnline] != 0; }

static bool NetworkActive() {
  return gSettings.gameType == kGameTypeRegular && OnlineModeInForce() && gScore.onlineEligible;
}

// Runs before anything is booked, so the statistics, the top lists and the online query all see
// the same capped values.
static void CountersCap() {
  if (gScore.score > 99999999) gScore.score = 99999999;
  if (gScore.level > 999) gScore.level = 999;
  if (gScore.loops > 9999) gScore.loops = 9999;
  if (gScore.segments > 99999) gScore.segments = 99999;
}

// The entries point straight into the rows and holder fields of the live tables, so the name is
// written in place. No table row may move between claiming a place and this call, or the name
// would land on another player's score.
void PendingNamesFill(const char* name) {
  for (char* entry : gGameOverResult.pendingNames)
    if (entry) NameCopy(entry, name);
}

// ---- minigames -------------------------------------------------------------------------------

static tDialog* NameEntryOpen() {
  return NameEntryDialogOpen(GreatScoreBoxDraw, NameEntryDialogLogic, &gInputEvent);
}

static tDialog* MinigameGameOver() {
  const int type = gSettings.gameType;
  const int d = gSettings.difficulty;
  tStatistics& stats = gStatistics[d];
  // Scores are indexed by the game type less one, but names through kMiniNameBlock, so the two
  // arrays need not hold the games in the same order.
  int32_t* scores = stats.miniTopScores[type - 1];
  char(*names)[kNameLength] = stats.miniTopNames[kMiniNameBlock[type]];

  gGameOverResult = tGameOverResult{};
  // Set on the assumption that a place will be found, and cleared again below when the loop finds
  // none. Type 1 gives 0x2000, type 3 gives 0x8000.
  gGameOverResult.recordFlags = kFlagMinigameFirst << (type - 1);
  for (int i = 0; i < kMinigamePlaces; i++) {
    // An equal score does not displace the older one, so a tie lands below it.
    if (gScore.score <= scores[i]) continue;
    // Works from the bottom up so that each row is copied before it is overwritten; the last place
    // drops out.
    for (int k = kMinigamePlaces - 1; k > i; k--) {
      scores[k] = scores[k - 1];
      NameMove(names[k], names[k - 1]);
    }
    scores[i] = gScore.score;
    NameCopy(names[i], gSettings.playerName);
    // Taken only after the rows have moved, so that it points at the new entry. The player name
    // from the settings stands there until the name entry replaces it.
    gGameOverResult.pendingNames[kPendingRow] = names[i];
    gGameOverResult.LocalScore = 1;
    gGameOverResult.entrySlot = i + 1;
    gGameOverResult.entryList = d;
    gInputEvent.type = 0;
    return NameEntryOpen();
  }
  gGameOverResult.recordFlags = 0;
  return nullptr;
}

// ---- regular game --------------------------------------------------------------------------------

static void StatisticsAdd() {
  // A game that ended with neither score nor level leaves no trace in the statistics, not even in
  // the count of games.
  if (gScore.score <= 0 && gScore.level <= 0) return;
  tStatistics& s = gStatistics[gSettings.difficulty];
  // Milliseconds to seconds, without the pauses: a start at 10000, an end at 190000 and 30000
  // paused give 150 seconds.
  const double duration = (TimeRead() - gGameStartTime - gPausedTimeTotal) / 1000.0;
  CounterAdd(&s.games, 1);
  // Reads the sky as the game left it, so the books must be closed before the field is cleared.
  if (SkyEmptyCellsCount() == 0) CounterAdd(&s.fullSkies, 1);
  s.totalTime += duration;
  if (duration > s.longestGame) s.longestGame = duration;
  CounterAdd(&s.levels, gScore.level);
  if (gScore.level > s.maxLevel) s.maxLevel = gScore.level;
  BillionsAdd(&s.scoreUnits, &s.scoreBillions, gScore.score);
  CounterAdd(&s.segments, gScore.segments);
  CounterAdd(&s.placedPieces, gGameStats.placedPieces);
  CounterAdd(&s.otherPieces, gGameStats.otherPieces);
  CounterAdd(&s.loopPieces, gScore.piecesInLoops);
  CounterAdd(&s.loops, gScore.loops);
  BillionsAdd(&s.loopScoreUnits, &s.loopScoreBillions, gGameStats.loopScoreUnits);
  for (int b = 0; b < kBonusKinds; b++) CounterAdd(&s.bonusCounts[b], gGameStats.bonusCounts[b]);
}

// The totals toward the Quiva and Tesa unlocks count only plain regular games.
static void CumulativeTotalsAdd() {
  if (gSettings.gameModes[kModeTimeless] || gSettings.gameModes[kModeHelpful]) return;
  if (gTutorialRound != kRoundNone || gSettings.gameType != kGameTypeRegular) return;
  CounterAdd(&gUnlock.cumulativeScore, gScore.score);
  CounterAdd(&gUnlock.cumulativeLoops, gScore.loops);
  // Tested after the add, so the game that reaches the threshold unlocks the option itself.
  if (gUnlock.cumulativeScore >= 3000000) OptionMark(kUnlockQuiva);
  if (gUnlock.cumulativeLoops >= 500) OptionMark(kUnlockTesa);
}

static void TopTenEnter(tTopScore& t) {
  for (int p = 0; p < kTopRows; p++) {
    if (gScore.score <= t.score[p]) continue;
    gGameOverResult.recordFlags |= kFlagTopTen;
    gGameOverResult.LocalScore = 1;
    gGameOverResult.entrySlot = p + 1;
    // The tenth row becomes place 11. Both steps must come before the row shift below, which
    // overwrites the tenth row.
    for (int k = kTopMoreScores - 1; k > 0; k--) t.allScores[k] = t.allScores[k - 1];
    t.allScores[0] = t.score[kTopRows - 1];
    for (int r = kTopRows - 1; r > p; r--) {
      NameMove(t.name[r], t.name[r - 1]);
      t.score[r] = t.score[r - 1];
      t.segments[r] = t.segments[r - 1];
      t.loops[r] = t.loops[r - 1];
      t.biggest[r] = t.biggest[r - 1];
      t.level[r] = t.level[r - 1];
      t.reserved800[r] = t.reserved800[r - 1];
      t.average[r] = t.average[r - 1];
    }
    NameCopy(t.name[p], gSettings.playerName);
    gGameOverResult.pendingNames[kPendingRow] = t.name[p];
    t.score[p] = gScore.score;
    t.segments[p] = gScore.segments;
    t.loops[p] = gScore.loops;
    t.biggest[p] = gScore.largestLoop;
    t.level[p] = gScore.level;
    t.reserved800[p] = 0;
    // A game without loops gets 0 instead of a division by zero; 17 pieces in 4 loops give 4.25.
    t.average[p] = gScore.loops ? (double)gScore.piecesInLoops / gScore.loops : 0.0;
    return;
  }
}

// Places 11 to 1000: saved, but they ask for no name.
static void FurtherScoresEnter(tTopScore& t) {
  // LocalScore stays untouched here, which is what keeps such a place from opening the name entry.
  // Index 0 is place 11.
  for (int p = 0; p < kTopMoreScores; p++) {
    if (gScore.score <= t.allScores[p]) continue;
    for (int k = kTopMoreScores - 1; k > p; k--) t.allScores[k] = t.allScores[k - 1];
    t.allScores[p] = gScore.score;
    gGameOverResult.entrySlot = p + 11;
    gGameOverResult.recordFlags |= kFlagFurtherScores;
    return;
  }
}

// A beaten record takes the new value now; its holder's name is written
// through pendingNames when the name entry closes.
static void RecordTake(int flag, int pending, char* holder) {
  // LocalScore makes a record alone enough to open the name entry, even when the score reached no
  // top ten row.
  gGameOverResult.recordFlags |= flag;
  gGameOverResult.LocalScore = 1;
  gGameOverResult.recordHolder = 1;
  gGameOverResult.pendingNames[pending] = holder;
}

// Only a strictly better value takes a record, so a tie leaves it with its holder. Each record is
// judged on its own, and one game can take several.
static void RecordsEnter(tTopScore& t) {
  if (gScore.largestLoop > t.loopSizeRecord) {
    t.loopSizeRecord = gScore.largestLoop;
    RecordTake(kFlagLoopSizeRecord, kPendingLoopSize, t.holders[kHolderLoopSize]);
  }
  if (gScore.segments > t.segmentRecord) {
    t.segmentRecord = gScore.segments;
    RecordTake(kFlagSegmentsRecord, kPendingSegments, t.holders[kHolderSegments]);
  }
  if (gScore.loops > t.loopRecord) {
    t.loopRecord = gScore.loops;
    RecordTake(kFlagLoopsRecord, kPendingLoops, t.holders[kHolderLoops]);
  }
  if (gScore.bestCombo > t.comboRecord) {
    t.comboRecord = gScore.bestCombo;
    RecordTake(kFlagComboRecord, kPendingCombo, t.holders[kHolderCombo]);
  }
  if (gScore.bestLoopScore > t.bestLoopRecord) {
    t.bestLoopRecord = gScore.bestLoopScore;
    RecordTake(kFlagBestLoopRecord, kPendingBestLoop, t.holders[kHolderBestLoop]);
  }
}

static void OnlineCheck() {
  gGameOverResult.netScore = 0;
  if (!NetworkActive() || gScore.score == 0) return;
  const int d = gSettings.difficulty;
  const bool received = gGlobalTopScores[d].received != 0;
  if (received) gGameOverResult.netScore = GameOverVerifyGlobal(true) ? 1 : 0;
  // With a cached list the server is asked only if that list promises a place or a record; without
  // one there is nothing to judge by, so it is asked anyway. netQuery is set after the cached
  // check because GameOverVerifyGlobal clears it on its way out.
  if (!received || gGameOverResult.netScore) {
    if (NetworkGetPosition(gScore.score, d, &gGameOverResult.suppressed)) gGameOverResult.netQuery = 1;
  }
}

// A helpful-mode game that mostly dropped its segments where the search
// suggested enters under a name of its own and opens no name entry.
static bool MostlySuggested() {
  // The half is rounded down: of 5 segments, 2 suggested drops are enough.
  return gSettings.gameModes[kModeHelpful] && gScore.suggestedDrops >= gScore.segments / 2;
}

static tDialog* RegularGameOver() {
  tTopScore& table = gTopScores[gSettings.difficulty];
  StatisticsAdd();
  CumulativeTotalsAdd();

  // Clears the flags and name pointers of the previous game; everything from here on only adds to
  // the result.
  gGameOverResult = tGameOverResult{};
  gGameOverResult.entryList = gSettings.difficulty + 1;
  TopTenEnter(table);
  // Must run before RecordsEnter, whose flags would otherwise make a game with a new record look
  // like a top ten entry and lose its further place.
  if (gGameOverResult.recordFlags == 0) FurtherScoresEnter(table);
  RecordsEnter(table);
  OnlineCheck();

  tDialog* dialog = nullptr;
  if (gGameOverResult.LocalScore ||
      (NetworkActive() && (gGameOverResult.netScore || gGameOverResult.netQuery))) {
    if (MostlySuggested()) {
      // Fills the claimed names at once, so the save below already contains them, and the caller
      // gets null instead of a dialog.
      PendingNamesFill(kDudedName);
    } else {
      dialog = NameEntryOpen();
    }
    if (gGameOverResult.recordFlags != 0) gSettings.scoresPage = 1;
    ScoresSave();
  } else if (gGameOverResult.recordFlags & kFlagFurtherScores) {
    ScoresSave();
  }

  // A global result takes precedence over a local one and replaces the page chosen above.
  if (gGameOverResult.netScore)
    gSettings.scoresPage = 2;
  else if (gGameOverResult.recordFlags != 0)
    gSettings.scoresPage = 1;
  return dialog;
}

tDialog* GameOver() {
  gScore.pauseTimer += 1;
  CountersCap();
  // The range test relies on the minigame types being numbered without a gap from Quiva to Fall.
  if (gSettings.gameType >= kGameTypeQuiva && gSettings.gameType <= kGameTypeFall) return MinigameGameOver();
  return RegularGameOver();
}

// ---- the global lists --------------------------------------------------------------------------------

bool GameOverVerifyGlobal(bool cached) {
  const int d = gSettings.difficulty;
  const tTopScore& list = gGlobalTopScores[d];
  if (!OnlineModeInForce() || !gScore.onlineEligible || !list.received) return false;
  tGameOverResult& r = gGameOverResult;
  bool result = false;

  if (cached) {
    // Beating the minimum first gives the place without a row; the loop below then replaces it
    // with the real row, if one is beaten. The loop stops at the first beaten row, so it needs the
    // list sorted from best to worst.
    if (gScore.score > list.minScore) {
      r.recordFlags |= kFlagGlobalPlace;
      r.positionNet = kCachedBeyondRows;
      result = true;
    }
    for (int i = 0; i < kTopRows; i++) {
      if (gScore.score <= list.score[i]) continue;
      r.recordFlags |= kFlagGlobalPlace;
      r.positionNet = i + 1;
      result = true;
      break;
    }
  } else if (r.positionNet != 0) {
    r.recordFlags |= kFlagGlobalPlace;
    result = true;
  }

  // Drops the place but keeps the remaining bits: 1030 leaves 6 in suppressed and 0 in
  // positionNet.
  if (r.suppressed & kSuppressBit) {
    r.suppressed &= ~kSuppressBit;
    r.positionNet = 0;
    r.recordFlags &= ~kFlagGlobalPlace;
    result = false;
  } else {
    r.suppressed = 0;
  }
  // The same mark can arrive in the place itself: 1027 becomes suppressed 3 and no place. This
  // follows the reset above, which would otherwise wipe the value.
  if (r.positionNet & kSuppressBit) {
    r.suppressed = r.positionNet - kSuppressBit;
    r.positionNet = 0;
    r.recordFlags &= ~kFlagGlobalPlace;
    result = false;
  }

  // The record tests come after the suppression, so a cancelled place can still end in true
  // through a beaten global record. The cached list itself is not changed.
  if (gScore.largestLoop > list.loopSizeRecord) {
    r.recordFlags |= kFlagGlobalLoopSize;
    result = true;
  }
  if (gScore.segments > list.segmentRecord) {
    r.recordFlags |= kFlagGlobalSegments;
    result = true;
  }
  if (gScore.loops > list.loopRecord) {
    r.recordFlags |= kFlagGlobalLoops;
    result = true;
  }
  if (gScore.bestCombo > list.comboRecord) {
    r.recordFlags |= kFlagGlobalCombo;
    result = true;
  }
  if (gScore.bestLoopScore > list.bestLoopRecord) {
    r.recordFlags |= kFlagGlobalBestLoop;
    result = true;
  }
  r.netQuery = 0;
  return result;
}

// ---- during play and from the server's answers ---------------------------------------------------

void RecordBeatenMark(int i) {
  if (i < 0 || i >= kNoticeCount || gSettings.gameType != kGameTypeRegular) return;
  gScore.recordNotice[i] = 1;
}

void GlobalRankBestSet(int difficulty, int place) {
  // The place comes from the server: anything but a real place is ignored,
  // also a place marked as not listed (bit 1024: the player holds five
  // better scores there).
  constexpr int kPlaceNotListed = 1024;
  if (place <= 0 || (place & kPlaceNotListed) || difficulty < 0 || difficulty >= kDifficultyCount) return;
  int32_t& best = gStatistics[difficulty].bestOnlineRank;
  // 0 means no place so far, and smaller is better: after a 7, a 12 is ignored and a 3 is kept.
  if (best != 0 && best <= place) return;
  best = place;
  if (best <= kBestRankUnlocksFall) OptionMark(kUnlockFall);
}
