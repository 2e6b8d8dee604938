#ifndef KGE_ACTIONS_TINY_SETTER_H
#define KGE_ACTIONS_TINY_SETTER_H

#include "Actions/TinyAction.h"

// Writes its value into the target at start and ends on its first update.
template <typename T>
class TinySetter : public TinyAction {
 public:
  TinySetter(T* target, T value) : target_(target), value_(value) {}

  void start(kge::ActionListener* listener, int id) override {
    if (target_) *target_ = value_;
    TinyAction::start(listener, id);
  }
  void update(int dt) override {
    (void)dt;
    if (running_) finish();
  }
  TinyAction* clone() const override { return new TinySetter<T>(*this); }

 private:
  TinySetter(const TinySetter&) = default;

  T* target_;  // not owned
  T value_;
};

#endif
