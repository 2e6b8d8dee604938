/*
 * Keeps a checked flag that each press flips and that decides whether a second texture is drawn
 * over the first. The listener hears of presses only, not of setChecked. Both textures have their
 * own draw colour, and the entry fade, enabling and disabling change the two together.
 */
#include "Widgets/CheckBox.h"

#include <tinyxml.h>

#include "Graphics.h"
#include "Texture.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/ControlSupport.h"

namespace kge {

CheckBox::CheckBox(CheckBoxListener* listener, int id, Texture* normal, Texture* checked, bool isChecked)
    : TexturedControl(id), checked_(isChecked), normalTexture_(normal), checkedTexture_(checked), listener_(listener) {
  setSize(textureWidth(normal), textureHeight(normal));
  // Its pixels decide every press.
  if (normalTexture_) normalTexture_->keepImage();
}

CheckBox::~CheckBox() = default;

CheckBox* CheckBox::initFromXml(CheckBoxListener* listener, const TiXmlElement* element, ResourceManager* resources,
                                const std::string& folder) {
  if (!element) return nullptr;
  const TiXmlElement* textureElement = element->FirstChildElement("Texture");
  if (!textureElement) return nullptr;

  const ControlAttributes attributes = readControlAttributes(*element);

  std::string normalName, checkedName;
  // A missing attribute leaves the name empty, so the lookup then gets the folder alone.
  textureElement->QueryStringAttribute("normal", &normalName);
  textureElement->QueryStringAttribute("checked", &checkedName);
  Texture* normal = resolveControlTexture(resources, folder + normalName);
  Texture* checked = resolveControlTexture(resources, folder + checkedName);

  CheckBox* box = new CheckBox(listener, attributes.id, normal, checked, false);
  box->setPosition(attributes.x, attributes.y, false);
  box->setOverlayLayer(attributes.layer);
  box->setEntryFadeDuration(attributes.entryFadeDuration);
  return box;
}

void CheckBox::onAttached() {
  // The mark's colour is raised even while the box is unchecked, so that a later press shows it at
  // full strength.
  entryFade_.start(this, {{&currentColor_.a, normalColor_.a}, {&checkedColor_.a, normalColor_.a}});
}

void CheckBox::draw(Graphics* graphics) const {
  if (!normalTexture_) return;
  graphics->drawTexture(0, 0, normalTexture_, currentColor_);
  if (checked_ && checkedTexture_) graphics->drawTexture(0, 0, checkedTexture_, checkedColor_);
}

void CheckBox::onMouseDown(MouseEvent* event) {
  (void)event;
  // Flipped before the report, so the argument and isChecked agree inside the listener.
  checked_ = !checked_;
  if (listener_) listener_->onCheckBox(id_, checked_);
}

void CheckBox::onEnabled() {
  currentColor_ = normalColor_;
  checkedColor_ = normalColor_;
}

void CheckBox::onDisabled() {
  currentColor_ = disabledColor_;
  checkedColor_ = disabledColor_;
}

bool CheckBox::contains(int x, int y) const {
  if (!Widget::contains(x, y)) return false;
  // Bounds are checked first, then the pixel relative to the box's corner; the checked texture
  // plays no part.
  return isOpaqueAt(normalTexture_, x - bounds_.x, y - bounds_.y);
}

}  // namespace kge
