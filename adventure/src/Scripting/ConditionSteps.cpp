/*
 * Builds, saves and loads one branch of a condition tree, recursing through Condition when another
 * condition is nested. The record is a flag, the nested condition if the flag is set, then a step
 * list written in either case. Loading counts the depth so that a damaged record cannot recurse
 * without limit.
 */
#include "Scripting/ConditionSteps.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"

namespace {

// Deepest nesting of conditions a saved record may hold.
const int kMaxConditionDepth = 64;

}  // namespace

ConditionSteps::ConditionSteps(const TiXmlElement* branchElement) {
  const TiXmlElement* first = branchElement ? branchElement->FirstChildElement() : nullptr;
  if (!first) {
    return;
  }
  if (first->ValueStr() == "Condition") {
    nested_ = new Condition(first);
  } else if (first->ValueStr() == "ActionStep") {
    // This element only wraps the list; a PlaySfx child becomes a step named PlaySfx.
    ActionStep::readList(first, steps_);
  }
}

ConditionSteps::~ConditionSteps() {
  ActionStep::deleteList(steps_);
  delete nested_;
}

void ConditionSteps::save(Buffer& buffer) const {
  buffer.writeBool(nested_ != nullptr);
  if (nested_) {
    nested_->save(buffer);
  }
  ActionStep::saveList(buffer, steps_);
}

void ConditionSteps::load(Buffer& buffer) { loadAtDepth(buffer, 0); }

void ConditionSteps::loadAtDepth(Buffer& buffer, int depth) {
  if (buffer.readBool()) {
    // The outermost branch has depth 0, so a chain of 64 nested conditions loads and the 65th is
    // refused.
    if (depth >= kMaxConditionDepth) {
      // A record this deep is corrupt; what follows cannot be trusted either.
      KGE_ASSERT(false && "ERROR: Saved condition is nested too deeply.");
      return;
    }
    nested_ = new Condition();
    nested_->loadAtDepth(buffer, depth + 1);
  }
  ActionStep::loadList(buffer, steps_);
}
