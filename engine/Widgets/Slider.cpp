/*
 * Turns pointer positions into a thumb position in pixels and reports it to the listener as a
 * fraction of the maximum. A press starts the drag and moves the thumb at once, motion continues
 * it through dragTo, and a release or a motion without the left button finishes it through
 * endDrag. The textures are all drawn with currentColor_, which both the entry fade and the
 * enabled state write.
 */
#include "Widgets/Slider.h"

#include <tinyxml.h>

#include "Graphics.h"
#include "MouseEvent.h"
#include "Texture.h"
#include "UVRect.h"
#include "Widgets/ControlSupport.h"
#include "Widgets/SliderListener.h"

namespace kge {

Slider::Slider(SliderListener* listener, int id, Texture* background, Texture* fill, Texture* thumb,
               float thumbPosition, float thumbMaxPosition)
    : TexturedControl(id),
      thumbPosition_(thumbPosition),
      thumbMaxPosition_(thumbMaxPosition),
      backgroundTexture_(background),
      fillTexture_(fill),
      thumbTexture_(thumb),
      listener_(listener) {
  setSize(textureWidth(background), textureHeight(background));
}

Slider::~Slider() = default;

Slider* Slider::initFromXml(SliderListener* listener, const TiXmlElement* element, ResourceManager* resources,
                            const std::string& folder) {
  if (!element) return nullptr;
  const TiXmlElement* textureElement = element->FirstChildElement("Texture");
  if (!textureElement) return nullptr;

  const ControlAttributes attributes = readControlAttributes(*element);
  float position = 0.0f, maximum = 0.0f;
  // A missing attribute leaves its variable at 0; with a maximum of 0, dragTo holds the thumb at
  // 0.
  element->QueryFloatAttribute("thumbPosition", &position);
  element->QueryFloatAttribute("thumbMaxPosition", &maximum);

  std::string normalName, fillName, thumbName;
  textureElement->QueryStringAttribute("normal", &normalName);
  textureElement->QueryStringAttribute("fill", &fillName);
  textureElement->QueryStringAttribute("thumb", &thumbName);
  Texture* background = resolveControlTexture(resources, folder + normalName);
  Texture* fill = resolveControlTexture(resources, folder + fillName);
  Texture* thumb = resolveControlTexture(resources, folder + thumbName);

  // The caller receives the new object; nothing here keeps the pointer.
  Slider* slider = new Slider(listener, attributes.id, background, fill, thumb, position, maximum);
  slider->setPosition(attributes.x, attributes.y, false);
  slider->setOverlayLayer(attributes.layer);
  slider->setEntryFadeDuration(attributes.entryFadeDuration);
  return slider;
}

float Slider::getValue() const {
  // A maximum of 0 (the XML default) would make 0 / 0.
  if (!(thumbMaxPosition_ > 0.0f)) return 0.0f;
  return thumbPosition_ / thumbMaxPosition_;
}

void Slider::onAttached() {
  // currentColor_ starts with alpha 0; the fade gets a pointer to that alpha, with normalColor_'s
  // 255 as its target.
  entryFade_.start(this, {{&currentColor_.a, normalColor_.a}});
}

void Slider::dragTo(int x) {
  // Subtracting half the thumb's width puts its centre under the pointer: with the slider at x =
  // 100, a thumb 20 pixels wide and the pointer at 160, the position is 50, and a maximum of 200
  // makes the value 0.25.
  float position = static_cast<float>(x - bounds_.x) - static_cast<float>(textureWidth(thumbTexture_) / 2.0f);
  if (position < 0.0f) position = 0.0f;
  if (position > thumbMaxPosition_) position = thumbMaxPosition_;
  thumbPosition_ = position;
  if (listener_) listener_->onSliderMoved(id_, getValue());
}

void Slider::endDrag() {
  // Cleared before the call, so isDragging() is already false inside the listener.
  dragging_ = false;
  if (listener_) listener_->onSliderReleased(id_, getValue());
}

void Slider::onMouseDown(MouseEvent* event) {
  dragging_ = true;
  dragTo(event->x);
}

void Slider::onMouseMove(MouseEvent* event) {
  if (!dragging_) return;
  // A release outside the window (or in the letterbox margin) may never reach us: motion
  // without the left button ends the drag instead of moving the thumb.
  if (!(event->buttons & MouseEvent::BUTTON_LEFT)) {
    endDrag();
    return;
  }
  dragTo(event->x);
}

void Slider::onMouseUp(MouseEvent* event) {
  (void)event;
  endDrag();
}

void Slider::draw(Graphics* graphics) const {
  if (!backgroundTexture_) return;
  graphics->drawTexture(0, 0, backgroundTexture_, currentColor_);
  if (fillTexture_) {
    // A thumb 20 pixels wide at position 50 ends the fill at 60, half a thumb past the thumb's
    // left edge.
    const float right = textureWidth(thumbTexture_) / 2.0f + thumbPosition_;
    graphics->drawTextureUV(0, 0, fillTexture_, UVRect(0.0f, 0.0f, right, static_cast<float>(textureHeight(fillTexture_))),
                            currentColor_);
  }
  if (thumbTexture_) graphics->drawTexture(static_cast<int>(thumbPosition_), 0, thumbTexture_, currentColor_);
}

void Slider::onEnabled() { currentColor_ = normalColor_; }

void Slider::onDisabled() { currentColor_ = disabledColor_; }

}  // namespace kge
