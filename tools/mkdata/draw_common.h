// Shared drawing helpers of the art generator: the canvas, the TGA
// writer and the shapes the pictures are made of. Every picture is drawn in
// its own function (images_*.cpp) from these pieces, so a later art pass can
// replace pictures one at a time.
#pragma once
#include <cairo.h>

#include <cstdint>

struct tColour {
  double r, g, b, a;
};

extern const tColour kPipeBlue;
extern const tColour kPipeGreen;
extern const tColour kPipeRed;
extern const tColour kGold;
extern const tColour kWhite;
extern const tColour kInk;       // dark blue lines and text
extern const tColour kSkyTop;
extern const tColour kSkyBottom;
extern const tColour kCloudBody;
extern const tColour kCloudEdge;
extern const tColour kLeaf;
extern const tColour kRose;
extern const tColour kWood;

tColour Shade(tColour c, double factor);  // factor < 1 darker, > 1 lighter
tColour WithAlpha(tColour c, double a);

// A transparent ARGB canvas and the cairo context drawing on it.
struct tCanvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  int width;
  int height;
};
tCanvas CanvasCreate(int width, int height);
void CanvasDestroy(tCanvas* canvas);
// Writes the canvas as an uncompressed 32-bit TGA (bottom row first,
// 8 alpha bits), colours un-premultiplied. False when the file cannot be written.
bool CanvasWriteTga(const tCanvas* canvas, const char* path);

void SetColour(cairo_t* cr, tColour c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void PanelDraw(cairo_t* cr, double x, double y, double w, double h, double radius, tColour fill,
               tColour edge, double edgeWidth);
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, tColour top, tColour bottom);

// Path pieces in a square cell: 0 straight (left-right), 1 curve (bottom to
// right), 2 crossing. `body` is the pipe colour.
enum { kShapeStraight = 0, kShapeCurve = 1, kShapeCross = 2 };
void PipeDraw(cairo_t* cr, double x, double y, double size, int shape, tColour body);

void DropletDraw(cairo_t* cr, double cx, double cy, double size, tColour fill);
