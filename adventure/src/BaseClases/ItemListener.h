#ifndef KGE_ADVENTURE_ITEM_LISTENER_H
#define KGE_ADVENTURE_ITEM_LISTENER_H

// Told by an Item when the player clicks it (after the item hid and disabled itself). The
// game's scenes collect the item. Never deleted through this interface.
class ItemListener {
 public:
  virtual void itemClicked(int itemId) = 0;

 protected:
  ~ItemListener() = default;
};

#endif
