/*
 * Summarises the collected values, with 0 as the result for an empty set.
 */
#include "Stats.h"

#include <algorithm>
#include <cstdio>

double Stats::median() const {
  if (values_.empty()) return 0.0;
  // Sorts a copy, leaving the stored order alone.
  std::vector<double> sorted = values_;
  std::sort(sorted.begin(), sorted.end());
  const size_t middle = sorted.size() / 2;
  // An even count averages the middle pair: 1, 2, 4, 9 gives 3.
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

double Stats::min() const { return values_.empty() ? 0.0 : *std::min_element(values_.begin(), values_.end()); }

double Stats::max() const { return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end()); }

std::string Stats::format(int decimals) const {
  char text[96];
  std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, median(), decimals, min(), decimals, max());
  return text;
}
