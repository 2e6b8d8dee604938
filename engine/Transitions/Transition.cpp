/*
 * start hands over to onStart, and finish clears running_ before it tells the listener.
 */
#include "Transition.h"

#include "TransitionListener.h"

void Transition::start(TransitionListener* listener, int id) {
  running_ = true;
  listener_ = listener;
  id_ = id;
  onStart();
}

void Transition::finish() {
  running_ = false;
  if (listener_) listener_->onTransitionFinished(id_);
}
