/*
 * Fills an area's list of steps from XML or a saved record and reports a click without running the
 * steps here.
 */
#include "ExtraClasses/InteractiveActionArea.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "Scripting/ActionStep.h"

InteractiveActionArea::InteractiveActionArea(ActionAreaListener* listener)
    : ActionArea(listener) {}

InteractiveActionArea::~InteractiveActionArea() { ActionStep::deleteList(steps_); }

void InteractiveActionArea::save(Buffer& buffer) {
  saveExtendedHead(buffer);
  ActionStep::saveList(buffer, steps_);
}

void InteractiveActionArea::load(Buffer& buffer) {
  loadExtendedHead(buffer);
  ActionStep::loadList(buffer, steps_);
}

void InteractiveActionArea::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "InteractiveActionArea - xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  readExtendedAttributes(element);
  const TiXmlElement* first = element->FirstChildElement();
  // The test looks at the first child alone: if another tag comes first, no steps are read, even
  // when an ActionStep follows it.
  if (!first || first->ValueStr() != "ActionStep") {
    return;
  }
  ActionStep::readList(first, steps_);
}

void InteractiveActionArea::onMouseDown(ElementMouseEvent*) { reportExtendedClick(); }
