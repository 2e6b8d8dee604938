/*
 * Keeps one serialized Buffer per location id, so a location can be destroyed and a new one later
 * given its state. buildFromJourney or load fills the set; after that, saveLocation and
 * restoreLocation act only on ids already in it. save and load nest the whole set inside another
 * buffer, each entry as its id and bytes.
 */
#include "Logic/RestorePoint.h"

#include <cstdio>
#include <tinyxml.h>
#include <vector>

#include "Assert.h"
#include "BaseClases/AdventureLocation.h"
#include "Buffer.h"
#include "Logic/JourneyManager.h"
#include "XmlUtils.h"

RestorePoint::~RestorePoint() { clear(); }

void RestorePoint::clear() {
  for (auto& entry : buffers_) delete entry.second;
  buffers_.clear();
}

// Takes ownership of buffer and frees any earlier one under the same id.
void RestorePoint::store(int locationId, Buffer* buffer) {
  auto found = buffers_.find(locationId);
  if (found != buffers_.end()) {
    delete found->second;
    found->second = buffer;
    return;
  }
  buffers_[locationId] = buffer;
}

void RestorePoint::buildFromJourney() {
  JourneyManager* journey = JourneyManager::getSingleton();
  for (const LocationDescriptor* descriptor : journey->getDescriptors()) {
    AdventureLocation* location = journey->createTemporaryLocation(descriptor->getId());
    if (!location) continue;
    std::string path = descriptor->getAttribute("path");
    location->setPath(path);
    // The two parts are joined without a separator: "rooms/" and "hall.xml" give "rooms/hall.xml".
    std::string fileName = path + descriptor->getAttribute("fileName");

    TiXmlDocument document;
    // Parsed here only to test the file; loadFromXml is given the name and not this document.
    if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
      std::printf("%s- DOESN'T EXIST\n", fileName.c_str());
      std::fflush(stdout);
    } else {
      location->loadFromXml(fileName);
      Buffer* buffer = new Buffer();
      location->save(*buffer);
      store(descriptor->getId(), buffer);
    }
    journey->destroyTemporaryLocation(location);
  }
}

void RestorePoint::saveLocation(AdventureLocation* location) {
  if (!location) {
    KGE_ASSERT(false && "Location pointer is NULL.");
    return;
  }
  Buffer* buffer = getBuffer(location->getId());
  if (!buffer) return;
  buffer->clear();
  location->save(*buffer);
}

void RestorePoint::restoreLocation(AdventureLocation* location) {
  if (!location) {
    KGE_ASSERT(false && "Location pointer is NULL.");
    return;
  }
  Buffer* buffer = getBuffer(location->getId());
  if (!buffer) return;
  // An earlier load leaves the read position past the data, so each restore starts again from the
  // front.
  buffer->rewind();
  location->load(*buffer);
}

Buffer* RestorePoint::getBuffer(int locationId) const {
  auto found = buffers_.find(locationId);
  return found == buffers_.end() ? nullptr : found->second;
}

void RestorePoint::save(Buffer& buffer) const {
  buffer.writeInt(static_cast<int32_t>(buffers_.size()));
  for (const auto& entry : buffers_) {
    buffer.writeInt(entry.first);
    const uint8_t* data = entry.second->getData();
    std::vector<uint8_t> bytes(data, data + entry.second->getByteSize());
    buffer.writeBytes(bytes);
  }
}

void RestorePoint::load(Buffer& buffer) {
  // Cleared first, so a count of zero or less leaves an empty set.
  clear();
  int count = buffer.readInt();
  if (count <= 0) return;
  // Every entry takes at least 8 bytes (its id and its length).
  if (count > buffer.bytesLeft() / 8) count = buffer.bytesLeft() / 8;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    int locationId = buffer.readInt();
    buffer.readBytes(bytes);
    Buffer* location = new Buffer();
    location->assign(bytes.data(), static_cast<int>(bytes.size()));
    store(locationId, location);
  }
}
