// The current segment, its mouse ghost, the helpful suggestion and the
// blocked Fall segment.
#include "render/segment_draw.h"

#include <cmath>

#include "game/score.h"
#include "placement/placement.h"
#include "render/draw_internal.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "sky/segment.h"
#include "sky/sky.h"

namespace {

// Draws the 3 x 3 cells of the current segment from gSegment, and a suggested placement from
// OverrideCopy. For each occupied cell SegmentDraw takes the image from CellImage, the size from
// CellCorners and the opacity from CellAlpha, works out the place and passes all of it to
// QuadDraw. Pass 0 is the segment itself, pass 1 its pale ghost at the target. The segment's
// phase, with phaseTimer and spin, steers the animation, which is only read here and not advanced.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// In these phases pass 0 both shrinks the cells (CellCorners) and pulls the outer ones inward
// (SegmentDraw), so a phase added here gets both effects.
bool PhaseContracts(int phase) {
  return phase == kPhaseAppearing || phase == kPhaseAbandoned || phase == kPhaseStarMultiplier;
}

bool IsNova(int code) {
  return code == kCodeStar && gSegment.phase == kPhaseStarNova && gSegment.spin >= 5;
}

int StarImage() {
  const int spin = (int)gSegment.spin;
  if (gSegment.phase == kPhaseStarMultiplier && gSegment.spin != 0)
    return Clamp(kTexStarToBonus + spin, kTexStarToBonus, 219);
  if (gSegment.phase == kPhaseStarLemon && gSegment.spin != 0)
    return Clamp(219 + spin, 219, 224);
  // Spin is cut to a whole number: 2.7 gives slot 226. From 5 on the image stays the same and
  // popSize and popFade carry the animation.
  if (gSegment.phase == kPhaseStarNova && gSegment.spin > 0 && gSegment.spin < 5)
    return Clamp(224 + spin, 224, 229);
  if (gSegment.phase == kPhaseStarNova && gSegment.spin >= 5) return kTexNova;
  return kTexStar;
}

int MysteryFace() {
  switch (gSegment.phase) {
    case kPhaseMysteryGood: return (int)gSegment.phaseTimer;
    // The timer runs through faces 8 to 14: 1 gives 8 and 7 gives 14, where CellImage's clamp
    // holds it.
    case kPhaseMysteryBad: return gSegment.phaseTimer >= 1 ? (int)gSegment.phaseTimer + 7 : 0;
    // Here cellAngle[3] is a marker and not an angle: 5 picks face 7, other values face 14.
    case kPhaseAbandoned: return gSegment.cellAngle[3] == 5 ? 7 : 14;
    default: return 0;
  }
}

int CellImage(int code, int i) {
  int slot = SegmentPathImage(code, gSegment.ice);
  if (slot >= 0) return slot;
  if (code == kCodeDroplet) return DropletImage(gSegment.cellFrame[i]);
  if (code == kCodeStar) return StarImage();
  if (code == kCodeMystery) return kTexHappyFace + Clamp(MysteryFace(), 0, 14);
  return SpecialCodeImage(code);
}

// A cell's corners by the first rule that applies.
void CellCorners(int pass, int code, double* l, double* t, double* r, double* b) {
  const tSegment& s = gSegment;
  double hx = 32, hy = 32;
  // Tested first, so in pass 0 a contracting star follows this rule and not its own. A heart
  // shrinks here too, but its cells are not pulled inward.
  if (pass == 0 && (PhaseContracts(s.phase) || s.id == kSegHeart)) {
    hx = hy = 32 - (int)s.phaseTimer;
  } else if (IsNova(code)) {
    hx = hy = 32 + (int)s.popSize;
  } else if (code == kCodeStar && s.phase != kPhaseAbandoned && s.phase != kPhaseMysteryBad) {
    // The width shrinks twice as fast as the height: spin 9 gives half sizes 23 and 28.
    const int q = (int)s.spin;
    hx = 32 - q;
    hy = 32 - q / 2;
  } else if (code == kCodeMorph) {
    // Frames of -5 or less leave the full 32; frame 3 gives 24. Width and height follow different
    // frames, so they can change separately.
    hx = 32 - (int)std::fmax(0, s.cellFrame[2] + 5);
    hy = 32 - (int)std::fmax(0, s.cellFrame[0] + 5);
  } else if (code == kCodeRotatorCw || code == kCodeRotatorCcw) {
    // The angle squeezes the width: at 350, R is 7 and the sides lie at -25 and 25. Angle 0 needs
    // its own case, as the formula would give about 252 there.
    const double R = s.angle != 0 ? 0.7 * (360 - s.angle) : 0;
    *l = Trunc(R - 32);
    *r = Trunc(-32 - R) + 64;
    *t = -32;
    *b = 32;
    return;
  }
  *l = -hx;
  *r = hx;
  *t = -hy;
  *b = hy;
}

double CellAlpha(int pass, int code) {
  double a = 1;
  if (pass == 1) a = 0.4;
  // Later rules replace earlier ones, so a nova's ghost fades by popFade and does not keep 0.4.
  if (IsNova(code)) a = 1 - gSegment.popFade;
  if (gSegment.id == kSegStar && gSegment.phase == kPhaseStarLemon && gSegment.spin >= 6)
    a = std::fmax(0, 1 - gSegment.phaseTimer / 50);
  return a;
}

}  // namespace

void SegmentDraw(int pass) {
  const tSegment& s = gSegment;
  // The id indexes gSegmentShapes below, so this test has to come first.
  if (s.id < 0 || s.id >= kSegmentCount) return;
  if (gScore.gameOver && s.phase != kPhaseAbandoned) {
    if (gSettings.gameType == kGameTypeFall) FallBlockedSegmentDraw();
    return;
  }
  if (pass == 1) {
    if (!gMouseSteering || gAutoPlay) return;
    // Drawn before the ghost's cells, so the ghost lies over the suggestion.
    if (gSettings.gameModes[kModeHelpful]) SuggestionDraw();
  }
  double cx, cy;
  if (pass == 0) {
    cx = Trunc(s.drawX);
    cy = Trunc(s.drawY);
  } else {
    // In a Fall game the ghost keeps the segment's own column and only its height comes from the
    // target.
    cx = gSettings.gameType == kGameTypeFall ? Trunc(s.drawX) : Trunc(s.targetX);
    cy = Trunc(s.targetY);
  }
  const double step = (s.angle != 0 && s.id != kSegRotator) ? 49 : 50;
  const bool pulled = pass == 0 && PhaseContracts(s.phase);
  const double pull = 1.5 * s.phaseTimer + 2;
  const int(*shape)[3] = gSegmentShapes[s.id];
  const int centre = shape[1][1];

  for (int i = 0; i < 9; i++) {
    const int code = shape[i / 3][i % 3];
    if (code == kCodeNone) continue;
    const int slot = CellImage(code, i);
    if (slot < 0) continue;
    const int col = i % 3;
    const int row = i / 3;
    const double ox = step * (col - 1);
    const double oy = step * (row - 1);

    // the cell's place relative to the box centre, before the turn
    double rx = ox, ry = oy;
    if (pulled) {
      // Adding drawX and taking off the truncated cx restores the fraction, so pulled cells move
      // smoothly. With phaseTimer 10 the pull is 17, and a cell 50 to the left moves to 33.
      rx = s.drawX + ox - cx;
      ry = s.drawY + oy - cy;
      if (col == 0) rx += pull;
      if (col == 2) rx -= pull;
      if (row == 0) ry += pull;
      if (row == 2) ry -= pull;
    }
    double mx = rx, my = ry;  // the marker's place (pulled in phases 1 and 2 only)
    if (pulled && s.phase == kPhaseStarMultiplier) {
      mx = ox;
      my = oy;
    }
    const double a3 = 3 * s.angle * kDrawPi / 180;
    if (code == kCodeBalloon) {
      // Moves the balloon on a circle of radius 10 at three times the segment's angle; at angle 0
      // it sits 10 pixels higher. The marker's place was copied before this and does not follow.
      rx += 10 * std::sin(a3);
      ry += -10 * std::cos(a3);
    }
    double angle = 0;
    if (CellTurnsWithSegment(code, s.spin, s.phase)) {
      // The turn comes after the pull, because the pull works along unturned columns and rows.
      ScreenVectorTurn(s.angle, &rx, &ry);
      angle = s.angle;
    }
    angle += code == kCodeDroplet ? s.cellAngle[i] : CodeTurn(code);
    // Each cell spins about its own anchor, 18 degrees per unit of phaseTimer, so 5 makes a
    // quarter turn; the centre cell decides the direction for all.
    if (s.phase == kPhaseRotatorHold)
      angle += (centre == kCodeRotatorCw ? 18 : -18) * s.phaseTimer;

    double l, t, r, b;
    CellCorners(pass, code, &l, &t, &r, &b);
    QuadDraw(SlotTexture(slot), cx + rx, cy + ry, angle, l, t, r, b, 0, 0, 1, 1, 1, 1, 1,
             CellAlpha(pass, code));

    if (code == kCodeBalloon) BalloonStringDraw(cx, cy, ox, oy, s.angle, 32);

    const int m = s.multipliers[i];
    if (pass == 0 && m != 0) {
      // Only the marker's place turns; its own angle is passed as 0.
      ScreenVectorTurn(s.angle, &mx, &my);
      double ml = -16, mt = -17, mr = 16, mb = 15;
      if (s.phase == kPhaseAppearing || s.phase == kPhaseAbandoned) {
        // The marker shrinks at half the cells' rate: phaseTimer 10 takes 5 off each side, from 32
        // to 22 pixels across.
        const double h = s.phaseTimer / 2;
        ml = Trunc(-(16 - h));
        mr = Trunc(16 - h);
        mt = Trunc(-17 + h);
        mb = Trunc(15 - h);
      }
      MultiplierMarkerDraw(cx + mx, cy + my, 0, m, 0.7, ml, mt, mr, mb);
    }
  }
}

void FallBlockedSegmentDraw() {
  const tSegment& s = gSegment;
  if (s.id < 0 || s.id >= kSegmentCount) return;
  if (s.id == kSegRotator || s.id == kSegStar) return;
  const double cx = Trunc(s.drawX);
  const double cy = Trunc(s.targetY);
  const double step = s.angle != 0 ? 49 : 50;
  const int(*shape)[3] = gSegmentShapes[s.id];
  for (int i = 0; i < 9; i++) {
    const int code = shape[i / 3][i % 3];
    const int form = KindShape(code);
    // Codes without a shape have no entry in kShapeRed, and a negative form must not index it.
    if (form < 0) continue;
    double rx = step * (i % 3 - 1);
    double ry = step * (i / 3 - 1);
    ScreenVectorTurn(s.angle, &rx, &ry);
    QuadDraw(SlotTexture(kShapeRed[form]), cx + rx, cy + ry, s.angle + KindTurn(code),
             -32, -32, 32, 32);
  }
}

void SuggestionDraw() {
  if (!OverrideCopy.found || gAutoPlay || gSettings.gameType != kGameTypeRegular) return;
  for (int i = 0; i < 9; i++) {
    const int code = OverrideCopy.piece[i];
    if (code == kCodeNone) continue;
    const int form = KindShape(code);
    // Shapes use their green image and other codes their usual one; the tint below turns both
    // greenish.
    const int slot = form >= 0 ? kShapeGreen[form] : SpecialCodeImage(code);
    if (slot < 0) continue;
    // The middle cell (i = 4) adds no offset, so x + 1 and y + 1 give the centre of the piece.
    const double x = kCellPixels * (OverrideCopy.x + 1) + 50 * (i % 3 - 1);
    const double y = kCellPixels * (OverrideCopy.y + 1) + 50 * (i / 3 - 1);
    QuadDraw(SlotTexture(slot), x, y, CodeTurn(code), -32, -32, 32, 32, 0, 0, 1, 1, 0.75, 1, 0.75, 0.4);
  }
}
