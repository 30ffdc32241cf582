// Private to the game update and the new-game set-up.
#pragma once
#include "game/score.h"
#include "sky/loops.h"

// A countdown that runs: dt off while above 0, exactly 0 once it gets there.
inline void CountdownRun(double& timer, double dt) {
  if (timer > 0) {
    timer -= dt;
    if (timer <= 0) timer = 0;
  }
}

// Settles the sky after an event: a fresh pending score, then resolutions
// until one finds no loop.
inline void LoopsResolveAll() {
  gScore.pending = tPendingScore{};
  SkyResolveUntilDone(0, 0);
}

// ---- the game-over part of the update (update_over.cpp) ---------------------------
void GameOverFirstStep();           // music off and the end sound, once per game
bool GameOverSequence(double dt);   // false when a practice round is over
bool GameOverDelayCuttable();       // Enter, Space, Escape or a click may cut the delay now
void GameOverDelayCut();
bool DialogStep(double dt);         // false when the top-scores dialog closed
void ScoresDialogKeyClose();
