// The game flow: the per-frame driver of a running game, its fixed-step
// update, the new-game set-up and the counting of a game start.
#pragma once

bool GameFrame();              // one pass of main state 5; false returns to the title
bool GameUpdate(double dt);    // one step of dt ticks (16 ms each); false ends the frame
void LagLevelUpdate();         // gLagLevel from gLagCounter
void GameStartStatsCount();    // called by the title just before a game starts
void NewGame();                // main state 4: set up a fresh game
