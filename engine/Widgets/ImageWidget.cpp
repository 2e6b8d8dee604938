/*
 * Draws one shared texture in a chosen colour and keeps a rectangle beside it for the hit test.
 * Both constructors and the XML loader lead to the same state, in which the texture may be null.
 */
#include "Widgets/ImageWidget.h"

#include <tinyxml.h>

#include "Graphics.h"
#include "Texture.h"
#include "Widgets/ControlSupport.h"
#include "XmlUtils.h"

ImageWidget::ImageWidget(Texture* texture, int x, int y, bool noSize, int id) : texture_(texture), id_(id) {
  bounds_.x = x;
  bounds_.y = y;
  if (!noSize) {
    bounds_.width = kge::textureWidth(texture);
    bounds_.height = kge::textureHeight(texture);
  }
}

ImageWidget::ImageWidget(Texture* texture, int x, int y, int width, int height, int id)
    : texture_(texture), id_(id) {
  setRect(x, y, width, height);
}

ImageWidget* ImageWidget::createFromXml(const TiXmlElement* element, ResourceManager* resources,
                                        const std::string& folder) {
  if (!element || !resources) return nullptr;
  std::string fileName;
  element->QueryStringAttribute("textureFilename", &fileName);
  if (fileName.empty()) return nullptr;
  int x = 0, y = 0, width = 0, height = 0, id = -1;
  element->QueryIntAttribute("x", &x);
  element->QueryIntAttribute("y", &y);
  element->QueryIntAttribute("width", &width);
  element->QueryIntAttribute("height", &height);
  element->QueryIntAttribute("id", &id);
  bool minimal = false;
  XmlUtils::queryBoolAttribute(element, "mimialSize", &minimal);
  // The flag wins over "width" and "height", leaving a picture that is drawn but has no area to
  // hit.
  if (minimal) width = height = 0;
  // The two strings are simply joined, so folder must bring its own separator: "img/" and "a.png"
  // give "img/a.png".
  Texture* texture = kge::resolveControlTexture(resources, folder + fileName);
  return new ImageWidget(texture, x, y, width, height, id);
}

void ImageWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (texture_) graphics->drawTexture(0, 0, texture_, color_);
}
