/*
 * Loads a collectable picture from XML or a Buffer, tests the mouse against its pixels and reports
 * clicks. Until setTexture supplies a texture, hitTest misses everywhere. save and load must keep
 * the same field order, with the base head first.
 */
#include "LocationElements/Item.h"

#include <cstdint>
#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ItemListener.h"
#include "Buffer.h"
#include "Image.h"
#include "Texture.h"

Item::Item(ItemListener* listener) : itemListener_(listener) { category_ = 1; }

void Item::save(Buffer& buffer) {
  saveHead(buffer);
  buffer.writeInt(r_);
  buffer.writeInt(g_);
  buffer.writeInt(b_);
  buffer.writeInt(a_);
  buffer.writeFloat(angle_);
  buffer.writeString(imageFileName_);
}

void Item::load(Buffer& buffer) {
  loadHead(buffer);
  r_ = buffer.readInt();
  g_ = buffer.readInt();
  b_ = buffer.readInt();
  a_ = buffer.readInt();
  angle_ = buffer.readFloat();
  imageFileName_ = buffer.readString();
}

void Item::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  element->QueryIntAttribute("r", &r_);
  element->QueryIntAttribute("g", &g_);
  element->QueryIntAttribute("b", &b_);
  element->QueryIntAttribute("a", &a_);
  double angle = 0.0;
  // Only a readable angle replaces the field, so a missing one stays -1 for the check below.
  if (element->QueryDoubleAttribute("angle", &angle) == TIXML_SUCCESS) {
    angle_ = static_cast<float>(angle);
  }
  element->QueryStringAttribute("image", &imageFileName_);
  KGE_ASSERT(r_ != -1 && "r was not initialized");
  KGE_ASSERT(g_ != -1 && "g was not initialized");
  KGE_ASSERT(b_ != -1 && "b was not initialized");
  KGE_ASSERT(a_ != -1 && "a was not initialized");
  KGE_ASSERT(angle_ != -1.0f && "angle was not initialized");
  KGE_ASSERT(!imageFileName_.empty() && "image was not initialized");
}

void Item::setTexture(Texture* texture) {
  texture_ = texture;
  // hitTest reads pixels from the kept image, so keeping it is requested as soon as the texture is
  // set.
  if (texture_) texture_->keepImage();
}

bool Item::hitTest(const int& x, const int& y) {
  if (clickThrough_ || !texture_) {
    return false;
  }
  // 64-bit sums: a corrupted record may hold any position.
  if (x < x_ || x >= static_cast<int64_t>(x_) + texture_->getWidth() || y < y_ ||
      y >= static_cast<int64_t>(y_) + texture_->getHeight()) {
    return false;
  }
  // The canvas holds the picture at its top-left corner: picture and image coordinates agree.
  const Image* image = texture_->getImage();
  // The bounds above keep both offsets inside the picture: with x_ 100, x 103 reads column 3. An
  // alpha of 1 is already a hit, and without an image nothing is.
  return image && image->getPixel(x - x_, y - y_).a > 0;
}

void Item::onMouseDown(ElementMouseEvent*) {
  // Hidden before the listener hears of it, so it sees a collected item.
  enabled_ = false;
  visible_ = false;
  if (itemListener_) {
    itemListener_->itemClicked(id_);
  }
}
