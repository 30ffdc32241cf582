// TGA image reader.
//
// Bounds added beyond the format's own checks, so that no file can make the
// reader step outside its buffers:
//  - a file shorter than its 18-byte header, its ID field or its colour map is
//    truncated (8);
//  - the pixel count is computed in 64 bits and a size above 2^31 - 1 is bad (8);
//  - run-length data is read only inside the file; data that ends before the
//    picture is complete is truncated (8), and one that claims more pixels
//    than its bytes could ever expand to is refused before allocating (8);
//    a last run reaching past the picture is cut at its end;
//  - true colour below 24 bits has no red/blue swap (such images are refused
//    as textures anyway).
#include "resources/tga.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "resources/archive.h"

// Turns TGA bytes into rows stored top first, with red before blue in 24- and 32-bit pixels.
// ImageLoadChunk and ImageLoadFile fetch the bytes from the archive or from the Graphics folder
// and pass them to ImageDecode, which checks the header, copies or expands the pixels, and then
// fixes colour order and row order. The tImage carries the state between the steps and owns three
// heap buffers. ImageInit must come before a first load, since loading frees old buffers. A failed
// load may leave buffers behind for ImageFree or the next load.
constexpr uint32_t kTgaRunMax = 128;  // pixels one packet can give

void ImageInit(tImage* image) { memset(image, 0, sizeof(*image)); }

static void ImageRelease(uint8_t** buffer) {
  // Freeing null does nothing and the pointer is reset, so releasing a buffer twice is harmless.
  free(*buffer);
  *buffer = nullptr;
}

void ImageFree(tImage* image) {
  ImageRelease(&image->pixels);
  ImageRelease(&image->palette);
  ImageRelease(&image->fileBuffer);
  image->fileLength = 0;
}

// Reads the low byte first, whatever the machine's byte order: bytes 64 and 3 give 64 + 3 * 256 =
// 832.
static int ImageU16(const uint8_t* p) { return p[0] | (p[1] << 8); }

static int ImageParseHeader(tImage* image) {
  if (!image->fileBuffer) return kImageNoFile;
  const uint8_t* h = image->fileBuffer;
  if (image->fileLength < (uint32_t)kTgaHeaderBytes) return kImageBad;
  if (h[1] > 1) return kImageUnsupported;
  image->imageType = (int8_t)h[2];
  if (image->imageType > 11) return kImageUnsupported;
  // Only a full map of 256 three-byte entries starting at 0 is accepted, because ImageReadPalette
  // relies on exactly that layout.
  if (h[1] == 1 && (ImageU16(h + 3) != 0 || ImageU16(h + 5) != 256 || h[7] != 24)) {
    return kImageUnsupported;
  }
  image->width = (int16_t)ImageU16(h + 12);
  image->height = (int16_t)ImageU16(h + 14);
  if (image->width < 1 || image->height < 1) return kImageBad;
  image->bitsPerPixel = h[16];
  if (h[17] > 32) return kImageUnsupported;
  // The division drops spare bits: 15 bits count as 1 byte, and fewer than 8 as 0. An 832 x 640
  // picture at 32 bits gives 2,129,920 bytes.
  int64_t bytes = (int64_t)image->width * image->height * (image->bitsPerPixel / 8);
  if (bytes > INT32_MAX) return kImageBad;
  image->imageBytes = (int32_t)bytes;
  return kImageLoaded;
}

// Pixels follow the 18-byte header, the ID field and the colour map if there is one. With a
// 10-byte ID and no map they start at 28.
static uint32_t ImageDataStart(const tImage* image) {
  const uint8_t* h = image->fileBuffer;
  return kTgaHeaderBytes + h[0] + (h[1] == 1 ? kTgaPaletteBytes : 0);
}

static int ImageCopyRaw(tImage* image) {
  // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
  // requested. The copy below has no bounds check; ImageDecode compares the file length first.
  image->pixels = (uint8_t*)malloc(image->imageBytes ? image->imageBytes : 1);
  if (!image->pixels) return kImageNoMemory;
  memcpy(image->pixels, image->fileBuffer + ImageDataStart(image), image->imageBytes);
  return kImageLoaded;
}

static int ImageDecodeRle(tImage* image) {
  uint32_t n = image->bitsPerPixel / 8;
  uint32_t in = ImageDataStart(image);
  uint32_t end = image->fileLength;
  uint32_t total = (uint32_t)image->imageBytes;
  // Must precede the subtraction below, which is unsigned and would wrap to a huge value.
  if (in > end) return kImageBad;
  // every packet costs at least one byte and gives at most 128 pixels
  if ((uint64_t)total > (uint64_t)(end - in) * kTgaRunMax * (n ? n : 1)) return kImageBad;
  image->pixels = (uint8_t*)malloc(total ? total : 1);
  if (!image->pixels) return kImageNoMemory;
  if (n == 0) return kImageLoaded;  // nothing to write

  const uint8_t* src = image->fileBuffer;
  uint8_t* dst = image->pixels;
  uint32_t written = 0;
  while (written < total) {
    if (in >= end) return kImageBad;
    uint32_t c = src[in++];
    // A run packet stores one pixel to be repeated c - 127 times: 130 gives 3 copies.
    if (c >= 128) {
      if (end - in < n) return kImageBad;
      for (uint32_t k = 0; k < c - 127 && written < total; k++) {
        uint32_t take = total - written < n ? total - written : n;
        memcpy(dst + written, src + in, take);
        written += take;
      }
      in += n;
    } else {
      // A literal packet carries c + 1 different pixels: 2 means 3 pixels, or 9 bytes at 24 bits.
      // Its bytes must be present in full even when the picture's end cuts the copy short.
      uint64_t want = (uint64_t)(c + 1) * n;
      if (end - in < want) return kImageBad;
      uint32_t take = total - written < want ? total - written : (uint32_t)want;
      memcpy(dst + written, src + in, take);
      written += take;
      in += (uint32_t)want;
    }
  }
  return kImageLoaded;
}

static int ImageReadPalette(tImage* image) {
  image->palette = (uint8_t*)malloc(kTgaPaletteBytes);
  if (!image->palette) return kImageNoMemory;
  memcpy(image->palette, image->fileBuffer + kTgaHeaderBytes + image->fileBuffer[0], kTgaPaletteBytes);
  for (int i = 0; i < 256; i++) {
    // Entries are stored blue first; the swap puts red first.
    uint8_t t = image->palette[i * 3];
    image->palette[i * 3] = image->palette[i * 3 + 2];
    image->palette[i * 3 + 2] = t;
  }
  return kImageLoaded;
}

static void ImageSwapRedBlue(tImage* image) {
  int n = image->bitsPerPixel / 8;
  // Smaller pixels hold an index or packed bits, not separate colour bytes. In 4-byte pixels the
  // fourth byte stays in place.
  if (n < 3) return;
  int64_t count = (int64_t)image->width * image->height;
  uint8_t* p = image->pixels;
  for (int64_t i = 0; i < count; i++, p += n) {
    uint8_t t = p[0];
    p[0] = p[2];
    p[2] = t;
  }
}

static void ImageFlipVertical(tImage* image) {
  size_t row = (size_t)image->width * (image->bitsPerPixel / 8);
  if (row == 0) return;
  uint8_t* top = image->pixels;
  uint8_t* bottom = image->pixels + row * (image->height - 1);
  // Rows are exchanged from both ends inward. With an odd height the pointers meet on the middle
  // row, which stays put.
  while (top < bottom) {
    for (size_t i = 0; i < row; i++) {
      uint8_t t = top[i];
      top[i] = bottom[i];
      bottom[i] = t;
    }
    top += row;
    bottom -= row;
  }
}

int ImageDecode(tImage* image) {
  int r = ImageParseHeader(image);
  if (r != kImageLoaded) return r;
  const uint8_t* h = image->fileBuffer;
  int colourMapType = h[1];
  uint64_t length = image->fileLength;
  uint64_t idLength = h[0];
  uint64_t bytes = (uint64_t)image->imageBytes;

  switch (image->imageType) {
    case 1:
      if (colourMapType != 1) return kImageBad;
      // Raw data has a known size, so the whole file length is settled here, before the unchecked
      // copies of pixels and palette.
      if (length < bytes + idLength + kTgaHeaderBytes + kTgaPaletteBytes) return kImageBad;
      r = ImageCopyRaw(image);
      if (r == kImageLoaded) r = ImageReadPalette(image);
      break;
    case 2:
      if (colourMapType != 0) return kImageBad;
      if (length < bytes + idLength + kTgaHeaderBytes) return kImageBad;
      r = ImageCopyRaw(image);
      if (r == kImageLoaded) ImageSwapRedBlue(image);
      break;
    case 9:
      if (colourMapType != 1) return kImageBad;
      // The packed size is unknown, so only the fixed parts are checked, which covers the palette
      // copy; ImageDecodeRle checks the packets as it reads them.
      if (length < idLength + kTgaHeaderBytes + kTgaPaletteBytes) return kImageBad;
      r = ImageDecodeRle(image);
      if (r == kImageLoaded) r = ImageReadPalette(image);
      break;
    case 10:
      if (colourMapType != 0) return kImageBad;
      r = ImageDecodeRle(image);
      if (r == kImageLoaded) ImageSwapRedBlue(image);
      break;
    default:
      return kImageUnsupported;
  }
  if (r != kImageLoaded) return r;
  // A clear bit 0x20 in the descriptor byte means the file stores its bottom row first.
  if ((h[17] & 0x20) == 0) ImageFlipVertical(image);
  ImageRelease(&image->fileBuffer);
  image->fileLength = 0;
  return kImageLoaded;
}

int ImageLoadChunk(tImage* image, const char* name) {
  ImageRelease(&image->pixels);
  ImageRelease(&image->palette);
  if (ArchiveEntrySize(name) == 0) return kImageNotFound;
  ImageRelease(&image->fileBuffer);
  image->fileLength = 0;
  uint8_t* data = nullptr;
  uint32_t size = 0;
  // The image takes over the returned buffer and later releases it with free.
  if (!ArchiveRead(name, &data, &size)) return kImageNotFound;
  image->fileBuffer = data;
  image->fileLength = size;
  return ImageDecode(image);
}

int ImageLoadFile(tImage* image, const char* name) {
  ImageRelease(&image->pixels);
  ImageRelease(&image->palette);
  char path[256];
  // snprintf returns the length the full path needs, so 256 or more means it was cut off.
  if (snprintf(path, sizeof(path), "Graphics/%s", name) >= (int)sizeof(path)) return kImageNoFile;
  FILE* f = fopen(path, "rb");
  if (!f) return kImageNoFile;
  long length = -1;
  if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
  if (length < 0 || length > INT32_MAX || fseek(f, 0, SEEK_SET) != 0) {
    fclose(f);
    return kImageNoFile;
  }
  ImageRelease(&image->fileBuffer);
  image->fileLength = 0;
  image->fileBuffer = (uint8_t*)malloc(length ? length : 1);
  if (!image->fileBuffer) {
    fclose(f);
    return kImageNoMemory;
  }
  size_t got = fread(image->fileBuffer, 1, (size_t)length, f);
  fclose(f);
  // Records what was actually read, so a short read is judged by the decoder as a shorter file.
  image->fileLength = (uint32_t)got;
  return ImageDecode(image);
}

int ImageGetWidth(const tImage* image) { return image->width; }
int ImageGetHeight(const tImage* image) { return image->height; }
int ImageGetBitsPerPixel(const tImage* image) { return image->bitsPerPixel; }
// The buffer still belongs to the image and is gone after ImageFree or the next load.
uint8_t* ImageGetPixels(const tImage* image) { return image->pixels; }
uint8_t* ImageGetPalette(const tImage* image) { return image->palette; }
