// The online client until it lands: a client that is never busy and never
// in error, and that sends nothing (every request answers "not sent").
#include "online/online.h"

#include <cstring>

tNetworkContext gNetwork;
tTopScore gGlobalTopScores[6];
double gGlobalScoresFetchTime;
double gNetworkRetryCountdown;

void NetworkReset() {
  memset(&gNetwork, 0, sizeof gNetwork);
  memset(gGlobalTopScores, 0, sizeof gGlobalTopScores);
  gNetwork.initialised = 1;
}

uint8_t NetworkGetAllScores() { return 0; }

uint8_t NetworkInit() {
  if (gNetwork.blocked) {
    gNetwork.initialised = 0;
    return 0;
  }
  gNetwork.state = 0;
  gNetwork.error = 0;
  gNetwork.initialised = 1;
  return 1;
}

uint8_t NetworkHasError() { return gNetwork.error != 0 ? 1 : 0; }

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
