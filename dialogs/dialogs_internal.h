// What the dialog files share among themselves and nobody else needs.
#pragma once
#include <cstdint>

#include "dialogs/dialogs.h"

constexpr int kControlPresetCustom = 4;

// The one dialog record (fatal when it is still in use).
tDialog* DialogRecordNew();
// Opening steps 1 and 2 of the framed dialogs: the dialog puffs cleared, a
// record prepared at (160, 160) with its kind.
tDialog* DialogOpenFramed(int kind, tDialogDrawFn draw, tDialogLogicFn logic);
// The lit cloud frame around a framed dialog's panel: strips along y 155
// and bottomY, sides at x 150 and 660 from y 155 to sideEndY.
void DialogCloudFrameBuild(int bottomY, int sideEndY);
// A locked minigame as the game type falls back to the regular game, a
// locked sixth difficulty to the fifth (the openers of settings and scores).
void DialogLockedChoicesFallBack();
// Opening step 6: an event with an x passes once as a mouse move through
// DialogInput and the logic callback.
void DialogOpenReplayMove(tDialog* dialog, tInputEvent* event);
// The settings, top-scores and tutorial dialogs, which own cloud frames.
bool DialogKindIsFramed(int kind);
// Ends the program: a dialog pool is exhausted.
[[noreturn]] void DialogPoolExhausted();
// Returns a widget and its data record to their pools.
void WidgetFree(tWidget* widget);
// The settings dialog's references to its widgets, cleared on every free.
void SettingsWidgetRefsClear();

// Name-entry conditions: the position request of a game without a local
// entry runs; the button is greyed; the waiting box is shown.
bool NameEntryQueryOnly();
bool NameEntryButtonGreyed();
