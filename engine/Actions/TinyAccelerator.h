#ifndef KGE_ACTIONS_TINY_ACCELERATOR_H
#define KGE_ACTIONS_TINY_ACCELERATOR_H

#include <algorithm>

#include "Actions/TinyAction.h"
#include "Actions/TinyDuration.h"

// Covers distance at constant acceleration over the duration: direction 1 starts at rest
// and speeds up, -1 starts fast and arrives at rest. The last value is the formula's at
// t = total. A total of 0 or less jumps to start + distance on the first update.
template <typename T>
class TinyAccelerator : public TinyAction {
 public:
  TinyAccelerator(TinyDuration duration, T* target, T distance, int direction)
      : duration_(duration), target_(target), distance_(distance), startValue_(), direction_(direction),
        acceleration_(0.0) {
    const double total = static_cast<double>(duration_.getTotal());
    if (total > 0.0) acceleration_ = 2.0 * static_cast<double>(distance_) * direction_ / total / total;
  }

  void start(kge::ActionListener* listener, int id) override {
    startValue_ = target_ ? *target_ : T();
    duration_.reset();
    TinyAction::start(listener, id);
  }
  void update(int dt) override {
    duration_.advance(dt);
    if (!running_) return;
    const int total = duration_.getTotal();
    if (total <= 0) {
      if (target_) *target_ = static_cast<T>(startValue_ + distance_);
      finish();
      return;
    }
    const double t = static_cast<double>(std::min(duration_.getElapsed(), total));
    double term;
    T base;
    if (direction_ > 0) {
      term = acceleration_ * t * t / 2.0;
      base = startValue_;
    } else {
      const double left = static_cast<double>(total) - t;
      term = acceleration_ * left * left / 2.0;
      base = static_cast<T>(startValue_ + distance_);
    }
    if (target_) *target_ = static_cast<T>(base + static_cast<T>(term));
    if (duration_.getElapsed() >= total) finish();
  }
  TinyAction* clone() const override { return new TinyAccelerator<T>(*this); }

 private:
  TinyAccelerator(const TinyAccelerator&) = default;

  TinyDuration duration_;
  T* target_;  // not owned
  T distance_;
  T startValue_;
  int direction_;
  double acceleration_;
};

#endif
