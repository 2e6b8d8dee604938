/*
 * Starts the children together, then advances those still running on each call; the group ends
 * when a call finds none, one call after the last child stopped.
 */
#include "Actions/ParalelAction.h"

namespace kge {

void ParalelAction::start(ActionListener* listener, int id) {
  Action::start(listener, id);
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->start(this, static_cast<int>(i));
  // Children that all ended inside their own start are noticed on the next call instead.
  if (actions_.empty()) end();
}

void ParalelAction::update(int dt) {
  if (!isRunning()) return;
  int counted = 0;
  for (Action* action : actions_) {
    if (!action->isRunning()) continue;
    action->update(dt);
    ++counted;
  }
  if (counted == 0) end();
}

void ParalelAction::step() {
  if (!isRunning()) return;
  int counted = 0;
  for (Action* action : actions_) {
    if (!action->isRunning()) continue;
    action->step();
    ++counted;
  }
  if (counted == 0) end();
}

Action* ParalelAction::clone() const { return new ParalelAction(*this); }

Action* ParalelAction::parallelWith(Action* other) {
  // Nothing is started here: an idle action added to a running group is skipped until the group
  // starts again.
  addAction(other, -1);
  return this;
}

}  // namespace kge
