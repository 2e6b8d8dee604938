#ifndef KGE_ACTIONS_ACTION_VALUE_H
#define KGE_ACTIONS_ACTION_VALUE_H

#include <type_traits>

namespace kge {

// A computed value as the action's target type: integral targets take it truncated toward
// zero and then their low bits (an unsigned char keeps the low 8 bits), floating targets
// take it rounded.
template <typename T>
T actionValueFromFloating(double value) {
  if constexpr (std::is_integral<T>::value) {
    return static_cast<T>(static_cast<long long>(value));
  } else {
    return static_cast<T>(value);
  }
}

// start + delta (or start - delta) in the target type, wrapping like the target does.
template <typename T>
T actionSum(T start, T delta) {
  if constexpr (std::is_integral<T>::value) {
    return static_cast<T>(static_cast<long long>(start) + static_cast<long long>(delta));
  } else {
    return start + delta;
  }
}

template <typename T>
T actionDifference(T start, T delta) {
  if constexpr (std::is_integral<T>::value) {
    return static_cast<T>(static_cast<long long>(start) - static_cast<long long>(delta));
  } else {
    return start - delta;
  }
}

}  // namespace kge

#endif
