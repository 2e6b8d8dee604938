#ifndef KGE_COMPOSITE_GOAL_H
#define KGE_COMPOSITE_GOAL_H

#include "Extensions/GoalSystem/Goal.h"

// A goal with children; the sequence and parallel kinds say how they start.
class CompositeGoal : public Goal {
 public:
  CompositeGoal(int id, Goal* parent) : Goal(id, parent) {}
  void activate() override {}
};

#endif
