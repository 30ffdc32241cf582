// The effect pools of the game screen: fixed arrays of records with an
// active flag, and the spawners through which the sky rules start effects.
// A spawner takes the first free record; a full pool drops the new effect.
// The per-step animation and the drawing of the pools are declared in
// render/puffs.h, popups.h, particles.h and lemons_frog.h.
#pragma once
#include <cstdint>

// ---- cloud puffs ------------------------------------------------------------------
// One cloud sprite. Field order is the record layout; do not reorder.
struct tCloudPuff {
  double x, y;             // current position, screen pixels, y downward
  double wobbleX, wobbleY; // 0 or -1 each, added when drawn
  double targetX;          // x the puff glides to
  double homeX, homeY;     // where the puff was made
  double targetY;          // y the puff glides to
  double scale;            // 0..1; also the alpha of a leaving puff
  double wobbleTimer;      // ticks before the wobble may change again
  int sprite;              // body slot: 52..54 small, 55..57 medium, 58..59 large
  int layer;               // 1000..1006; 1006 drawn first
  uint8_t active;
  uint8_t leaving;         // fading out toward its target, freed there
  uint8_t variant;         // body from the second (lit) image set
};

constexpr int kSkyPuffCount = 1100;    // record 0 is never handed out
constexpr int kDialogPuffCount = 800;

// Lifetime: both pools are cleared whole by every new game; the dialog
// openers and the title screen clear gDialogPuffs before building a frame.
extern tCloudPuff gSkyPuffs[kSkyPuffCount];
extern tCloudPuff gDialogPuffs[kDialogPuffCount];

// ---- score and bonus popups -----------------------------------------------------------
struct tPopupDigit {
  int digit;  // character minus '0'
  double width, height, xOffset, yOffset;
};

struct tScorePopup {
  uint8_t active;
  uint8_t red;            // a loss
  double x, y;            // anchor
  double speed;           // rising speed, starts at 0
  double scaleX, scaleY;  // eased to 1
  double spin;            // turn of each digit in degrees; 0 none
  double tilt;            // turn of the whole number in degrees; 0 none
  double tiltSpeed;       // degrees added to the tilt per step
  double life;            // ticks left
  int value;
  int big;                // 1 when the value is above 999
  int count;              // characters of the text
  char text[20];          // "%d" of the value
  tPopupDigit digits[15];
};

struct tBonusPopup {
  uint8_t active;
  double x, y;
  double speed;
  double life;
  int kind;      // -1 a multiplier or combo total, 0..17 a bonus
  int variant;   // 50 or 51, the look of the value row
  double value;  // the multiplier; shown plus 1
};

constexpr int kScorePopupCount = 10;
constexpr int kBonusPopupCount = 3;

// Lifetime: cleared by every new game.
extern tScorePopup gScorePopups[kScorePopupCount];
extern tBonusPopup gBonusPopups[kBonusPopupCount];

// ---- particles ---------------------------------------------------------------------------
struct tLevelBurst {
  double x, y, vx, vy;
  double fade;
  int kind;  // 1 plus, 2 minus
  uint8_t active;
};

struct tStar {
  double x, y, vx, vy;
  double angle, spin;
  double scale, scaleRate;
  uint8_t active;
};

struct tHeartSpark {
  uint8_t active;
  int shrinking;
  double x, y;
  double size;
  double delay;
};

struct tSparkle {
  double x, y;
  double angle;
  double delay;
  double scale;
  double growth;
  uint8_t active;
};

struct tBalloonLift {
  double x, y;
  double speed;
  int kind;
  int fixed;
  uint8_t active;
  int multiplier;
};

constexpr int kLevelBurstCount = 10;
constexpr int kStarCount = 60;
constexpr int kHeartSparkCount = 100;
constexpr int kSparkleCount = 300;
constexpr int kBalloonLiftCount = 4;

// Lifetime: cleared by every new game, except gHeartSparks, which keeps its
// records across games (record 0 is taken over by every heart burst).
extern tLevelBurst gLevelBurst[kLevelBurstCount];
extern tStar gStars[kStarCount];
extern tHeartSpark gHeartSparks[kHeartSparkCount];
extern tSparkle gSparkles[kSparkleCount];
extern tBalloonLift gBalloonLifts[kBalloonLiftCount];

// ---- lemons, frog and multiplier tokens -------------------------------------------------------
struct tLemonIcon {
  double fallOffset;  // pixels fallen
  double fallSpeed;
  double angle;       // turn of a falling lemon
  double spin;        // -2, -1, 1 or 2
  double grow;        // 1 for a lemon that has just grown, falling to 0
  uint8_t active;
};

enum tFrogState {
  kFrogAbsent = 0,
  kFrogHoppingIn = 1,
  kFrogSignUp = 2,
  kFrogSignLowering = 3,
  kFrogHoppingOut = 4,
};

struct tFrog {
  double x;          // left edge of the frog image
  double signScale;  // 0..1
  double textAlpha;  // 0..1
  double signAngle;  // 0 lying .. 100 upright
  double timeline;   // 0..100 in, 102 shown, 110 lowering, 200..300 out
  int state;         // a tFrogState
  int frame;         // 0..7
  int prevFrame;
  int wraps;
};

struct tMultiplierToken {
  uint8_t active;
  double x, y;
  double dirX, dirY;      // unit direction toward the frog's sign
  double speedX, speedY;  // pixels per tick
  double alpha;
  double fadeRate;        // 0 while flying
  double age;             // ticks since the flight began; also the turn in degrees
  double delay;           // ticks before it flies
  int kind;               // multiplier kind 1..3
};

constexpr int kLemonCount = 7;
constexpr int kMultiplierTokenCount = 20;

// Lifetime: gLemonIcons is rewritten by LivesSet; gFrog and the tokens are
// cleared by every new game.
extern tLemonIcon gLemonIcons[kLemonCount];
extern tFrog gFrog;
extern tMultiplierToken gMultiplierTokens[kMultiplierTokenCount];

// ---- clearing --------------------------------------------------------------------------------
// What a new game clears: every pool above except gHeartSparks and the
// lemons (LivesSet rewrites those).
void EffectPoolsClear();

// ---- spawners ----------------------------------------------------------------------------------
// Score popup of value at (x, y); wobble lets it tilt or spin; red for a loss.
void ScorePopupSpawn(double x, double y, int value, uint8_t wobble, uint8_t red);
// Bonus popup; alt picks the value row's look (variant 50, else 51).
void BonusPopupSpawn(double x, double y, int kind, uint8_t alt, double value);
// Starts every free level sign; down 1 shows minus signs, 0 plus signs and
// the level-up sound.
void LevelChangeBurstStart(uint8_t down);
void StarParticleSpawn(double x, double y);
void HeartSparkSpawn(double x, double y, int delay);
void HeartBurstSpawn(double x, double y);
// Up to n sparkles around cell (column, row); the sound plays even when
// none was free.
void SparklesSpawn(double column, double row, int n);
void BalloonLiftSpawn(int column, int row, int kind, int fixed, int multiplier);
void MultiplierTokenSpawn(double column, double row, int kind);

// ---- sky clouds ------------------------------------------------------------------------------
// Builds the puffs of a cell that has just become a cloud; nothing when its
// puffs already exist.
void SkyCloudCreate(int column, int row);
// Creates and releases the bridge puffs for the whole sky.
void SkyCloudLinksUpdate();
// One bridge puff from cell (column, row) halfway toward (dx, dy); 0 when
// the pool is full.
int BridgePuffCreate(int column, int row, int dx, int dy);
// Whether puff n of a cloud under construction may stay (ids into gSkyPuffs).
uint8_t CloudPuffSpacingOk(const int *puffs, int n);
// Sends a puff away (toward 25 pixels per unit of (dx, dy), or home for
// (0, 0)) and lets it fade out.
void CloudPuffRelease(int id, int dx, int dy);
void DialogPuffRelease(int id, int dx, int dy);
