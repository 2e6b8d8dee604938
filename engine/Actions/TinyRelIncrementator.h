#ifndef KGE_ACTIONS_TINY_REL_INCREMENTATOR_H
#define KGE_ACTIONS_TINY_REL_INCREMENTATOR_H

#include "Actions/TinyRelativeChange.h"

// Moves the target from its value at start up by delta along the easing function and
// ends on exactly start + delta. A total of 0 or less ends inside start, target untouched.
template <typename T>
class TinyRelIncrementator : public TinyRelativeChange<T> {
 public:
  TinyRelIncrementator(TinyDuration duration, T* target, T delta, EasingFunction easing, float parameter)
      : TinyRelativeChange<T>(TinyRelativeChange<T>::UP, TinyRelativeChange<T>::END_IN_START, duration, target,
                              delta, easing, parameter) {}

  TinyAction* clone() const override { return new TinyRelIncrementator<T>(*this); }

 private:
  TinyRelIncrementator(const TinyRelIncrementator&) = default;
};

#endif
