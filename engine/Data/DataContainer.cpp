/*
 * Keeps objects by key and owns them, deleting them on removal and destruction. Writing and
 * reading walk the map in its own order and store no keys, so a reader needs the same keys and
 * object types as the writer had.
 */
#include "DataContainer.h"

#include "DataObject.h"

DataContainer::~DataContainer() {
  for (auto& keyed : objects_) delete keyed.second;
}

void DataContainer::writeToBuffer(Buffer* buffer) {
  for (auto& keyed : objects_) keyed.second->writeToBuffer(buffer);
}

void DataContainer::readFromBuffer(Buffer* buffer) {
  for (auto& keyed : objects_) keyed.second->readFromBuffer(buffer);
}

// Takes ownership of object. A key in use keeps its old object, so pointers from getObject stay
// valid, and the new one is deleted.
void DataContainer::setObject(const std::string& key, DataObject* object) {
  if (!object) return;
  auto found = objects_.find(key);
  if (found != objects_.end()) {
    // Setting the same object again must not delete the one the map holds.
    if (found->second != object) delete object;
    return;
  }
  objects_[key] = object;
}

void DataContainer::removeObject(const std::string& key) {
  auto found = objects_.find(key);
  if (found == objects_.end()) return;
  delete found->second;
  objects_.erase(found);
}

DataObject* DataContainer::getObject(const std::string& key) const {
  if (key.empty()) return nullptr;
  auto found = objects_.find(key);
  return found == objects_.end() ? nullptr : found->second;
}

namespace {

template <typename Kind, typename Value>
void setTyped(BaseDataContainer& container, const std::string& key, const Value& value) {
  // Changes the value in place, because setObject would keep the old object and drop a new one.
  if (Kind* existing = dynamic_cast<Kind*>(container.getObject(key))) {
    existing->setValue(value);
    return;
  }
  container.setObject(key, new Kind(value));
}

}  // namespace

void BaseDataContainer::setInt(const std::string& key, int value) {
  setTyped<DataObjectInt>(*this, key, value);
}

void BaseDataContainer::setFloat(const std::string& key, float value) {
  setTyped<DataObjectFloat>(*this, key, value);
}

void BaseDataContainer::setString(const std::string& key, const std::string& value) {
  setTyped<DataObjectString>(*this, key, value);
}

void BaseDataContainer::setBool(const std::string& key, bool value) {
  setTyped<DataObjectBool>(*this, key, value);
}

bool BaseDataContainer::getBool(const std::string& key, bool defaultValue) const {
  // An object of another type counts as missing.
  const DataObjectBool* stored = dynamic_cast<const DataObjectBool*>(getObject(key));
  return stored ? stored->getValue() : defaultValue;
}
