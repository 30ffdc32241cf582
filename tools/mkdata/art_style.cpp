// The shared look of the game's pictures (see art_style.h).
#include "art_style.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

// Holds the colours and drawing routines the pictures share, all painting into a cairo context
// that the caller supplies. Most shapes are made the same way: build a path, fill it with a
// gradient or flat colour, and outline it. Functions ending in Path only add to the current path
// and leave the painting to the caller, while those ending in Draw paint. Irregular details come
// from ArtNoise, which depends on nothing but its arguments, so the same seed gives the same
// picture on each run.
const tTubeStyle kTubeBlue = {{0.18, 0.45, 0.98, 1}, {0.04, 0.10, 0.38, 1}, {0.72, 0.88, 1.00, 1}};
const tTubeStyle kTubePlaced = {{1.00, 0.58, 0.10, 1}, {0.42, 0.18, 0.02, 1}, {1.00, 0.92, 0.62, 1}};
const tTubeStyle kTubeGreen = {{0.22, 0.80, 0.22, 1}, {0.03, 0.30, 0.05, 1}, {0.78, 1.00, 0.70, 1}};
const tTubeStyle kTubeRed = {{0.92, 0.14, 0.16, 1}, {0.36, 0.02, 0.04, 1}, {1.00, 0.70, 0.66, 1}};
const tTubeStyle kTubeSteel = {{0.58, 0.62, 0.68, 1}, {0.16, 0.18, 0.24, 1}, {0.95, 0.97, 1.00, 1}};
const tTubeStyle kTubeSteelBlue = {{0.50, 0.62, 0.80, 1}, {0.08, 0.14, 0.32, 1}, {0.92, 0.96, 1.00, 1}};
const tTubeStyle kTubeDebris = {{0.58, 0.48, 0.38, 1}, {0.22, 0.15, 0.09, 1}, {0.80, 0.72, 0.62, 1}};

const tColour kArtInk = {0.07, 0.12, 0.32, 1};
const tColour kArtCream = {1.00, 0.98, 0.88, 1};
const tColour kArtGold = {1.00, 0.80, 0.18, 1};
const tColour kArtGoldDark = {0.55, 0.32, 0.02, 1};
const tColour kArtCloud = {1.00, 1.00, 1.00, 1};
const tColour kArtCloudShade = {0.78, 0.86, 0.96, 1};
const tColour kArtCloudRim = {0.36, 0.52, 0.76, 1};
// The red part is 233 / 255, so it falls on the byte value 233 when drawn into an 8-bit surface.
const tColour kArtPanel = {0.9137255, 1.0, 1.0, 1};
const tColour kArtStone = {0.56, 0.60, 0.66, 1};
const tColour kArtLeaf = {0.28, 0.66, 0.22, 1};
const tColour kArtBark = {0.52, 0.33, 0.18, 1};

// Hashes the three numbers in unsigned arithmetic, where overflow wraps by definition, so negative
// coordinates work too. The low 24 bits divided by 2^24 give a value from 0 up to but not
// including 1.
double ArtNoise(int x, int y, int seed) {
  uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / (double)0x1000000;
}

static void Stop(cairo_pattern_t* p, double at, tColour c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// The tube's cross-section, symmetric about its middle so that a piece
// turned any way joins its neighbours.
static void TubeProfile(cairo_pattern_t* p, const tTubeStyle& s) {
  // The stops mirror each other about 0.50: 0.11 with 0.89, 0.15 with 0.85, 0.34 with 0.66.
  // Changing one means changing its twin, or turned pieces no longer match at their joints.
  Stop(p, 0.00, s.rim);
  Stop(p, 0.11, s.rim);
  Stop(p, 0.15, Shade(s.body, 0.72));
  Stop(p, 0.34, s.body);
  Stop(p, 0.50, s.shine);
  Stop(p, 0.66, s.body);
  Stop(p, 0.85, Shade(s.body, 0.72));
  Stop(p, 0.89, s.rim);
  Stop(p, 1.00, s.rim);
}

// Handles only tubes along an axis. A line whose y values are equal is horizontal; anything else
// is drawn as vertical at x0, and x1 is ignored. The gradient runs across the tube, from one edge
// to the other.
void TubeStraight(cairo_t* cr, double x0, double y0, double x1, double y1, const tTubeStyle& s, double hw) {
  cairo_pattern_t* p;
  if (fabs(y1 - y0) < 1e-9) {
    // The ends may come in either order; sorting them keeps the rectangle's width positive.
    if (x1 < x0) std::swap(x0, x1);
    cairo_rectangle(cr, x0, y0 - hw, x1 - x0, 2 * hw);
    p = cairo_pattern_create_linear(0, y0 - hw, 0, y0 + hw);
  } else {
    if (y1 < y0) std::swap(y0, y1);
    cairo_rectangle(cr, x0 - hw, y0, 2 * hw, y1 - y0);
    p = cairo_pattern_create_linear(x0 - hw, 0, x0 + hw, 0);
  }
  TubeProfile(p, s);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Traces the outer arc forwards and the inner arc backwards, then closes the path, which gives a
// bent band. The radial gradient runs from the inner to the outer edge, so the same profile lines
// up with a straight tube's. r must not be smaller than hw, or the inner radius turns negative.
void TubeArc(cairo_t* cr, double ax, double ay, double r, double a0, double a1, const tTubeStyle& s, double hw) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, ax, ay, r + hw, a0, a1);
  cairo_arc_negative(cr, ax, ay, r - hw, a1, a0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(ax, ay, r - hw, ax, ay, r + hw);
  TubeProfile(p, s);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void PathPieceDraw(cairo_t* cr, double cx, double cy, int shape, const tTubeStyle& s) {
  const double hw = kTubeHalfWidth, reach = kTubeReach;
  if (shape == kArtStraight) {
    TubeStraight(cr, cx - reach, cy, cx + reach, cy, s, hw);
  } else if (shape == kArtCurve) {
    // The curve joins the lower side to the right side. With its centre at (cx + 25, cy + 25) and
    // radius 25, the arc starts at (cx, cy + 25) and ends at (cx + 25, cy).
    TubeArc(cr, cx + 25, cy + 25, 25, kArtPi, 1.5 * kArtPi, s, hw);
    // The straight ends begin at 24.5, half a unit inside the arc's end at 25, so the overlap
    // hides the faint seam that two antialiased edges would leave.
    TubeStraight(cr, cx, cy + 24.5, cx, cy + reach, s, hw);
    TubeStraight(cr, cx + 24.5, cy, cx + reach, cy, s, hw);
  } else {
    TubeStraight(cr, cx - reach, cy, cx + reach, cy, s, hw);
    // the vertical tube bridges the horizontal one with a soft shadow
    cairo_rectangle(cr, cx - hw - 3, cy - hw - 2, 2 * hw + 6, 2 * hw + 4);
    SetColour(cr, WithAlpha(s.rim, 0.45));
    cairo_fill(cr);
    // Drawn after the shadow, which it covers except for a strip 3 wide on either side. That is
    // what makes this tube seem to pass over the other.
    TubeStraight(cr, cx, cy - reach, cx, cy + reach, s, hw);
  }
}

// Adds the middle line of the same three shapes to the path without painting, so the caller picks
// width and colour. Its geometry has to follow PathPieceDraw, or a line drawn with it leaves the
// tube.
void PathPieceCentreLine(cairo_t* cr, double cx, double cy, int shape) {
  const double reach = kTubeReach;
  if (shape == kArtStraight) {
    cairo_move_to(cr, cx - reach, cy);
    cairo_line_to(cr, cx + reach, cy);
  } else if (shape == kArtCurve) {
    // The curve is one unbroken line from the bottom to the right: the first stretch ends at (cx,
    // cy + 25), just where the arc begins.
    cairo_move_to(cr, cx, cy + reach);
    cairo_line_to(cr, cx, cy + 25);
    cairo_arc(cr, cx + 25, cy + 25, 25, kArtPi, 1.5 * kArtPi);
    cairo_line_to(cr, cx + reach, cy);
  } else {
    cairo_move_to(cr, cx - reach, cy);
    cairo_line_to(cr, cx + reach, cy);
    // A new move_to starts a separate line, so the two strokes of the crossing are not joined at
    // their ends.
    cairo_move_to(cr, cx, cy - reach);
    cairo_line_to(cr, cx, cy + reach);
  }
}

void TubeRingDraw(cairo_t* cr, double cx, double cy, double r, const tTubeStyle& s, double rimWidth,
                  double bodyWidth, double shineWidth) {
  const tColour colours[3] = {s.rim, s.body, s.shine};
  const double widths[3] = {rimWidth, bodyWidth, shineWidth};
  // The widest stroke comes first and the narrower ones cover its middle. The loop stops at the
  // first width that is not positive, so a bodyWidth of 0 drops the shine as well.
  for (int k = 0; k < 3 && widths[k] > 0; k++) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
    SetColour(cr, colours[k]);
    cairo_set_line_width(cr, widths[k]);
    cairo_stroke(cr);
  }
}

// --- clouds -------------------------------------------------------------------

static void PuffCircles(cairo_t* cr, double cx, double cy, double r, int lumps, int seed, double grow) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + r * 0.06, r * 0.70 + grow, 0, 2 * kArtPi);
  for (int i = 0; i < lumps; i++) {
    // Spreads the lumps evenly from the top and moves each forward by up to 0.35 of a step. With 8
    // lumps the step is 45 degrees and the shift at most 15.75.
    double a = 2 * kArtPi * (i + 0.35 * ArtNoise(i, 1, seed)) / lumps - kArtPi / 2;
    double br = r * (0.36 + 0.08 * ArtNoise(i, 2, seed));
    // Placing the centre at r - br makes the lump's far edge touch r whatever its size: for r 100,
    // a lump of 40 sits at 60.
    double d = r - br;
    // y grows downwards, so a positive sine means the lower half, where lumps are pulled in to
    // 0.85 of their height.
    double flat = sin(a) > 0.3 ? 0.85 : 1.0;  // flatter underneath
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + cos(a) * d, cy + sin(a) * d * flat, br + grow, 0, 2 * kArtPi);
  }
}

// Gives the outline that PuffBodyDraw fills for the same arguments, for callers that want to clip
// to it or paint it differently.
void PuffPath(cairo_t* cr, double cx, double cy, double r, int lumps, int seed) {
  PuffCircles(cr, cx, cy, r, lumps, seed, 0);
}

void PuffBodyDraw(cairo_t* cr, double cx, double cy, double r, int lumps, int seed, tColour body) {
  PuffCircles(cr, cx, cy, r, lumps, seed, 0);
  // The light spot lies up and to the left of the middle, while the outer circle, a little larger
  // than the puff, keeps the gradient going to the tips of the lumps.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.45, r * 0.1, cx, cy, r * 1.15);
  Stop(p, 0.0, Shade(body, 1.6));
  Stop(p, 0.5, body);
  // Red is lowered the most and blue the least, 0.80 against 0.97, so the edge shades towards blue
  // rather than grey.
  Stop(p, 1.0, {body.r * 0.80, body.g * 0.87, body.b * 0.97, body.a});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Draw this before the body, with the same centre, r, lumps and seed; only then does an even band
// of width grow stay visible around it.
void PuffRimDraw(cairo_t* cr, double cx, double cy, double r, int lumps, int seed, double grow, tColour rim) {
  PuffCircles(cr, cx, cy, r, lumps, seed, grow);
  SetColour(cr, rim);
  cairo_fill(cr);
}

static void BankCircles(cairo_t* cr, double x, double y, double w, double h, int seed, double grow) {
  // Longer banks get more bumps: w 200 and h 50 give 200 / 21 = 9.5, cut to 9, plus 1, so 10.
  // Short ones still get 3. h must not be zero.
  int n = (int)(w / (h * 0.42)) + 1;
  if (n < 3) n = 3;
  for (int i = 0; i < n; i++) {
    double t = (i + 0.5) / n;
    // t runs through the middles of n equal slots, so the bumps stay between 12 and 88 percent of
    // the width. The two end circles below fill the rest.
    double bx = x + w * (0.12 + 0.76 * t);
    // Rises from near 0 at the ends to 1 in the middle, making the middle bumps both larger and
    // higher.
    double arch = sin(t * kArtPi);
    double br = h * (0.22 + 0.14 * arch + 0.05 * ArtNoise(i, 3, seed));
    double by = y + h * 0.5 - h * 0.18 * arch + br * 0.1;
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by - h * 0.06, br + grow, 0, 2 * kArtPi);
    double lr = h * (0.18 + 0.05 * ArtNoise(i, 4, seed));
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx + w * 0.03, y + h - lr - 2 - h * 0.04, lr + grow, 0, 2 * kArtPi);
  }
  double ends = h * 0.26;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + ends + 2, y + h * 0.6, ends + grow, 0, 2 * kArtPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - ends - 2, y + h * 0.6, ends + grow, 0, 2 * kArtPi);
  // Closes the gaps between the upper and lower rows of circles, so the bank has no holes.
  RoundedRect(cr, x + w * 0.12 - grow, y + h * 0.3 - grow, w * 0.76 + 2 * grow, h * 0.58 + 2 * grow, h * 0.2);
}

void CloudBankDraw(cairo_t* cr, double x, double y, double w, double h, int seed, tColour body) {
  // The rim is 5 percent of the height but at least 2: 5 for h 100, 2 for h 20. The bank is then
  // drawn smaller by the same amount on each side to make room for it.
  double g = h * 0.05 > 2 ? h * 0.05 : 2;
  BankCircles(cr, x + g, y + g, w - 2 * g, h - 2 * g, seed, g);
  SetColour(cr, kArtCloudRim);
  cairo_fill(cr);
  // Filling used up the path, so the bank is built again without growth. The seed has to be the
  // same, or the bumps would not sit inside their rim.
  BankCircles(cr, x + g, y + g, w - 2 * g, h - 2 * g, seed, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Stop(p, 0.0, Shade(body, 1.5));
  Stop(p, 0.55, body);
  Stop(p, 1.0, Shade(body, 0.84));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// --- stone, buttons, lettering ------------------------------------------------

void StoneSlabDraw(cairo_t* cr, double x, double y, double w, double h, double radius, tColour base, int seed) {
  RoundedRect(cr, x, y, w, h, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Stop(p, 0, Shade(base, 1.25));
  Stop(p, 1, Shade(base, 0.8));
  cairo_set_source(cr, p);
  // The path is kept because the clip below uses the same outline.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // Holds the speckles inside the slab. The restore after the loop lifts the clip again so that it
  // does not cut the bevel and outline.
  cairo_clip_preserve(cr);
  // One speckle for every 40 square units: a slab of 120 by 40 gets 120.
  int n = (int)(w * h / 40);
  for (int i = 0; i < n; i++) {
    // The second argument of ArtNoise differs for x, y, size and tint, which gives four unrelated
    // series from one seed.
    double px = x + ArtNoise(i, 5, seed) * w, py = y + ArtNoise(i, 6, seed) * h;
    double pr = 0.6 + 1.6 * ArtNoise(i, 7, seed);
    bool light = ArtNoise(i, 8, seed) > 0.5;
    cairo_new_path(cr);
    cairo_arc(cr, px, py, pr, 0, 2 * kArtPi);
    SetColour(cr, light ? WithAlpha(kWhite, 0.13) : WithAlpha(Shade(base, 0.4), 0.16));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // bevel: light along the top, dark outline around
  RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius > 2 ? radius - 2 : 0);
  SetColour(cr, WithAlpha(kWhite, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The inset of 0.75 is half the line width, so the outer edge of the outline falls on the slab's
  // own edge.
  RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius);
  SetColour(cr, Shade(base, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Paints whatever path is current and uses it up. outline is the full stroke width, centred on the
// path, so half of it lies outside the shape.
void GradientInkedFill(cairo_t* cr, double x0, double y0, double x1, double y1, tColour from, tColour to,
                       double outline) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  Stop(p, 0, from);
  Stop(p, 1, to);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void ButtonDraw(cairo_t* cr, double x, double y, double w, double h, tColour face) {
  // Half the height as corner radius gives round ends.
  double r = h / 2;
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Stop(p, 0, Shade(face, 1.35));
  Stop(p, 0.5, face);
  Stop(p, 1, Shade(face, 0.7));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Shade(face, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The gloss bar starts half a radius in and has its own round ends: for h 40 it begins 10 from
  // the left, is 15.2 high and has corners of 7.6.
  RoundedRect(cr, x + r * 0.5, y + 2.5, w - r, h * 0.38, h * 0.19);
  SetColour(cr, WithAlpha(kWhite, 0.45));
  cairo_fill(cr);
}

// Measuring and drawing both set the font here, so measured sizes hold for the text that is
// painted.
static void TextFace(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Expects the text's outline as the current path. The stroke is twice ow wide because the fill
// then covers its inner half: ow 2 strokes 4 and leaves 2 showing. An ow of 0 skips the outline.
static void TextPaint(cairo_t* cr, double top, double bottom, tColour c0, tColour c1, tColour outline, double ow) {
  if (ow > 0) {
    SetColour(cr, outline);
    cairo_set_line_width(cr, ow * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  Stop(p, 0, c0);
  Stop(p, 1, c1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void OutlinedTextDraw(cairo_t* cr, double x, double y, double w, double h, const char* text, double size,
                      tColour top, tColour bottom, tColour outline, double ow) {
  cairo_save(cr);
  cairo_text_extents_t e;
  double sx = 1;
  // Shrinks the font in quarter steps until text and outline fit the height. It gives up at size
  // 5, so text in a very low box can still stick out.
  for (;;) {
    TextFace(cr, size);
    cairo_text_extents(cr, text, &e);
    if (e.height + 2 * ow <= h || size <= 5) break;
    size -= 0.25;
  }
  // Width is handled by squeezing rather than by a smaller font: w 100, ow 2 and text 120 wide
  // give 96 / 120 = 0.8.
  if (e.width + 2 * ow > w) sx = (w - 2 * ow) / e.width;  // squeeze long words sideways
  // Subtracting the bearings centres the visible ink instead of the pen's start and baseline.
  double tx = x + (w - e.width * sx) / 2 - e.x_bearing * sx;
  double ty = y + (h - e.height) / 2 - e.y_bearing;
  cairo_translate(cr, tx, ty);
  cairo_scale(cr, sx, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  // The path already holds the squeezed letters, so dropping the scale here keeps the outline
  // equally thick on all sides. It drops the caller's transform too, and the gradient is placed by
  // ty alone, so the context should come in without one.
  cairo_identity_matrix(cr);
  TextPaint(cr, ty + e.y_bearing, ty + e.y_bearing + e.height, top, bottom, outline, ow);
  cairo_restore(cr);
}

// Draws from a pen position on the baseline and returns the advance used, so that the caller can
// set the next text behind it. A maxWidth of 0 or less means no limit: an advance of 120 with a
// limit of 90 is squeezed by 0.75 and returns 90.
double OutlinedTextAt(cairo_t* cr, double x, double baseline, const char* text, double size, tColour top,
                      tColour bottom, tColour outline, double ow, double maxWidth) {
  cairo_save(cr);
  TextFace(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  double sx = maxWidth > 0 && e.x_advance > maxWidth ? maxWidth / e.x_advance : 1;
  cairo_translate(cr, x, baseline);
  cairo_scale(cr, sx, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text);
  cairo_identity_matrix(cr);
  TextPaint(cr, baseline + e.y_bearing, baseline + e.y_bearing + e.height, top, bottom, outline, ow);
  cairo_restore(cr);
  return e.x_advance * sx;
}

// Tells how far OutlinedTextAt would move without a width limit. Save and restore keep the
// caller's font as it was.
double OutlinedTextAdvance(cairo_t* cr, const char* text, double size) {
  cairo_save(cr);
  TextFace(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_restore(cr);
  return e.x_advance;
}

// --- small shapes -------------------------------------------------------------

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  // Visits outer and inner corners in turn: 5 points make 10 corners, 36 degrees apart. With turn
  // 0 the first one points straight up.
  for (int i = 0; i < points * 2; i++) {
    double a = -kArtPi / 2 + turn + kArtPi * i / points;
    double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + cos(a) * r, cy + sin(a) * r);
    else cairo_line_to(cr, cx + cos(a) * r, cy + sin(a) * r);
  }
  cairo_close_path(cr);
}

void GlossyStarDraw(cairo_t* cr, double cx, double cy, double outer, double turn, tColour body, tColour rim) {
  StarPath(cr, cx, cy, outer, outer * 0.48, 5, turn);
  SetColour(cr, rim);
  // The fill afterwards hides the inner half of this stroke: outer 20 gives 3.2, of which 1.6
  // shows. The minimum of 1.2 keeps the rim visible on small stars.
  cairo_set_line_width(cr, outer * 0.16 > 1.2 ? outer * 0.16 : 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - outer * 0.2, cy - outer * 0.3, outer * 0.05, cx, cy, outer);
  Stop(p, 0, Shade(body, 1.7));
  Stop(p, 0.6, body);
  Stop(p, 1, Shade(body, 0.85));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Runs from the bottom tip over the left lobe to the notch, then back over the right lobe. The
// right half repeats the left offsets with the sign of x changed, so edit them in pairs.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.42);
  cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.05, cx - s * 0.62, cy - s * 0.42, cx - s * 0.28, cy - s * 0.44);
  cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.45, cx - s * 0.02, cy - s * 0.3, cx, cy - s * 0.22);
  cairo_curve_to(cr, cx + s * 0.02, cy - s * 0.3, cx + s * 0.1, cy - s * 0.45, cx + s * 0.28, cy - s * 0.44);
  cairo_curve_to(cr, cx + s * 0.62, cy - s * 0.42, cx + s * 0.55, cy + s * 0.05, cx, cy + s * 0.42);
  cairo_close_path(cr);
}

// Draws a unit circle with a fading white gradient and lets the scale stretch it into an ellipse.
// rx and ry must not be zero, since cairo rejects such a scale and the context then stays in
// error. The current path should be empty, as the circle is added to it.
void GlossSpot(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void LemonBodyDraw(cairo_t* cr, double cx, double cy, double rx, double ry, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_new_path(cr);
  // Only the path is built under this scale. After the restore the pen is round again, so the
  // outline has the same width all round the ellipse.
  cairo_save(cr);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, ry * 0.93, rx * 0.22, 0, 2 * kArtPi);  // the nub at the tip
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -ry * 0.93, rx * 0.18, 0, 2 * kArtPi);
  SetColour(cr, {0.55, 0.36, 0.02, 1});
  cairo_set_line_width(cr, 2.2);
  // This strokes the nubs' full circles, also where they lie inside the body; the fill that
  // follows covers those inner lines.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-rx * 0.35, -ry * 0.35, rx * 0.1, 0, 0, ry * 1.1);
  Stop(p, 0, {1.0, 1.0, 0.75, 1});
  Stop(p, 0.5, {1.0, 0.90, 0.18, 1});
  Stop(p, 1, {0.95, 0.68, 0.05, 1});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  GlossSpot(cr, -rx * 0.35, -ry * 0.4, rx * 0.3, ry * 0.22, 0.8);
  cairo_restore(cr);
}

// (x, y) is the stalk end and the leaf points along angle, in radians. The fill goes over the
// inner half of the dark outline, and the light vein is drawn last, from 10 to 85 percent of the
// length.
void LeafDraw(cairo_t* cr, double x, double y, double length, double angle, tColour colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.38, length * 0.75, -length * 0.3, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.38, 0, 0);
  cairo_close_path(cr);
  SetColour(cr, Shade(colour, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
  cairo_move_to(cr, length * 0.1, 0);
  cairo_line_to(cr, length * 0.85, 0);
  SetColour(cr, Shade(colour, 1.4));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CartoonEye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double open) {
  cairo_save(cr);
  // A nearly shut eye becomes a single sagging lid line, as an ellipse this flat would be little
  // more than its outline.
  if (open < 0.15) {
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.5, cx + r * 0.5, cy + r * 0.5, cx + r, cy);
    SetColour(cr, kArtInk);
    cairo_set_line_width(cr, r * 0.35 > 1.2 ? r * 0.35 : 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  cairo_translate(cr, cx, cy);
  cairo_save(cr);
  cairo_scale(cr, r * 0.85, r * open);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  SetColour(cr, kWhite);
  cairo_fill_preserve(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, r * 0.2 > 1 ? r * 0.2 : 1);
  cairo_stroke(cr);
  // Repeats the white's ellipse slightly smaller as a clip, so the pupil cannot spill over the
  // outline when the eye is half closed.
  cairo_save(cr);
  cairo_scale(cr, r * 0.85, r * open);
  cairo_arc(cr, 0, 0, 0.98, 0, 2 * kArtPi);
  cairo_restore(cr);
  cairo_clip(cr);
  // A look of 1 moves the pupil by 0.35 r. Its edge then reaches 0.83 r, just inside the white's
  // half width of 0.85 r, so look values are meant to stay between -1 and 1.
  cairo_arc(cr, lookX * r * 0.35, lookY * r * 0.35, r * 0.48, 0, 2 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  cairo_arc(cr, lookX * r * 0.35 - r * 0.16, lookY * r * 0.35 - r * 0.18, r * 0.16, 0, 2 * kArtPi);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CartoonMouth(cairo_t* cr, double cx, double cy, double w, double mood, double open, tColour ink) {
  cairo_save(cr);
  // A positive mood raises the corners and lowers the middle, as y grows downwards: a smile. For w
  // 20 and mood 0.8 the bend is 7.2 and the corners rise by 2.16. A negative mood turns it into a
  // frown.
  double bend = mood * w * 0.45;
  if (open > 0.05) {
    cairo_move_to(cr, cx - w / 2, cy - bend * 0.3);
    // The lower lip sinks further as open grows, and the second curve comes back along the upper
    // lip to enclose the mouth. At 0.05 or less both would nearly meet, so one line is drawn
    // instead.
    cairo_curve_to(cr, cx - w / 4, cy + bend + open * w * 0.3, cx + w / 4, cy + bend + open * w * 0.3, cx + w / 2,
                   cy - bend * 0.3);
    cairo_curve_to(cr, cx + w / 4, cy + bend * 0.2, cx - w / 4, cy + bend * 0.2, cx - w / 2, cy - bend * 0.3);
    cairo_close_path(cr);
    SetColour(cr, {0.55, 0.08, 0.12, 1});
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, w * 0.09 > 1 ? w * 0.09 : 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, cx - w / 2, cy - bend * 0.3);
    cairo_curve_to(cr, cx - w / 4, cy + bend, cx + w / 4, cy + bend, cx + w / 2, cy - bend * 0.3);
    SetColour(cr, ink);
    cairo_set_line_width(cr, w * 0.12 > 1.2 ? w * 0.12 : 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// --- the mascot --------------------------------------------------------------

const tColour kMascotSkin = {1.00, 0.87, 0.74, 1};
const tColour kMascotHair = {0.30, 0.62, 0.96, 1};
const tColour kMascotDress = {1.00, 0.72, 0.16, 1};

// Strokes the line twice, ink first and 2.4 wider, which leaves an ink border of 1.2 on each side
// and round the ends.
static void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, tColour c) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, width + 2.4);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Fills first and strokes after, so the full outline width stays visible, half of it inside the
// shape. It uses up the path, so each part needs a new one.
static void FilledOutlined(cairo_t* cr, tColour fill, double outline) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Paints from back to front, and the order matters: bunches, hair, face and fringe each cover part
// of the one before. Sizes are multiples of head, the head's radius around (cx, headY), so bust
// and full figure share this code.
void MascotHeadDraw(cairo_t* cr, double cx, double headY, double head, double line, const tMascotLook& look) {
  cairo_save(cr);
  // the head: hair behind, the face, a fringe and two bunches
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * head * 0.98, headY - head * 0.2, head * 0.36, 0, 2 * kArtPi);
    FilledOutlined(cr, kMascotHair, line);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, headY, head * 1.04, 0, 2 * kArtPi);
  FilledOutlined(cr, kMascotHair, line);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, headY + head * 0.1);
  cairo_scale(cr, head * 0.9, head * 0.84);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  FilledOutlined(cr, kMascotSkin, line);
  cairo_new_path(cr);
  // The fringe goes from the left temple over the brow to the right and returns along a lower,
  // lopsided curve that leaves the eyes free.
  cairo_move_to(cr, cx - head * 0.92, headY - head * 0.05);
  cairo_curve_to(cr, cx - head * 0.7, headY - head * 0.9, cx + head * 0.7, headY - head * 0.9, cx + head * 0.92,
                 headY - head * 0.05);
  cairo_curve_to(cr, cx + head * 0.5, headY - head * 0.42, cx - head * 0.3, headY - head * 0.5, cx - head * 0.92,
                 headY - head * 0.05);
  cairo_close_path(cr);
  FilledOutlined(cr, kMascotHair, line);
  GlossSpot(cr, cx - head * 0.35, headY - head * 0.62, head * 0.22, head * 0.1, 0.5);
  // the face
  double eyeY = headY + head * 0.12, eyeR = head * 0.2;
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * head * 0.36;
    if (look.squeezed) {  // shut tight: > <
      cairo_new_path(cr);
      cairo_move_to(cr, ex - side * eyeR, eyeY - eyeR * 0.7);
      cairo_line_to(cr, ex + side * eyeR * 0.6, eyeY);
      cairo_line_to(cr, ex - side * eyeR, eyeY + eyeR * 0.7);
      SetColour(cr, kArtInk);
      cairo_set_line_width(cr, line * 1.4);
      cairo_stroke(cr);
    } else {
      // A wink passes an opening of 0 for the eye on the right of the picture only, which
      // CartoonEye draws as a closed lid.
      CartoonEye(cr, ex, eyeY, eyeR, look.lookX, look.lookY, side > 0 && look.wink ? 0 : look.eyes);
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * head * 0.6, eyeY + head * 0.3, head * 0.12, 0, 2 * kArtPi);
    SetColour(cr, {1.0, 0.55, 0.55, 0.55});
    cairo_fill(cr);
  }
  // A mouth of 0 or more is taken as it is. A negative one leaves the choice to the pose: half
  // open for cheering and waving, shut otherwise.
  const double mouth = look.mouth >= 0 ? look.mouth : look.pose == kMascotCheer || look.pose == kMascotWave ? 0.5 : 0;
  CartoonMouth(cr, cx, headY + head * 0.55, head * 0.38, 0.8, mouth, kArtInk);
  cairo_restore(cr);
}

void MascotDraw(cairo_t* cr, double cx, double top, double size, const tMascotLook& look) {
  cairo_save(cr);
  double u = size / 100;  // the figure is laid out on a 100-unit height
  // A bust shows no body, so its head takes more of the height: at size 200 the radius is 72
  // instead of 48.
  double head = look.bust ? 36 * u : 24 * u;  // head radius
  // The hair's radius is 1.04 heads, so a centre 1.05 heads down keeps it just below top.
  double headY = top + head * 1.05;
  double line = u * 1.6 > 1.2 ? u * 1.6 : 1.2;
  double shoulderY = headY + head * 0.95;
  if (!look.bust) {
    // the dress, the legs and the arms (behind the head)
    double hem = top + 90 * u;
    Limb(cr, cx - 7 * u, hem - 4 * u, cx - 8 * u, top + 98 * u, 5 * u, kMascotSkin);
    Limb(cr, cx + 7 * u, hem - 4 * u, cx + 8 * u, top + 98 * u, 5 * u, kMascotSkin);
    double arm = 4.5 * u;
    double handL[2] = {cx - 22 * u, shoulderY + 24 * u}, handR[2] = {cx + 22 * u, shoulderY + 24 * u};
    // The poses replace the hanging hand positions set above: waving lifts the left hand, cheering
    // lifts both, and pointing stretches the right one sideways. The arms are then drawn to
    // wherever the hands ended up.
    if (look.pose == kMascotWave || look.pose == kMascotCheer) handL[0] = cx - 36 * u, handL[1] = top + 28 * u;
    if (look.pose == kMascotCheer) handR[0] = cx + 36 * u, handR[1] = top + 28 * u;
    if (look.pose == kMascotPoint) handR[0] = cx + 40 * u, handR[1] = shoulderY + 2 * u;
    Limb(cr, cx - 9 * u, shoulderY + 4 * u, handL[0], handL[1], arm, kMascotSkin);
    Limb(cr, cx + 9 * u, shoulderY + 4 * u, handR[0], handR[1], arm, kMascotSkin);
    for (const double* hand : {handL, handR}) {
      cairo_new_path(cr);
      cairo_arc(cr, hand[0], hand[1], 4 * u, 0, 2 * kArtPi);
      FilledOutlined(cr, kMascotSkin, line);
    }
    cairo_new_path(cr);
    // The dress comes after the limbs so that it hides their upper ends at the shoulders and hem.
    cairo_move_to(cr, cx - 8 * u, shoulderY);
    cairo_curve_to(cr, cx - 16 * u, shoulderY + 18 * u, cx - 22 * u, hem - 6 * u, cx - 24 * u, hem);
    cairo_curve_to(cr, cx - 8 * u, hem + 4 * u, cx + 8 * u, hem + 4 * u, cx + 24 * u, hem);
    cairo_curve_to(cr, cx + 22 * u, hem - 6 * u, cx + 16 * u, shoulderY + 18 * u, cx + 8 * u, shoulderY);
    cairo_close_path(cr);
    FilledOutlined(cr, kMascotDress, line);
    GlossSpot(cr, cx - 8 * u, shoulderY + 14 * u, 4 * u, 8 * u, 0.45);
  } else {
    // shoulders in the dress
    cairo_new_path(cr);
    cairo_move_to(cr, cx - head * 0.9, top + size);
    cairo_curve_to(cr, cx - head * 0.85, shoulderY, cx + head * 0.85, shoulderY, cx + head * 0.9, top + size);
    cairo_close_path(cr);
    FilledOutlined(cr, kMascotDress, line);
  }
  // The head goes last, over the neckline, in both variants.
  MascotHeadDraw(cr, cx, headY, head, line, look);
  cairo_restore(cr);
}

// Has draw paint into a surface of its own and copies that reversed onto the w by h area at the
// origin, so a left and a right version can share one routine.
void MirrorOf(cairo_t* cr, int w, int h, void (*draw)(cairo_t*, int, int)) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  draw(c, w, h);
  cairo_destroy(c);
  cairo_surface_flush(s);
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
  cairo_matrix_t m;
  // A pattern matrix maps target to source, here x to w - x: the first column, centred on 0.5,
  // reads w - 0.5, the last one.
  cairo_matrix_init(&m, -1, 0, 0, 1, w, 0);
  cairo_pattern_set_matrix(p, &m);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  // Replaces the target instead of blending, so transparent pixels of the mirrored picture are
  // copied too and nothing older shows through.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

void FrameMarginClear(cairo_t* cr, double x, double y, double w, double h, double margin) {
  cairo_save(cr);
  // With the even-odd rule the inner rectangle becomes a hole, so only the band between the two is
  // cleared to transparent. A 64 by 64 frame with margin 2 keeps its inner 60 by 60; the margin
  // must stay below half of either side.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, x, y, w, h);
  cairo_rectangle(cr, x + margin, y + margin, w - 2 * margin, h - 2 * margin);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}
