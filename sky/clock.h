// The game clock dial and the record notices.
#pragma once

// The dial, the timed mystery effects and the loss of a segment whose time
// ran out.
void GameClockUpdate(double dt);
// Starts the next waiting record notice banner, if any.
void RecordNoticeStart();
