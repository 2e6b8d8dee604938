/*
 * Moves script steps between XML, memory and the save buffer. The list helpers create heap steps
 * that the caller's vector then owns, and deleteList frees them. A step's record is its name, a
 * pair count and then key and value in turn, and save and load must keep the same layout. The
 * getters turn the stored text into numbers or flags only when asked.
 */
#include "Scripting/ActionStep.h"

#include <cstdint>
#include <cstdlib>
#include <tinyxml.h>

#include "Buffer.h"
#include "StringUtils.h"

ActionStep::ActionStep(const std::string& name) : name_(name) {}

ActionStep* ActionStep::fromXml(const TiXmlElement* element) {
  ActionStep* step = new ActionStep(element->ValueStr());
  for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
       attribute = attribute->Next()) {
    // The map sorts by key, so attribute order is kept neither in memory nor in the saved record.
    step->parameters_[attribute->Name()] = attribute->ValueStr();
  }
  return step;
}

void ActionStep::readList(const TiXmlElement* listElement, std::vector<ActionStep*>& steps) {
  for (const TiXmlElement* child = listElement->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    steps.push_back(fromXml(child));
  }
}

void ActionStep::saveList(Buffer& buffer, const std::vector<ActionStep*>& steps) {
  buffer.writeInt(static_cast<int32_t>(steps.size()));
  for (const ActionStep* step : steps) {
    step->save(buffer);
  }
}

void ActionStep::loadList(Buffer& buffer, std::vector<ActionStep*>& steps) {
  const int count = buffer.readBoundedCount();
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    ActionStep* step = new ActionStep("");
    step->load(buffer);
    steps.push_back(step);
  }
}

void ActionStep::deleteList(std::vector<ActionStep*>& steps) {
  for (ActionStep* step : steps) {
    delete step;
  }
  steps.clear();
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
  const int count = buffer.readBoundedCount();
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    // The key is read in its own statement because the two reads must happen in the order they
    // were written.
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
  // The default covers only a missing key: "12px" gives 12, while a present but empty text gives
  // 0.
  return found == parameters_.end() ? defaultValue : std::atoi(found->second.c_str());
}

bool ActionStep::getBoolParameter(const std::string& key) const {
  auto found = parameters_.find(key);
  return found != parameters_.end() && StringUtils::toBool(found->second);
}
