// File helpers shared by the test folders: whole files as bytes, and a
// scratch name of its own for each test (tests may run side by side).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The whole file; empty when it is missing or cannot be read.
inline std::vector<uint8_t> BytesRead(const std::filesystem::path& path) {
  std::vector<uint8_t> out;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return out;
  fseek(f, 0, SEEK_END);
  long n = ftell(f);
  fseek(f, 0, SEEK_SET);
  out.resize(n > 0 ? (size_t)n : 0);
  if (fread(out.data(), 1, out.size(), f) != out.size()) out.clear();
  fclose(f);
  return out;
}

// Writes the bytes as the whole file; false when it cannot.
inline bool BytesWrite(const std::filesystem::path& path, const uint8_t* bytes, size_t size) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = size == 0 || fwrite(bytes, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}

inline bool BytesWrite(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  return BytesWrite(path, bytes.data(), bytes.size());
}

// prefix + "<suite>_<test>_<process>" of the running test, with the '/' of
// parameterised names turned into '_', to name its scratch files. The
// process id keeps two runs of the suite at once (two checkouts on one
// machine) out of each other's files.
inline std::string TestScratchName(const char* prefix) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(prefix) + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(getpid());
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}
