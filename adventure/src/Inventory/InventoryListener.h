#ifndef KGE_ADVENTURE_INVENTORY_LISTENER_H
#define KGE_ADVENTURE_INVENTORY_LISTENER_H

// Told by the Inventory about changes of the bar and of the held item; the game's inventory
// bar implements it.
class InventoryListener {
 public:
  virtual ~InventoryListener() = default;
  // An item went into the bar: a held item came back, or the game equipped it.
  virtual void itemEquipped(int itemId) = 0;
  // The game took the item out of the bar.
  virtual void itemUnequipped(int itemId) = 0;
  // An action area used the held item up; it stays in the inventory, unequipped.
  virtual void heldItemUsed(int itemId) = 0;
  // The held item came back to the bar (sent after itemEquipped).
  virtual void heldItemReleased(int itemId) = 0;
};

#endif
