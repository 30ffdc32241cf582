// The minigames' rules between placements: Quiva refills every empty cell,
// Tesa lets the pieces fall and slide left like a settling heap, and Kumo
// plays on a board of carved clouds built once per game.
#pragma once

// Quiva: fills every empty, not vanishing field cell; true when one was filled.
bool QuivaRefill();

// Tesa: one step of dt ticks of the heap; true when a piece arrived in a new
// cell or a straight became a curve (loops must then be resolved).
bool TesaGravityStep(double dt);

// Tesa: true while any field cell is sliding, falling or vanishing.
bool TesaAnimating();

// Kumo: builds the cloud board for gSettings.difficulty, then sets
// gScore.kumoStarted and gScore.KumoScore.
void KumoBoardBuild();
