// Drawing of the falling-blocks game: the well with its sliding and
// vanishing cells, the falling shape and its ghost, the message line, the
// small digits, the shape pictures and the shape statistics. Reads the
// game's state and changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/quad.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "title/blocks.h"
#include "title/blocks_internal.h"

// Turns the state in gBlocksGame into textured quads and writes nothing back. BlocksWellDraw picks
// one tint for the settled cells and the falling shape, so both fade together, and lays the ghost
// on top last. Cells go through CellDraw, which cuts them from one sheet of cell pictures.
// Messages are composed from word pictures, while numbers go through SmallDigitsDraw, which the
// best score and the statistics share. The statistics pictures read kBlockShapes, whereas the
// falling shape and its ghost read gBlockShapes.
constexpr double kTextsTexels = 256;
constexpr double kFrameTexels = 128;
constexpr double kCellGrid = 0.3125;  // one cell picture of "blokka.tga"
constexpr int kCell = 20;
constexpr int kWellX = 280;           // screen x of well column 0
constexpr int kWellY = 90;            // screen y of well row 0
constexpr double kWellAlpha = 0.7;
constexpr double kFadeGrey = 0.7;
constexpr double kFadeTicks = 50;
constexpr double kGhostGrey = 0.7;
constexpr double kGhostAlpha = 0.2;

// Grey goes into all three colour channels alike, so it darkens a cell without shifting its hue.
struct tTint {
  double grey, alpha;
};

// The cell picture of colour 1..7 as a 20-px-wide quad from (x, top) to
// (x + 20, bottom), turned by angle about (cx, cy).
static void CellDraw(int colour, double x, double top, double bottom, tTint tint, double angle = 0,
                     double cx = 0, double cy = 0) {
  // An empty cell has colour 0 and draws nothing; the upper bound keeps the texture coordinates on
  // existing pictures.
  if (colour < 1 || colour > kBlocksColourCount) return;
  // The pictures lie three to a row: colour 5 gives column 1 and row 1, so s0 and t0 are both
  // 0.3125.
  const double s0 = (colour - 1) % 3 * kCellGrid;
  const double t0 = (colour - 1) / 3 * kCellGrid;
  // An unturned cell uses its own corner as pivot, so callers without a turn may leave cx and cy
  // out.
  if (angle == 0) {
    cx = x;
    cy = top;
  }
  // Corners are passed relative to the pivot; cells given the same pivot therefore turn as one
  // rigid shape.
  QuadDraw(SlotTexture(kTexBlocks), cx, cy, angle, x - cx, top - cy, x + kCell - cx, bottom - cy, s0,
           t0, s0 + kCellGrid, t0 + kCellGrid, tint.grey, tint.grey, tint.grey, tint.alpha);
}

static void SettledCellsDraw(tTint tint) {
  const tBlocksGame& b = gBlocksGame;
  for (int row = kBlocksFirstRow; row <= kBlocksLastRow; row++) {
    for (int column = kBlocksFirstColumn; column <= kBlocksLastColumn; column++) {
      const double x = kWellX + kCell * column;
      // The vanish value is the height left of the cell, cut to whole pixels and standing on the
      // row's bottom edge. In row 3 the bottom is 170, so 12.6 draws from 158 to 170, with the
      // whole picture squeezed into it.
      const double v = std::trunc(b.vanish[column][row]);
      if (b.vanish[column][row] != 0) {
        const double bottom = kWellY + kCell * (row + 1);
        CellDraw(b.vanishColour[column][row], x, bottom - v, bottom, tint);
      }
      // Tested apart from the vanishing cell, since one place can hold both; the settled cell is
      // drawn second and covers it.
      if (b.well[column][row] != 0) {
        // Truncating the sum keeps sliding cells on whole pixels: row 4 with a slide of -7.5 gives
        // 72, so the top is 162.
        const double top = kWellY + std::trunc(kCell * row + b.slide[column][row]);
        CellDraw(b.well[column][row], x, top, top + kCell, tint);
      }
    }
  }
}

static void FallingShapeDraw(tTint tint) {
  const tBlocksGame& b = gBlocksGame;
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[b.shape];
  // Shapes beyond the colour count reuse the colours from the start; with seven colours, shape 9
  // gets colour 3.
  const int colour = b.shape % kBlocksColourCount + 1;
  // The pivot lies 50 pixels, two and a half cells, into the box, and includes the slide so that
  // the turning centre travels with the shape.
  const double cx = kWellX + kCell * b.column + b.slideX + 50;
  const double cy = kWellY + kCell * b.row + b.slideY + 50;
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      // Cells above the first row are skipped, so a shape entering from the top appears row by
      // row.
      if (!s[r][c] || b.row + r < kBlocksFirstRow) continue;
      // The clip spans ten columns and nineteen rows of 20 pixels, from column 1 at x 300 and row
      // 1 at y 110. It cuts off corners that a turn or slide pushes over the edge.
      ScreenClipSet(300, 110, 500, 490);
      const double x = kWellX + kCell * (b.column + c) + b.slideX;
      const double y = kWellY + kCell * (b.row + r) + b.slideY;
      CellDraw(colour, x, y, y + kCell, tint, b.turnAngle, cx, cy);
      ScreenClipEnd();
    }
  }
}

// Finds the landing row by stepping down from the shape's own row until the fall is blocked or the
// floor row is reached. It ignores slide and turn angle, so the ghost moves in whole cells.
static void GhostDraw() {
  const tBlocksGame& b = gBlocksGame;
  int g = b.row;
  while (g < kBlocksFloorRow && !BlocksFallBlockedAt(b.column, g)) g++;
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[b.shape];
  const int colour = b.shape % kBlocksColourCount + 1;
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!s[r][c] || g + r < kBlocksFirstRow) continue;
      ScreenClipSet(300, 110, 500, 490);
      const double y = kWellY + kCell * (g + r);
      CellDraw(colour, kWellX + kCell * (b.column + c), y, y + kCell, {kGhostGrey, kGhostAlpha});
      ScreenClipEnd();
    }
  }
}

void BlocksWellDraw() {
  const tBlocksGame& b = gBlocksGame;
  tTint tint = {1, kWellAlpha};
  // The fade starts from the normal alpha: a countdown of 35 or more holds 0.7, 25 gives 0.5, and
  // it then sinks towards 0.
  if (b.gameOverCountdown != 0) tint = {kFadeGrey, std::min(b.gameOverCountdown / kFadeTicks, kWellAlpha)};
  SettledCellsDraw(tint);
  FallingShapeDraw(tint);
  if (b.showGhost && b.gameOverCountdown == 0) GhostDraw();
}

// ---- the message line --------------------------------------------------------------------
struct tWord {
  int slot;  // 0: no word
  int x0, x1, y0;
};

// A single-word message leaves second as {}, whose slot 0 keeps it from being measured or drawn.
struct tMessageWords {
  tWord first, second;
};

constexpr int kWordHeight = 18;
constexpr int kWordGap = 2;
constexpr int kBestWidth = 79;  // the colon and seven digits of message 8

// Indexed directly by message number, so the rows must stay in the order of those numbers.
static const tMessageWords kMessageWords[kAboutMessageCount] = {
    {{kTexAboutTexts, 172, 221, 36}, {}},
    {{kTexAboutTexts, 223, 252, 36}, {kTexAboutTexts, 204, 256, 54}},
    {{kTexAboutTexts, 172, 255, 54}, {}},
    {{kTexAboutTexts, 172, 211, 72}, {kTexAboutTexts, 172, 202, 90}},
    {{kTexAboutTexts, 172, 242, 72}, {}},
    {{kTexAboutTexts, 204, 249, 90}, {}},
    {{kTexAboutTexts, 172, 239, 108}, {}},
    {{kTexAboutTexts, 172, 256, 126}, {}},
    {{kTexAboutTexts, 200, 256, 126}, {}},
    {{kTexAboutFrame, 64, 112, 81}, {kTexAboutTexts, 204, 256, 54}},
    {{kTexAboutFrame, 64, 112, 81}, {kTexAboutFrame, 0, 52, 99}},
    {{kTexAboutFrame, 54, 115, 99}, {}},
    {{kTexAboutTexts, 179, 256, 198}, {}},
};

// Here y is the bottom of the word, not its top. The texel size is also the screen size, and the
// divisor depends on which sheet holds the word.
static void WordDraw(const tWord& w, double left, double y) {
  const double texels = w.slot == kTexAboutFrame ? kFrameTexels : kTextsTexels;
  QuadDraw(SlotTexture(w.slot), left, y - kWordHeight, 0, 0, 0, w.x1 - w.x0, kWordHeight, w.x0 / texels,
           w.y0 / texels, w.x1 / texels, (w.y0 + kWordHeight) / texels);
}

void BlocksMessageDraw(int message, double x, double y) {
  if (message < 0 || message >= kAboutMessageCount) return;
  const tMessageWords& m = kMessageWords[message];
  const int w1 = m.first.x1 - m.first.x0;
  int w = w1;
  if (m.second.slot != 0) w += m.second.x1 - m.second.x0 + kWordGap;
  // Reserves room for the score so that word and number are centred together: 56 + 79 = 135, so
  // the word starts at x - 67 and ends at x - 11, where the colon begins.
  if (message == kAboutMessageBest) w += kBestWidth;
  // Integer halving keeps the left edge from gaining half a pixel; an odd width leans one pixel to
  // the right.
  const double left = x - w / 2;
  const int q = message == kAboutMessageStepDropOn ? 1 : 0;
  // Cancels the gap, so this message's second word touches its first.
  const int k = message == kAboutMessageCreditsOver ? -kWordGap : 0;
  WordDraw(m.first, left + q, y);
  if (m.second.slot != 0) WordDraw(m.second, left + w1 + kWordGap + q + k, y);
  if (message != kAboutMessageBest) return;
  QuadDraw(SlotTexture(kTexAboutTexts), x - 11, y - 14, 0, 0, 0, 4, 11, 115 / kTextsTexels,
           130 / kTextsTexels, 119 / kTextsTexels, 141 / kTextsTexels);
  char best[16];
  // Pads to seven digits, 1234 becoming 0001234, and the buffer has room for any 32-bit int.
  std::snprintf(best, sizeof best, "%07d", (int)gBlocksGame.best);
  SmallDigitsDraw((int)(x - 3), (int)(y - 18), best);
}

// ---- digits and shape pictures ----------------------------------------------------------
constexpr int kDigitAdvance = 9;
constexpr int kDigitWidth = 10;
constexpr int kDigitHeight = 14;
constexpr int kDigitsTexelX = 155;
constexpr int kDigitsTexelY = 144;

void SmallDigitsDraw(int x, int y, const char* text) {
  for (int i = 0; text[i] != 0; i++) {
    // A character that is not a digit draws nothing but still takes up its place, because x
    // follows the index i.
    if (text[i] < '0' || text[i] > '9') continue;
    const int d = text[i] - '0';
    const double s0 = (kDigitsTexelX + kDigitWidth * d) / kTextsTexels;
    QuadDraw(SlotTexture(kTexAboutTexts), x + kDigitAdvance * i, y, 0, 0, 0, kDigitWidth, kDigitHeight,
             s0, kDigitsTexelY / kTextsTexels, s0 + kDigitWidth / kTextsTexels,
             (kDigitsTexelY + kDigitHeight) / kTextsTexels);
  }
}

constexpr int kPictureStep = 6;
constexpr int kPictureCell = 7;
constexpr double kPictureAlpha = 0.7;

void BlockShapeDraw(int x, int y, int shape, uint8_t alt) {
  if (shape < 0 || shape >= kBlocksShapeCount) return;
  const int32_t(&s)[kBlockBox][kBlockBox] = kBlockShapes[shape];
  // The bounds start inside out, so the first filled cell sets all four; a shape without cells
  // leaves c1 at -1.
  int c0 = kBlockBox, c1 = -1, r0 = kBlockBox, r1 = -1;
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!s[r][c]) continue;
      c0 = std::min(c0, c);
      c1 = std::max(c1, c);
      r0 = std::min(r0, r);
      r1 = std::max(r1, r);
    }
  }
  if (c1 < 0) return;
  // Centred on (x + 30, y + 30): half the picture's width is a real half.
  const int ox = 30 - 3 * (c1 - c0 + 1) - kPictureStep * c0;
  // Three is half the step. Filled rows 1 to 3 give 30 - 9 - 6 = 15, putting the first cell at 21
  // and the middle of the three steps at 30.
  const int oy = 30 - 3 * (r1 - r0 + 1) - kPictureStep * r0;
  const double s0 = (alt ? 7 : 0) / kTextsTexels;
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!s[r][c]) continue;
      QuadDraw(SlotTexture(kTexAboutTexts), x + kPictureStep * c + ox, y + kPictureStep * r + oy, 0, 0, 0,
               kPictureCell, kPictureCell, s0, 249 / kTextsTexels, s0 + kPictureCell / kTextsTexels, 1, 1,
               1, 1, kPictureAlpha);
    }
  }
}

// ---- statistics -----------------------------------------------------------------------------
constexpr int kStatsPerColumn = 8;

// Every glyph is fitted to 8 by 15 pixels, so a span of 9 texels is slightly narrowed.
static void GlyphDraw(double texelX0, double texelX1, double x, double y) {
  const double t = kFrameTexels;
  QuadDraw(SlotTexture(kTexLoopSigns), x, y, 0, 0, 0, 8, 15, texelX0 / t, 113 / t, texelX1 / t, 1);
}

static void CountDraw(int x, int y, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", count);
  SmallDigitsDraw(x, y, text);
}

void BlocksStatsDraw() {
  const tBlocksGame& b = gBlocksGame;
  const int n = b.fiveCellShapes ? kBlocksShapeCount : kBlocksFourCellShapes;
  for (int i = 0; i < n; i++) {
    // Fills downward, eight to a column: shape 10 lands in column 1, place 2, with its picture at
    // (352, 188) and its count at (398, 211).
    const int column = i / kStatsPerColumn;
    const int place = i % kStatsPerColumn;
    BlockShapeDraw(column * 65 + 287, place * 30 + 128, i, 1);
    CountDraw(column * 65 + 333, place * 30 + 151, b.shapeCounts[i]);
  }
  // The totals share the grid of the counts: here column 2, places 6 and 7, otherwise column 1,
  // places 0 and 1. Shapes with index 22, or 8 in the short list, would be drawn over them.
  if (b.fiveCellShapes) {
    GlyphDraw(8, 17, 444, 330);
    CountDraw(463, 331, b.pieces);
    GlyphDraw(0, 8, 445, 360);
    CountDraw(463, 361, b.lines);
  } else {
    GlyphDraw(8, 17, 379, 150);
    CountDraw(398, 151, b.pieces);
    GlyphDraw(0, 8, 380, 180);
    CountDraw(398, 181, b.lines);
  }
}
