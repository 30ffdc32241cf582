// The game's own random generator. Every random choice of the game goes
// through it, so a seed always gives the same deal.
#pragma once
#include <cstdint>

void SeedRand(uint32_t seed);
int Rand();                 // 0..32767
int RandMod(int n);         // Rand() % n; 0 without drawing when n <= 0
uint32_t RandStateGet();
void RandStateSet(uint32_t state);
