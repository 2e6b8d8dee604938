#ifndef KGE_ADVENTURE_GOAL_HANDLER_H
#define KGE_ADVENTURE_GOAL_HANDLER_H

// A base of every location that the goal system could talk to. No goal ever does, so it
// carries no operations and no data.
class GoalHandler {
 public:
  virtual ~GoalHandler() = default;
};

#endif
