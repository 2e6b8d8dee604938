/*
 * Owns heap-allocated conditions gathered from XML or from a saved buffer, where both ways of
 * filling append, so earlier entries stay in front.
 */
#include "Scripting/ActionList.h"

#include <tinyxml.h>

#include "Buffer.h"
#include "Scripting/Condition.h"

ActionList::~ActionList() {
  for (Condition* condition : conditions_) {
    delete condition;
  }
}

void ActionList::initFromXml(const TiXmlElement* element) {
  if (!element) {
    return;
  }
  for (const TiXmlElement* child = element->FirstChildElement("Condition"); child;
       child = child->NextSiblingElement("Condition")) {
    conditions_.push_back(new Condition(child));
  }
}

void ActionList::save(Buffer& buffer) const {
  buffer.writeInt(static_cast<int32_t>(conditions_.size()));
  for (const Condition* condition : conditions_) {
    condition->save(buffer);
  }
}

void ActionList::load(Buffer& buffer) {
  const int count = buffer.readBoundedCount();
  // The underrun test comes after each append, so the condition being read when the bytes run out
  // stays in the list.
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    Condition* condition = new Condition();
    condition->load(buffer);
    conditions_.push_back(condition);
  }
}
