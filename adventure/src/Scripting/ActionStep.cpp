#include "Scripting/ActionStep.h"

#include <cstdlib>
#include <tinyxml.h>

#include "Buffer.h"
#include "Utilities/RecordLimits.h"
#include "StringUtils.h"

ActionStep::ActionStep(const std::string& name) : name_(name) {}

ActionStep* ActionStep::fromXml(const TiXmlElement* element) {
  ActionStep* step = new ActionStep(element->ValueStr());
  for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
       attribute = attribute->Next()) {
    step->parameters_[attribute->Name()] = attribute->ValueStr();
  }
  return step;
}

void ActionStep::save(Buffer& buffer) const {
  buffer.writeString(name_);
  buffer.writeInt(static_cast<int32_t>(parameters_.size()));
  for (const auto& parameter : parameters_) {
    buffer.writeString(parameter.first);
    buffer.writeString(parameter.second);
  }
}

void ActionStep::load(Buffer& buffer) {
  name_ = buffer.readString();
  const int count = RecordLimits::readCount(buffer);
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    std::string key = buffer.readString();
    parameters_[key] = buffer.readString();
  }
}

std::string ActionStep::getParameter(const std::string& key,
                                     const std::string& defaultValue) const {
  auto found = parameters_.find(key);
  return found == parameters_.end() ? defaultValue : found->second;
}

int ActionStep::getIntParameter(const std::string& key, int defaultValue) const {
  auto found = parameters_.find(key);
  return found == parameters_.end() ? defaultValue : std::atoi(found->second.c_str());
}

bool ActionStep::getBoolParameter(const std::string& key) const {
  auto found = parameters_.find(key);
  return found != parameters_.end() && StringUtils::toBool(found->second);
}
