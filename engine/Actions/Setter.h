#ifndef KGE_ACTIONS_SETTER_H
#define KGE_ACTIONS_SETTER_H

#include "Actions/Action.h"

namespace kge {

// Writes its value at start and ends on its first step.
template <typename T>
class Setter : public Action {
 public:
  Setter(T* target, T value) : target_(target), value_(value) {}

  void start(ActionListener* listener, int id) override {
    if (target_) *target_ = value_;
    Action::start(listener, id);
  }
  void step() override {
    if (isRunning()) end();
  }
  Action* clone() const override { return new Setter<T>(*this); }

 private:
  Setter(const Setter&) = default;

  T* target_;  // not owned
  T value_;
};

}  // namespace kge

#endif
