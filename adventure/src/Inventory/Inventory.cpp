/*
 * Keeps the collected items in a map by id, together with the slot for the one held on the
 * pointer. Items from XML and from a saved record both pass through storeItem, which settles
 * duplicates. Giving the held item back or using it up empties the slot first and then tells the
 * listener, if one is set. The slot only borrows its item from the map.
 */
#include "Inventory/Inventory.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/InventoryItem.h"
#include "Inventory/InventoryListener.h"
#include "StringUtils.h"
#include "XmlUtils.h"

// clear() leaves owner alone, so the inventory can be reached through an empty slot as well.
Inventory::Inventory() : heldSlot_(new HeldItemSlot()) { heldSlot_->owner = this; }

Inventory::~Inventory() {
  delete heldSlot_;
  for (auto& entry : items_) {
    delete entry.second;
  }
}

void Inventory::loadFromXml(const std::string& fileName) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "Filename is empty.");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Inventory configuration xml error.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("Inventory");
  if (!root) {
    KGE_ASSERT(false && "Inventory element error.");
    return;
  }
  root->QueryStringAttribute("path", &path_);
  for (const TiXmlElement* element = root->FirstChildElement("Item"); element;
       element = element->NextSiblingElement("Item")) {
    int id = -1;
    // Items without a readable id get -1 and so share one place in the map, where the last one
    // stays.
    if (element->QueryIntAttribute("id", &id) != TIXML_SUCCESS) {
      id = -1;
    }
    const char* equipped = element->Attribute("equiped");
    InventoryItem* item = new InventoryItem(id, equipped && std::string(equipped) == "true");
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      item->attributes[attribute->Name()] = attribute->ValueStr();
    }
    storeItem(item);
  }
}

// The held slot is not written: a held item comes back from a record only as an item with its
// equipped flag.
void Inventory::save(Buffer& buffer) const {
  buffer.writeString(path_);
  buffer.writeInt(static_cast<int32_t>(items_.size()));
  for (const auto& entry : items_) {
    const InventoryItem* item = entry.second;
    buffer.writeInt(item->id);
    buffer.writeBool(item->equipped);
    buffer.writeInt(static_cast<int32_t>(item->attributes.size()));
    for (const auto& attribute : item->attributes) {
      buffer.writeString(attribute.first);
      buffer.writeString(attribute.second);
    }
  }
}

void Inventory::load(Buffer& buffer) {
  path_ = buffer.readString();
  const int count = buffer.readBoundedCount();
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    const int id = buffer.readInt();
    const bool equipped = buffer.readBool();
    InventoryItem* item = new InventoryItem(id, equipped);
    const int attributeCount = buffer.readBoundedCount();
    for (int a = 0; a < attributeCount && !buffer.hasUnderrun(); ++a) {
      // The name is read in a statement of its own: with both reads in one assignment, C++17 would
      // read the value first and swap the pair.
      std::string name = buffer.readString();
      item->attributes[name] = buffer.readString();
    }
    storeItem(item);
  }
}

void Inventory::storeItem(InventoryItem* item) {
  auto found = items_.find(item->id);
  if (found == items_.end()) {
    items_[item->id] = item;
    return;
  }
  // The replaced item is gone: the slot must not keep pointing at it.
  if (heldSlot_->item == found->second) {
    heldSlot_->clear();
  }
  delete found->second;
  found->second = item;
}

InventoryItem* Inventory::getItem(int itemId) const {
  auto found = items_.find(itemId);
  return found == items_.end() ? nullptr : found->second;
}

void Inventory::setItemEquipped(int itemId, bool equipped) {
  if (itemId < 0) {
    KGE_ASSERT(false && "itemId value is less than zero.");
    return;
  }
  InventoryItem* item = getItem(itemId);
  if (!item) {
    return;
  }
  // The listener is told after the flag is set, even when the flag already had this value.
  item->equipped = equipped;
  if (inventoryListener_) {
    if (equipped) {
      inventoryListener_->itemEquipped(itemId);
    } else {
      inventoryListener_->itemUnequipped(itemId);
    }
  }
}

void Inventory::returnHeldItem() {
  if (!heldSlot_->item) {
    return;
  }
  // The id is copied because clear() drops the item pointer; the listener then finds an empty
  // slot.
  const int id = heldSlot_->item->id;
  heldSlot_->clear();
  setItemEquipped(id, true);
  if (inventoryListener_) {
    inventoryListener_->heldItemReleased(id);
  }
}

// Leaves equipped as it is, so the flag has to be false already from the time the item was picked
// up.
void Inventory::useHeldItem() {
  if (!heldSlot_->item) {
    return;
  }
  const int id = heldSlot_->item->id;
  heldSlot_->clear();
  if (inventoryListener_) {
    inventoryListener_->heldItemUsed(id);
  }
}

// A result of -1 is ambiguous: an attribute with the text -1 gives the same as a missing one.
int Inventory::getItemAttributeAsInt(int itemId, const std::string& name) const {
  const InventoryItem* item = getItem(itemId);
  if (!item) {
    return -1;
  }
  auto found = item->attributes.find(name);
  if (found == item->attributes.end()) {
    return -1;
  }
  return StringUtils::toInt(found->second.c_str(), -1);
}
