#ifndef KGE_GOAL_H
#define KGE_GOAL_H

#include <string>
#include <vector>

#include "Extensions/GoalSystem/GoalListener.h"
#include "ReferenceCountable.h"

// A node of the goal tree. A goal made with a parent has the parent as its first listener.
class Goal : public ReferenceCountable, public GoalListener {
 public:
  enum Type { TYPE_UNKNOWN = -1, TYPE_ATOMIC = 0, TYPE_SEQUENCE = 1, TYPE_PARALLEL = 2 };

  Goal(int id, Goal* parent);
  // Deletes the children (the tree owns its goals).
  ~Goal() override;
  Goal(const Goal&) = delete;
  Goal& operator=(const Goal&) = delete;

  // A parent's own reaction to a child's activation: none.
  void goalActivated(int goalId) override { (void)goalId; }
  void goalFinished(int goalId) override { (void)goalId; }
  virtual void activate() = 0;

  // "atomic" 0, "sequence" 1, "parallel" 2, anything else -1.
  static int typeFromText(const std::string& text);

  int getId() const { return id_; }
  int getType() const { return type_; }
  void setType(int type) { type_ = type; }
  bool isActive() const { return active_; }
  bool isNotifying() const { return notifying_; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const std::vector<Goal*>& getChildren() const { return children_; }
  void addChild(Goal* child) { children_.push_back(child); }
  // Null is not added.
  void addListener(GoalListener* listener);
  const std::vector<GoalListener*>& getListeners() const { return listeners_; }

 protected:
  // Tells every listener, in order, that this goal is active.
  void notifyActivated();

  int id_;
  int type_ = TYPE_UNKNOWN;
  bool active_ = false;
  bool notifying_ = false;
  std::string name_;
  std::vector<Goal*> children_;          // owned, in file order
  std::vector<GoalListener*> listeners_;  // not owned
};

#endif
