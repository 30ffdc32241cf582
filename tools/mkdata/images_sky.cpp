// Stand-in pictures of the clouds, score digits, signs and the frog corner.
#include <cstdio>

#include "draw_common.h"
#include "images.h"

// Cloud puffs: bodies, outlines (drawn behind the bodies) and lit bodies.
static void Puff(cairo_t* cr, int w, double size, int lumps, tColour body, tColour edge) {
  CloudDraw(cr, w / 2.0, w / 2.0, w * 0.5 * size, body, edge, lumps);
}
static const tColour kNoEdge = {0, 0, 0, 0};
void DrawCloudSmall1(cairo_t* cr, int w, int) { Puff(cr, w, 0.45, 5, kCloudBody, kNoEdge); }
void DrawCloudSmall2(cairo_t* cr, int w, int) { Puff(cr, w, 0.5, 6, kCloudBody, kNoEdge); }
void DrawCloudSmall3(cairo_t* cr, int w, int) { Puff(cr, w, 0.42, 7, kCloudBody, kNoEdge); }
void DrawCloudMedium1(cairo_t* cr, int w, int) { Puff(cr, w, 0.65, 6, kCloudBody, kNoEdge); }
void DrawCloudMedium2(cairo_t* cr, int w, int) { Puff(cr, w, 0.7, 7, kCloudBody, kNoEdge); }
void DrawCloudMedium3(cairo_t* cr, int w, int) { Puff(cr, w, 0.62, 8, kCloudBody, kNoEdge); }
void DrawCloudLarge1(cairo_t* cr, int w, int) { Puff(cr, w, 0.85, 7, kCloudBody, kNoEdge); }
void DrawCloudLarge2(cairo_t* cr, int w, int) { Puff(cr, w, 0.9, 8, kCloudBody, kNoEdge); }
void DrawOutlineSmall1(cairo_t* cr, int w, int) { Puff(cr, w, 0.5, 5, kCloudEdge, kCloudEdge); }
void DrawOutlineSmall2(cairo_t* cr, int w, int) { Puff(cr, w, 0.55, 6, kCloudEdge, kCloudEdge); }
void DrawOutlineSmall3(cairo_t* cr, int w, int) { Puff(cr, w, 0.47, 7, kCloudEdge, kCloudEdge); }
void DrawOutlineMedium1(cairo_t* cr, int w, int) { Puff(cr, w, 0.7, 6, kCloudEdge, kCloudEdge); }
void DrawOutlineMedium2(cairo_t* cr, int w, int) { Puff(cr, w, 0.75, 7, kCloudEdge, kCloudEdge); }
void DrawOutlineMedium3(cairo_t* cr, int w, int) { Puff(cr, w, 0.67, 8, kCloudEdge, kCloudEdge); }
void DrawOutlineLarge1(cairo_t* cr, int w, int) { Puff(cr, w, 0.9, 7, kCloudEdge, kCloudEdge); }
void DrawOutlineLarge2(cairo_t* cr, int w, int) { Puff(cr, w, 0.95, 8, kCloudEdge, kCloudEdge); }
void DrawLitSmall1(cairo_t* cr, int w, int) { Puff(cr, w, 0.45, 5, kCloudLit, kNoEdge); }
void DrawLitSmall2(cairo_t* cr, int w, int) { Puff(cr, w, 0.5, 6, kCloudLit, kNoEdge); }
void DrawLitSmall3(cairo_t* cr, int w, int) { Puff(cr, w, 0.42, 7, kCloudLit, kNoEdge); }
void DrawLitMedium1(cairo_t* cr, int w, int) { Puff(cr, w, 0.65, 6, kCloudLit, kNoEdge); }
void DrawLitMedium2(cairo_t* cr, int w, int) { Puff(cr, w, 0.7, 7, kCloudLit, kNoEdge); }
void DrawLitMedium3(cairo_t* cr, int w, int) { Puff(cr, w, 0.62, 8, kCloudLit, kNoEdge); }

static void DigitImage(cairo_t* cr, int w, int h, int digit, tColour fill, tColour edge) {
  char t[2] = {(char)('0' + digit), 0};
  LabelDraw(cr, 1, 1, w, h, t, edge, h * 0.9);
  LabelDraw(cr, 0, 0, w, h, t, fill, h * 0.9);
}
void DrawDigitBig(cairo_t* cr, int w, int h, int digit) { DigitImage(cr, w, h, digit, kGold, Shade(kWood, 0.6)); }
void DrawDigitSmall(cairo_t* cr, int w, int h, int digit) { DigitImage(cr, w, h, digit, kWhite, kInk); }

// Bonus texts: rows of 25 pixels in 128-pixel squares, each name in the
// texel span the popups cut out of its row.
struct tBonusText {
  int row;
  int x0;
  int x1;
  const char* text;
};
static void BonusRows(cairo_t* cr, const tBonusText* texts, int count) {
  for (int i = 0; i < count; i++) {
    const tBonusText* t = &texts[i];
    LabelDraw(cr, t->x0 + 1, t->row * 25 + 2, t->x1 - t->x0 - 2, 22, t->text, {1.0, 0.55, 0.1, 1}, 18);
  }
}
void DrawBonusTexts1(cairo_t* cr, int, int) {
  static const tBonusText kTexts[] = {{0, 0, 64, "Clarity"},   {0, 64, 128, "Corner"},   {1, 0, 80, "Duplicity"},
                                      {1, 80, 128, "Size"},    {2, 0, 128, "Symmetry"},  {3, 0, 128, "Complexity"},
                                      {4, 0, 128, "Uniformity"}};
  BonusRows(cr, kTexts, 7);
}
void DrawBonusTexts2(cairo_t* cr, int, int) {
  static const tBonusText kTexts[] = {{0, 0, 128, "Synchronicity"}, {1, 0, 128, "Serendipity"}, {2, 0, 50, "Edge"},
                                      {2, 55, 128, "Cleanse"},      {3, 0, 75, "Peripety"},     {3, 80, 128, "Style"},
                                      {4, 0, 128, "Persist"}};
  BonusRows(cr, kTexts, 7);
}
void DrawBonusTexts3(cairo_t* cr, int, int) {
  static const tBonusText kTexts[] = {{0, 0, 75, "Random"}, {0, 75, 128, "Chill"}, {1, 0, 70, "Survival"},
                                      {1, 70, 128, "Speed"}, {2, 0, 79, "Combo"},  {3, 0, 79, "Combo!"},
                                      {4, 0, 128, "multiplier"}};
  BonusRows(cr, kTexts, 7);
}
void DrawBonusTexts4(cairo_t* cr, int, int) {
  static const tBonusText kTexts[] = {{0, 0, 128, "multiplier"}, {1, 0, 12, "x"}};
  BonusRows(cr, kTexts, 2);
}

// Record banners: eight bands of 32 pixels.
void DrawRecordTexts(cairo_t* cr, int w, int h) {
  static const char* kRows[8] = {"New Record!", "Best Loop!", "Most Loops!", "Top Score!",
                                 "Longest Game!", "Biggest Loop!", "Best Combo!", "High Score!"};
  double band = h / 8.0;
  for (int r = 0; r < 8; r++) {
    PanelDraw(cr, 4, r * band + 2, w - 8, band - 4, 8, {1.0, 0.92, 0.5, 1}, kWood, 2);
    LabelDraw(cr, 8, r * band + 3, w - 16, band - 6, kRows[r], kPipeRed, 22);
  }
}

void DrawGameOverCloud(cairo_t* cr, int w, int h) {
  CloudDraw(cr, w / 2.0, h / 2.0, w * 0.48, {0.55, 0.58, 0.68, 1}, {0.35, 0.38, 0.48, 1}, 9);
  LabelDraw(cr, w * 0.15, h * 0.35, w * 0.7, h * 0.3, "GAME OVER", kWhite, 40);
}

void DrawSuccessStrip(cairo_t* cr, int, int h) {
  CloudDraw(cr, h / 2.0, h / 2.0, h * 0.48, kCloudLit, kGold, 9);
  LabelDraw(cr, h * 0.15, h * 0.35, h * 0.7, h * 0.3, "WELL", kPipeGreen, 40);
  CloudDraw(cr, h * 1.5, h / 2.0, h * 0.48, kCloudLit, kGold, 9);
  LabelDraw(cr, h * 1.15, h * 0.35, h * 0.7, h * 0.3, "DONE!", kPipeGreen, 40);
}

// Frame 0 holds the statistics glyphs in its bottom rows (lines x 0..8,
// pieces x 8..17, rows 113..128); frame 1 a loop sign.
void DrawLoopSignsStrip(cairo_t* cr, int, int h) {
  cairo_arc(cr, h / 2.0, h * 0.42, h * 0.32, 0, 6.2832);
  SetColour(cr, kPipeBlue);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  for (int i = 0; i < 3; i++) {
    cairo_rectangle(cr, 1, 115 + i * 4, 6, 2);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
  PipeDraw(cr, 8, 114, 9, kShapeCurve, kPipeBlue);
  LabelDraw(cr, h, h * 0.3, h, h * 0.4, "LOOP!", kPipeGreen, 30);
}

// Kumo labels sit in the bottom band of each frame.
void DrawHighlightStoneStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 2; f++) {
    PanelDraw(cr, f * h + 8, 8, h - 16, h * 0.7, 16, {0.8, 0.8, 0.75, 0.8}, {1, 1, 0.6, 1}, 3);
    RegionDraw(cr, f * h, h * 0.828125, h * (f ? 0.703125 : 0.5), h * 0.125, f ? "droplets" : "stars",
               {0.85, 0.82, 0.7, 1});
  }
}
void DrawHighlightStone2Strip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 3; f++) {
    PanelDraw(cr, f * h + 6, 6, h - 12, h - 12, 18, {1, 1, 0.7, 0.25 + 0.2 * f}, {1, 0.9, 0.3, 1}, 4);
  }
}

// Lemons from green to ripe, the last two a picked lemon.
void DrawLemonStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 7; f++) LemonDraw(cr, f * h + h / 2.0, h / 2.0, h * (0.6 + 0.05 * f), f / 6.0);
}

// The lemon tree in three 128-pixel parts.
void DrawTreeStrip(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, w * 0.45, h * 0.55, w * 0.1, h * 0.45);
  SetColour(cr, kWood);
  cairo_fill(cr);
  for (int i = 0; i < 7; i++) {
    cairo_arc(cr, w * (0.1 + 0.13 * i), h * (0.35 + (i % 2) * 0.12), h * 0.3, 0, 6.2832);
    SetColour(cr, Shade(kLeaf, 0.9 + 0.05 * (i % 3)));
    cairo_fill(cr);
  }
}

void DrawFrogStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 8; f++) FrogDraw(cr, f * h + h / 2.0, h / 2.0, h, f);
}

// The frog's sign: a wooden board on a stick.
void DrawFrogSign(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, w * 0.46, h * 0.5, w * 0.08, h * 0.5);
  SetColour(cr, kWood);
  cairo_fill(cr);
  PanelDraw(cr, w * 0.05, h * 0.1, w * 0.9, h * 0.45, 5, {0.9, 0.75, 0.5, 1}, kWood, 2);
  LabelDraw(cr, w * 0.1, h * 0.15, w * 0.8, h * 0.35, "x", kWood, 16);
}
