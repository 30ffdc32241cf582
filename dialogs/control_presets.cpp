// The control presets: the five sets of keys and mouse options, which one
// the custom set equals, applying a preset with its clash rules, and the
// two pictures that explain the controls.
#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"

// Turns the chosen preset number into live key bindings and mouse options, and works backwards
// from the custom set to the preset it equals. Detection reads only gSettings.customControls;
// applying writes the live fields of gSettings and records the preset in controlPresetApplied. The
// tutorial diagram picks its picture by that record and takes its letters from the live keys, so
// it shows what was last applied. Presets 0 to 2 are also row numbers of kPresetKeys, so the
// numbers and the table must change together.
enum {
  kControlPresetNumpad = 0,
  kControlPresetWasd = 1,
  kControlPresetAzkl = 2,
  kControlPresetMouse = 3,
  kControlPresetKeyboardCustom = 5,  // detection only: a custom keyboard set
};

// Keys with a printable character use it as their code, and the others have small numbers. Zero
// stands for no binding.
constexpr int kCodeNone = 0;
constexpr int kCodeTab = 2;
constexpr int kCodeEnter = 4;
constexpr int kCodeEscape = 6;
constexpr int kCodeSpace = 20;
constexpr int kCodePause = 'P';

// The eleven bindings a preset sets, in the order of its table:
// up-left, up, up-right, left, right, down-left, down, down-right, the two
// turn keys, drop.
static const int kPresetSlots[11] = {kKeySlotUpLeft,   kKeySlotUp,       kKeySlotUpRight, kKeySlotLeft,
                                     kKeySlotRight,    kKeySlotDownLeft, kKeySlotDown,    kKeySlotDownRight,
                                     kKeySlotTurnRight, kKeySlotTurnLeft, kKeySlotDrop};
// One row per keyboard preset, with columns in the order of kPresetSlots. The third row leaves the
// four diagonals unbound.
static const int kPresetKeys[3][11] = {
    {'7', '8', '9', '4', '6', '1', '2', '3', kCodeEnter, '5', kCodeSpace},
    {'Q', 'W', 'E', 'A', 'D', 'Z', 'S', 'C', kCodeTab, kCodeEnter, kCodeSpace},
    {kCodeNone, 'A', kCodeNone, 'K', 'L', kCodeNone, 'Z', kCodeNone, kCodeTab, kCodeEnter, kCodeSpace},
};

// Compares just the eleven preset slots, so a custom set that differs from a preset only in its
// abandon or pause key still matches.
static bool KeysMatchPreset(const int32_t* keys, int preset) {
  for (int i = 0; i < 11; i++)
    if (keys[kPresetSlots[i]] != kPresetKeys[preset][i]) return false;
  return true;
}

// With the mouse off, the first matching table row wins, and no match gives
// kControlPresetKeyboardCustom. ControlPresetApply has no branch for that value, so it must not be
// stored as controlPreset. With the mouse on, the keys are ignored and only the exact three
// options of the mouse preset count as that preset.
int ControlPresetDetect() {
  const tCustomControls& c = gSettings.customControls;
  if (!c.mouseControl) {
    for (int p = kControlPresetNumpad; p <= kControlPresetAzkl; p++)
      if (KeysMatchPreset(c.keys, p)) return p;
    return kControlPresetKeyboardCustom;
  }
  if (!c.swapButtons && c.middleClickNext && c.wheelRotate) return kControlPresetMouse;
  return kControlPresetCustom;
}

// A binding equal to one of the eleven movement, turn and drop keys.
static bool ClashesWithMovement(int code) {
  // Looks at the live keys, so it gives the right answer only after ControlPresetApply has copied
  // the new bindings.
  for (int slot : kPresetSlots)
    if (gSettings.keys[slot] == code) return true;
  return false;
}

// A keyboard preset writes its eleven slots and leaves abandon and pause alone, which is why
// clashes are settled afterwards. The mouse preset, and a custom set that uses the mouse, leave
// all bindings as they were.
void ControlPresetApply() {
  const int preset = gSettings.controlPreset;
  const tCustomControls& c = gSettings.customControls;
  if (preset >= kControlPresetNumpad && preset <= kControlPresetAzkl) {
    for (int i = 0; i < 11; i++) gSettings.keys[kPresetSlots[i]] = kPresetKeys[preset][i];
    gSettings.mouseControl = 0;
  } else if (preset == kControlPresetMouse) {
    gSettings.mouseControl = 1;
    gSettings.swapButtons = 0;
    gSettings.middleClickNext = 1;
    gSettings.wheelRotate = 1;
  } else if (preset == kControlPresetCustom) {
    if (c.mouseControl) {
      gSettings.mouseControl = 1;
      gSettings.swapButtons = c.swapButtons;
      gSettings.middleClickNext = c.middleClickNext;
      gSettings.wheelRotate = c.wheelRotate;
    } else {
      // Unlike a preset, a custom keyboard set replaces every slot, abandon and pause included.
      for (int i = 0; i < kKeySlotCount; i++) gSettings.keys[i] = c.keys[i];
      gSettings.mouseControl = 0;
    }
  }
  int32_t* keys = gSettings.keys;
  // Abandon is settled first because pause is then compared with its final value. If abandon is
  // 'E' when the second preset binds 'E' to up-right, it becomes escape; a pause key that was
  // escape then gives way to 'P'. Neither fallback occurs in kPresetKeys. Under the third preset
  // an unbound abandon key, code 0, equals the empty diagonals and so becomes escape too.
  if (ClashesWithMovement(keys[kKeySlotAbandon])) keys[kKeySlotAbandon] = kCodeEscape;
  if (ClashesWithMovement(keys[kKeySlotPause]) || keys[kKeySlotPause] == keys[kKeySlotAbandon])
    keys[kKeySlotPause] = kCodePause;
  gSettings.controlPresetApplied = preset;
}

// ---- the movement arrows of the controls page -------------------------------------------------

struct tArrowIcon {
  // Cell of the arrow texture, which is divided into four columns and four rows.
  int column, row;
  int x, y;  // top-left on the screen
};

static const tArrowIcon kArrowIcons[11] = {
    {0, 0, 237, 206}, {1, 0, 282, 206}, {2, 0, 327, 206}, {0, 1, 193, 253}, {1, 1, 234, 252}, {2, 1, 330, 252},
    {3, 1, 371, 253}, {0, 2, 237, 298}, {1, 2, 282, 298}, {2, 2, 327, 298}, {3, 2, 282, 339},
};

void MoveArrowsDraw(tWidget* widget) {
  (void)widget;
  const uint32_t tex = SlotTexture(kTexArrows);
  // Dividing by 4.0 keeps the fractions: column 2, row 1 covers u 0.5 to 0.75 and v 0.25 to 0.5.
  // Integer division would give 0 for columns 0 to 3.
  for (const tArrowIcon& a : kArrowIcons)
    QuadDraw(tex, a.x, a.y, 0, 0, 0, 16, 16, a.column / 4.0, a.row / 4.0, (a.column + 1) / 4.0, (a.row + 1) / 4.0);
}

// ---- the controls diagram of the tutorial -------------------------------------------------------

constexpr double kTex256 = 1.0 / 256;
constexpr int kPiecesFrame = kTexRegularPieces + 1;

// A picture of the pieces frame from (u0, v0) to (u1, v1) in 256ths, drawn
// from (x0, y0) to (x1, y1) on the screen.
static void PiecePicture(double u0, double v0, double u1, double v1, double x0, double y0, double x1, double y1) {
  // The size comes from the screen corners alone, so swapping u0 and u1 mirrors the picture
  // without moving it.
  QuadDraw(SlotTexture(kPiecesFrame), x0, y0, 0, 0, 0, x1 - x0, y1 - y0, u0 * kTex256, v0 * kTex256, u1 * kTex256,
           v1 * kTex256);
}

static void KeyCap(double x, double y) { PiecePicture(0, 234, 22, 256, x, y, x + 22, y + 22); }

// One binding's letter centred on cx; rounded up or down as the diagram asks.
static void KeyLetter(int code, int cx, int y, bool roundUp) {
  if (code == kCodeNone) return;
  // The code itself is the character drawn, so small codes such as 4 or 20 go to TextDraw just as
  // letters do.
  const char text[2] = {(char)code, 0};
  const int w = TextWidth(text);
  // The rounding matters for odd widths: with w = 7 and cx = 213 the text starts at 209 when
  // rounding up and at 210 otherwise.
  const int left = cx - (roundUp ? (w + 1) / 2 : w / 2);
  DrawColourSet(1, 1, 0.5, 0.6);
  TextDraw(left, y, text, kTextStyleBlue, 0, 0, 0, 0);
}

// A 1-pixel line from (x, y) to the right, turned degreesDown clockwise.
static void PointerLine(double x, double y, double length, double degreesDown) {
  // The angle is negated because QuadDraw turns the other way. A length of 37 at 35 degrees ends
  // about 30 to the right and 21 down.
  QuadDraw(0, x, y, -degreesDown, 0, 0, length, 1, 0, 0, 1, 1, 79.0 / 128, 0, 57.0 / 256, 0.4);
}

static void KeyboardDiagramDraw() {
  const int applied = gSettings.controlPresetApplied;
  const int32_t* k = gSettings.keys;
  // Only the applied third preset hides the diagonal caps. A custom set with unbound diagonals
  // keeps its caps, and KeyLetter leaves them blank.
  const bool noDiagonals = applied == kControlPresetAzkl;
  PiecePicture(0, 162, 76, 234, 195, 218, 271, 290);
  struct tCap {
    int slot, x, y, cx, ty;
    bool diagonal;
  };
  // cx and ty are the cap's x + 12 and y + 21, so moving a cap means moving its letter as well.
  static const tCap kCaps[] = {
      {kKeySlotUpLeft, 201, 293, 213, 314, true},    {kKeySlotUp, 221, 293, 233, 314, false},
      {kKeySlotUpRight, 241, 293, 253, 314, true},   {kKeySlotLeft, 201, 313, 213, 334, false},
      {kKeySlotRight, 241, 313, 253, 334, false},    {kKeySlotDownLeft, 201, 333, 213, 354, true},
      {kKeySlotDown, 221, 333, 233, 354, false},     {kKeySlotDownRight, 241, 333, 253, 354, true},
      {kKeySlotDrop, 341, 333, 353, 354, false},     {kKeySlotAbandon, 441, 333, 453, 354, false},
      {kKeySlotPause, 541, 333, 553, 354, false},    {kKeySlotTurnRight, 409, 283, 421, 304, false},
      {kKeySlotTurnLeft, 473, 283, 485, 304, false},
  };
  for (const tCap& c : kCaps)
    if (!(noDiagonals && c.diagonal)) KeyCap(c.x, c.y);
  PiecePicture(78, 162, 178, 176, 401, 268, 501, 282);
  PiecePicture(78, 176, 178, 192, 301, 316, 401, 332);
  PiecePicture(78, 192, 178, 208, 401, 316, 501, 332);
  PiecePicture(78, 208, 178, 224, 501, 316, 601, 332);
  PiecePicture(22, 234, 36, 246, 392, 290, 406, 302);
  // The same picture as the line above, mirrored by running u from 36 back to 22.
  PiecePicture(36, 234, 22, 246, 499, 290, 513, 302);
  // A second pass over the caps, so that the letters are drawn after all the pictures and land on
  // top of them.
  for (const tCap& c : kCaps)
    if (!(noDiagonals && c.diagonal)) KeyLetter(k[c.slot], c.cx, c.ty, true);
  TextDraw(160, 387,
           noDiagonals ? "Diagonal movement is achieved by combining two of the movement keys."
                       : "Diagonal movement can also be achieved by combining two of the axial keys.",
           kTextStyleBlue);
  TextDraw(160, 414, "More options, including full keyboard customization and sensitivity settings are",
           kTextStyleBlue, 1, 0, 0, 0);
  TextDraw(160, 431, "available from the title screen menu, in the 'Settings' dialog.", kTextStyleBlue, 1, 0, 0, 0);
}

static void MouseDiagramDraw() {
  const bool swapped = gSettings.swapButtons != 0;
  const bool wheel = gSettings.wheelRotate != 0;
  const bool middle = gSettings.middleClickNext != 0;
  PiecePicture(184, 128, 256, 256, 207, 217, 279, 345);
  PiecePicture(78, 192, 178, 208, 377, 274, 477, 290);
  PiecePicture(78, 208, 178, 224, 477, 274, 577, 290);
  KeyCap(417, 291);
  KeyCap(517, 291);
  // Swapping the buttons exchanges the two captions between the left and right side; the marks
  // below shift by a few pixels along with them.
  if (swapped) {
    PiecePicture(78, 176, 122, 192, 272, 266, 316, 282);
    PiecePicture(78, 162, 122, 176, 155, 266, 199, 280);
  } else {
    PiecePicture(78, 176, 122, 192, 157, 264, 201, 280);
    PiecePicture(78, 162, 122, 176, 275, 268, 319, 282);
  }
  // Each optional feature has a caption, a mark and a pointer line, all under the same flag, so a
  // part added for one needs that test too.
  if (wheel) PiecePicture(78, 162, 122, 176, 263, 223, 307, 237);
  if (middle) PiecePicture(78, 192, 130, 208, 157, 220, 209, 236);
  if (wheel) PiecePicture(38, 236, 50, 256, 284, 235, 296, 255);
  if (middle) PiecePicture(52, 236, 64, 256, 179, 233, 191, 253);
  const int leftMark = swapped ? 176 : 180;
  const int rightMark = swapped ? 294 : 296;
  PiecePicture(52, 236, 64, 256, leftMark, 277, leftMark + 12, 297);
  PiecePicture(52, 236, 64, 256, rightMark, 279, rightMark + 12, 299);
  PiecePicture(0, 162, 76, 178, 204, 323, 280, 339);
  if (middle) PointerLine(210, 230, 37, 35);
  if (wheel) PointerLine(242, 251, 37, -35);
  PointerLine(256, 255, 33, 34);
  PointerLine(200, 273, 33, -34);
  TextDraw(160, 370, "Your mouse pointer turns into a shadow of the current segment. The segment will",
           kTextStyleBlue);
  TextDraw(160, 387, "chase this shadow down and when they both overlap you can place it.", kTextStyleBlue);
  TextDraw(160, 414, "More options, including mouse acceleration and button swap, are available from",
           kTextStyleBlue, 1, 0, 0, 0);
  TextDraw(160, 431, "the title screen menu, in the 'Settings' dialog.", kTextStyleBlue, 1, 0, 0, 0);
  // 428 and 528 are the exact centres of the 22-pixel caps at 417 and 517, hence rounding down
  // here, where the keyboard diagram uses x + 12 and rounds up.
  KeyLetter(gSettings.keys[kKeySlotAbandon], 428, 312, false);
  KeyLetter(gSettings.keys[kKeySlotPause], 528, 312, false);
}

void ControlsDiagramDraw(tWidget* widget) {
  (void)widget;
  const int applied = gSettings.controlPresetApplied;
  // Presets below the mouse one are keyboard sets. For the custom preset the custom set's own
  // mouse flag decides, and anything else gets the mouse picture.
  if (applied < kControlPresetMouse || (applied == kControlPresetCustom && !gSettings.customControls.mouseControl))
    KeyboardDiagramDraw();
  else
    MouseDiagramDraw();
}
