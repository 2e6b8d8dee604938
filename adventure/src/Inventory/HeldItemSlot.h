#ifndef KGE_ADVENTURE_HELD_ITEM_SLOT_H
#define KGE_ADVENTURE_HELD_ITEM_SLOT_H

class Inventory;
class InventoryItem;
class Texture;

// The one item a player holds on the pointer. The game's bar fills it when the player picks
// an item up; action areas and the element router use it up or give it back through owner.
struct HeldItemSlot {
  int offsetX = 0;  // added to the pointer where the held picture is drawn
  int offsetY = 0;
  Texture* picture = nullptr;     // not owned
  Inventory* owner = nullptr;     // set once by the inventory
  InventoryItem* item = nullptr;  // not owned; null holds nothing

  void clear() {
    offsetX = 0;
    offsetY = 0;
    picture = nullptr;
    item = nullptr;
  }
};

#endif
