// The about box: its Close button, the credits roll that flies through its
// stage about once a minute, and the drawing of the box as a whole.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/gfx.h"
#include "platform/rand.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/text.h"
#include "resources/textures.h"
#include "game/score.h"
#include "title/blocks.h"
#include "title/blocks_internal.h"
#include "title/title.h"

// Lifetime: the whole run (see blocks.h).
tCreditLine gCredits[kCreditSlots];
// Ticks since the current pass of the roll began. Each line's start is measured against it, so it
// must go back to 0 whenever the lines are set up anew.
double gCreditsClock;
// Not 0 once closing is under way. From then on AboutCloseInput ignores every event and the
// caption no longer lights.
double gAboutCloseCountdown;
uint8_t gAboutCloseHover;
uint8_t gAboutClosePressed;

// ---- the roll ------------------------------------------------------------------------
enum {
  kSideTop = 1,
  kSideEdge = 2,  // the left or the right edge, at random
  kSideBottom = 3,
  kSideLeft = 4,
  kSideRight = 5,
};

struct tRollLine {
  int start, hold;
  double targetX, targetY;
  int side, image;
};

// The first entry wakes once the clock passes 10, flies in from the top to (350, 200), rests there
// for 300 ticks and then fades. Hold is resting time only, the flight comes on top. Image indexes
// kCreditImages.
static const tRollLine kRoll[] = {
    {10, 300, 350, 200, 1, 0},     {30, 300, 320, 220, 2, 1},     {80, 300, 381, 243, 3, 14},
    {480, 330, 310, 200, 1, 2},    {500, 270, 360, 220, 2, 3},    {550, 300, 330, 237, 3, 15},
    {950, 300, 363, 200, 1, 4},    {970, 300, 368, 214, 2, 22},   {1030, 300, 392, 237, 3, 16},
    {1480, 300, 316, 180, 1, 5},   {1480, 300, 316, 200, 2, 6},   {1480, 300, 315, 221, 3, 7},
    {1580, 270, 316, 250, 2, 8},   {1580, 270, 316, 270, 3, 9},   {2100, 100, 315, 200, 1, 10},
    {2100, 400, 315, 220, 3, 11},  {2700, 100, 315, 200, 1, 12},  {2700, 400, 315, 220, 3, 13},
    {3300, 400, 334, 180, 4, 17},  {3300, 400, 331, 200, 5, 18},  {3300, 400, 334, 220, 4, 19},
    {3300, 400, 331, 240, 5, 20},  {3300, 400, 334, 260, 4, 21},  {3300, 400, 331, 280, 5, 23},
};

// Must outlast the last lines, because the restart wipes whatever is still showing. Those start at
// 3300, fly for about 99 ticks, rest 400 and fade in 34, which ends near 3833.
constexpr double kRollTicks = 3850;
constexpr double kGlideDivisor = 20;
constexpr double kRestDistance = 2;
constexpr double kFadePerTick = 0.03;
constexpr int kCreditHeight = 18;
constexpr int kCreditImageCount = 24;
constexpr int kCreditFromFrame = 23;  // the one credit image in "aboutram.tga"

void CreditsClear() {
  std::memset(gCredits, 0, sizeof gCredits);
  gCreditsClock = 0;
}

// Takes the first free slot. With none free the line is dropped without a sign, so the table must
// not outgrow kCreditSlots.
void CreditLineAdd(int start, int hold, double targetX, double targetY, int side, int image) {
  tCreditLine* line = nullptr;
  for (tCreditLine& slot : gCredits) {
    if (!slot.active) {
      line = &slot;
      break;
    }
  }
  if (line == nullptr) return;
  line->active = 1;
  line->targetX = targetX;
  line->targetY = targetY;
  line->alpha = 1.0;
  line->hold = hold;
  line->start = start;
  line->image = image;
  // Every starting edge lies outside the window that CreditLineDraw clips to (300 to 500 across,
  // 110 to 410 down), so a line flies into view instead of popping up. Even the widest image, 172
  // pixels, ends at 222 when it starts at x 50.
  switch (side) {
    case kSideTop:
      line->x = RandMod(600) + 50;
      line->y = 50;
      break;
    case kSideEdge: {
      const int edge = Rand();
      line->x = edge % 2 == 1 ? 650 : 50;
      line->y = RandMod(530) + 50;
      break;
    }
    case kSideBottom:
      line->x = RandMod(600) + 50;
      line->y = 550;
      break;
    // Left and right starts already have the target's height, so these lines travel purely
    // sideways.
    case kSideLeft:
      line->x = 50;
      line->y = targetY;
      break;
    case kSideRight:
      line->x = 650;
      line->y = targetY;
      break;
    default:
      break;
  }
}

// Clearing first frees all slots and sets the clock to 0. The lines then fill the slots in table
// order, which is also the order they are drawn in.
void CreditsStart() {
  CreditsClear();
  for (const tRollLine& l : kRoll) CreditLineAdd(l.start, l.hold, l.targetX, l.targetY, l.side, l.image);
}

// Takes each line through waiting, gliding, resting, fading and being freed. The phase is not
// stored but read from start, hold and alpha. While the statistics show, the clock stands too, so
// the roll later goes on where it stopped.
void CreditsUpdate(double dt) {
  if (gBlocksGame.showStats) return;  // the statistics stand in for the roll
  gCreditsClock += dt;
  if (gCreditsClock > kRollTicks) CreditsStart();
  for (tCreditLine& line : gCredits) {
    if (!line.active || !(line.start < gCreditsClock)) continue;
    if (line.hold != 0) {
      // Hold runs down only when both axes are within 2 pixels of the target. The line then stays
      // where it is, up to 2 pixels short.
      if (std::fabs(line.targetX - line.x) < kRestDistance && std::fabs(line.targetY - line.y) < kRestDistance) {
        line.hold -= dt;
        // Exactly 0 is what lets the line move on to fading. A negative rest would still count as
        // holding.
        if (line.hold <= 0) line.hold = 0;
      } else {
        // Each tick covers a twentieth of the way left, so the line slows as it nears: from x 50
        // to 350 the first tick moves it 15 pixels, the second 14.25.
        line.x += (line.targetX - line.x) / kGlideDivisor * dt;
        line.y += (line.targetY - line.y) / kGlideDivisor * dt;
      }
    } else if (line.alpha > 0) {
      // From 1.0 this takes 34 ticks: 33 leave 0.01 and the next is cut to 0. The slot is freed
      // one update later.
      line.alpha -= kFadePerTick * dt;
      if (line.alpha < 0) line.alpha = 0;
    } else {
      line.active = 0;
    }
  }
}

// ---- the Close button ---------------------------------------------------------------
constexpr int kCloseLeft = 311;
constexpr int kCloseRight = 374;
constexpr int kCloseTop = 422;
constexpr int kCloseBottom = 444;
constexpr double kCloseKeyCountdown = 5;
constexpr double kButtonVolume = 0.6;

void AboutOpenReset() {
  gAboutMessage = 0;
  gAboutMessageTimer = 0;
  gAboutClosePressed = 0;
  gAboutCloseCountdown = 0;
  gAboutCloseHover = 0;
  gBlocksMouseTurn = 0;
}

// The bounds are inclusive: x 374 still hits, 375 does not.
static bool OnClose(const tInputEvent* e) {
  return e->x >= kCloseLeft && e->x <= kCloseRight && e->y >= kCloseTop && e->y <= kCloseBottom;
}

// Returns 1 only when the event was taken as a press, by Escape or on the button. A release
// returns 0 even when it starts the close.
uint8_t AboutCloseInput(const tInputEvent* e) {
  if (gAboutCloseCountdown != 0) return 0;
  if (e->type == kEventKey && e->key == kKeyEscape && !gEscapeLatch) {
    // The same press must not act on the title screen too.
    gEscapeLatch = 1;
    gEnterLatch = 1;
    gAboutClosePressed = 1;
    gAboutCloseCountdown = kCloseKeyCountdown;
    SamplePlay(kSoundTitleButton, kBlocksSoundColumn, kButtonVolume);
    return 1;
  }
  // The physical left button, whatever the swap setting.
  if (!gAboutClosePressed) {
    if (e->type == kEventLeftDown && OnClose(e)) {
      gAboutClosePressed = 1;
      SamplePlay(kSoundTitleButton, kBlocksSoundColumn, kButtonVolume);
      return 1;
    }
    if (e->type == kEventMouseMove) gAboutCloseHover = OnClose(e);
    return 0;
  }
  // A move with the button up also counts as the release, so a button-up event that never arrived
  // cannot leave Close stuck down.
  if (e->type == kEventLeftUp || (e->type == kEventMouseMove && !e->leftButton)) {
    gAboutClosePressed = 0;
    SamplePlay(kSoundTitleButton, kBlocksSoundColumn, kButtonVolume);
    // Only a release on the button closes the box. Dragging off first just ends the press.
    if (OnClose(e)) gAboutCloseCountdown = 1.0;
    gAboutCloseHover = OnClose(e);
  }
  return 0;
}

// ---- drawing -----------------------------------------------------------------------
constexpr double kFrameTexels = 128;
constexpr double kTextsTexels = 256;
constexpr double kButtonTexels = 64;

// The credit images: texels of their atlas (x0, x1, y0); all 18 rows high.
struct tCreditImage {
  int x0, x1, y0;
};
static const tCreditImage kCreditImages[kCreditImageCount] = {
    {0, 113, 162},   {0, 113, 180},   {0, 113, 198},   {0, 113, 216},   {20, 113, 234},
    {0, 172, 0},     {0, 172, 18},    {0, 172, 36},    {0, 172, 54},    {0, 172, 72},
    {0, 172, 90},    {0, 172, 108},   {0, 172, 126},   {0, 152, 144},   {172, 220, 0},
    {172, 212, 18},  {223, 254, 0},   {114, 256, 162}, {114, 256, 180}, {114, 256, 198},
    {114, 256, 216}, {114, 256, 234}, {216, 243, 18},  {0, 112, 81},
};

// Takes edges measured from the top, while the scissor wants its lower edge measured from the
// bottom, hence the flip. Clipping stays on for all later drawing until ScreenClipEnd.
void ScreenClipSet(int left, int top, int right, int bottom) {
  GfxScissor(left, kDrawHeight - bottom, right - left, bottom - top);
  GfxEnable(kGfxScissor);
}

void ScreenClipEnd() { GfxDisable(kGfxScissor); }

// One piece of an atlas: screen rectangle x0..x1, y0..y1 from texels
// tx0..tx1, ty0..ty1 of an image texels wide and high.
static void AtlasPiece(int slot, double texels, double x0, double y0, double x1, double y1,
                       double tx0, double ty0, double tx1, double ty1, double grey = 1) {
  QuadDraw(SlotTexture(slot), x0, y0, 0, 0, 0, x1 - x0, y1 - y0, tx0 / texels, ty0 / texels,
           tx1 / texels, ty1 / texels, grey, grey, grey, 1);
}

void CreditLineDraw(const tCreditLine* line) {
  if (line->image < 0 || line->image >= kCreditImageCount) return;
  const tCreditImage& im = kCreditImages[line->image];
  const bool frameAtlas = line->image == kCreditFromFrame;
  const int slot = frameAtlas ? kTexAboutFrame : kTexAboutTexts;
  const double texels = frameAtlas ? kFrameTexels : kTextsTexels;
  ScreenClipSet(300, 110, 500, 410);
  // Whole pixels keep the image at one texel per pixel while it glides: x 350.7 draws at 350.
  const double x = std::trunc(line->x);
  const double y = std::trunc(line->y);
  QuadDraw(SlotTexture(slot), x, y, 0, 0, 0, im.x1 - im.x0, kCreditHeight, im.x0 / texels,
           im.y0 / texels, im.x1 / texels, (im.y0 + kCreditHeight) / texels, 1, 1, 1, line->alpha);
  ScreenClipEnd();
}

static void CreditsLayerDraw() {
  if (gBlocksGame.showStats) {
    BlocksStatsDraw();
    return;
  }
  for (const tCreditLine& line : gCredits) {
    if (line.active && line.start < gCreditsClock) CreditLineDraw(&line);
  }
}

// A piece of "aboutram.tga": screen x0, y0, x1, y1 from texels tx0, ty0, tx1, ty1.
struct tFramePiece {
  short x0, y0, x1, y1, tx0, ty0, tx1, ty1;
};

// The backdrop of the well: the top row, the sides, the bottom row, the centre last.
static const tFramePiece kBackdrop[] = {
    {300, 110, 315, 125, 93, 0, 108, 15},   {315, 110, 485, 125, 108, 0, 116, 15},
    {485, 110, 500, 125, 116, 0, 128, 15},  {300, 125, 315, 395, 93, 15, 108, 20},
    {485, 125, 500, 395, 116, 15, 128, 20}, {300, 395, 315, 410, 93, 20, 108, 35},
    {315, 395, 485, 410, 108, 20, 116, 35}, {485, 395, 500, 410, 116, 20, 128, 35},
    {315, 125, 485, 395, 108, 15, 116, 20},
};

// The frame over everything: the top row, the sides, the bottom band.
static const tFramePiece kFrame[] = {
    {290, 100, 307, 115, 0, 0, 17, 15},   {307, 100, 492, 115, 17, 0, 20, 15},
    {492, 100, 517, 115, 47, 0, 72, 15},  {290, 115, 307, 400, 0, 15, 17, 20},
    {492, 115, 517, 400, 47, 15, 72, 20}, {290, 400, 307, 459, 0, 20, 17, 79},
    {307, 400, 382, 459, 20, 20, 22, 79}, {382, 400, 402, 459, 22, 20, 42, 79},
    {402, 400, 492, 459, 42, 20, 47, 79}, {492, 400, 517, 459, 47, 20, 72, 79},
};

// The array reference carries the table's length, so pieces can be added without keeping a count.
template <int N>
static void FramePiecesDraw(const tFramePiece (&pieces)[N]) {
  for (const tFramePiece& p : pieces) {
    AtlasPiece(kTexAboutFrame, kFrameTexels, p.x0, p.y0, p.x1, p.y1, p.tx0, p.ty0, p.tx1, p.ty1);
  }
}

// Two end caps with a middle stretched from 10 texels to 30 pixels. Pressing darkens all three,
// and the caption is centred on x 344.
static void CloseButtonDraw() {
  const int s = kTexCheckbox;
  const double t = kButtonTexels;
  const double grey = gAboutClosePressed ? 0.9 : 1.0;
  AtlasPiece(s, t, 311, 420, 327, 442, 0, 0, 17, 23, grey);
  AtlasPiece(s, t, 327, 420, 357, 442, 17, 0, 27, 23, grey);
  AtlasPiece(s, t, 357, 420, 374, 442, 46, 0, 64, 23, grey);
  const char* caption = "Close";
  const int halfWidth = TextWidth(caption) / 2;
  const bool lit = gAboutCloseHover && !gAboutClosePressed && gAboutCloseCountdown == 0;
  TextDraw(344 - halfWidth, 440, caption, lit ? kTextStyleGreen : kTextStyleBlue);
}

// The order matters. The credits go under or over the well as creditsUnder says. The frame
// follows, overlapping the backdrop's rim and hiding where the credits are cut off. The button and
// the digits lie on the frame's bottom band, so they must come after it.
void AboutBoxDraw() {
  FramePiecesDraw(kBackdrop);
  if (gBlocksGame.creditsUnder) CreditsLayerDraw();
  BlocksWellDraw();
  if (!gBlocksGame.creditsUnder) CreditsLayerDraw();
  if (gAboutMessageTimer != 0) BlocksMessageDraw(gAboutMessage, 400, 135);
  FramePiecesDraw(kFrame);
  CloseButtonDraw();
  AtlasPiece(kTexAboutTexts, kTextsTexels, 304, 394, 334, 408, 172, 36, 202, 50);
  char text[16];
  // Padded to seven digits: 1234 shows as 0001234.
  std::snprintf(text, sizeof text, "%07d", (int)gBlocksGame.score);
  SmallDigitsDraw(433, 394, text);
  // Levels count from 0 inside the game and from 1 on screen.
  std::snprintf(text, sizeof text, "%d", (int)gBlocksGame.level + 1);
  SmallDigitsDraw(335, 394, text);
  if (gBlocksGame.showNext) BlockShapeDraw(456, 95, gBlocksGame.nextShape, 0);
}
