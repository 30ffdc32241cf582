// Test helpers of the sound code: writing a small data archive with the
// packer of tools/mkarchive.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/mkarchive/archive_writer.h"

struct tTestEntry {
  const char* name;
  const uint8_t* data;  // null: size bytes of filler
  uint32_t size;
};

// Writes an archive of stored entries (in the given order) to path.
inline bool TestArchiveWrite(const char* path, const tTestEntry* entries, int count) {
  std::vector<uint8_t> filler;
  for (int i = 0; i < count; i++)
    if (!entries[i].data && entries[i].size > filler.size()) filler.resize(entries[i].size, 's');
  std::vector<tPackEntry> pack;
  for (int i = 0; i < count; i++)
    pack.push_back({entries[i].name, entries[i].data ? entries[i].data : filler.data(), entries[i].size, 0});
  std::vector<uint8_t> bytes;
  char error[128];
  if (!ArchivePack(pack.data(), count, &bytes, error, sizeof(error))) return false;
  FILE* file = fopen(path, "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && ok;
}
