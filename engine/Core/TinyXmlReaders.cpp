/*
 * Lets TinyXML attribute queries return Color and Rect values. A missing attribute leaves the
 * output untouched, while malformed text still reports success with the parser's default.
 */
#include "TinyXmlReaders.h"

#include "StringUtils.h"

template <>
int TiXmlElement::QueryValueAttribute<Color>(const std::string& name, Color* outValue) const {
  const TiXmlAttribute* attribute = attributeSet.Find(name);
  if (!attribute) return TIXML_NO_ATTRIBUTE;
  *outValue = StringUtils::parseColor(attribute->ValueStr());
  return TIXML_SUCCESS;
}

template <>
int TiXmlElement::QueryValueAttribute<Rect>(const std::string& name, Rect* outValue) const {
  const TiXmlAttribute* attribute = attributeSet.Find(name);
  if (!attribute) return TIXML_NO_ATTRIBUTE;
  Rect parsed = StringUtils::parseRect(attribute->ValueStr());
  // The text holds four numbers and no z, so the caller's z is kept.
  parsed.z = outValue->z;
  *outValue = parsed;
  return TIXML_SUCCESS;
}
