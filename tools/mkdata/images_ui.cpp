// Stand-in pictures of the about box, the title and the backdrops.
#include <cmath>
#include <cstdio>

#include "draw_common.h"
#include "images.h"
#include "resources/textures.h"

// About box: well backdrop (x 93..128), frame (x 0..72, y 0..79), credit image 23.
void DrawAboutFrame(cairo_t* cr, int w, int) {
  double s = w / 128.0;
  RegionDraw(cr, 93 * s, 0, 35 * s, 35 * s, "", {0.2, 0.25, 0.45, 1});
  RegionDraw(cr, 0, 0, 72 * s, 79 * s, "", {0.75, 0.55, 0.35, 1});
  cairo_rectangle(cr, 17 * s, 15 * s, 30 * s, 5 * s);
  SetColour(cr, {0.2, 0.25, 0.45, 1});
  cairo_fill(cr);
  LabelDraw(cr, 0, 81 * s, 112 * s, 18 * s, "Thanks for playing", kWhite, 14);
  LabelDraw(cr, 0, 100 * s, 64 * s, 14 * s, "PAUSE", kGold, 12);
  LabelDraw(cr, 64 * s, 100 * s, 64 * s, 14 * s, "OVER", kPipeRed, 12);
}

// Credit lines in 18-pixel rows (see the about box), label and digits.
void DrawAboutTexts(cairo_t* cr, int w, int) {
  struct tCredit {
    int x0, x1, y0;
    const char* text;
  };
  static const tCredit kCredits[] = {
      {0, 113, 162, "Design"},       {0, 113, 180, "Code"},          {0, 113, 198, "Pictures"},
      {0, 113, 216, "Sounds"},       {20, 113, 234, "Music"},        {0, 172, 0, "Velmora"},
      {0, 172, 18, "a loop puzzle"}, {0, 172, 36, "in the sky"},     {0, 172, 54, "made by"},
      {0, 172, 72, "the Velmora team"}, {0, 172, 90, "with help from"}, {0, 172, 108, "our friends"},
      {0, 172, 126, "and players"},  {0, 152, 144, "everywhere"},    {172, 220, 0, "Hi!"},
      {172, 212, 18, "Go"},          {223, 254, 0, "!"},             {114, 256, 162, "Velmora team"},
      {114, 256, 180, "Velmora team"}, {114, 256, 198, "Velmora team"}, {114, 256, 216, "Velmora team"},
      {114, 256, 234, "Velmora team"}, {216, 243, 18, ":)"},
  };
  double s = w / 256.0;
  for (const tCredit& c : kCredits) LabelDraw(cr, c.x0 * s, c.y0 * s, (c.x1 - c.x0) * s, 18 * s, c.text, kWhite, 14);
  LabelDraw(cr, 172 * s, 36 * s, 30 * s, 14 * s, "LVL", kGold, 11);
  for (int d = 0; d < 10; d++) {
    char t[2] = {(char)('0' + d), 0};
    LabelDraw(cr, (160 + 9 * d) * s, 54 * s, 9 * s, 12 * s, t, kGold, 10);
  }
}

// Falling-blocks cells: a 2 x 2 grid of coloured blocks.
void DrawBlocks(cairo_t* cr, int w, int h) {
  static const tColour kCells[4] = {kPipeRed, kPipeGreen, kPipeBlue, kGold};
  for (int i = 0; i < 4; i++) {
    PanelDraw(cr, (i % 2) * w / 2.0 + 1, (i / 2) * h / 2.0 + 1, w / 2.0 - 2, h / 2.0 - 2, 3, kCells[i],
              Shade(kCells[i], 0.5), 2);
  }
}

static void LogoWord(cairo_t* cr, int w, int h, const char* word, tColour colour) {
  LabelDraw(cr, 3, 3, w, h, word, Shade(colour, 0.4), h * 0.7);
  LabelDraw(cr, 0, 0, w, h, word, colour, h * 0.7);
}
void DrawTitleLogo1(cairo_t* cr, int w, int h) {
  CloudDraw(cr, w / 2.0, h / 2.0, w * 0.45, kCloudBody, kCloudEdge, 8);
  cairo_arc(cr, w / 2.0, h / 2.0, w * 0.25, 0, 6.2832);
  SetColour(cr, kPipeBlue);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
}
void DrawTitleLogo2(cairo_t* cr, int w, int h) { LogoWord(cr, w, h, "MO", kPipeBlue); }
void DrawTitleLogo3(cairo_t* cr, int w, int h) { LogoWord(cr, w, h, "VEL", kPipeBlue); }
void DrawTitleLogo4(cairo_t* cr, int w, int h) { LogoWord(cr, w, h, "RA", kPipeBlue); }

static void Hills(cairo_t* cr, int w, double base, double height, tColour colour, double phase) {
  cairo_move_to(cr, 0, base);
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, base - height * (0.5 + 0.5 * sin(x / 90.0 + phase)));
  cairo_line_to(cr, w, base + 400);
  cairo_line_to(cr, 0, base + 400);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

void DrawTitleBackdrop(cairo_t* cr, int w, int) {
  VerticalGradient(cr, 0, 0, w, 512, kSkyTop, kSkyBottom);
  for (int i = 0; i < 5; i++) CloudDraw(cr, 80 + i * 140, 80 + (i % 2) * 60, 50, kCloudBody, kCloudEdge, 7);
  Hills(cr, w, 470, 60, {0.5, 0.75, 0.45, 1}, 0);
}

// The front layer also carries the scene wherever the back layer has no
// tile, so that the two together cover the whole screen.
void DrawTitleForeground(cairo_t* cr, int w, int h) {
  for (int r = 0; r < kTileRows; r++) {
    for (int c = 0; c < kTileColumns; c++) {
      if (kTitleBgMask[r * kTileColumns + c]) continue;
      cairo_save(cr);
      cairo_rectangle(cr, c * kTileSize, r * kTileSize, kTileSize, kTileSize);
      cairo_clip(cr);
      DrawTitleBackdrop(cr, w, h);
      cairo_restore(cr);
    }
  }
  Hills(cr, w, 500, 50, kLeaf, 1.3);
  PanelDraw(cr, 470, 120, 300, 300, 30, {1, 1, 1, 0.35}, kCloudEdge, 3);  // the mascot's place
  cairo_rectangle(cr, 0, 560, w, h - 560);
  SetColour(cr, Shade(kLeaf, 0.7));
  cairo_fill(cr);
}
