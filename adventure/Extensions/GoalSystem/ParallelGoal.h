/*
 * Declares the composite goal whose activation is passed down to its whole list of children.
 */
#ifndef KGE_PARALLEL_GOAL_H
#define KGE_PARALLEL_GOAL_H

#include "Extensions/GoalSystem/CompositeGoal.h"

// Starts every child at once.
class ParallelGoal : public CompositeGoal {
 public:
  ParallelGoal(int id, Goal* parent) : CompositeGoal(id, parent) {}
  void activate() override;
};

#endif
