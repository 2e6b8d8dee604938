/*
 * Plays its children one by one: updates go to the current child until it is idle, and the update
 * after that starts the next child or ends the sequence.
 */
#include "Actions/TinyActionSequence.h"

void TinyActionSequence::start(kge::ActionListener* listener, int id) {
  currentIndex_ = 0;
  currentAction_ = nullptr;
  TinyAction::start(listener, id);
  if (actions_.empty()) {
    finish();
    return;
  }
  currentAction_ = actions_[0];
  currentAction_->start(this, 0);
}

void TinyActionSequence::update(int dt) {
  if (!running_) return;
  if (currentAction_ && currentAction_->isRunning()) {
    currentAction_->update(dt);
    return;
  }
  ++currentIndex_;
  if (currentIndex_ >= static_cast<int>(actions_.size())) {
    currentAction_ = nullptr;
    finish();
    return;
  }
  currentAction_ = actions_[currentIndex_];
  currentAction_->start(this, currentIndex_);
  // An immediate sequence gives the new child this frame's dt as well; otherwise its first dt
  // comes with the next update.
  if (immediate_ && currentAction_->isRunning()) currentAction_->update(dt);
}

TinyAction* TinyActionSequence::clone() const {
  TinyActionSequence* copy = new TinyActionSequence(immediate_);
  cloneChildrenInto(copy);
  // currentAction_ is not carried over, as it points to a child of this sequence and not of the
  // copy.
  copy->currentIndex_ = currentIndex_;
  return copy;
}

TinyAction* TinyActionSequence::then(TinyAction* other) {
  addAction(other);
  return this;
}
