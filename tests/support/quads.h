// A drawn quad as the drawing tests speak of it: which image (the texture
// slot; the fixtures name slot s kQuadSlotName0 + s), where (the anchor, the
// corners around it, the turn) and which frame of the image (one cell of a
// sheet cut into equal cells, counted along the rows from the top left; the
// whole image by default). A picture that is not cut into equal cells is
// checked against a named rectangle of it instead (ExpectQuadRegion).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/quad_backend.h"
#include "resources/font.h"
#include "tools/mkdata/regions.h"

constexpr uint32_t kQuadSlotName0 = 1000;

inline int QuadSlot(const tQuad& q) {
  return q.texture >= kQuadSlotName0 ? (int)(q.texture - kQuadSlotName0) : -1;
}

struct tQuadWant {
  int slot;                          // the image
  double x, y;                       // the anchor
  double left, top, right, bottom;   // the corners around the anchor
  double angle = 0;
  int frame = 0;                     // which cell of the image ...
  int frames = 1;                    // ... cut into this many (1: the whole image)
  int columns = 1;                   // cells in one row of the sheet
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
  const int rows = want.frames / want.columns;
  const int column = want.frame % want.columns, row = want.frame / want.columns;
  EXPECT_EQ(q.s0, (double)column / want.columns) << "frame " << want.frame << " of " << want.frames;
  EXPECT_EQ(q.s1, (double)(column + 1) / want.columns) << "frame " << want.frame << " of " << want.frames;
  EXPECT_EQ(q.t0, (double)row / rows) << "frame " << want.frame << " of " << want.frames;
  EXPECT_EQ(q.t1, (double)(row + 1) / rows) << "frame " << want.frame << " of " << want.frames;
}

// A rectangle of an image in its pixels (x0, y0 inclusive, x1, y1
// exclusive) and the size of the whole image.
struct tQuadRegion {
  int x0, y0, x1, y1;
  int width, height;
};

// The art's own named rectangle `label` of `image`, which is width x height
// pixels; fails the test when the art does not name it.
inline tQuadRegion ArtQuadRegion(const char* image, const char* label, int width, int height) {
  for (const tArtRegion& r : kArtRegions) {
    if (strcmp(r.image, image) == 0 && strcmp(r.label, label) == 0)
      return {r.x0, r.y0, r.x1, r.y1, width, height};
  }
  ADD_FAILURE() << "no region " << label << " in " << image;
  return {0, 0, 0, 0, 1, 1};
}

// The named rectangle `label` of the strip `image`, whose frames are squares
// of frameSize pixels side by side, in the pixels of the frame that holds it
// (that frame is the quad's image).
inline tQuadRegion ArtFrameRegion(const char* image, const char* label, int frameSize) {
  tQuadRegion r = ArtQuadRegion(image, label, frameSize, frameSize);
  const int left = r.x0 / frameSize * frameSize;
  r.x0 -= left;
  r.x1 -= left;
  if (r.x1 > frameSize) ADD_FAILURE() << label << " of " << image << " crosses a frame's edge";
  return r;
}

// The cell of glyph (a glyph number of resources/font.h) of the font style
// in the font atlas: each style's rows of cells follow the last style's.
inline tQuadRegion FontGlyphRegion(int glyph, int style = 0) {
  const int cell = style * kFontGlyphsPerStyle + glyph;
  const int x0 = cell % kFontCellsPerRow * kFontCellWidth, y0 = cell / kFontCellsPerRow * kFontCellHeight;
  return {x0, y0, x0 + kFontCellWidth, y0 + kFontCellHeight, kFontAtlasSize, kFontAtlasSize};
}

// The region read from right to left: the picture drawn mirrored.
inline tQuadRegion Mirrored(tQuadRegion r) {
  const int x0 = r.x0;
  r.x0 = r.x1;
  r.x1 = x0;
  return r;
}

// A quad drawn from its top left corner (x0, y0) to (x1, y1), unturned.
inline tQuadWant QuadFromCorner(int slot, double x0, double y0, double x1, double y1) {
  return {slot, x0, y0, 0, 0, x1 - x0, y1 - y0};
}

// Checks that the quad shows exactly the rectangle region of its image and
// that the image is slot; where it is drawn is left to the caller.
inline void ExpectQuadShows(const tQuad& q, int slot, const tQuadRegion& region) {
  EXPECT_EQ(QuadSlot(q), slot) << "which image";
  EXPECT_DOUBLE_EQ(q.s0, (double)region.x0 / region.width) << "region";
  EXPECT_DOUBLE_EQ(q.s1, (double)region.x1 / region.width) << "region";
  EXPECT_DOUBLE_EQ(q.t0, (double)region.y0 / region.height) << "region";
  EXPECT_DOUBLE_EQ(q.t1, (double)region.y1 / region.height) << "region";
}

// Checks want's image and place (as ExpectQuad) and that the quad shows
// exactly the rectangle region of the image.
inline void ExpectQuadRegion(const tQuad& q, tQuadWant want, const tQuadRegion& region) {
  want.frames = 0;
  ExpectQuad(q, want);
  ExpectQuadShows(q, want.slot, region);
}

// The quad is of image slot and shows exactly its rectangle region: for
// picking the quads of one picture out of a drawn scene.
inline bool QuadShows(const tQuad& q, int slot, const tQuadRegion& region) {
  const double near = 1e-9;
  return QuadSlot(q) == slot && std::fabs(q.s0 - (double)region.x0 / region.width) < near &&
         std::fabs(q.s1 - (double)region.x1 / region.width) < near &&
         std::fabs(q.t0 - (double)region.y0 / region.height) < near &&
         std::fabs(q.t1 - (double)region.y1 / region.height) < near;
}
