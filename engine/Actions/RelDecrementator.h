#ifndef KGE_ACTIONS_REL_DECREMENTATOR_H
#define KGE_ACTIONS_REL_DECREMENTATOR_H

#include "Actions/RelativeChange.h"

namespace kge {

// Moves the target linearly from its value at start down by delta over the duration and
// ends on exactly start - delta (a total of 0 ends on the first step). Its end test takes
// a second reading of the elapsed time, after the value was written.
template <typename T>
class RelDecrementator : public RelativeChange<T> {
 public:
  RelDecrementator(Duration duration, T* target, T delta, float parameter)
      : RelativeChange<T>(RelativeChange<T>::DOWN, RelativeChange<T>::FRESH_READING, duration, target, delta,
                          parameter) {}

  Action* clone() const override { return new RelDecrementator<T>(*this); }

 private:
  RelDecrementator(const RelDecrementator&) = default;
};

}  // namespace kge

#endif
