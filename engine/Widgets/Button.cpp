/*
 * Builds a clickable picture from XML and turns mouse hooks into listener events and colour
 * changes. The fades write straight into the alpha bytes of the colour members through pointers,
 * and draw only reads those colours, so hover, entry and disabled looks all meet there. The entry
 * fade starts on attachment; until then picture and label have alpha 0. Textures that cannot be
 * resolved stay null and shrink the button to size 0.
 */
#include "Widgets/Button.h"

#include <tinyxml.h>

#include "Actions/TinyRelDecrementator.h"
#include "Actions/TinyRelIncrementator.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "MouseEvent.h"
#include "ResourceManager.h"
#include "Texture.h"
#include "TinyXmlReaders.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ControlSupport.h"

namespace kge {

// The label starts with its own red, green and blue but alpha 0, so the entry fade can raise it
// together with the picture.
Button::Button(ButtonListener* listener, int id, Texture* normal, Texture* over, const std::string& labelText,
               Font* font, const Color& labelColor)
    : TexturedControl(id),
      normalTexture_(normal),
      overTexture_(over),
      labelRect_(0, 0, textureWidth(normal), textureHeight(normal)),
      labelText_(labelText),
      labelColor_(labelColor),
      labelDrawColor_(labelColor.r, labelColor.g, labelColor.b, 0),
      font_(font),
      listener_(listener) {
  // Its pixels decide every hover and press.
  if (normalTexture_) normalTexture_->keepImage();
  setSize(textureWidth(normal), textureHeight(normal));
}

// The fade holds a pointer into overColor_, so it must not outlive the button.
Button::~Button() { delete overFade_; }

Button* Button::initFromXml(ButtonListener* listener, const TiXmlElement* element, ResourceManager* resources,
                            const std::string& folder) {
  if (!element) return nullptr;
  const TiXmlElement* textureElement = element->FirstChildElement("Texture");
  if (!textureElement) return nullptr;

  const ControlAttributes attributes = readControlAttributes(*element);
  int overFade = 300;
  element->QueryIntAttribute("overTextureFadeDuration", &overFade);

  std::string normalName, overName;
  textureElement->QueryStringAttribute("normal", &normalName);
  textureElement->QueryStringAttribute("over", &overName);
  Texture* normal = resolveControlTexture(resources, folder + normalName);
  // Equal names share one texture and skip the second lookup.
  Texture* over = overName != normalName ? resolveControlTexture(resources, folder + overName) : normal;

  std::string text;
  Font* font = nullptr;
  Rect labelRect;
  int verticalAlign = 2, horizontalAlign = 2;
  Color labelColor(255, 255, 255, 255);
  Color labelDisabledColor(128, 128, 128, 255);
  if (const TiXmlElement* label = element->FirstChildElement("Label")) {
    std::string name, fontName;
    label->QueryStringAttribute("name", &name);
    label->QueryStringAttribute("fontName", &fontName);
    // A label needs both names and a running application. Otherwise the text stays empty and the
    // font null, which makes draw skip the label.
    if (!name.empty() && !fontName.empty() && g_app) {
      text = g_app->getGameMessages()->getLabel(name);
      font = g_app->getResourceManager()->getFont(fontName);
      label->QueryValueAttribute("rect", &labelRect);
      label->QueryIntAttribute("verticalAlign", &verticalAlign);
      label->QueryIntAttribute("horizontalAlign", &horizontalAlign);
      label->QueryValueAttribute("color", &labelColor);
      label->QueryValueAttribute("disabledColor", &labelDisabledColor);
    }
  }

  Button* button = new Button(listener, attributes.id, normal, over, text, font, labelColor);
  button->setPosition(attributes.x, attributes.y, false);
  // A rectangle with both sides below 1 is ignored and the label keeps the whole picture as its
  // area. One side is enough: 0 by 20 is accepted.
  if (labelRect.width >= 1 || labelRect.height >= 1) button->setLabelRect(labelRect);
  button->setLabelAlignment(horizontalAlign, verticalAlign);
  button->setLabelDisabledColor(labelDisabledColor);
  button->setOverlayLayer(attributes.layer);
  button->setEntryFadeDuration(attributes.entryFadeDuration);
  button->setOverFadeDuration(overFade);
  return button;
}

void Button::onAttached() {
  // Each part fades to its own target: with a label colour of alpha 200 the text stops at 200
  // while the picture reaches 255.
  entryFade_.start(this, {{&currentColor_.a, normalColor_.a}, {&labelDrawColor_.a, labelColor_.a}});
}

void Button::update(int dt, ScreenBase* owner) {
  TexturedControl::update(dt, owner);
  if (overFade_) overFade_->update(dt);
}

void Button::draw(Graphics* graphics) const {
  if (!normalTexture_) return;
  graphics->drawTexture(0, 0, normalTexture_, currentColor_);
  // Drawn on top of the normal picture, which stays visible underneath while overColor_ is partly
  // transparent.
  if (overTexture_) graphics->drawTexture(0, 0, overTexture_, overColor_);
  if (font_ && !labelText_.empty()) {
    font_->drawTextInRect(graphics, labelRect_, labelText_, labelDrawColor_, labelHorizontalAlignment_,
                          labelVerticalAlignment_, false);
  }
}

void Button::report(int event) {
  if (listener_) listener_->onButton(id_, event);
}

void Button::startOverFade(TinyAction* fade, int id) {
  // Only one over fade may run, since a fade in and a fade out would both write overColor_.a.
  delete overFade_;
  overFade_ = fade;
  overFade_->start(this, id);
}

void Button::onMouseDown(MouseEvent* event) {
  (void)event;
  // The flag changes before the report, so a listener that asks isPressed sees the new state.
  pressed_ = true;
  report(ButtonListener::PRESSED);
}

void Button::onMouseUp(MouseEvent* event) {
  (void)event;
  pressed_ = false;
  report(ButtonListener::RELEASED);
}

void Button::onMouseEnter() {
  hovered_ = true;
  // Only the missing part is added: coming back while the fade out is at 100 gives 255 - 100 =
  // 155. Adding a full 255 would overflow the byte.
  const unsigned char delta = static_cast<unsigned char>(normalColor_.a - overColor_.a);
  startOverFade(new TinyRelIncrementator<unsigned char>(TinyDuration(overFadeDuration_), &overColor_.a, delta,
                                                        linearEasing, 1.0f),
                OVER_FADE_IN);
  report(ButtonListener::ENTERED);
}

void Button::onMouseLeave() {
  hovered_ = false;
  // Takes off just the alpha reached so far, so leaving at 80 fades from 80 to 0 without wrapping
  // below zero.
  startOverFade(new TinyRelDecrementator<unsigned char>(TinyDuration(overFadeDuration_), &overColor_.a,
                                                        overColor_.a, linearEasing, 1.0f),
                OVER_FADE_OUT);
  report(ButtonListener::LEFT);
}

void Button::onEnabled() {
  // Copies the whole colours, alpha included, so the button returns to full strength at once, not
  // through a fade. The over colour is left alone.
  currentColor_ = normalColor_;
  labelDrawColor_ = labelColor_;
}

void Button::onDisabled() {
  currentColor_ = disabledColor_;
  labelDrawColor_ = labelDisabledColor_;
}

bool Button::contains(int x, int y) const {
  if (!Widget::contains(x, y)) return false;
  // The picture is tested in its own coordinates: for a button at x 100, a pointer at 130 reads
  // column 30.
  return isOpaqueAt(normalTexture_, x - bounds_.x, y - bounds_.y);
}

}  // namespace kge
