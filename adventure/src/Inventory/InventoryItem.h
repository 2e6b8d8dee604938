#ifndef KGE_ADVENTURE_INVENTORY_ITEM_H
#define KGE_ADVENTURE_INVENTORY_ITEM_H

#include <string>
#include <unordered_map>

// One collected item with every attribute of its file element (`id` and `equiped`
// included); the game reads `normalTexture`, `label` and others from them.
class InventoryItem {
 public:
  InventoryItem(int itemId, bool isEquipped) : id(itemId), equipped(isEquipped) {}
  virtual ~InventoryItem() = default;

  int id;
  // In the bar; false while held and after being used up or taken away.
  bool equipped;
  std::unordered_map<std::string, std::string> attributes;
};

#endif
