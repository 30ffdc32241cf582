// The two font atlases, rendered from DejaVu Sans Bold: 14 x 17 cells, 18 to
// a row, each glyph standing on the cell's baseline and squeezed to fit its
// advance width. Three colour styles: dark blue, gold and green.
#include <cstring>

#include "draw_common.h"
#include "images.h"
#include "resources/font.h"

static const tColour kStyleFill[3] = {{0.11, 0.18, 0.41, 1}, {0.98, 0.80, 0.20, 1}, {0.35, 0.72, 0.18, 1}};
static const tColour kStyleEdge[3] = {{1, 1, 1, 0.9}, {0.35, 0.22, 0.05, 1}, {0.08, 0.25, 0.05, 1}};
constexpr double kBaseline = 13.5;  // from the cell's top

// Draws one UTF-8 character in the cell whose top-left corner is (x, y).
static void GlyphDraw(cairo_t* cr, double x, double y, const char* utf8, int advance, int style) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13.0);
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8, &e);
  double room = advance - 1.0;
  double squeeze = e.x_advance > room && e.x_advance > 0 ? room / e.x_advance : 1.0;
  cairo_rectangle(cr, x, y, kFontCellWidth, kFontCellHeight);
  cairo_clip(cr);
  cairo_translate(cr, x + 0.5, y + kBaseline);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, utf8);
  SetColour(cr, kStyleEdge[style]);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  SetColour(cr, kStyleFill[style]);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A small mouse with one button marked, or a Caps Lock arrow.
static void IconDraw(cairo_t* cr, double x, double y, int which, int style) {
  tColour ink = kStyleFill[style];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (which == 0) {  // Caps Lock
    cairo_move_to(cr, 7, 2);
    cairo_line_to(cr, 12, 8);
    cairo_line_to(cr, 9, 8);
    cairo_line_to(cr, 9, 11);
    cairo_line_to(cr, 5, 11);
    cairo_line_to(cr, 5, 8);
    cairo_line_to(cr, 2, 8);
    cairo_close_path(cr);
    cairo_rectangle(cr, 5, 13, 4, 2);
    SetColour(cr, ink);
    cairo_fill(cr);
  } else {
    RoundedRect(cr, 3, 2, 8, 13, 3.5);
    SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SetColour(cr, ink);
    if (which == 1) cairo_rectangle(cr, 3.5, 2.5, 3.5, 5);       // left button
    if (which == 2) cairo_rectangle(cr, 7, 2.5, 3.5, 5);         // right button
    if (which == 3) cairo_rectangle(cr, 6, 3, 2, 4);             // middle button
    if (which == 4) cairo_rectangle(cr, 1, 8, 2, 3);             // first side button
    if (which == 5) cairo_rectangle(cr, 1, 11, 2, 3);            // second side button
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The characters of glyphs 0..89 (UTF-8; icons and the blank are empty).
static const char* FontGlyphText(int g, char* buffer) {
  static const char* kExtraUpper[3] = {"\xC3\x85", "\xC3\x84", "\xC3\x96"};  // 26..28
  static const char* kExtraLower[3] = {"\xC3\xA5", "\xC3\xA4", "\xC3\xB6"};  // 55..57
  buffer[0] = buffer[1] = 0;
  if (g < 26) buffer[0] = (char)('A' + g);
  else if (g < 29) return kExtraUpper[g - 26];
  else if (g < 55) buffer[0] = (char)('a' + g - 29);
  else if (g < 58) return kExtraLower[g - 55];
  else if (g < 68) buffer[0] = (char)('0' + g - 58);
  else if (g < 79) buffer[0] = kFontPunctuation[g - 68];
  else if (g >= 85 && g < 89) buffer[0] = kFontPunctuation[11 + g - 85];
  return buffer;
}

void DrawFontAtlas(cairo_t* cr, int, int) {
  // icon glyphs 79..84: Caps Lock, right, second side, middle, first side, left
  static const int kIcons[6] = {0, 2, 5, 3, 4, 1};
  for (int p = 0; p < kFontCells; p++) {
    int style = p / kFontGlyphsPerStyle, g = p % kFontGlyphsPerStyle;
    double x = (p % kFontCellsPerRow) * kFontCellWidth, y = (p / kFontCellsPerRow) * kFontCellHeight;
    int advance = kFontAdvance[style][g];
    if (g == kGlyphBlank || advance == 0 || (style > 0 && g == 88)) continue;  // blanks stay empty
    if (g >= kGlyphIconCode20 && g <= kGlyphIconCode1) {
      IconDraw(cr, x, y, kIcons[g - kGlyphIconCode20], style);
      continue;
    }
    char buffer[2];
    GlyphDraw(cr, x, y, FontGlyphText(g, buffer), advance, style);
  }
}

void DrawAccentAtlas(cairo_t* cr, int, int) {
  for (int style = 0; style < kFontStyles; style++) {
    for (int i = 0; i < kFontAccentCount; i++) {
      unsigned char c = kFontAccents[i].code;
      char utf8[3] = {(char)(0xC0 | (c >> 6)), (char)(0x80 | (c & 0x3F)), 0};
      double x = (i % kFontCellsPerRow) * kFontCellWidth;
      double y = (style * kFontAccentRowsPerStyle + i / kFontCellsPerRow) * kFontCellHeight;
      GlyphDraw(cr, x, y, utf8, kFontAccents[i].advance, style);
    }
  }
}
