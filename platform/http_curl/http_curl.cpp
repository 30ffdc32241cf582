// The HTTP transport of the program: libcurl's multi interface, moved on by
// HttpPump from the online client's poll; no threads of our own (names
// resolve asynchronously inside libcurl).
#include <curl/curl.h>

#include <cstdlib>
#include <cstring>

#include "platform/http.h"

// Limits of one transfer: the connection, a stalled transfer (below
// kLowSpeedBytes a second for kLowSpeedSeconds) and the whole request.
constexpr long kConnectSeconds = 15;
constexpr long kLowSpeedBytes = 100;
constexpr long kLowSpeedSeconds = 20;
constexpr long kTotalSeconds = 60;
constexpr long kRedirectsMax = 5;

// Tests against our score server shorten the limits: VELMORA_HTTP_LIMITS_DIVISOR
// (a whole number above 1) divides every one of them.
static long LimitDivisor() {
  const char *text = getenv("VELMORA_HTTP_LIMITS_DIVISOR");
  const long d = text ? strtol(text, nullptr, 10) : 1;
  return d > 1 && d <= 1000 ? d : 1;
}

// Lifetime: one transfer, from HttpStart to HttpRelease.
struct tCurlTransfer {
  CURLM *multi;
  CURL *easy;
  curl_slist *headers;
  uint8_t *buffer;
  int capacity;
  int bytes;
  bool full;  // the buffer filled up: reading stopped, the reply counts as complete
};
static tCurlTransfer gTransfer;
static bool gCurlReady;

static size_t BodyWrite(char *data, size_t size, size_t n, void *) {
  const size_t total = size * n;
  const size_t room = (size_t)(gTransfer.capacity - gTransfer.bytes);
  const size_t take = total < room ? total : room;
  memcpy(gTransfer.buffer + gTransfer.bytes, data, take);
  gTransfer.bytes += (int)take;
  if (take < total || gTransfer.bytes == gTransfer.capacity) {
    gTransfer.full = true;
    return take < total ? take : total;  // a short count stops the transfer
  }
  return total;
}

void HttpRelease() {
  if (gTransfer.multi && gTransfer.easy) curl_multi_remove_handle(gTransfer.multi, gTransfer.easy);
  if (gTransfer.easy) curl_easy_cleanup(gTransfer.easy);
  if (gTransfer.multi) curl_multi_cleanup(gTransfer.multi);
  if (gTransfer.headers) curl_slist_free_all(gTransfer.headers);
  memset(&gTransfer, 0, sizeof gTransfer);
}

bool HttpStart(const char *url, int connection, const char *proxy, uint8_t *buffer, int capacity) {
  HttpRelease();
  if (!gCurlReady) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
    gCurlReady = true;
  }
  gTransfer.buffer = buffer;
  gTransfer.capacity = capacity;
  gTransfer.multi = curl_multi_init();
  gTransfer.easy = curl_easy_init();
  if (!gTransfer.multi || !gTransfer.easy) {
    HttpRelease();
    return false;
  }
  CURL *e = gTransfer.easy;
  gTransfer.headers = curl_slist_append(nullptr, "Pragma: no-cache");
  gTransfer.headers = curl_slist_append(gTransfer.headers, "Cache-Control: no-cache");
  bool ok = curl_easy_setopt(e, CURLOPT_URL, url) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kRedirectsMax);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Tkr2");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, gTransfer.headers);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  const long divisor = LimitDivisor();
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectSeconds * 1000 / divisor);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds / divisor > 0 ? kLowSpeedSeconds / divisor : 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kTotalSeconds * 1000 / divisor);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, BodyWrite);
  // No cookie engine is switched on: no cookies are sent or kept.
  if (connection == 0) curl_easy_setopt(e, CURLOPT_PROXY, "");  // not even the environment's
  if (connection == 2) curl_easy_setopt(e, CURLOPT_PROXY, proxy);
  if (!ok || curl_multi_add_handle(gTransfer.multi, e) != CURLM_OK) {
    HttpRelease();
    return false;
  }
  return true;
}

// The stage curl has reached, as the client's progress codes.
static int StageProgress(CURL *e, int bytes) {
  curl_off_t lookup = 0, connect = 0, pretransfer = 0;
  long redirects = 0;
  curl_easy_getinfo(e, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
  curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connect);
  curl_easy_getinfo(e, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
  curl_easy_getinfo(e, CURLINFO_REDIRECT_COUNT, &redirects);
  if (bytes > 0) return 9;
  if (redirects > 0) return 11;
  if (pretransfer > 0) return 14;
  if (connect > 0) return 2;
  if (lookup > 0) return 8;
  return 12;
}

tHttpPump HttpPump() {
  if (!gTransfer.easy) return {kHttpCommFailed, 0, 0};
  int running = 0;
  curl_multi_perform(gTransfer.multi, &running);
  tHttpPump p = {kHttpRunning, gTransfer.bytes, StageProgress(gTransfer.easy, gTransfer.bytes)};
  int queued = 0;
  while (CURLMsg *m = curl_multi_info_read(gTransfer.multi, &queued)) {
    if (m->msg != CURLMSG_DONE) continue;
    curl_off_t connect = 0;
    curl_easy_getinfo(gTransfer.easy, CURLINFO_CONNECT_TIME_T, &connect);
    if (m->data.result == CURLE_OK || gTransfer.full) p.outcome = kHttpComplete;
    else if (connect > 0) p.outcome = kHttpCommFailed;
    else p.outcome = kHttpConnectFailed;
    p.progress = 0;
  }
  return p;
}
