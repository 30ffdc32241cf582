// The head-up display's pieces: stone digits and labels, level signs, the
// clock hand, eyeball and bell, the snail shell, mushrooms and lag icons.
#include <cmath>

#include "art_style.h"
#include "images.h"

// Paints each picture into the cairo context it is handed, using texel positions that are mostly
// fixed in the code, so whatever samples the images has to use the same layout. Digits and words
// go through OutlinedTextDraw; the other shapes are cairo paths built up back to front, where a
// later fill covers part of what lies beneath. The Draw functions do not call one another and can
// run in any order. None of them saves or restores the cairo state, so the line width, cap, join
// and source colour it sets directly are still set when it returns.
static const tColour kDigitTop = {1.0, 1.0, 0.97, 1};
static const tColour kDigitBottom = {0.72, 0.76, 0.82, 1};
static const tColour kDigitEdge = {0.10, 0.12, 0.22, 1};
static const tColour kLabelTop = {1.0, 0.96, 0.72, 1};
static const tColour kLabelBottom = {1.0, 0.75, 0.25, 1};

// The label atlas: pebble-white digits 16 x 24 (0..7 on the top row, 8 and
// 9 below), then the word labels in their rectangles, 16 texels high.
void DrawStoneDigits(cairo_t* cr, int w, int h) {
  for (int d = 0; d < 10; d++) {
    // Digit 9 lands at x = 16, y = 24. The text box starts one texel in and is 14.5 wide, which
    // leaves half a texel free at the cell's right edge.
    double x = (d % 8) * 16, y = (d / 8) * 24;
    char t[2] = {(char)('0' + d), 0};
    OutlinedTextDraw(cr, x + 1, y + 1, 14.5, 22, t, 30, kDigitTop, kDigitBottom, kDigitEdge, 1.7);
  }
  // A label's rectangle as fractions of the atlas, with v running downwards, and the word drawn in
  // it.
  struct tLabel {
    double u0, v0, u1, v1;
    const char* text;
  };
  // The digits are placed in texels but these rectangles scale with w and h, so the two fit
  // together only at the intended size. At 128 x 128 LEVEL starts at x = 38, y = 32, clear of
  // digits 8 and 9, which end at x = 32, y = 48.
  static const tLabel kLabels[] = {
      {0.296875, 0.25, 0.703125, 0.375, "LEVEL"},    {0.75, 0.25, 1, 0.375, "SEGS"},
      {0.015625, 0.375, 0.4296875, 0.5, "LOOPS"},    {0.484375, 0.375, 0.8984375, 0.5, "SCORE"},
      {0.015625, 0.5, 0.75, 0.625, "ROTATIONS"},     {0.765625, 0.5, 1, 0.625, "FULL!"},
      {0.0078125, 0.625, 0.3828125, 0.75, "THEN"},   {0.421875, 0.625, 0.98675, 0.75, "SCRAMBLE"},
      {0.0078125, 0.75, 0.3984375, 0.875, "GROW"},   {0, 0.875, 0.75, 1, "LAST ROUND"},
  };
  for (const tLabel& l : kLabels) {
    double x = l.u0 * w, y = l.v0 * h, lw = (l.u1 - l.u0) * w, lh = (l.v1 - l.v0) * h;
    OutlinedTextDraw(cr, x + 1, y + 1, lw - 2, lh - 2, l.text, 12, kLabelTop, kLabelBottom, kDigitEdge, 1.6);
  }
}

// The level signs: a green plus and a red minus, each in its half.
void DrawPlusMinus(cairo_t* cr, int, int) {
  for (int k = 0; k < 2; k++) {
    double cx = k * 32 + 16, cy = 16;
    tColour c = k == 0 ? tColour{0.30, 0.90, 0.30, 1} : tColour{0.95, 0.25, 0.25, 1};
    cairo_new_path(cr);
    RoundedRect(cr, cx - 12, cy - 4.5, 24, 9, 3);
    if (k == 0) RoundedRect(cr, cx - 4.5, cy - 12, 9, 24, 3);
    // The plus is two crossing bars; under the even-odd rule their 9 x 9 overlap would be left as
    // a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, kArtInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before filling lets the fill cover the inner half of the line and the edges that
    // cross inside the plus, leaving 1.5 texels of ink outside the shape.
    cairo_stroke_preserve(cr);
    // The gradient spans the full height of the plus, y 4 to 28. The minus is only 9 high, so it
    // shows just the middle, from about 0.31 to 0.69, without the pure white or the darkest shade.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 12, 0, cy + 12);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// The clock hand, pointing straight up from the image's centre.
void DrawClockHand(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0;
  cairo_move_to(cr, cx - 4.5, cy + 6);
  cairo_line_to(cr, cx - 2.5, cy - 36);
  cairo_line_to(cr, cx - 7, cy - 36);
  // With half the outline's width added, the tip reaches 51.25 above the centre, so an image less
  // than about 103 high would cut it off.
  cairo_line_to(cr, cx, cy - 50);
  cairo_line_to(cr, cx + 7, cy - 36);
  cairo_line_to(cr, cx + 2.5, cy - 36);
  cairo_line_to(cr, cx + 4.5, cy + 6);
  cairo_close_path(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 6, 0, cx + 6, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.10, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 1.0, 0.55, 0.50);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.05, 0.10);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The hub is drawn last, over the shaft. The gold disc of radius 5 on the ink disc of radius 7
  // leaves a ring 2 wide.
  cairo_arc(cr, cx, cy, 7, 0, 2 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 5, 0, 2 * kArtPi);
  SetColour(cr, kArtGold);
  cairo_fill(cr);
  GlossSpot(cr, cx - 1.5, cy - 2, 2.5, 1.8, 0.9);
}

// The eyeball in the top-left quarter, its pupil up.
void DrawEyeball(cairo_t* cr, int, int) {
  double c = 16, r = 13.5;
  cairo_arc(cr, c, c, r, 0, 2 * kArtPi);
  // The inner circle is shifted up and left to put the highlight there; it must stay inside the
  // outer one for the gradient to cover the whole ball.
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 4, c - 4, 1, c, c, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.75, 0.96, 0.97, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.78, 0.90);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern while it is the source, so this only gives
  // up ours.
  cairo_pattern_destroy(p);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The iris spans y 4.5 to 15.5, one texel below the inner edge of the ball's outline at 3.5.
  cairo_arc(cr, c, c - 6, 5.5, 0, 2 * kArtPi);
  SetColour(cr, {0.20, 0.45, 0.25, 1});
  cairo_fill(cr);
  cairo_arc(cr, c, c - 6, 3.2, 0, 2 * kArtPi);
  SetColour(cr, {0.03, 0.05, 0.12, 1});
  cairo_fill(cr);
  cairo_arc(cr, c - 1.5, c - 8, 1.3, 0, 2 * kArtPi);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

// The alarm bell: the dome (top-left quarter, pivot (17, 22)), its hammer
// (top-right, pivot (21, 26)) and the ringing marks (bottom quarters).
void DrawClockChime(cairo_t* cr, int, int) {
  cairo_move_to(cr, 3, 25);
  cairo_curve_to(cr, 4, 10, 8, 5, 16, 5);
  cairo_curve_to(cr, 24, 5, 28, 10, 29, 25);
  cairo_close_path(cr);
  SetColour(cr, kArtGoldDark);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(3, 0, 29, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.55, 0.05);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 1.0, 0.95, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.48, 0.02);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The rim spans y 23 to 28 and so hides the outline along the dome's flat bottom at y = 25; it
  // has to come after the dome.
  RoundedRect(cr, 1.5, 23, 29, 5, 2.5);
  SetColour(cr, kArtGoldDark);
  cairo_fill(cr);
  cairo_arc(cr, 16, 4, 2.8, 0, 2 * kArtPi);
  SetColour(cr, kArtGoldDark);
  cairo_fill(cr);
  // the hammer
  cairo_move_to(cr, 32 + 21, 26);
  cairo_line_to(cr, 32 + 12, 10);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The head goes over the handle's round end, so the joint does not show.
  cairo_arc(cr, 32 + 11, 9, 4.5, 0, 2 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  cairo_arc(cr, 32 + 11, 9, 3, 0, 2 * kArtPi);
  SetColour(cr, {0.95, 0.3, 0.3, 1});
  cairo_fill(cr);
  // ringing marks, left and right
  for (int side = 0; side < 2; side++) {
    // Both sets of arcs bulge outwards: the left one is centred at x = 22 and faces left (angle
    // pi), the right one at x = 42 and faces right (angle 0).
    double ox = side * 32, cx = ox + (side == 0 ? 22 : 10), cy = 32 + 16;
    double a = side == 0 ? kArtPi : 0;
    for (int k = 0; k < 2; k++) {
      double r = 8 + k * 6;
      // Ink 3.6 wide, then white 1.6 wide on top, leaves a border of 1 on either side.
      // cairo_stroke clears the path, so each pass builds the arc again.
      for (int pass = 0; pass < 2; pass++) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a - 0.6, a + 0.6);
        SetColour(cr, pass == 0 ? kArtInk : kWhite);
        cairo_set_line_width(cr, pass == 0 ? 3.6 : 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    }
  }
}

// The snail shell that covers the clock (dial centre at image (71, 71)).
void DrawSnailShell(cairo_t* cr, int, int) {
  double cx = 70, cy = 70, r = 56;
  cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 18, cy - 20, 4, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.90, 0.80);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.92, 0.55, 0.42);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.28, 0.20);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.32, 0.12, 0.08, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (int i = 0; i <= 160; i++) {
    // The spiral starts at the top and runs clockwise for 2.75 turns while its radius shrinks
    // evenly from 52 to 0. Halfway, at i = 80, it has turned 495 degrees and the radius is 26.
    // Neighbouring turns lie about 19 apart, well clear of the line's width of 4.
    double t = i / 160.0, a = -kArtPi / 2 + t * 2.75 * 2 * kArtPi, rr = r - 4 - t * (r - 8);
    double x = cx + cos(a) * rr * (1 - 0.0 * t), y = cy + sin(a) * rr;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, cx + (x - cx) * (1 - t * 0.05), y);
  }
  SetColour(cr, {0.40, 0.15, 0.10, 0.9});
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  GlossSpot(cr, cx - 20, cy - 24, 16, 9, 0.6);
}

// The two mushrooms standing on the bottom of their rectangles: the
// single-pieces one (top-left quarter) and the reversed-controls one.
static void Mushroom(cairo_t* cr, double cx, double bottom, double capW, double height, tColour cap, bool swirl) {
  // The stem ends 1 above the bottom, which leaves room for the outer 0.8 of its outline. Its top
  // reaches 0.05 of the height above the cap's base, so the cap, drawn later, hides the join.
  RoundedRect(cr, cx - capW * 0.16, bottom - height * 0.55, capW * 0.32, height * 0.55 - 1, capW * 0.1);
  SetColour(cr, {0.98, 0.94, 0.84, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  double capY = bottom - height * 0.5;
  cairo_move_to(cr, cx - capW / 2, capY);
  // The control points lie at the full height, but such a curve rises only three quarters of the
  // way to them. The cap's top is therefore at 0.875 of the height: 24.5 for a height of 28.
  cairo_curve_to(cr, cx - capW / 2, bottom - height, cx + capW / 2, bottom - height, cx + capW / 2, capY);
  cairo_close_path(cr);
  // The small circle must stay inside the large one, or parts of the cap get no paint. A cap much
  // narrower than its height would break this.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - capW * 0.15, bottom - height * 0.85, 1, cx, capY, capW * 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.4, cap.r, cap.g, cap.b);
  cairo_pattern_add_color_stop_rgb(p, 1, cap.r * 0.6, cap.g * 0.6, cap.b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (swirl) {
    // Stopping at 5.3 radians instead of a full turn leaves the ring open.
    cairo_arc(cr, cx, capY - height * 0.18, capW * 0.14, 0.3, 5.3);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  } else {
    for (int k = -1; k <= 1; k++) {
      // The middle spot sits higher than the outer two, following the curve of the cap.
      cairo_arc(cr, cx + k * capW * 0.25, capY - height * (k ? 0.12 : 0.26), capW * 0.07, 0, 2 * kArtPi);
      SetColour(cr, kWhite);
      cairo_fill(cr);
    }
  }
}
// The second cap spans x 29 to 61, so it crosses the middle line of the image. The two still do
// not touch, as the first ends above y = 31 and the second begins near y = 38.
void DrawMushrooms(cairo_t* cr, int, int) {
  Mushroom(cr, 16, 31, 26, 28, {0.95, 0.20, 0.20, 1}, false);
  Mushroom(cr, 45, 63, 32, 28, {0.60, 0.30, 0.90, 1}, true);
}

// The lag icons: signal bars, all green (steady), two yellow, one red.
void DrawFrameRate(cairo_t* cr, int, int) {
  // The top-left texel of a 32 x 32 icon, how many bars are lit counting from the shortest, and
  // the colour of the lit ones.
  struct tLag {
    double x, y;
    int bars;
    tColour colour;
  };
  static const tLag kLags[3] = {{0, 32, 3, {0.30, 0.85, 0.30, 1}},
                                {32, 0, 2, {1.0, 0.85, 0.20, 1}},
                                {0, 0, 1, {0.95, 0.25, 0.20, 1}}};
  for (const tLag& l : kLags) {
    for (int b = 0; b < 3; b++) {
      double bh = 8 + b * 7, bx = l.x + 4 + b * 9, by = l.y + 28 - bh;
      RoundedRect(cr, bx, by, 7, bh, 1.5);
      // Unlit bars are drawn pale rather than left out, so the three icons keep the same outline.
      SetColour(cr, b < l.bars ? l.colour : WithAlpha({0.85, 0.88, 0.95, 1}, 0.8));
      cairo_fill_preserve(cr);
      SetColour(cr, kArtInk);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
}
