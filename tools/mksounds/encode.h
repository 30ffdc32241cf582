// Ogg Vorbis writer of the sound generator.
#pragma once
#include "synth.h"

// Encodes the buffer (samples -1..1) at the given Vorbis quality (-0.1..1)
// into the file at path. False when the file cannot be written.
bool OggWrite(const char* path, const tWave* wave, float quality);
