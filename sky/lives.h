// Lives and the game-type rules that follow a held segment's resolution:
// the regular game and Fall spawn the next segment, Quiva and Tesa count
// their moves down and end their rounds, Pipe charges for the rotation.
#pragma once
#include <cstdint>

// Ends a practice round or minigame round as won (the lives are kept in
// savedLives) or as lost.
void RoundEndWon();
void RoundEndLost();

// Sets the life count 0..7 together with the lemons that show it.
void LivesSet(int count);

// Resolves the loops a held segment (phase 3) may have closed and applies
// the rules of the running game type. Called when the hold runs out.
void SegmentPlacedResolve();

// Quiva: wins the round once its loop target is reached.
void QuivaRoundWon();
// Tesa: 1 when the round was won (no path piece left on the sky).
uint8_t TesaRoundWon();
// Tesa board changes between rounds.
void TesaBoardGrow();
void TesaBoardScramble();
