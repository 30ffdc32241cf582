// The rectangles of our pictures that the game's drawing code cuts out or
// leaves see-through, in image pixels (x0, y0 inclusive, x1, y1 exclusive).
// The contact sheet outlines them and the art tests check them: a "fill"
// region must hold some picture, a "clear" region must stay transparent.
// Strip frames are not listed here; they follow from the slot table.
#pragma once

// Holds compile-time layout data in two forms: a table tying a rectangle of a named image to a
// label and a rule, and loose constants giving circles on the screen as centres and radii. Nothing
// here draws or tests. A reader walks the table by index up to the count taken from it at the end,
// and the rule of a row says which way its pixels are to be judged. The numbers are typed in by
// hand, so moving something inside a picture means changing its row here as well as the code that
// cuts it out.
enum tRegionRule {
  kRegionFill = 0,   // something is drawn inside
  kRegionClear = 1,  // fully transparent
};

// The four numbers are two corners, not a corner and a size: the "level" row, 38, 32, 90, 48, is
// 90 - 38 = 52 wide and 48 - 32 = 16 high. Since x1 and y1 lie outside, neighbours can share an
// edge value without sharing a pixel. Rows are filled in by position, so reordering the four ints
// would still compile and quietly change what every row means. Keep the rule last with care too: a
// row that leaves it out gets zero, which is kRegionFill. The image is a plain C string, so
// compare it by content and not by pointer.
struct tArtRegion {
  const char* image;
  int x0, y0, x1, y1;
  const char* label;
  tRegionRule rule;
};

// Lemon spots on the tree (screen pixels) and where each body hangs below
// its anchor; the tree and the front strip keep these circles open.
constexpr int kArtLemonSpots[7][2] = {{70, 501}, {100, 509}, {135, 505}, {216, 505},
                                      {248, 503}, {143, 464}, {232, 457}};
// Added to the y of a spot, as y grows downwards: the first spot, {70, 501}, has its body centred
// at (70, 507). The same offset serves all seven spots, and x is left as it is.
constexpr int kArtLemonBodyDy = 6;       // body centre below the anchor
// In pixels, measured from the body centre and not from the anchor. For the first spot the circle
// reaches from y 507 - 11 = 496 to 518 and from x 59 to 81. The two nearest spots, {70, 501} and
// {100, 509}, lie about 31 pixels apart, more than the 22 of two radii, so the seven circles stay
// separate. A radius of 16 or more would make those two run into each other.
constexpr int kArtLemonBodyRadius = 11;  // the part that must show

// The clock and the eyes on the screen (the front strip keeps them open).
constexpr int kArtClockX = 401, kArtClockY = 507, kArtClockRadius = 64;
// Each pair is x, then y, of the centre itself; unlike the lemon spots, there is no offset to add.
// The centres are 16 pixels apart across and 8 down, about 18 in a straight line.
constexpr int kArtEyes[2][2] = {{268, 459}, {284, 451}};
// One radius for both eyes. Two radii make 32, well over the 18 or so between the centres, so the
// circles overlap and form one joined opening, from x 268 - 16 = 252 to 284 + 16 = 300 and from y
// 435 to 475. A pixel in the shared part belongs to both eyes, so counting the two circles
// separately counts it twice.
constexpr int kArtEyeRadius = 16;

// Rows of one image stand together, but labels repeat between images ("score", "loops"), so only
// image and label together name a row. Rectangles may overlap on purpose of the layout: "ghost" is
// the right part of "credit 23", and "m3" is the start of "m4". They need not cover a picture
// either: columns 80 to 83 between "gap" and "point" have no row. Digit grids differ: in
// stensiffror.tga digit d starts at x 16 * (d % 8), y 24 * (d / 8), so 9 is at 16, 24, while
// smatexter4.tga runs 1 to 9 with 0 last, at x 108.
inline constexpr tArtRegion kArtRegions[] = {
    // label atlas: stone digits 0..7 on the top row, 8 and 9 below
    {"stensiffror.tga", 0, 0, 16, 24, "0", kRegionFill},
    {"stensiffror.tga", 16, 0, 32, 24, "1", kRegionFill},
    {"stensiffror.tga", 32, 0, 48, 24, "2", kRegionFill},
    {"stensiffror.tga", 48, 0, 64, 24, "3", kRegionFill},
    {"stensiffror.tga", 64, 0, 80, 24, "4", kRegionFill},
    {"stensiffror.tga", 80, 0, 96, 24, "5", kRegionFill},
    {"stensiffror.tga", 96, 0, 112, 24, "6", kRegionFill},
    {"stensiffror.tga", 112, 0, 128, 24, "7", kRegionFill},
    {"stensiffror.tga", 0, 24, 16, 48, "8", kRegionFill},
    {"stensiffror.tga", 16, 24, 32, 48, "9", kRegionFill},
    {"stensiffror.tga", 38, 32, 90, 48, "level", kRegionFill},
    {"stensiffror.tga", 96, 32, 128, 48, "segments", kRegionFill},
    {"stensiffror.tga", 2, 48, 55, 64, "loops", kRegionFill},
    {"stensiffror.tga", 62, 48, 115, 64, "score", kRegionFill},
    {"stensiffror.tga", 2, 64, 96, 80, "rotations", kRegionFill},
    {"stensiffror.tga", 98, 64, 128, 80, "full", kRegionFill},
    {"stensiffror.tga", 1, 80, 49, 96, "then", kRegionFill},
    {"stensiffror.tga", 54, 80, 126, 96, "scramble", kRegionFill},
    {"stensiffror.tga", 1, 96, 51, 112, "grow", kRegionFill},
    {"stensiffror.tga", 0, 112, 96, 128, "last round", kRegionFill},
    // Kumo labels in the bottom band of the two stone highlights
    {"highlight_sten.tga", 0, 106, 64, 122, "stars left", kRegionFill},
    {"highlight_sten.tga", 128, 106, 218, 122, "droplets left", kRegionFill},
    // signs and multiplier markers
    {"ready_paused_droppe_256.tga", 0, 0, 256, 84, "ready", kRegionFill},
    {"ready_paused_droppe_256.tga", 0, 84, 256, 168, "paused", kRegionFill},
    {"ready_paused_droppe_256.tga", 64, 168, 128, 232, "x5", kRegionFill},
    {"ready_paused_droppe_256.tga", 128, 168, 192, 232, "x3", kRegionFill},
    {"ready_paused_droppe_256.tga", 192, 168, 256, 232, "x2", kRegionFill},
    {"rekordtexter.tga", 0, 0, 256, 32, "largest loop", kRegionFill},
    {"rekordtexter.tga", 0, 32, 256, 64, "segments", kRegionFill},
    {"rekordtexter.tga", 0, 64, 256, 96, "loops", kRegionFill},
    {"rekordtexter.tga", 0, 96, 256, 128, "combo", kRegionFill},
    {"rekordtexter.tga", 0, 128, 256, 160, "loop score", kRegionFill},
    {"rekordtexter.tga", 0, 160, 256, 192, "score", kRegionFill},
    // bonus names: rows of 25 texels
    {"smatexter1.tga", 0, 0, 64, 25, "clarity", kRegionFill},
    {"smatexter1.tga", 64, 0, 128, 25, "corner", kRegionFill},
    {"smatexter1.tga", 0, 25, 80, 50, "duplicity", kRegionFill},
    {"smatexter1.tga", 80, 25, 128, 50, "size", kRegionFill},
    {"smatexter1.tga", 0, 50, 128, 75, "symmetry", kRegionFill},
    {"smatexter1.tga", 0, 75, 128, 100, "complexity", kRegionFill},
    {"smatexter1.tga", 0, 100, 128, 125, "uniformity", kRegionFill},
    {"smatexter2.tga", 0, 0, 128, 25, "synchronicity", kRegionFill},
    {"smatexter2.tga", 0, 25, 128, 50, "serendipity", kRegionFill},
    {"smatexter2.tga", 0, 50, 50, 75, "edge", kRegionFill},
    {"smatexter2.tga", 55, 50, 128, 75, "cleanse", kRegionFill},
    {"smatexter2.tga", 0, 75, 75, 100, "peripety", kRegionFill},
    {"smatexter2.tga", 80, 75, 128, 100, "style", kRegionFill},
    {"smatexter2.tga", 0, 100, 128, 125, "persist", kRegionFill},
    {"smatexter3.tga", 0, 0, 75, 25, "random", kRegionFill},
    {"smatexter3.tga", 75, 0, 128, 25, "chill", kRegionFill},
    {"smatexter3.tga", 0, 25, 70, 50, "survival", kRegionFill},
    {"smatexter3.tga", 70, 25, 128, 50, "speed", kRegionFill},
    {"smatexter3.tga", 0, 50, 79, 75, "combo total", kRegionFill},
    {"smatexter3.tga", 0, 75, 64, 100, "new combo", kRegionFill},
    {"smatexter3.tga", 64, 75, 80, 100, "gap", kRegionClear},
    {"smatexter3.tga", 84, 75, 89, 100, "point", kRegionFill},
    {"smatexter3.tga", 89, 75, 128, 100, "after point", kRegionClear},
    {"smatexter3.tga", 0, 100, 128, 125, "value row (new)", kRegionFill},
    {"smatexter4.tga", 0, 0, 128, 25, "value row", kRegionFill},
    {"smatexter4.tga", 0, 25, 12, 50, "1", kRegionFill},
    {"smatexter4.tga", 12, 25, 24, 50, "2", kRegionFill},
    {"smatexter4.tga", 24, 25, 36, 50, "3", kRegionFill},
    {"smatexter4.tga", 36, 25, 48, 50, "4", kRegionFill},
    {"smatexter4.tga", 48, 25, 60, 50, "5", kRegionFill},
    {"smatexter4.tga", 60, 25, 72, 50, "6", kRegionFill},
    {"smatexter4.tga", 72, 25, 84, 50, "7", kRegionFill},
    {"smatexter4.tga", 84, 25, 96, 50, "8", kRegionFill},
    {"smatexter4.tga", 96, 25, 108, 50, "9", kRegionFill},
    {"smatexter4.tga", 108, 25, 120, 50, "0", kRegionFill},
    // head-up display pieces cut in halves and quarters
    {"plusminus.tga", 0, 0, 32, 32, "plus", kRegionFill},
    {"plusminus.tga", 32, 0, 64, 32, "minus", kRegionFill},
    {"eyeball.tga", 0, 0, 32, 32, "eyeball", kRegionFill},
    {"klockklang.tga", 0, 0, 32, 32, "body", kRegionFill},
    {"klockklang.tga", 32, 0, 64, 32, "top", kRegionFill},
    {"klockklang.tga", 0, 32, 32, 64, "ring left", kRegionFill},
    {"klockklang.tga", 32, 32, 64, 64, "ring right", kRegionFill},
    {"svampar.tga", 0, 0, 32, 32, "small", kRegionFill},
    {"svampar.tga", 26, 32, 64, 64, "reverse", kRegionFill},
    {"framerate.tga", 0, 32, 32, 64, "lag 0", kRegionFill},
    {"framerate.tga", 32, 0, 64, 32, "lag 1", kRegionFill},
    {"framerate.tga", 0, 0, 32, 32, "lag 2", kRegionFill},
    {"grodskylt.tga", 18, 12, 60, 36, "number", kRegionFill},
    // the loading picture: the corner part and the centre part
    {"loading.tga", 0, 0, 256, 96, "corner", kRegionFill},
    {"loading.tga", 0, 96, 256, 256, "centre", kRegionFill},
    // the about box: its frame and backdrop pieces, credit lines and message words
    {"aboutram.tga", 0, 0, 17, 15, "frame top left", kRegionFill},
    {"aboutram.tga", 17, 0, 20, 15, "frame top", kRegionFill},
    {"aboutram.tga", 47, 0, 72, 15, "frame top right", kRegionFill},
    {"aboutram.tga", 0, 15, 17, 20, "frame left", kRegionFill},
    {"aboutram.tga", 47, 15, 72, 20, "frame right", kRegionFill},
    {"aboutram.tga", 0, 20, 17, 79, "band left", kRegionFill},
    {"aboutram.tga", 20, 20, 22, 79, "band", kRegionFill},
    {"aboutram.tga", 22, 20, 42, 79, "band middle", kRegionFill},
    {"aboutram.tga", 42, 20, 47, 79, "band 2", kRegionFill},
    {"aboutram.tga", 47, 20, 72, 79, "band right", kRegionFill},
    {"aboutram.tga", 93, 0, 128, 35, "well backdrop", kRegionFill},
    {"aboutram.tga", 0, 81, 112, 99, "credit 23", kRegionFill},
    {"aboutram.tga", 64, 81, 112, 99, "ghost", kRegionFill},
    {"aboutram.tga", 0, 99, 52, 117, "off", kRegionFill},
    {"aboutram.tga", 54, 99, 115, 117, "four cells", kRegionFill},
    {"abouttexter.tga", 0, 162, 113, 180, "credit 0", kRegionFill},
    {"abouttexter.tga", 0, 180, 113, 198, "credit 1", kRegionFill},
    {"abouttexter.tga", 0, 198, 113, 216, "credit 2", kRegionFill},
    {"abouttexter.tga", 0, 216, 113, 234, "credit 3", kRegionFill},
    {"abouttexter.tga", 20, 234, 113, 252, "credit 4", kRegionFill},
    {"abouttexter.tga", 0, 0, 172, 18, "credit 5", kRegionFill},
    {"abouttexter.tga", 0, 18, 172, 36, "credit 6", kRegionFill},
    {"abouttexter.tga", 0, 36, 172, 54, "credit 7", kRegionFill},
    {"abouttexter.tga", 0, 54, 172, 72, "credit 8", kRegionFill},
    {"abouttexter.tga", 0, 72, 172, 90, "credit 9", kRegionFill},
    {"abouttexter.tga", 0, 90, 172, 108, "credit 10", kRegionFill},
    {"abouttexter.tga", 0, 108, 172, 126, "credit 11", kRegionFill},
    {"abouttexter.tga", 0, 126, 172, 144, "credit 12", kRegionFill},
    {"abouttexter.tga", 0, 144, 152, 162, "credit 13", kRegionFill},
    {"abouttexter.tga", 172, 0, 220, 18, "credit 14", kRegionFill},
    {"abouttexter.tga", 172, 18, 212, 36, "credit 15", kRegionFill},
    {"abouttexter.tga", 223, 0, 254, 18, "credit 16", kRegionFill},
    {"abouttexter.tga", 114, 162, 256, 180, "credit 17", kRegionFill},
    {"abouttexter.tga", 114, 180, 256, 198, "credit 18", kRegionFill},
    {"abouttexter.tga", 114, 198, 256, 216, "credit 19", kRegionFill},
    {"abouttexter.tga", 114, 216, 256, 234, "credit 20", kRegionFill},
    {"abouttexter.tga", 114, 234, 256, 252, "credit 21", kRegionFill},
    {"abouttexter.tga", 216, 18, 243, 36, "credit 22", kRegionFill},
    {"abouttexter.tga", 172, 36, 221, 54, "m0 level up", kRegionFill},
    {"abouttexter.tga", 172, 36, 202, 50, "level label", kRegionFill},
    {"abouttexter.tga", 223, 36, 252, 54, "m1", kRegionFill},
    {"abouttexter.tga", 204, 54, 256, 72, "mode", kRegionFill},
    {"abouttexter.tga", 172, 54, 255, 72, "m2", kRegionFill},
    {"abouttexter.tga", 172, 72, 211, 90, "m3", kRegionFill},
    {"abouttexter.tga", 172, 90, 202, 108, "m3 over", kRegionFill},
    {"abouttexter.tga", 172, 72, 242, 90, "m4", kRegionFill},
    {"abouttexter.tga", 204, 90, 249, 108, "m5", kRegionFill},
    {"abouttexter.tga", 172, 108, 239, 126, "m6", kRegionFill},
    {"abouttexter.tga", 172, 126, 256, 144, "m7", kRegionFill},
    {"abouttexter.tga", 200, 126, 256, 144, "m8", kRegionFill},
    {"abouttexter.tga", 179, 198, 256, 216, "m12", kRegionFill},
    {"abouttexter.tga", 155, 144, 165, 158, "digit 0", kRegionFill},
    {"abouttexter.tga", 165, 144, 175, 158, "digit 1", kRegionFill},
    {"abouttexter.tga", 175, 144, 185, 158, "digit 2", kRegionFill},
    {"abouttexter.tga", 185, 144, 195, 158, "digit 3", kRegionFill},
    {"abouttexter.tga", 195, 144, 205, 158, "digit 4", kRegionFill},
    {"abouttexter.tga", 205, 144, 215, 158, "digit 5", kRegionFill},
    {"abouttexter.tga", 215, 144, 225, 158, "digit 6", kRegionFill},
    {"abouttexter.tga", 225, 144, 235, 158, "digit 7", kRegionFill},
    {"abouttexter.tga", 235, 144, 245, 158, "digit 8", kRegionFill},
    {"abouttexter.tga", 245, 144, 255, 158, "digit 9", kRegionFill},
    {"abouttexter.tga", 115, 130, 119, 141, "colon", kRegionFill},
    {"abouttexter.tga", 0, 249, 7, 256, "next cell", kRegionFill},
    {"abouttexter.tga", 7, 249, 14, 256, "stats cell", kRegionFill},
    {"blokka.tga", 0, 0, 20, 20, "colour 1", kRegionFill},
    {"blokka.tga", 20, 0, 40, 20, "colour 2", kRegionFill},
    {"blokka.tga", 40, 0, 60, 20, "colour 3", kRegionFill},
    {"blokka.tga", 0, 20, 20, 40, "colour 4", kRegionFill},
    {"blokka.tga", 20, 20, 40, 40, "colour 5", kRegionFill},
    {"blokka.tga", 40, 20, 60, 40, "colour 6", kRegionFill},
    {"blokka.tga", 0, 40, 20, 60, "colour 7", kRegionFill},
    // backdrops: the field and the head-up display stay open
    {"fg.tga", 18, 18, 782, 432, "field", kRegionClear},
    {"fgfg.tga", 500, 450, 735, 552, "digits", kRegionClear},
};
// Worked out from the array, so adding or removing a row needs no second edit; valid indices run
// from 0 to one less than this. The division works because kArtRegions is still a real array here.
// Inside a function that takes the table as a pointer, the same expression would divide the size
// of a pointer and give a wrong count, so pass this constant along with it. It has to stay below
// the table, whose length is known only once its rows have been read.
inline constexpr int kArtRegionCount = sizeof(kArtRegions) / sizeof(kArtRegions[0]);
