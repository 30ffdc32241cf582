/*
 * Moves the process into a randomly named folder for each test and back again afterwards. The old
 * working directory is restored before the deletion, so the process never stands in the folder
 * being removed.
 */
#include "records_fixture.h"

#include <cstdio>

#include "platform/rand.h"
#include "resources/savefile.h"

void RecordsDir::SetUp() {
  home = std::filesystem::current_path();
  std::random_device entropy;
  std::string name = TestScratchName("vl_records_") + "_" + std::to_string(entropy());
  dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir / "Settings");
  std::filesystem::current_path(dir);
  gSettingsReadOnly = 0;
  SeedRand(1);
}

void RecordsDir::TearDown() {
  std::filesystem::current_path(home);
  // With an error code passed in, a failed deletion does not throw and so cannot fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}
