// The online client with the scripted transport, and a builder of the score
// server's replies.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/score.h"
#include "online/online.h"
#include "platform/http.h"
#include "platform/http_fake/http_fake.h"
#include "resources/records.h"
#include "resources/settings.h"

// SetUp runs once per test, so tests that loop over cases call this again before each case. It
// also zeroes gSettings, and a proxy chosen earlier has to be set again afterwards.
inline void OnlineReset() {
  HttpFakeReset();
  NetworkReset();
  gScoreServerBusy = gScoreServerNoAccess = gScoreServerBlocked = 0;
  gNetworkRetryCountdown = 0;
  gGlobalScoresFetchTime = 0;
  memset(&gGameOverResult, 0, sizeof gGameOverResult);
  memset(&gSettings, 0, sizeof gSettings);
  memset(gStatistics, 0, sizeof(tStatistics) * kDifficultyCount);
}

class Online : public ::testing::Test {
 protected:
  void SetUp() override { OnlineReset(); }
};

// A reply under construction: header added by Bytes().
struct tReplyBuilder {
  std::vector<uint8_t> body;
  // Writes the low n bytes of v, highest first: Int(1250, 4) gives 00 00 04 E2. Higher bits are
  // dropped silently.
  void Int(uint32_t v, int n) {
    for (int i = n - 1; i >= 0; i--) body.push_back((uint8_t)(v >> (8 * i)));
  }
  // One length byte, then the text without a terminator, so s must not exceed 255 bytes.
  void Name(const std::string &s) {
    body.push_back((uint8_t)s.size());
    body.insert(body.end(), s.begin(), s.end());
  }
  // One list block; rows named rowName + row number when rowName is given.
  void Block(uint32_t minimum, int position, int flags, const std::string &rowName = "") {
    Int(minimum, 4);
    Int((uint32_t)position, 2);
    Int((uint32_t)flags, 1);
    for (int row = 0; row < 10; row++) {
      Name(rowName.empty() ? "" : rowName + std::to_string(row));
      // Scores fall by 10 per row, so a value tells its row: row 3 has 970 and row 9 has 910.
      Int(1000u - 10 * (uint32_t)row, 4);
      Int(40, 2);
      Int(5, 2);
      Int(12, 1);
      // Hundredths: the parser turns 475 into an average of 4.75, and the combo record 1250 below
      // into 12.5.
      Int(475, 2);
      Int(3, 2);
    }
    Name("big");
    Int(30, 1);
    Name("segs");
    Int(300, 2);
    Name("loops");
    Int(90, 2);
    Name("combo");
    Int(1250, 4);
    Name("best");
    Int(7000, 4);
  }
  // Minimum and position differ from block to block, so a test can see which block a value came
  // from.
  void Lists(int position = 0, int flags = 0) {
    for (int n = 0; n < 6; n++) Block(100u * (uint32_t)(n + 1), position + n, flags);
  }
  // The two header bytes hold the code in the top two bits and the body's length in the other 14.
  // Six blocks without row names are 1116 bytes, so the header is 04 5C. Longer bodies than 16383
  // bytes do not fit the field.
  std::vector<uint8_t> Bytes(int code = 0) const {
    std::vector<uint8_t> out(body.size() + 2);
    out[0] = (uint8_t)(code << 6 | (body.size() >> 8 & 63));
    out[1] = (uint8_t)(body.size() & 255);
    for (size_t i = 0; i < body.size(); i++) out[i + 2] = body[i];
    return out;
  }
};

// Puts bytes into the client's reply buffer as if read.
inline void ReplyReceived(const std::vector<uint8_t> &bytes) {
  // Fills just what NetworkParseResponse reads, so the parser can be tested without a request or a
  // transport.
  memcpy(gNetwork.reply, bytes.data(), bytes.size() < (size_t)kNetworkReplyBytes ? bytes.size() : kNetworkReplyBytes);
  gNetwork.totalRead = (int)bytes.size();
}
