// Bringing the next segment into the sky: start cell, the choice loop with
// the frequency filters and the helpful-mode search, then frozen, steel and
// multiplier pieces and the start position.
#include <cstring>

#include "game/score.h"
#include "placement/placement.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/generator.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "sky/specials_internal.h"
#include "sky/steer.h"

static bool Fall() { return gSettings.gameType == kGameTypeFall; }

// Sets the drawn position together with its target, so the segment stands at the new place at once
// instead of gliding there.
static void BoxPlace(int x, int y) {
  gSegment.x = x;
  gSegment.y = y;
  gSegment.targetX = gSegment.drawX = 50.0 * x + 50;
  gSegment.targetY = gSegment.drawY = 50.0 * y + 50;
}

// The frequency filter of the regular game: 1 when the id may pass.
static bool FrequencyPasses(int id) {
  int setting;
  if (id == kSegStar) setting = FrequencyGet(kFreqStars);
  else if (id == kSegStraightExpander || id == kSegCrossingExpander || id == kSegCurveExpander)
    setting = FrequencyGet(kFreqExpanders);
  else if (id == kSegRotator) setting = FrequencyGet(kFreqRotators);
  else if (id == kSegBalloon) setting = FrequencyGet(kFreqBalloons);
  else if (SegmentIsDroplet(id)) setting = FrequencyGet(kFreqDroplets);
  else return true;
  if (setting == 0) return false;
  // Setting 1 drops about half of the choices that reach this point; settings above 1 let them all
  // through.
  if (setting == 1) return RandMod(2) != 0;
  return true;
}

// One pass of the choice loop; 1 when the id is accepted.
static bool ChoiceAccepted(int id) {
  // The id has to be in gSegment first, because the move by (0, 0) tries the current segment where
  // it stands.
  gSegment.id = id;
  if (!SegmentMove(0, 0, 1)) return false;
  if (gSettings.gameType != kGameTypeRegular) return true;
  if (!FrequencyPasses(id)) return false;
  if (ModeOn(kModeHelpful)) {
    // Cleared before each search, so that a place found for an earlier, refused id cannot count
    // for this one. A game over also accepts the id, which ends the choice loop.
    gOverride.found = 0;
    HelpfulOverrideFind(id);
    return gOverride.found || gScore.gameOver;
  }
  return true;
}

// Ice of the frozen setting for a segment that is not forced into winter ice.
static int FrozenIce() {
  int f = FrequencyGet(kFreqFrozen);
  if (f < 1 || f > 4 || SegmentIsSpecial(gSegment.id)) return 0;
  static const int kBias[4] = {100, 0, -25, -50};
  static const int kLeastDifficulty[4] = {3, 3, 0, 0};
  int difficulty = gSettings.difficulty;
  if (difficulty < kLeastDifficulty[f - 1]) return 0;
  // The setting picks the size of the draw: 200, 100, 75 or 50 for settings 1..4. With setting 2,
  // difficulty 4 and level 10, r is 0..99 and m is 2, so the segment freezes when r is below 20.
  int r = RandMod(100 + kBias[f - 1]);
  int m = difficulty - 2 > 1 ? difficulty - 2 : 1;
  if (r >= m * gScore.level) return 0;
  int d = difficulty < 3 ? 3 : (difficulty == 3 ? 2 : 1);
  int q = gScore.level / d;
  // Ice from this setting stays within 1..3, since 4 would mean steel.
  if (q > 3) q = 3;
  return 1 + RandMod(q);
}

// Multiplier piece over the non-empty cells in template order; 1 when one
// was given.
static bool MultiplierGive() {
  // Goes through the cells row by row and stops at the first hit, so a segment carries at most one
  // multiplier. Each later draw for a cell is made only when the one before it missed.
  int (*shape)[3] = SegmentShapeGet();
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) {
      if (shape[r][c] == 0) continue;
      int *slot = &gSegment.multipliers[3 * r + c];
      if (Fall()) {
        if (RandMod(50) == 0) *slot = 3;
        else if (RandMod(100) == 0) *slot = 2;
        else if (RandMod(200) == 0) *slot = 1;
      } else {
        if (RandMod(250) == 0) {
          *slot = 3;
          // SegmentSpawn takes 1 off in the same call, so a cooldown of 10 keeps the next 9
          // segments without a multiplier and the tenth may get one again.
          gScore.multiplierCooldown = 10;
        } else if (RandMod(500) == 0) {
          *slot = 2;
          gScore.multiplierCooldown = 15;
        } else if (RandMod(1000) == 0) {
          *slot = 1;
          gScore.multiplierCooldown = 20;
        }
      }
      if (*slot != 0) return true;
    }
  }
  return false;
}

// Runs after the ice and multiplier steps: it replaces frozen ice with steel, but leaves a segment
// with a multiplier alone.
static void SteelApply(bool multiplierGiven) {
  int setting = FrequencyGet(kFreqSteel);
  int b = 0, least = 4;
  if (setting == 1) b = 100;
  if (setting == 3) {
    b = -25;
    least = 0;
  }
  if (setting == 4) {
    b = -50;
    least = 0;
  }
  // Ids 0..2 are the single pieces; larger shapes draw from a wider range and so turn to steel
  // less often. With setting 3, id 5, difficulty 5 and level 10, r is 0..274 and m is 2, so steel
  // comes when r is below 20.
  if (gSegment.id > 2) b += 100;
  if (setting == 0 || multiplierGiven || !SegmentIsPath(gSegment.id) ||
      gSettings.difficulty < least)
    return;
  int r = RandMod(200 + b);
  int m = gSettings.difficulty - 3 > 1 ? gSettings.difficulty - 3 : 1;
  if (r < m * gScore.level) gSegment.ice = kIceSteel;
}

static void MouseStart() {
  int (*shape)[3] = SegmentShapeGet();
  // The box may overlap the border only with an empty template column or row. A filled right
  // column must land on sky column 15 at most, so x stops at 13; with that column empty, x may be
  // 14.
  int minX = ShapeColumnHasCell(shape, 0) ? 1 : 0;
  int maxX = ShapeColumnHasCell(shape, 2) ? 13 : 14;
  int minY = ShapeRowHasCell(shape, 0) ? 1 : 0;
  int maxY = ShapeRowHasCell(shape, 2) ? 6 : 7;
  if (!Fall()) {
    // Picks the box whose target lies nearest the mouse: 175..224 all give column 3, whose targetX
    // is 200. In Fall the column chosen earlier stays and only the row follows the mouse.
    int x = (gMousePos[0] - 25) / 50;
    x = x < minX ? minX : (x > maxX ? maxX : x);
    gSegment.x = x;
    gSegment.targetX = gSegment.drawX = 50.0 * x + 50;
  }
  int y = (gMousePos[1] - 25) / 50;
  y = y < minY ? minY : (y > maxY ? maxY : y);
  gSegment.y = y;
  gSegment.targetY = gSegment.drawY = 50.0 * y + 50;
}

static int DropletCellsCount() {
  int (*shape)[3] = SegmentShapeGet();
  int n = 0;
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) n += shape[r][c] == kCodeDroplet;
  return n;
}

void SegmentSpawn() {
  gScore.fallBlocked = 0;
  memset(&gSegment, 0, sizeof(gSegment));

  // Columns 1..12 and rows 1..5 keep the whole 3x3 box inside the field, whatever the template or
  // its orientation.
  int x = 1 + RandMod(12);
  int y = 1 + RandMod(5);
  BoxPlace(x, y);
  for (int i = 0; i < 9; i++) {
    gSegment.cellClock[i] = RandMod(8);
    gSegment.multipliers[i] = 0;
  }

  if (Fall()) {
    gScore.segments += 1;
    gSegment.phase = kPhaseSteering;
  }

  SampleStop(kSoundTickTock);
  gScore.clock = 0;
  gScore.clockWarned = 0;

  // The choice loop. It is not entered once the game is over, and stops
  // as soon as a refused choice has ended the game (a Fall entry is then
  // refused for good). After kSpawnChoiceTries refusals the plainest
  // segment comes, or the sky-full game over.
  if (!gScore.gameOver) {
    bool accepted = false;
    for (int tries = 0; tries < kSpawnChoiceTries && !accepted; tries++) {
      int id = SegmentChoose();
      accepted = ChoiceAccepted(id);
      if (gScore.gameOver) break;
    }
    if (!accepted && !gScore.gameOver) gSegment.id = PlainestSegment();
  }

  // Ice, multiplier and steel are settled in this order because each step looks at the one before:
  // outside Fall only an unfrozen path segment can get a multiplier, and a multiplier rules out
  // random steel.
  bool regular = gSettings.gameType == kGameTypeRegular && gTutorialRound == kRoundNone;
  bool path = SegmentIsPath(gSegment.id) != 0;
  if (regular) {
    if (path && ModeOn(kModeWinter)) {
      gSegment.ice = 1 + RandMod(3);
    } else {
      gSegment.ice = FrozenIce();
    }
  }

  bool multiplierGiven = false;
  if (Fall()) {
    if (path) multiplierGiven = MultiplierGive();
  } else if (gTutorialRound == kRoundNone && path && gSegment.ice == 0 && gScore.multiplierCooldown == 0) {
    multiplierGiven = MultiplierGive();
  }

  if (gTutorialRound == kRoundSteel && gTutorialSteelTurn) gSegment.ice = kIceSteel;

  if (gScore.multiplierCooldown > 0) gScore.multiplierCooldown--;
  if (Fall()) gScore.multiplierCooldown = 0;

  if (regular) SteelApply(multiplierGiven);

  bool helpful = ModeOn(kModeHelpful);
  // The type is compared because the segment finally taken may differ from the one the search was
  // made for, as when PlainestSegment supplies it.
  if (helpful && gOverride.type == gSegment.id && gOverride.found) BoxPlace(gOverride.x, gOverride.y);

  // Comes after the helpful placement and overrides it, except while helpful mode plays by itself.
  if (gSettings.mouseControl && !(helpful && gAutoPlay)) MouseStart();

  // For a star targetAngle is the spin speed, and its sign depends on the column, so the position
  // must be final by now.
  if (gSegment.id == kSegStar) gSegment.targetAngle = gSegment.x < 7 ? 1 : -1;
  if (gSegment.id == kSegMorph) {
    for (int i = 0; i < 9; i++) gSegment.cellClock[i] = 0;
  }

  // Feeds the timeless balance that SegmentAdmitCheck reads: while clouds remain, a star is
  // refused as long as six times starsOnClouds exceeds dropletCells. After one star on clouds, six
  // droplet cells must come first.
  if (ModeOn(kModeTimeless) && gTutorialRound == kRoundNone) {
    if (gSegment.id == kSegStar && SkyHasCloud()) gScore.starsOnClouds++;
    else gScore.dropletCells += DropletCellsCount();
  }

  // The copy has to be taken before the clear, which keeps this result from leaking into the next
  // spawn.
  OverrideCopy = gOverride;
  memset(&gOverride, 0, sizeof(gOverride));
}

// ---- the admit check ----------------------------------------------------------------------

// Whether template id fits somewhere in its current orientation.
static bool TemplateFitsNow(int id) {
  int (*shape)[3] = gSegmentShapes[id];
  for (int y0 = 0; y0 <= 8; y0++) {
    for (int x0 = 0; x0 <= 16; x0++) {
      bool fits = true;
      for (int r = 0; r < 3 && fits; r++) {
        for (int c = 0; c < 3 && fits; c++) {
          int code = shape[r][c];
          if (code == 0) continue;
          int sx = x0 + c, sy = y0 + r;
          // Must precede the read of gSky, since x0 + c can reach 18 while the last column is 17.
          if (!SkyCellInField(sx, sy)) {
            fits = false;
            break;
          }
          int kind = gSky[sx][sy].kind;
          // Droplets may cover path pieces, kinds 1..7, but not clouds or gold; other codes need
          // an empty cell.
          fits = code == kCodeDroplet ? kind <= kKindCrossing : kind == kKindEmpty;
        }
      }
      if (fits) return true;
    }
  }
  return false;
}

// Tests the cheap refusals first, then what a special piece needs to act on, and only then
// searches for room. The search can leave the template turned, so a call may change gSegmentShapes
// even though it reads like a query.
uint8_t SegmentAdmitCheck(int id) {
  if (id < 0 || id >= kSegmentCount) return 0;
  if (gTutorialRound != kRoundNone && gTutorialRound != kRoundClouds) {
    if (gTutorialTemplates) return gScore.gameOver ? 1 : TemplateSegmentFits(id);
    if (SegmentIsSpecial(id)) return 0;
  }
  if (id == kSegCrossing && gScore.crossingCooldown != 0) return 0;
  if (id == kSegStar) {
    if (gScore.starCooldown != 0) return 0;
    if (gScore.starCountdown == 1 || gScore.starCountdown == 2) return 0;
    if (ModeOn(kModeTimeless) && 6 * gScore.starsOnClouds > gScore.dropletCells &&
        SkyCloudsCount() > 0)
      return 0;
  }
  if (id == kSegStar || id == kSegHeart || id == kSegMystery) return 1;
  if (id == kSegStraightExpander || id == kSegCrossingExpander || id == kSegCurveExpander ||
      id == kSegMorph)
    return SkyHasEmptyCell();
  if (id == kSegRotator) return SkyHasRotatablePiece();
  if (id == kSegBalloon) return SkyHasUnfrozenPiece();
  if (ModeOn(kModeVicious) && SegmentIsSingle(id) && SkyHasEmptyPair()) return 0;

  // A template that fits nowhere has made four quarter turns and is back as it was. One that fits
  // keeps the fitting orientation in helpful mode; otherwise random turns follow, so it need not
  // arrive in the orientation that fitted.
  for (int turn = 0; turn < 4; turn++) {
    if (TemplateFitsNow(id)) {
      if (!ModeOn(kModeHelpful)) TemplateRandomTurns(id);
      return 1;
    }
    SegmentTemplateRotate(id);
  }
  return 0;
}
