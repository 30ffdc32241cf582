// libFuzzer target: the archive's entry checks and inflation behind a valid
// index. The input is a count byte, that many raw index records and the data
// area; the harness packs the records into the index itself, so nearly every
// input gets past the index checksum to the entry reader.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/archive.h"
#include "resources/archive_internal.h"

constexpr int kFuzzEntriesMax = 16;

static void PutU32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; i++) at[i] = (uint8_t)(v >> (8 * i));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t count = 1 + data[0] % kFuzzEntriesMax;
  const size_t indexBytes = count * kArchiveEntryBytes;
  if (size < 1 + indexBytes) return 0;
  const uint8_t* records = data + 1;
  const uint8_t* area = records + indexBytes;
  const size_t areaBytes = size - 1 - indexBytes;

  std::vector<uint8_t> file(kArchiveHeaderBytes + compressBound(indexBytes) + areaBytes);
  uLongf packed = compressBound(indexBytes);
  if (compress(file.data() + kArchiveHeaderBytes, &packed, records, indexBytes) != Z_OK) return 0;
  PutU32(file.data(), (uint32_t)packed);
  PutU32(file.data() + 4, (uint32_t)count);
  memcpy(file.data() + kArchiveHeaderBytes + packed, area, areaBytes);
  file.resize(kArchiveHeaderBytes + packed + areaBytes);

  FILE* stream = fmemopen(file.data(), file.size(), "rb");
  if (!stream) return 0;
  if (!ArchiveOpenStream(stream)) return 0;
  for (int i = 0; i < gArchive.count; i++) {
    char name[kArchiveNameBytes + 1] = {};
    memcpy(name, gArchive.entries[i].name, kArchiveNameBytes);
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    ArchiveEntrySize(name);
    ArchiveEntryOffset(name);
    if (ArchiveRead(name, &bytes, &length)) free(bytes);
  }
  ArchiveClose();
  return 0;
}
