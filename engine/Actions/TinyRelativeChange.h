#ifndef KGE_ACTIONS_TINY_RELATIVE_CHANGE_H
#define KGE_ACTIONS_TINY_RELATIVE_CHANGE_H

#include "Actions/ActionValue.h"
#include "Actions/TinyAction.h"
#include "Actions/TinyDuration.h"

// The one body of TinyRelIncrementator and TinyRelDecrementator: moves the target from its
// value at start by delta, up or down, along the easing function and ends on exactly start
// plus or minus delta. What the two do differently is a choice each passes in here, so the
// rest cannot drift apart.
template <typename T>
class TinyRelativeChange : public TinyAction {
 public:
  enum Direction { UP, DOWN };
  // A total of 0 or less: END_IN_START finishes inside start and leaves the target alone;
  // END_ON_FIRST_UPDATE writes the exact end value on the first update and finishes there.
  enum EmptyDuration { END_IN_START, END_ON_FIRST_UPDATE };

  void start(kge::ActionListener* listener, int id) override {
    duration_.reset();
    startValue_ = target_ ? *target_ : T();
    TinyAction::start(listener, id);
    if (emptyDuration_ == END_IN_START && duration_.getTotal() <= 0) finish();
  }
  void update(int dt) override {
    if (!running_) return;
    duration_.advance(dt);
    if (duration_.getTotal() > 0) {
      const float f = easing_(static_cast<float>(duration_.getElapsed()), static_cast<float>(duration_.getTotal()),
                              static_cast<float>(parameter_));
      const float change = f * static_cast<float>(delta_);
      const float start = static_cast<float>(startValue_);
      if (target_) *target_ = kge::actionValueFromFloating<T>(direction_ == UP ? start + change : start - change);
    }
    if (duration_.getElapsed() >= duration_.getTotal()) {
      if (target_) {
        *target_ = direction_ == UP ? kge::actionSum<T>(startValue_, delta_) : kge::actionDifference<T>(startValue_, delta_);
      }
      finish();
    }
  }

 protected:
  TinyRelativeChange(Direction direction, EmptyDuration emptyDuration, TinyDuration duration, T* target, T delta,
                     EasingFunction easing, float parameter)
      : startValue_(), parameter_(parameter), target_(target), delta_(delta), duration_(duration),
        easing_(easing ? easing : linearEasing), direction_(direction), emptyDuration_(emptyDuration) {}
  TinyRelativeChange(const TinyRelativeChange&) = default;

 private:
  T startValue_;
  double parameter_;
  T* target_;  // not owned
  T delta_;
  TinyDuration duration_;
  EasingFunction easing_;
  Direction direction_;
  EmptyDuration emptyDuration_;
};

#endif
