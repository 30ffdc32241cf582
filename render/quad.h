// The one drawing element of the game: a textured (or plain) quad on the
// 800 x 600 screen, y downward, turned about its anchor and tinted.
//
// Every element sets its own colour and leaves opaque white behind it. The
// "current colour" below is only for the few routines that draw in whatever
// colour the caller has set (the tiled backdrops).
#pragma once
#include <cstdint>

// Screen size in pixels; the drawing space has y upward.
constexpr int kDrawWidth = 800;
constexpr int kDrawHeight = 600;

// Degrees to radians as the drawing code converts them.
constexpr double kDrawPi = 3.141592;

// The texture name of an image slot of gTextures; 0 (a plain fill) for a
// slot outside the table.
uint32_t SlotTexture(int slot);

// Draws one quad. texture is a texture name (0: plain fill); (x, y) the
// anchor on the screen; angle in degrees, counter-clockwise on the screen;
// left/top/right/bottom the corners relative to the anchor in screen
// directions (a negative top lies above the anchor), not truncated here;
// (s0, t0)-(s1, t1) the texture rectangle, t growing downward. Leaves the
// colour opaque white.
void QuadDraw(uint32_t texture, double x, double y, double angle,
              double left, double top, double right, double bottom,
              double s0 = 0, double t0 = 0, double s1 = 1, double t1 = 1,
              double r = 1, double g = 1, double b = 1, double a = 1);

// Sets the current colour (the one TileLayerDraw draws in).
void DrawColourSet(double r, double g, double b, double a);
