#ifndef KGE_SEQUENCE_GOAL_H
#define KGE_SEQUENCE_GOAL_H

#include "Extensions/GoalSystem/CompositeGoal.h"

// Starts its first child only (an atomic goal is a sequence without children).
class SequenceGoal : public CompositeGoal {
 public:
  SequenceGoal(int id, Goal* parent) : CompositeGoal(id, parent) {}
  void activate() override;
};

#endif
