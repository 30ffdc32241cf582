// The per-cell animations of a segment's special pieces (droplet faces, the
// star's pop, the heart's beat, the mystery piece's sway and reveal, the
// morph's arms), the appear and vanish phases of the current segment, and
// the same animations for the piece pictures of the tutorial pages.
#pragma once
#include <cstdint>

struct tWidget;

// Animates gSegment. mousePass 1 is the extra pass run under mouse control
// (only while the mouse steers); it skips droplets, the mystery piece and
// the phases. True when an abandoned segment has finished vanishing in
// this call.
bool SegmentCellsAnimate(uint8_t mousePass, double dt);

// Animates the segment copy held by a piece-picture control (kWidgetPiece);
// does nothing for any other control.
void PictureSegmentAnimate(tWidget* control, double dt);
