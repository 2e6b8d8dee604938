#ifndef KGE_ADVENTURE_INVENTORY_H
#define KGE_ADVENTURE_INVENTORY_H

#include <string>
#include <unordered_map>

class Buffer;
class InventoryItem;
class InventoryListener;
struct HeldItemSlot;

// The items one player has collected and the item held on the pointer.
class Inventory {
 public:
  Inventory();
  virtual ~Inventory();
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // Adds the file's items; an id already present gets the new item.
  void loadFromXml(const std::string& fileName);
  void save(Buffer& buffer) const;
  // Adds the saved items, replacing those of the same ids.
  void load(Buffer& buffer);

  void setItemEquipped(int itemId, bool equipped);
  // The held item goes back to the bar.
  void returnHeldItem();
  // The held item is used up; it stays in the inventory, unequipped.
  void useHeldItem();
  // -1 without the item or the attribute; otherwise the text as a number (no number: 0).
  int getItemAttributeAsInt(int itemId, const std::string& name) const;

  const std::string& getPath() const { return path_; }
  HeldItemSlot* getHeldSlot() const { return heldSlot_; }
  InventoryItem* getItem(int itemId) const;
  const std::unordered_map<int, InventoryItem*>& getItems() const { return items_; }
  void setListener(InventoryListener* listener) { inventoryListener_ = listener; }
  InventoryListener* getListener() const { return inventoryListener_; }

 private:
  void storeItem(InventoryItem* item);

  std::string path_;
  HeldItemSlot* heldSlot_;                          // owned
  InventoryListener* inventoryListener_ = nullptr;  // not owned
  std::unordered_map<int, InventoryItem*> items_;   // owned
};

#endif
