// Dropping path segments: readiness, refusals, expanders, the morph, the
// practice template check, the resolution, the level rule and decay.
#include "loops/loops_fixture.h"

namespace {

// Puts segment id at box (x, y), at rest, steering.
void DropReadySet(int id, int x, int y) {
  // The box is three cells wide, so a piece in its middle lands one cell right and one down: box
  // (4, 3) puts a single piece on cell (5, 4).
  SegmentPlace(id, x, y);
  gSegment.phase = kPhaseSteering;
  gSegment.angle = gSegment.targetAngle = 0;
  gSegment.ice = 0;
  memset(gSegment.multipliers, 0, sizeof(gSegment.multipliers));
  // Clearing the latch here lets a later check of it speak for the drop that follows, not for an
  // earlier refusal.
  gDropRefusedLatch = 0;
}

TEST_F(Loops, DropClosesALoopAndBanksIt) {
  SkyFromText("4.\n56");
  // A stray piece far from the ring keeps the field from becoming empty. Without it the clarity
  // bonus would be paid and the 29 would become (int)(29 * 1.5) = 43.
  SkyLayerFromText(kSkyTextKind, "-", 15, 8);
  PlacedWithoutSync();
  DropReadySet(kSegCurve, 1, 0);  // single curve 3 lands on (2, 1)
  EXPECT_EQ(SegmentDrop(), 1);
  EXPECT_EQ(SkyAreaText(".."), "..\n");
  EXPECT_EQ(gPlacedClosedLoop, 1);
  EXPECT_EQ(gScore.score, 29);
  EXPECT_EQ(gScore.segments, 1);
  // The flag must be up when the drop returns, although a direct SkyResolveLoops call that finds a
  // loop leaves it at 0 (see ScoreCases).
  EXPECT_EQ(gScore.placedFlag, 1);
  EXPECT_EQ(gGameStats.placedPieces, 1);
}

// Not ready covers three states: the drawn position off its rest place, a turn still to be
// finished, and a finished game. Such a drop returns 0 without raising the refused latch, unlike a
// drop onto an occupied cell.
TEST_F(Loops, DropThatIsNotReadyIsSilent) {
  DropReadySet(kSegStraight, 4, 3);
  gSegment.drawX += 3;
  EXPECT_EQ(SegmentDrop(), 0);
  DropReadySet(kSegStraight, 4, 3);
  gSegment.targetAngle = 90;
  EXPECT_EQ(SegmentDrop(), 0);
  DropReadySet(kSegStraight, 4, 3);
  gScore.gameOver = 1;
  EXPECT_EQ(SegmentDrop(), 0);
  EXPECT_EQ(gDropRefusedLatch, 0);
  EXPECT_EQ(gSky[5][4].kind, kKindEmpty);
}

// A ready segment over an occupied cell is a real refusal: the result is again 0, but the latch
// goes up and the cell keeps its old piece.
TEST_F(Loops, DropOnAPieceIsRefused) {
  gSky[5][4].kind = kKindVertical;
  DropReadySet(kSegStraight, 4, 3);
  EXPECT_EQ(SegmentDrop(), 0);
  EXPECT_EQ(gDropRefusedLatch, 1);
  EXPECT_EQ(gSky[5][4].kind, kKindVertical);
}

TEST_F(Loops, PiecesTakeIceAndMultipliers) {
  DropReadySet(5, 4, 3);  // three vertical straights in column 5
  gSegment.ice = 2;
  // The box is stored row by row, so index 3 * row + column = 4 is its centre, which lands on (5,
  // 4), the middle of the three pieces.
  gSegment.multipliers[3 * 1 + 1] = 2;
  gSky[1][8].kind = kKindHorizontal;
  const int temperature = gUnlockCountdowns[kCountdownTemperature];
  EXPECT_EQ(SegmentDrop(), 1);
  for (int y = 3; y <= 5; y++) {
    EXPECT_EQ(gSky[5][y].kind, kKindVertical);
    EXPECT_EQ(gSky[5][y].ice, 2);
  }
  EXPECT_EQ(gSky[5][4].multiplier, 2);
  // The countdown falls by the ice of each landed piece: three pieces with ice 2 take off 6.
  EXPECT_EQ(gUnlockCountdowns[kCountdownTemperature], temperature - 3 * 2);
}

// One drop of an expander. The centre kind is written into the shape table before the drop, and
// the after picture sets both the expected kinds and the size of the area compared.
struct ExpanderCase {
  const char *name;
  int id, centre;
  int x, y;  // box
  const char *sky;
  const char *after;
  uint8_t grew;
};

// In the first row box (4, 3) centres on (5, 4); the straight runs left to the field edge and
// right to x = 7, stopping before the piece at x = 8. In the second, the edge above (1, 1) and the
// piece below it leave no room, so the piece lands alone and grew stays 0.
const ExpanderCase kExpanderCases[] = {
    {"straight grows to the first piece", kSegStraightExpander, 32, 4, 3,
     "...............\n...............\n...............\n.......|.......",
     "...............\n...............\n...............\n11111112.......", 1},
    {"boxed-in straight grows nothing", kSegStraightExpander, 33, 0, 0,
     "...\n|..", "2..\n2..", 0},
    {"curve grows its two arms", kSegCurveExpander, 66, 1, 1,
     ".....\n.....\n.....\n.....\n.....", ".....\n13...\n.2...\n.2...\n.2...", 1},
    {"crossing grows every way", kSegCrossingExpander, 60, 1, 1,
     "..|\n...\n...", ".22\n171\n.2.", 1},
};

// Deriving from Loops gives each table row its own LoopsReset, because gtest builds a new fixture
// object per parameter.
class ExpanderCases : public Loops, public ::testing::WithParamInterface<ExpanderCase> {};

TEST_P(ExpanderCases, GrowThenLand) {
  const ExpanderCase &c = GetParam();
  SkyFromText(c.sky);
  gSky[15][8].kind = kKindHorizontal;
  // This changes the global shape table, so it has to come before DropReadySet places the segment
  // from it.
  gSegmentShapes[c.id][1][1] = c.centre;
  DropReadySet(c.id, c.x, c.y);
  EXPECT_EQ(SegmentDrop(), 1);
  EXPECT_EQ(SkyAreaText(c.after), SkyTextNormalize(c.after));
  EXPECT_EQ(gExpanderGrew, c.grew);
  // Growing must not spill into the plain straight's shape, whose corner stays empty.
  EXPECT_EQ(gSegmentShapes[kSegStraight][0][0], 0);
}

INSTANTIATE_TEST_SUITE_P(Sky, ExpanderCases, ::testing::ValuesIn(kExpanderCases),
                         [](const auto &info) {
                           std::string s = info.param.name;
                           // gtest accepts only letters, digits and underscores in parameter
                           // names, so "boxed-in straight" becomes "boxed_in_straight". Names must
                           // still differ after this. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char &ch : s)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return s;
                         });

TEST_F(Loops, MorphWritesOnlyItsCentre) {
  gSky[1][8].kind = kKindHorizontal;
  DropReadySet(kSegMorph, 6, 3);
  gSegment.ice = 3;
  gSegment.multipliers[4] = 1;
  gSegment.targetAngle = 90;  // a morph need not finish turning
  EXPECT_EQ(SegmentDrop(), 1);
  EXPECT_TRUE(KindIsPath(gSky[7][4].kind));
  EXPECT_EQ(gSky[7][4].ice, 0);
  EXPECT_EQ(gSky[7][4].multiplier, 0);
  int pieces = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) pieces += gSky[x][y].kind != kKindEmpty;
  // The two pieces are the one set at (1, 8) and the morph at (7, 4), so nothing else of the box
  // was written.
  EXPECT_EQ(pieces, 2);
}

// The landing kind is the morph measure's, ties taken by the same draw.
TEST_F(Loops, MorphLandsAsTheBestShape) {
  for (uint32_t seed : {3u, 4u, 5u, 6u}) {
    SkyFromText(".\n.\n.\n....-");
    SeedRand(seed);
    const int expected = SkyMorphBestShape(7, 4, nullptr);
    // The first seeding served the measure's own tie draw. Seeding again makes the drop repeat
    // that draw, which holds only while nothing in between takes a random number.
    SeedRand(seed);
    DropReadySet(kSegMorph, 6, 3);
    EXPECT_EQ(SegmentDrop(), 1);
    EXPECT_EQ(gSky[7][4].kind, expected) << seed;
  }
  SkyFromText("43\n|.\n56");
  DropReadySet(kSegMorph, 1, 1);
  EXPECT_EQ(SegmentDrop(), 1);
  EXPECT_EQ(gScore.loops, 1);  // the vertical straight closed the six
}

TEST_F(Loops, MorphClosesTheRingItCompletes) {
  SkyFromText("4.\n56");
  // The morph lands on (2, 1), where the curve 3 is the one kind that joins the 4 on its left to
  // the 6 below.
  DropReadySet(kSegMorph, 1, 0);
  EXPECT_EQ(SegmentDrop(), 1);
  EXPECT_EQ(gPlacedClosedLoop, 1);
  EXPECT_EQ(gScore.loops, 1);
}

TEST_F(Loops, LevelRisesOnTheThirtyFirstSegment) {
  gSky[1][8].kind = kKindHorizontal;
  // The first drop counts to 30 and keeps level 1; the second counts to 31 and raises it. The
  // second box sits at x = 8 to avoid the first piece.
  gScore.segments = 29;
  DropReadySet(kSegStraight, 4, 3);
  SegmentDrop();
  EXPECT_EQ(gScore.level, 1);
  EXPECT_EQ(gScore.segments, 30);
  DropReadySet(kSegStraight, 8, 3);
  SegmentDrop();
  EXPECT_EQ(gScore.level, 2);
  EXPECT_EQ(gLevelUps, 1);
}

TEST_F(Loops, LevelRisesByLoopsAndHonoursTheShift) {
  gSky[1][8].kind = kKindHorizontal;
  gScore.loops = 3;
  DropReadySet(kSegStraight, 4, 3);
  SegmentDrop();
  EXPECT_EQ(gScore.level, 2);
  // Three loops were enough for level 2 above. Twice as many must not bring level 3 while the
  // shift is -1.
  gScore.loops = 6;
  gScore.levelShift = -1;  // D = 3
  DropReadySet(kSegStraight, 8, 3);
  SegmentDrop();
  EXPECT_EQ(gScore.level, 2);
}

TEST_F(Loops, SegmentsRecordNoticeAndSuggestedDrops) {
  gSky[1][8].kind = kKindHorizontal;
  gSettings.gameModes[kModeHelpful] = 1;
  // Starting level with the record means this one drop beats it.
  gScore.segments = gTopScores[2].segmentRecord;
  OverrideCopy.found = 1;
  // The suggestion equals the box the segment is dropped from, which is what makes the drop count
  // as a suggested one.
  OverrideCopy.x = 4;
  OverrideCopy.y = 3;
  DropReadySet(kSegStraight, 4, 3);
  SegmentDrop();
  EXPECT_EQ(gScore.recordNotice[1], 1);
  EXPECT_EQ(gScore.suggestedDrops, 1);
}

// The pieces already there and the newly landed ones together form the candidates. Segment 5 lands
// three pieces, segment 4 two and segment 0 one.
struct DecayCase {
  int existing;  // horizontal straights along row 8
  int id;
  int difficulty;
  int removed;
};

TEST_F(Loops, DecayTakesPiecesByTemplateSize) {
  const DecayCase cases[] = {
      {1, 5, 2, 0},  // 4 candidates
      {2, 5, 2, 1},  // n = truncate(3 * 0.34) = 1
      {4, 4, 2, 0},  // two pieces: n = 0 below difficulty 3
      {4, 4, 3, 1},
      {6, 0, 5, 0},  // one piece never decays
  };
  for (const DecayCase &c : cases) {
    // SetUp runs once per test, not per row, so each row needs its own reset.
    LoopsReset();
    gSettings.gameModes[kModeDecay] = 1;
    gSettings.difficulty = c.difficulty;
    // Every second column is used, so the straights never touch and no loop can form.
    for (int i = 0; i < c.existing; i++) gSky[1 + 2 * i][8].kind = kKindHorizontal;
    DropReadySet(c.id, 4, 2);
    SegmentDrop();
    // Removed is what was there plus what landed, less what is left: for the second row 2 + 3 - 4
    // = 1.
    EXPECT_EQ(c.existing + (c.id == 5 ? 3 : c.id == 4 ? 2 : 1) - SkyLoopPiecesCount(), c.removed)
        << c.existing << " " << c.id << " " << c.difficulty;
  }
}

TEST_F(Loops, DecaySparesSteel) {
  gSettings.gameModes[kModeDecay] = 1;
  for (int i = 0; i < 5; i++) {
    gSky[1 + 2 * i][8].kind = kKindHorizontal;
    gSky[1 + 2 * i][8].ice = kIceSteel;
  }
  DropReadySet(5, 4, 2);
  SegmentDrop();
  // Five plain candidates already lose one in the table above. Here eight pieces lose none,
  // because the five steel ones are not counted.
  EXPECT_EQ(SkyLoopPiecesCount(), 8);  // 3 candidates only
}

struct PracticeCheckCase {
  int round;
  uint8_t matches;
  uint8_t used;
  uint8_t latchAfter;
};

TEST_F(Loops, PracticeTemplateCheck) {
  // A mismatch is refused in rounds 2 and 15 but accepted in round 10, so the template does not
  // bind in each round.
  const PracticeCheckCase cases[] = {
      {2, 1, 1, 0}, {2, 0, 0, 1}, {10, 0, 1, 0}, {15, 0, 0, 1},
  };
  for (const PracticeCheckCase &c : cases) {
    LoopsReset();
    gTutorialRound = c.round;
    gSky[1][8].kind = kKindHorizontal;
    gSky[5][4].templateKind = c.matches ? kKindHorizontal : kKindVertical;
    DropReadySet(kSegStraight, 4, 3);
    EXPECT_EQ(SegmentDrop(), c.used) << c.round;
    EXPECT_EQ(gDropRefusedLatch, c.latchAfter) << c.round;
    EXPECT_EQ(gSky[5][4].kind, c.used ? kKindHorizontal : kKindEmpty) << c.round;
  }
  // Leaves no practice round behind in the global after the last row.
  gTutorialRound = kRoundNone;
}

TEST_F(Loops, PipeRefusesACellWithRunningLiquid) {
  gSettings.gameType = 4;
  gScore.pipeRunning = 1;
  // The cell holds no piece; the running liquid alone must cause the refusal.
  gSky[5][4].flowActive = 1;
  DropReadySet(kSegRotator, 4, 3);
  EXPECT_EQ(SegmentDrop(), 0);
  EXPECT_EQ(gDropRefusedLatch, 1);
}

}  // namespace
