// mkdata <stage folder>: draws every picture of the data archive and writes
// each as a 32-bit TGA into the stage folder, where mkarchive packs them.
// mkdata --icons <folder>: draws the window icon at the desktop's icon sizes
// as velmora-<n>.png, for the installation.
#include <cstdio>
#include <cstring>
#include <string>

#include "art_style.h"
#include "draw_common.h"
#include "images.h"
#include "slot_rows.h"

// Runs a table of painters over fresh canvases. For each table row, main creates a canvas of the
// listed size, calls the painter, clears the margins and writes the file, stopping at the first
// failure. The icon mode bypasses the table and scales one painter to several sizes instead. This
// macro supplies ten table rows for a digit set: table painters receive just the context and size,
// so a small lambda per row adds the digit. The prefix joins the suffix as adjacent literals, so
// "siffra" gives "siffra_3.tga"; it must therefore be a string literal.
#define DIGITS(prefix, fn)                                                                    \
  {prefix "_0.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 0); }},                \
      {prefix "_1.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 1); }},            \
      {prefix "_2.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 2); }},            \
      {prefix "_3.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 3); }},            \
      {prefix "_4.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 4); }},            \
      {prefix "_5.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 5); }},            \
      {prefix "_6.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 6); }},            \
      {prefix "_7.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 7); }},            \
      {prefix "_8.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 8); }},            \
      {prefix "_9.tga", 64, 64, [](cairo_t* c, int w, int h) { fn(c, w, h, 9); }}

// Every image: name, size (a strip of n frames of f pixels is n*f x f), painter.
const tImageSpec kImageSpecs[] = {
    {"enkelpipe_bla_50.tga", 64, 64, DrawPipeStraightBlue},
    {"bojpipe_bla_50.tga", 64, 64, DrawPipeCurveBlue},
    {"krysspipe_bla_50.tga", 64, 64, DrawPipeCrossBlue},
    {"enkelpipe_52.tga", 64, 64, DrawPipeStraight},
    {"bojpipe_52x52.tga", 64, 64, DrawPipeCurve},
    {"krysspipe_52x52.tga", 64, 64, DrawPipeCross},
    {"gronenkel_50.tga", 64, 64, DrawPipeStraightGreen},
    {"gronboj_50.tga", 64, 64, DrawPipeCurveGreen},
    {"gronkryss_50.tga", 64, 64, DrawPipeCrossGreen},
    {"stjarna.tga", 64, 64, DrawStar},
    {"ballong.tga", 64, 64, DrawBalloon},
    DIGITS("siffra", DrawDigitBig),
    DIGITS("siffral", DrawDigitSmall),
    {"framerate.tga", 64, 64, DrawFrameRate},
    {"success.tga", 512, 256, DrawSuccessStrip},
    {"blokka.tga", 64, 64, DrawBlocks},
    {"aboutram.tga", 128, 128, DrawAboutFrame},
    {"abouttexter.tga", 256, 256, DrawAboutTexts},
    {"loopar.tga", 256, 128, DrawLoopSignsStrip},
    {"regbitar.tga", 512, 256, DrawRegularPiecesStrip},
    {"termo_rak.tga", 64, 64, DrawThermoStraight},
    {"termo_boj.tga", 64, 64, DrawThermoCurve},
    {"termo_enkel.tga", 64, 64, DrawThermoSingle},
    {"termo_i.tga", 64, 64, DrawThermoI},
    {"termo_l.tga", 64, 64, DrawThermoL},
    {"termo_t.tga", 64, 64, DrawThermoT},
    {"termo_kryss.tga", 64, 64, DrawThermoCross},
    {"termo_tand.tga", 64, 64, DrawThermoTooth},
    {"termo_slackt.tga", 64, 64, DrawThermoSlack},
    {"xalfabet.tga", 256, 256, DrawAccentAtlas},
    {"mmoln_liten1.tga", 64, 64, DrawCloudSmall1},
    {"mmoln_liten2.tga", 64, 64, DrawCloudSmall2},
    {"mmoln_liten3.tga", 64, 64, DrawCloudSmall3},
    {"mmoln_mellan1.tga", 64, 64, DrawCloudMedium1},
    {"mmoln_mellan2.tga", 64, 64, DrawCloudMedium2},
    {"mmoln_mellan3.tga", 64, 64, DrawCloudMedium3},
    {"mmoln_stor1.tga", 64, 64, DrawCloudLarge1},
    {"mmoln_stor2.tga", 64, 64, DrawCloudLarge2},
    {"droppar_mellan.tga", 320, 64, DrawDropletStrip},
    {"snurr_medsols.tga", 64, 64, DrawSpinClockwise},
    {"snurr_motsols.tga", 64, 64, DrawSpinCounter},
    {"ballongsnore_64x64_ljusare.tga", 64, 64, DrawBalloonString},
    {"expanderare_enkel_64.tga", 64, 64, DrawExpanderStraight},
    {"expanderare_kryss_64.tga", 64, 64, DrawExpanderCross},
    {"lmoln_liten1.tga", 64, 64, DrawOutlineSmall1},
    {"lmoln_liten2.tga", 64, 64, DrawOutlineSmall2},
    {"lmoln_liten3.tga", 64, 64, DrawOutlineSmall3},
    {"lmoln_mellan1.tga", 64, 64, DrawOutlineMedium1},
    {"lmoln_mellan2.tga", 64, 64, DrawOutlineMedium2},
    {"lmoln_mellan3.tga", 64, 64, DrawOutlineMedium3},
    {"lmoln_stor1.tga", 64, 64, DrawOutlineLarge1},
    {"lmoln_stor2.tga", 64, 64, DrawOutlineLarge2},
    {"highlight_sten2.tga", 384, 128, DrawHighlightStone2Strip},
    {"tutorial_chibi.tga", 256, 256, DrawTutorialChibi},
    {"titel_Tarrak_256.tga", 256, 256, DrawTitleLogo1},
    {"titel_MO_256.tga", 256, 256, DrawTitleLogo2},
    {"titel_VEL_128.tga", 128, 128, DrawTitleLogo3},
    {"titel_RA_128.tga", 128, 128, DrawTitleLogo4},
    {"alfabet.tga", 256, 256, DrawFontAtlas},
    {"rod_enkel.tga", 64, 64, DrawPipeStraightRed},
    {"rod_boj.tga", 64, 64, DrawPipeCurveRed},
    {"rod_kryss.tga", 64, 64, DrawPipeCrossRed},
    {"massasnigelmynt.tga", 576, 64, DrawSnailCoinStrip},
    {"ram_opakare.tga", 768, 64, DrawFrameOpaqueStrip},
    {"nmoln_liten1.tga", 64, 64, DrawLitSmall1},
    {"nmoln_liten2.tga", 64, 64, DrawLitSmall2},
    {"nmoln_liten3.tga", 64, 64, DrawLitSmall3},
    {"nmoln_mellan1.tga", 64, 64, DrawLitMedium1},
    {"nmoln_mellan2.tga", 64, 64, DrawLitMedium2},
    {"nmoln_mellan3.tga", 64, 64, DrawLitMedium3},
    {"checkbox_mm.tga", 64, 64, DrawCheckbox},
    {"dropdown.tga", 64, 64, DrawDropdown},
    {"omfruset.tga", 1152, 64, DrawFrozenStrip},
    {"debris.tga", 192, 64, DrawDebrisStrip},
    {"locklock.tga", 384, 64, DrawLocksStrip},
    {"texter_128x18_3.tga", 128, 128, DrawDialogTitles},
    {"visare.tga", 128, 128, DrawClockHand},
    {"citron_64_7.tga", 448, 64, DrawLemonStrip},
    {"betrad.tga", 384, 128, DrawTreeStrip},
    {"stensiffror.tga", 128, 128, DrawStoneDigits},
    {"expanderare_boj_64.tga", 64, 64, DrawExpanderCurve},
    {"happyface.tga", 512, 64, DrawHappyFaceStrip},
    {"sadface.tga", 448, 64, DrawSadFaceStrip},
    {"plusminus.tga", 64, 64, DrawPlusMinus},
    {"highlight_sten.tga", 256, 128, DrawHighlightStoneStrip},
    {"dropdown_highlight.tga", 64, 64, DrawDropdownHighlight},
    {"ready_paused_droppe_256.tga", 256, 256, DrawReadyPaused},
    {"svampar.tga", 64, 64, DrawMushrooms},
    {"gameover_moln.tga", 256, 256, DrawGameOverCloud},
    {"grodskylt.tga", 64, 64, DrawFrogSign},
    {"textrutor_markor.tga", 64, 64, DrawTextBoxes},
    {"massapilar.tga", 64, 64, DrawArrows},
    {"luftball_128_5.tga", 768, 128, DrawAirBalloonStrip},
    {"greatscore_bg.tga", 64, 64, DrawGreatScoreBg},
    {"greatscore.tga", 128, 128, DrawGreatScore},
    {"priser.tga", 256, 128, DrawPrizesStrip},
    {"grodor.tga", 512, 64, DrawFrogStrip},
    {"klockklang.tga", 64, 64, DrawClockChime},
    {"wobble.tga", 64, 64, DrawWobble},
    {"snigelskal.tga", 128, 128, DrawSnailShell},
    {"eyeball.tga", 64, 64, DrawEyeball},
    {"stjarna_till_bonus_64x64_5.tga", 320, 64, DrawStarToBonusStrip},
    {"stjarnatillcitron_64x64_5.tga", 320, 64, DrawStarToLemonStrip},
    {"stjarna_till_nova_64x64_5.tga", 320, 64, DrawStarToNovaStrip},
    {"nova_128.tga", 128, 128, DrawNova},
    {"highscore_flicka.tga", 256, 256, DrawHighscoreGirl},
    {"highscore_fot.tga", 64, 64, DrawHighscoreFoot},
    {"hjarta.tga", 64, 64, DrawHeart},
    {"handtapp_64x64_4.tga", 256, 64, DrawHandTapStrip},
    {"fottapp_64x64_4.tga", 256, 64, DrawFootTapStrip},
    {"ansiktsuttryck.tga", 320, 64, DrawMascotFacesStrip},
    {"snigelogon.tga", 64, 64, DrawSnailEyes},
    {"rekordtexter.tga", 256, 256, DrawRecordTexts},
    {"smatexter1.tga", 128, 128, DrawBonusTexts1},
    {"smatexter2.tga", 128, 128, DrawBonusTexts2},
    {"smatexter3.tga", 128, 128, DrawBonusTexts3},
    {"smatexter4.tga", 128, 128, DrawBonusTexts4},
    {"loading.tga", 256, 256, DrawLoading},
    {"titelbg.tga", 832, 640, DrawTitleBackdrop},
    {"titelfg.tga", 832, 640, DrawTitleForeground},
    {"bg.tga", 832, 640, DrawGameBackdrop},
    {"fg.tga", 832, 640, DrawGameForeground},
    {"fgfg.tga", 832, 640, DrawGameFrontmost},
    // the window's icon and mouse pointer (hot spot at pixel 1, 1), set by the platform layer
    {"icon_32.tga", 32, 32, DrawWindowIcon},
    {"cursor_32.tga", 32, 32, DrawCursor},
};
// Derived from the table, so a new row is picked up by the loop and the final message in main
// without a number to update.
const int kImageSpecCount = sizeof(kImageSpecs) / sizeof(kImageSpecs[0]);

// Fontconfig keeps its font cache until the process ends; in sanitizer
// builds that is not a leak worth failing the build for.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

// Strip frames and single pictures are sampled with linear filtering up to
// their edges: a transparent pixel round each frame keeps a neighbour's
// colour from bleeding in. Backdrop tiles, the font atlases and the dialog
// frame's tiles (laid edge to edge, opaque where they meet) are exempt.
static void MarginsClear(tCanvas* canvas, const char* name) {
  // Exemption goes by exact file name, so a renamed backdrop must be renamed in this list as well,
  // or its outer pixels are cleared and a gap shows between tiles.
  for (const char* b : kBackdropNames) {
    if (strcmp(name, b) == 0) return;
  }
  if (strcmp(name, "alfabet.tga") == 0 || strcmp(name, "xalfabet.tga") == 0) return;
  // This test has to come before the strip lookup: past this point every picture loses pixels,
  // either round each frame or round the whole image.
  if (strcmp(name, "ram_opakare.tga") == 0) return;
  // A null result means the name has no strip row, and the picture is then handled as a single
  // frame below.
  if (const tTextureFile* f = StripRowFind(name)) {
    // Frames lie side by side from x = 0, so frame k starts at k * frameSize; with 64-pixel
    // frames, frame 2 starts at 128. Count and size come from the strip row rather than from the
    // canvas, so they must agree with the width and height in kImageSpecs, or the cleared lines
    // cut through the art.
    for (int k = 0; k < f->frames; k++) FrameMarginClear(canvas->cr, k * f->frameSize, 0, f->frameSize, f->frameSize, 1);
    return;
  }
  // Whatever a painter puts on the outermost pixels is lost here: a 64 x 64 picture keeps 62 x 62
  // for its art. The mouse pointer's hot spot at 1, 1 is the first pixel inside that border.
  FrameMarginClear(canvas->cr, 0, 0, canvas->width, canvas->height, 1);
}

// The sizes the desktop's icon theme looks for. The icon's painter draws on
// a 32-pixel grid; each size scales the drawing itself, so every size is
// drawn sharp rather than resampled.
static const int kIconSizes[] = {16, 32, 48, 64, 128, 256};
// Both the size handed to the icon's painter and the divisor of the scale, so the two can't drift
// apart.
constexpr int kIconGrid = 32;

// Returns the process exit code: 0 when all sizes are written, 1 at the first failure. Sizes
// written before a failure stay in the folder.
static int IconsWrite(const char* folder) {
  for (int size : kIconSizes) {
    tCanvas canvas = CanvasCreate(size, size);
    // The cast matters: in whole numbers 48 / 32 would be 1 instead of 1.5, and 16 / 32 would be
    // 0, a scale cairo rejects as an invalid matrix.
    cairo_scale(canvas.cr, (double)size / kIconGrid, (double)size / kIconGrid);
    // The painter gets the grid size, not the pixel size, because the scale already enlarges its
    // drawing: at 256, 32 units times 8 fill the canvas.
    DrawWindowIcon(canvas.cr, kIconGrid, kIconGrid);
    std::string path = std::string(folder) + "/velmora-" + std::to_string(size) + ".png";
    // Completes any pending drawing before the surface's pixels are read.
    cairo_surface_flush(canvas.surface);
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // painting covers all of it. If it failed, the && skips the write and no half-drawn icon is
    // saved.
    bool ok = cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_write_to_png(canvas.surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // Destroyed before the result is tested, so the failure path releases the canvas too; ok must
    // be settled by then, as it reads both context and surface.
    CanvasDestroy(&canvas);
    if (!ok) {
      fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

// Exit codes: 0 for success, 1 when a picture can't be drawn or written, 2 for wrong arguments.
int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "--icons") == 0) return IconsWrite(argv[2]);
  if (argc != 2) {
    fprintf(stderr, "usage: mkdata <stage folder> | mkdata --icons <folder>\n");
    return 2;
  }
  for (int i = 0; i < kImageSpecCount; i++) {
    const tImageSpec* spec = &kImageSpecs[i];
    // Each picture gets its own canvas, so a colour, transform or clip left by one painter can't
    // reach the next.
    tCanvas canvas = CanvasCreate(spec->width, spec->height);
    spec->draw(canvas.cr, spec->width, spec->height);
    // Must follow the painter, which would otherwise draw over the cleared pixels. It works
    // through the same context, so a painter has to undo its own clips and transforms, or the
    // margins are cleared in the wrong place.
    MarginsClear(&canvas, spec->name);
    std::string path = std::string(argv[1]) + "/" + spec->name;
    // Drawing errors and write errors end in the same message; the path in it tells which picture
    // failed.
    bool ok = cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS && CanvasWriteTga(&canvas, path.c_str());
    CanvasDestroy(&canvas);
    if (!ok) {
      fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  // Reached only when the whole table has been written, so the table's count is also the number of
  // files.
  printf("mkdata: %d images in %s\n", kImageSpecCount, argv[1]);
  return 0;
}
