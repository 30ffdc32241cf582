// The sky's pieces in every state, or the paused view.
#include "render/sky_draw.h"

#include <cmath>

#include "game/score.h"
#include "render/draw_internal.h"
#include "render/pipe_draw.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "sky/segment.h"
#include "sky/sky.h"

// Drain and pump images and turns by Pipe subtype 1..23.
static const int kPipeSubtypeSlot[24] = {
    -1, 48, 48, 48, 48, 47, 47, 47, 47, 42, 42, 42, 42,
    43, 43, 44, 44, 44, 44, 45, 45, 45, 45, 46};
// Shares its index with the slot table above: subtypes 1 to 4 are image 48 at 0, 270, 180 and 90
// degrees, and 13 and 14 are image 43 at 0 and 90. Entry 0 only fills the place, since the reader
// accepts subtypes from 1.
static const double kPipeSubtypeTurn[24] = {
    0, 0, 270, 180, 90, 0, 270, 180, 90, 0, 270, 180, 90,
    0, 90, 0, 270, 180, 90, 0, 270, 180, 90, 0};

// A piece's own image from its ice level and debris flag.
static int OwnImage(int shape, int ice, int fixed) {
  // Each later test overrides the earlier one. Ice levels 1 to 3 of a shape lie three slots apart,
  // so level 2 is kShapeFrozen[shape] + 3; an ice value outside the known ones leaves the plain
  // image.
  int slot = kShapePlain[shape];
  if (ice == kIceSteel) slot = kShapeSteel[shape];
  else if (ice >= 1 && ice <= 3) slot = kShapeFrozen[shape] + 3 * (ice - 1);
  // Tested last so that debris shows as debris whatever its ice level.
  if (fixed) slot = kShapeDebris[shape];
  return slot;
}

// Gold is settled first, then cells without a piece, then the piece's own image; the Pipe game
// replaces that image at the end because it reads the ice field differently.
tSkyPieceImage SkyPieceImageChoose(int column, int row) {
  tSkyPieceImage image = {-1, 0};
  const tSkyCell* cell = &gSky[column][row];
  const int kind = cell->kind;
  if (kind == kKindGold) {
    image.slot = kTexSnailCoin + cell->goldFrame;
    image.angle = cell->goldAngle;
    return image;
  }
  const int shape = KindShape(kind);
  // Leaves the slot at -1, which PieceDraw takes as nothing to draw.
  if (shape < 0) return image;
  const bool pipe = gSettings.gameType == kGameTypePipe;
  image.slot = OwnImage(shape, cell->ice, cell->fixed);
  image.angle = KindTurn(kind);
  // A crossing takes its turn from the cell's goldAngle, which replaces the turn of its kind.
  if (kind == kKindCrossing) image.angle = cell->goldAngle;
  if (pipe) {
    // In Pipe, shapes 0 and 1 use the pipe image even when ice or debris chose another; the turn
    // is kept.
    if (shape < 2) {
      image.slot = kShapePipe[shape];
    } else if (cell->ice != 0 && !cell->fixed) {
      // In Pipe the ice field of the remaining shapes holds the subtype, so what OwnImage made of
      // it is replaced. The range test keeps the index inside the two 24-entry tables; other
      // values fall back to a plain image.
      if (cell->ice >= 1 && cell->ice <= 23) {
        image.slot = kPipeSubtypeSlot[cell->ice];
        image.angle = kPipeSubtypeTurn[cell->ice] + cell->goldAngle;
      } else {
        image.slot = kShapePlain[2];
      }
    }
  }
  return image;
}

// Extra turn of the rotator at the centre of the steered 3 x 3 segment while it is held, 0 for
// every other cell. It grows by 9 degrees per unit of phaseTimer, so a timer of 10 gives 90
// degrees, or -90 when the centre is not the clockwise code.
double RotatorHoldTurn(int column, int row) {
  if (gSegment.id == kSegStar || gSegment.phase != kPhaseRotatorHold) return 0;
  // Guards the index into gSegmentShapes below.
  if (gSegment.id < 0 || gSegment.id >= kSegmentCount) return 0;
  if (column != gSegment.x + 1 || row != gSegment.y + 1) return 0;
  const int centre = gSegmentShapes[gSegment.id][1][1];
  return (centre == kCodeRotatorCw ? 9 : -9) * gSegment.phaseTimer;
}

static void PieceDraw(int i, int j) {
  const tSkyCell* cell = &gSky[i][j];
  tSkyPieceImage image = SkyPieceImageChoose(i, j);
  if (image.slot < 0) return;
  double angle = image.angle + RotatorHoldTurn(i, j);
  double alpha = 1;
  // A piece fading in starts invisible at an appearTimer of 100 and is opaque at 0. Path pieces
  // show their blue image meanwhile, with the turn already chosen.
  if (cell->appearTimer != 0) {
    if (KindIsPath(cell->kind)) image.slot = kShapeBlue[KindShape(cell->kind)];
    alpha = (100 - cell->appearTimer) / 100;
  }
  // A positive slideX shifts the piece left and a positive offsetY shifts it down; the cell
  // indices themselves stay unchanged.
  const double x = kCellPixels * i - cell->slideX;
  const double y = kCellPixels * j + cell->offsetY;
  QuadDraw(SlotTexture(image.slot), x, y, angle, -32, -32, 32, 32, 0, 0, 1, 1, 1, 1, 1, alpha);
  // Drawn after the piece and at its shifted position, so the marker lies on top and moves along.
  // It keeps its own 0.9 during the fade-in.
  if (cell->multiplier != 0) MultiplierMarkerDraw(x, y, 0, cell->multiplier, 0.9);
}

// Draws what was removed from the cell, from the removed and saved fields, because the live kind
// may by now be something else. The picture stays on the grid and ignores the slide offsets.
static void VanishingDraw(int i, int j) {
  const tSkyCell* cell = &gSky[i][j];
  const double x = kCellPixels * i;
  const double y = kCellPixels * j;
  const double alpha = cell->fadeTimer / 100;
  // RCOL 3 puts the red straight at 0 degrees and the green one at 90; higher values swap them.
  // With saved ice the crossing takes the single-image path below and comes out green.
  if (cell->RCOL >= 3 && cell->savedIce == 0) {
    // a crossing shared by a failing and a scoring loop, in two halves
    const bool redAcross = cell->RCOL == 3;
    QuadDraw(SlotTexture(redAcross ? kTexRedStraight : kTexPipeStraightGreen), x, y, 0,
             -32, -32, 32, 32, 0, 0, 1, 1, 1, 1, 1, alpha);
    QuadDraw(SlotTexture(redAcross ? kTexPipeStraightGreen : kTexRedStraight), x, y, 90,
             -32, -32, 32, 32, 0, 0, 1, 1, 1, 1, 1, alpha);
    return;
  }
  const int shape = KindShape(cell->removedKind);
  if (shape < 0) return;
  int slot = kShapeGreen[shape];
  // RCOL 1 fades the piece in its own look, 2 in red, and any other value in green.
  if (cell->RCOL == 1) slot = OwnImage(shape, cell->savedIce, cell->savedFixed);
  else if (cell->RCOL == 2) slot = kShapeRed[shape];
  QuadDraw(SlotTexture(slot), x, y, KindTurn(cell->removedKind), -32, -32, 32, 32,
           0, 0, 1, 1, 1, 1, 1, alpha);
}

// Lays the former frozen or steel look over the cell, fading with thawTimer, so the piece already
// drawn beneath shows through. Any other thawIce draws nothing.
static void ThawingDraw(int i, int j) {
  const tSkyCell* cell = &gSky[i][j];
  const int shape = KindShape(cell->thawKind);
  if (shape < 0) return;
  int slot;
  if (cell->thawIce == kIceSteel) slot = kShapeSteel[shape];
  else if (cell->thawIce >= 1 && cell->thawIce <= 3) slot = kShapeFrozen[shape] + 3 * (cell->thawIce - 1);
  else return;
  QuadDraw(SlotTexture(slot), kCellPixels * i, kCellPixels * j, KindTurn(cell->thawKind),
           -32, -32, 32, 32, 0, 0, 1, 1, 1, 1, 1, cell->thawTimer / 100);
}

// Within a cell the order is back to front: pipe cell, piece, vanishing image, thawing image.
// Swapping the last ones with the piece would hide the fades behind it.
static void NormalViewDraw() {
  const bool pipe = gSettings.gameType == kGameTypePipe;
  for (int i = 0; i < kSkyColumns; i++) {
    // The last row is left out here, while the paused view includes it.
    for (int j = 0; j < kSkyRows - 1; j++) {
      if (pipe) PipeCellDraw(i, j);
      PieceDraw(i, j);
      if (gSky[i][j].fadeTimer != 0) VanishingDraw(i, j);
      if (gSky[i][j].thawTimer != 0) ThawingDraw(i, j);
    }
  }
}

static void PausedViewDraw() {
  // Rounded up so that the pattern climbs in whole pixels: 12.3 becomes 13.
  const double scroll = std::ceil(gScore.pauseTimer);
  for (int i = kFieldMinX; i <= kFieldMaxX; i++) {
    for (int j = 0; j < kSkyRows; j++) {
      // The pattern comes from the ghost kinds, so the live pieces stay hidden during a pause.
      const int kind = gSky[i][j].ghost;
      const int shape = KindShape(kind);
      if (shape < 0) continue;
      QuadDraw(SlotTexture(kShapeGreen[shape]), kCellPixels * i, kCellPixels * j - scroll,
               KindTurn(kind), -32, -32, 32, 32, 0, 0, 1, 1, 0.6, 1, 1, 0.3);
    }
  }
  // The absolute sine makes the sign pulse twice per full turn: invisible at 0 and 180 degrees,
  // opaque at 90 and 270.
  const double alpha = std::fabs(std::sin(gScore.pauseAngle * kDrawPi / 180));
  // Takes the second band of the shared image, starting where the ready sign's band ends at
  // 0.328125.
  QuadDraw(SlotTexture(kTexReadyPaused), 400, 205, 0, -64, 0, 64, 42,
           0, 0.328125, 1, 0.65625, 1, 1, 1, alpha);
}

void SkyDraw() {
  // A pause during the round intro keeps the normal view.
  if (gScore.paused && gRoundIntro == 0) {
    PausedViewDraw();
  } else {
    NormalViewDraw();
  }
}
