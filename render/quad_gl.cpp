// The OpenGL backend of QuadDraw, on the graphics seam. Each quad is turned
// into four corners in drawing space here (no matrix calls) and queued in
// the seam's batch, which draws runs of the same texture and state
// together. Below this point a quad may be left out or made smaller, never
// changed in what it shows: quads of no area and wholly transparent
// textures are skipped, a quad is trimmed to its texture's visible texels,
// those whose texels land 1:1 on whole pixels (unturned or turned by whole
// quarter turns, which are then turned exactly) use nearest filtering, and
// wholly opaque ones whose edges never sample the border draw without
// blending.
#include <cmath>

#include "platform/gfx.h"
#include "render/quad.h"
#include "render/quad_backend.h"
#include "render/quad_internal.h"

// Lifetime: the whole run; the current colour as last set.
static float gQuadGlColour[4] = {1, 1, 1, 1};

// The span of texels [from, to) that can show anything, with one texel of
// margin for linear filtering; a repeating texture whose visible texels
// come within the margin of an edge also shows them across the other edge.
static void VisibleSpan(int lo, int hi, int size, uint8_t repeat, double* from, double* to) {
  lo -= 1;
  hi += 1;
  if (repeat && (lo < 0 || hi > size)) {
    lo = 0;
    hi = size;
  }
  *from = lo < 0 ? 0 : lo;
  *to = hi > size ? size : hi;
}

// Trims one axis of a quad: texture coordinates c0..c1 (either way round)
// drawn over p0..p1, to the texels [from, to) of size. False when nothing
// of the quad can show.
static bool AxisTrim(double* p0, double* p1, double* c0, double* c1, int size, double from,
                     double to) {
  double u0 = *c0 * size;
  double u1 = *c1 * size;
  double lo = u0 < u1 ? u0 : u1;
  double hi = u0 < u1 ? u1 : u0;
  if (lo < 0 || hi > size) return true;  // a tiling quad: left whole
  if (hi <= from || lo >= to) return false;
  double keepLo = lo > from ? lo : from;
  double keepHi = hi < to ? hi : to;
  if (keepLo == lo && keepHi == hi) return true;
  // along the quad from c0's end to c1's end
  double f0 = (u0 < u1 ? keepLo - u0 : u0 - keepHi) / (hi - lo);
  double f1 = (u0 < u1 ? keepHi - u0 : u0 - keepLo) / (hi - lo);
  double span = *p1 - *p0;
  double q0 = *p0 + f0 * span;
  double q1 = *p0 + f1 * span;
  *p0 = q0;
  *p1 = q1;
  *c0 = (u0 < u1 ? keepLo : keepHi) / size;
  *c1 = (u0 < u1 ? keepHi : keepLo) / size;
  return true;
}

static bool Whole(double v) { return v == std::floor(v); }

// The angle as a whole number of quarter turns counter-clockwise, 0..3;
// -1 for any other angle.
static int QuarterTurns(double degrees) {
  const double turns = degrees / 90.0;
  if (turns != std::floor(turns) || std::fabs(turns) > 1e6) return -1;
  const int n = (int)std::fmod(turns, 4.0);
  return n < 0 ? n + 4 : n;
}

void QuadGlEmit(const tQuad* q, uint8_t ownColour) {
  if (q->left == q->right || q->top == q->bottom) return;
  const tGfxTextureFacts* facts = GfxTextureFactsGet(q->texture);
  if (facts && facts->empty) return;
  float colour[4];
  if (ownColour) {
    colour[0] = (float)q->r;
    colour[1] = (float)q->g;
    colour[2] = (float)q->b;
    colour[3] = (float)q->a;
  } else {
    for (int i = 0; i < 4; i++) colour[i] = gQuadGlColour[i];
  }

  const int quarters = QuarterTurns(q->angle);
  double left = q->left, right = q->right, top = q->top, bottom = q->bottom;
  double s0 = q->s0, s1 = q->s1, t0 = q->t0, t1 = q->t1;
  uint8_t flags = 0;
  if (facts) {
    double from, to;
    VisibleSpan(facts->left, facts->right, facts->width, facts->repeat, &from, &to);
    if (!AxisTrim(&left, &right, &s0, &s1, facts->width, from, to)) return;
    VisibleSpan(facts->top, facts->bottom, facts->height, facts->repeat, &from, &to);
    if (!AxisTrim(&top, &bottom, &t0, &t1, facts->height, from, to)) return;
    // texels 1:1 on whole pixels: every pixel centre falls on a texel centre
    // (a quarter turn keeps the grid when it is turned exactly)
    if (quarters >= 0 && GfxPixelExact() && Whole(q->x + left) && Whole(q->y + top) &&
        Whole(q->x + right) && Whole(q->y + bottom) && Whole(s0 * facts->width) &&
        Whole(t0 * facts->height) &&
        std::fabs(right - left) == std::fabs(s1 - s0) * facts->width &&
        std::fabs(bottom - top) == std::fabs(t1 - t0) * facts->height)
      flags |= kGfxQuadNearest;
    // Linear filtering of a clamped texture mixes the transparent border into
    // its edge pixels, which only blending shows as it should.
    if (facts->opaque && colour[3] >= 1.0f && ((flags & kGfxQuadNearest) || facts->repeat))
      flags |= kGfxQuadOpaque;
  } else if (q->texture == 0 && colour[3] >= 1.0f) {
    flags |= kGfxQuadOpaque;
  }

  // The drawing space has y upward: screen (x, y) lies at (x, 600 - y), and
  // a corner's screen offset (dx, dy) becomes (dx, -dy), turned by the angle
  // counter-clockwise, in single precision as OpenGL's own matrices would.
  const float tx = (float)q->x;
  const float ty = (float)(kDrawHeight - q->y);
  const float dx[4] = {(float)left, (float)left, (float)right, (float)right};
  const float dy[4] = {(float)-top, (float)-bottom, (float)-bottom, (float)-top};
  // A 1:1 quad turned by whole quarter turns is turned exactly, so that its
  // texels stay on the pixel grid.
  float cs = 1, sn = 0;
  if (quarters > 0 && (flags & kGfxQuadNearest)) {
    static const float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    cs = kCos[quarters];
    sn = kSin[quarters];
  } else if (q->angle != 0) {
    const float degrees = (float)q->angle;
    sn = sinf((float)(degrees * M_PI / 180.0));
    cs = cosf((float)(degrees * M_PI / 180.0));
  }
  float corners[8];
  for (int i = 0; i < 4; i++) {
    corners[i * 2] = cs * dx[i] - sn * dy[i] + tx;
    corners[i * 2 + 1] = sn * dx[i] + cs * dy[i] + ty;
  }
  const float texels[8] = {(float)s0, (float)t0, (float)s0, (float)t1,
                           (float)s1, (float)t1, (float)s1, (float)t0};
  GfxQuadAdd(q->texture, flags, corners, texels, colour);
}

void QuadGlColour(double r, double g, double b, double a) {
  gQuadGlColour[0] = (float)r;
  gQuadGlColour[1] = (float)g;
  gQuadGlColour[2] = (float)b;
  gQuadGlColour[3] = (float)a;
  GfxQuadColour(gQuadGlColour[0], gQuadGlColour[1], gQuadGlColour[2], gQuadGlColour[3]);
}
