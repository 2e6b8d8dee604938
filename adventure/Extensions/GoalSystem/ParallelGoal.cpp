/*
 * Activates every child in list order before telling its own listeners.
 */
#include "Extensions/GoalSystem/ParallelGoal.h"

void ParallelGoal::activate() {
  active_ = true;
  for (Goal* child : children_) child->activate();
  notifyActivated();
}
