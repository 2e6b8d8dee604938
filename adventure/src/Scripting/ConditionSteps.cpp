#include "Scripting/ConditionSteps.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"
#include "Utilities/RecordLimits.h"

ConditionSteps::ConditionSteps(const TiXmlElement* branchElement) {
  const TiXmlElement* first = branchElement ? branchElement->FirstChildElement() : nullptr;
  if (!first) {
    return;
  }
  if (first->ValueStr() == "Condition") {
    nested_ = new Condition(first);
  } else if (first->ValueStr() == "ActionStep") {
    for (const TiXmlElement* child = first->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
      steps_.push_back(ActionStep::fromXml(child));
    }
  }
}

ConditionSteps::~ConditionSteps() {
  for (ActionStep* step : steps_) {
    delete step;
  }
  delete nested_;
}

void ConditionSteps::save(Buffer& buffer) const {
  buffer.writeBool(nested_ != nullptr);
  if (nested_) {
    nested_->save(buffer);
  }
  buffer.writeInt(static_cast<int32_t>(steps_.size()));
  for (const ActionStep* step : steps_) {
    step->save(buffer);
  }
}

void ConditionSteps::load(Buffer& buffer) { loadAtDepth(buffer, 0); }

void ConditionSteps::loadAtDepth(Buffer& buffer, int depth) {
  if (buffer.readBool()) {
    if (depth >= RecordLimits::kMaxConditionDepth) {
      // A record this deep is corrupt; what follows cannot be trusted either.
      KGE_ASSERT(false && "ERROR: Saved condition is nested too deeply.");
      return;
    }
    nested_ = new Condition();
    nested_->loadAtDepth(buffer, depth + 1);
  }
  const int count = RecordLimits::readCount(buffer);
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    ActionStep* step = new ActionStep("");
    step->load(buffer);
    steps_.push_back(step);
  }
}
