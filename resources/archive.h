// The data archive "Data/D001": a zlib-packed index of named entries followed
// by the entries' data. Opened once at start-up, read-only, closed at exit.
//
// File layout (unsigned 32-bit little-endian integers):
//   0  indexSize, 4  entryCount, 8  index (zlib stream of entryCount records
//   of 44 bytes), 8 + indexSize  data area.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr const char* kArchivePath = "Data/D001";
constexpr int kArchiveHeaderBytes = 8;
constexpr int kArchiveEntryBytes = 44;
constexpr int kArchiveNameBytes = 31;     // field size
constexpr int kArchiveNameMax = 30;       // longest name, a zero byte follows
constexpr uint32_t kArchivePositionLimit = 0x80000000u;  // absolute positions stay below 2^31

// One index record, exactly as stored (44 bytes).
struct tArchiveEntry {
  uint32_t offset;       // from the start of the data area
  uint32_t storedSize;   // bytes in the file
  uint32_t size;         // bytes after inflation (compressed entries only)
  uint8_t compressed;    // 0 stored as is, else one zlib stream
  char name[kArchiveNameBytes];
};
static_assert(sizeof(tArchiveEntry) == kArchiveEntryBytes, "archive record is 44 bytes");

// The one open archive; all zero while none is open. Lives for the whole run.
struct tArchive {
  tArchiveEntry* entries;  // inflated index, owned
  int count;
  FILE* handle;
  int dataStart;           // 8 + indexSize
  uint32_t fileSize;       // length of the file, every entry is checked against it
};
extern tArchive gArchive;

uint8_t ArchiveOpen(const char* path);   // 1 opened, 0 failed (gArchive stays clear)
void ArchiveClose();
void ArchiveCloseAtExit();
uint32_t ArchiveEntrySize(const char* name);    // storedSize, 0 when missing
uint32_t ArchiveEntryOffset(const char* name);  // absolute position, 0 when missing
// Reads an entry into a new buffer (malloc; the caller frees it with free()).
// Either out-parameter may be null. 1 read, 0 failed (nothing handed out).
uint8_t ArchiveRead(const char* name, uint8_t** data, uint32_t* size);
