// The three record files. Each record is stored as two length bytes and its
// zlib stream, scrambled with a running key:
//
//   byte 0      high byte of n XOR the file's high mask
//   byte 1      low byte of n XOR the file's low mask
//   n bytes     the compress2 (level 1) stream, byte i XOR key_i, where
//               key_0 = keyStart and key_i+1 = key_i + keyStep (mod 256)
//
// n is read back as a signed 16-bit number. The key restarts for every
// record. A record is accepted only when exactly n bytes could be read and
// the stream unpacks to exactly the record's size; otherwise that record
// takes its defaults and reading goes on at the current position.
//
// A save writes the whole file beside the old one under a temporary name and
// only then renames it over the old file, so a crash or a full disk never
// costs the last good file.
#include "resources/savefile.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/os.h"
#include "resources/records.h"
#include "resources/savefile_bytes.h"
#include "resources/settings.h"

// Lifetime: the whole run; cleared at start-up, set by the first failed save.
uint8_t gSettingsReadOnly;

// The scrambler's constants of one file. They are part of the file format:
// a file reads back only with the values it was written with.
struct tSaveFile {
  const char *path;
  const char *tempPath;
  uint8_t maskHigh;  // kSaveMaskHigh
  uint8_t maskLow;   // kSaveMaskLow
  uint8_t keyStart;  // kSaveKeyStart
  uint8_t keyStep;   // kSaveKeyStep
};

static const tSaveFile kSettingsFile = {"Settings/S000", "Settings/S000.tmp", 0xA7, 0x3C, 0x5E, 0x1D};
static const tSaveFile kScoresFile = {"Settings/S001", "Settings/S001.tmp", 0x6B, 0xD2, 0x91, 0x37};
static const tSaveFile kUnlockFile = {"Settings/S002", "Settings/S002.tmp", 0x2F, 0x84, 0xC3, 0x59};

// ---- buffers ----------------------------------------------------------------------------------
// Fixed buffers big enough for the largest record: the compression buffer is
// the record size plus a tenth plus 15, the unpacking buffer the record size
// plus 50, and a stored stream is at most 32,767 bytes long.
constexpr size_t kLargestRecord = sizeof(tUnlock);
static_assert(sizeof(tGlobalSettings) <= kLargestRecord && sizeof(tTopScore) <= kLargestRecord,
              "the unlock record is the largest");
constexpr size_t kStreamMax = 32767;

// Lifetime: scratch of one record's load or save.
static uint8_t gPackBuffer[kLargestRecord + kLargestRecord / 10 + 15];
static uint8_t gStreamBuffer[kStreamMax];
static uint8_t gUnpackBuffer[kLargestRecord + 50];

static void StreamScramble(const tSaveFile &file, uint8_t *bytes, size_t count) {
  uint8_t key = file.keyStart;
  for (size_t i = 0; i < count; i++) {
    bytes[i] ^= key;
    key = (uint8_t)(key + file.keyStep);
  }
}

// ---- loading ------------------------------------------------------------------------------------

// A whole file is read at once; nothing past six records of the longest
// stream can matter.
constexpr size_t kFileMax = kDifficultyCount * (2 + kStreamMax);
// Lifetime: scratch of one file's load.
static uint8_t gFileBuffer[kFileMax];

struct tRecordReader {
  const uint8_t *bytes;
  size_t size;
  size_t pos;
};

static size_t ReaderTake(tRecordReader *reader, uint8_t *out, size_t count) {
  size_t left = reader->size - reader->pos;
  if (count > left) count = left;
  std::memcpy(out, reader->bytes + reader->pos, count);
  reader->pos += count;
  return count;
}

// Reads the next record into record; false (record untouched) when it is
// short, damaged or of the wrong size.
static bool RecordRead(tRecordReader *reader, const tSaveFile &file, void *record, size_t size) {
  uint8_t head[2];
  if (ReaderTake(reader, head, 2) != 2) return false;
  int16_t n = (int16_t)(uint16_t)(((head[0] ^ file.maskHigh) << 8) | (head[1] ^ file.maskLow));
  if (n <= 0) return false;
  if (ReaderTake(reader, gStreamBuffer, (size_t)n) != (size_t)n) return false;
  StreamScramble(file, gStreamBuffer, (size_t)n);
  uLongf unpacked = (uLongf)(size + 50);
  if (uncompress(gUnpackBuffer, &unpacked, gStreamBuffer, (uLong)n) != Z_OK) return false;
  if (unpacked != size) return false;
  std::memcpy(record, gUnpackBuffer, size);
  return true;
}

// The file's bytes (at most kFileMax of them) into gFileBuffer; false when
// it cannot be opened.
static bool FileRead(const tSaveFile &file, size_t *size) {
  FILE *f = std::fopen(file.path, "rb");
  if (!f) return false;
  *size = std::fread(gFileBuffer, 1, sizeof gFileBuffer, f);
  std::fclose(f);
  return true;
}

void SettingsFromBytes(const uint8_t *bytes, size_t size) {
  tRecordReader reader = {bytes, size, 0};
  if (RecordRead(&reader, kSettingsFile, &gSettings, sizeof gSettings))
    SettingsClean();
  else
    SettingsDefaultsSet(kSettingsDefaultsAll);
}

void UnlockFromBytes(const uint8_t *bytes, size_t size) {
  tRecordReader reader = {bytes, size, 0};
  if (RecordRead(&reader, kUnlockFile, &gUnlock, sizeof gUnlock))
    UnlockClean();
  else
    UnlockDefaultsSet(1, 1);
}

void ScoresFromBytes(const uint8_t *bytes, size_t size) {
  tRecordReader reader = {bytes, size, 0};
  for (int d = 0; d < kDifficultyCount; d++) {
    if (RecordRead(&reader, kScoresFile, &gTopScores[d], sizeof gTopScores[d]))
      TopScoreClean(&gTopScores[d]);
    else
      TopScoreDefaultsSet(d);
  }
}

void SettingsLoad() {
  size_t size = 0;
  if (FileRead(kSettingsFile, &size))
    SettingsFromBytes(gFileBuffer, size);
  else
    SettingsDefaultsSet(kSettingsDefaultsAll);
  UnlockLoad();
}

void UnlockLoad() {
  size_t size = 0;
  if (FileRead(kUnlockFile, &size))
    UnlockFromBytes(gFileBuffer, size);
  else
    UnlockDefaultsSet(1, 1);
}

void ScoresLoad() {
  size_t size = 0;
  if (!FileRead(kScoresFile, &size)) size = 0;  // a missing file: every table its defaults
  ScoresFromBytes(gFileBuffer, size);
}

// ---- saving ---------------------------------------------------------------------------------------

static bool RecordWrite(FILE *f, const tSaveFile &file, const void *record, size_t size) {
  uLongf n = (uLongf)(size + size / 10 + 15);
  if (compress2(gPackBuffer, &n, (const Bytef *)record, (uLong)size, 1) != Z_OK) return false;
  if (n > kStreamMax) return false;
  StreamScramble(file, gPackBuffer, n);
  uint8_t head[2] = {(uint8_t)((n >> 8) ^ file.maskHigh), (uint8_t)((n & 255) ^ file.maskLow)};
  if (std::fwrite(head, 1, 2, f) != 2) return false;
  return std::fwrite(gPackBuffer, 1, n, f) == n;
}

// Writes count records of the given size as the file, or sets
// gSettingsReadOnly and leaves the old file as it was.
static bool FileSave(const tSaveFile &file, const void *const *records, int count, size_t size) {
  if (gSettingsReadOnly) return false;
  FILE *f = std::fopen(file.tempPath, "wb");
  if (!f) {
    gSettingsReadOnly = 1;
    return false;
  }
  bool ok = true;
  for (int i = 0; i < count && ok; i++) ok = RecordWrite(f, file, records[i], size);
  if (ok && !OsFileSync(f)) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (ok && std::rename(file.tempPath, file.path) != 0) ok = false;
  if (!ok) {
    std::remove(file.tempPath);
    gSettingsReadOnly = 1;
  }
  return ok;
}

void SaveLeftoversRemove() {
  for (const tSaveFile *file : {&kSettingsFile, &kScoresFile, &kUnlockFile}) std::remove(file->tempPath);
}

void SettingsSave() {
  const void *records[1] = {&gSettings};
  if (FileSave(kSettingsFile, records, 1, sizeof gSettings)) UnlockSave();
}

void UnlockSave() {
  const void *records[1] = {&gUnlock};
  FileSave(kUnlockFile, records, 1, sizeof gUnlock);
}

void ScoresSave() {
  const void *records[kDifficultyCount];
  for (int d = 0; d < kDifficultyCount; d++) records[d] = &gTopScores[d];
  FileSave(kScoresFile, records, kDifficultyCount, sizeof(tTopScore));
}
