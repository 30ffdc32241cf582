// QuadDraw and the choice of its backend.
#include "render/quad.h"

#include "render/quad_backend.h"
#include "render/quad_internal.h"
#include "resources/textures.h"

// Lifetime: the whole run; the program never changes it, tests and
// benchmarks pick the recorder or the null backend.
static tQuadBackendKind gQuadBackend = kQuadBackendGl;

void QuadBackendSelect(tQuadBackendKind kind) {
  gQuadBackend = kind;
  // Choosing the recorder empties its list, even when it is already the backend, so quads must be
  // read before it is selected again.
  if (kind == kQuadBackendRecorder) QuadRecorderClear();
}

void QuadBackendEmit(const tQuad* q, uint8_t ownColour) {
  switch (gQuadBackend) {
    case kQuadBackendGl: QuadGlEmit(q, ownColour); break;
    case kQuadBackendRecorder: QuadRecorderEmit(q, ownColour); break;
    case kQuadBackendNull: break;
  }
}

void QuadBackendColour(double r, double g, double b, double a) {
  switch (gQuadBackend) {
    case kQuadBackendGl: QuadGlColour(r, g, b, a); break;
    case kQuadBackendRecorder: QuadRecorderColour(r, g, b, a); break;
    case kQuadBackendNull: break;
  }
}

uint32_t SlotTexture(int slot) {
  // A slot outside the table gives 0, which draws as a plain filled quad and not as nothing. A
  // caller that wants no drawing has to test the slot itself, as SegmentDraw does with slot < 0.
  if (slot < 0 || slot >= kTextureSlots) return 0;
  return gTextures[slot];
}

void QuadDraw(uint32_t texture, double x, double y, double angle,
              double left, double top, double right, double bottom,
              double s0, double t0, double s1, double t1,
              double r, double g, double b, double a) {
  tQuad q;
  q.texture = texture;
  q.x = x;
  q.y = y;
  q.angle = angle;
  q.left = left;
  q.top = top;
  q.right = right;
  q.bottom = bottom;
  q.s0 = s0;
  q.t0 = t0;
  q.s1 = s1;
  q.t1 = t1;
  q.r = r;
  q.g = g;
  q.b = b;
  q.a = a;
  QuadBackendEmit(&q, 1);
  // This wipes out a colour set earlier with DrawColourSet, so it lasts only until the next
  // QuadDraw. TileLayerDraw calls QuadBackendEmit directly to keep its colour from tile to tile.
  QuadBackendColour(1, 1, 1, 1);
}

void DrawColourSet(double r, double g, double b, double a) { QuadBackendColour(r, g, b, a); }
