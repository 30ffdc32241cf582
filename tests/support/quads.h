// A drawn quad as the drawing tests speak of it: which image (the texture
// slot; the fixtures name slot s kQuadSlotName0 + s), where (the anchor, the
// corners around it, the turn) and which frame of the image (one of its
// equal bands from the top, or the whole image).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "render/quad_backend.h"

constexpr uint32_t kQuadSlotName0 = 1000;

inline int QuadSlot(const tQuad& q) {
  return q.texture >= kQuadSlotName0 ? (int)(q.texture - kQuadSlotName0) : -1;
}

struct tQuadWant {
  int slot;                          // the image
  double x, y;                       // the anchor
  double left, top, right, bottom;   // the corners around the anchor
  double angle = 0;
  int frame = 0;                     // which band of the image ...
  int frames = 1;                    // ... cut into this many (1: the whole image)
};

// Checks every part of want against q; frames 0 leaves the image part to
// the caller (a picture that is not cut into equal bands).
inline void ExpectQuad(const tQuad& q, const tQuadWant& want) {
  EXPECT_EQ(QuadSlot(q), want.slot) << "which image";
  EXPECT_EQ(q.x, want.x) << "anchor";
  EXPECT_EQ(q.y, want.y) << "anchor";
  EXPECT_EQ(q.left, want.left) << "corners";
  EXPECT_EQ(q.top, want.top) << "corners";
  EXPECT_EQ(q.right, want.right) << "corners";
  EXPECT_EQ(q.bottom, want.bottom) << "corners";
  EXPECT_NEAR(q.angle, want.angle, 1e-4) << "turn";
  if (want.frames == 0) return;
  EXPECT_EQ(q.s0, 0) << "the image's full width";
  EXPECT_EQ(q.s1, 1) << "the image's full width";
  EXPECT_EQ(q.t0, (double)want.frame / want.frames) << "frame " << want.frame << " of " << want.frames;
  EXPECT_EQ(q.t1, (double)(want.frame + 1) / want.frames) << "frame " << want.frame << " of " << want.frames;
}
