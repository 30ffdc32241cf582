// Score and bonus popups: spawning, the per-step rise and fade, and the
// drawing of the digit images and the bonus text spans.
#include "render/popups.h"

#include <cstdio>
#include <cstring>

#include "game/score.h"
#include "platform/rand.h"
#include "render/draw_internal.h"
#include "render/effect_pools.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/textures.h"

// The bonus text images: rows of 25 texels in 128-texel squares.
static const int kTexSmallTexts2 = kTexSmallTexts1 + 1;
// The text images are addressed as consecutive slots, so the slot numbering has to keep all four
// together and in this order.
static const int kTexSmallTexts3 = kTexSmallTexts1 + 2;
static const int kTexSmallTexts4 = kTexSmallTexts1 + 3;

// Where a bonus name lies in the text images: image slot, texel span of a
// row, and the x offset that lines the names up.
struct tBonusName {
  int slot;
  // Texel columns of the image. BonusPopupDraw also passes them as the left and right edges of the
  // quad, which keeps the text unscaled.
  int span0, span1;
  int row;
  // Has to cancel span0, since that also shifts the quad: kind 4 starts at 70 - 71 = -1 and kind 0
  // at 0 + 1 = 1.
  int xOffset;
};

// The combo or multiplier total (kind -1) by the value row's look.
static const tBonusName kComboName50 = {kTexSmallTexts3, 0, 79, 3, 2};
static const tBonusName kComboName51 = {kTexSmallTexts3, 0, 79, 2, 2};

// The eighteen bonuses, kinds 0..17.
static const tBonusName kBonusNames[18] = {
    {kTexSmallTexts1, 0, 64, 0, 1},     {kTexSmallTexts1, 0, 80, 1, 0},
    {kTexSmallTexts1, 0, 128, 2, 0},    {kTexSmallTexts1, 0, 128, 3, 1},
    {kTexSmallTexts3, 70, 128, 1, -71}, {kTexSmallTexts1, 80, 128, 1, -82},
    {kTexSmallTexts1, 0, 128, 4, 0},    {kTexSmallTexts2, 80, 128, 3, -75},
    {kTexSmallTexts3, 75, 128, 0, -74}, {kTexSmallTexts2, 0, 128, 0, -1},
    {kTexSmallTexts2, 0, 128, 1, -1},   {kTexSmallTexts1, 64, 128, 0, -62},
    {kTexSmallTexts2, 0, 50, 2, -1},    {kTexSmallTexts2, 55, 128, 2, -51},
    {kTexSmallTexts2, 0, 75, 3, 0},     {kTexSmallTexts2, 0, 128, 4, -1},
    {kTexSmallTexts3, 0, 75, 0, 1},     {kTexSmallTexts3, 0, 70, 1, 1},
};

static double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The popups' own pace: half speed unless the score is accelerated.
static double PopupPace(double dt) { return gSettings.accelerateScore ? dt : dt * 0.5; }

// ---- spawning ----------------------------------------------------------------------

void ScorePopupSpawn(double x, double y, int value, uint8_t wobble, uint8_t red) {
  // Takes the first free record; when none is free the popup is silently dropped.
  tScorePopup* p = nullptr;
  for (int i = 0; i < kScorePopupCount && !p; i++) {
    if (!gScorePopups[i].active) p = &gScorePopups[i];
  }
  if (!p) return;
  // Clears the motion left by the record's last popup. The digits also have zero size until the
  // first ScorePopupUpdate lays them out.
  memset(p, 0, sizeof(*p));

  if (gTutorialRound == kRoundSums) {
    p->x = x;
  } else {
    // Longer numbers need wider margins, so six digits are held to 115..705 and seven or more to
    // 125..695. A value of 250000 at x = 100 moves to 115.
    p->x = Clamp(x, 90, 720);
    if (p->x < 125 && value > 999999) p->x = 125;
    else if (p->x < 115 && value > 99999) p->x = 115;
    else if (p->x > 695 && value > 999999) p->x = 695;
    else if (p->x > 705 && value > 99999) p->x = 705;
  }
  p->y = Clamp(y, 140, 400);

  p->active = 1;
  p->value = value;
  snprintf(p->text, sizeof(p->text), "%d", value);
  p->count = (int)strlen(p->text);
  if (p->count > 15) p->count = 15;
  // A minus sign becomes -3 here. ScorePopupDraw skips it, but it still takes up a place in the
  // row.
  for (int i = 0; i < p->count; i++) p->digits[i].digit = p->text[i] - '0';
  p->big = value > 999 ? 1 : 0;
  // Life runs down by the plain dt, not by PopupPace, so the slower pace is given twice the ticks.
  p->life = gSettings.accelerateScore ? 70 : 140;
  p->red = red;

  // Starting scales only; ScaleEase brings both axes to 1 within about ten ticks.
  static const double kScaleStyles[5][2] = {{0.1, 0.1}, {1, 0.1}, {0.1, 1}, {0.1, 2}, {2, 0.1}};
  const int style = RandMod(5);
  p->scaleX = kScaleStyles[style][0];
  p->scaleY = kScaleStyles[style][1];

  if (!wobble) return;
  const int chance = RandMod(10);
  // One popup in ten gets past this, and a red one never does.
  if (chance != 0 || red) return;
  static const double kTilts[8] = {1, -1, 5, -5, 10, -10, 20, -20};
  const int tilt = RandMod(9);
  if (tilt < 8) {
    // The same value is both start and speed, so the tilt moves away from 0 and never back through
    // it. At half pace, 20 grows by 10 per tick and reaches 360 after 34 ticks, where the update
    // ends it.
    p->tilt = kTilts[tilt];
    p->tiltSpeed = kTilts[tilt];
    return;
  }
  // A still tilt, and with it perhaps one turn of each digit.
  const int t = RandMod(5);
  p->tilt = (t - 2) * 10;
  p->tiltSpeed = 0;
  // A nonzero spin is what starts the turn: the update adds to it until 360 and then resets it to
  // 0.
  const int spin = RandMod(3);
  if (spin == 0) p->spin = 10;
}

void BonusPopupSpawn(double x, double y, int kind, uint8_t alt, double value) {
  for (int i = 0; i < kBonusPopupCount; i++) {
    tBonusPopup* p = &gBonusPopups[i];
    if (p->active) continue;
    memset(p, 0, sizeof(*p));
    p->x = Clamp(x + 10, 100, 620);
    p->y = Clamp(y + 80, 220, 480);
    p->speed = 0;
    p->active = 1;
    // Picks the image of the value row. For kind -1, 51 also means that the row is left out and
    // the number moves up beside the name.
    p->variant = alt ? 50 : 51;
    p->kind = kind;
    p->value = value;
    p->life = gSettings.accelerateScore ? 80 : 160;
    return;
  }
}

// ---- update ------------------------------------------------------------------------

// Eases a scale toward 1 without passing it.
static double ScaleEase(double scale, double dt) {
  if (scale < 1) {
    scale += 0.1 * dt;
    // Without this stop the scale would keep hopping back and forth across 1.
    if (scale > 1) scale = 1;
  } else if (scale > 1) {
    scale -= 0.1 * dt;
    if (scale < 1) scale = 1;
  }
  return scale;
}

void ScorePopupUpdate(tScorePopup* p, double dt) {
  const double f = PopupPace(dt);
  const double pitch = p->big ? 21 : 16;
  const int n = p->count;
  for (int i = 0; i < n && i < 15; i++) {
    tPopupDigit& d = p->digits[i];
    // Four big digits at full scale lie at -42, -21, 0 and 21. The offsets use the scale from
    // before this step's easing.
    d.xOffset = pitch * p->scaleX * i - pitch * p->scaleX * n / 2;
    d.yOffset = 0;
    d.width = 64 * p->scaleX;
    d.height = 64 * p->scaleY;
  }
  p->y -= p->speed * f;
  if (p->speed < 1.5) p->speed += 0.05 * dt;
  p->life -= dt;
  if (p->life <= 0) {
    p->active = 0;
    return;
  }
  p->scaleX = ScaleEase(p->scaleX, dt);
  p->scaleY = ScaleEase(p->scaleY, dt);
  if (p->spin > 0) {
    p->spin += 10 * f;
    if (p->spin >= 360) p->spin = 0;
  }
  if (p->tilt != 0) {
    p->tilt += p->tiltSpeed * f;
    if (p->tilt >= 360 || p->tilt <= -360) p->tilt = 0;
  }
}

void BonusPopupUpdate(tBonusPopup* p, double dt) {
  p->y -= p->speed * PopupPace(dt);
  if (p->speed < 3) p->speed += 0.1 * dt;
  p->life -= dt;
  if (p->life <= 0) p->active = 0;
}

void ScorePopupsUpdate(double dt) {
  for (int i = 0; i < kScorePopupCount; i++) {
    if (gScorePopups[i].active) ScorePopupUpdate(&gScorePopups[i], dt);
  }
}

void BonusPopupsUpdate(double dt) {
  for (int i = 0; i < kBonusPopupCount; i++) {
    if (gBonusPopups[i].active) BonusPopupUpdate(&gBonusPopups[i], dt);
  }
}

// ---- drawing -----------------------------------------------------------------------

void ScorePopupDraw(const tScorePopup* p) {
  const int base = p->big ? kTexDigit0 : kTexDigitL0;
  // Full strength until the last 20 ticks, then a linear fade to nothing.
  const double alpha = p->life < 20 ? p->life / 20 : 1;
  const double g = p->red ? 0.5 : 1;
  for (int i = 0; i < p->count && i < 15; i++) {
    const tPopupDigit& d = p->digits[i];
    if (d.digit < 0 || d.digit > 9) continue;  // only digits have images
    double dx = d.xOffset, dy = d.yOffset;
    // Turning the offsets tilts the row as a whole about the popup's position, while spin, added
    // below, turns each digit about its own place.
    ScreenVectorTurn(p->tilt, &dx, &dy);
    const double left = Trunc(-d.width / 2);
    const double right = left + Trunc(d.width);
    const double top = -(Trunc(-d.height / 2) + Trunc(d.height));
    const double bottom = -Trunc(-d.height / 2);
    QuadDraw(SlotTexture(base + d.digit), p->x + dx, p->y + dy, p->tilt + p->spin, left, top, right,
             bottom, 0, 0, 1, 1, 1, g, g, alpha);
  }
}

// One 1:1 span of a 25-texel text row, from left to right of the anchor and
// from 25 pixels above it down to it.
static void TextSpanDraw(int slot, double x, double y, int span0, int span1, int row, double left,
                         double right, double alpha) {
  // Row 4 covers texels 100 to 125 of 128. Callers must keep right - left equal to span1 - span0,
  // or the text is stretched.
  QuadDraw(SlotTexture(slot), x, y, 0, left, -25, right, 0, span0 / 128.0, 25.0 * row / 128.0,
           span1 / 128.0, 25.0 * (row + 1) / 128.0, 1, 1, 1, alpha);
}

void BonusPopupDraw(const tBonusPopup* p) {
  const double k = gSettings.accelerateScore ? 1 : 2;
  const double life = p->life;
  // The name fades in over the first 40 * k ticks and out over the last 30. With k = 2 the life
  // starts at 160, so alpha is 0 at 160, 0.5 at 120 and 1 from 80 down. The value row below does
  // the same over 30 * k and 25 ticks.
  double nameAlpha = 1;
  if (life < 30)
    nameAlpha = life / 30;
  else if (life >= 40 * k)
    nameAlpha = (80 * k - life) / (40 * k);
  double rowAlpha = 1;
  if (life < 25)
    rowAlpha = life / 25;
  else if (life >= 50 * k)
    rowAlpha = (80 * k - life) / (30 * k);

  // Stays null for a kind outside -1..17; the number is still drawn then.
  const tBonusName* name = nullptr;
  if (p->kind == -1)
    name = p->variant == 50 ? &kComboName50 : &kComboName51;
  else if (p->kind >= 0 && p->kind < 18)
    name = &kBonusNames[p->kind];
  if (name) {
    TextSpanDraw(name->slot, p->x - 66 + name->xOffset, p->y - 38, name->span0, name->span1,
                 name->row, name->span0, name->span1, nameAlpha);
  }

  const bool totalOnly = p->kind == -1 && p->variant == 51;
  if (!totalOnly) {
    if (p->variant == 50)
      TextSpanDraw(kTexSmallTexts3, p->x - 66, p->y - 20, 0, 128, 4, 0, 128, rowAlpha);
    else
      TextSpanDraw(kTexSmallTexts4, p->x - 66, p->y - 20, 0, 128, 0, 0, 128, rowAlpha);
  }

  char text[15];
  // The stored value is the part above 1, so 0.5 reads 1.5.
  snprintf(text, sizeof(text), "%.1f", p->value + 1);
  // The raised line is y - 38, the same as the name's.
  const double line = totalOnly ? p->y - 21 - 17 : p->y - 21;
  double pen = 0;
  for (int i = 0; text[i]; i++) {
    const double base = p->x + 20 + pen + (totalOnly ? 9 : 0);
    const char c = text[i];
    if (c == '.') {
      TextSpanDraw(kTexSmallTexts3, base, line, 64, 128, 3, -30, 34, nameAlpha);
      pen += 6;
    } else if (c >= '0' && c <= '9') {
      // The digit cells are 12 texels wide and run from 1 to 9 with 0 last, so 1 is at 0..12 and 0
      // at 108..120.
      const int d = c == '0' ? 10 : c - '0';
      TextSpanDraw(kTexSmallTexts4, base, line, 12 * d - 12, 12 * d, 1, -12, 0, nameAlpha);
      // A digit before the point gets 2 pixels more. For 1.5 the pen stands at 0, 10 and 16. After
      // the last digit the look ahead reads the terminator, which is still inside text.
      pen += text[i + 1] == '.' ? 10 : 8;
    }
  }
}

void ScorePopupsDraw() {
  for (int i = 0; i < kScorePopupCount; i++) {
    if (gScorePopups[i].active) ScorePopupDraw(&gScorePopups[i]);
  }
}

void BonusPopupsDraw() {
  for (int i = 0; i < kBonusPopupCount; i++) {
    if (gBonusPopups[i].active) BonusPopupDraw(&gBonusPopups[i]);
  }
}
