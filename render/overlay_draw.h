// The practice rounds' template overlay and the tutorial's piece pictures.
#pragma once

struct tWidget;

// Draws the practice-round templates over the sky (only in a practice round).
void TemplateOverlayDraw();
// Draws the segment copy of a piece-picture widget centred on its position.
void DemoSegmentDraw(tWidget* widget);
