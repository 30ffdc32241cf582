// contact-sheet <archive> <folder>: renders every picture of the data archive
// on a checker background, with its strip frames and the rectangles the game
// cuts out of it outlined and labelled, as PNG pages "contact_NN.png".
// Small pictures are shown enlarged so their pixels can be judged.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mkdata/regions.h"
#include "mkdata/slot_rows.h"
#include "resources/archive.h"
#include "resources/tga.h"

// Loads pictures from the archive into cairo surfaces, closes the archive, lays the surfaces out
// in rows on numbered pages and finally composes one mock game screen from them. main drives it
// all: it gathers the names, has SurfaceFromImage convert each picture, and moves a pen held in
// tPage from picture to picture. PageStart and PageFinish bracket each page. The surfaces belong
// to main's vector until the end, so pages and scene only borrow them. A picture that does not
// load ends the run, while a failed write is remembered and the rest is still drawn.
constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 1300;
// Used both as the page margin and as the space between pictures, so 1800 - 2 * 14 = 1772 pixels
// of width are usable.
constexpr int kGap = 14;
// Height kept free above a picture for its caption. main adds it to the row height and ImageDraw
// moves the picture down by it, so the two must agree.
constexpr int kCaption = 16;

// Fontconfig keeps its cache until the process ends; not a leak to report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

// Copying this struct copies only the surface pointer. The element in main's vector is the one
// whose surface gets destroyed.
struct tSheetImage {
  std::string name;
  cairo_surface_t* surface;
  int width, height, bits, scale;
};

// x and y are where the top left corner of the next caption goes; rowHeight is the tallest picture
// of the current row, caption included.
struct tPage {
  cairo_surface_t* surface;
  cairo_t* cr;
  int x, y, rowHeight;
};

// The archive image as a premultiplied cairo surface, or null.
static cairo_surface_t* SurfaceFromImage(const char* name, int* width, int* height, int* bits) {
  tImage image;
  ImageInit(&image);
  if (ImageLoadChunk(&image, name) != kImageLoaded) {
    ImageFree(&image);
    return nullptr;
  }
  // bpp counts bytes from here on: 32 bits give 4. It is turned back into bits for the caller at
  // the end.
  int w = ImageGetWidth(&image), h = ImageGetHeight(&image), bpp = ImageGetBitsPerPixel(&image) / 8;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards;
  // without them it may work with stale contents.
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  const uint8_t* px = ImageGetPixels(&image);
  const uint8_t* pal = ImageGetPalette(&image);
  for (int y = 0; y < h; y++) {
    // cairo chooses the row stride, so a row is found through it, while the source rows are packed
    // at w * bpp bytes.
    uint32_t* row = (uint32_t*)(data + (size_t)y * stride);
    for (int x = 0; x < w; x++) {
      const uint8_t* p = px + ((size_t)y * w + x) * (bpp > 0 ? bpp : 1);
      uint32_t r, g, b, a = 255;
      if (bpp == 1 && pal) {
        // The palette holds three bytes per colour, so index 5 reads bytes 15, 16 and 17.
        r = pal[p[0] * 3];
        g = pal[p[0] * 3 + 1];
        b = pal[p[0] * 3 + 2];
      } else if (bpp >= 3) {
        r = p[0];
        g = p[1];
        b = p[2];
        if (bpp == 4) a = p[3];
      } else {
        r = g = b = p[0];
      }
      // cairo's ARGB32 wants colours already multiplied by alpha: red 200 at alpha 128 is stored
      // as 200 * 128 / 255 = 100.
      row[x] = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
    }
  }
  cairo_surface_mark_dirty(s);
  *width = w;
  *height = h;
  *bits = bpp * 8;
  ImageFree(&image);
  return s;
}

// Allocates a surface and a context that PageFinish releases, so a page has to be finished before
// the same tPage is started again.
static void PageStart(tPage* page) {
  page->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, kPageHeight);
  page->cr = cairo_create(page->surface);
  cairo_set_source_rgb(page->cr, 0.2, 0.22, 0.26);
  cairo_paint(page->cr);
  page->x = kGap;
  page->y = kGap;
  page->rowHeight = 0;
}

// Writes the page and releases it even when the write fails; the caller gets false and goes on.
// Page 3 becomes contact_03.png, and from 100 on the number simply grows wider.
static bool PageFinish(tPage* page, const char* folder, int number) {
  char path[1024];
  snprintf(path, sizeof(path), "%s/contact_%02d.png", folder, number);
  cairo_destroy(page->cr);
  bool ok = cairo_surface_write_to_png(page->surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page->surface);
  page->surface = nullptr;
  if (!ok) fprintf(stderr, "contact-sheet: cannot write %s\n", path);
  return ok;
}

static void Checker(cairo_t* cr, int x, int y, int w, int h) {
  for (int cy = 0; cy < h; cy += 8) {
    for (int cx = 0; cx < w; cx += 8) {
      bool dark = ((cx / 8) + (cy / 8)) % 2;
      cairo_set_source_rgb(cr, dark ? 0.62 : 0.78, dark ? 0.62 : 0.78, dark ? 0.64 : 0.80);
      // Squares at the right and bottom edges are cut to fit: a width of 20 gives 8, 8 and 4, so
      // nothing spills past the picture.
      cairo_rectangle(cr, x + cx, y + cy, (cx + 8 <= w ? 8 : w - cx), (cy + 8 <= h ? 8 : h - cy));
      cairo_fill(cr);
    }
  }
}

// y is the text's baseline. The text is measured first so that the dark box behind it fits; the
// box runs from y - size + 1 to y + 3.
static void Label(cairo_t* cr, double x, double y, const char* text, double size, double r, double g, double b) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_rectangle(cr, x - 1, y - size + 1, e.x_advance + 2, size + 2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

static void Outline(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
  cairo_set_source_rgba(cr, r, g, b, 0.95);
  cairo_set_line_width(cr, 1);
  // The half pixel inset puts the one pixel stroke on whole pixels inside the box: x 10 and w 10
  // colour columns 10 and 19, not a blurred pair on each side.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  cairo_stroke(cr);
}

static void ImageDraw(cairo_t* cr, const tSheetImage* im, int x, int y) {
  int s = im->scale, w = im->width * s, h = im->height * s;
  char caption[128];
  snprintf(caption, sizeof(caption), "%s  %dx%d/%d", im->name.c_str(), im->width, im->height, im->bits);
  Label(cr, x, y + 11, caption, 11, 1, 1, 0.85);
  y += kCaption;
  Checker(cr, x, y, w, h);
  // The scale lives only between save and restore. Outlines and labels are drawn after it with
  // coordinates multiplied by s, so their lines stay one pixel wide and their text keeps its size.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, im->surface, 0, 0);
  // Nearest sampling shows each enlarged pixel as a sharp square instead of blending it with its
  // neighbours.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  const tTextureFile* strip = StripRowFind(im->name.c_str());
  // A picture without a strip row gets zero frames, so the loop below draws nothing for it.
  int frameSize = strip ? strip->frameSize : 0, frames = strip ? strip->frames : 0;
  for (int f = 0; f < frames; f++) {
    // Frames are squares side by side: frame 2 of a strip with 50 pixel frames starts 2 * 50 * 2 =
    // 200 pixels in at scale 2.
    Outline(cr, x + f * frameSize * s, y, frameSize * s, frameSize * s, 0.1, 0.9, 1);
    char t[16];
    snprintf(t, sizeof(t), "%d", f);
    Label(cr, x + f * frameSize * s + 2, y + 10, t, 9, 0.4, 1, 1);
  }
  for (int i = 0; i < kArtRegionCount; i++) {
    const tArtRegion* r = &kArtRegions[i];
    // Regions are given in unscaled picture pixels, and one picture may have several, so the whole
    // table is walked.
    if (im->name != r->image) continue;
    bool clear = r->rule == kRegionClear;
    Outline(cr, x + r->x0 * s, y + r->y0 * s, (r->x1 - r->x0) * s, (r->y1 - r->y0) * s, 1, clear ? 0.3 : 0.2,
            clear ? 0.2 : 0.9);
    Label(cr, x + r->x0 * s + 1, y + r->y1 * s - 2, r->label, 8, 1, clear ? 0.6 : 0.7, 1);
  }
}

// --- a composed game scene, so the pictures can be judged together ----------------

static const tSheetImage* Find(const std::vector<tSheetImage>& images, const char* name) {
  for (const tSheetImage& im : images) {
    if (im.name == name) return &im;
  }
  return nullptr;
}

// Draws texels (sx, sy, sw, sh) of a picture into the screen box (x, y, w, h),
// turned by `degrees` counter-clockwise about the box's anchor (ax, ay).
static void Blit(cairo_t* cr, const tSheetImage* im, double sx, double sy, double sw, double sh, double x, double y,
                 double w, double h, double ax = 0, double ay = 0, double degrees = 0) {
  // Callers pass the result of Find straight in, so a picture the archive lacks is just left out
  // of the scene.
  if (!im) return;
  cairo_save(cr);
  // Moving to the anchor, turning and moving back makes the anchor the fixed point. The angle is
  // negated because positive cairo angles turn clockwise on a surface whose y axis points down.
  cairo_translate(cr, ax, ay);
  cairo_rotate(cr, -degrees * 3.14159265358979 / 180);
  cairo_translate(cr, -ax, -ay);
  // The clip is set after the turn, so it turns with the box and keeps the neighbouring frames of
  // a strip from showing.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  // Texels are stretched to the box, 64 texels into 128 pixels giving a factor of 2, so sw and sh
  // must not be zero. The negative offset below brings (sx, sy) to the box's corner.
  cairo_scale(cr, w / sw, h / sh);
  cairo_set_source_surface(cr, im->surface, -sx, -sy);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Takes the picture's height as the frame's side, so the strip must be one row of squares: frame 2
// of a 64 high strip starts at texel 128. (cx, cy) is both the centre and the turning point.
static void Sprite(cairo_t* cr, const std::vector<tSheetImage>& images, const char* name, int frame, double cx,
                   double cy, double size = 64, double degrees = 0) {
  const tSheetImage* im = Find(images, name);
  if (!im) return;
  int f = im->height;
  Blit(cr, im, frame * f, 0, f, f, cx - size / 2, cy - size / 2, size, size, cx, cy, degrees);
}

// The order of the calls is the stacking order, later pictures covering earlier ones. The result
// tells only whether the PNG was written.
static bool ScenePage(const std::vector<tSheetImage>& images, const char* folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.43, 0.81, 0.96);
  cairo_paint(cr);
  const tSheetImage* bg = Find(images, "bg.tga");
  Blit(cr, bg, 0, 0, 800, 448, 0, 0, 800, 448);
  // i and j count steps of 50 pixels to the sprite's centre: (3, 4) is drawn at (150, 200).
  // Sprites are 64 wide, so neighbours overlap by 14.
  struct tCell {
    const char* name;
    int frame, i, j;
    double angle;
  };
  static const tCell kCells[] = {
      {"bojpipe_52x52.tga", 0, 3, 3, 0},   {"enkelpipe_52.tga", 0, 4, 3, 0},    {"bojpipe_52x52.tga", 0, 5, 3, 90},
      {"enkelpipe_52.tga", 0, 3, 4, 90},   {"krysspipe_52x52.tga", 0, 4, 4, 0}, {"enkelpipe_52.tga", 0, 5, 4, 90},
      {"bojpipe_52x52.tga", 0, 3, 5, 270}, {"enkelpipe_52.tga", 0, 4, 5, 0},    {"bojpipe_52x52.tga", 0, 5, 5, 180},
      {"omfruset.tga", 10, 7, 6, 0},       {"locklock.tga", 5, 8, 6, 0},        {"debris.tga", 2, 9, 6, 90},
      {"massasnigelmynt.tga", 0, 12, 7, 0}, {"gronboj_50.tga", 0, 10, 2, 0},   {"gronenkel_50.tga", 0, 11, 2, 0},
      {"gronboj_50.tga", 0, 12, 2, 90},    {"rod_kryss.tga", 0, 14, 6, 0},
  };
  for (const tCell& c : kCells) Sprite(cr, images, c.name, c.frame, 50 * c.i, 50 * c.j, 64, c.angle);
  // a cloud of two cells: rims first, then bodies
  static const double kPuffs[][3] = {{52, 300, 160}, {55, 285, 150}, {56, 312, 146}, {53, 290, 168}, {58, 325, 150},
                                     {55, 340, 155}, {54, 362, 148}, {57, 350, 162}, {52, 335, 140}};
  // The first pass looks 20 slots further on: puff 52 takes the picture of slot 72, then that of
  // slot 52. Running all puffs through one pass before the next keeps a rim from covering a
  // neighbour's body.
  for (int pass = 0; pass < 2; pass++) {
    for (const auto& p : kPuffs) {
      const char* name = nullptr;
      int slot = (int)p[0] + (pass == 0 ? 20 : 0);
      for (int i = 0; i < kTextureFileCount; i++) {
        if (kTextureFiles[i].firstSlot == slot && kTextureFiles[i].frames == 0) name = kTextureFiles[i].name;
      }
      if (name) Sprite(cr, images, name, 0, p[1], p[2]);
    }
  }
  // the segment: blue pieces, a droplet, a balloon
  Sprite(cr, images, "bojpipe_bla_50.tga", 0, 500, 150);
  Sprite(cr, images, "enkelpipe_bla_50.tga", 0, 550, 150);
  Sprite(cr, images, "droppar_mellan.tga", 1, 600, 150);
  Sprite(cr, images, "ballong.tga", 0, 650, 140);
  Sprite(cr, images, "ballongsnore_64x64_ljusare.tga", 0, 651, 149);
  Sprite(cr, images, "happyface.tga", 0, 700, 100);
  const tSheetImage* signs = Find(images, "ready_paused_droppe_256.tga");
  Blit(cr, signs, 0, 0, 256, 84, 336, 60, 128, 42);
  Blit(cr, signs, 64, 168, 64, 64, 184, 134, 32, 32);
  for (int k = 0; k < 4; k++) Sprite(cr, images, k % 2 ? "siffra_5.tga" : "siffra_2.tga", 0, 420 + 21 * k, 260);
  const tSheetImage* names = Find(images, "smatexter1.tga");
  Blit(cr, names, 0, 50, 128, 25, 400, 300, 128, 25);
  Blit(cr, Find(images, "smatexter4.tga"), 0, 0, 128, 25, 400, 318, 128, 25);
  Blit(cr, Find(images, "fg.tga"), 0, 0, 800, 600, 0, 0, 800, 600);
  // Gives the strip frame for each lemon spot in order: the first spot shows frame 6, the last
  // frame 1.
  static const int kLemonFrames[7] = {6, 5, 4, 3, 2, 0, 1};
  for (int k = 0; k < 7; k++) Sprite(cr, images, "citron_64_7.tga", kLemonFrames[k], kArtLemonSpots[k][0], kArtLemonSpots[k][1]);
  for (int k = 0; k < 3; k++) Sprite(cr, images, "betrad.tga", k, 52 + 128 * k, 472, 128);
  const tSheetImage* stones = Find(images, "stensiffror.tga");
  const char* score = "0048250";
  for (int k = 0; score[k]; k++) {
    // The stone digits stand eight to a row in cells of 16 by 24, so 4 is cut at (64, 0) and 8 at
    // (0, 24).
    int d = score[k] - '0';
    Blit(cr, stones, 16 * (d % 8), 24 * (d / 8), 16, 24, 594 + 16 * k, 526, 17, 25);
  }
  Blit(cr, stones, 62, 48, 53, 16, 534, 531, 54, 17);
  Blit(cr, stones, 38, 32, 52, 16, 560, 457, 53, 17);
  Blit(cr, stones, 96, 32, 32, 16, 500, 494, 33, 17);
  Blit(cr, stones, 2, 48, 53, 16, 622, 494, 54, 17);
  Sprite(cr, images, "visare.tga", 0, kArtClockX, kArtClockY, 128, -120);
  const tSheetImage* eye = Find(images, "eyeball.tga");
  // The anchor has to be given for a turned picture, as it defaults to the screen's corner. Here
  // it is the box's centre: 252 + 16 = 268 and 443 + 16 = 459.
  Blit(cr, eye, 0, 0, 32, 32, 252, 443, 32, 32, 268, 459, 20);
  Blit(cr, eye, 0, 0, 32, 32, 268, 435, 32, 32, 284, 451, 20);
  Blit(cr, Find(images, "fgfg.tga"), 0, 0, 800, 600, 0, 0, 800, 600);
  const tSheetImage* bell = Find(images, "klockklang.tga");
  Blit(cr, bell, 0, 0, 32, 32, 383, 433, 32, 32);
  Blit(cr, bell, 32, 0, 32, 32, 399, 435, 32, 32);
  Blit(cr, Find(images, "grodskylt.tga"), 0, 0, 64, 64, 59, 532, 64, 64);
  Sprite(cr, images, "grodor.tga", 0, 82, 578);
  cairo_destroy(cr);
  std::string path = std::string(folder) + "/scene.png";
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) fprintf(stderr, "contact-sheet: cannot write %s\n", path.c_str());
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: contact-sheet <archive> <folder>\n");
    return 2;
  }
  if (!ArchiveOpen(argv[1])) {
    fprintf(stderr, "contact-sheet: cannot open %s\n", argv[1]);
    return 1;
  }
  // the slot table's order first, then every other picture of the archive
  std::vector<std::string> names;
  for (int i = 0; i < kTextureFileCount; i++) {
    bool seen = false;
    // Several table rows may name the same picture; only its first mention is kept.
    for (const std::string& n : names) seen = seen || n == kTextureFiles[i].name;
    if (!seen && ArchiveEntrySize(kTextureFiles[i].name)) names.push_back(kTextureFiles[i].name);
  }
  for (int i = 0; i < gArchive.count; i++) {
    std::string name = gArchive.entries[i].name;
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == name;
    // The length test comes first because name.size() - 4 would wrap around for a shorter name.
    if (!seen && name.size() >= 4 && name.compare(name.size() - 4, 4, ".tga") == 0) names.push_back(name);
  }
  std::vector<tSheetImage> images;
  for (const std::string& name : names) {
    tSheetImage im;
    im.name = name;
    im.surface = SurfaceFromImage(name.c_str(), &im.width, &im.height, &im.bits);
    if (!im.surface) {
      fprintf(stderr, "contact-sheet: %s does not load\n", name.c_str());
      ArchiveClose();
      return 1;
    }
    int longest = im.width > im.height ? im.width : im.height;
    // A longest side up to 64 is tripled, up to 128 doubled, and anything larger is shown at its
    // own size.
    im.scale = longest <= 64 ? 3 : (longest <= 128 ? 2 : 1);
    if (im.width * im.scale > kPageWidth - 2 * kGap) im.scale = 1;
    images.push_back(im);
  }
  // Each surface holds its own copy of the pixels, so nothing below needs the archive.
  ArchiveClose();

  tPage page;
  PageStart(&page);
  int pages = 0;
  bool ok = true;
  for (const tSheetImage& im : images) {
    int w = im.width * im.scale, h = im.height * im.scale + kCaption;
    if (page.x + w > kPageWidth - kGap) {
      page.x = kGap;
      page.y += page.rowHeight + kGap;
      page.rowHeight = 0;
    }
    // The second half of the test lets a picture taller than the page onto an empty page;
    // otherwise a blank page would be written before it.
    if (page.y + h > kPageHeight - kGap && (page.x > kGap || page.y > kGap)) {
      // The page call stands before ok, since the other way round an earlier failure would skip it
      // and leave the page unfinished.
      ok = PageFinish(&page, argv[2], ++pages) && ok;
      PageStart(&page);
    }
    ImageDraw(page.cr, &im, page.x, page.y);
    page.x += w + kGap;
    if (h > page.rowHeight) page.rowHeight = h;
  }
  ok = PageFinish(&page, argv[2], ++pages) && ok;
  ok = ScenePage(images, argv[2]) && ok;
  for (tSheetImage& im : images) cairo_surface_destroy(im.surface);
  if (!ok) return 1;
  printf("contact-sheet: %d images on %d pages in %s\n", (int)images.size(), pages, argv[2]);
  return 0;
}
