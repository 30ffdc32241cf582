// Small tables shared by the drawing of sky pieces, segments and overlays.
#pragma once
#include <cmath>

#include "render/quad.h"
#include "resources/textures.h"
#include "sky/segment.h"

// Shape class of a path kind: 0 straight (1, 2), 1 curve (3..6), 2 crossing
// (7); -1 for any other kind.
inline int KindShape(int kind) {
  if (kind == 1 || kind == 2) return 0;
  if (kind >= 3 && kind <= 6) return 1;
  if (kind == 7) return 2;
  return -1;
}

// The turn in degrees a path piece's image gets on the sky (crossings and
// gold take their cell's own angle instead).
inline double KindTurn(int kind) {
  switch (kind) {
    case 2: return 90;
    case 3: return 270;
    case 5: return 90;
    case 6: return 180;
    default: return 0;
  }
}

// Image slots by shape class (straight, curve, crossing).
constexpr int kShapeBlue[3] = {0, 1, 2};
constexpr int kShapePlain[3] = {3, 4, 5};
constexpr int kShapeGreen[3] = {6, 7, 8};
constexpr int kShapeRed[3] = {95, 96, 97};
constexpr int kShapeSteel[3] = {153, 151, 152};       // the sky's frames of the lock strip
constexpr int kShapeFrozen[3] = {138, 136, 137};      // + 3 (level - 1)
constexpr int kShapeDebris[3] = {147, 145, 146};
constexpr int kShapePipe[2] = {40, 41};               // straight, curve

// The segment's own frames of the ice and steel strips.
constexpr int kShapeSegmentFrozen[3] = {129, 127, 128};  // + 3 (level - 1)
constexpr int kShapeSegmentSteel[3] = {150, 148, 149};

// The multiplier marker of kind m (slot 187): s from m / 4 to (m + 1) / 4.
constexpr double kMarkerT0 = 0.65625;
constexpr double kMarkerT1 = 0.90625;

// Truncation toward zero to a whole pixel.
inline double Trunc(double v) { return (double)(long long)v; }

// Turns a screen vector (y downward) by degrees, counter-clockwise as seen on
// the screen, the way a turn of the drawing transform moves its points.
inline void ScreenVectorTurn(double degrees, double* dx, double* dy) {
  if (degrees == 0) return;
  const double rad = degrees * kDrawPi / 180;
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  const double x = *dx;
  const double y = *dy;
  *dx = x * c + y * s;
  *dy = -x * s + y * c;
}

// The image of a segment's path piece by template code 1..7 and the
// segment's ice (0 blue, 1..3 frozen, 4 steel); -1 for other codes.
inline int SegmentPathImage(int code, int ice) {
  int shape = KindShape(code);
  if (shape < 0) return -1;
  if (ice == 4) return kShapeSegmentSteel[shape];
  if (ice >= 1 && ice <= 3) return kShapeSegmentFrozen[shape] + 3 * (ice - 1);
  return kShapeBlue[shape];
}

// The image of a special template code the same in every picture, and the
// resting image of a droplet (its first face), a star and a mystery piece;
// -1 for path pieces and unknown codes.
inline int SpecialCodeImage(int code) {
  switch (code) {
    case kCodeDroplet: return kTexDroplet;
    case kCodeStar: return kTexStar;
    case kCodeMystery: return kTexHappyFace;
    case 32: case 33: return 69;
    case 34: return 65;
    case 35: return 66;
    case 36: return 10;
    case 49: return 233;
    case 60: return 70;
    case 65: return 212;
    case 66: case 67: case 68: case 69: return 167;
    default: return -1;
  }
}

// A droplet's face image by its frame, held to the strip's five faces.
inline int DropletImage(double frame) {
  const int face = (int)frame;
  return kTexDroplet + (face < 0 ? 0 : (face > 4 ? 4 : face));
}

// The turn of a segment cell by template code (droplets turn by their own
// angle, handled by the callers).
inline double CodeTurn(int code) {
  switch (code) {
    case 2: case 5: case 33: case 68: return 90;
    case 3: case 66: return 270;
    case 6: case 69: return 180;
    default: return 0;
  }
}

// Whether a segment cell turns with its segment: rotators never do, nor a
// spinning star in its multiplier or nova phase.
inline bool CellTurnsWithSegment(int code, double spin, int phase) {
  if (code == kCodeRotatorCw || code == kCodeRotatorCcw) return false;
  return !(code == kCodeStar && spin != 0 &&
           (phase == kPhaseStarMultiplier || phase == kPhaseStarNova));
}

// The balloon's string of a segment centred on (cx, cy) whose balloon cell
// sits at offset (ox, oy): turned by -angle about a point just above the
// centre, swinging along its turned x axis; half the image's half size.
inline void BalloonStringDraw(double cx, double cy, double ox, double oy, double angle, double half) {
  const double a3 = 3 * angle * kDrawPi / 180;
  const double px = cx, py = cy - 1;
  double sx = (cx + ox + 1) - px + 9 * std::sin(a3);
  double sy = (cy + oy - 1) - py;
  ScreenVectorTurn(-angle, &sx, &sy);
  QuadDraw(SlotTexture(kTexBalloonString), px + sx, py + sy, -angle, -half, -half, half, half);
}

// The marker of multiplier kind m (1..3) centred on (x, y), by default in
// its full size.
inline void MultiplierMarkerDraw(double x, double y, double angle, double m, double alpha,
                                 double left = -16, double top = -17, double right = 16,
                                 double bottom = 15) {
  QuadDraw(SlotTexture(kTexReadyPaused), x, y, angle, left, top, right, bottom, m * 0.25, kMarkerT0,
           (m + 1) * 0.25, kMarkerT1, 1, 1, 1, alpha);
}

// The extra turn, in degrees, of the sky piece at (column, row) under a
// placed rotator that holds (the Pipe bed below it turns along).
double RotatorHoldTurn(int column, int row);
