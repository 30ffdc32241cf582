// The title screen and the intro panels, as the rest of the program reaches
// them: title entry and frame (main states 2 and 3), the title's state
// records and the intro panel drawing.
#pragma once
#include <cstdint>

struct tInputEvent;

// The title screen's state record. Cleared at start-up (the status line's
// highlight countdown then set to 400); the mascot timers are seeded anew
// by every title entry.
struct tTitleState {
  double handTapTimer;
  double handTapClock;
  int handTapFrame;
  int handTapRuns;
  double footTapTimer;
  double footTapClock;
  int footTapFrame;
  int footTapRuns;
  double faceTimer;
  double faceClock;
  int faceFrame;
  int faceRuns;
  double face2Timer;
  double face2Clock;
  int face2Frame;
  int face2Runs;
  double clickReaction;
  double eyeAngleLeft;
  double eyeAngleRight;
  double eyeSpinLeft;
  double eyeSpinRight;
  double statusCountdown;
};

// The title balloon, which is also the menu's play item. Reset by every
// title entry (BalloonReset); the burn timer keeps its value.
struct tTitleBalloon {
  double x;           // screen pixels, y downward; the picture's corner is (x - 25, y + 1)
  double y;
  double vx;          // pixels per tick; vy > 0 moves down
  double vy;
  double sideAccel;   // pixels per tick per tick, positive to the right
  double vertAccel;   // positive downward
  double burner;      // 0 off, 0.005 while the burner burns (its lift)
  double flameTimer;  // 0..20
  uint8_t hover;      // the pointer is over the balloon
  uint8_t pressed;    // held with the left button
  uint8_t leftPuffFrame;   // which of two cells the side puffs show
  uint8_t rightPuffFrame;
  double burnTimer;        // ticks left of the current burn
  double leftPuffTimer;    // ticks since the puff frame last flipped
  double rightPuffTimer;
};

// The title logo's swing. Zero at start-up; title entry leaves it alone, so
// the logo goes on where it was.
struct tTitleLogoSwing {
  double angle;  // degrees
  double speed;
  double accel;
  double leftWordOffset;  // pixels
  double leftWordSpeed;
  double rightWordOffset;
  double rightWordSpeed;
  double clock;  // ticks into the state
  int state;     // 0 first swing, 1 up, 4 down, 2 full turn counter-clockwise, 5 clockwise
  int smallSwings;  // small swings in a row
};

// Title frame results.
enum {
  kTitleQuit = 0,
  kTitleStay = 1,
  kTitleNewGame = 3,
};

// Lifetime: the whole run.
extern tTitleState gTitleState;
extern int gAlert;                // alert box kind over the title, 0 none
extern tTitleBalloon gTitleBalloon;
extern tTitleLogoSwing gTitleLogoSwing;
extern uint8_t gAboutOpen;        // the about box is open
extern int gTitleMenuSelection;   // keyboard selection: 0 none, 1 play, 2 top scores, 3 settings,
                                  // 4 exit, 6 tutorial
extern int gTitleMenuHover;       // item under the pointer: 0 none, 1 top scores, 2 settings,
                                  // 3 exit, 4 the about item, 5 tutorial
extern int gTitleMenuPressed;     // item the left button went down on; same numbers
extern uint8_t gFrameClockReset;  // the time source changed: the next title frame restarts its clock
extern uint8_t gQuitRequested;    // the program is to end
extern uint8_t gRoundIntroNeverAgainBox;  // the intro panel's never-again box is ticked
// gRoundIntro and gRoundIntroClose live with the game's practice-round state
// (game/score.h).

// The practice block: what a practice round is started with, cleared as one
// by PracticeBlockClear at every title entry and every practice start.
// Lifetime: the whole run; cleared by PracticeBlockClear.
extern double gPracticeCountdowns[16];  // by round 1..15: ticks until the round starts
extern uint8_t gTutorialAutoOpen;       // the tutorial dialog opens as a pop-up when free
void PracticeBlockClear();

// The tutorial's Back and Next buttons write into gTutorialBackPressed and
// gTutorialNextPressed (dialogs/dialogs.h); the title turns the page once the
// matching countdown has run, and clears both at every title entry.

void TitleEnter();                // main state 2
int TitleFrame();                 // main state 3: 0 quit, 3 start a game, 1 stay
int TitleUpdate(double dt);       // one logic step of dt ticks; same results
void TitleScreenDraw();           // draws one title frame and shows it
void RoundIntroDraw();            // the intro panel, last layer of the game screen
void IntroAlertInput(const tInputEvent* event);  // the game update's events while a panel is up
void IntroAlertFlagApply();       // stores a minigame panel's never-again box in the settings
// The close countdown of an alert or an intro panel, once a step: lowered
// while above 1; true once it is at or below 1 but not 0 (the box closes).
bool BoxCloseCountdownRun(double* countdown, double dt);
