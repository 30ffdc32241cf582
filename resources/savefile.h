// Loading and saving the three record files under "Settings/".
//
// Each record is compressed with zlib and scrambled; a record is accepted on
// reading only when it unpacks to exactly its size, and otherwise takes its
// defaults. The first failed save switches saving off for the rest of the run.
#pragma once
#include <cstdint>

// Lifetime: the whole run; cleared at start-up, set by the first failed save.
extern uint8_t gSettingsReadOnly;

void SettingsLoad();  // "Settings/S000" into gSettings, then UnlockLoad
void UnlockLoad();    // "Settings/S002" into gUnlock
void ScoresLoad();    // "Settings/S001" into the six gTopScores tables
void SettingsSave();  // "Settings/S000", then UnlockSave when that worked
void UnlockSave();    // "Settings/S002"
void ScoresSave();    // "Settings/S001"
// Removes the ".tmp" files an interrupted save left beside S000, S001 and
// S002; the saved files themselves are untouched. Run at start-up.
void SaveLeftoversRemove();
