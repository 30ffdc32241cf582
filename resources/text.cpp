// Text drawing: whole lines through the font's display lists, and glyph by
// glyph quads with the accented-letter atlas.
#include "resources/text.h"

#include <cstring>

#include "platform/gfx.h"
#include "resources/font.h"
#include "platform/input.h"
#include "platform/window.h"
#include "resources/textures.h"

// Draws strings in two separate ways. TextDraw turns characters into display-list numbers, draws
// them in one call, and then, depending on the Alt and Shift keys, finds a shortcut letter and has
// a bar drawn under it. TextQuadDraw looks up each character itself, falls back to the accent
// atlas, and either draws a quad or adds up widths. Both flip y with kScreenHeight - y because the
// drawing space grows upward, and both restore the matrix and white colour after drawing.
constexpr int kNumericBlankList = 178;  // glyph 88 of style 1: an 8-pixel blank

// Underline colours by style.
static const float kTextUnderlineColour[3][3] = {
    {0.1098f, 0.18431f, 0.40784f},
    {0.68627f, 0.64706f, 0.1098f},
    {0.32941f, 0.6549f, 0.12549f},
};

static bool TextIsUpper(uint8_t c) { return c >= 'A' && c <= 'Z'; }
static bool TextIsLower(uint8_t c) { return c >= 'a' && c <= 'z'; }
static uint8_t TextToLower(uint8_t c) { return TextIsUpper(c) ? (uint8_t)(c + 32) : c; }
static uint8_t TextToUpper(uint8_t c) { return TextIsLower(c) ? (uint8_t)(c - 32) : c; }

// Draws the underline of the character at index `index`, placed as the
// lowercase letter `letter` wants (0: the default placement).
static void TextUnderlineDraw(int x, int y, const char* text, int index, int style, uint8_t letter,
                              float alpha) {
  // The width of the characters before `index` is the distance from x to the marked one.
  int pen = TextWidthN(text, index);
  char one[2] = {text[index], 0};
  int w = TextWidth(one);
  int left = 0;
  int bottom = 3;
  // strchr also matches the terminating zero of its string, so without the test on `letter` the
  // default placement 0 would count as a match.
  if (letter && strchr("gjpqy", letter)) bottom = 0;
  if (letter && strchr("fhity", letter)) left = -1;
  if (letter == 'a') left = 1;

  // Texture 0 is bound so that the bar takes its plain colour rather than a font texel.
  GfxTextureBind(0);
  GfxPushMatrix();
  GfxTranslate(x + pen, kScreenHeight - y);
  const float* c = kTextUnderlineColour[style];
  GfxColor(c[0], c[1], c[2], alpha);
  GfxQuadsBegin();
  GfxVertex((float)left, (float)bottom + 1);
  GfxVertex((float)left, (float)bottom);
  GfxVertex((float)w, (float)bottom);
  GfxVertex((float)w, (float)bottom + 1);
  GfxQuadsEnd();
  GfxColor(1, 1, 1, 1);
  GfxPopMatrix();
}

// The first character equal to `key`, or an uppercase letter whose lowercase
// is `key`; -1 when none.
static int TextFindKey(const char* text, uint8_t key) {
  // A lowercase key matches both cases: 's' finds index 0 in "Save". An uppercase key matches only
  // itself.
  for (int i = 0; text[i]; i++) {
    uint8_t c = (uint8_t)text[i];
    if (c == key || (TextIsUpper(c) && TextToLower(c) == key)) return i;
  }
  return -1;
}

void TextDraw(int x, int y, const char* text, int style, uint8_t dim, uint8_t numeric,
              uint8_t hotkey, uint8_t hotkeyArg) {
  if (!text) return;
  // The style indexes the glyph lists and the underline colours, so it is brought into range
  // before either use.
  if (style < 0 || style >= kFontStyles) style = 0;
  GfxTextureBind(gTextures[kTexFont]);
  bool alt = ActionKeyDown(kActionAlt);
  bool shift = ActionKeyDown(kActionShift);
  // As a signed byte, an argument of 128 or more turns negative and fails the `> 10` tests below.
  int8_t alternative = (int8_t)hotkeyArg;
  int length = (int)strlen(text);

  // key-cap form: "?", "?" and the alternative key between them
  if (alternative > 10 && alt && shift && length >= 2 && text[1] == '?') {
    char one[2] = {(char)hotkeyArg, 0};
    // The nested calls pass one-character strings, which fail the length test above, so the
    // recursion stops there.
    TextDraw(x, y, "?", style, dim, numeric, 0, hotkeyArg);
    TextDraw(x + 18, y, "?", style, dim, numeric, 0, hotkeyArg);
    // Centres the letter on x + 12: one 8 pixels wide starts at x + 8, and 'b' one pixel further
    // right.
    int cx = x + 12 - TextWidth(one) / 2 + (hotkeyArg == 'b' ? 1 : 0);
    TextDraw(cx, y, one, style, dim, numeric, 0, hotkeyArg);
    return;
  }

  uint16_t lists[kTextMaxChars];
  int count = length < kTextMaxChars ? length : kTextMaxChars;
  int base = style * kFontGlyphsPerStyle;
  bool number = numeric != 0;
  for (int i = 0; i < count; i++) {
    uint8_t c = (uint8_t)text[i];
    int g = FontGlyphOf(c);
    // Glyph lists are offset by the style, while the two blanks below are used as they are,
    // whatever the style.
    if (g >= 0) lists[i] = (uint16_t)(base + g);
    else lists[i] = number ? kNumericBlankList : kGlyphBlank;
    // Tested after the list is chosen, so a character affects only the blanks behind it. In "12 a
    // 3" the blank after "12" is still numeric, the one after 'a' is not.
    if (c != ' ' && c != '.' && !(c >= '0' && c <= '9')) number = false;
  }

  GfxPushMatrix();
  if (dim) GfxColor(1, 1, 1, kTextDimAlpha);
  GfxTranslate(x, kScreenHeight - y);
  GfxListsCall((uint32_t)gFontListBase, count, lists);
  GfxColor(1, 1, 1, 1);
  GfxPopMatrix();

  // shortcut underline while Alt is held
  if (hotkey && alt && !dim && !shift) {
    int marked = -1;
    uint8_t letter = 0;
    // An uppercase hotkey counts matches in either case: 'S' with argument 2 marks index 5 of
    // "Save settings". Argument 0 marks nothing, because the countdown passes below zero.
    if (TextIsUpper(hotkey)) {
      int left = hotkeyArg;
      for (int i = 0; text[i]; i++) {
        uint8_t c = (uint8_t)text[i];
        if (c == hotkey || (TextIsLower(c) && TextToUpper(c) == hotkey)) {
          left--;
          if (left == 0) {
            marked = i;
            break;
          }
        }
      }
    } else {
      marked = TextFindKey(text, hotkey);
      letter = hotkey;
    }
    if (marked >= 0) {
      TextUnderlineDraw(x, y, text, marked, style, letter, 1.0f);
      return;
    }
  }

  // the alternative key while Alt and Shift are held
  if (alternative > 10 && alt && shift) {
    int marked = TextFindKey(text, hotkeyArg);
    if (marked >= 0) {
      TextUnderlineDraw(x, y, text, marked, style, hotkeyArg, dim ? kTextDimAlpha : 1.0f);
      return;
    }
    if (text[0] == '?') return;
    if (dim) {
      // The suffix contains the key itself, so the nested call finds and underlines it and returns
      // before it could add another suffix.
      char suffix[4] = {':', ' ', (char)hotkeyArg, 0};
      TextDraw(x + TextWidth(text), y, suffix, style, dim, numeric, 0, hotkeyArg);
    }
  }
}

int TextQuadDraw(int x, int y, const char* text, double style, uint8_t dim, uint8_t measureOnly) {
  if (!text) return 0;
  if (!measureOnly) {
    GfxPushMatrix();
    GfxTranslate(x, kScreenHeight - y);
  }
  int width = 0;
  for (const uint8_t* p = (const uint8_t*)text; *p; p++) {
    uint8_t c = *p;
    int slot = kTexFont;
    int rowsPerStyle = kFontRowsPerStyle;
    int cell = kGlyphBlank;
    int advance = kFontAdvance[0][kGlyphBlank];
    int g = FontGlyphOf(c);
    // Icon glyphs are kept out of the plain path, so their codes are looked up in the accent
    // table. A code found in neither place keeps the blank cell and its advance.
    bool icon = g >= kGlyphIconCode20 && g <= kGlyphIconCode1;
    if (g >= 0 && !icon) {
      cell = g;
      advance = c == '\'' ? 3 : kFontAdvance[0][g];
    } else {
      for (int i = 0; i < kFontAccentCount; i++) {
        if (kFontAccents[i].code != c) continue;
        slot = kTexAccentFont;
        rowsPerStyle = kFontAccentRowsPerStyle;
        cell = i;
        advance = kFontAccents[i].advance;
        break;
      }
    }
    if (measureOnly) {
      width += advance;
      continue;
    }
    int column = cell % kFontCellsPerRow;
    int row = cell / kFontCellsPerRow;
    float s0 = (float)(column * kFontCellWidth) / kFontAtlasSize;
    // Styles are stacked down the atlas, so the style skips whole blocks of rows; the block height
    // depends on which atlas was chosen.
    float t0 = (float)(row * kFontCellHeight + style * rowsPerStyle * kFontCellHeight) / kFontAtlasSize;
    float ds = (float)kFontCellWidth / kFontAtlasSize;
    float dt = (float)kFontCellHeight / kFontAtlasSize;
    // Bound for each glyph, since neighbouring letters can come from different atlases.
    GfxTextureBind(gTextures[slot]);
    if (dim) GfxColor(1, 1, 1, kTextDimAlpha);
    GfxQuadsBegin();
    GfxTexCoord(s0, t0);
    GfxVertex(0, kFontCellHeight);
    GfxTexCoord(s0, t0 + dt);
    GfxVertex(0, 0);
    GfxTexCoord(s0 + ds, t0 + dt);
    GfxVertex(kFontCellWidth, 0);
    GfxTexCoord(s0 + ds, t0);
    GfxVertex(kFontCellWidth, kFontCellHeight);
    GfxQuadsEnd();
    GfxColor(1, 1, 1, 1);
    // Moves the origin to the next glyph; the final GfxPopMatrix undoes the sum of these moves.
    GfxTranslate(advance, 0);
  }
  if (measureOnly) return width;
  GfxPopMatrix();
  return 0;
}
