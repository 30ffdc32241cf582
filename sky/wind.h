// Wind mode: settled clouds drift one cell at a time.
#pragma once
#include <cstdint>

// One wind step over the whole field.
void WindCloudsMove();
// Brings drifting clouds to rest; 1 when at least one came to rest.
uint8_t WindCloudsSettle();
// The wind rule of one game update of dt ticks; does nothing outside the
// wind mode. The caller skips it while paused or behind an intro panel.
// Runs the interval timer, the wind step and the settling.
void WindUpdate(double dt);
