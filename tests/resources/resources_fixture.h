// Helpers shared by the resource tests: scratch files and packed archives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "support/files.h"  // BytesRead, BytesWrite
#include "tools/mkarchive/archive_writer.h"

// A scratch folder of its own for the running test (the caller removes it).
inline std::filesystem::path ScratchDir() {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / TestScratchName("velmora_res_");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct tTestEntry {
  std::string name;
  std::vector<uint8_t> data;
  bool compress;
};

inline std::vector<uint8_t> PackArchive(const std::vector<tTestEntry>& entries) {
  std::vector<tPackEntry> pack;
  for (const tTestEntry& e : entries) {
    pack.push_back({e.name.c_str(), e.data.data(), (uint32_t)e.data.size(), (uint8_t)e.compress});
  }
  std::vector<uint8_t> out;
  char error[256];
  if (!ArchivePack(pack.data(), (int)pack.size(), &out, error, sizeof(error))) out.clear();
  return out;
}

// Packs the entries into a file in dir and opens it as the archive.
inline bool OpenPacked(const std::filesystem::path& dir, const std::vector<tTestEntry>& entries) {
  std::filesystem::path path = dir / "D001";
  BytesWrite(path, PackArchive(entries));
  return ArchiveOpen(path.c_str()) == 1;
}

// A 32-bit uncompressed TGA of w x h pixels, bottom row first, each pixel
// stored blue, green, red, alpha = (x, y, 100 + x, 255).
inline std::vector<uint8_t> TgaTrueColour(int w, int h, int bits = 32, uint8_t descriptor = 0x08) {
  std::vector<uint8_t> t(18, 0);
  t[2] = 2;
  t[12] = (uint8_t)w;
  t[13] = (uint8_t)(w >> 8);
  t[14] = (uint8_t)h;
  t[15] = (uint8_t)(h >> 8);
  t[16] = (uint8_t)bits;
  t[17] = descriptor;
  bool topDown = descriptor & 0x20;
  for (int row = 0; row < h; row++) {
    int y = topDown ? row : h - 1 - row;
    for (int x = 0; x < w; x++) {
      t.push_back((uint8_t)(100 + x));  // blue
      t.push_back((uint8_t)y);          // green
      t.push_back((uint8_t)x);          // red
      if (bits == 32) t.push_back(255);
    }
  }
  return t;
}
