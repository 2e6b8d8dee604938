#ifndef KGE_ADVENTURE_REMOVE_FROM_VECTOR_H
#define KGE_ADVENTURE_REMOVE_FROM_VECTOR_H

#include <algorithm>
#include <vector>

// Removes the first element equal to value, keeping the order of the rest; false when no
// element equals it.
template <typename T, typename V>
bool removeFromVector(std::vector<T>& elements, const V& value) {
  auto found = std::find(elements.begin(), elements.end(), value);
  if (found == elements.end()) {
    return false;
  }
  elements.erase(found);
  return true;
}

#endif
