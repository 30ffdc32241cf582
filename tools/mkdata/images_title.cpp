// The title screen: one scene drawn in screen pixels (the sky, the hills, the
// menu stones, the about loops, the tapping figure and the snail), cut into
// the two backdrops and every overlay the title draws over them, so each
// overlay meets the backdrop without a seam; then the logo and the balloon.
#include <algorithm>
#include <cmath>

#include "art_style.h"
#include "draw_common.h"
#include "images.h"
#include "resources/textures.h"

static const tColour kSkin = kMascotSkin;
static const tColour kDress = kMascotDress;
static const tColour kGrass = {0.42, 0.74, 0.33, 1};
static const tColour kFarHill = {0.60, 0.80, 0.55, 1};
static const tColour kSnailBody = {0.72, 0.80, 0.50, 1};
static const tColour kShell = {0.86, 0.55, 0.36, 1};
static const tColour kStone = {0.78, 0.76, 0.70, 1};
constexpr int kScreenW = 800, kScreenH = 600;

// ---- the scene -----------------------------------------------------------------------
// The top of the left hill, which carries the stones: below the logo, a
// plateau over the whole stone column, down to the meadow at both ends.
static double HillTop(double x) {
  auto ramp = [](double t) { return 0.5 - 0.5 * std::cos(kArtPi * std::clamp(t, 0.0, 1.0)); };
  if (x < 115) return 450 - 110 * ramp((x - 30) / 85);
  if (x > 280) return 450 - 110 * (1 - ramp((x - 280) / 42));
  return 340;
}

static double MeadowTop(double x) { return 443 + 3 * std::sin(x / 37.0); }

static void SkyDraw(cairo_t* cr, int w, int h) {
  VerticalGradient(cr, 0, 0, w, h, kSkyTop, kSkyBottom);
  static const double kClouds[][3] = {{70, 70, 34}, {250, 40, 26}, {470, 80, 38}, {660, 50, 30}, {780, 140, 24}};
  for (int i = 0; i < 5; i++) {
    const double* c = kClouds[i];
    for (int k = 0; k < 3; k++) {
      PuffRimDraw(cr, c[0] + (k - 1) * c[2] * 0.9, c[1] + (k == 1 ? -6 : 4), c[2] * (k == 1 ? 1 : 0.75), 9, 10 * i + k,
                  2, kArtCloudRim);
    }
    for (int k = 0; k < 3; k++) {
      PuffBodyDraw(cr, c[0] + (k - 1) * c[2] * 0.9, c[1] + (k == 1 ? -6 : 4), c[2] * (k == 1 ? 1 : 0.75), 9, 10 * i + k,
                   kArtCloud);
    }
  }
  // far hills
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, 400 - 40 * (0.5 + 0.5 * std::sin(x / 110.0 + 0.7)));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetColour(cr, kFarHill);
  cairo_fill(cr);
}

static void GroundDraw(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= w; x += 2) cairo_line_to(cr, x, x < 330 ? HillTop(x) : MeadowTop(x));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 330, 0, 600);
  cairo_pattern_add_color_stop_rgba(p, 0, kGrass.r * 1.1, kGrass.g * 1.1, kGrass.b * 1.1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, kGrass.r * 0.7, kGrass.g * 0.7, kGrass.b * 0.7, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 60; i++) {  // tufts
    const double x = ArtNoise(i, 1, 7) * w, top = x < 330 ? HillTop(x) : MeadowTop(x);
    const double y = top + 8 + ArtNoise(i, 2, 7) * (h - top - 10);
    LeafDraw(cr, x, y, 7, -1.2 - ArtNoise(i, 3, 7) * 0.6, Shade(kGrass, 0.8));
  }
}

// A menu stone between x0 and x1: its top and bottom edges by their left and
// right ends; the bottom rises faster, so the stone leans up to the right.
struct tStone {
  double x0, x1, topL, topR, botL, botR;
  const char* label;
};
// The layout without the tutorial stone: top scores, settings, exit.
static const tStone kStones3[3] = {
    {156, 262, 371, 369, 398, 386, "Top scores"},
    {173, 255, 417, 415, 444, 432, "Settings"},
    {198, 242, 463, 462, 486, 481, "Exit"},
};
// The layout with it: tutorial, top scores, settings, exit.
static const tStone kStones4[4] = {
    {171, 252, 363, 361, 389, 378, "Tutorial"},
    {158, 264, 395, 393, 421, 410, "Top scores"},
    {177, 259, 427, 425, 453, 443, "Settings"},
    {199, 244, 459, 458, 485, 479, "Exit"},
};

enum { kStoneRest = 0, kStoneLit = 1, kStonePressed = 2 };

static void StoneDraw(cairo_t* cr, const tStone& s, int look) {
  const double r = 6;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, s.x0 + r, s.topL + r);
  cairo_line_to(cr, s.x1 - r, s.topR + r);
  cairo_line_to(cr, s.x1 - r, s.botR - r);
  cairo_line_to(cr, s.x0 + r, s.botL - r);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2 * r);
  tColour base = look == kStoneLit ? tColour{0.98, 0.92, 0.66, 1} : look == kStonePressed ? Shade(kStone, 0.8) : kStone;
  SetColour(cr, Shade(base, 0.55));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2 * r - 3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, std::min(s.topL, s.topR), 0, std::max(s.botL, s.botR));
  cairo_pattern_add_color_stop_rgba(p, 0, base.r * 1.15, base.g * 1.15, base.b * 1.15, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, base.r * 0.8, base.g * 0.8, base.b * 0.8, 1);
  cairo_set_source(cr, p);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // the engraved name, leaning with the stone
  const double mx = (s.x0 + s.x1) / 2, my = (s.topL + s.topR + s.botL + s.botR) / 4;
  cairo_translate(cr, mx, my);
  cairo_rotate(cr, std::atan2(s.botR - s.botL, s.x1 - s.x0) / 2);
  const tColour ink = look == kStoneLit ? tColour{0.55, 0.25, 0.05, 1} : Shade(kArtInk, 1.3);
  OutlinedTextDraw(cr, -(s.x1 - s.x0) / 2 + 6, -9, s.x1 - s.x0 - 12, 18, s.label, 14, ink, ink,
                   WithAlpha(kArtCream, 0.7), 1);
  cairo_restore(cr);
}

// The about item: two thick loops of path tube.
struct tLoop {
  double cx, cy, rx, ry;
};
static const tLoop kLoops[2] = {{475.5, 352.5, 21.5, 24.5}, {533, 342.5, 23, 24.5}};
constexpr double kLoopTube = 20;

static void LoopsDraw(cairo_t* cr, bool lit, bool pressed) {
  tTubeStyle s = lit ? kTubeGreen : kTubeBlue;
  if (pressed) s = {Shade(kTubeGreen.body, 0.8), kTubeGreen.rim, Shade(kTubeGreen.shine, 0.85)};
  for (const tLoop& l : kLoops) {
    cairo_save(cr);
    cairo_translate(cr, l.cx, l.cy);
    cairo_scale(cr, 1, l.ry / l.rx);
    TubeRingDraw(cr, 0, 0, l.rx, s, kLoopTube, kLoopTube - 4, 4);
    cairo_restore(cr);
  }
}

// The figure's face, the mascot's head drawn large: eyes open 1 .. 0 shut;
// mouth 0 smile, 1 half open, 2 open; squeezed: the face of a poke. Her eyes
// lie where the face clicks are (x 517..535 and 547..564, y 190..202).
struct tFace {
  double eyes = 1;
  int mouth = 0;
  bool squeezed = false;
};
constexpr double kHeadX = 541, kHeadY = 192, kHeadR = 35;  // clear of the logo's right word

static void TitleFaceDraw(cairo_t* cr, const tFace& f) {
  tMascotLook look;
  look.eyes = f.eyes;
  static const double kMouth[3] = {0, 0.5, 1};
  look.mouth = kMouth[f.mouth];
  look.squeezed = f.squeezed;
  MascotHeadDraw(cr, kHeadX, kHeadY, kHeadR, 2, look);
}

// The hand at its lift (0 rest) and the foot; the figure's own overlays.
static void HandDraw(cairo_t* cr, double lift) {
  const double cx = 528, cy = 350 - lift;
  RoundedRect(cr, cx - 12, cy - 10, 24, 20, 9);
  SetColour(cr, Shade(kSkin, 0.7));
  cairo_fill(cr);
  RoundedRect(cr, cx - 10.5, cy - 8.5, 21, 17, 8);
  SetColour(cr, kSkin);
  cairo_fill(cr);
  for (int k = 0; k < 3; k++) {
    cairo_move_to(cr, cx - 5 + 5 * k, cy + 2);
    cairo_line_to(cr, cx - 5 + 5 * k, cy + 8);
  }
  SetColour(cr, Shade(kSkin, 0.65));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

static void FootDraw(cairo_t* cr, double lift) {
  cairo_save(cr);
  cairo_translate(cr, 486, 440 - lift);
  cairo_rotate(cr, -lift * 0.02);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 18, 0, 2 * kArtPi);
  cairo_restore(cr);
  SetColour(cr, {0.85, 0.25, 0.30, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, Shade({0.85, 0.25, 0.30, 1}, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The figure without its hand and foot: sitting on the meadow by the loops.
static void FigureDraw(cairo_t* cr, const tFace& face) {
  auto limb = [&](double x0, double y0, double x1, double y1, double wdt, tColour c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, wdt + 3);
    SetColour(cr, Shade(c, 0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, wdt);
    SetColour(cr, c);
    cairo_stroke(cr);
  };
  limb(540, 420, 494, 436, 10, kSkin);  // the leg to the foot
  // the dress
  cairo_move_to(cr, 526, 226);
  cairo_curve_to(cr, 500, 300, 492, 380, 500, 430);
  cairo_line_to(cr, 600, 430);
  cairo_curve_to(cr, 604, 380, 590, 300, 558, 226);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 236, 0, 430);
  cairo_pattern_add_color_stop_rgba(p, 0, kDress.r, kDress.g * 1.05, kDress.b * 1.1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, kDress.r * 0.9, kDress.g * 0.85, kDress.b * 0.8, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Shade(kDress, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  limb(518, 258, 526, 340, 9, kSkin);  // the arm down to the hand on the loop
  limb(566, 258, 590, 330, 9, kSkin);  // the other arm in her lap
  TitleFaceDraw(cr, face);
}

// The snail: eye stalks end at (654, 315) and (701, 284), under the eyes.
static void SnailDraw(cairo_t* cr) {
  cairo_move_to(cr, 620, 446);
  cairo_curve_to(cr, 620, 400, 640, 372, 660, 372);
  cairo_curve_to(cr, 690, 372, 700, 420, 790, 440);
  cairo_line_to(cr, 790, 450);
  cairo_close_path(cr);
  SetColour(cr, Shade(kSnailBody, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColour(cr, kSnailBody);
  cairo_fill(cr);
  static const double kStalks[2][4] = {{650, 380, 654, 315}, {668, 382, 701, 284}};
  for (const double* e : kStalks) {
    cairo_move_to(cr, e[0], e[1]);
    cairo_curve_to(cr, e[0], e[1] - 25, e[2], e[3] + 25, e[2], e[3]);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    SetColour(cr, Shade(kSnailBody, 0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    SetColour(cr, kSnailBody);
    cairo_stroke(cr);
  }
  // the shell: a spiral on the back
  cairo_arc(cr, 730, 392, 44, 0, 2 * kArtPi);
  SetColour(cr, Shade(kShell, 0.55));
  cairo_fill(cr);
  cairo_arc(cr, 730, 392, 41, 0, 2 * kArtPi);
  SetColour(cr, kShell);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int k = 0; k <= 120; k++) {
    const double a = k * 0.11, r = 36 - k * 0.28;
    cairo_line_to(cr, 730 + std::cos(a) * r, 392 + std::sin(a) * r);
  }
  SetColour(cr, Shade(kShell, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  GlossSpot(cr, 716, 372, 12, 7, 0.3);
}

// The two eyeball places of the snail and its rims.
constexpr double kEyeR = 11;
static void EyeballDraw(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, kEyeR, 0, 2 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, kEyeR - 1.5, 0, 2 * kArtPi);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy - 4.5, 4, 0, 2 * kArtPi);  // the pupil looks up at angle 0
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  GlossSpot(cr, cx - 3, cy - 5, 2, 1.5, 0.8);
}

static void EyeRimDraw(cairo_t* cr, double cx, double cy) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, cx, cy, kEyeR + 3, 0, 2 * kArtPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, kEyeR - 0.5, 0, 2 * kArtPi);
  SetColour(cr, Shade(kSnailBody, 0.75));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The backdrops' part of the scene, everything in front of the balloon.
static void FrontSceneDraw(cairo_t* cr, int w, int h, bool stones) {
  GroundDraw(cr, w, h);
  if (stones) {
    for (const tStone& s : kStones3) StoneDraw(cr, s, kStoneRest);
  }
  SnailDraw(cr);
  FigureDraw(cr, tFace{});
  LoopsDraw(cr, false, false);
}

void DrawTitleBackdrop(cairo_t* cr, int w, int h) { SkyDraw(cr, w, h); }

// The front layer also carries the sky wherever the back layer has no tile,
// so that the two together cover the whole screen.
void DrawTitleForeground(cairo_t* cr, int w, int h) {
  for (int r = 0; r < kTileRows; r++) {
    for (int c = 0; c < kTileColumns; c++) {
      if (kTitleBgMask[r * kTileColumns + c]) continue;
      cairo_save(cr);
      cairo_rectangle(cr, c * kTileSize, r * kTileSize, kTileSize, kTileSize);
      cairo_clip(cr);
      SkyDraw(cr, w, h);
      cairo_restore(cr);
    }
  }
  FrontSceneDraw(cr, w, h, true);
}

// ---- overlays cut from the scene ------------------------------------------------------
// Draws `draw` with the screen point (sx, sy) at (x, y), clipped to w x h there.
template <typename Draw>
static void Cut(cairo_t* cr, double x, double y, double w, double h, double sx, double sy, Draw draw) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x - sx, y - sy);
  draw();
  cairo_restore(cr);
}

// Stone highlights: frame 0 hovered, frame 1 pressed; quarters of 32 rows
// hold the top-scores, settings and exit stones; the band 106..122 the Kumo
// labels.
void DrawHighlightStoneStrip(cairo_t* cr, int, int h) {
  static const char* kLabels[2] = {"Stars left", "Droplets left"};
  static const int kWidths[2] = {64, 90};
  for (int f = 0; f < 2; f++) {
    for (int q = 0; q < 3; q++) {
      Cut(cr, f * h, 32 * q, h, 32, 151, 368 + 46 * q,
          [&] { StoneDraw(cr, kStones3[q], f == 0 ? kStoneLit : kStonePressed); });
    }
    OutlinedTextDraw(cr, f * h + 1, 106, kWidths[f] - 2, 16, kLabels[f], 12, kArtCream, {1.0, 0.85, 0.45, 1}, kArtInk,
                     1.6);
  }
}

// Frame 0: the four-stone column on its patch of hillside, hiding the three
// stones of the backdrop; frames 1 and 2 the stones lit and pressed, one per
// quarter.
void DrawHighlightStone2Strip(cairo_t* cr, int, int h) {
  Cut(cr, 0, 0, h, h, 148, 360, [&] {
    GroundDraw(cr, kScreenW, kScreenH);
    for (const tStone& s : kStones4) StoneDraw(cr, s, kStoneRest);
  });
  for (int f = 1; f < 3; f++) {
    for (int q = 0; q < 4; q++) {
      Cut(cr, f * h, 32 * q, h, 32, 148, 360 + 32 * q,
          [&] { StoneDraw(cr, kStones4[q], f == 1 ? kStoneLit : kStonePressed); });
    }
  }
}

// The about loops lit (frame 0 hovered, frame 1 pressed) in register with
// the backdrop; frame 0's bottom rows the statistics glyphs: lines x 0..8,
// pieces x 8..17, rows 113..128.
void DrawLoopSignsStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 2; f++) {
    Cut(cr, f * h, 0, h, 81, 442, 306, [&] { LoopsDraw(cr, true, f == 1); });
  }
  for (int i = 0; i < 3; i++) {  // lines: three bars
    RoundedRect(cr, 1, 115 + i * 4, 6, 2.5, 1);
    SetColour(cr, kArtCream);
    cairo_fill(cr);
  }
  cairo_arc(cr, 16, 127, 6, kArtPi, 1.5 * kArtPi);  // pieces: a small curve
  SetColour(cr, kTubeBlue.shine);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The face: upper halves the eyes closing step by step (frame 4 shut), lower
// halves of frames 0..2 the mouth moving to its held pose, frame 4's lower
// half the squeezed face of a poke (drawn at the upper face's place), frame
// 3's lower half the balloon's side puffs.
void DrawMascotFacesStrip(cairo_t* cr, int, int h) {
  const double half = h / 2.0;
  for (int f = 0; f < 5; f++) {
    tFace upper;
    upper.eyes = 1 - f * 0.25;
    Cut(cr, f * h, 0, h, half, 509, 174, [&] { TitleFaceDraw(cr, upper); });
  }
  for (int f = 0; f < 3; f++) {
    tFace lower;
    lower.mouth = f;
    Cut(cr, f * h, half, h, half, 509, 206, [&] { TitleFaceDraw(cr, lower); });
  }
  tFace poke;
  poke.squeezed = true;
  Cut(cr, 4 * h, half, h, half, 509, 174, [&] { TitleFaceDraw(cr, poke); });
  for (int k = 0; k < 2; k++) {  // two puffs blowing right, x 0..6 and 6..12, rows 33..46
    cairo_save(cr);
    cairo_translate(cr, 3 * h + 6 * k + 3, half + 7.5);
    cairo_scale(cr, 2.6, 6);
    cairo_arc(cr, 0, 0, 1, -kArtPi / 2, kArtPi / 2);
    cairo_restore(cr);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(kWhite, k == 0 ? 0.9 : 0.7));
    cairo_fill(cr);
  }
}

// The hand: frames 1..3 rest, half and up (frame 0 as at rest).
void DrawHandTapStrip(cairo_t* cr, int, int h) {
  static const double kLift[4] = {0, 0, 4, 9};
  for (int f = 0; f < 4; f++) Cut(cr, f * h, 0, h, h, 496, 315, [&] { HandDraw(cr, kLift[f]); });
}

// The foot: frames 0..2 rest, half and up (frame 3 as at rest).
void DrawFootTapStrip(cairo_t* cr, int, int h) {
  static const double kLift[4] = {0, 4, 8, 0};
  for (int f = 0; f < 4; f++) Cut(cr, f * h, 0, h, h, 454, 395, [&] { FootDraw(cr, kLift[f]); });
}

// The snail's eyes: the left eyeball about (49, 18), the right about (49, 50),
// pupils up; the fixed rims in the left quadrants about (14, 14) and (16, 46).
void DrawSnailEyes(cairo_t* cr, int, int) {
  EyeballDraw(cr, 49, 18);
  EyeballDraw(cr, 49, 50);
  EyeRimDraw(cr, 14, 14);
  EyeRimDraw(cr, 16, 46);
}

// ---- the logo and the balloon -----------------------------------------------------------
constexpr double kLogoSize = 62;
static const tColour kLogoTop = {1.0, 0.93, 0.45, 1};
static const tColour kLogoBottom = {1.0, 0.55, 0.10, 1};

// The emblem: a loop of glossy tube in a ring of cloud puffs, round.
void DrawTitleLogo1(cairo_t* cr, int w, int h) {
  const double c = w / 2.0;
  for (int k = 0; k < 12; k++) {
    const double a = k * kArtPi / 6;
    PuffRimDraw(cr, c + std::cos(a) * 96, c + std::sin(a) * 96, 18, 7, k, 2, kArtCloudRim);
  }
  for (int k = 0; k < 12; k++) {
    const double a = k * kArtPi / 6;
    PuffBodyDraw(cr, c + std::cos(a) * 96, c + std::sin(a) * 96, 18, 7, k, kArtCloud);
  }
  (void)h;
  TubeRingDraw(cr, c, c, 78, kTubeBlue, 22, 16, 5);
}

// The words: at rest VEL, MO and RA read VELMORA in one lettering, the
// middle word twice as large on the same baseline.
static void LogoLetters(cairo_t* cr, double x, double baseline, const char* text, double size, double width) {
  OutlinedTextAt(cr, x, baseline, text, size, kLogoTop, kLogoBottom, kArtInk, size / 15, width);
}
void DrawTitleLogo2(cairo_t* cr, int, int) { LogoLetters(cr, 38, 150, "MO", 2 * kLogoSize, 194); }
void DrawTitleLogo3(cairo_t* cr, int, int) { LogoLetters(cr, 6, 86, "VEL", kLogoSize, 118); }
void DrawTitleLogo4(cairo_t* cr, int, int) { LogoLetters(cr, 3, 86, "RA", kLogoSize, 118); }

// The balloon: 0 pressed, 1 lit, 2 at rest, 3 and 4 two flames, 5 lit with
// flame; the envelope covers x 28..101, y 24..59 (the hit area), the basket
// hangs below with its side burners at y 100..118.
void DrawAirBalloonStrip(cairo_t* cr, int, int h) {
  static const tColour kBody = {0.90, 0.30, 0.30, 1};
  for (int f = 0; f < 6; f++) {
    const double x = f * h, cx = x + 64.5;
    const bool lit = f == 1 || f == 5;
    const tColour body = f == 0 ? Shade(kBody, 0.75) : lit ? Shade(kBody, 1.2) : kBody;
    // ropes and basket
    cairo_move_to(cr, cx - 28, 80);
    cairo_line_to(cr, cx - 12, 100);
    cairo_move_to(cr, cx + 28, 80);
    cairo_line_to(cr, cx + 12, 100);
    SetColour(cr, Shade(kWood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    PanelDraw(cr, cx - 13, 100, 26, 18, 3, kWood, Shade(kWood, 0.5), 1.5);
    if (f >= 3) {  // the flame
      const double size = f == 4 ? 14 : 10;
      DropletDraw(cr, cx, 92 - size * 0.3, size, {1.0, 0.65, 0.15, 1});
    }
    // the envelope in stripes
    cairo_save(cr);
    cairo_arc(cr, cx, 46, 44, 0, 2 * kArtPi);
    cairo_clip(cr);
    for (int k = -4; k <= 4; k++) {
      cairo_rectangle(cr, cx + k * 11 - 5.5, 0, 11, 92);
      SetColour(cr, k % 2 == 0 ? body : Shade(kArtCream, lit ? 1.0 : 0.95));
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, 46, 44, 0, 2 * kArtPi);
    SetColour(cr, Shade(body, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    GlossSpot(cr, cx - 16, 26, 12, 7, lit ? 0.6 : 0.4);
  }
}
