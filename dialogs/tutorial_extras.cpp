// What the tutorial pages show beyond their widgets: the green keywords
// that finish their sentences, page 9's key caps, and the mascot.
#include "dialogs/tutorial.h"

#include "dialogs/widgets.h"
#include "platform/gfx.h"
#include "render/quad.h"
#include "resources/text.h"
#include "resources/textures.h"

// A green keyword or line at its TextDraw position.
struct tKeyword {
  const char* text;
  int x, y;
  // Passed to GfxColor just before the text is drawn, since the TextDraw call takes no alpha here.
  double alpha;
};

// A region of the mascot image (fractions, v from the top) and where it
// stands on the screen.
struct tMascot {
  // Only the region is in fractions; x, y, w and h are screen pixels, with x, y the top-left
  // corner.
  double u0, v0, u1, v1;
  int x, y, w, h;
};

// What one page adds on top of its widgets. TutorialPageExtrasDraw looks it up by page number.
struct tPageExtras {
  const tKeyword* keywords;
  int keywordCount;
  const tMascot* mascot;  // null: none
  bool keywordsFirst;     // the green lines come before the mascot
};

constexpr double kKeywordAlpha = 0.8;

// These finish sentences whose other words are drawn elsewhere, so the positions depend on that
// wording and on the font's widths. Rewording or moving such a sentence means moving its keyword
// as well. The "9" alone has a fainter alpha of its own.
static const tKeyword kWelcomeWords[] = {{"controls.", 305, 316, kKeywordAlpha},
                                         {"close", 349, 343, kKeywordAlpha},
                                         {"9", 480, 414, 0.5}};
static const tKeyword kRulesWords[] = {
    {"Join over a hundred different pieces in this loopy puzzler.", 160, 177, kKeywordAlpha},
    {"Expect surprises and a whole range", 160, 194, kKeywordAlpha},
    {"of difficulty - fun for everyone!", 160, 211, kKeywordAlpha}};
static const tKeyword kSpecialsWords[] = {{"Droplet:", 210, 202, kKeywordAlpha},
                                          {"Balloon:", 210, 262, kKeywordAlpha},
                                          {"Rotator:", 210, 312, kKeywordAlpha},
                                          {"Expander:", 210, 360, kKeywordAlpha},
                                          {"Morph:", 210, 408, kKeywordAlpha}};
static const tKeyword kRareWords[] = {{"Frozen:", 210, 191, kKeywordAlpha},
                                      {"Steel:", 210, 239, kKeywordAlpha},
                                      {"Multiplier:", 210, 287, kKeywordAlpha},
                                      {"Star:", 210, 335, kKeywordAlpha},
                                      {"Mystery:", 210, 383, kKeywordAlpha}};
static const tKeyword kScoringWords[] = {{"the bigger the loop, the higher the score.", 329, 194, kKeywordAlpha}};
// The last two entries are one phrase broken over two lines: it starts at x 503 behind other text
// and goes on at the left margin, x 160, 17 px lower.
static const tKeyword kBonusWords[] = {
    {"bonuses.", 515, 194, kKeywordAlpha},
    {"combo.", 491, 274, kKeywordAlpha},
    {"the multiplier", 503, 320, kKeywordAlpha},
    {"continues to build, as long as you keep scoring bonuses with each new loop.", 160, 337, kKeywordAlpha}};
static const tKeyword kSettingsWords[] = {{"settings", 222, 177, kKeywordAlpha},
                                          {"gameplay", 315, 253, kKeywordAlpha},
                                          {"game type", 301, 346, kKeywordAlpha},
                                          {"modes", 395, 346, kKeywordAlpha},
                                          {"helpful", 397, 414, kKeywordAlpha}};
static const tKeyword kKeysWords[] = {
    {"If you prefer to, a set of keyboard controls can be used instead of the mouse.", 160, 177, kKeywordAlpha},
    {"gameplay", 375, 363, kKeywordAlpha}};

// Each size is its region times 256, so the proportions hold: here 0.5 * 256 = 128 wide and (1 -
// 0.625) * 256 = 96 high. Changing a region means changing w and h with it.
static const tMascot kWelcomeMascot = {0, 0.625, 0.5, 1, 546, 154, 128, 96};
static const tMascot kRulesMascot = {0.3046875, 0.3046875, 0.9453125, 0.609375, 500, 152, 164, 78};
static const tMascot kScoringMascot = {0, 0.3125, 0.3125, 0.625, 575, 150, 80, 80};
static const tMascot kBonusMascot = {0.3046875, 0, 0.609375, 0.3046875, 576, 157, 78, 78};
static const tMascot kSettingsMascot = {0.609375, 0, 0.9140625, 0.3046875, 580, 153, 78, 78};

// Gives an array and its length as two initialisers, so the count follows the list by itself. It
// needs a real array: with a pointer, sizeof would give a wrong count.
#define VL_WORDS(a) a, (int)(sizeof a / sizeof a[0])
// In page order, page n at entry n - 1. The empty second entry holds page 2's place, so the later
// pages keep their index.
static const tPageExtras kPageExtras[kTutorialPages] = {
    {VL_WORDS(kWelcomeWords), &kWelcomeMascot, false},
    {nullptr, 0, nullptr, false},
    {VL_WORDS(kRulesWords), &kRulesMascot, true},
    {VL_WORDS(kSpecialsWords), nullptr, true},
    {VL_WORDS(kRareWords), nullptr, true},
    {VL_WORDS(kScoringWords), &kScoringMascot, false},
    {VL_WORDS(kBonusWords), &kBonusMascot, false},
    {VL_WORDS(kSettingsWords), &kSettingsMascot, false},
    {VL_WORDS(kKeysWords), nullptr, true},
};
#undef VL_WORDS

static void MascotDraw(const tMascot& m) {
  QuadDraw(SlotTexture(kTexTutorialChibi), m.x, m.y, 0, 0, 0, m.w, m.h, m.u0, m.v0, m.u1, m.v1);
}

// Sets the colour again for each line because alpha may differ between them. The last colour stays
// set afterwards; TutorialPageExtrasDraw puts white back.
static void KeywordsDraw(const tPageExtras& e) {
  for (int i = 0; i < e.keywordCount; i++) {
    const tKeyword& k = e.keywords[i];
    GfxColor(0.7f, 0.8f, 0.7f, (float)k.alpha);
    TextDraw(k.x, k.y, k.text, kTextStyleGreen);
  }
}

// ---- page 9's key caps ---------------------------------------------------------------------------

constexpr int kCapSize = 22;
// The blank cap takes the strip from u 0 to here and from kCapV0 to 1: 0.0859375 * 256 = 22 and (1
// - 0.9140625) * 256 = 22, matching kCapSize.
constexpr double kCapU1 = 0.0859375;
constexpr double kCapV0 = 0.9140625;

// A glyph is drawn as text; the other two are cut from the texture, and a word differs from an
// image only in its tint.
enum { kCapGlyph, kCapImage, kCapWord };

// The kind decides which fields count. A glyph cap uses glyph, sx and sy and leaves the region and
// size at zero; the others use the region and all four of sx..sh, with a null glyph.
struct tKeyCap {
  int x, y;  // the cap's top-left corner
  int kind;
  const char* glyph;            // kCapGlyph: the text drawn on it
  double u0, v0, u1, v1;        // kCapImage, kCapWord: the symbol's region
  int sx, sy, sw, sh;           // glyph position, or the symbol's rectangle
};

// One-character strings, so these symbols go through TextDraw just as the letter caps do.
static const char kSpaceGlyph[] = {20, 0};
static const char kEnterGlyph[] = {4, 0};
static const char kEscapeGlyph[] = {6, 0};

// Each macro fills a whole tKeyCap in field order, so a new field in the struct has to be added to
// all seven. The symbol macros fix region and size together: Left spans 0.0546875 by 0.03125,
// which times 256 is 14 by 8.
#define VL_GLYPH(x, y, g, gx, gy) {x, y, kCapGlyph, g, 0, 0, 0, 0, gx, gy, 0, 0}
#define VL_UP(x, y, sx, sy) {x, y, kCapImage, nullptr, 0.09765625, 0.6953125, 0.17578125, 0.7734375, sx, sy, 20, 20}
#define VL_DOWN(x, y, sx, sy) {x, y, kCapImage, nullptr, 0.11328125, 0.77734375, 0.15234375, 0.8515625, sx, sy, 10, 19}
#define VL_LEFT(x, y, sx, sy) {x, y, kCapImage, nullptr, 0.03515625, 0.8125, 0.08984375, 0.84375, sx, sy, 14, 8}
#define VL_RIGHT(x, y, sx, sy) {x, y, kCapImage, nullptr, 0.19921875, 0.8125, 0.25390625, 0.84375, sx, sy, 14, 8}
#define VL_SHIFT(x, y, sx, sy) {x, y, kCapWord, nullptr, 0.609375, 0.953125, 0.6796875, 0.9921875, sx, sy, 18, 10}
#define VL_ALT(x, y, sx, sy) {x, y, kCapWord, nullptr, 0.6171875, 0.9140625, 0.671875, 0.953125, sx, sy, 14, 10}

// Cap and symbol positions are both absolute, so moving a cap means moving both pairs. A glyph's y
// is 21 below its cap's top, as 184 and 205 show; Shift sits 2 right and 5 down, Alt 3 right and 5
// down.
static const tKeyCap kKeyCaps[] = {
    VL_GLYPH(275, 184, kSpaceGlyph, 279, 205), VL_GLYPH(317, 184, kEnterGlyph, 321, 205),
    VL_GLYPH(257, 201, kEscapeGlyph, 260, 222), VL_UP(298, 225, 297, 225),
    VL_DOWN(321, 225, 324, 226),               VL_GLYPH(573, 225, kSpaceGlyph, 577, 246),
    VL_GLYPH(615, 225, kEnterGlyph, 619, 246), VL_GLYPH(170, 271, "H", 177, 292),
    VL_GLYPH(252, 271, "S", 260, 292),         VL_GLYPH(335, 271, "T", 343, 292),
    VL_GLYPH(417, 271, "A", 424, 292),         VL_GLYPH(500, 271, kSpaceGlyph, 504, 292),
    VL_GLYPH(575, 271, kEscapeGlyph, 578, 292), VL_GLYPH(305, 298, "1", 312, 319),
    VL_GLYPH(337, 298, "0", 344, 319),         VL_LEFT(378, 298, 381, 308),
    VL_RIGHT(401, 298, 405, 308),              VL_SHIFT(542, 298, 544, 303),
    VL_LEFT(576, 298, 579, 308),               VL_RIGHT(599, 298, 603, 308),
    VL_ALT(459, 317, 462, 322),                VL_SHIFT(295, 360, 297, 365),
    VL_SHIFT(573, 360, 575, 365),              VL_ALT(607, 360, 610, 365),
};
#undef VL_GLYPH
#undef VL_UP
#undef VL_DOWN
#undef VL_LEFT
#undef VL_RIGHT
#undef VL_SHIFT
#undef VL_ALT

static void KeyCapsDraw() {
  // The blank cap and the cut-out symbols share this one texture.
  const uint32_t parts = SlotTexture(kTexRegularPieces + 1);
  for (const tKeyCap& c : kKeyCaps) {
    // The blank cap goes first, so the symbol lands on top of it.
    QuadDraw(parts, c.x, c.y, 0, 0, 0, kCapSize, kCapSize, 0, kCapV0, kCapU1, 1);
    if (c.kind == kCapGlyph) {
      GfxColor(1.0f, 1.0f, 0.5f, 0.6f);
      TextDraw(c.sx, c.sy, c.glyph, kTextStyleBlue);
    } else {
      const bool word = c.kind == kCapWord;
      QuadDraw(parts, c.sx, c.sy, 0, 0, 0, c.sw, c.sh, c.u0, c.v0, c.u1, c.v1, 1, word ? 0.8 : 1, word ? 0.6 : 1,
               word ? 0.6 : 1);
    }
  }
}

// Called with the page already chosen, as it reads the number from upperTab. The key caps come
// first, then keywords and mascot in the order the page asks for.
void TutorialPageExtrasDraw(tDialog* dialog) {
  if (dialog == nullptr) return;
  const int page = dialog->upperTab;
  // The range test protects the table index; page 2 has nothing to draw and leaves with the colour
  // untouched.
  if (page < 1 || page > kTutorialPages || page == 2) return;
  const tPageExtras& e = kPageExtras[page - 1];
  if (page == kTutorialPages) KeyCapsDraw();
  // Of this call and the one after the mascot, exactly one runs, so the keywords are drawn once,
  // under or over the picture.
  if (e.keywordsFirst) KeywordsDraw(e);
  if (e.mascot) MascotDraw(*e.mascot);
  if (!e.keywordsFirst) KeywordsDraw(e);
  // Back to opaque white, so the last keyword's green and alpha don't tint what is drawn next.
  GfxColor(1, 1, 1, 1);
}
