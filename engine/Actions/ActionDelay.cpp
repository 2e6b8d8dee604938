/*
 * Waits by comparing elapsed with total time on each step: a total of 1000 with updates of 400
 * ends on the third, at 1200.
 */
#include "Actions/ActionDelay.h"

namespace kge {

void ActionDelay::start(ActionListener* listener, int id) {
  duration_.start();
  Action::start(listener, id);
}

void ActionDelay::update(int dt) {
  duration_.advance(dt);
  step();
}

void ActionDelay::step() {
  if (isRunning() && duration_.getElapsed() >= duration_.getTotal()) end();
}

Action* ActionDelay::clone() const { return new ActionDelay(*this); }

}  // namespace kge
