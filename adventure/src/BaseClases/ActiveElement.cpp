/*
 * Holds what the kinds of element share: reading the common attributes, saving and loading them,
 * ordering by layer and owning the renderer. The mouse handlers do nothing until a kind overrides
 * them.
 */
#include "BaseClases/ActiveElement.h"

#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "Buffer.h"
#include "XmlUtils.h"

ActiveElement::~ActiveElement() { delete renderer_; }

void ActiveElement::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "xmlElement is 0");
    return;
  }
  element->QueryIntAttribute("id", &id_);
  element->QueryIntAttribute("x", &x_);
  element->QueryIntAttribute("y", &y_);
  element->QueryIntAttribute("layer", &layer_);
  element->QueryStringAttribute("label", &label_);
  XmlUtils::queryBoolAttribute(element, "enabled", &enabled_);
  XmlUtils::queryBoolAttribute(element, "visible", &visible_);
  // An id of -1 in the file is reported just like a missing one.
  KGE_ASSERT(id_ != -1 && "id was not initialized");
}

// A kind that keeps this version is never hit, so the mouse passes through it.
bool ActiveElement::hitTest(const int&, const int&) { return false; }
void ActiveElement::onMouseDown(ElementMouseEvent*) {}
void ActiveElement::onMouseMove(ElementMouseEvent*) {}
void ActiveElement::onMouseUp(ElementMouseEvent*) {}
void ActiveElement::onMouseEnter() {}
void ActiveElement::onMouseLeave() {}

// Layer 1 with id 7 sorts before layer 2 with id 3; within one layer the lower id comes first.
bool ActiveElement::compareByLayer(ActiveElement* a, ActiveElement* b) {
  if (!(a && b)) {
    KGE_ASSERT(a && b && "Can't compare NULL pointers!!!");
    return false;
  }
  if (a->layer_ != b->layer_) {
    return a->layer_ < b->layer_;
  }
  return a->id_ < b->id_;
}

void ActiveElement::setRenderer(ActiveElementRenderer* renderer) {
  // Without this check, setting the same renderer again would delete it and keep a dangling
  // pointer.
  if (renderer == renderer_) {
    return;
  }
  delete renderer_;
  renderer_ = renderer;
}

// Writes the fields in the order loadHead reads them, so a change to one needs the same change in
// the other.
void ActiveElement::saveHead(Buffer& buffer) const {
  buffer.writeInt(id_);
  buffer.writeInt(x_);
  buffer.writeInt(y_);
  buffer.writeInt(layer_);
  buffer.writeBool(enabled_);
  buffer.writeBool(visible_);
  buffer.writeString(label_);
}

void ActiveElement::loadHead(Buffer& buffer) {
  id_ = buffer.readInt();
  x_ = buffer.readInt();
  y_ = buffer.readInt();
  layer_ = buffer.readInt();
  enabled_ = buffer.readBool();
  visible_ = buffer.readBool();
  label_ = buffer.readString();
}
