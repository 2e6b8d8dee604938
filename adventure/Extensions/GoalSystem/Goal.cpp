/*
 * Keeps the links of a goal tree: a goal owns its children but only points to its listeners.
 */
#include "Extensions/GoalSystem/Goal.h"

Goal::Goal(int id, Goal* parent) : id_(id) {
  // This makes the parent a listener only; the child enters the parent's list through addChild.
  if (parent) listeners_.push_back(parent);
}

Goal::~Goal() {
  for (Goal* child : children_) delete child;
}

int Goal::typeFromText(const std::string& text) {
  if (text == "atomic") return TYPE_ATOMIC;
  if (text == "sequence") return TYPE_SEQUENCE;
  if (text == "parallel") return TYPE_PARALLEL;
  return TYPE_UNKNOWN;
}

void Goal::addListener(GoalListener* listener) {
  if (listener) listeners_.push_back(listener);
}

// A listener added during the round is not in the copy and first hears the next one.
void Goal::notifyActivated() {
  notifying_ = true;
  // A copy: a listener may add listeners while it hears the news.
  std::vector<GoalListener*> listeners = listeners_;
  for (GoalListener* listener : listeners) listener->goalActivated(id_);
  notifying_ = false;
}
