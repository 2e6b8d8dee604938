/*
 * Remembers the item held when the mouse button goes down and gives it to the forge when an area
 * of subtype 4 is clicked. That click places the item, runs the area's matched steps and then
 * opens the new area once both items are placed. The three flags are saved with the location, but
 * the remembered item is not.
 */
#include "Adventure/Locations/KRVAsgardForge.h"

#include "Assert.h"
#include "Buffer.h"
#include "ExtraClasses/LockedActionArea.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LocationElements/ActionArea.h"

KRVAsgardForge::KRVAsgardForge(int locationId) : KRVWorldLoc(locationId) {}

void KRVAsgardForge::save(Buffer& buffer) {
  KRVWorldLoc::save(buffer);
  buffer.writeBool(forgeDone_);
  buffer.writeBool(forgeItem9015Placed_);
  buffer.writeBool(forgeItem9016Placed_);
}

void KRVAsgardForge::load(Buffer& buffer) {
  // The flags must be read in the order save writes them, after the base data.
  KRVWorldLoc::load(buffer);
  forgeDone_ = buffer.readBool();
  forgeItem9015Placed_ = buffer.readBool();
  forgeItem9016Placed_ = buffer.readBool();
}

void KRVAsgardForge::onMouseDown(MouseEvent* event) {
  Inventory* inventory = currentInventory();
  HeldItemSlot* slot = inventory ? inventory->getHeldSlot() : nullptr;
  // A press without an item forgets the last one: an item given back to the bar is not
  // taken by a later empty-handed click.
  pendingForgeItemId_ = slot && slot->item ? slot->item->id : -1;
  // The id is stored first, so it is kept whatever the base class does with the held item during
  // the press.
  KRVWorldLoc::onMouseDown(event);
}

void KRVAsgardForge::extendedAreaClicked(int areaId, int subType, ActionArea* area) {
  if (subType != 4) {
    KRVWorldLoc::extendedAreaClicked(areaId, subType, area);
    return;
  }
  checkForgeItems();
  if (auto* locked = dynamic_cast<LockedActionArea*>(area)) executeActionSteps(locked->getMatchedActionSteps());
  activateForgeWhenReady(area);
}

void KRVAsgardForge::placeItem(int itemId, bool& placed) {
  if (Inventory* inventory = currentInventory()) {
    // An item no longer in the inventory is not unequipped, but it still counts as placed.
    if (inventory->getItem(itemId)) inventory->setItemEquipped(itemId, false);
  }
  // Forgetting the id here lets one press place one item at most.
  pendingForgeItemId_ = -1;
  placed = true;
}

void KRVAsgardForge::checkForgeItems() {
  if (pendingForgeItemId_ == kFirstItemId) placeItem(kFirstItemId, forgeItem9015Placed_);
  if (pendingForgeItemId_ == kSecondItemId) placeItem(kSecondItemId, forgeItem9016Placed_);
}

void KRVAsgardForge::activateForgeWhenReady(ActionArea* area) {
  // The items may come in either order: after 9015 alone, the flag for 9016 is still false and
  // nothing opens. forgeDone_ keeps the change from running twice.
  if (forgeDone_ || !forgeItem9015Placed_ || !forgeItem9016Placed_) return;
  if (area) {
    area->setEnabled(false);
    area->setVisible(false);
  }
  ActionArea* opened = getActionArea(kOpenedAreaId);
  KGE_ASSERT(opened && "KRVAsgardForge::activateForgeWhenReady - the forge has no area 4301.");
  if (opened) {
    opened->setEnabled(true);
    opened->setVisible(true);
  }
  forgeDone_ = true;
}
