// The data archive reader.
//
// Every number read from the file is checked against the file itself before
// it is used: the index must fit in the file and inflate to exactly its
// records, and an entry is only found when its data lies inside the file
// below 2^31. Anything else reads as a missing entry, which the callers turn
// into the data-missing fatal error.
#include "resources/archive.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "resources/archive_internal.h"

tArchive gArchive;

static uint32_t ArchiveU32(const uint8_t* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

uint8_t ArchiveOpen(const char* path) { return ArchiveOpenStream(fopen(path, "rb")); }

uint8_t ArchiveOpenStream(FILE* file) {
  memset(&gArchive, 0, sizeof(gArchive));
  if (!file) return 0;

  // the file's length bounds everything that follows
  long length = -1;
  if (fseek(file, 0, SEEK_END) == 0) length = ftell(file);
  if (length < kArchiveHeaderBytes || (uint64_t)length >= kArchivePositionLimit ||
      fseek(file, 0, SEEK_SET) != 0) {
    fclose(file);
    return 0;
  }

  uint8_t header[kArchiveHeaderBytes];
  if (fread(header, 1, sizeof(header), file) != sizeof(header)) {
    fclose(file);
    return 0;
  }
  uint32_t indexSize = ArchiveU32(header);
  uint32_t entryCount = ArchiveU32(header + 4);
  if ((uint64_t)indexSize > (uint64_t)length - kArchiveHeaderBytes ||
      entryCount > kArchiveEntryCountMax) {
    fclose(file);
    return 0;
  }

  uint8_t* packed = (uint8_t*)malloc(indexSize ? indexSize : 1);
  uLongf inflatedBytes = (uLongf)entryCount * kArchiveEntryBytes;
  tArchiveEntry* entries = (tArchiveEntry*)malloc(inflatedBytes ? inflatedBytes : 1);
  if (!packed || !entries || fread(packed, 1, indexSize, file) != indexSize) {
    free(packed);
    free(entries);
    fclose(file);
    return 0;
  }
  uLongf expected = inflatedBytes;
  int z = uncompress((Bytef*)entries, &inflatedBytes, packed, indexSize);
  free(packed);
  // an index that inflates short would leave records undefined: refused
  if (z != Z_OK || inflatedBytes != expected) {
    free(entries);
    fclose(file);
    return 0;
  }

  gArchive.entries = entries;
  gArchive.count = (int)entryCount;
  gArchive.handle = file;
  gArchive.dataStart = (int)(indexSize + kArchiveHeaderBytes);
  gArchive.fileSize = (uint32_t)length;
  return 1;
}

void ArchiveClose() {
  free(gArchive.entries);
  if (gArchive.handle) fclose(gArchive.handle);
  memset(&gArchive, 0, sizeof(gArchive));
}

void ArchiveCloseAtExit() { ArchiveClose(); }

// Exact, case-sensitive match of a record's zero-terminated name. A record
// whose name field holds no zero byte never matches.
static bool ArchiveNameMatches(const tArchiveEntry* e, const char* name) {
  size_t n = strlen(name);
  if (n >= (size_t)kArchiveNameBytes) return false;
  return memcmp(e->name, name, n + 1) == 0;
}

static bool ArchiveEntryInFile(const tArchiveEntry* e) {
  uint64_t start = (uint64_t)gArchive.dataStart + e->offset;
  uint64_t end = start + e->storedSize;
  return end <= gArchive.fileSize && end < kArchivePositionLimit;
}

const tArchiveEntry* ArchiveEntryFind(const char* name) {
  if (!name || !gArchive.entries) return nullptr;
  for (int i = 0; i < gArchive.count; i++) {
    const tArchiveEntry* e = &gArchive.entries[i];
    if (!ArchiveNameMatches(e, name)) continue;
    // the first record of a name is the entry; one pointing outside the
    // file counts as missing
    return ArchiveEntryInFile(e) ? e : nullptr;
  }
  return nullptr;
}

uint32_t ArchiveEntrySize(const char* name) {
  const tArchiveEntry* e = ArchiveEntryFind(name);
  return e ? e->storedSize : 0;
}

uint32_t ArchiveEntryOffset(const char* name) {
  const tArchiveEntry* e = ArchiveEntryFind(name);
  return e ? (uint32_t)gArchive.dataStart + e->offset : 0;
}

uint8_t ArchiveRead(const char* name, uint8_t** data, uint32_t* size) {
  const tArchiveEntry* e = ArchiveEntryFind(name);
  if (!e) return 0;
  // a packed entry claiming more than zlib can make of its bytes, or more
  // than the cap, is refused before anything is allocated
  if (e->compressed != 0 && (e->size > kArchiveEntryBytesMax ||
                             (uint64_t)e->size > (uint64_t)e->storedSize * kArchiveInflateRatioMax))
    return 0;
  if (fseek(gArchive.handle, (long)gArchive.dataStart + (long)e->offset, SEEK_SET) != 0) return 0;

  uint8_t* stored = (uint8_t*)malloc(e->storedSize ? e->storedSize : 1);
  if (!stored) return 0;
  if (fread(stored, 1, e->storedSize, gArchive.handle) != e->storedSize) {
    free(stored);
    return 0;
  }
  if (e->compressed == 0) {
    if (data) *data = stored;
    else free(stored);
    if (size) *size = e->storedSize;
    return 1;
  }

  uLongf inflated = e->size;
  uint8_t* out = (uint8_t*)malloc(inflated ? inflated : 1);
  if (!out) {
    free(stored);
    return 0;
  }
  int z = uncompress(out, &inflated, stored, e->storedSize);
  free(stored);
  if (z != Z_OK) {
    free(out);
    return 0;
  }
  if (data) *data = out;
  else free(out);
  if (size) *size = (uint32_t)inflated;
  return 1;
}
