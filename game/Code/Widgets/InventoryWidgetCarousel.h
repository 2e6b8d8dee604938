#ifndef KRV_WIDGETS_INVENTORY_WIDGET_CAROUSEL_H
#define KRV_WIDGETS_INVENTORY_WIDGET_CAROUSEL_H

#include <map>
#include <string>
#include <vector>

#include "Actions/ActionListener.h"
#include "Inventory/InventoryListener.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Inventory;
class InventoryCaruselListener;
class InventoryItem;
class ResourceManager;
class Texture;
class TinyAction;

// One item shown in the bar on this screen.
struct CarouselItem {
  InventoryItem* item = nullptr;  // the inventory's
  int itemId = -1;
  int alpha = 255;
  std::string label;             // display name
  Texture* texture = nullptr;    // owned by the carousel's resource manager
  float offsetX = 0.0f;          // centres the picture in a slot
  float offsetY = 0.0f;
};

// The inventory bar at the bottom of a scene: the current player's equipped items in a
// row. Collapsed, only its top strip shows; the pointer entering slides it up, a click on
// its handle slides it down. A click on an item takes it onto the pointer; the inventory
// tells the bar when the held item was used or put back.
class InventoryWidgetCarousel : public Widget, public kge::ActionListener, public InventoryListener {
 public:
  enum ActionId { COLLAPSE = 202, EXPAND = 203, ITEM_FADE_IN = 204 };
  static const int kClickableSlots = 9;

  // Becomes the current player's inventory listener; pictures go into resources.
  explicit InventoryWidgetCarousel(ResourceManager* resources);
  ~InventoryWidgetCarousel() override;

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseEnter() override;
  // On an opaque pixel of the bar picture; the transparent parts let clicks through.
  bool contains(int x, int y) const override;

  virtual void onExpanded() {}
  virtual void onCollapsed() {}
  virtual void onSlotsChanged() {}
  virtual void onCollapseRequested() {}
  // COLLAPSE or EXPAND; anything else is reported and starts nothing.
  virtual void slide(const int& actionId);
  // Brings the row in step with the inventory's equipped items; newItemId fades in when
  // it gets a new record.
  virtual void rebuildSlots(int newItemId);
  virtual void removeSlot(CarouselItem* record);
  // The record of the clickable slot at the point, or null.
  virtual CarouselItem* slotAt(int x, int y);

  void actionFinished(int actionId) override;
  void itemEquipped(int itemId) override;
  void itemUnequipped(int itemId) override;
  void heldItemUsed(int itemId) override;
  void heldItemReleased(int itemId) override;

  void setListener(InventoryCaruselListener* listener) { listener_ = listener; }
  std::string getHoverText() const { return hoverText_; }
  void clearHoverText() { hoverText_.clear(); }
  bool isExpanded() const { return expanded_; }
  bool isSliding() const { return sliding_; }
  bool isFadingIn() const { return fadingIn_; }
  int getHiddenHeight() const { return hiddenHeight_; }
  const Rect& getHandleRect() const { return handleRect_; }
  int getSlotWidth() const { return slotWidth_; }
  int getSlotHeight() const { return slotHeight_; }
  int getRowX() const { return rowX_; }
  int getRowY() const { return rowY_; }
  const std::vector<CarouselItem*>& getVisibleItems() const { return visibleItems_; }
  const std::map<int, CarouselItem*>& getItemCache() const { return itemCache_; }
  CarouselItem* getPickedItem() const { return pickedItem_; }

 private:
  void startItemFadeIn(int* alpha);
  void pickUpItem(Inventory* inventory);
  // Stores the record under the id; a different record it displaces is deleted unless
  // it is on display.
  void cacheRecord(int itemId, CarouselItem* record);
  bool isVisible(const CarouselItem* record) const;
  static Inventory* currentInventory();

  ResourceManager* resources_;                 // the screen's; owns the pictures
  InventoryCaruselListener* listener_ = nullptr;  // not owned
  Texture* base_ = nullptr;                    // the bar picture, in resources_
  bool expanded_ = false;
  bool sliding_ = false;
  int hiddenHeight_ = 0;
  Rect handleRect_;  // screen coordinates
  int slotWidth_ = 0;
  int slotHeight_ = 0;
  int rowX_ = 0;
  int rowY_ = 0;
  std::vector<CarouselItem*> visibleItems_;   // owned, left to right
  std::map<int, CarouselItem*> itemCache_;    // owned; records not in the bar
  CarouselItem* pickedItem_ = nullptr;        // owned while held
  std::vector<TinyAction*> slideActions_;     // owned
  TinyAction* fadeAction_ = nullptr;          // owned
  bool fadingIn_ = false;
  std::string hoverText_;
};

#endif
