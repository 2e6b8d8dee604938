/*
 * Fills the adventure part of a goal from its XML element and frees the two action lists it owns.
 */
#include "Extensions/GoalSystem/AdventureGoal.h"

#include <tinyxml.h>

#include "Extensions/GoalSystem/GoalActionList.h"

AdventureGoal::~AdventureGoal() {
  delete onActivated_;
  delete onFinished_;
}

void AdventureGoal::readAdventureData(const TiXmlElement* element) {
  if (!element) return;
  // A missing or non-numeric value sets the field back to -1, so a second read leaves no old
  // number behind.
  if (element->QueryIntAttribute("level", &level_) != TIXML_SUCCESS) level_ = -1;
  if (element->QueryIntAttribute("location", &location_) != TIXML_SUCCESS) location_ = -1;
  if (element->QueryIntAttribute("ownerLocation", &ownerLocation_) != TIXML_SUCCESS) ownerLocation_ = -1;
  if (const TiXmlElement* list = element->FirstChildElement("OnActivated")) {
    // A list from an earlier read is freed before its pointer is replaced.
    delete onActivated_;
    onActivated_ = GoalActionList::fromXml(list);
  }
  if (const TiXmlElement* list = element->FirstChildElement("OnFinished")) {
    delete onFinished_;
    onFinished_ = GoalActionList::fromXml(list);
  }
}
