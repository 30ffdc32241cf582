// The title screen's small animations: the balloon's flame, the mascot's
// hand, foot and faces with its click reaction and eyes, the alert box's
// cloud frame; and the slide and closing
// of the about box's falling-blocks cells after a line clear.
#pragma once

// One step: the flame, the mascot and the alert frame's puffs (while an
// alert is open). The title step counts the status line's countdown.
void TitleUpdateAnimations(double dt);
void TitleBalloonFlameUpdate(double dt);
void TitleMascotUpdate(double dt);
// Rows 1..15, columns 1..10 of the well: moved cells slide back into place
// and cleared cells close, 4 per tick each.
void BlocksCellsAnimate(double dt);
