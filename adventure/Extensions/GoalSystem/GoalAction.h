#ifndef KGE_GOAL_ACTION_H
#define KGE_GOAL_ACTION_H

#include <map>
#include <string>

class TiXmlElement;

// One action of a goal's OnActivated or OnFinished list: the element's tag and attributes.
class GoalAction {
 public:
  explicit GoalAction(const std::string& name) : name_(name) {}
  static GoalAction* fromXml(const TiXmlElement* element);

  const std::string& getName() const { return name_; }
  // atoi of the text; -1 when absent.
  int getIntParameter(const std::string& key) const;
  // True only for "1", "true", "yes"; false when absent.
  bool getBoolParameter(const std::string& key) const;
  const std::map<std::string, std::string>& getParameters() const { return parameters_; }

 private:
  std::string name_;
  std::map<std::string, std::string> parameters_;
};

#endif
