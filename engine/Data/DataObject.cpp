/*
 * Holds single int, float, bool and string values that are built from an XML value attribute and
 * pass through a Buffer without a type tag, so reads must follow the order of the writes. Each
 * fromXml returns a new object for the caller to own, falling back to a fixed value when the
 * element is null or the attribute is missing or unreadable.
 */
#include "DataObject.h"

#include <tinyxml.h>

#include "Buffer.h"
#include "XmlUtils.h"

DataObjectInt* DataObjectInt::fromXml(const TiXmlElement* element) {
  int value = -1;
  if (!element || element->QueryIntAttribute("value", &value) != TIXML_SUCCESS) value = -1;
  return new DataObjectInt(value);
}

void DataObjectInt::writeToBuffer(Buffer* buffer) { buffer->writeInt(value_); }
void DataObjectInt::readFromBuffer(Buffer* buffer) { value_ = buffer->readInt(); }

DataObjectFloat* DataObjectFloat::fromXml(const TiXmlElement* element) {
  float value = -1.0f;
  if (!element || element->QueryFloatAttribute("value", &value) != TIXML_SUCCESS) value = -1.0f;
  return new DataObjectFloat(value);
}

void DataObjectFloat::writeToBuffer(Buffer* buffer) { buffer->writeFloat(value_); }
void DataObjectFloat::readFromBuffer(Buffer* buffer) { value_ = buffer->readFloat(); }

DataObjectBool* DataObjectBool::fromXml(const TiXmlElement* element) {
  bool value = false;
  // The helper reports an empty attribute as missing before TinyXML converts it.
  if (!element || XmlUtils::queryBoolAttribute(element, "value", &value) != TIXML_SUCCESS) value = false;
  return new DataObjectBool(value);
}

void DataObjectBool::writeToBuffer(Buffer* buffer) { buffer->writeBool(value_); }
void DataObjectBool::readFromBuffer(Buffer* buffer) { value_ = buffer->readBool(); }

DataObjectString* DataObjectString::fromXml(const TiXmlElement* element) {
  std::string value;
  if (!element || element->QueryStringAttribute("value", &value) != TIXML_SUCCESS) value.clear();
  return new DataObjectString(value);
}

// Text beyond 32767 bytes comes back cut, as writeString limits it.
void DataObjectString::writeToBuffer(Buffer* buffer) { buffer->writeString(value_); }
void DataObjectString::readFromBuffer(Buffer* buffer) { value_ = buffer->readString(); }
