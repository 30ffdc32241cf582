// The head-up display: numbers and labels by game type, the clock hand, the
// eyes, the bell (or snail shell), the mushroom icon and the lag icon, with
// the small animations behind the eyes, the bell and the mushroom.
#pragma once
#include <cstdint>

void HudDraw(uint8_t tesaGap);
// (x, y) is the bottom-left corner of the first digit.
void StoneDigitsDraw(int x, int y, const char* text);
void ClockHandEyesDraw();
void ClockBellDraw();
void EffectIconDraw(int ticksLeft, uint8_t kind);
void LagIconDraw();

void EyesUpdate(double dt);
void BellTimerUpdate(double dt);
void MushroomGrowUpdate(int ticksLeft, double dt);
