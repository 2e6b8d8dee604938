#include "Actions/LoopAction.h"

namespace kge {

LoopAction::LoopAction(const LoopAction& other)
    : Action(other), ActionListener(), action_(other.action_ ? other.action_->clone() : nullptr),
      count_(other.count_), passesDone_(other.passesDone_) {}

LoopAction::~LoopAction() {
  delete action_;
  action_ = nullptr;
}

void LoopAction::start(ActionListener* listener, int id) {
  // Running before the action starts, so an end inside its start is a pass of a running loop.
  Action::start(listener, id);
  passesDone_ = 0;
  startAction();
}

void LoopAction::startAction() {
  endedWhileStarting_ = false;
  if (!action_) {
    endedWhileStarting_ = true;
    return;
  }
  startingAction_ = true;
  action_->start(this, -1);
  startingAction_ = false;
}

void LoopAction::update(int dt) {
  (void)dt;
  step();
}

void LoopAction::step() {
  if (!isRunning()) return;
  if (endedWhileStarting_) {
    endedWhileStarting_ = false;
    passEnded();
    return;
  }
  action_->step();
}

void LoopAction::stop() {
  if (action_) action_->stop();
  endedWhileStarting_ = false;
  Action::stop();
}

Action* LoopAction::clone() const { return new LoopAction(*this); }

void LoopAction::actionFinished(int actionId) {
  (void)actionId;
  if (startingAction_) {
    endedWhileStarting_ = true;
    return;
  }
  if (!isRunning()) return;
  passEnded();
}

void LoopAction::actionEvent(int actionId, int eventId) {
  if (listener_) listener_->actionEvent(actionId, eventId);
}

void LoopAction::passEnded() {
  if (count_ != -1) ++passesDone_;
  if (count_ != -1 && passesDone_ >= count_) {
    end();
    return;
  }
  startAction();
}

}  // namespace kge
