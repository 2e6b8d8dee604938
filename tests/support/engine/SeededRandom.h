#ifndef KGE_TESTS_SEEDED_RANDOM_H
#define KGE_TESTS_SEEDED_RANDOM_H

#include <cstdlib>
#include <vector>

#include "RandomGenerator.h"

// Puts the shared random source on a known sequence and returns its next `count` draws,
// so a test can say which value each rand() call of the code under test gets.
//   const std::vector<int> draws = reseedRandom(42, 3);
//   effect.init(...);  // its first rand() is draws[0]
inline std::vector<int> reseedRandom(unsigned seed, int count) {
  RandomGenerator::getSingleton();  // made on first use, seeding with the time
  std::srand(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(std::rand());
  std::srand(seed);
  return draws;
}

#endif
