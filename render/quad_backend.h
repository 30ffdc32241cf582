// Where QuadDraw's quads go: OpenGL immediate mode through platform/gfx.h
// (the program), a recorder that keeps every quad in a fixed list (tests),
// or nowhere (benchmarks of our own drawing code).
#pragma once
#include <cstdint>

// One quad as QuadDraw was asked to draw it.
struct tQuad {
  uint32_t texture;              // texture name, 0 plain fill
  double x, y;                   // anchor, screen pixels, y downward
  double angle;                  // degrees, counter-clockwise on the screen
  double left, top, right, bottom;  // corners relative to the anchor
  double s0, t0, s1, t1;         // texture rectangle
  double r, g, b, a;             // colour
};

enum tQuadBackendKind {
  kQuadBackendGl = 0,  // the default
  kQuadBackendRecorder,
  kQuadBackendNull,
};

void QuadBackendSelect(tQuadBackendKind kind);

// Hands one quad to the backend. With ownColour the quad is drawn in its own
// colour; without it in the current colour (q->r..a are then ignored by the
// OpenGL backend and recorded as the tracked current colour). Neither resets
// the colour afterwards.
void QuadBackendEmit(const tQuad* q, uint8_t ownColour);
// Sets the current colour.
void QuadBackendColour(double r, double g, double b, double a);

// ---- the recorder ----------------------------------------------------------------
constexpr int kQuadRecordMax = 16384;

struct tQuadRecorder {
  tQuad quads[kQuadRecordMax];
  int count;
  int dropped;        // quads beyond the list's end (a test that sees one fails)
  double colour[4];   // the current colour as last set
  int colourSets;     // DrawColourSet / QuadDraw resets seen
};

// Lifetime: the whole run; cleared by QuadRecorderClear.
extern tQuadRecorder gQuadRecorder;

// Forgets every recorded quad; the current colour becomes opaque white.
void QuadRecorderClear();
