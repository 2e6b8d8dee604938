/*
 * Finds the element under the mouse and passes events on to it, with hovered as the state shared
 * between them. Moves keep hovered up to date; presses and releases use it without a new search,
 * except for a press while nothing is hovered. Disabled elements get no events, but the listener
 * still hears about them.
 */
#include "BaseClases/ActiveElementMouseHandler.h"

#include "BaseClases/ActiveElement.h"
#include "BaseClases/ElementMouseEvent.h"
#include "BaseClases/LocationInputListener.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "MouseEvent.h"

namespace {

// The result is a local of the calling handler, so an element must not keep the pointer after its
// call.
ElementMouseEvent wrap(HeldItemSlot* slot, MouseEvent* event) {
  ElementMouseEvent wrapped;
  wrapped.heldSlot = slot;
  wrapped.event = event;
  return wrapped;
}

}  // namespace

ActiveElement* ActiveElementMouseHandler::pickElement(const int& x, const int& y) const {
  if (!elements) return nullptr;
  // The list is sorted from low to high, so walking it backwards meets the topmost element first.
  for (auto it = elements->rbegin(); it != elements->rend(); ++it) {
    ActiveElement* element = *it;
    if (element && element->isVisible() && element->hitTest(x, y)) return element;
  }
  return nullptr;
}

void ActiveElementMouseHandler::onMouseDown(MouseEvent* event) {
  if (!hovered) {
    hovered = pickElement(event->x, event->y);
    if (!hovered) {
      if (listener) listener->emptySpaceClicked();
      return;
    }
  }
  // The element may remove itself from the scene while it handles the press.
  ActiveElement* element = hovered;
  if (element->isEnabled()) {
    ElementMouseEvent wrapped = wrap(heldSlot, event);
    element->onMouseDown(&wrapped);
  }
  if (listener) listener->elementClicked(element);
}

void ActiveElementMouseHandler::onMouseMove(MouseEvent* event) {
  ActiveElement* picked = pickElement(event->x, event->y);
  if (picked != hovered) {
    ActiveElement* old = hovered;
    // Set before the callbacks, so they already see the new element; the old one is left before
    // the new one is entered.
    hovered = picked;
    if (old) {
      if (old->isEnabled()) old->onMouseLeave();
      if (listener) listener->elementLeft(old);
    }
    if (picked) {
      if (picked->isEnabled()) picked->onMouseEnter();
      if (listener) listener->elementEntered(picked);
    }
  }
  if (hovered && hovered->isEnabled()) {
    ElementMouseEvent wrapped = wrap(heldSlot, event);
    hovered->onMouseMove(&wrapped);
  }
}

void ActiveElementMouseHandler::onMouseUp(MouseEvent* event) {
  if (hovered && hovered->isEnabled()) {
    ElementMouseEvent wrapped = wrap(heldSlot, event);
    hovered->onMouseUp(&wrapped);
  }
  // Comes after the element's own onMouseUp, which can thus still use the held item before it goes
  // back.
  if (heldSlot && heldSlot->item && heldSlot->owner) heldSlot->owner->returnHeldItem();
}
