#ifndef KGE_GOAL_ACTION_LIST_H
#define KGE_GOAL_ACTION_LIST_H

#include <vector>

class GoalAction;
class TiXmlElement;

// The actions of an OnActivated or OnFinished element, in file order.
class GoalActionList {
 public:
  GoalActionList() = default;
  ~GoalActionList();
  GoalActionList(const GoalActionList&) = delete;
  GoalActionList& operator=(const GoalActionList&) = delete;

  // Every child element becomes one action.
  static GoalActionList* fromXml(const TiXmlElement* element);
  const std::vector<GoalAction*>& getActions() const { return actions_; }

 private:
  std::vector<GoalAction*> actions_;  // owned
};

#endif
