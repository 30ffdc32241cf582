// Test helpers of the sound code: a fresh sound state, and writing a small
// data archive with the packer of tools/mkarchive.
#pragma once
#include <cstdint>
#include <vector>

#include "resources/archive.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "support/files.h"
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
  return ArchivePack(pack.data(), count, &bytes, error, sizeof(error)) && BytesWrite(path, bytes);
}

// Sound on, no error, both levels at 3, the speakers the normal way round.
inline void SoundTestStateReset() {
  gSoundDisabled = 0;
  gSoundError = 0;
  gSettings.sfxLevel = 3;
  gSettings.musicLevel = 3;
  gSettings.flipSpeakers = 0;
}

// Shuts the sound down (as a running one) and closes the archive.
inline void SoundTestShutdown() {
  gSoundDisabled = 0;
  SoundShutdown();
  ArchiveClose();
}
