// mkarchive <stage folder> <archive>: packs every file of the stage folder
// into the data archive. Images (.tga) are zlib-packed after a check that the
// game's loader takes them (24 or 32 bits, and for the slot table's strips
// and the backdrops the sizes the loaders copy from); sounds (.ogg) are
// stored as they are, since the audio layer decodes them from the file.
// Every image the game loads must be present.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "archive_writer.h"
#include "mkdata/slot_rows.h"
#include "resources/tga.h"

namespace fs = std::filesystem;

// Keeps a stage file's name and bytes in memory until the archive is built, because the pack
// entries point into both.
struct tStaged {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Takes the size from the end position and reads everything in one call. An empty file succeeds
// with an empty vector; a short read fails.
static bool ReadWhole(const fs::path& path, std::vector<uint8_t>* out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  fseek(f, 0, SEEK_END);
  long n = ftell(f);
  fseek(f, 0, SEEK_SET);
  out->resize(n > 0 ? (size_t)n : 0);
  bool ok = n >= 0 && fread(out->data(), 1, out->size(), f) == out->size();
  fclose(f);
  return ok;
}

static bool EndsWith(const std::string& s, const char* tail) {
  size_t n = strlen(tail);
  // The length test keeps s.size() - n from wrapping when the name is shorter than the tail.
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// What the loaders need of one image: its minimum size and exact depth.
struct tNeed {
  int width;
  int height;
  int exactBits;  // 0: 24 or 32
  bool exactSize;
};

// Tries the backdrops first, then the strips; any other picture needs only one pixel. A strip of 7
// frames of 64 must be at least 448 by 64.
static tNeed ImageNeed(const std::string& name) {
  for (const char* b : kBackdropNames) {
    if (name == b) return {kBackdropWidth, kBackdropHeight, 32, true};
  }
  if (const tTextureFile* f = StripRowFind(name.c_str())) return {f->frameSize * f->frames, f->frameSize, 0, false};
  return {1, 1, 0, false};
}

static bool CheckImage(const tStaged& s) {
  tImage image;
  ImageInit(&image);
  // Decoding works on a copy, so the staged bytes are packed just as they were read. One byte is
  // asked for when the file is empty, since malloc(0) may return null.
  image.fileBuffer = (uint8_t*)malloc(s.bytes.size() ? s.bytes.size() : 1);
  memcpy(image.fileBuffer, s.bytes.data(), s.bytes.size());
  image.fileLength = (uint32_t)s.bytes.size();
  int r = ImageDecode(&image);
  tNeed need = ImageNeed(s.name);
  bool ok = true;
  if (r != kImageLoaded) {
    fprintf(stderr, "mkarchive: %s: the image loader refuses it (result %d)\n", s.name.c_str(), r);
    ok = false;
  } else {
    int bits = ImageGetBitsPerPixel(&image);
    int w = ImageGetWidth(&image);
    int h = ImageGetHeight(&image);
    // Depth and size are tested separately, so one run can report both for the same picture.
    if ((need.exactBits && bits != need.exactBits) || (bits != 24 && bits != 32)) {
      fprintf(stderr, "mkarchive: %s: %d bits per pixel is not usable\n", s.name.c_str(), bits);
      ok = false;
    }
    // A strip may be larger than needed, but a backdrop has to match exactly.
    if (w < need.width || h < need.height || (need.exactSize && (w != need.width || h != need.height))) {
      fprintf(stderr, "mkarchive: %s: %dx%d, the loader needs %dx%d\n", s.name.c_str(), w, h, need.width,
              need.height);
      ok = false;
    }
  }
  ImageFree(&image);
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: mkarchive <stage folder> <archive>\n");
    return 2;
  }
  std::vector<tStaged> staged;
  std::error_code ec;
  for (const fs::directory_entry& d : fs::directory_iterator(argv[1], ec)) {
    if (!d.is_regular_file()) continue;
    std::string name = d.path().filename().string();
    if (!EndsWith(name, ".tga") && !EndsWith(name, ".ogg")) continue;
    tStaged s;
    s.name = name;
    if (!ReadWhole(d.path(), &s.bytes)) {
      fprintf(stderr, "mkarchive: cannot read %s\n", d.path().c_str());
      return 1;
    }
    staged.push_back(std::move(s));
  }
  // A folder that cannot be opened sets ec and gives a loop without steps, so the test can stand
  // after it.
  if (ec) {
    fprintf(stderr, "mkarchive: cannot list %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  // Folders are listed in no fixed order; sorting gives the same files the same places in the
  // archive.
  std::sort(staged.begin(), staged.end(), [](const tStaged& a, const tStaged& b) { return a.name < b.name; });

  // Faults are collected rather than returned at once, so every bad or absent picture is named
  // before the run stops.
  bool ok = true;
  for (const tStaged& s : staged) {
    if (EndsWith(s.name, ".tga") && !CheckImage(s)) ok = false;
  }
  // every picture the game loads must be there
  std::vector<std::string> wanted = {"loading.tga"};
  wanted.insert(wanted.end(), std::begin(kBackdropNames), std::end(kBackdropNames));
  for (int i = 0; i < kTextureFileCount; i++) wanted.push_back(kTextureFiles[i].name);
  for (const std::string& w : wanted) {
    bool found = std::any_of(staged.begin(), staged.end(), [&](const tStaged& s) { return s.name == w; });
    if (!found) {
      fprintf(stderr, "mkarchive: %s is missing from %s\n", w.c_str(), argv[1]);
      ok = false;
    }
  }
  if (!ok) return 1;

  // The entries borrow names and bytes from staged, which must not be changed or grown until
  // ArchivePack returns.
  std::vector<tPackEntry> entries;
  for (const tStaged& s : staged) {
    entries.push_back({s.name.c_str(), s.bytes.data(), (uint32_t)s.bytes.size(), (uint8_t)EndsWith(s.name, ".tga")});
  }
  std::vector<uint8_t> archive;
  char error[256];
  if (!ArchivePack(entries.data(), (int)entries.size(), &archive, error, sizeof(error))) {
    fprintf(stderr, "mkarchive: %s\n", error);
    return 1;
  }
  // The archive is written beside its target and renamed when complete, so a failed write leaves
  // an earlier archive in place.
  std::string temp = std::string(argv[2]) + ".tmp";
  FILE* f = fopen(temp.c_str(), "wb");
  if (!f) {
    fprintf(stderr, "mkarchive: cannot write %s\n", temp.c_str());
    return 1;
  }
  bool written = fwrite(archive.data(), 1, archive.size(), f) == archive.size();
  // fclose is called first, even after a short write: it releases the file, and flushing the last
  // bytes can itself fail.
  written = fclose(f) == 0 && written;
  if (!written || rename(temp.c_str(), argv[2]) != 0) {
    fprintf(stderr, "mkarchive: cannot write %s\n", argv[2]);
    remove(temp.c_str());
    return 1;
  }
  printf("mkarchive: %s: %zu entries, %zu bytes\n", argv[2], entries.size(), archive.size());
  return 0;
}
