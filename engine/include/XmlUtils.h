#ifndef KGE_XML_UTILS_H
#define KGE_XML_UTILS_H

#include <string>
#include <tinyxml.h>

// The one way the project opens an XML file and reads boolean and optional text attributes.
namespace XmlUtils {

// The largest XML file loadDocument takes.
const long kMaxXmlFileBytes = 16L * 1024 * 1024;

// Like TiXmlDocument::LoadFile, but only for an existing regular file of at most
// kMaxXmlFileBytes (a folder or a huge file would make TinyXML allocate its bogus size).
// False for anything else (the document then holds no nodes) and for a parse error.
bool loadDocument(TiXmlDocument& document, const std::string& path,
                  TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);

// TiXmlElement::QueryBoolAttribute, except that an empty value counts as absent (TinyXML asserts on it): TIXML_NO_ATTRIBUTE and
// the destination left alone.
int queryBoolAttribute(const TiXmlElement* element, const char* name, bool* value);

// The attribute's text; empty when the element or the attribute is missing.
std::string stringAttribute(const TiXmlElement* element, const char* name);

}  // namespace XmlUtils

#endif
