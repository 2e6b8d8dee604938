/*
 * Builds and owns the actions of one list element.
 */
#include "Extensions/GoalSystem/GoalActionList.h"

#include <tinyxml.h>

#include "Extensions/GoalSystem/GoalAction.h"

GoalActionList::~GoalActionList() {
  for (GoalAction* action : actions_) delete action;
}

// The element must not be null; one without children gives an empty list, which the caller owns.
GoalActionList* GoalActionList::fromXml(const TiXmlElement* element) {
  GoalActionList* list = new GoalActionList();
  for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    list->actions_.push_back(GoalAction::fromXml(child));
  }
  return list;
}
