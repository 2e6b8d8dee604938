#include "RandomGenerator.h"

#include <cstdlib>
#include <cstdint>
#include <ctime>

RandomGenerator* g_randomGenerator = nullptr;

RandomGenerator* RandomGenerator::getSingleton() {
  if (!g_randomGenerator) {
    g_randomGenerator = new RandomGenerator();
    std::srand(static_cast<unsigned>(static_cast<uint64_t>(std::time(nullptr))));
  }
  return g_randomGenerator;
}

int RandomGenerator::getRandom(int n) {
  if (n <= 0) return 0;
  return std::rand() % n;
}

int RandomGenerator::getRandomInRange(int min, int max) {
  if (max <= min) return min;
  // The span may not fit an int (min near INT_MIN, max near INT_MAX); rand() always does.
  const int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int>(min + std::rand() % span);
}
