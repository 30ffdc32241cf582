// The look of the game's pictures, shared by every drawing: the glossy
// path tubes, the cloud puffs, the stone, the buttons, the outlined
// lettering and a few small shapes. Dialog and title pictures reuse these
// so the whole game keeps one style.
#pragma once
#include <cairo.h>

#include "draw_common.h"

constexpr double kArtPi = 3.14159265358979;

// --- palette ------------------------------------------------------------------
struct tTubeStyle {
  tColour body;   // the tube's colour
  tColour rim;    // its dark outline
  tColour shine;  // the highlight along its middle
};
extern const tTubeStyle kTubeBlue;    // the steered segment
extern const tTubeStyle kTubePlaced;  // pieces lying in the sky
extern const tTubeStyle kTubeGreen;   // scoring loops, hints
extern const tTubeStyle kTubeRed;     // failing loops
extern const tTubeStyle kTubeSteel;   // steel pieces
extern const tTubeStyle kTubeSteelBlue;
extern const tTubeStyle kTubeDebris;  // fixed rubble

extern const tColour kArtInk;        // dark navy outlines and lettering
extern const tColour kArtCream;      // light lettering
extern const tColour kArtGold;
extern const tColour kArtGoldDark;
extern const tColour kArtCloud;      // cloud body
extern const tColour kArtCloudShade;
extern const tColour kArtCloudRim;   // the darker rim behind every puff
extern const tColour kArtPanel;      // dialog panel colour (0.914, 1, 1)
extern const tColour kArtStone;
extern const tColour kArtLeaf;
extern const tColour kArtBark;

// Deterministic noise in 0..1 for speckles and jitter.
double ArtNoise(int x, int y, int seed);

// --- path tubes ---------------------------------------------------------------
// Pieces of a 64-pixel cell whose centre is (cx, cy): the path runs from
// the centre to the edge midpoints 25 pixels away and 3 pixels past them,
// so neighbouring pieces overlap and join without a seam.
constexpr double kTubeHalfWidth = 8, kTubeReach = 27;
// A straight arm from (x0, y0) to (x1, y1), axis-aligned.
void TubeStraight(cairo_t* cr, double x0, double y0, double x1, double y1, const tTubeStyle& s, double halfWidth);
// A quarter arc about (ax, ay) of radius r between angles a0 and a1 (radians).
void TubeArc(cairo_t* cr, double ax, double ay, double r, double a0, double a1, const tTubeStyle& s, double halfWidth);
// The three base shapes at 0 degrees: straight left-right, curve bottom-right,
// crossing (horizontal under vertical).
enum { kArtStraight = 0, kArtCurve = 1, kArtCross = 2 };
void PathPieceDraw(cairo_t* cr, double cx, double cy, int shape, const tTubeStyle& s);
// The path's centre line as a cairo path, for overlays that follow it.
void PathPieceCentreLine(cairo_t* cr, double cx, double cy, int shape);
// A closed ring of tube about (cx, cy), for the loop signs: the rim, the
// body and (when shineWidth > 0) the highlight, stroked one over the other.
void TubeRingDraw(cairo_t* cr, double cx, double cy, double r, const tTubeStyle& s, double rimWidth,
                  double bodyWidth, double shineWidth);

// --- clouds -------------------------------------------------------------------
// A round, lumpy puff outline: `lumps` bumps around a circle of radius r.
void PuffPath(cairo_t* cr, double cx, double cy, double r, int lumps, int seed);
// A puff body: white, shaded toward the bottom, lit toward the top.
void PuffBodyDraw(cairo_t* cr, double cx, double cy, double r, int lumps, int seed, tColour body);
// The darker rim behind a puff: the same shape grown by `grow` pixels.
void PuffRimDraw(cairo_t* cr, double cx, double cy, double r, int lumps, int seed, double grow, tColour rim);
// A cloud bank of several puffs with one continuous rim, for signs.
void CloudBankDraw(cairo_t* cr, double x, double y, double w, double h, int seed, tColour body);

// --- stone, buttons, lettering ------------------------------------------------
// A rounded stone slab with speckles, a lit top edge and a shaded bottom edge.
void StoneSlabDraw(cairo_t* cr, double x, double y, double w, double h, double radius, tColour base, int seed);
// Fills the current path with a linear gradient from `from` at (x0, y0) to
// `to` at (x1, y1) and outlines it in ink `outline` pixels wide.
void GradientInkedFill(cairo_t* cr, double x0, double y0, double x1, double y1, tColour from, tColour to,
                       double outline);
// A glossy pill button face.
void ButtonDraw(cairo_t* cr, double x, double y, double w, double h, tColour face);
// Text with a dark outline, fitted into the box (shrinks to fit, never grows
// past `size`), centred; fill may be a vertical two-colour gradient.
void OutlinedTextDraw(cairo_t* cr, double x, double y, double w, double h, const char* text, double size,
                      tColour top, tColour bottom, tColour outline, double outlineWidth);
// The same, left-aligned with its baseline at (x, baseline); returns its advance.
double OutlinedTextAt(cairo_t* cr, double x, double baseline, const char* text, double size, tColour top,
                      tColour bottom, tColour outline, double outlineWidth, double maxWidth);
// The advance OutlinedTextAt would return, without drawing.
double OutlinedTextAdvance(cairo_t* cr, const char* text, double size);

// --- small shapes -------------------------------------------------------------
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);
void GlossyStarDraw(cairo_t* cr, double cx, double cy, double outer, double turn, tColour body, tColour rim);
void HeartPath(cairo_t* cr, double cx, double cy, double s);
void GlossSpot(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
void LemonBodyDraw(cairo_t* cr, double cx, double cy, double rx, double ry, double tilt);
void LeafDraw(cairo_t* cr, double x, double y, double length, double angle, tColour colour);
// Simple cartoon eyes and mouths for the characters.
void CartoonEye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double open);
void CartoonMouth(cairo_t* cr, double cx, double cy, double w, double mood, double open, tColour ink);

// --- the mascot --------------------------------------------------------------
// The game's mascot, a round-headed girl with sky-blue hair in a sunny dress,
// drawn about (cx, top): `size` is her full height from the top of her head
// to her feet. The tutorial and the score pages show her in these poses; the
// title draws her too.
enum tMascotPose {
  kMascotStand,      // arms down, smiling
  kMascotWave,       // her right hand (left in the picture) raised
  kMascotPoint,      // her left arm (right in the picture) pointing sideways
  kMascotCheer,      // both arms up
};
struct tMascotLook {
  tMascotPose pose = kMascotStand;
  double lookX = 0, lookY = 0;  // where her eyes look, -1..1
  bool wink = false;            // her left eye (right in the picture) shut
  bool bust = false;            // only her head and shoulders
  double eyes = 1;              // how far her eyes are open, 1 .. 0 shut
  double mouth = -1;            // how far her mouth is open, 0 .. 1; -1 as the pose has it
  bool squeezed = false;        // eyes shut tight (a poke)
};
void MascotDraw(cairo_t* cr, double cx, double top, double size, const tMascotLook& look);
// Her head alone about (cx, headY), of radius `head`, outlines `line` wide:
// the title draws her larger than the poses above, with a body of its own.
void MascotHeadDraw(cairo_t* cr, double cx, double headY, double head, double line, const tMascotLook& look);
extern const tColour kMascotSkin;
extern const tColour kMascotHair;
extern const tColour kMascotDress;

// Copies the picture drawn by `draw` mirrored left to right, pixel for pixel.
void MirrorOf(cairo_t* cr, int w, int h, void (*draw)(cairo_t*, int, int));
// Clears the outermost `margin` pixels of a frame so clamped sampling never
// smears its edge.
void FrameMarginClear(cairo_t* cr, double x, double y, double w, double h, double margin);
