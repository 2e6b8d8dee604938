#include "XmlUtils.h"

#include <vector>

#include "Data/AtomicFile.h"

namespace XmlUtils {

bool loadDocument(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding) {
  document.Clear();
  document.SetValue(path);
  std::vector<uint8_t> bytes;
  if (!readWholeFile(path, bytes, kMaxXmlFileBytes)) {
    document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, 0, 0, TIXML_ENCODING_UNKNOWN);
    return false;
  }
  // Same new-line folding as LoadFile (CR LF and a lone CR become LF), up to the first NUL.
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0; ++i) {
    if (bytes[i] == '\r') {
      text += '\n';
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      text += static_cast<char>(bytes[i]);
    }
  }
  if (text.empty()) {
    document.SetError(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
    return false;
  }
  // TinyXML steps over a UTF-8 lead byte's whole length even when the text ends inside it,
  // past the terminator; enough NULs behind the text stop it there.
  text.append(4, '\0');
  document.Parse(text.c_str(), 0, encoding);
  return !document.Error();
}

int queryBoolAttribute(const TiXmlElement* element, const char* name, bool* value) {
  const char* text = element ? element->Attribute(name) : 0;
  if (!text || !*text) return TIXML_NO_ATTRIBUTE;
  return element->QueryBoolAttribute(name, value);
}

std::string stringAttribute(const TiXmlElement* element, const char* name) {
  const char* value = element ? element->Attribute(name) : nullptr;
  return value ? value : "";
}

}  // namespace XmlUtils
