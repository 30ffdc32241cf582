// The round intro panel over the game screen: the box of a practice round
// or a minigame with its title, rules and Play button, the minigames' box
// that hides the panel for good, and the panel's input. The game update
// passes it the events and counts its close countdown down.
#include "title/intro.h"

#include "game/score.h"
#include "platform/input.h"
#include "render/quad.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/text.h"
#include "title/title.h"
#include "title/title_internal.h"

// Shows the intro panel named by gRoundIntro and turns keys and clicks into its closing.
// RoundIntroDraw lays the panel out and stores the button position and the tick box rectangle,
// which IntroAlertInput then tests events against, so a panel must be drawn before its mouse input
// can work. Confirming starts the countdown in gRoundIntroClose, and while that is not zero
// further input is ignored. For a minigame, confirming also writes the state of the tick box into
// the settings.
uint8_t gRoundIntroNeverAgainBox;
double gRoundIntroButtonX;
double gRoundIntroButtonY;
uint8_t gRoundIntroButtonHover;
uint8_t gRoundIntroButtonPressed;
tPanelRect gRoundIntroNeverAgainRect;

constexpr double kKumoRestart = 3000;
constexpr int kFirstMinigamePanel = 16;

static bool MinigamePanel(int id) { return id >= kFirstMinigamePanel && id <= kIntroPanelCount; }

void RoundIntroStateClear() {
  gRoundIntroButtonX = 0;
  gRoundIntroButtonY = 0;
  gRoundIntroButtonHover = 0;
  gRoundIntroButtonPressed = 0;
  gRoundIntroNeverAgainBox = 0;
  gRoundIntroNeverAgainRect = {};
}

tPanelGeometry IntroGeometry(int id) {
  const tIntroPanel& p = kIntroPanels[id];
  return PanelGeometry(p.H, p.W, p.E, 5);
}

void IntroAlertFlagApply() {
  if (!MinigamePanel(gRoundIntro)) return;
  // One bit per minigame, counted from panel 16: panel 18 uses 1 << 2, which is 4. Panels 16 to 20
  // fit easily in the byte.
  const uint8_t bit = (uint8_t)(1u << (gRoundIntro - kFirstMinigamePanel));
  if (gRoundIntroNeverAgainBox) {
    gSettings.alertNeverAgain |= bit;
    gSettings.alertNeverAgainCopy |= bit;
  } else {
    // Clears only this panel's bit, so the choices for the other minigames survive; both settings
    // fields are changed alike.
    gSettings.alertNeverAgain &= (uint8_t)~bit;
    gSettings.alertNeverAgainCopy &= (uint8_t)~bit;
  }
}

static void Confirm(double countdown) {
  gRoundIntroClose = countdown;
  gScore.KumoScore = kKumoRestart;
  IntroAlertFlagApply();
}

// Enter together with Alt belongs to the screen mode switch. IntroAlertInput asks this first, so
// the combination neither closes the panel nor sets the latches.
bool ScreenModeSwitchEnter(const tInputEvent* event) {
  return event->type == kEventKey && event->key == kKeyEnter &&
         (gPendingMessage.kind == kMsgSysKeyDown || ActionKeyDown(kActionAlt));
}

void IntroAlertInput(const tInputEvent* event) {
  // Keeps a second key or click from restarting the countdown while the panel is already closing.
  if (gRoundIntroClose != 0) return;
  if (ScreenModeSwitchEnter(event)) return;
  const bool enter = event->type == kEventKey && event->key == kKeyEnter && !gEnterLatch;
  const bool escape = event->type == kEventKey && event->key == kKeyEscape && !gEscapeLatch;
  const bool space = event->type == kEventChar && event->character == ' ' && !gEnterLatch;
  if (enter || escape || space) {
    // Both latches are set whichever key confirmed, so neither Enter, Escape nor space is accepted
    // here again until they are released.
    gEnterLatch = 1;
    gEscapeLatch = 1;
    gRoundIntroButtonPressed = 1;
    Confirm(kCloseByKey);
    TitleButtonSound();
    return;
  }
  const int button =
      PanelButtonInput(gRoundIntroButtonX, gRoundIntroButtonY, &gRoundIntroButtonHover, &gRoundIntroButtonPressed, event);
  // A taken event stops here and cannot reach the tick box as well.
  if (button == kPanelButtonTaken) return;
  if (button == kPanelButtonClicked) Confirm(kCloseByClick);
  if (MinigamePanel(gRoundIntro)) NeverAgainToggleInput(gRoundIntroNeverAgainRect, &gRoundIntroNeverAgainBox, event);
}

// ---- drawing ------------------------------------------------------------------------------
constexpr double kKeywordR = 0.7;
constexpr double kKeywordG = 0.8;
constexpr double kKeywordB = 0.7;
constexpr double kKeywordA = 0.8;

// A null result means the line is drawn whole. Only panel 14 has rows in pieces.
static const tIntroPieceRow* PieceRowOf(int id, int line) {
  if (id != 14) return nullptr;
  for (const tIntroPieceRow& r : kIntroPieceRows)
    if (r.row == line) return &r;
  return nullptr;
}

static void PiecesDraw(int x0, int y, const tIntroPieceRow& row) {
  for (int i = 0; i < row.count; i++) {
    const tIntroPiece& p = row.pieces[i];
    if (p.keyword) {
      // The colour is set before every piece, since keywords and plain pieces alternate within a
      // row.
      DrawColourSet(kKeywordR, kKeywordG, kKeywordB, kKeywordA);
      TextDraw(x0 + p.offset, y, p.text, kTextStyleGreen);
    } else {
      DrawColourSet(1, 1, 1, kPanelTextAlpha);
      TextDraw(x0 + p.offset, y, p.text, kTextStyleBlue);
    }
  }
}

// Static because the built lines may point into its scratch buffers; each draw overwrites them.
static tIntroLines gIntroLines;  // scratch of the panel being drawn

void RoundIntroDraw() {
  const int id = gRoundIntro;
  if (id < 1 || id > kIntroPanelCount) return;
  const tPanelGeometry g = IntroGeometry(id);
  // When the frame is built anew, the button state and countdown left by an earlier panel are
  // dropped before PanelBoxDraw reads them.
  if (PanelFrameBuild(g)) {
    gRoundIntroClose = 0;
    gRoundIntroButtonPressed = 0;
    gRoundIntroButtonHover = 0;
    gRoundIntroButtonX = g.x0 + 10;
    gRoundIntroButtonY = g.y0 + g.H - 10;
  }
  PanelBoxDraw(g, "Play", 44, gRoundIntroButtonPressed,
               gRoundIntroButtonHover && !gRoundIntroButtonPressed && gRoundIntroClose == 0);
  if (MinigamePanel(id)) gRoundIntroNeverAgainRect = NeverAgainBoxDraw(g, gRoundIntroNeverAgainBox);
  const int x = g.x0 + 25;
  TextDraw(x, g.y0 + 39, IntroTitle(id), kTextStyleBlue);
  const int count = IntroLinesBuild(id, &gIntroLines);
  int y = g.y0 + 63;
  for (int i = 0; i < count; i++) {
    const char* line = gIntroLines.lines[i];
    // An empty line adds the paragraph gap alone, not a full line step.
    if (line[0] == 0) {
      y += kPanelParagraphGap;
      continue;
    }
    // The index i counts empty lines too, and the row numbers of the pieces table must do the
    // same.
    const tIntroPieceRow* pieces = PieceRowOf(id, i);
    if (pieces != nullptr) {
      PiecesDraw(g.x0, y, *pieces);
    } else {
      DrawColourSet(1, 1, 1, kPanelTextAlpha);
      TextDraw(x, y, line, kTextStyleBlue);
    }
    y += kPanelLineStep;
  }
  // Puts the draw colour back to opaque white, so the text alpha does not carry over to what is
  // drawn next.
  DrawColourSet(1, 1, 1, 1);
}
