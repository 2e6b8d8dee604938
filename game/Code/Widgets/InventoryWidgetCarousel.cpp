/*
 * Runs the inventory bar at the bottom of the screen, which slides up to show a row of item
 * pictures and down to leave only a strip. A CarouselItem record moves between three places: the
 * row (visibleItems_), the store for items not in the row (itemCache_) and the hand (pickedItem_).
 * Mouse handlers start slides and pick items up; the inventory calls back through itemEquipped(),
 * itemUnequipped(), heldItemUsed() and heldItemReleased(), which move the records on. Slides act
 * on bounds_.y directly, and actionFinished() switches expanded_ once they end.
 */
#include "Widgets/InventoryWidgetCarousel.h"

#include <algorithm>
#include <set>

#include "Actions/TinyAccelerator.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Image.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LabelManager.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "SDLGameApp.h"
#include "System/CursorChanger.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Widgets/InventoryCaruselListener.h"

namespace {

const int kSlideMs = 250;

bool isHighLayout() { return g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant()); }

std::string attribute(const InventoryItem& item, const std::string& key) {
  auto found = item.attributes.find(key);
  return found == item.attributes.end() ? std::string() : found->second;
}

// The inventory's items in id order, so the row of a first build does not depend on
// hashing.
std::vector<InventoryItem*> itemsById(const Inventory& inventory) {
  std::vector<InventoryItem*> items;
  for (const auto& entry : inventory.getItems()) {
    if (entry.second) items.push_back(entry.second);
  }
  std::sort(items.begin(), items.end(), [](const InventoryItem* a, const InventoryItem* b) { return a->id < b->id; });
  return items;
}

}  // namespace

// Looked up on each use, so it follows a change of player; null without a current profile, which
// callers have to check.
Inventory* InventoryWidgetCarousel::currentInventory() {
  const Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  return profile ? profile->getInventory() : nullptr;
}

InventoryWidgetCarousel::InventoryWidgetCarousel(ResourceManager* resources) : resources_(resources) {
  if (Inventory* inventory = currentInventory()) inventory->setListener(this);

  // The registration has to come before g_INVENTORY_GUI_BASE is read below.
  const bool high = isHighLayout();
  if (high) {
    registerInventoryResourcesHigh(resources_);
  } else {
    registerInventoryResources(resources_);
  }
  base_ = g_INVENTORY_GUI_BASE;
  // Its pixels tell a click on the bar from one on the scene.
  if (base_) base_->keepImage();
  const int baseW = base_ ? base_->getWidth() : 0;
  const int baseH = base_ ? base_->getHeight() : 0;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int screenW = config->getWidth();
  const int screenH = config->getHeight();

  // The part that sinks below the screen edge. In the small layout a base 150 high hides 101 and
  // leaves 49 showing: on a screen 600 high the bar rests at y = 551 and rises to 450.
  hiddenHeight_ = baseH - (high ? 98 : 49);
  const int barX = static_cast<int>((screenW - baseW) * 0.5);
  // The middle half of the bar's top edge, in screen coordinates of the raised bar. It does not
  // move with the slide, so it is only meaningful while expanded_ is set.
  handleRect_ = Rect(barX + baseW / 4, screenH - baseH, static_cast<int>(baseW * 0.5), high ? 64 : 32);
  setRect(barX, screenH - baseH + hiddenHeight_, baseW, baseH);

  slotWidth_ = high ? 152 : 75;
  slotHeight_ = high ? 150 : 76;
  rowX_ = high ? 104 : 54;
  rowY_ = high ? 116 : 60;
  // Passing -1 as the new item means that no picture is meant to fade in.
  rebuildSlots(-1);
}

InventoryWidgetCarousel::~InventoryWidgetCarousel() {
  for (TinyAction* action : slideActions_) delete action;
  delete fadeAction_;
  // The same record may be reachable from more than one of the three places; the set makes sure it
  // is deleted once.
  std::set<CarouselItem*> records(visibleItems_.begin(), visibleItems_.end());
  for (const auto& entry : itemCache_) records.insert(entry.second);
  records.insert(pickedItem_);
  records.erase(nullptr);
  for (CarouselItem* record : records) delete record;

  if (Inventory* inventory = currentInventory()) {
    // Forget the bar first: putting a still-held item back must not call into it.
    if (inventory->getListener() == this) inventory->setListener(nullptr);
    inventory->returnHeldItem();
  }
}

bool InventoryWidgetCarousel::isVisible(const CarouselItem* record) const {
  return std::find(visibleItems_.begin(), visibleItems_.end(), record) != visibleItems_.end();
}

// The cache takes over the record. An older one under the same id is deleted only if neither the
// row nor the hand still uses it, so a caller moving a record has to take it out of the row first.
void InventoryWidgetCarousel::cacheRecord(int itemId, CarouselItem* record) {
  auto found = itemCache_.find(itemId);
  if (found != itemCache_.end() && found->second != record && !isVisible(found->second) &&
      found->second != pickedItem_) {
    delete found->second;
  }
  itemCache_[itemId] = record;
}

// Brings the row in line with the equipped flags in two passes: the first adds records for
// equipped items, the second moves those of the others to the cache. Existing records keep their
// places and additions go to the end. The texture registry tells whether a picture is new: if so a
// record is made, otherwise it is looked for in the cache.
void InventoryWidgetCarousel::rebuildSlots(int newItemId) {
  Inventory* inventory = currentInventory();
  if (!inventory) return;
  for (InventoryItem* item : itemsById(*inventory)) {
    if (!item->equipped) continue;
    const std::string picture = attribute(*item, "normalTexture");
    if (picture.empty()) continue;  // nothing to show or click
    const std::string file = inventory->getPath() + picture;
    Texture* texture = resources_->getTexture(file);
    if (!texture) {
      texture = new GLTexture(file.c_str(), nullptr);
      resources_->addTexture(file, texture);
      CarouselItem* record = new CarouselItem();
      record->item = item;
      record->itemId = item->id;
      const std::string label = attribute(*item, "label");
      if (!label.empty() && g_app) record->label = g_app->getGameMessages()->getLabel(label);
      record->texture = texture;
      // Centres the picture in its slot: 75 wide with a picture 51 wide gives 12.
      record->offsetX = (slotWidth_ - texture->getWidth()) * 0.5f;
      record->offsetY = (slotHeight_ - texture->getHeight()) * 0.5f;
      // The fade keeps a pointer to this alpha. The row stores pointers, so the record stays at
      // its address when the vector grows.
      if (item->id == newItemId) startItemFadeIn(&record->alpha);
      visibleItems_.push_back(record);
    } else {
      auto cached = itemCache_.find(item->id);
      if (cached != itemCache_.end()) {
        CarouselItem* record = cached->second;
        itemCache_.erase(cached);
        if (record && !isVisible(record)) visibleItems_.push_back(record);
      }
    }
  }
  for (auto it = visibleItems_.begin(); it != visibleItems_.end();) {
    CarouselItem* record = *it;
    if (record->item && record->item->equipped) {
      ++it;
      continue;
    }
    // Taken out of the row before caching, since cacheRecord() looks at the row to decide what may
    // be deleted. It leaves the row itself alone, so the iterator stays valid.
    it = visibleItems_.erase(it);
    cacheRecord(record->itemId, record);
  }
}

// Only unlinks the record; the caller has to hold on to it, as onMouseDown() does through
// pickedItem_.
void InventoryWidgetCarousel::removeSlot(CarouselItem* record) {
  auto found = std::find(visibleItems_.begin(), visibleItems_.end(), record);
  if (found != visibleItems_.end()) visibleItems_.erase(found);
}

// Starts a move by hiddenHeight_ relative to the present position, so collapse and expand have to
// alternate or the bar drifts. An unknown id adds no step, and the empty sequence is dropped
// without setting sliding_.
void InventoryWidgetCarousel::slide(const int& actionId) {
  // Finished slides are of no further use; a running one is never touched here.
  slideActions_.erase(std::remove_if(slideActions_.begin(), slideActions_.end(),
                                     [](TinyAction* action) {
                                       if (action->isRunning()) return false;
                                       delete action;
                                       return true;
                                     }),
                      slideActions_.end());
  TinyActionSequence* sequence = new TinyActionSequence(false);
  if (actionId == COLLAPSE) {
    sequence->addAction(new TinyAccelerator<int>(TinyDuration(kSlideMs), &bounds_.y, hiddenHeight_, -1));
  } else if (actionId == EXPAND) {
    // Catches up with changes made to the equipped flags while the bar was down.
    rebuildSlots(-1);
    sequence->addAction(new TinyAccelerator<int>(TinyDuration(kSlideMs), &bounds_.y, -hiddenHeight_, -1));
  } else {
    KGE_ASSERT(false && "Error: unknown actionId");
  }
  if (sequence->getActions().empty()) {
    delete sequence;
    return;
  }
  sliding_ = true;
  slideActions_.push_back(sequence);
  sequence->start(this, actionId);
}

// There is one fade at a time; a new one replaces the last. The record that holds alpha has to
// live as long as the fade runs.
void InventoryWidgetCarousel::startItemFadeIn(int* alpha) {
  if (fadeAction_) {
    fadeAction_->stop();
    delete fadeAction_;
  }
  fadingIn_ = true;
  TinyActionSequence* fade = new TinyActionSequence(false);
  fade->addAction(new TinySetter<int>(alpha, 0));
  fade->addAction(new TinyRelIncrementator<int>(TinyDuration(1000), alpha, 255, linearEasing, 1.0f));
  fadeAction_ = fade;
  fadeAction_->start(this, ITEM_FADE_IN);
}

// Uses the position from bounds_ but the size from the picture, so the strip can still be hit
// after a collapse has set the widget's size to 0. Transparent pixels do not count, and the range
// check keeps getPixel() inside the image.
bool InventoryWidgetCarousel::contains(int x, int y) const {
  if (!base_ || !base_->hasImage()) return false;
  const int dx = x - bounds_.x;
  const int dy = y - bounds_.y;
  if (dx < 0 || dy < 0 || dx >= base_->getWidth() || dy >= base_->getHeight()) return false;
  return base_->getImage()->getPixel(dx, dy).a != 0;
}

void InventoryWidgetCarousel::onMouseEnter() {
  if (!sliding_ && !expanded_) slide(EXPAND);
  if (listener_) listener_->onCarouselEntered();
}

// One click does one thing, in this order: collapse by the handle, put back the held item, or pick
// up an item from the row.
void InventoryWidgetCarousel::onMouseDown(MouseEvent* event) {
  if (event->buttons != MouseEvent::BUTTON_LEFT) return;
  if (expanded_ && handleRect_.contains(event->x, event->y)) {
    // A second collapse on top of a running one would push the bar a second height down.
    if (sliding_) return;
    // Called before the slide begins, while the bar is still fully up.
    onCollapseRequested();
    slide(COLLAPSE);
    return;
  }
  Inventory* inventory = currentInventory();
  if (!inventory) return;
  const HeldItemSlot* held = inventory->getHeldSlot();
  if (held && held->item) {
    inventory->returnHeldItem();  // the same click takes nothing
    return;
  }
  pickedItem_ = slotAt(event->x, event->y);
  if (pickedItem_) {
    // Out of the row first: from here pickedItem_ is what keeps the record, until one of the
    // inventory callbacks puts it back in the row or into the cache.
    removeSlot(pickedItem_);
    pickUpItem(inventory);
  }
}

void InventoryWidgetCarousel::onMouseMove(MouseEvent* event) {
  if (!expanded_) return;
  const int top = bounds_.y + rowY_;
  for (size_t i = 0; i < visibleItems_.size(); ++i) {
    const int left = bounds_.x + rowX_ + static_cast<int>(i) * slotWidth_;
    if (event->x >= left && event->x < left + slotWidth_ && event->y >= top && event->y < top + slotHeight_) {
      hoverText_ = visibleItems_[i]->label;
      return;
    }
  }
  hoverText_.clear();
}

// Only the first kClickableSlots places can be clicked, however many records the row has. Left
// edges belong to a slot and right edges to the next: with the row at 100 and slots 75 wide, x =
// 174 is slot 0 and x = 175 is slot 1.
CarouselItem* InventoryWidgetCarousel::slotAt(int x, int y) {
  const int left = bounds_.x + rowX_;
  const int top = bounds_.y + rowY_;
  if (x < left || x >= left + static_cast<int>(slotWidth_ * static_cast<double>(kClickableSlots)) || y < top ||
      y >= top + slotHeight_) {
    return nullptr;
  }
  for (size_t i = 0; i < visibleItems_.size(); ++i) {
    const int slotLeft = left + static_cast<int>(i) * slotWidth_;
    if (x >= slotLeft && x < slotLeft + slotWidth_) {
      hoverText_.clear();
      return visibleItems_[i];
    }
  }
  return nullptr;
}

// Needs pickedItem_ to be set. The cursor lock taken here lasts until heldItemReleased().
void InventoryWidgetCarousel::pickUpItem(Inventory* inventory) {
  if (CursorChanger* cursor = CursorChanger::ofGame()) {
    cursor->locked_ = true;
    if (g_gameApp->isUsingCustomCursor()) {
      g_gameApp->setCursor(nullptr);
    } else {
      cursor->setCursor(-1);
    }
  }
  HeldItemSlot* slot = inventory->getHeldSlot();
  if (!slot) return;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  slot->offsetX = -config->getOffsetX();
  slot->offsetY = -config->getOffsetY();
  slot->picture = pickedItem_->texture;
  slot->item = pickedItem_->item;
  // Clearing the flag keeps rebuildSlots() from showing the item in the row while it is in the
  // hand.
  if (pickedItem_->item) pickedItem_->item->equipped = false;
}

void InventoryWidgetCarousel::itemEquipped(int itemId) {
  // The held record goes back to the end of the row before the rebuild. Its texture is already
  // registered and it is not in the cache, so rebuildSlots() alone would not find it.
  if (pickedItem_) {
    if (!isVisible(pickedItem_)) visibleItems_.push_back(pickedItem_);
    pickedItem_ = nullptr;
  }
  rebuildSlots(itemId);
}

void InventoryWidgetCarousel::itemUnequipped(int itemId) {
  (void)itemId;
  rebuildSlots(-1);
  // Kept for a later return rather than lost.
  if (pickedItem_ && !isVisible(pickedItem_)) cacheRecord(pickedItem_->itemId, pickedItem_);
  pickedItem_ = nullptr;
}

void InventoryWidgetCarousel::heldItemUsed(int itemId) {
  if (pickedItem_) {
    CarouselItem* record = pickedItem_;
    // The hand is emptied before the record is cached. If the item is equipped again later,
    // rebuildSlots() takes the record from there.
    pickedItem_ = nullptr;
    cacheRecord(itemId, record);
  }
  heldItemReleased(itemId);
}

void InventoryWidgetCarousel::heldItemReleased(int itemId) {
  (void)itemId;
  CursorChanger* cursor = CursorChanger::ofGame();
  if (!cursor) return;
  cursor->locked_ = false;
  cursor->changeCursor(0);
}

// The listener is called after expanded_ has its new value but while sliding_ is still true, so
// onMouseEnter() would not start a slide from within that call.
void InventoryWidgetCarousel::actionFinished(int actionId) {
  switch (actionId) {
    case COLLAPSE:
      expanded_ = false;
      onCollapsed();
      setSize(0, 0);
      if (listener_) listener_->onCarouselCollapsed();
      break;
    case EXPAND:
      setSize(base_ ? base_->getWidth() : 0, base_ ? base_->getHeight() : 0);
      onExpanded();
      expanded_ = true;
      if (listener_) listener_->onCarouselExpanded();
      break;
    case ITEM_FADE_IN:
      fadingIn_ = false;
      break;
    default:
      KGE_ASSERT(false && "InventoryWidgetCarousel: Unknown action ID!");
      break;
  }
  sliding_ = false;
}

// Runs the same hook as the end of a slide, so the bar's surroundings match its state from the
// start.
void InventoryWidgetCarousel::onAttached() {
  if (expanded_) {
    onExpanded();
  } else {
    onCollapsed();
  }
}

void InventoryWidgetCarousel::update(int dt, ScreenBase* owner) {
  (void)owner;
  // Indexes rather than iterators, because a slide() made while an action reports its end changes
  // this vector.
  for (size_t i = 0; i < slideActions_.size(); ++i) {
    if (slideActions_[i]->isRunning()) slideActions_[i]->update(dt);
  }
  if (fadeAction_ && fadeAction_->isRunning()) fadeAction_->update(dt);
}

void InventoryWidgetCarousel::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  graphics->drawTexture(0, 0, base_, Color(255, 255, 255, 255));
  // The flag changes only when a slide ends, so the pictures appear once the bar is fully up and
  // stay on it while it goes down.
  if (!expanded_) return;
  for (size_t i = 0; i < visibleItems_.size(); ++i) {
    const CarouselItem* record = visibleItems_[i];
    // Positions are relative to the bar: in the small layout, slot 1 with an offset of 12 is drawn
    // at 54 + 75 + 12 = 141.
    const int x = static_cast<int>(rowX_ + static_cast<float>(i) * slotWidth_ + record->offsetX);
    const int y = static_cast<int>(rowY_ + record->offsetY);
    graphics->drawTexture(x, y, record->texture,
                          Color(255, 255, 255, static_cast<unsigned char>(record->alpha & 0xFF)));
  }
}
