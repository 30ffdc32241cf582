// Texture slots, tiled backdrops and the loading of every picture.
//
// Every image of the game lives in a fixed slot of gTextures; the frames of
// a strip image take consecutive slots. All pictures are loaded once by
// ResourcesLoad (and again after the window and its context are made anew).
#pragma once
#include <cstdint>

constexpr int kTextureSlots = 300;

// Texture slots, each named after its image file. A strip's frames follow
// its first slot. Slots 39, 68, 71, 84..89 and 254..299 hold no image.
enum {
  kTexPipeStraightBlue = 0,   // "enkelpipe_bla_50.tga"
  kTexPipeCurveBlue = 1,      // "bojpipe_bla_50.tga"
  kTexPipeCrossBlue = 2,      // "krysspipe_bla_50.tga"
  kTexPipeStraight = 3,       // "enkelpipe_52.tga"
  kTexPipeCurve = 4,          // "bojpipe_52x52.tga"
  kTexPipeCross = 5,          // "krysspipe_52x52.tga"
  kTexPipeStraightGreen = 6,  // "gronenkel_50.tga"
  kTexPipeCurveGreen = 7,     // "gronboj_50.tga"
  kTexPipeCrossGreen = 8,     // "gronkryss_50.tga"
  kTexStar = 9,               // "stjarna.tga"
  kTexBalloon = 10,           // "ballong.tga"
  kTexDigit0 = 11,            // "siffra_0.tga".."siffra_9.tga": 11 + digit
  kTexDigitL0 = 21,           // "siffral_0.tga".."siffral_9.tga": 21 + digit
  kTexLoading = 30,           // "loading.tga" while loading, then "siffral_9.tga"
  kTexFrameRate = 31,         // "framerate.tga"
  kTexSuccess = 32,           // strip "success.tga", 2 x 256
  kTexBlocks = 34,            // "blokka.tga"
  kTexAboutFrame = 35,        // "aboutram.tga"
  kTexAboutTexts = 36,        // "abouttexter.tga"
  kTexLoopSigns = 37,         // strip "loopar.tga", 2 x 128
  kTexThermoStraight = 40,    // "termo_rak.tga"
  kTexThermoCurve = 41,       // "termo_boj.tga"
  kTexThermoSingle = 42,      // "termo_enkel.tga"
  kTexThermoI = 43,           // "termo_i.tga"
  kTexThermoL = 44,           // "termo_l.tga"
  kTexThermoT = 45,           // "termo_t.tga"
  kTexThermoCross = 46,       // "termo_kryss.tga"
  kTexThermoTooth = 47,       // "termo_tand.tga"
  kTexThermoSlack = 48,       // "termo_slackt.tga"
  kTexRegularPieces = 49,     // strip "regbitar.tga", 2 x 256
  kTexAccentFont = 51,        // "xalfabet.tga", the accented-letter atlas
  kTexCloudSmall1 = 52,       // "mmoln_liten1.tga".."mmoln_liten3.tga": 52..54
  kTexCloudMedium1 = 55,      // "mmoln_mellan1.tga".."mmoln_mellan3.tga": 55..57
  kTexCloudLarge1 = 58,       // "mmoln_stor1.tga", "mmoln_stor2.tga": 58..59
  kTexDroplet = 60,           // strip "droppar_mellan.tga", 5 x 64
  kTexSpinClockwise = 65,     // "snurr_medsols.tga"
  kTexSpinCounter = 66,       // "snurr_motsols.tga"
  kTexBalloonString = 67,     // "ballongsnore_64x64_ljusare.tga"
  kTexExpanderStraight = 69,  // "expanderare_enkel_64.tga"
  kTexExpanderCross = 70,     // "expanderare_kryss_64.tga"
  kTexCloudOutline1 = 72,     // "lmoln_liten1.tga".."lmoln_stor2.tga": 72..79 (sprite + 20)
  kTexHighlightStone2 = 80,   // strip "highlight_sten2.tga", 3 x 128
  kTexTutorialChibi = 83,     // "tutorial_chibi.tga"
  kTexTitleLogo1 = 90,        // "titel_Tarrak_256.tga"
  kTexTitleLogo2 = 91,        // "titel_MO_256.tga"
  kTexTitleLogo3 = 92,        // "titel_VEL_128.tga"
  kTexTitleLogo4 = 93,        // "titel_RA_128.tga"
  kTexFont = 94,              // "alfabet.tga", the font atlas
  kTexRedStraight = 95,       // "rod_enkel.tga"
  kTexRedCurve = 96,          // "rod_boj.tga"
  kTexRedCross = 97,          // "rod_kryss.tga"
  kTexSnailCoin = 98,         // strip "massasnigelmynt.tga", 9 x 64
  kTexFrameOpaque = 107,      // strip "ram_opakare.tga", 12 x 64
  kTexCloudLit1 = 119,        // "nmoln_liten1.tga".."nmoln_mellan3.tga": 119..124 (sprite + 67)
  kTexCheckbox = 125,         // "checkbox_mm.tga"
  kTexDropdown = 126,         // "dropdown.tga"
  kTexFrozen = 127,           // strip "omfruset.tga", 18 x 64
  kTexDebris = 145,           // strip "debris.tga", 3 x 64
  kTexLocks = 148,            // strip "locklock.tga", 6 x 64
  kTexTexts128 = 154,         // "texter_128x18_3.tga"
  kTexClockHand = 155,        // "visare.tga"
  kTexLemon = 156,            // strip "citron_64_7.tga", 7 x 64
  kTexBetrad = 163,           // strip "betrad.tga", 3 x 128
  kTexStoneDigits = 166,      // "stensiffror.tga"
  kTexExpanderCurve = 167,    // "expanderare_boj_64.tga"
  kTexHappyFace = 168,        // strip "happyface.tga", 8 x 64
  kTexSadFace = 176,          // strip "sadface.tga", 7 x 64
  kTexPlusMinus = 183,        // "plusminus.tga"
  kTexHighlightStone = 184,   // strip "highlight_sten.tga", 2 x 128
  kTexDropdownHighlight = 186,  // "dropdown_highlight.tga"
  kTexReadyPaused = 187,      // "ready_paused_droppe_256.tga"
  kTexMushrooms = 188,        // "svampar.tga"
  kTexGameOverCloud = 189,    // "gameover_moln.tga"
  kTexFrogSign = 190,         // "grodskylt.tga"
  kTexTextBoxes = 191,        // "textrutor_markor.tga"
  kTexArrows = 192,           // "massapilar.tga"
  kTexAirBalloon = 193,       // strip "luftball_128_5.tga", 6 x 128
  kTexGreatScoreBg = 199,     // "greatscore_bg.tga"
  kTexGreatScore = 200,       // "greatscore.tga"
  kTexPrizes = 201,           // strip "priser.tga", 2 x 128
  kTexFrogs = 203,            // strip "grodor.tga", 8 x 64
  kTexClockChime = 211,       // "klockklang.tga"
  kTexWobble = 212,           // "wobble.tga"
  kTexSnailShell = 213,       // "snigelskal.tga"
  kTexEyeball = 214,          // "eyeball.tga"
  kTexStarToBonus = 215,      // strip "stjarna_till_bonus_64x64_5.tga", 5 x 64
  kTexStarToLemon = 220,      // strip "stjarnatillcitron_64x64_5.tga", 5 x 64
  kTexStarToNova = 225,       // strip "stjarna_till_nova_64x64_5.tga", 5 x 64
  kTexNova = 230,             // "nova_128.tga"
  kTexHighscoreGirl = 231,    // "highscore_flicka.tga"
  kTexHighscoreFoot = 232,    // "highscore_fot.tga"
  kTexHeart = 233,            // "hjarta.tga"
  kTexHandTap = 234,          // strip "handtapp_64x64_4.tga", 4 x 64
  kTexNova2 = 238,            // "nova_128.tga" again
  kTexFootTap = 239,          // strip "fottapp_64x64_4.tga", 4 x 64
  kTexFaces = 243,            // strip "ansiktsuttryck.tga", 5 x 64
  kTexSnailEyes = 248,        // "snigelogon.tga"
  kTexRecordTexts = 249,      // "rekordtexter.tga"
  kTexSmallTexts1 = 250,      // "smatexter1.tga".."smatexter4.tga": 250..253
};

// One row of the slot table: a single image (frames 0) or a strip of
// `frames` square frames of `frameSize` pixels, loaded from `firstSlot` on.
struct tTextureFile {
  const char* name;
  int firstSlot;
  int frameSize;
  int frames;
};
extern const tTextureFile kTextureFiles[];  // in loading order
extern const int kTextureFileCount;

// The 300 texture names; rebuilt by every ResourcesLoad.
extern uint32_t gTextures[kTextureSlots];

// A full-screen backdrop cut into 13 x 10 tiles of 64 pixels.
constexpr int kTileSize = 64;
constexpr int kTileColumns = 13;
constexpr int kTileRows = 10;
constexpr int kTileCount = kTileColumns * kTileRows;  // 130
constexpr int kBackdropWidth = kTileColumns * kTileSize;  // 832
constexpr int kBackdropHeight = kTileRows * kTileSize;    // 640

struct tTileLayer {
  uint32_t tiles[kTileCount];  // tile (c, r) at c * 10 + r
  const uint8_t* mask;         // not owned; (c, r) at r * 13 + c, 0 = no tile
  int columns;
  int rows;
};

// Backdrops and their occupancy masks; the layers live for the run.
extern tTileLayer gTitleBgLayer;  // "titelbg.tga"
extern tTileLayer gTitleFgLayer;  // "titelfg.tga"
extern tTileLayer gBgLayer;       // "bg.tga"
extern tTileLayer gFgLayer;       // "fg.tga"
extern tTileLayer gFgFgLayer;     // "fgfg.tga"
extern const uint8_t kTitleBgMask[kTileCount];
extern const uint8_t kTitleFgMask[kTileCount];
extern const uint8_t kBgMask[kTileCount];
extern const uint8_t kFgMask[kTileCount];
extern const uint8_t kFgFgMask[kTileCount];

// Loaders; every failure ends the program through the data-missing box.
uint8_t TextureLoad(const char* name, uint32_t texture);                        // EDC 01, 02
uint8_t TextureStripLoad(const char* name, uint32_t* textures, int size, int count);  // EDC 03, 04
uint8_t TileLayerLoad(const char* name, tTileLayer* layer, const uint8_t* mask,
                      int columns, int rows);                                   // EDC 05
void GraphicsLoad();   // the slot table in order, then the five backdrops
void TexturesDelete(); // deletes the 300 names of gTextures (window close)

// Loading (resources/loading.cpp): sets up the OpenGL state, draws the
// loading screen once and loads every picture, the font and the audio
// library. With firstStart set it loads every sound too and the loading
// screen stays at least kLoadingMinimumMs from when it was first shown.
// Always returns 1.
constexpr double kLoadingMinimumMs = 1000.0;
uint8_t ResourcesLoad(uint8_t firstStart);
void GraphicsStateSetUp();   // viewport, projection and fixed state of a new context
void LoadingScreenDraw();    // the gradient and "loading.tga" (slot 30), then shows it
