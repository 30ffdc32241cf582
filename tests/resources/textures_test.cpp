/*
 * Checks that the resource loaders put the right pixels into the right textures, and that bad data
 * ends the program with the right code. The first suite loads the generated archive once into the
 * graphics fake, then decodes each picture again and compares hashes of its regions with what was
 * uploaded. Its tests share that loaded state, so one that deletes textures has to load them
 * again. The failure suite runs each load in a child process, because a failed load exits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fake/gfx_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "resources/font.h"
#include "resources/textures.h"
#include "resources/tga.h"
#include "resources_fixture.h"

namespace {

const char* kGeneratedArchive = VELMORA_RUN_DIR "/Data/D001";

// Hash of the w x h block at (x0, y0) of an image, as the loaders upload it.
uint64_t RegionHash(const tImage& image, int x0, int y0, int w, int h) {
  // Rows are copied without the gap between them, so the hash covers only the block. In a 24-bit
  // image 128 pixels wide, a block at x0 = 64 has its row 1 starting at byte (128 + 64) * 3 = 576.
  int n = image.bitsPerPixel / 8;
  std::vector<uint8_t> block;
  for (int y = y0; y < y0 + h; y++) {
    const uint8_t* row = image.pixels + ((size_t)y * image.width + x0) * n;
    block.insert(block.end(), row, row + (size_t)w * n);
  }
  return GfxFakeHash(block.data(), block.size());
}

const tGfxFakeTexture& Slot(int slot) { return gGfxFake.textures[gTextures[slot]]; }

// Loads every picture of the generated archive into the fake once for all tests.
class GeneratedDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FakeOsReset();
    // Sleeping has to move the fake clock, so that the pause of the first loading screen shows up
    // in loadMs.
    gFakeOs.sleepAdvancesTime = 1;
    InitStuff();
    GfxFakeReset();
    gWindowInited = 1;
    opened = ArchiveOpen(kGeneratedArchive);
    if (!opened) return;
    double t0 = TimeRead();
    ResourcesLoad(1);
    loadMs = TimeRead() - t0;
  }
  static void TearDownTestSuite() {
    ArchiveClose();
    gWindowInited = 0;
  }
  // The suite setup only notes whether the archive opened; a fatal failure here keeps each test
  // body from running on empty textures.
  void SetUp() override { ASSERT_TRUE(opened) << kGeneratedArchive << " was not built"; }
  // The caller owns the returned image and must pass it to ImageFree. EXPECT is used because
  // ASSERT cannot return from a function with a result.
  static tImage Load(const char* name) {
    tImage image;
    ImageInit(&image);
    EXPECT_EQ(ImageLoadChunk(&image, name), kImageLoaded) << name;
    return image;
  }
  static bool opened;
  static double loadMs;
};
bool GeneratedDataTest::opened;
double GeneratedDataTest::loadMs;

TEST_F(GeneratedDataTest, EverySlotHoldsItsPicture) {
  uint8_t used[kTextureSlots] = {};
  for (int i = 0; i < kTextureFileCount; i++) {
    const tTextureFile* f = &kTextureFiles[i];
    SCOPED_TRACE(f->name);
    tImage image = Load(f->name);
    // A frame count of 0 means one whole picture with repeating wrap. Otherwise frame k is a
    // square at x = k * frameSize, stored in slot firstSlot + k and clamped.
    int frames = f->frames ? f->frames : 1;
    for (int k = 0; k < frames; k++) {
      const tGfxFakeTexture& t = Slot(f->firstSlot + k);
      used[f->firstSlot + k] = 1;
      ASSERT_TRUE(t.hasImage);
      EXPECT_EQ(t.components, image.bitsPerPixel / 8);
      if (f->frames) {
        EXPECT_EQ(t.width, f->frameSize);
        EXPECT_EQ(t.hash, RegionHash(image, k * f->frameSize, 0, f->frameSize, f->frameSize));
        EXPECT_EQ(t.wrap, kGfxWrapClamp);
      } else {
        EXPECT_EQ(t.hash, RegionHash(image, 0, 0, image.width, image.height));
        EXPECT_EQ(t.wrap, kGfxWrapRepeat);
      }
    }
    ImageFree(&image);
  }
  // Slots that no table entry fills must still have a texture name, but no image.
  for (int s = 0; s < kTextureSlots; s++) {
    if (used[s]) continue;
    EXPECT_TRUE(Slot(s).exists) << s;
    EXPECT_FALSE(Slot(s).hasImage) << s;
  }
}

// The window's icon and pointer come from the archive's own pictures.
TEST_F(GeneratedDataTest, IconAndPointerAreSet) {
  EXPECT_EQ(gFakeOs.iconSets, 1);
  EXPECT_EQ(gFakeOs.cursorImageSets, 1);
}

TEST_F(GeneratedDataTest, SharedSlotsAndStrips) {
  tImage nine = Load("siffral_9.tga");
  EXPECT_EQ(Slot(kTexLoading).hash, RegionHash(nine, 0, 0, nine.width, nine.height));
  ImageFree(&nine);
  // The same picture is uploaded twice under two names, rather than one name being shared by both
  // slots.
  EXPECT_EQ(Slot(kTexNova).hash, Slot(kTexNova2).hash);
  EXPECT_NE(gTextures[kTexNova], gTextures[kTexNova2]);
  for (int s = 193; s <= 198; s++) EXPECT_EQ(Slot(s).width, 128) << s;  // six balloon frames
  tImage drops = Load("droppar_mellan.tga");
  EXPECT_EQ(Slot(62).hash, RegionHash(drops, 128, 0, 64, 64));
  ImageFree(&drops);
}

TEST_F(GeneratedDataTest, BackdropTilesFollowTheirMasks) {
  struct {
    const char* name;
    const tTileLayer* layer;
    int tiles;
  } kLayers[] = {{"titelbg.tga", &gTitleBgLayer, 73}, {"titelfg.tga", &gTitleFgLayer, 97},
                 {"bg.tga", &gBgLayer, 91},           {"fg.tga", &gFgLayer, 79},
                 {"fgfg.tga", &gFgFgLayer, 30}};
  for (auto l : kLayers) {
    SCOPED_TRACE(l.name);
    tImage image = Load(l.name);
    EXPECT_EQ(l.layer->columns, 13);
    EXPECT_EQ(l.layer->rows, 10);
    int loaded = 0;
    for (int c = 0; c < 13; c++) {
      for (int r = 0; r < 10; r++) {
        // Tile names run down the columns while the mask runs along the rows: column 2, row 3 is
        // tile 23 but mask entry 3 * 13 + 2 = 41. A zero in the mask leaves a name without an
        // image.
        const tGfxFakeTexture& t = gGfxFake.textures[l.layer->tiles[c * 10 + r]];
        ASSERT_TRUE(t.exists);
        ASSERT_EQ(t.hasImage, l.layer->mask[r * 13 + c] != 0) << c << "," << r;
        if (!t.hasImage) continue;
        loaded++;
        EXPECT_EQ(t.hash, RegionHash(image, 64 * c, 64 * r, 64, 64));
        EXPECT_EQ(t.wrap, kGfxWrapClamp);
      }
    }
    // The loop above compares tiles with the mask itself, so only this fixed count notices a
    // changed mask.
    EXPECT_EQ(loaded, l.tiles);
    ImageFree(&image);
  }
}

TEST_F(GeneratedDataTest, FirstLoadingScreenStaysASecond) {
  EXPECT_GE(loadMs, kLoadingMinimumMs);
  EXPECT_GE(gFakeOs.swaps, 1);
  EXPECT_EQ(gGfxFake.liveLists, kFontLists);
  // a reload for a new context has no minimum time
  TexturesDelete();
  FontDeleteLists();
  // Counting sleeps shows that no wait took place. The reload also restores the textures and lists
  // that later tests use.
  int sleeps = gFakeOs.sleeps;
  GfxFakeLogClear();
  ResourcesLoad(0);
  EXPECT_EQ(gFakeOs.sleeps, sleeps);
  EXPECT_EQ(gGfxFake.liveLists, kFontLists);
  EXPECT_TRUE(Slot(kTexFont).hasImage);
}

TEST_F(GeneratedDataTest, LoadingScreenPicture) {
  GfxFakeLogClear();
  LoadingScreenDraw();
  // the gradient quad, then two parts of slot 30
  int bind = -1;
  std::vector<std::vector<double>> quads;  // s, t, x, y of every vertex after the gradient
  // Vertices count only once the loading texture is bound, which leaves out the gradient. Each one
  // takes its texture coordinate from the call just before it.
  for (int i = 0; i < gGfxFake.callCount; i++) {
    const tGfxCall& c = gGfxFake.calls[i];
    if (c.op == kGfxOpTextureBind && c.i[0] == (int)gTextures[kTexLoading]) bind = i;
    if (bind >= 0 && c.op == kGfxOpVertex) {
      const tGfxCall& t = gGfxFake.calls[i - 1];
      quads.push_back({t.f[0], t.f[1], c.f[0], c.f[1]});
    }
  }
  ASSERT_EQ(quads.size(), 8u);
  // The first quad is 256 x 160 and shows t from 0.375 to 1; the second is 256 x 96 and shows the
  // rest. These fractions are exact in binary, so plain equality works.
  const std::vector<std::vector<double>> kExpected = {
      {0, 0.375, 272, 400}, {0, 1, 272, 240}, {1, 1, 528, 240}, {1, 0.375, 528, 400},
      {0, 0, 580, 73},      {0, 0.375, 580, -23}, {1, 0.375, 836, -23}, {1, 0, 836, 73}};
  EXPECT_EQ(quads, kExpected);
  EXPECT_EQ(gGfxFake.matrixDepth, 0);
  EXPECT_TRUE(gGfxFake.caps[kGfxBlend]);
  EXPECT_TRUE(gGfxFake.caps[kGfxAlphaTest]);
}

// Failures end the program through the data-missing box with the loader's code.
class TextureFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This style starts the test program anew for each EXPECT_EXIT, so the child runs SetUp as
    // well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir = ScratchDir();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Opens an archive in a scratch folder - the given pictures packed, or else
// the given raw file bytes, or none when both are empty - and loads one way:
// 0 a texture, 1 a strip, 2 a backdrop, 3 all.
void LoadAndDie(const std::filesystem::path& dir, const std::vector<tTestEntry>& entries,
                const std::vector<uint8_t>& rawArchive, int how) {
  std::filesystem::current_path(dir);  // the shutdown on the way out writes here
  FakeOsReset();
  GfxFakeReset();
  if (!rawArchive.empty()) {
    BytesWrite(dir / "D001", rawArchive);
    ArchiveOpen((dir / "D001").c_str());
  }
  if (!entries.empty()) OpenPacked(dir, entries);
  // The strip load asks for 2 frames of 2 pixels, so p.tga must be at least 4 wide; the case with
  // width 3 relies on this.
  uint32_t names[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  tTileLayer layer;
  if (how == 0) TextureLoad("p.tga", 1);
  if (how == 1) TextureStripLoad("p.tga", names, 2, 2);
  if (how == 2) TileLayerLoad("p.tga", &layer, kBgMask, 13, 10);
  if (how == 3) ResourcesLoad(1);
  // Getting here means the load returned, so exit code 0 stands for success and 1 for the
  // data-missing box.
  exit(0);
}

std::vector<uint8_t> ColourMapped(int w, int h) {
  // Header, 256 map entries of 3 bytes and one index byte per pixel: 790 bytes for 2 x 2. The file
  // decodes properly, so it is the texture loaders that refuse it, with codes 02 and 04.
  std::vector<uint8_t> t(18 + 768 + w * h, 0);
  t[1] = 1;
  t[2] = 1;
  t[6] = 1;
  t[7] = 24;
  t[12] = (uint8_t)w;
  t[14] = (uint8_t)h;
  t[16] = 8;
  return t;
}

TEST_F(TextureFailureTest, CodesByLoader) {
  std::vector<uint8_t> truncated = TgaTrueColour(4, 4, 32);
  truncated.resize(truncated.size() - 1);
  const std::vector<uint8_t> badIndex = {12, 0, 0, 0, 1, 0, 0, 0, 'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'};
  std::vector<uint8_t> badHeader = PackArchive({{"loading.tga", TgaTrueColour(2, 2), true}});
  badHeader[3] = 0x7F;  // an index larger than the file
  struct {
    const char* what;
    std::vector<tTestEntry> entries;
    std::vector<uint8_t> rawArchive;
    int how;
    const char* code;
  } kCases[] = {
      {"no archive at all", {}, {}, 3, "EDC 01"},
      {"damaged archive index", {}, badIndex, 3, "EDC 01"},
      {"damaged archive header", {}, badHeader, 3, "EDC 01"},
      {"missing image", {{"q.tga", TgaTrueColour(2, 2), false}}, {}, 0, "EDC 01"},
      {"damaged image", {{"p.tga", truncated, true}}, {}, 0, "EDC 01"},
      {"colour-mapped texture", {{"p.tga", ColourMapped(2, 2), false}}, {}, 0, "EDC 02"},
      {"missing strip", {}, {}, 1, "EDC 03"},
      {"strip narrower than its frames", {{"p.tga", TgaTrueColour(3, 2), false}}, {}, 1, "EDC 03"},
      {"colour-mapped strip", {{"p.tga", ColourMapped(4, 2), false}}, {}, 1, "EDC 04"},
      {"missing backdrop", {}, {}, 2, "EDC 05"},
      {"backdrop of the wrong size", {{"p.tga", TgaTrueColour(64, 64), true}}, {}, 2, "EDC 05"},
  };
  for (auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // EXPECT_EXIT matches this as a regular expression against the child's standard error.
    std::string pattern = std::string("Data missing or corrupted: ") + c.code;
    EXPECT_EXIT(LoadAndDie(dir, c.entries, c.rawArchive, c.how), ::testing::ExitedWithCode(1), pattern);
  }
}

TEST_F(TextureFailureTest, GoodPicturesLoad) {
  // At 4 x 2 the picture serves both as a texture and as a strip of two 2 x 2 frames.
  std::vector<tTestEntry> entries = {{"p.tga", TgaTrueColour(4, 2, 24), true}};
  EXPECT_EXIT(LoadAndDie(dir, entries, {}, 0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(LoadAndDie(dir, entries, {}, 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
