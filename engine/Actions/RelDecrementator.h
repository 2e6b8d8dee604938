#ifndef KGE_ACTIONS_REL_DECREMENTATOR_H
#define KGE_ACTIONS_REL_DECREMENTATOR_H

#include "Actions/Action.h"
#include "Actions/ActionValue.h"
#include "Actions/Duration.h"
#include "Actions/TinyDuration.h"

namespace kge {

// Moves the target linearly from its value at start down by delta over the duration and
// ends on exactly start - delta (a total of 0 ends on the first step).
template <typename T>
class RelDecrementator : public Action {
 public:
  RelDecrementator(Duration duration, T* target, T delta, float parameter)
      : startValue_(), parameter_(parameter), easing_(linearEasing), target_(target), delta_(delta),
        duration_(duration) {}

  void start(ActionListener* listener, int id) override {
    duration_.start();
    startValue_ = target_ ? *target_ : T();
    Action::start(listener, id);
  }
  void update(int dt) override {
    duration_.advance(dt);
    step();
  }
  void step() override {
    if (!isRunning()) return;
    const float e = static_cast<float>(duration_.getElapsed());
    const float t = static_cast<float>(duration_.getTotal());
    if (t > 0.0f && target_) {
      const float f = easing_(e, t, static_cast<float>(parameter_));
      *target_ = actionValueFromFloating<T>(static_cast<float>(startValue_) - f * static_cast<float>(delta_));
    }
    if (duration_.getElapsed() >= duration_.getTotal()) {
      if (target_) *target_ = actionDifference<T>(startValue_, delta_);
      end();
    }
  }
  Action* clone() const override { return new RelDecrementator<T>(*this); }

 private:
  RelDecrementator(const RelDecrementator&) = default;

  T startValue_;
  double parameter_;
  EasingFunction easing_;
  T* target_;  // not owned
  T delta_;
  Duration duration_;
};

}  // namespace kge

#endif
