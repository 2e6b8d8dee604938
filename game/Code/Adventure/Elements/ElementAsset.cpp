/*
 * Reads an element's XML asset file into plain structures that renderers pick from. load resets
 * the object, opens the document, reads the particle type from the root and then fills a structure
 * for each child element it finds, setting the matching flag. Attributes that are absent keep the
 * defaults of the structures.
 */
#include "Adventure/Elements/ElementAsset.h"

#include <tinyxml.h>

#include "XmlUtils.h"

namespace {

// A missing attribute leaves out as it was.
void readText(const TiXmlElement* element, const char* name, std::string& out) {
  const char* text = element->Attribute(name);
  if (text) out = text;
}

void readBool(const TiXmlElement* element, const char* name, bool& out) {
  XmlUtils::queryBoolAttribute(element, name, &out);
}

// A scale of 0 is ignored like a missing one, so the default stays and the picture does not shrink
// to nothing.
void readScale(const TiXmlElement* element, const char* name, float& out) {
  double value = 0.0;
  if (element->QueryDoubleAttribute(name, &value) == TIXML_SUCCESS && value != 0.0) {
    out = static_cast<float>(value);
  }
}

void readXmlAnimation(const TiXmlElement* element, XmlAnimationAsset& out) {
  readText(element, "fileName", out.fileName);
  element->QueryIntAttribute("posX", &out.posX);
  element->QueryIntAttribute("posY", &out.posY);
  const bool hasWidth = element->QueryIntAttribute("width", &out.width) == TIXML_SUCCESS;
  const bool hasHeight = element->QueryIntAttribute("height", &out.height) == TIXML_SUCCESS;
  // Centring needs both sizes: a width of 200 without a height leaves hasSize false, and posX and
  // posY apply.
  out.hasSize = hasWidth && hasHeight;
  element->QueryIntAttribute("displayMode", &out.displayMode);
}

void readStrip(const TiXmlElement* element, StripAsset& out) {
  readText(element, "textureFileName", out.textureFileName);
  element->QueryIntAttribute("posX", &out.posX);
  element->QueryIntAttribute("posY", &out.posY);
  element->QueryIntAttribute("frameWidth", &out.frameWidth);
  element->QueryIntAttribute("frameHeight", &out.frameHeight);
  element->QueryIntAttribute("numColumns", &out.numColumns);
  element->QueryIntAttribute("numRows", &out.numRows);
  element->QueryIntAttribute("frameCount", &out.frameCount);
  element->QueryIntAttribute("frameDuration", &out.frameDuration);
  readScale(element, "scaleX", out.scaleX);
  readScale(element, "scaleY", out.scaleY);
  readBool(element, "randomFrame", out.randomFrame);
}

void readFog(const TiXmlElement* element, FogAsset& out) {
  readText(element, "fogTexture", out.fogTexture);
  element->QueryIntAttribute("transitDuration", &out.transitDuration);
}

}  // namespace

// The reset comes first, so a reused object keeps nothing from an earlier file, even when loading
// fails.
ElementAsset::LoadResult ElementAsset::load(const std::string& fileName) {
  *this = ElementAsset();
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName)) return FILE_NOT_LOADED;
  const TiXmlElement* root = document.FirstChildElement("AnimationElement");
  if (!root) return NO_ROOT;
  root->QueryIntAttribute("particleType", &particleType);
  // The children are read whatever particleType says, so a caller has to check both the type and
  // the flag before using a structure.
  if (const TiXmlElement* child = root->FirstChildElement("XMLAnimation")) {
    hasXmlAnimation = true;
    readXmlAnimation(child, xmlAnimation);
  }
  if (const TiXmlElement* child = root->FirstChildElement("StripAnimation")) {
    hasStrip = true;
    readStrip(child, strip);
  }
  if (const TiXmlElement* child = root->FirstChildElement("XMLFog")) {
    hasFog = true;
    readFog(child, fog);
  }
  return LOADED;
}
