// libFuzzer target: the TGA image reader.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "resources/tga.h"

static volatile uint32_t gFuzzSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tImage image;
  ImageInit(&image);
  image.fileBuffer = (uint8_t*)malloc(size ? size : 1);
  if (!image.fileBuffer) return 0;
  memcpy(image.fileBuffer, data, size);
  image.fileLength = (uint32_t)size;
  if (ImageDecode(&image) == kImageLoaded) {
    // touch every pixel and palette byte the loaders would read
    uint32_t sum = 0;
    for (int32_t i = 0; i < image.imageBytes; i++) sum += image.pixels[i];
    if (image.palette) {
      for (int i = 0; i < 768; i++) sum += image.palette[i];
    }
    gFuzzSink = sum;
  }
  ImageFree(&image);
  return 0;
}
