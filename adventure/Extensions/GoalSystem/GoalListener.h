#ifndef KGE_GOAL_LISTENER_H
#define KGE_GOAL_LISTENER_H

// Hears about goals of the goal tree.
class GoalListener {
 public:
  virtual ~GoalListener() = default;
  // By a goal once it and the children it starts are active; children tell first.
  virtual void goalActivated(int goalId) = 0;
  // Reserved for a finished goal; nothing sends it yet.
  virtual void goalFinished(int goalId) = 0;
};

#endif
