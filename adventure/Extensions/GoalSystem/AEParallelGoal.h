/*
 * Joins the adventure data of a goal with parallel activation; the adventure part starts at its
 * defaults and is filled later by readAdventureData.
 */
#ifndef KGE_AE_PARALLEL_GOAL_H
#define KGE_AE_PARALLEL_GOAL_H

#include "Extensions/GoalSystem/AdventureGoal.h"
#include "Extensions/GoalSystem/ParallelGoal.h"

// The goal made for "parallel".
class AEParallelGoal : public AdventureGoal, public ParallelGoal {
 public:
  AEParallelGoal(int id, Goal* parent) : ParallelGoal(id, parent) {}
};

#endif
