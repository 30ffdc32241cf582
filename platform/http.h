// One HTTP GET at a time into the caller's buffer, pumped without blocking:
// the online client starts it, pumps it once a step and releases it. The
// real transport is libcurl's multi interface (platform/http_curl); tests
// script the outcomes (platform/http_fake).
#pragma once
#include <cstdint>

// What a pump reports.
enum tHttpOutcome {
  kHttpRunning = 0,
  kHttpComplete,       // the reply is in the buffer (a full buffer counts as complete)
  kHttpConnectFailed,  // no connection was made
  kHttpCommFailed,     // the connection was made, then the transfer failed
};

// Where a transfer is, as the client's progress codes: 12 resolving name,
// 8 name resolved, 3 connecting, 2 connected, 13 sending, 14 sent,
// 9 receiving, 10 received, 11 redirecting; 0 nothing new.
struct tHttpPump {
  int outcome;   // tHttpOutcome
  int bytes;     // bytes in the buffer so far
  int progress;  // the stage, as above
};

// Proxy use: 0 none, 1 the environment's http_proxy / no_proxy, 2 proxy.
// Starts a GET of url (http or https only) into buffer; false when it could
// not even be started. Any transfer still held is released first.
bool HttpStart(const char *url, int connection, const char *proxy, uint8_t *buffer, int capacity);
// Moves the transfer on without waiting.
tHttpPump HttpPump();
// Ends and frees the transfer (nothing when none is held).
void HttpRelease();
