// The game screen: one whole frame in its fixed order of layers, the tiled
// backdrops and the end of a frame.
#pragma once
#include <cstdint>

struct tTileLayer;

// Draws one frame of the game screen and presents it. tesaGap: in a Tesa
// game whether the sky still has an empty cell, otherwise 0.
void GameSceneDraw(uint8_t tesaGap);
// Draws every occupied tile of a backdrop in the current colour, then sets
// the colour to opaque white.
void TileLayerDraw(const tTileLayer* layer);
// Shows the finished picture (swaps the buffers).
void PresentFrame();
