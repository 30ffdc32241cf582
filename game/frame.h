// Private to the game frame and its tests.
#pragma once

// The update step the frame runs: GameUpdate, unless a test records the steps.
extern bool (*gFrameUpdateStep)(double dt);
