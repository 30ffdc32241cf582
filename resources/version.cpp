/*
 * Builds and shows the version box text from constants compiled into the program and a build
 * record on disk. VersionInfoShow fills a local buffer through VersionInfoTextBuild, which needs
 * BuildRecordRead to succeed before it asks VersionGet for the name and date. A missing or short
 * record therefore replaces the whole text with a single line, although the name, date and
 * compiler line do not depend on the file.
 */
#include "resources/version.h"

#include <cstdio>
#include <cstring>

#include "platform/msgbox.h"

static const char kBuildRecordPath[] = "Data/V001";

void VersionGet(const char **name, int *major, int *minor, const char **date) {
  *name = "Velmora";
  *major = 1;
  *minor = 0;
  *date = "Thu Jun  1 20:45:45 2006";
}

// Widening each byte to uint32_t before shifting keeps a top byte of 0x80 or more out of the sign
// bit of an int; bytes 2C 01 00 00 give 300 on any host.
static int32_t Int32Read(const uint8_t *bytes) {
  uint32_t v = (uint32_t)bytes[0] | ((uint32_t)bytes[1] << 8) | ((uint32_t)bytes[2] << 16) |
               ((uint32_t)bytes[3] << 24);
  return (int32_t)v;
}

bool BuildRecordRead(tBuildRecord *record) {
  FILE *f = std::fopen(kBuildRecordPath, "rb");
  if (!f) return false;
  uint8_t bytes[kBuildRecordSize];
  size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  // Nothing is stored in record until all 72 bytes have arrived, so a failed read leaves it
  // untouched.
  if (got != sizeof bytes) return false;
  record->toolMajor = Int32Read(bytes + 0);
  record->toolMinor = Int32Read(bytes + 4);
  record->build = Int32Read(bytes + 8);
  std::memcpy(record->text1, bytes + 12, kBuildTextLength);
  std::memcpy(record->text2, bytes + 42, kBuildTextLength);
  record->text1[kBuildTextLength - 1] = 0;
  record->text2[kBuildTextLength - 1] = 0;
  return true;
}

static const char *CompilerLine() {
#if defined(__clang__)
  return "Built with Clang " __clang_version__ "\n";
#elif defined(__GNUC__)
  return "Built with GCC " __VERSION__ "\n";
#else
  return "Built with an unknown compiler\n";
#endif
}

void VersionInfoTextBuild(char *out, int outSize) {
  // A negative size would become a huge size_t in the snprintf calls below.
  if (outSize <= 0) return;
  tBuildRecord record;
  if (!BuildRecordRead(&record)) {
    std::snprintf(out, (size_t)outSize, "Version information unavailable.\n");
    return;
  }
  const char *name;
  const char *date;
  int major, minor;
  VersionGet(&name, &major, &minor, &date);
  std::snprintf(out, (size_t)outSize,
                "%s v%d.%d.%d, %s    \n"
                "TOVA v%d.%d, %s    \n"
                "VRK v%d.%d (%s) %s   \n"
                "%s",
                name, major, minor, record.build, date, 1, 0, "Fri Jun 16 17:30:39 2006",
                record.toolMajor, record.toolMinor, record.text1, record.text2, CompilerLine());
}

void VersionInfoShow() {
  char text[512];
  VersionInfoTextBuild(text, sizeof text);
  MessageBoxShow("Version information", text, kMsgBoxInformation, kMsgBoxOk, true);
}
