/*
 * Decides what a click on a rectangular area does, and moves the area's state between XML, a
 * Buffer and memory. An area is filled by initFromXml or by load, which must read the fields in
 * the order save writes them. onMouseDown then picks the outcome from needsItem_, type_ and the
 * item on the event's slot, and tells the listener. The extended methods give derived areas a
 * shorter shared record, their common attributes and one click report, without the type, item and
 * unlock fields.
 */
#include "LocationElements/ActionArea.h"

#include <cstdint>
#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActionAreaListener.h"
#include "BaseClases/ElementMouseEvent.h"
#include "Buffer.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"

ActionArea::ActionArea(ActionAreaListener* listener) : areaListener_(listener) { category_ = 0; }

void ActionArea::save(Buffer& buffer) {
  saveHead(buffer);
  buffer.writeInt(width_);
  buffer.writeInt(height_);
  buffer.writeInt(itemId_);
  buffer.writeInt(locationId_);
  buffer.writeInt(type_);
  buffer.writeInt(cursorId_);
  buffer.writeInt(subType_);
  buffer.writeBool(needsItem_);
  buffer.writeString(overParticle_);
  buffer.writeString(message_);
  buffer.writeInt(static_cast<int32_t>(unlockItems_.size()));
  for (const auto& entry : unlockItems_) {
    buffer.writeInt(entry.first);
    buffer.writeString(entry.second);
  }
}

void ActionArea::load(Buffer& buffer) {
  loadHead(buffer);
  width_ = buffer.readInt();
  height_ = buffer.readInt();
  itemId_ = buffer.readInt();
  locationId_ = buffer.readInt();
  type_ = buffer.readInt();
  cursorId_ = buffer.readInt();
  subType_ = buffer.readInt();
  needsItem_ = buffer.readBool();
  overParticle_ = buffer.readString();
  message_ = buffer.readString();
  // Pairs left from the XML or an earlier load would otherwise survive beside the saved ones and
  // bring back items already used.
  unlockItems_.clear();
  const int count = buffer.readBoundedCount();
  // The underrun test ends the loop early when the data runs out before count pairs have been
  // read.
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    const int itemId = buffer.readInt();
    unlockItems_[itemId] = buffer.readString();
  }
}

void ActionArea::initFromXml(TiXmlElement* element) {
  if (!element) {
    KGE_ASSERT(false && "xmlElement is 0");
    return;
  }
  ActiveElement::initFromXml(element);
  // A missing attribute leaves its field as it was, so the -1 set in the class is still there for
  // the checks below to catch.
  element->QueryIntAttribute("width", &width_);
  element->QueryIntAttribute("height", &height_);
  element->QueryIntAttribute("itemId", &itemId_);
  element->QueryIntAttribute("locationId", &locationId_);
  KGE_ASSERT(width_ != -1 && "width was not initialized");
  KGE_ASSERT(height_ != -1 && "height was not initialized");
  // Must come before the UnlockItem loop, which runs only for the two multiple-item types and so
  // depends on type_.
  readType(element);
  if (type_ == OPEN_LOCATION_WITH_MULTIPLE_ITEMS || type_ == UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS) {
    for (const TiXmlElement* child = element->FirstChildElement("UnlockItem"); child;
         child = child->NextSiblingElement("UnlockItem")) {
      int unlockItemId = -1;
      std::string unlockMessage;
      child->QueryIntAttribute("itemId", &unlockItemId);
      child->QueryStringAttribute("unlockMessage", &unlockMessage);
      KGE_ASSERT(unlockItemId != -1 || !unlockMessage.empty());
      unlockItems_[unlockItemId] = unlockMessage;
    }
  }
  element->QueryStringAttribute("overParticle", &overParticle_);
  element->QueryStringAttribute("message", &message_);
  element->QueryIntAttribute("cursorId", &cursorId_);
}

// Matches the word against a table whose positions are the Type values, so both must keep the same
// order: "UNLOCK_LOCATION_WITH_ITEM" is at index 2, giving type_ 2 and needsItem_ true. A missing
// or unknown word leaves both fields unchanged.
void ActionArea::readType(const TiXmlElement* element) {
  static const char* const kTypeWords[] = {
      "OPEN_LOCATION_SIMPLE", "OPEN_LOCATION_WITH_ITEM", "UNLOCK_LOCATION_WITH_ITEM",
      "TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS", "TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS"};
  std::string word;
  if (element->QueryStringAttribute("type", &word) != TIXML_SUCCESS) {
    return;
  }
  for (int type = 0; type < 5; ++type) {
    if (word == kTypeWords[type]) {
      type_ = type;
      needsItem_ = type != OPEN_LOCATION_SIMPLE;
      return;
    }
  }
}

void ActionArea::readExtendedAttributes(const TiXmlElement* element) {
  element->QueryIntAttribute("width", &width_);
  element->QueryIntAttribute("height", &height_);
  KGE_ASSERT(width_ != -1 && "width was not initialized");
  KGE_ASSERT(height_ != -1 && "height was not initialized");
  int subType = 0;
  element->QueryIntAttribute("activeElementSubType", &subType);
  // Zero or an absent attribute keeps the subtype already in place, so a value set beforehand
  // survives as the default.
  if (subType != 0) {
    subType_ = subType;
  }
  element->QueryStringAttribute("overParticle", &overParticle_);
  element->QueryIntAttribute("cursorId", &cursorId_);
}

void ActionArea::saveExtendedHead(Buffer& buffer) {
  saveHead(buffer);
  buffer.writeInt(width_);
  buffer.writeInt(height_);
  buffer.writeInt(cursorId_);
  buffer.writeInt(subType_);
  buffer.writeString(overParticle_);
}

void ActionArea::loadExtendedHead(Buffer& buffer) {
  loadHead(buffer);
  width_ = buffer.readInt();
  height_ = buffer.readInt();
  cursorId_ = buffer.readInt();
  subType_ = buffer.readInt();
  overParticle_ = buffer.readString();
}

// The right and bottom edges lie outside: with x_ 10 and width_ 5, x from 10 to 14 hits and 15
// does not. An unset width of -1 puts right below x_, so nothing hits.
bool ActionArea::hitTest(const int& x, const int& y) {
  // 64-bit sums: a corrupted record may hold any position and size.
  const int64_t right = static_cast<int64_t>(x_) + width_;
  const int64_t bottom = static_cast<int64_t>(y_) + height_;
  return x_ <= x && x < right && y_ <= y && y < bottom;
}

void ActionArea::onMouseEnter() { mouseOver_ = true; }

void ActionArea::onMouseLeave() { mouseOver_ = false; }

InventoryItem* ActionArea::heldItem(const ElementMouseEvent* event) {
  return event && event->heldSlot ? event->heldSlot->item : nullptr;
}

void ActionArea::useHeldItem(const ElementMouseEvent* event) {
  HeldItemSlot* slot = event ? event->heldSlot : nullptr;
  if (slot && slot->item && slot->owner) {
    slot->owner->useHeldItem();
  }
}

void ActionArea::returnHeldItem(const ElementMouseEvent* event) {
  HeldItemSlot* slot = event ? event->heldSlot : nullptr;
  if (slot && slot->item && slot->owner) {
    slot->owner->returnHeldItem();
  }
}

void ActionArea::reportExtendedClick() {
  if (areaListener_) {
    areaListener_->extendedAreaClicked(id_, subType_, this);
  }
}

void ActionArea::onMouseDown(ElementMouseEvent* event) {
  if (!areaListener_) {
    return;
  }
  // A simple area, or one already opened with its single item, takes this path whatever is held,
  // so the held item is neither used nor returned.
  if (!needsItem_) {
    areaListener_->areaClicked(id_);
    return;
  }
  const InventoryItem* held = heldItem(event);
  switch (type_) {
    case OPEN_LOCATION_WITH_ITEM:
    case UNLOCK_LOCATION_WITH_ITEM: {
      const bool opens = type_ == OPEN_LOCATION_WITH_ITEM;
      if (held && held->id == itemId_) {
        // Cleared before the listener is called, so a listener that inspects or saves the area
        // sees it open; later clicks go out as areaClicked.
        needsItem_ = false;
        if (opens) {
          areaListener_->areaOpenedWithItem(id_, itemId_);
        } else {
          areaListener_->areaUnlockedWithItem(id_, itemId_);
        }
        useHeldItem(event);
        return;
      }
      if (opens) {
        areaListener_->itemRequiredToOpen(id_, itemId_);
      } else {
        areaListener_->itemRequiredToUnlock(id_, itemId_);
      }
      returnHeldItem(event);
      return;
    }
    case OPEN_LOCATION_WITH_MULTIPLE_ITEMS:
    case UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS:
      if (!held) {
        if (type_ == OPEN_LOCATION_WITH_MULTIPLE_ITEMS) {
          areaListener_->itemRequiredToOpen(id_, itemId_);
        } else {
          areaListener_->itemRequiredToUnlock(id_, itemId_);
        }
        return;
      }
      clickWithMultipleItems(held->id, event);
      return;
    default:
      return;
  }
}

// With items 4 and 9 missing, a click with 4 sends unlockItemAccepted and leaves 9; a click with 9
// then empties the map and sends the opened or unlocked report. An id not in the map is reported
// as wrong and the item is returned.
void ActionArea::clickWithMultipleItems(int heldId, const ElementMouseEvent* event) {
  auto found = unlockItems_.find(heldId);
  if (found == unlockItems_.end()) {
    areaListener_->wrongItemUsed(id_, heldId);
    returnHeldItem(event);
    return;
  }
  // Copied because erase destroys the string that found points to.
  const std::string message = found->second;
  unlockItems_.erase(found);
  // needsItem_ stays set: the content never expects these doors to open twice.
  if (!unlockItems_.empty()) {
    areaListener_->unlockItemAccepted(id_, heldId, message);
  } else if (type_ == OPEN_LOCATION_WITH_MULTIPLE_ITEMS) {
    areaListener_->areaOpenedWithItem(id_, heldId);
  } else {
    areaListener_->areaUnlockedWithItem(id_, heldId);
  }
  useHeldItem(event);
}
