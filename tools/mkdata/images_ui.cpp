// Stand-in pictures of the dialogs, the about box, the title and the backdrops.
#include <cmath>
#include <cstdio>

#include "draw_common.h"
#include "images.h"
#include "resources/textures.h"

static const tColour kPaper = {0.97, 0.95, 0.88, 1};
static const tColour kButton = {0.55, 0.75, 0.95, 1};

// Twelve 64-pixel dialog frame tiles: corners, edges, inner corners, centre.
void DrawFrameOpaqueStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 12; f++) {
    double x = f * h;
    cairo_rectangle(cr, x, 0, h, h);
    SetColour(cr, WithAlpha(kPaper, 0.92));
    cairo_fill(cr);
    SetColour(cr, kCloudEdge);
    cairo_set_line_width(cr, 4);
    if (f < 8) {
      bool top = f == 0 || f == 1 || f == 2, bottom = f == 5 || f == 6 || f == 7;
      bool left = f == 0 || f == 3 || f == 5, right = f == 2 || f == 4 || f == 7;
      if (top) cairo_move_to(cr, x, 4), cairo_line_to(cr, x + h, 4);
      if (bottom) cairo_move_to(cr, x, h - 4), cairo_line_to(cr, x + h, h - 4);
      if (left) cairo_move_to(cr, x + 4, 0), cairo_line_to(cr, x + 4, h);
      if (right) cairo_move_to(cr, x + h - 4, 0), cairo_line_to(cr, x + h - 4, h);
      cairo_stroke(cr);
    }
    char t[4];
    snprintf(t, sizeof(t), "%d", f);
    LabelDraw(cr, x + h * 0.35, h * 0.35, h * 0.3, h * 0.3, t, WithAlpha(kCloudEdge, 0.5), 14);
  }
}

// Check box cells (rows 46..62), closed drop-down and button slices (rows 0..23).
void DrawCheckbox(cairo_t* cr, int w, int) {
  double s = w / 64.0;
  RegionDraw(cr, 0, 0, 17 * s, 23 * s, "", kButton);
  RegionDraw(cr, 17 * s, 0, 10 * s, 23 * s, "", kButton);
  RegionDraw(cr, 46 * s, 0, 18 * s, 23 * s, "", kButton);
  RegionDraw(cr, 0, 23 * s, 64 * s, 22 * s, "v", kPaper);  // closed drop-down
  PanelDraw(cr, 1, 47 * s, 13 * s, 13 * s, 2, kWhite, kInk, 1.5);
  PanelDraw(cr, 17 * s, 47 * s, 13 * s, 13 * s, 2, kWhite, kInk, 1.5);
  cairo_move_to(cr, 19 * s, 53 * s);
  cairo_line_to(cr, 23 * s, 58 * s);
  cairo_line_to(cr, 32 * s, 46 * s);
  SetColour(cr, kPipeGreen);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Open drop-down frame and hint box frame: bands of 16 and 17 pixels.
void DrawDropdown(cairo_t* cr, int w, int h) {
  PanelDraw(cr, 1, 1, w - 2, h - 2, 8, kPaper, kInk, 2);
  cairo_rectangle(cr, 2, 16, w - 4, 17);
  SetColour(cr, WithAlpha(kButton, 0.35));
  cairo_fill(cr);
}

void DrawDropdownHighlight(cairo_t* cr, int w, int) {
  for (int r = 0; r < 3; r++) {
    PanelDraw(cr, 0, r * 17 + 1, w, 15, 6, {1.0, 0.9, 0.4, 0.9}, {0.9, 0.6, 0.1, 1}, 1);
  }
}

// Text field slices (rows 0..22 and 22..43), the caret and a key cap (rows 43..64).
void DrawTextBoxes(cairo_t* cr, int w, int) {
  double s = w / 64.0;
  RegionDraw(cr, 0, 0, 64 * s, 22 * s, "", kWhite);
  RegionDraw(cr, 0, 22 * s, 64 * s, 21 * s, "", {1, 1, 0.85, 1});
  cairo_rectangle(cr, 2 * s, 45 * s, 2 * s, 16 * s);  // caret
  SetColour(cr, kInk);
  cairo_fill(cr);
  RegionDraw(cr, 24 * s, 43 * s, 20 * s, 21 * s, "", {0.92, 0.92, 0.96, 1});
  RegionDraw(cr, 44 * s, 43 * s, 20 * s, 21 * s, "", {0.75, 0.75, 0.82, 1});
}

// Movement arrows: a 4 x 4 grid of 16-pixel icons.
void DrawArrows(cairo_t* cr, int w, int) {
  double c = w / 4.0;
  for (int i = 0; i < 16; i++) {
    double cx = (i % 4) * c + c / 2, cy = (i / 4) * c + c / 2;
    ArrowDraw(cr, cx, cy, c * 0.9, (i % 8) * 45.0 - 90, i < 8 ? kPipeBlue : kPipeGreen);
  }
}

// Dialog title words in bands of 18 pixels.
void DrawDialogTitles(cairo_t* cr, int w, int) {
  static const char* kWords[7] = {"Settings", "Top Scores", "Tutorial", "Statistics", "Minigames", "Great Score", "About"};
  for (int b = 0; b < 7; b++) LabelDraw(cr, 0, b * 18, w, 18, kWords[b], kInk, 16);
}

// Nine slices of the great-score box.
void DrawGreatScoreBg(cairo_t* cr, int w, int h) {
  PanelDraw(cr, 1, 1, w - 2, h - 2, 14, {1.0, 0.95, 0.75, 0.95}, kGold, 3);
}

// The title in the top two quarters: "Great" and "Score!".
void DrawGreatScore(cairo_t* cr, int w, int h) {
  LabelDraw(cr, 0, 0, w, h / 4.0, "Great", kPipeRed, 30);
  LabelDraw(cr, 0, h / 4.0, w, h / 4.0, "Score!", kPipeRed, 30);
}

// Two medals side by side in each frame: gold and silver, bronze and a ribbon.
void DrawPrizesStrip(cairo_t* cr, int, int h) {
  static const tColour kMedals[4] = {kGold, {0.8, 0.82, 0.86, 1}, {0.8, 0.5, 0.25, 1}, kPipeBlue};
  for (int m = 0; m < 4; m++) {
    double cx = m * h / 2.0 + h / 4.0;
    cairo_move_to(cr, cx - h * 0.1, 0);
    cairo_line_to(cr, cx, h * 0.5);
    cairo_line_to(cr, cx + h * 0.1, 0);
    SetColour(cr, kPipeRed);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, h * 0.65, h * 0.2, 0, 6.2832);
    SetColour(cr, kMedals[m]);
    cairo_fill_preserve(cr);
    SetColour(cr, Shade(kMedals[m], 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    char t[2] = {(char)('1' + m), 0};
    LabelDraw(cr, cx - h * 0.12, h * 0.55, h * 0.24, h * 0.2, t, Shade(kMedals[m], 0.4), 24);
  }
}

static void Figure(cairo_t* cr, double cx, double top, double height, tColour dress) {
  cairo_arc(cr, cx, top + height * 0.12, height * 0.11, 0, 6.2832);
  SetColour(cr, {1.0, 0.86, 0.7, 1});
  cairo_fill(cr);
  cairo_move_to(cr, cx, top + height * 0.24);
  cairo_line_to(cr, cx - height * 0.2, top + height * 0.75);
  cairo_line_to(cr, cx + height * 0.2, top + height * 0.75);
  cairo_close_path(cr);
  SetColour(cr, dress);
  cairo_fill(cr);
}

void DrawHighscoreGirl(cairo_t* cr, int w, int h) { Figure(cr, w * 0.5, h * 0.1, h * 0.85, kRose); }
void DrawHighscoreFoot(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h * 0.6);
  cairo_scale(cr, 1.0, 0.45);
  cairo_arc(cr, 0, 0, w * 0.38, 0, 6.2832);
  cairo_restore(cr);
  SetColour(cr, kRose);
  cairo_fill(cr);
}

// The tutorial mascot in four poses, one per quarter.
void DrawTutorialChibi(cairo_t* cr, int w, int h) {
  for (int q = 0; q < 4; q++) {
    double x = (q % 2) * w / 2.0, y = (q / 2) * h / 2.0;
    Figure(cr, x + w / 4.0, y + 4, h / 2.0 - 8, {0.4, 0.6, 0.95, 1});
    FaceDraw(cr, x + w / 4.0, y + 4 + (h / 2.0 - 8) * 0.12, (h / 2.0 - 8) * 0.11, q % 2 ? 1 : 0.3, q == 3 ? 0.2 : 1,
             {1.0, 0.86, 0.7, 1});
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

// Frame 0: the piece kinds in a row; frame 1: the widget parts the dialogs
// cut out (key cap, arrows, Shift and Alt pieces, Next and Back, never-again).
void DrawRegularPiecesStrip(cairo_t* cr, int, int h) {
  for (int i = 0; i < 3; i++) PipeDraw(cr, i * 64 + 32, 32, 64, i, kPipeBlue);
  for (int i = 0; i < 3; i++) PipeDraw(cr, i * 64 + 32, 128, 64, i, kPipeGreen);
  double s = h / 256.0;
  double x0 = h;
  RegionDraw(cr, x0, 234 * s, 22 * s, 22 * s, "", {0.9, 0.9, 0.95, 1});   // key cap
  RegionDraw(cr, x0 + 67 * s, 236 * s, 20 * s, 20 * s, ">", kPipeGreen);   // Next
  RegionDraw(cr, x0 + 111 * s, 236 * s, 20 * s, 20 * s, ">", Shade(kPipeGreen, 1.3));
  RegionDraw(cr, x0 + 89 * s, 236 * s, 20 * s, 20 * s, "<", kPipeGreen);   // Back
  RegionDraw(cr, x0 + 133 * s, 236 * s, 20 * s, 20 * s, "<", Shade(kPipeGreen, 1.3));
  RegionDraw(cr, x0 + 4, 4, 120 * s, 40 * s, "Shift", {0.9, 0.9, 0.95, 1});
  RegionDraw(cr, x0 + 130 * s, 4, 60 * s, 40 * s, "Alt", {0.9, 0.9, 0.95, 1});
  for (int d = 0; d < 4; d++) ArrowDraw(cr, x0 + (20 + 30 * d) * s, 70 * s, 24 * s, d * 90, kInk);
  RegionDraw(cr, x0 + 4, 100 * s, 200 * s, 24 * s, "never again", {0.95, 0.95, 0.8, 1});
}
