// Fuzzes the score server's reply parser. Byte 0 picks the request kind,
// whether it asked for the position and flags, and the finished game's
// list; the rest is the reply as received. A rejected reply must change
// nothing (but the busy flag), and every stored name must end in its field.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/score.h"
#include "online/online.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Lifetime: one input; the lists as they were before the parse.
static tTopScore gListsBefore[6];

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  memset(&gNetwork, 0, sizeof gNetwork);
  memset(&gGameOverResult, 0, sizeof gGameOverResult);
  for (int n = 0; n < 6; n++) {
    memset(&gGlobalTopScores[n], 0, sizeof(tTopScore));
    gGlobalTopScores[n].minScore = 1000 + n;  // lists cached before
  }
  memcpy(gListsBefore, gGlobalTopScores, sizeof gListsBefore);
  gScoreServerNoAccess = gScoreServerBlocked = 0;
  gNetwork.kind = (uint8_t)(1 + (data[0] & 3));
  int position = -1, flags = -1;
  if (data[0] & 4) gNetwork.outPosition = &position;
  if (data[0] & 8) gNetwork.outRecordFlags = &flags;
  gGameOverResult.entryList = data[0] >> 4;
  gGameOverResult.LocalScore = (data[0] >> 7) & 1;
  const size_t n = size - 1 < (size_t)kNetworkReplyBytes ? size - 1 : (size_t)kNetworkReplyBytes;
  memcpy(gNetwork.reply, data + 1, n);
  gNetwork.totalRead = (int32_t)n;
  const bool accepted = NetworkParseResponse(gNetwork);
  if (!accepted) {
    Check(memcmp(gListsBefore, gGlobalTopScores, sizeof gListsBefore) == 0);
    Check(position == -1 && flags == -1 && !gNetwork.done);
    Check(!gScoreServerNoAccess && !gScoreServerBlocked);
  }
  for (const tTopScore &t : gGlobalTopScores) {
    for (const auto &name : t.name) Check(memchr(name, 0, sizeof name) != nullptr);
    for (const auto &name : t.holders) Check(memchr(name, 0, sizeof name) != nullptr);
  }
  return 0;
}
