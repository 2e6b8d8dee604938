#include "LabelManager.h"
#include "XmlUtils.h"

#include <tinyxml.h>

void LabelManager::load(const std::string& path) {
  labels_.clear();
  TiXmlDocument document;
  // Legacy encoding: attribute bytes stay as they are (the fonts index them directly).
  if (!XmlUtils::loadDocument(document, path, TIXML_ENCODING_LEGACY)) return;
  const TiXmlElement* root = document.FirstChildElement("Strings");
  if (!root) return;
  for (const TiXmlElement* label = root->FirstChildElement(); label; label = label->NextSiblingElement()) {
    const TiXmlAttribute* first = label->FirstAttribute();
    if (!first) continue;  // an element without attributes names no label
    labels_[first->Name()] = first->Value();
  }
}

std::string LabelManager::getLabel(const std::string& key) const {
  const auto found = labels_.find(key);
  if (found != labels_.end()) return found->second;
  return "error::label not found! -> " + key;
}
