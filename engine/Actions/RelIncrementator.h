#ifndef KGE_ACTIONS_REL_INCREMENTATOR_H
#define KGE_ACTIONS_REL_INCREMENTATOR_H

#include "Actions/RelativeChange.h"

namespace kge {

// Moves the target linearly from its value at start up by delta over the duration and
// ends on exactly start + delta (a total of 0 ends on the first step).
template <typename T>
class RelIncrementator : public RelativeChange<T> {
 public:
  RelIncrementator(Duration duration, T* target, T delta, float parameter)
      : RelativeChange<T>(RelativeChange<T>::UP, RelativeChange<T>::SAME_READING, duration, target, delta,
                          parameter) {}

  Action* clone() const override { return new RelIncrementator<T>(*this); }

 private:
  RelIncrementator(const RelIncrementator&) = default;
};

}  // namespace kge

#endif
