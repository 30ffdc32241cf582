// The online score client as the rest of the program reaches it: the six
// cached global lists, their fetch time and the requests a game sends.
#pragma once
#include <cstdint>
#include "resources/records.h"  // tTopScore

constexpr int kNetworkReplyBytes = 5000;

// The client's single request.
struct tNetworkContext {
  void* session;         // handles of the HTTP client
  void* connection;
  void* request;
  char url[512];
  char reply[kNetworkReplyBytes];
  int replyLength;
  int state;             // 0 idle
  int error;             // last request ended with an error
  int progress;
  uint8_t initialised;
  uint8_t pending;       // a request is pending (for a retry)
};

// Lifetime: the whole run; cleared by NetworkReset at start-up.
extern tNetworkContext gNetwork;
extern tTopScore gGlobalTopScores[6];   // by difficulty; never saved
extern double gGlobalScoresFetchTime;   // TimeRead of the last fetch; 0 after start-up
extern double gNetworkRetryCountdown;   // 20 after a retry; counted down by title and game
extern uint8_t gScoreServerNoAccess;    // the server does not grant this player access yet
extern uint8_t gScoreServerBlocked;     // the server has blocked this player; never cleared

constexpr int kNetworkStatusTextSize = 200;

void NetworkReset();
// Applies a finished reply of the client on the main thread (the game
// update calls it once a step). The client sends nothing yet.
void NetworkPoll();
uint8_t NetworkGetAllScores();
uint8_t NetworkInit();
uint8_t NetworkHasError();
uint8_t NetworkIsIdle();   // state 0 and no error
uint8_t NetworkIsDone();   // initialised, no error, state 0, 6 or 8
// The status line's text ("status: ..."); out holds at least 32 characters.
void NetworkStatusText(char* out, int size);
void NetworkAcknowledge();
uint8_t NetworkRequestRetry();
uint8_t NetworkGetPosition(int score, int difficulty, int* position);
uint8_t NetworkSetGlobalScore(int score, const char* name, int difficulty, int segments,
                              int loops, int largestLoop, double averageLoop, int level,
                              double bestCombo, int bestLoopScore, int* place,
                              int* recordFlags);
