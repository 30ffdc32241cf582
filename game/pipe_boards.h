// The Pipe minigame's starting boards: pumps and drains joined by pipes,
// every pipe piece turned at random and the rest of the field filled.
// Both builders read gSettings.difficulty and never give up: a failed
// attempt starts the whole board again with the random sequence going on.
#pragma once

// Pipe subtypes kept in tSkyCell.ice of a pump or drain (kind 7).
constexpr int kDrainBottom = 1;  // a drain by the side its pipe leaves
constexpr int kDrainLeft = 2;
constexpr int kDrainTop = 3;
constexpr int kDrainRight = 4;
constexpr int kPumpFirst = 9;    // pumps 9..23 by their connected sides
constexpr int kPumpAllSides = 23;
constexpr double kPumpStartFlow = 29.0;

// One pump feeding several drains.
void PipeBoardBuildSinglePump();
// Separate pump and drain pairs.
void PipeBoardBuildPairs();
