// The preferences record: every option of the program, the key bindings and
// the about box's falling-blocks game, saved whole as "Settings/S000".
//
// The record is stored as the byte image of this layout, so the layout is a
// file format: every field sits at a fixed offset (checked below), all
// integers are little-endian 32-bit, and there are no hidden gaps - every
// spare byte is a named reserved field.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- indices of the nine mode options (gSettings.modes, gameModes, modeLocked)
constexpr int kModeDebris = 0;
constexpr int kModeTimeless = 1;
constexpr int kModeHelpful = 2;
constexpr int kModeVicious = 3;
constexpr int kModeGolden = 4;
constexpr int kModeWinter = 5;
constexpr int kModeWind = 6;
constexpr int kModeDecay = 7;
constexpr int kModeOnline = 8;
constexpr int kModeCount = 9;

// ---- indices of the nine frequency settings (frequencies, gameFrequencies,
// frequencyLocked); values 0 none, 1 less, 2 default, 3 more, 4 lots
constexpr int kFreqDroplets = 0;
constexpr int kFreqStars = 1;
constexpr int kFreqExpanders = 2;
constexpr int kFreqRotators = 3;
constexpr int kFreqBalloons = 4;
constexpr int kFreqMystery = 5;
constexpr int kFreqFrozen = 6;
constexpr int kFreqMorphs = 7;
constexpr int kFreqSteel = 8;
constexpr int kFreqCount = 9;
constexpr int kFreqDefault = 2;
constexpr int kFreqMax = 4;

// ---- key binding slots (gSettings.keys) --------------------------------------------
constexpr int kKeySlotUp = 0;
constexpr int kKeySlotDown = 1;
constexpr int kKeySlotLeft = 2;
constexpr int kKeySlotRight = 3;
constexpr int kKeySlotUpLeft = 4;
constexpr int kKeySlotUpRight = 5;
constexpr int kKeySlotDownLeft = 6;
constexpr int kKeySlotDownRight = 7;
constexpr int kKeySlotTurnRight = 8;
constexpr int kKeySlotTurnLeft = 9;
constexpr int kKeySlotPause = 10;
constexpr int kKeySlotAbandon = 11;
constexpr int kKeySlotDrop = 12;
constexpr int kKeySlotCount = 13;

constexpr int kGameTypeCount = 6;    // 0 regular, 1 Quiva, 2 Tesa, 3 Kumo, 4 Pipe, 5 Fall
constexpr int kDifficultyCount = 6;  // 0 very easy .. 5 even harder
constexpr int kNameLength = 40;      // every saved name field, terminator included
constexpr int kProxyLength = 204;

// ---- the falling-blocks game of the about box --------------------------------------
constexpr int kBlocksColumns = 12;  // columns 0 and 11 are walls
constexpr int kBlocksRows = 17;     // row 16 is the floor
constexpr int kBlocksShapeCount = 22;
constexpr int kBlocksLevelCount = 9;
constexpr int kBlocksColourCount = 7;
constexpr int kBlocksCellPixels = 20;
constexpr int kBlocksSlowestFallTicks = 70;     // the first level's ticks between falls
constexpr double kBlocksGameOverTicks = 100;    // the lost well's fade counts down from this
constexpr double kBlocksTurnDegrees = 90;       // a turn is drawn from here back to upright

#pragma pack(push, 4)
struct tBlocksGame {
  uint8_t well[kBlocksColumns][kBlocksRows];  // column by column; 0 empty, 1..7 a colour, walls 1
  uint8_t reserved204[4];
  // Drawing offset of a cell that a line clear moved down: -20 per row
  // dropped, rising back to 0. Both names are in use.
  union {
    double dropOffset[kBlocksColumns][kBlocksRows];
    double slide[kBlocksColumns][kBlocksRows];
  };
  // Closing strip of a cleared cell: 20 at the clear, falling to 0.
  union {
    double clearFade[kBlocksColumns][kBlocksRows];
    double vanish[kBlocksColumns][kBlocksRows];
  };
  double gameOverCountdown;  // 0 while a game runs; 1.0 after the defaults
  double fallClock;          // ticks since the falling shape last fell
  double slideX;             // drawing offset of the falling shape, pixels
  double slideY;
  double turnAngle;          // drawing rotation of the falling shape, degrees
  int32_t column;            // top-left cell of the falling shape's 5x5 box
  int32_t row;               // negative while part of the box is above the well
  int32_t shape;             // 0..21
  int32_t nextShape;         // 0..21
  int32_t level;             // 0..8
  int32_t lines;
  int32_t levelLines;        // rows cleared since the last level change, 0..9
  int32_t pieces;
  int32_t score;
  int32_t best;
  int32_t shapeCounts[kBlocksShapeCount];
  uint8_t vanishColour[kBlocksColumns][kBlocksRows];
  uint8_t fiveCellShapes;    // F3
  uint8_t stepDrop;          // F4
  uint8_t showNext;          // F1
  uint8_t paused;
  uint8_t showStats;         // F2
  uint8_t bestAnnounced;
  uint8_t creditsUnder;      // F5
  uint8_t showGhost;         // F6
};
#pragma pack(pop)

// The custom control preset the settings dialog stores.
struct tCustomControls {
  int32_t keys[kKeySlotCount];
  int32_t mouseControl;
  int32_t swapButtons;
  int32_t middleClickNext;
  int32_t wheelRotate;
  uint8_t stored;  // 1 once stored
  uint8_t reserved69[3];
};

#pragma pack(push, 4)
struct tGlobalSettings {
  int32_t windowTop;  // client area in windowed mode, desktop pixels
  int32_t windowLeft;
  int32_t mouseControl;
  int32_t movementSpeed;  // 0 low, 1 medium, 2 high
  int32_t rotationSpeed;  // 0 low, 1 medium, 2 high
  int32_t swapButtons;
  int32_t mouseAccelerate;
  int32_t hideCursor;
  int32_t gameType;    // 0..5
  int32_t difficulty;  // 0..5
  int32_t accelerateScore;
  int32_t flipSpeakers;
  int32_t reserved48;
  int32_t middleClickNext;
  int32_t wheelRotate;
  int32_t reserved60;
  tBlocksGame blocksGame;
  int32_t reserved3916;
  int32_t frequencies[kFreqCount];
  int32_t gameFrequencies[kFreqCount];  // in force for the running game
  int32_t frequencyLocked[kFreqCount];  // as last shown by the settings dialog
  int32_t gameModes[kModeCount];        // in force for the running game
  int32_t modes[kModeCount];
  int32_t modeLocked[kModeCount];       // as last shown by the settings dialog
  int32_t windowMode;                   // 1 windowed, 0 full screen
  int32_t reserved4140;
  int32_t sfxLevel;    // 0 off, 1 low, 2 medium, 3 high
  int32_t musicLevel;  // same scale
  int32_t pauseMusic;
  int32_t settingsTab;  // 1 gameplay, 2 controls, 3 sound, presentation, network
  int32_t scoresPage;   // 1 local, 2 global, 3 minigames, 4 statistics
  int32_t tutorialPage; // 1..9
  int32_t autoUpdateScores;
  int32_t connection;  // 0 direct, 1 system proxy, 2 gSettings.proxy
  int32_t hideMinigameRules;
  int32_t hideTutorial;
  int32_t controlPresetApplied;
  int32_t controlPreset;  // 0 keypad, 1 WASD, 2 AZKL, 3 mouse, 4 custom
  int32_t reserved4192[2];
  int32_t practiceBest;  // most loops reached in practice round 2
  int32_t reserved4204[12];
  int32_t keys[kKeySlotCount];
  uint8_t alertNeverAgain;      // bits 0-4 minigame panels, 5 sound alert, 6 tutorial shown
  union {  // mirrors bits 0-4 of alertNeverAgain; both names are in use
    uint8_t introNeverAgainCopy;
    uint8_t alertNeverAgainCopy;
  };
  uint8_t reserved4306[2];
  tCustomControls customControls;
  char playerName[kNameLength];
  char proxy[kProxyLength];
};
#pragma pack(pop)

// ---- the layout is a file format ------------------------------------------------------
#define VL_SETTINGS_AT(field, off) \
  static_assert(offsetof(tGlobalSettings, field) == (off), "settings layout: " #field)
static_assert(sizeof(tBlocksGame) == 3852, "falling-blocks record size");
static_assert(sizeof(tCustomControls) == 72, "custom controls size");
static_assert(offsetof(tCustomControls, mouseControl) == 52 && offsetof(tCustomControls, stored) == 68,
              "custom controls layout");
static_assert(sizeof(tGlobalSettings) == 4624, "settings record size");
VL_SETTINGS_AT(windowTop, 0);
VL_SETTINGS_AT(windowLeft, 4);
VL_SETTINGS_AT(mouseControl, 8);
VL_SETTINGS_AT(movementSpeed, 12);
VL_SETTINGS_AT(rotationSpeed, 16);
VL_SETTINGS_AT(swapButtons, 20);
VL_SETTINGS_AT(mouseAccelerate, 24);
VL_SETTINGS_AT(hideCursor, 28);
VL_SETTINGS_AT(gameType, 32);
VL_SETTINGS_AT(difficulty, 36);
VL_SETTINGS_AT(accelerateScore, 40);
VL_SETTINGS_AT(flipSpeakers, 44);
VL_SETTINGS_AT(reserved48, 48);
VL_SETTINGS_AT(middleClickNext, 52);
VL_SETTINGS_AT(wheelRotate, 56);
VL_SETTINGS_AT(reserved60, 60);
VL_SETTINGS_AT(blocksGame, 64);
VL_SETTINGS_AT(blocksGame.well, 64);
VL_SETTINGS_AT(blocksGame.reserved204, 268);
VL_SETTINGS_AT(blocksGame.dropOffset, 272);
VL_SETTINGS_AT(blocksGame.clearFade, 1904);
VL_SETTINGS_AT(blocksGame.vanish, 1904);
VL_SETTINGS_AT(blocksGame.gameOverCountdown, 3536);
VL_SETTINGS_AT(blocksGame.fallClock, 3544);
VL_SETTINGS_AT(blocksGame.slideX, 3552);
VL_SETTINGS_AT(blocksGame.slideY, 3560);
VL_SETTINGS_AT(blocksGame.turnAngle, 3568);
VL_SETTINGS_AT(blocksGame.column, 3576);
VL_SETTINGS_AT(blocksGame.row, 3580);
VL_SETTINGS_AT(blocksGame.shape, 3584);
VL_SETTINGS_AT(blocksGame.nextShape, 3588);
VL_SETTINGS_AT(blocksGame.level, 3592);
VL_SETTINGS_AT(blocksGame.lines, 3596);
VL_SETTINGS_AT(blocksGame.levelLines, 3600);
VL_SETTINGS_AT(blocksGame.pieces, 3604);
VL_SETTINGS_AT(blocksGame.score, 3608);
VL_SETTINGS_AT(blocksGame.best, 3612);
VL_SETTINGS_AT(blocksGame.shapeCounts, 3616);
VL_SETTINGS_AT(blocksGame.vanishColour, 3704);
VL_SETTINGS_AT(blocksGame.fiveCellShapes, 3908);
VL_SETTINGS_AT(blocksGame.showNext, 3910);
VL_SETTINGS_AT(blocksGame.showGhost, 3915);
VL_SETTINGS_AT(reserved3916, 3916);
VL_SETTINGS_AT(frequencies, 3920);
VL_SETTINGS_AT(gameFrequencies, 3956);
VL_SETTINGS_AT(frequencyLocked, 3992);
VL_SETTINGS_AT(gameModes, 4028);
VL_SETTINGS_AT(modes, 4064);
VL_SETTINGS_AT(modeLocked, 4100);
VL_SETTINGS_AT(windowMode, 4136);
VL_SETTINGS_AT(reserved4140, 4140);
VL_SETTINGS_AT(sfxLevel, 4144);
VL_SETTINGS_AT(musicLevel, 4148);
VL_SETTINGS_AT(pauseMusic, 4152);
VL_SETTINGS_AT(settingsTab, 4156);
VL_SETTINGS_AT(scoresPage, 4160);
VL_SETTINGS_AT(tutorialPage, 4164);
VL_SETTINGS_AT(autoUpdateScores, 4168);
VL_SETTINGS_AT(connection, 4172);
VL_SETTINGS_AT(hideMinigameRules, 4176);
VL_SETTINGS_AT(hideTutorial, 4180);
VL_SETTINGS_AT(controlPresetApplied, 4184);
VL_SETTINGS_AT(controlPreset, 4188);
VL_SETTINGS_AT(reserved4192, 4192);
VL_SETTINGS_AT(practiceBest, 4200);
VL_SETTINGS_AT(reserved4204, 4204);
VL_SETTINGS_AT(keys, 4252);
VL_SETTINGS_AT(alertNeverAgain, 4304);
VL_SETTINGS_AT(introNeverAgainCopy, 4305);
VL_SETTINGS_AT(alertNeverAgainCopy, 4305);
VL_SETTINGS_AT(reserved4306, 4306);
VL_SETTINGS_AT(customControls, 4308);
VL_SETTINGS_AT(playerName, 4380);
VL_SETTINGS_AT(proxy, 4420);
#undef VL_SETTINGS_AT

// ---- the record ------------------------------------------------------------------------
// Lifetime: the whole run. Filled at start-up from "Settings/S000" or the
// defaults, changed by the dialogs and the about box, written back at the end
// of start-up and at shutdown.
extern tGlobalSettings gSettings;
// The falling-blocks game lives inside gSettings; this names it directly.
extern tBlocksGame &gBlocksGame;

// what: 0 the preferences only, 1 the falling-blocks game only, 2 everything.
constexpr int kSettingsDefaultsPreferences = 0;
constexpr int kSettingsDefaultsBlocks = 1;
constexpr int kSettingsDefaultsAll = 2;
void SettingsDefaultsSet(int what);
// The falling-blocks game's next-shape step, which its defaults take the
// first shape from. Lifetime: the whole run; set by start-up before the
// settings load, none (the step skipped) until then.
extern void (*gBlocksShapeNextHook)();
// An empty falling-blocks well with its walls: no slides or closing cells,
// level 0, no lines, pieces or score; the falling shape and the toggles stay.
void BlocksGameClear();

// Makes a loaded record safe to use: terminates every text within its field
// and puts every index (game type, difficulty, frequencies, modes, pages,
// levels, key codes, the well and the shape ids) back in range.
void SettingsClean();
