// Stand-in pictures of the mystery faces, the title mascot and the
// head-up display's pieces.
#include <cstdio>

#include "draw_common.h"
#include "images.h"

static const tColour kSkin = {1.0, 0.86, 0.7, 1};
static const tColour kMystery = {0.75, 0.55, 0.95, 1};

// Mystery piece faces: happy ones smile wider frame by frame, sad ones frown.
void DrawHappyFaceStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 8; f++) FaceDraw(cr, f * h + h / 2.0, h / 2.0, h * 0.42, 0.3 + 0.1 * f, f == 4 ? 0.2 : 1, kMystery);
}
void DrawSadFaceStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 7; f++) FaceDraw(cr, f * h + h / 2.0, h / 2.0, h * 0.42, -0.3 - 0.1 * f, f == 3 ? 0.2 : 1, Shade(kMystery, 0.8));
}

// The mascot's face: each frame an upper half (eyes) and a lower half (mouth).
void DrawMascotFacesStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 5; f++) {
    double x = f * h;
    cairo_rectangle(cr, x + 4, 2, h - 8, h - 4);
    SetColour(cr, kSkin);
    cairo_fill(cr);
    double eyes = f == 1 ? 0.15 : 1;
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_translate(cr, x + h / 2.0 + s * h * 0.18, h * 0.25);
      cairo_scale(cr, 1, eyes);
      cairo_arc(cr, 0, 0, h * 0.07, 0, 6.2832);
      cairo_restore(cr);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
    double mood = f == 3 ? -0.6 : (f == 4 ? 1 : 0.5);
    cairo_move_to(cr, x + h * 0.3, h * 0.72);
    cairo_curve_to(cr, x + h * 0.4, h * (0.72 + 0.12 * mood), x + h * 0.6, h * (0.72 + 0.12 * mood), x + h * 0.7, h * 0.72);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void DrawHandTapStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 4; f++) {
    double x = f * h, lift = (f % 2) * h * 0.15;
    PanelDraw(cr, x + h * 0.25, h * 0.35 - lift, h * 0.5, h * 0.4, 10, kSkin, Shade(kSkin, 0.5), 2);
    for (int k = 0; k < 4; k++) {
      PanelDraw(cr, x + h * (0.27 + 0.12 * k), h * 0.2 - lift, h * 0.1, h * 0.22, 4, kSkin, Shade(kSkin, 0.5), 1.5);
    }
  }
}

void DrawFootTapStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 4; f++) {
    double x = f * h, lift = (f % 2) * h * 0.12;
    cairo_save(cr);
    cairo_translate(cr, x + h / 2.0, h * 0.6 - lift);
    cairo_scale(cr, 1.0, 0.45);
    cairo_arc(cr, 0, 0, h * 0.38, 0, 6.2832);
    cairo_restore(cr);
    SetColour(cr, {0.6, 0.3, 0.2, 1});
    cairo_fill(cr);
  }
}

// The title balloon: six frames of a hot-air balloon, the burner flame in
// the last ones.
void DrawAirBalloonStrip(cairo_t* cr, int, int h) {
  static const tColour kColours[6] = {{0.9, 0.3, 0.3, 1}, {0.95, 0.6, 0.2, 1}, {0.9, 0.3, 0.3, 1},
                                      {1.0, 0.5, 0.5, 1}, {0.9, 0.3, 0.3, 1},  {0.9, 0.3, 0.3, 1}};
  for (int f = 0; f < 6; f++) {
    double cx = f * h + h / 2.0;
    BalloonDraw(cr, cx, h * 0.4, h * 0.33, kColours[f]);
    PanelDraw(cr, cx - h * 0.1, h * 0.8, h * 0.2, h * 0.14, 3, kWood, Shade(kWood, 0.5), 1.5);
    if (f >= 4) DropletDraw(cr, cx, h * 0.74, h * 0.12 * (f - 3), {1.0, 0.6, 0.1, 1});
  }
}

// The label atlas: stone digits in an 8-column grid, then the word labels.
void DrawStoneDigits(cairo_t* cr, int w, int h) {
  tColour stone = {0.72, 0.7, 0.66, 1};
  for (int d = 0; d < 10; d++) {
    double x = (d % 8) * w / 8.0, y = (d / 8) * h * 0.1875;
    char t[2] = {(char)('0' + d), 0};
    PanelDraw(cr, x + 1, y + 1, w / 8.0 - 2, h * 0.1875 - 2, 3, stone, Shade(stone, 0.5), 1);
    LabelDraw(cr, x, y, w / 8.0, h * 0.1875, t, kInk, 20);
  }
  struct tLabel {
    double u0, v0, u1, v1;
    const char* text;
  };
  static const tLabel kLabels[] = {
      {0.296875, 0.25, 0.703125, 0.375, "LEVEL"},   {0.75, 0.25, 1, 0.375, "SEGS"},
      {0.015625, 0.375, 0.4296875, 0.5, "LOOPS"},   {0.484375, 0.375, 0.8984375, 0.5, "SCORE"},
      {0.015625, 0.5, 0.75, 0.625, "ROTATIONS"},    {0.765625, 0.5, 1, 0.625, "FULL"},
      {0.0078125, 0.625, 0.3828125, 0.75, "THEN"},  {0.421875, 0.625, 0.98675, 0.75, "SCRAMBLE"},
      {0.0078125, 0.75, 0.3984375, 0.875, "GROW"},  {0, 0.875, 0.75, 1, "LAST ROUND"},
  };
  for (const tLabel& l : kLabels) {
    RegionDraw(cr, l.u0 * w, l.v0 * h, (l.u1 - l.u0) * w, (l.v1 - l.v0) * h, l.text, stone);
  }
}

void DrawPlusMinus(cairo_t* cr, int w, int h) {
  LabelDraw(cr, 0, 0, w / 2.0, h, "+", kPipeGreen, h * 0.9);
  LabelDraw(cr, w / 2.0, 0, w / 2.0, h, "-", kPipeRed, h * 0.9);
}

// The clock hand points straight up from the centre.
void DrawClockHand(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, w / 2.0 - 4, h / 2.0);
  cairo_line_to(cr, w / 2.0, h * 0.1);
  cairo_line_to(cr, w / 2.0 + 4, h / 2.0);
  cairo_close_path(cr);
  SetColour(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, w / 2.0, h / 2.0, 6, 0, 6.2832);
  cairo_fill(cr);
}

// The eyeball in the top-left quarter, looking up at angle 0.
void DrawEyeball(cairo_t* cr, int w, int h) { EyeDraw(cr, w / 4.0, h / 4.0, w / 4.0 - 1, 0); }

// The bell: body, top and the two ringing halves in the four quarters.
void DrawClockChime(cairo_t* cr, int w, int h) {
  double q = w / 2.0;
  cairo_move_to(cr, q * 0.15, q * 0.85);
  cairo_curve_to(cr, q * 0.2, q * 0.1, q * 0.8, q * 0.1, q * 0.85, q * 0.85);
  cairo_close_path(cr);
  SetColour(cr, kGold);
  cairo_fill(cr);
  cairo_arc(cr, q * 1.5, q * 0.6, q * 0.18, 0, 6.2832);
  SetColour(cr, Shade(kGold, 0.7));
  cairo_fill(cr);
  for (int s = 0; s < 2; s++) {
    for (int k = 0; k < 3; k++) {
      double x = s * q + q / 2.0;
      cairo_arc(cr, x, h * 0.75, q * (0.15 + 0.1 * k), s ? -0.8 : 2.3, s ? 0.8 : 3.9);
      SetColour(cr, kGold);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
}

void DrawSnailShell(cairo_t* cr, int w, int h) {
  cairo_arc(cr, w / 2.0, h / 2.0, w * 0.4, 0, 6.2832);
  SetColour(cr, {0.75, 0.5, 0.3, 1});
  cairo_fill(cr);
  SpiralDraw(cr, w / 2.0, h / 2.0, w * 0.28, 1, Shade(kWood, 0.7));
}

void DrawMushrooms(cairo_t* cr, int w, int h) {
  MushroomDraw(cr, w * 0.3, h * 0.55, w * 0.5, kPipeRed);
  MushroomDraw(cr, w * 0.72, h * 0.6, w * 0.4, {0.6, 0.3, 0.8, 1});
}

// The lag icon: one quarter per level (green, yellow, red, spare).
void DrawFrameRate(cairo_t* cr, int w, int h) {
  static const tColour kLevels[4] = {kPipeGreen, kLemon, kPipeRed, kPipeGrey};
  for (int q = 0; q < 4; q++) {
    double x = (q % 2) * w / 2.0, y = (q / 2) * h / 2.0;
    for (int b = 0; b < 3; b++) {
      cairo_rectangle(cr, x + 4 + b * 9, y + h / 2.0 - 6 - b * 7, 7, 6 + b * 7);
      SetColour(cr, b <= 2 - q ? kLevels[q] : WithAlpha(kPipeGrey, 0.5));
      cairo_fill(cr);
    }
  }
}

void DrawSnailEyes(cairo_t* cr, int w, int h) { EyeDraw(cr, w / 2.0, h / 2.0, w * 0.4, 0); }
