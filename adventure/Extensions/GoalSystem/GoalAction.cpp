/*
 * Turns an XML element into an action whose attributes stay text until a getter converts them.
 */
#include "Extensions/GoalSystem/GoalAction.h"

#include <cstdlib>
#include <tinyxml.h>

#include "StringUtils.h"

// The element must not be null, and the caller owns the result.
GoalAction* GoalAction::fromXml(const TiXmlElement* element) {
  GoalAction* action = new GoalAction(element->ValueStr());
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
    action->parameters_[a->NameTStr()] = a->ValueStr();
  }
  return action;
}

// Text "12" gives 12 and "abc" gives 0, while a stored "-1" looks the same as an absent key.
int GoalAction::getIntParameter(const std::string& key) const {
  auto found = parameters_.find(key);
  return found == parameters_.end() ? -1 : std::atoi(found->second.c_str());
}

bool GoalAction::getBoolParameter(const std::string& key) const {
  auto found = parameters_.find(key);
  return found != parameters_.end() && StringUtils::toBool(found->second);
}
