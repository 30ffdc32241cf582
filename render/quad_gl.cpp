// The OpenGL immediate-mode backend of QuadDraw, on the graphics seam.
#include "platform/gfx.h"
#include "render/quad.h"
#include "render/quad_backend.h"
#include "render/quad_internal.h"

void QuadGlEmit(const tQuad* q, uint8_t ownColour) {
  // The drawing space has y upward: screen (x, y) lies at (x, 600 - y), and
  // a corner's screen offset (dx, dy) becomes (dx, -dy).
  GfxPushMatrix();
  GfxTranslate(q->x, kDrawHeight - q->y);
  if (q->angle != 0) GfxRotate(q->angle);
  GfxTextureBind(q->texture);
  if (ownColour) GfxColor((float)q->r, (float)q->g, (float)q->b, (float)q->a);
  GfxQuadsBegin();
  GfxTexCoord((float)q->s0, (float)q->t0);
  GfxVertex((float)q->left, (float)-q->top);
  GfxTexCoord((float)q->s0, (float)q->t1);
  GfxVertex((float)q->left, (float)-q->bottom);
  GfxTexCoord((float)q->s1, (float)q->t1);
  GfxVertex((float)q->right, (float)-q->bottom);
  GfxTexCoord((float)q->s1, (float)q->t0);
  GfxVertex((float)q->right, (float)-q->top);
  GfxQuadsEnd();
  GfxPopMatrix();
}

void QuadGlColour(double r, double g, double b, double a) {
  GfxColor((float)r, (float)g, (float)b, (float)a);
}
