// Fuzzes the helpful-mode search. The input is a sky and a segment: byte 0
// the id, byte 1 the lives, byte 2 the timeless mode and the turns the
// template starts in, byte 3 the random state; then one byte per field cell
// (column by column): its kind, and for path pieces ice and a multiplier.
// Every search must keep the promises of tests/support/placement_checks.h.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/score.h"
#include "placement/placement.h"
#include "platform/rand.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "sky/segment.h"
#include "sky/sky.h"
#include "tests/support/placement_checks.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// A cell from one byte: the low four bits pick the kind (values past gold
// are empty), bits 4..5 the ice (3: steel), bits 6..7 the multiplier.
static void CellSet(tSkyCell &cell, uint8_t b) {
  const int kind = b & 15;
  cell.kind = kind < kKindCount ? kind : kKindEmpty;
  if (!KindIsPath(cell.kind)) return;
  const int ice = (b >> 4) & 3;
  cell.ice = ice == 3 ? kIceSteel : ice;
  cell.multiplier = (b >> 6) & 3;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 4) return 0;
  memset(&gSettings, 0, sizeof gSettings);
  memset(&gScore, 0, sizeof gScore);
  gSoundDisabled = 1;
  SkyClear();
  SegmentShapesReset();
  memset(&gOverride, 0, sizeof gOverride);
  const int id = data[0] % kSegmentCount;
  gScore.lives = data[1] % 8;
  gSettings.gameModes[kModeTimeless] = data[2] & 1;
  for (int t = 0; t < ((data[2] >> 1) & 3); t++) SegmentTemplateRotate(id);
  SeedRand(data[3]);
  size_t at = 4;
  for (int x = kFieldMinX; x <= kFieldMaxX && at < size; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY && at < size; y++) CellSet(gSky[x][y], data[at++]);
  const char *fault = PlacementSearchCheck(id);
  Check(fault[0] == 0);
  return 0;
}
