// TEMPORARY weak stand-ins (see loops_adapters.h).
#include "sky/loops_adapters.h"

#include "game/score.h"
#include "resources/settings.h"
#include "sky/sky.h"

// An index outside 0..5 is ignored, as is any call while gameType is not 0.
__attribute__((weak)) void RecordBeatenMark(int i) {
  if (i >= 0 && i <= 5 && gSettings.gameType == 0) gScore.recordNotice[i] = 1;
}

// Clears every row from column 1 on; column 0 keeps its templateKind.
__attribute__((weak)) void TemplatesClear() {
  for (int x = 1; x < kSkyColumns; x++)
    for (int y = 0; y < kSkyRows; y++) gSky[x][y].templateKind = 0;
}

__attribute__((weak)) void LoopTemplateGenerate(int, int, int, int, int, bool, int, int) {}
__attribute__((weak)) void TutorialSkyFixed(int) {}
__attribute__((weak)) void TutorialRound6EndCheck() {}
__attribute__((weak)) void TutorialRound8EndCheck() {}
