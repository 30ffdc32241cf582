// The recording backend of QuadDraw: every quad lands in a fixed list.
#include <cstring>

#include "render/quad_backend.h"
#include "render/quad_internal.h"

// Copies quads into a fixed list in the order they are emitted and tracks the current colour
// beside it. A quad without its own colour takes the tracked one at that moment, so later colour
// changes do not touch it. Static storage starts as zeros, so QuadRecorderClear has to run before
// the tracked colour is white.
tQuadRecorder gQuadRecorder;

void QuadRecorderClear() {
  // Old quads stay in the array; only entries below count are valid.
  gQuadRecorder.count = 0;
  gQuadRecorder.dropped = 0;
  gQuadRecorder.colourSets = 0;
  gQuadRecorder.colour[0] = 1;
  gQuadRecorder.colour[1] = 1;
  gQuadRecorder.colour[2] = 1;
  gQuadRecorder.colour[3] = 1;
}

void QuadRecorderEmit(const tQuad* q, uint8_t ownColour) {
  if (gQuadRecorder.count >= kQuadRecordMax) {
    gQuadRecorder.dropped++;
    return;
  }
  tQuad* out = &gQuadRecorder.quads[gQuadRecorder.count++];
  *out = *q;
  if (!ownColour) {
    out->r = gQuadRecorder.colour[0];
    out->g = gQuadRecorder.colour[1];
    out->b = gQuadRecorder.colour[2];
    out->a = gQuadRecorder.colour[3];
  }
}

void QuadRecorderColour(double r, double g, double b, double a) {
  gQuadRecorder.colour[0] = r;
  gQuadRecorder.colour[1] = g;
  gQuadRecorder.colour[2] = b;
  gQuadRecorder.colour[3] = a;
  gQuadRecorder.colourSets++;
}
