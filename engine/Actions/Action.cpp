/*
 * Keeps the state, id and listener that the clock-driven actions share, and reports their end
 * through end and finish. Unless overridden, update drops dt and only steps.
 */
#include "Actions/Action.h"

#include "Actions/ActionListener.h"
#include "Actions/ActionSequence.h"
#include "Actions/ParalelAction.h"

namespace kge {

Action::~Action() { listener_ = nullptr; }

void Action::update(int dt) {
  (void)dt;
  step();
}

void Action::start(ActionListener* listener, int id) {
  listener_ = listener;
  id_ = id;
  state_ = RUNNING;
}

void Action::stop() { state_ = IDLE; }

Action* Action::clone() const { return new Action(*this); }

Action* Action::parallelWith(Action* other) {
  ParalelAction* group = new ParalelAction();
  group->addAction(this, -1);
  group->addAction(other, -1);
  return group;
}

Action* Action::then(Action* other) {
  ActionSequence* sequence = new ActionSequence(false);
  sequence->addAction(this, -1);
  sequence->addAction(other, -1);
  return sequence;
}

void Action::emitEvent() {
  state_ = IDLE;
  if (listener_) listener_->actionEvent(id_, eventId_);
}

void Action::finish() {
  // Set before the call, so a listener that restarts the action from actionFinished leaves it
  // running.
  state_ = IDLE;
  if (listener_) listener_->actionFinished(id_);
}

void Action::end() {
  // The event must come first: after finish the listener may have deleted this action, and
  // eventId_ could no longer be read.
  if (eventId_ >= 0) emitEvent();
  finish();
}

}  // namespace kge
