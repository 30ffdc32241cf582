// The online client through libcurl against our score server
// (tools/score-server), reached on the loopback as the named proxy.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game/score.h"
#include "online/online.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "score_server.h"

namespace {

// Each test starts the server itself, because the fault is chosen at the start and the port is
// known only afterwards. The usual order is Start, Proxy, a request, Finish, and then the checks
// on the client's state and the server's log.
class OnlineNet : public ::testing::Test {
 protected:
  tScoreServer server;
  void SetUp() override {
    NetworkReset();
    gScoreServerBusy = gScoreServerNoAccess = gScoreServerBlocked = 0;
    gNetworkRetryCountdown = 0;
    memset(&gSettings, 0, sizeof gSettings);
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
  }
  // The client is shut down before the server it talks to. This also runs when an ASSERT leaves a
  // test early, so the server process does not stay behind. After a Stop in the test itself, pid
  // is 0 and no second signal is sent.
  void TearDown() override {
    NetworkShutdown();
    server.Stop();
  }
  // The server takes a free port by itself, so this can be called only after Start has filled in
  // the port.
  void Proxy(int port) {
    gSettings.connection = 2;
    snprintf(gSettings.proxy, sizeof gSettings.proxy, "127.0.0.1:%d", port);
  }
  // Polls as the game does until the request ends (or seconds pass).
  bool Finish(double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      NetworkPoll();
      // A failed connection or transfer leaves the state at kNWConnectionOpen, so the state alone
      // would not end the wait. True means only that the request ended, well or badly; callers
      // check gNetwork.error themselves.
      if (NetworkHasError() || gNetwork.state == kNWDone || gNetwork.state == kNWFailed) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
  }
  std::string Status() {
    char text[kNetworkStatusTextSize];
    NetworkStatusText(text, sizeof text);
    return text;
  }
};

TEST_F(OnlineNet, ListsArriveThroughTheNamedProxy) {
  ASSERT_TRUE(server.Start(""));
  Proxy(server.port);
  ASSERT_TRUE(NetworkGetAllScores());
  ASSERT_TRUE(Finish());
  EXPECT_EQ(gNetwork.error, 0) << Status();
  EXPECT_EQ(gNetwork.state, kNWDone);
  for (int n = 0; n < 6; n++) EXPECT_EQ(gGlobalTopScores[n].received, 1) << n;
  const std::vector<std::string> log = server.LogLines();
  // One log line per request: a count of 1 shows that the client did not send it twice.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"problems\": []"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("\"agent\": \"Tkr2\""), std::string::npos) << log[0];
  // A proxy is asked for the absolute URL, so this shows that the request was made as to a proxy
  // and not as to the server itself.
  EXPECT_NE(log[0].find("\"absolute\": true"), std::string::npos) << log[0];
}

TEST_F(OnlineNet, ASubmissionIsStoredAndListed) {
  ASSERT_TRUE(server.Start(""));
  Proxy(server.port);
  int place = 0, flags = 0;
  // The place is read from the block of this list, which counts from 1: 3 is the list with index
  // 2, the same as the 2 passed in the submission.
  gGameOverResult.entryList = 3;
  ASSERT_TRUE(NetworkSetGlobalScore(4321, "Tester", 2, 40, 5, 12, 4.8, 3, 2.5, 900, &place, &flags));
  ASSERT_TRUE(Finish());
  EXPECT_EQ(gNetwork.error, 0) << Status();
  // Each Start makes a new scratch folder with its own database, so the only game in it is first.
  EXPECT_EQ(place, 1);
  EXPECT_EQ(gGameOverResult.netSubmitted, 1);
  EXPECT_STREQ(gGlobalTopScores[2].name[0], "Tester");
  EXPECT_EQ(gGlobalTopScores[2].score[0], 4321);
  const std::vector<std::string> log = server.LogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"name\": \"Tester\""), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("\"problems\": []"), std::string::npos) << log[0];
}

// Each kind of request carries the keys in its order (the server numbers its
// kinds by them) and the check values the server recomputes from its key; the
// position comes back in the game's list.
TEST_F(OnlineNet, EachKindOfRequestChecksOutAtTheServer) {
  // Declared outside the loop because the reply writes it during Finish and it is checked after
  // the last case.
  int position = -1;
  const struct {
    const char *what;
    int kind;
    // A plain function pointer takes only lambdas without captures, so the address of position is
    // passed in.
    uint8_t (*send)(int *position);
  } cases[] = {
      {"all lists", 4, [](int *) { return NetworkGetAllScores(); }},
      {"position", 2,
       [](int *at) {
         // Set here because SetUp clears gGameOverResult at the start of the case. List 4 counts
         // from 1 and belongs to the 3 in the request below.
         gGameOverResult.entryList = 4;
         return NetworkGetPosition(2500, 3, at);
       }},
      {"one list", 1, [](int *) { return NetworkGetGlobalScore(4); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture does this once per test, so each case resets by hand and, at its end, shuts the
    // client and the server down. A new server also means a new log, which the count of one line
    // depends on.
    SetUp();
    ASSERT_TRUE(server.Start(""));
    Proxy(server.port);
    ASSERT_TRUE(c.send(&position));
    ASSERT_TRUE(Finish());
    EXPECT_EQ(gNetwork.error, 0) << Status();
    const std::vector<std::string> log = server.LogLines();
    ASSERT_EQ(log.size(), 1u);
    // The comma ends the number, so kind 1 cannot match a longer number that begins with 1.
    EXPECT_NE(log[0].find("\"kind\": " + std::to_string(c.kind) + ","), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"problems\": []"), std::string::npos) << log[0];
    NetworkShutdown();
    server.Stop();
  }
  EXPECT_EQ(position, 1);  // the first place of an empty list
}

TEST_F(OnlineNet, FaultsEndInTheirErrors) {
  // The error shows where a fault is noticed. With "cut" the transfer itself fails; with
  // "cutnolength" it completes, and only the parser finds the reply bad. An error of 0 means that
  // the lists arrived in spite of the fault.
  const struct {
    const char *fault;
    uint8_t error;
    const char *status;
  } cases[] = {
      {"busy", kNWErrorServer, "status: temporary server error"},
      {"http500", 0, "status: transfer complete"},  // the status is no test: any body is the reply
      {"chunked", 0, "status: transfer complete"},
      {"redirect", 0, "status: transfer complete"},
      {"redirectfile", kNWErrorComm, "status: communication error"},
      {"oversized", kNWErrorData, "status: bad data"},
      {"cut", kNWErrorComm, "status: communication error"},
      {"cutnolength", kNWErrorData, "status: bad data"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fault);
    SetUp();
    ASSERT_TRUE(server.Start(c.fault));
    Proxy(server.port);
    ASSERT_TRUE(NetworkGetAllScores());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(gNetwork.error, c.error);
    EXPECT_EQ(Status(), c.status);
    NetworkShutdown();
    server.Stop();
  }
}

// A server that never answers or trickles a byte a second runs into the
// transfer limits (shortened twentyfold here: 1 s below 100 bytes a second,
// 3 s in all).
TEST_F(OnlineNet, SilentAndTricklingServersEndInACommunicationError) {
  // The shortened limits of 1 s and 3 s stand for 20 s and 60 s. The variable is set before the
  // first request of the test.
  setenv("VELMORA_HTTP_LIMITS_DIVISOR", "20", 1);
  for (const char *fault : {"silent", "trickle"}) {
    SCOPED_TRACE(fault);
    SetUp();
    ASSERT_TRUE(server.Start(fault));
    Proxy(server.port);
    ASSERT_TRUE(NetworkGetAllScores());
    // Well above the 3 s limit, so a request that ends in time was ended by the transfer limits
    // and not by this wait.
    ASSERT_TRUE(Finish(15));
    EXPECT_EQ(gNetwork.error, kNWErrorComm);
    EXPECT_EQ(Status(), "status: communication error");
    NetworkShutdown();
    server.Stop();
  }
  unsetenv("VELMORA_HTTP_LIMITS_DIVISOR");
}

// Starting and stopping a server yields a port that was free a moment ago. Stop waits for the
// process to exit, so nothing of that server still listens when the request is made.
TEST_F(OnlineNet, AClosedPortIsAConnectionFailure) {
  ASSERT_TRUE(server.Start(""));
  const int port = server.port;
  server.Stop();
  Proxy(port);
  ASSERT_TRUE(NetworkGetAllScores());
  ASSERT_TRUE(Finish());
  EXPECT_EQ(gNetwork.error, kNWErrorConnect);
  EXPECT_EQ(Status(), "status: connection failed");
}

TEST_F(OnlineNet, ABusyRetryResendsTheSameUrl) {
  ASSERT_TRUE(server.Start("busy"));
  Proxy(server.port);
  ASSERT_TRUE(NetworkGetAllScores());
  ASSERT_TRUE(Finish());
  ASSERT_EQ(gNetwork.error, kNWErrorServer);
  EXPECT_EQ(NetworkRequestRetry(), 1);
  // This wait works only because the retry clears the old error; otherwise Finish would return
  // after its first poll, perhaps before the second request is logged.
  ASSERT_TRUE(Finish());
  const std::vector<std::string> log = server.LogLines();
  ASSERT_EQ(log.size(), 2u);
  const auto query = [](const std::string &l) {
    // 10 is the length of the searched text, so at points to the first character of the query.
    const size_t at = l.find("\"query\": \"") + 10;
    return l.substr(at, l.find('"', at) - at);
  };
  EXPECT_EQ(query(log[0]), query(log[1]));
  // Two empty queries would be equal as well, so the comparison alone would prove nothing.
  EXPECT_FALSE(query(log[0]).empty());
}

}  // namespace
