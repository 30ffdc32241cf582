// The running game's record: everything one game (a regular game, a minigame
// or a practice round) changes while it runs. Plain globals, read and written
// in place; the records have no behaviour beyond being cleared.
//
// Lifetimes:
//   - gScore is cleared once at start-up and again by every NewGame; after a
//     game it keeps the finished game's values (the title and dialogs read them).
//   - gGameOverResult and gGameStats are cleared by every NewGame (the
//     counters with GameStatsClear); GameOver
//     clears gGameOverResult again before filling it.
//   - the lag, input and practice-round state live for the whole run and are
//     reset where a game starts: LagClear, InputGameClear and the round's
//     set-up.
//
// Timers and countdowns are doubles in ticks of 16 ms; a countdown runs while
// it is above 0 and is set to exactly 0 when it passes 0.
#pragma once
#include <cstdint>

#include "resources/records.h"

// Score and penalty waiting to be banked by the loop resolution, with the
// places where their popups appear.
struct tPendingScore {
  int score;       // waiting to be added
  int penalty;     // waiting to be taken off
  double scoreX;
  double penaltyX;
  double scoreY;
  double penaltyY;
};

struct tScore {
  int score;               // points; at most 99,999,999 after game over
  int lives;               // 0..7; in Tesa the rounds left
  int level;               // in Quiva and Tesa the rotations left; at most 999 after game over
  int gameOver;            // 0 running, 1 game or round over, 2 the sky is full
  int loops;               // loops closed; at most 9,999 after game over
  int segments;            // segments placed; at most 99,999 after game over
  int levelShift;          // net level change made by mystery effects
  int largestLoop;         // most pieces removed by one resolution
  int piecesInLoops;       // pieces removed by loops
  int rareGiven;           // the heart segment has come this game
  int paused;              // pause action or window deactivation
  int dropletGap;          // segments since the last droplet segment
  int debrisState;         // 1 a fixed piece removed by a star/balloon, 2 cleanse bonus paid
  int crossingCooldown;    // segments before another single crossing (3)
  int multiplierCooldown;  // segments before another multiplier piece (10, 15, 20)
  int scoreCount;          // chain count of the Tesa and Fall scoring
  int savedLives;          // lives kept when a round ends
  int starCountdown;       // segments until a forced star after a droplet pattern
  int starCooldown;        // segments before another star (3)
  int gazeTarget;          // eyes look at: 0 the segment, 1 the trembling lemon, 2 the frog
  int bestLoopScore;       // best single resolution score
  int heartBurst;          // the heart burst's centre flash is showing
  int effectIconSize;      // 0..16, mushroom icon of a timed mystery effect
  int effectIcon;          // 0 none, 1 single pieces only, 2 reversed controls
  int recordNotice[6];     // notices waiting: largest loop, segments, loops, combo, loop score, score
  int noticeIndex;         // notice being shown
  int clockWarned;         // the clock warning has played for this segment
  int mysteryCooldown;     // segments before another mystery segment
  int pipeRotations;       // rotations made in Pipe
  int dropletCells;        // timeless mode: droplet cells dealt
  int starsOnClouds;       // timeless mode: stars dealt while clouds exist
  int quivaLoopsLeft;      // loops still to make in Quiva
  int suggestedDrops;      // drops on the helpful-mode suggestion
  int kumoStars;           // star segments left in Kumo
  int kumoDroplets;        // droplet segments left in Kumo
  int loopMultiplier;      // sum of the multiplier pieces of the last resolution
  tPendingScore pending;   // waiting to be banked
  uint8_t loopsNoticed;    // the loops-record notice was raised this game
  uint8_t comboNoticed;    // the combo-record notice was raised since the combo fell to 0
  uint8_t scoreNoticed;    // the best-score notice was raised this game
  uint8_t overHandled;     // the first game-over step has run
  uint8_t onlineEligible;  // the finished game may go to the global lists
  uint8_t roundWon;        // the round or minigame was won
  uint8_t kumoStarted;     // the Kumo board has been built
  uint8_t kumoTurn;        // Kumo alternates star and droplet segments
  uint8_t slowGame;        // the online client was in error at start or name entry
  uint8_t firstFrameDrawn; // the first game frame has been drawn
  double pauseStartTime;   // ms (TimeRead) the pause began
  uint8_t pipeRunning;     // the Pipe flow has started
  uint8_t fallBlocked;     // the Fall segment hit something and lands
  double fallInterval;     // ticks per Fall step
  double pipeSpeed;        // Pipe flow factor: 1, or 10 once all pipes connect
  double pipeScore;        // Pipe score accumulator
  double pauseTimer;       // scroll phase of the pause pattern (0..50)
  double pauseAngle;       // 0..360 while paused; the paused sign's alpha is |sin|
  double gazeTimer;        // ticks the eyes keep their target
  double bellTimer;        // ringing countdown of the clock bell
  double endSignPhase;     // turning phase of the end sign of a won round
  double endSignAngle;     // rotation of that sign
  double effectIconGrow;   // growth timer of the mushroom icon
  double gameOverDelay;    // ticks waited in the game-over sequence
  double windTimer;        // ticks to the next wind step
  double KumoScore;        // Kumo points value, 5 less per tick while not 0
  double clockShake;       // shake of the clock
  double reverseTimer;     // reversed controls
  double smallTimer;       // single pieces only
  double introAge;         // ticks since the ready sign stopped; play waits for 25
  double noticeWait;       // wait timer of the record notice banner
  double eyeAngleLeft;     // clock face eyeballs
  double eyeAngleRight;
  double gazeX;            // the point the eyes look at while gazeTarget is not 0
  double gazeY;
  double bestCombo;        // best combo multiplier + 1
  double clock;            // game clock dial 0..360
  double clockDangerAngle; // dial angle from which the clock shakes
  uint8_t autoPause;       // the pause came from window deactivation
  uint8_t placedFlag;      // the loops come from a player's placement
  uint8_t noticeShowing;   // a record notice banner is showing
  double readySignY;       // distance of the ready sign (150 at start)
  double readySignSpeed;   // speed of the ready sign (2 at start)
  double noticeBannerY;    // position of the record notice banner
  double noticeBannerSpeed;
  double segmentAnimTick;  // one-tick countdown of the per-cell piece animations
  double puffTick;         // one-tick countdown of the puff update
  double skyTick;          // one-tick countdown of the sky cell update
};

// What a finished game achieved, for the name entry, the top-scores dialog
// and the online client.
struct tGameOverResult {
  int entrySlot;            // 1..10 top ten, 11..1000 further scores, 1..3 minigame top three; 0 none
  int entryList;            // difficulty + 1 (regular game), the difficulty (minigame)
  int recordFlags;          // list and record bits
  int positionNet;          // online place; 0 none
  int suppressed;           // place from the position request (bit 1024 cancels)
  char* pendingNames[7];    // name fields that receive the entered name; [0] always null
  uint8_t recordHolder;     // a local record was beaten
  uint8_t netScore;         // a global place or record
  uint8_t netSubmitted;     // the server answered the submission
  uint8_t LocalScore;       // a local place or record
  uint8_t netQuery;         // a position request is outstanding
  uint8_t nameBoxReplayed;  // the name entry replayed one mouse move after its wait
  double nameDialogTimeout; // closes the name entry when it runs out
  int netRecords;           // record flags written by the submission's answer
};

// The frame clock shared by the title and game frames (ms).
struct tFrameClock {
  double thisFrame;   // this frame's time reading
  double lastFrame;   // the previous frame's
  double toSimulate;  // time still to simulate in this frame
};

extern tScore gScore;
extern tGameOverResult gGameOverResult;
extern tStatistics gGameStats;       // this game's counters, added into gStatistics at game over
// Kept beside this game's counters and cleared with them.
extern double gGameStartTime;        // TimeRead at game start, ms
extern double gPausedTimeTotal;      // ms paused in this game, credited when a pause ends
extern tFrameClock gFrameClock;      // cleared at start-up
void GameStatsClear();               // gGameStats, gGameStartTime, gPausedTimeTotal

// Frame-lag state.
extern int gLagCounter;     // slow frames; 20 once level 2 is reached
extern int gLagGoodFrames;  // frames since the last slow frame or decay
extern int gLagLevel;       // 0, 1 or 2
void LagClear();

// Input state of the game update. gPauseLatch is shared with the title and dialogs.
extern uint8_t gEnterLatch;
extern uint8_t gEscapeLatch;
extern uint8_t gPauseLatch;
extern uint8_t gUnpauseLatch;
extern uint8_t gDropLatch;
extern uint8_t gDropRefusedLatch;
extern uint8_t gMouseSteering;
extern uint8_t gAutoPlay;
extern uint8_t gMousePlaceHeld;
extern uint8_t gMouseRotateHeld;
extern int gWheelTurnsLeft;
extern int gWheelTurnsRight;
extern double gAutoPlayGuard;
extern double gCursorHideTimer;
extern double gPlaceCooldown;
extern double gMoveCooldown;
extern double gRotateCooldown;
extern const int kMoveCooldown[3];    // by gSettings.movementSpeed
extern const int kRotateCooldown[3];  // by gSettings.rotationSpeed
// A new game's input state: steering, auto play, cooldowns and wheel turns
// cleared; the pause, Enter and Escape latches set, so that keys held from
// the title must be released first. The drop latches are left alone.
void InputGameClear();

// The practice rounds by what each teaches.
enum tPracticeRoundId : int {
  kRoundNone = 0,  // a game, not a practice round
  kRoundCrossings = 1,
  kRoundRushHour = 2,
  kRoundLastStand = 3,
  kRoundClouds = 4,
  kRoundBalloons = 5,
  kRoundGroups = 6,
  kRoundBlanks = 7,
  kRoundFixedPieces = 8,
  kRoundFrost = 9,
  kRoundSteel = 10,
  kRoundSums = 11,
  kRoundStar = 12,
  kRoundMystery = 13,
  kRoundCombos = 14,
  kRoundScatter = 15,
};

// Practice-round and intro panel state.
extern int gTutorialRound;       // 0, or the practice round 1..15
extern int gRoundIntro;          // intro panel 1..20, 0 none
extern double gRoundIntroClose;  // closing countdown of the panel
extern double gTutorialClockRate;
extern uint8_t gTutorialTemplates;
extern uint8_t gTutorialNoBonuses;
extern uint8_t gTutorialFrostReady;
extern uint8_t gTutorialSteelTurn;
extern int gTutorialSegmentList[14];
extern uint8_t gTutorialGroups[4][16][9];

// Tables by difficulty.
extern const int kTesaRotations[6];
extern const double kKumoFactor[6];
extern const int kWindInterval[6];
