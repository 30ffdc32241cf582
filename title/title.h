// The title screen and the intro panels, as the rest of the program reaches
// them: title entry and frame (main states 2 and 3), the title's state
// records and the intro panel drawing.
#pragma once
#include <cstdint>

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

// The title balloon.
struct tTitleBalloon {
  double burner;      // not 0 while the burner burns
  double flameTimer;  // 0..20
  uint8_t pressed;    // held with the left button
  uint8_t hover;      // the pointer is over it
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
extern uint8_t gAboutOpen;        // the about box is open
extern int gTitleMenuSelection;   // keyboard selection of the title menu
extern int gTitleMenuHover;       // menu item under the pointer, 0 none
extern int gTitleMenuPressed;     // menu item held with the left button, 0 none
extern uint8_t gTutorialAutoOpen; // the tutorial opens by itself at the next chance
extern uint8_t gQuitRequested;    // the program is to end
extern uint8_t gRoundIntroNeverAgainBox;  // the intro panel's never-again box is ticked
// gRoundIntro and gRoundIntroClose live with the game's practice-round state
// (game/score.h).

void TitleEnter();                // main state 2
int TitleFrame();                 // main state 3: 0 quit, 3 start a game, 1 stay
int TitleUpdate(double dt);       // one logic step of dt ticks; same results
void TitleScreenDraw();           // draws one title frame and shows it
void RoundIntroDraw();            // the intro panel, last layer of the game screen
