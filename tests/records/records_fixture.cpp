#include "records_fixture.h"

#include <cstdio>
#include <fstream>

#include "platform/rand.h"
#include "resources/savefile.h"

void RecordsDir::SetUp() {
  home = std::filesystem::current_path();
  std::random_device entropy;
  const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("vl_records_") + info->test_suite_name() + "_" + info->name() +
                     "_" + std::to_string(entropy());
  for (char &c : name)
    if (c == '/') c = '_';
  dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir / "Settings");
  std::filesystem::current_path(dir);
  gSettingsReadOnly = 0;
  SeedRand(1);
}

void RecordsDir::TearDown() {
  std::filesystem::current_path(home);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

std::vector<uint8_t> RecordsDir::FileRead(const char *path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void RecordsDir::FileWrite(const char *path, const std::vector<uint8_t> &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), (std::streamsize)bytes.size());
}
