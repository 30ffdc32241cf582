// The bitmap font: "alfabet.tga" (slot 94), three colour styles of 90 glyphs,
// every glyph a 14 x 17 cell with its own advance. Each cell is compiled into
// a display list that draws the glyph and moves the pen by its advance.
#pragma once
#include <cstdint>

constexpr int kFontCellWidth = 14;
constexpr int kFontCellHeight = 17;
constexpr int kFontAtlasSize = 256;
constexpr int kFontCellsPerRow = 18;
constexpr int kFontGlyphsPerStyle = 90;
constexpr int kFontStyles = 3;
constexpr int kFontCells = kFontGlyphsPerStyle * kFontStyles;  // 270
constexpr int kFontLists = kFontCells + 1;                     // 271 reserved
constexpr int kFontRowsPerStyle = 5;
constexpr int kFontPrefixMax = 203;  // longest prefix TextWidthN measures

// Glyph numbers within a style.
enum {
  kGlyphUpperA = 0,
  kGlyphLowerA = 29,
  kGlyphDigit0 = 58,
  kGlyphPunctuation = 68,  // ! ? . , : ; - + ' & %
  kGlyphIconCode20 = 79,
  kGlyphIconCode2 = 80,
  kGlyphIconCode6 = 81,
  kGlyphIconCode4 = 82,
  kGlyphIconCode1 = 84,
  kGlyphSlash = 85,        // / = _ @
  kGlyphBlank = 89,
};

// The 15 punctuation characters in glyph order 68..78 then 85..88.
extern const char kFontPunctuation[16];
// Advance widths of each style's 90 glyphs.
extern const uint8_t kFontAdvance[kFontStyles][kFontGlyphsPerStyle];

// The accented-letter atlas "xalfabet.tga" (slot 51): the same cells, 4 rows
// a style; its letters in cell order as Latin-1 codes with their advances.
constexpr int kFontAccentCount = 56;
constexpr int kFontAccentRowsPerStyle = 4;
struct tFontAccent {
  uint8_t code;
  uint8_t advance;
};
extern const tFontAccent kFontAccents[kFontAccentCount];

extern int gFontListBase;  // first of the 271 lists, written by FontBuildLists

// The glyph (0..89) a byte selects in any style: letters, digits, the 15
// punctuation characters and the icon codes 1, 2, 4, 6, 20; -1 otherwise.
int FontGlyphOf(uint8_t c);
void FontBuildLists();   // reserves 271 lists and compiles cells 0..269
void FontDeleteLists();
int TextWidth(const char* text);          // style-0 measure in pixels
int TextWidthN(const char* text, int n);  // the first n characters
