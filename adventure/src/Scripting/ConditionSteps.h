#ifndef KGE_ADVENTURE_CONDITION_STEPS_H
#define KGE_ADVENTURE_CONDITION_STEPS_H

#include <vector>

class ActionStep;
class Buffer;
class Condition;
class TiXmlElement;

// One branch of a Condition: a nested condition or a list of steps (one of the two is
// empty when the tree came from a file). Deleted directly by its Condition.
class ConditionSteps final {
 public:
  ConditionSteps() = default;
  // Only the branch element's first child counts: a `Condition` or an `ActionStep` list.
  explicit ConditionSteps(const TiXmlElement* branchElement);
  ~ConditionSteps();
  ConditionSteps(const ConditionSteps&) = delete;
  ConditionSteps& operator=(const ConditionSteps&) = delete;

  virtual void save(Buffer& buffer) const;
  // Fills a fresh branch.
  virtual void load(Buffer& buffer);

  Condition* getNested() const { return nested_; }
  const std::vector<ActionStep*>& getSteps() const { return steps_; }

 private:
  friend class Condition;
  void loadAtDepth(Buffer& buffer, int depth);

  Condition* nested_ = nullptr;      // owned
  std::vector<ActionStep*> steps_;   // owned
};

#endif
