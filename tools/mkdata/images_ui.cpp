// Stand-in pictures of the title (its finished art still to come).
#include <cmath>
#include <cstdio>

#include "draw_common.h"
#include "images.h"
#include "resources/textures.h"

// Paints the title's logo pieces and its two scene layers with cairo. The logo words share one
// helper that draws a darker copy 3 units right and down before the word itself. The two layers
// share a hill painter, and the front one reruns the back one's painter inside clipped tiles
// before adding its own nearer scenery.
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
  // The wave stays between base - height and base: 470 and 60 give y from 410 to 470. Steps of 8
  // end exactly on the right edge only when w is a multiple of 8, as 832 is.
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
      // Clips only ever shrink, so without this save and restore the second tile's clip would be
      // empty.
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
