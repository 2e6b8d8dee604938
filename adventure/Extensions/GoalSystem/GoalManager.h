#ifndef KGE_GOAL_MANAGER_H
#define KGE_GOAL_MANAGER_H

#include <map>
#include <string>
#include <vector>

class Goal;
class GoalListener;
class TiXmlElement;

// Reads the goal tree from a goal file and keeps every goal with a valid, new id.
class GoalManager {
 public:
  // (goal id, the Goal element, the parent or null) -> the new goal.
  typedef Goal* (*Generator)(int goalId, const TiXmlElement* element, Goal* parent);

  GoalManager() = default;
  // Deletes the trees it read.
  ~GoalManager();
  GoalManager(const GoalManager&) = delete;
  GoalManager& operator=(const GoalManager&) = delete;

  void registerGenerator(const std::string& type, Generator generator);
  // "atomic" and "sequence" make an AESequenceGoal, "parallel" an AEParallelGoal.
  void registerAdventureGenerators();
  void loadFromFile(const std::string& fileName);
  // Null for a null element or a type without a generator (both reported).
  Goal* createGoal(const std::string& type, int id, const TiXmlElement* element, Goal* parent);
  // Every registered goal gets the listener; null is not added.
  void addListenerToAllGoals(GoalListener* listener);
  // Null (reported) for an unknown id.
  Goal* getGoal(int goalId) const;

  const std::map<int, Goal*>& getGoals() const { return goals_; }

 private:
  // Reads a Goal element and its Goal siblings; returns nothing, registers what it made.
  void readGoals(const TiXmlElement* first, Goal* parent);

  std::map<int, Goal*> goals_;  // not owned: the trees own their goals
  std::map<std::string, Generator> generators_;
  std::vector<Goal*> roots_;  // owned top-level goals
};

#endif
