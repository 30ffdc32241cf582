// Board generators: debris pieces, gold nuggets and the pause pattern.
#pragma once

// Places n fixed path pieces in the inner area (columns 2..14, rows 2..7).
// The caller must not ask for more than the area's empty cells.
void SkyScatterPieces(int n);
// Places up to n gold nuggets on empty inner cells.
void GoldSpawn(int n);
// scroll 0 builds a new pattern in the ghost layer (rows 1..10); scroll 1
// moves it up one row and builds a new row 10.
void PausePatternGenerate(int scroll);
