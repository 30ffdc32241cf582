// The request state machine over the scripted transport, the status line,
// the requests' URLs and the encodings.
#include <set>

#include "online_fixture.h"

namespace {

// A reply with code 0 and six complete list blocks, names of the rows left empty. It makes 1118
// bytes: a two-byte header and six blocks of 186.
std::vector<uint8_t> ListsReply() {
  tReplyBuilder r;
  r.Lists();
  return r.Bytes();
}

void BodyScript(const std::vector<uint8_t> &bytes) { HttpFakeBodySet(bytes.data(), (int)bytes.size()); }

std::string Status() {
  char text[kNetworkStatusTextSize];
  NetworkStatusText(text, sizeof text);
  return text;
}

// The scripted transport can finish as soon as it is started, but the reply is parsed only in
// NetworkPoll. Callers may therefore rely on the tables staying as they were until their next
// poll. The finished request still has to be acknowledged before the client counts as idle.
TEST_F(Online, ResultsOnlyAfterAPollEvenWhenDoneAtOnce) {
  BodyScript(ListsReply());
  ASSERT_TRUE(NetworkGetAllScores());
  EXPECT_EQ(gGlobalTopScores[0].received, 0);
  EXPECT_EQ(gHttpFake.pumps, 0);
  EXPECT_FALSE(NetworkIsIdle());
  NetworkPoll();
  EXPECT_EQ(gGlobalTopScores[0].received, 1);
  EXPECT_EQ(gNetwork.state, kNWDone);
  EXPECT_EQ(gNetwork.pending, 0);
  EXPECT_EQ(gHttpFake.held, false);  // released
  EXPECT_EQ(Status(), "status: transfer complete");
  NetworkAcknowledge();
  EXPECT_TRUE(NetworkIsIdle());
  EXPECT_EQ(Status(), "status: idle");
}

TEST_F(Online, BuildersAreRefusedWhilePendingAlsoAfterAFailure) {
  BodyScript(ListsReply());
  // Three pumps of delay keep the request unfinished over the single poll below, so the refusals
  // meet a request that is still running. Progress 12 is the entry "resolving name" of the status
  // words.
  gHttpFake.delayPumps = 3;
  gHttpFake.progress = 12;
  ASSERT_TRUE(NetworkGetAllScores());
  NetworkPoll();
  EXPECT_EQ(Status(), "status: resolving name");
  EXPECT_FALSE(NetworkGetAllScores());
  int position = 5;
  EXPECT_FALSE(NetworkGetPosition(100, 1, &position));
  // A refused request must leave the caller's variable alone. An accepted one sets it to 0 at
  // once, as RequestUrls checks.
  EXPECT_EQ(position, 5);
  EXPECT_EQ(gHttpFake.starts, 1);
  // A failed request keeps its place until retried.
  OnlineReset();
  gHttpFake.outcome = kHttpConnectFailed;
  ASSERT_TRUE(NetworkGetAllScores());
  NetworkPoll();
  EXPECT_EQ(gNetwork.error, kNWErrorConnect);
  EXPECT_FALSE(NetworkGetAllScores());
}

TEST_F(Online, FailuresAndTheirStatusWords) {
  // The state tells how far the request came before it failed: the transport did not start, the
  // transfer failed, or a completed reply was refused. The bodies hold zero bytes, so their length
  // is given apart. "\x00\x09" announces nine bytes and brings none; "\x40\x01" is code 1 with one
  // byte of body.
  const struct {
    const char *name;
    int startFails, outcome;
    const char *body;
    int bodyLength;
    uint8_t error, state;
    const char *status;
  } cases[] = {
      {"transport could not start", 1, kHttpComplete, "", 0, kNWErrorConnect, kNWOpenInternet,
       "status: connection failed"},
      {"no connection", 0, kHttpConnectFailed, "", 0, kNWErrorConnect, kNWConnectionOpen,
       "status: connection failed"},
      {"the transfer broke", 0, kHttpCommFailed, "", 0, kNWErrorComm, kNWConnectionOpen,
       "status: communication error"},
      {"bad data", 0, kHttpComplete, "\x00\x09", 2, kNWErrorData, kNWFailed, "status: bad data"},
      {"busy", 0, kHttpComplete, "\x40\x01" "1", 3, kNWErrorServer, kNWFailed,
       "status: temporary server error"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    OnlineReset();
    gHttpFake.startFails = c.startFails;
    gHttpFake.outcome = c.outcome;
    HttpFakeBodySet((const uint8_t *)c.body, c.bodyLength);
    ASSERT_TRUE(NetworkGetAllScores());
    NetworkPoll();
    EXPECT_EQ(gNetwork.error, c.error);
    EXPECT_EQ(gNetwork.state, c.state);
    // The kind stays in pending after a failure, which is what lets NetworkRequestRetry send the
    // request again and what keeps new requests out.
    EXPECT_EQ(gNetwork.pending, kNWRequestAllScores);
    EXPECT_TRUE(NetworkHasError());
    EXPECT_FALSE(NetworkIsDone());
    EXPECT_EQ(Status(), c.status);
    // The transport's request is given back on failure as well as on success, before a retry
    // starts another.
    EXPECT_FALSE(gHttpFake.held);
  }
}

TEST_F(Online, RetryResendsTheSameUrlAndCountsDown) {
  EXPECT_EQ(NetworkRequestRetry(), 0);  // nothing pending
  EXPECT_EQ(gNetworkRetryCountdown, 0.0);
  // The literal is split because a hex escape takes in every hex digit after it: "\x011" would be
  // a single escape.
  HttpFakeBodySet((const uint8_t *)"\x40\x01" "1", 3);
  ASSERT_TRUE(NetworkGetAllScores());
  EXPECT_EQ(NetworkRequestRetry(), 0);  // pending without error
  NetworkPoll();
  const std::string url = gHttpFake.lastUrl;
  BodyScript(ListsReply());
  EXPECT_EQ(NetworkRequestRetry(), 1);
  // An accepted retry starts the request at once and sets the countdown to 20. While the countdown
  // runs it hides the true status, so "retrying" is still shown although the answer may already be
  // in; setting it to 0 below uncovers "transfer complete".
  EXPECT_EQ(gNetworkRetryCountdown, 20.0);
  EXPECT_EQ(Status(), "status: retrying");
  // The new body was scripted before the retry, so only the answer differs; the URL must be the
  // stored one and not a newly built one.
  EXPECT_EQ(gHttpFake.lastUrl, url);
  EXPECT_EQ(gHttpFake.starts, 2);
  NetworkPoll();
  EXPECT_EQ(gNetwork.state, kNWDone);
  EXPECT_EQ(gGlobalTopScores[5].received, 1);
  gNetworkRetryCountdown = 0;
  EXPECT_EQ(Status(), "status: transfer complete");
}

TEST_F(Online, BlockedPlayersAreNoLongerConnected) {
  // The top two bits of the first byte are the reply's code: 0x80 is code 2, with a body length of
  // 0.
  HttpFakeBodySet((const uint8_t *)"\x80\x00", 2);
  ASSERT_TRUE(NetworkGetAllScores());
  NetworkPoll();
  EXPECT_EQ(gScoreServerBlocked, 1);
  // The acknowledgement frees the pending place. Without it the next request would be refused for
  // being second, and the test would show nothing about the block.
  NetworkAcknowledge();
  EXPECT_FALSE(NetworkGetAllScores());
  EXPECT_EQ(Status(), "status: not connected");
  // A blocked player's submission still goes out.
  int place = 0, flags = 0;
  EXPECT_TRUE(NetworkSetGlobalScore(500, "Ann", 1, 10, 2, 8, 4.0, 2, 1.5, 300, &place, &flags));
  // Two starts are the first list request and the submission; the refused list request did not
  // reach the transport.
  EXPECT_EQ(gHttpFake.starts, 2);
}

// Connection 2 is the named proxy. With an empty name the request is accepted but has its error
// before the first poll, and the transport is not started. With a name, the setting and the proxy
// text reach the transport unchanged.
TEST_F(Online, AnEmptyNamedProxyFailsAtOnce) {
  gSettings.connection = 2;
  ASSERT_TRUE(NetworkGetAllScores());
  EXPECT_EQ(gNetwork.error, kNWErrorConnect);
  EXPECT_EQ(gHttpFake.starts, 0);
  OnlineReset();
  gSettings.connection = 2;
  snprintf(gSettings.proxy, sizeof gSettings.proxy, "127.0.0.1:9");
  ASSERT_TRUE(NetworkGetAllScores());
  EXPECT_EQ(gHttpFake.lastConnection, 2);
  EXPECT_STREQ(gHttpFake.lastProxy, "127.0.0.1:9");
}

TEST_F(Online, NoStatusWithoutTheProgressTable) {
  const char *const words[15] = {"idle", "closing connection", "connected to server", "connecting to server",
                                 "connection closed", "handle closing", "handle created",
                                 "intermediate response", "name resolved", "receiving response",
                                 "response received", "redirecting", "resolving name", "sending request",
                                 "request sent"};
  // No request is made here, so the word comes from the progress value alone, with the table's
  // index as its value.
  for (int p = 0; p <= 14; p++) {
    gNetwork.progress = (uint8_t)p;
    EXPECT_EQ(Status(), std::string("status: ") + words[p]) << p;
  }
}

// The query of each request, keys in order.
TEST_F(Online, RequestUrls) {
  gInstallNumber = 4711;
  const std::string base = std::string(VELMORA_SCORE_SERVER) + "hss/vlmr.hss?";
  ASSERT_TRUE(NetworkGetAllScores());
  std::string url = gHttpFake.lastUrl;
  // rfind with start 0 can match only at the beginning, so a result of 0 means that the URL starts
  // with this text.
  EXPECT_EQ(url.rfind(base + "o=", 0), 0u) << url;
  EXPECT_NE(url.find("&q=4711&r="), std::string::npos) << url;
  OnlineReset();
  gInstallNumber = 4711;
  int position = 9;
  ASSERT_TRUE(NetworkGetPosition(12345, 3, &position));
  EXPECT_EQ(position, 0);
  url = gHttpFake.lastUrl;
  EXPECT_EQ(url.rfind(base + "d=12345&f=3&o=", 0), 0u) << url;
  OnlineReset();
  int place = 0, flags = 0;
  ASSERT_TRUE(NetworkSetGlobalScore(700, "", 2, 33, 4, 9, 4.999, 3, 2.0, 250, &place, &flags));
  url = gHttpFake.lastUrl;
  EXPECT_EQ(url.rfind(base + "a=", 0), 0u) << url;
  // An empty name goes out as "Anonymous" in hex. Fractions go as hundredths cut off, not rounded:
  // 4.999 becomes 499 and 2.0 becomes 200.
  EXPECT_NE(url.find("&e=416E6F6E796D6F7573&f=2&g=33&h=4&i=9&j=499&k=3&l=200&m=250&o="), std::string::npos)
      << url;
  EXPECT_EQ(url.find("700"), std::string::npos) << "the score goes out only inside b";
  OnlineReset();
  ASSERT_TRUE(NetworkGetGlobalScore(5));
  url = gHttpFake.lastUrl;
  EXPECT_EQ(url.rfind(base + "f=5&o=", 0), 0u) << url;
  EXPECT_EQ(url.find("&q="), std::string::npos);
}

TEST_F(Online, Encodings) {
  char out[128];
  Encode(out, "Anonymous");
  EXPECT_STREQ(out, "416E6F6E796D6F7573");
  Encode(out, "");
  EXPECT_STREQ(out, "");
  // Bytes above 127 must be taken as unsigned, or a signed char would be widened to more than two
  // digits.
  Encode(out, "\xff\x01");
  EXPECT_STREQ(out, "FF01");
  // The set drops duplicates, so a size of 64 proves that the symbols differ. Letters, digits, '-'
  // and '_' need no escaping in a URL.
  std::set<char> symbols(kStatAlphabet, kStatAlphabet + 64);
  EXPECT_EQ(symbols.size(), 64u);
  for (char ch : symbols) EXPECT_TRUE(isalnum((unsigned char)ch) || ch == '-' || ch == '_') << ch;
  // A value is two base-64 digits, high one first: 4000 is 62 * 64 + 32. Values above 4000 and
  // negative ones are sent as 4000, although two digits could hold 4095.
  const struct {
    int value;
    int high, low;
  } codes[] = {{0, 0, 0}, {63, 0, 63}, {64, 1, 0}, {4000, 62, 32}, {4001, 62, 32}, {-1, 62, 32}};
  for (const auto &c : codes) {
    StatCodeEncode(out, c.value);
    EXPECT_EQ(out[0], kStatAlphabet[c.high]) << c.value;
    EXPECT_EQ(out[1], kStatAlphabet[c.low]) << c.value;
  }
  // The string is 55 pairs of symbols, and a counter's place in it need not follow its index.
  // Counter 17 holds 64, digits 1 and 0, and lands in pair 16, at characters 32 and 33.
  memset(gUsageCounters, 0, sizeof(int32_t) * kUsageCounterCount);
  gUsageCounters[17] = 64;  // sent before counter 16
  gUsageCounters[57] = 4000;
  StatsStringBuild(out);
  EXPECT_EQ(strlen(out), 110u);
  EXPECT_EQ(out[32], kStatAlphabet[1]);
  EXPECT_EQ(out[33], kStatAlphabet[0]);
  EXPECT_EQ(out[108], kStatAlphabet[62]);
  // The marker replaces the low digit of the last pair: 4000 would end in digit 32, but only its
  // high digit 62 remains.
  EXPECT_EQ(out[109], kStatMarker);
  EXPECT_EQ(out[0], kStatAlphabet[0]);
}

}  // namespace
