// Checks of the generated pictures in the data archive: every rectangle the
// drawing code cuts out holds a picture, the places that must stay open are
// open, frames keep a clear margin, path ends meet the cell edges, and the
// shapes the game relies on point the right way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "resources/textures.h"
#include "resources/tga.h"
#include "tools/mkdata/regions.h"

namespace {

struct tPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
  int Alpha(int x, int y) const { return rgba[((size_t)y * width + x) * 4 + 3]; }
  int Channel(int x, int y, int c) const { return rgba[((size_t)y * width + x) * 4 + c]; }
};

constexpr int kAlphaShown = 26;  // the alpha test drops 0.1 and less

// The generated archive, opened once; each picture decoded on first use.
const tPicture& Picture(const std::string& name) {
  static std::map<std::string, tPicture> cache;
  static bool opened = false;
  if (!opened) {
    opened = true;
    std::filesystem::path home = std::filesystem::current_path();
    if (chdir(VELMORA_RUN_DIR) == 0) ArchiveOpen(kArchivePath);
    std::filesystem::current_path(home);
  }
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  tPicture& p = cache[name];
  tImage image;
  ImageInit(&image);
  if (ImageLoadChunk(&image, name.c_str()) == kImageLoaded && ImageGetBitsPerPixel(&image) == 32) {
    p.width = ImageGetWidth(&image);
    p.height = ImageGetHeight(&image);
    p.rgba.assign(ImageGetPixels(&image), ImageGetPixels(&image) + (size_t)p.width * p.height * 4);
  }
  ImageFree(&image);
  return p;
}

// Loads a picture and fails the test when it is missing or not 32-bit.
#define LOAD(var, name)                                                                   \
  const tPicture& var = Picture(name);                                                    \
  ASSERT_GT(var.width, 0) << name << " is missing from " VELMORA_RUN_DIR "/Data/D001 " \
                          << "or is not a 32-bit image"

int MaxAlpha(const tPicture& p, int x0, int y0, int x1, int y1) {
  int m = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) m = std::max(m, p.Alpha(x, y));
  return m;
}

// Largest alpha inside a circle of radius r about (cx, cy), image pixels.
int MaxAlphaInCircle(const tPicture& p, double cx, double cy, double r) {
  int m = 0;
  for (int y = (int)(cy - r); y <= (int)(cy + r); y++)
    for (int x = (int)(cx - r); x <= (int)(cx + r); x++) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) m = std::max(m, p.Alpha(x, y));
    }
  return m;
}

TEST(ArtRegions, EveryAddressedRectangleHoldsItsPictureAndOpenOnesStayClear) {
  for (int i = 0; i < kArtRegionCount; i++) {
    const tArtRegion& r = kArtRegions[i];
    SCOPED_TRACE(std::string(r.image) + " " + r.label);
    LOAD(p, r.image);
    ASSERT_LE(r.x1, p.width);
    ASSERT_LE(r.y1, p.height);
    int m = MaxAlpha(p, r.x0, r.y0, r.x1, r.y1);
    if (r.rule == kRegionFill) EXPECT_GT(m, kAlphaShown);
    else EXPECT_EQ(m, 0);
  }
}

TEST(ArtRegions, EveryPictureIsThirtyTwoBitAndEveryFrameHoldsSomething) {
  for (int i = 0; i < kTextureFileCount; i++) {
    const tTextureFile& f = kTextureFiles[i];
    SCOPED_TRACE(f.name);
    LOAD(p, f.name);
    int size = f.frames ? f.frameSize : p.width, frames = f.frames ? f.frames : 1;
    for (int k = 0; k < frames; k++) {
      EXPECT_GT(MaxAlpha(p, k * size, 0, k * size + size, f.frames ? size : p.height), kAlphaShown) << "frame " << k;
    }
  }
  for (const char* name : {"icon_32.tga", "cursor_32.tga"}) {
    LOAD(p, name);
    EXPECT_EQ(p.width, 32);
    EXPECT_EQ(p.height, 32);
  }
}

// Clamped, linearly filtered frames and repeated single pictures must not
// carry colour up to their edge.
TEST(ArtMargins, FramesAndSinglePicturesKeepATransparentBorder) {
  for (int i = 0; i < kTextureFileCount; i++) {
    const tTextureFile& f = kTextureFiles[i];
    if (strcmp(f.name, "alfabet.tga") == 0 || strcmp(f.name, "xalfabet.tga") == 0) continue;  // glyph atlases
    if (strcmp(f.name, "ram_opakare.tga") == 0) continue;  // frame tiles laid edge to edge: see ArtDialogs
    SCOPED_TRACE(f.name);
    LOAD(p, f.name);
    int size = f.frames ? f.frameSize : p.width, frames = f.frames ? f.frames : 1;
    int h = f.frames ? size : p.height;
    for (int k = 0; k < frames; k++) {
      int x0 = k * size, x1 = x0 + size - 1;
      int m = std::max(MaxAlpha(p, x0, 0, x1 + 1, 1), MaxAlpha(p, x0, h - 1, x1 + 1, h));
      m = std::max(m, std::max(MaxAlpha(p, x0, 0, x0 + 1, h), MaxAlpha(p, x1, 0, x1 + 1, h)));
      EXPECT_EQ(m, 0) << "frame " << k;
    }
  }
}

// Piece pictures at their base turn: which edge midpoints (25 pixels from
// the centre) the path reaches. Bits: 1 left, 2 right, 4 top, 8 bottom.
struct tPieceCase {
  const char* image;
  int frame;
  int ends;
};
constexpr int kStraightEnds = 1 | 2, kCurveEnds = 2 | 8, kCrossEnds = 15;
const tPieceCase kPieceCases[] = {
    {"enkelpipe_bla_50.tga", 0, kStraightEnds}, {"bojpipe_bla_50.tga", 0, kCurveEnds},
    {"krysspipe_bla_50.tga", 0, kCrossEnds},    {"enkelpipe_52.tga", 0, kStraightEnds},
    {"bojpipe_52x52.tga", 0, kCurveEnds},       {"krysspipe_52x52.tga", 0, kCrossEnds},
    {"gronenkel_50.tga", 0, kStraightEnds},     {"gronboj_50.tga", 0, kCurveEnds},
    {"gronkryss_50.tga", 0, kCrossEnds},        {"rod_enkel.tga", 0, kStraightEnds},
    {"rod_boj.tga", 0, kCurveEnds},             {"rod_kryss.tga", 0, kCrossEnds},
    {"expanderare_enkel_64.tga", 0, kStraightEnds}, {"expanderare_boj_64.tga", 0, kCurveEnds},
    {"expanderare_kryss_64.tga", 0, kCrossEnds},
    {"omfruset.tga", 0, kCurveEnds},  {"omfruset.tga", 4, kCrossEnds},  {"omfruset.tga", 8, kStraightEnds},
    {"omfruset.tga", 9, kCurveEnds},  {"omfruset.tga", 13, kCrossEnds}, {"omfruset.tga", 17, kStraightEnds},
    {"locklock.tga", 0, kCurveEnds},  {"locklock.tga", 1, kCrossEnds},  {"locklock.tga", 2, kStraightEnds},
    {"locklock.tga", 3, kCurveEnds},  {"locklock.tga", 4, kCrossEnds},  {"locklock.tga", 5, kStraightEnds},
    {"debris.tga", 0, kCurveEnds},    {"debris.tga", 1, kCrossEnds},    {"debris.tga", 2, kStraightEnds},
};

TEST(ArtPieces, PathEndsMeetTheEdgeMidpoints) {
  // the pixels just inside each midpoint: left, right, top, bottom
  static const int kAt[4][2] = {{7, 31}, {56, 31}, {31, 7}, {31, 56}};
  for (const tPieceCase& c : kPieceCases) {
    SCOPED_TRACE(std::string(c.image) + " frame " + std::to_string(c.frame));
    LOAD(p, c.image);
    for (int e = 0; e < 4; e++) {
      int x = c.frame * 64 + kAt[e][0], y = kAt[e][1];
      bool iceBlock = strcmp(c.image, "omfruset.tga") == 0 && c.frame % 9 >= 6;  // level 3 fills the cell
      if (c.ends & (1 << e)) {
        EXPECT_EQ(p.Alpha(x, y), 255) << "end " << e;
      } else if (!iceBlock) {
        EXPECT_EQ(p.Alpha(x, y), 0) << "end " << e;
      }
    }
  }
}

// The practice template draws the green pieces at alpha 0.12: their body
// must be at least 0.85 opaque to pass the 0.1 alpha test.
TEST(ArtPieces, GreenBodiesAreOpaqueEnoughForTheTemplateOverlay) {
  for (const char* name : {"gronenkel_50.tga", "gronkryss_50.tga"}) {
    LOAD(p, name);
    for (int x = 8; x < 56; x++)
      for (int y = 26; y < 38; y++) EXPECT_GE(p.Alpha(x, y), 217) << name << " at " << x << "," << y;
  }
  LOAD(curve, "gronboj_50.tga");
  for (int k = 0; k <= 20; k++) {  // along the arc about (57, 57)
    double a = 3.141592 + k * 3.141592 / 40;
    int x = (int)(57 + cos(a) * 25), y = (int)(57 + sin(a) * 25);
    EXPECT_GE(curve.Alpha(x, y), 217) << "arc at " << x << "," << y;
  }
}

TEST(ArtPieces, CounterClockwiseRotatorIsTheExactMirrorOfTheClockwiseOne) {
  LOAD(cw, "snurr_medsols.tga");
  LOAD(ccw, "snurr_motsols.tga");
  ASSERT_EQ(cw.width, ccw.width);
  int differing = 0;
  for (int y = 0; y < cw.height; y++)
    for (int x = 0; x < cw.width; x++)
      for (int ch = 0; ch < 4; ch++) differing += cw.Channel(x, y, ch) != ccw.Channel(cw.width - 1 - x, y, ch);
  EXPECT_EQ(differing, 0);
  EXPECT_NE(memcmp(cw.rgba.data(), ccw.rgba.data(), cw.rgba.size()), 0) << "the rotator must not be symmetric";
}

// Pipe pieces: the 6-pixel channel along each arm stays clear so the bed
// and the liquid underneath show, with walls either side.
struct tPipeCase {
  const char* image;
  int arms;  // 1 left, 2 right, 4 top, 8 bottom
};
const tPipeCase kPipeCases[] = {{"termo_rak.tga", 3},  {"termo_boj.tga", 10}, {"termo_slackt.tga", 8},
                                {"termo_tand.tga", 8}, {"termo_enkel.tga", 8}, {"termo_i.tga", 12},
                                {"termo_l.tga", 10},   {"termo_t.tga", 11},   {"termo_kryss.tga", 15}};

TEST(ArtPieces, PipeChannelsStayOpenBetweenTheirWalls) {
  for (const tPipeCase& c : kPipeCases) {
    SCOPED_TRACE(c.image);
    LOAD(p, c.image);
    for (int arm = 0; arm < 4; arm++) {
      if (!(c.arms & (1 << arm))) continue;
      bool horizontal = arm < 2;
      for (int along = 10; along <= 22; along += 4) {
        int a = arm == 0 || arm == 2 ? 32 - along : 32 + along - 1;
        for (int across = -3; across < 3; across++) {
          int x = horizontal ? a : 32 + across, y = horizontal ? 32 + across : a;
          EXPECT_EQ(p.Alpha(x, y), 0) << "channel at " << x << "," << y;
        }
        for (int wall : {-7, 6}) {
          int x = horizontal ? a : 32 + wall, y = horizontal ? 32 + wall : a;
          EXPECT_GT(p.Alpha(x, y), 200) << "wall at " << x << "," << y;
        }
      }
    }
  }
}

// Backdrops: the sky covers its tiles whole, the foreground covers all
// below it, and the tree and the front strip leave the watched places open.
TEST(ArtScene, BackdropsCoverTheScreenAndLeaveTheWatchedPlacesOpen) {
  LOAD(bg, "bg.tga");
  LOAD(fg, "fg.tga");
  LOAD(front, "fgfg.tga");
  LOAD(tree, "betrad.tga");
  int holes = 0;
  for (int y = 0; y < 448; y++)
    for (int x = 0; x < 800; x++) holes += bg.Alpha(x, y) != 255;
  for (int y = 448; y < 600; y++)
    for (int x = 0; x < 800; x++) holes += fg.Alpha(x, y) != 255;
  EXPECT_EQ(holes, 0);
  EXPECT_EQ(MaxAlphaInCircle(front, kArtClockX, kArtClockY, kArtClockRadius), 0);
  for (const auto& eye : kArtEyes) EXPECT_EQ(MaxAlphaInCircle(front, eye[0], eye[1], kArtEyeRadius), 0);
  for (const auto& spot : kArtLemonSpots) {
    SCOPED_TRACE("lemon at " + std::to_string(spot[0]) + "," + std::to_string(spot[1]));
    double bx = spot[0], by = spot[1] + kArtLemonBodyDy;
    EXPECT_EQ(MaxAlphaInCircle(front, bx, by, kArtLemonBodyRadius), 0);
    EXPECT_EQ(MaxAlphaInCircle(tree, bx + 12, by - 408, kArtLemonBodyRadius), 0);  // tree strip at (-12, 408)
  }
  LOAD(lemons, "citron_64_7.tga");
  for (int f = 0; f < 7; f++) {
    EXPECT_EQ(lemons.Alpha(f * 64 + 32, 32 + kArtLemonBodyDy), 255) << "lemon body, frame " << f;
    EXPECT_GT(MaxAlpha(lemons, f * 64 + 28, 2, f * 64 + 37, 8), 200) << "stem at the top centre, frame " << f;
  }
}

// Shapes whose direction the game relies on.
TEST(ArtShapes, HandEyeBalloonAndDigitsSitWhereTheGameDrawsThem) {
  LOAD(hand, "visare.tga");
  EXPECT_EQ(hand.Alpha(64, 20), 255) << "the clock hand points up";
  EXPECT_EQ(MaxAlpha(hand, 0, 80, 128, 128), 0) << "nothing of the hand below its hub";
  LOAD(eye, "eyeball.tga");
  double dark = 0, darkY = 0;
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++)
      if (eye.Alpha(x, y) == 255 && eye.Channel(x, y, 0) + eye.Channel(x, y, 1) + eye.Channel(x, y, 2) < 80) {
        dark += 1;
        darkY += y;
      }
  ASSERT_GT(dark, 0);
  EXPECT_LT(darkY / dark, 13) << "the pupil looks up";
  LOAD(balloon, "ballong.tga");
  EXPECT_EQ(MaxAlpha(balloon, 0, 46, 64, 64), 0) << "the balloon fills the upper part";
  LOAD(string, "ballongsnore_64x64_ljusare.tga");
  EXPECT_EQ(MaxAlpha(string, 0, 0, 64, 30), 0) << "the string hangs from the centre";
  EXPECT_GT(MaxAlpha(string, 28, 31, 36, 36), 200);
  for (int big = 0; big < 2; big++) {
    for (int d = 0; d < 10; d++) {
      std::string name = std::string(big ? "siffra_" : "siffral_") + (char)('0' + d) + ".tga";
      SCOPED_TRACE(name);
      LOAD(p, name);
      int x0 = 64, x1 = -1, y0 = 64, y1 = -1;
      for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
          if (p.Alpha(x, y) > kAlphaShown) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      ASSERT_GE(x1, x0);
      EXPECT_NEAR((x0 + x1) / 2.0, 31.5, 3);
      EXPECT_NEAR((y0 + y1) / 2.0, 31.5, 3);
      EXPECT_LE(x1 - x0 + 1, big ? 28 : 23) << "fits its pitch";
    }
  }
}

// The about box: every cell of the falling blocks sits in a dark ring (the
// image's own clear border aside), and every slice the box stretches is the
// same along its stretch, so stretching shows no streaks.
TEST(ArtAbout, BlockCellsHaveDarkRingsAndStretchedSlicesAreUniform) {
  LOAD(blocks, "blokka.tga");
  for (int k = 1; k <= 7; k++) {
    const int x0 = (k - 1) % 3 * 20, y0 = (k - 1) / 3 * 20;
    for (int i = 0; i < 20; i++) {
      const int ring[4][2] = {{x0 + i, y0}, {x0 + i, y0 + 19}, {x0, y0 + i}, {x0 + 19, y0 + i}};
      for (const auto& p : ring) {
        if (p[0] == 0 || p[1] == 0) continue;  // the clear border
        SCOPED_TRACE("colour " + std::to_string(k) + " at " + std::to_string(p[0]) + "," + std::to_string(p[1]));
        EXPECT_EQ(blocks.Alpha(p[0], p[1]), 255);
        for (int c = 0; c < 3; c++) EXPECT_LE(blocks.Channel(p[0], p[1], c), 100);
      }
    }
  }
  LOAD(frame, "aboutram.tga");
  struct tSlice {
    int x0, y0, x1, y1;
    bool alongX;  // stretched sideways: every row the same across
  };
  const tSlice slices[] = {
      {17, 0, 20, 15, true},    {0, 15, 17, 20, false},  {47, 15, 72, 20, false},
      {20, 20, 22, 79, true},   {42, 20, 47, 79, true},  {108, 1, 116, 15, true},
      {108, 20, 116, 35, true}, {93, 15, 108, 20, false}, {116, 15, 127, 20, false},
      {108, 15, 116, 20, true}, {108, 15, 116, 20, false},  // the centre is flat
  };
  for (const tSlice& sl : slices) {
    SCOPED_TRACE("slice at " + std::to_string(sl.x0) + "," + std::to_string(sl.y0));
    for (int y = sl.y0; y < sl.y1; y++) {
      for (int x = sl.x0; x < sl.x1; x++) {
        const int rx = sl.alongX ? sl.x0 : x, ry = sl.alongX ? y : sl.y0;
        for (int c = 0; c < 4; c++) EXPECT_EQ(frame.Channel(x, y, c), frame.Channel(rx, ry, c)) << x << "," << y;
      }
    }
  }
}

// --- the dialogs' pictures -------------------------------------------------------

// Largest difference of any channel between two pixels.
int PixelDifference(const tPicture& p, int xa, int ya, int xb, int yb) {
  int d = 0;
  for (int c = 0; c < 4; c++) d = std::max(d, std::abs(p.Channel(xa, ya, c) - p.Channel(xb, yb, c)));
  return d;
}

constexpr int kSameColour = 3;  // what rounding leaves between equal pixels

// Slices the dialogs stretch: every column (or row) of the slice is the
// same, and slices drawn side by side join without a seam.
TEST(ArtDialogs, StretchedSlicesAreUniformAlongTheirStretchAndJoinTheirNeighbours) {
  struct tSlice {
    const char* image;
    int x0, y0, x1, y1;
    bool alongX, alongY;
  };
  const tSlice slices[] = {
      {"checkbox_mm.tga", 17, 0, 27, 23, true, false},        {"checkbox_mm.tga", 17, 23, 27, 46, true, false},
      {"dropdown.tga", 17, 0, 27, 32, true, false},           {"dropdown.tga", 17, 32, 27, 64, true, false},
      {"dropdown.tga", 0, 17, 64, 18, false, true},           {"dropdown.tga", 0, 49, 64, 50, false, true},
      {"dropdown_highlight.tga", 16, 2, 32, 37, true, false}, {"dropdown_highlight.tga", 0, 13, 64, 30, false, true},
      {"textrutor_markor.tga", 10, 0, 32, 22, true, false},   {"textrutor_markor.tga", 10, 21, 32, 43, true, false},
      {"greatscore_bg.tga", 19, 0, 43, 20, true, false},      {"greatscore_bg.tga", 19, 44, 43, 64, true, false},
      {"greatscore_bg.tga", 0, 20, 19, 44, false, true},      {"greatscore_bg.tga", 43, 20, 64, 44, false, true},
      {"greatscore_bg.tga", 19, 20, 43, 44, true, true},      {"ram_opakare.tga", 64, 0, 128, 64, true, false},
      {"ram_opakare.tga", 192, 0, 256, 64, true, false},      {"ram_opakare.tga", 320, 0, 384, 64, false, true},
      {"ram_opakare.tga", 384, 0, 448, 64, false, true},      {"ram_opakare.tga", 576, 0, 640, 64, true, false},
      {"ram_opakare.tga", 704, 0, 768, 64, true, true},
  };
  for (const tSlice& c : slices) {
    SCOPED_TRACE(std::string(c.image) + " " + std::to_string(c.x0) + "," + std::to_string(c.y0));
    LOAD(p, c.image);
    int worst = 0;
    for (int y = c.y0; y < c.y1; y++)
      for (int x = c.x0; x < c.x1; x++) {
        if (c.alongX) worst = std::max(worst, PixelDifference(p, x, y, c.x0, y));
        if (c.alongY) worst = std::max(worst, PixelDifference(p, x, y, x, c.y0));
      }
    EXPECT_LE(worst, kSameColour);
    EXPECT_GT(MaxAlpha(p, c.x0, c.y0, c.x1, c.y1), kAlphaShown);
  }
  // Columns (or rows) that the drawing puts next to each other: a over b.
  struct tJoin {
    const char* image;
    int a, b;       // the two columns (or rows)
    int from, to;   // the rows (or columns) they run over
    bool columns;
  };
  const tJoin joins[] = {
      {"checkbox_mm.tga", 16, 17, 0, 46, true},   {"checkbox_mm.tga", 26, 46, 0, 46, true},
      {"dropdown.tga", 16, 17, 0, 64, true},      {"dropdown.tga", 26, 46, 0, 64, true},
      {"dropdown.tga", 15, 17, 0, 64, false},     {"dropdown.tga", 18, 20, 0, 64, false},
      {"dropdown.tga", 47, 49, 0, 64, false},     {"dropdown.tga", 50, 52, 0, 64, false},
      {"dropdown_highlight.tga", 31, 48, 2, 37, true}, {"textrutor_markor.tga", 31, 54, 0, 43, true},
      {"textrutor_markor.tga", 9, 10, 0, 43, true}, {"greatscore_bg.tga", 18, 19, 0, 64, true},
      {"greatscore_bg.tga", 42, 43, 0, 64, true}, {"greatscore_bg.tga", 19, 20, 0, 64, false},
      {"greatscore_bg.tga", 43, 44, 0, 64, false},
  };
  for (const tJoin& j : joins) {
    SCOPED_TRACE(std::string(j.image) + (j.columns ? " columns " : " rows ") + std::to_string(j.a) + "/" +
                 std::to_string(j.b));
    LOAD(p, j.image);
    int worst = 0;
    for (int i = j.from; i < j.to; i++)
      worst = std::max(worst, j.columns ? PixelDifference(p, j.a, i, j.b, i) : PixelDifference(p, i, j.a, i, j.b));
    EXPECT_LE(worst, kSameColour);
  }
}

// The frame's tiles are laid edge to edge: along every edge two tiles share
// they are opaque and carry on each other's picture.
TEST(ArtDialogs, FrameTilesAreOpaqueAtTheirSharedEdgesAndMatchTheirNeighbours) {
  LOAD(p, "ram_opakare.tga");
  struct tPair {
    int a, b;  // tile a left of (or above) tile b
    bool beside;
  };
  const tPair pairs[] = {
      {0, 1, true},   {1, 1, true},  {1, 2, true},  {0, 2, true},  {2, 3, true},   {3, 3, true},  {3, 4, true},
      {5, 11, true},  {11, 11, true}, {11, 6, true}, {7, 8, true},  {8, 9, true},   {9, 9, true},  {9, 10, true},
      {0, 5, false},  {5, 5, false}, {5, 7, false}, {1, 11, false}, {2, 11, false}, {3, 11, false}, {11, 11, false},
      {11, 9, false}, {11, 8, false}, {4, 6, false}, {6, 6, false}, {6, 10, false},
  };
  constexpr int kTile = 64;
  constexpr int kNeighbourColour = 24;  // next pixels of one smooth picture
  for (const tPair& pair : pairs) {
    SCOPED_TRACE("tiles " + std::to_string(pair.a) + (pair.beside ? " beside " : " above ") + std::to_string(pair.b));
    int worst = 0, seeThrough = 0;
    for (int i = 0; i < kTile; i++) {
      int xa = pair.beside ? pair.a * kTile + kTile - 1 : pair.a * kTile + i, ya = pair.beside ? i : kTile - 1;
      int xb = pair.beside ? pair.b * kTile : pair.b * kTile + i, yb = pair.beside ? i : 0;
      seeThrough += (p.Alpha(xa, ya) != 255) + (p.Alpha(xb, yb) != 255);
      worst = std::max(worst, PixelDifference(p, xa, ya, xb, yb));
    }
    EXPECT_EQ(seeThrough, 0);
    EXPECT_LE(worst, kNeighbourColour);
  }
}

// Centre of the shown pixels of a rectangle, relative to its middle.
void Centroid(const tPicture& p, int x0, int y0, int x1, int y1, double* dx, double* dy) {
  double n = 0, sx = 0, sy = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      if (p.Alpha(x, y) > kAlphaShown) {
        n += 1;
        sx += x + 0.5;
        sy += y + 0.5;
      }
  *dx = n > 0 ? sx / n - (x0 + x1) / 2.0 : 0;
  *dy = n > 0 ? sy / n - (y0 + y1) / 2.0 : 0;
}

// How much wider an arrow is toward (wayX, wayY) than away from it, over
// the pixels of the rectangle that `part` picks (a picture's pixels): an arrow's head is its
// widest part, so a positive answer means it points that way.
template <typename tPart>
double HeadWidening(int x0, int y0, int x1, int y1, double wayX, double wayY, tPart part) {
  double length = std::sqrt(wayX * wayX + wayY * wayY);
  wayX /= length, wayY /= length;
  double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, front = 0, back = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      if (!part(x, y)) continue;
      double along = (x + 0.5 - cx) * wayX + (y + 0.5 - cy) * wayY;
      double across = std::fabs((x + 0.5 - cx) * -wayY + (y + 0.5 - cy) * wayX);
      if (along > 0.5) front = std::max(front, across);
      if (along < -0.5) back = std::max(back, across);
    }
  return front - back;
}

// Arrows point the way the drawing uses them: a direction arrow's head
// lies toward its point; the counter-clockwise turn has its head on the
// left and the clockwise turn is its mirror; Next and Back are stored
// pointing the other way, as the button drawing flips them.
TEST(ArtDialogs, ArrowsPointTheWayTheDrawingNeeds) {
  LOAD(arrows, "massapilar.tga");
  struct tArrow {
    int col, row;
    int wayX, wayY;  // -1, 0, 1
  };
  const tArrow cells[] = {{0, 0, -1, -1}, {1, 0, 0, -1}, {2, 0, 1, -1}, {1, 1, -1, 0},
                          {2, 1, 1, 0},   {0, 2, -1, 1},  {1, 2, 0, 1},  {2, 2, 1, 1}};
  auto shown = [](const tPicture& p) { return [&p](int x, int y) { return p.Alpha(x, y) > kAlphaShown; }; };
  for (const tArrow& a : cells) {
    int x0 = a.col * 16, y0 = a.row * 16;
    EXPECT_GT(HeadWidening(x0, y0, x0 + 16, y0 + 16, a.wayX, a.wayY, shown(arrows)), 0.5)
        << "cell " << a.col << "," << a.row;
  }
  EXPECT_GT(HeadWidening(48, 32, 64, 44, 0, 1, shown(arrows)), 0.5) << "the drop points down onto its bar";
  double dx, dy;
  Centroid(arrows, 0, 16, 16, 32, &dx, &dy);
  EXPECT_LT(dx, -0.4) << "the counter-clockwise turn's head is on the left";
  int differing = 0;
  for (int y = 16; y < 32; y++)
    for (int x = 0; x < 16; x++)
      for (int c = 0; c < 4; c++) differing += arrows.Channel(x, y, c) != arrows.Channel(48 + 15 - x, y, c);
  EXPECT_EQ(differing, 0) << "the clockwise turn is the mirror of the counter-clockwise one";

  LOAD(keys, "regbitar.tga");
  constexpr int kFrame1 = 256;
  Centroid(keys, kFrame1 + 22, 234, kFrame1 + 36, 246, &dx, &dy);
  EXPECT_LT(dx, -0.4) << "the turn key's arrow turns counter-clockwise";
  struct tKeyArrow {
    const char* what;
    int x0, y0, x1, y1;
    int wayX, wayY;
  };
  const tKeyArrow keyArrows[] = {{"up", 25, 178, 45, 198, 0, -1},  {"down", 29, 199, 39, 218, 0, 1},
                                 {"left", 9, 208, 23, 216, -1, 0}, {"right", 51, 208, 65, 216, 1, 0}};
  for (const tKeyArrow& a : keyArrows) {
    EXPECT_GT(HeadWidening(kFrame1 + a.x0, a.y0, kFrame1 + a.x1, a.y1, a.wayX, a.wayY, shown(keys)), 0.5)
        << a.what;
  }
  // Next and Back: the arrow's blue inside the green button.
  struct tPageButton {
    const char* what;
    int x0;
    int storedWay;  // where the stored arrow points
  };
  const tPageButton buttons[] = {{"next", 67, -1}, {"next hovered", 111, -1}, {"back", 89, 1}, {"back hovered", 133, 1}};
  auto blue = [&keys](int x, int y) { return keys.Alpha(x, y) == 255 && keys.Channel(x, y, 2) > keys.Channel(x, y, 1) + 60; };
  for (const tPageButton& b : buttons) {
    int x0 = kFrame1 + b.x0;
    EXPECT_GT(HeadWidening(x0, 236, x0 + 20, 256, b.storedWay, 0, blue), 0.5) << b.what;
  }
}

// --- the title screen --------------------------------------------------------------

// Points along the middle line of a stone's hit band, screen pixels.
template <typename Visit>
void StoneMiddleLine(const tArtStoneBand& b, Visit visit) {
  for (int x = b.x0 + 3; x < b.x1 - 2; x += 4) {
    const int d = (x - 160) / b.divisor;  // truncated toward zero
    visit(x, (b.y0 + b.y1) / 2 - d);
  }
}

TEST(ArtTitle, BackdropsCoverTheScreenAndLeaveTheLogoOpen) {
  LOAD(bg, "titelbg.tga");
  LOAD(fg, "titelfg.tga");
  int holes = 0;
  for (int t = 0; t < kTileCount; t++) {
    if (kTitleBgMask[t]) continue;
    const int x0 = t % kTileColumns * kTileSize, y0 = t / kTileColumns * kTileSize;
    for (int y = y0; y < y0 + kTileSize; y++)
      for (int x = x0; x < x0 + kTileSize; x++) holes += fg.Alpha(x, y) != 255;
  }
  EXPECT_EQ(holes, 0) << "the front backdrop is opaque on every tile the back one lacks";
  int ground = 0;  // the ground hides the balloon's start, from y 450 down
  for (int y = 450; y < 600; y++)
    for (int x = 0; x < 800; x++) ground += fg.Alpha(x, y) != 255;
  EXPECT_EQ(ground, 0);
  EXPECT_EQ(MaxAlpha(fg, kArtBalloonStartX, kArtBalloonStartY, kArtBalloonStartX + 128, 600), 255);
  EXPECT_EQ(MaxAlphaInCircle(fg, kArtLogoX, kArtLogoY, kArtLogoRadius), 0);
  EXPECT_EQ(MaxAlpha(fg, kArtLogoWord[0], kArtLogoWord[1], kArtLogoWord[2] + 1, kArtLogoWord[3] + 1), 0);
  EXPECT_EQ(bg.Alpha(400, 100), 255);
  // the emblem turns: nothing of it beyond its radius
  LOAD(emblem, "titel_Tarrak_256.tga");
  int outside = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 256; x++) {
      const double dx = x + 0.5 - 128, dy = y + 0.5 - 128;
      if (dx * dx + dy * dy > 120.0 * 120.0) outside += emblem.Alpha(x, y) != 0;
    }
  EXPECT_EQ(outside, 0);
  // the balloon's envelope covers the whole hit area in every frame
  LOAD(balloon, "luftball_128_5.tga");
  for (int f = 0; f < 6; f++) {
    int open = 0;
    for (int y = 24; y < 60; y++)
      for (int x = 28; x < 102; x++) open += balloon.Alpha(f * 128 + x, y) != 255;
    EXPECT_EQ(open, 0) << "balloon frame " << f;
  }
}

TEST(ArtTitle, StonesLieOnTheMiddleLinesOfTheirHitBands) {
  LOAD(fg, "titelfg.tga");
  LOAD(sten, "highlight_sten.tga");
  LOAD(sten2, "highlight_sten2.tga");
  for (int q = 0; q < 3; q++) {
    StoneMiddleLine(kArtStones3[q], [&](int x, int y) {
      SCOPED_TRACE("stone " + std::to_string(q) + " at " + std::to_string(x) + "," + std::to_string(y));
      EXPECT_EQ(fg.Alpha(x, y), 255);
      // the lit quarter drawn as 128 x 32 at (151, 368 + 46 q)
      for (int f = 0; f < 2; f++) EXPECT_EQ(sten.Alpha(f * 128 + x - 151, 32 * q + y - (368 + 46 * q)), 255);
      // the four-stone column covers the backdrop's stones
      EXPECT_EQ(sten2.Alpha(x - 148, y - 360), 255);
    });
  }
  for (int q = 0; q < 4; q++) {
    StoneMiddleLine(kArtStones4[q], [&](int x, int y) {
      SCOPED_TRACE("column stone " + std::to_string(q) + " at " + std::to_string(x) + "," + std::to_string(y));
      EXPECT_EQ(sten2.Alpha(x - 148, y - 360), 255);
      for (int f = 1; f < 3; f++) EXPECT_EQ(sten2.Alpha(f * 128 + x - 148, 32 * q + y - (360 + 32 * q)), 255);
    });
  }
}

TEST(ArtTitle, AboutRectanglesTouchTheLoopsAndTheSnailsEyesShowThroughTheirRims) {
  LOAD(fg, "titelfg.tga");
  LOAD(loops, "loopar.tga");
  for (int i = 0; i < 22; i++) {
    const int* r = kArtAboutRects[i];
    SCOPED_TRACE("about rectangle " + std::to_string(i + 1));
    EXPECT_EQ(MaxAlpha(fg, r[0], r[2], r[1] + 1, r[3] + 1), 255);
    for (int f = 0; f < 2; f++) {
      EXPECT_EQ(MaxAlpha(loops, f * 128 + r[0] - 442, r[2] - 306, f * 128 + r[1] - 442 + 1, std::min(r[3] - 306 + 1, 81)),
                255)
          << "frame " << f;
    }
  }
  EXPECT_EQ(MaxAlpha(loops, 0, 81, 256, 113), 0) << "nothing between the lit loops and the glyphs";
  LOAD(eyes, "snigelogon.tga");
  EXPECT_EQ(eyes.Alpha(49, 18), 255);
  EXPECT_EQ(eyes.Alpha(49, 50), 255);
  EXPECT_EQ(eyes.Alpha(14, 14), 0);
  EXPECT_EQ(eyes.Alpha(16, 46), 0);
  EXPECT_GT(MaxAlphaInCircle(eyes, 14, 14, 14), 200);
  EXPECT_GT(MaxAlphaInCircle(eyes, 16, 46, 14), 200);
}

}  // namespace
