/*
 * Keeps step lists in a map keyed by item id and lets each click choose one. The press settles
 * what becomes of the held item, stores the chosen key in matchedItemId_ and only then reports, so
 * that the listener can fetch the steps with getMatchedActionSteps. Reading from XML and from a
 * saved record both go through storeList.
 */
#include "ExtraClasses/LockedActionArea.h"

#include <tinyxml.h>

#include "Buffer.h"
#include "Inventory/InventoryItem.h"
#include "Scripting/ActionStep.h"

LockedActionArea::LockedActionArea(ActionAreaListener* listener) : ActionArea(listener) {}

LockedActionArea::~LockedActionArea() {
  for (auto& entry : stepsByItem_) {
    ActionStep::deleteList(entry.second);
  }
}

void LockedActionArea::storeList(int key, const std::vector<ActionStep*>& steps) {
  auto found = stepsByItem_.find(key);
  if (found != stepsByItem_.end()) {
    ActionStep::deleteList(found->second);
    found->second = steps;
  } else {
    stepsByItem_[key] = steps;
  }
}

void LockedActionArea::save(Buffer& buffer) {
  saveExtendedHead(buffer);
  buffer.writeInt(requiredItemId_);
  buffer.writeInt(static_cast<int32_t>(stepsByItem_.size()));
  for (const auto& entry : stepsByItem_) {
    buffer.writeInt(entry.first);
    ActionStep::saveList(buffer, entry.second);
  }
}

void LockedActionArea::load(Buffer& buffer) {
  loadExtendedHead(buffer);
  requiredItemId_ = buffer.readInt();
  const int lists = buffer.readBoundedCount();
  for (int i = 0; i < lists && !buffer.hasUnderrun(); ++i) {
    const int key = buffer.readInt();
    std::vector<ActionStep*> steps;
    ActionStep::loadList(buffer, steps);
    storeList(key, steps);
  }
}

void LockedActionArea::initFromXml(TiXmlElement* element) {
  if (!element) {
    return;
  }
  ActiveElement::initFromXml(element);
  readExtendedAttributes(element);
  element->QueryIntAttribute("itemId", &requiredItemId_);
  for (const TiXmlElement* list = element->FirstChildElement("ActionStep"); list;
       list = list->NextSiblingElement("ActionStep")) {
    // Starts afresh for each list, so one without itemId lands under -1; of two lists with the
    // same key, the later stays.
    int key = -1;
    list->QueryIntAttribute("itemId", &key);
    std::vector<ActionStep*> steps;
    ActionStep::readList(list, steps);
    storeList(key, steps);
  }
}

void LockedActionArea::onMouseDown(ElementMouseEvent* event) {
  const InventoryItem* held = heldItem(event);
  if (held) {
    const int heldId = held->id;
    if (heldId == requiredItemId_) {
      useHeldItem(event);
    } else {
      returnHeldItem(event);
    }
    // A list can match without its item being the required one. With 5 required and lists for 5, 8
    // and -1, holding 8 gives it back and selects list 8, while holding 9 gives it back and
    // selects -1.
    matchedItemId_ = stepsByItem_.count(heldId) ? heldId : -1;
  } else {
    matchedItemId_ = -1;
  }
  reportExtendedClick();
}

std::vector<ActionStep*> LockedActionArea::getMatchedActionSteps() const {
  auto found = stepsByItem_.find(matchedItemId_);
  return found == stepsByItem_.end() ? std::vector<ActionStep*>() : found->second;
}
