#ifndef KGE_AE_SEQUENCE_GOAL_H
#define KGE_AE_SEQUENCE_GOAL_H

#include "Extensions/GoalSystem/AdventureGoal.h"
#include "Extensions/GoalSystem/SequenceGoal.h"

// The goal made for "atomic" and "sequence".
class AESequenceGoal : public AdventureGoal, public SequenceGoal {
 public:
  AESequenceGoal(int id, Goal* parent) : SequenceGoal(id, parent) {}
};

#endif
