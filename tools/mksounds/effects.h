// The game's sound effects, each made to fit its use.
#pragma once
#include "synth.h"

// Synthesises effect id (a sound number of the table); a buffer of zero
// frames for an unknown number. The caller frees the buffer.
tWave EffectMake(int id);
