/*
 * Plays the server for tests: HttpStart records what the client asked for, HttpPump counts off the
 * scripted delay and then copies the scripted body into the client's buffer, and HttpRelease lets
 * go of that buffer. Script and records share gHttpFake, so a test resets it first and then fills
 * in the script. The pumps read the script live, so a change made during a transfer counts from
 * the next pump.
 */
#include "platform/http_fake/http_fake.h"

#include <cstdio>
#include <cstring>

#include "platform/http.h"

tHttpFake gHttpFake;

// Lifetime: one started transfer.
static uint8_t *gFakeBuffer;
static int gFakeCapacity;
static int gFakePumpsDone;

void HttpFakeReset() {
  memset(&gHttpFake, 0, sizeof gHttpFake);
  gHttpFake.outcome = kHttpComplete;
  gFakeBuffer = nullptr;
}

void HttpFakeBodySet(const uint8_t *bytes, int length) {
  if (length > (int)sizeof gHttpFake.body) length = (int)sizeof gHttpFake.body;
  memcpy(gHttpFake.body, bytes, (size_t)length);
  gHttpFake.bodyLength = length;
}

bool HttpStart(const char *url, int connection, const char *proxy, uint8_t *buffer, int capacity) {
  HttpRelease();
  gHttpFake.starts++;
  snprintf(gHttpFake.lastUrl, sizeof gHttpFake.lastUrl, "%s", url);
  snprintf(gHttpFake.lastProxy, sizeof gHttpFake.lastProxy, "%s", proxy ? proxy : "");
  gHttpFake.lastConnection = connection;
  if (gHttpFake.startFails) return false;
  gFakeBuffer = buffer;
  gFakeCapacity = capacity;
  gFakePumpsDone = 0;
  gHttpFake.held = true;
  return true;
}

tHttpPump HttpPump() {
  tHttpPump p = {kHttpRunning, 0, gHttpFake.progress};
  if (!gHttpFake.held) return {kHttpCommFailed, 0, 0};
  gHttpFake.pumps++;
  // With delayPumps 2 the first two pumps report running and the third gives the outcome.
  if (gFakePumpsDone++ < gHttpFake.delayPumps) return p;
  p.outcome = gHttpFake.outcome;
  p.progress = 0;
  if (p.outcome == kHttpComplete) {
    const int n = gHttpFake.bodyLength < gFakeCapacity ? gHttpFake.bodyLength : gFakeCapacity;
    memcpy(gFakeBuffer, gHttpFake.body, (size_t)n);
    p.bytes = n;
  }
  return p;
}

void HttpRelease() {
  if (!gHttpFake.held) return;
  gHttpFake.held = false;
  gHttpFake.releases++;
  gFakeBuffer = nullptr;
}
