/*
 * Adds up frame time until the total is reached: with a total of 100, frames of 40 end it on the
 * third.
 */
#include "Actions/TinyActionDelay.h"

void TinyActionDelay::start(kge::ActionListener* listener, int id) {
  duration_.reset();
  TinyAction::start(listener, id);
}

void TinyActionDelay::update(int dt) {
  duration_.advance(dt);
  if (running_ && duration_.getElapsed() >= duration_.getTotal()) finish();
}

TinyAction* TinyActionDelay::clone() const { return new TinyActionDelay(*this); }
