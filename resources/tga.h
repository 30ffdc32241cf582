// TGA images: colour-mapped (256 x 24-bit map) and true-colour pictures,
// uncompressed or run-length encoded, read into rows top row first with the
// colour bytes in red, green, blue (alpha) order.
#pragma once
#include <cstdint>

// Result codes of every load.
enum {
  kImageNotFound = 0,     // no such entry, no bytes, or reading failed
  kImageLoaded = 1,
  kImageNoFile = 2,       // no file data, or the file cannot be opened
  kImageNoMemory = 4,
  kImageBad = 8,          // bad size, mismatched colour-map type, truncated
  kImageUnsupported = 64,
};

constexpr int kTgaHeaderBytes = 18;
constexpr int kTgaPaletteBytes = 768;

// One image being loaded; lives for one texture load.
struct tImage {
  int16_t width;
  int16_t height;
  int16_t bitsPerPixel;
  int32_t imageBytes;     // width * height * (bitsPerPixel / 8)
  int8_t imageType;
  uint8_t* pixels;        // owned
  uint8_t* palette;       // owned, 256 x RGB, colour-mapped images only
  uint8_t* fileBuffer;    // owned while decoding
  uint32_t fileLength;    // bytes in fileBuffer
};

void ImageInit(tImage* image);
void ImageFree(tImage* image);
int ImageLoadChunk(tImage* image, const char* name);  // from the data archive
int ImageLoadFile(tImage* image, const char* name);   // from "Graphics/" + name
// Decodes the file bytes already in image->fileBuffer / fileLength (the
// shared tail of both loads); releases fileBuffer on success.
int ImageDecode(tImage* image);

int ImageGetWidth(const tImage* image);
int ImageGetHeight(const tImage* image);
int ImageGetBitsPerPixel(const tImage* image);
uint8_t* ImageGetPixels(const tImage* image);
uint8_t* ImageGetPalette(const tImage* image);
