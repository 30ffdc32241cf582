// The score server's reply: a two-byte header (code and body length), then
// the six global lists for code 0, or the server's short answers (busy, no
// access, blocked). Parsed in place on the main thread.
#include <cstring>

#include "game/gameover.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/timing.h"

constexpr int kReplyHeaderBytes = 2;
constexpr int kReplyCodeLists = 0;
constexpr int kReplyCodeShort = 1;
constexpr int kReplyCodeBlocked = 2;
constexpr double kNameDialogTimeoutTicks = 30.0;

// A reader over the reply's bytes that notices running past its end.
struct tReplyReader {
  const uint8_t *bytes;
  int length;
  int at;
  bool overrun;
  uint32_t Take(int n) {
    if (at + n > length) {
      overrun = true;
      at = length;
      return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < n; i++) v = v << 8 | bytes[at + i];
    at += n;
    return v;
  }
  // A name of length byte and bytes; into out (kNameLength, NUL-terminated,
  // the first 39 bytes kept) unless out is null.
  void Name(char *out) {
    const int n = (int)Take(1);
    if (at + n > length) {
      overrun = true;
      at = length;
      return;
    }
    if (out) {
      const int kept = n < kNameLength - 1 ? n : kNameLength - 1;
      memcpy(out, bytes + at, (size_t)kept);
      out[kept] = 0;
    }
    at += n;
  }
};

// Reads one list block; stores it into list unless list is null.
static void ListBlockRead(tReplyReader &r, tTopScore *list, int *position, int *flags) {
  const uint32_t minimum = r.Take(4);
  const int place = (int)r.Take(2);
  const int recordFlags = (int)r.Take(1);
  if (position) *position = place;
  if (flags) *flags = recordFlags;
  if (list) list->minScore = (int32_t)minimum;
  for (int row = 0; row < kTopRows; row++) {
    r.Name(list ? list->name[row] : nullptr);
    const uint32_t score = r.Take(4), segments = r.Take(2), loops = r.Take(2);
    const uint32_t biggest = r.Take(1), average = r.Take(2), level = r.Take(2);
    if (!list) continue;
    list->score[row] = (int32_t)score;
    list->segments[row] = (int32_t)segments;
    list->loops[row] = (int32_t)loops;
    list->biggest[row] = (int32_t)biggest;
    list->average[row] = average / 100.0;
    list->level[row] = (int32_t)level;
  }
  r.Name(list ? list->holders[kHolderLoopSize] : nullptr);
  const uint32_t loopSize = r.Take(1);
  r.Name(list ? list->holders[kHolderSegments] : nullptr);
  const uint32_t segmentRecord = r.Take(2);
  r.Name(list ? list->holders[kHolderLoops] : nullptr);
  const uint32_t loopRecord = r.Take(2);
  r.Name(list ? list->holders[kHolderCombo] : nullptr);
  const uint32_t combo = r.Take(4);
  r.Name(list ? list->holders[kHolderBestLoop] : nullptr);
  const uint32_t bestLoop = r.Take(4);
  if (!list) return;
  list->loopSizeRecord = (int32_t)loopSize;
  list->segmentRecord = (int32_t)segmentRecord;
  list->loopRecord = (int32_t)loopRecord;
  list->comboRecord = combo / 100.0;
  list->bestLoopRecord = (int32_t)bestLoop;
  list->received = 1;
}

// The busy, no-access and blocked answers end the finished game's wait.
static bool ShortAnswerTail(tNetworkContext &request) {
  request.done = 1;
  gGameOverResult.netQuery = 0;
  gGameOverResult.netScore = 0;
  if (!gGameOverResult.LocalScore) gGameOverResult.nameDialogTimeout = kNameDialogTimeoutTicks;
  return true;
}

bool NetworkParseResponse(tNetworkContext &request) {
  gScoreServerBusy = 0;
  const int total = request.totalRead;
  if (total < kReplyHeaderBytes || total > kNetworkReplyBytes) return false;
  const uint8_t *b = request.reply;
  if ((b[0] & 63) * 256 + b[1] != total - kReplyHeaderBytes) return false;
  const int code = b[0] >> 6;
  if (code == kReplyCodeShort) {
    if (total == kReplyHeaderBytes + 1 && b[2] == '1') {
      gScoreServerBusy = 1;
      request.done = 1;
      gGameOverResult.netQuery = 0;
      gGameOverResult.netScore = 0;
      return true;
    }
    gScoreServerNoAccess = 1;
    return ShortAnswerTail(request);
  }
  if (code == kReplyCodeBlocked) {
    gScoreServerBlocked = 1;
    return ShortAnswerTail(request);
  }
  if (code != kReplyCodeLists) return false;  // code 3 means nothing
  // First pass: every field must end within the bytes received.
  tReplyReader check = {b, total, kReplyHeaderBytes, false};
  for (int n = 0; n < 6; n++) ListBlockRead(check, nullptr, nullptr, nullptr);
  if (check.overrun) return false;
  tReplyReader r = {b, total, kReplyHeaderBytes, false};
  for (int n = 0; n < 6; n++) {
    int place = 0, flags = 0;
    ListBlockRead(r, &gGlobalTopScores[n], &place, &flags);
    if (!request.outPosition || n + 1 != gGameOverResult.entryList) continue;
    *request.outPosition = place;
    if (request.outRecordFlags) *request.outRecordFlags = (*request.outRecordFlags & ~0xFF) | flags;
    if (request.kind == kNWRequestSetScore) GlobalRankBestSet(n, place);
  }
  if (request.kind == kNWRequestPosition) {
    gGameOverResult.netScore = GameOverVerifyGlobal(true);
    if (!gGameOverResult.LocalScore &&
        (!gGameOverResult.netScore ||
         (gGameOverResult.positionNet > 1000 && (gGameOverResult.recordFlags & ~128) == 0))) {
      gGameOverResult.netScore = 0;
      gGameOverResult.nameDialogTimeout = kNameDialogTimeoutTicks;
    }
  } else if (request.kind == kNWRequestSetScore) {
    gGameOverResult.netScore = GameOverVerifyGlobal(false);
    gGameOverResult.netSubmitted = 1;
  }
  gGlobalScoresFetchTime = TimeRead();
  request.done = 1;
  gGameOverResult.netQuery = 0;
  return true;
}
