// Writes the data archive format that resources/archive.cpp reads.
#pragma once
#include <cstdint>
#include <vector>

struct tPackEntry {
  const char* name;
  const uint8_t* data;
  uint32_t size;
  uint8_t compress;  // 1: store one zlib stream of the data
};

// Packs the entries, in the given order, into out. Fails (false, with a
// message in error) on a name longer than 30 bytes, an empty name, a
// duplicate name, or an archive that would reach past 2^31.
bool ArchivePack(const tPackEntry* entries, int count, std::vector<uint8_t>* out, char* error,
                 int errorSize);
