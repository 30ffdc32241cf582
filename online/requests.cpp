// The four score requests, their URLs and the encodings they use: the
// player's name in hexadecimal, the statistics string of the usage counters,
// the identity strings and the check values of a submission.
//
// The check values (a, b, c) and the identity strings (o, p) are zlib crc32
// sums over VELMORA_SCORE_KEY and the request's fields; the score server
// computes the same sums. The key is built into every copy of the program,
// so it is no secret: the checks catch accidents and casual edits only, not
// a determined cheat.
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "online/online.h"
#include "resources/records.h"
#include "resources/settings.h"

#ifndef VELMORA_SCORE_KEY
#define VELMORA_SCORE_KEY "velmora"
#endif

static const char kScorePath[] = "hss/vlmr.hss";
constexpr int kStatCap = 4000;
constexpr int kNameHexBytes = 2 * kNameLength + 1;

const char kStatAlphabet[65] = "Q7wE2rT9yU4iO1pA-sD6fG3hJ8kL0zXcV5bN_mqWeRtYuIoPaSdFgHjKlZxCvBnM";

void Encode(char *out, const char *text) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const unsigned char *p = (const unsigned char *)text; *p; p++) {
    *out++ = kHex[*p >> 4];
    *out++ = kHex[*p & 15];
  }
  *out = 0;
}

void StatCodeEncode(char *out, int value) {
  // Counters are unsigned: anything above the cap (a negative one too) sends the cap.
  const uint32_t n = (uint32_t)value > (uint32_t)kStatCap ? (uint32_t)kStatCap : (uint32_t)value;
  out[0] = kStatAlphabet[(n >> 6) & 63];
  out[1] = kStatAlphabet[n & 63];
}

void StatsStringBuild(char *out) {
  int at = 0;
  auto put = [&](int index) {
    StatCodeEncode(out + at, gUsageCounters[index]);
    at += 2;
  };
  for (int i = 0; i <= 15; i++) put(i);
  for (int i = 16; i <= 32; i += 2) {
    put(i + 1);
    put(i);
  }
  for (int i = 34; i <= 46; i++) put(i);
  for (int i = 50; i <= 57; i++) put(i);
  out[kStatsStringLength - 1] = kStatMarker;
  out[kStatsStringLength] = 0;
}

// crc32 of the key followed by text.
static uint32_t KeyedSum(const char *text) {
  uLong sum = crc32(0L, Z_NULL, 0);
  sum = crc32(sum, (const Bytef *)VELMORA_SCORE_KEY, (uInt)strlen(VELMORA_SCORE_KEY));
  sum = crc32(sum, (const Bytef *)text, (uInt)strlen(text));
  return (uint32_t)sum;
}

// The identity strings: the installation, and the player's name.
struct tIdentity {
  char o[9], p[9];
  char r[kStatsStringLength + 1];
};

static void IdentityBuild(tIdentity &id) {
  char text[16 + kNameLength];
  snprintf(text, sizeof text, "o%d", (int)gInstallNumber);
  snprintf(id.o, sizeof id.o, "%08X", KeyedSum(text));
  snprintf(text, sizeof text, "p%s", gSettings.playerName);
  snprintf(id.p, sizeof id.p, "%08X", KeyedSum(text));
  StatsStringBuild(id.r);
}

// Starts a request whose URL is the server's address, the path and query.
static bool RequestStart(const char *query, uint8_t kind, bool refusalsIgnored) {
  char url[kNetworkUrlBytes + 1];
  const int n = snprintf(url, sizeof url, "%s%s?%s", VELMORA_SCORE_SERVER, kScorePath, query);
  if (n < 0 || n >= kNetworkUrlBytes) return false;
  if (!NetworkInit() && !refusalsIgnored) return false;
  return NetworkRequestSet(url, kind);
}

uint8_t NetworkGetAllScores() {
  if (gNetwork.pending) return 0;
  tIdentity id;
  IdentityBuild(id);
  char query[kNetworkUrlBytes];
  snprintf(query, sizeof query, "o=%s&p=%s&q=%d&r=%s", id.o, id.p, (int)gInstallNumber, id.r);
  if (!RequestStart(query, kNWRequestAllScores, false)) return 0;
  NetworkRequestSend();
  return 1;
}

uint8_t NetworkGetGlobalScore(int difficulty) {
  if (gNetwork.pending) return 0;
  tIdentity id;
  IdentityBuild(id);
  char query[kNetworkUrlBytes];
  snprintf(query, sizeof query, "f=%d&o=%s&p=%s", difficulty, id.o, id.p);
  if (!RequestStart(query, kNWRequestGlobalScore, false)) return 0;
  NetworkRequestSend();
  return 1;
}

uint8_t NetworkGetPosition(int score, int difficulty, int *position) {
  if (gNetwork.pending) return 0;
  tIdentity id;
  IdentityBuild(id);
  char query[kNetworkUrlBytes];
  snprintf(query, sizeof query, "d=%d&f=%d&o=%s&p=%s&q=%d&r=%s", score, difficulty, id.o, id.p,
           (int)gInstallNumber, id.r);
  if (!RequestStart(query, kNWRequestPosition, false)) return 0;
  gNetwork.outPosition = position;
  if (position) *position = 0;
  gNetwork.outRecordFlags = nullptr;
  NetworkRequestSend();
  return 1;
}

// Counters go out unsigned and at most 4000 would do for the statistics;
// the game's own values are sent as they are, never below 0.
static int Unsigned(int v) { return v < 0 ? 0 : v; }

uint8_t NetworkSetGlobalScore(int score, const char *name, int difficulty, int segments,
                              int loops, int largestLoop, double averageLoop, int level,
                              double bestCombo, int bestLoopScore, int *place,
                              int *recordFlags) {
  if (gNetwork.pending) return 0;
  tIdentity id;
  IdentityBuild(id);
  char e[kNameHexBytes];
  char clipped[kNameLength];
  snprintf(clipped, sizeof clipped, "%s", name && name[0] ? name : "Anonymous");
  Encode(e, clipped);
  const int j = (int)(averageLoop * 100);
  const int l = (int)(bestCombo * 100);
  char fields[kNetworkUrlBytes];
  snprintf(fields, sizeof fields, "e=%s&f=%d&g=%d&h=%d&i=%d&j=%d&k=%d&l=%d&m=%d", e, difficulty,
           Unsigned(segments), Unsigned(loops), Unsigned(largestLoop), Unsigned(j), Unsigned(level),
           Unsigned(l), Unsigned(bestLoopScore));
  char text[kNetworkUrlBytes + 64];
  snprintf(text, sizeof text, "a%s&o=%s&p=%s", fields, id.o, id.p);
  char a[9];
  snprintf(a, sizeof a, "%08X", KeyedSum(text));
  snprintf(text, sizeof text, "b%s", a);
  const uint32_t b = (uint32_t)Unsigned(score) ^ KeyedSum(text);
  snprintf(text, sizeof text, "c%s%u", a, b);
  const uint32_t c = KeyedSum(text);
  char query[kNetworkUrlBytes + 200];
  snprintf(query, sizeof query, "a=%s&b=%u&c=%u&%s&o=%s&p=%s&q=%d&r=%s", a, b, c, fields, id.o, id.p,
           (int)gInstallNumber, id.r);
  // A submission goes out even when the client refuses to start afresh.
  if (!RequestStart(query, kNWRequestSetScore, true)) return 0;
  gNetwork.outPosition = place;
  gNetwork.outRecordFlags = recordFlags;
  NetworkRequestSend();
  return 1;
}
