// The reply parser: the header, the short answers, the six lists and what a
// list reply hands to the finished game.
#include "online_fixture.h"

namespace {

TEST_F(Online, ShortAnswersAndBadHeaders) {
  // Accepted means understood, not successful: busy, no access and blocked are valid answers too.
  // With code 1 the body decides: exactly one byte, the digit character '1', is busy, and anything
  // else tried here is no access. A length field of 5 with two bytes present is refused.
  const struct {
    const char *name;
    const char *bytes;
    int length;
    bool accepted;
    uint8_t busy, noAccess, blocked;
  } cases[] = {
      {"shorter than a header", "\x00", 1, false, 0, 0, 0},
      {"length field too long", "\x00\x05\x01\x02", 4, false, 0, 0, 0},
      {"busy: exactly the byte 1", "\x40\x01" "1", 3, true, 1, 0, 0},
      {"no access: another byte", "\x40\x01" "0", 3, true, 0, 1, 0},
      {"no access: two bytes of body", "\x40\x02" "11", 4, true, 0, 1, 0},
      {"blocked", "\x80\x00", 2, true, 0, 0, 1},
      {"code 3 means nothing", "\xC0\x00", 2, false, 0, 0, 0},
      {"code 0 with no lists", "\x00\x00", 2, false, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    OnlineReset();
    gScoreServerBusy = 1;  // cleared by every parse
    // Set beforehand to show that an accepted reply ends the game's waiting, while a refused one
    // leaves it waiting.
    gGameOverResult.netQuery = 1;
    ReplyReceived(std::vector<uint8_t>(c.bytes, c.bytes + c.length));
    EXPECT_EQ(NetworkParseResponse(gNetwork), c.accepted);
    EXPECT_EQ(gScoreServerBusy, c.busy);
    EXPECT_EQ(gScoreServerNoAccess, c.noAccess);
    EXPECT_EQ(gScoreServerBlocked, c.blocked);
    EXPECT_EQ(gNetwork.done, c.accepted);
    EXPECT_EQ(gGameOverResult.netQuery, c.accepted ? 0 : 1);
    // Without a local entry the name entry closes itself after a refusal.
    EXPECT_EQ(gGameOverResult.nameDialogTimeout, c.noAccess || c.blocked ? 30.0 : 0.0);
  }
  // With a local entry it stays open.
  OnlineReset();
  gGameOverResult.LocalScore = 1;
  ReplyReceived(std::vector<uint8_t>{0x80, 0x00});
  EXPECT_TRUE(NetworkParseResponse(gNetwork));
  EXPECT_EQ(gGameOverResult.nameDialogTimeout, 0.0);
}

TEST_F(Online, ListsFillTheGlobalTables) {
  tReplyBuilder r;
  // Names carry list and row, so "p2_3" is row 3 of the third list and a mix-up of either index
  // would show.
  for (int n = 0; n < 6; n++) r.Block(100u * (uint32_t)(n + 1), 0, 0, "p" + std::to_string(n) + "_");
  // Bytes() counts this byte in the length field, so header and size agree and only the parser's
  // end of the lists passes it over.
  r.body.push_back(0xEE);  // extra bytes are ignored
  ReplyReceived(r.Bytes());
  EXPECT_TRUE(NetworkParseResponse(gNetwork));
  for (int n = 0; n < 6; n++) {
    const tTopScore &t = gGlobalTopScores[n];
    EXPECT_EQ(t.received, 1);
    EXPECT_EQ(t.minScore, 100 * (n + 1));
    EXPECT_STREQ(t.name[3], ("p" + std::to_string(n) + "_3").c_str());
    EXPECT_EQ(t.score[3], 970);
    EXPECT_EQ(t.segments[3], 40);
    EXPECT_EQ(t.biggest[3], 12);
    EXPECT_DOUBLE_EQ(t.average[3], 4.75);
    EXPECT_EQ(t.level[3], 3);
    EXPECT_STREQ(t.holders[kHolderCombo], "combo");
    EXPECT_DOUBLE_EQ(t.comboRecord, 12.5);
    EXPECT_EQ(t.bestLoopRecord, 7000);
    EXPECT_EQ(t.segmentRecord, 300);
  }
  EXPECT_EQ(gNetwork.done, 1);
}

TEST_F(Online, ALongNameKeeps39Bytes) {
  tReplyBuilder r;
  // The parser has to move on by the 45 bytes sent and not by the 39 kept; otherwise the score of
  // row 9 and the record after the rows would be read from the wrong place.
  r.Block(1, 0, 0, std::string(44, 'x'));  // 45 bytes with the row number
  for (int n = 1; n < 6; n++) r.Block(1, 0, 0);
  ReplyReceived(r.Bytes());
  EXPECT_TRUE(NetworkParseResponse(gNetwork));
  EXPECT_EQ(strlen(gGlobalTopScores[0].name[0]), 39u);
  EXPECT_EQ(gGlobalTopScores[0].score[9], 910);  // later fields from the right offsets
  EXPECT_EQ(gGlobalTopScores[0].loopSizeRecord, 30);
}

// A valid reply cut anywhere, with its length field rewritten to match,
// is bad data and changes nothing.
TEST_F(Online, AReplyCutAnywhereChangesNothing) {
  tReplyBuilder r;
  r.Lists();
  const std::vector<uint8_t> whole = r.Bytes();
  // A mark in the third list. A parser that stored each list as it read it would overwrite 77 when
  // the cut falls in a later list, so the whole reply has to be checked before anything is stored.
  gGlobalTopScores[2].minScore = 77;
  // Starts at 2 to keep the header whole; the first round is a reply with an empty body. The last
  // round lacks one byte.
  for (size_t cut = 2; cut < whole.size(); cut++) {
    std::vector<uint8_t> part(whole.begin(), whole.begin() + (long)cut);
    const size_t body = cut - 2;
    // With the length made to match, the header check passes and the cut has to be found while the
    // blocks are read.
    part[0] = (uint8_t)(body >> 8 & 63);
    part[1] = (uint8_t)(body & 255);
    ReplyReceived(part);
    ASSERT_FALSE(NetworkParseResponse(gNetwork)) << cut;
    ASSERT_EQ(gGlobalTopScores[2].minScore, 77) << cut;
    ASSERT_EQ(gGlobalTopScores[0].received, 0) << cut;
  }
  ReplyReceived(whole);
  EXPECT_TRUE(NetworkParseResponse(gNetwork));
  EXPECT_EQ(gGlobalTopScores[2].minScore, 300);
}

TEST_F(Online, PositionAndFlagsOnlyInTheGamesBlockAndForRequestsThatAsked) {
  // entryList counts from 1, so 3 means block 2, whose position is 10 + 2 = 12. In wantPosition
  // and wantFlags, -1 stands for a variable that must stay untouched.
  const struct {
    const char *name;
    uint8_t kind;
    bool position, flags;
    int entryList;
    int wantPosition, wantFlags, wantBest;
  } cases[] = {
      {"position request: the game's block", kNWRequestPosition, true, false, 3, 12, -1, 0},
      {"submission: position, flags and the best rank", kNWRequestSetScore, true, true, 3, 12, 0x0122, 12},
      {"lists request: nothing", kNWRequestAllScores, false, false, 3, -1, -1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    OnlineReset();
    tReplyBuilder r;
    // The other blocks carry flags 0x04, so reading the wrong block would show.
    for (int n = 0; n < 6; n++) r.Block(1, 10 + n, n == 2 ? 0x22 : 0x04);
    ReplyReceived(r.Bytes());
    // The reply replaces only the low byte of the flags: 0x0155 with 0x22 from the game's block
    // becomes 0x0122, and the caller's bit above it survives.
    int position = -1, flags = 0x0100 | 0x55;
    gNetwork.kind = c.kind;
    gNetwork.outPosition = c.position ? &position : nullptr;
    gNetwork.outRecordFlags = c.flags ? &flags : nullptr;
    gGameOverResult.entryList = c.entryList;
    EXPECT_TRUE(NetworkParseResponse(gNetwork));
    EXPECT_EQ(position, c.wantPosition);
    EXPECT_EQ(flags, c.wantFlags == -1 ? 0x0155 : c.wantFlags);
    // The best rank goes to the statistics of the same list, index entryList - 1, and only for a
    // submission; a mere position request must not record a rank.
    EXPECT_EQ(gStatistics[2].bestOnlineRank, c.wantBest);
  }
}

// Position 1031 is passed to the caller as it came, but it must not enter the statistics as a best
// rank. The submission itself still counts as made.
TEST_F(Online, NotListedPlacesAreNoBestRank) {
  tReplyBuilder r;
  for (int n = 0; n < 6; n++) r.Block(1, 1024 + 7, 0);
  ReplyReceived(r.Bytes());
  int position = 0, flags = 0;
  gNetwork.kind = kNWRequestSetScore;
  gNetwork.outPosition = &position;
  gNetwork.outRecordFlags = &flags;
  gGameOverResult.entryList = 1;
  EXPECT_TRUE(NetworkParseResponse(gNetwork));
  EXPECT_EQ(position, 1024 + 7);
  EXPECT_EQ(gStatistics[0].bestOnlineRank, 0);
  EXPECT_EQ(gGameOverResult.netSubmitted, 1);
}

TEST_F(Online, APositionReplyForAGameWithALocalEntryNeverTimesOut) {
  // Both runs get the same reply; only LocalScore differs. Without a local entry the reply starts
  // the 30 second timeout of the name entry, with one the timeout stays 0.
  for (uint8_t local : {0, 1}) {
    OnlineReset();
    tReplyBuilder r;
    r.Lists();
    ReplyReceived(r.Bytes());
    gNetwork.kind = kNWRequestPosition;
    gGameOverResult.LocalScore = local;
    gGameOverResult.entryList = 1;
    EXPECT_TRUE(NetworkParseResponse(gNetwork));
    EXPECT_EQ(gGameOverResult.nameDialogTimeout, local ? 0.0 : 30.0) << (int)local;
  }
}

}  // namespace
