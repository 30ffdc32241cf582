// The game screen's layers in their order, the paused view's effect on them,
// the dialog over the intro panel, and the tiled backdrops.
#include <string>

#include "render/quad.h"
#include "render/scene.h"
#include "render_fixture.h"

namespace {

// A recorded quad as a short tag: backdrop tiles by layer, the lemon tree,
// plain slots by number, and the faint copy of the segment as "ghost".
std::string Tag(const tQuad& q) {
  // The name ranges are open upward, so the highest base must be tested first; otherwise a front
  // tile would be tagged as "bg".
  if (q.texture >= kFgFgTile) return "fgfg";
  if (q.texture >= kFgTile) return "fg";
  if (q.texture >= kBgTile) return "bg";
  const int slot = SlotOf(q.texture);
  // The segment and its ghost share slot 0 here. Only alpha separates them: the ghost is drawn at
  // 0.4.
  if (slot == 0 && q.a < 0.5) return "ghost";
  if (slot >= kTexLemon && slot < kTexLemon + 10) return "lemons";  // the lemons and their tree
  return std::to_string(slot);
}

// The recorded tags with runs of equal tags folded into one.
std::vector<std::string> LayerTags() {
  // Folding makes the result independent of how many quads a layer draws, yet a layer that resumes
  // after another one still shows up a second time.
  std::vector<std::string> tags;
  for (const tQuad& q : Recorded()) {
    std::string t = Tag(q);
    // The empty check must come first, because back() on an empty vector is undefined.
    if (tags.empty() || tags.back() != t) tags.push_back(t);
  }
  return tags;
}

// Kept at namespace scope so that gDialog never points at an object that has gone out of scope.
tDialog gTestDialog;
// Slot 250 serves as the dialog's mark in the recorded quads.
void TestDialogDraw(tDialog*) { QuadDraw(SlotTexture(250), 1, 1, 0, 0, 0, 1, 1); }

// One element in every layer we draw.
void BusyLayersSet() {
  // A single occupied mask entry is enough to make each backdrop record one tile.
  gTestBgMask[0] = 1;
  gTestFgMask[0] = 1;
  gTestFgFgMask[0] = 1;
  gSky[2][2].kind = kKindHorizontal;
  gSettings.mouseControl = 1;
  // The ghost pass draws only while the mouse steers, so without this the "ghost" tag would be
  // missing.
  gMouseSteering = 1;
  memset(gSegmentShapes[0], 0, sizeof(gSegmentShapes[0]));
  gSegmentShapes[0][1][1] = 1;
  gSegment.id = 0;
  gSegment.drawX = gSegment.targetX = 200;
  gSegment.drawY = gSegment.targetY = 200;
  // The template overlay needs a practice round as well as a cell with a template kind; kind 3
  // appears as slot 7.
  gTutorialRound = kRoundCrossings;
  gSky[5][5].templateKind = 3;
  gScore.effectIcon = 1;
  gScore.smallTimer = 500;
  gScore.effectIconSize = 8;
  gSettings.gameModes[kModeOnline] = 1;
}

// Pins the back-to-front order of the whole screen. It also checks that drawing marks the first
// frame as done and leaves the current colour at full alpha.
TEST_F(RenderTest, SceneDrawsItsLayersInOrder) {
  BusyLayersSet();
  gTestDialog = {};
  gTestDialog.draw = TestDialogDraw;
  gDialog = &gTestDialog;
  gRoundIntro = 3;  // covered by the dialog
  GameSceneDraw(0);
  const std::vector<std::string> expected = {
      "bg", "3", "ghost", "0", "fg", "lemons", "166", "155", "214", "fgfg", "211", "7", "188", "31", "250"};
  EXPECT_EQ(LayerTags(), expected);
  EXPECT_EQ(gScore.firstFrameDrawn, 1);
  EXPECT_EQ(gQuadRecorder.colour[3], 1);
  gDialog = nullptr;
}

// Which layers show by pause, practice round and intro panel.
struct tPauseCase {
  // The first three fields are inputs; the booleans say whether the sky pieces, the segment and
  // the template overlay must appear.
  int paused, tutorialRound, roundIntro;
  bool normalSky, segment, overlay;
};

// WithParamInterface adds parameters to a fixture that already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class ScenePauseTest : public RenderTest, public testing::WithParamInterface<tPauseCase> {};

TEST_P(ScenePauseTest, PauseHidesTheMovingLayers) {
  const tPauseCase& c = GetParam();
  BusyLayersSet();
  // This cell must appear exactly when the normal sky does not, so the two expectations below are
  // opposites.
  gSky[4][4].ghost = kKindVertical;  // the pause pattern
  gScore.paused = c.paused;
  // These assignments must follow BusyLayersSet, which sets a practice round of its own.
  gTutorialRound = c.tutorialRound;
  gRoundIntro = c.roundIntro;
  GameSceneDraw(0);
  bool piece = false, pattern = false, segment = false, overlay = false, hand = false;
  for (const tQuad& q : Recorded()) {
    // Slots alone are ambiguous, so the pattern is also recognised by red 0.6 and the overlay by
    // alpha 0.12. Slot 0 matches both the segment and its ghost, so a false expectation rules out
    // both.
    const int slot = SlotOf(q.texture);
    piece |= slot == 3;
    pattern |= slot == 6 && q.r == 0.6;
    segment |= slot == 0;
    overlay |= slot == 7 && q.a == 0.12;
    hand |= slot == 155;
  }
  EXPECT_EQ(piece, c.normalSky);
  EXPECT_EQ(pattern, !c.normalSky);
  EXPECT_EQ(segment, c.segment);
  EXPECT_EQ(overlay, c.overlay);
  EXPECT_TRUE(hand) << "the head-up display draws in every case";
}

// Pausing hides all three layers unless the intro panel is up: with roundIntro 3 the paused screen
// looks like the running one. At 17 the sky still shows but the segment does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenePauseTest,
    testing::Values(tPauseCase{0, 0, 0, true, true, false}, tPauseCase{0, 3, 0, true, true, true},
                    tPauseCase{1, 0, 0, false, false, false}, tPauseCase{1, 3, 0, false, false, false},
                    tPauseCase{1, 3, 3, true, true, true}, tPauseCase{1, 0, 17, true, false, false}));

TEST_F(RenderTest, DialogIsTheLastLayerOnlyWhenOpen) {
  gTestDialog = {};
  gTestDialog.draw = TestDialogDraw;
  for (bool open : {true, false}) {
    QuadRecorderClear();
    gDialog = open ? &gTestDialog : nullptr;
    gRoundIntro = 16;
    GameSceneDraw(0);
    // Guards the index count - 1 below against an empty recording.
    ASSERT_GT(gQuadRecorder.count, 0);
    const tQuad& last = gQuadRecorder.quads[gQuadRecorder.count - 1];
    EXPECT_EQ(SlotOf(last.texture) == 250, open);
  }
  gDialog = nullptr;
}

TEST_F(RenderTest, SignsAndIconsFollowTheirConditions) {
  struct tCase {
    int effectIcon;
    double small, reverse;
    int online;
    int mushroomSlots, lagSlots;
  };
  // Icon 1 depends on smallTimer and icon 2 on reverseTimer: the third row shows with small at 0,
  // and the last stays hidden although small is 500. Icon 0 shows nothing even with both timers
  // running. The lag sign follows the online mode alone.
  const tCase cases[] = {
      {0, 500, 500, 0, 0, 0},
      {1, 500, 0, 0, 1, 0},
      {2, 0, 500, 1, 1, 1},
      {2, 500, 110, 0, 0, 0},  // the reversed effect's timer blinks it off
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gScore.effectIcon = c.effectIcon;
    gScore.smallTimer = c.small;
    gScore.reverseTimer = c.reverse;
    gSettings.gameModes[kModeOnline] = c.online;
    GameSceneDraw(0);
    int mushrooms = 0, lags = 0;
    for (const tQuad& q : Recorded()) {
      mushrooms += SlotOf(q.texture) == kTexMushrooms;
      lags += SlotOf(q.texture) == kTexFrameRate;
    }
    EXPECT_EQ(mushrooms, c.mushroomSlots) << "icon " << c.effectIcon;
    EXPECT_EQ(lags, c.lagSlots);
  }
}

TEST_F(RenderTest, TileLayerDrawsOccupiedTilesInTheCurrentColour) {
  gTestBgMask[0] = 1;                      // column 0, row 0
  // The mask runs row by row, but the tile names run column by column with ten rows each, so this
  // same tile has the name kBgTile + 12 * 10 + 9. Mixing up the two orders would pick a wrong
  // picture.
  gTestBgMask[9 * kTileColumns + 12] = 1;  // column 12, row 9
  DrawColourSet(0.8, 0.8, 0.8, 0.8);
  TileLayerDraw(&gBgLayer);
  ASSERT_EQ(gQuadRecorder.count, 2);
  const tQuad& first = gQuadRecorder.quads[0];
  const tQuad& last = gQuadRecorder.quads[1];
  EXPECT_EQ(first.texture, kBgTile + 0);
  EXPECT_EQ(last.texture, kBgTile + 12 * 10 + 9);
  // Tiles are 64 pixels wide and high: 12 * 64 = 768 and 9 * 64 = 576.
  EXPECT_EQ(last.x, 768);
  EXPECT_EQ(last.y, 576);
  EXPECT_EQ(last.y + last.bottom, 640) << "the bottom row reaches below the screen";
  for (const tQuad& q : Recorded()) {
    EXPECT_EQ(q.left, 0);
    EXPECT_EQ(q.top, 0);
    EXPECT_EQ(q.right, 64);
    EXPECT_EQ(q.bottom, 64);
    EXPECT_EQ(q.angle, 0);
    EXPECT_EQ(q.r, 0.8);
    EXPECT_EQ(q.a, 0.8);
  }
  EXPECT_EQ(gQuadRecorder.colour[0], 1) << "opaque white after the layer";
  EXPECT_EQ(gQuadRecorder.colour[3], 1);
}

TEST_F(RenderTest, QuadDrawRecordsItsArgumentsAndResetsTheColour) {
  QuadDraw(77, 10.5, 20.25, 33, -3, -4, 5, 6, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8);
  ASSERT_EQ(gQuadRecorder.count, 1);
  const tQuad& q = gQuadRecorder.quads[0];
  const double got[] = {(double)q.texture, q.x, q.y, q.angle, q.left, q.top, q.right, q.bottom,
                        q.s0, q.t0, q.s1, q.t1, q.r, q.g, q.b, q.a};
  // All sixteen values differ, so two swapped arguments cannot go unnoticed, and exact equality
  // shows that fractions such as 0.1 are kept in double precision.
  const double want[] = {77, 10.5, 20.25, 33, -3, -4, 5, 6, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
  for (int i = 0; i < 16; i++) EXPECT_EQ(got[i], want[i]) << "argument " << i;
  EXPECT_EQ(gQuadRecorder.colour[0], 1);
  EXPECT_EQ(gQuadRecorder.colour[3], 1);
}

TEST_F(RenderTest, NullBackendDrawsNothing) {
  // The busy scene would fill the recorder if it were selected, which gives the zero count its
  // meaning.
  BusyLayersSet();
  QuadBackendSelect(kQuadBackendNull);
  GameSceneDraw(0);
  EXPECT_EQ(gQuadRecorder.count, 0);
}

}  // namespace
