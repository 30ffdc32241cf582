// Shared drawing helpers of the art generator.
#include "draw_common.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

// Builds cairo pictures from small drawing helpers and stores them as TGA files. A caller creates
// a canvas, draws through its context, writes it out and destroys it last, because writing reads
// the surface that destroying releases. The shape helpers work on the context's current path,
// source and line width and do not restore them, so those that paint set their own colour first.
// Pipes and droplets take one base colour and derive their darker and lighter parts from it
// through Shade.
const tColour kPipeBlue = {0.25, 0.45, 0.95, 1};
const tColour kPipeGreen = {0.25, 0.75, 0.25, 1};
const tColour kPipeRed = {0.90, 0.22, 0.18, 1};
const tColour kGold = {0.95, 0.78, 0.20, 1};
const tColour kWhite = {1, 1, 1, 1};
const tColour kInk = {0.11, 0.18, 0.41, 1};
const tColour kSkyTop = {0.66, 0.83, 0.97, 1};
const tColour kSkyBottom = {0.45, 0.70, 0.95, 1};
const tColour kCloudBody = {0.97, 0.98, 1.00, 1};
const tColour kCloudEdge = {0.55, 0.65, 0.80, 1};
const tColour kLeaf = {0.30, 0.62, 0.20, 1};
const tColour kRose = {0.95, 0.35, 0.55, 1};
const tColour kWood = {0.55, 0.36, 0.20, 1};

static constexpr double kPi = 3.14159265358979;

tColour Shade(tColour c, double f) {
  auto mix = [f](double v) {
    // Below 1 the factor scales toward black; from 1 up, the excess is the share of the way to
    // white. At 1.5, 0.25 becomes 0.25 + 0.75 * 0.5 = 0.625, and 2 gives full white.
    double r = f < 1 ? v * f : v + (1 - v) * (f - 1);
    return r < 0 ? 0 : (r > 1 ? 1 : r);
  };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

tColour WithAlpha(tColour c, double a) { return {c.r, c.g, c.b, a}; }

tCanvas CanvasCreate(int width, int height) {
  tCanvas c;
  c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  c.cr = cairo_create(c.surface);
  c.width = width;
  c.height = height;
  // CLEAR makes the paint erase every pixel to transparent; OVER must come back afterwards, or
  // later drawing would erase too.
  cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(c.cr);
  cairo_set_operator(c.cr, CAIRO_OPERATOR_OVER);
  return c;
}

void CanvasDestroy(tCanvas* c) {
  cairo_destroy(c->cr);
  cairo_surface_destroy(c->surface);
  // Cairo ignores null handles, so destroying the same canvas again does nothing.
  c->cr = nullptr;
  c->surface = nullptr;
}

bool CanvasWriteTga(const tCanvas* c, const char* path) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(c->surface);
  const uint8_t* data = cairo_image_surface_get_data(c->surface);
  int stride = cairo_image_surface_get_stride(c->surface);
  uint8_t header[18] = {};
  header[2] = 2;  // true colour, uncompressed
  // Sizes are stored low byte first in 16 bits, so each side must stay within 65535.
  header[12] = (uint8_t)c->width;
  header[13] = (uint8_t)(c->width >> 8);
  header[14] = (uint8_t)c->height;
  header[15] = (uint8_t)(c->height >> 8);
  header[16] = 32;
  header[17] = 0x08;  // bottom row first, 8 alpha bits
  std::vector<uint8_t> pixels((size_t)c->width * c->height * 4);
  for (int y = 0; y < c->height; y++) {
    // Output row 0 takes the surface's last row. The stride counts bytes and may exceed width * 4,
    // so it is applied before the cast to 32-bit pixels.
    const uint32_t* row = (const uint32_t*)(data + (size_t)(c->height - 1 - y) * stride);
    for (int x = 0; x < c->width; x++) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (a != 0 && a != 255) {  // cairo keeps colours premultiplied
        // Adding a / 2 rounds to nearest: alpha 128 with stored red 64 gives (16320 + 64) / 128 =
        // 128. Alpha 0 is skipped because it would divide by zero.
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      uint8_t* o = &pixels[((size_t)y * c->width + x) * 4];
      o[0] = (uint8_t)(b > 255 ? 255 : b);  // stored blue, green, red, alpha
      o[1] = (uint8_t)(g > 255 ? 255 : g);
      o[2] = (uint8_t)(r > 255 ? 255 : r);
      o[3] = (uint8_t)a;
    }
  }
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  bool ok = fwrite(header, 1, sizeof(header), f) == sizeof(header) &&
            fwrite(pixels.data(), 1, pixels.size(), f) == pixels.size();
  // The file is closed even after a failed write, and a close error also counts, since buffered
  // bytes may be written only then.
  return fclose(f) == 0 && ok;
}

void SetColour(cairo_t* cr, tColour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limiting the radius to half of each side keeps the corner arcs from overlapping: a 62 x 20 box
  // asked for 14 gets 10.
  if (r > w / 2) r = w / 2;
  if (r > h / 2) r = h / 2;
  // Without a new sub-path, cairo would join any current point to the first arc with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void PanelDraw(cairo_t* cr, double x, double y, double w, double h, double radius, tColour fill,
               tColour edge, double edgeWidth) {
  RoundedRect(cr, x, y, w, h, radius);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, edge);
  cairo_set_line_width(cr, edgeWidth);
  // Stroking consumes the path that the fill preserved; without an edge it is dropped by hand, or
  // it would leak into the next shape.
  if (edgeWidth > 0) cairo_stroke(cr);
  else cairo_new_path(cr);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, tColour top, tColour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so only the creator's reference is
  // released here.
  cairo_pattern_destroy(p);
}

// One pipe segment from the cell's centre toward an edge (0 up, 1 down, 2 left, 3 right).
static void PipeArm(cairo_t* cr, double cx, double cy, double half, int dir) {
  static const double dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + dx[dir] * half, cy + dy[dir] * half);
}

static void PipeStroke(cairo_t* cr, double x, double y, double size, int shape, double width, tColour c) {
  double half = size / 2, cx = x + half, cy = y + half;
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetColour(cr, c);
  if (shape == kShapeStraight) {
    PipeArm(cr, cx, cy, half, 2);
    PipeArm(cr, cx, cy, half, 3);
  } else if (shape == kShapeCurve) {
    // Centred on the cell's bottom right corner, the arc runs from the middle of the bottom edge
    // to the middle of the right edge, where neighbouring pipes meet it.
    cairo_arc(cr, x + size, y + size, half, kPi, 1.5 * kPi);  // bottom edge to right edge
  } else {
    for (int d = 0; d < 4; d++) PipeArm(cr, cx, cy, half, d);
  }
  // All arms are stroked as one path, so a translucent colour does not darken where they cross.
  cairo_stroke(cr);
}

void PipeDraw(cairo_t* cr, double x, double y, double size, int shape, tColour body) {
  double w = size * 0.34;
  // Widest first, so each later stroke leaves a rim of the one below: size 64 gives a body 21.76
  // wide with a 2-pixel outline on both sides.
  PipeStroke(cr, x, y, size, shape, w + 4, Shade(body, 0.45));
  PipeStroke(cr, x, y, size, shape, w, body);
  PipeStroke(cr, x, y, size, shape, w * 0.3, Shade(body, 1.5));
}

void DropletDraw(cairo_t* cr, double cx, double cy, double s, tColour fill) {
  cairo_move_to(cr, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.38, cy, cx + s * 0.38, cy + s * 0.18);
  // With y pointing down, this half circle passes through the bottom. Both curves end on its
  // endpoints, so size 100 spans from 50 above the centre to 56 below it.
  cairo_arc(cr, cx, cy + s * 0.18, s * 0.38, 0, kPi);
  cairo_curve_to(cr, cx - s * 0.38, cy, cx - s * 0.1, cy - s * 0.2, cx, cy - s * 0.5);
  cairo_close_path(cr);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, Shade(fill, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}
