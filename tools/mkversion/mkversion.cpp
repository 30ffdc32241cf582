// mkversion <version> <output>: writes the 72-byte build record the version
// box shows ("Data/V001"): the version's major and minor, its third number as
// the build number, the version text and the tool's name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static void PutInt32(uint8_t *out, int32_t v) {
  uint32_t u = (uint32_t)v;
  out[0] = (uint8_t)(u & 0xff);
  out[1] = (uint8_t)((u >> 8) & 0xff);
  out[2] = (uint8_t)((u >> 16) & 0xff);
  out[3] = (uint8_t)((u >> 24) & 0xff);
}

static void PutText(uint8_t *out, const char *text) {
  // 30 bytes, always zero-terminated
  std::strncpy((char *)out, text, 29);
  out[29] = 0;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkversion <major.minor.build> <output>\n");
    return 1;
  }
  int major = 0, minor = 0, build = 0;
  if (std::sscanf(argv[1], "%d.%d.%d", &major, &minor, &build) < 2) {
    std::fprintf(stderr, "mkversion: bad version \"%s\"\n", argv[1]);
    return 1;
  }
  uint8_t record[72] = {};
  PutInt32(record + 0, major);
  PutInt32(record + 4, minor);
  PutInt32(record + 8, build);
  PutText(record + 12, argv[1]);
  PutText(record + 42, "mkversion");

  FILE *f = std::fopen(argv[2], "wb");
  if (!f) {
    std::fprintf(stderr, "mkversion: cannot write %s\n", argv[2]);
    return 1;
  }
  bool ok = std::fwrite(record, 1, sizeof record, f) == sizeof record;
  if (std::fclose(f) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "mkversion: writing %s failed\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
