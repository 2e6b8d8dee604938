/*
 * Keeps the one condition that belongs to an area, taken from XML or a saved record, and reports a
 * click without running it here.
 */
#include "ExtraClasses/ConditionActionArea.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "Scripting/Condition.h"

ConditionActionArea::ConditionActionArea(ActionAreaListener* listener) : ActionArea(listener) {}

ConditionActionArea::~ConditionActionArea() { delete condition_; }

void ConditionActionArea::save(Buffer& buffer) {
  saveExtendedHead(buffer);
  if (condition_) {
    condition_->save(buffer);
  } else {
    // The record always carries a condition; an empty one runs nothing.
    Condition().save(buffer);
  }
}

void ConditionActionArea::load(Buffer& buffer) {
  loadExtendedHead(buffer);
  // The new condition is read completely before the old one goes, and after the head, in the order
  // save wrote them.
  Condition* condition = new Condition();
  condition->load(buffer);
  delete condition_;
  condition_ = condition;
}

void ConditionActionArea::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "ConditionActionArea - xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  readExtendedAttributes(element);
  // Only the first child element counts; without one, a condition already held stays.
  if (const TiXmlElement* first = element->FirstChildElement()) {
    delete condition_;
    condition_ = new Condition(first);
  }
}

void ConditionActionArea::onMouseDown(ElementMouseEvent*) { reportExtendedClick(); }
