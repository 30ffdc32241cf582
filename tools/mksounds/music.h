// The two looping songs: a calm title tune and a livelier game tune.
#pragma once
#include "synth.h"

tWave TitleSongMake();
tWave GameSongMake();
