// Practice-round progress: what a resolution call that found loops does to
// the running practice round (its templates, its stage and its end).
#include "game/score.h"
#include "render/effect_pools.h"
#include "platform/rand.h"
#include "sky/drop.h"
#include "game/gameover.h"
#include "game/practice.h"
#include "sky/lives.h"
#include "sky/loops_call.h"
#include "sky/sky.h"

static void LevelStep() {
  gScore.level += 1;
  gLevelUps += 1;
  LevelChangeBurstStart(0);
}

// Template kinds of every field cell back to 0.
static void FieldTemplatesClear() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) gSky[x][y].templateKind = 0;
}

// Copies template layer 0..3 into the template kinds of the field.
static void LayerCopy(int layer) {
  if (layer < 0 || layer > 3) return;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      gSky[x][y].templateKind = gTutorialGroups[layer][x][y];
}

// Template kind k at the cell whose column and row are the first two bytes
// of the layer.
static void LayerCellMark(int layer, int kind) {
  const int x = gTutorialGroups[layer][0][0];
  const int y = gTutorialGroups[layer][0][1];
  if (SkyCellInField(x, y)) gSky[x][y].templateKind = (uint8_t)kind;
}

static void TemplateBlockClear(int x0, int x1, int y0, int y1) {
  for (int x = x0; x <= x1; x++)
    for (int y = y0; y <= y1; y++) gSky[x][y].templateKind = 0;
}

static void RoundOneStep() {
  if (gScore.level == 5) {
    RoundEndWon();
    FieldTemplatesClear();
    return;
  }
  LevelStep();
  switch (gScore.level) {
    case 2:
      LayerCopy(0);
      LayerCellMark(2, kKindCrossing);
      LayerCellMark(3, kKindCrossing);
      break;
    case 3:
      LayerCopy(1);
      break;
    case 4:
      LoopTemplateGenerate(20, 3, 3, 6, 10, true, 0, 1);
      break;
    case 5:
      TemplatesClear();
      gTutorialTemplates = 0;
      break;
  }
}

static void RoundTwoStep() {
  const int a = RandMod(2);
  const int b = RandMod(15);
  LoopTemplateGenerate(15 + b, 0, 0, 0, 0, true, 0, a == 1);
  gTutorialClockRate += 0.2;
  LevelStep();
}

static void RoundNineStep() {
  LevelStep();
  if (gScore.level <= 4) {
    LayerCopy(4 - gScore.level);
    return;
  }
  RoundEndWon();
  gTutorialTemplates = 0;
  FieldTemplatesClear();
}

// Round 11 opens the next missing piece's template after each loop and
// shows a fixed popup that adds nothing to the score.
static void RoundElevenStep() {
  switch (gScore.loops) {
    case 1:
      TemplateBlockClear(2, 3, 2, 4);
      gSky[8][4].templateKind = 6;
      ScorePopupSpawn(150, 200, 100, 0, 0);
      break;
    case 2:
      TemplateBlockClear(7, 8, 2, 4);
      gSky[14][4].templateKind = 6;
      ScorePopupSpawn(400, 200, 200, 0, 0);
      break;
    case 3:
      TemplateBlockClear(13, 14, 2, 4);
      ScorePopupSpawn(700, 200, 300, 0, 0);
      TutorialSkyFixed(1);
      break;
    case 4:
      TemplateBlockClear(2, 3, 5, 7);
      gSky[8][7].templateKind = 6;
      ScorePopupSpawn(150, 350, 800, 0, 0);
      break;
    case 5:
      TemplateBlockClear(7, 8, 5, 7);
      gSky[14][7].templateKind = 6;
      ScorePopupSpawn(400, 350, 700, 0, 0);
      break;
    case 6: {
      static const int kCleared[5][2] = {{5, 6}, {10, 6}, {10, 7}, {11, 6}, {11, 7}};
      TemplateBlockClear(13, 14, 5, 7);
      ScorePopupSpawn(700, 350, 100, 0, 0);
      for (const auto &c : kCleared) {
        gSky[c[0]][c[1]].templateKind = 0;
        gSky[c[0]][c[1]].kind = kKindEmpty;
      }
      gTutorialTemplates = 0;
      RoundEndWon();
      break;
    }
  }
}

static void RoundFourteenStep() {
  if (gScore.loops > 3) {
    FieldTemplatesClear();
    gTutorialTemplates = 0;
    return;
  }
  gTutorialClockRate += 1.0;
  const int stage = (int)gTutorialClockRate;
  if (stage >= 1 && stage <= 3) LayerCopy(stage - 1);
}

void PracticeLoopProgress() {
  switch (gTutorialRound) {
    case 1:
      RoundOneStep();
      break;
    case 2:
      RoundTwoStep();
      break;
    case 5:
      RoundEndWon();
      FieldTemplatesClear();
      break;
    case 7:
      if (!SkyHasLoopPiece()) RoundEndWon();
      break;
    case 9:
      RoundNineStep();
      break;
    case 10:
      if (!SkyHasLoopPiece()) {
        RoundEndWon();
        FieldTemplatesClear();
      }
      break;
    case 11:
      RoundElevenStep();
      break;
    case 14:
      RoundFourteenStep();
      break;
  }
}
