// State shared by the title's own files: the frame, the logic step, the
// typed words, the menu and the alert box. The rest of the program goes
// through title/title.h.
#pragma once
#include <cstdint>

struct tInputEvent;

// A click area, bounds inclusive.
struct tPanelRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// How the title plays its sounds: kSoundTitleButton for a press and a
// release, kSoundClick as the hover tick with a column by the item's place.
constexpr int kButtonColumn = 8;
constexpr double kButtonFactor = 0.6;
constexpr double kHoverTickFactor = 0.08;

// The title's sounds and its logic step go through these, so that tests
// can watch them.
extern void (*gTitleSamplePlay)(int id, int column, double factor);  // SamplePlay
extern int (*gTitleUpdateStep)(double dt);                            // TitleUpdate

// Alert kinds.
constexpr int kAlertDataDirReadOnly = 2;
constexpr int kAlertSoundFailed = 4;

// Bits of gSettings.alertNeverAgain.
constexpr uint8_t kNeverAgainSoundAlert = 0x20;
constexpr uint8_t kNeverAgainTutorialShown = 0x40;

// Close countdowns: 5 after a confirming key, 1 after a click.
constexpr double kCloseByKey = 5;
constexpr double kCloseByClick = 1;

// Ticks of the title's timers.
constexpr double kPopupDelayFirstRun = 30;
constexpr double kPopupDelayAfterPractice = 10;
constexpr double kPopupDelayAfterClose = 20;
constexpr double kTitleFlashTicks = 50;
constexpr double kTimerInfoTicks = 400;
constexpr double kF1WindowTicks = 180;
constexpr double kKeyGuardTicks = 10;
constexpr int kMenuMoveHandOver = 10;
constexpr double kFacePokeTicks = 100;
constexpr double kEyeSpinTicks = 50;

// Title logic state. Lifetime: the whole run; set by every title entry
// (TitleEnter) unless said otherwise.
extern double gTitlePopupDelay;       // no pop-up opens while not 0
extern double gTitleFlash;            // the background is drawn dimmed while not 0
extern int gTypedCommandState;        // 1: no letter of a word read yet
extern uint8_t gSoundAlertShown;      // the run's sound alert has opened; 0 at start-up
extern uint8_t gWriteAlertShown;      // the run's write alert has opened; 0 at start-up
extern uint8_t gF1Latch;
extern uint8_t gF12Latch;
extern double gF1Window;              // 180 after a first F1 press
extern double gTutorialBackCountdown;
extern double gTutorialNextCountdown;

// ---- the box of the alerts and intro panels (title/panel_box.cpp) ----------------------
constexpr int kPanelLineStep = 16;      // between the lines of a text
constexpr int kPanelParagraphGap = 8;   // more between paragraphs (an empty line)
constexpr double kPanelTextAlpha = 0.7;
constexpr int kPanelButtonWidth = 63;
constexpr int kPanelButtonHeight = 22;

// A box of height H and inner width W shifted down by E: its outer width w
// (W + 4 for an alert, W + 5 for an intro panel) and top-left corner.
struct tPanelGeometry {
  int H;
  int W;
  int w;
  int x0;
  int y0;
};
tPanelGeometry PanelGeometry(int height, int width, int shift, int extra);
// Builds the cloud frame into gDialogPuffs unless its slot 1 is in use;
// true when it built it (the box then resets its own state).
bool PanelFrameBuild(const tPanelGeometry& g);
// The backing panel, the frame, the button with its label (centred on
// x0 + labelCentre, lit: style 2) and the clouds with the pale inner panel.
void PanelBoxDraw(const tPanelGeometry& g, const char* label, int labelCentre, bool pressed, bool labelLit);
// The never-again box in the lower right corner; its click area.
tPanelRect NeverAgainBoxDraw(const tPanelGeometry& g, bool ticked);
// Lines at x from baseline y down; an empty line is a paragraph break.
void PanelLinesDraw(int x, int y, const char* const* lines, int count);
// The box's button at (bx, by): hover with its tick, press and release.
enum {
  kPanelButtonIdle = 0,     // the event goes on to the box's other input
  kPanelButtonTaken = 1,    // a press on the button: nothing else is done with it
  kPanelButtonClicked = 2,  // released on the button: the box is confirmed
};
int PanelButtonInput(double bx, double by, uint8_t* hover, uint8_t* pressed, const tInputEvent* event);
// A click on the never-again box or the letter d toggles it; true when it did.
bool NeverAgainToggleInput(const tPanelRect& rect, uint8_t* ticked, const tInputEvent* event);

// Enter with Alt held: the screen-mode switch (the accelerator takes it on
// dispatch), which neither the title nor a panel takes as a confirmation.
bool ScreenModeSwitchEnter(const tInputEvent* event);

// The alert box's state (the box itself: title/alert.cpp).
extern double gAlertCloseCountdown;   // 5 or 1 once confirmed, 0 while waiting
extern uint8_t gAlertButtonHover;
extern uint8_t gAlertButtonPressed;   // held down, or a key confirmed the box
extern double gAlertButtonX;          // the Close button's top-left corner
extern double gAlertButtonY;
extern uint8_t gAlertNeverAgainBox;   // kind 4's box is ticked
extern tPanelRect gAlertNeverAgainRect;  // written by every draw of kind 4

// Menu state (title/title_menu.cpp). Lifetime: the whole run; the dialog
// set-up clears hover and press.
extern int gTitleMenuLast;            // the keyboard's selection when the mouse took over
extern int gTitleMenuMoveCount;       // mouse moves left before the mouse takes over
extern double gTitleKeyGuardUp;       // repeat guards of Up and Down
extern double gTitleKeyGuardDown;

// ---- title/title_menu.cpp -------------------------------------------------------------
void TitleMenuKeys(double dt);          // Up and Down: the keyboard selection
void TitleMenuMoveCount(const tInputEvent* event);
void TitleMenuHover();                  // hover from the last pointer position
int TitleMenuButtons(const tInputEvent* event);  // 1 stay, 3 start a game, 0 quit
void TitleHoverTick(int column);
void TitleButtonSound();
void AboutBoxOpen();                    // from the about item or the key a
int TitleStoneAt(int x, int y);         // the stone item under (x, y) in the current layout, 0 none
bool TitleAboutItemAt(int x, int y);
bool TitleBalloonAt(int x, int y);      // the balloon's hit area where it is now
int TitleBalloonTickColumn();           // trunc(x / 53) in 1..15

// ---- title/title_logic.cpp ------------------------------------------------------------
int TitleGameStart();                   // clears the menu, counts the game; returns 3

// ---- title/title_commands.cpp ---------------------------------------------------------
void TypedCommandInput(int c);

// ---- the balloon and the logo (title/balloon_logo.cpp) --------------------------------
void BalloonReset();
void BalloonUpdate(double dt);
void LogoSwingUpdate(double dt);

// ---- the alert box (title/alert.cpp) --------------------------------------------------
void TitleAlertInput(const tInputEvent* event);
void TitleAlertDraw();
void SoundAlertCodeLine(char* line, int size);  // the sound alert's line with the code
// The same for the support address given, printed as it stands.
void SoundAlertCodeLineFor(char* line, int size, const char* supportAddress);

// ---- the round intro panel (title/intro.cpp) ------------------------------------------
extern double gRoundIntroButtonX;      // the Play button's top-left corner
extern double gRoundIntroButtonY;
extern uint8_t gRoundIntroButtonHover;
extern uint8_t gRoundIntroButtonPressed;
extern tPanelRect gRoundIntroNeverAgainRect;
void RoundIntroStateClear();            // the panel's button and never-again box
tPanelGeometry IntroGeometry(int id);

// ---- the picture (title/title_draw.cpp) -----------------------------------------------
void TitleLogoDraw();
void TitleMenuStonesDraw();
void TitleAboutHighlightDraw();
void BalloonDraw();
void TitleFigureDraw();
