// The special pieces: star and its changes, nova, droplet faces, balloon,
// gold coin, heart, morph, mystery faces, and the ready, paused and
// multiplier signs.
#include <cmath>
#include <cstdio>

#include "art_style.h"
#include "images.h"

// Paints each piece with layered cairo paths: a body filled with an off-centre radial gradient, in
// most cases a darker outline, then gloss, faces or sparkles on top, so the order of the calls is
// the stacking order. Single images centre themselves on half the width, while strips take the
// height as the side of a square frame and centre frame f at f * h + h / 2. Shared helpers receive
// a centre and work outward from it, which lets the same gem, star or face serve several images.
// Much of the geometry is in fixed pixels, so a different image size moves those shapes without
// scaling them.
static const tColour kStarBody = {1.00, 0.96, 0.62, 1};
static const tColour kStarRim = {0.80, 0.50, 0.05, 1};

static void Twinkle(cairo_t* cr, double x, double y, double s, double alpha) {
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.15, y - s * 0.15, x + s * 0.15, y - s * 0.15, x + s, y);
  cairo_curve_to(cr, x + s * 0.15, y + s * 0.15, x + s * 0.15, y + s * 0.15, x, y + s);
  cairo_curve_to(cr, x - s * 0.15, y + s * 0.15, x - s * 0.15, y + s * 0.15, x - s, y);
  cairo_curve_to(cr, x - s * 0.15, y - s * 0.15, x - s * 0.15, y - s * 0.15, x, y - s);
  cairo_close_path(cr);
  SetColour(cr, WithAlpha(kWhite, alpha));
  cairo_fill(cr);
}

void DrawStar(cairo_t* cr, int w, int) {
  // Size 28, turn 0 and the two colours are also what frame 0 of the change strips uses; change
  // them together, or the star will jump when a change starts.
  GlossyStarDraw(cr, w / 2.0, w / 2.0 + 1.5, 28, 0, kStarBody, kStarRim);
  GlossSpot(cr, w / 2.0 - 6, w / 2.0 - 6, 7, 4, 0.7);
}

// A multiplier gem: the kind's colour with its number.
static void MultiplierGem(cairo_t* cr, double cx, double cy, double r, tColour colour, const char* text) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
  // The small bright circle sits up and to the left but wholly inside the gem's edge, as the
  // gradient needs to cover the whole disc. The pure colour is reached at 45% of the way and the
  // 0.6 shade at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.45, colour.r, colour.g, colour.b);
  tColour dark = Shade(colour, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // The path is kept because the outline below strokes the same circle. Destroying the pattern
  // afterwards only drops this function's reference; the context holds its own while it is the
  // source.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Shade(colour, 0.3));
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  // The text box, font size and outline are all multiples of r, so the label keeps its proportions
  // while GrowBonus enlarges the gem. A null text leaves the gem blank.
  if (text) OutlinedTextDraw(cr, cx - r, cy - r * 0.62, 2 * r, r * 1.3, text, r * 1.1, kWhite, kArtCream, kArtInk, r * 0.09);
}

// Five frames of the star changing into something; `grow` draws the thing
// at size t (0..1).
static void StarChangeStrip(cairo_t* cr, int h, void (*grow)(cairo_t*, double, double, double)) {
  // t takes the values 0, 0.25, 0.5, 0.75 and 1, and the star shrinks through 28, 22.75, 17.5,
  // 12.25 and 7 while turning up to 1.2 radians. It is still drawn in the last frame, underneath
  // the new thing.
  for (int f = 0; f < 5; f++) {
    double cx = f * h + h / 2.0, cy = h / 2.0, t = f / 4.0;
    double starSize = 28 * (1 - 0.75 * t);
    if (starSize > 4) GlossyStarDraw(cr, cx, cy + 1, starSize, t * 1.2, kStarBody, kStarRim);
    // Frame 0 must skip this call: GrowNova has fixed minimum sizes and would show a disc of
    // radius 8 even at t = 0.
    if (t > 0) grow(cr, cx, cy, t);
    // Sparkles belong to the three middle frames only, so both ends of the strip show just the
    // pieces. The four sit a quarter turn apart on a circle of 22, advance 0.5 radians per frame
    // and grow through 5, 6 and 7.
    if (f > 0 && f < 4) {
      for (int k = 0; k < 4; k++) {
        double a = k * kArtPi / 2 + f * 0.5;
        Twinkle(cr, cx + cos(a) * 22, cy + sin(a) * 22, 4 + f, 0.9);
      }
    }
  }
}
static void GrowBonus(cairo_t* cr, double cx, double cy, double t) {
  // The radius goes 6.5, 13, 19.5, 26. The label is left out of the first of these, where it would
  // be tiny, and appears from t = 0.5.
  MultiplierGem(cr, cx, cy, 26 * t, {0.85, 0.20, 0.70, 1}, t > 0.4 ? "x" : nullptr);
}
static void GrowLemon(cairo_t* cr, double cx, double cy, double t) {
  LemonBodyDraw(cr, cx, cy + 2, 17 * t, 21 * t, 0.5);
  // The comparison is strict, so the frame at exactly t = 0.5 has no leaf yet; it comes in at 0.75
  // and moves up with the lemon's growth.
  if (t > 0.5) LeafDraw(cr, cx + 2, cy - 18 * t, 14 * t, -0.7, kArtLeaf);
}
static void GrowNova(cairo_t* cr, double cx, double cy, double t) {
  for (int k = 0; k < 12; k++) {
    double a = k * kArtPi / 6 + t;
    // Each spike is a triangle based on a circle of radius 6, with long and short ones
    // alternating. At t = 0.25 they reach 13 and 10.5, at t = 1 they reach 34 and 24. Adding t to
    // the angle turns the whole wheel by one radian over the change.
    double len = (k % 2 ? 18 : 28) * t + 6;
    cairo_move_to(cr, cx + cos(a - 0.12) * 6, cy + sin(a - 0.12) * 6);
    cairo_line_to(cr, cx + cos(a) * len, cy + sin(a) * len);
    cairo_line_to(cr, cx + cos(a + 0.12) * 6, cy + sin(a + 0.12) * 6);
    cairo_close_path(cr);
  }
  SetColour(cr, {1, 1, 0.85, 0.85});
  cairo_fill(cr);
  // The core is drawn after the spikes to cover their bases, and its edge drops to 0.3 opacity so
  // that the rays show through instead of being cut off. Its radius grows from 10.5 to 18 over the
  // frames that use it.
  cairo_arc(cr, cx, cy, 8 + 10 * t, 0, 2 * kArtPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 8 + 10 * t);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0.3);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
void DrawStarToBonusStrip(cairo_t* cr, int, int h) { StarChangeStrip(cr, h, GrowBonus); }
void DrawStarToLemonStrip(cairo_t* cr, int, int h) { StarChangeStrip(cr, h, GrowLemon); }
void DrawStarToNovaStrip(cairo_t* cr, int, int h) { StarChangeStrip(cr, h, GrowNova); }

void DrawNova(cairo_t* cr, int w, int) {
  double c = w / 2.0;
  cairo_arc(cr, c, c, c - 2, 0, 2 * kArtPi);
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c - 2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.25, 1, 0.98, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.80, 0.30, 0.45);
  // Opacity reaches zero exactly at the disc's edge, so the halo fades out without a visible rim.
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.2, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  for (int k = 0; k < 16; k++) {
    double a = k * kArtPi / 8;
    // These lengths are fixed while the halo follows w, so an image narrower than 120 would cut
    // off the long rays that lie along the axes.
    double len = k % 2 ? 44 : 60;
    cairo_move_to(cr, c + cos(a - 0.1) * 10, c + sin(a - 0.1) * 10);
    cairo_line_to(cr, c + cos(a) * len, c + sin(a) * len);
    cairo_line_to(cr, c + cos(a + 0.1) * 10, c + sin(a + 0.1) * 10);
    cairo_close_path(cr);
  }
  // One gradient spans all rays out to 60, so the short ones stop while still fairly bright: at 44
  // the opacity is about 0.41, against 0.15 at the long tips.
  cairo_pattern_t* rays = cairo_pattern_create_radial(c, c, 8, c, c, 60);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.85, 0.3, 0.15);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  cairo_pattern_destroy(rays);
  GlossyStarDraw(cr, c, c + 1, 20, 0, {1, 1, 0.9, 1}, {1.0, 0.75, 0.2, 1});
}

// --- droplet -------------------------------------------------------------------

static void DropletBody(cairo_t* cr, double cx, double cy) {
  // The control points on either side of the widest points are vertically in line, and those
  // beside the bottom are level with it, so these joins are smooth. The tip at the top is the only
  // corner; keep those alignments when reshaping.
  cairo_move_to(cr, cx, cy - 26);
  cairo_curve_to(cr, cx + 6, cy - 15, cx + 20, cy - 6, cx + 20, cy + 7);
  cairo_curve_to(cr, cx + 20, cy + 19, cx + 11, cy + 26, cx, cy + 26);
  cairo_curve_to(cr, cx - 11, cy + 26, cx - 20, cy + 19, cx - 20, cy + 7);
  cairo_curve_to(cr, cx - 20, cy - 6, cx - 6, cy - 15, cx, cy - 26);
  cairo_close_path(cr);
  // The tip lies 31 from the outer circle's centre, beyond its radius of 26. Cairo extends a
  // gradient's last colour by default, so the tip takes the dark blue.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 7, cy - 2, 2, cx, cy + 5, 26);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.97, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.30, 0.65, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.35, 0.85);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.03, 0.15, 0.45, 1});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  GlossSpot(cr, cx - 9, cy - 2, 4, 7, 0.85);
}

void DrawDropletStrip(cairo_t* cr, int, int h) {
  struct tFace {
    double eyeOpenL, eyeOpenR, lookX, lookY, mood, mouthOpen;
  };
  // The row index is the frame number, so reordering rows changes which face a frame shows. Eye
  // openness may exceed 1, as the surprised row does.
  static const tFace kFaces[5] = {
      {1, 1, 0, 0.2, 0.8, 0},      // smiling
      {1, 0.1, 0.3, 0, 0.9, 0},    // winking
      {1.2, 1.2, 0, -0.3, 0, 0.6}, // surprised
      {0.9, 0.9, -0.3, 0.3, 1, 0.5},  // laughing
      {0.1, 0.1, 0, 0, 0.3, 0},    // dozing
  };
  for (int f = 0; f < 5; f++) {
    double cx = f * h + h / 2.0, cy = h / 2.0 + 1;
    const tFace& face = kFaces[f];
    DropletBody(cr, cx, cy);
    CartoonEye(cr, cx - 6.5, cy + 5, 5, face.lookX, face.lookY, face.eyeOpenL);
    CartoonEye(cr, cx + 6.5, cy + 5, 5, face.lookX, face.lookY, face.eyeOpenR);
    // Only the surprised row has an open mouth with a mood of exactly 0, and it gets a round mouth
    // here. The laughing row is open too, but its mood of 1 sends it to the curved mouth. The
    // exact comparison works because the table holds a literal zero.
    if (face.mouthOpen > 0 && face.mood == 0) {
      cairo_arc(cr, cx, cy + 16, 3, 0, 2 * kArtPi);
      SetColour(cr, {0.55, 0.08, 0.12, 1});
      cairo_fill_preserve(cr);
      SetColour(cr, kArtInk);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    } else {
      CartoonMouth(cr, cx, cy + 15, 11, face.mood, face.mouthOpen, kArtInk);
    }
    // Both circles share one path, so cairo joins them with a line at cy + 12. When filled, that
    // line encloses no area and stays invisible; stroking this path would draw a bar across the
    // face.
    cairo_arc(cr, cx - 12, cy + 12, 2.5, 0, 2 * kArtPi);  // cheeks
    cairo_arc(cr, cx + 12, cy + 12, 2.5, 0, 2 * kArtPi);
    SetColour(cr, {1.0, 0.55, 0.75, 0.55});
    cairo_fill(cr);
  }
}

// --- balloon, coin, heart, morph -------------------------------------------------

void DrawBalloon(cairo_t* cr, int w, int) {
  // Only the horizontal centre follows the image; the vertical layout is fixed. The body spans y 2
  // to 40, so the knot, drawn first from 38 to 43, has its point tucked beneath it.
  double cx = w / 2.0, cy = 21;
  cairo_move_to(cr, cx - 3.5, 43);  // the knot
  cairo_line_to(cr, cx + 3.5, 43);
  cairo_line_to(cr, cx, 38);
  cairo_close_path(cr);
  SetColour(cr, {0.70, 0.06, 0.10, 1});
  cairo_fill(cr);
  // The scale applies only while the unit circle is turned into an ellipse. The path survives the
  // restore, and stroking it afterwards in unscaled space gives an outline of even width.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 16, 19);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 5, cy - 7, 1, cx, cy, 20);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.75, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.95, 0.18, 0.22);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.65, 0.05, 0.10);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.40, 0.02, 0.06, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  GlossSpot(cr, cx - 6, cy - 8, 4, 6.5, 0.9);
}

void DrawBalloonString(cairo_t* cr, int w, int) {
  double cx = w / 2.0;
  // The same curve is stroked twice, a dark 2.6 line and then a light 1.2 line, which leaves a
  // dark edge of 0.7 on each side. It is rebuilt in each pass because stroking clears the path.
  for (int pass = 0; pass < 2; pass++) {
    cairo_move_to(cr, cx, 32);
    cairo_curve_to(cr, cx + 5, 40, cx - 5, 48, cx, 54);
    cairo_curve_to(cr, cx + 3, 58, cx + 1, 61, cx, 62);
    SetColour(cr, pass == 0 ? tColour{0.25, 0.22, 0.30, 0.9} : tColour{1.0, 0.98, 0.9, 1});
    cairo_set_line_width(cr, pass == 0 ? 2.6 : 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// The gold coin with a snail shell stamped on it; frames 1..8 a glint
// sweeping across and a twinkle at the end.
void DrawSnailCoinStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 9; f++) {
    double cx = f * h + h / 2.0, cy = h / 2.0, r = 24;
    cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 9, 2, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.70);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 1.0, 0.78, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.50, 0.02);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kArtGoldDark);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kArtPi);
    SetColour(cr, WithAlpha(kArtGoldDark, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // the stamped spiral
    cairo_new_path(cr);
    // Sixty short segments make 1.3 turns while the radius grows from 2 to 13. Even with the
    // centre shifted by one pixel each way, the spiral stays inside the engraved ring at 19.
    for (int i = 0; i <= 60; i++) {
      double t = i / 60.0, a = t * 2.6 * kArtPi, rr = 2 + t * 11;
      double x = cx + 1 + cos(a) * rr, y = cy + 1 + sin(a) * rr;
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    SetColour(cr, WithAlpha(kArtGoldDark, 0.85));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (f > 0) {
      // A clip can only be narrowed, so it must be undone by the restore; otherwise the twinkle,
      // which reaches past the rim, and all later frames would be cut to this coin.
      cairo_save(cr);
      cairo_arc(cr, cx, cy, r - 1, 0, 2 * kArtPi);
      cairo_clip(cr);
      // The slanted band moves 10 pixels per frame, from -34 in frame 1 to 36 in frame 8. It only
      // grazes the left edge at first and has left the clipped disc by frame 7, while the twinkle
      // takes over from frame 6 with sizes 6, 8 and 10.
      double s = -34 + (f - 1) * 10;
      cairo_move_to(cr, cx + s - 6, cy - 30);
      cairo_line_to(cr, cx + s + 4, cy - 30);
      cairo_line_to(cr, cx + s + 18, cy + 30);
      cairo_line_to(cr, cx + s + 8, cy + 30);
      cairo_close_path(cr);
      SetColour(cr, WithAlpha(kWhite, 0.7));
      cairo_fill(cr);
      cairo_restore(cr);
    }
    if (f >= 6) Twinkle(cr, cx + 14, cy - 14, 4 + (f - 5) * 2, 0.95);
  }
}

void DrawHeart(cairo_t* cr, int w, int) {
  double c = w / 2.0;
  HeartPath(cr, c, c + 2, 54);
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 9, c - 10, 2, c, c, 30);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.78, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.98, 0.22, 0.42);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.05, 0.22);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.45, 0.02, 0.12, 1});
  cairo_set_line_width(cr, 2.4);
  // Round joins keep the outline from growing a sharp spike where the heart's edges meet at an
  // angle.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  GlossSpot(cr, c - 11, c - 10, 6, 4, 0.85);
}

// The morph: a jelly with four arms, one toward each edge, and a face.
void DrawWobble(cairo_t* cr, int w, int) {
  double c = w / 2.0;
  // The first pass fills the whole shape grown by 2 in dark, and the second covers it at true
  // size, leaving an outline around the union. Stroking the circles instead would draw lines
  // across the inside of the body.
  for (int pass = 0; pass < 2; pass++) {
    double g = pass == 0 ? 2 : 0;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 14 + g, 0, 2 * kArtPi);
    for (int k = 0; k < 4; k++) {
      double a = k * kArtPi / 2;
      // Without a new subpath, cairo would join each circle to the previous one with a straight
      // line and the fill would gain extra wedges.
      cairo_new_sub_path(cr);
      cairo_arc(cr, c + cos(a) * 19, c + sin(a) * 19, 8 + g, 0, 2 * kArtPi);
      cairo_new_sub_path(cr);
      // This circle bridges the gap between the central body and the arm's end, so that the arm
      // has no narrow neck. Arms reach 27 from the centre, or 29 with the outline.
      cairo_arc(cr, c + cos(a) * 11, c + sin(a) * 11, 9.5 + g, 0, 2 * kArtPi);
    }
    if (pass == 0) {
      SetColour(cr, {0.30, 0.05, 0.40, 1});
      cairo_fill(cr);
    } else {
      cairo_pattern_t* p = cairo_pattern_create_radial(c - 6, c - 8, 2, c, c, 28);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.80, 1.0);
      cairo_pattern_add_color_stop_rgb(p, 0.5, 0.75, 0.35, 0.95);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.50, 0.15, 0.75);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
  GlossSpot(cr, c - 7, c - 9, 5, 3, 0.8);
  CartoonEye(cr, c - 5, c - 1, 4, 0.2, -0.2, 1);
  CartoonEye(cr, c + 5, c - 1, 4, 0.2, -0.2, 1);
  CartoonMouth(cr, c, c + 7, 8, 0.8, 0, kArtInk);
}

// --- mystery faces ---------------------------------------------------------------
// Frame 0 the mystery piece with its question mark; frames 1..7 warming
// toward a beaming gold face, frames 8..14 cooling toward a tearful one.

static void MysteryBall(cairo_t* cr, double cx, double cy, tColour colour) {
  cairo_arc(cr, cx, cy, 25, 0, 2 * kArtPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 9, 2, cx, cy, 25);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
  tColour d = Shade(colour, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Shade(colour, 0.3));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  GlossSpot(cr, cx - 9, cy - 12, 7, 4, 0.75);
}

// Blends linearly and always returns an opaque colour. t is not clamped; callers pass the size of
// the mood, which stays within 0 to 1.
static tColour Mix(tColour a, tColour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

static const tColour kMysteryColour = {0.62, 0.42, 0.95, 1};

// Mood runs from -1 to 1: its sign picks gold or grey-blue and its size says how far to move from
// the mystery colour. Features switch on at thresholds, so faces change in steps: in the happy
// strip the mouth opens at frame 4 and twinkles come at 5; in the sad strip brows come at frame 2,
// the tear at 4 and drooping eyes at 5.
static void MoodFace(cairo_t* cr, double cx, double cy, double mood, int step) {
  tColour colour = mood > 0 ? Mix(kMysteryColour, {1.0, 0.80, 0.15, 1}, mood) : Mix(kMysteryColour, {0.45, 0.60, 0.80, 1}, -mood);
  MysteryBall(cr, cx, cy, colour);
  double open = mood < -0.8 ? 0.7 : 1;
  CartoonEye(cr, cx - 8, cy - 4, 6, 0, mood > 0 ? -0.2 : 0.3, open);
  CartoonEye(cr, cx + 8, cy - 4, 6, 0, mood > 0 ? -0.2 : 0.3, open);
  if (mood < -0.3) {  // worried brows
    cairo_move_to(cr, cx - 14, cy - 12 + mood * 2);
    cairo_line_to(cr, cx - 4, cy - 14);
    cairo_move_to(cr, cx + 14, cy - 12 + mood * 2);
    cairo_line_to(cr, cx + 4, cy - 14);
    SetColour(cr, kArtInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // The mouth widens with the strength of either mood, from about 11 to 18. It opens only above
  // 0.5, starting near 0.27 at mood 4/7 and reaching 0.7 at full joy; sad mouths stay closed.
  CartoonMouth(cr, cx, cy + 10 - mood * 2, 10 + fabs(mood) * 8, mood, mood > 0.5 ? mood - 0.3 : 0, kArtInk);
  if (mood > 0.7) {
    for (int k = 0; k < 3; k++) Twinkle(cr, cx - 18 + k * 18, cy - 23 + (k == 1 ? -2 : 3), 3 + step * 0.3, 0.95);
  }
  if (mood < -0.7) {  // a tear
    cairo_move_to(cr, cx + 11, cy + 1);
    cairo_curve_to(cr, cx + 14, cy + 6, cx + 15, cy + 9, cx + 12, cy + 10);
    cairo_curve_to(cr, cx + 9, cy + 10, cx + 9, cy + 6, cx + 11, cy + 1);
    SetColour(cr, {0.6, 0.85, 1, 1});
    cairo_fill_preserve(cr);
    SetColour(cr, kArtInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void DrawHappyFaceStrip(cairo_t* cr, int, int h) {
  double cx = h / 2.0, cy = h / 2.0;
  MysteryBall(cr, cx, cy, kMysteryColour);
  OutlinedTextDraw(cr, cx - 18, cy - 19, 36, 38, "?", 36, kWhite, {0.95, 0.9, 1, 1}, kArtInk, 2.2);
  // Starts at 1 because frame 0 holds the question mark; dividing by 7 makes the last frame
  // exactly mood 1.
  for (int f = 1; f < 8; f++) MoodFace(cr, f * h + h / 2.0, cy, f / 7.0, f);
}
void DrawSadFaceStrip(cairo_t* cr, int, int h) {
  // This strip has no neutral frame, hence f + 1: its first frame is already at -1/7 and its
  // seventh at -1. Its frames 0 to 6 are the faces counted as 8 to 14 above.
  for (int f = 0; f < 7; f++) MoodFace(cr, f * h + h / 2.0, h / 2.0, -(f + 1) / 7.0, f);
}

// --- ready, paused and the multiplier markers -------------------------------------

void DrawReadyPaused(cairo_t* cr, int w, int) {
  // The two signs are stacked at fixed heights, y 4 to 80 and 88 to 164, with the markers in a row
  // centred on y 200; only the signs' widths follow w.
  CloudBankDraw(cr, 14, 4, w - 28, 76, 21, kArtCloud);
  OutlinedTextDraw(cr, 30, 12, w - 60, 58, "Ready!", 50, {1.0, 0.95, 0.45, 1}, {1.0, 0.62, 0.08, 1}, kArtInk, 3);
  CloudBankDraw(cr, 14, 88, w - 28, 76, 22, {0.86, 0.94, 1.0, 1});
  OutlinedTextDraw(cr, 30, 97, w - 60, 58, "Paused", 46, kWhite, {0.70, 0.86, 1.0, 1}, kArtInk, 3);
  static const tColour kKinds[3] = {{0.88, 0.18, 0.65, 1}, {1.0, 0.72, 0.10, 1}, {0.15, 0.75, 0.70, 1}};
  static const char* kNames[3] = {"x5", "x3", "x2"};
  // Counting from 1 leaves the first 64-pixel cell empty and centres the gems at x 96, 160 and
  // 224, while the tables are read from index 0, so x5 comes first.
  for (int m = 1; m <= 3; m++) MultiplierGem(cr, m * 64 + 32, 200, 27, kKinds[m - 1], kNames[m - 1]);
}
