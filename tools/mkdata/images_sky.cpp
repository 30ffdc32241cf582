// Cloud puffs, score digits, bonus names, record banners and the end signs.
#include <cmath>
#include <cstdio>

#include "art_style.h"
#include "images.h"

// --- cloud puffs -------------------------------------------------------------------
// Bodies (mmoln), their darker rims (lmoln: the same shape grown) and the
// lit bodies of dialog frames (nmoln, in the dialog panel's colour).
struct tPuffShape {
  double radius;
  int lumps;
  int seed;
};
static const tPuffShape kPuffSmall[3] = {{15, 5, 1}, {16, 6, 2}, {14.5, 7, 3}};
static const tPuffShape kPuffMedium[3] = {{21, 6, 4}, {22, 7, 5}, {20.5, 8, 6}};
static const tPuffShape kPuffLarge[2] = {{27, 8, 7}, {27.5, 9, 8}};
constexpr double kPuffRimGrow = 2.5;

static void PuffBody(cairo_t* cr, int w, const tPuffShape& s) {
  PuffBodyDraw(cr, w / 2.0, w / 2.0, s.radius, s.lumps, s.seed, kArtCloud);
}
static void PuffRim(cairo_t* cr, int w, const tPuffShape& s) {
  PuffRimDraw(cr, w / 2.0, w / 2.0, s.radius, s.lumps, s.seed, kPuffRimGrow, kArtCloudRim);
}
// Lit bodies sit on the dialog panel and must melt into it: its flat colour
// with a soft light on top.
static void PuffLit(cairo_t* cr, int w, const tPuffShape& s) {
  double c = w / 2.0;
  PuffPath(cr, c, c, s.radius, s.lumps, s.seed);
  SetColour(cr, kArtPanel);
  cairo_fill(cr);
  cairo_save(cr);
  PuffPath(cr, c, c, s.radius, s.lumps, s.seed);
  cairo_clip(cr);
  GlossSpot(cr, c - s.radius * 0.2, c - s.radius * 0.55, s.radius * 0.55, s.radius * 0.35, 0.6);
  cairo_restore(cr);
}

void DrawCloudSmall1(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffSmall[0]); }
void DrawCloudSmall2(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffSmall[1]); }
void DrawCloudSmall3(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffSmall[2]); }
void DrawCloudMedium1(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffMedium[0]); }
void DrawCloudMedium2(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffMedium[1]); }
void DrawCloudMedium3(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffMedium[2]); }
void DrawCloudLarge1(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffLarge[0]); }
void DrawCloudLarge2(cairo_t* cr, int w, int) { PuffBody(cr, w, kPuffLarge[1]); }
void DrawOutlineSmall1(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffSmall[0]); }
void DrawOutlineSmall2(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffSmall[1]); }
void DrawOutlineSmall3(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffSmall[2]); }
void DrawOutlineMedium1(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffMedium[0]); }
void DrawOutlineMedium2(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffMedium[1]); }
void DrawOutlineMedium3(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffMedium[2]); }
void DrawOutlineLarge1(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffLarge[0]); }
void DrawOutlineLarge2(cairo_t* cr, int w, int) { PuffRim(cr, w, kPuffLarge[1]); }
void DrawLitSmall1(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffSmall[0]); }
void DrawLitSmall2(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffSmall[1]); }
void DrawLitSmall3(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffSmall[2]); }
void DrawLitMedium1(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffMedium[0]); }
void DrawLitMedium2(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffMedium[1]); }
void DrawLitMedium3(cairo_t* cr, int w, int) { PuffLit(cr, w, kPuffMedium[2]); }

// --- score digits ------------------------------------------------------------------
// One light glyph in the middle of the image (the popups tint it red for a
// loss): big ones for a 21-pixel pitch, small ones for 16.
static void Digit(cairo_t* cr, int w, int h, int digit, double gw, double gh, double outline) {
  char t[2] = {(char)('0' + digit), 0};
  OutlinedTextDraw(cr, (w - gw) / 2, (h - gh) / 2, gw, gh, t, gh * 1.4, kWhite, {1.0, 0.93, 0.55, 1}, kArtInk, outline);
}
void DrawDigitBig(cairo_t* cr, int w, int h, int digit) { Digit(cr, w, h, digit, 24, 34, 2.6); }
void DrawDigitSmall(cairo_t* cr, int w, int h, int digit) { Digit(cr, w, h, digit, 19, 26, 2.2); }

// --- bonus names -------------------------------------------------------------------
// Rows of 25 texels; each name sits in the span the popup cuts out of its
// row, its baseline 19 texels down; the value digits stand on 20.
constexpr int kBonusRow = 25;
constexpr double kBonusBaseline = 19;
static const tColour kBonusTop = {1.0, 0.97, 0.55, 1};
static const tColour kBonusBottom = {1.0, 0.58, 0.08, 1};
static const tColour kValueTop = {0.85, 1.0, 1.0, 1};
static const tColour kValueBottom = {0.45, 0.85, 1.0, 1};

struct tBonusName {
  int row, x0, x1;
  const char* text;
  bool value;  // the lighter colour of the value rows
};

static void BonusNames(cairo_t* cr, const tBonusName* names, int count) {
  for (int i = 0; i < count; i++) {
    const tBonusName& n = names[i];
    double room = n.x1 - n.x0 - 5;
    cairo_save(cr);
    cairo_rectangle(cr, n.x0, n.row * kBonusRow, n.x1 - n.x0, kBonusRow);
    cairo_clip(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_text_extents_t e;
    cairo_text_extents(cr, n.text, &e);
    double width = e.x_advance < room ? e.x_advance : room;
    double x = n.value ? n.x0 + 2.5 : n.x0 + (n.x1 - n.x0 - width) / 2;
    OutlinedTextAt(cr, x, n.row * kBonusRow + kBonusBaseline, n.text, 14, n.value ? kValueTop : kBonusTop,
                   n.value ? kValueBottom : kBonusBottom, kArtInk, 2, room);
    cairo_restore(cr);
  }
}

void DrawBonusTexts1(cairo_t* cr, int, int) {
  static const tBonusName kNames[] = {{0, 0, 64, "Clarity", false},     {0, 64, 128, "Corner", false},
                                      {1, 0, 80, "Duplicity", false},   {1, 80, 128, "Size", false},
                                      {2, 0, 128, "Symmetry", false},   {3, 0, 128, "Complexity", false},
                                      {4, 0, 128, "Uniformity", false}};
  BonusNames(cr, kNames, 7);
}
void DrawBonusTexts2(cairo_t* cr, int, int) {
  static const tBonusName kNames[] = {{0, 0, 128, "Synchronicity", false}, {1, 0, 128, "Serendipity", false},
                                      {2, 0, 50, "Edge", false},           {2, 55, 128, "Cleanse", false},
                                      {3, 0, 75, "Peripety", false},       {3, 80, 128, "Style", false},
                                      {4, 0, 128, "Persist", false}};
  BonusNames(cr, kNames, 7);
}

// A value digit or point: gold on navy, standing on baseline 20 of its row.
static void ValueGlyph(cairo_t* cr, double x, double row, const char* text) {
  OutlinedTextAt(cr, x, row * kBonusRow + 20, text, 13, {1.0, 0.97, 0.6, 1}, {1.0, 0.72, 0.15, 1}, kArtInk, 1.6, 7);
}

void DrawBonusTexts3(cairo_t* cr, int, int) {
  static const tBonusName kNames[] = {
      {0, 0, 75, "Random", false},     {0, 75, 128, "Chill", false},  {1, 0, 70, "Survival", false},
      {1, 70, 128, "Speed", false},    {2, 0, 79, "Combo \xC3\x97", false}, {3, 0, 64, "Combo!", false},
      {4, 0, 74, "multiplier \xC3\x97", true}};
  BonusNames(cr, kNames, 7);
  // the decimal point of the values, alone in its span of row 3
  cairo_arc(cr, 86, 3 * kBonusRow + 18.5, 1.7, 0, 2 * kArtPi);
  SetColour(cr, kArtInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke_preserve(cr);
  SetColour(cr, {1.0, 0.85, 0.3, 1});
  cairo_fill(cr);
}

void DrawBonusTexts4(cairo_t* cr, int, int) {
  static const tBonusName kNames[] = {{0, 0, 74, "multiplier \xC3\x97", true}};
  BonusNames(cr, kNames, 1);
  // digits 1..9 then 0 in 12-texel cells, each glyph in the cell's right part
  for (int d = 1; d <= 10; d++) {
    char t[2] = {(char)('0' + d % 10), 0};
    ValueGlyph(cr, 12 * d - 12 + 4, 1, t);
  }
}

// --- record banners, end signs ------------------------------------------------------

void DrawRecordTexts(cairo_t* cr, int w, int) {
  static const char* kRecords[6] = {"Record: biggest loop!", "Record: most segments!", "Record: most loops!",
                                    "Record: best combo!",   "Record: best loop score!", "New high score!"};
  for (int b = 0; b < 6; b++) {
    double y = b * 32;
    ButtonDraw(cr, 6, y + 3, w - 12, 26, {0.90, 0.22, 0.30, 1});
    OutlinedTextDraw(cr, 16, y + 5, w - 32, 22, kRecords[b], 17, {1.0, 0.98, 0.7, 1}, {1.0, 0.78, 0.2, 1}, kArtInk, 2);
  }
}

void DrawGameOverCloud(cairo_t* cr, int w, int h) {
  CloudBankDraw(cr, 8, 40, w - 16, h - 80, 31, {0.80, 0.80, 0.92, 1});
  for (int k = 0; k < 7; k++) {  // a little rain under it
    double x = 50 + k * 26, y = h - 44 + (k % 2) * 8;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 4, y + 12);
    SetColour(cr, {0.35, 0.55, 0.95, 0.9});
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  OutlinedTextDraw(cr, 30, h * 0.36, w - 60, h * 0.30, "Game over", 52, {1.0, 0.80, 0.80, 1},
                   {0.90, 0.25, 0.30, 1}, kArtInk, 3.2);
}

// Frame 0: a sunburst that turns and pulses behind frame 1, the win message.
void DrawSuccessStrip(cairo_t* cr, int, int h) {
  double c = h / 2.0;
  for (int k = 0; k < 24; k++) {
    double a0 = k * kArtPi / 12, a1 = a0 + kArtPi / 24;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, c - 3, a0, a1);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 10, c, c, c - 3);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.85, 0.3, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.7, 0.2, 0.15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  double x = h;
  CloudBankDraw(cr, x + 10, 60, h - 20, h - 120, 41, kArtCloud);
  OutlinedTextDraw(cr, x + 30, h * 0.34, h - 60, h * 0.32, "Well done!", 52, {1.0, 0.97, 0.5, 1},
                   {0.35, 0.85, 0.25, 1}, kArtInk, 3.2);
  for (int k = 0; k < 3; k++) GlossyStarDraw(cr, x + 60 + k * 68, 62 - (k == 1 ? 10 : 0), 14, 0.2 * k, kArtGold, kArtGoldDark);
}
