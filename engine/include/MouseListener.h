#ifndef KGE_MOUSE_LISTENER_H
#define KGE_MOUSE_LISTENER_H

struct MouseEvent;

// Receives the mouse events that no interface widget took (through the screen's
// full-screen MouseListeningWidget). Positions are in the screen's coordinates.
class MouseListener {
 public:
  virtual ~MouseListener() = default;
  virtual void onMouseDown(MouseEvent* event) = 0;
  virtual void onMouseMove(MouseEvent* event) = 0;
  virtual void onMouseUp(MouseEvent* event) = 0;
  virtual void onMouseEnter() = 0;
  virtual void onMouseLeave() = 0;
};

#endif
