// The bitmap font: glyph tables, display lists and text measuring.
#include "resources/font.h"

#include <cstring>

#include "platform/gfx.h"
#include "resources/textures.h"

// Turns bytes into glyph numbers, compiles one display list per glyph and style, and measures
// text. FontBuildLists must run after the texture names exist; it stores the base number here, and
// the list of a glyph is this base + 90 * style + glyph. FontDeleteLists relies on the same base.
// Measuring needs only the advance table of style 0, so it works without any list.
int gFontListBase;

// The order is the glyph order: the first 11 characters map to 68..78, the last four to 85..88.
// The 16th byte is the terminator that strchr needs.
const char kFontPunctuation[16] = "!?.,:;-+'&%/=_@";

// Style-0 advances in glyph order; styles 1 and 2 differ only in 86..88.
#define FONT_ADVANCE_ROW(eq, under, at)                                                   \
  { /* A..Z */ 10, 7, 9, 10, 7, 7, 11, 9, 3, 6, 9, 6, 12, 10, 12, 7, 12, 7, 8, 7, 9, 10,  \
    12, 9, 9, 9,                                                                        \
    /* 26..28 */ 10, 10, 11,                                                            \
    /* a..z */ 8, 8, 7, 7, 7, 4, 8, 7, 3, 3, 7, 3, 10, 7, 8, 8, 8, 5, 5, 4, 7, 7, 11, 8,  \
    8, 8,                                                                               \
    /* 55..57 */ 8, 7, 8,                                                               \
    /* 0..9 */ 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,                                            \
    /* ! ? . , : ; - + ' & % */ 3, 6, 3, 4, 3, 4, 4, 8, 4, 9, 10,                       \
    /* icons 79..84 */ 14, 14, 14, 14, 14, 14,                                          \
    /* / = _ @ */ 7, eq, under, at,                                                     \
    /* blank */ 4 }

// The three arguments are the advances of = _ and @. In styles 1 and 2 the first two are 0, so the
// pen stays in place after = or _.
const uint8_t kFontAdvance[kFontStyles][kFontGlyphsPerStyle] = {
    FONT_ADVANCE_ROW(7, 11, 12),
    FONT_ADVANCE_ROW(0, 0, 8),
    FONT_ADVANCE_ROW(0, 0, 8),
};
#undef FONT_ADVANCE_ROW

// The accented letters of "xalfabet.tga" in cell order (Latin-1 code, advance).
const tFontAccent kFontAccents[kFontAccentCount] = {
    {0xC7, 10}, {0xE7, 7},  {0xFC, 8},  {0xFB, 7},  {0xF9, 8},  {0xDC, 9},  {0xFA, 7},  {0xE9, 8},
    {0xEA, 8},  {0xEB, 8},  {0xE8, 8},  {0xC9, 8},  {0xE2, 9},  {0xE4, 8},  {0xE0, 8},  {0xE5, 8},
    {0xC4, 11}, {0xC5, 11}, {0xE1, 8},  {0xEF, 6},  {0xEE, 6},  {0xEC, 4},  {0xED, 5},  {0xF4, 8},
    {0xF6, 9},  {0xF2, 8},  {0xD6, 12}, {0xF3, 8},  {0xF1, 7},  {0xD1, 10}, {0xFF, 9},  {0xC0, 11},
    {0xC1, 11}, {0xC2, 11}, {0xC3, 11}, {0xC6, 14}, {0xC8, 9},  {0xCA, 9},  {0xCB, 9},  {0xCC, 5},
    {0xCD, 4},  {0xCE, 6},  {0xCF, 6},  {0xD2, 13}, {0xD3, 13}, {0xD4, 12}, {0xD5, 13}, {0xD9, 9},
    {0xDA, 9},  {0xDB, 10}, {0xDD, 10}, {0xE3, 9},  {0xE6, 12}, {0xF5, 9},  {0xF8, 9},  {0xFD, 8},
};

// Examples: 'C' gives 2, 'c' gives 29 + 2 = 31, '7' gives 58 + 7 = 65. A space and the accented
// letters have no glyph here and give -1.
int FontGlyphOf(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return kGlyphUpperA + (c - 'A');
  if (c >= 'a' && c <= 'z') return kGlyphLowerA + (c - 'a');
  if (c >= '0' && c <= '9') return kGlyphDigit0 + (c - '0');
  switch (c) {
    case 20: return kGlyphIconCode20;
    case 2: return kGlyphIconCode2;
    case 6: return kGlyphIconCode6;
    case 4: return kGlyphIconCode4;
    case 1: return kGlyphIconCode1;
    default: break;
  }
  // strchr also finds the terminator, so a zero byte would come out as index 15 and glyph 89; it
  // is turned away first.
  if (c == 0) return -1;
  const char* p = strchr(kFontPunctuation, (char)c);
  if (!p) return -1;
  int i = (int)(p - kFontPunctuation);
  // The icons occupy 79..84 between the two punctuation runs, hence the jump: '%' at index 10
  // gives 78, '/' at index 11 gives 85.
  return i < 11 ? kGlyphPunctuation + i : kGlyphSlash + (i - 11);
}

void FontBuildLists() {
  gFontListBase = (int)GfxListsCreate(kFontLists);
  // Bound once, outside the lists.
  GfxTextureBind(gTextures[kTexFont]);
  const float cellS = (float)kFontCellWidth / kFontAtlasSize;   // 0.0546875
  const float cellT = (float)kFontCellHeight / kFontAtlasSize;  // 0.06640625
  // p runs through the styles one after another, five atlas rows each. Cell 95 is glyph 5 of style
  // 1: column 5 and row 5, so its corner is at pixel (70, 85).
  for (int p = 0; p < kFontCells; p++) {
    float s0 = (float)((p % kFontCellsPerRow) * kFontCellWidth) / kFontAtlasSize;
    float t0 = (float)((p / kFontCellsPerRow) * kFontCellHeight) / kFontAtlasSize;
    GfxListBegin((uint32_t)(gFontListBase + p));
    GfxQuadsBegin();
    GfxTexCoord(s0, t0);
    // The cell's upper edge t0 goes to y = 17 and its lower edge to y = 0, because y points upward
    // here; exchanging them would turn the letters upside down.
    GfxVertex(0, kFontCellHeight);
    GfxTexCoord(s0 + cellS, t0);
    GfxVertex(kFontCellWidth, kFontCellHeight);
    GfxTexCoord(s0 + cellS, t0 + cellT);
    GfxVertex(kFontCellWidth, 0);
    GfxTexCoord(s0, t0 + cellT);
    GfxVertex(0, 0);
    GfxQuadsEnd();
    // The move is part of the list, so calling lists in a row sets the glyphs side by side. The
    // shift stays in the matrix afterwards.
    GfxTranslate(kFontAdvance[p / kFontGlyphsPerStyle][p % kFontGlyphsPerStyle], 0);
    GfxListEnd();
  }
}

// The count must equal the one reserved, including the last list, which has no glyph.
void FontDeleteLists() { GfxListsDelete((uint32_t)gFontListBase, kFontLists); }

// Icon codes measure 16 pixels, not their table advance of 14. Bytes without a glyph, the space
// among them, count as the blank's 4.
static int FontCharWidth(uint8_t c) {
  if (c == 1 || c == 2 || c == 4 || c == 6 || c == 20) return 16;
  int g = FontGlyphOf(c);
  return g < 0 ? kFontAdvance[0][kGlyphBlank] : kFontAdvance[0][g];
}

int TextWidth(const char* text) {
  int w = 0;
  // Read as unsigned bytes so that codes above 127 stay positive. "Hi" measures 9 + 3 = 12.
  for (const uint8_t* p = (const uint8_t*)text; *p; p++) w += FontCharWidth(*p);
  return w;
}

int TextWidthN(const char* text, int n) {
  if (n <= 0) return 0;
  // measure at most the prefix buffer's 203 characters
  int limit = n < kFontPrefixMax ? n : kFontPrefixMax;
  int w = 0;
  // Stops at the terminator too, so n may exceed the text's length.
  for (int i = 0; i < limit && text[i]; i++) w += FontCharWidth((uint8_t)text[i]);
  return w;
}
