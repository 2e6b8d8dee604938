#include "ExtraClasses/InteractiveActionArea.h"

#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActionAreaListener.h"
#include "Buffer.h"
#include "Scripting/ActionStep.h"
#include "Utilities/RecordLimits.h"

InteractiveActionArea::InteractiveActionArea(ActionAreaListener* listener)
    : ActionArea(listener) {}

InteractiveActionArea::~InteractiveActionArea() {
  for (ActionStep* step : steps_) {
    delete step;
  }
}

void InteractiveActionArea::save(Buffer& buffer) {
  saveExtendedHead(buffer);
  buffer.writeInt(static_cast<int32_t>(steps_.size()));
  for (const ActionStep* step : steps_) {
    step->save(buffer);
  }
}

void InteractiveActionArea::load(Buffer& buffer) {
  loadExtendedHead(buffer);
  const int count = RecordLimits::readCount(buffer);
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    ActionStep* step = new ActionStep("");
    step->load(buffer);
    steps_.push_back(step);
  }
}

void InteractiveActionArea::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "InteractiveActionArea - xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  readExtendedAttributes(element);
  const TiXmlElement* first = element->FirstChildElement();
  if (!first || first->ValueStr() != "ActionStep") {
    return;
  }
  for (const TiXmlElement* child = first->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    steps_.push_back(ActionStep::fromXml(child));
  }
}

void InteractiveActionArea::onMouseDown(ElementMouseEvent*) {
  if (areaListener_) {
    areaListener_->extendedAreaClicked(id_, subType_, this);
  }
}
