/*
 * Ties an expression to two owned branches and recurses through ConditionSteps, whose branches may
 * hold further conditions; the record is expression, true branch, false branch, and loading reads
 * it in that order.
 */
#include "Scripting/Condition.h"

#include <tinyxml.h>

#include "Buffer.h"
#include "Scripting/ConditionSteps.h"

Condition::Condition(const TiXmlElement* element) {
  if (element) {
    element->QueryStringAttribute("conditionString", &conditionString_);
  }
  trueSteps_ = new ConditionSteps(element ? element->FirstChildElement("True") : nullptr);
  falseSteps_ = new ConditionSteps(element ? element->FirstChildElement("False") : nullptr);
}

Condition::~Condition() {
  delete trueSteps_;
  delete falseSteps_;
}

void Condition::save(Buffer& buffer) const {
  buffer.writeString(conditionString_);
  // A condition made for loading but never loaded still writes two empty branches.
  const ConditionSteps empty;
  (trueSteps_ ? trueSteps_ : &empty)->save(buffer);
  (falseSteps_ ? falseSteps_ : &empty)->save(buffer);
}

void Condition::load(Buffer& buffer) { loadAtDepth(buffer, 0); }

void Condition::loadAtDepth(Buffer& buffer, int depth) {
  conditionString_ = buffer.readString();
  // Loading a branch appends steps, so each old branch is replaced by a new one. The depth passes
  // through unchanged because ConditionSteps adds the level.
  delete trueSteps_;
  trueSteps_ = new ConditionSteps();
  trueSteps_->loadAtDepth(buffer, depth);
  delete falseSteps_;
  falseSteps_ = new ConditionSteps();
  falseSteps_->loadAtDepth(buffer, depth);
}
