#ifndef KGE_ACTIONS_TINY_REL_INCREMENTATOR_H
#define KGE_ACTIONS_TINY_REL_INCREMENTATOR_H

#include "Actions/ActionValue.h"
#include "Actions/TinyAction.h"
#include "Actions/TinyDuration.h"

// Moves the target from its value at start up by delta along the easing function and
// ends on exactly start + delta. A total of 0 or less ends inside start, target untouched.
template <typename T>
class TinyRelIncrementator : public TinyAction {
 public:
  TinyRelIncrementator(TinyDuration duration, T* target, T delta, EasingFunction easing, float parameter)
      : startValue_(), parameter_(parameter), target_(target), delta_(delta), duration_(duration),
        easing_(easing ? easing : linearEasing) {}

  void start(kge::ActionListener* listener, int id) override {
    duration_.reset();
    startValue_ = target_ ? *target_ : T();
    TinyAction::start(listener, id);
    if (duration_.getTotal() <= 0) finish();
  }
  void update(int dt) override {
    if (!running_) return;
    duration_.advance(dt);
    const float f = easing_(static_cast<float>(duration_.getElapsed()), static_cast<float>(duration_.getTotal()),
                            static_cast<float>(parameter_));
    const float value = f * static_cast<float>(delta_) + static_cast<float>(startValue_);
    if (target_) *target_ = kge::actionValueFromFloating<T>(value);
    if (duration_.getElapsed() >= duration_.getTotal()) {
      if (target_) *target_ = kge::actionSum<T>(startValue_, delta_);
      finish();
    }
  }
  TinyAction* clone() const override { return new TinyRelIncrementator<T>(*this); }

 private:
  TinyRelIncrementator(const TinyRelIncrementator&) = default;

  T startValue_;
  double parameter_;
  T* target_;  // not owned
  T delta_;
  TinyDuration duration_;
  EasingFunction easing_;
};

#endif
