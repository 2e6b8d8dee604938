#ifndef KGE_ADVENTURE_LOCATION_INPUT_LISTENER_H
#define KGE_ADVENTURE_LOCATION_INPUT_LISTENER_H

class ActiveElement;

// What the element router tells the screen showing a location.
class LocationInputListener {
 public:
  virtual ~LocationInputListener() = default;
  // A press landed on an element, after the element's own press (disabled ones too).
  virtual void elementClicked(ActiveElement* element) = 0;
  // A press landed where no element accepts the point.
  virtual void emptySpaceClicked() = 0;
  // The pointer moved onto an element.
  virtual void elementEntered(ActiveElement* element) = 0;
  // The pointer moved off the element it was over.
  virtual void elementLeft(ActiveElement* element) = 0;
};

#endif
