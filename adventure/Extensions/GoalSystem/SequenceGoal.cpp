/*
 * Activates the first child, if any, before telling its own listeners.
 */
#include "Extensions/GoalSystem/SequenceGoal.h"

void SequenceGoal::activate() {
  active_ = true;
  if (!children_.empty()) children_.front()->activate();
  notifyActivated();
}
