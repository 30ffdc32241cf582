// The box that the title alerts and the round intro panels share: the
// cloud frame, the backing panel, the picture frame, the button with its
// label and the never-again box. Positions are screen pixels, y downward;
// texture coordinates are given in 256ths of the image.
#include "title/title.h"
#include "title/title_internal.h"

#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/puffs.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/sound.h"
#include "resources/text.h"
#include "resources/textures.h"

// Turns a panel size into one tPanelGeometry, which the build and draw functions then take so that
// their parts line up. PanelFrameBuild fills the shared gDialogPuffs pool and PanelBoxDraw paints
// from it. The input functions keep no state of their own: hover, pressed, ticked and countdown
// values belong to the caller and are changed through pointers. NeverAgainBoxDraw returns the
// rectangle that NeverAgainToggleInput tests.
constexpr double kButtonShade = 0.9;
constexpr double kCheckFactor = 0.3;

// Height comes before width. Only w includes extra, and the panel is centred on x 400 by it; W
// keeps the plain width for the clouds. The division truncates before the multiplication: height
// 203 gives 40 * 4 = 160, so y0 is 115 with shift 0.
tPanelGeometry PanelGeometry(int height, int width, int shift, int extra) {
  tPanelGeometry g;
  g.H = height;
  g.W = width;
  g.w = width + extra;
  g.x0 = 400 - g.w / 2;
  g.y0 = 275 - (height / 5) * 4 + shift;
  return g;
}

bool PanelFrameBuild(const tPanelGeometry& g) {
  // An active puff 1 means the pool is in use, so repeated calls add no second set of strips.
  if (gDialogPuffs[1].active) return false;
  const int right = g.x0 + g.W - 30;
  DialogCloudStripHorizontal(g.x0 + 20, right, g.y0 + 25, 1, 0, nullptr);
  DialogCloudStripHorizontal(g.x0 + 20, right, g.y0 + g.H - 45, 1, 0, nullptr);
  DialogCloudStripVertical(g.y0 + 25, g.y0 + g.H - 45, g.x0 + 25);
  DialogCloudStripVertical(g.y0 + 25, g.y0 + g.H - 45, g.x0 + g.W - 35);
  return true;
}

// One cell of slot 35 from (x0, y0) to (x1, y1) with s and t in 256ths.
static void Cell(double x0, double y0, double x1, double y1, double s0, double t0, double s1, double t1,
                 double shade = 1) {
  QuadDraw(SlotTexture(kTexAboutFrame), x0, y0, 0, 0, 0, x1 - x0, y1 - y0, s0 / 256, t0 / 256, s1 / 256, t1 / 256,
           shade, shade, shade, 1);
}

// Nine cells, with corners fixed at 15 pixels while edges and centre stretch. With x0 240 and w
// 320 the columns break at 240, 255, 530 and 545, so the backing ends 15 pixels short of x0 + w.
static void BackingDraw(const tPanelGeometry& g) {
  const double xs[4] = {(double)g.x0, g.x0 + 15.0, g.x0 + g.w - 30.0, g.x0 + g.w - 15.0};
  const double ys[4] = {(double)g.y0, g.y0 + 15.0, g.y0 + g.H - 30.0, g.y0 + g.H - 15.0};
  const double ss[4] = {186, 216, 232, 256};
  const double ts[4] = {0, 30, 40, 70};
  for (int row = 0; row < 3; row++)
    for (int col = 0; col < 3; col++)
      if (row != 1 || col != 1)
        Cell(xs[col], ys[row], xs[col + 1], ys[row + 1], ss[col], ts[row], ss[col + 1], ts[row + 1]);
  Cell(xs[1], ys[1], xs[2], ys[2], ss[1], ts[1], ss[2], ts[2]);  // the centre last
}

static void FrameDraw(const tPanelGeometry& g) {
  const double xs[4] = {g.x0 - 10.0, g.x0 + 7.0, g.x0 + g.w - 23.0, g.x0 + g.w + 2.0};
  const double ys[4] = {g.y0 - 10.0, g.y0 + 5.0, g.y0 + g.H - 30.0, g.y0 + g.H + 29.0};
  const double ss[4] = {0, 34, 40, 94};
  const double ss1[3] = {34, 40, 144};
  for (int col = 0; col < 3; col++) Cell(xs[col], ys[0], xs[col + 1], ys[1], ss[col], 0, ss1[col], 30);
  Cell(xs[0], ys[1], xs[1], ys[2], 0, 30, 34, 40);
  Cell(xs[2], ys[1], xs[3], ys[2], 94, 30, 144, 40);
  // The bottom row carries the button's socket.
  const double bx[6] = {g.x0 - 10.0, g.x0 + 7.0, g.x0 + 82.0, g.x0 + 102.0, g.x0 + g.w - 23.0, g.x0 + g.w + 2.0};
  // Starts and ends need separate arrays because neighbouring cells do not always share a texture
  // edge: the first ends at 34, the second starts at 40.
  const double bs0[5] = {0, 40, 44, 84, 94};
  const double bs1[5] = {34, 44, 84, 94, 144};
  for (int i = 0; i < 5; i++) Cell(bx[i], ys[2], bx[i + 1], ys[3], bs0[i], 40, bs1[i], 158);
}

static void ButtonDraw(const tPanelGeometry& g, bool pressed) {
  const double shade = pressed ? kButtonShade : 1;
  const uint32_t texture = SlotTexture(kTexCheckbox);
  const double x = g.x0 + 10;
  // PanelButtonInput tests the corner its caller passes, not this one, so the two must move
  // together.
  const double y = g.y0 + g.H - 10;
  const double widths[3] = {16, 30, 17};
  const double s0[3] = {0, 68, 184};
  const double s1[3] = {68, 108, 256};
  double left = x;
  for (int i = 0; i < 3; i++) {
    QuadDraw(texture, left, y, 0, 0, 0, widths[i], 22, s0[i] / 256, 0, s1[i] / 256, 92.0 / 256, shade, shade, shade, 1);
    left += widths[i];
  }
}

tPanelRect NeverAgainBoxDraw(const tPanelGeometry& g, bool ticked) {
  // The clickable area reaches 5 pixels further left than the picture; the other three edges match
  // it.
  const tPanelRect rect = {g.x0 + g.w - 170, g.y0 + g.H - 17, g.x0 + g.w - 15, g.y0 + g.H};
  const double t0 = ticked ? 145.0 / 256 : 128.0 / 256;
  QuadDraw(SlotTexture(kTexRegularPieces + 1), g.x0 + g.w - 165, g.y0 + g.H - 17, 0, 0, 0, 150, 17, 0, t0,
           150.0 / 256, t0 + 17.0 / 256);
  // Alt alone underlines the box's shortcut letter d.
  if (ActionKeyDown(kActionAlt) && !ActionKeyDown(kActionShift))
    QuadDraw(0, g.x0 + g.w - 148, g.y0 + g.H - 4, 0, 0, 0, 7, 1, 0, 0, 1, 1, 0.5498, 0.48431, 0.54784, 1);
  return rect;
}

void PanelBoxDraw(const tPanelGeometry& g, const char* label, int labelCentre, bool pressed, bool labelLit) {
  BackingDraw(g);
  FrameDraw(g);
  ButtonDraw(g, pressed);
  TextDraw(g.x0 + labelCentre - TextWidth(label) / 2, g.y0 + g.H + 10, label,
           labelLit ? kTextStyleGreen : kTextStyleBlue);
  // Drawn last, so the puffs lie over the panel's parts.
  CloudsDraw(g.x0 + 30, g.y0 + 20, g.W - 66, g.H - 66, gDialogPuffs, kDialogPuffCount);
}

void PanelLinesDraw(int x, int y, const char* const* lines, int count) {
  for (int i = 0; i < count; i++) {
    // An empty string adds only the paragraph gap, not a line step. Entries must not be null,
    // since the first character is read.
    if (lines[i][0] == 0) {
      y += kPanelParagraphGap;
      continue;
    }
    DrawColourSet(1, 1, 1, kPanelTextAlpha);
    TextDraw(x, y, lines[i], kTextStyleBlue);
    y += kPanelLineStep;
  }
  // The draw colour outlives this call, so full opacity is restored for whatever is drawn next.
  DrawColourSet(1, 1, 1, 1);
}

static bool ButtonInside(double bx, double by, const tInputEvent* event) {
  return event->x >= bx && event->x <= bx + kPanelButtonWidth && event->y >= by && event->y <= by + kPanelButtonHeight;
}

// The hover tick comes from where the button is, not the pointer.
static int ButtonTickColumn(double bx) {
  // Maps 800 pixels to 15 columns, cutting off the fraction: bx 250 gives 4.97, column 4. At bx 0
  // the result is 0.28, which the clamp raises to 1.
  double column = (bx + 15) / 800 * 15;
  if (column < 1) column = 1;
  if (column > 15) column = 15;
  return (int)column;
}

int PanelButtonInput(double bx, double by, uint8_t* hover, uint8_t* pressed, const tInputEvent* event) {
  const bool inside = ButtonInside(bx, by, event);
  if (!*pressed) {
    // Going down only arms the button; the click is reported on release.
    if (event->type == kEventLeftDown && inside) {
      *pressed = 1;
      TitleButtonSound();
      return kPanelButtonTaken;
    }
    if (event->type == kEventMouseMove) {
      // Ticks on entry only, as hover stays set while the pointer remains inside.
      if (inside && !*hover) TitleHoverTick(ButtonTickColumn(bx));
      *hover = inside ? 1 : 0;
    }
    return kPanelButtonIdle;
  }
  // A move with the left button up also ends the press, so a release event that never arrived
  // cannot leave the button held.
  if (event->type != kEventLeftUp && (event->type != kEventMouseMove || event->leftButton)) return kPanelButtonIdle;
  *pressed = 0;
  TitleButtonSound();
  *hover = inside ? 1 : 0;
  // Letting go outside cancels the click, though the sound has already played.
  return inside ? kPanelButtonClicked : kPanelButtonIdle;
}

bool NeverAgainToggleInput(const tPanelRect& rect, uint8_t* ticked, const tInputEvent* event) {
  const bool onBox = event->type == kEventLeftDown && event->x >= rect.left && event->x <= rect.right &&
                     event->y >= rect.top && event->y <= rect.bottom;
  // The letter works wherever the pointer is. False leaves the event unused, so the caller can
  // offer it elsewhere.
  if (!onBox && !(event->type == kEventChar && (event->character == 'd' || event->character == 'D'))) return false;
  *ticked = *ticked ? 0 : 1;
  gTitleSamplePlay(kSoundTitleCheck, kButtonColumn, kCheckFactor);
  return true;
}

bool BoxCloseCountdownRun(double* countdown, double dt) {
  if (*countdown > 1) {
    *countdown -= dt;
    return false;
  }
  // Zero means no close is pending. From 5 with dt 1, four calls lower it to 1 and the fifth
  // returns true. It stays true until the caller resets the countdown. Steps of at most 1 cannot
  // land on 0 from above 1, which would read as idle.
  return *countdown != 0;
}
