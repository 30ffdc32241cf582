// The online client until it lands: a client that is never busy and never
// in error, and that sends nothing (every request answers "not sent").
#include "online/online.h"

#include <cstdio>
#include <cstring>

tNetworkContext gNetwork;
tTopScore gGlobalTopScores[6];
double gGlobalScoresFetchTime;
double gNetworkRetryCountdown;
uint8_t gScoreServerNoAccess;
uint8_t gScoreServerBlocked;

// Request states and errors the status line reads.
constexpr int kNWComplete = 6;
constexpr int kNWFailed = 8;
static const char* const kNetworkErrorWords[5] = {"", "connection failed", "communication error", "bad data",
                                                  "temporary server error"};

void NetworkReset() {
  memset(&gNetwork, 0, sizeof gNetwork);
  memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
  gNetwork.initialised = 1;
}

uint8_t NetworkGetAllScores() { return 0; }

uint8_t NetworkInit() {
  if (gScoreServerBlocked) {
    gNetwork.initialised = 0;
    return 0;
  }
  gNetwork.state = 0;
  gNetwork.error = 0;
  gNetwork.initialised = 1;
  return 1;
}

uint8_t NetworkHasError() { return gNetwork.error != 0 ? 1 : 0; }

uint8_t NetworkIsIdle() { return gNetwork.state == 0 && gNetwork.error == 0 ? 1 : 0; }

uint8_t NetworkIsDone() {
  const int s = gNetwork.state;
  return gNetwork.initialised && gNetwork.error == 0 && (s == 0 || s == kNWComplete || s == kNWFailed) ? 1 : 0;
}

void NetworkStatusText(char* out, int size) {
  const char* words;
  if (gNetworkRetryCountdown != 0)
    words = "retrying";
  else if (gNetwork.error >= 1 && gNetwork.error <= 4)
    words = kNetworkErrorWords[gNetwork.error];
  else if (gNetwork.state == kNWComplete || gNetwork.state == kNWFailed)
    words = "transfer complete";
  else if (gNetwork.initialised)
    words = "idle";
  else
    words = "not connected";
  snprintf(out, size, "status: %s", words);
}

void NetworkAcknowledge() {
  if (gNetwork.error) return;
  gNetwork.pending = 0;
  gNetwork.state = 0;
}

uint8_t NetworkRequestRetry() { return 0; }

uint8_t NetworkGetPosition(int score, int difficulty, int* position) {
  (void)score;
  (void)difficulty;
  (void)position;
  return 0;
}

uint8_t NetworkSetGlobalScore(int score, const char* name, int difficulty, int segments,
                              int loops, int largestLoop, double averageLoop, int level,
                              double bestCombo, int bestLoopScore, int* place,
                              int* recordFlags) {
  (void)score;
  (void)name;
  (void)difficulty;
  (void)segments;
  (void)loops;
  (void)largestLoop;
  (void)averageLoop;
  (void)level;
  (void)bestCombo;
  (void)bestLoopScore;
  (void)place;
  (void)recordFlags;
  return 0;
}

void NetworkPoll() {}
