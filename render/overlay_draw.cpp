// The practice rounds' template overlay and the tutorial's piece pictures.
#include "render/overlay_draw.h"

#include <cmath>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "render/draw_internal.h"
#include "render/quad.h"
#include "resources/textures.h"
#include "sky/segment.h"
#include "sky/sky.h"

// The picture's image for a code none of the rules name: the one used last.
// Lifetime: the whole run.
static int gDemoLastImage = kTexPipeStraightBlue;

void TemplateOverlayDraw() {
  if (gTutorialRound == kRoundNone) return;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++) {
    for (int y = 0; y < kSkyRows; y++) {
      const int k = gSky[x][y].templateKind;
      const int shape = KindShape(k);
      // A negative shape means that the cell has no template to show.
      if (shape < 0) continue;
      QuadDraw(SlotTexture(kShapeGreen[shape]), kCellPixels * x, kCellPixels * y, KindTurn(k),
               -32, -32, 32, 32, 0, 0, 1, 1, 1, 0.75, 0.75, 0.12);
    }
  }
}

// Tries the path images first, then the droplet or special images. Each image found is remembered,
// so a code without one repeats the last picture instead of passing a negative slot to
// SlotTexture.
static int DemoCellImage(const tSegment* s, int code, int i) {
  int slot = SegmentPathImage(code, s->ice);
  if (slot < 0) slot = code == kCodeDroplet ? DropletImage(s->cellFrame[i]) : SpecialCodeImage(code);
  if (slot < 0) return gDemoLastImage;
  gDemoLastImage = slot;
  return slot;
}

void DemoSegmentDraw(tWidget* widget) {
  if (!widget || widget->type != kWidgetPiece || !widget->data) return;
  const tSegment* s = (const tSegment*)widget->data;
  // The id indexes gSegmentShapes below, so a value outside the table must stop here.
  if (s->id < 0 || s->id >= kSegmentCount) return;
  const double X = widget->x;
  const double Y = widget->y;
  const double step = (s->angle != 0 && s->id != kSegRotator) ? 39 : 40;
  const double a3 = 3 * s->angle * kDrawPi / 180;
  constexpr double h = 25.6;
  const int(*shape)[3] = gSegmentShapes[s->id];

  for (int i = 0; i < 9; i++) {
    const int code = shape[i / 3][i % 3];
    if (code == kCodeNone) continue;
    const int slot = DemoCellImage(s, code, i);
    // The nine cells run row by row around the middle one: i = 5 is row 1, column 2, one step
    // right of the centre.
    const double ox = step * (i % 3 - 1);
    const double oy = step * (i / 3 - 1);

    const bool rotator = code == kCodeRotatorCw || code == kCodeRotatorCcw;
    double rx = ox, ry = oy;
    // The balloon sways on a circle of 10 pixels at three times the segment's angle: above its
    // cell at 0 degrees, to the right at 30. This is added before the turn below, so it turns
    // along with the cell.
    if (code == kCodeBalloon) {
      rx += 10 * std::sin(a3);
      ry += -10 * std::cos(a3);
    }
    double angle = 0;
    if (CellTurnsWithSegment(code, s->spin, s->phase)) {
      ScreenVectorTurn(s->angle, &rx, &ry);
      angle = s->angle;
    }
    angle += code == kCodeDroplet ? s->cellAngle[i] : CodeTurn(code);

    double l = -h, t = -h, r = h, b = h;
    if (code == kCodeStar && s->phase != kPhaseAbandoned && s->phase != kPhaseMysteryBad) {
      // The spin squeezes the star, twice as fast in width as in height: 12 leaves half sizes of
      // 13.6 and 19.6.
      const double k = s->spin;
      l = -h + k;
      r = h - k;
      t = -h + k / 2;
      b = h - k / 2;
    } else if (code == kCodeMorph) {
      // Frame values below -5 are held at 0 here, so the image can shrink but never exceeds its
      // full size.
      const double kv = std::fmax(s->cellFrame[0] + 5, 0);
      const double kh = std::fmax(s->cellFrame[2] + 5, 0);
      l = -h + kh;
      r = h - kh;
      t = -h + kv;
      b = h - kv;
    } else if (rotator && s->angle != 0) {
      const double k = (360 - s->angle) * 0.7;
      l = -h + k;
      r = h - k;
    }
    QuadDraw(SlotTexture(slot), X + rx, Y + ry, angle, l, t, r, b);

    if (code == kCodeBalloon) BalloonStringDraw(X, Y, ox, oy, s->angle, h);

    const int m = s->multipliers[i];
    if (m > 0) {
      double mx = ox, my = oy;
      // The marker's place turns with the segment even when the cell's own image stays upright.
      ScreenVectorTurn(s->angle, &mx, &my);
      MultiplierMarkerDraw(X + mx, Y + my, 0, m, 0.7);
    }
  }
}
