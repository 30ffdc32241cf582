/*
 * Checks that seed 1 gives a fixed run of draws, and that a zero or negative modulus returns 0
 * without advancing the generator.
 */
#include <gtest/gtest.h>
#include "platform/rand.h"

TEST(Rand, SeedOneGivesTheRuntimeSequence) {
  SeedRand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int e : expected) EXPECT_EQ(Rand(), e);
}

TEST(Rand, ModuloOfNothingDrawsNothing) {
  SeedRand(7);
  uint32_t before = RandStateGet();
  EXPECT_EQ(RandMod(0), 0);
  EXPECT_EQ(RandMod(-3), 0);
  EXPECT_EQ(RandStateGet(), before);
  EXPECT_LT(RandMod(5), 5);
  EXPECT_NE(RandStateGet(), before);
}
