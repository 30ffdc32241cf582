// Text drawing in the bitmap font. Positions are screen pixels, y downward:
// (x, y) is the left edge of the first glyph and the bottom of the cells.
#pragma once
#include <cstdint>

// The three colour styles of the font.
enum {
  kTextStyleBlue = 0,
  kTextStyleGold = 1,
  kTextStyleGreen = 2,
};

constexpr int kTextMaxChars = 204;  // longest text drawn in one call
constexpr float kTextDimAlpha = 0.4f;

// Draws text in a style through the font's display lists. dim draws at alpha
// 0.4; numeric makes blanks as wide as digits while the text so far is a
// number; hotkey/hotkeyArg give the shortcut letter underlined while Alt is
// held (hotkeyArg 1..10: which occurrence of an uppercase hotkey; above 10:
// the control's alternative key, marked while Alt and Shift are held).
// Leaves the colour opaque white and the transform unchanged.
void TextDraw(int x, int y, const char* text, int style, uint8_t dim, uint8_t numeric,
              uint8_t hotkey, uint8_t hotkeyArg);
// Convenience for plain text: no dimming, no numeric blanks, no hotkey.
inline void TextDraw(int x, int y, const char* text, int style) {
  TextDraw(x, y, text, style, 0, 0, 0, 0);
}

// Draws (or with measureOnly only measures) text glyph by glyph as quads,
// with the accented letters of "xalfabet.tga" besides the font's glyphs.
// Returns the width when measuring, 0 when drawing.
int TextQuadDraw(int x, int y, const char* text, double style, uint8_t dim, uint8_t measureOnly);
