/*
 * Draws one list entry from a set of elements still to find. addItem settles the label and fills
 * the set; removeItem empties it, and the last removal marks the entry done and starts two fades.
 * update advances those fades, which write directly into the alpha members that render reads.
 */
#include "Adventure/Elements/ItemSlotButton.h"

#include "Actions/TinyActionSequence.h"
#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelDecrementator.h"
#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "Color.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Inventory/Inventory.h"
#include "LabelManager.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "System/ResourceHandles.h"
#include "Texture.h"

namespace {

// The action keeps the raw pointer while it runs. That holds here because both values are members
// of the entry that deletes the fade.
TinyAction* fadeBy(int* value, int amount) {
  TinyActionSequence* sequence = new TinyActionSequence(false);
  sequence->addAction(new TinyRelDecrementator<int>(TinyDuration(400), value, amount, linearEasing, 1.0f));
  return sequence;
}

unsigned char byte(int value) { return static_cast<unsigned char>(value & 0xFF); }

}  // namespace

bool ItemSlotButton::ById::operator()(const ActiveElement* a, const ActiveElement* b) const {
  // The address breaks ties: compared by id alone, a second element with the same id would be
  // dropped by the set.
  if (a->getId() != b->getId()) return a->getId() < b->getId();
  return a < b;
}

ItemSlotButton::ItemSlotButton() : font_(g_FONT_CENT_SCHOOL_ITEM), flashTexture_(g_HO_ITEM_PICKUP) {}

ItemSlotButton::~ItemSlotButton() { delete fade_; }

void ItemSlotButton::addItem(ActiveElement* element) {
  if (!element) return;
  // The first element names the entry. Without a label manager the raw label key is shown.
  if (label_.empty()) {
    LabelManager* labels = g_app ? g_app->getGameMessages() : nullptr;
    label_ = labels ? labels->getLabel(element->getLabel()) : element->getLabel();
  }
  // A visible element wins over hidden ones in either order: it reopens an entry that a hidden one
  // marked done, and a hidden one changes nothing once the set has an element.
  if (element->isVisible()) {
    elements_.insert(element);
    alpha_ = 255;
    done_ = false;
  } else if (elements_.empty()) {
    done_ = true;
    alpha_ = 150;
  }
}

void ItemSlotButton::removeItem(ActiveElement* element) {
  if (!element || elements_.erase(element) == 0) return;
  if (!elements_.empty()) return;
  done_ = true;
  alpha_ = 255;
  flashAlpha_ = 255;
  delete fade_;
  TinyParalelAction* fade = new TinyParalelAction();
  // The text goes from 255 to 150, the same alpha addItem gives an entry found earlier, while the
  // flash goes from 255 to 0.
  fade->addAction(fadeBy(&alpha_, 105));
  fade->addAction(fadeBy(&flashAlpha_, 255));
  fade_ = fade;
  fade_->start(nullptr, 0);
}

bool ItemSlotButton::isFading() const { return fade_ && fade_->isRunning(); }

void ItemSlotButton::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (isFading()) fade_->update(dt);
}

std::string ItemSlotButton::getText() const {
  if (elements_.size() > 1) return label_ + " x " + std::to_string(elements_.size());
  return label_;
}

Color ItemSlotButton::getTextColor() const {
  Color color = done_ ? Color(0, 0, 0, byte(alpha_)) : Color(255, 255, 255, 255);
  if (elements_.empty() || done_) return color;
  const ActiveElement* first = *elements_.begin();
  if (!first) {
    KGE_ASSERT(false && "firstInSet!=0");
    return color;
  }
  const Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  const Inventory* inventory = profile ? profile->getInventory() : nullptr;
  // Only the element with the lowest id is looked up, so the others in the group do not affect the
  // colour.
  if (inventory && inventory->getItem(first->getId())) color = Color(32, 255, 32, byte(alpha_));
  return color;
}

void ItemSlotButton::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const std::string text = getText();
  if (font_) {
    const int x = static_cast<int>((bounds_.width - font_->getTextWidth(text)) * 0.5);
    const int y = static_cast<int>((bounds_.height - font_->getLineHeight()) * 0.5);
    font_->drawText(graphics, x, y, text, getTextColor());
  }
  // done_ stays set after the fade, so the texture is still drawn then, but with alpha 0. Entries
  // found earlier start at that value and show no flash.
  if (done_ && flashTexture_) {
    const int x = static_cast<int>(bounds_.width * 0.5 - flashTexture_->getWidth() * 0.5);
    const int y = static_cast<int>(bounds_.height * 0.5 - flashTexture_->getHeight() * 0.5);
    graphics->drawTexture(x, y, flashTexture_, Color(255, 255, 255, byte(flashAlpha_)));
  }
}
