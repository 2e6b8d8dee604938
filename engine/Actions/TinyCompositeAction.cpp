/*
 * Keeps the children of composite actions: deletes them with the composite, passes stop down the
 * list and clones them for subclasses.
 */
#include "Actions/TinyCompositeAction.h"

TinyCompositeAction::~TinyCompositeAction() {
  for (TinyAction*& action : actions_) {
    delete action;
    action = nullptr;
  }
}

void TinyCompositeAction::addAction(TinyAction* action) {
  if (action) actions_.push_back(action);
}

void TinyCompositeAction::stop() {
  for (TinyAction* action : actions_) action->stop();
  TinyAction::stop();
}

void TinyCompositeAction::cloneChildrenInto(TinyCompositeAction* target) const {
  // The copy keeps the listener and id too, so it would report to the same place.
  target->id_ = id_;
  target->listener_ = listener_;
  target->running_ = running_;
  for (const TinyAction* action : actions_) target->actions_.push_back(action->clone());
}
