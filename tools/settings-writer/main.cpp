// settings-writer: writes the saved settings of a fresh start, for tests that
// start the real program with chosen settings.
//
//   settings-writer RUN_FOLDER [--first-run] [--empty-scores] [field=value ...]
//
// Writes RUN_FOLDER/Settings/S000 and S002 (making Settings/ when missing)
// through the game's own save code. The records hold the defaults the game
// takes when it starts with no saved files, except that the tutorial counts
// as shown (bit 6 of alertNeverAgain) so no first-run tutorial opens; give
// --first-run to keep that bit clear. --empty-scores also writes Settings/S001
// with every local list and record empty (no names, all values 0), so that
// any finished game sets a record. Each field=value then sets one named
// setting, e.g. `windowMode=0` for full screen, `playerName=Tester`,
// `modeOnline=1 connection=2 proxy=127.0.0.1:8080` for online play through a
// named proxy.
// Integers may be written in decimal or as 0x.. hexadecimal.
//
// settings-writer RUN_FOLDER --print-names reads the saved files instead,
// through the game's own loaders, and prints the player's name, the
// integer settings of kFields and every name of the local lists and
// records, one a line.
//
// To name another setting, add a row to kFields below.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/rand.h"
#include "resources/records.h"
#include "resources/savefile.h"
#include "resources/settings.h"

constexpr uint8_t kTutorialShownBit = 0x40;
constexpr uint32_t kWriterSeed = 1;  // the falling-blocks shapes are the same every time

enum tFieldKind { kFieldInt32, kFieldByte, kFieldText };
enum tFieldRecord { kRecordSettings, kRecordUnlock };

struct tField {
  const char *name;
  tFieldRecord record;
  tFieldKind kind;
  size_t offset;
  size_t size;  // of a text field, terminator included
};

#define VL_SETTING(name, member) {name, kRecordSettings, kFieldInt32, offsetof(tGlobalSettings, member), 4}
#define VL_SETTING_BYTE(name, member) {name, kRecordSettings, kFieldByte, offsetof(tGlobalSettings, member), 1}
#define VL_SETTING_TEXT(name, member) \
  {name, kRecordSettings, kFieldText, offsetof(tGlobalSettings, member), sizeof(tGlobalSettings::member)}
#define VL_UNLOCK(name, member) {name, kRecordUnlock, kFieldInt32, offsetof(tUnlock, member), 4}

static const tField kFields[] = {
    VL_SETTING("windowMode", windowMode),  // 1 windowed, 0 full screen
    VL_SETTING("windowLeft", windowLeft),
    VL_SETTING("windowTop", windowTop),
    VL_SETTING("gameType", gameType),
    VL_SETTING("difficulty", difficulty),
    VL_SETTING("sfxLevel", sfxLevel),
    VL_SETTING("musicLevel", musicLevel),
    VL_SETTING("controlPreset", controlPreset),
    VL_SETTING("mouseControl", mouseControl),
    VL_SETTING("modeHelpful", modes[kModeHelpful]),
    VL_SETTING("modeOnline", modes[kModeOnline]),  // 1 plays against the global lists
    VL_SETTING("autoUpdateScores", autoUpdateScores),
    VL_SETTING("connection", connection),  // 0 direct, 1 system proxy, 2 proxy below
    VL_SETTING_TEXT("proxy", proxy),       // host:port
    VL_SETTING("hideTutorial", hideTutorial),
    VL_SETTING("tutorialPage", tutorialPage),
    VL_SETTING("modeOnline", modes[kModeOnline]),
    VL_SETTING_BYTE("alertNeverAgain", alertNeverAgain),
    VL_SETTING_TEXT("playerName", playerName),
    VL_SETTING("keyPause", keys[kKeySlotPause]),
    VL_SETTING("settingsTab", settingsTab),
    VL_UNLOCK("unlockAll", unlockAll),
};

#undef VL_SETTING
#undef VL_SETTING_BYTE
#undef VL_SETTING_TEXT
#undef VL_UNLOCK

static void Usage() {
  std::fprintf(stderr, "usage: settings-writer RUN_FOLDER [--first-run] [--empty-scores] [field=value ...]\nfields:");
  for (const tField &f : kFields) std::fprintf(stderr, " %s", f.name);
  std::fprintf(stderr, "\n");
}

static const tField *FieldFind(const char *name, size_t length) {
  for (const tField &f : kFields) {
    if (std::strlen(f.name) == length && std::strncmp(f.name, name, length) == 0) return &f;
  }
  return nullptr;
}

// Applies one "field=value"; false (with a message) when it does not fit.
static bool FieldSet(const char *arg) {
  const char *equals = std::strchr(arg, '=');
  if (!equals) {
    std::fprintf(stderr, "settings-writer: '%s' is not field=value\n", arg);
    return false;
  }
  const tField *field = FieldFind(arg, (size_t)(equals - arg));
  if (!field) {
    std::fprintf(stderr, "settings-writer: no setting named '%.*s'\n", (int)(equals - arg), arg);
    return false;
  }
  const char *value = equals + 1;
  uint8_t *base = field->record == kRecordSettings ? reinterpret_cast<uint8_t *>(&gSettings)
                                                   : reinterpret_cast<uint8_t *>(&gUnlock);
  uint8_t *at = base + field->offset;
  if (field->kind == kFieldText) {
    size_t length = std::strlen(value);
    if (length >= field->size) {
      std::fprintf(stderr, "settings-writer: %s is at most %zu characters\n", field->name, field->size - 1);
      return false;
    }
    std::memset(at, 0, field->size);
    std::memcpy(at, value, length);
    return true;
  }
  char *end = nullptr;
  errno = 0;
  long number = std::strtol(value, &end, 0);
  bool fits = field->kind == kFieldByte ? number >= 0 && number <= 255
                                        : number >= INT32_MIN && number <= INT32_MAX;
  if (*value == 0 || *end != 0 || errno != 0 || !fits) {
    std::fprintf(stderr, "settings-writer: '%s' is no value for %s\n", value, field->name);
    return false;
  }
  if (field->kind == kFieldByte) {
    *at = (uint8_t)number;
  } else {
    int32_t n = (int32_t)number;
    std::memcpy(at, &n, sizeof n);
  }
  return true;
}

// The names the saved files hold, as the game reads them.
static int NamesPrint() {
  SettingsLoad();
  ScoresLoad();
  std::printf("player %s\n", gSettings.playerName);
  for (const tField &f : kFields) {
    if (f.kind != kFieldInt32) continue;
    const uint8_t *base = f.record == kRecordSettings ? reinterpret_cast<const uint8_t *>(&gSettings)
                                                      : reinterpret_cast<const uint8_t *>(&gUnlock);
    int32_t value;
    std::memcpy(&value, base + f.offset, sizeof value);
    std::printf("setting %s=%d\n", f.name, value);
  }
  for (int d = 0; d < kDifficultyCount; d++) {
    const tTopScore &t = gTopScores[d];
    for (int r = 0; r < kTopRows; r++)
      if (t.name[r][0]) std::printf("row %d %d %s\n", d, r + 1, t.name[r]);
    for (int h = 0; h < kRecordHolders; h++)
      if (t.holders[h][0]) std::printf("holder %d %d %s\n", d, h, t.holders[h]);
  }
  return 0;
}

int main(int argc, char **argv) {
  if (argc < 2 || argv[1][0] == '-') {
    Usage();
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    std::fprintf(stderr, "settings-writer: cannot enter %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  if (mkdir("Settings", 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "settings-writer: cannot make %s/Settings: %s\n", argv[1], std::strerror(errno));
    return 1;
  }

  if (argc == 3 && std::strcmp(argv[2], "--print-names") == 0) return NamesPrint();

  SeedRand(kWriterSeed);
  SettingsDefaultsSet(kSettingsDefaultsAll);
  UnlockDefaultsSet(1, 1);
  bool firstRun = false;
  bool emptyScores = false;
  for (int i = 2; i < argc; i++) {
    if (std::strcmp(argv[i], "--first-run") == 0) firstRun = true;
    if (std::strcmp(argv[i], "--empty-scores") == 0) emptyScores = true;
  }
  if (!firstRun) gSettings.alertNeverAgain |= kTutorialShownBit;
  for (int i = 2; i < argc; i++) {
    if (std::strcmp(argv[i], "--first-run") == 0 || std::strcmp(argv[i], "--empty-scores") == 0) continue;
    if (!FieldSet(argv[i])) {
      Usage();
      return 2;
    }
  }

  gSettingsReadOnly = 0;
  SettingsSave();  // S000, then S002
  if (emptyScores && !gSettingsReadOnly) {
    std::memset(gTopScores, 0, sizeof gTopScores);
    ScoresSave();  // S001
  }
  if (gSettingsReadOnly) {
    std::fprintf(stderr, "settings-writer: cannot write the files in %s/Settings\n", argv[1]);
    return 1;
  }
  return 0;
}
