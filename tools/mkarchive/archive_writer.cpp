// The archive packer: the index records, zlib-packed, then the data area.
#include "archive_writer.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "resources/archive.h"

// Builds the whole archive in memory: a header, the zlib-packed index and then the entries' bytes.
// ArchivePack checks each name, appends the entry's data and fills its index record, and packs the
// index last because only then are all offsets and stored sizes known. PackU32 writes the two
// header numbers low byte first into bytes that must already exist. The output vector stays
// untouched until every check has passed.
static void PackU32(std::vector<uint8_t>* out, size_t at, uint32_t v) {
  (*out)[at] = (uint8_t)v;
  (*out)[at + 1] = (uint8_t)(v >> 8);
  (*out)[at + 2] = (uint8_t)(v >> 16);
  (*out)[at + 3] = (uint8_t)(v >> 24);
}

bool ArchivePack(const tPackEntry* entries, int count, std::vector<uint8_t>* out, char* error,
                 int errorSize) {
  std::vector<tArchiveEntry> index((size_t)count);
  std::vector<uint8_t> data;
  for (int i = 0; i < count; i++) {
    const tPackEntry* e = &entries[i];
    size_t length = strlen(e->name);
    if (length == 0 || length > (size_t)kArchiveNameMax) {
      snprintf(error, errorSize, "name \"%s\" must be 1 to %d bytes", e->name, kArchiveNameMax);
      return false;
    }
    for (int j = 0; j < i; j++) {
      if (strcmp(entries[j].name, e->name) == 0) {
        snprintf(error, errorSize, "duplicate name \"%s\"", e->name);
        return false;
      }
    }
    tArchiveEntry* r = &index[i];
    memset(r, 0, sizeof(*r));
    memcpy(r->name, e->name, length);
    // Offsets count from the start of the data area, not of the file, so the first entry has 0.
    r->offset = (uint32_t)data.size();
    r->size = e->size;
    if (e->compress) {
      uLongf packed = compressBound(e->size);
      size_t at = data.size();
      data.resize(at + packed);
      if (compress2(data.data() + at, &packed, e->data, e->size, Z_BEST_COMPRESSION) != Z_OK) {
        snprintf(error, errorSize, "cannot pack \"%s\"", e->name);
        return false;
      }
      // The buffer was grown to zlib's worst case; cutting it to the bytes written lets the next
      // entry follow directly.
      data.resize(at + packed);
      r->storedSize = (uint32_t)packed;
      r->compressed = 1;
    } else {
      data.insert(data.end(), e->data, e->data + e->size);
      r->storedSize = e->size;
    }
  }

  uLongf indexBytes = (uLongf)count * kArchiveEntryBytes;
  uLongf packed = compressBound(indexBytes);
  std::vector<uint8_t> packedIndex(packed);
  if (compress2(packedIndex.data(), &packed, (const Bytef*)index.data(), indexBytes,
                Z_BEST_COMPRESSION) != Z_OK) {
    snprintf(error, errorSize, "cannot pack the index");
    return false;
  }
  // Added up in 64 bits so that the sum is not cut short before the limit is tested.
  uint64_t total = (uint64_t)kArchiveHeaderBytes + packed + data.size();
  if (total >= kArchivePositionLimit) {
    snprintf(error, errorSize, "archive would be %llu bytes, over 2^31", (unsigned long long)total);
    return false;
  }
  out->assign(kArchiveHeaderBytes, 0);
  PackU32(out, 0, (uint32_t)packed);
  PackU32(out, 4, (uint32_t)count);
  out->insert(out->end(), packedIndex.begin(), packedIndex.begin() + packed);
  out->insert(out->end(), data.begin(), data.end());
  return true;
}
