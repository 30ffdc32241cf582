/*
 * Checks the version text built from the build record in Data/V001, and the message box that shows
 * it. Tests write a record byte by byte, or leave it out, then read the result through
 * VersionInfoTextBuild, BuildRecordRead or the fake system's list of boxes. A missing or short
 * record must give one fixed "unavailable" line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fake/os_fake.h"
#include "platform/msgbox.h"
#include "records_fixture.h"
#include "resources/version.h"

namespace {

// Lays out three little-endian 32-bit numbers at bytes 0, 4 and 8, then two 30-byte texts at 12
// and 42. For example, 345 (0x159) is stored as 59 01 00 00. The zero fill terminates the texts,
// so each must be shorter than 30 characters.
std::vector<uint8_t> BuildRecordBytes(int major, int minor, int build, const char *t1, const char *t2) {
  std::vector<uint8_t> b(kBuildRecordSize, 0);
  const int32_t ints[3] = {major, minor, build};
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 4; k++) b[4 * i + k] = (uint8_t)((uint32_t)ints[i] >> (8 * k));
  std::memcpy(&b[12], t1, std::strlen(t1));
  std::memcpy(&b[42], t2, std::strlen(t2));
  return b;
}

class VersionBox : public RecordsDir {
 protected:
  void SetUp() override {
    RecordsDir::SetUp();
    std::filesystem::create_directories("Data");
  }
  std::string Text() {
    char text[512];
    VersionInfoTextBuild(text, sizeof text);
    return text;
  }
};

TEST_F(VersionBox, ShowsTheProductAndTheBuildRecord) {
  BytesWrite("Data/V001", BuildRecordBytes(2, 7, 345, "first text", "second"));
  std::string text = Text();
  // rfind from position 0 can match only at the start, so this is a prefix test. The record's 345
  // ends the first line's version, while its 2 and 7 appear in the third.
  EXPECT_EQ(text.rfind("Velmora v1.0.345, Thu Jun  1 20:45:45 2006    \n"
                       "TOVA v1.0, Fri Jun 16 17:30:39 2006    \n"
                       "VRK v2.7 (first text) second   \n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("Built with"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(VersionBox, MissingOrShortRecordIsUnavailable) {
  EXPECT_EQ(Text(), "Version information unavailable.\n");
  std::vector<uint8_t> shortRecord = BuildRecordBytes(1, 0, 1, "a", "b");
  // One missing byte is enough for the record to be rejected.
  shortRecord.pop_back();
  BytesWrite("Data/V001", shortRecord);
  EXPECT_EQ(Text(), "Version information unavailable.\n");
}

TEST_F(VersionBox, UnterminatedTextsStopWithinTheirField) {
  std::vector<uint8_t> b = BuildRecordBytes(1, 0, 1, "", "");
  // Covers bytes 12 to 71, both text fields, with no zero in either; each must read back as 29
  // characters plus a terminator.
  std::memset(&b[12], 'x', 60);
  BytesWrite("Data/V001", b);
  tBuildRecord record;
  ASSERT_TRUE(BuildRecordRead(&record));
  EXPECT_EQ(std::strlen(record.text1), 29u);
  EXPECT_EQ(std::strlen(record.text2), 29u);
}

TEST_F(VersionBox, IsAnInformationBoxOwnedByTheWindow) {
  // Drops boxes recorded earlier, so the count of 1 belongs to this call.
  FakeOsReset();
  VersionInfoShow();
  ASSERT_EQ(gFakeOs.boxCount, 1);
  EXPECT_STREQ(gFakeOs.boxes[0].title, "Version information");
  EXPECT_STREQ(gFakeOs.boxes[0].text, "Version information unavailable.\n");
  EXPECT_EQ(gFakeOs.boxes[0].icon, kMsgBoxInformation);
  EXPECT_EQ(gFakeOs.boxes[0].owned, 1);
}

}  // namespace
