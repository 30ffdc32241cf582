// The preferences record: defaults and the clean-up of a loaded record.
#include "resources/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "platform/rand.h"
#include "platform/window.h"

// Lifetime: the whole run (see settings.h).
tGlobalSettings gSettings;
// A reference into gSettings, so the falling-blocks game is saved, loaded and wiped with the
// preferences record and has no storage of its own.
tBlocksGame &gBlocksGame = gSettings.blocksGame;

// Stored key codes of the default bindings, by slot: the numeric keypad,
// Enter (4) to turn right, 'P' to pause, Escape (6) to abandon, Space (20)
// to drop.
static const int32_t kDefaultKeys[kKeySlotCount] = {
    '8', '2', '4', '6', '7', '9', '1', '3', 4, '5', 'P', 6, 20,
};

static const char kDefaultPlayerName[] = "Anonymous";

static void IntsFill(int32_t *values, int count, int32_t value) {
  for (int i = 0; i < count; i++) values[i] = value;
}

// With clearAll false, only the fields assigned here change and the falling-blocks game survives.
// With it true, that game is zeroed as well, so BlocksDefaultsSet has to run afterwards to make it
// playable.
static void PreferencesDefaultsSet(bool clearAll) {
  gSettings.windowMode = 1;
  gSettings.reserved4140 = 0;
  gSettings.sfxLevel = 3;
  gSettings.musicLevel = 3;
  if (clearAll) {
    // offsets 8 to 4,135: everything between the window position and the
    // window mode, the falling-blocks game included
    uint8_t *bytes = reinterpret_cast<uint8_t *>(&gSettings);
    // Has to come before the assignments below, which put non-zero defaults into the cleared
    // range. The range ends just short of windowMode, so the value set above survives.
    std::memset(bytes + offsetof(tGlobalSettings, mouseControl), 0,
                offsetof(tGlobalSettings, windowMode) - offsetof(tGlobalSettings, mouseControl));
  }
  gSettings.mouseControl = 0;
  gSettings.movementSpeed = 1;
  gSettings.rotationSpeed = 1;
  gSettings.swapButtons = 0;
  gSettings.mouseAccelerate = 0;
  gSettings.hideCursor = 1;
  gSettings.gameType = 0;
  gSettings.difficulty = 2;
  gSettings.accelerateScore = 0;
  gSettings.flipSpeakers = 0;
  gSettings.middleClickNext = 1;
  gSettings.wheelRotate = 1;
  IntsFill(gSettings.frequencies, kFreqCount, kFreqDefault);
  IntsFill(gSettings.gameFrequencies, kFreqCount, kFreqDefault);
  // Holds a frequency rather than a flag: SettingsClean allows 0 to kFreqMax here, but only 0 or 1
  // in modeLocked.
  IntsFill(gSettings.frequencyLocked, kFreqCount, kFreqDefault);
  IntsFill(gSettings.gameModes, kModeCount, 0);
  IntsFill(gSettings.modes, kModeCount, 0);
  IntsFill(gSettings.modeLocked, kModeCount, 0);
  gSettings.pauseMusic = 1;
  gSettings.settingsTab = 1;
  gSettings.scoresPage = 1;
  gSettings.tutorialPage = 1;
  gSettings.autoUpdateScores = 0;
  gSettings.connection = 0;
  gSettings.hideMinigameRules = 0;
  gSettings.hideTutorial = 0;
  gSettings.controlPresetApplied = 0;
  // the 60 bytes from offset 4,192, practiceBest among them
  std::memset(gSettings.reserved4192, 0, sizeof gSettings.reserved4192);
  gSettings.practiceBest = 0;
  std::memset(gSettings.reserved4204, 0, sizeof gSettings.reserved4204);
  std::memcpy(gSettings.keys, kDefaultKeys, sizeof gSettings.keys);
  gSettings.alertNeverAgain = 0;
  gSettings.introNeverAgainCopy = 0xFF;

  // The custom controls start as a copy of the active ones, so this block must stay below the
  // lines that set keys, mouseControl, swapButtons, middleClickNext and wheelRotate.
  tCustomControls &custom = gSettings.customControls;
  std::memset(&custom, 0, sizeof custom);
  std::memcpy(custom.keys, gSettings.keys, sizeof custom.keys);
  custom.mouseControl = gSettings.mouseControl;
  custom.swapButtons = gSettings.swapButtons;
  custom.middleClickNext = gSettings.middleClickNext;
  custom.wheelRotate = gSettings.wheelRotate;
  custom.stored = 1;

  std::memset(gSettings.playerName, 0, sizeof gSettings.playerName);
  // sizeof counts the terminating zero, so 10 bytes are copied for the 9 letters. The clearing
  // before it removes the tail of a longer earlier name from the saved image.
  std::memcpy(gSettings.playerName, kDefaultPlayerName, sizeof kDefaultPlayerName);
  std::memset(gSettings.proxy, 0, sizeof gSettings.proxy);  // no proxy named
  gSettings.controlPreset = 4;
  // The window position lies in front of the range clearAll wipes, so it needs its own reset.
  WindowPosStore(&gSettings, 100, 100);
}

// Null until something is assigned; BlocksDefaultsSet tests it before calling.
void (*gBlocksShapeNextHook)();

// Writes only the left and right columns and the bottom row, leaving the top open and the inner
// cells as they were. That lets it serve both a freshly zeroed well and a loaded one with pieces
// in it.
static void BlocksWellWallsBuild() {
  for (int c = 0; c < kBlocksColumns; c++) {
    for (int r = 0; r < kBlocksRows; r++) {
      bool wall = c == 0 || c == kBlocksColumns - 1 || r == kBlocksRows - 1;
      if (wall) gBlocksGame.well[c][r] = 1;
    }
  }
}

// Resets what belongs to a single game. The best score, the display options, nextShape and
// gameOverCountdown are left alone, so a caller that wants those reset does it itself, as
// BlocksDefaultsSet does.
void BlocksGameClear() {
  std::memset(gBlocksGame.dropOffset, 0, sizeof gBlocksGame.dropOffset);
  std::memset(gBlocksGame.clearFade, 0, sizeof gBlocksGame.clearFade);
  std::memset(gBlocksGame.vanishColour, 0, sizeof gBlocksGame.vanishColour);
  std::memset(gBlocksGame.well, 0, sizeof gBlocksGame.well);
  BlocksWellWallsBuild();
  std::memset(gBlocksGame.shapeCounts, 0, sizeof gBlocksGame.shapeCounts);
  gBlocksGame.level = 0;
  gBlocksGame.fallClock = 0.0;
  gBlocksGame.slideX = 0.0;
  gBlocksGame.slideY = 0.0;
  gBlocksGame.turnAngle = 0.0;
  gBlocksGame.lines = 0;
  gBlocksGame.levelLines = 0;
  gBlocksGame.pieces = 0;
  gBlocksGame.score = 0;
  gBlocksGame.bestAnnounced = 0;
}

static void BlocksDefaultsSet() {
  gBlocksGame.nextShape = RandMod(7);
  // Runs once nextShape holds a value but before BlocksGameClear, so anything the hook writes to
  // the counts or the well is wiped again.
  if (gBlocksShapeNextHook) gBlocksShapeNextHook();
  BlocksGameClear();
  gBlocksGame.gameOverCountdown = 1.0;  // the first update starts a game
  gBlocksGame.fiveCellShapes = 0;
  gBlocksGame.stepDrop = 0;
  gBlocksGame.best = 1000;
  gBlocksGame.showNext = 1;
  gBlocksGame.creditsUnder = 0;
  gBlocksGame.paused = 0;
  gBlocksGame.showStats = 0;
  gBlocksGame.showGhost = 0;
}

// The order matters for kSettingsDefaultsAll: the preferences step zeroes the falling-blocks game,
// and the second step then fills in its defaults.
void SettingsDefaultsSet(int what) {
  if (what == kSettingsDefaultsPreferences || what == kSettingsDefaultsAll)
    PreferencesDefaultsSet(what == kSettingsDefaultsAll);
  if (what == kSettingsDefaultsBlocks || what == kSettingsDefaultsAll) BlocksDefaultsSet();
}

// ---- cleaning a loaded record ------------------------------------------------------------

static void IntClamp(int32_t *value, int32_t lo, int32_t hi, int32_t fallback) {
  // Despite the name, an out-of-range value goes to the fallback, not to the nearest bound: a
  // stored difficulty of 9 becomes 2, not 5.
  if (*value < lo || *value > hi) *value = fallback;
}

static void IntsClamp(int32_t *values, int count, int32_t lo, int32_t hi, int32_t fallback) {
  for (int i = 0; i < count; i++) IntClamp(&values[i], lo, hi, fallback);
}

// Timers and drawing offsets that only run back towards 0 from the value
// play sets them to are held between 0 and that value.
static void DoubleHold(double *value, double lo, double hi, double fallback) {
  // The finite test must come first, because a NaN passes through std::clamp unchanged. Infinities
  // take the fallback too; only finite values move to the nearest bound.
  if (!std::isfinite(*value)) *value = fallback;
  else *value = std::clamp(*value, lo, hi);
}

// Overwrites the last byte unconditionally: a text that fills its field loses one character, a
// shorter one is unaffected. size must be at least 1.
static void TextTerminate(char *text, size_t size) { text[size - 1] = 0; }

// A stored key code is a byte-sized key number; anything else takes the
// slot's default binding.
// 0 is a binding too: no key (a preset leaves some keys unbound).
static void KeysClean(int32_t *keys) {
  // The fallback is chosen per slot: 300 in slot 8 becomes 4, Enter, while the other slots keep
  // their bindings.
  for (int i = 0; i < kKeySlotCount; i++) IntClamp(&keys[i], 0, 255, kDefaultKeys[i]);
}

static void BlocksClean() {
  tBlocksGame &b = gBlocksGame;
  for (int c = 0; c < kBlocksColumns; c++) {
    for (int r = 0; r < kBlocksRows; r++) {
      // A bad well colour becomes 1, the value walls use, so the cell stays filled; a bad
      // vanishing colour becomes 0.
      if (b.well[c][r] > kBlocksColourCount) b.well[c][r] = 1;
      if (b.vanishColour[c][r] > kBlocksColourCount) b.vanishColour[c][r] = 0;
      DoubleHold(&b.dropOffset[c][r], -kBlocksCellPixels * kBlocksRows, 0.0, 0.0);
      DoubleHold(&b.clearFade[c][r], 0.0, kBlocksCellPixels, 0.0);
    }
  }
  // A loaded well may have gaps in its border, so the walls are written again over whatever the
  // record held there.
  BlocksWellWallsBuild();
  IntClamp(&b.shape, 0, kBlocksShapeCount - 1, 0);
  IntClamp(&b.nextShape, 0, kBlocksShapeCount - 1, 0);
  IntClamp(&b.level, 0, kBlocksLevelCount - 1, 0);
  IntClamp(&b.levelLines, 0, 9, 0);
  // The upper bound is the largest int, so only negative counters are replaced.
  for (int32_t *counter : {&b.lines, &b.pieces, &b.score, &b.best}) IntClamp(counter, 0, INT32_MAX, 0);
  IntsClamp(b.shapeCounts, kBlocksShapeCount, 0, INT32_MAX, 0);
  DoubleHold(&b.fallClock, 0.0, kBlocksSlowestFallTicks, 0.0);
  // Sideways slides and turns run in both directions, hence the symmetric ranges; slideY, like
  // dropOffset, approaches 0 only from below.
  DoubleHold(&b.slideX, -kBlocksCellPixels * kBlocksColumns, kBlocksCellPixels * kBlocksColumns, 0.0);
  DoubleHold(&b.slideY, -kBlocksCellPixels, 0.0, 0.0);
  DoubleHold(&b.turnAngle, -kBlocksTurnDegrees, kBlocksTurnDegrees, 0.0);
  // Must precede the box test below, which reads the countdown. A non-finite value becomes 1.0,
  // which counts as a game that is ending.
  DoubleHold(&b.gameOverCountdown, 0.0, kBlocksGameOverTicks, 1.0);
  // A falling shape whose 5x5 box lies outside the well cannot be played
  // on: end that game, so the next step starts a fresh one.
  bool boxInWell = b.column >= -4 && b.column <= kBlocksColumns - 1 && b.row >= -5 &&
                   b.row <= kBlocksRows - 1;
  // At column -4 the box's fifth column is still on well column 0, since -4 + 4 = 0; at -5 nothing
  // would overlap. Row -5 is accepted although the box then sits entirely above the well.
  if (!boxInWell) {
    b.column = 4;
    b.row = 0;
    // A countdown already running is kept; only a game still in play is ended.
    if (b.gameOverCountdown <= 0.0) b.gameOverCountdown = 1.0;
  }
}

// Loading checks a record's size but not its values, so the ranges are enforced here. Fields not
// listed, such as mouseControl, keep what was loaded.
void SettingsClean() {
  IntClamp(&gSettings.movementSpeed, 0, 2, 1);
  IntClamp(&gSettings.rotationSpeed, 0, 2, 1);
  IntClamp(&gSettings.gameType, 0, kGameTypeCount - 1, 0);
  IntClamp(&gSettings.difficulty, 0, kDifficultyCount - 1, 2);
  IntsClamp(gSettings.frequencies, kFreqCount, 0, kFreqMax, kFreqDefault);
  IntsClamp(gSettings.gameFrequencies, kFreqCount, 0, kFreqMax, kFreqDefault);
  IntsClamp(gSettings.frequencyLocked, kFreqCount, 0, kFreqMax, kFreqDefault);
  IntsClamp(gSettings.gameModes, kModeCount, 0, 1, 0);
  IntsClamp(gSettings.modes, kModeCount, 0, 1, 0);
  IntsClamp(gSettings.modeLocked, kModeCount, 0, 1, 0);
  IntClamp(&gSettings.windowMode, 0, 1, 1);
  IntClamp(&gSettings.sfxLevel, 0, 3, 3);
  IntClamp(&gSettings.musicLevel, 0, 3, 3);
  // Tabs and pages count from 1, so a stored 0 is out of range and becomes 1.
  IntClamp(&gSettings.settingsTab, 1, 3, 1);
  IntClamp(&gSettings.scoresPage, 1, 4, 1);
  IntClamp(&gSettings.tutorialPage, 1, 9, 1);
  IntClamp(&gSettings.connection, 0, 2, 0);
  IntClamp(&gSettings.controlPresetApplied, 0, 4, 0);
  IntClamp(&gSettings.controlPreset, 0, 4, 4);
  KeysClean(gSettings.keys);
  KeysClean(gSettings.customControls.keys);
  TextTerminate(gSettings.playerName, sizeof gSettings.playerName);
  TextTerminate(gSettings.proxy, sizeof gSettings.proxy);
  BlocksClean();
}
