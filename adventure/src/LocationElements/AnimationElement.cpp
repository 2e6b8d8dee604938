/*
 * Fills an animation element from XML or a Buffer and writes it back, with load reading the fields
 * in the order save writes them.
 */
#include "LocationElements/AnimationElement.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"

AnimationElement::AnimationElement() { category_ = 2; }

void AnimationElement::save(Buffer& buffer) {
  saveHead(buffer);
  buffer.writeInt(type_);
  buffer.writeString(fileName_);
}

void AnimationElement::load(Buffer& buffer) {
  loadHead(buffer);
  type_ = buffer.readInt();
  fileName_ = buffer.readString();
}

void AnimationElement::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  element->QueryStringAttribute("filename", &fileName_);
  std::string type;
  // A missing or unknown word leaves type_ as it was, -1 in a new element; only the file name is
  // checked.
  if (element->QueryStringAttribute("type", &type) == TIXML_SUCCESS) {
    if (type == "ANIMATION_XML") {
      type_ = ANIMATION_XML;
    } else if (type == "ANIMATION_STRIP") {
      type_ = ANIMATION_STRIP;
    }
  }
  KGE_ASSERT(!fileName_.empty() && "Filename element was not initialized.");
}
