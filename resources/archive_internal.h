// Private to the archive reader and its tests and fuzzer.
#pragma once
#include <cstdint>
#include <cstdio>

#include "resources/archive.h"

// Largest index and largest entry the reader takes; bigger claims are refused
// before anything is allocated.
constexpr uint32_t kArchiveEntryCountMax = 1u << 16;
constexpr uint32_t kArchiveEntryBytesMax = 64u << 20;
// zlib never inflates one packed byte to more than this many.
constexpr uint64_t kArchiveInflateRatioMax = 1032;

// Opens the archive from an already open stream (taken over: closed on
// failure and by ArchiveClose). ArchiveOpen is this with fopen.
uint8_t ArchiveOpenStream(FILE* file);
// The first record named `name` whose data lies inside the file, or null.
const tArchiveEntry* ArchiveEntryFind(const char* name);
