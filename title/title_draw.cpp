// The title screen's picture: the sky backdrop, the swinging logo, the
// balloon behind the foreground, the lit loops of the about item, the
// figure, the lit menu stone and the time-source line, and over them the
// open dialog, the alert box or the about box.
#include <cstdio>

#include "dialogs/dialogs.h"
#include "platform/gfx.h"
#include "platform/timing.h"
#include "render/quad.h"
#include "render/scene.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"
#include "title/title.h"
#include "title/blocks.h"
#include "title/title_internal.h"

// Paints one frame of the title from back to front with textured quads, so later calls cover
// earlier ones. TitleScreenDraw fixes the order, and the helpers turn the title's state into
// texture slots, positions and texture coordinates. The functions here only read that state, which
// TitleUpdate advances before the drawing. The menu numbers written out here are those of the
// title menu's enums and must change together with them.
constexpr double kFlashShade = 0.8;
constexpr int kStatusRight = 775;
constexpr int kStatusBaseline = 590;

static void ImageDraw(int slot, double x, double y, double w, double h, double s0 = 0, double t0 = 0,
                      double s1 = 1, double t1 = 1) {
  QuadDraw(SlotTexture(slot), x, y, 0, 0, 0, w, h, s0, t0, s1, t1);
}

// An image centred on (x, y), turned by angle degrees.
static void ImageCentredDraw(int slot, double x, double y, double size, double angle) {
  QuadDraw(SlotTexture(slot), x, y, angle, -size / 2, -size / 2, size / 2, size / 2);
}

void TitleLogoDraw() {
  const tTitleLogoSwing& l = gTitleLogoSwing;
  ImageCentredDraw(kTexTitleLogo1, 227, 180, 256, l.angle);
  ImageCentredDraw(kTexTitleLogo2, 228, 180, 256, 0);
  // The left word tilts with its speed both ways: 0.5 gives 2.5 degrees, -0.5 gives -2.5. The
  // right word tilts only while its speed is positive.
  ImageCentredDraw(kTexTitleLogo3, 74 + l.leftWordOffset, 180, 128, 5 * l.leftWordSpeed);
  ImageCentredDraw(kTexTitleLogo4, 395 + l.rightWordOffset, 180, 128,
                   l.rightWordSpeed > 0 ? 5 * l.rightWordSpeed : 0);
}

void TitleAboutHighlightDraw() {
  if (gTitleMenuHover != 4 && gTitleMenuPressed != 4) return;
  const int slot = gTitleMenuPressed == 4 ? kTexLoopSigns + 1 : kTexLoopSigns;
  ImageDraw(slot, 442, 306, 128, 81, 0, 0, 1, 81.0 / 128);
}

// One lit stone of a layout: the item, its keyboard selection and where its
// quarter of the highlight image is drawn.
struct tStoneLight {
  int item;
  int selection;
  int y;
  int quarter;
};

static const tStoneLight kLightsHidden[] = {{1, 2, 368, 0}, {2, 3, 414, 1}, {3, 4, 460, 2}};
static const tStoneLight kLightsShown[] = {{5, 6, 360, 0}, {1, 2, 392, 1}, {2, 3, 424, 2}, {3, 4, 456, 3}};

void TitleMenuStonesDraw() {
  const bool hidden = gSettings.hideTutorial != 0;
  if (hidden && gTitleMenuHover == 0 && gTitleMenuPressed == 0 && gTitleMenuSelection == 0) return;
  // The four-stone layout has a base picture, drawn even with nothing lit. It spans y 360 to 488,
  // and the lit quarters at 360, 392, 424 and 456 cover exactly its four rows.
  if (!hidden) ImageDraw(kTexHighlightStone2, 148, 360, 128, 128);
  const tStoneLight* lights = hidden ? kLightsHidden : kLightsShown;
  const int count = hidden ? 3 : 4;
  const int x = hidden ? 151 : 148;
  const int hoverSlot = hidden ? kTexHighlightStone : kTexHighlightStone2 + 1;
  const int pressedSlot = hoverSlot + 1;
  for (int i = 0; i < count; i++) {
    const tStoneLight& s = lights[i];
    // A held item overrides hover and selection, so holding the about item (4) lights no stone.
    // The return below keeps it to one stone.
    const bool lit = gTitleMenuPressed == 0 ? (gTitleMenuHover == s.item || gTitleMenuSelection == s.selection)
                                            : gTitleMenuPressed == s.item;
    if (!lit) continue;
    const double t0 = s.quarter * 0.25;
    ImageDraw(gTitleMenuPressed != 0 ? pressedSlot : hoverSlot, x, s.y, 128, 32, 0, t0, 1, t0 + 0.25);
    return;
  }
}

void BalloonDraw() {
  const tTitleBalloon& b = gTitleBalloon;
  const bool lit = b.hover || gTitleMenuSelection == 1;
  int slot;
  // Pressed wins over burner and light. With the burner on and no light, flameTimer picks the
  // flame picture: one up to 10, another above.
  if (b.pressed) slot = kTexAirBalloon;
  else if (b.burner != 0) slot = lit ? kTexAirBalloon + 5 : (b.flameTimer <= 10 ? kTexAirBalloon + 3 : kTexAirBalloon + 4);
  else slot = lit ? kTexAirBalloon + 1 : kTexAirBalloon + 2;
  ImageDraw(slot, b.x - 25, b.y + 1, 128, 128);
  // The side puffs, from two cells of the faces' fourth frame.
  const uint32_t puffs = SlotTexture(kTexFaces + 3);
  const double t0 = 33.0 / 64;
  const double t1 = 46.0 / 64;
  const double rightS = b.rightPuffFrame ? 6.0 / 64 : 0;
  const double leftS = b.leftPuffFrame ? 6.0 / 64 : 0;
  QuadDraw(puffs, b.x + 49, b.y + 104, 0, 0, 0, 6, 14, rightS, t0, rightS + 6.0 / 64, t1, 1, 1, 1, 0.75);
  // Swapping the s bounds mirrors the left puff: its frame 0 runs from 6/64 back to 0.
  QuadDraw(puffs, b.x + 25, b.y + 104, 0, 0, 0, 6, 14, leftS + 6.0 / 64, t0, leftS, t1, 1, 1, 1, 0.75);
}

// Frames 0 and 1 share the resting picture; frame 3 is the far point and the rest run back.
static const int kHandSlots[6] = {235, 235, 236, 237, 236, 235};
static const int kFootSlots[6] = {239, 239, 240, 241, 240, 239};
// The leading 0 is not drawn: face frame 0 means no overlay. Frames 5 and 6 share slot 247 but
// take different halves of it.
static const int kUpperFaceSlots[11] = {0, 243, 244, 245, 246, 247, 247, 246, 245, 244, 243};
static const int kLowerFaceSlots[6] = {0, 243, 244, 245, 244, 243};

// Keeps the table lookups in bounds: with 6 entries, frame -1 becomes 0 and frame 6 becomes 5.
static int FrameIn(int frame, int count) { return frame < 0 ? 0 : frame >= count ? count - 1 : frame; }

void TitleFigureDraw() {
  const tTitleState& t = gTitleState;
  ImageDraw(kHandSlots[FrameIn(t.handTapFrame, 6)], 496, 315, 64, 64);
  ImageDraw(kFootSlots[FrameIn(t.footTapFrame, 6)], 454, 395, 64, 64);
  const int upper = FrameIn(t.faceFrame, 11);
  if (upper != 0) {
    const double t0 = upper == 6 ? 0.5 : 0;
    ImageDraw(kUpperFaceSlots[upper], 509, 174, 64, 32, 0, t0, 1, t0 + 0.5);
  }
  const int lower = FrameIn(t.face2Frame, 6);
  if (lower != 0) ImageDraw(kLowerFaceSlots[lower], 509, 206, 64, 32, 0, 0.5, 1, 1);
  const uint32_t eyes = SlotTexture(kTexSnailEyes);
  // The first two quads turn about a point off their middle. The two unturned ones overlap them
  // and must come later to lie on top.
  QuadDraw(eyes, 654, 315, t.eyeAngleLeft, -15, -18, 15, 14, 0.53125, 0, 1, 0.5);
  QuadDraw(eyes, 701, 284, t.eyeAngleRight, -17, -18, 15, 14, 0.5, 0.5, 1, 1);
  QuadDraw(eyes, 640, 301, 0, 0, 0, 32, 32, 0, 0, 0.5, 0.5);
  QuadDraw(eyes, 685, 270, 0, 0, 0, 32, 32, 0, 0.5, 0.5, 1);
}

// The time-source line while its countdown runs, right-aligned at 775.
static void StatusLineDraw() {
  if (gTitleState.statusCountdown == 0) return;
  char line[96];
  if (gTimerKind == kTimerPerformance) snprintf(line, sizeof line, "performance timer: %.15f", gMsPerTick);
  else if (gTimerKind == kTimerMultimedia) snprintf(line, sizeof line, "multimedia timer: %d", (int)gTimerPeriod);
  else snprintf(line, sizeof line, "system timer");
  // The first call supplies the width: 200 would start the line at 775 - 200 = 575.
  const int width = TextQuadDraw(0, kStatusBaseline, line, kTextStyleGold, 0, 1);
  TextQuadDraw(kStatusRight - width, kStatusBaseline, line, kTextStyleGold, 0, 0);
}

void TitleScreenDraw() {
  GfxClear();
  GfxLoadIdentity();
  GfxEnable(kGfxBlend);
  GfxEnable(kGfxAlphaTest);
  if (gTitleFlash != 0) DrawColourSet(kFlashShade, kFlashShade, kFlashShade, kFlashShade);
  TileLayerDraw(&gTitleBgLayer);
  // Full colour again before the logo, so that the flash dims only the backdrop.
  DrawColourSet(1, 1, 1, 1);
  TitleLogoDraw();
  BalloonDraw();
  TileLayerDraw(&gTitleFgLayer);
  TitleAboutHighlightDraw();
  TitleFigureDraw();
  TitleMenuStonesDraw();
  StatusLineDraw();
  // At most one box is drawn: a dialog hides an alert, an alert the about box.
  if (gDialog != nullptr) DialogDraw(gDialog);
  else if (gAlert != 0) TitleAlertDraw();
  else if (gAboutOpen) AboutBoxDraw();
  PresentFrame();
}
