// The pictures of the data archive: one drawing function per image file.
// Each draws the whole image on a transparent canvas of the table's size.
#pragma once
#include <cairo.h>

// Ties each picture to the function that paints it, through a table of name, size and function
// pointer. A drawing function gets a context and two sizes and returns nothing, so it cannot
// report a failure to its caller. DrawBlocks, DrawDropdown and others ignore the sizes and paint
// at fixed coordinates, so the table's size has to cover the layout coded in the function. Several
// pictures hold many separate parts, and moving one of them also means changing the code that cuts
// it out.
typedef void (*tDrawFn)(cairo_t* cr, int width, int height);

struct tImageSpec {
  // Only the pointer is held, so the text must live as long as the table entry.
  const char* name;
  // For functions that ignore the sizes, a change here does not scale the art; it crops it or
  // leaves an empty margin.
  int width;
  int height;
  tDrawFn draw;
};

extern const tImageSpec kImageSpecs[];
// The array is declared without a bound, so sizeof cannot give its length to users of this header;
// loops need this count, which must match the table.
extern const int kImageSpecCount;

// images_pieces.cpp, images_specials.cpp
void DrawPipeStraightBlue(cairo_t*, int, int);
void DrawPipeCurveBlue(cairo_t*, int, int);
void DrawPipeCrossBlue(cairo_t*, int, int);
void DrawPipeStraight(cairo_t*, int, int);
void DrawPipeCurve(cairo_t*, int, int);
void DrawPipeCross(cairo_t*, int, int);
void DrawPipeStraightGreen(cairo_t*, int, int);
void DrawPipeCurveGreen(cairo_t*, int, int);
void DrawPipeCrossGreen(cairo_t*, int, int);
void DrawPipeStraightRed(cairo_t*, int, int);
void DrawPipeCurveRed(cairo_t*, int, int);
void DrawPipeCrossRed(cairo_t*, int, int);
void DrawThermoStraight(cairo_t*, int, int);
void DrawThermoCurve(cairo_t*, int, int);
void DrawThermoSingle(cairo_t*, int, int);
void DrawThermoI(cairo_t*, int, int);
void DrawThermoL(cairo_t*, int, int);
void DrawThermoT(cairo_t*, int, int);
void DrawThermoCross(cairo_t*, int, int);
void DrawThermoTooth(cairo_t*, int, int);
void DrawThermoSlack(cairo_t*, int, int);
void DrawFrozenStrip(cairo_t*, int, int);
void DrawDebrisStrip(cairo_t*, int, int);
void DrawLocksStrip(cairo_t*, int, int);
void DrawExpanderStraight(cairo_t*, int, int);
void DrawExpanderCurve(cairo_t*, int, int);
void DrawExpanderCross(cairo_t*, int, int);
void DrawSpinClockwise(cairo_t*, int, int);
void DrawSpinCounter(cairo_t*, int, int);
void DrawStar(cairo_t*, int, int);
void DrawStarToBonusStrip(cairo_t*, int, int);
void DrawStarToLemonStrip(cairo_t*, int, int);
void DrawStarToNovaStrip(cairo_t*, int, int);
void DrawNova(cairo_t*, int, int);
void DrawDropletStrip(cairo_t*, int, int);
void DrawBalloon(cairo_t*, int, int);
void DrawBalloonString(cairo_t*, int, int);
void DrawSnailCoinStrip(cairo_t*, int, int);
void DrawHeart(cairo_t*, int, int);
void DrawWobble(cairo_t*, int, int);
void DrawReadyPaused(cairo_t*, int, int);
void DrawHappyFaceStrip(cairo_t*, int, int);
void DrawSadFaceStrip(cairo_t*, int, int);

// images_sky.cpp
void DrawCloudSmall1(cairo_t*, int, int);
void DrawCloudSmall2(cairo_t*, int, int);
void DrawCloudSmall3(cairo_t*, int, int);
void DrawCloudMedium1(cairo_t*, int, int);
void DrawCloudMedium2(cairo_t*, int, int);
void DrawCloudMedium3(cairo_t*, int, int);
void DrawCloudLarge1(cairo_t*, int, int);
void DrawCloudLarge2(cairo_t*, int, int);
void DrawOutlineSmall1(cairo_t*, int, int);
void DrawOutlineSmall2(cairo_t*, int, int);
void DrawOutlineSmall3(cairo_t*, int, int);
void DrawOutlineMedium1(cairo_t*, int, int);
void DrawOutlineMedium2(cairo_t*, int, int);
void DrawOutlineMedium3(cairo_t*, int, int);
void DrawOutlineLarge1(cairo_t*, int, int);
void DrawOutlineLarge2(cairo_t*, int, int);
void DrawLitSmall1(cairo_t*, int, int);
void DrawLitSmall2(cairo_t*, int, int);
void DrawLitSmall3(cairo_t*, int, int);
void DrawLitMedium1(cairo_t*, int, int);
void DrawLitMedium2(cairo_t*, int, int);
void DrawLitMedium3(cairo_t*, int, int);
// The extra digit parameter makes this differ from tDrawFn, so it cannot be stored in a tImageSpec
// directly; a function with the plain signature has to pass the digit.
void DrawDigitBig(cairo_t*, int, int, int digit);
void DrawDigitSmall(cairo_t*, int, int, int digit);
void DrawBonusTexts1(cairo_t*, int, int);
void DrawBonusTexts2(cairo_t*, int, int);
void DrawBonusTexts3(cairo_t*, int, int);
void DrawBonusTexts4(cairo_t*, int, int);
void DrawRecordTexts(cairo_t*, int, int);
void DrawGameOverCloud(cairo_t*, int, int);
void DrawSuccessStrip(cairo_t*, int, int);
void DrawLoopSignsStrip(cairo_t*, int, int);
void DrawHighlightStoneStrip(cairo_t*, int, int);
void DrawHighlightStone2Strip(cairo_t*, int, int);

// images_hud.cpp, images_title.cpp
void DrawMascotFacesStrip(cairo_t*, int, int);
void DrawHandTapStrip(cairo_t*, int, int);
void DrawFootTapStrip(cairo_t*, int, int);
void DrawAirBalloonStrip(cairo_t*, int, int);
void DrawStoneDigits(cairo_t*, int, int);
void DrawPlusMinus(cairo_t*, int, int);
void DrawClockHand(cairo_t*, int, int);
void DrawEyeball(cairo_t*, int, int);
void DrawClockChime(cairo_t*, int, int);
void DrawSnailShell(cairo_t*, int, int);
void DrawMushrooms(cairo_t*, int, int);
void DrawFrameRate(cairo_t*, int, int);
void DrawSnailEyes(cairo_t*, int, int);

// images_dialogs.cpp
void DrawFrameOpaqueStrip(cairo_t*, int, int);
// Besides both check box states, this picture carries the button and the closed list.
void DrawCheckbox(cairo_t*, int, int);
void DrawDropdown(cairo_t*, int, int);
// The light and shade bands are clipped to the bar's own rounded outline, so they do not square
// off its corners.
void DrawDropdownHighlight(cairo_t*, int, int);
void DrawTextBoxes(cairo_t*, int, int);
// The clockwise turn is the counter-clockwise cell mirrored, so a change to that one arrow alters
// both. Directions are rotations with y down: -90 points up.
void DrawArrows(cairo_t*, int, int);
// Words start at rows 0, 18 and 54; the slot at row 36 stays empty.
void DrawDialogTitles(cairo_t*, int, int);
void DrawGreatScoreBg(cairo_t*, int, int);
void DrawGreatScore(cairo_t*, int, int);
// The third medal is centred at x 224, leaving x 128 to 192 empty.
void DrawPrizesStrip(cairo_t*, int, int);
void DrawHighscoreGirl(cairo_t*, int, int);
void DrawHighscoreFoot(cairo_t*, int, int);
void DrawTutorialChibi(cairo_t*, int, int);
// The loop index doubles as the pipe shape number, so renumbering the kShape values would reorder
// the pieces. Parts of the second frame are offset by 256.
void DrawRegularPiecesStrip(cairo_t*, int, int);
// images_title.cpp, images_about.cpp
void DrawAboutFrame(cairo_t*, int, int);
// "Blocks keys" is measured first and right-aligned to x 113, so that it ends just before the
// separately drawn colon: a width of 80 starts it at x 33.
void DrawAboutTexts(cairo_t*, int, int);
// Seven 20-pixel cells fill rows of three, so the picture needs 60 x 60; the fifth colour, index
// 4, lands at (20, 20).
void DrawBlocks(cairo_t*, int, int);
void DrawTitleLogo1(cairo_t*, int, int);
void DrawTitleLogo2(cairo_t*, int, int);
void DrawTitleLogo3(cairo_t*, int, int);
void DrawTitleLogo4(cairo_t*, int, int);
void DrawTitleBackdrop(cairo_t*, int, int);
void DrawTitleForeground(cairo_t*, int, int);

// images_scene.cpp
void DrawLemonStrip(cairo_t*, int, int);
void DrawTreeStrip(cairo_t*, int, int);
void DrawFrogStrip(cairo_t*, int, int);
void DrawFrogSign(cairo_t*, int, int);
void DrawGameBackdrop(cairo_t*, int, int);
void DrawGameForeground(cairo_t*, int, int);
void DrawGameFrontmost(cairo_t*, int, int);
void DrawLoading(cairo_t*, int, int);
void DrawWindowIcon(cairo_t*, int, int);
void DrawCursor(cairo_t*, int, int);

// images_font.cpp
void DrawFontAtlas(cairo_t*, int, int);
void DrawAccentAtlas(cairo_t*, int, int);
