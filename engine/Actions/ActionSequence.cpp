/*
 * Plays its children in turn by polling isRunning: a call either advances the current child or,
 * once that is idle, starts the next one or ends the sequence.
 */
#include "Actions/ActionSequence.h"

namespace kge {

void ActionSequence::start(ActionListener* listener, int id) {
  currentIndex_ = 0;
  Action::start(listener, id);
  if (actions_.empty()) {
    end();
    return;
  }
  actions_[0]->start(this, 0);
}

bool ActionSequence::advance(int dt, bool stepping) {
  const int count = static_cast<int>(actions_.size());
  if (currentIndex_ < count && actions_[currentIndex_]->isRunning()) {
    if (stepping) {
      actions_[currentIndex_]->step();
    } else {
      actions_[currentIndex_]->update(dt);
    }
    // True even if the child has just ended; moving on waits for the next call.
    return true;
  }
  ++currentIndex_;
  if (currentIndex_ >= count) {
    // With two children the index goes from 1 to 2 here, so the sequence ends one call after its
    // last child. The listener may delete the sequence in end, so no member is used afterwards.
    end();
    return false;
  }
  Action* next = actions_[currentIndex_];
  next->start(this, currentIndex_);
  if (!stepping && immediate_ && next->isRunning()) next->update(dt);
  return true;
}

void ActionSequence::update(int dt) {
  if (isRunning()) advance(dt, false);
}

void ActionSequence::step() {
  if (isRunning()) advance(0, true);
}

Action* ActionSequence::clone() const { return new ActionSequence(*this); }

Action* ActionSequence::then(Action* other) {
  addAction(other, -1);
  return this;
}

}  // namespace kge
