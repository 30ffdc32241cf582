/*
 * Packs small archives in memory, writes them to a scratch folder as D001 and reads them back
 * through the archive functions, which keep the open file in the shared gArchive. Damaged variants
 * come from changing raw bytes or from EditIndex, which unpacks the index, alters its records and
 * packs it again. Reads go through the fixture's Read, which turns a failure into the text
 * "<failed>". An archive is closed before the next one is written over the same path, and the
 * fixture closes the last before deleting the folder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "resources/archive.h"
#include "resources/archive_internal.h"
#include "resources_fixture.h"

// The largest single allocation while watched, seen through malloc (not
// under AddressSanitizer, which owns malloc itself).
#if !defined(__SANITIZE_ADDRESS__)
#define VELMORA_MALLOC_WATCH 1
// Raised just around the read under test, so that allocations of the test itself stay out of the
// maximum.
static bool gMallocWatched;
static size_t gMallocLargest;
extern "C" void* __libc_malloc(size_t size);
// Replaces malloc for the whole test program and hands on to glibc's own allocator. It must not
// allocate here, or it would call itself.
extern "C" void* malloc(size_t size) {
  if (gMallocWatched && size > gMallocLargest) gMallocLargest = size;
  return __libc_malloc(size);
}
#endif

namespace {

std::vector<uint8_t> Bytes(const char* s) { return std::vector<uint8_t>(s, s + strlen(s)); }

// Little-endian, from the first four bytes, which must exist. The top byte is cast first because
// shifting a value of 128 or more by 24 would overflow an int.
uint32_t IndexSizeOf(const std::vector<uint8_t>& f) {
  return f[0] | f[1] << 8 | f[2] << 16 | (uint32_t)f[3] << 24;
}
// Lowest byte first, matching IndexSizeOf: 0xFFFFFFF0 is written as F0 FF FF FF. It overwrites in
// place, so at + 4 bytes must already be there.
void PutU32(std::vector<uint8_t>* f, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) (*f)[at + i] = (uint8_t)(v >> (8 * i));
}

// Inflates the index of a packed archive, lets `edit` change its records and
// packs it again in front of the same data area.
std::vector<uint8_t> EditIndex(const std::vector<uint8_t>& f, const std::function<void(tArchiveEntry*)>& edit) {
  // The layout is four bytes of packed index size, four of entry count, the zlib index from byte
  // 8, then the data area. The input has to be an intact archive, since the sizes are taken from
  // it as they stand.
  uint32_t indexSize = IndexSizeOf(f);
  // The low two bytes are enough for the handful of entries packed here.
  uint32_t count = f[4] | f[5] << 8;
  std::vector<tArchiveEntry> records(count);
  uLongf n = count * sizeof(tArchiveEntry);
  uncompress((Bytef*)records.data(), &n, f.data() + 8, indexSize);
  edit(records.data());
  // compressBound gives the worst case; compress then sets m to the real length and the buffer is
  // cut to it.
  std::vector<uint8_t> packed(compressBound(n));
  uLongf m = packed.size();
  compress(packed.data(), &m, (const Bytef*)records.data(), n);
  packed.resize(m);
  std::vector<uint8_t> out(8);
  // Edited records rarely pack to the same length, so the size in the header is written anew.
  PutU32(&out, 0, (uint32_t)m);
  PutU32(&out, 4, count);
  out.reserve(8 + m + f.size());
  out.insert(out.end(), packed.begin(), packed.end());
  // The data moves if the index length changed, yet the records keep their offsets, which
  // therefore count from the start of the data area.
  out.insert(out.end(), f.begin() + 8 + indexSize, f.end());
  return out;
}

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = ScratchDir(); }
  // Closing comes first, so the file is no longer open when its folder is removed.
  void TearDown() override {
    ArchiveClose();
    std::filesystem::remove_all(dir);
  }
  // The buffer belongs to the caller and is released with free. The length comes from size, so
  // zero bytes inside an entry would survive.
  std::string Read(const char* name) {
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!ArchiveRead(name, &data, &size)) return "<failed>";
    std::string s((const char*)data, size);
    free(data);
    return s;
  }
  std::filesystem::path dir;
};

TEST_F(ArchiveTest, RoundTripStoredAndCompressed) {
  ASSERT_TRUE(OpenPacked(dir, {{"sound.ogg", Bytes("OggS raw sound bytes"), false},
                               {"pic.tga", Bytes("picture bytes picture bytes picture bytes"), true}}));
  EXPECT_EQ(gArchive.count, 2);
  EXPECT_EQ(Read("sound.ogg"), "OggS raw sound bytes");
  EXPECT_EQ(Read("pic.tga"), "picture bytes picture bytes picture bytes");
  EXPECT_EQ(ArchiveEntrySize("sound.ogg"), 20u);

  // the sound layer reads the raw region of the file at the offset it is given
  std::vector<uint8_t> file = BytesRead(dir / "D001");
  // This offset counts from the start of the file, so it can't be below the 8-byte header.
  uint32_t at = ArchiveEntryOffset("sound.ogg");
  ASSERT_GE(at, 8u);
  EXPECT_EQ(std::string((const char*)file.data() + at, 20), "OggS raw sound bytes");
}

TEST_F(ArchiveTest, LookupsAreExactAndTakeTheFirstRecord) {
  // the packer refuses duplicates, so the second record is renamed afterwards
  std::vector<uint8_t> out = EditIndex(
      PackArchive({{"same.tga", Bytes("first"), false}, {"samf.tga", Bytes("second!"), false}}),
      [](tArchiveEntry* e) { e[1].name[3] = 'e'; });
  BytesWrite(dir / "D001", out);
  ASSERT_EQ(ArchiveOpen((dir / "D001").c_str()), 1);

  // The two bodies differ in length, 5 and 7 bytes, so the size shows which record was found as
  // well.
  EXPECT_EQ(Read("same.tga"), "first");
  EXPECT_EQ(ArchiveEntrySize("same.tga"), 5u);
  // Another case, or a name without its extension, counts as missing and gives 0.
  EXPECT_EQ(ArchiveEntrySize("Same.tga"), 0u);
  EXPECT_EQ(ArchiveEntrySize("same.TGA"), 0u);
  EXPECT_EQ(ArchiveEntrySize("same"), 0u);
  EXPECT_EQ(ArchiveEntryOffset("missing.tga"), 0u);
  uint8_t* data = (uint8_t*)&out;  // sentinel: must stay untouched
  uint32_t size = 77;
  EXPECT_EQ(ArchiveRead("missing.tga", &data, &size), 0);
  EXPECT_EQ(data, (uint8_t*)&out);
  EXPECT_EQ(size, 77u);
}

// A missing name gives 0 too, so the size alone can't tell an empty entry from an absent one.
TEST_F(ArchiveTest, EmptyEntryHasSizeZero) {
  ASSERT_TRUE(OpenPacked(dir, {{"empty.tga", {}, false}}));
  EXPECT_EQ(ArchiveEntrySize("empty.tga"), 0u);
}

TEST_F(ArchiveTest, OutParametersMayBeNull) {
  ASSERT_TRUE(OpenPacked(dir, {{"a.tga", Bytes("abc"), true}}));
  uint32_t size = 0;
  EXPECT_EQ(ArchiveRead("a.tga", nullptr, &size), 1);
  // The inflated length of "abc", reported even when the data is not wanted.
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(ArchiveRead("a.tga", nullptr, nullptr), 1);
}

// Changes the first record only, so it suits archives with a single entry.
std::vector<uint8_t> WithRecordSize(const std::vector<uint8_t>& file, uint32_t inflatedSize) {
  return EditIndex(file, [inflatedSize](tArchiveEntry* e) { e->size = inflatedSize; });
}

// Ten bytes are packed: a claim of 64 leaves room to spare, a claim of 9 is one byte too small.
TEST_F(ArchiveTest, CompressedEntryInflatesToAtMostItsSize) {
  std::vector<uint8_t> file = PackArchive({{"p.tga", Bytes("0123456789"), true}});
  // a size above the inflated length gives the shorter length
  BytesWrite(dir / "D001", WithRecordSize(file, 64));
  ASSERT_EQ(ArchiveOpen((dir / "D001").c_str()), 1);
  EXPECT_EQ(Read("p.tga"), "0123456789");
  ArchiveClose();
  // one below fails
  BytesWrite(dir / "D001", WithRecordSize(file, 9));
  ASSERT_EQ(ArchiveOpen((dir / "D001").c_str()), 1);
  EXPECT_EQ(Read("p.tga"), "<failed>");
  ArchiveClose();
  // a stored entry never looks at the size field
  BytesWrite(dir / "D001", WithRecordSize(PackArchive({{"s.ogg", Bytes("raw"), false}}), 1));
  ASSERT_EQ(ArchiveOpen((dir / "D001").c_str()), 1);
  EXPECT_EQ(Read("s.ogg"), "raw");
}

TEST_F(ArchiveTest, AClaimBeyondWhatThePackedBytesCanMakeIsRefusedBeforeAllocating) {
  std::vector<uint8_t> noise(90);
  // A scattered byte pattern gives deflate little to shorten; for example, i = 4 gives 388 + 13 =
  // 401, stored as 145.
  for (size_t i = 0; i < noise.size(); i++) noise[i] = (uint8_t)(i * 97 + (i >> 2) * 13);
  const std::vector<uint8_t> file = PackArchive({{"big.tga", noise, true}});
  // Deflate expands at most about 1032 to 1, so 200 packed bytes can make 206400 bytes at best,
  // while the second claim is 206600.
  const uint32_t claims[] = {kArchiveEntryBytesMax, 200 * 1033};  // the cap; just past the ratio of 200 bytes
  for (uint32_t claim : claims) {
    BytesWrite(dir / "D001", WithRecordSize(file, claim));
    ASSERT_EQ(ArchiveOpen((dir / "D001").c_str()), 1);
    // For a compressed entry this is the packed size, not the claimed one, and the ratio claim
    // relies on it staying below 200.
    ASSERT_LT(ArchiveEntrySize("big.tga"), 200u);  // the packed body is small
#ifdef VELMORA_MALLOC_WATCH
    gMallocLargest = 0;
    gMallocWatched = true;
#endif
    EXPECT_EQ(Read("big.tga"), "<failed>") << claim;
#ifdef VELMORA_MALLOC_WATCH
    gMallocWatched = false;
    // The limit of 65536 bytes lies far below the smaller claim, so a buffer of the claimed size
    // would be noticed.
    EXPECT_LT(gMallocLargest, 1u << 16) << claim;
#endif
    ArchiveClose();
  }
}

// Damaged files: each is refused as a whole, or its entry reads as missing.
struct tBadArchive {
  const char* what;
  bool opens;  // the index is fine; only the entry is unreadable
  // Takes its archive by value, so the damage of one case does not carry over to the next.
  std::vector<uint8_t> (*make)(std::vector<uint8_t> good);
};

// The header cases play the count against an index holding one record: a count of 2 makes it
// inflate short, a count of 0 makes it inflate long. The damaged index bytes 10 and 11 lie just
// behind the two-byte zlib header.
const tBadArchive kBadArchives[] = {
    {"empty file", false, [](std::vector<uint8_t>) { return std::vector<uint8_t>(); }},
    {"short header", false, [](std::vector<uint8_t> f) { f.resize(6); return f; }},
    {"index cut short", false, [](std::vector<uint8_t> f) { f.resize(8 + IndexSizeOf(f) - 3); return f; }},
    {"index size past the end", false, [](std::vector<uint8_t> f) { PutU32(&f, 0, 0xFFFFFFF0u); return f; }},
    {"index bytes damaged", false, [](std::vector<uint8_t> f) { f[10] ^= 0x5A; f[11] ^= 0xA5; return f; }},
    {"index inflates short", false, [](std::vector<uint8_t> f) { PutU32(&f, 4, 2); return f; }},
    {"index inflates long", false, [](std::vector<uint8_t> f) { PutU32(&f, 4, 0); return f; }},
    {"huge entry count", false, [](std::vector<uint8_t> f) { PutU32(&f, 4, 0x7FFFFFFFu); return f; }},
    {"entry data cut short", true, [](std::vector<uint8_t> f) { f.resize(f.size() - 1); return f; }},
    {"entry offset past the end", true,
     [](std::vector<uint8_t> f) { return EditIndex(f, [](tArchiveEntry* e) { e->offset = 0xFFFFFF00u; }); }},
    {"entry size past the end", true,
     [](std::vector<uint8_t> f) { return EditIndex(f, [](tArchiveEntry* e) { e->storedSize = 0x7FFFFFFFu; }); }},
    {"huge inflated size", true,
     [](std::vector<uint8_t> f) { return EditIndex(f, [](tArchiveEntry* e) { e->size = 0xFFFFFFFFu; }); }},
    {"entry stream damaged", true, [](std::vector<uint8_t> f) { f[f.size() - 2] ^= 0xFF; return f; }},
    {"name without its zero", true,
     [](std::vector<uint8_t> f) { return EditIndex(f, [](tArchiveEntry* e) { memset(e->name, 'x', sizeof(e->name)); }); }},
};

TEST_F(ArchiveTest, DamagedFilesFailCleanly) {
  std::vector<uint8_t> good = PackArchive({{"x.tga", Bytes("some picture data to pack"), true}});
  for (const tBadArchive& bad : kBadArchives) {
    SCOPED_TRACE(bad.what);
    BytesWrite(dir / "D001", bad.make(good));
    uint8_t opened = ArchiveOpen((dir / "D001").c_str());
    EXPECT_EQ(opened, bad.opens ? 1 : 0);
    // A refused file must leave nothing half set up in gArchive.
    if (!opened) {
      EXPECT_EQ(gArchive.entries, nullptr);
      EXPECT_EQ(gArchive.count, 0);
      EXPECT_EQ(gArchive.handle, nullptr);
    }
    // Holds in both cases: with no archive open, and with a good index whose entry can't be read.
    EXPECT_EQ(Read("x.tga"), "<failed>");
    // Also runs after a refused open, so closing has to accept an archive that never opened.
    ArchiveClose();
  }
}

// Lookups without an open archive answer 0, and closing twice, the second time through the exit
// handler, leaves the empty state as it is.
TEST_F(ArchiveTest, MissingFileAndRepeatedClose) {
  EXPECT_EQ(ArchiveOpen((dir / "nothing").c_str()), 0);
  EXPECT_EQ(ArchiveEntryOffset("x.tga"), 0u);
  EXPECT_EQ(ArchiveEntrySize("x.tga"), 0u);
  ArchiveClose();
  ArchiveCloseAtExit();
  EXPECT_EQ(gArchive.entries, nullptr);
  EXPECT_EQ(gArchive.dataStart, 0);
}

// Refusal shows as an empty result. The longest name is 30 characters, and a duplicate is refused
// even if one copy is stored and the other compressed.
TEST(ArchivePackTest, RefusesBadNames) {
  std::vector<uint8_t> d = Bytes("x");
  EXPECT_FALSE(PackArchive({{std::string(31, 'n'), d, false}}).size());
  EXPECT_TRUE(PackArchive({{std::string(30, 'n'), d, false}}).size());
  EXPECT_FALSE(PackArchive({{"a.tga", d, false}, {"a.tga", d, true}}).size());
  EXPECT_FALSE(PackArchive({{"", d, false}}).size());
}

}  // namespace
