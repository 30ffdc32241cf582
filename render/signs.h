// The three signs of the game screen that belong to no effect pool: the
// ready sign that slides in when a game starts, the record banner that
// announces a beaten record during play, and the end sign of a finished
// game. The animation dispatcher runs the updates, the scene the drawing.
#pragma once

// Slides in, rests counting gScore.introAge up to 25, then leaves upward;
// run while gScore.readySignY is above -50.
void ReadySignUpdate(double dt);
void ReadySignDraw();

// The same motion with a rest of 70 ticks; clears gScore.noticeShowing once
// the banner is above -100.
void RecordBannerUpdate(double dt);
void RecordBannerDraw();

// Turns the success sign while the round is won.
void EndSignSpinUpdate(double dt);
// The success sign of a won round, the game-over cloud otherwise (drawn
// while gScore.gameOver is set).
void EndSignDraw();
