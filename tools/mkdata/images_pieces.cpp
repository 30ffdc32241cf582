// The sky's path pieces: plain, blue, green and red tubes, ice, steel and
// rubble, the Pipe minigame's glass pipes, expanders and rotators. Every
// piece is drawn at its base turn (straight left-right, curve bottom-right)
// with its ends on the cell's edge midpoints, 25 pixels from the centre.
#include <cmath>

#include "art_style.h"
#include "images.h"

// Turns a shape number and a tube style into cairo drawing calls, mostly by handing them to
// PathPieceDraw and then painting extra layers over the tube. The strip functions lay frames side
// by side, stepping by the strip's height, while their helpers centre on a fixed 32, so frames are
// meant to be 64 pixels square. The glass pipes are built from a mask of arm bits instead, and end
// by erasing a channel through whatever was painted. The shared state is the cairo context: a
// plain fill or stroke empties the path, the preserve forms keep it, and later layers cover
// earlier ones, so the order of calls matters.
static void Piece(cairo_t* cr, int w, int shape, const tTubeStyle& s) { PathPieceDraw(cr, w / 2.0, w / 2.0, shape, s); }

// The height goes unnamed because Piece uses half the width as the centre on both axes, so the
// cell has to be square.
void DrawPipeStraightBlue(cairo_t* cr, int w, int) { Piece(cr, w, kArtStraight, kTubeBlue); }
void DrawPipeCurveBlue(cairo_t* cr, int w, int) { Piece(cr, w, kArtCurve, kTubeBlue); }
void DrawPipeCrossBlue(cairo_t* cr, int w, int) { Piece(cr, w, kArtCross, kTubeBlue); }
void DrawPipeStraight(cairo_t* cr, int w, int) { Piece(cr, w, kArtStraight, kTubePlaced); }
void DrawPipeCurve(cairo_t* cr, int w, int) { Piece(cr, w, kArtCurve, kTubePlaced); }
void DrawPipeCross(cairo_t* cr, int w, int) { Piece(cr, w, kArtCross, kTubePlaced); }
void DrawPipeStraightGreen(cairo_t* cr, int w, int) { Piece(cr, w, kArtStraight, kTubeGreen); }
void DrawPipeCurveGreen(cairo_t* cr, int w, int) { Piece(cr, w, kArtCurve, kTubeGreen); }
void DrawPipeCrossGreen(cairo_t* cr, int w, int) { Piece(cr, w, kArtCross, kTubeGreen); }
void DrawPipeStraightRed(cairo_t* cr, int w, int) { Piece(cr, w, kArtStraight, kTubeRed); }
void DrawPipeCurveRed(cairo_t* cr, int w, int) { Piece(cr, w, kArtCurve, kTubeRed); }
void DrawPipeCrossRed(cairo_t* cr, int w, int) { Piece(cr, w, kArtCross, kTubeRed); }

// --- ice, steel and rubble ------------------------------------------------------

static const int kStripShapes[3] = {kArtCurve, kArtCross, kArtStraight};

// The size s is half an arm's length, so a sparkle of 6 spans 12 pixels before the round caps add
// to it.
static void IceSparkle(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - s, y);
  cairo_line_to(cr, x + s, y);
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x, y + s);
  SetColour(cr, WithAlpha(kWhite, 0.95));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A piece under ice of level 1 (a frost coat), 2 (thick ice) or 3 (a block).
static void FrozenPiece(cairo_t* cr, double ox, int shape, int level, const tTubeStyle& tube) {
  double cx = ox + 32, cy = 32;
  tColour ice = {0.80, 0.95, 1.00, 1};
  // Levels 1 and 2 follow the tube's outline, 4 or 8 pixels wider on either side; level 3 covers
  // the cell's middle with a 52-pixel block, whatever the shape.
  if (level < 3) {
    // a coat of ice round the tube, the tube seen through a frosty skin
    double width = 2 * kTubeHalfWidth + (level == 1 ? 8 : 16);
    // Butt caps end the ice flush with the path; round ones would bulge past the piece's ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PathPieceCentreLine(cr, cx, cy, shape);
    SetColour(cr, {0.35, 0.62, 0.88, 1});
    // The blue under-stroke is 3 pixels wider than the ice, which leaves a 1.5-pixel rim showing
    // along both sides.
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    // The stroke above emptied the path, so the centre line has to be built again for the next
    // layer.
    PathPieceCentreLine(cr, cx, cy, shape);
    SetColour(cr, WithAlpha(ice, 0.95));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    PathPieceDraw(cr, cx, cy, shape, tube);
    PathPieceCentreLine(cr, cx, cy, shape);
    // This last stroke is as wide as the tube itself, so it whitens the tube and not the coat
    // beside it. Level 2 uses the higher alpha, 0.38, to hide more of the tube.
    SetColour(cr, WithAlpha(kWhite, level == 1 ? 0.22 : 0.38));
    cairo_set_line_width(cr, 2 * kTubeHalfWidth);
    cairo_stroke(cr);
  } else {
    PathPieceDraw(cr, cx, cy, shape, tube);
    RoundedRect(cr, cx - 26, cy - 26, 52, 52, 7);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 26, cy - 26, cx + 26, cy + 26);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 1.0, 1.0, 0.70);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.72, 0.90, 1.0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.80, 0.98, 0.65);
    cairo_set_source(cr, p);
    // Preserving the path lets the stroke below outline the same block. The context holds its own
    // reference to the pattern, so destroying it straight after the fill is fine.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {0.30, 0.58, 0.85, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, cx - 23, cy - 23, 46, 46, 5);
    SetColour(cr, WithAlpha(kWhite, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 14, cy - 22);  // cracks
    cairo_line_to(cr, cx - 8, cy - 12);
    cairo_line_to(cr, cx - 12, cy - 5);
    cairo_move_to(cr, cx + 22, cy + 10);
    cairo_line_to(cr, cx + 13, cy + 14);
    cairo_line_to(cr, cx + 10, cy + 22);
    SetColour(cr, WithAlpha(kWhite, 0.85));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  if (level >= 3) {
    IceSparkle(cr, cx - 13, cy - 12, 6);
    IceSparkle(cr, cx + 15, cy + 14, 5);
    IceSparkle(cr, cx + 16, cy - 16, 3);
  } else {  // glints on the frost itself
    // A curve bends away from the cell's centre, so its glints need their own spots. The point (cx
    // + 4, cy + 12) lies about 24.7 pixels from the bend's centre at (cx + 25, cy + 25), almost on
    // the radius-25 centre line.
    double gx = shape == kArtCurve ? cx + 4 : cx - 15, gy = shape == kArtCurve ? cy + 12 : cy - 5;
    IceSparkle(cr, gx, gy, 2 + level);
    if (level == 2) IceSparkle(cr, shape == kArtCurve ? cx + 16 : cx + 13, shape == kArtCurve ? cy + 3 : cy + 5, 3);
  }
}

void DrawFrozenStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 18; f++) {
    // Two groups of nine frames: blue tubes, then placed ones. Inside a group the shape changes
    // fastest and the ice level every three frames. Frame 13 gives group 1 and within 4, so a
    // cross (4 % 3 = 1) at level 2 (4 / 3 + 1) in the placed style.
    int group = f / 9, within = f % 9;
    FrozenPiece(cr, f * h, kStripShapes[within % 3], within / 3 + 1, group == 0 ? kTubeBlue : kTubePlaced);
  }
}

static void Bolt(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kArtPi);
  SetColour(cr, {0.20, 0.22, 0.28, 1});
  cairo_fill(cr);
  // The light disc is shifted up and left by 0.2 r on both axes, about 0.28 r in all. With its
  // radius of 0.62 r it reaches 0.90 r, so a dark edge remains all round, thicker at the bottom
  // right.
  cairo_arc(cr, x - r * 0.2, y - r * 0.2, r * 0.62, 0, 2 * kArtPi);
  SetColour(cr, {0.92, 0.94, 0.98, 1});
  cairo_fill(cr);
}

// A steel band across the tube at (x, y), across the tube's direction.
static void SteelBand(cairo_t* cr, double x, double y, bool across) {
  double hw = kTubeHalfWidth + 1.5, t = 3;
  // True means the tube runs left-right, so the band stands upright; false lays it flat over an
  // up-down tube. Either way it is 6 pixels along the tube and sticks out 1.5 beyond both walls.
  if (across) RoundedRect(cr, x - t, y - hw, 2 * t, 2 * hw, 1.5);
  else RoundedRect(cr, x - hw, y - t, 2 * hw, 2 * t, 1.5);
  SetColour(cr, {0.30, 0.32, 0.38, 1});
  cairo_fill(cr);
  Bolt(cr, x, y, 2.2);
}

static void SteelPiece(cairo_t* cr, double ox, int shape, const tTubeStyle& tube) {
  double cx = ox + 32, cy = 32;
  PathPieceDraw(cr, cx, cy, shape, tube);
  if (shape == kArtStraight || shape == kArtCross) {
    SteelBand(cr, cx - 18, cy, true);
    SteelBand(cr, cx + 18, cy, true);
  }
  if (shape == kArtCross) {
    SteelBand(cr, cx, cy - 18, false);
    SteelBand(cr, cx, cy + 18, false);
    Bolt(cr, cx, cy, 3.5);
  }
  if (shape == kArtCurve) {
    // The bands sit 6 pixels short of the curve's ends, where the bend is still nearly straight,
    // so bands square to the axes fit without being rotated.
    SteelBand(cr, cx, cy + 19, false);
    SteelBand(cr, cx + 19, cy, true);
    // With y pointing down, 1.25 pi points up and left from the bend's centre, which is the middle
    // of the curve: 25 - 17.7 puts the bolt about 7.3 pixels right of and below the cell's centre.
    double a = 1.25 * kArtPi;
    Bolt(cr, cx + 25 + cos(a) * 25, cy + 25 + sin(a) * 25, 3);
  }
}

void DrawLocksStrip(cairo_t* cr, int, int h) {
  // Frames 0 to 2 are the steel-blue curve, cross and straight; frames 3 to 5 repeat those shapes
  // in plain steel.
  for (int f = 0; f < 6; f++) SteelPiece(cr, f * h, kStripShapes[f % 3], f < 3 ? kTubeSteelBlue : kTubeSteel);
}

// Rubble: a cracked stone path with pebbles along it.
void DrawDebrisStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 3; f++) {
    double cx = f * h + 32, cy = 32;
    int shape = kStripShapes[f];
    PathPieceDraw(cr, cx, cy, shape, kTubeDebris);
    cairo_save(cr);
    // ATOP keeps the alpha already there, so the tube must be drawn first. The restore after the
    // loop matters too: without it the cracks and the next frame would inherit this operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // pebbles only on the path
    for (int i = 0; i < 40; i++) {
      // A noise value of 0.5 lands on the cell's centre. The last argument differs for x, y,
      // radius and shade, so these do not all ask for the same value.
      double px = cx - 30 + ArtNoise(i, f, 11) * 60, py = cy - 30 + ArtNoise(i, f, 12) * 60;
      cairo_arc(cr, px, py, 1 + 2.2 * ArtNoise(i, f, 13), 0, 2 * kArtPi);
      SetColour(cr, ArtNoise(i, f, 14) > 0.5 ? WithAlpha({0.30, 0.22, 0.14, 1}, 0.55) : WithAlpha({0.85, 0.78, 0.68, 1}, 0.6));
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // cracks across the path
    for (int k = 0; k < 3; k++) {
      // The cracks sit at a quarter, half and three quarters of the way along: cx - 12, cx and cx
      // + 12 on a straight piece.
      double t = (k + 1) / 4.0;
      double px, py;
      bool across = true;
      if (shape == kArtCurve) {
        // The angle runs from pi, the bottom end of the curve, to 1.5 pi, its right end, so t
        // follows the bend.
        double a = kArtPi + t * kArtPi / 2;
        px = cx + 25 + cos(a) * 25;
        py = cy + 25 + sin(a) * 25;
      } else {
        px = cx - 24 + 48 * t;
        py = cy;
        // On a cross the middle crack would fall on the junction, so it moves to the upper arm and
        // lies flat across it.
        if (shape == kArtCross && k == 1) {
          px = cx;
          py = cy - 14;
          across = false;
        }
      }
      if (across) {
        cairo_move_to(cr, px - 2, py - 7);
        cairo_line_to(cr, px + 1.5, py - 1);
        cairo_line_to(cr, px - 1, py + 3);
        cairo_line_to(cr, px + 2, py + 7);
      } else {
        cairo_move_to(cr, px - 7, py - 2);
        cairo_line_to(cr, px - 1, py + 1.5);
        cairo_line_to(cr, px + 3, py - 1);
        cairo_line_to(cr, px + 7, py + 2);
      }
      SetColour(cr, {0.18, 0.11, 0.06, 1});
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
}

// --- expanders and rotators -----------------------------------------------------

// A double chevron at (x, y) pointing along angle a (radians).
static void Chevrons(cairo_t* cr, double x, double y, double a) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  for (int k = 0; k < 2; k++) {
    // The two chevrons start from d = -4 and d = 1, so together they reach from -7 to 4 along the
    // pointing direction.
    double d = k * 5 - 4;
    cairo_move_to(cr, d - 3, -6);
    cairo_line_to(cr, d + 3, 0);
    cairo_line_to(cr, d - 3, 6);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 4.5);
  // The path is kept so that the gold goes over the same lines, leaving about 1.15 pixels of ink
  // on either side.
  cairo_stroke_preserve(cr);
  SetColour(cr, kArtGold);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawExpanderStraight(cairo_t* cr, int w, int) {
  Piece(cr, w, kArtStraight, kTubeBlue);
  // Positions are fixed for a 64-pixel cell, 20 pixels out from the centre. Angles grow clockwise
  // on screen: pi points left, pi / 2 down and -pi / 2 up, so the chevrons point outwards.
  Chevrons(cr, 12, 32, kArtPi);
  Chevrons(cr, 52, 32, 0);
}
void DrawExpanderCurve(cairo_t* cr, int w, int) {
  Piece(cr, w, kArtCurve, kTubeBlue);
  Chevrons(cr, 32, 52, kArtPi / 2);
  Chevrons(cr, 52, 32, 0);
}
void DrawExpanderCross(cairo_t* cr, int w, int) {
  Piece(cr, w, kArtCross, kTubeBlue);
  Chevrons(cr, 12, 32, kArtPi);
  Chevrons(cr, 52, 32, 0);
  Chevrons(cr, 32, 12, -kArtPi / 2);
  Chevrons(cr, 32, 52, kArtPi / 2);
}

// The clockwise rotator: a glossy disc with two arrows chasing round it.
void DrawSpinClockwise(cairo_t* cr, int w, int) {
  double c = w / 2.0, r = 25;
  cairo_arc(cr, c, c, r, 0, 2 * kArtPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 8, c - 10, 2, c, c, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 1.0, 0.62, 0.20);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.35, 0.05);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.40, 0.15, 0.02, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int k = 0; k < 2; k++) {
    // The first arrow runs from -171 to about -59 degrees, from the left over the top; the second
    // is the same arc half a turn on. Growing angles go clockwise because y points down.
    double a0 = -kArtPi * 0.95 + k * kArtPi, a1 = a0 + kArtPi * 0.62, ar = 15;
    // Shaft and head are both inked before either is painted white; otherwise the head's ink would
    // cover the end of the white shaft.
    for (int pass = 0; pass < 2; pass++) {
      cairo_new_path(cr);
      cairo_arc(cr, c, c, ar, a0, a1);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColour(cr, pass == 0 ? kArtInk : kWhite);
      cairo_set_line_width(cr, pass == 0 ? 7 : 3.5);
      cairo_stroke(cr);
      // the arrow head at the clockwise end
      double hx = c + cos(a1) * ar, hy = c + sin(a1) * ar;
      double tx = -sin(a1), ty = cos(a1);  // clockwise tangent on screen
      double nx = cos(a1), ny = sin(a1);
      double s = pass == 0 ? 8.5 : 6;
      // The tip lies s ahead of the arc's end and the base 1.5 behind it, 0.9 s to either side.
      // The ink head, with s = 8.5, therefore shows round the white one, with s = 6, at the tip
      // and flanks.
      cairo_move_to(cr, hx + tx * s, hy + ty * s);
      cairo_line_to(cr, hx + nx * s * 0.9 - tx * 1.5, hy + ny * s * 0.9 - ty * 1.5);
      cairo_line_to(cr, hx - nx * s * 0.9 - tx * 1.5, hy - ny * s * 0.9 - ty * 1.5);
      cairo_close_path(cr);
      SetColour(cr, pass == 0 ? kArtInk : kWhite);
      cairo_fill(cr);
    }
  }
  GlossSpot(cr, c - 9, c - 13, 9, 5, 0.55);
}
// This goes through the clockwise drawing, so a change to that disc changes both rotators.
void DrawSpinCounter(cairo_t* cr, int w, int h) { MirrorOf(cr, w, h, DrawSpinClockwise); }

// --- the Pipe minigame's glass pipes ---------------------------------------------
// Glass walls either side of a 6-pixel channel that stays see-through, so
// the pale bed and the red liquid drawn underneath show.

enum { kArmUp = 1, kArmDown = 2, kArmLeft = 4, kArmRight = 8 };

// Takes a single arm bit; a combined mask matches no branch and adds nothing. The arm ends 28
// pixels from the centre and starts at from, where a negative value carries it past the centre:
// the left arm with from = -3 spans c - 28 to c + 3. Callers pass -half, so arms meeting at a
// corner share a full square.
static void ArmRect(cairo_t* cr, double c, int arm, double half, double from) {
  if (arm == kArmLeft) cairo_rectangle(cr, c - 28, c - half, 28 - from, 2 * half);
  if (arm == kArmRight) cairo_rectangle(cr, c + from, c - half, 28 - from, 2 * half);
  if (arm == kArmUp) cairo_rectangle(cr, c - half, c - 28, 2 * half, 28 - from);
  if (arm == kArmDown) cairo_rectangle(cr, c - half, c + from, 2 * half, 28 - from);
}

static void GlassArms(cairo_t* cr, double c, int arms) {
  const double wall = 9.5, channel = 3;
  for (int pass = 0; pass < 2; pass++) {
    double grow = pass == 0 ? 1.5 : 0;
    for (int a = 1; a <= 8; a <<= 1) {
      // All arms go into one path before the fill, so their overlap at the centre is painted once
      // and the translucent glass shows no darker joint. The outline pass grows the sides but not
      // the outer ends, which leaves the pipe's mouths without a rim.
      if (arms & a) ArmRect(cr, c, a, wall + grow, -wall - grow);
    }
    if (pass == 0) {
      SetColour(cr, {0.20, 0.30, 0.50, 1});
      cairo_fill(cr);
    } else {
      cairo_pattern_t* p = cairo_pattern_create_linear(c - 20, c - 20, c + 20, c + 20);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.98, 1.0, 1.0, 0.95);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.72, 0.82, 0.95, 0.95);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
  // the channel: darker inner edge, then cut out
  for (int a = 1; a <= 8; a <<= 1) {
    // This strip is 1.2 pixels wider on each side than the cut that follows, so a dark line
    // remains along the channel.
    if (arms & a) ArmRect(cr, c, a, channel + 1.2, -channel - 1.2);
  }
  SetColour(cr, {0.30, 0.42, 0.62, 1});
  cairo_fill(cr);
  cairo_save(cr);
  // CLEAR erases colour and alpha whatever the source is, and the restore puts the normal operator
  // back for later layers.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int a = 1; a <= 8; a <<= 1) {
    if (arms & a) ArmRect(cr, c, a, channel, -channel);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

static void ClearChannel(cairo_t* cr, double c, int arms) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int a = 1; a <= 8; a <<= 1) {
    // The 3 here must match the channel width in GlassArms, or the recut channel would not line up
    // with the dark edges drawn there.
    if (arms & a) ArmRect(cr, c, a, 3, -3);
  }
  cairo_rectangle(cr, c - 3, c - 3, 6, 6);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A pump: a red valve ring round the centre, its windows open on the channel.
static void PumpHousing(cairo_t* cr, double c, int arms) {
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 15, 0, 2 * kArtPi);
  // The inner circle runs the opposite way to the outer one, so under the default winding rule the
  // fill leaves a hole of radius 6.
  cairo_arc_negative(cr, c, c, 6, 2 * kArtPi, 0);
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 4, c - 5, 2, c, c, 15);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.75, 0.70);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.12, 0.14);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, {0.35, 0.03, 0.05, 1});
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int k = 0; k < 4; k++) {
    // The studs sit on the diagonals, about 7.8 pixels from both axes. With a radius of 1.8 they
    // stay clear of the 3-pixel half-channel cut afterwards.
    double a = kArtPi / 4 + k * kArtPi / 2;
    cairo_arc(cr, c + cos(a) * 11, c + sin(a) * 11, 1.8, 0, 2 * kArtPi);
    SetColour(cr, {1.0, 0.9, 0.85, 1});
    cairo_fill(cr);
  }
  // The ring has just covered the channel between radius 6 and 15, so the cut must come last.
  ClearChannel(cr, c, arms);
}

static void ThermoPipe(cairo_t* cr, int w, int arms, bool pump) {
  double c = w / 2.0;
  GlassArms(cr, c, arms);
  if (pump) PumpHousing(cr, c, arms);
}

void DrawThermoStraight(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmLeft | kArmRight, false); }
void DrawThermoCurve(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmDown | kArmRight, false); }
void DrawThermoSingle(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmDown, true); }
void DrawThermoI(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmUp | kArmDown, true); }
void DrawThermoL(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmRight | kArmDown, true); }
void DrawThermoT(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmLeft | kArmRight | kArmDown, true); }
void DrawThermoCross(cairo_t* cr, int w, int) { ThermoPipe(cr, w, kArmLeft | kArmRight | kArmUp | kArmDown, true); }

// A drain: the pipe from the bottom ends in a round basin; a filled drain
// wears a gold ring and a star.
static void Drain(cairo_t* cr, int w, bool filled) {
  double c = w / 2.0;
  GlassArms(cr, c, kArmDown);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 14, 0, 2 * kArtPi);
  cairo_arc_negative(cr, c, c, 5, 2 * kArtPi, 0);
  tColour ring = filled ? kArtGold : tColour{0.55, 0.62, 0.72, 1};
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 4, c - 5, 2, c, c, 14);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, ring.r, ring.g, ring.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, filled ? kArtGoldDark : tColour{0.18, 0.22, 0.32, 1});
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int k = 0; k < 6; k++) {  // the grate's slots
    // The slots start at 30 degrees and step by 60. The one at k = 1 points straight down and is
    // erased with the channel at the end.
    double a = k * kArtPi / 3 + kArtPi / 6;
    cairo_move_to(cr, c + cos(a) * 7.5, c + sin(a) * 7.5);
    cairo_line_to(cr, c + cos(a) * 11.5, c + sin(a) * 11.5);
  }
  SetColour(cr, filled ? kArtGoldDark : tColour{0.25, 0.30, 0.42, 1});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The star sits up and to the right, outside the basin and away from the downward cut that
  // follows.
  if (filled) GlossyStarDraw(cr, c + 17, c - 17, 8, 0, kArtGold, kArtGoldDark);
  ClearChannel(cr, c, kArmDown);
}
// Slack is the unfilled drain with the grey ring; Tooth is the filled one.
void DrawThermoSlack(cairo_t* cr, int w, int) { Drain(cr, w, false); }
void DrawThermoTooth(cairo_t* cr, int w, int) { Drain(cr, w, true); }
