// The game flow: the per-frame driver of a running game, its fixed-step
// update, the new-game set-up and the counting of a game start.
#pragma once

bool GameFrame();              // one pass of main state 5; false returns to the title
bool GameUpdate(double dt);    // one step of dt ticks (16 ms each); false ends the frame
void LagLevelUpdate();         // gLagLevel from gLagCounter
void GameStartStatsCount();    // called by the title just before a game starts
void NewGame();                // main state 4: set up a fresh game

// The pause of a running game: the pause picture starts afresh, the pause's
// start is noted and the music waits (when the settings say so); automatic
// marks a pause the window started (minimise, deactivation); withSound plays
// the pause sound. The end credits the paused time and lets the music go on.
void GamePauseBegin(bool automatic, bool withSound);
void GamePauseEnd();

// Whether the game scene is drawn with the Tesa gap: a Tesa game with an
// empty cell on the sky.
bool TesaGapShown();
