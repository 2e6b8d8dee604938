#ifndef KRV_WIDGETS_INVENTORY_CARUSEL_LISTENER_H
#define KRV_WIDGETS_INVENTORY_CARUSEL_LISTENER_H

// Told by the inventory bar about the pointer and its slides; the world location listens.
class InventoryCaruselListener {
 public:
  virtual ~InventoryCaruselListener() = default;
  // The pointer entered the bar.
  virtual void onCarouselEntered() {}
  // A slide down (collapse) or up (expand) has ended.
  virtual void onCarouselCollapsed() {}
  virtual void onCarouselExpanded() {}
};

#endif
