// Fuzzes the record loaders and the clean-up of loaded records. The first
// byte picks the road: even - the rest is loaded as the contents of each of
// the three record files; odd - the rest is taken as raw record images and cleaned.
// Either way every text must end within its field and every index must be in
// range afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "resources/records.h"
#include "resources/savefile_bytes.h"
#include "resources/settings.h"
#include "resources/sound.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

static bool Terminated(const char *text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

static bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

static void RecordsCheck() {
  const tGlobalSettings &s = gSettings;
  Check(Terminated(s.playerName, sizeof s.playerName));
  Check(Terminated(s.proxy, sizeof s.proxy));
  Check(InRange(s.gameType, 0, kGameTypeCount - 1));
  Check(InRange(s.difficulty, 0, kDifficultyCount - 1));
  Check(InRange(s.movementSpeed, 0, 2) && InRange(s.rotationSpeed, 0, 2));
  Check(InRange(s.sfxLevel, 0, 3) && InRange(s.musicLevel, 0, 3));
  Check(InRange(s.settingsTab, 1, 3) && InRange(s.scoresPage, 1, 4) && InRange(s.tutorialPage, 1, 9));
  Check(InRange(s.connection, 0, 2) && InRange(s.controlPreset, 0, 4));
  for (int i = 0; i < kFreqCount; i++) {
    Check(InRange(s.frequencies[i], 0, kFreqMax) && InRange(s.gameFrequencies[i], 0, kFreqMax));
    Check(InRange(s.modes[i], 0, 1) && InRange(s.gameModes[i], 0, 1));
  }
  for (int i = 0; i < kKeySlotCount; i++) {
    Check(InRange(s.keys[i], 0, 255));  // 0: no key bound
    Check(InRange(s.customControls.keys[i], 0, 255));
  }
  const tBlocksGame &b = s.blocksGame;
  Check(InRange(b.shape, 0, kBlocksShapeCount - 1) && InRange(b.nextShape, 0, kBlocksShapeCount - 1));
  Check(InRange(b.level, 0, kBlocksLevelCount - 1));
  for (int c = 0; c < kBlocksColumns; c++) {
    Check(b.well[c][kBlocksRows - 1] == 1);
    for (int r = 0; r < kBlocksRows; r++) Check(b.well[c][r] <= kBlocksColourCount);
  }
  for (int r = 0; r < kBlocksRows; r++) Check(b.well[0][r] == 1 && b.well[kBlocksColumns - 1][r] == 1);
  for (int d = 0; d < kDifficultyCount; d++) {
    for (int i = 0; i < kTopRows; i++) Check(Terminated(gTopScores[d].name[i], kNameLength));
    for (int h = 0; h < kRecordHolders; h++) Check(Terminated(gTopScores[d].holders[h], kNameLength));
    for (int slot = 0; slot < kMinigameSlots; slot++)
      for (int p = 0; p < kMinigamePlaces; p++)
        Check(Terminated(gStatistics[d].miniTopNames[slot][p], kNameLength));
  }
}

static void ImageTake(void *record, size_t size, const uint8_t *data, size_t n) {
  std::memset(record, 0, size);
  std::memcpy(record, data, n < size ? n : size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  gSoundDisabled = 1;
  if (size < 1) return 0;
  const uint8_t *rest = data + 1;
  size_t n = size - 1;
  if ((data[0] & 1) == 0) {
    SettingsFromBytes(rest, n);
    ScoresFromBytes(rest, n);
    UnlockFromBytes(rest, n);
  } else {
    ImageTake(&gSettings, sizeof gSettings, rest, n);
    ImageTake(&gUnlock, sizeof gUnlock, rest, n);
    for (int d = 0; d < kDifficultyCount; d++) {
      ImageTake(&gTopScores[d], sizeof gTopScores[d], rest, n);
      TopScoreClean(&gTopScores[d]);
    }
    SettingsClean();
    UnlockClean();
  }
  RecordsCheck();
  return 0;
}
