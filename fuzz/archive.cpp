// libFuzzer target: the data archive's header, index and entry reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "resources/archive.h"
#include "resources/archive_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* file = fmemopen((void*)data, size, "rb");
  if (!file) return 0;
  if (!ArchiveOpenStream(file)) return 0;
  // read every entry by its own name, and a few names that are not there
  for (int i = 0; i < gArchive.count && i < 64; i++) {
    char name[kArchiveNameBytes + 1] = {};
    for (int k = 0; k < kArchiveNameBytes; k++) name[k] = gArchive.entries[i].name[k];
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    ArchiveEntrySize(name);
    ArchiveEntryOffset(name);
    if (ArchiveRead(name, &bytes, &length)) free(bytes);
  }
  ArchiveEntrySize("");
  ArchiveRead("loading.tga", nullptr, nullptr);
  ArchiveClose();
  return 0;
}
