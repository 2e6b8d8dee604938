/*
 * Connects the shared loop to the timer: step enters LoopCore's advance, which calls back
 * advanceAction to step the action, or endLoop after the last pass.
 */
#include "Actions/LoopAction.h"

namespace kge {

void LoopAction::update(int dt) {
  (void)dt;
  step();
}

void LoopAction::step() { advance(0); }

void LoopAction::advanceAction(Action* action, int dt) {
  (void)dt;
  action->step();
}

void LoopAction::endLoop() { end(); }

Action* LoopAction::clone() const { return new LoopAction(*this); }

void LoopAction::actionEvent(int actionId, int eventId) {
  if (listener_) listener_->actionEvent(actionId, eventId);
}

}  // namespace kge
