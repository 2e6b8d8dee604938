#ifndef KGE_ADVENTURE_GOAL_H
#define KGE_ADVENTURE_GOAL_H

class GoalActionList;
class TiXmlElement;

// What an adventure adds to a goal: where it belongs and what happens when it starts or ends.
class AdventureGoal {
 public:
  AdventureGoal() = default;
  virtual ~AdventureGoal();
  AdventureGoal(const AdventureGoal&) = delete;
  AdventureGoal& operator=(const AdventureGoal&) = delete;

  // level, location, ownerLocation (-1 when absent), OnActivated, OnFinished.
  void readAdventureData(const TiXmlElement* element);

  int getLevel() const { return level_; }
  int getLocation() const { return location_; }
  int getOwnerLocation() const { return ownerLocation_; }
  // Null when the goal has no such element.
  GoalActionList* getOnActivated() const { return onActivated_; }
  GoalActionList* getOnFinished() const { return onFinished_; }

 protected:
  int level_ = -1;
  int location_ = -1;
  int ownerLocation_ = -1;
  GoalActionList* onActivated_ = nullptr;  // owned
  GoalActionList* onFinished_ = nullptr;   // owned
};

#endif
