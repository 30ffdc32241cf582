// Pictures of the title screen's mascot and balloon (finished in the title art pass).
#include "draw_common.h"
#include "images.h"

static const tColour kSkin = {1.0, 0.86, 0.7, 1};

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


void DrawSnailEyes(cairo_t* cr, int w, int h) { EyeDraw(cr, w / 2.0, h / 2.0, w * 0.4, 0); }
