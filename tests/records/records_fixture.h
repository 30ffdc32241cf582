// A scratch working directory per test with an empty "Settings" folder, so
// the record files are read and written where the program expects them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/files.h"  // BytesRead, BytesWrite

class RecordsDir : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static bool FileExists(const char *path) { return std::filesystem::exists(path); }

  std::filesystem::path home;
  std::filesystem::path dir;
};
