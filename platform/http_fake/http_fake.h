// The scripted HTTP transport of the tests: each start takes the script as
// it is, and every pump reports its outcome after its delay in pumps.
#pragma once
#include <cstdint>

struct tHttpFake {
  int startFails;         // HttpStart answers false
  int outcome;            // tHttpOutcome reported once the delay has run out
  int delayPumps;         // pumps that report kHttpRunning first (0: done at the first pump)
  int progress;           // progress reported while running
  uint8_t body[6000];     // the reply the server sends
  int bodyLength;
  // What the client did.
  char lastUrl[600];
  int lastConnection;
  char lastProxy[64];
  int starts, pumps, releases;
  bool held;              // a transfer is started and not released
};

// Lifetime: a test; cleared by HttpFakeReset.
extern tHttpFake gHttpFake;
void HttpFakeReset();
// The reply body from bytes.
void HttpFakeBodySet(const uint8_t *bytes, int length);
