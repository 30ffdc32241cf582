// A whole regular game in online mode, played by the scripted-game player
// through the real frame and update, against our score server on the
// loopback as the named proxy: the game over asks for the position, the name
// entry waits for it and closes, the game goes to the server, and the place
// and the list come back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/scripted_game.h"
#include "online/online.h"
#include "score_server.h"

namespace {

constexpr uint32_t kScoringSeed = 5;
constexpr int kUnbeatable = 99999999;

// The game's own frames never wait on the network; real time passes beside
// them so that the loopback server's answers can arrive between frames.
void RealTimePasses() {
  if (gNetwork.pending) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Local lists and records no game beats, so that only the global list asks
// for a name and the name entry waits for the position.
void LocalListsUnbeatable(tTopScore& t) {
  for (int p = 0; p < kTopRows; p++) t.score[p] = kUnbeatable;
  for (int32_t& s : t.allScores) s = kUnbeatable;
  t.loopSizeRecord = t.segmentRecord = t.loopRecord = t.bestLoopRecord = kUnbeatable;
  t.comboRecord = kUnbeatable;
}

std::string Field(const std::string& line, const char* key) {
  const std::string prefix = std::string("\"") + key + "\": ";
  const size_t at = line.find(prefix);
  if (at == std::string::npos) return "";
  const size_t from = at + prefix.size();
  return line.substr(from, line.find_first_of(",}", from) - from);
}

TEST(OnlineGame, AFinishedGameIsPlacedSubmittedAndListed) {
  tScoreServer server;
  ASSERT_TRUE(server.Start(""));
  GameFlowReset();
  NetworkReset();
  gScoreServerBusy = gScoreServerNoAccess = gScoreServerBlocked = 0;
  gNetworkRetryCountdown = 0;
  gSettings.modes[kModeOnline] = 1;
  gSettings.connection = 2;
  snprintf(gSettings.proxy, sizeof gSettings.proxy, "127.0.0.1:%d", server.port);
  snprintf(gSettings.playerName, sizeof gSettings.playerName, "Tester");
  const int d = gSettings.difficulty;
  LocalListsUnbeatable(gTopScores[d]);

  tHands hands = kPlacingHands;
  hands.loopsToPlay = 2;
  hands.eachFrame = RealTimePasses;
  double now = 0;
  const tScriptedGame game = ScriptedGameRun(kGameTypeRegular, kScoringSeed, hands, &now);
  ASSERT_TRUE(game.leftForTitle);
  ASSERT_GT(game.score, 0);
  // The scores dialog may close before the submission's answer: the title's
  // polling finishes it.
  for (int i = 0; i < 5000 && gNetwork.pending; i++) {
    NetworkPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(gNetwork.error, 0);

  const std::vector<std::string> log = server.LogLines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(Field(log[0], "kind"), "2");  // the position, at the game over
  EXPECT_EQ(Field(log[1], "kind"), "3");  // the game, when the name entry closed
  for (const std::string& line : log) EXPECT_EQ(Field(line, "problems"), "[]") << line;
  EXPECT_EQ(Field(log[1], "name"), "\"Tester\"");
  EXPECT_EQ(Field(log[1], "score"), std::to_string(game.score));

  EXPECT_EQ(gGameOverResult.netSubmitted, 1);
  EXPECT_EQ(gGameOverResult.positionNet, 1);
  EXPECT_EQ(gGameOverResult.netQuery, 0);
  EXPECT_EQ(gDialog, nullptr);
  EXPECT_EQ(gGlobalTopScores[d].received, 1);
  EXPECT_STREQ(gGlobalTopScores[d].name[0], "Tester");
  EXPECT_EQ(gGlobalTopScores[d].score[0], game.score);
  NetworkShutdown();
  server.Stop();
}

}  // namespace
