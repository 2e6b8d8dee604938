#ifndef KGE_ACTIONS_TINY_REL_DECREMENTATOR_H
#define KGE_ACTIONS_TINY_REL_DECREMENTATOR_H

#include "Actions/TinyRelativeChange.h"

// Moves the target from its value at start down by delta along the easing function and
// ends on exactly start - delta. A total of 0 ends on the first update.
template <typename T>
class TinyRelDecrementator : public TinyRelativeChange<T> {
 public:
  TinyRelDecrementator(TinyDuration duration, T* target, T delta, EasingFunction easing, float parameter)
      : TinyRelativeChange<T>(TinyRelativeChange<T>::DOWN, TinyRelativeChange<T>::END_ON_FIRST_UPDATE, duration,
                              target, delta, easing, parameter) {}

  TinyAction* clone() const override { return new TinyRelDecrementator<T>(*this); }

 private:
  TinyRelDecrementator(const TinyRelDecrementator&) = default;
};

#endif
