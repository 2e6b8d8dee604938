/*
 * Starts and updates a group of actions together, polling isRunning instead of counting the
 * children's reports.
 */
#include "Actions/TinyParalelAction.h"

void TinyParalelAction::start(kge::ActionListener* listener, int id) {
  TinyAction::start(listener, id);
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->start(this, static_cast<int>(i));
  // An empty group ends inside start, without waiting for an update.
  if (actions_.empty()) finish();
}

void TinyParalelAction::update(int dt) {
  if (!running_) return;
  int counted = 0;
  for (TinyAction* action : actions_) {
    if (!action->isRunning()) continue;
    action->update(dt);
    // Counts children that ran at the beginning of this update, so the group ends one update after
    // its last child.
    ++counted;
  }
  if (counted == 0) finish();
}

TinyAction* TinyParalelAction::clone() const {
  TinyParalelAction* copy = new TinyParalelAction();
  cloneChildrenInto(copy);
  return copy;
}

TinyAction* TinyParalelAction::parallelWith(TinyAction* other) {
  addAction(other);
  return this;
}
