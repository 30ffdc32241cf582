// The dialogs' pictures: the frame tiles, the widgets (buttons, lists, check
// boxes, text fields, key caps), the title words, the tutorial's key pictures
// and mascot, and the score pages' box, medals and figure. Every picture is
// cut into the regions the dialog drawing addresses (see regions.h); slices
// that are stretched stay uniform along their stretch, and pictures that
// share a border keep clear of it.
#include <cmath>

#include "art_style.h"
#include "images.h"

static const tColour kRim = {0.40, 0.66, 0.96, 1};          // the frame's glossy band
static const tColour kButtonFace = {0.86, 0.94, 1.00, 1};   // light: dark-blue and green captions read on it
static const tColour kFieldFace = {1.00, 1.00, 1.00, 1};
static const tColour kHighlight = {1.00, 0.86, 0.36, 1};
static const tColour kSilver = {0.82, 0.85, 0.90, 1};
static const tColour kBronze = {0.84, 0.52, 0.26, 1};

// Fills the current path with the colour and strokes it with the ink.
static void FillInked(cairo_t* cr, tColour fill, double width) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A box whose look changes only across its border, never along it: nested
// rounded rectangles from the outline inward, so any slice of its straight
// parts can be stretched. `profile` colours successive one-pixel rings,
// then the rest is filled with `inside`.
static void RingedBox(cairo_t* cr, double x, double y, double w, double h, double radius, const tColour* profile,
                      int rings, tColour inside) {
  for (int i = 0; i <= rings; i++) {
    double r = radius - i > 1 ? radius - i : 1;
    RoundedRect(cr, x + i, y + i, w - 2 * i, h - 2 * i, r);
    SetColour(cr, i < rings ? profile[i] : inside);
    cairo_fill(cr);
  }
}

// --- the dialog frame -----------------------------------------------------------
// Drawn as one 3 x 3 tile picture and cut into tiles, so corners, edges and
// the interior meet without a seam. The frame's outline lies on the tile's
// outer edge: every edge a tile shares is opaque.

constexpr int kFrameTile = 64;
constexpr int kFrameRings = 18;
constexpr double kFrameRadius = 30;

static void FrameWhole(cairo_t* cr) {
  tColour profile[kFrameRings];
  for (int i = 0; i < kFrameRings; i++) {
    if (i < 3 || i >= 16) {
      profile[i] = kArtInk;
    } else {
      double t = (i - 3) / 12.0;  // light at the outer side of the band, deeper inward
      profile[i] = Shade(kRim, 1.3 - 0.45 * t);
      if (i == 5) profile[i] = {0.92, 0.97, 1.0, 1};  // the gloss line
    }
  }
  RingedBox(cr, 0, 0, 3 * kFrameTile, 3 * kFrameTile, kFrameRadius, profile, kFrameRings, kArtPanel);
}

// Tile `cell` (0..8, row by row) of the whole frame at (x, 0).
static void FrameCell(cairo_t* cr, double x, int cell) {
  cairo_save(cr);
  cairo_rectangle(cr, x, 0, kFrameTile, kFrameTile);
  cairo_clip(cr);
  cairo_translate(cr, x - (cell % 3) * kFrameTile, -(cell / 3) * kFrameTile);
  FrameWhole(cr);
  cairo_restore(cr);
}

// The gold plate behind the title word, drawn across tiles 2, 3 and 4 laid
// side by side (strip x from 35 to 175, rows 20 to 38); uniform along x
// between its rounded ends.
static void FramePlate(cairo_t* cr, double stripX) {
  const double x0 = 35, x1 = 175, y0 = 20.5, y1 = 37.5;
  RoundedRect(cr, stripX + x0 + 0.5, y0, x1 - x0 - 1, y1 - y0, (y1 - y0) / 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.95, 0.62, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.45, kArtGold.r, kArtGold.g, kArtGold.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.86, 0.56, 0.08, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, kArtGoldDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The stone ledge behind the Close button, across tiles 7 and 8 laid side by
// side (strip x from 30 to 94, rows 26 to 48).
static void FrameLedge(cairo_t* cr, double stripX) {
  RoundedRect(cr, stripX + 30.5, 26.5, 63, 21, 8);
  GradientInkedFill(cr, 0, 26, 0, 48, {0.80, 0.84, 0.90, 1}, {0.50, 0.55, 0.63, 1}, 1.5);
  cairo_move_to(cr, stripX + 38, 29.5);
  cairo_line_to(cr, stripX + 86, 29.5);
  SetColour(cr, WithAlpha(kWhite, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Twelve tiles: 0, 4, 7, 10 the corners; 1, 5, 6, 9 the edges; 11 the
// interior; 2 and 3 the top edge carrying the title plate (which ends in
// corner 4); 8 the bottom edge carrying the ledge (which starts in corner 7).
void DrawFrameOpaqueStrip(cairo_t* cr, int, int) {
  static const int kCellOfTile[12] = {0, 1, 1, 1, 2, 3, 5, 6, 7, 7, 8, 4};
  for (int t = 0; t < 12; t++) FrameCell(cr, t * kFrameTile, kCellOfTile[t]);
  for (int t = 2; t <= 4; t++) {
    cairo_save(cr);
    cairo_rectangle(cr, t * kFrameTile, 0, kFrameTile, kFrameTile);
    cairo_clip(cr);
    FramePlate(cr, 2 * kFrameTile);  // the plate's strip starts at tile 2
    cairo_restore(cr);
  }
  for (int t = 7; t <= 8; t++) {
    cairo_save(cr);
    cairo_rectangle(cr, t * kFrameTile, 0, kFrameTile, kFrameTile);
    cairo_clip(cr);
    FrameLedge(cr, 7 * kFrameTile);
    cairo_restore(cr);
  }
}

// --- title words ------------------------------------------------------------------

static void TitleWord(cairo_t* cr, double y, const char* word) {
  OutlinedTextDraw(cr, 2, y + 1, 124, 16, word, 14, kArtCream, {1.0, 0.86, 0.45, 1}, kArtInk, 1.6);
}

void DrawDialogTitles(cairo_t* cr, int, int) {
  TitleWord(cr, 0, "Settings");
  TitleWord(cr, 18, "Top scores");
  TitleWord(cr, 54, "Tutorial");
}

// --- buttons, lists and check boxes ----------------------------------------------

// A pill 62 wide from x 1: caps within 16 pixels of each end, uniform between.
static void Pill(cairo_t* cr, double y, double h, tColour face) {
  const tColour profile[3] = {Shade(kArtInk, 1.0), Shade(face, 1.08), Shade(face, 1.04)};
  RingedBox(cr, 1, y, 62, h, h / 2, profile, 3, face);
  // light upper half, shade along the bottom: rows only, so still uniform along x
  cairo_save(cr);
  RoundedRect(cr, 3, y + 3, 58, h - 6, h / 2 - 3);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, y + 3, 64, (h - 6) * 0.45);
  SetColour(cr, WithAlpha(kWhite, 0.55));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, y + h - 6, 64, 3);
  SetColour(cr, WithAlpha(Shade(face, 0.6), 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

static void CheckBox(cairo_t* cr, double x, double y, bool ticked) {
  RoundedRect(cr, x + 0.75, y + 0.75, 12.5, 12.5, 3);
  GradientInkedFill(cr, 0, y, 0, y + 14, kWhite, {0.80, 0.88, 0.98, 1}, 1.5);
  if (!ticked) return;
  cairo_move_to(cr, x + 3, y + 7);
  cairo_line_to(cr, x + 6.5, y + 11);
  cairo_line_to(cr, x + 15.5, y + 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kTubeGreen.rim);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke_preserve(cr);
  SetColour(cr, kTubeGreen.body);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A small round knob with a down arrow, in the right cap of a closed list.
static void ListKnob(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
  FillInked(cr, kRim, 1.2);
  GlossSpot(cr, cx - r * 0.2, cy - r * 0.45, r * 0.55, r * 0.28, 0.55);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.15);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.15);
  cairo_line_to(cr, cx, cy + r * 0.5);
  cairo_close_path(cr);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

// Button rows 1..22, closed list rows 24..45 (the arrow knob at x 46..64),
// check boxes rows 47..61: unticked at x 1, ticked at x 17.
void DrawCheckbox(cairo_t* cr, int, int) {
  Pill(cr, 1, 21, kButtonFace);
  const tColour field[3] = {kArtInk, {0.80, 0.86, 0.94, 1}, {0.92, 0.95, 0.99, 1}};
  RingedBox(cr, 1, 24, 62, 21, 8, field, 3, kFieldFace);
  ListKnob(cr, 55, 34.5, 6.5);
  CheckBox(cr, 1, 47, false);
  CheckBox(cr, 17, 47, true);
}

// Open list rows 1..30 and hint frame rows 33..62: nine-slice boxes whose
// corners fit in 12 pixels, uniform between.
void DrawDropdown(cairo_t* cr, int, int) {
  const tColour list[3] = {kArtInk, {0.74, 0.84, 0.96, 1}, {0.90, 0.95, 1.0, 1}};
  RingedBox(cr, 1, 1, 62, 30, 9, list, 3, kFieldFace);
  const tColour hint[4] = {{0.16, 0.42, 0.22, 1}, {0.70, 0.90, 0.72, 1}, {0.86, 0.97, 0.86, 1}, {0.96, 1.0, 0.96, 1}};
  RingedBox(cr, 1, 33, 62, 30, 9, hint, 4, {1.0, 1.0, 0.97, 1});
}

// One bar x 1..63, rows 2.5..36.5: its rounded, lit top within rows 2..9,
// flat rows 9..31, its rounded, shaded bottom within rows 31..37.
void DrawDropdownHighlight(cairo_t* cr, int, int) {
  RoundedRect(cr, 1, 2.5, 62, 34, 6);
  SetColour(cr, kHighlight);
  cairo_fill(cr);
  cairo_save(cr);
  RoundedRect(cr, 1, 2.5, 62, 34, 6);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 2, 64, 5);
  SetColour(cr, WithAlpha(kWhite, 0.55));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 32, 64, 4);
  SetColour(cr, WithAlpha(Shade(kHighlight, 0.6), 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- text fields and key caps ----------------------------------------------------

static void KeyCap(cairo_t* cr, double x, double y, double w, double h, bool pressed) {
  double drop = pressed ? 1 : 0;
  RoundedRect(cr, x + 0.75, y + 0.75 + drop, w - 1.5, h - 1.5 - drop, 4);
  SetColour(cr, pressed ? Shade(kArtStone, 0.8) : Shade(kArtStone, 0.65));
  cairo_fill_preserve(cr);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  double lip = pressed ? 1.5 : 4;
  RoundedRect(cr, x + 2.5, y + 2 + drop, w - 5, h - 3 - lip - drop, 3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.78, 0.82, 0.88, 1);
  if (pressed) {
    cairo_pattern_destroy(p);
    p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.78, 0.82, 0.88, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.90, 0.92, 0.95, 1);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Field idle rows 1..20, with the keyboard rows 22..42 (row 21 a clear border
// of both); caret at x 3..7 rows 45..62; key cap raised x 25..43, pressed
// x 45..63, rows 44..63.
void DrawTextBoxes(cairo_t* cr, int, int) {
  const tColour idle[3] = {{0.36, 0.46, 0.62, 1}, {0.80, 0.85, 0.92, 1}, {0.93, 0.95, 0.98, 1}};
  RingedBox(cr, 1, 1, 62, 20, 7, idle, 3, kFieldFace);
  const tColour focus[4] = {kArtInk, {1.0, 0.78, 0.20, 1}, {1.0, 0.90, 0.55, 1}, {0.95, 0.98, 1.0, 1}};
  RingedBox(cr, 1, 22, 62, 21, 7, focus, 4, kFieldFace);
  RoundedRect(cr, 3.5, 45, 3, 17, 1.5);
  SetColour(cr, kArtInk);
  cairo_fill(cr);
  KeyCap(cr, 25, 44, 18, 19, false);
  KeyCap(cr, 45, 44, 18, 19, true);
}

// --- arrows --------------------------------------------------------------------------

// A glossy arrow in a 16-pixel cell pointing at `degrees` (0 right, 90 down).
static void CellArrow(cairo_t* cr, double cx, double cy, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * kArtPi / 180);
  cairo_move_to(cr, 6.5, 0);
  cairo_line_to(cr, 0.5, -5.5);
  cairo_line_to(cr, 0.5, -2.5);
  cairo_line_to(cr, -5.5, -2.5);
  cairo_line_to(cr, -5.5, 2.5);
  cairo_line_to(cr, 0.5, 2.5);
  cairo_line_to(cr, 0.5, 5.5);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillInked(cr, kTubeBlue.body, 1.2);
}

// A turn arrow: an arc around the cell's centre with its head at the left
// end, pointing down: a counter-clockwise turn as seen.
static void TurnArrowCounter(cairo_t* cr, double cx, double cy, double r, tColour body) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_arc_negative(cr, cx, cy, r, -0.25 * kArtPi, -1.0 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, r * 0.55 + 1.6);
  cairo_stroke_preserve(cr);
  SetColour(cr, body);
  cairo_set_line_width(cr, r * 0.55);
  cairo_stroke(cr);
  double hx = cx - r, hy = cy;
  cairo_move_to(cr, hx - r * 0.62, hy - r * 0.05);
  cairo_line_to(cr, hx + r * 0.62, hy - r * 0.05);
  cairo_line_to(cr, hx, hy + r * 0.8);
  cairo_close_path(cr);
  FillInked(cr, body, 1.0);
  cairo_restore(cr);
}

static void TurnArrowCounterCell(cairo_t* cr, int, int) { TurnArrowCounter(cr, 8.5, 7, 4.5, kTubeGreen.body); }
static void TurnArrowClockwiseCell(cairo_t* cr, int w, int h) { MirrorOf(cr, w, h, TurnArrowCounterCell); }

// Drop: an arrow down onto a bar.
static void DropArrow(cairo_t* cr, double cx, double cy) {
  CellArrow(cr, cx, cy - 1.5, 90);
  cairo_rectangle(cr, cx - 5, cy + 5, 10, 2);
  FillInked(cr, kArtGold, 0.8);
}

static void InCell(cairo_t* cr, int col, int row, void (*draw)(cairo_t*, int, int)) {
  cairo_save(cr);
  cairo_translate(cr, col * 16, row * 16);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  cairo_t* c = cairo_create(s);
  draw(c, 16, 16);
  cairo_destroy(c);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(s);
  cairo_restore(cr);
}

// 4 x 4 cells of 16: the eight directions, the two turns and the drop.
void DrawArrows(cairo_t* cr, int, int) {
  struct tCell {
    int col, row;
    double degrees;
  };
  static const tCell kDirections[] = {{0, 0, -135}, {1, 0, -90}, {2, 0, -45}, {1, 1, 180},
                                      {2, 1, 0},    {0, 2, 135}, {1, 2, 90},  {2, 2, 45}};
  for (const tCell& c : kDirections) CellArrow(cr, c.col * 16 + 8, c.row * 16 + 8, c.degrees);
  InCell(cr, 0, 1, TurnArrowCounterCell);
  InCell(cr, 3, 1, TurnArrowClockwiseCell);
  DropArrow(cr, 3 * 16 + 8, 2 * 16 + 8);
}

// --- the tutorial's key pictures (frame 1 of regbitar) ------------------------------

constexpr double kKeysX = 256;  // frame 1's left edge in the strip

static void KeyLabel(cairo_t* cr, double x, double y, double w, double h, const char* text) {
  OutlinedTextDraw(cr, x, y, w, h, text, 11, kArtCream, {0.85, 0.93, 1.0, 1}, kArtInk, 1.3);
}

static double LabelAt(cairo_t* cr, double x, double baseline, const char* text, double size) {
  return OutlinedTextAt(cr, x, baseline, text, size, kArtCream, {0.85, 0.93, 1.0, 1}, kArtInk, 1.3, 0);
}

// The never-again label: a box at the left and the caption, its shortcut
// letter d at x 17..24 standing on row 13.
static void NeverAgain(cairo_t* cr, double x, double y, bool ticked) {
  CheckBox(cr, x + 1, y + 2, ticked);
  LabelAt(cr, x + 17, y + 13, "Don't show again", 11);
}

// A glossy arrow filling the box (x0, y0)..(x1, y1) less a pixel, pointing
// 0 right, 1 down, 2 left, 3 up; its head takes the half toward the point.
static void BoxArrow(cairo_t* cr, double x0, double y0, double x1, double y1, int way) {
  x0 += 1, y0 += 1, x1 -= 1, y1 -= 1;
  bool across = way == 0 || way == 2;  // pointing sideways
  double len0 = across ? x0 : y0, len1 = across ? x1 : y1;
  double wid0 = across ? y0 : x0, wid1 = across ? y1 : x1;
  double mid = (wid0 + wid1) / 2, half = (wid1 - wid0) / 2;
  bool forward = way == 0 || way == 1;
  double tip = forward ? len1 : len0, base = forward ? len0 : len1;
  double neck = tip + (base - tip) * 0.5;
  double pts[7][2] = {{tip, mid},          {neck, mid - half},       {neck, mid - half * 0.45},
                      {base, mid - half * 0.45}, {base, mid + half * 0.45}, {neck, mid + half * 0.45},
                      {neck, mid + half}};
  for (int i = 0; i < 7; i++) {
    double px = across ? pts[i][0] : pts[i][1], py = across ? pts[i][1] : pts[i][0];
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, kTubeBlue.shine.r, kTubeBlue.shine.g, kTubeBlue.shine.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.6, kTubeBlue.body.r, kTubeBlue.body.g, kTubeBlue.body.b, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The arrow keys' block (frame coordinates 0..76 x 162..234): a soft strip on
// top, the up arrow above the row of left, down and right; each arrow also
// stands alone.
static void ArrowKeyBlock(cairo_t* cr, double x, double y) {
  RoundedRect(cr, x + 1, y + 1, 74, 14, 7);
  SetColour(cr, WithAlpha(kArtCloudShade, 0.85));
  cairo_fill(cr);
  BoxArrow(cr, x + 25, y + 16, x + 45, y + 36, 3);  // up 25..45 x 178..198
  BoxArrow(cr, x + 29, y + 37, x + 39, y + 56, 1);  // down 29..39 x 199..218
  BoxArrow(cr, x + 9, y + 46, x + 23, y + 54, 2);   // left 9..23 x 208..216
  BoxArrow(cr, x + 51, y + 46, x + 65, y + 54, 0);  // right 51..65
}

// A mouse seen from above, its left button, wheel and right button near
// (20, 38), (34, 34) and (49, 38) of its 72 x 128 picture.
static void MouseFromAbove(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, 34, 14);
  cairo_curve_to(cr, 58, 14, 68, 34, 68, 62);
  cairo_curve_to(cr, 68, 100, 54, 122, 34, 122);
  cairo_curve_to(cr, 14, 122, 2, 100, 2, 62);
  cairo_curve_to(cr, 2, 34, 12, 14, 34, 14);
  cairo_close_path(cr);
  GradientInkedFill(cr, 0, 14, 72, 122, {0.98, 0.99, 1.0, 1}, {0.70, 0.76, 0.86, 1}, 2);
  // the buttons' parting and their lower edge
  cairo_move_to(cr, 34, 14);
  cairo_line_to(cr, 34, 56);
  cairo_move_to(cr, 4, 56);
  cairo_curve_to(cr, 20, 60, 48, 60, 66, 56);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  GlossSpot(cr, 20, 30, 8, 10, 0.5);
  GlossSpot(cr, 49, 30, 8, 10, 0.5);
  RoundedRect(cr, 30.5, 25, 7, 18, 3.5);
  FillInked(cr, Shade(kArtStone, 0.9), 1.2);
  cairo_move_to(cr, 34, 29);
  cairo_line_to(cr, 34, 39);
  SetColour(cr, WithAlpha(kWhite, 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Wheel mark and button mark: a small mouse with the wheel or the left
// button lit.
static void MouseMark(cairo_t* cr, double x, double y, bool wheel) {
  RoundedRect(cr, x + 1, y + 1, 10, 17, 5);
  FillInked(cr, {0.95, 0.96, 1.0, 1}, 1.2);
  if (wheel) {
    RoundedRect(cr, x + 4.75, y + 3.5, 2.5, 6, 1.2);
    SetColour(cr, kTubeGreen.body);
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, x + 6, y + 1.5);
    cairo_line_to(cr, x + 6, y + 9);
    cairo_line_to(cr, x + 1.5, y + 9);
    cairo_curve_to(cr, x + 1.5, y + 3, x + 3, y + 1.5, x + 6, y + 1.5);
    cairo_close_path(cr);
    SetColour(cr, kTubeGreen.body);
    cairo_fill(cr);
  }
}

// Next (pointing right): the button drawing flips these, so they are stored
// pointing left.
static void PageButton(cairo_t* cr, double x, double y, bool next, bool hovered) {
  cairo_arc(cr, x + 10, y + 9.5, 8.5, 0, 2 * kArtPi);
  FillInked(cr, hovered ? Shade(kTubeGreen.body, 1.2) : kTubeGreen.body, 1.4);
  GlossSpot(cr, x + 8, y + 5, 5, 2.5, 0.6);
  CellArrow(cr, x + 10, y + 10, next ? 180 : 0);
}

// The turn key's arrow in 14 x 12: counter-clockwise.
static void TurnKeyArrow(cairo_t* cr, double x, double y) { TurnArrowCounter(cr, x + 7.5, y + 5.5, 3.6, kTubeGreen.body); }

// Frame 0: the piece kinds in a row; frame 1: the tutorial's and the alert's
// widget pieces (key block and its parts, key cap, labels, turn arrow,
// mouse marks, Next and Back, Alt and Shift, the mouse, the never-again label).
void DrawRegularPiecesStrip(cairo_t* cr, int, int) {
  for (int i = 0; i < 3; i++) PipeDraw(cr, i * 64 + 32, 32, 64, i, kPipeBlue);
  for (int i = 0; i < 3; i++) PipeDraw(cr, i * 64 + 32, 128, 64, i, kPipeGreen);

  const double x = kKeysX;
  NeverAgain(cr, x, 128, false);
  NeverAgain(cr, x, 145, true);
  ArrowKeyBlock(cr, x, 162);
  KeyCap(cr, x + 1, 235, 20, 20, false);
  // labels at x 78..178; the first word of each reads alone
  LabelAt(cr, x + 79, 174, "Turn", 11);
  LabelAt(cr, x + 124, 174, "piece", 10);
  LabelAt(cr, x + 79, 189, "Drop", 11);
  LabelAt(cr, x + 124, 189, "piece", 10);
  LabelAt(cr, x + 79, 205, "Abandon", 9.5);
  LabelAt(cr, x + 132, 205, "piece", 9);
  KeyLabel(cr, x + 78, 209, 100, 14, "Pause");
  TurnKeyArrow(cr, x + 22, 234);
  MouseMark(cr, x + 38, 236, true);
  MouseMark(cr, x + 52, 236, false);
  PageButton(cr, x + 67, 236, true, false);
  PageButton(cr, x + 111, 236, true, true);
  PageButton(cr, x + 89, 236, false, false);
  PageButton(cr, x + 133, 236, false, true);
  OutlinedTextDraw(cr, x + 158, 234, 14, 10, "Alt", 8, kArtCream, kArtCream, kArtInk, 1);
  OutlinedTextDraw(cr, x + 156, 244, 18, 10, "Shift", 8, kArtCream, kArtCream, kArtInk, 1);
  MouseFromAbove(cr, x + 184, 128);
}

// --- the score pages ------------------------------------------------------------------

// Nine slices: corners within 19 x 20 pixels, flat between.
void DrawGreatScoreBg(cairo_t* cr, int, int) {
  const tColour profile[5] = {kArtGoldDark, kArtGold, {1.0, 0.92, 0.55, 1}, kArtGold, kArtGoldDark};
  RingedBox(cr, 1, 1, 62, 62, 14, profile, 5, {1.0, 0.98, 0.90, 0.96});
}

// "Great" in rows 0..32 ending by x 100, "score!" in rows 32..64.
void DrawGreatScore(cairo_t* cr, int, int) {
  OutlinedTextDraw(cr, 2, 2, 96, 29, "Great", 26, {1.0, 0.95, 0.55, 1}, {1.0, 0.62, 0.10, 1}, kArtInk, 2);
  OutlinedTextDraw(cr, 2, 34, 124, 29, "score!", 26, {1.0, 0.95, 0.55, 1}, {1.0, 0.62, 0.10, 1}, kArtInk, 2);
}

static void Medal(cairo_t* cr, double cx, tColour metal, const char* rank) {
  // the ribbon
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 16, 4);
    cairo_line_to(cr, cx + side * 4, 4);
    cairo_line_to(cr, cx + side * 2, 62);
    cairo_line_to(cr, cx + side * 14, 56);
    cairo_close_path(cr);
    FillInked(cr, side < 0 ? kTubeRed.body : kTubeBlue.body, 1.5);
  }
  cairo_arc(cr, cx, 82, 26, 0, 2 * kArtPi);
  FillInked(cr, Shade(metal, 0.8), 2);
  cairo_arc(cr, cx, 82, 20, 0, 2 * kArtPi);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 20, 62, cx + 20, 102);
  cairo_pattern_add_color_stop_rgba(p, 0, Shade(metal, 1.25).r, Shade(metal, 1.25).g, Shade(metal, 1.25).b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, Shade(metal, 0.75).r, Shade(metal, 0.75).g, Shade(metal, 0.75).b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  GlossyStarDraw(cr, cx, 60, 7, 0, kArtGold, kArtGoldDark);
  OutlinedTextDraw(cr, cx - 14, 70, 28, 24, rank, 20, kWhite, Shade(metal, 1.1), Shade(metal, 0.35), 1.5);
  GlossSpot(cr, cx - 9, 70, 7, 4, 0.55);
}

// Frame 0: the first medal at x 0..64, the second at 64..128; frame 1: the
// third (and lower) at x 192..256.
void DrawPrizesStrip(cairo_t* cr, int, int) {
  Medal(cr, 32, kArtGold, "1");
  Medal(cr, 96, kSilver, "2");
  Medal(cr, 224, kBronze, "3");
}

// The mascot sitting on a cloud at the lower right; x 0..190 of rows 0..152
// stays clear for the tables.
void DrawHighscoreGirl(cairo_t* cr, int, int) {
  CloudBankDraw(cr, 24, 180, 228, 70, 31, kArtCloud);
  tMascotLook look;
  look.lookX = -0.6;
  MascotDraw(cr, 222, 92, 96, look);
}

// Her companion to the left: a trophy cup.
void DrawHighscoreFoot(cairo_t* cr, int, int) {
  cairo_move_to(cr, 16, 10);
  cairo_line_to(cr, 48, 10);
  cairo_curve_to(cr, 48, 30, 42, 38, 32, 40);
  cairo_curve_to(cr, 22, 38, 16, 30, 16, 10);
  cairo_close_path(cr);
  FillInked(cr, kArtGold, 2);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 32 + side * 18, 20, 6, 0, 2 * kArtPi);
    SetColour(cr, kArtGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 29, 40, 6, 10);
  FillInked(cr, kArtGold, 1.5);
  RoundedRect(cr, 20, 50, 24, 9, 3);
  FillInked(cr, kArtBark, 1.5);
  GlossSpot(cr, 25, 17, 4, 6, 0.6);
}

// --- the tutorial mascot -----------------------------------------------------------

// Five poses, each in its own region: page 1 0..128 x 160..256, page 3
// 78..242 x 78..156, page 6 0..80 x 80..160, page 7 78..156 x 0..78, page 8
// 156..234 x 0..78. Each is drawn clipped to its region, two pixels in.
static void Pose(cairo_t* cr, double x0, double y0, double x1, double y1, void (*draw)(cairo_t*, double, double, double, double)) {
  cairo_save(cr);
  cairo_rectangle(cr, x0 + 2, y0 + 2, x1 - x0 - 4, y1 - y0 - 4);
  cairo_clip(cr);
  draw(cr, x0 + 2, y0 + 2, x1 - 2, y1 - 2);
  cairo_restore(cr);
}

static void PoseWelcome(cairo_t* cr, double x0, double y0, double, double y1) {
  tMascotLook look;
  look.pose = kMascotWave;
  MascotDraw(cr, x0 + 64, y0 + 2, y1 - y0 - 4, look);
}

static void PoseLying(cairo_t* cr, double x0, double y0, double x1, double y1) {
  CloudBankDraw(cr, x0 + 4, y0 + 36, x1 - x0 - 8, y1 - y0 - 38, 17, kArtCloud);
  tMascotLook look;
  look.pose = kMascotPoint;
  look.lookX = 0.7;
  MascotDraw(cr, x0 + 52, y0 + 2, 70, look);
}

static void PoseBust(cairo_t* cr, double x0, double y0, double x1, double y1) {
  tMascotLook look;
  look.bust = true;
  look.lookY = -0.4;
  MascotDraw(cr, (x0 + x1) / 2, y0 + 1, y1 - y0 - 2, look);
}

static void PoseCheer(cairo_t* cr, double x0, double y0, double x1, double y1) {
  tMascotLook look;
  look.pose = kMascotCheer;
  MascotDraw(cr, (x0 + x1) / 2, y0 + 8, y1 - y0 - 10, look);
}

static void PoseWink(cairo_t* cr, double x0, double y0, double x1, double y1) {
  tMascotLook look;
  look.bust = true;
  look.wink = true;
  look.lookX = 0.3;
  MascotDraw(cr, (x0 + x1) / 2, y0 + 1, y1 - y0 - 2, look);
}

void DrawTutorialChibi(cairo_t* cr, int, int) {
  Pose(cr, 0, 160, 128, 256, PoseWelcome);
  Pose(cr, 80, 78, 242, 156, PoseLying);
  Pose(cr, 0, 80, 78, 160, PoseBust);
  Pose(cr, 78, 0, 156, 78, PoseCheer);
  Pose(cr, 156, 0, 234, 78, PoseWink);
}
