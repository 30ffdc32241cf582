// Practice rounds: the round table, each round's set-up and the checks that
// vet a generated sky or end a round.
#include <cstring>

#include "game/practice.h"
#include "game/score.h"
#include "placement/search.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "sky/lives.h"
#include "sky/sky.h"

// Sets up a practice round and later judges its field. TutorialRoundSetUp writes the table row's
// flags and the single life, then runs the builder chosen for that round. The builders here either
// scatter random pieces or draw a loop template and turn part of it into pieces in gSky; where
// chance can spoil a sky or a position, they redraw until it fits, so set-up reports no failure.
// TutorialGapCheck vets round 13's chain during that redrawing, while the two end checks read the
// field in play and end the round, or return and let it go on.
const tPracticeRound kPracticeRounds[kPracticeRoundCount + 1] = {
    {"", 0, 0, 0},
    {"Baby steps", 1, 1, 0},
    {"Rush hour", 0, 1, 0},
    {"Last stand", 0, 0, 0},
    {"A cloudy day", 1, 0, 0},
    {"Up, up and away", 1, 1, 0},
    {"Tarrak we go", 1, 0, 0},
    {"Fill in the blanks", 1, 0, 0},
    {"Be all you can be", 1, 0, 0},
    {"A sudden drop in temperature", 1, 1, 0},
    {"Heavy work", 1, 1, 0},
    {"Time for some math", 1, 1, 0},
    {"When you wish upon a star", 1, 0, 1},
    {"And now for something completely different", 1, 0, 0},
    {"A fine selection of combos", 1, 1, 1},
    {"Take control", 1, 1, 0},
};

// Round 4's droplet segments on offer.
static const int kRound4Droplets[14] = {26, 27, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88};

// Round 3 leaves this block in the middle empty.
constexpr int kRound3HoleMinX = 6;
constexpr int kRound3HoleMaxX = 10;
constexpr int kRound3HoleMinY = 3;
constexpr int kRound3HoleMaxY = 6;

// ---- small helpers over the field ----------------------------------------------------------

static void FieldTemplatesToPieces() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.templateKind == 0) continue;
      // The kind is moved, not copied, so no template is left under the new pieces.
      cell.kind = cell.templateKind;
      cell.templateKind = 0;
    }
}

// A random field cell: column first, then row.
static void FieldCellDraw(int &x, int &y) {
  x = Rand() % 15 + 1;
  y = Rand() % 8 + 1;
}

// Leaves the links between clouds alone; callers run SkyCloudLinksUpdate once after their last
// cloud.
static void CloudMake(int x, int y) {
  gSky[x][y].kind = kKindCloud;
  SkyCloudCreate(x, y);
}

// The gap of the chain through the piece at (x, y), measured with that
// piece taken away and put back as a single piece of the scratch layer.
static int PieceGapMeasure(int x, int y) {
  // Both callers use this while scanning the field, so the sky must come back unchanged: the kind
  // is saved here and restored before returning. A gap that SkyChainGap leaves unset reads as 0.
  tSkyCell &cell = gSky[x][y];
  const int kind = cell.kind;
  int length = 0, gap = 0;
  cell.kind = kKindEmpty;
  SkySegmentTryPlace(kind, x, y, 1, nullptr, 0, nullptr, nullptr, nullptr);
  SkyChainGap(x, y, kind, &length, &gap, 1);
  cell.kind = kind;
  return gap;
}

// ---- the round set-ups -----------------------------------------------------------------------

static void Round2SetUp() {
  // Gives 0 or 1 at even odds: a plain loop or one that crosses itself exactly once.
  const int crossings = Rand() % 2;
  LoopTemplateGenerate(15, 2, 2, 6, 8, true, 0, crossings);
  gTutorialClockRate = 0.2;
}

// A ring of random pieces and clouds round an empty middle.
static void Round3SetUp() {
  gTutorialClockRate = 1.0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      // Columns 6..10 and rows 3..6 stay empty, a block of 5 by 4 = 20 cells.
      if (x >= kRound3HoleMinX && x <= kRound3HoleMaxX && y >= kRound3HoleMinY && y <= kRound3HoleMaxY)
        continue;
      if (Rand() % 5 == 0)
        CloudMake(x, y);
      else
        gSky[x][y].kind = Rand() % 7 + 1;
    }
  SkyCloudLinksUpdate();
}

static void Round4SetUp() {
  // Draws may hit the same cell twice, and the later kind then replaces the earlier, so 25 is the
  // most pieces this gives, not an exact count.
  for (int i = 0; i < 25; i++) {
    const int kind = Rand() % 7 + 1;
    int x, y;
    FieldCellDraw(x, y);
    gSky[x][y].kind = kind;
  }
  // The length comes from the destination, so the droplet table must be at least as large as
  // gTutorialSegmentList and have the same element type.
  memcpy(gTutorialSegmentList, kRound4Droplets, sizeof gTutorialSegmentList);
}

// A long template partly filled, with wrong pieces that must stay.
static void Round5SetUp() {
  // Becomes true once a fixed piece differs from its template. Until then the whole field is
  // redrawn, since a round without a wrong piece would miss its point.
  bool changed = false;
  while (!changed) {
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        // Pieces and fixed marks of a rejected try must go, or they would lie outside the new
        // loop.
        gSky[x][y].templateKind = 0;
        gSky[x][y].kind = kKindEmpty;
        gSky[x][y].templateFixed = 0;
      }
    LoopTemplateGenerate(60, 0, 0, 0, 0, true, 0, 0);
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        tSkyCell &cell = gSky[x][y];
        const int t = cell.templateKind;
        if (t == 0) continue;
        // One template cell in five gets a fixed random piece. Of the other four fifths a quarter
        // get the right piece, again a fifth of the total, so about three fifths stay empty.
        if (Rand() % 5 == 0) {
          const bool straight = t == kKindHorizontal || t == kKindVertical;
          // Straight cells draw from 1..6 only: kind 7, the crossing, would differ from the
          // template yet still carry the straight line. A fixed piece can match its template by
          // chance, so it alone does not set changed.
          cell.kind = straight ? Rand() % 6 + 1 : Rand() % 7 + 1;
          cell.templateFixed = 1;
          if (cell.kind != t) changed = true;
        } else if (Rand() % 4 == 0) {
          cell.kind = t;
        }
      }
  }
}

// About half of a long loop as fixed pieces.
static void Round8SetUp() {
  LoopTemplateGenerate(50, 0, 0, 0, 0, false, 0, 0);
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.templateKind == 0) continue;
      if (Rand() % 2 == 0) {
        cell.kind = cell.templateKind;
        cell.fixed = 1;
      }
    }
  // Comes last because the loop above reads the templates to choose its pieces.
  TemplatesClear();
}

// A steel loop with seven holes; its templates stay.
static void Round10SetUp() {
  LoopTemplateGenerate(25, 0, 0, 6, 8, true, 0, 0);
  gTutorialSteelTurn = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      tSkyCell &cell = gSky[x][y];
      if (cell.templateKind == 0) continue;
      cell.kind = cell.templateKind;
      cell.ice = kIceSteel;
    }
  for (int hole = 0; hole < 7; hole++) {
    int x, y;
    // Redrawing until a piece is hit makes the seven holes distinct, since an earlier hole is
    // already empty.
    do FieldCellDraw(x, y);
    while (gSky[x][y].kind == kKindEmpty);
    gSky[x][y].kind = kKindEmpty;
    gSky[x][y].ice = kIceNone;
  }
}

// An open chain with four iced pieces, a plus of clouds and a block of them.
static void Round12SetUp() {
  LoopTemplateGenerate(30, 0, 0, 6, 8, true, -1, 0);
  gTutorialSteelTurn = 0;
  // Must precede the ice draws, which repeat until they hit a piece and would never end on an
  // empty field.
  FieldTemplatesToPieces();
  for (int ice = 1; ice <= kIceSteel; ice++) {
    int x, y;
    // Skipping cells that already have ice puts each level from 1 to kIceSteel on a piece of its
    // own.
    do FieldCellDraw(x, y);
    while (gSky[x][y].kind == kKindEmpty || gSky[x][y].ice != kIceNone);
    gSky[x][y].ice = ice;
  }
  int cx, cy;
  for (;;) {
    // The centre stays in columns 2..14 and rows 2..7, so the arms one cell away reach at most
    // columns 1..15 and rows 1..8.
    cx = Rand() % 13 + 2;
    cy = Rand() % 6 + 2;
    if (gSky[cx][cy].kind == kKindEmpty && gSky[cx + 1][cy].kind == kKindEmpty &&
        gSky[cx - 1][cy].kind == kKindEmpty && gSky[cx][cy + 1].kind == kKindEmpty &&
        gSky[cx][cy - 1].kind == kKindEmpty)
      break;
  }
  CloudMake(cx, cy);
  CloudMake(cx + 1, cy);
  CloudMake(cx - 1, cy);
  CloudMake(cx, cy + 1);
  CloudMake(cx, cy - 1);
  int bx, by;
  for (;;) {
    bx = Rand() % 14 + 1;
    by = Rand() % 7 + 1;
    // The plus is already on the sky, so this test also keeps the block off its clouds.
    if (gSky[bx][by].kind == kKindEmpty && gSky[bx + 1][by].kind == kKindEmpty &&
        gSky[bx][by + 1].kind == kKindEmpty && gSky[bx + 1][by + 1].kind == kKindEmpty)
      break;
  }
  CloudMake(bx, by);
  CloudMake(bx + 1, by);
  CloudMake(bx + 1, by + 1);
  CloudMake(bx, by + 1);
  SkyCloudLinksUpdate();
}

// An open chain whose ends lie far apart.
static void Round13SetUp() {
  gTutorialClockRate = 1.0;
  do {
    // TutorialGapCheck measures from the first piece it finds, so a leftover of a rejected chain
    // could be measured in place of the new one.
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
        gSky[x][y].templateKind = 0;
        gSky[x][y].kind = kKindEmpty;
      }
    LoopTemplateGenerate(30, 0, 0, 0, 0, true, -1, 0);
    FieldTemplatesToPieces();
  } while (!TutorialGapCheck());
}

void TutorialRoundSetUp(int round) {
  // An unknown round returns before lives, flags or sky are touched, and the table is never read
  // out of range.
  if (round < 1 || round > kPracticeRoundCount) return;
  const tPracticeRound &rules = kPracticeRounds[round];
  LivesSet(1);
  gSettings.gameModes[kModeTimeless] = rules.timeless;
  gTutorialNoBonuses = !rules.bonuses;
  gTutorialTemplates = rules.templates;
  switch (round) {
    case kRoundCrossings: TutorialSkyCrossings(); break;
    case kRoundRushHour: Round2SetUp(); break;
    case kRoundLastStand: Round3SetUp(); break;
    case kRoundClouds: Round4SetUp(); break;
    case kRoundBalloons: Round5SetUp(); break;
    case kRoundGroups: TutorialSkyGroups(); break;
    case kRoundBlanks: TutorialSkyBlanks(); break;
    case kRoundFixedPieces: Round8SetUp(); break;
    // Only the flag is cleared here: TutorialSkyFrost also spawns a segment, which is too early
    // during set-up, and sets the flag to 1 when its sky is done.
    case kRoundFrost: gTutorialFrostReady = 0; break;
    case kRoundSteel: Round10SetUp(); break;
    case kRoundSums: TutorialSkyFixed(0); break;
    case kRoundStar: Round12SetUp(); break;
    case kRoundMystery: Round13SetUp(); break;
    case kRoundCombos:
      TutorialSkyCombos();
      gTutorialClockRate = 0;
      break;
    case kRoundScatter: TutorialSkyScatter(); break;
  }
}

// ---- checks ----------------------------------------------------------------------------

uint8_t TutorialGapCheck() {
  // One piece is enough because round 13's sky is a single chain. A gap of 5 fails and 6 passes;
  // an empty field returns 0 and is drawn again.
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].kind != kKindEmpty) return PieceGapMeasure(x, y) > 5;
  return 0;
}

void TutorialRound8EndCheck() {
  bool fixedLeft = false;
  for (int x = kFieldMinX; x <= kFieldMaxX && !fixedLeft; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].kind != kKindEmpty && gSky[x][y].fixed) {
        fixedLeft = true;
        break;
      }
  if (!fixedLeft) {
    RoundEndWon();
    return;
  }
  // Any piece counts here, fixed or not: a single nonzero gap keeps the round going, and the loss
  // needs a gap of 0 from every one.
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].kind != kKindEmpty && PieceGapMeasure(x, y) != 0) return;
  RoundEndLost();
}

void TutorialRound6EndCheck() {
  bool broken = false;
  for (int g = 1; g <= 9; g++) {
    int pieces = 0;
    // Layer 0 holds each cell's group number and layer 1 the group's starting piece count at [g -
    // 1][0], both written by GroupScramble.
    for (int x = kFieldMinX; x <= kFieldMaxX; x++)
      for (int y = kFieldMinY; y <= kFieldMaxY; y++)
        if (gTutorialGroups[0][x][y] == g && gSky[x][y].kind != kKindEmpty) pieces++;
    // A group with no pieces left is neither whole nor broken, so a field with all groups gone is
    // not lost here.
    if (pieces == 0) continue;
    // With a starting count of 8, 8 pieces left end the check at once, while 5 left mark the group
    // as broken and the search goes on.
    if (pieces >= gTutorialGroups[1][g - 1][0]) return;  // a whole group: the round goes on
    broken = true;
  }
  if (broken) RoundEndLost();
}
