// Counting the records in use of a fixed pool (effect pools, popups...).
#pragma once

template <typename T, int N>
int PoolActiveCount(const T (&pool)[N]) {
  int n = 0;
  for (const T& r : pool) n += r.active ? 1 : 0;
  return n;
}
