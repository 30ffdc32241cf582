// The game screen's scenery: the sky backdrop, the frame and bottom panel,
// the front strip, the lemon tree with its lemons, the frog and its sign,
// the loading picture, and the window's icon and cursor.
#include <cmath>

#include "art_style.h"
#include "images.h"
#include "regions.h"

// --- the lemons and the tree ----------------------------------------------------------

// Seven lemons hanging from their stems (stem at the top centre, body
// centred 6 pixels below the frame's middle), each a little different.
void DrawLemonStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 7; f++) {
    double cx = f * h + h / 2.0, cy = h / 2.0 + kArtLemonBodyDy;
    double tilt = (ArtNoise(f, 1, 61) - 0.5) * 0.35, side = f % 2 ? 1 : -1;
    cairo_move_to(cr, cx, 3);
    cairo_curve_to(cr, cx + side * 2, 10, cx - side * 1, 18, cx + sin(tilt) * 14, cy - 13);
    SetColour(cr, {0.35, 0.22, 0.08, 1});
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    LemonBodyDraw(cr, cx, cy, 11.5 + ArtNoise(f, 2, 61), 14 + ArtNoise(f, 3, 61), tilt);
    LeafDraw(cr, cx + side * 1, 12, 13, side > 0 ? -0.5 : kArtPi + 0.5, {0.30, 0.72, 0.22, 1});
  }
}

// One leafy clump of the tree: a heap of leaf balls with a darker rim.
static void LeafClump(cairo_t* cr, double cx, double cy, double rx, double ry, int seed) {
  static const int kBalls = 11;
  double bx[kBalls], by[kBalls], br[kBalls];
  for (int i = 0; i < kBalls; i++) {
    double a = 2 * kArtPi * i / (kBalls - 1);
    bool centre = i == kBalls - 1;
    br[i] = centre ? ry * 0.75 : ry * (0.42 + 0.12 * ArtNoise(i, 1, seed));
    bx[i] = centre ? cx : cx + cos(a) * (rx - br[i]);
    by[i] = centre ? cy : cy + sin(a) * (ry - br[i]) * (sin(a) > 0 ? 0.8 : 1.0);
  }
  for (int pass = 0; pass < 2; pass++) {
    cairo_new_path(cr);
    for (int i = 0; i < kBalls; i++) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx[i], by[i], br[i] + (pass == 0 ? 2.5 : 0), 0, 2 * kArtPi);
    }
    if (pass == 0) {
      SetColour(cr, {0.08, 0.28, 0.08, 1});
      cairo_fill(cr);
    } else {
      cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.6, 2, cx, cy, rx);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.92, 0.38);
      cairo_pattern_add_color_stop_rgb(p, 0.55, 0.30, 0.70, 0.22);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.48, 0.14);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
  // leaf marks and light flecks
  for (int i = 0; i < 26; i++) {
    double px = cx + (ArtNoise(i, 2, seed) - 0.5) * rx * 1.6, py = cy + (ArtNoise(i, 3, seed) - 0.5) * ry * 1.5;
    cairo_arc(cr, px, py, 2.5, kArtPi * 1.1, kArtPi * 1.9);
    SetColour(cr, ArtNoise(i, 4, seed) > 0.4 ? WithAlpha({0.75, 1.0, 0.55, 1}, 0.5) : WithAlpha({0.08, 0.30, 0.08, 1}, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// The tree in three 128-pixel parts drawn at screen (−12..372, 408..536):
// a leafy clump in each, the right one with a smile under the eyes that
// the clock's eyeballs put on it. The lemon bodies stay uncovered.
void DrawTreeStrip(cairo_t* cr, int, int) {
  const double ox = -12, oy = 408;  // screen position of the strip's top-left
  LeafClump(cr, 60 - ox, 462 - oy, 62, 34, 71);
  LeafClump(cr, 184 - ox, 454 - oy, 61, 30, 72);
  LeafClump(cr, 302 - ox, 462 - oy, 66, 40, 73);
  cairo_move_to(cr, 266 - ox, 480 - oy);  // the smile
  cairo_curve_to(cr, 272 - ox, 490 - oy, 288 - ox, 490 - oy, 296 - ox, 478 - oy);
  SetColour(cr, {0.05, 0.20, 0.05, 1});
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // open the lemons' places
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (const auto& spot : kArtLemonSpots) {
    cairo_new_path(cr);
    cairo_arc(cr, spot[0] - ox, spot[1] + kArtLemonBodyDy - oy, kArtLemonBodyRadius + 3, 0, 2 * kArtPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// --- the frog -----------------------------------------------------------------------

struct tFrogPose {
  double lift;     // body height above the ground
  double stretch;  // 0 sitting .. 1 fully stretched
  double crouch;   // squash before and after a hop
};

static void FrogOne(cairo_t* cr, double ox, const tFrogPose& p) {
  const tColour green = {0.35, 0.78, 0.28, 1}, dark = {0.06, 0.30, 0.06, 1};
  double ground = 62, by = ground - 14 - p.lift + p.crouch * 3, bx = ox + 30 + p.stretch * 3;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // hind leg
  double kneeX = bx - 14 - p.stretch * 6, kneeY = by + 6 - p.stretch * 2;
  double footX = bx - 12 - p.stretch * 16, footY = p.lift > 1 ? by + 10 + p.stretch * 4 : ground - 2;
  for (int pass = 0; pass < 2; pass++) {
    cairo_move_to(cr, bx - 6, by + 2);
    cairo_line_to(cr, kneeX, kneeY);
    cairo_line_to(cr, footX, footY);
    cairo_line_to(cr, footX + 8, footY);
    SetColour(cr, pass == 0 ? dark : green);
    cairo_set_line_width(cr, pass == 0 ? 8 : 5);
    cairo_stroke(cr);
  }
  // front leg, reaching forward in the air
  double handX = bx + 14 + p.stretch * 8, handY = p.lift > 1 ? by + 8 - p.stretch * 2 : ground - 2;
  for (int pass = 0; pass < 2; pass++) {
    cairo_move_to(cr, bx + 8, by + 4);
    cairo_line_to(cr, handX, handY);
    SetColour(cr, pass == 0 ? dark : green);
    cairo_set_line_width(cr, pass == 0 ? 6 : 3.5);
    cairo_stroke(cr);
  }
  // body
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, -0.25 * p.stretch);
  cairo_scale(cr, 15 + p.stretch * 3, 11 - p.crouch * 1.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(bx - 4, by - 6, 1, bx, by, 18);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 1.0, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.6, green.r, green.g, green.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.18, 0.55, 0.15);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);  // belly
  cairo_translate(cr, bx + 5, by + 5);
  cairo_scale(cr, 8, 4.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  SetColour(cr, {0.95, 0.98, 0.75, 1});
  cairo_fill(cr);
  // head with two big eyes on top, facing right
  double hx = bx + 9, hy = by - 9;
  CartoonEye(cr, hx - 5, hy - 3, 5.5, 0.5, 0, p.stretch > 0.8 ? 0.6 : 1);
  CartoonEye(cr, hx + 6, hy - 4, 5.5, 0.5, 0, p.stretch > 0.8 ? 0.6 : 1);
  CartoonMouth(cr, hx + 8, hy + 8, 10, 0.7, p.lift > 8 ? 0.4 : 0, dark);
  cairo_arc(cr, hx + 12, hy + 5, 2.2, 0, 2 * kArtPi);
  SetColour(cr, {1.0, 0.55, 0.6, 0.6});
  cairo_fill(cr);
}

void DrawFrogStrip(cairo_t* cr, int, int h) {
  static const tFrogPose kPoses[8] = {{0, 0, 0},  {0, 0, 1},   {6, 0.8, 0}, {12, 1, 0},
                                      {14, 0.8, 0}, {10, 0.5, 0}, {4, 0.3, 0}, {0, 0, 0.8}};
  for (int f = 0; f < 8; f++) {
    cairo_save(cr);  // drawn a size up, standing on the frame's bottom
    cairo_translate(cr, f * h + 30, 62);
    cairo_scale(cr, 1.3, 1.3);
    cairo_translate(cr, -(f * h + 30), -62);
    FrogOne(cr, f * h, kPoses[f]);
    cairo_restore(cr);
  }
}

// The frog's chalkboard on a pole: pivot at (32, 49), the number goes over
// x 18..60, y 12..36 in light yellow.
void DrawFrogSign(cairo_t* cr, int, int) {
  RoundedRect(cr, 30, 38, 4.5, 25, 2);
  SetColour(cr, {0.45, 0.28, 0.12, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, {0.20, 0.10, 0.04, 1});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, 13, 7, 50, 34, 4);
  SetColour(cr, {0.62, 0.40, 0.18, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, {0.25, 0.12, 0.04, 1});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  RoundedRect(cr, 17, 11, 42, 26, 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 11, 0, 37);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.38, 0.28);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.24, 0.17);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  OutlinedTextDraw(cr, 19, 12, 11, 11, "\xC3\x97", 11, {1, 1, 0.7, 0.7}, {1, 1, 0.7, 0.7}, kArtInk, 0);
}

// --- backdrops ----------------------------------------------------------------------

static void SkyGradient(cairo_t* cr, double y0, double y1, double w) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 448);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.60, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.64, 0.87, 1.0);
  cairo_rectangle(cr, 0, y0, w, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The sky behind the field: a bright gradient, the sun's glow, faint far
// clouds and a whisper of the cell grid.
void DrawGameBackdrop(cairo_t* cr, int w, int) {
  SkyGradient(cr, 0, 448, w);
  cairo_arc(cr, 90, 40, 180, 0, 2 * kArtPi);
  cairo_pattern_t* sun = cairo_pattern_create_radial(90, 40, 10, 90, 40, 180);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1, 1, 0.85, 0.45);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 1, 0.85, 0);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  for (int k = 0; k < 6; k++) {
    double x = 70 + k * 140 + ArtNoise(k, 1, 81) * 40, y = 330 + ArtNoise(k, 2, 81) * 90;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.45);
    PuffPath(cr, 0, 0, 80 + 30 * ArtNoise(k, 3, 81), 7, 90 + k);
    cairo_restore(cr);
    SetColour(cr, WithAlpha(kWhite, 0.16));
    cairo_fill(cr);
  }
  for (int c = 1; c <= 15; c++) {
    for (int r = 1; r <= 8; r++) {
      RoundedRect(cr, c * 50 - 22, r * 50 - 22, 44, 44, 9);
      SetColour(cr, WithAlpha(kWhite, 0.055));
      cairo_fill(cr);
    }
  }
}

static void Hill(cairo_t* cr, double w, double base, double height, double wave, double phase, tColour top, tColour bottom) {
  cairo_move_to(cr, 0, 640);
  for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, base - height * (0.5 + 0.5 * sin(x / wave + phase)));
  cairo_line_to(cr, w, 640);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, base - height, 0, 640);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Shade(top, 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

static void ClockDial(cairo_t* cr) {
  const double cx = kArtClockX, cy = kArtClockY;
  cairo_arc(cr, cx + 3, cy + 5, 57, 0, 2 * kArtPi);  // shadow on the grass
  SetColour(cr, WithAlpha({0.05, 0.2, 0.05, 1}, 0.35));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 56, 0, 2 * kArtPi);
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx - 56, cy - 56, cx + 56, cy + 56);
  cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.92, 0.55);
  cairo_pattern_add_color_stop_rgb(rim, 1, 0.78, 0.50, 0.05);
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 49, 0, 2 * kArtPi);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - 15, cy - 18, 4, cx, cy, 50);
  cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.90, 0.94, 0.98);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  SetColour(cr, Shade(kArtGoldDark, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // the time band: green at the top, through yellow, to red before the end
  for (int k = 0; k < 60; k++) {
    double t0 = k / 60.0, t1 = (k + 1) / 60.0;
    double a0 = -kArtPi / 2 + t0 * 2 * kArtPi, a1 = -kArtPi / 2 + t1 * 2 * kArtPi + 0.01;
    tColour c = t0 < 0.5 ? tColour{0.35 + 1.2 * t0, 0.85, 0.30, 1} : tColour{0.95, 0.85 - (t0 - 0.5) * 1.5, 0.25, 1};
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 46, a0, a1);
    cairo_arc_negative(cr, cx, cy, 38, a1, a0);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(c, 0.9));
    cairo_fill(cr);
  }
  for (int k = 0; k < 12; k++) {
    double a = k * kArtPi / 6;
    double r0 = k % 3 ? 40 : 36;
    cairo_move_to(cr, cx + sin(a) * r0, cy - cos(a) * r0);
    cairo_line_to(cr, cx + sin(a) * 46, cy - cos(a) * 46);
  }
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

// The frame round the field and the bottom panel: hills, the tree's trunk,
// the clock dial and the stone plate of the numbers. Open over the field.
void DrawGameForeground(cairo_t* cr, int w, int) {
  SkyGradient(cr, 0, 640, w);
  Hill(cr, w, 470, 26, 70, 0.4, {0.62, 0.88, 0.42, 1}, {0.40, 0.72, 0.30, 1});
  Hill(cr, w, 545, 30, 55, 2.0, {0.42, 0.78, 0.30, 1}, {0.22, 0.55, 0.18, 1});
  for (int i = 0; i < 140; i++) {  // grass flecks
    double x = ArtNoise(i, 1, 82) * w, y = 560 + ArtNoise(i, 2, 82) * 40;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 2, y - 6);
    SetColour(cr, WithAlpha({0.70, 0.95, 0.45, 1}, 0.6));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // the tree's trunk and branches, behind the lemons and the leaves
  cairo_move_to(cr, 160, 600);
  cairo_curve_to(cr, 170, 560, 168, 520, 176, 470);
  cairo_line_to(cr, 196, 470);
  cairo_curve_to(cr, 198, 520, 200, 560, 214, 600);
  cairo_close_path(cr);
  cairo_pattern_t* bark = cairo_pattern_create_linear(160, 0, 214, 0);
  cairo_pattern_add_color_stop_rgb(bark, 0, 0.38, 0.22, 0.10);
  cairo_pattern_add_color_stop_rgb(bark, 0.4, 0.62, 0.42, 0.22);
  cairo_pattern_add_color_stop_rgb(bark, 1, 0.34, 0.20, 0.08);
  cairo_set_source(cr, bark);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bark);
  SetColour(cr, {0.20, 0.10, 0.04, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  static const double kBranches[][4] = {{182, 500, 70, 470}, {186, 490, 300, 462}, {184, 480, 150, 450}, {190, 480, 232, 448}};
  for (const auto& b : kBranches) {
    for (int pass = 0; pass < 2; pass++) {
      cairo_move_to(cr, b[0], b[1]);
      cairo_curve_to(cr, (b[0] + b[2]) / 2, b[1] - 8, (b[0] + b[2]) / 2, b[3] + 4, b[2], b[3]);
      SetColour(cr, pass == 0 ? tColour{0.20, 0.10, 0.04, 1} : tColour{0.52, 0.34, 0.16, 1});
      cairo_set_line_width(cr, pass == 0 ? 8 : 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  ClockDial(cr);
  StoneSlabDraw(cr, 486, 442, 262, 122, 16, {0.34, 0.40, 0.54, 1}, 83);
  // the frame: a glossy blue rail with a light inner edge
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, 440);
  cairo_rectangle(cr, 18, 18, 764, 414);
  cairo_clip(cr);
  cairo_pattern_t* rail = cairo_pattern_create_linear(0, 0, 0, 440);
  cairo_pattern_add_color_stop_rgb(rail, 0, 0.22, 0.45, 0.88);
  cairo_pattern_add_color_stop_rgb(rail, 1, 0.12, 0.30, 0.70);
  cairo_rectangle(cr, 0, 0, w, 440);
  cairo_set_source(cr, rail);
  cairo_fill(cr);
  cairo_pattern_destroy(rail);
  cairo_rectangle(cr, 2, 2, 796, 436);
  SetColour(cr, WithAlpha(kWhite, 0.3));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, 17, 17, 766, 416);
  SetColour(cr, {0.92, 0.97, 1.0, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int k = 0; k < 16; k++) {  // studs along the top rail
    double x = 25 + k * 50;
    cairo_arc(cr, x, 9, 3, 0, 2 * kArtPi);
    SetColour(cr, kArtGold);
    cairo_fill_preserve(cr);
    SetColour(cr, kArtGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_save(cr);  // the field itself stays open
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 18, 18, 764, 414);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The front strip: grass and flowers along the bottom and leafy brows over
// the tree's eyes, kept open over the numbers, the clock hand, the eyes and
// the lemons.
void DrawGameFrontmost(cairo_t* cr, int, int) {
  for (int i = 0; i < 120; i++) {
    double x = i * 7 + ArtNoise(i, 1, 84) * 6, base = 604, top = 576 + ArtNoise(i, 2, 84) * 14;
    cairo_move_to(cr, x - 4, base);
    cairo_curve_to(cr, x - 2, base - 8, x - 1, top + 6, x + (ArtNoise(i, 3, 84) - 0.5) * 8, top);
    cairo_curve_to(cr, x + 1, top + 8, x + 2, base - 8, x + 4, base);
    cairo_close_path(cr);
    SetColour(cr, ArtNoise(i, 4, 84) > 0.5 ? tColour{0.30, 0.66, 0.20, 1} : tColour{0.42, 0.78, 0.28, 1});
    cairo_fill_preserve(cr);
    SetColour(cr, {0.10, 0.35, 0.08, 1});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  static const tColour kPetals[3] = {{1.0, 0.95, 0.4, 1}, {1.0, 0.55, 0.75, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 14; i++) {
    double x = 20 + i * 57 + ArtNoise(i, 5, 84) * 20, y = 584 + ArtNoise(i, 6, 84) * 8;
    for (int k = 0; k < 5; k++) {
      double a = k * 2 * kArtPi / 5;
      cairo_arc(cr, x + cos(a) * 3.2, y + sin(a) * 3.2, 2.6, 0, 2 * kArtPi);
      SetColour(cr, kPetals[i % 3]);
      cairo_fill_preserve(cr);
      SetColour(cr, WithAlpha(kArtInk, 0.5));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    cairo_arc(cr, x, y, 2, 0, 2 * kArtPi);
    SetColour(cr, {1.0, 0.6, 0.1, 1});
    cairo_fill(cr);
  }
  for (int e = 0; e < 2; e++) {  // leafy brows
    double x = kArtEyes[e][0], y = kArtEyes[e][1] - kArtEyeRadius - 8;
    LeafDraw(cr, x - 11, y + 2 - e * 1.5, 22, -0.12 - e * 0.1, {0.20, 0.55, 0.16, 1});
  }
  // keep the watched places open
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 500, 450, 235, 102);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kArtClockX, kArtClockY, kArtClockRadius + 1, 0, 2 * kArtPi);
  for (const auto& eye : kArtEyes) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, eye[0], eye[1], kArtEyeRadius + 1, 0, 2 * kArtPi);
  }
  for (const auto& spot : kArtLemonSpots) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, spot[0], spot[1] + kArtLemonBodyDy, kArtLemonBodyRadius + 2, 0, 2 * kArtPi);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- loading picture, icon, cursor -----------------------------------------------------

// Upper three eighths: "Loading..." for the screen's corner (only x 0..220,
// y 0..73 show); lower five eighths: the game's name on a cloud.
void DrawLoading(cairo_t* cr, int w, int) {
  OutlinedTextDraw(cr, 8, 14, 160, 34, "Loading...", 26, kWhite, {0.80, 0.92, 1.0, 1}, kArtInk, 2.5);
  for (int k = 0; k < 3; k++) GlossyStarDraw(cr, 180 + k * 13, 32, 5 + k, 0.3 * k, kArtGold, kArtGoldDark);
  CloudBankDraw(cr, 6, 104, w - 12, 146, 91, kArtCloud);
  TubeRingDraw(cr, 64, 178, 26, kTubePlaced, 16, 11, 3);
  OutlinedTextDraw(cr, 92, 150, 150, 56, "Velmora", 44, {0.55, 0.80, 1.0, 1}, {0.15, 0.40, 0.95, 1}, kArtInk, 3);
}

void DrawWindowIcon(cairo_t* cr, int w, int h) {
  RoundedRect(cr, 1, 1, w - 2, h - 2, 7);
  GradientInkedFill(cr, 0, 0, 0, h, {0.30, 0.60, 0.94, 1}, {0.64, 0.87, 1.0, 1}, 1.5);
  PuffBodyDraw(cr, 22, 23, 8, 5, 3, kArtCloud);
  TubeRingDraw(cr, 14, 14, 7.5, kTubePlaced, 6, 3.5, 0);
}

// The mouse pointer; its tip, the hot spot, is the pixel (1, 1).
void DrawCursor(cairo_t* cr, int, int) {
  cairo_move_to(cr, 1.5, 1.5);
  cairo_line_to(cr, 1.5, 22);
  cairo_line_to(cr, 6.5, 17);
  cairo_line_to(cr, 10.5, 26);
  cairo_line_to(cr, 14, 24.5);
  cairo_line_to(cr, 10, 16);
  cairo_line_to(cr, 17, 16);
  cairo_close_path(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 16, 26);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.88, 1.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
