// The Pipe minigame's beds and liquid bars.
#include "render/pipe_draw.h"
#include "render_fixture.h"

namespace {

// A quad's edges relative to its cell's centre, cut to whole pixels.
struct tBar {
  int left, top, right, bottom;
  bool operator==(const tBar& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// GoogleTest uses this operator to print the bars when a comparison fails.
std::ostream& operator<<(std::ostream& os, const tBar& b) {
  return os << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

// Liquid is recorded with green 0.14901, so any quad at 0.2 or above counts as bed.
bool IsLiquid(const tQuad& q) { return q.g < 0.2; }

// Bars come back in drawing order, and the vector comparisons in the tests check that order too.
std::vector<tBar> Bars(bool liquid) {
  std::vector<tBar> bars;
  for (const tQuad& q : Recorded()) {
    if (IsLiquid(q) != liquid) continue;
    // This has to be an EXPECT, since GoogleTest's ASSERT macros only work in functions returning
    // void.
    EXPECT_EQ(q.texture, 0u) << "bars are plain fills";
    bars.push_back({(int)q.left, (int)q.top, (int)q.right, (int)q.bottom});
  }
  return bars;
}

struct tLiquidCase {
  int kind, subtype;
  double flow;
  int active, entry;
  std::vector<tBar> liquid;
};

TEST_F(RenderTest, LiquidFollowsTheFlowLevel) {
  // Entry 1 is the left edge, 2 the right, 4 the bottom and 8 the top; 3 fills from both sides at
  // once. A curve takes 28 pixels up to the far side of its bend and the rest goes into the second
  // arm: kind 4 at flow 40 gives 28 up and 12 to the right. Flow is cut to a whole number first,
  // so 20.7 from the right ends at 25 - 20 = 5. In kind 7, subtypes 9 and 23 show nothing below
  // 25, and flow 29 reaches 4 pixels below the centre.
  const tLiquidCase cases[] = {
      {1, 0, 50, 1, 3, {{-25, -3, 25, 3}, {-25, -3, 25, 3}}},
      {1, 0, 20.7, 1, 2, {{5, -3, 25, 3}}},
      {2, 0, 10, 1, 8, {{-3, -25, 3, -15}}},
      {3, 0, 28, 1, 1, {{-25, -3, 3, 3}}},
      {3, 0, 50, 1, 1, {{-25, -3, 3, 3}, {-3, 3, 3, 25}}},
      {4, 0, 40, 1, 4, {{-3, -3, 3, 25}, {3, -3, 15, 3}}},
      {5, 0, 30, 1, 8, {{-3, -25, 3, 3}, {3, -3, 5, 3}}},
      {6, 0, 50, 1, 1, {{-25, -3, 3, 3}, {-3, -25, 3, -3}}},
      {4, 0, 40, 1, 1, {}},  // not one of the curve's edges
      {1, 0, 50, 0, 3, {}},  // not flowing: the bed only
      {7, 2, 10, 1, 0, {{-25, -3, -15, 3}}},
      {7, 5, 40, 1, 0, {{-3, -3, 3, 25}}},
      {7, 9, 29, 1, 0, {{-3, 0, 3, 4}}},
      {7, 23, 24.9, 1, 0, {}},
      {7, 23, 50, 1, 0, {{-25, -3, 3, 3}, {-3, -3, 25, 3}, {-3, -25, 3, -3}, {-3, 0, 3, 25}}},
  };
  for (const tLiquidCase& c : cases) {
    QuadRecorderClear();
    tSkyCell& cell = gSky[2][3];
    cell.kind = c.kind;
    // For kind 7 the ice field carries the subtype. The cell is reused, so every field the cases
    // vary is written again on each pass.
    cell.ice = c.subtype;
    cell.flow = c.flow;
    cell.flowActive = c.active;
    cell.flowEntry = c.entry;
    PipeCellDraw(2, 3);
    EXPECT_EQ(Bars(true), c.liquid) << "kind " << c.kind << " subtype " << c.subtype << " flow " << c.flow;
    for (const tQuad& q : Recorded()) {
      EXPECT_EQ(q.x, 100);
      EXPECT_EQ(q.y, 150);
      if (IsLiquid(q)) {
        EXPECT_EQ(q.r, 1);
        EXPECT_EQ(q.g, 0.14901);
        EXPECT_EQ(q.a, 0.9);
      }
    }
  }
}

TEST_F(RenderTest, BedFollowsThePipePath) {
  struct tCase {
    int kind, subtype;
    std::vector<tBar> bed;
  };
  // The second bar of kinds 4 and 6 starts where the first ends, while the three arms of kind 7
  // subtype 19 all cover the middle. Kinds 0, 8 and 9 have no bed.
  const tCase cases[] = {
      {1, 0, {{-25, -3, 25, 3}}},
      {4, 0, {{-3, -4, 3, 25}, {3, -3, 25, 3}}},
      {6, 0, {{-25, -3, 3, 3}, {-3, -25, 3, -3}}},
      {7, 19, {{-25, -3, 3, 3}, {-3, -3, 25, 3}, {-3, -4, 3, 25}}},
      {7, 3, {{-3, -25, 3, -3}}},
      {8, 0, {}},
      {9, 0, {}},
      {0, 0, {}},
  };
  for (const tCase& c : cases) {
    QuadRecorderClear();
    gSky[5][5].kind = c.kind;
    gSky[5][5].ice = c.subtype;
    PipeCellDraw(5, 5);
    EXPECT_EQ(Bars(false), c.bed) << "kind " << c.kind;
    for (const tQuad& q : Recorded()) {
      // This runs over every recorded quad, so a stray liquid bar, whose red is 1, would fail here
      // even though Bars(false) filters it out.
      EXPECT_EQ(q.r, 0.85);
      EXPECT_EQ(q.b, 1);
      EXPECT_EQ(q.a, 0.9);
    }
  }
}

TEST_F(RenderTest, BedTurnsWithAHoldingRotatorButDrainsAndLiquidDoNot) {
  gSegmentShapes[30][1][1] = kCodeRotatorCcw;
  gSegment.id = 30;
  gSegment.phase = kPhaseRotatorHold;
  gSegment.phaseTimer = 5;
  // With its corner at (1, 1), the 3 by 3 segment has its rotator cell over sky cell (2, 2), the
  // one being drawn.
  gSegment.x = 1;
  gSegment.y = 1;
  for (int kind : {2, 7}) {
    QuadRecorderClear();
    gSky[2][2].kind = kind;
    gSky[2][2].ice = kind == 7 ? 13 : 0;
    gSky[2][2].flow = 40;
    gSky[2][2].flowActive = 1;
    gSky[2][2].flowEntry = 4;
    PipeCellDraw(2, 2);
    // Without at least two quads the angle loop could pass having compared little or nothing.
    ASSERT_GT(gQuadRecorder.count, 1);
    for (const tQuad& q : Recorded()) {
      const double want = (kind == 2 && !IsLiquid(q)) ? -45 : 0;
      EXPECT_EQ(q.angle, want) << "kind " << kind;
    }
  }
}

}  // namespace
