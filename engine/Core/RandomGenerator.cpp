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
  return min + getRandom(max - min);
}
