// Texture slots, the three texture loaders and the tiled backdrops.
//
// Beyond the image checks of the TGA reader, the loaders make sure the image
// covers every pixel they copy: a strip must be at least count x size pixels
// wide and size high (else "EDC 03"), a backdrop 832 x 640 at 32 bits (else
// "EDC 05"), so a wrong-sized picture in the archive never reads past its
// pixel buffer.
#include "resources/textures.h"

#include <cstdlib>
#include <cstring>

#include "platform/gfx.h"
#include "platform/fatal.h"
#include "resources/tga.h"

// Fills textures with pictures from the archive in three ways: whole images, strips cut into
// square frames, and backdrops cut into masked tiles. GraphicsLoad drives it, walking the slot
// table and then loading the five layers. Each loader decodes into a local tImage, checks it,
// binds a texture, uploads, sets the wrap mode and frees the image. The names in gTextures must
// exist before GraphicsLoad runs, because the image and strip loaders only bind what they are
// given, whereas TileLayerLoad creates its own names. Failures go through TextureFail.
uint32_t gTextures[kTextureSlots];

// TileLayerLoad fills these. Each gets a texture name for all 130 positions, but only positions
// set in its mask receive pixels.
tTileLayer gTitleBgLayer;
tTileLayer gTitleFgLayer;
tTileLayer gBgLayer;
tTileLayer gFgLayer;
tTileLayer gFgFgLayer;

// The slot table in loading order: single images (0 frames) and strips.
const tTextureFile kTextureFiles[] = {
    {"enkelpipe_bla_50.tga", 0, 0, 0},
    {"bojpipe_bla_50.tga", 1, 0, 0},
    {"krysspipe_bla_50.tga", 2, 0, 0},
    {"enkelpipe_52.tga", 3, 0, 0},
    {"bojpipe_52x52.tga", 4, 0, 0},
    {"krysspipe_52x52.tga", 5, 0, 0},
    {"gronenkel_50.tga", 6, 0, 0},
    {"gronboj_50.tga", 7, 0, 0},
    {"gronkryss_50.tga", 8, 0, 0},
    {"stjarna.tga", 9, 0, 0},
    {"ballong.tga", 10, 0, 0},
    {"siffra_0.tga", 11, 0, 0},
    {"siffra_1.tga", 12, 0, 0},
    {"siffra_2.tga", 13, 0, 0},
    {"siffra_3.tga", 14, 0, 0},
    {"siffra_4.tga", 15, 0, 0},
    {"siffra_5.tga", 16, 0, 0},
    {"siffra_6.tga", 17, 0, 0},
    {"siffra_7.tga", 18, 0, 0},
    {"siffra_8.tga", 19, 0, 0},
    {"siffra_9.tga", 20, 0, 0},
    {"siffral_0.tga", 21, 0, 0},
    {"siffral_1.tga", 22, 0, 0},
    {"siffral_2.tga", 23, 0, 0},
    {"siffral_3.tga", 24, 0, 0},
    {"siffral_4.tga", 25, 0, 0},
    {"siffral_5.tga", 26, 0, 0},
    {"siffral_6.tga", 27, 0, 0},
    {"siffral_7.tga", 28, 0, 0},
    {"siffral_8.tga", 29, 0, 0},
    {"siffral_9.tga", 30, 0, 0},
    {"framerate.tga", 31, 0, 0},
    {"success.tga", 32, 256, 2},
    {"blokka.tga", 34, 0, 0},
    {"aboutram.tga", 35, 0, 0},
    {"abouttexter.tga", 36, 0, 0},
    {"loopar.tga", 37, 128, 2},
    {"regbitar.tga", 49, 256, 2},
    {"termo_rak.tga", 40, 0, 0},
    {"termo_boj.tga", 41, 0, 0},
    {"termo_enkel.tga", 42, 0, 0},
    {"termo_i.tga", 43, 0, 0},
    {"termo_l.tga", 44, 0, 0},
    {"termo_t.tga", 45, 0, 0},
    {"termo_kryss.tga", 46, 0, 0},
    {"termo_tand.tga", 47, 0, 0},
    {"termo_slackt.tga", 48, 0, 0},
    {"xalfabet.tga", 51, 0, 0},
    {"mmoln_liten1.tga", 52, 0, 0},
    {"mmoln_liten2.tga", 53, 0, 0},
    {"mmoln_liten3.tga", 54, 0, 0},
    {"mmoln_mellan1.tga", 55, 0, 0},
    {"mmoln_mellan2.tga", 56, 0, 0},
    {"mmoln_mellan3.tga", 57, 0, 0},
    {"mmoln_stor1.tga", 58, 0, 0},
    {"mmoln_stor2.tga", 59, 0, 0},
    {"droppar_mellan.tga", 60, 64, 5},
    {"snurr_medsols.tga", 65, 0, 0},
    {"snurr_motsols.tga", 66, 0, 0},
    {"ballongsnore_64x64_ljusare.tga", 67, 0, 0},
    {"expanderare_enkel_64.tga", 69, 0, 0},
    {"expanderare_kryss_64.tga", 70, 0, 0},
    {"lmoln_liten1.tga", 72, 0, 0},
    {"lmoln_liten2.tga", 73, 0, 0},
    {"lmoln_liten3.tga", 74, 0, 0},
    {"lmoln_mellan1.tga", 75, 0, 0},
    {"lmoln_mellan2.tga", 76, 0, 0},
    {"lmoln_mellan3.tga", 77, 0, 0},
    {"lmoln_stor1.tga", 78, 0, 0},
    {"lmoln_stor2.tga", 79, 0, 0},
    {"highlight_sten2.tga", 80, 128, 3},
    {"tutorial_chibi.tga", 83, 0, 0},
    {"titel_Tarrak_256.tga", 90, 0, 0},
    {"titel_MO_256.tga", 91, 0, 0},
    {"titel_VEL_128.tga", 92, 0, 0},
    {"titel_RA_128.tga", 93, 0, 0},
    {"alfabet.tga", 94, 0, 0},
    {"rod_enkel.tga", 95, 0, 0},
    {"rod_boj.tga", 96, 0, 0},
    {"rod_kryss.tga", 97, 0, 0},
    {"massasnigelmynt.tga", 98, 64, 9},
    {"ram_opakare.tga", 107, 64, 12},
    {"nmoln_liten1.tga", 119, 0, 0},
    {"nmoln_liten2.tga", 120, 0, 0},
    {"nmoln_liten3.tga", 121, 0, 0},
    {"nmoln_mellan1.tga", 122, 0, 0},
    {"nmoln_mellan2.tga", 123, 0, 0},
    {"nmoln_mellan3.tga", 124, 0, 0},
    {"checkbox_mm.tga", 125, 0, 0},
    {"dropdown.tga", 126, 0, 0},
    {"omfruset.tga", 127, 64, 18},
    {"debris.tga", 145, 64, 3},
    {"locklock.tga", 148, 64, 6},
    {"texter_128x18_3.tga", 154, 0, 0},
    {"visare.tga", 155, 0, 0},
    {"citron_64_7.tga", 156, 64, 7},
    {"betrad.tga", 163, 128, 3},
    {"stensiffror.tga", 166, 0, 0},
    {"expanderare_boj_64.tga", 167, 0, 0},
    {"happyface.tga", 168, 64, 8},
    {"sadface.tga", 176, 64, 7},
    {"plusminus.tga", 183, 0, 0},
    {"highlight_sten.tga", 184, 128, 2},
    {"dropdown_highlight.tga", 186, 0, 0},
    {"ready_paused_droppe_256.tga", 187, 0, 0},
    {"svampar.tga", 188, 0, 0},
    {"gameover_moln.tga", 189, 0, 0},
    {"grodskylt.tga", 190, 0, 0},
    {"textrutor_markor.tga", 191, 0, 0},
    {"massapilar.tga", 192, 0, 0},
    {"luftball_128_5.tga", 193, 128, 6},
    {"greatscore_bg.tga", 199, 0, 0},
    {"greatscore.tga", 200, 0, 0},
    {"priser.tga", 201, 128, 2},
    {"grodor.tga", 203, 64, 8},
    {"klockklang.tga", 211, 0, 0},
    {"wobble.tga", 212, 0, 0},
    {"snigelskal.tga", 213, 0, 0},
    {"eyeball.tga", 214, 0, 0},
    {"stjarna_till_bonus_64x64_5.tga", 215, 64, 5},
    {"stjarnatillcitron_64x64_5.tga", 220, 64, 5},
    {"stjarna_till_nova_64x64_5.tga", 225, 64, 5},
    {"nova_128.tga", 230, 0, 0},
    {"highscore_flicka.tga", 231, 0, 0},
    {"highscore_fot.tga", 232, 0, 0},
    {"hjarta.tga", 233, 0, 0},
    {"handtapp_64x64_4.tga", 234, 64, 4},
    {"nova_128.tga", 238, 0, 0},
    {"fottapp_64x64_4.tga", 239, 64, 4},
    {"ansiktsuttryck.tga", 243, 64, 5},
    {"snigelogon.tga", 248, 0, 0},
    {"rekordtexter.tga", 249, 0, 0},
    {"smatexter1.tga", 250, 0, 0},
    {"smatexter2.tga", 251, 0, 0},
    {"smatexter3.tga", 252, 0, 0},
    {"smatexter4.tga", 253, 0, 0},
};
// Taken from the array, so a new row is picked up by GraphicsLoad without another change. A strip
// row claims `frames` slots: "success.tga" with first slot 32 and 2 frames fills 32 and 33. The
// slots a row claims have to stay below kTextureSlots.
const int kTextureFileCount = sizeof(kTextureFiles) / sizeof(kTextureFiles[0]);

// Backdrop masks, row by row from the top, column 0 first.
// 73 tiles
const uint8_t kTitleBgMask[kTileCount] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  // ###########..
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  // ###########..
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  // ###########..
    1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0,  // ########.##..
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0,  // ##########...
    1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0,  // ##.#####.#...
    1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0,  // ##..####.#...
    1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0,  // ##..###......
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
};

// 97 tiles
const uint8_t kTitleFgMask[kTileCount] = {
    0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  // .....########
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1,  // ......#######
    0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,  // .......######
    0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,  // .......######
    0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1,  // ..##...######
    0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1,  // .####.#######
    1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1,  // #####.#######
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
};

// 91 tiles
const uint8_t kBgMask[kTileCount] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
};

// 79 tiles
const uint8_t kFgMask[kTileCount] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  // #...........#
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  // #..........##
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  // #..........##
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  // #..........##
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  // #..........##
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
};

// 30 tiles
const uint8_t kFgFgMask[kTileCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // .............
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,  // ....#........
    0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0,  // ....####.....
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0,  // ############.
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // #############
};

// Ends the program through the data-missing box; never returns.
static uint8_t TextureFail(const char* code) {
  FatalError(code, kFatalData, 0, 1);
  // Zero is the loaders' failure result, which lets them free their buffers first and then return
  // this call directly.
  return 0;
}

// Gives the bytes per pixel of the depths that can be uploaded. Zero means refusal, so an 8-bit
// image that the TGA reader decodes without complaint still ends in "EDC 02" or "EDC 04".
static int TextureComponents(int bitsPerPixel) {
  if (bitsPerPixel == 24) return 3;
  if (bitsPerPixel == 32) return 4;
  return 0;
}

// Uploads one picture at its own size into an existing texture name. Width and height are not
// checked against anything, so a replacement picture may have other dimensions as far as this
// loader is concerned.
uint8_t TextureLoad(const char* name, uint32_t texture) {
  tImage image;
  // Has to come first: ImageLoadChunk starts by freeing the buffers of the image, which would
  // otherwise be uninitialised pointers.
  ImageInit(&image);
  if (ImageLoadChunk(&image, name) != kImageLoaded) {
    // A failed decode can leave the file bytes or a pixel buffer allocated, so the image is freed
    // on the failure paths as well.
    ImageFree(&image);
    return TextureFail("EDC 01");
  }
  // The upload and the parameters below take no texture name; they act on the texture bound here.
  GfxTextureBind(texture);
  int components = TextureComponents(ImageGetBitsPerPixel(&image));
  if (!components) {
    ImageFree(&image);
    return TextureFail("EDC 02");
  }
  // The reader has already put the rows top first and red before blue, so the pixels go up
  // unchanged.
  GfxTextureUpload(ImageGetWidth(&image), ImageGetHeight(&image), components, ImageGetPixels(&image));
  GfxTextureParams(kGfxWrapRepeat);
  ImageFree(&image);
  return 1;
}

// Cuts a horizontal strip into `count` square frames and uploads each to its own name. `textures`
// must point at `count` consecutive names; GraphicsLoad passes an address inside gTextures.
uint8_t TextureStripLoad(const char* name, uint32_t* textures, int size, int count) {
  tImage image;
  ImageInit(&image);
  // Allocated before the depth is known, so it reserves 4 bytes per pixel, enough for 24-bit
  // frames too. A size of 128 takes 65,536 bytes. A size of zero or less gives no buffer and ends
  // in "EDC 03".
  uint8_t* frame = size > 0 ? (uint8_t*)malloc((size_t)size * size * 4) : nullptr;
  if (!frame || ImageLoadChunk(&image, name) != kImageLoaded) {
    free(frame);
    ImageFree(&image);
    return TextureFail("EDC 03");
  }
  int components = TextureComponents(ImageGetBitsPerPixel(&image));
  if (!components) {
    free(frame);
    ImageFree(&image);
    return TextureFail("EDC 04");
  }
  int width = ImageGetWidth(&image);
  // The product is taken in 64 bits so that a large count cannot wrap and pass the test. Seven
  // frames of 64 need a width of at least 448; further columns and rows are ignored.
  if ((int64_t)count * size > width || size > ImageGetHeight(&image)) {
    free(frame);
    ImageFree(&image);
    return TextureFail("EDC 03");
  }
  const uint8_t* pixels = ImageGetPixels(&image);
  size_t rowBytes = (size_t)size * components;
  for (int i = 0; i < count; i++) {
    for (int y = 0; y < size; y++) {
      // Frame i begins i * size pixels into each image row. In a strip 320 wide with 4 components,
      // row 1 of frame 2 starts at byte (320 + 128) * 4 = 1792. In `frame` the rows lie close
      // together, without the strip's stride.
      memcpy(frame + y * rowBytes, pixels + ((size_t)y * width + (size_t)i * size) * components, rowBytes);
    }
    GfxTextureBind(textures[i]);
    GfxTextureUpload(size, size, components, frame);
    // Clamping keeps filtering at a frame's edge from blending in its opposite edge, which repeat
    // would do.
    GfxTextureParams(kGfxWrapClamp);
  }
  free(frame);
  ImageFree(&image);
  return 1;
}

// Cuts a backdrop into 64-pixel tiles and uploads those the mask selects. The layer keeps the mask
// pointer, so the mask must outlive it; the arrays passed by GraphicsLoad are globals.
uint8_t TileLayerLoad(const char* name, tTileLayer* layer, const uint8_t* mask, int columns, int rows) {
  // Holds 16,384 bytes and is overwritten for each tile. Being static it is shared between calls,
  // so two loads must not run at the same time.
  static uint8_t tile[kTileSize * kTileSize * 4];  // the one tile buffer
  // Cleared before the names are created, as the reverse order would wipe them. Until the checks
  // below pass, the layer has zero columns, zero rows and no mask.
  memset(layer, 0, sizeof(*layer));
  GfxTexturesCreate(layer->tiles, kTileCount);
  tImage image;
  ImageInit(&image);
  // The size must match exactly, unlike in a strip, because the copy below steps through the
  // picture with kBackdropWidth instead of the image's own width. The limits on columns and rows
  // keep the tile index and the source offset in range.
  if (ImageLoadChunk(&image, name) != kImageLoaded || ImageGetWidth(&image) != kBackdropWidth ||
      ImageGetHeight(&image) != kBackdropHeight || ImageGetBitsPerPixel(&image) != 32 ||
      columns < 0 || columns > kTileColumns || rows < 0 || rows > kTileRows) {
    ImageFree(&image);
    return TextureFail("EDC 05");
  }
  layer->columns = columns;
  layer->rows = rows;
  layer->mask = mask;
  const uint8_t* pixels = ImageGetPixels(&image);
  const size_t rowBytes = kTileSize * 4;
  for (int c = 0; c < columns; c++) {
    for (int r = 0; r < rows; r++) {
      // The mask runs row by row with `columns` as its stride, while the names run column by
      // column with kTileRows as theirs. Column 2, row 1 of a 13-column layer is mask entry 1 * 13
      // + 2 = 15 but name 2 * 10 + 1 = 21.
      if (!mask[r * columns + c]) continue;
      for (int j = 0; j < kTileSize; j++) {
        size_t from = ((size_t)(kTileSize * r + j) * kBackdropWidth + (size_t)kTileSize * c) * 4;
        memcpy(tile + j * rowBytes, pixels + from, rowBytes);
      }
      GfxTextureBind(layer->tiles[c * kTileRows + r]);
      GfxTextureUpload(kTileSize, kTileSize, 4, tile);
      // With clamping, neighbouring tiles do not pick up colour from their own far edges, which
      // could show as seams.
      GfxTextureParams(kGfxWrapClamp);
    }
  }
  ImageFree(&image);
  return 1;
}

// Loads the table from top to bottom and then the backdrops. The loaders' results are not looked
// at, since a failure ends the program inside TextureFail.
void GraphicsLoad() {
  for (int i = 0; i < kTextureFileCount; i++) {
    const tTextureFile* f = &kTextureFiles[i];
    // Zero frames selects the single-image loader, and frameSize is then unused. Even a one-frame
    // strip would go through the strip loader, with its square cut and clamped edges.
    if (f->frames == 0) TextureLoad(f->name, gTextures[f->firstSlot]);
    else TextureStripLoad(f->name, &gTextures[f->firstSlot], f->frameSize, f->frames);
  }
  // The masks are laid out for the full 13 x 10 grid. Passing fewer columns would change the mask
  // stride and select the wrong tiles.
  TileLayerLoad("titelbg.tga", &gTitleBgLayer, kTitleBgMask, kTileColumns, kTileRows);
  TileLayerLoad("titelfg.tga", &gTitleFgLayer, kTitleFgMask, kTileColumns, kTileRows);
  TileLayerLoad("bg.tga", &gBgLayer, kBgMask, kTileColumns, kTileRows);
  TileLayerLoad("fg.tga", &gFgLayer, kFgMask, kTileColumns, kTileRows);
  TileLayerLoad("fgfg.tga", &gFgFgLayer, kFgFgMask, kTileColumns, kTileRows);
}

void TexturesDelete() {
  GfxTexturesDelete(gTextures, kTextureSlots);
  // Zeroing drops the deleted names, so a later bind cannot reach a texture that has since been
  // given one of them. New names must be put in before GraphicsLoad runs again.
  memset(gTextures, 0, sizeof(gTextures));
}
