#include "platform/rand.h"

// Lifetime: the whole run; seeded at start-up and by tests.
static uint32_t gRandState = 1;

void SeedRand(uint32_t seed) { gRandState = seed; }

int Rand() {
  gRandState = gRandState * 214013u + 2531011u;
  return (int)((gRandState >> 16) & 0x7fff);
}

int RandMod(int n) {
  if (n <= 0) return 0;
  return Rand() % n;
}

uint32_t RandStateGet() { return gRandState; }
void RandStateSet(uint32_t state) { gRandState = state; }
