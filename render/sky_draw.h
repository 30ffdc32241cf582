// The sky's pieces, or the paused view (pattern and paused sign).
#pragma once

void SkyDraw();

// The image slot and turn of one sky piece, as SkyDraw's normal view
// chooses them for cell (column, row) before the rotator turn and the
// fade-in; -1 when the cell shows no piece.
struct tSkyPieceImage {
  int slot;
  double angle;
};
tSkyPieceImage SkyPieceImageChoose(int column, int row);
