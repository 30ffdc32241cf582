// Stand-in pictures of the sky's pieces and specials.
#include <cmath>
#include <cstdio>

#include "draw_common.h"
#include "images.h"

static void PipeImage(cairo_t* cr, int w, int shape, tColour c) { PipeDraw(cr, 0, 0, w, shape, c); }

void DrawPipeStraightBlue(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeStraight, kPipeBlue); }
void DrawPipeCurveBlue(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCurve, kPipeBlue); }
void DrawPipeCrossBlue(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCross, kPipeBlue); }
void DrawPipeStraight(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeStraight, kPipeGrey); }
void DrawPipeCurve(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCurve, kPipeGrey); }
void DrawPipeCross(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCross, kPipeGrey); }
void DrawPipeStraightGreen(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeStraight, kPipeGreen); }
void DrawPipeCurveGreen(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCurve, kPipeGreen); }
void DrawPipeCrossGreen(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCross, kPipeGreen); }
void DrawPipeStraightRed(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeStraight, kPipeRed); }
void DrawPipeCurveRed(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCurve, kPipeRed); }
void DrawPipeCrossRed(cairo_t* cr, int w, int) { PipeImage(cr, w, kShapeCross, kPipeRed); }

// Pipe minigame pieces: copper pipes on a tile, with the piece's letter.
static void ThermoTile(cairo_t* cr, int w, const char* letter) {
  PanelDraw(cr, 1, 1, w - 2, w - 2, 6, {0.93, 0.88, 0.78, 1}, kWood, 2);
  LabelDraw(cr, w * 0.62, w * 0.02, w * 0.36, w * 0.3, letter, Shade(kWood, 0.7), 12);
}
static void ThermoArm(cairo_t* cr, int w, int dir) {
  static const double dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
  double c = w / 2.0;
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c + dx[dir] * c, c + dy[dir] * c);
  SetColour(cr, kPipeCopper);
  cairo_set_line_width(cr, w * 0.3);
  cairo_stroke(cr);
}
void DrawThermoStraight(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "");
  PipeDraw(cr, 0, 0, w, kShapeStraight, kPipeCopper);
}
void DrawThermoCurve(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "");
  PipeDraw(cr, 0, 0, w, kShapeCurve, kPipeCopper);
}
void DrawThermoSingle(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "1");
  ThermoArm(cr, w, 3);
  cairo_arc(cr, w / 2.0, w / 2.0, w * 0.2, 0, 6.2832);
  SetColour(cr, Shade(kPipeCopper, 0.6));
  cairo_fill(cr);
}
void DrawThermoI(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "I");
  ThermoArm(cr, w, 0);
  ThermoArm(cr, w, 1);
}
void DrawThermoL(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "L");
  ThermoArm(cr, w, 0);
  ThermoArm(cr, w, 3);
}
void DrawThermoT(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "T");
  ThermoArm(cr, w, 2);
  ThermoArm(cr, w, 3);
  ThermoArm(cr, w, 1);
}
void DrawThermoCross(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "");
  PipeDraw(cr, 0, 0, w, kShapeCross, kPipeCopper);
}
void DrawThermoTooth(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "");
  ThermoArm(cr, w, 2);
  for (int i = 0; i < 3; i++) {
    double y = w * (0.25 + 0.25 * i);
    cairo_move_to(cr, w * 0.5, y - 5);
    cairo_line_to(cr, w * 0.8, y);
    cairo_line_to(cr, w * 0.5, y + 5);
    cairo_close_path(cr);
    SetColour(cr, kPipeCopper);
    cairo_fill(cr);
  }
}
void DrawThermoSlack(cairo_t* cr, int w, int) {
  ThermoTile(cr, w, "");
  ThermoArm(cr, w, 2);
  DropletDraw(cr, w * 0.7, w * 0.55, w * 0.35, {0.3, 0.55, 1.0, 1});
}

// Frozen pieces: 6 ice levels of (curve, crossing, straight), thicker ice each level.
void DrawFrozenStrip(cairo_t* cr, int, int h) {
  static const int kShapes[3] = {kShapeCurve, kShapeCross, kShapeStraight};
  for (int f = 0; f < 18; f++) {
    double x = f * h;
    int level = f / 3 + 1;
    PipeDraw(cr, x, 0, h, kShapes[f % 3], kPipeBlue);
    RoundedRect(cr, x + 3, 3, h - 6, h - 6, 8);
    SetColour(cr, WithAlpha(kIce, 0.25 + 0.1 * level));
    cairo_fill(cr);
    PieceFrameDraw(cr, x, 0, h, {0.85, 0.97, 1, 1});
    char t[4];
    snprintf(t, sizeof(t), "%d", level);
    LabelDraw(cr, x + h * 0.7, 4, h * 0.25, h * 0.25, t, kInk, 12);
  }
}

// Debris: (curve, crossing, straight) broken grey pieces.
void DrawDebrisStrip(cairo_t* cr, int, int h) {
  static const int kShapes[3] = {kShapeCurve, kShapeCross, kShapeStraight};
  for (int f = 0; f < 3; f++) {
    PipeDraw(cr, f * h, 0, h, kShapes[f], {0.55, 0.45, 0.35, 1});
    cairo_move_to(cr, f * h + h * 0.3, h * 0.2);
    cairo_line_to(cr, f * h + h * 0.55, h * 0.5);
    cairo_line_to(cr, f * h + h * 0.4, h * 0.8);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Steel pieces: (curve, crossing, straight) for the segment, then the sky's three.
void DrawLocksStrip(cairo_t* cr, int, int h) {
  static const int kShapes[3] = {kShapeCurve, kShapeCross, kShapeStraight};
  for (int f = 0; f < 6; f++) {
    double x = f * h;
    PanelDraw(cr, x + 3, 3, h - 6, h - 6, 6, Shade(kSteel, f < 3 ? 1.2 : 1.0), Shade(kSteel, 0.5), 2);
    PipeDraw(cr, x, 0, h, kShapes[f % 3], Shade(kSteel, 0.8));
    for (int k = 0; k < 4; k++) {
      cairo_arc(cr, x + (k % 2 ? h - 9 : 9), k < 2 ? 9 : h - 9, 2.5, 0, 6.2832);
      SetColour(cr, kWhite);
      cairo_fill(cr);
    }
  }
}

static void ExpanderImage(cairo_t* cr, int w, int shape) {
  PipeDraw(cr, 0, 0, w, shape, kPipeBlue);
  ArrowDraw(cr, w * 0.2, w * 0.2, w * 0.3, 225, kGold);
  ArrowDraw(cr, w * 0.8, w * 0.2, w * 0.3, 315, kGold);
}
void DrawExpanderStraight(cairo_t* cr, int w, int) { ExpanderImage(cr, w, kShapeStraight); }
void DrawExpanderCurve(cairo_t* cr, int w, int) { ExpanderImage(cr, w, kShapeCurve); }
void DrawExpanderCross(cairo_t* cr, int w, int) { ExpanderImage(cr, w, kShapeCross); }

void DrawSpinClockwise(cairo_t* cr, int w, int) { SpiralDraw(cr, w / 2.0, w / 2.0, w * 0.4, 1, {0.9, 0.5, 0.1, 1}); }
void DrawSpinCounter(cairo_t* cr, int w, int) { SpiralDraw(cr, w / 2.0, w / 2.0, w * 0.4, 0, {0.6, 0.2, 0.9, 1}); }

void DrawStar(cairo_t* cr, int w, int) { StarDraw(cr, w / 2.0, w / 2.0, w * 0.45, w * 0.2, 5, kGold, Shade(kGold, 0.5)); }

// Five frames of a star turning into something: the star shrinks, the target grows.
static void StarMorphStrip(cairo_t* cr, int h, int target) {
  for (int f = 0; f < 5; f++) {
    double cx = f * h + h / 2.0, cy = h / 2.0, t = f / 4.0;
    if (t < 1) StarDraw(cr, cx, cy, h * 0.45 * (1 - t * 0.8), h * 0.2 * (1 - t * 0.8), 5, kGold, Shade(kGold, 0.5));
    if (t > 0) {
      if (target == 0) LabelDraw(cr, cx - h * 0.4, cy - h * 0.2, h * 0.8, h * 0.4, "BONUS", WithAlpha(kPipeRed, t), 14);
      if (target == 1) LemonDraw(cr, cx, cy, h * t, 1);
      if (target == 2) {
        cairo_arc(cr, cx, cy, h * 0.45 * t, 0, 6.2832);
        SetColour(cr, {1, 1, 0.8, 0.5 * t});
        cairo_fill(cr);
      }
    }
  }
}
void DrawStarToBonusStrip(cairo_t* cr, int, int h) { StarMorphStrip(cr, h, 0); }
void DrawStarToLemonStrip(cairo_t* cr, int, int h) { StarMorphStrip(cr, h, 1); }
void DrawStarToNovaStrip(cairo_t* cr, int, int h) { StarMorphStrip(cr, h, 2); }

void DrawNova(cairo_t* cr, int w, int) {
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, w / 2.0, 0, w / 2.0, w / 2.0, w / 2.0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.9, 0.4, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.6, 0.1, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  StarDraw(cr, w / 2.0, w / 2.0, w * 0.48, w * 0.12, 8, WithAlpha(kWhite, 0.8), WithAlpha(kGold, 0.8));
}

// Droplet faces: five frames of a water drop blinking.
void DrawDropletStrip(cairo_t* cr, int, int h) {
  tColour water = {0.35, 0.6, 1.0, 1};
  for (int f = 0; f < 5; f++) {
    double cx = f * h + h / 2.0;
    DropletDraw(cr, cx, h * 0.5, h * 0.85, water);
    double eyes = f == 2 ? 0.1 : (f == 1 || f == 3 ? 0.5 : 1);
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_translate(cr, cx + s * h * 0.1, h * 0.58);
      cairo_scale(cr, 1, eyes);
      cairo_arc(cr, 0, 0, h * 0.05, 0, 6.2832);
      cairo_restore(cr);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
  }
}

void DrawBalloon(cairo_t* cr, int w, int) { BalloonDraw(cr, w / 2.0, w * 0.42, w * 0.34, kPipeRed); }

void DrawBalloonString(cairo_t* cr, int w, int) {
  cairo_move_to(cr, w / 2.0, 0);
  cairo_curve_to(cr, w * 0.65, w * 0.3, w * 0.35, w * 0.6, w / 2.0, w);
  SetColour(cr, {0.95, 0.95, 0.9, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Gold: nine frames of a spinning snail coin.
void DrawSnailCoinStrip(cairo_t* cr, int, int h) {
  for (int f = 0; f < 9; f++) {
    CoinDraw(cr, f * h + h / 2.0, h / 2.0, h * 0.38, f / 9.0);
    cairo_arc(cr, f * h + h / 2.0, h / 2.0, h * 0.12 * (fabs(cos(f / 9.0 * 3.14159)) + 0.1), 0, 6.2832);
    SetColour(cr, Shade(kGold, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void DrawHeart(cairo_t* cr, int w, int) { HeartDraw(cr, w / 2.0, w / 2.0, w * 0.8, kRose); }

void DrawWobble(cairo_t* cr, int w, int) {
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, w * 0.1, w * (0.3 + 0.2 * i));
    for (int k = 1; k <= 8; k++) cairo_line_to(cr, w * (0.1 + 0.1 * k), w * (0.3 + 0.2 * i) + (k % 2 ? -5 : 5));
  }
  SetColour(cr, {0.5, 0.2, 0.8, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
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

// Ready sign (top band), paused sign (middle band), four multiplier markers.
void DrawReadyPaused(cairo_t* cr, int w, int h) {
  double bandReady = h * 0.328125, bandPaused = h * 0.65625, markerBottom = h * 0.90625;
  RegionDraw(cr, 2, 2, w - 4, bandReady - 4, "READY!", {1.0, 0.85, 0.35, 1});
  RegionDraw(cr, 2, bandReady + 2, w - 4, bandPaused - bandReady - 4, "PAUSED", {0.6, 0.8, 1.0, 1});
  static const char* kMarks[4] = {"", "x2", "x3", "x5"};
  for (int m = 0; m < 4; m++) {
    double x = m * w / 4.0;
    DropletDraw(cr, x + w / 8.0, (bandPaused + markerBottom) / 2, (markerBottom - bandPaused) * 0.95,
                {0.4, 0.65, 1.0, 1});
    LabelDraw(cr, x + 4, bandPaused + 20, w / 4.0 - 8, (markerBottom - bandPaused) - 24, kMarks[m], kWhite, 24);
  }
}
