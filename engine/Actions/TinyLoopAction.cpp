/*
 * Repeats one owned action by listening for its end report and starting it again. Both start and
 * passEnded go through startAction; an end reported during that call is only noted, and the next
 * update counts it as a pass.
 */
#include "Actions/TinyLoopAction.h"

TinyLoopAction::~TinyLoopAction() {
  delete action_;
  action_ = nullptr;
}

void TinyLoopAction::start(kge::ActionListener* listener, int id) {
  // Running before the action starts, so an action that ends inside its start is seen
  // as a pass of a running loop.
  TinyAction::start(listener, id);
  passesDone_ = 0;
  startAction();
}

void TinyLoopAction::startAction() {
  endedWhileStarting_ = false;
  if (!action_) {
    endedWhileStarting_ = true;
    return;
  }
  // Tells actionFinished that the report comes from inside start; restarting from there would
  // recurse.
  startingAction_ = true;
  action_->start(this, -1);
  startingAction_ = false;
}

void TinyLoopAction::update(int dt) {
  if (!running_) return;
  if (endedWhileStarting_) {
    endedWhileStarting_ = false;
    passEnded();
    return;
  }
  action_->update(dt);
}

void TinyLoopAction::stop() {
  if (action_) action_->stop();
  endedWhileStarting_ = false;
  TinyAction::stop();
}

void TinyLoopAction::actionFinished(int actionId) {
  (void)actionId;
  if (startingAction_) {
    endedWhileStarting_ = true;
    return;
  }
  if (!running_) return;
  passEnded();
}

void TinyLoopAction::passEnded() {
  // With a count of 3, the third end finishes the loop. Endless loops are not counted, so the
  // counter cannot overflow.
  if (count_ != -1) ++passesDone_;
  if (count_ != -1 && passesDone_ >= count_) {
    finish();
    return;
  }
  startAction();
}

TinyAction* TinyLoopAction::clone() const {
  TinyLoopAction* copy = new TinyLoopAction(action_ ? action_->clone() : nullptr, count_);
  copy->id_ = id_;
  copy->listener_ = listener_;
  copy->running_ = running_;
  copy->passesDone_ = passesDone_;
  return copy;
}
