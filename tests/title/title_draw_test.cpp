// The title picture on the quad recorder: the layer order, the flash, the
// logo, the balloon's frames, the lit stones and loops and the figure.
#include <string>
#include <vector>

#include <cstdio>

#include "platform/fake/gfx_fake.h"
#include "platform/timing.h"
#include "render/quad.h"
#include "render/quad_backend.h"
#include "resources/text.h"
#include "resources/textures.h"
#include "support/quads.h"
#include "title_fixture.h"

// The tile names lie above every texture slot name, which lets Slots() tell a backdrop tile from a
// slot with one comparison. The front layer's names start higher still, so the same test covers
// both.
constexpr uint32_t kBgTileName = 5000;
constexpr uint32_t kFgTileName = 6000;
constexpr int kTile = -2;  // a backdrop tile in a slot list

// The layers keep a pointer to this mask, so it must outlive SetUp. Only tile 0 is switched on,
// which reduces each backdrop to a single quad.
static uint8_t gOneTile[kTileCount];

// Fixture that sends the title's drawing to the quad recorder in place of GL, so tests can compare
// order, position, cut-out and colour as plain numbers. SetUp gives each texture slot a name of
// its own and zeroes the animation state; a test then sets the few fields it needs and draws
// either the whole screen or one part.
class TitleDraw : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    // Distinct names are what allow a recorded quad to be traced back to its slot.
    for (int s = 0; s < kTextureSlots; s++) gTextures[s] = kQuadSlotName0 + s;
    memset(gOneTile, 0, sizeof gOneTile);
    gOneTile[0] = 1;
    tTileLayer* layers[2] = {&gTitleBgLayer, &gTitleFgLayer};
    const uint32_t names[2] = {kBgTileName, kFgTileName};
    for (int k = 0; k < 2; k++) {
      for (int t = 0; t < kTileCount; t++) layers[k]->tiles[t] = names[k] + t;
      layers[k]->mask = gOneTile;
      layers[k]->columns = kTileColumns;
      layers[k]->rows = kTileRows;
    }
    memset(&gTitleState, 0, sizeof gTitleState);
    memset(&gTitleLogoSwing, 0, sizeof gTitleLogoSwing);
    BalloonReset();
    gTitleFlash = 0;
    QuadBackendSelect(kQuadBackendRecorder);
    QuadRecorderClear();
  }
  void TearDown() override {
    // A full recorder drops quads, and a test could then pass on an incomplete picture. This is
    // checked for every test, before the backend is switched back.
    EXPECT_EQ(gQuadRecorder.dropped, 0);
    QuadBackendSelect(kQuadBackendGl);
    TitleTest::TearDown();
  }
  static std::vector<int> Slots() {
    std::vector<int> slots;
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const uint32_t t = gQuadRecorder.quads[i].texture;
      slots.push_back(t >= kBgTileName ? kTile : QuadSlot(gQuadRecorder.quads[i]));
    }
    return slots;
  }
  // Returns a copy, so the result stays valid when the recorder is cleared for the next draw.
  static std::vector<tQuad> Drawn(void (*draw)()) {
    QuadRecorderClear();
    draw();
    return std::vector<tQuad>(gQuadRecorder.quads, gQuadRecorder.quads + gQuadRecorder.count);
  }
};

TEST_F(TitleDraw, LayersComeInTheirOrder) {
  TitleScreenDraw();
  const int eyes = kTexSnailEyes;
  // The sky comes first, then the logo and the balloon with its two puffs, then the front
  // backdrop, which can cover them. The figure's hand, foot and eyes follow, and the menu stones
  // are last. No face pieces appear because their frames are 0 here.
  const std::vector<int> want = {kTile,          kTexTitleLogo1,     kTexTitleLogo2, kTexTitleLogo3,
                                 kTexTitleLogo4, kTexAirBalloon + 2, kTexFaces + 3,  kTexFaces + 3,
                                 kTile,          kTexHandTap + 1,    kTexFootTap,    eyes,
                                 eyes,           eyes,               eyes,           kTexHighlightStone2};
  EXPECT_EQ(Slots(), want);
}

TEST_F(TitleDraw, TheFlashDimsOnlyTheSky) {
  gTitleFlash = 20;
  TitleScreenDraw();
  // The count must go past 9 so that the loop below also reaches the front backdrop at index 8 and
  // the figure after it.
  ASSERT_GT(gQuadRecorder.count, 9);
  // A flash of 20 takes a fifth off both colour and alpha.
  EXPECT_EQ(gQuadRecorder.quads[0].a, 0.8) << "the sky backdrop";
  EXPECT_EQ(gQuadRecorder.quads[0].r, 0.8);
  for (int i = 1; i < gQuadRecorder.count; i++) EXPECT_EQ(gQuadRecorder.quads[i].r, 1) << "quad " << i;
}

TEST_F(TitleDraw, TheLogoTurnsItsEmblemAndItsWords) {
  // The left word turns by five times its speed in either direction, so -0.4 gives -2 degrees. The
  // right word's angle has its own column because it differs: 0.3 gives 1.5, but -0.2 leaves it
  // upright.
  const struct {
    double angle, leftOffset, leftSpeed, rightOffset, rightSpeed;
    double rightAngle;
  } cases[] = {{12, -5, -0.4, 7, 0.3, 1.5}, {-300, 0, 0, 3, -0.2, 0}, {0, -2, 0.1, 0, 0, 0}};
  for (const auto& c : cases) {
    gTitleLogoSwing.angle = c.angle;
    gTitleLogoSwing.leftWordOffset = c.leftOffset;
    gTitleLogoSwing.leftWordSpeed = c.leftSpeed;
    gTitleLogoSwing.rightWordOffset = c.rightOffset;
    gTitleLogoSwing.rightWordSpeed = c.rightSpeed;
    const std::vector<tQuad> q = Drawn(TitleLogoDraw);
    ASSERT_EQ(q.size(), 4u);
    ExpectQuad(q[0], {kTexTitleLogo1, 227, 180, -128, -128, 128, 128, c.angle});
    ExpectQuad(q[1], {kTexTitleLogo2, 228, 180, -128, -128, 128, 128, 0});
    ExpectQuad(q[2], {kTexTitleLogo3, 74 + c.leftOffset, 180, -64, -64, 64, 64, 5 * c.leftSpeed});
    ExpectQuad(q[3], {kTexTitleLogo4, 395 + c.rightOffset, 180, -64, -64, 64, 64, c.rightAngle});
  }
}

// The balloon reads its side puffs from the faces' fourth frame, one row
// short of the art's puff cells.
static tQuadRegion BalloonPuff(const char* label) {
  tQuadRegion r = ArtFrameRegion("ansiktsuttryck.tga", label, 64);
  r.y1 -= 1;
  return r;
}

TEST_F(TitleDraw, TheBalloonShowsItsFrame) {
  // The rows fix the priority. A press wins over everything; with the burner on, hover or
  // selection 1 gives frame 5, and otherwise the flame timer switches between 3 and 4 just above
  // 10. With the burner off, hover gives frame 1 and the resting balloon frame 2.
  const struct {
    uint8_t pressed;
    double burner;
    uint8_t hover;
    int selection;
    double flame;
    int frame;  // of the balloon's strip
  } cases[] = {
      {1, 0.005, 1, 0, 5, 0},    {0, 0.005, 1, 0, 5, 5}, {0, 0.005, 0, 1, 5, 5}, {0, 0.005, 0, 0, 10, 3},
      {0, 0.005, 0, 0, 10.5, 4}, {0, 0, 1, 0, 5, 1},     {0, 0, 0, 0, 15, 2},
  };
  for (const auto& c : cases) {
    gTitleBalloon.x = 300;
    gTitleBalloon.y = 200;
    gTitleBalloon.pressed = c.pressed;
    gTitleBalloon.burner = c.burner;
    gTitleBalloon.hover = c.hover;
    gTitleMenuSelection = c.selection;
    gTitleBalloon.flameTimer = c.flame;
    // The two puffs get different frames, so swapping left and right would be noticed.
    gTitleBalloon.leftPuffFrame = 1;
    gTitleBalloon.rightPuffFrame = 0;
    const std::vector<tQuad> q = Drawn(BalloonDraw);
    ASSERT_EQ(q.size(), 3u);
    // The picture is placed from the balloon's own position: x 300 becomes 275 and y 200 becomes
    // 201.
    ExpectQuad(q[0], {kTexAirBalloon + c.frame, 275, 201, 0, 0, 128, 128});
    // The side puffs: the right one as cut, the left one mirrored, both at 0.75.
    ExpectQuadRegion(q[1], {kTexFaces + 3, 349, 304, 0, 0, 6, 14}, BalloonPuff("puff 0"));
    ExpectQuadRegion(q[2], {kTexFaces + 3, 325, 304, 0, 0, 6, 14}, Mirrored(BalloonPuff("puff 1")));
    EXPECT_EQ(q[1].a, 0.75);
    EXPECT_EQ(q[2].a, 0.75);
  }
}

TEST_F(TitleDraw, TheLoopsLightUnderThePointerOnly) {
  // Id 4 is the about entry. A press shows over a hover, and neither the hover of another entry
  // nor a keyboard selection lights the loops.
  const struct {
    int hover, pressed, selection;
    const char* loops;  // nullptr nothing
  } cases[] = {{4, 0, 0, "loops lit"}, {0, 4, 0, "loops pressed"}, {4, 4, 0, "loops pressed"},
               {1, 0, 0, nullptr},     {0, 0, 2, nullptr}};
  for (const auto& c : cases) {
    gTitleMenuHover = c.hover;
    gTitleMenuPressed = c.pressed;
    gTitleMenuSelection = c.selection;
    const std::vector<tQuad> q = Drawn(TitleAboutHighlightDraw);
    if (c.loops == nullptr) {
      EXPECT_TRUE(q.empty());
      continue;
    }
    ASSERT_EQ(q.size(), 1u);
    // One side is made a std::string so that the text is compared; two plain pointers would
    // compare addresses.
    const int frame = c.loops == std::string("loops pressed") ? 1 : 0;
    ExpectQuadRegion(q[0], {kTexLoopSigns + frame, 442, 306, 0, 0, 128, 81},
                     ArtFrameRegion("loopar.tga", c.loops, 128));
  }
}

TEST_F(TitleDraw, OneStoneLightsByHoverPressOrSelection) {
  const int lit = kTexHighlightStone, pressed = kTexHighlightStone + 1;
  const int lit2 = kTexHighlightStone2 + 1, pressed2 = kTexHighlightStone2 + 2;
  // Selections run one ahead of the stone ids, because selection 1 is play: selection 3 lights the
  // same stone as id 2. Without the tutorial the stones stand 46 apart from y 368; with it they
  // stand 32 apart from y 360, and id 5 takes the top place.
  const struct {
    int hideTutorial;
    int hover, pressed, selection;
    int slot, y, quarter;  // the lit stone; slot 0 none
  } cases[] = {
      {1, 0, 0, 0, 0, 0, 0},       {1, 1, 0, 0, lit, 368, 0},  {1, 0, 0, 3, lit, 414, 1},
      {1, 3, 0, 0, lit, 460, 2},   {1, 2, 1, 0, pressed, 368, 0},  // a held press lights its own stone, pressed
      {1, 0, 0, 1, 0, 0, 0},                                       // play lights no stone
      {0, 0, 0, 0, 0, 0, 0},       {0, 5, 0, 0, lit2, 360, 0}, {0, 1, 0, 0, lit2, 392, 1},
      {0, 0, 0, 3, lit2, 424, 2},  {0, 0, 0, 4, lit2, 456, 3}, {0, 0, 3, 0, pressed2, 456, 3},
      {0, 1, 0, 3, lit2, 392, 1},  // the first lit only
  };
  for (const auto& c : cases) {
    gSettings.hideTutorial = c.hideTutorial;
    gTitleMenuHover = c.hover;
    gTitleMenuPressed = c.pressed;
    gTitleMenuSelection = c.selection;
    const std::vector<tQuad> q = Drawn(TitleMenuStonesDraw);
    size_t i = 0;
    // With the tutorial shown, a base picture of the stones is drawn even when none is lit, so the
    // lit stone moves to index 1.
    if (!c.hideTutorial) {
      ASSERT_GE(q.size(), 1u);
      ExpectQuad(q[0], {kTexHighlightStone2, 148, 360, 0, 0, 128, 128});
      i = 1;
    }
    if (c.slot == 0) {
      EXPECT_EQ(q.size(), i) << c.hover << c.pressed << c.selection;
      continue;
    }
    ASSERT_EQ(q.size(), i + 1) << c.hover << c.pressed << c.selection;
    // The lit stone is one of four strips, each 32 high, cut from its texture. The left edge also
    // depends on the layout, 151 without the tutorial and 148 with it.
    ExpectQuad(q[i], {c.slot, c.hideTutorial ? 151.0 : 148.0, (double)c.y, 0, 0, 128, 32, 0, c.quarter, 4});
  }
}

// The halves of the faces' strip, by their names in the art.
static tQuadRegion Face(const char* label) { return ArtFrameRegion("ansiktsuttryck.tga", label, 64); }
static tQuadRegion SnailEye(const char* label) { return ArtQuadRegion("snigelogon.tga", label, 64, 64); }

TEST_F(TitleDraw, TheFigureShowsItsFrames) {
  // The counters are steps of an animation, not frame numbers. Hand steps 0 and 5 both show frame
  // 1, and foot steps 2 and 4 both show frame 1. A face step of 0 draws nothing, and the upper and
  // lower halves are chosen independently.
  const struct {
    int hand, foot, face, face2;
    int handFrame, footFrame;
    int faceFrame, face2Frame;  // -1 not drawn
    const char *faceHalf, *face2Half;
  } cases[] = {
      {0, 0, 0, 0, 1, 0, -1, -1, nullptr, nullptr},     {3, 3, 6, 3, 3, 2, 4, 2, "poke", "mouth 2"},
      {5, 4, 1, 5, 1, 1, 0, 0, "eyes 0", "mouth 0"},    {2, 2, 10, 1, 2, 1, 0, 0, "eyes 0", "mouth 0"},
  };
  for (const auto& c : cases) {
    gTitleState.handTapFrame = c.hand;
    gTitleState.footTapFrame = c.foot;
    gTitleState.faceFrame = c.face;
    gTitleState.face2Frame = c.face2;
    gTitleState.eyeAngleLeft = 30;
    gTitleState.eyeAngleRight = -40;
    const std::vector<tQuad> q = Drawn(TitleFigureDraw);
    // A running index is needed because the face halves may be missing, which moves the eye quads
    // forward.
    size_t i = 0;
    ExpectQuad(q[i++], {kTexHandTap + c.handFrame, 496, 315, 0, 0, 64, 64});
    ExpectQuad(q[i++], {kTexFootTap + c.footFrame, 454, 395, 0, 0, 64, 64});
    if (c.faceFrame >= 0) {
      ExpectQuadRegion(q[i++], {kTexFaces + c.faceFrame, 509, 174, 0, 0, 64, 32}, Face(c.faceHalf));
    }
    if (c.face2Frame >= 0) {
      ExpectQuadRegion(q[i++], {kTexFaces + c.face2Frame, 509, 206, 0, 0, 64, 32}, Face(c.face2Half));
    }
    ASSERT_EQ(q.size(), i + 4);
    // Both eyeballs are drawn before both rims, so the rims cover their edges. Only the eyeballs
    // turn; the rims carry no angle.
    ExpectQuadRegion(q[i], {kTexSnailEyes, 654, 315, -15, -18, 15, 14, 30}, SnailEye("left eyeball"));
    ExpectQuadRegion(q[i + 1], {kTexSnailEyes, 701, 284, -17, -18, 15, 14, -40}, SnailEye("right eyeball"));
    ExpectQuadRegion(q[i + 2], {kTexSnailEyes, 640, 301, 0, 0, 32, 32}, SnailEye("left rim"));
    ExpectQuadRegion(q[i + 3], {kTexSnailEyes, 685, 270, 0, 0, 32, 32}, SnailEye("right rim"));
  }
}

// The line is drawn glyph by glyph from one translation: its right end at
// x 775 on the baseline 590 (drawing space y 10).
TEST_F(TitleDraw, TheStatusLineEndsAt775WhileItsCountdownRuns) {
  const struct {
    int kind;
    const char* line;
  } cases[] = {{kTimerPerformance, "performance timer: %.15f"}, {kTimerMultimedia, "multimedia timer: %d"},
               {kTimerTickCount, "system timer"}};
  GfxFakeLogClear();
  TitleScreenDraw();
  // Nothing else on the title uses a translation, which is what lets the loop below take the first
  // one it finds as the status line's.
  EXPECT_EQ(gGfxFake.opCounts[kGfxOpTranslate], 0) << "no line while the countdown is 0";
  const int kind = gTimerKind;
  for (const auto& c : cases) {
    gTimerKind = c.kind;
    gTitleState.statusCountdown = 100;
    char line[96];
    // Each kind needs its own call, since the arguments must match its format: a floating value,
    // an int, or none.
    if (c.kind == kTimerPerformance) snprintf(line, sizeof line, c.line, gMsPerTick);
    else if (c.kind == kTimerMultimedia) snprintf(line, sizeof line, c.line, (int)gTimerPeriod);
    else snprintf(line, sizeof line, "%s", c.line);
    GfxFakeLogClear();
    TitleScreenDraw();
    const tGfxCall* first = nullptr;
    for (int i = 0; i < gGfxFake.callCount && first == nullptr; i++)
      if (gGfxFake.calls[i].op == kGfxOpTranslate) first = &gGfxFake.calls[i];
    ASSERT_NE(first, nullptr) << line;
    // The line is drawn again from 0 to learn its width. Start plus width must be 775 however long
    // the text is, which shows that it is aligned to the right.
    EXPECT_EQ(first->f[0] + TextQuadDraw(0, 0, line, 1, 0, 1), 775) << line;
    EXPECT_EQ(first->f[1], 10);
  }
  gTimerKind = kind;
  gTitleState.statusCountdown = 0;
}

// The top layer is the first that applies: an open dialog, else the alert,
// else the about box; the ones under it are not drawn at all.
constexpr uint32_t kDialogMarker = 4242;
static void DialogMarkerDraw(tDialog*) { QuadDraw(kDialogMarker, 1, 2, 0, 0, 0, 3, 4); }

TEST_F(TitleDraw, ADialogCoversAnAlertAndAnAlertTheAboutBox) {
  static tDialog marker;
  marker = tDialog{};
  marker.draw = DialogMarkerDraw;
  TitleScreenDraw();
  // The count of the bare title serves as the cut: boxes are drawn after it, so any quad from this
  // index on belongs to a box. This holds as long as the title itself draws the same number of
  // quads each time.
  const int base = gQuadRecorder.count;
  // The quads over the title's own layers, from the second frame (the boxes
  // build their frames on the first).
  auto top = [base](bool dialog, bool alert, bool about) {
    gDialog = dialog ? &marker : nullptr;
    gAlert = alert ? kAlertDataDirReadOnly : 0;
    // An about box that is already open is left as it is, so one carried over from an earlier call
    // is not opened again.
    if (about && !gAboutOpen) AboutBoxOpen();
    if (!about) gAboutOpen = 0;
    std::vector<std::vector<double>> quads;
    for (int frame = 0; frame < 2; frame++) {
      QuadRecorderClear();
      TitleScreenDraw();
    }
    for (int i = base; i < gQuadRecorder.count; i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      // The texture name is widened to double so that a whole quad fits one vector and two
      // pictures can be compared with ==.
      quads.push_back({(double)q.texture, q.x, q.y, q.right, q.bottom});
    }
    return quads;
  };
  const auto dialog = top(true, false, false);
  const auto alert = top(false, true, false);
  const auto about = top(false, false, true);
  ASSERT_EQ(dialog.size(), 1u);
  EXPECT_EQ(dialog[0][0], kDialogMarker);
  EXPECT_FALSE(alert.empty());
  EXPECT_FALSE(about.empty());
  // If the two boxes looked alike, the later check that the alert hides the about box would prove
  // nothing.
  EXPECT_NE(alert, about);
  // Equality with the picture of the top box alone shows that nothing from the lower ones was
  // drawn, not even underneath it.
  EXPECT_EQ(top(true, true, true), dialog);
  EXPECT_EQ(top(true, true, false), dialog);
  EXPECT_EQ(top(true, false, true), dialog);
  EXPECT_EQ(top(false, true, true), alert);
  EXPECT_EQ(top(false, false, false).size(), 0u);
  gDialog = nullptr;  // not from the pool
  gAlert = 0;
  gAboutOpen = 0;
}
