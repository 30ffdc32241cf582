/*
 * Checks how text is measured and drawn by running the font and text code against a graphics fake
 * that records calls. Measuring and glyph lookup are compared with plain tables. The drawing tests
 * search the recorded log for an operation and then step to its neighbours to recover pens,
 * colours and texture coordinates, so they depend on the order of calls as well as on their
 * values. The log and the held keys are global, so a test that counts calls must clear the log
 * between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fake/gfx_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/text.h"
#include "resources/textures.h"

namespace {

TEST(FontTest, TextWidthMeasuresStyleZero) {
  struct {
    const char* text;
    int width;
  } kCases[] = {
      {"", 0},      {" ", 4},     {"Close", 32}, {"\x14", 16}, {"\x01\x02\x04\x06", 64},
      {"=", 7},     {"_@", 23},   {"\xE9", 4},   {"\x05", 4},  {"Wg9%", 12 + 8 + 8 + 10},
  };
  for (auto c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextWidth(c.text), c.width);
  }
  // The count limits how many characters are measured: 2 stops after "Cl" at 12, and 9 runs past
  // the end but still gives 32. A very long prefix is cut at kFontPrefixMax characters of 8 pixels
  // each.
  EXPECT_EQ(TextWidthN("Close", 0), 0);
  EXPECT_EQ(TextWidthN("Close", 2), 12);
  EXPECT_EQ(TextWidthN("Close", 5), 32);
  EXPECT_EQ(TextWidthN("Close", 9), 32);
  std::string longText(300, 'a');
  EXPECT_EQ(TextWidthN(longText.c_str(), 250), 8 * kFontPrefixMax);
}

TEST(FontTest, GlyphsOfCharacters) {
  struct {
    uint8_t c;
    int glyph;
  } kCases[] = {{'A', 0}, {'Z', 25}, {'a', 29}, {'z', 54}, {'0', 58}, {'9', 67}, {'!', 68}, {'%', 78},
                {'\'', 76}, {20, 79}, {2, 80}, {6, 81}, {4, 82}, {1, 84}, {'/', 85}, {'@', 88},
                {' ', -1}, {3, -1}, {0xC5, -1}, {'#', -1}, {0, -1}};
  for (auto c : kCases) EXPECT_EQ(FontGlyphOf(c.c), c.glyph) << (int)c.c;
}

// The index of the first recorded call of op (from `from` on), or -1.
int FindCall(tGfxOp op, int from = 0) {
  for (int i = from; i < gGfxFake.callCount; i++) {
    if (gGfxFake.calls[i].op == op) return i;
  }
  return -1;
}

// Each style fills 90 cells, so three styles end at cell 269. A cell number gives its place in an
// atlas of 18 columns of 14 x 17 pixels: cell 100 is column 10, row 5, hence s = 140/256 and t =
// 85/256.
TEST(FontTest, ListsDrawTheCellAndAdvance) {
  GfxFakeReset();
  FontBuildLists();
  EXPECT_EQ(gGfxFake.liveLists, kFontLists);
  EXPECT_TRUE(gGfxFake.listCompiled[gFontListBase + 269]);
  EXPECT_FALSE(gGfxFake.listCompiled[gFontListBase + 270]);
  struct {
    int cell;
    double advance;
  } kCells[] = {{0, 10}, {100, 9}, {176, 0}, {178, 8}, {269, 4}};
  for (auto c : kCells) {
    SCOPED_TRACE(c.cell);
    int begin = -1;
    for (int i = 0; i < gGfxFake.callCount && begin < 0; i++) {
      if (gGfxFake.calls[i].op == kGfxOpListBegin && gGfxFake.calls[i].i[0] == gFontListBase + c.cell) begin = i;
    }
    ASSERT_GE(begin, 0);
    const tGfxCall* tex = &gGfxFake.calls[FindCall(kGfxOpTexCoord, begin)];
    EXPECT_FLOAT_EQ(tex->f[0], (c.cell % 18) * 14 / 256.0f);
    EXPECT_FLOAT_EQ(tex->f[1], (c.cell / 18) * 17 / 256.0f);
    const tGfxCall* v = &gGfxFake.calls[FindCall(kGfxOpVertex, begin)];
    EXPECT_EQ(v->f[0], 0);
    EXPECT_EQ(v->f[1], 17);
    EXPECT_EQ(gGfxFake.calls[FindCall(kGfxOpTranslate, begin)].f[0], c.advance);
  }
  FontDeleteLists();
  EXPECT_EQ(gGfxFake.liveLists, 0);
}

class TextDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeOsReset();
    GfxFakeReset();
    // The lists are not built for these tests; a made-up base is enough to check base and offsets
    // separately.
    gFontListBase = 500;
  }
  void Hold(bool alt, bool shift) {
    gFakeOs.keys[kVkAlt] = alt;
    gFakeOs.keys[kVkShift] = shift;
  }
  std::vector<int> Lists() {
    return std::vector<int>(gGfxFake.lastLists, gGfxFake.lastLists + gGfxFake.lastListsCount);
  }
  // The underlines drawn: each as (pen x, left, right, bottom row, alpha).
  struct tUnderline {
    double x, left, right, bottom, alpha;
  };
  std::vector<tUnderline> Underlines() {
    std::vector<tUnderline> out;
    // A quad does not carry its own state, so pen and alpha come from the nearest translate and
    // colour recorded before it. The vertices must follow the begin call directly, in the order
    // noted below.
    for (int i = FindCall(kGfxOpQuadsBegin); i >= 0; i = FindCall(kGfxOpQuadsBegin, i + 1)) {
      int t = i;
      while (t >= 0 && gGfxFake.calls[t].op != kGfxOpTranslate) t--;
      int colour = i;
      while (colour >= 0 && gGfxFake.calls[colour].op != kGfxOpColor) colour--;
      const tGfxCall* v = &gGfxFake.calls[i + 1];  // vertices: (left, b + 1), (left, b), (w, b), (w, b + 1)
      out.push_back({gGfxFake.calls[t].f[0], v[0].f[0], v[2].f[0], v[1].f[1], gGfxFake.calls[colour].f[3]});
    }
    return out;
  }
};

TEST_F(TextDrawTest, MapsCharactersToStyleLists) {
  // Green is style 2, so b, glyph 30, uses list 2 * 90 + 30 = 210. The space uses list 89 even in
  // this style.
  TextDraw(10, 50, "Ab1 .", kTextStyleGreen);
  EXPECT_EQ(Lists(), (std::vector<int>{180, 210, 239, 89, 250}));
  EXPECT_EQ(gGfxFake.lastListsBase, 500u);
  const tGfxCall* t = &gGfxFake.calls[FindCall(kGfxOpTranslate)];
  EXPECT_EQ(t->f[0], 10);
  EXPECT_EQ(t->f[1], 550);
  EXPECT_EQ(gGfxFake.matrixDepth, 0);
  EXPECT_FLOAT_EQ(gGfxFake.color[3], 1.0f);

  TextDraw(0, 0, "'&%\x01/=_@", kTextStyleGreen);
  EXPECT_EQ(Lists(), (std::vector<int>{256, 257, 258, 264, 265, 266, 267, 268}));
}

// As long as the text so far is digits and points, a blank uses list 178, which advances 8 instead
// of the usual 4. A letter ends this for the rest of the text. In the last case \xE9 itself still
// gets 178, but the space after it gets 89.
TEST_F(TextDrawTest, NumericBlanksWhileTheTextIsANumber) {
  struct {
    const char* text;
    std::vector<int> lists;
  } kCases[] = {
      {"1 2", {59, 178, 60}},
      {"1.5 2", {59, 70, 63, 178, 60}},
      {"a 1", {29, 89, 59}},
      {"1\xE9 2", {59, 178, 89, 60}},
  };
  for (auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TextDraw(0, 0, c.text, 0, 0, 1, 0, 0);
    EXPECT_EQ(Lists(), c.lists);
  }
}

TEST_F(TextDrawTest, DimmedTextIsDrawnAtReducedAlpha) {
  TextDraw(0, 0, "Locked", 0, 1, 0, 0, 0);
  int colour = FindCall(kGfxOpColor);
  ASSERT_GE(colour, 0);
  ASSERT_LT(colour, FindCall(kGfxOpListsCall));
  EXPECT_FLOAT_EQ(gGfxFake.calls[colour].f[3], 0.4);
  EXPECT_FLOAT_EQ(gGfxFake.color[3], 1.0f);
}

// The pen is the text's x plus the width before the letter: for p in "Options", 100 + 12 = 112. A
// lowercase hotkey matches either case; with an uppercase one, arg picks the occurrence, counted
// from 1. The mark needs Alt without Shift and an item that is not dimmed.
TEST_F(TextDrawTest, HotkeyUnderline) {
  struct {
    const char* what;
    const char* text;
    uint8_t hotkey;
    uint8_t arg;
    bool alt, shift, dim;
    std::vector<double> pens;  // pen x of each underline drawn (x = 100)
    double left, right, bottom;
  } kCases[] = {
      {"lowercase letter below the cell", "Options", 'p', 0, true, false, false, {112}, 0, 8, 0},
      {"letter released without Alt", "Options", 'p', 0, false, false, false, {}, 0, 0, 0},
      {"dimmed item not marked", "Options", 'p', 0, true, false, true, {}, 0, 0, 0},
      {"Shift held instead marks nothing", "Options", 'p', 0, true, true, false, {}, 0, 0, 0},
      {"second uppercase occurrence", "Settings", 'T', 2, true, false, false, {119}, 0, 4, 3},
      {"occurrence 0 marks nothing", "Settings", 'T', 0, true, false, false, {}, 0, 0, 0},
      {"letter t starts one pixel left", "Quit", 't', 0, true, false, false, {122}, -1, 4, 3},
      {"letter a starts one pixel right", "Play", 'a', 0, true, false, false, {110}, 1, 8, 3},
      {"uppercase text matches a lowercase key", "OK", 'k', 0, true, false, false, {112}, 0, 9, 3},
  };
  for (auto& c : kCases) {
    SCOPED_TRACE(c.what);
    GfxFakeLogClear();
    Hold(c.alt, c.shift);
    TextDraw(100, 300, c.text, kTextStyleBlue, c.dim, 0, c.hotkey, c.arg);
    std::vector<tUnderline> u = Underlines();
    ASSERT_EQ(u.size(), c.pens.size());
    if (u.empty()) continue;
    EXPECT_EQ(u[0].x, c.pens[0]);
    EXPECT_EQ(u[0].left, c.left);
    EXPECT_EQ(u[0].right, c.right);
    EXPECT_EQ(u[0].bottom, c.bottom);
    EXPECT_EQ(u[0].alpha, 1.0);
  }
}

TEST_F(TextDrawTest, KeyCapFormDrawsTheAlternativeKey) {
  Hold(true, true);
  TextDraw(100, 300, "????", kTextStyleBlue, 0, 0, 0, 'b');
  std::vector<double> xs;
  // The expected pens are in draw order: the outer parts at 100 and 118 come first, then the part
  // at 109, which also carries the underline.
  for (int i = FindCall(kGfxOpListsCall); i >= 0; i = FindCall(kGfxOpListsCall, i + 1)) {
    int t = i;
    while (gGfxFake.calls[t].op != kGfxOpTranslate) t--;
    xs.push_back(gGfxFake.calls[t].f[0]);
  }
  EXPECT_EQ(xs, (std::vector<double>{100, 118, 109}));
  std::vector<tUnderline> u = Underlines();
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].x, 109);
  EXPECT_EQ(u[0].right, 8);
}

TEST_F(TextDrawTest, DimmedLabelGetsItsAlternativeKeyAppended) {
  Hold(true, true);
  // "Sound" has no c, so the key is added after ": " and its underline takes the dimmed alpha too.
  TextDraw(100, 300, "Sound", kTextStyleGold, 1, 0, 0, 'c');
  std::vector<tUnderline> u = Underlines();
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].x, 100 + TextWidth("Sound") + TextWidth(": "));
  EXPECT_FLOAT_EQ(u[0].alpha, 0.4);
  // the label itself has the key: marked in place, no suffix
  GfxFakeLogClear();
  TextDraw(100, 300, "Music", kTextStyleGold, 0, 0, 0, 'c');
  u = Underlines();
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].x, 100 + TextWidthN("Music", 4));
}

// With a last argument of 1 the function returns the width; with 0 it draws and returns 0. Here
// \x01 is a blank 4 wide, drawn from column 17 of row 4, although the list font has a glyph for
// it.
TEST(TextQuadTest, MeasuresAndDrawsBothAtlases) {
  struct {
    const char* text;
    int width;
  } kMeasures[] = {{"\xE9", 8}, {"\x01", 4}, {"'", 3}, {"A\xC6z", 10 + 14 + 8}, {"\x7F", 4}};
  for (auto m : kMeasures) EXPECT_EQ(TextQuadDraw(0, 0, m.text, 0, 0, 1), m.width) << m.text;

  // Styles are stacked in each atlas, 5 rows apart in the main font and 4 in the accent font. For
  // \xFD in style 1 the row is 3 + 4 = 7, so t = 119/256.
  struct {
    const char* text;
    double style;
    int slot;
    int column, row;  // cell within the style
    int rowsPerStyle;
  } kDraws[] = {
      {"/", 0, kTexFont, 13, 4, 5}, {"/", 1, kTexFont, 13, 4, 5}, {"\xE9", 2, kTexAccentFont, 7, 0, 4},
      {"\x01", 0, kTexFont, 17, 4, 5}, {"\xFD", 1, kTexAccentFont, 1, 3, 4},
  };
  for (int i = 0; i < kTextureSlots; i++) gTextures[i] = 1000 + i;
  for (auto d : kDraws) {
    SCOPED_TRACE(d.text);
    GfxFakeReset();
    EXPECT_EQ(TextQuadDraw(20, 40, d.text, d.style, 0, 0), 0);
    EXPECT_EQ(gGfxFake.calls[FindCall(kGfxOpTextureBind)].i[0], 1000 + d.slot);
    const tGfxCall* t = &gGfxFake.calls[FindCall(kGfxOpTexCoord)];
    EXPECT_FLOAT_EQ(t->f[0], d.column * 14 / 256.0f);
    EXPECT_FLOAT_EQ(t->f[1], (d.row * 17 + d.style * d.rowsPerStyle * 17) / 256.0f);
    EXPECT_EQ(gGfxFake.matrixDepth, 0);
  }
}

}  // namespace
