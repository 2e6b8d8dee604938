#ifndef KGE_RANDOM_GENERATOR_H
#define KGE_RANDOM_GENERATOR_H

#include <vector>

// Shared random numbers over the runtime's rand(); made on first use, never destroyed.
class RandomGenerator {
 public:
  static RandomGenerator* getSingleton();

  // A value in [0, n); 0 when n <= 0.
  int getRandom(int n);
  // A value in [min, max); min when max <= min.
  int getRandomInRange(int min, int max);

  // Null for an empty vector (and no number is drawn).
  template <typename T>
  T* pickRandom(const std::vector<T*>& items) {
    if (items.empty()) return nullptr;
    return items[getRandom(static_cast<int>(items.size()))];
  }

 private:
  RandomGenerator() = default;
};

extern RandomGenerator* g_randomGenerator;

#endif
