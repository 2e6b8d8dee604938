#ifndef KGE_ADVENTURE_CONDITION_H
#define KGE_ADVENTURE_CONDITION_H

#include <string>

class Buffer;
class ConditionSteps;
class TiXmlElement;

// An expression over the player's variables with a true and a false branch.
class Condition {
 public:
  // For the loaders: empty expression, no branches until load().
  Condition() = default;
  // Builds the tree from a `Condition` element; a missing branch becomes an empty one.
  explicit Condition(const TiXmlElement* element);
  virtual ~Condition();
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;

  virtual void save(Buffer& buffer) const;
  virtual void load(Buffer& buffer);

  const std::string& getConditionString() const { return conditionString_; }
  // Null only before a default-made condition is loaded.
  ConditionSteps* getTrueSteps() const { return trueSteps_; }
  ConditionSteps* getFalseSteps() const { return falseSteps_; }

 private:
  friend class ConditionSteps;
  void loadAtDepth(Buffer& buffer, int depth);

  std::string conditionString_;
  ConditionSteps* trueSteps_ = nullptr;   // owned
  ConditionSteps* falseSteps_ = nullptr;  // owned
};

#endif
