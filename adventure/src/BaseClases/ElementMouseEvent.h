#ifndef KGE_ADVENTURE_ELEMENT_MOUSE_EVENT_H
#define KGE_ADVENTURE_ELEMENT_MOUSE_EVENT_H

struct HeldItemSlot;
struct MouseEvent;

// What the element router hands an element for one mouse call; discarded after the call.
struct ElementMouseEvent {
  HeldItemSlot* heldSlot = nullptr;  // not owned; may be null (nothing held)
  MouseEvent* event = nullptr;       // not owned; position in location coordinates
};

#endif
