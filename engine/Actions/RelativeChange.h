#ifndef KGE_ACTIONS_RELATIVE_CHANGE_H
#define KGE_ACTIONS_RELATIVE_CHANGE_H

#include "Actions/Action.h"
#include "Actions/ActionValue.h"
#include "Actions/Duration.h"
#include "Actions/TinyDuration.h"

namespace kge {

// The one body of RelIncrementator and RelDecrementator: moves the target linearly from
// its value at start by delta, up or down, and ends on exactly start plus or minus delta (a
// total of 0 ends on the first step). What the two do differently is a choice each passes
// in here, so the rest cannot drift apart.
template <typename T>
class RelativeChange : public Action {
 public:
  enum Direction { UP, DOWN };
  // SAME_READING tests the end on the elapsed time the value was computed from;
  // FRESH_READING reads the elapsed time again, as an int, for the test.
  enum EndReading { SAME_READING, FRESH_READING };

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
      const float change = easing_(e, t, static_cast<float>(parameter_)) * static_cast<float>(delta_);
      const float start = static_cast<float>(startValue_);
      *target_ = actionValueFromFloating<T>(direction_ == UP ? start + change : start - change);
    }
    const bool ended =
        endReading_ == SAME_READING ? e >= t : duration_.getElapsed() >= duration_.getTotal();
    if (ended) {
      if (target_) *target_ = direction_ == UP ? actionSum<T>(startValue_, delta_) : actionDifference<T>(startValue_, delta_);
      end();
    }
  }

 protected:
  RelativeChange(Direction direction, EndReading endReading, Duration duration, T* target, T delta, float parameter)
      : startValue_(), parameter_(parameter), easing_(linearEasing), target_(target), delta_(delta),
        duration_(duration), direction_(direction), endReading_(endReading) {}
  RelativeChange(const RelativeChange&) = default;

 private:
  T startValue_;
  double parameter_;
  EasingFunction easing_;
  T* target_;  // not owned
  T delta_;
  Duration duration_;
  Direction direction_;
  EndReading endReading_;
};

}  // namespace kge

#endif
