// The one entry of every game-screen animation, run once per update step
// while the window is not minimised: the sky cells, the clouds, particles,
// the segment's pieces, popups, signs, lemons, eyes, bell, frog, tokens and
// the mushroom icon, in a fixed order.
#pragma once

// True when the abandoned segment has finished vanishing (the game update
// then spawns the next one).
bool GameUpdateAnimations(double dt);
