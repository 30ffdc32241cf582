// The program's version and the version box (Ctrl+Alt+V), which also shows
// the optional 72-byte build record "Data/V001".
#pragma once
#include <cstdint>

// The build record as stored in "Data/V001" (little-endian).
constexpr int kBuildRecordSize = 72;
constexpr int kBuildTextLength = 30;
struct tBuildRecord {
  int32_t toolMajor;  // data tool version
  int32_t toolMinor;
  int32_t build;      // build number of the product
  char text1[kBuildTextLength];
  char text2[kBuildTextLength];
};

// The product's name, version and build date.
void VersionGet(const char **name, int *major, int *minor, const char **date);
// Reads "Data/V001"; false when it is missing or shorter than 72 bytes. The
// texts come back zero-terminated within their 30 bytes.
bool BuildRecordRead(tBuildRecord *record);
// The version box's text, at most outSize - 1 characters.
void VersionInfoTextBuild(char *out, int outSize);
// Shows the modal version box, owned by the main window.
void VersionInfoShow();
