// The Pipe minigame's bed and liquid under one sky cell.
#pragma once

void PipeCellDraw(int column, int row);
