// The online client's request state machine: one request at a time, started
// by a builder, moved on and finished only by NetworkPoll, and the status
// line's words.
#include "online/online.h"

#include <cstdio>
#include <cstring>

#include "platform/http.h"
#include "resources/settings.h"

// Carries a score request from a stored URL to a parsed reply, with its state held in gNetwork. A
// caller clears the client with NetworkInit, stores the URL with NetworkRequestSet and starts it
// with NetworkRequestSend; NetworkPoll then pumps the transfer and, in the same call that
// completes the reply, parses it. A nonzero pending outlives an error, which lets
// NetworkRequestRetry send the same URL again, while a clean finish clears it.
tNetworkContext gNetwork;
tTopScore gGlobalTopScores[6];
double gGlobalScoresFetchTime;
double gNetworkRetryCountdown;
uint8_t gScoreServerBusy;
uint8_t gScoreServerNoAccess;
uint8_t gScoreServerBlocked;

constexpr double kRetryCountdownTicks = 20.0;

static const char *const kErrorWords[5] = {"", "connection failed", "communication error", "bad data",
                                           "temporary server error"};
static const char *const kProgressWords[15] = {
    "",                      "closing connection", "connected to server", "connecting to server",
    "connection closed",     "handle closing",     "handle created",      "intermediate response",
    "name resolved",         "receiving response", "response received",   "redirecting",
    "resolving name",        "sending request",    "request sent"};

// Can be called repeatedly: the flag lets HttpRelease run once per started transfer.
static void TransferRelease() {
  if (gNetwork.transfer) HttpRelease();
  gNetwork.transfer = 0;
}

void NetworkReset() {
  TransferRelease();
  memset(&gNetwork, 0, sizeof gNetwork);
  memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
  gNetwork.initialised = 1;
}

void NetworkShutdown() { TransferRelease(); }

uint8_t NetworkInit() {
  if (gScoreServerBlocked) {
    gNetwork.initialised = 0;
    return 0;
  }
  // Must come before the memset, which would wipe the transfer flag and leave HttpRelease
  // uncalled.
  TransferRelease();
  memset(&gNetwork, 0, sizeof gNetwork);
  gScoreServerBusy = 0;
  gNetwork.initialised = 1;
  return 1;
}

uint8_t NetworkRequestSet(const char *url, uint8_t kind) {
  // A failed request may be replaced because its error is set; one still under way may not.
  if (gNetwork.pending && gNetwork.error == 0) return 0;
  if (strlen(url) >= sizeof gNetwork.url) return 0;
  snprintf(gNetwork.url, sizeof gNetwork.url, "%s", url);
  gNetwork.pending = kind;
  gNetwork.kind = kind;
  gNetwork.error = 0;
  gNetwork.state = kNWIdle;
  gNetwork.done = 0;
  return 1;
}

// A stage failed: the transfer is released at once.
static void RequestFail(uint8_t error) {
  TransferRelease();
  // pending, url and the output pointers stay as they are, so a retry resends the same request and
  // answers to the same place.
  gNetwork.error = error;
}

void NetworkRequestSend() {
  if (!gNetwork.pending) return;
  TransferRelease();
  gNetwork.error = 0;
  gNetwork.state = kNWOpenInternet;
  gNetwork.totalRead = 0;
  gNetwork.replyReady = 0;
  const int connection = gSettings.connection;
  // A named proxy that is empty would let the transport go direct.
  if (connection == 2 && gSettings.proxy[0] == 0) {
    RequestFail(kNWErrorConnect);
    return;
  }
  if (!HttpStart(gNetwork.url, connection, gSettings.proxy, gNetwork.reply, kNetworkReplyBytes)) {
    RequestFail(kNWErrorConnect);
    return;
  }
  gNetwork.transfer = 1;
  gNetwork.state = kNWConnectionOpen;
}

uint8_t NetworkRequestRetry() {
  if (!gNetwork.pending || gNetwork.error == 0) return 0;
  // The resend below does not wait for this countdown; while it is nonzero the status line reads
  // "retrying".
  gNetworkRetryCountdown = kRetryCountdownTicks;
  gNetwork.totalRead = 0;
  gNetwork.error = 0;
  gNetwork.done = 0;
  gScoreServerBusy = 0;
  NetworkRequestSend();
  return 1;
}

// The finish step: the reply parsed and the request ended.
static void RequestFinish() {
  // The parser also returns true for the busy answer, so acceptance alone does not mean that lists
  // arrived.
  const bool accepted = NetworkParseResponse(gNetwork);
  if (!accepted) {
    gNetwork.error = kNWErrorData;
    gNetwork.state = kNWFailed;
  } else if (gScoreServerBusy) {
    gNetwork.error = kNWErrorServer;
    gNetwork.state = kNWFailed;  // still pending: the player may retry
  } else {
    gNetwork.error = 0;
    gNetwork.state = kNWDone;
    gNetwork.pending = 0;
  }
  if (gNetwork.closeFailed) gNetwork.state = kNWFailed;
  // Otherwise the last stage, say 10 "response received", would hide "transfer complete" in the
  // status line.
  gNetwork.progress = 0;
}

// Moves a running transfer on; a complete reply is handed over.
static void TransferPump() {
  const tHttpPump p = HttpPump();
  // Stage 0 leaves the previous stage standing; 14 is the last index of kProgressWords.
  if (p.progress > 0 && p.progress <= 14) gNetwork.progress = (uint8_t)p.progress;
  gNetwork.totalRead = p.bytes;
  if (p.bytes > 0 && gNetwork.state == kNWConnectionOpen) gNetwork.state = kNWReadFile;
  switch (p.outcome) {
    case kHttpRunning: return;
    case kHttpConnectFailed: RequestFail(kNWErrorConnect); return;
    case kHttpCommFailed: RequestFail(kNWErrorComm); return;
    default: break;
  }
  // The reply bytes lie in gNetwork.reply, so they outlast the release and can still be parsed.
  TransferRelease();
  gNetwork.state = kNWCloseInternet;
  gNetwork.replyReady = 1;
}

void NetworkPoll() {
  if (gNetwork.transfer && gNetwork.error == 0 && !gNetwork.replyReady) TransferPump();
  if (!gNetwork.replyReady) return;
  gNetwork.replyReady = 0;
  RequestFinish();
}

void NetworkAcknowledge() {
  // A running request is left alone: NameEntryFinish calls this right after submitting, when state
  // is normally 7. An error stays too, for the retry.
  if (gNetwork.error != 0 || (gNetwork.state != kNWDone && gNetwork.state != kNWFailed)) return;
  gNetwork.pending = 0;
  gNetwork.done = 0;
  gNetwork.progress = 0;
  gNetwork.state = kNWIdle;
}

uint8_t NetworkHasError() { return gNetwork.error != 0; }

uint8_t NetworkIsIdle() { return gNetwork.state == kNWIdle && gNetwork.error == 0; }

uint8_t NetworkIsDone() {
  const uint8_t s = gNetwork.state;
  // Idle counts as done, so this is also true before a first request.
  return gNetwork.initialised && gNetwork.error == 0 && (s == kNWIdle || s == kNWDone || s == kNWFailed);
}

void NetworkStatusText(char *out, int size) {
  const char *words;
  // The first match wins, so an error hides the transfer's stage. The longest text, "status:
  // temporary server error", takes 31 bytes with its NUL.
  if (gNetworkRetryCountdown != 0) words = "retrying";
  else if (gNetwork.error >= 1 && gNetwork.error <= 4) words = kErrorWords[gNetwork.error];
  else if (gNetwork.progress >= 1 && gNetwork.progress <= 14) words = kProgressWords[gNetwork.progress];
  else if (gNetwork.state == kNWDone || gNetwork.state == kNWFailed) words = "transfer complete";
  else if (gNetwork.initialised) words = "idle";
  else words = "not connected";
  snprintf(out, (size_t)size, "status: %s", words);
}

uint8_t NetworkMinimumScoreRequired(int list, int *out) {
  // On 0, *out is left untouched.
  if (list < 0 || list >= 6 || !gGlobalTopScores[list].received) return 0;
  *out = gGlobalTopScores[list].minScore;
  return 1;
}
