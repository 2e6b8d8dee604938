#ifndef KGE_MOUSE_LISTENING_WIDGET_H
#define KGE_MOUSE_LISTENING_WIDGET_H

#include "Widgets/Widget.h"

class MouseListener;

// The invisible widget every screen lays under its interface on entry: mouse events that
// no other widget takes reach the listener (the screen's MouseListener side).
class MouseListeningWidget : public Widget {
 public:
  explicit MouseListeningWidget(MouseListener* listener) : listener_(listener) {}

  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onMouseEnter() override;
  void onMouseLeave() override;

  MouseListener* getListener() const { return listener_; }

 private:
  MouseListener* listener_;  // not owned
};

#endif
