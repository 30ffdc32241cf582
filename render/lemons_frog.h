// The lemons on the tree (one per life), the frog with the combo multiplier
// on its sign, and the multiplier tokens that fly to that sign. The records
// (gLemonIcons, gFrog, gMultiplierTokens) are in render/effect_pools.h.
// The lemons and the frog also steer the eyes through gScore.gazeTarget.
#pragma once

// One lemon's place on the tree.
struct tLemonSpot {
  double x, y;
};
extern const tLemonSpot kLemonSpots[7];
// The image slot of each lemon.
extern const int kLemonFrames[7];

// The trembling offset of the last life's lemon.
struct tLemonShake {
  double x, y, angle, timer;
};
// Lifetime: the whole run; starts at 0 and is never reset.
extern tLemonShake gLemonShake;

void LemonsUpdate(double dt);
void LemonsDraw();

// One step of the frog's timeline; the animation update starts the frog
// and lowers its sign when the combo ends.
void FrogUpdate(double dt);
// Called while gFrog.state is not 0.
void FrogDraw();
// The value on the sign: digits and points of the font atlas on a line
// turned 4 degrees, in yellow with the given alpha.
void FrogSignTextDraw(double x, double y, const char* text, double alpha);

void MultiplierTokensUpdate(double dt);
void MultiplierTokensDraw();
