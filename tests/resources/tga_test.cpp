/*
 * Checks the TGA decoder on files built in memory, packed in an archive, read from disk and
 * written by ImageMagick. Most inputs start from a small valid file and change one property, so a
 * wrong result points at that property. Results fall into loaded, unsupported for forms the
 * decoder does not take, and bad for headers that contradict themselves or data that is too short.
 * After a decode, pixels are expected top row first in red, green, blue order, or as indices into
 * a palette in that order. Every image is released with ImageFree, also after a failed decode.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "resources/tga.h"
#include "resources_fixture.h"

namespace {

// Decodes bytes as a file handed to the loader.
int Decode(const std::vector<uint8_t>& bytes, tImage* image) {
  ImageInit(image);
  // The image gets its own heap copy, because the decoder takes the buffer over and leaves
  // fileBuffer null after a successful decode. At least one byte is requested, since malloc(0) may
  // return null.
  image->fileBuffer = (uint8_t*)malloc(bytes.size() ? bytes.size() : 1);
  memcpy(image->fileBuffer, bytes.data(), bytes.size());
  image->fileLength = (uint32_t)bytes.size();
  return ImageDecode(image);
}

int DecodeCode(const std::vector<uint8_t>& bytes) {
  tImage image;
  int r = Decode(bytes, &image);
  ImageFree(&image);
  return r;
}

// A colour-mapped header: 256 entries of 24 bits from entry 0, the map
// holding entry i = (i, 255 - i, i / 2) stored blue, green, red.
std::vector<uint8_t> TgaColourMapped(int w, int h, uint8_t type = 1) {
  // The result ends after the map, at 18 + 768 = 786 bytes; the caller appends w * h index bytes
  // to complete it. Only the low bytes of the size are written, so w and h must stay below 256.
  std::vector<uint8_t> t(18, 0);
  t[1] = 1;
  t[2] = type;
  t[5] = 0;
  t[6] = 1;  // 256 entries
  t[7] = 24;
  t[12] = (uint8_t)w;
  t[14] = (uint8_t)h;
  t[16] = 8;
  t[17] = 0x20;
  for (int i = 0; i < 256; i++) {
    t.push_back((uint8_t)(i / 2));
    t.push_back((uint8_t)(255 - i));
    t.push_back((uint8_t)i);
  }
  return t;
}

std::vector<uint8_t> With(std::vector<uint8_t> t, const std::function<void(std::vector<uint8_t>&)>& edit) {
  // The vector arrives by value, so the edit leaves the caller's good file unchanged for the next
  // case.
  edit(t);
  return t;
}

struct tTgaCase {
  const char* what;
  std::vector<uint8_t> file;
  int expected;
};

TEST(TgaTest, HeaderAndSizeChecks) {
  // The file is 18 + 3 * 2 * 3 = 36 bytes with nothing to spare. Dropping a byte, or claiming an
  // ID byte without adding one, therefore makes it too short.
  const std::vector<uint8_t> good24 = TgaTrueColour(3, 2, 24, 0x20);
  const std::vector<uint8_t> goodMap = With(TgaColourMapped(2, 2), [](auto& t) { t.insert(t.end(), {1, 2, 3, 4}); });
  // The huge size claims 32767 x 32767 pixels of 3 bytes, about 3.2 billion bytes, which is more
  // than a signed 32-bit number holds; the size check must still find the file too short. A width
  // of 32768 is already refused.
  const tTgaCase kCases[] = {
      {"plain 24-bit", good24, kImageLoaded},
      {"colour-mapped", goodMap, kImageLoaded},
      {"32-bit bottom-left with alpha bits", TgaTrueColour(3, 2, 32, 0x08), kImageLoaded},
      {"32-bit top-left with alpha bits", TgaTrueColour(3, 2, 32, 0x28), kImageUnsupported},
      {"descriptor 33", With(good24, [](auto& t) { t[17] = 33; }), kImageUnsupported},
      {"colour-map type 2", With(good24, [](auto& t) { t[1] = 2; }), kImageUnsupported},
      {"image type 3 (grey)", With(good24, [](auto& t) { t[2] = 3; }), kImageUnsupported},
      {"image type 11 (RLE grey)", With(good24, [](auto& t) { t[2] = 11; }), kImageUnsupported},
      {"image type 12", With(good24, [](auto& t) { t[2] = 12; }), kImageUnsupported},
      {"image type 0xFF", With(good24, [](auto& t) { t[2] = 0xFF; }), kImageUnsupported},
      {"map of 255 entries", With(goodMap, [](auto& t) { t[5] = 255, t[6] = 0; }), kImageUnsupported},
      {"map from entry 1", With(goodMap, [](auto& t) { t[3] = 1; }), kImageUnsupported},
      {"map of 16-bit entries", With(goodMap, [](auto& t) { t[7] = 16; }), kImageUnsupported},
      {"type 2 with a colour map", With(goodMap, [](auto& t) { t[2] = 2; }), kImageBad},
      {"type 10 with a colour map", With(goodMap, [](auto& t) { t[2] = 10; }), kImageBad},
      {"type 1 without a colour map", With(good24, [](auto& t) { t[2] = 1; }), kImageBad},
      {"type 9 without a colour map", With(good24, [](auto& t) { t[2] = 9; }), kImageBad},
      {"width 0", With(good24, [](auto& t) { t[12] = 0; }), kImageBad},
      {"height 0", With(good24, [](auto& t) { t[14] = 0; }), kImageBad},
      {"width 32768", With(good24, [](auto& t) { t[12] = 0, t[13] = 0x80; }), kImageBad},
      {"height 65535", With(good24, [](auto& t) { t[14] = 0xFF, t[15] = 0xFF; }), kImageBad},
      {"type 2 one byte short", With(good24, [](auto& t) { t.pop_back(); }), kImageBad},
      {"type 1 one byte short", With(goodMap, [](auto& t) { t.pop_back(); }), kImageBad},
      {"ID field counted in the size check", With(good24, [](auto& t) { t[0] = 1; }), kImageBad},
      {"shorter than the header", std::vector<uint8_t>(good24.begin(), good24.begin() + 17), kImageBad},
      {"type 9 cut inside its colour map", std::vector<uint8_t>(goodMap.begin(), goodMap.begin() + 600), kImageBad},
      {"huge claimed size", With(good24, [](auto& t) { t[12] = t[14] = 0xFF, t[13] = t[15] = 0x7F; }), kImageBad},
      {"origin does not change the size", With(good24, [](auto& t) { t[8] = 9, t[10] = 7; }), kImageLoaded},
  };
  for (const tTgaCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeCode(c.file), c.expected);
  }
}

// Pixel (x, y) of TgaTrueColour is (x, y, 100 + x) in red, green, blue.
void ExpectGradient(const tImage& image, int n) {
  // Checking y in green catches a wrong row order, and checking red and blue separately catches
  // swapped channels. Alpha is not compared.
  for (int y = 0; y < image.height; y++) {
    for (int x = 0; x < image.width; x++) {
      const uint8_t* p = image.pixels + (y * image.width + x) * n;
      ASSERT_EQ(p[0], x) << x << "," << y;
      ASSERT_EQ(p[1], y) << x << "," << y;
      ASSERT_EQ(p[2], 100 + x) << x << "," << y;
    }
  }
}

TEST(TgaTest, RowOrderAndColourBytes) {
  // With bit 0x20 clear the file stores its bottom row first, so in a 5 x 4 picture the first
  // stored row has to land in row 3. Descriptor 0x10 is decoded just like 0x00: the pixels of a
  // row stay in stored order.
  struct {
    int bits;
    uint8_t descriptor;
  } kOrders[] = {{24, 0x00}, {24, 0x20}, {32, 0x08}, {24, 0x10}};
  for (auto o : kOrders) {
    SCOPED_TRACE(o.descriptor);
    tImage image;
    ASSERT_EQ(Decode(TgaTrueColour(5, 4, o.bits, o.descriptor), &image), kImageLoaded);
    EXPECT_EQ(image.imageBytes, 5 * 4 * o.bits / 8);
    EXPECT_EQ(image.fileBuffer, nullptr);
    ExpectGradient(image, o.bits / 8);
    ImageFree(&image);
  }
  // the ID field is skipped
  std::vector<uint8_t> withId = TgaTrueColour(5, 4, 24, 0x20);
  // Three ID bytes are as long as one 24-bit pixel. If they were not skipped, the picture would be
  // one pixel off and begin with a red of 99, the code of c.
  withId[0] = 3;
  withId.insert(withId.begin() + 18, {'a', 'b', 'c'});
  tImage image;
  ASSERT_EQ(Decode(withId, &image), kImageLoaded);
  ExpectGradient(image, 3);
  ImageFree(&image);
}

TEST(TgaTest, PaletteIsReadAsRedGreenBlue) {
  tImage image;
  ASSERT_EQ(Decode(With(TgaColourMapped(2, 1), [](auto& t) { t.insert(t.end(), {7, 200}); }), &image), kImageLoaded);
  ASSERT_NE(image.palette, nullptr);
  EXPECT_EQ(image.pixels[0], 7);
  EXPECT_EQ(image.pixels[1], 200);
  // Entry 7 starts at byte 21 of the palette. The file stores it as 3, 248, 7, and it must come
  // out as 7, 248, 3. The pixels themselves stay indices.
  EXPECT_EQ(image.palette[7 * 3 + 0], 7);
  EXPECT_EQ(image.palette[7 * 3 + 1], 248);
  EXPECT_EQ(image.palette[7 * 3 + 2], 3);
  ImageFree(&image);
}

// One-channel-wide view of run-length decoding: 24-bit pixels (r, 0, 0)
// stored blue, green, red.
std::vector<uint8_t> RleFile(int w, int h, const std::vector<uint8_t>& packets) {
  // Only the 18 header bytes are kept; type 10 then marks the packets that follow as run-length
  // data.
  std::vector<uint8_t> t = TgaTrueColour(w, h, 24, 0x20);
  t.resize(18);
  t[2] = 10;
  t.insert(t.end(), packets.begin(), packets.end());
  return t;
}

std::vector<uint8_t> RedChannel(const tImage& image) {
  std::vector<uint8_t> out;
  for (int i = 0; i < image.width * image.height; i++) out.push_back(image.pixels[i * 3]);
  return out;
}

TEST(TgaTest, RunLengthPackets) {
  // The high bit of a packet's first byte selects a repeat, and the low seven bits plus one give
  // the count: 0x81 repeats 2 pixels and 0x03 copies 4. With width 3, runs of 2 and 4 make 6
  // pixels, of which the last 3 are dropped and the file still loads. Too few pixels make it bad.
  struct tRle {
    const char* what;
    int w;
    std::vector<uint8_t> packets;
    int expected;
    std::vector<uint8_t> reds;  // first pixels expected, when loaded
  };
  std::vector<uint8_t> raw128 = {0x7F};
  for (int i = 0; i < 128; i++) raw128.insert(raw128.end(), {0, 0, (uint8_t)i});
  const tRle kCases[] = {
      {"0xFF repeats 128 times", 128, {0xFF, 0, 0, 9}, kImageLoaded, std::vector<uint8_t>(128, 9)},
      {"0x80 repeats once", 2, {0x80, 0, 0, 5, 0x80, 0, 0, 6}, kImageLoaded, {5, 6}},
      {"0x7F copies 128", 128, raw128, kImageLoaded, {0, 1, 2, 3}},
      {"0x00 copies one", 2, {0x00, 0, 0, 4, 0x00, 0, 0, 8}, kImageLoaded, {4, 8}},
      {"last run past the end is cut", 3, {0x81, 0, 0, 1, 0x83, 0, 0, 2}, kImageLoaded, {1, 1, 2}},
      {"data ends early", 4, {0x81, 0, 0, 1}, kImageBad, {}},
      {"packet cut inside a pixel", 2, {0x81, 0, 0}, kImageBad, {}},
      {"raw packet past the data", 4, {0x03, 0, 0, 1, 0, 0, 2}, kImageBad, {}},
  };
  for (const tRle& c : kCases) {
    SCOPED_TRACE(c.what);
    tImage image;
    int r = Decode(RleFile(c.w, 1, c.packets), &image);
    EXPECT_EQ(r, c.expected);
    if (r == kImageLoaded) {
      std::vector<uint8_t> reds = RedChannel(image);
      // Cases may list just the first pixels, so the decoded row is cut to that length before
      // comparing.
      reds.resize(c.reds.size());
      EXPECT_EQ(reds, c.reds);
    }
    ImageFree(&image);
  }
}

TEST(TgaTest, ChunkAndFileLoads) {
  std::filesystem::path dir = ScratchDir();
  ASSERT_TRUE(OpenPacked(dir, {{"a.tga", TgaTrueColour(4, 3, 32), true}, {"empty.tga", {}, false}}));
  tImage image;
  ImageInit(&image);
  // A missing entry and an empty one give the same result, and a failed lookup leaves no buffers
  // behind.
  EXPECT_EQ(ImageLoadChunk(&image, "missing.tga"), kImageNotFound);
  EXPECT_EQ(image.fileBuffer, nullptr);
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_EQ(ImageLoadChunk(&image, "empty.tga"), kImageNotFound);
  ASSERT_EQ(ImageLoadChunk(&image, "a.tga"), kImageLoaded);
  ASSERT_EQ(ImageLoadChunk(&image, "a.tga"), kImageLoaded);  // a load may follow a load
  EXPECT_EQ(ImageGetWidth(&image), 4);
  EXPECT_EQ(ImageGetHeight(&image), 3);
  EXPECT_EQ(ImageGetBitsPerPixel(&image), 32);
  ExpectGradient(image, 4);
  ImageFree(&image);
  ArchiveClose();

  std::filesystem::path previous = std::filesystem::current_path();
  // ImageLoadFile finds its files in Graphics under the current folder, so the test moves into the
  // scratch folder. It must move back before the folder is removed, or later relative paths would
  // start from a deleted place.
  std::filesystem::current_path(dir);
  std::filesystem::create_directories("Graphics");
  BytesWrite("Graphics/b.tga", TgaTrueColour(2, 2, 24));
  // The image was freed above but not initialised again, so ImageFree has to leave it ready for
  // another load.
  EXPECT_EQ(ImageLoadFile(&image, "b.tga"), kImageLoaded);
  EXPECT_EQ(ImageLoadFile(&image, "none.tga"), kImageNoFile);
  ImageFree(&image);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

// Files written by ImageMagick decode to the pixels of their source picture.
// (ImageMagick 6 stores the rows top first whatever the header claims, so the
// bottom-up files are made from a flipped source.)
TEST(TgaTest, ImageMagickFiles) {
  if (system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick not installed";
  std::filesystem::path dir = ScratchDir();
  const int w = 16, h = 16;  // 256 colours, so a colour map has 256 entries
  std::vector<uint8_t> source;
  std::string ppm = "P6 16 16 255\n";
  for (int y = 0; y < h; y++) {
    // Red and green alone give each pixel its own colour, 16 * 16 = 256 in all. The cropped 4 x 4
    // picture has 16, which is why its map is refused.
    for (int x = 0; x < w; x++) source.insert(source.end(), {(uint8_t)(x * 16), (uint8_t)(y * 16), (uint8_t)((x * 5 + y * 11) % 256)});
  }
  ppm.append((const char*)source.data(), source.size());
  BytesWrite(dir / "src.ppm", std::vector<uint8_t>(ppm.begin(), ppm.end()));
  std::string src = (dir / "src.png").string();
  ASSERT_EQ(system(("convert " + (dir / "src.ppm").string() + " " + src).c_str()), 0);

  struct tMagick {
    const char* options;
    int type;
    int bits;
    uint8_t descriptor;
    int expected;
  } kFiles[] = {
      {"-flip -type TrueColor", 2, 24, 0x00, kImageLoaded},
      {"-flip -type TrueColor -compress RLE", 10, 24, 0x00, kImageLoaded},
      {"-orient TopLeft -type TrueColor", 2, 24, 0x20, kImageLoaded},
      {"-flip -type TrueColorAlpha", 2, 32, 0x08, kImageLoaded},
      {"-flip -type TrueColorAlpha -compress RLE", 10, 32, 0x08, kImageLoaded},
      {"-orient TopLeft -type TrueColorAlpha", 2, 32, 0x28, kImageUnsupported},
      {"-flip -type Palette", 1, 8, 0x00, kImageLoaded},
      {"-flip -type Palette -compress RLE", 9, 8, 0x00, kImageLoaded},
      {"-crop 4x4+0+0 -type Palette", 1, 8, 0x00, kImageUnsupported},  // a map of 16 entries
  };
  for (const tMagick& f : kFiles) {
    SCOPED_TRACE(f.options);
    std::filesystem::path out = dir / "out.tga";
    ASSERT_EQ(system(("convert " + src + " " + f.options + " TGA:" + out.string()).c_str()), 0);
    std::vector<uint8_t> bytes = BytesRead(out);
    // The length is checked first, because bytes 2 and 17 are read next. Those two checks confirm
    // that the tool wrote the intended form before the decoder is judged.
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(bytes[2], f.type);
    EXPECT_EQ(bytes[17], f.descriptor);
    tImage image;
    int r = Decode(bytes, &image);
    EXPECT_EQ(r, f.expected);
    if (r == kImageLoaded) {
      EXPECT_EQ(image.bitsPerPixel, f.bits);
      int n = f.bits / 8;
      for (int i = 0; i < w * h; i++) {
        // The order of the tool's colour map is unknown, so an 8-bit pixel is followed into the
        // palette and its colour compared: index 5 reads bytes 15 to 17. For 32-bit files the
        // alpha byte is left out.
        const uint8_t* p = f.bits == 8 ? image.palette + image.pixels[i] * 3 : image.pixels + i * n;
        ASSERT_EQ(std::vector<uint8_t>(p, p + 3), std::vector<uint8_t>(&source[i * 3], &source[i * 3 + 3])) << i;
      }
    }
    ImageFree(&image);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
