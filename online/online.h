// The online score client: one HTTP GET at a time to the score server (the
// transport is platform/http.h), polled once a step and never waited for;
// the six cached global lists, their fetch time and the requests a game
// sends. Replies are parsed in NetworkPoll on the main thread.
#pragma once
#include <cstdint>

#include "resources/records.h"  // tTopScore

constexpr int kNetworkReplyBytes = 5000;
constexpr int kNetworkUrlBytes = 500;  // 499 characters and the NUL

// Request states (tNetworkContext.state).
constexpr uint8_t kNWIdle = 0;
constexpr uint8_t kNWOpenInternet = 1;
constexpr uint8_t kNWReadFile = 3;
constexpr uint8_t kNWCloseConnection = 4;
constexpr uint8_t kNWCloseInternet = 5;
constexpr uint8_t kNWDone = 6;
constexpr uint8_t kNWConnectionOpen = 7;
constexpr uint8_t kNWFailed = 8;

// Errors (tNetworkContext.error).
constexpr uint8_t kNWErrorConnect = 1;
constexpr uint8_t kNWErrorComm = 2;
constexpr uint8_t kNWErrorData = 3;
constexpr uint8_t kNWErrorServer = 4;

// Request kinds (tNetworkContext.kind and pending).
constexpr uint8_t kNWRequestGlobalScore = 1;
constexpr uint8_t kNWRequestPosition = 2;
constexpr uint8_t kNWRequestSetScore = 3;
constexpr uint8_t kNWRequestAllScores = 4;

// The client's single request.
struct tNetworkContext {
  uint8_t transfer;                  // the transport holds a transfer of this request
  char url[kNetworkUrlBytes];        // NUL-terminated
  uint8_t reply[kNetworkReplyBytes]; // the reply as read; parsed in place
  int32_t totalRead;                 // 0..5000
  uint8_t state;                     // kNW*
  uint8_t error;                     // 0 or kNWError*
  uint8_t pending;                   // kind of the request set and not finished cleanly
  int32_t *outRecordFlags;           // the record flags of the game's difficulty go here (low byte)
  uint8_t progress;                  // 0, or the transfer's stage 1..14
  uint8_t kind;                      // kind of the current request
  uint8_t initialised;
  uint8_t done;                      // the parser accepted the reply
  int32_t *outPosition;              // the position of the game's difficulty goes here
  uint8_t replyReady;                // the reply is complete and waits for the parse
  uint8_t closeFailed;               // never set: closing a transfer cannot fail
};

// Lifetime: the whole run; cleared by NetworkReset at start-up.
extern tNetworkContext gNetwork;
extern tTopScore gGlobalTopScores[6];   // by difficulty; never saved
extern double gGlobalScoresFetchTime;   // TimeRead of the last fetch; 0 after start-up
extern double gNetworkRetryCountdown;   // 20 after a retry; counted down by title and game
extern uint8_t gScoreServerBusy;        // the last reply was the server's busy answer
extern uint8_t gScoreServerNoAccess;    // the server does not grant this player access yet
extern uint8_t gScoreServerBlocked;     // the server has blocked this player; never cleared

constexpr int kNetworkStatusTextSize = 200;

// Start-up: zeroes the client and the global lists; initialised and idle.
void NetworkReset();
// Zeroes the request (releasing a running transfer) unless the player is
// blocked; false (and not initialised) when blocked.
uint8_t NetworkInit();
// Sets the request; refused while one is pending without error, or when the
// URL does not fit 499 characters.
uint8_t NetworkRequestSet(const char *url, uint8_t kind);
// Starts the request that is set; failures go into error.
void NetworkRequestSend();
// Resends a failed pending request (countdown 20); 1 when it resent.
uint8_t NetworkRequestRetry();
// Moves the transfer on and, once its reply is complete, parses it; the only
// place where a request finishes. Called at the start of every title and
// game update step.
void NetworkPoll();
// Back to idle after a request finished without error.
void NetworkAcknowledge();
uint8_t NetworkHasError();
uint8_t NetworkIsIdle();   // state 0 and no error
uint8_t NetworkIsDone();   // initialised, no error, state 0, 6 or 8
// The status line's text ("status: ..."); out holds at least 32 characters.
void NetworkStatusText(char *out, int size);
// The minimum score of a received global list.
uint8_t NetworkMinimumScoreRequired(int list, int *out);
// Ends the program's transfer (shutdown).
void NetworkShutdown();

// ---- the requests (each answered with the six lists) ------------------------------------
uint8_t NetworkGetAllScores();
uint8_t NetworkGetGlobalScore(int difficulty);
uint8_t NetworkGetPosition(int score, int difficulty, int *position);
uint8_t NetworkSetGlobalScore(int score, const char *name, int difficulty, int segments,
                              int loops, int largestLoop, double averageLoop, int level,
                              double bestCombo, int bestLoopScore, int *place,
                              int *recordFlags);

// ---- encodings ------------------------------------------------------------------------------
// Two upper-case hexadecimal digits per byte of text; out holds 2 x length + 1.
void Encode(char *out, const char *text);
// Two symbols of the statistics alphabet for min(value, 4000), the value
// read as unsigned.
void StatCodeEncode(char *out, int value);
// The 110-character statistics string of the usage counters and its NUL.
constexpr int kStatsStringLength = 110;
void StatsStringBuild(char *out);
// The statistics alphabet and the marker letter that ends the string.
extern const char kStatAlphabet[65];
constexpr char kStatMarker = 'Z';

// Parses gNetwork's reply and applies it; false for bad data (nothing
// changed but gScoreServerBusy).
bool NetworkParseResponse(tNetworkContext &request);
