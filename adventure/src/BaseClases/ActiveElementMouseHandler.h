#ifndef KGE_ADVENTURE_ACTIVE_ELEMENT_MOUSE_HANDLER_H
#define KGE_ADVENTURE_ACTIVE_ELEMENT_MOUSE_HANDLER_H

#include <vector>

class ActiveElement;
class LocationInputListener;
struct HeldItemSlot;
struct MouseEvent;

// Routes the mouse events no interface widget took to a location's elements. Positions
// must already be in location coordinates.
struct ActiveElementMouseHandler {
  ActiveElementMouseHandler(HeldItemSlot* slot, std::vector<ActiveElement*>* list)
      : heldSlot(slot), elements(list) {}

  // The visible element with the highest layer, then the highest id, that accepts the
  // point; disabled ones count (they hide what lies below). Null when none does.
  ActiveElement* pickElement(const int& x, const int& y) const;
  void onMouseDown(MouseEvent* event);
  void onMouseMove(MouseEvent* event);
  // Also gives a still-held item back to the inventory.
  void onMouseUp(MouseEvent* event);

  HeldItemSlot* heldSlot = nullptr;               // not owned; may be null
  ActiveElement* hovered = nullptr;               // not owned
  LocationInputListener* listener = nullptr;      // not owned; may be null
  std::vector<ActiveElement*>* elements = nullptr;  // the location's list, sorted by layer and id
};

#endif
