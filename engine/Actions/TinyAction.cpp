/*
 * Keeps the listener, id and running flag of the frame-driven actions and reports their end
 * through finish. Combining two actions hands both to a new parent, so the caller is left with
 * just the result to delete.
 */
#include "Actions/TinyAction.h"

#include "Actions/ActionListener.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyParalelAction.h"

void TinyAction::start(kge::ActionListener* listener, int id) {
  listener_ = listener;
  id_ = id;
  running_ = true;
}

void TinyAction::stop() { running_ = false; }

TinyAction* TinyAction::clone() const { return new TinyAction(*this); }

TinyAction* TinyAction::parallelWith(TinyAction* other) {
  TinyParalelAction* group = new TinyParalelAction();
  group->addAction(this);
  group->addAction(other);
  return group;
}

TinyAction* TinyAction::then(TinyAction* other) {
  TinyActionSequence* sequence = new TinyActionSequence(false);
  sequence->addAction(this);
  sequence->addAction(other);
  return sequence;
}

void TinyAction::finish() {
  // Cleared before the listener is called, so an action restarted from actionFinished stays
  // running.
  running_ = false;
  // Last thing done: the listener may delete this action.
  if (listener_) listener_->actionFinished(id_);
}
