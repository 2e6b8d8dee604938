/*
 * Manages the children that sequences and parallel groups share: a copy gets its own clones, and
 * stopping or destroying the composite reaches each child.
 */
#include "Actions/CompositeAction.h"

namespace kge {

CompositeAction::CompositeAction(const CompositeAction& other) : Action(other), ActionListener() {
  for (const Action* action : other.actions_) actions_.push_back(action->clone());
}

CompositeAction::~CompositeAction() {
  for (Action*& action : actions_) {
    delete action;
    action = nullptr;
  }
}

void CompositeAction::addAction(Action* action, int eventId) {
  if (!action) return;
  // Each entry is deleted by the destructor, so the same action must not be added twice.
  action->setEventId(eventId);
  actions_.push_back(action);
}

void CompositeAction::stop() {
  for (Action* action : actions_) action->stop();
  Action::stop();
}

void CompositeAction::actionEvent(int actionId, int eventId) {
  if (listener_) listener_->actionEvent(actionId, eventId);
}

}  // namespace kge
