// The about box's pictures: its frame and the well's backdrop, every text
// it cuts out of "aboutram.tga" and "abouttexter.tga", and the
// falling-blocks cells.
#include <algorithm>

#include "art_style.h"
#include "draw_common.h"
#include "images.h"

static const tColour kAboutWood = {0.74, 0.52, 0.32, 1};
static const tColour kWellNavy = {0.13, 0.16, 0.33, 1};
constexpr double kCreditSize = 13;
constexpr double kWordSize = 12.5;
constexpr double kLabelSize = 11;

// A credit line's text, left-aligned in its 18-row slot.
static double CreditText(cairo_t* cr, double x0, double x1, double y0, const char* text) {
  return OutlinedTextAt(cr, x0 + 2, y0 + 14, text, kCreditSize, kArtCream, Shade(kArtCream, 0.82), kArtInk, 2,
                        x1 - x0 - 4);
}

// A word of the message line (or a toggle's name), in gold.
static void WordText(cairo_t* cr, double x0, double x1, double y0, const char* text, double size = kWordSize,
                     double baseline = 14) {
  OutlinedTextAt(cr, x0 + 1, y0 + baseline, text, size, kArtGold, kArtGoldDark, kArtInk, 2, x1 - x0 - 2);
}

// The frame as it stands on the screen (x 290..517, y 100..459, drawn from
// (0, 0)): a wooden border round the well, open over it, a wide bottom band
// under it. Every part that the box stretches is the same along its stretch.
constexpr int kFrameW = 227, kFrameH = 359;
constexpr int kHoleX0 = 13, kHoleY0 = 13, kHoleX1 = 207, kHoleY1 = 307;

static void FrameOnScreen(cairo_t* cr) {
  RoundedRect(cr, 1, 1, kFrameW - 2, kFrameH - 2, 14);
  SetColour(cr, Shade(kAboutWood, 0.45));
  cairo_fill(cr);
  RoundedRect(cr, 2.5, 2.5, kFrameW - 5, kFrameH - 5, 12.5);
  SetColour(cr, kAboutWood);
  cairo_fill(cr);
  // a lit outer bevel on the top and left, a shaded one on the bottom and right
  cairo_set_line_width(cr, 2);
  RoundedRect(cr, 4, 4, kFrameW - 8, kFrameH - 8, 11);
  SetColour(cr, WithAlpha(Shade(kAboutWood, 1.3), 0.8));
  cairo_stroke(cr);
  // the groove round the well
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, kHoleX0 - 4.5, kHoleY0 - 4.5, kHoleX1 - kHoleX0 + 9, kHoleY1 - kHoleY0 + 9);
  SetColour(cr, Shade(kAboutWood, 0.72));
  cairo_stroke(cr);
  // the well's dark lip, then the opening
  cairo_rectangle(cr, kHoleX0 - 2, kHoleY0 - 2, kHoleX1 - kHoleX0 + 4, kHoleY1 - kHoleY0 + 4);
  SetColour(cr, Shade(kAboutWood, 0.35));
  cairo_fill(cr);
  cairo_rectangle(cr, kHoleX0, kHoleY0, kHoleX1 - kHoleX0, kHoleY1 - kHoleY0);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The frame's pieces: screen place (relative to the frame) and texels.
struct tFrameSlice {
  int sx, sy, tx0, ty0, tx1, ty1;
};
static const tFrameSlice kFrameSlices[] = {
    {0, 0, 0, 0, 17, 15},     {17, 0, 17, 0, 20, 15},   {202, 0, 47, 0, 72, 15},
    {0, 15, 0, 15, 17, 20},   {202, 15, 47, 15, 72, 20}, {0, 300, 0, 20, 20, 79},  // 17..20 unused, kept alike
    {17, 300, 20, 20, 22, 79}, {92, 300, 22, 20, 42, 79}, {112, 300, 42, 20, 47, 79},
    {202, 300, 47, 20, 72, 79},
};

// The well's backdrop, nine pieces at x 93..128, y 0..35: flat navy that
// darkens toward the well's edges.
static void WellBackdrop(cairo_t* cr) {
  for (int v = 0; v < 35; v++) {
    for (int u = 0; u < 35; u++) {
      double dx = u < 15 ? u : u < 23 ? 99 : (34 - u) * 15.0 / 12;
      double dy = v < 15 ? v : v < 20 ? 99 : 34 - v;
      double d = std::min(dx, dy);
      double f = d >= 6 ? 1 : 0.55 + 0.45 * d / 6;
      cairo_rectangle(cr, 93 + u, v, 1, 1);
      SetColour(cr, Shade(kWellNavy, f));
      cairo_fill(cr);
    }
  }
}

void DrawAboutFrame(cairo_t* cr, int, int) {
  tCanvas frame = CanvasCreate(kFrameW, kFrameH);
  FrameOnScreen(frame.cr);
  cairo_surface_flush(frame.surface);
  for (const tFrameSlice& s : kFrameSlices) {
    cairo_set_source_surface(cr, frame.surface, s.tx0 - s.sx, s.ty0 - s.sy);
    cairo_rectangle(cr, s.tx0, s.ty0, s.tx1 - s.tx0, s.ty1 - s.ty0);
    cairo_fill(cr);
  }
  CanvasDestroy(&frame);
  WellBackdrop(cr);
  // credit 23, the last toggle line, ends in the ghost's word
  CreditText(cr, 0, 62, 81, "F6");
  WordText(cr, 64, 112, 81, "Ghost");
  WordText(cr, 0, 52, 99, "off");
  WordText(cr, 54, 115, 99, "Four cells");
}

// The colon of the best-score message, x 115..119, y 130..141.
static void ColonGlyph(cairo_t* cr) {
  for (int y : {131, 137}) {
    RoundedRect(cr, 115.5, y - 0.5, 3, 3, 1);
    SetColour(cr, kArtInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 116, y, 2, 2);
    SetColour(cr, kArtGold);
    cairo_fill(cr);
  }
}

// A 6 x 6 bevelled cell for the small shape pictures.
static void SmallCell(cairo_t* cr, double x, double y, tColour c) {
  cairo_rectangle(cr, x, y, 6, 6);
  SetColour(cr, Shade(c, 0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, x + 1, y + 1, 4, 4);
  SetColour(cr, c);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 1, y + 1, 3, 1);
  SetColour(cr, Shade(c, 1.35));
  cairo_fill(cr);
}

void DrawAboutTexts(cairo_t* cr, int, int) {
  struct tLine {
    int x0, x1, y0;
    const char* text;
  };
  // the credits: this project and its roles
  static const tLine kCredits[] = {
      {0, 113, 162, "Velmora"},           {0, 113, 180, "a sky of loops"},
      {0, 113, 198, "Design and code"},   {0, 113, 216, "by the Velmora"},
      {20, 113, 234, "Pictures"},         {0, 172, 0, "Made with our own tools:"},
      {0, 172, 18, "every picture drawn"}, {0, 172, 36, "and every sound played"},
      {0, 172, 54, "by the project's own"}, {0, 172, 72, "generators"},
      {0, 172, 90, "Thanks to"},          {0, 172, 108, "everyone who plays"},
      {0, 152, 144, "arrows, space, pause"}, {172, 220, 0, "puzzle"},
      {172, 212, 18, "team"},             {223, 254, 0, "sounds"},
      {216, 243, 18, "and"},
  };
  for (const tLine& l : kCredits) CreditText(cr, l.x0, l.x1, l.y0, l.text);
  // credit 12 carries the colon the best-score message borrows
  const double keysWidth = std::min(110.0, OutlinedTextAdvance(cr, "Blocks keys", kCreditSize));
  OutlinedTextAt(cr, 113 - keysWidth, 126 + 14, "Blocks keys", kCreditSize, kArtCream, Shade(kArtCream, 0.82),
                 kArtInk, 2, 110);
  ColonGlyph(cr);
  CreditText(cr, 120, 172, 126, "below");
  // the toggle lines of the roll's last block: the key, then its word
  static const tLine kToggles[] = {
      {114, 256, 162, "Next shape"}, {114, 256, 180, "Statistics"}, {114, 256, 198, "Five cells"},
      {114, 256, 216, "Step mode"},  {114, 256, 234, "Text under"},
  };
  for (int i = 0; i < 5; i++) {
    char key[4] = {'F', (char)('1' + i), 0, 0};
    CreditText(cr, 114, 176, kToggles[i].y0, key);
    WordText(cr, 179, 256, kToggles[i].y0, kToggles[i].text);
  }
  // the message words; shared texels read right in every message using them
  WordText(cr, 172, 202, 36, "Level", kLabelSize, 11);  // also the level label
  WordText(cr, 203, 221, 36, "up", kLabelSize, 11);
  WordText(cr, 223, 252, 36, "Step");
  WordText(cr, 172, 203, 54, "Fast");
  WordText(cr, 204, 256, 54, "mode");
  WordText(cr, 172, 211, 72, "Text");
  WordText(cr, std::max(211.0, 176 + OutlinedTextAdvance(cr, "Text", kWordSize)), 242, 72, "under");
  WordText(cr, 172, 202, 90, "over");
  WordText(cr, 204, 249, 90, "Paused");
  WordText(cr, 172, 239, 108, "Game over");
  WordText(cr, 172, 199, 126, "New");
  WordText(cr, 200, 256, 126, "record");
  // small digits, 10 x 14 from (155, 144)
  for (int d = 0; d < 10; d++) {
    char t[2] = {(char)('0' + d), 0};
    OutlinedTextDraw(cr, 155 + 10 * d, 144, 10, 14, t, 13, kArtCream, Shade(kArtGold, 1.05), kArtInk, 1.5);
  }
  // the cells of the small shape pictures: the next shape, the statistics
  SmallCell(cr, 1, 249, kArtCream);
  SmallCell(cr, 8, 249, {0.55, 0.8, 1.0, 1});
}

// Falling-blocks cells: seven bevelled colours in 20-pixel cells, colour k
// at column (k - 1) mod 3, row (k - 1) div 3, each in a dark ring.
void DrawBlocks(cairo_t* cr, int, int) {
  static const tColour kColours[7] = {
      {0.92, 0.26, 0.24, 1}, {0.97, 0.58, 0.16, 1}, {0.96, 0.84, 0.22, 1}, {0.36, 0.78, 0.30, 1},
      {0.24, 0.78, 0.84, 1}, {0.30, 0.46, 0.95, 1}, {0.70, 0.36, 0.90, 1},
  };
  for (int k = 0; k < 7; k++) {
    const double x = (k % 3) * 20, y = (k / 3) * 20;
    const tColour c = kColours[k];
    cairo_rectangle(cr, x, y, 20, 20);
    SetColour(cr, Shade(c, 0.3));
    cairo_fill(cr);
    // bevels: lit top and left, shaded bottom and right
    cairo_move_to(cr, x + 1, y + 1);
    cairo_line_to(cr, x + 19, y + 1);
    cairo_line_to(cr, x + 16, y + 4);
    cairo_line_to(cr, x + 4, y + 4);
    cairo_line_to(cr, x + 4, y + 16);
    cairo_line_to(cr, x + 1, y + 19);
    cairo_close_path(cr);
    SetColour(cr, Shade(c, 1.35));
    cairo_fill(cr);
    cairo_move_to(cr, x + 19, y + 19);
    cairo_line_to(cr, x + 19, y + 1);
    cairo_line_to(cr, x + 16, y + 4);
    cairo_line_to(cr, x + 16, y + 16);
    cairo_line_to(cr, x + 4, y + 16);
    cairo_line_to(cr, x + 1, y + 19);
    cairo_close_path(cr);
    SetColour(cr, Shade(c, 0.62));
    cairo_fill(cr);
    VerticalGradient(cr, x + 4, y + 4, 12, 12, Shade(c, 1.08), Shade(c, 0.88));
    GlossSpot(cr, x + 8, y + 7, 3, 1.6, 0.45);
  }
}
